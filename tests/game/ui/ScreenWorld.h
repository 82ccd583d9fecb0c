// A small world for the screen tests: the UI scene's canvas, registry and event system
// built from a scene document with the real screen templates, beside recording stand-ins
// for the game, advert, remote and level services. Frames are 1/60 s and may carry
// pointer events, fed as the window feeds them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/game/levels/LevelEvent.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/ui/UIController.h"
#include "tests/game/FakeLevels.h"
#include "tests/game/FakeRemote.h"
#include "tests/game/NullGameService.h"
#include "tests/game/TestSupport.h"

namespace testing_support {

/// Records the calls the screens make on the game service.
class RecordingGameService final : public NullGameService {
public:
    static constexpr const char* TypeName = "RecordingGameService";
    int Level() const override { return level; }
    bool StartFromLevelMenu() const override { return fromLevelMenu; }
    void SetStartFromLevelMenu(bool value) override {
        fromLevelMenu = value;
        calls.push_back(value ? "StartFromLevelMenu=true" : "StartFromLevelMenu=false");
    }
    void LaunchMainMenu() override { calls.push_back("LaunchMainMenu"); }
    void SetMusicVolume(float target, float time) override { music.emplace_back(target, time); }

    int level = 1;
    bool fromLevelMenu = false;
    std::vector<std::string> calls;
    std::vector<std::pair<float, float>> music;  // (target, time) per call
};

/// Adverts whose availability per placement the test sets; showing never happens.
class FakeAds final : public engine::Component, public IAdsService {
public:
    static constexpr const char* TypeName = "FakeAds";
    /// Changes a placement's availability and tells its watchers, as the service's poll does.
    void SetAvailable(AdsPlaces place, bool available) {
        _available[place] = available;
        _watchers[place].Raise(available);
    }
    /// Subscriptions currently held on a placement.
    int Watchers(AdsPlaces place) const {
        auto it = _count.find(place);
        return it == _count.end() ? 0 : it->second;
    }

    void ShowLevelStartIntersitial(Action) override {}
    bool ShowRewardedMuliplyCoins(ActionBool) override { return false; }
    bool ShowRewardedAddCoins(ActionBool) override { return false; }
    bool ShowRewardedGetItem(ActionBool) override { return false; }
    bool ShowRewardedGetKeys(ActionBool) override { return false; }
    bool ShowRewardedGetSpin(ActionBool) override { return false; }
    bool ShowRewardedSkipLevel(ActionBool) override { return false; }
    bool SubscribeForUpdateAdsStatus(AdsPlaces place, ActionBool callback,
                                     engine::EventToken& token) override {
        token = _watchers[place].Subscribe(std::move(callback));
        ++_count[place];
        return _available[place];
    }
    void UnSubscribeForUpdateAdsStatus(AdsPlaces place, engine::EventToken token) override {
        _watchers[place].Unsubscribe(token);
        --_count[place];
    }
    void ResetLocalIterstitialTimer() override {}

private:
    void Awake() override { Services::Register<IAdsService>(this); }
    std::map<AdsPlaces, bool> _available;
    std::map<AdsPlaces, engine::Event<bool>> _watchers;
    std::map<AdsPlaces, int> _count;
};

/// A world with one scene, 540x960 pixels, pointer events from the test and the UI scene's
/// screens loaded from templates; the services are the deriving fixture's.
class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
        scene = world->CreateScene("screen test");
    }
    void TearDown() override { world.reset(); }
    /// Loads the UI scene with these screen templates, as a scene load does.
    void LoadScreens(const std::vector<std::string>& templates) {
        engine::Json doc = engine::Json::parse(R"({"objects": [{"name": "UI", "components": [
            {"type": "RectTransform"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5},
            {"type": "Canvas"}, {"type": "UIController", "_container": "screens", "_uiScreens": )" +
                                               engine::Json(templates).dump() + R"(}],
            "children": [{"name": "Screens", "id": "screens", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
        world->BeginBatch();
        engine::SceneFile::LoadJson(*world, *scene, doc, "screen test");
        world->EndBatch();
    }
    template <class T>
    T* Screen() {
        return UIController::Instance ? UIController::Instance->Get<T>() : nullptr;
    }
    void Frame(std::initializer_list<engine::PointerEvent> events = {}) {
        engine::Input::BeginFrame();
        for (const engine::PointerEvent& e : events) engine::Input::Feed(e);
        world->Frame(1.0 / 60.0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// A press and release on the centre of an object, one frame each.
    void Tap(engine::GameObject& g) {
        engine::ui::Rect r = g.GetComponent<engine::ui::RectTransform>()->WorldRect();
        engine::Vec2 at(r.x + r.width / 2, r.y + r.height / 2);
        Frame({{engine::PointerEvent::Kind::Down, 0, at}});
        Frame({{engine::PointerEvent::Kind::Up, 0, at}});
    }
    /// The object at a "/"-separated path under a screen.
    static engine::GameObject* Child(engine::Component& screen, const char* path) {
        engine::Transform* t = screen.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    TempDataDir data;
    std::unique_ptr<engine::World> world;
    engine::Scene* scene = nullptr;
};

/// The screens with a recording game service, remote switches and a level order.
class ScreenWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        engine::GameObject* services = engine::GameObject::Create("Services");
        game = services->AddComponent<RecordingGameService>();
        remote = services->AddComponent<FakeRemote>();
        levels = services->AddComponent<FakeLevels>();
    }
    /// Adds the advert stand-in (without it the screens see no advert service).
    FakeAds* AddAds() { return engine::GameObject::Create("Ads")->AddComponent<FakeAds>(); }

    RecordingGameService* game = nullptr;
    FakeRemote* remote = nullptr;
    FakeLevels* levels = nullptr;
};

}  // namespace testing_support
