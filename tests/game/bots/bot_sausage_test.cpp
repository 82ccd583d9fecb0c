// A race's bot sausage in a small level: it is a bot from the moment its driver is attached
// (the player stays the player), steps along its path by the route's two distances (reach,
// skip ahead, step back once when lost), swipes at random intervals towards its waypoint
// and holds still during a camera introduction; a seeded race repeats exactly, and a bot
// first on the fork makes the player lose. The name plate shows a name from its pool.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/bots/BotNick.h"
#include "src/bots/BotPathCalculator.h"
#include "src/bots/BotSausage.h"

using namespace sausage_test;

namespace {

engine::Json Point(const std::string& name, Vec3 at) {
    return {{"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}};
}

/// Adds a route of waypoints P0.. at `points` and a bot at `botAt` driven along it. The
/// bot goes before the player's sausage in the file, so it wakes first.
std::function<void(engine::Json&)> WithBot(Vec3 botAt, std::vector<Vec3> points, engine::Json driver = engine::Json::object(),
                                           engine::Json nick = nullptr) {
    return [=](engine::Json& doc) {
        engine::Json route = {{"name", "Route"}, {"id", "route"}, {"components", {{{"type", "BotPathCalculator"}}}}};
        route["children"] = engine::Json::array();
        for (std::size_t i = 0; i < points.size(); ++i) route["children"].push_back(Point("P" + std::to_string(i), points[i]));
        doc["objects"].push_back(route);
        engine::Json d = driver;
        d["_pathCalculator"] = "route";
        engine::Json overrides = {{"", {{"components", {{"BotSausage", d}}}}}};
        if (!nick.is_null()) overrides["Nick"] = {{"components", {{"BotNick", nick}}}};
        auto& objects = doc["objects"];
        objects.insert(objects.begin(), Instance("BotSausage", "Bot", botAt, overrides));
    };
}

BotSausage* Driver(Level& level) { return level.Sausage("Bot")->GetComponent<BotSausage>(); }
engine::Transform& Waypoint(int i) { return engine::GameObject::Find("P" + std::to_string(i))->transform(); }

// Swipes that never come: the steering alone is watched.
const engine::Json kNoSwipes = {{"_swipeDelay", {1000, 1000}}, {"_swipePower", {0, 0}}};

}  // namespace

TEST(BotSausage, ADriverMakesTheSausageABotAndThePlayerStaysThePlayer) {
    Level level(WithBot({-5, 0.5f, 0}, {{4, 12, 0}}));
    level.Begin();
    PlayerController* bot = level.Sausage("Bot");
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->IsBot());
    EXPECT_EQ(PlayerController::Instance.Get(), level.Sausage()) << "a bot that woke first never takes the player's place";
    EXPECT_EQ(level.game->players.size(), 1u);
    BotSausage* driver = Driver(level);
    ASSERT_TRUE(driver->Inited());
    EXPECT_EQ(driver->Data().PathPoints.size(), 1u);
    ASSERT_NE(driver->EyeTarget(), nullptr);
    EXPECT_EQ(driver->EyeTarget()->gameObject().name, BotSausage::EYE_TARGET_NAME);
}

TEST(BotSausage, StepsAlongThePathByTheRoutesDistances) {
    Level level(WithBot({-5, 0.5f, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, kNoSwipes));
    level.Begin();
    BotSausage& d = *Driver(level);
    const Vec3 c = d.BotCenter();
    auto place = [&](int i, float dx) { Waypoint(i).SetPosition(c + Vec3(dx, 0, 0)); };

    place(0, 2.9f), place(1, 10), place(2, 10), place(3, 10);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 1) << "2.9 from a waypoint with a threshold of 3 is reached";
    place(1, 2.9f), place(2, 25);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 2);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 1) << "25 from a waypoint (20 at most) is lost: one step back";
    place(1, 25);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 1) << "only once until the bot moves forward again";
    place(1, 2.9f);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 2);

    // Thrown ahead: the first later waypoint within reach becomes the target.
    place(2, 10), place(3, 1);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 3);
    place(3, 0.5f);
    d.Step();
    EXPECT_EQ(d.CurrentPointId(), 3) << "never past the last waypoint";
}

TEST(BotSausage, SwipesTowardsItsWaypointAtRandomIntervals) {
    // The waypoint high above: every swipe aims up while the bot is still below it.
    Level level(WithBot({-5, 0.5f, 0}, {{-5, 400, 0}}, {{"_swipePower", {1, 1}}}));
    level.Begin();
    std::vector<float> times;
    std::vector<Vec2> directions;
    Driver(level)->OnSwipe.Subscribe([&](float power, Vec2 d) {
        EXPECT_EQ(power, 1);
        times.push_back(engine::Time::realtimeSinceStartup());
        directions.push_back(d);
    });
    level.Frames(300);
    ASSERT_GE(times.size(), 10u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.2f - 1e-4f);
        EXPECT_LE(times[i] - times[i - 1], 0.5f + 0.02f + 1.0f / 60 + 1e-4f)
            << "at most the delay plus a physics step (headless frames are 1/60 s)";
    }
    for (Vec2 d : directions) EXPECT_GT(d.y, 0.99f);
    EXPECT_GT(level.Sausage("Bot")->Position().y, 20) << "and the launches carry it up";
}

