// Every screen of the game drawn off screen in English, German and Japanese, in a portrait
// (540x960) and a landscape (1280x720) window: the HUD, victory, defeat, title, end, shop,
// fortune wheel, gift box, rating prompt and advert card; on a level order of episodes the
// victory screen's roadmap, the level menu and the debug panel. Each screen's texts must read at
// a thumb's size on the real screen (no best-fit squeezed a label to a speck), and the
// claim label reads large in every language. The pictures go to FORKFALL_GALLERY_DIR when
// it is set (for people to look at), else to the temporary folder.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/bonus/FortunaController.h"
#include "src/bonus/FortunaGameService.h"
#include "src/core/config/Configs.h"
#include "src/bonus/GiftBoxService.h"
#include "src/platform/publisher/Publisher.h"
#include "src/platform/publisher/IPublisherSdk.h"
#include "src/shop/ShopService.h"
#include "src/ui/DefeatUI.h"
#include "src/ui/EndScreenUI.h"
#include "src/ui/TitleUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "src/ui/bonus/GiftBoxUI.h"
#include "src/ui/debug/DebugUI.h"
#include "src/ui/menu/LevelsMenuUI.h"
#include "src/ui/menu/RoadmapUI.h"

#include "src/ui/bonus/UnlockBoxUI.h"
#include "src/ui/bonus/UnlockUI.h"
#include "src/content/ContentDataCostType.h"
#include "src/bonus/SurpriseBox.h"
#include "src/ui/shop/ShopUI.h"
#include "tests/game/DrawnGame.h"

