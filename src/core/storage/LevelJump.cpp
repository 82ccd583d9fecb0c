/*
 * Changes the level in the shared save data, then writes it out through Storage.
 */
#include "src/core/storage/LevelJump.h"

#include "src/core/storage/Storage.h"

namespace Tavro::Storage {

void SaveJumpToLevel(int level) {
    StorageData& d = Storage::Data();
    d.Level = level;
    if (level > 1) d.ShopButtonTutorialCompleted = true;
    Storage::Save();
}

}  // namespace Tavro::Storage