namespace {
/// A camera set that says an introduction is running.
class IntroCameras final : public engine::Component, public IGameCameras {
public:
    bool transition = true;
    void SetCameraActive(GameCamera) override {}
    void InitLongLevelCamera(ForkController*) override {}
    void VictoryCamera(float, ForkController*) override {}
    bool IsCameraTransition() const override { return transition; }
};
}  // namespace

TEST(BotSausage, HoldsStillDuringACameraIntroduction) {
    Level level(WithBot({-5, 0.5f, 0}, {{-5, 40, 0}}));
    auto* cameras = level.world.CreateObject("Intro")->AddComponent<IntroCameras>();
    GameCamerasRegistry::Register(cameras);
    level.Begin();
    int swipes = 0;
    Driver(level)->OnSwipe.Subscribe([&](float, Vec2) { ++swipes; });
    level.Frames(60);
    EXPECT_EQ(swipes, 0) << "no swipe while the introduction runs";
    cameras->transition = false;
    level.Frames(30);
    EXPECT_GT(swipes, 0) << "off it goes afterwards";
}

TEST(BotSausage, ASeededRaceRepeatsAndABotFirstOnTheForkBeatsThePlayer) {
    auto race = [](std::uint64_t seed) {
        engine::Random::InitState(seed);
        // Over the fork's prongs, then down onto them.
        Level level(WithBot({-4, 0.5f, 0}, {{1, 12, 0}, {4, 10, 0}, {4, 7, 0}}));
        level.Begin();
        level.RunUntil([&] { return level.defeats() > 0; }, 1800);
        PlayerController& bot = *level.Sausage("Bot");
        return std::make_tuple(level.defeats(), level.victories(), bot.OnFork(), bot.Position());
    };
    auto [defeats, victories, onFork, at] = race(3);
    EXPECT_TRUE(onFork) << "the bot lands on the fork";
    EXPECT_EQ(defeats, 1) << "and the player, still on the floor, loses";
    EXPECT_EQ(victories, 0);
    auto again = race(3);
    EXPECT_EQ(std::get<3>(again), at) << "the same seed, the same race, bit for bit";
}

TEST(BotSausage, TheNamePlateShowsANameFromItsPoolOrNothing) {
    {
        Level level(WithBot({-5, 0.5f, 0}, {{4, 12, 0}}, kNoSwipes, {{"_names", {"Chorizo", "Salami"}}}));
        level.Begin();
        level.Frame();
        auto* nick = engine::GameObject::Find("Nick")->GetComponent<BotNick>();
        EXPECT_TRUE(nick->Name() == "Chorizo" || nick->Name() == "Salami") << nick->Name();
        EXPECT_EQ(engine::GameObject::Find("Name")->GetComponent<engine::ui::Text>()->text(), nick->Name());
        const Vec3 centre = level.Sausage("Bot")->GetBodyCenterTransform()->position();
        EXPECT_GT(nick->transform().position().y, centre.y + 1) << "above the bot";
        EXPECT_NEAR(nick->transform().position().x, centre.x, 1e-4f);
        engine::GameObject* label = engine::GameObject::Find("Name");
        level.game->Defeat();
        level.Frame();
        EXPECT_FALSE(label->activeInHierarchy()) << "the plate does not stay over the end screen";
    }
    {
        Level level(WithBot({-5, 0.5f, 0}, {{4, 12, 0}}, kNoSwipes, {{"_names", engine::Json::array()}}));
        level.Begin();
        level.Frame();
        EXPECT_FALSE(engine::GameObject::Find("Nick")->GetComponent<BotNick>() == nullptr);
        EXPECT_TRUE(engine::GameObject::Find("Name") == nullptr || !engine::GameObject::Find("Name")->activeInHierarchy())
            << "an empty pool shows no plate";
    }
}

TEST(BotSausage, ARouteWithoutACompleteWayLeavesTheBotStill) {
    Level level([](engine::Json& doc) {
        WithBot({-5, 0.5f, 0}, {}, engine::Json::object())(doc);
    });
    level.Begin();
    BotSausage& d = *Driver(level);
    EXPECT_FALSE(d.HasPath());
    int swipes = 0;
    d.OnSwipe.Subscribe([&](float, Vec2) { ++swipes; });
    level.Frames(60);
    EXPECT_EQ(swipes, 0);
}
