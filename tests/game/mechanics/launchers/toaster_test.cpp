// The toaster catches a sausage that lands on it, holds every body part in its slot for
// exactly Timer seconds of physics time with its shell switched off, pops it out along its
// forward axis and switches the shell back on half a second after the sausage has left; a
// toaster with fewer slots than body parts lines the rest up after the last slot.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "tests/game/mechanics/launchers/Listening.h"
#include "engine/physics/Collider.h"
#include "src/game/audio/GameSound.h"
#include "src/mechanics/launchers/toasterJump.h"

using namespace sausage_test;
using launchers_test::Listening;

namespace {

constexpr float TILT_DEGREES = 20;

/// A toaster on the floor under the sausage, leaning TILT_DEGREES to the left, and the
/// sausage above it.
Level ToasterLevel() {
    return Level([](engine::Json& doc) {
        engine::Quat q = glm::angleAxis(glm::radians(TILT_DEGREES), Vec3(0, 0, 1)) *
                         glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0));
        engine::Json t = Instance("Toaster", "Toaster", {-1.2f, 0, 0});
        t["transform"]["rotation"] = {q.x, q.y, q.z, q.w};
        doc["objects"].push_back(t);
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {-1.8f, 6.5f, 0};
    });
}

bool ShellOn(const toasterJump& t) {
    for (auto* c : t.gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (!c->isTrigger() && !c->enabled()) return false;
    return true;
}

std::vector<engine::Transform*> Slots(const toasterJump& t) {
    std::vector<engine::Transform*> out;
    for (auto* c : t.transform().children())
        if (c->gameObject().name.rfind("Slot ", 0) == 0) out.push_back(c);
    return out;
}

}  // namespace

TEST(Toaster, HoldsTheSausageForItsTimeThenPopsItOutAlongItsAxis) {
    Level level = ToasterLevel();
    int pops = 0;
    const void* sound = &Configs::Game.Get().Audio_Toaster;
    Listening played(GameSound::Played, [&](const void* r) { pops += r == sound ? 1 : 0; });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* toaster = engine::GameObject::Find("Toaster")->GetComponent<toasterJump>();
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Holding(); }, 120)) << "it lands on the toaster";
    EXPECT_EQ(toaster->Held(), &s);
    EXPECT_FALSE(ShellOn(*toaster)) << "the sausage sinks into the slot";

    int heldSteps = 0;
    while (toaster->Holding() && heldSteps < 500) {
        level.PhysicsSteps(1);
        if (toaster->Holding()) ++heldSteps;
        if (heldSteps == 10) {
            auto slots = Slots(*toaster);
            ASSERT_EQ(slots.size(), s.BodyParts().size());
            for (std::size_t i = 0; i < slots.size(); ++i)
                EXPECT_LT(glm::length(s.BodyParts()[i]->position() - slots[i]->position()), 0.02f) << "part " << i;
        }
    }
    EXPECT_EQ(heldSteps, int(std::lround(toaster->Timer / engine::Time::fixedDeltaTime())));
    EXPECT_TRUE(toaster->Launched());
    EXPECT_EQ(pops, 1);
    level.PhysicsSteps(1);
    Vec3 p = Momentum(s);
    Vec3 forward = toaster->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(p), glm::normalize(forward)), 0.99f) << "along the toaster's axis";
    EXPECT_LT(forward.x, -0.3f) << "(the test toaster leans left)";

    ASSERT_TRUE(level.RunUntil([&] { return ShellOn(*toaster); }, 120)) << "reloaded after the sausage left";
    EXPECT_FALSE(toaster->Holding());
}

TEST(Toaster, FewerSlotsThanBodyPartsLineTheRestUpAfterTheLastSlot) {
    Level level = ToasterLevel();
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* toaster = engine::GameObject::Find("Toaster")->GetComponent<toasterJump>();
    auto slots = Slots(*toaster);
    for (std::size_t i = 2; i < slots.size(); ++i) slots[i]->gameObject().name = "Spare";
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Holding(); }, 120));
    level.PhysicsSteps(5);
    Vec3 a = slots[0]->position(), b = slots[1]->position();
    for (std::size_t i = 0; i < s.BodyParts().size(); ++i)
        EXPECT_LT(glm::length(s.BodyParts()[i]->position() - (a + (b - a) * float(i))), 0.02f) << "part " << i;
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Launched(); }, 120)) << "and still launches";
}

TEST(Toaster, ASausageBackBeforeTheReloadIsHeldWithTheShellStillOff) {
    Level level = ToasterLevel();
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* toaster = engine::GameObject::Find("Toaster")->GetComponent<toasterJump>();
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Launched(); }, 400));
    float top = toaster->transform().position().y + 4.5f;
    ASSERT_TRUE(level.RunUntil([&] {
        for (auto& p : s.BodyParts())
            if (p->position().y < top) return false;
        return true;
    }, 60)) << "the sausage has left the toaster";
    ASSERT_FALSE(ShellOn(*toaster)) << "a reload is pending";

    // Dropped straight back into the slot before the reload is due.
    auto slots = Slots(*toaster);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        s.BodyParts()[i]->SetPosition(slots[i]->position() + Vec3(0, 0.2f, 0));
        s.BodyParts()[i]->SetVelocity(Vec3(0));
    }
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Holding(); }, 5)) << "caught again";
    int heldFrames = 0;
    while (toaster->Holding() && heldFrames < 200) {
        EXPECT_FALSE(ShellOn(*toaster)) << "the old reload would switch the shell on round the sausage";
        level.Frame();
        ++heldFrames;
    }
    // Timer seconds of physics time are about 33 frames at the game's time scale; the old
    // reload, due some 17 frames after the sausage left, would have ended the hold early.
    EXPECT_GE(heldFrames, 30) << "the second hold lasts its full time";
    level.PhysicsSteps(1);
    EXPECT_GT(Momentum(s).y, 0) << "and ends in a launch";
}

TEST(Toaster, TheLeverGoesDownWhileItCooksAndSnapsBackUpWhenItPops) {
    Level level = ToasterLevel();
    level.Begin();
    auto* toaster = engine::GameObject::Find("Toaster")->GetComponent<toasterJump>();
    engine::Transform* lever = toaster->transform().Find("Lever");
    ASSERT_NE(lever, nullptr);
    // Heights along the toaster's own push axis, so the lean does not matter.
    auto height = [&] { return glm::dot(lever->position() - toaster->transform().position(), toaster->transform().forward()); };
    float ready = height();
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Holding(); }, 120));
    level.Frames(20);
    EXPECT_LT(height(), ready - 0.8f) << "pressed down while the sausage cooks";
    ASSERT_TRUE(level.RunUntil([&] { return toaster->Launched(); }, 120));
    level.Frames(40);
    EXPECT_NEAR(height(), ready, 0.05f) << "back up once it popped";
}
