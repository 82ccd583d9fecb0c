// The reward overlay, the advert button and the end screen on their real templates: a
// flight starts exactly the icons asked for, idle ones first, and its icons go idle when
// they arrive or the overlay is hidden; the overlay stays shown when the screens are
// hidden; an advert button follows its placement only while shown; the end screen's
// button opens the main menu on the level menu.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFactory.h"
#include "src/ui/EndScreenUI.h"
#include "src/ui/RewardButton.h"
#include "src/ui/RewardUI.h"
#include "src/ui/VictoryUI.h"
#include "tests/game/ui/ScreenWorld.h"

namespace {

using testing_support::ScreenWorld;

// Spawns flights of reward icons on an overlay loaded from its template and watches the item pool:
// how many items are active, how large the pool is, and where one icon is from frame to frame.
// Load comes first in each overlay test; it hides the screens and puts a start and a target marker
// in opposite corners, between which Spawn sends the icons. The clamping check needs no world, and
// the advert button and end screen tests work on the plain screen world, with a fake advert
// service and a recorded list of game calls.
class RewardOverlay : public ScreenWorld {
protected:
    RewardUI* Load() {
        LoadScreens({"templates/ui/RewardUI.json", "templates/ui/VictoryUI.json"});
        RewardUI* overlay = Screen<RewardUI>();
        EXPECT_NE(overlay, nullptr);
        if (!overlay) return nullptr;
        UIController::Instance->HideAll();
        auto* root = &UIController::Instance->Root()->transform();
        start = engine::ui::CreateUiObject("Start", root, {0, 0}, {0, 0}, {100, 200}, {10, 10});
        target = engine::ui::CreateUiObject("Target", root, {1, 1}, {1, 1}, {-100, -150}, {10, 10});
        Frame();
        return overlay;
    }
    static RewardItemSettings Settings(float delay, float duration) {
        RewardItemSettings s;
        s.Delay = delay;
        s.Duration = duration;
        return s;
    }
    engine::ui::RectTransform* start = nullptr;
    engine::ui::RectTransform* target = nullptr;
};

TEST_F(RewardOverlay, StaysShownWhenTheScreensAreHiddenAndFliesExactlyTheCountAsked) {
    RewardUI* overlay = Load();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveSelf()) << "opts out of hiding";
    EXPECT_FALSE(Screen<VictoryUI>()->ActiveSelf());
    ASSERT_EQ(overlay->PoolSize(), 50) << "made in advance";
    EXPECT_EQ(overlay->ActiveItems(), 0);
    for (RewardItemUI& item : overlay->Items())
        EXPECT_TRUE(item.RectTransform->gameObject().activeSelf()) << "idle copies stay shown, picture off";

    struct Step {
        int count, active, pool;
    };
    // Idle items are taken first and never more than asked; the pool grows only for the rest.
    for (Step s : {Step{3, 3, 50}, Step{5, 8, 50}, Step{0, 8, 50}, Step{50, 58, 58}}) {
        SCOPED_TRACE(s.count);
        // No frame runs between the steps, so flights add up: 3, then 8, then still 8. The last 50
        // find 42 idle items and need 8 new ones, which makes the pool 58.
        overlay->Spawn(Settings(0, 1), start, target, s.count);
        EXPECT_EQ(overlay->ActiveItems(), s.active);
        EXPECT_EQ(overlay->PoolSize(), s.pool);
    }
}

TEST_F(RewardOverlay, IconsSpreadWaitFlyAndGoIdleWhenTheyArrive) {
    RewardUI* overlay = Load();
    ASSERT_NE(overlay, nullptr);
    // The delay is an upper limit, and each icon draws its own wait between 0 and 0.3 s; the spawn
    // area likewise bounds the offset to 40 and 10 either way.
    RewardItemSettings settings = Settings(0.3f, 0.5f);
    settings.SpawnArea = {40, 10};
    overlay->Spawn(settings, start, target, 12);
    for (RewardItemUI& item : overlay->Items()) {
        if (!item.Active) continue;
        EXPECT_LE(std::fabs(item.StartOffset.x), 40.0f);
        EXPECT_LE(std::fabs(item.StartOffset.y), 10.0f);
        EXPECT_GE(item.Delay, 0.0f);
        EXPECT_LE(item.Delay, 0.3f);
    }
    RewardItemUI& first = overlay->Items()[0];
    ASSERT_TRUE(first.Active);
    const float wait = first.Delay;
    engine::ui::Image* picture = first.Image();
    ASSERT_NE(picture, nullptr);
    int frames = 0;
    // The flight time stays 0 during the wait. The limit of 60 frames is well past the longest
    // wait of 18, so an icon that never sets off fails the test rather than hanging it.
    while (first.Active && first.T() == 0 && frames < 60) {
        EXPECT_FALSE(picture->enabled()) << "hidden while it waits";
        Frame();
        ++frames;
    }
    // A wait of 0.21 s is 12.6 frames, rounded up to 13; one frame either way is allowed for
    // rounding.
    EXPECT_NEAR(frames, int(std::ceil(wait * 60)), 1) << "set off after its own wait";
    EXPECT_TRUE(picture->enabled());
    Frames(10);  // a third of the way in time
    const engine::Vec3 from = start->transform().position(), to = target->transform().position();
    const engine::Vec3 at = first.RectTransform->transform().position();
    EXPECT_GT(glm::length(at - from), 20.0f) << "on its way";
    EXPECT_LT(glm::length(at - to), glm::length(from - to)) << "towards the target";
    EXPECT_LT(first.RectTransform->transform().localScale().x, 1.0f) << "shrinking by the default curve";
    // At least 55 frames have run since the spawn by then, and the slowest icon needs 18 to wait
    // and 30 to fly, 48 in all.
    Frames(45);  // past the longest wait and the flight
    EXPECT_EQ(overlay->ActiveItems(), 0);
    EXPECT_LT(glm::length(first.RectTransform->transform().position() - to), 0.5f) << "arrived";
    for (RewardItemUI& item : overlay->Items()) EXPECT_FALSE(item.Image()->enabled());
}

