// The offline publisher SDK: the advert overlay (paused game, touches held back, the close
// button driven through engine::Input), the --ads modes, the rating prompt, the
// analytics file and the privacy-consent record.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/storage/JsonRecord.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::PointerEvent;

// Drives LocalPublisher through whole frames and checks what the player, the game and the data
// folder get from it. Make stores the options, adds the publisher to the fixture's world and runs
// a frame; Tap and Seconds then feed fingers and time through Frame, and callbacks, captured log
// lines and files show the outcome. Input, screen size, time scale and options are static and
// shared between tests, so set-up resets the input, size and options. The publisher belongs to its
// world, so the pointer Make returns lasts only as long as its object does.
class PublisherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        GameOptionsStore::Set(GameOptions{});
    }

    LocalPublisher* Make(const std::string& adsOption = "", bool interactive = true) {
        GameOptions options;
        options.ads = adsOption;
        GameOptionsStore::Set(options);
        // The options are stored before the component is added, so the chosen mode is already in
        // place whenever the publisher reads it. A second call adds another publisher to the same
        // world and leaves the first there.
        auto* p =
            world.CreateObject("Publisher", world.CreateScene("services"))->AddComponent<LocalPublisher>();
        p->SetInteractive(interactive);
        p->SetPacingRules({0, 0});  // these tests are about the overlay, not how adverts are spaced
        Frame();
        return p;
    }
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        // Events are fed between BeginFrame and the world's frame, so the publisher sees them in
        // that same frame.
        engine::Input::BeginFrame();
        for (const PointerEvent& e : events) engine::Input::Feed(e);
        world.Frame(1.0 / 60);
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 4.9 s is 294 frames even if the product lands a
        // hair below 294.
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) Frame();
    }
    /// Presses and releases at `at` over two frames, as a finger would.
    void Tap(engine::Vec2 at, std::optional<engine::Vec2> releaseAt = std::nullopt) {
        Frame({{PointerEvent::Kind::Down, 0, at}});
        Frame({{PointerEvent::Kind::Up, 0, releaseAt.value_or(at)}});
    }
    static engine::Vec2 Screen() { return {540, 960}; }
    // Taken from the overlay's own layout function, so the taps follow the button if it moves.
    static engine::Vec2 CloseButton() { return AdvertOverlay::CloseButtonRect(Screen()).center(); }

    // Members are destroyed in reverse order, so the world and its publishers go first, while the
    // data folder and the log capture still exist.
    testing_support::TempDataDir dir;
    testing_support::LogCapture log;
    engine::World world;
};

