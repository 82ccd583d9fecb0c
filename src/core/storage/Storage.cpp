#include "src/core/storage/Storage.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "src/core/Debug.h"
#include "src/core/storage/AtomicFile.h"
#include "src/core/storage/JsonRecord.h"
#include "src/core/storage/SaveManager.h"
#include "src/core/storage/StorageRanges.h"

namespace Tavro::Storage {

namespace {
struct State {
    std::unique_ptr<StorageData> data;
    // Set when storage.json could not be read nor moved aside: writing would destroy it.
    bool saveBlocked = false;
    // Set when a converted old save could not be written: PlayerData_V3.dat is removed
    // after the first save that succeeds.
    bool oldSavePending = false;
    // The outcome of the latest save of storage.json.
    bool lastSaveFailed = false;
    std::string lastSaveError;
    bool linkReported = false;
};

State& Current() {
    static State state;
    return state;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Keeps an unreadable save for the player (or support) and lets the run go on.
void PutAside(const std::string& path, const std::string& kind, const std::string& reason) {
    try {
        Current().saveBlocked = false;
        std::string moved = AtomicFile::MoveAside(path, "." + kind + "-" + TimeStamp());
        Debug::LogWarning("Save file could not be read (" + reason + "); moved it to " + moved +
                          " and starting from defaults");
    } catch (const std::exception& e) {
        Current().saveBlocked = true;
        Debug::LogError("Save file could not be read (" + reason + ") nor moved aside (" + e.what() +
                        "); progress of this run will not be saved");
    }
}

// One write of `record`; false with the reason in `error`.
bool WriteOnce(const std::string& path, const StorageData& record, std::string& error) {
    try {
        AtomicFile::Write(path, Storage::ToJson(record));
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Before a retry: a data folder that has gone missing is made again.
void RepairFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
}

// A save that lost something on load is written back without it at the next save: the
// player (or support) keeps the file as it was.
void KeepCopy(const std::string& path) {
    std::string copy = path + ".lossy-" + TimeStamp();
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(copy, ec); ++n) copy = path + ".lossy-" + TimeStamp() + "-" + std::to_string(n);
    std::filesystem::copy_file(path, copy, ec);
    if (ec)
        Debug::LogError("Save file read with losses; no copy of it could be kept (" + ec.message() + ")");
    else
        Debug::LogWarning("Save file read with losses; kept the file as it was in " + copy);
}

StorageData Parse(const std::string& text, const std::string& path) {
    std::vector<std::string> problems;
    std::optional<StorageData> record = Storage::FromJson(text, &problems);
    if (!record) {
        PutAside(path, "corrupt", "not a JSON object");
        return StorageData{};
    }
    for (const auto& p : problems) Debug::LogWarning("Save file: " + p + " (left out, the rest is kept)");
    if (!problems.empty()) KeepCopy(path);
    return *record;
}
}  // namespace

std::string Storage::FullPath(const std::string& name) {
    return engine::Paths::persistentDataPath() + "/" + name;
}

StorageData& Storage::Data() {
    auto& state = Current();
    if (!state.data) state.data = std::make_unique<StorageData>(InternalLoad(DEFAULT_STORAGE_NAME));
    return *state.data;
}

bool Storage::Save() {
    return InternalSave(DEFAULT_STORAGE_NAME, Data());
}

void Storage::Reset() {
    Current() = State{};
}

void Storage::RemoveSaves(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(FullPath(name), ec) && std::filesystem::remove(FullPath(name), ec))
        Debug::Log("Save file deleted!");
}

std::string Storage::ToJson(const StorageData& record) {
    return JsonRecord::WriteRecord(record).dump(-1, ' ', false, JsonRecord::Json::error_handler_t::replace);
}

std::optional<StorageData> Storage::FromJson(const std::string& text, std::vector<std::string>* problems) {
    JsonRecord::Json j = JsonRecord::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    StorageData record;
    JsonRecord::ReadRecord(j, record, true, problems);
    StorageRanges::Clamp(record, problems);
    return record;
}

StorageData Storage::InternalLoad(const std::string& name) {
    std::optional<Saving::OldSave> old = OldSavesMigrate::SaveManager::Load();
    std::string path = FullPath(name);
    engine::Log::Info(path);
    if (int leftovers = AtomicFile::RemoveLeftovers(path))
        Debug::Log("Removed " + std::to_string(leftovers) + " temporary file(s) of an interrupted save");

    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(path, MAX_BYTES);
    } catch (const std::exception& e) {
        // The file is there but unreadable: keep it, never write over it.
        Debug::Log("Save file detected! ");
        Debug::LogException(e);
        PutAside(path, "unreadable", e.what());
        return StorageData{};
    }
    if (text) {
        Debug::Log("Save file detected! ");
        return Parse(*text, path);
    }

