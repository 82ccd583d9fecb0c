// Tavro::Storage::Storage: the one in-memory record of the player's progress, loaded from
// the data folder on first use and written back whole by Save().
//
// Writes are atomic (a temporary file renamed over storage.json), so a crash never leaves
// a half-written save. A write that fails is tried again (SAVE_ATTEMPTS times, making a
// vanished data folder again), then logged as an error and raised through SaveFailed();
// the run's result line and exit status report a final save that failed. When storage.json
// is a symbolic link it is read through the link, and the first save replaces the link with
// a regular file: the link's target is never written. A storage.json that cannot be read is moved aside, never
// overwritten, and the run starts from defaults. With no storage.json, a save of the
// previous format (PlayerData_V3.dat) is converted once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/core/storage/StorageData.h"

namespace Tavro::Storage {

class Storage {
public:
    static constexpr const char* DEFAULT_STORAGE_NAME = "storage.json";
    /// Largest storage.json we read; a bigger one is treated as unreadable.
    static constexpr std::size_t MAX_BYTES = 16 << 20;
    /// Writes tried before a save counts as failed.
    static constexpr int SAVE_ATTEMPTS = 3;

    /// The current record, loaded on first use.
    static StorageData& Data();
    /// Writes the current record; false (and a logged exception) when it could not.
    static bool Save();
    /// The data folder joined with `name`.
    static std::string FullPath(const std::string& name);
    /// Deletes the save file `name` if it exists and logs it.
    static void RemoveSaves(const std::string& name);
    /// True when the latest save of storage.json failed (and no later one succeeded).
    static bool LastSaveFailed();
    /// The reason of that failure ("" when the latest save succeeded).
    static const std::string& LastSaveError();
    /// Raised with the reason each time a save of storage.json fails after its retries.
    static engine::Event<std::string>& SaveFailed();
    /// Forgets the record in memory so that the next Data() loads again (tests, new data folder).
    static void Reset();

    /// Loads the record of file `name` (see the class comment for the cases).
    static StorageData InternalLoad(const std::string& name);
    /// Writes `record` to file `name`; false when it could not (the old file stays).
    static bool InternalSave(const std::string& name, const StorageData& record);
    /// The record's JSON text, as the file holds it.
    static std::string ToJson(const StorageData& record);
    /// The record of a save text; nullopt when the text is not a JSON object. Members of
    /// the wrong type keep their defaults and are listed in `problems`.
    static std::optional<StorageData> FromJson(const std::string& text, std::vector<std::string>* problems);
};

}  // namespace Tavro::Storage
