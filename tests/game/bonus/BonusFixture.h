// Test kit of the bonus-game tests: a small catalogue and a fresh save, the real shop,
// gift box and fortune services, a wheel of segments in a ring, the two bonus screens
// built in code, rewarded spin adverts the test ends (watched or skipped), and a scene
// service that records the wheel scene being loaded and unloaded.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/bonus/FortunaController.h"
#include "src/bonus/FortunaGameService.h"
#include "src/bonus/GiftBoxService.h"
#include "src/app/GameApp.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/shop/ShopService.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "src/ui/bonus/GiftBoxUI.h"
#include "tests/game/TestSupport.h"
#include "tests/game/content/ContentFixture.h"

namespace bonus_test {

using Tavro::Engine::FortunaController;
using Tavro::Engine::FortunaGameService;
using Tavro::Engine::FortuneItem;
using Tavro::Engine::GiftBoxService;

/// Rewarded spin adverts that wait for the test.
class SpinAds final : public engine::Component, public IAdsService {
public:
    static constexpr const char* TypeName = "SpinAds";
    void ShowLevelStartIntersitial(Action) override {}
    bool ShowRewardedMuliplyCoins(ActionBool) override { return false; }
    bool ShowRewardedAddCoins(ActionBool) override { return false; }
    bool ShowRewardedGetItem(ActionBool) override { return false; }
    bool ShowRewardedGetKeys(ActionBool) override { return false; }
    // The return value says whether an advert opened. On false the callback is dropped, so the
    // caller must carry on without an answer; on true it is held until the test calls End.
    bool ShowRewardedGetSpin(ActionBool done) override {
        if (!available) return false;  // none loaded: the call is never answered
        _open.push_back(std::move(done));
        return true;
    }
    bool available = true;
    bool ShowRewardedSkipLevel(ActionBool) override { return false; }
    // Accepts the subscription but keeps no callback, so a change of `available` is not announced;
    // it shows at the next request for a spin.
    bool SubscribeForUpdateAdsStatus(AdsPlaces, ActionBool, engine::EventToken&) override { return true; }
    void UnSubscribeForUpdateAdsStatus(AdsPlaces, engine::EventToken) override {}
    void ResetLocalIterstitialTimer() override {}

    int Open() const { return int(_open.size()); }
    // Answers the oldest waiting advert first. With none waiting the assertion fails and returns
    // from this method only, so the calling test runs on.
    void End(bool watched) {
        ASSERT_FALSE(_open.empty()) << "no advert is showing";
        // The callback is moved out and its entry erased before the call, because it may ask for
        // another advert. That would push into the same vector while one of its elements was still
        // running.
        ActionBool done = std::move(_open.front());
        _open.erase(_open.begin());
        done(watched);
    }

private:
    void Awake() override { Services::Register<IAdsService>(this); }
    std::vector<ActionBool> _open;
};

/// Records what is asked of the scene service; loading does nothing.
class RecordingScenes final : public engine::Component, public ISceneService {
public:
    static constexpr const char* TypeName = "RecordingScenes";
    // Both ways of loading append to the same list, so a test sees the order of requests but not
    // which call made them.
    void BeginLoadScene(int buildIndex, bool) override { loaded.push_back(buildIndex); }
    void UnloadCurrentScene() override { ++unloads; }
    engine::Routine LoadScene(int buildIndex, bool, bool) override {
        loaded.push_back(buildIndex);
        return Nothing();
    }
    // The indices stay at 0 whatever was requested, so code that waits for the active scene to
    // change will not see it happen here.
    int BuildIndex() const override { return 0; }
    int ActiveSceneBuildIndex() const override { return 0; }
    bool IsRestart() const override { return false; }
    bool IsBusy() const override { return false; }
    std::vector<int> loaded;
    int unloads = 0;

private:
    // The lone co_return makes this a coroutine with an empty body, so a caller that waits on the
    // load gets a routine with no work in it.
    static engine::Routine Nothing() { co_return; }
    void Awake() override { Services::Register<ISceneService>(this); }
};

/// The screen registry holding the two bonus screens.
class BonusScreens final : public engine::Component, public IUIController {
public:
    static constexpr const char* TypeName = "BonusScreens";
    // Counts the call even when no screen is set; the null checks let it run before both screens
    // exist.
    void HideAll() override {
        ++hideAlls;
        for (BaseUI* s : std::initializer_list<BaseUI*>{fortuna, gift})
            if (s) s->SetActive(false);
    }
    // Matches the exact type asked for. Any type other than the two bonus screens gives null, as a
    // registry without that screen would.
    BaseUI* GetScreen(std::type_index type) override {
        if (type == typeid(FortunaGameUI)) return fortuna;
        if (type == typeid(GiftBoxUI)) return gift;
        return nullptr;
    }
    TransitionController* Transition() const override { return nullptr; }
    engine::ui::Canvas* Canvas() const override { return nullptr; }
    FortunaGameUI* fortuna = nullptr;
    GiftBoxUI* gift = nullptr;
    int hideAlls = 0;

private:
    void Awake() override { Services::Register<IUIController>(this); }
};

inline engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetParent(&parent->transform(), false);
    return o;
}

/// A button object of a screen, for the screen's fields.
inline engine::ui::Button* MakeButton(engine::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<engine::ui::Button>();
}

/// Everything the bonus games need, over a catalogue of coin-priced skins.
class BonusWorld {
public:
    static constexpr int Segments = 8;

