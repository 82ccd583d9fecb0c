// The scene service: the order of the load steps, 3D location scenes, bad indices and
// the guard against two loads at once.
#include "tests/game/NullGameService.h"
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/game/SceneService.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/ui/TransitionController.h"
#include "tests/game/TestSupport.h"

using GameManagement::SceneService;

namespace {

// Null outside a running test, so Step drops its entry. SetUp points it at the fixture's log only
// after the services have had their first frame, which keeps start-up out of the expected lists.
std::vector<std::string>* g_steps = nullptr;
void Step(const std::string& s) {
    if (g_steps) g_steps->push_back(s);
}

// Stands in for the UI and hands out the cover. The pointer is public, so a test can clear it and
// run a load with no transition at all.
class FakeUI final : public engine::Component, public IUIController {
public:
    TransitionController* transition = nullptr;
    void HideAll() override {}
    BaseUI* GetScreen(std::type_index) override { return nullptr; }
    TransitionController* Transition() const override { return transition; }
    engine::ui::Canvas* Canvas() const override { return nullptr; }

private:
    void Awake() override { Services::Register<IUIController>(this); }
};

class FakeGame final : public testing_support::NullGameService {
public:
    LocationType location = LocationType::None;
    TransitionController* transition = nullptr;
    LocationType Location() const override { return location; }
    void SetLocation(LocationType l) override { location = l; }
    void Init() override { Step("init"); }
    // Logs whether the cover was fully opaque at this moment. A plain "deinit" in a covered load
    // would mean the player saw the level being torn down. The event is passed on afterwards, as
    // its other subscribers still need it.
    void DeInit() override {
        Step(transition && transition->Alpha() == 1 ? "deinit (covered)" : "deinit");
        ServicesEvents::DeInit();
    }
};

class SceneServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
        std::vector<std::string> build;
        // Build indices 0 to 16 exist, so 16 is the last valid one and 99 is out of range.
        for (int i = 0; i < 17; ++i) build.push_back("scenes/" + std::to_string(i) + ".json");
        world.SetBuildList(build);
        // The loader does nothing: the scenes stay empty, and only the order of events is tested,
        // not the contents of the scene files.
        world.SetSceneLoader([](engine::World&, engine::Scene&) {});
        // The services live in a scene of their own, which has to outlast the loads. It is also
        // one of the two scenes counted in the double-load test.
        engine::Scene* kept = world.CreateScene("services");
        engine::GameObject* services = world.CreateObject("Services", kept);
        transition = services->AddComponent<TransitionController>();
        ui = services->AddComponent<FakeUI>();
        ui->transition = transition;
        game = services->AddComponent<FakeGame>();
        game->transition = transition;
        scenes = services->AddComponent<SceneService>();
        world.Frame(1.0 / 60);  // first run of the services
        // Set after the first frame on purpose, see g_steps.
        g_steps = &steps;
        _tokens.push_back(world.sceneLoaded.Subscribe(
            [](engine::Scene* s) { Step("loaded " + std::to_string(s->buildIndex)); }));
        _tokens.push_back(world.sceneUnloaded.Subscribe(
            [](engine::Scene* s) { Step("unloaded " + std::to_string(s->buildIndex)); }));
        _tokens.push_back(world.activeSceneChanged.Subscribe([](engine::Scene*, engine::Scene* s) {
            Step("active " + std::to_string(s ? s->buildIndex : -1));
        }));
        // This event belongs to ServicesEvents and not to the world, so it outlives the fixture.
        // The lambda holds this, which is why TearDown must unsubscribe it by hand.
        _hubToken = (ServicesEvents::OnSceneLoaded.Subscribe([this] {
            Step("scene loaded event (fixed steps " + std::to_string(engine::Time::fixedStepCount()) + ")");
            _stepsAtLoad = engine::Time::fixedStepCount();
        }));
    }
    void TearDown() override {
        // The log is declared after the world and is therefore destroyed before it. Clearing the
        // pointer keeps a late scene event from writing to a vector that is gone.
        g_steps = nullptr;
        ServicesEvents::OnSceneLoaded.Unsubscribe(_hubToken);
    }
    /// Runs frames until the service is idle again; records when the cover lifts.
    void RunLoad() {
        // At most 600 frames, ten seconds of game time. A load that hangs ends the loop and fails
        // on its step list instead of blocking the run.
        for (int i = 0; i < 600 && (scenes->IsBusy() || transition->Alpha() > 0); ++i) {
            world.Frame(1.0 / 60);
            // Lifting counts only once the cover has been at exactly 1. Without this flag the
            // fade-in, where alpha is below 1 too, would be taken for the uncovering.
            if (transition->Alpha() == 1) _covered = true;
            if (_covered && transition->Alpha() < 1 && !_uncovered) {
                _uncovered = true;
                // A negative count means that no scene loaded event came, so there is nothing to
                // measure from. Otherwise the entry holds the difference: an event at fixed step
                // 40 and a lift at 50 give "uncovering after 10 steps".
                Step(_stepsAtLoad < 0
                         ? std::string("uncovering")
                         : "uncovering after " +
                               std::to_string(engine::Time::fixedStepCount() - _stepsAtLoad) + " steps");
            }
        }
        _uncovered = false;
        _covered = false;
    }
    std::vector<std::string> Load(int buildIndex, bool init) {
        // The log and the step mark must be reset before the request, or entries and counts of the
        // previous load would leak into this one. Tests that start a load without this helper do
        // the same by hand.
        steps.clear();
        _stepsAtLoad = -1;
        scenes->BeginLoadScene(buildIndex, init);
        RunLoad();
        return Filtered();
    }
    // The step log without the fixed-step counts of the event line.
    std::vector<std::string> Filtered() const {
        std::vector<std::string> out;
        for (auto s : steps) {
            auto paren = s.find(" (fixed");
            // "scene loaded event (fixed steps 42)" becomes "scene loaded event", as the absolute
            // count depends on earlier frames. "deinit (covered)" does not match the search text
            // and stays whole.
            if (paren != std::string::npos) s = s.substr(0, paren);
            if (s != "active -1") out.push_back(s);  // the engine's note that the active scene went
        }
        return out;
    }

    engine::World world;
    TransitionController* transition = nullptr;
    FakeUI* ui = nullptr;
    FakeGame* game = nullptr;
    SceneService* scenes = nullptr;
    std::vector<std::string> steps;
    std::vector<engine::EventToken> _tokens;
    engine::EventToken _hubToken;
    std::int64_t _stepsAtLoad = 0;
    bool _uncovered = false;
    bool _covered = false;
};

}  // namespace

