// ShopService, the catalogue side: effective records (remote overrides), the records of the
// shop's categories and items, their order, and the pick of the item to offer.
#include <algorithm>
#include <cmath>

#include "engine/data/Assets.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/shop/Affordability.h"
#include "src/shop/ShopService.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Compares ids only; an empty list matches nothing.
bool ListsType(const std::vector<ContentTypeId>& types, const std::string& typeId) {
    return std::any_of(types.begin(), types.end(), [&](const ContentTypeId& t) { return t.Id == typeId; });
}

// "#RRGGBB" as a colour; `fallback` for anything else.
engine::Color ParseHex(const std::string& s, engine::Color fallback) {
    // "#D9735B" has the seven characters needed; "D9735B" and "#FFF" give the fallback.
    if (s.size() != 7 || s[0] != '#') return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is no hex digit, so `end` must have reached the
    // terminator: "#12G456" stops at G and gives the fallback.
    return end && *end == '\0' ? engine::Color::Hex(std::uint32_t(v)) : fallback;
}

}  // namespace

// Finds the skin's colour through its material, whose path is the prefab's with the leading folder
// swapped: "templates/a/b" is looked up as "materials/a/b". A prefab outside that folder, a
// material that does not exist or one without a string "color" gives the classic colour.
engine::Color ShopService::SwatchOf(const ContentData& item) {
    const engine::Color classic = engine::Color::Hex(0xD9735B);
    const std::string& path = item.Prefab.path;
    const std::string prefix = "templates/";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (path.rfind(prefix, 0) != 0) return classic;
    const std::string material = "materials/" + path.substr(prefix.size());
    if (!engine::Assets::Exists(material)) return classic;
    const engine::Json j = engine::Assets::ReadJson(material);
    return j.is_object() && j.contains("color") && j["color"].is_string() ? ParseHex(j["color"], classic)
                                                                          : classic;
}

bool ShopService::IsPersonalization(const std::string& typeId) {
    return ListsType(Configs::Shop.Get().ShopPersonalizationTypes, typeId);
}

bool ShopService::IsPlayerSkin(const std::string& typeId) const {
    return ListsType(Configs::Shop.Get().PlayerSkinTypes, typeId);
}

bool ShopService::IsPromotionType(const std::string& typeId) const {
    return ListsType(Configs::Shop.Get().PromotionTypes, typeId);
}

bool ShopService::IsPromotionShown(const std::string& dataId) const {
    return Contains(Storage::Data().PromotionsShown, dataId);
}

void ShopService::SetPromotionIsShown(const std::string& dataId) {
    Storage::Data().PromotionsShown.push_back(dataId);
    Storage::Save();
}

// Rounds to the nearest whole price; in the default rounding mode halves go to the even number, so
// 2.5 gives 2 and 3.5 gives 4.
int ShopService::GetCost(const ContentData& item) {
    return int(std::nearbyint(item.Cost));
}

// The effective record of an item. The first remote record with the same Name replaces the
// catalogue's values as a whole, with no merging field by field; without one, a record is built
// from the catalogue item.
RemoteContentData ShopService::GetRemoteData(const ContentData& item) {
    for (const RemoteContentData& r : Configs::Remote.Get().ShopData.Content)
        if (r.Name == item.Name) return r;
    RemoteContentData r;
    r.Name = item.Name;
    // The catalogue item holds a tier id but the record holds the tier's name, which
    // GetShopContent looks up by name. An unknown id leaves the name empty.
    const ContentLevel* tier = ContentSingleton::GetContentLevelById(item.LevelType);
    r.LevelType = tier ? tier->Name : "";
    r.CostType = int(item.CostType);
    r.Cost = GetCost(item);
    r.Rating = item.Rating;
    return r;
}

// On failure `data` is set to null, not left as it was.
bool ShopService::GetItem(const std::string& itemId, ContentData*& data) {
    data = ContentSingleton::GetContentDataById(itemId);
    return data != nullptr;
}

std::string ShopService::GetContentPreview(const std::string& dataId) {
    for (const ContentPreview& p : Configs::Shop.Get().ContentPreviews)
        if (p.Id == dataId) return p.Prefab;
    return "";
}

// The id worn in a category. With nothing stored, or an empty id stored, the first unlocked item
// of the type stands in; with none of those either, the result is empty.
std::string ShopService::GetInventoryData(const std::string& typeId) {
    std::string worn;
    if (Storage::Data().Inventory.TryGetValue(typeId, worn) && !worn.empty()) return worn;
    const ContentData* first = ContentSingleton::GetFirstUnlockedDataByType(typeId);
    return first ? first->Id : "";
}

