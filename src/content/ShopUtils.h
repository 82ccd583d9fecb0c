// ShopUtils: the player's ownership of catalogue items. The state of each item lives in
// the save record (StorageData.Shop, item id -> ShopContentDataState) and is changed only
// here; every change is saved at once.
#pragma once

#include <string>

#include "engine/data/SceneFile.h"
#include "src/content/ContentData.h"
#include "src/core/storage/ShopContentDataState.h"

class ShopUtils {
public:
    /// The catalogue item with this id, or null.
    static ContentData* GetContentData(const std::string& dataId);
    /// The template the item is worn as; empty when no item has the id.
    static engine::Template GetContentPrefab(const std::string& dataId);
    /// Owned: the catalogue marks it Unlocked or its stored state does.
    static bool IsUnlocked(const std::string& dataId);
    /// The number of catalogue items the player owns (what the item analytics report).
    static int UnlockedCount();
    /// Offered to the player (stored Avaible), so the shop may sell it although not owned.
    static bool IsAvaible(const std::string& dataId);
    /// The stored state, or a default one (which is not stored).
    static ShopContentDataState GetState(const std::string& dataId);
    /// Marks the item owned, keeping the rest of its state; saves.
    static void Unlock(const std::string& dataId);
    /// Marks the item offered, keeping the rest of its state; saves.
    static void SetAvaible(const std::string& dataId);
    /// Adds `amount` to what was paid towards the item; saves and returns the new total.
    static float Paid(const std::string& dataId, float amount);
};