    Debug::Log("Save file was not found!");
    if (!old) {
        Debug::Log("Old save file was not found!");
        return StorageData{};
    }
    if (!old->IsSaveContainer()) return StorageData{};

    Debug::Log("Old saves file was found!");
    Debug::Log("Old saves unpacked!");
    StorageData record;
    record.LevelCompletes = old->LevelCompletes;
    for (bool completed : record.LevelCompletes)
        if (completed) ++record.Level;
    Debug::Log("New Data:" + ToJson(record));
    if (!InternalSave(name, record)) {
        // The old file is the only copy of the progress until a save succeeds.
        Current().oldSavePending = true;
        Debug::LogWarning("Converted save could not be written; PlayerData_V3.dat is kept");
        return record;
    }
    OldSavesMigrate::SaveManager::RemoveFile();
    Debug::Log("New saves saved!");
    return record;
}

bool Storage::InternalSave(const std::string& name, const StorageData& record) {
    auto& state = Current();
    const bool main = name == DEFAULT_STORAGE_NAME;
    const std::string path = FullPath(name);
    std::string error;
    bool saved = false;
    if (main && state.saveBlocked) {
        // The unreadable file must not be written over: try again to move it aside first
        // (gone by now: nothing left to keep).
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) state.saveBlocked = false;
        else PutAside(path, "unreadable", "kept from an earlier read");
        if (state.saveBlocked) error = "the unreadable save file " + path + " could not be moved aside";
    }
    if (!(main && state.saveBlocked)) {
        if (main && !state.linkReported && AtomicFile::IsLink(path)) {
            state.linkReported = true;
            Debug::LogWarning("Save file " + path +
                              " is a symbolic link: saving replaces the link with a regular file and leaves "
                              "the file it points to as it was");
        }
        // The old file is never opened for writing, so a failed save leaves it whole.
        for (int attempt = 1; attempt <= SAVE_ATTEMPTS && !saved; ++attempt) {
            if (attempt > 1) RepairFolder(path);
            saved = WriteOnce(path, record, error);
        }
    }
    if (!saved) {
        Debug::LogError("Progress could not be saved (" + std::to_string(SAVE_ATTEMPTS) + " attempts): " + error);
        if (main) {
            state.lastSaveFailed = true;
            state.lastSaveError = error;
            SaveFailed().Raise(error);
        }
        return false;
    }
    if (main) {
        if (state.lastSaveFailed) Debug::Log("Progress saved again after a failed save");
        state.lastSaveFailed = false;
        state.lastSaveError.clear();
    }
    if (state.oldSavePending && main) {
        state.oldSavePending = false;
        OldSavesMigrate::SaveManager::RemoveFile();
        Debug::Log("New saves saved!");
    }
    return true;
}

bool Storage::LastSaveFailed() {
    return Current().lastSaveFailed;
}

const std::string& Storage::LastSaveError() {
    return Current().lastSaveError;
}

engine::Event<std::string>& Storage::SaveFailed() {
    static engine::Event<std::string> event;
    return event;
}

}  // namespace Tavro::Storage
