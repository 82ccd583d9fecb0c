/*
 * Combines the read-only catalogue with the save record to tell what the player owns, is offered
 * and has paid. Reads go through Stored and leave the record alone. Changes copy the item's state,
 * alter the copy and hand it to Store, which writes it back and saves.
 */
#include "src/content/ShopUtils.h"

#include "src/content/ContentSingleton.h"
#include "src/core/storage/Storage.h"

namespace {

using Tavro::Storage::Storage;

// The stored state of an item, if there is one.
bool Stored(const std::string& dataId, ShopContentDataState& state) {
    return Storage::Data().Shop.TryGetValue(dataId, state);
}

void Store(const std::string& dataId, const ShopContentDataState& state) {
    Storage::Data().Shop.Set(dataId, state);
    Storage::Save();
}

}  // namespace

ContentData* ShopUtils::GetContentData(const std::string& dataId) {
    return ContentSingleton::GetContentDataById(dataId);
}

engine::Template ShopUtils::GetContentPrefab(const std::string& dataId) {
    const ContentData* data = GetContentData(dataId);
    return data ? data->Prefab : engine::Template{};
}

bool ShopUtils::IsUnlocked(const std::string& dataId) {
    // A default item counts as owned without any stored state.
    if (const ContentData* data = GetContentData(dataId); data && data->Unlocked) return true;
    ShopContentDataState state;
    return Stored(dataId, state) && state.Unlocked;
}

int ShopUtils::UnlockedCount() {
    int count = 0;
    // Walks the catalogue, not the save record, so a stored id with no catalogue entry is not
    // counted.
    for (const ContentData& item : ContentSingleton::Data())
        if (IsUnlocked(item.Id)) ++count;
    return count;
}

bool ShopUtils::IsAvaible(const std::string& dataId) {
    ShopContentDataState state;
    return Stored(dataId, state) && state.Avaible;
}

ShopContentDataState ShopUtils::GetState(const std::string& dataId) {
    ShopContentDataState state;
    Stored(dataId, state);
    return state;
}

void ShopUtils::Unlock(const std::string& dataId) {
    ShopContentDataState state;
    // An existing state is changed in place so that its other values survive: an item with 2
    // already paid keeps that 2.
    if (Stored(dataId, state))
        state.Unlocked = true;
    else
        state = ShopContentDataState::Unlock();
    Store(dataId, state);
}

void ShopUtils::SetAvaible(const std::string& dataId) {
    ShopContentDataState state;
    if (Stored(dataId, state))
        state.Avaible = true;
    else
        state = ShopContentDataState::SetAvaible();
    Store(dataId, state);
}

float ShopUtils::Paid(const std::string& dataId, float amount) {
    // An item without a stored state starts from the default one. With 1 paid so far, an amount of
    // 1 stores and returns 2; reaching the cost unlocks nothing here, as that is a separate call
    // to Unlock.
    ShopContentDataState state = GetState(dataId);
    state.Paid += amount;
    Store(dataId, state);
    return state.Paid;
}
