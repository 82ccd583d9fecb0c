// The first level's lesson and the finger cursor: the hint hand shows a swipe from the
// sausage until the first swipe after the level's init, steps aside while the player's finger
// is down and lets every touch through; the finger cursor follows the finger only with the
// hand preview on and only while a level is played, and fades on real time.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/FindObjects.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/storage/Storage.h"
#include "src/ui/tutorial/FingerCursor.h"
#include "src/ui/tutorial/SwipeHint.h"
#include "src/ui/tutorial/TutorialController.h"

using namespace sausage_test;

namespace {

void AddHint(engine::Json& doc) {
    doc["objects"].push_back({{"template", "templates/ui/SwipeHint.json"}, {"name", "Tutorial"}});
}

/// A screen canvas holding only the finger cursor (as the UI scene has it).
void AddCursor(engine::Json& doc) {
    doc["objects"].push_back(
        {{"name", "Cursor Canvas"},
         {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
         {"children",
          {{{"name", "Finger Cursor"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}, {{"type", "FingerCursor"}}}}}}}});
}

engine::ui::CanvasGroup& HandGroup() {
    engine::GameObject* hand = engine::GameObject::Find("Hand");
    EXPECT_NE(hand, nullptr);
    return *hand->GetComponent<engine::ui::CanvasGroup>();
}

/// The highest opacity the hint's hand reaches over `frames` frames.
float MaxHandAlpha(Level& level, int frames) {
    float best = 0;
    for (int i = 0; i < frames; ++i) {
        level.Frame();
        best = std::max(best, HandGroup().alpha());
    }
    return best;
}

}  // namespace

TEST(SwipeHint, TheHandDragsFromTheSausageUntilTheFirstSwipe) {
    Level level(AddHint);
    engine::GameObject* tutorial = engine::GameObject::Find("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    auto* controller = tutorial->GetComponent<TutorialController>();
    ASSERT_NE(controller, nullptr);
    level.Begin();
    // A swipe before the level's init (the last level's) does not take the lesson away.
    GameplayEvents::SausageSwiped.Raise({1, 0});
    EXPECT_TRUE(tutorial->activeSelf());
    ServicesEvents::Init();
    EXPECT_TRUE(controller->Armed());

    ServicesEvents::InitializePlayer(level.Sausage(), level.Sausage()->GetBodyCenterTransform());
    auto* hint = engine::FindObjectOfType<SwipeHint>(false);
    ASSERT_NE(hint, nullptr);
    const int cycle = int(hint->CycleSeconds() * 60) + 2;
    EXPECT_GT(MaxHandAlpha(level, cycle), 0.9f);

    // It starts on the sausage and ends a swipe's length away along the swipe.
    Vec2 start = level.Pixel(level.Sausage()->GetBodyCenterTransform()->position());
    Vec2 seen[2];
    for (int k = 0; k < 2; ++k) {
        float at = k == 0 ? hint->PoseAt(0).along : hint->PoseAt(hint->CycleSeconds() * 0.99f).along;
        seen[k] = start + hint->SwipePixels({540, 960}) * at;
    }
    EXPECT_NEAR(glm::length(seen[0] - start), 0, 1e-3f);
    EXPECT_GT(seen[1].y - start.y, 100);  // up the screen, towards the winning arc

    // The player's finger down: the hand steps aside at once, even mid-cycle.
    GameplayEvents::TouchStarted.Raise(start);
    EXPECT_EQ(MaxHandAlpha(level, cycle), 0);
    GameplayEvents::TouchEnded.Raise(start);  // too short to launch: the lesson goes on
    EXPECT_GT(MaxHandAlpha(level, cycle), 0.9f);

    GameplayEvents::SausageSwiped.Raise({0.6f, 0.8f});
    EXPECT_FALSE(tutorial->activeSelf());
}

TEST(SwipeHint, TheHintTakesNoTouches) {
    // Every graphic of the lesson lets presses through to the touch surface below it.
    engine::Json doc;
    std::ifstream in(std::string(FORKFALL_ASSETS_DIR) + "/templates/ui/SwipeHint.json");
    in >> doc;
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& n) {
        for (const auto& c : n.value("components", engine::Json::array()))
            if (c.contains("raycastTarget")) EXPECT_FALSE(c["raycastTarget"].get<bool>()) << n["name"];
        for (const auto& k : n.value("children", engine::Json::array())) walk(k);
    };
    walk(doc);
}