// Picks the item to offer: of the given cost type in the catalogue, neither unlocked nor available
// yet, and with the highest effective rating. Ratings 3, 5, 5 pick the second item. When nothing
// fits, `id` is left empty.
bool ShopService::GetLockedItem(ContentDataCostType costType, std::string& id) {
    id.clear();
    const ContentData* best = nullptr;
    int bestRating = 0;
    for (const ContentData& item : ContentSingleton::Data()) {
        if (item.CostType != costType || ShopUtils::IsUnlocked(item.Id) || ShopUtils::IsAvaible(item.Id))
            continue;
        const int rating = GetRemoteData(item).Rating;
        // The test for no best yet lets the first candidate in even when its rating is 0 or below.
        if (!best || rating > bestRating) {  // strictly higher: the earlier item keeps a tie
            best = &item;
            bestRating = rating;
        }
    }
    if (!best) return false;
    id = best->Id;
    return true;
}

// Builds one record per type, in the order given. The type's own icon wins, then the worn item's;
// with neither, the icon stays at its default. An empty `available` function marks each category
// available.
std::vector<ShopCategoryListData> ShopService::GetShopCategories(
    const std::vector<ContentTypeId>& types, const std::function<bool(const std::string&)>& available) {
    std::vector<ShopCategoryListData> out;
    for (const ContentTypeId& typeId : types) {
        const ContentType* type = ContentSingleton::GetContentTypeById(typeId.Id);
        ShopCategoryListData c;
        c.Id = typeId.Id;
        c.Available = available ? available(typeId.Id) : true;
        if (type && type->HasIcon) {
            c.Icon = type->Icon;
        } else if (const ContentData* worn =
                       ContentSingleton::GetContentDataById(GetInventoryData(typeId.Id))) {
            c.Icon = worn->Icon;
        }
        out.push_back(c);
    }
    if (!types.empty()) Debug::Log("Shop: categories from " + types.front().Id);
    return out;
}

// Builds the cell records of one category. Price, cost type and tier colour come from the
// effective record, while the icon and tier id come from the catalogue item.
std::vector<ShopContentListData> ShopService::GetShopContent(const std::string& typeId) const {
    const StorageData& d = Storage::Data();
    const std::string worn = GetInventoryData(typeId);
    std::vector<ShopContentListData> out;
    for (const ContentData& item : ContentSingleton::Data()) {
        if (item.Type != typeId) continue;
        const bool owned = ShopUtils::IsUnlocked(item.Id);
        const RemoteContentData r = GetRemoteData(item);
        const bool available = owned || ShopUtils::IsAvaible(item.Id);
        const ContentLevel* tier = ContentSingleton::GetContentLevelByName(r.LevelType);
        const ShopContentDataState state = ShopUtils::GetState(item.Id);
        const bool alert =
            _isOffer ? Contains(_offerContentList, item.Id) : Contains(d.ContentNotificationsList, item.Id);
        ShopContentListData rec;
        rec.Id = item.Id;
        rec.Alert = alert;
        rec.Unlocked = owned;
        // An alert makes the item available too, so an offered item can be bought before it is
        // otherwise available.
        rec.Available = available || alert;
        rec.Icon = item.Icon;
        rec.CostType = ContentDataCostType(r.CostType);
        rec.LevelType = item.LevelType;
        rec.Cost = r.Cost;
        // Rounded down so that a part payment never shows as a whole advert: 2.7 gives 2.
        rec.Paid = int(std::floor(state.Paid));
        rec.CanBuy = CanAfford(rec.CostType, rec.Cost, d.Coins);
        rec.Color = tier ? tier->Color : engine::Color{1, 1, 1, 1};
        rec.Swatch = SwatchOf(item);
        rec.Worn = item.Id == worn;
        out.push_back(rec);
    }
    std::sort(out.begin(), out.end(), &ShopService::SortShopContent);
    return out;
}

// The order of the cells: owned first, then available, then the rest. Among available cells with
// equal ownership, those with an alert come later and advert items come after the others. The
// tier's index decides what is left. It must stay a strict ordering, false for equal records, as
// std::sort requires.
bool ShopService::SortShopContent(const ShopContentListData& x, const ShopContentListData& y) {
    if (x.Unlocked != y.Unlocked) return x.Unlocked;
    if (x.Available != y.Available) return x.Available;
    // Both flags are equal by now, so this asks whether the pair is available; unavailable cells
    // go straight to the tier.
    if (x.Available && y.Available) {
        if (x.Alert != y.Alert) return !x.Alert;
        const bool xAds = x.CostType == ContentDataCostType::Ads,
                   yAds = y.CostType == ContentDataCostType::Ads;
        if (xAds != yAds) return !xAds;
    }
    return ContentSingleton::GetContentLevelIndexById(x.LevelType) <
           ContentSingleton::GetContentLevelIndexById(y.LevelType);
}

}  // namespace Tavro::Engine