namespace {

using GameManagement::GameService;
using Tavro::Engine::ShopService;

// The smallest text a thumb reads comfortably, in screen pixels; the claim reads larger.
constexpr float kSmallestText = 13;
constexpr float kClaimText = 26;

struct Look {
    const char* lang;
    int width, height;
};
void PrintTo(const Look& l, std::ostream* os) {
    *os << l.lang << " " << l.width << "x" << l.height;
}

class ScreensGallery : public testing_support::DrawnGame, public ::testing::WithParamInterface<Look> {
protected:
    void Configure(GameOptions& game, engine::AppOptions& options) override {
        game.lang = GetParam().lang;
        game.ads = "always";  // adverts load: the claim is offered and the advert card shows
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
    std::string Name(const std::string& screen) const {
        const Look& l = GetParam();
        return screen + "_" + l.lang + "_" + std::to_string(l.width) + "x" + std::to_string(l.height) + ".png";
    }
    /// Saves the frame under the gallery folder; false when nothing is drawn here.
    /// Without a gallery folder the picture is still taken (the frame must draw) and then removed.
    bool Picture(const std::string& screen) {
        const char* folder = std::getenv("FORKFALL_GALLERY_DIR");
        if (folder) return platform->Screenshot((std::filesystem::path(folder) / Name(screen)).string());
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("forkfall-gallery-" + std::to_string(::getpid()) + "-" + Name(screen));
        const bool drawn = platform->Screenshot(path.string());
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return drawn;
    }
    /// Every shown text of `root` reads at `smallest` screen pixels or more.
    void ExpectReadable(engine::GameObject* root, const std::string& screen, float smallest = kSmallestText) {
        ASSERT_NE(root, nullptr) << screen;
        for (engine::ui::Text* t : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
            auto* rect = t->GetComponent<engine::ui::RectTransform>();
            engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
            const float scale = canvas ? canvas->scaleFactor() : 1;
            EXPECT_GE(t->ResolvedFontSize() * scale, smallest)
                << screen << ": \"" << t->text() << "\" (" << t->gameObject().name << ") in " << Name(screen);
        }
    }
    template <class Screen>
    void ShowAlone(const std::string& name) {
        Services::UI()->HideAll();
        auto* screen = Services::UI()->Get<Screen>();
        ASSERT_NE(screen, nullptr) << name;
        screen->SetActive(true);
        Steps(30);  // past the fade and slide
        Picture(name);
        ExpectReadable(&screen->gameObject(), name);
    }
};

TEST_P(ScreensGallery, EveryScreenReadsInEveryLanguageAndOrientation) {
    if (!Picture("hud")) GTEST_SKIP() << "no GL context on this machine: nothing drawn";

    Tavro::Storage::Storage::Data().EpisodeCoins = 15;  // a claim to offer
    GameService::Instance->Victory();
    Steps(150);  // the counts have run, "no thanks" has faded in
    Picture("victory");
    auto* victory = Services::UI()->Get<VictoryUI>();
    ASSERT_NE(victory, nullptr);
    ExpectReadable(&victory->gameObject(), "victory");
    ExpectReadable(&victory->MultiplieCoinsButton->gameObject(), "claim", kClaimText);

    ShowAlone<DefeatUI>("defeat");
    ShowAlone<TitleUI>("title");
    ShowAlone<EndScreenUI>("end");
    Services::UI()->HideAll();

    ShopService::Instance->OpenShop(false, true);
    for (int i = 0; i < 600 && !(ShopService::Instance->IsOpen() && !ShopService::Instance->PreviewId().empty()); ++i)
        Steps(1);
    Steps(90);
    Picture("shop");
    ExpectReadable(&Services::UI()->Get<ShopUI>()->gameObject(), "shop");
    ShopService::Instance->OnShopCloseButton();
    Steps(120);

    Services::UI()->HideAll();
    Services::FortunaGame()->OpenFortunaGame(nullptr);
    auto* wheel = Services::UI()->Get<FortunaGameUI>();
    ASSERT_NE(wheel, nullptr);
    for (int i = 0; i < 60 * 8 && !wheel->ActiveSelf(); ++i) Steps(1);
    Steps(30);
    Picture("wheel");
    ExpectReadable(&wheel->gameObject(), "wheel");
    // The free spin's win: the winner blinks and confetti flies before the gift covers it.
    auto* fortuna = Tavro::Engine::FortunaGameService::Instance.Get();
    ASSERT_NE(fortuna, nullptr);
    for (int i = 0; i < 60 * 5 && fortuna->Fortuna()->Dealing(); ++i) Steps(1);
    fortuna->Spin();
    ASSERT_TRUE(fortuna->Fortuna()->Spinning());
    for (int i = 0; i < 60 * 20 && fortuna->Fortuna()->Spinning(); ++i) Steps(1);
    Steps(12);
    Picture("wheel_win");

    Services::GiftBox()->ShowGiftBox(500, nullptr);
    Steps(60 * 3 + 30);  // the buttons come three seconds after the prize
    Picture("gift");
    ExpectReadable(&Services::UI()->Get<GiftBoxUI>()->gameObject(), "gift");

    // A skin won: the sausage stands in the gift render box.
    Services::UI()->HideAll();
    std::string skin;
    ASSERT_TRUE(Services::Shop()->GetLockedItem(ContentDataCostType::Currency, skin));
    Services::GiftBox()->ShowGiftBox(skin, nullptr);
    Steps(60 * 3 + 30);
    Picture("gift_skin");
    ExpectReadable(&Services::UI()->Get<GiftBoxUI>()->gameObject(), "gift_skin");

    // The surprise box with the longest caption: closed, then opened with its model out.
    Services::UI()->HideAll();
    Services::UnlockBox()->ShowUnlockBox("templates/unlock/Garage.json", true,
                                         Services::Localisation()->GetLocalizedValue("location_garage", "GARAGE"),
                                         nullptr);
    auto* box = Services::UI()->Get<UnlockBoxUI>();
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 60 * 8 && !(box->ActiveSelf() && Tavro::Engine::SurpriseBox::Instance); ++i) Steps(1);
    Steps(30);
    Picture("unlock_box");
    ExpectReadable(&box->gameObject(), "unlock_box");
    for (int tap = 0; tap < 2; ++tap) {
        Tavro::Engine::SurpriseBox::Instance->Tap();
        Steps(20);
    }
    Steps(60 * 4);  // the model rises, then its caption and collect
    Picture("unlock_box_open");
    ExpectReadable(&box->gameObject(), "unlock_box_open");