TEST_F(SceneServiceTest, ALevelLoadRunsItsStepsInOrder) {
    using V = std::vector<std::string>;
    // The first load has no current scene to remove, so no "unloaded" entry is expected. In the
    // second one the old level goes only after DeInit, under the cover.
    EXPECT_EQ(Load(4, true), (V{"deinit (covered)", "loaded 4", "active 4", "scene loaded event", "init",
                                "uncovering after 10 steps"}));
    EXPECT_EQ(scenes->BuildIndex(), 4);
    EXPECT_EQ(Load(14, true), (V{"deinit (covered)", "unloaded 4", "loaded 14", "active 14",
                                 "scene loaded event", "init", "uncovering after 10 steps"}));
    EXPECT_EQ(SceneService::Loaded3DSchemeIndex, -1) << "3D locations are off";
    EXPECT_FALSE(scenes->IsRestart());
}

TEST_F(SceneServiceTest, RestartOfAGarageLevelWith3DLocations) {
    Configs::Remote.Get().Data.Locations3D = true;
    game->location = LocationType::Garage;
    // The garage brings in scene 13 beside level 15.
    Load(15, true);
    EXPECT_EQ(SceneService::Loaded3DSchemeIndex, 13);
    steps.clear();
    _stepsAtLoad = -1;
    // BeginLoadScene takes no restart flag, so the routine is made directly. Its third argument is
    // what IsRestart reports afterwards.
    engine::Routine restart = scenes->LoadScene(scenes->BuildIndex(), true, true);
    scenes->StartRoutine(std::move(restart));
    RunLoad();
    using V = std::vector<std::string>;
    // The 3D scene is unloaded and loaded again even though the location is the same. It becomes
    // active before the level arrives, and no "active 15" may follow.
    EXPECT_EQ(Filtered(), (V{"deinit (covered)", "unloaded 13", "unloaded 15", "loaded 13", "active 13",
                             "loaded 15", "scene loaded event", "init", "uncovering after 10 steps"}));
    EXPECT_TRUE(scenes->IsRestart());
    EXPECT_EQ(scenes->ActiveSceneBuildIndex(), 13) << "the 3D scene stays the active one";
}