TEST_F(PublisherFixture, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    LocalPublisher* sdk = Make();
    // Three scales are in play: 1.8 before the advert, 0 under it, and 1.2 set meanwhile. Closing
    // must bring back 1.2, not the 1.8 that was in force when the advert opened.
    engine::Time::SetTimeScale(1.8f);
    std::vector<bool> outcomes;
    sdk->ShowRewarded("ad_rewarded_get_coins_in_shop", [&](bool earned) { outcomes.push_back(earned); });
    ASSERT_NE(sdk->Advert(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "game time stands still under the advert";
    EXPECT_TRUE(engine::Input::IsPointerOverUI(0)) << "touches do not reach the game";
    EXPECT_FALSE(sdk->IsRewardedAvailable("ad_rewarded_get_coins_in_shop")) << "one advert at a time";

    engine::UiDrawList list;
    sdk->Draw(list);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.commands().front().rect.width, 540) << "the overlay covers the screen";

    engine::Time::SetTimeScale(1.2f);  // a level starting under the advert sets its own scale
    // One frame is enough for the advert to take the new scale away again and hold the game at 0.
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Tap({100, 100});                             // outside the button
    Tap(CloseButton(), engine::Vec2{100, 100});  // pressed inside, released outside
    // A second on, the advert is still unfinished, so the empty list shows that neither of the two
    // taps closed it.
    Seconds(1);
    EXPECT_TRUE(outcomes.empty());
    Tap(CloseButton());  // closed early
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(sdk->Advert(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.2f) << "the scale set meanwhile is restored";
    EXPECT_FALSE(engine::Input::IsPointerOverUI(0));

    sdk->ShowRewarded("ad_rewarded_get_coins_in_shop", [&](bool earned) { outcomes.push_back(earned); });
    // Six seconds is past the five that a rewarded advert runs for. The advert gets there although
    // the time scale is 0, so its clock cannot depend on scaled game time.
    Seconds(6);
    ASSERT_NE(sdk->Advert(), nullptr) << "with a player, a finished advert waits for its close button";
    EXPECT_TRUE(sdk->Advert()->WatchedToEnd());
    // The reward is reported at the close, not when the advert finishes, and each advert adds
    // exactly one outcome.
    Tap(CloseButton());
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(PublisherFixture, TheOverUIAnswerChainsToThePreviousOne) {
    bool uiHit = false;
    // Installed before the publisher exists, so this is the earlier answer that the publisher has
    // to pass on when no overlay is up.
    engine::Input::SetOverUIQuery([&](int) { return uiHit; });
    {
        // A world of its own in an inner scope, so the publisher is destroyed while the query is
        // still in use.
        engine::World other;
        auto* sdk = other.CreateObject("Publisher")->AddComponent<LocalPublisher>();
        sdk->SetInteractive(true);
        sdk->SetPacingRules({0, 0});
        sdk->ShowInterstitial("ad_interstitial_levelStart", nullptr);
        EXPECT_TRUE(engine::Input::IsPointerOverUI(0));
        for (int i = 0; i < 60 * 4; ++i) other.Frame(1.0 / 60);  // the interstitial ends by itself
        EXPECT_EQ(sdk->Advert(), nullptr);
        EXPECT_FALSE(engine::Input::IsPointerOverUI(0));
        uiHit = true;
        EXPECT_TRUE(engine::Input::IsPointerOverUI(0)) << "the game's UI still answers";
    }
    uiHit = false;
    // The publisher has gone with its world, and the answer must now come from uiHit alone.
    EXPECT_FALSE(engine::Input::IsPointerOverUI(0));
}

TEST_F(PublisherFixture, EachAdsModeGivesItsAvailabilityAndOutcome) {
    struct Case {
        const char* option;
        bool interactive;
        bool available;
        bool earned;
        double closesAfter;  // seconds of frames until the callback (0: at once)
    } cases[] = {
        {"", false, true, true, 5},       // no window: watched to the end by itself
        {"always", true, true, true, 5},  // even with a player
        {"skip", true, true, false, 1},   // closed early
        {"skip", false, true, false, 1}, {"never", true, false, false, 0},  // nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--ads '") + c.option + "' interactive " + std::to_string(c.interactive));
        LocalPublisher* sdk = Make(c.option, c.interactive);
        EXPECT_EQ(sdk->IsRewardedAvailable("ad_rewarded_get_skip_level"), c.available);
        std::vector<bool> outcomes;
        sdk->ShowRewarded("ad_rewarded_get_skip_level", [&](bool earned) { outcomes.push_back(earned); });
        if (c.closesAfter > 0) {
            // The end is bracketed: for a 5 s case nothing may arrive in the first 4.9 s, and the
            // callback must have come by 5.1 s. The "never" case skips this, because its callback
            // has to run inside ShowRewarded, before any frame.
            Seconds(c.closesAfter - 0.1);
            EXPECT_TRUE(outcomes.empty()) << "too early";
            Seconds(0.2);
        }
        EXPECT_EQ(outcomes, std::vector<bool>{c.earned});
        EXPECT_EQ(sdk->Advert(), nullptr);

        int closed = 0;
        sdk->ShowInterstitial("ad_interstitial_levelStart", [&] { ++closed; });
        // Each mode must call back exactly once within 3.1 s, including "never", which has nothing
        // to show, so a caller that waits for the end is not left hanging.
        Seconds(3.1);
        EXPECT_EQ(closed, 1) << "an interstitial always ends, and tells its caller";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        // The world is shared by all the cases, so this publisher is removed before Make adds the
        // next one.
        engine::Object::Destroy(&sdk->gameObject());
        Frame();
    }
}

TEST_F(PublisherFixture, TheAdsOptionIsCheckedAndReachesThePublisher) {
    for (const char* mode : {"always", "never", "skip"}) {
        CLI::App cli;
        GameOptions options;
        options.AddTo(cli);
        std::vector<std::string> args = {"--ads", mode};
        std::reverse(args.begin(), args.end());  // CLI11 takes them last first
        cli.parse(args);
        EXPECT_EQ(options.ads, mode);
    }
    CLI::App cli;
    GameOptions options;
    options.AddTo(cli);
    // Already in CLI11's reversed order: the value first, then its option.
    std::vector<std::string> bad = {"sometimes", "--ads"};
    EXPECT_THROW(cli.parse(bad), CLI::ValidationError);

    EXPECT_EQ(Make("never")->Mode(), AdsMode::Never);
    EXPECT_EQ(Make("")->Mode(), AdsMode::Player);
    // The command line rejects an unknown mode, but ParseAdsMode itself does not fail on one: it
    // warns and falls back to Player.
    EXPECT_EQ(ParseAdsMode("bogus"), AdsMode::Player);
    EXPECT_TRUE(log.Has("Warning: Unknown advert mode 'bogus'"));
}

TEST_F(PublisherFixture, TheRatingPromptWaitsForAnAnswerOrSaysLaterByItself) {
    LocalPublisher* sdk = Make();
    EXPECT_TRUE(sdk->ShowRateUs());
    EXPECT_FALSE(sdk->ShowRateUs()) << "one prompt at a time";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Well beyond the two seconds or so after which an unattended prompt answers by itself, so
    // this one really is waiting for the player.
    Seconds(5);
    ASSERT_NE(sdk->RateUs(), nullptr) << "a player answers";
    Tap(RateUsDialog::RateButtonRect(Screen()).center());
    EXPECT_EQ(sdk->RateUs(), nullptr);
    EXPECT_TRUE(log.Has("LocalPublisher: rating prompt answered rate"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // The same publisher is switched to unattended; the next prompt then closes as "later" within
    // 2.1 s without a tap.
    sdk->SetInteractive(false);
    EXPECT_TRUE(sdk->ShowRateUs());
    Seconds(2.1);
    EXPECT_EQ(sdk->RateUs(), nullptr);
    EXPECT_TRUE(log.Has("LocalPublisher: rating prompt answered later"));
}

TEST_F(PublisherFixture, EveryAnalyticsCallIsOneJsonLineInTheDataFolder) {
    LocalPublisher* sdk = Make();
    // The order of these calls matters: the checks below find each line by its position in the
    // file.
    sdk->LevelStarted(12);
    sdk->LevelCompleted(12, 0);
    sdk->LevelFailed(3, 7);
    sdk->CustomEvent("shop_opened", {{"from", "victory"}});
    sdk->ItemGained("Hat \"red\"", 4, 3);
    sdk->ItemLost("Hat", 3, 2);
    sdk->SoftCurrencyIncome(40, 140, "earned_coins_by_level");
    sdk->SoftCurrencySpend(100, 40, "Hat");
    sdk->ReportRewardedOffer("ad_rewarded_get_item_in_shop");

    // Read while the publisher is still alive, so each line must have reached the disk by the time
    // its call returned.
    std::ifstream in(dir.file("analytics.jsonl"));
    std::vector<JsonRecord::Json> lines;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not JSON comes back as a discarded value, and
        // the test can print it.
        auto j = JsonRecord::Json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        lines.push_back(j);
    }
    ASSERT_EQ(lines.size(), 9u);
    auto expect = [&](std::size_t i, const JsonRecord::Json& fields) {
        // Only the listed fields are compared, so a line may carry others. A missing field reads
        // as null and fails the comparison.
        for (auto& [key, value] : fields.items()) EXPECT_EQ(lines[i][key], value) << i << " " << key;
    };
    expect(0, {{"event", "level_started"}, {"level", 12}});
    expect(1, {{"event", "level_completed"}, {"level", 12}, {"score", 0}});
    expect(2, {{"event", "level_failed"}, {"level", 3}, {"score", 7}});
    expect(3, {{"event", "custom"}, {"name", "shop_opened"}, {"parameters", {{"from", "victory"}}}});
    expect(4, {{"event", "item_gained"}, {"item", "Hat \"red\""}, {"count", 4}, {"source", 3}});
    expect(5, {{"event", "item_lost"}, {"item", "Hat"}, {"count", 3}, {"source", 2}});
    expect(6, {{"event", "soft_currency_income"},
               {"amount", 40},
               {"total", 140},
               {"place", "earned_coins_by_level"}});
    expect(7, {{"event", "soft_currency_spend"}, {"amount", 100}, {"total", 40}, {"place", "Hat"}});
    expect(8, {{"event", "rewarded_offer"}, {"placement", "ad_rewarded_get_item_in_shop"}});
    EXPECT_EQ(log.Count("Log: Publisher analytics {\"event\":"), 9);

    sdk->LevelStarted(13);  // appended, not rewritten
    std::ifstream again(dir.file("analytics.jsonl"));
    int count = 0;
    for (std::string line; std::getline(again, line);) ++count;
    EXPECT_EQ(count, 10);
}

TEST_F(PublisherFixture, PrivacyConsentComesFromItsFileAndARevocationIsSavedAndRecorded) {
    struct Case {
        const char* file;  // privacy.json, or null for none
        bool required, consent;
        bool warned;
    };
    // Consent is assumed unless the file says otherwise: it holds with no file, with the key left
    // out and with a broken file. Only the broken file also logs a warning.
    for (Case c : {Case{nullptr, false, true, false}, Case{R"({"required": true})", true, true, false},
                   Case{R"({"required": true, "consent": false})", true, false, false},
                   Case{"{broken", false, true, true}}) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // The folder is shared by the cases, so the previous file is removed first; otherwise the
        // one without a file would read its predecessor's.
        std::filesystem::remove(dir.file("privacy.json"));
        if (c.file) dir.Write("privacy.json", c.file);
        log.lines.clear();
        // A fresh world for each case, so that a new publisher reads the file as it now stands.
        engine::World w;
        auto* sdk = w.CreateObject("Publisher", w.CreateScene("services"))->AddComponent<LocalPublisher>();
        EXPECT_EQ(sdk->IsPrivacyConsentRequired(), c.required);
        EXPECT_EQ(sdk->HasPrivacyConsent(), c.consent);
        EXPECT_EQ(log.Has("Privacy consent file"), c.warned);
    }

    LocalPublisher* sdk = Make();  // the broken file is still there: defaults
    ASSERT_TRUE(sdk->HasPrivacyConsent());
    sdk->RevokePrivacyConsent();
    EXPECT_FALSE(sdk->HasPrivacyConsent());
    EXPECT_TRUE(log.Has("LocalPublisher: privacy consent revoked"));
    EXPECT_NE(dir.Read("analytics.jsonl").find("\"event\":\"privacy_consent_revoked\""), std::string::npos);
    engine::World w;  // the next run reads the revocation back
    // The first publisher is still alive here, so the revocation must have been saved when it was
    // made, in place of the broken file, and not at the end of the run.
    auto* next = w.CreateObject("Publisher", w.CreateScene("services"))->AddComponent<LocalPublisher>();
    EXPECT_FALSE(next->HasPrivacyConsent());
}

}  // namespace
