// ShopService: runs the skin shop. It opens the shop in its own scene, fills the shop
// screen with the player-skin categories and their items, previews the selected skin as a
// live sausage in the render box, sells items for coins or rewarded adverts, lets the
// player wear what they own, and closes by going back to the scene it came from. In offer
// mode it shows the short list of items the game offers after a won level. It also answers
// the rest of the game's questions about items (effective prices, what to offer, unlocking).
//
// The implementation is split by subject:
//   ShopService.cpp   lifecycle, opening, building the screen, selection and preview, closing
//   ShopCatalogue.cpp effective records, item and category records, their order, the offer pick
//   ShopPurchase.cpp  buying, unlocking, wearing, refreshing what can be bought
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "src/content/ContentData.h"
#include "src/core/config/ContentTypeId.h"
#include "src/core/services/BonusServices.h"
#include "src/game/remote/RemoteShopData.h"
#include "src/shop/ShopListData.h"

class ShopUI;
class ContentListUI;

namespace Tavro::Engine {

class ShopService final : public engine::Component, public IShopService {
public:
    static constexpr const char* TypeName = "ShopService";
    static inline engine::Ref<ShopService> Instance;
    void fields(engine::Fields&) {}

    // ---- IShopService ------------------------------------------------------------------
    /// Replays the last selection the item list reported (preview and buy button).
    void SelectLastContent() override;
    /// The type is listed as a personalisation type.
    bool IsPersonalization(const std::string& typeId) override;
    /// The get-coins button of the current mode.
    engine::ui::RectTransform* GetMoneyButtonUI() const override;
    /// Unlocks each item (a group: itself and every member); with `setInventory` wears them.
    void UnlockItem(bool setInventory, const std::vector<ContentData*>& dataArray) override;
    /// Recomputes every cell's CanBuy, shows the offer's get-coins button when needed, replays the selection.
    void UpdateItems() override;
    /// Loads the shop scene and shows the shop (or the offer) there.
    void OpenShop(bool isOffer, bool loadLastScene) override;
    /// The locked, not offered item of `costType` with the highest effective rating.
    bool GetLockedItem(ContentDataCostType costType, std::string& id) override;
    /// The catalogue item with this id.
    bool GetItem(const std::string& itemId, ContentData*& data) override;
    std::vector<std::string>& OfferContentList() override { return _offerContentList; }
    engine::Event<>& OnShopClosed() override { return _onShopClosed; }

    // ---- Items and prices --------------------------------------------------------------
    /// The type is one of the player-skin categories.
    bool IsPlayerSkin(const std::string& typeId) const;
    /// The remote record named like the item, or one made from the catalogue.
    static RemoteContentData GetRemoteData(const ContentData& item);
    /// The catalogue price rounded to the nearest integer (halves to even).
    static int GetCost(const ContentData& item);
    /// Wears `dataId` in the type `typeId`; saves.
    static void SetInventory(const std::string& typeId, const std::string& dataId);
    /// The id worn in a type, or the type's default item when nothing is worn ("" if none).
    static std::string GetInventoryData(const std::string& typeId);
    /// The records of a type's items, in shop order.
    std::vector<ShopContentListData> GetShopContent(const std::string& typeId) const;
    /// The records of the given categories.
    static std::vector<ShopCategoryListData> GetShopCategories(
        const std::vector<ContentTypeId>& types, const std::function<bool(const std::string&)>& available);
    /// The shop order: owned, available, then plain before news and coins before adverts, then tier rank.
    static bool SortShopContent(const ShopContentListData& x, const ShopContentListData& y);
    /// Buys by the item's effective cost type; `bought` when it is owned, `update` when an advert counted.
    void BuyContent(const std::string& dataId, std::function<void()> bought, std::function<void()> update);
    /// Reports offered items the player let go (offer mode, on close).
    void CheckLossItems();
    /// An item's body colour: the material named like its template under materials/
    /// (templates/skins/X.json -> materials/skins/X.json), else the classic sausage colour.
    static engine::Color SwatchOf(const ContentData& item);
    /// A template of the item's preview from the shop configuration ("" if none).
    static std::string GetContentPreview(const std::string& dataId);
    /// Makes the preview sausage bounce once along the configured curve.
    void BounceItemObject();
    /// Owns every catalogue item (a debug control).
    void OnUnlockAllButton();
    bool IsPromotionShown(const std::string& dataId) const;
    void SetPromotionIsShown(const std::string& dataId);
    bool IsPromotionType(const std::string& typeId) const;
    bool CategoryIsUnlocked(const std::string&) const { return true; }

    // ---- The open shop -----------------------------------------------------------------
    bool IsOpen() const { return _open; }
    bool IsOffer() const { return _isOffer; }
    /// The id shown in the preview.
    const std::string& PreviewId() const { return _lastSelectedId; }
    /// The preview sausage, or null.
    engine::GameObject* PreviewObject() const { return _itemObject.Get(); }
    /// The closing of the shop (what both close buttons do).
    void OnShopCloseButton();
    /// A buy press (the buy button's, or an offer cell's).
    void OnContentItemBuyButton(const std::string& id);
    /// Wears an owned item that was tapped.
    void OnContentListClick(const std::string& id);
    /// Replays a selection: preview, alert, buy button.
    void OnContentListItemSelected(const std::string& id, const ShopContentListData& data);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Init();

    ShopUI* Screen() const;
    ContentListUI* CurrentList() const;
    /// Picks the mode's layout, item list and get-coins button, and listens to that list.
    void PrepareScreen(bool isOffer);
    void ShowShop();
    void HideShopUI();
    void InitShop();
    void OnCategoryListInit();
    void OnCategoryClicked(const std::string& id);
    void ShowCategory(const std::string& typeId);
    void OnContentListInit();
    void OnFirstListShown();
    void ShowPreview(const std::string& id);
    void DrawBuyButton(const std::string& id, const ShopContentListData& data);
    void Bought(const ContentData& item);
    void UpdateCategoryIcon(const std::string& typeId);
    void ResetNotifications();
    void SubscribeList();
    void UnsubscribeList();
    engine::Routine LoadShopScene();
    engine::Routine BounceAnimation();

    std::vector<std::string> _offerContentList;
    engine::Event<> _onShopClosed;
    bool _isOffer = false;
    bool _open = false;
    bool _opening = false;  // the shop scene is loading
    engine::RoutineHandle _bounce;
    int _lastSceneIndex = -1;
    std::vector<ShopCategoryListData> _shopCategories;
    std::vector<ShopContentListData> _shopContent;
    engine::Ref<ContentListUI> _currentContentList;
    std::string _lastSelectedId;
    std::string _lastSelectedID;
    ShopContentListData _lastSelectedData;
    bool _hasLastSelection = false;
    engine::Ref<engine::GameObject> _activeShopRenderObject;
    engine::Ref<engine::GameObject> _itemObject;
    bool _lastIsPersonalization = false;
    std::vector<engine::EventToken> _listTokens;
    engine::EventToken _sceneLoadedToken, _firstListToken;
};

}  // namespace Tavro::Engine