TEST_F(SceneServiceTest, TheStartLocationIsStoredWhenNoneIsSet) {
    Configs::Remote.Get().Data.Locations3D = true;
    // The fake game starts with no location, so the service has to take this one and write it back
    // through SetLocation.
    Configs::Remote.Get().Data.StartLocation = int(LocationType::Kidsroom);
    Load(14, false);
    EXPECT_EQ(game->location, LocationType::Kidsroom);
    EXPECT_EQ(SceneService::Loaded3DSchemeIndex, 11);
}

TEST_F(SceneServiceTest, NonLevelScenesAndBadIndices) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Load(6, false), (V{"deinit (covered)", "loaded 6", "active 6", "scene loaded event",
                                 "uncovering after 10 steps"}))
        << "the shop is loaded without Init";
    // With a bad index the old scene still goes and the cover still lifts, but there is no loaded
    // event and no Init, although init was requested.
    EXPECT_EQ(Load(99, true), (V{"deinit (covered)", "unloaded 6", "uncovering"}));
    EXPECT_EQ(scenes->BuildIndex(), -1) << "no scene is current after a bad index";
}

TEST_F(SceneServiceTest, WithoutATransitionTheLoadSkipsTheCover) {
    // Only the UI loses its transition. The fake game keeps its pointer to a cover that never
    // closes, hence the plain "deinit" below.
    ui->transition = nullptr;
    steps.clear();
    scenes->BeginLoadScene(5, false);
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
    EXPECT_EQ(Filtered(), (std::vector<std::string>{"deinit", "loaded 5", "active 5", "scene loaded event"}));
}

TEST_F(SceneServiceTest, ASecondLoadWhileOneRunsIsIgnored) {
    Load(14, true);
    steps.clear();
    _stepsAtLoad = -1;
    testing_support::LogCapture log;
    scenes->BeginLoadScene(15, true);
    // One frame puts the first load under way, with its cover still closing.
    world.Frame(1.0 / 60);
    scenes->BeginLoadScene(15, true);  // the double tap, during the cover
    scenes->UnloadCurrentScene();
    // Calling LoadScene directly goes round BeginLoadScene, so this checks that the routine itself
    // respects the guard.
    engine::Routine third = scenes->LoadScene(16, true, false);
    scenes->StartRoutine(std::move(third));
    RunLoad();
    using V = std::vector<std::string>;
    EXPECT_EQ(Filtered(), (V{"deinit (covered)", "unloaded 14", "loaded 15", "active 15",
                             "scene loaded event", "init", "uncovering after 10 steps"}));
    // One warning for each refused call: the second BeginLoadScene, the unload and the third load.
    EXPECT_EQ(log.Count("Warning: Scene "), 3);
    EXPECT_EQ(world.sceneCount(), 2) << "the services and exactly one current scene";
    // Idle again: the next request goes through.
    Load(14, true);
    EXPECT_EQ(scenes->BuildIndex(), 14);
    scenes->UnloadCurrentScene();
    RunLoad();
    EXPECT_EQ(scenes->BuildIndex(), -1);
}

TEST_F(SceneServiceTest, AStoppedLoadReleasesTheGuard) {
    engine::GameObject* caller = world.CreateObject("Caller", world.GetActiveScene());
    auto* owner = caller->AddComponent<TransitionController>();  // any component can run the routine
    // The routine runs on another component, so it can be stopped from outside before it reaches
    // its own end. The service is busy at once, before a frame has passed.
    owner->StartRoutine(scenes->LoadScene(5, false, false));
    EXPECT_TRUE(scenes->IsBusy());
    owner->StopAllRoutines();
    world.Frame(1.0 / 60);
    EXPECT_FALSE(scenes->IsBusy());
    // A real load afterwards shows that the guard is free in practice and not just reported as
    // free.
    Load(6, false);
    EXPECT_EQ(scenes->BuildIndex(), 6);
}
