// The victory screen's parts on the real template: the arrow runs on the track above the
// boxes and, stopped, swings out within its widest angle and settles; a stop on a shared
// border picks the later box; the win dips the music under the jingle only with sound on;
// the shop button saves the tutorial flag and leaves the panel; the screen shows its
// parts by the remote switches and the level's event; the claim listens and pulses only
// while an advert can play, following the advert service while shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/audio/GameSound.h"
#include "src/ui/DefeatUI.h"
#include "src/ui/ElasticArrow.h"
#include "src/ui/VictoryUI.h"
#include "tests/game/ui/ScreenWorld.h"

namespace {

using Tavro::Storage::Storage;
using testing_support::ScreenWorld;

constexpr float kFirstBoxCentre = 86, kTrackWidth = 736;  // the row's run, reference units
const int kMultipliers[] = {2, 3, 5, 3, 2};

class VictoryScreen : public ScreenWorld {
protected:
    VictoryUI* Show() {
        LoadScreens({"templates/ui/VictoryUI.json"});
        VictoryUI* victory = Screen<VictoryUI>();
        EXPECT_NE(victory, nullptr);
        if (!victory) return nullptr;
        victory->SetActive(true);
        Frames(3);  // laid out, borders measured
        return victory;
    }
    ElasticArrow* Arrow(VictoryUI& victory) {
        engine::GameObject* g = Child(victory, "Panel/Choices/Multipliers/Arrow");
        return g ? g->GetComponent<ElasticArrow>() : nullptr;
    }
};

// The arrow alone, moved by hand at a steady speed, then stopped.
TEST(ElasticArrowSwing, StaysWithinItsWidestAngleAndDiesAway) {
    testing_support::TempDataDir data;
    RegisterAllComponents();
    engine::World world;
    world.CreateScene("arrow");
    struct Case {
        float pixelsPerFrame;
        float minPeak;  // the widest swing at least this
    };
    // 16 reference pixels a frame is a mid-track run; 400 a wild jump (a long frame) that
    // must swing no wider, nor longer, than a mid-track stop.
    for (Case c : {Case{16, 25}, Case{-16, 25}, Case{4, 5}, Case{400, 25}}) {
        SCOPED_TRACE(c.pixelsPerFrame);
        engine::GameObject* g = engine::GameObject::Create("Arrow");
        auto* rect = g->AddComponent<engine::ui::RectTransform>();
        auto* arrow = g->AddComponent<ElasticArrow>();
        const float dt = 1.0f / 60;
        for (int i = 0; i < 10; ++i) {
            rect->SetAnchoredPosition({100 + c.pixelsPerFrame * float(i), 0});
            arrow->UpdateArrow(dt, 0.5f, false);
            EXPECT_EQ(arrow->Angle(), 0.0f) << "hangs straight while it runs";
        }
        std::vector<float> angles;
        for (int i = 0; i < 180; ++i) {
            arrow->UpdateArrow(dt, 0.5f, true);
            angles.push_back(arrow->Angle());
        }
        EXPECT_GT(angles[0] * c.pixelsPerFrame, 0.0f) << "the tip swings on in the way it was going";
        float peak = 0, late = 0;
        bool left = false, right = false;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            EXPECT_LE(std::fabs(angles[i]), arrow->MaxAngle() + 1e-3f) << "frame " << i;
            if (i < 30) peak = std::max(peak, std::fabs(angles[i]));
            if (i >= 120) late = std::max(late, std::fabs(angles[i]));
            left |= angles[i] < -1;
            right |= angles[i] > 1;
        }
        EXPECT_GE(peak, c.minPeak);
        EXPECT_TRUE(left && right) << "a swing, not a lean";
        EXPECT_LT(late, 0.2f) << "settled two seconds after the stop";
        engine::Object::Destroy(g);
        world.Frame(dt);
    }
}

TEST_F(VictoryScreen, ArrowRunsOnTheTrackAndSwingsOutWhereItStops) {
    VictoryUI* victory = Show();
    ASSERT_NE(victory, nullptr);
    ElasticArrow* arrow = Arrow(*victory);
    ASSERT_NE(arrow, nullptr);
    auto* rect = arrow->GetComponent<engine::ui::RectTransform>();
    auto* animator = arrow->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    MultiplierBoxUI& box = *victory->MultiplierBox;
    for (int i = 0; i < 600 && box.Position() < 0.45f; ++i) Frame();
    ASSERT_GE(box.Position(), 0.45f) << "the arrow runs";
    // Placed by its animator from the run: over the box centres, never left of the first.
    EXPECT_NEAR(animator->GetFloat(ElasticArrow::PLAY_TIME_FLOAT), box.Position(), 1e-6f);
    EXPECT_NEAR(rect->anchoredPosition().x, kFirstBoxCentre + box.Position() * kTrackWidth, 0.5f);
    EXPECT_GT(rect->anchoredPosition().y, 65 + 40) << "on the track above the boxes' tops";

    const int chosen = box.GetCurrentMultiplier(true);
    EXPECT_EQ(chosen, 5) << "mid-track is the x5 box";
    const float stoppedAt = rect->anchoredPosition().x;
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        peak = std::max(peak, std::fabs(arrow->Angle()));
    }
    EXPECT_GT(peak, 15.0f) << "a mid-track stop swings visibly";
    EXPECT_LE(peak, arrow->MaxAngle() + 1e-3f);
    EXPECT_FALSE(animator->enabled()) << "the animator lets go once stopped";
    Frames(120);
    EXPECT_EQ(rect->anchoredPosition().x, stoppedAt) << "stays over the chosen box";
    EXPECT_LT(std::fabs(arrow->Angle()), 0.5f) << "and ends pointing straight down";
}

