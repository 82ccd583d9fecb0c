// Stand-ins for the services that the after-victory chain opens: the chest room, the
// fortune wheel, the shop and the unlock box. Each writes what it was asked into one shared
// journal and keeps the close action it was given, so a test can close the screen and watch
// the chain go on.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Services.h"
#include "src/core/services/BonusServices.h"
#include "src/core/services/ILevelsService.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelEvent.h"
#include "tests/game/FakeLevels.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class FakeChestRoom : public engine::Component, public Tavro::Engine::IChestGameService {
public:
    Journal* journal = nullptr;
    Action close;
    void OpenChestGame(Action onClose) override {
        journal->push_back("chest");
        close = std::move(onClose);
    }
    PlayerController* Player() const override { return nullptr; }
    bool PlayerSpawned() const override { return false; }
    void SetPlayerSpawned(bool) override {}

private:
    void Awake() override { Services::Register<Tavro::Engine::IChestGameService>(this); }
};

class FakeWheel : public engine::Component, public Tavro::Engine::IFortunaGameService {
public:
    Journal* journal = nullptr;
    Action close;
    bool closeAtOnce = false;  // a wheel that closes while it opens
    int opened = 0;
    void OpenFortunaGame(Action onClose) override {
        journal->push_back("wheel");
        if (closeAtOnce && ++opened < 5) return onClose();
        close = std::move(onClose);
    }

private:
    void Awake() override { Services::Register<Tavro::Engine::IFortunaGameService>(this); }
};

class FakeUnlockBox : public engine::Component, public Tavro::Engine::IUnlockBoxService {
public:
    Journal* journal = nullptr;
    Action collect;
    void ShowUnlockBox(const std::string& itemTemplate, bool isLocation, const std::string& name,
                       Action onCollect) override {
        journal->push_back(std::string(isLocation ? "unlock location " : "unlock mechanic ") + name + " " +
                           itemTemplate);
        collect = std::move(onCollect);
    }

private:
    void Awake() override { Services::Register<Tavro::Engine::IUnlockBoxService>(this); }
};

/// A shop whose locked items are lists of ids per cost type, handed out best first.
class FakeShop : public engine::Component, public Tavro::Engine::IShopService {
public:
    Journal* journal = nullptr;
    std::map<int, std::vector<std::string>> locked;  // cost type -> ids, best first
    std::vector<std::string> offer;
    engine::Event<> closed;

    void SelectLastContent() override { journal->push_back("shop select last"); }
    bool IsPersonalization(const std::string&) override { return false; }
    engine::ui::RectTransform* GetMoneyButtonUI() const override { return nullptr; }
    void UnlockItem(bool, const std::vector<ContentData*>&) override {}
    void UpdateItems() override { journal->push_back("shop update"); }
    void OpenShop(bool isOffer, bool loadLastScene) override {
        journal->push_back(std::string("shop ") + (isOffer ? "offer" : "plain") + (loadLastScene ? " reload" : ""));
    }
    /// The best locked item of a cost type that is not yet offered.
    bool GetLockedItem(ContentDataCostType costType, std::string& id) override {
        for (const std::string& candidate : locked[static_cast<int>(costType)])
            if (!Tavro::Storage::Storage::Data().Shop.ContainsKey(candidate)) {
                id = candidate;
                return true;
            }
        return false;
    }
    bool GetItem(const std::string&, ContentData*&) override { return false; }
    std::vector<std::string>& OfferContentList() override { return offer; }
    engine::Event<>& OnShopClosed() override { return closed; }

private:
    void Awake() override { Services::Register<Tavro::Engine::IShopService>(this); }
};

}  // namespace testing_support