    explicit BonusWorld(std::vector<ContentData> items)
        : catalogue({content_test::Type("Skins", "skins")}, std::move(items),
                    {content_test::Level("Common", "common")}) {
        RegisterAllComponents();
        // A fixed seed makes the deals and spins the same on each run.
        engine::Random::InitState(7);
        world = std::make_unique<engine::World>();
        world->CreateScene("bonus test");
        engine::GameObject* services = engine::GameObject::Create("Services");
        ads = services->AddComponent<SpinAds>();
        scenes = services->AddComponent<RecordingScenes>();
        ui = services->AddComponent<BonusScreens>();
        BuildScreens();
        shop = services->AddComponent<Tavro::Engine::ShopService>();
        gifts = services->AddComponent<GiftBoxService>();
        fortuna = services->AddComponent<FortunaGameService>();
        BuildWheel();
        Frames(2);  // the services start
    }
    // Takes the world down while the catalogue and the data folder still exist, so components that
    // are being destroyed can still use them.
    ~BonusWorld() { world.reset(); }

    // Time moves in fixed steps of 1/60 s, so 60 frames are one second of game time however fast
    // the test runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0 / 60);
    }
    /// Runs frames until the wheel has stopped and its prize is being handed over (or paid).
    void UntilStopped() {
        // Waits for two things in turn: the wheel coming to rest, then the service either
        // finishing or putting a gift on screen. A showing gift ends the wait although the service
        // is still busy, because the gift stays until the test collects it. The cap is 60 * 30 =
        // 1800 frames, or 30 s.
        for (int i = 0; i < 60 * 30 && (wheel->Spinning() || (fortuna->Busy() && !gifts->Showing())); ++i)
            Frames(1);
        ASSERT_FALSE(wheel->Spinning()) << "the wheel did not stop within 30 s";
    }
    /// Runs frames until the wheel's segments show their deal.
    void UntilDealt() {
        // Capped at 300 frames, so a deal that never ends fails the test instead of hanging it.
        for (int i = 0; i < 60 * 5 && wheel->Dealing(); ++i) Frames(1);
        ASSERT_FALSE(wheel->Dealing()) << "the deal did not finish within 5 s";
    }
    /// Waits out the gift's pause and collects it with the player's choice.
    void CollectGift(bool useNow) {
        ASSERT_TRUE(gifts->Showing());
        // Turns the delay from seconds into frames and adds two, because the cast to int rounds
        // down and the button must be past its delay. A delay of 1.5 s would give 90 + 2 = 92
        // frames.
        Frames(int(GiftBoxService::ButtonsDelay * 60) + 2);
        gifts->OnCollectButton(useNow);
    }
    // Looks at the object's own flag and ignores its parents, so a block can count as shown inside
    // a hidden screen. An unset reference counts as not shown.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    bool Shown(const engine::GameObject& o) const { return o.activeSelf(); }

    // Declared first, so it is built before the members below and destroyed after them.
    testing_support::TempDataDir dir;
    content_test::Catalogue catalogue;
    std::unique_ptr<engine::World> world;
    // These pointers do not own anything: the components belong to objects in the world and are
    // gone once it is reset.
    SpinAds* ads = nullptr;
    RecordingScenes* scenes = nullptr;
    BonusScreens* ui = nullptr;
    Tavro::Engine::ShopService* shop = nullptr;
    GiftBoxService* gifts = nullptr;
    FortunaGameService* fortuna = nullptr;
    FortunaController* wheel = nullptr;

private:
    void BuildScreens() {
        engine::GameObject* f = engine::GameObject::Create("FortunaGameUI");
        FortunaGameUI* s = f->AddComponent<FortunaGameUI>();
        s->FirstSpinBlock = Child(f, "FirstSpinBlock");
        s->AdsSpinBlock = Child(f, "AdsSpinBlock");
        // Each spin button sits inside its own block, so hiding the block takes its button out of
        // view too.
        s->SpinButton = MakeButton(s->FirstSpinBlock.Get(), "Spin");
        s->SpinAdsButton = MakeButton(s->AdsSpinBlock.Get(), "SpinAds");
        s->NoThanksButton = MakeButton(f, "NoThanks");
        s->ContinueButton = MakeButton(f, "Continue");
        ui->fortuna = s;
        engine::GameObject* g = engine::GameObject::Create("GiftBoxUI");
        ui->gift = g->AddComponent<GiftBoxUI>();
        ui->gift->ItemBlock = Child(g, "ItemBlock");
        ui->gift->CoinsBlock = Child(g, "CoinsBlock");
        ui->HideAll();
        // The HideAll above is part of the setup; clearing the counter leaves a test with just the
        // calls made after it.
        ui->hideAlls = 0;
    }
    void BuildWheel() {
        engine::GameObject* w = engine::GameObject::Create("Wheel");
        for (int k = 0; k < Segments; ++k) {
            // Places the segments clockwise from the top at a radius of 3, 360 / 8 = 45 degrees
            // apart: k = 0 lands at (0, 3) and k = 2 at (3, 0).
            const float angle = 2 * 3.14159265f * float(k) / Segments;
            Child(w, "Segment")
                ->AddComponent<FortuneItem>()
                ->transform()
                .SetLocalPosition({3 * std::sin(angle), 3 * std::cos(angle), 0});
        }
        // Added last, when the eight segments are already children of the wheel.
        wheel = w->AddComponent<FortunaController>();
    }
};

}  // namespace bonus_test
