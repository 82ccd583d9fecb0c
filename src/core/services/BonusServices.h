// Interfaces of the shop and the bonus games.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/core/services/Callbacks.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine
class PlayerController;
class ContentData;
enum class ContentDataCostType : int;

namespace Tavro::Engine {

class IChestGameService {
public:
    virtual ~IChestGameService() = default;
    virtual void OpenChestGame(Action OnCloseAction) = 0;
    virtual PlayerController* Player() const = 0;
    virtual bool PlayerSpawned() const = 0;
    virtual void SetPlayerSpawned(bool value) = 0;
};

class IFortunaGameService {
public:
    virtual ~IFortunaGameService() = default;
    virtual void OpenFortunaGame(Action OnCloseAction) = 0;
};

class IGiftBoxService {
public:
    virtual ~IGiftBoxService() = default;
    virtual void ShowGiftBox(int coins, Action OnCollectAction) = 0;
    virtual void ShowGiftBox(const std::string& itemID, Action OnCollectAction) = 0;
};

class IShopService {
public:
    virtual ~IShopService() = default;
    virtual void SelectLastContent() = 0;
    virtual bool IsPersonalization(const std::string& typeId) = 0;
    /// The shop screen's get-coins button of the current mode (coins fly from it).
    virtual engine::ui::RectTransform* GetMoneyButtonUI() const = 0;
    virtual void UnlockItem(bool setInventory, const std::vector<ContentData*>& dataArray) = 0;
    virtual void UpdateItems() = 0;
    virtual void OpenShop(bool isOffer, bool loadLastScene) = 0;
    virtual bool GetLockedItem(ContentDataCostType costType, std::string& id) = 0;
    virtual bool GetItem(const std::string& itemId, ContentData*& data) = 0;
    virtual std::vector<std::string>& OfferContentList() = 0;
    virtual engine::Event<>& OnShopClosed() = 0;
};

class IUnlockBoxService {
public:
    virtual ~IUnlockBoxService() = default;
    /// Presents `itemTemplate` (an object template's asset path) rising out of the box with
    /// the caption `name`; `isLocation` tells a new location from a new mechanic.
    /// `OnCollectAction` runs once, when the player collects.
    virtual void ShowUnlockBox(const std::string& itemTemplate, bool isLocation, const std::string& name,
                               Action OnCollectAction) = 0;
};

}  // namespace Tavro::Engine