TEST_F(VictoryScreen, AStopOnASharedBorderPicksTheLaterBox) {
    VictoryUI* victory = Show();
    ASSERT_NE(victory, nullptr);
    MultiplierBoxUI& box = *victory->MultiplierBox;
    box.ComputeBorders();
    const std::vector<float> borders = box.Borders();
    ASSERT_EQ(borders.size(), 5u);
    struct Case {
        float at;
        int index;
    };
    std::vector<Case> cases{{0, 0}, {1, 4}, {(borders[1] + borders[2]) / 2, 2}};
    for (int i = 0; i < 4; ++i) cases.push_back({borders[std::size_t(i)], i + 1});
    for (Case c : cases) {
        SCOPED_TRACE(c.at);
        box.SetPosition(c.at);
        EXPECT_EQ(box.CurrentIndex(), c.index);
        EXPECT_EQ(box.GetCurrentMultiplier(false), kMultipliers[c.index]);
    }
}

TEST_F(VictoryScreen, TheWinDipsTheMusicUnderTheJingleOnlyWithSoundOn) {
    VictoryUI* victory = Show();
    ASSERT_NE(victory, nullptr);
    engine::GameObject* roadmap = engine::GameObject::Create("Roadmap");
    victory->Roadmap = roadmap;
    const void* jingle = &Configs::Game.Get().Audio_Win_3Stars;
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        Storage::Data().SoundOn = soundOn;
        game->music.clear();
        int jingles = 0;
        auto token = GameSound::Played.Subscribe([&](const void* record) { jingles += record == jingle; });
        ServicesEvents::Victory(soundOn);  // a stage level with sound, a plain one without
        GameSound::Played.Unsubscribe(token);
        if (soundOn) {
            ASSERT_EQ(game->music.size(), 2u);
            EXPECT_EQ(game->music[0], std::make_pair(0.1f, 0.2f)) << "down under the jingle";
            EXPECT_EQ(game->music[1], std::make_pair(1.0f, 1.0f)) << "then back up";
            EXPECT_EQ(jingles, 1);
        } else {
            EXPECT_TRUE(game->music.empty());
        }
        EXPECT_EQ(roadmap->activeSelf(), soundOn) << "the roadmap only on stage levels";
    }
    victory->Roadmap = nullptr;
    ServicesEvents::Victory(true);  // no roadmap widget: nothing to show, nothing breaks
}

TEST_F(VictoryScreen, ShopButtonSavesTheTutorialFlagAndLeavesThePanel) {
    remote->config.ShopButtonOnVictory = true;
    VictoryUI* victory = Show();
    ASSERT_NE(victory, nullptr);
    engine::GameObject* shop = Child(*victory, "Panel/Shop");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->activeInHierarchy());
    int raised = 0;
    auto token = victory->OnShopButton.Subscribe([&] { ++raised; });
    ASSERT_FALSE(Storage::Data().ShopButtonTutorialCompleted);
    Tap(*shop);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Storage::Data().ShopButtonTutorialCompleted);
    ASSERT_EQ(game->music.size(), 1u) << "leaving the panel brings the music back";
    EXPECT_EQ(game->music[0], std::make_pair(1.0f, 1.0f));
    Storage::Reset();  // read back from the save file
    EXPECT_TRUE(Storage::Data().ShopButtonTutorialCompleted);
    victory->OnShop();
    EXPECT_EQ(raised, 2) << "raised on every press, done tutorial or not";
    victory->OnShopButton.Unsubscribe(token);
}

