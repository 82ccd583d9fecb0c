// Tavro::Storage::Storage: the one in-memory record of the player's progress, loaded from
// the data folder on first use and written back whole by Save().
#pragma once

#include <string>

#include "src/core/storage/StorageData.h"

namespace Tavro::Storage {

class Storage {
public:
    static constexpr const char* DEFAULT_STORAGE_NAME = "storage.json";

    /// The current record, loaded on first use.
    static StorageData& Data();
    /// Writes the current record.
    static void Save();
    /// The data folder joined with `name`.
    static std::string FullPath(const std::string& name);
    /// Forgets the record in memory so that the next Data() loads again (tests, new data folder).
    static void Reset();
};

}  // namespace Tavro::Storage
