// Test kit of the shop tests: a small catalogue in place of the shipped one, a fresh save,
// a world holding the shop service, and an advert service whose rewarded adverts stay open
// until the test ends them (watched or skipped).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/app/GameApp.h"
#include "src/core/config/Configs.h"
#include "src/shop/ShopService.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/ui/ScreenWorld.h"

namespace shop_test {

using content_test::Catalogue;
using Tavro::Engine::ShopService;

/// Rewarded item adverts that wait for the test: Watch() pays, Skip() does not.
class ScriptedAds final : public engine::Component, public IAdsService {
public:
    static constexpr const char* TypeName = "ScriptedAds";
    void ShowLevelStartIntersitial(Action) override {}
    bool ShowRewardedMuliplyCoins(ActionBool) override { return false; }
    bool ShowRewardedAddCoins(ActionBool) override { return false; }
    bool ShowRewardedGetItem(ActionBool done) override {
        _open.push_back(std::move(done));
        return true;
    }
    bool ShowRewardedGetKeys(ActionBool) override { return false; }
    bool ShowRewardedGetSpin(ActionBool) override { return false; }
    bool ShowRewardedSkipLevel(ActionBool) override { return false; }
    bool SubscribeForUpdateAdsStatus(AdsPlaces, ActionBool, engine::EventToken&) override { return true; }
    void UnSubscribeForUpdateAdsStatus(AdsPlaces, engine::EventToken) override {}
    void ResetLocalIterstitialTimer() override {}

    int Open() const { return int(_open.size()); }
    void Watch() { End(true); }
    void Skip() { End(false); }

private:
    void End(bool watched) {
        ASSERT_FALSE(_open.empty()) << "no advert is showing";
        ActionBool done = std::move(_open.front());
        _open.erase(_open.begin());
        done(watched);
    }
    void Awake() override { Services::Register<IAdsService>(this); }
    std::vector<ActionBool> _open;
};

/// Tier ids and item records of the small catalogues.
inline ContentLevel Tier(const std::string& name, const std::string& id) {
    return content_test::Level(name, id);
}

inline ContentData Priced(const std::string& name, const std::string& id, ContentDataCostType costType,
                          float cost, int rating = 0, const std::string& tier = "common",
                          const std::string& type = "skins") {
    ContentData d = content_test::Item(name, id, type);
    d.CostType = costType;
    d.Cost = cost;
    d.Rating = rating;
    d.LevelType = tier;
    return d;
}

/// A world with the shop service and the scripted adverts over a small catalogue.
class ShopWorld {
public:
    explicit ShopWorld(std::vector<ContentData> items,
                       std::vector<ContentType> types = {content_test::Type("Skins", "skins")})
        : catalogue(std::move(types), std::move(items), {Tier("Common", "common"), Tier("Rare", "rare")}) {
        RegisterAllComponents();
        world = std::make_unique<engine::World>();
        world->CreateScene("shop test");
        engine::GameObject* services = engine::GameObject::Create("Services");
        ads = services->AddComponent<ScriptedAds>();
        shop = services->AddComponent<ShopService>();
    }
    ~ShopWorld() {
        world.reset();
    }
    ContentData* Get(const std::string& id) { return ContentSingleton::GetContentDataById(id); }

    Catalogue catalogue;
    std::unique_ptr<engine::World> world;
    ScriptedAds* ads = nullptr;
    ShopService* shop = nullptr;
};

}  // namespace shop_test