TEST(FingerCursor, FollowsTheFingerOnlyWithTheHandPreviewOnDuringPlay) {
    for (bool handOn : {false, true}) {
        Level level(AddCursor);
        Tavro::Storage::Storage::Data().HandOn = handOn;
        auto* cursor = engine::FindObjectOfType<FingerCursor>(false);
        ASSERT_NE(cursor, nullptr);
        level.Frame();
        ServicesEvents::StartGame();
        // A touch before the sausage is set up shows nothing.
        GameplayEvents::TouchStarted.Raise({100, 100});
        EXPECT_EQ(cursor->Alpha(), 0) << handOn;
        GameplayEvents::TouchEnded.Raise({100, 100});
        level.Frames(40);

        ServicesEvents::InitializePlayer(level.Sausage(), level.Sausage()->GetBodyCenterTransform());
        GameplayEvents::TouchStarted.Raise({100, 200});
        GameplayEvents::TouchHeld.Raise({140, 260});
        EXPECT_EQ(cursor->Alpha(), handOn ? 1.0f : 0.0f) << handOn;
        if (handOn) {
            EXPECT_EQ(cursor->Position(), Vec2(140, 260));
        }
        ServicesEvents::Defeat();  // the level ends: the hand goes
        EXPECT_EQ(cursor->Alpha(), 0) << handOn;
    }
}

TEST(FingerCursor, TheFadeTakesItsDurationInRealTimeAndATouchRestartsIt) {
    struct Case {
        const char* what;
        double frame;     // real seconds a frame
        float timeScale;  // the game's clock
    } cases[] = {
        {"60 fps", 1.0 / 60, 1.8f},
        {"30 fps", 1.0 / 30, 1.8f},
        {"game clock stopped", 1.0 / 60, 0},
    };
    for (const Case& c : cases) {
        Level level(AddCursor);
        Tavro::Storage::Storage::Data().HandOn = true;
        auto* cursor = engine::FindObjectOfType<FingerCursor>(false);
        level.Frame();
        ServicesEvents::StartGame();
        ServicesEvents::InitializePlayer(level.Sausage(), level.Sausage()->GetBodyCenterTransform());
        engine::Time::SetTimeScale(c.timeScale);
        GameplayEvents::TouchStarted.Raise({100, 200});
        level.Frame(c.frame);
        GameplayEvents::TouchHeld.Raise({160, 260});
        level.Frame(c.frame);
        GameplayEvents::TouchEnded.Raise({160, 260});
        const float duration = Configs::Game.Get().HandFadeDuration;
        int frames = 0;
        while (cursor->Fading() && frames < 1000) {
            level.Frame(c.frame);
            ++frames;
        }
        EXPECT_NEAR(frames * c.frame, duration, c.frame * 1.5) << c.what;
        EXPECT_EQ(cursor->Alpha(), 0) << c.what;

        // A second touch in the middle of a fade brings the hand back whole at the new point.
        GameplayEvents::TouchStarted.Raise({300, 300});
        GameplayEvents::TouchEnded.Raise({300, 300});
        level.Frame(c.frame);
        EXPECT_TRUE(cursor->Fading()) << c.what;
        GameplayEvents::TouchStarted.Raise({50, 400});
        EXPECT_FALSE(cursor->Fading()) << c.what;
        EXPECT_EQ(cursor->Alpha(), 1) << c.what;
        EXPECT_EQ(cursor->Position(), Vec2(50, 400)) << c.what;
    }
}
