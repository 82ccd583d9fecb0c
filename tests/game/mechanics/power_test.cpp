// Power mode: balls fill the bar, the fifth starts power mode (the sausage cannot be
// killed), more during it buy back time, and it ends by itself, from outside or on the
// fork, firing OnPowerOff once per run and never when it was not running. Balls count
// only for the player's sausage with power mode.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"
#include "src/mechanics/power/PowerBall.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/player/face/EyeController.h"
#include "src/ui/PowerBar.h"

using namespace sausage_test;

namespace {

// The fixture sausage with power mode (2 s long) and the HUD's bar over it.
void AddPower(engine::Json& doc) {
    for (auto& o : doc["objects"])
        if (o.value("name", "") == "Sausage")
            o["components"] = {{{"type", "PowerSausage"}, {"_powerTime", 2}}};
    doc["objects"].push_back(Instance("ui/PowerBar", "Power Bar", {-1.2f, 3.5f, 0}));
}

void AddBall(engine::Json& doc, const std::string& name, Vec3 at) { doc["objects"].push_back(Instance("PowerBall", name, at)); }

PowerSausage* Power(const Level& level) { return level.Sausage()->GetComponent<PowerSausage>(); }

PowerBar* Bar() { return engine::GameObject::Find("Power Bar")->GetComponent<PowerBar>(); }

float PupilSize(const Level& level) { return level.Sausage()->PupilsSize(); }

engine::Color PupilColor(const Level& level) {
    auto* eye = level.Sausage()->gameObject().GetComponentInChildren<EyeController>();
    return eye->pupil->gameObject().GetComponent<engine::Drawable>()->GetColor("_DiffuseColor");
}

}  // namespace

TEST(PowerMode, TheFifthBallStartsItASixthBuysBackAFifthAndItEndsByItselfRestoringTheLook) {
    // Four balls where the sausage lies: collected on the first steps.
    Level level([](engine::Json& doc) {
        AddPower(doc);
        for (int i = 0; i < 4; ++i) AddBall(doc, "Ball " + std::to_string(i), {-2.4f + 0.8f * float(i), 0.5f, 0});
    });
    level.Begin();
    PowerSausage& power = *Power(level);
    int ons = 0, offs = 0;
    power.OnPowerOn.Subscribe([&] { ++ons; });
    power.OnPowerOff.Subscribe([&] { ++offs; });
    const float pupils = PupilSize(level);
    const engine::Color pupilColor = PupilColor(level);
    level.Frames(20);
    EXPECT_EQ(power.PowerBalls(), 4);
    EXPECT_FALSE(power.Running());
    EXPECT_TRUE(Bar()->ShowBar) << "the bar shows the count";
    auto* fill = engine::GameObject::Find("Power")->GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(fill->anchoredPosition().x, 0.8f * 220, 1.0f) << "four of five";

    power.AddPowerBall(1);
    EXPECT_TRUE(power.Running());
    EXPECT_TRUE(level.Sausage()->IsPowered());
    EXPECT_EQ(ons, 1);
    EXPECT_FLOAT_EQ(PupilSize(level), 90);
    EXPECT_NE(PupilColor(level), pupilColor);
    level.Sausage()->KillPlayer(Vec3(0), nullptr, false);
    EXPECT_FALSE(level.Sausage()->IsDead()) << "powered";

    level.Frames(60);  // one real second of two
    const float half = power.PowerLerp();
    EXPECT_NEAR(half, 0.5f, 0.02f);
    power.AddPowerBall(1);
    EXPECT_NEAR(power.PowerLerp(), half - 0.2f, 0.02f) << "a fifth of the time back";
    power.AddPowerBall(5);
    EXPECT_GE(power.PowerLerp(), 0.0f) << "never below the start";
    EXPECT_LT(power.PowerLerp(), 0.02f);
    EXPECT_EQ(ons, 1) << "already on";

    ASSERT_TRUE(level.RunUntil([&] { return !power.Running(); }, 200));
    EXPECT_EQ(offs, 1);
    EXPECT_EQ(power.PowerBalls(), 0);
    EXPECT_FALSE(level.Sausage()->IsPowered());
    EXPECT_FLOAT_EQ(PupilSize(level), pupils);
    EXPECT_EQ(PupilColor(level), pupilColor);
    level.Frames(60);
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(Bar()->ShowBar) << "reset and hidden";
}

TEST(PowerMode, StoppingFromOutsideFiresOffOnceAndNeverWhenItWasNotRunning) {
    Level level([](engine::Json& doc) { AddPower(doc); });
    level.Begin();
    PowerSausage& power = *Power(level);
    int offs = 0;
    power.OnPowerOff.Subscribe([&] { ++offs; });
    power.ForceStopPowerSausage();
    level.Sausage()->SetPowered(false);
    EXPECT_EQ(offs, 0) << "not running";

    power.AddPowerBall(5);
    level.Frames(10);
    power.ForceStopPowerSausage();
    power.ForceStopPowerSausage();
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(level.Sausage()->IsPowered());
    level.Frames(200);  // past the 2 s the routine would have run
    EXPECT_EQ(offs, 1) << "the stopped routine does not end it again";

    // Sticking on the fork ends it too, once.
    power.AddPowerBall(5);
    level.Frames(2);
    PlayerController& s = *level.Sausage();
    s.StickBodyPartOnFork(s.BodyColliders()[2], nullptr, {0, -1, 0});
    EXPECT_EQ(offs, 2);
    EXPECT_FALSE(power.Running());
}

TEST(PowerBall, CountsOnceForThePlayerWithPowerModeAndIsLeftByBotsAndSausagesWithoutIt) {
    enum class Toucher { Player, Bot, WithoutPower };
    for (Toucher who : {Toucher::Player, Toucher::Bot, Toucher::WithoutPower}) {
        SCOPED_TRACE(int(who));
        Level level([&](engine::Json& doc) {
            if (who != Toucher::WithoutPower) AddPower(doc);
            if (who == Toucher::Bot)
                for (auto& o : doc["objects"])
                    if (o.value("name", "") == "Sausage")
                        o["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            // Across the middle: several parts touch it in the same step.
            AddBall(doc, "Ball", {-1.6f, 0.5f, 0});
        });
        level.Begin();
        level.Frames(10);
        engine::GameObject* ball = engine::GameObject::Find("Ball");
        if (who == Toucher::Player) {
            EXPECT_EQ(ball, nullptr) << "collected";
            EXPECT_EQ(Power(level)->PowerBalls(), 1);
        } else {
            ASSERT_NE(ball, nullptr);
            EXPECT_FALSE(ball->GetComponent<PowerBall>()->Collected());
            if (PowerSausage* p = Power(level)) EXPECT_EQ(p->PowerBalls(), 0);
        }
    }
}