    // The unlock card after a gift level, with an advert-priced skin live in the render box.
    Services::UI()->HideAll();
    auto* card = Services::UI()->Get<UnlockUI>();
    ASSERT_NE(card, nullptr);
    std::string offered;
    ContentData* item = nullptr;
    ASSERT_TRUE(Services::Shop()->GetLockedItem(ContentDataCostType::Ads, offered));
    ASSERT_TRUE(Services::Shop()->GetItem(offered, item) && item);
    card->Show(Services::Localisation()->GetLocalizedValue("unlock_new_skin_title", "NEW SKIN!"), {0.89f, 0.43f, 0.31f, 1},
               item->Name, item->Prefab.path, true);
    Steps(60);
    Picture("unlock_card");
    ExpectReadable(&card->gameObject(), "unlock_card");
    card->Hide();

    IPublisherSdk* sdk = Publisher::Sdk();
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(sdk->ShowRateUs());
    Steps(20);
    Picture("rating");
    Steps(60 * 6);  // no player answers: it closes as "later"
    sdk->ShowRewarded("ad_rewarded_multiply_coins_on_complete", nullptr);
    Steps(20);
    Picture("advert");
}

// The menus on a level order of episodes: the roadmap of the victory screen, the level
// menu (a few levels played) and, with the debug flag, the debug panel's log and frame counter.
class MenuScreensGallery : public ScreensGallery {
protected:
    void Configure(GameOptions& game, engine::AppOptions& options) override {
        ScreensGallery::Configure(game, options);
        Configs::Game.Get().IsDebug = true;  // the guard puts the asset back
    }
    void PrepareData(const std::filesystem::path& data) override {
        std::filesystem::create_directories(data / "remote");
        std::ofstream(data / "remote" / "OrderOfLevels.json")
            << R"({"OrderOfLevels": [[0, 1, 2, 3, 4], [5, 6, 7, 8, 9, 10, 11], [12, 13]], "OrderOfEvents": [)"
               R"({"Level": 3, "Type": 4, "Value": ""}, {"Level": 4, "Type": 5, "Value": ""},)"
               R"({"Level": 6, "Type": 3, "Value": "Bedroom"}]})";
    }
};

TEST_P(MenuScreensGallery, MenusReadInEveryLanguageAndOrientation) {
    if (!Picture("hud_stage")) GTEST_SKIP() << "no GL context on this machine: nothing drawn";

    GameService::Instance->Victory();
    Steps(150);  // the stage is ticked, the bar has filled
    Picture("victory_roadmap");
    auto* victory = Services::UI()->Get<VictoryUI>();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(victory->Roadmap && victory->Roadmap->activeSelf());
    ExpectReadable(&victory->gameObject(), "victory_roadmap");

    Services::UI()->HideAll();
    Tavro::Storage::Storage::Data().LevelReached = 8;
    ShowAlone<LevelsMenuUI>("levels");

    Services::UI()->HideAll();
    auto* debug = Services::UI()->Get<DebugUI>();
    ASSERT_NE(debug, nullptr);
    debug->SetActive(true);
    debug->ButtonNamed("_logButton")->onClick().Invoke();
    Debug::LogWarning("A warning line, long enough to run over the edge of the panel and wrap onto a second line");
    Debug::LogError("An error line");
    Steps(30);
    Picture("debug_log");
    ExpectReadable(&debug->gameObject(), "debug_log");
    debug->ButtonNamed("_logButton")->onClick().Invoke();
    debug->ButtonNamed("_fpsButton")->onClick().Invoke();
    Steps(90);
    Picture("debug_frames");
    ExpectReadable(&debug->gameObject(), "debug_frames");
    debug->ButtonNamed("_fpsButton")->onClick().Invoke();
    debug->ButtonNamed("_configLevelsButton")->onClick().Invoke();
    Steps(10);
    Picture("debug_levels");
    ExpectReadable(&debug->gameObject(), "debug_levels");
}

INSTANTIATE_TEST_SUITE_P(Looks, MenuScreensGallery,
                         ::testing::Values(Look{"en", 540, 960}, Look{"de", 540, 960}, Look{"ja", 540, 960},
                                           Look{"en", 1280, 720}, Look{"de", 1280, 720}, Look{"ja", 1280, 720}),
                         [](const auto& info) {
                             return std::string(info.param.lang) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Looks, ScreensGallery,
                         ::testing::Values(Look{"en", 540, 960}, Look{"de", 540, 960}, Look{"ja", 540, 960},
                                           Look{"en", 1280, 720}, Look{"de", 1280, 720}, Look{"ja", 1280, 720}),
                         [](const auto& info) {
                             return std::string(info.param.lang) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