TEST_F(RewardOverlay, AFlightOfNoLengthEndsAtOnceAndHidingStopsEveryFlight) {
    RewardUI* overlay = Load();
    ASSERT_NE(overlay, nullptr);
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        overlay->Spawn(Settings(0, duration), start, target, 4);
        // Even a flight with no length is active right after the spawn and is ended by the next
        // frame, not inside Spawn.
        EXPECT_EQ(overlay->ActiveItems(), 4);
        Frame();
        EXPECT_EQ(overlay->ActiveItems(), 0);
    }
    overlay->Spawn(Settings(0, 2), start, target, 10);
    // Five frames of a flight of 120, so the icons cannot have arrived by themselves; hiding is
    // what stops them.
    Frames(5);
    overlay->SetActive(false);
    EXPECT_EQ(overlay->ActiveItems(), 0);
    for (RewardItemUI& item : overlay->Items()) EXPECT_FALSE(item.Image()->enabled());
}

TEST(RewardItem, FlightTimeIsClampedWhenSet) {
    struct Case {
        float set, read;
    };
    RewardItemUI item;
    for (Case c : {Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{1.7f, 1}, Case{1, 1}}) {
        item.SetT(c.set);
        EXPECT_EQ(item.T(), c.read) << c.set;
    }
}

TEST_F(ScreenWorld, AdvertButtonFollowsItsPlacementOnlyWhileShown) {
    testing_support::FakeAds* ads = AddAds();
    engine::GameObject* g = engine::GameObject::Create("Button");
    // Hidden before the component is added, so that the placement and the objects are set by the
    // time the button is shown and starts watching.
    g->SetActive(false);
    engine::GameObject* yes = engine::GameObject::Create("Play");
    engine::GameObject* no = engine::GameObject::Create("NoVideo");
    auto* button = g->AddComponent<RewardButton>();
    button->SetPlace(AdsPlaces::GetSpin);
    button->SetObjects(yes, no);
    std::vector<bool> told;
    auto token = button->OnAvailability.Subscribe([&](bool a) { told.push_back(a); });

    g->SetActive(true);  // no advert yet: shown as unreachable at once
    EXPECT_EQ(ads->Watchers(AdsPlaces::GetSpin), 1);
    EXPECT_FALSE(yes->activeSelf());
    EXPECT_TRUE(no->activeSelf());
    ads->SetAvailable(AdsPlaces::GetSpin, true);
    EXPECT_TRUE(yes->activeSelf());
    EXPECT_FALSE(no->activeSelf());
    // The other placement gets the opposite answer, so a button that listened to it would switch
    // over here.
    ads->SetAvailable(AdsPlaces::SkipLevel, false);  // another placement
    EXPECT_TRUE(yes->activeSelf());

    g->SetActive(false);
    EXPECT_EQ(ads->Watchers(AdsPlaces::GetSpin), 0) << "unsubscribed when hidden";
    ads->SetAvailable(AdsPlaces::GetSpin, false);
    EXPECT_TRUE(yes->activeSelf()) << "a hidden button is not told";
    g->SetActive(true);
    EXPECT_FALSE(yes->activeSelf()) << "shown again, it takes the answer of now";
    EXPECT_TRUE(no->activeSelf());
    EXPECT_EQ((std::vector<bool>{false, true, false}), told);
    // The handler writes to a list local to this test, so it must not stay subscribed after the
    // test returns.
    button->OnAvailability.Unsubscribe(token);
}

TEST_F(ScreenWorld, EndScreenLevelsButtonOpensTheMenuOnTheLevelMenu) {
    LoadScreens({"templates/ui/EndScreenUI.json"});
    EndScreenUI* end = Screen<EndScreenUI>();
    ASSERT_NE(end, nullptr);
    end->SetActive(true);
    Frame();
    engine::GameObject* levelsButton = Child(*end, "Panel/Levels");
    ASSERT_NE(levelsButton, nullptr);
    Tap(*levelsButton);
    // Comparing the whole list checks the order and also that the tap led to no further recorded
    // call.
    EXPECT_EQ((std::vector<std::string>{"StartFromLevelMenu=true", "LaunchMainMenu"}), game->calls)
        << "the flag is set before the menu loads";
}

}  // namespace
