// The screen registry, the fader and the coin counter on small worlds built from scene
// documents: one copy per template, the later copy of a type wins, HideAll leaves
// opted-out screens shown, a zero-length fade is a cut and fades run on real time; coin
// flights take one icon per MoneyScale coins, add what they carry, grow the pool and stop
// when the level is de-initialised.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/TransitionController.h"
#include "src/ui/UIController.h"
#include "tests/game/TestSupport.h"

namespace {

// A screen that stays shown when every screen is hidden.
class StayingUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "StayingUI";
    // UIController::HideAll consults this hook: a false here makes HideAll end with the screen
    // active, where GameUI in the same call ends inactive.
    bool DeactivateOnInit() const override { return false; }
};

// Each test gets its own world, and nothing moves in it unless the test calls Frame, so the number
// of calls is the elapsed time. Load must come before UIController::Instance or FindObjectOfType
// is used, because the objects they return are made from the document.
class ScreensWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before any Load: the documents name their components by type string.
        RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        world = std::make_unique<engine::World>();
        scene = world->CreateScene("screens test");
    }
    void TearDown() override { world.reset(); }
    /// Loads a document as a scene load does: objects wake once every reference is resolved.
    void Load(const engine::Json& doc) {
        world->BeginBatch();
        engine::SceneFile::LoadJson(*world, *scene, doc, "screens test");
        world->EndBatch();
    }
    // Input is rolled over before the world updates. With the default dt, 60 calls make one
    // second.
    void Frame(double dt = 1.0 / 60.0) {
        engine::Input::BeginFrame();
        world->Frame(dt);
    }

    // Declared before the world, so the folder is there before the world is created and is
    // destroyed after it.
    testing_support::TempDataDir data;
    std::unique_ptr<engine::World> world;
    // Created by the world and not owned here; it must not be used once TearDown has reset the
    // world.
    engine::Scene* scene = nullptr;
};

// Builds a canvas whose UIController makes one copy of each listed template under the "Screens"
// child, which "_container" names by its id. The order of the list is the order of the copies, and
// a path given twice yields two copies.
engine::Json UiScene(const std::vector<std::string>& screens) {
    return engine::Json::parse(R"({"objects": [{"name": "UI", "components": [
        {"type": "RectTransform"}, {"type": "CanvasScaler"}, {"type": "Canvas"},
        {"type": "UIController", "_container": "screens", "_uiScreens": )" +
                               engine::Json(screens).dump() + R"(}],
        "children": [{"name": "Screens", "id": "screens", "components": [{"type": "RectTransform"}]}]}]})");
}

TEST_F(ScreensWorld, OneCopyPerTemplateAndTheLaterCopyOfATypeWins) {
    // Starts capturing before Load, since the screens register while the document loads.
    testing_support::LogCapture log;
    Load(UiScene({"templates/ui/CoinsUI.json", "templates/ui/CoinsUI.json", "templates/ui/GameUI.json"}));
    UIController* ui = UIController::Instance;
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Services::UI(), static_cast<IUIController*>(ui));
    auto& copies = ui->Root()->transform().children();
    ASSERT_EQ(copies.size(), 3u) << "both copies of the counter exist";
    // Children 0 and 1 are both CoinsUI; the type lookup must give the second, though the first is
    // still in the tree.
    EXPECT_EQ(ui->Get<CoinsUI>(), copies[1]->gameObject().GetComponent<CoinsUI>());
    EXPECT_NE(ui->Get<GameUI>(), nullptr);
    EXPECT_EQ(ui->Get<StayingUI>(), nullptr) << "never registered";
    for (auto* c : copies) EXPECT_FALSE(c->gameObject().activeSelf()) << "copies start hidden";
    EXPECT_EQ(log.Count("UI \"CoinsUI\" screen registered."), 2);
    EXPECT_EQ(log.Count("UI \"GameUI\" screen registered."), 1);
}

TEST_F(ScreensWorld, HideAllShowsOnlyTheScreensThatOptOut) {
    Load(UiScene({"templates/ui/GameUI.json"}));
    UIController* ui = UIController::Instance;
    ASSERT_NE(ui, nullptr);
    engine::GameObject* g = engine::GameObject::Create("Staying");
    g->transform().SetParent(&ui->Root()->transform(), false);
    auto* staying = g->AddComponent<StayingUI>();
    // Switched off before registering, so the shown state checked at the end cannot be left over
    // from its creation.
    staying->SetActive(false);
    ui->RegisterScreen(*staying);
    ui->Get<GameUI>()->SetActive(true);
    ui->HideAll();
    EXPECT_FALSE(ui->Get<GameUI>()->ActiveSelf());
    EXPECT_TRUE(staying->ActiveSelf());
}