TEST_F(VictoryScreen, ShowsItsPartsByTheRemoteSwitchesAndTheLevelsEvent) {
    struct Case {
        bool skipInsteadRestart, shopOnVictory;
        LevelEventType event;
    };
    for (Case c : {Case{false, false, LevelEventType::None}, Case{true, true, LevelEventType::Challenge},
                   Case{false, true, LevelEventType::Boss}}) {
        SCOPED_TRACE(testing::Message() << c.skipInsteadRestart << c.shopOnVictory << int(c.event));
        remote->config.SkipInsteadRestart = c.skipInsteadRestart;
        remote->config.ShopButtonOnVictory = c.shopOnVictory;
        levels->events = {LevelEvent{game->level, c.event, ""}};
        if (!Screen<VictoryUI>()) LoadScreens({"templates/ui/VictoryUI.json"});
        VictoryUI* victory = Screen<VictoryUI>();
        ASSERT_NE(victory, nullptr);
        victory->ShowMultiplied(3);  // left over from an earlier win
        victory->SetActive(false);
        victory->SetActive(true);
        const bool challenge = c.event == LevelEventType::Challenge;
        EXPECT_EQ(victory->RestartButton->gameObject().activeSelf(), !c.skipInsteadRestart);
        EXPECT_EQ(Child(*victory, "Panel/Shop")->activeSelf(), c.shopOnVictory);
        engine::GameObject* ribbon = Child(*victory, "Panel/Challenge");
        EXPECT_EQ(ribbon->activeSelf(), challenge);
        auto* pop = ribbon->GetComponent<engine::Animation>();
        EXPECT_EQ(pop->IsPlaying("ChallengeTitlePop"), challenge);
        if (challenge) EXPECT_EQ(pop->time(), 0.0f) << "from its start";
        EXPECT_FALSE(victory->MultiplyCoinsBlock->activeSelf());
        EXPECT_TRUE(victory->ContinueBlock->activeSelf());
        EXPECT_TRUE(victory->ActiveRewardObject && victory->InActiveRewardObject);
    }
}

TEST_F(VictoryScreen, TheClaimPulsesOnlyWhileAnAdvertCanPlayAndListensWhileEnabled) {
    testing_support::FakeAds* ads = AddAds();
    VictoryUI* victory = Show();
    ASSERT_NE(victory, nullptr);
    auto* claim = victory->MultiplieCoinsButton->GetComponent<MultiplyCoinsButtonUI>();
    ASSERT_NE(claim, nullptr);
    auto* clips = claim->GetComponent<engine::Animation>();
    engine::GameObject* play = Child(*victory, "Panel/Reward/Claim/Ad");
    engine::GameObject* noVideo = Child(*victory, "Panel/Reward/Claim/NoAd");
    int presses = 0;
    auto token = claim->OnClick.Subscribe([&] { ++presses; });

    // No advert when the screen came up: greyed, yet a press still stops the arrow.
    claim->Enable();  // as the game service leaves it when the screen is shown
    victory->SetClaimOffered(false);
    EXPECT_TRUE(clips->IsPlaying(MultiplyCoinsButtonUI::DEFAULT));
    EXPECT_TRUE(noVideo->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    game->music.clear();
    Tap(victory->MultiplieCoinsButton->gameObject());
    EXPECT_EQ(presses, 1) << "raised on the pointer going down";
    EXPECT_EQ(game->music.size(), 1u) << "the music back to full as the panel is left";

    ads->SetAvailable(AdsPlaces::MultiplyCoins, true);
    EXPECT_TRUE(clips->IsPlaying(MultiplyCoinsButtonUI::LOOP));
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(noVideo->activeSelf());

    claim->Disable();  // while the advert plays
    EXPECT_TRUE(clips->IsPlaying(MultiplyCoinsButtonUI::DEFAULT));
    ads->SetAvailable(AdsPlaces::MultiplyCoins, false);  // the advert service answers again meanwhile
    ads->SetAvailable(AdsPlaces::MultiplyCoins, true);
    EXPECT_TRUE(clips->IsPlaying(MultiplyCoinsButtonUI::DEFAULT)) << "a disabled claim does not pulse";
    Tap(victory->MultiplieCoinsButton->gameObject());
    EXPECT_EQ(presses, 1) << "a disabled claim raises nothing";
    claim->Enable();
    EXPECT_TRUE(clips->IsPlaying(MultiplyCoinsButtonUI::LOOP)) << "offered again once enabled";
    Tap(victory->MultiplieCoinsButton->gameObject());
    EXPECT_EQ(presses, 2);
    claim->OnClick.Unsubscribe(token);

    EXPECT_EQ(ads->Watchers(AdsPlaces::MultiplyCoins), 1);
    victory->SetActive(false);
    EXPECT_EQ(ads->Watchers(AdsPlaces::MultiplyCoins), 0) << "a hidden claim stops watching";
}

// The generated layouts carry every object the game service wires or switches.
TEST_F(ScreenWorld, EndOfLevelLayoutsBindWhatTheGameServiceUses) {
    LoadScreens({"templates/ui/VictoryUI.json", "templates/ui/DefeatUI.json"});
    DefeatUI* defeat = Screen<DefeatUI>();
    VictoryUI* victory = Screen<VictoryUI>();
    ASSERT_TRUE(defeat && victory);
    EXPECT_TRUE(defeat->RestartButton && defeat->NextButton);
    EXPECT_NE(defeat->RestartButton.Get(), defeat->NextButton.Get());
    EXPECT_TRUE(victory->MultiplieCoinsButton && victory->NoThanksButton && victory->RestartButton);
    EXPECT_TRUE(victory->ActiveRewardObject && victory->InActiveRewardObject);
    EXPECT_TRUE(victory->MultiplyCoinsBlock && victory->ContinueBlock && victory->MultiplierBox);
    EXPECT_NE(victory->ActiveRewardObject.Get(), victory->InActiveRewardObject.Get());
}

}  // namespace