TEST_F(ScreensWorld, FadesAreCutsAtZeroAndRunOnRealTime) {
    Load(engine::Json::parse(R"({"objects": [{"name": "Cover", "id": "cover", "components": [
        {"type": "RectTransform"}, {"type": "Image", "color": "#FFF3E2"},
        {"type": "TransitionController", "TransitionImage": "cover"}]}]})"));
    auto* cover = engine::FindObjectOfType<TransitionController>();
    ASSERT_NE(cover, nullptr);
    engine::ui::Image* image = cover->TransitionImage();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->enabled()) << "idle: image off";
    EXPECT_EQ(image->color().a, 0.0f);

    // No Frame call follows: a zero-length Show has to finish inside StartRoutine itself.
    cover->StartRoutine(cover->Show(true, 0));
    EXPECT_EQ(cover->Alpha(), 1.0f) << "a zero-length fade covers at once";
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color().a, 1.0f);
    cover->StartRoutine(cover->Show(false, 0));
    EXPECT_EQ(cover->Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());

    engine::Time::SetTimeScale(0.1f);  // slow motion must not stretch the fade
    cover->StartRoutine(cover->Show(true, 0.25f));
    int frames = 0;
    // On scaled time the fade would need 0.25 * 60 / 0.1 = 150 frames. The limit of 200 lets such
    // a slow fade end and fail the count below, and stops a fade that never ends from hanging the
    // test.
    while (cover->Alpha() < 1 && frames < 200) {
        Frame();
        ++frames;
    }
    // The time scale is global, so it is put back before anything else runs.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(frames, 15, 1) << "0.25 s of real time at 60 frames a second";

    bool called = false;
    // No fade produces -1, so a callback that never ran can't be mistaken for one that ran under
    // some cover.
    float alphaAtCall = -1;
    cover->Transition(
        [&] {
            called = true;
            alphaAtCall = cover->Alpha();
        },
        0.1f);
    // Half a second, ample for covering and uncovering at 0.1 s.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(alphaAtCall, 1.0f) << "the callback runs under a full cover";
    EXPECT_EQ(cover->Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
}

// Copies start hidden, so the counter is shown first. Zeroing it lets a test read Coins() directly
// as what the flights added, even when the same counter is used again.
CoinsUI* ShownCounter() {
    CoinsUI* coins = UIController::Instance->Get<CoinsUI>();
    coins->SetActive(true);
    coins->SetCoins(0);
    return coins;
}

TEST_F(ScreensWorld, CoinFlightsCarryMoneyScaleCoinsPerIcon) {
    Load(UiScene({"templates/ui/CoinsUI.json"}));
    struct Case {
        int count, moneyScale;
        float scale, movePercent;
        int icons, gain;
    };
    // Icons are the count divided by MoneyScale, rounded up, and each adds a full MoneyScale: 12
    // at 5 gives 3 icons and 15 coins, not 12. A scale of 0 still sends one icon, which adds
    // nothing, while a count of 0 sends none. The last two cases take movePercent to its ends, 0
    // and 1, the latter with icons of zero size.
    for (Case c : {Case{12, 5, 1, 0.4f, 3, 15}, Case{3, 0, 1, 0.4f, 1, 0}, Case{0, 1, 1, 0.4f, 0, 0},
                   Case{4, 1, 1, 0, 4, 4}, Case{2, 1, 0, 1, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " moneyScale " << c.moneyScale << " scale "
                                        << c.scale << " movePercent " << c.movePercent);
        CoinsUI* coins = ShownCounter();
        Frame();
        coins->SpawnCoins(engine::Vec2(540, 960), c.count,
                          SpawnCoinsData(c.scale, c.moneyScale, 50, 100, c.movePercent, 2, false));
        // Read before any frame has run: the icons count as flying as soon as SpawnCoins returns.
        EXPECT_EQ(coins->FlyingIcons(), c.icons);
        // Waits at most four seconds, and leaves at once when no icon was launched.
        for (int i = 0; i < 240 && coins->FlyingIcons() > 0; ++i) Frame();
        EXPECT_EQ(coins->FlyingIcons(), 0) << "every icon arrives";
        EXPECT_EQ(coins->Coins(), c.gain);
    }
}

TEST_F(ScreensWorld, CoinPoolGrowsForBigFlightsAndDeInitStopsThem) {
    Load(UiScene({"templates/ui/CoinsUI.json"}));
    CoinsUI* coins = ShownCounter();
    Frame();
    const int pool = coins->PoolSize();
    ASSERT_GT(pool, 0) << "icons made in advance";
    // At one coin per icon this asks for 20 icons more than the pool holds.
    coins->SpawnCoins(engine::Vec2(540, 960), pool + 20, SpawnCoinsData(1, 1, 50, 100, 0.4f, 0.5f, false));
    EXPECT_EQ(coins->PoolSize(), pool + 20) << "the pool grows and keeps the new icons";
    Frame();
    ServicesEvents::DeInit();
    EXPECT_EQ(coins->FlyingIcons(), 0);
    // Taken after the stop rather than assumed to be zero; only a later change would show a flight
    // still running.
    int shown = coins->Coins();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(coins->Coins(), shown) << "a stopped flight adds nothing";
    // Stopping the flight must not shrink the pool either.
    EXPECT_EQ(coins->PoolSize(), pool + 20);
}

}  // namespace
