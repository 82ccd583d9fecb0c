/*
 * Locates, reads and deletes the previous save file: the path comes from Storage, the bytes from
 * AtomicFile, and ReadOldSave decodes them. No state is kept between calls.
 */
#include "src/core/storage/SaveManager.h"

#include <filesystem>

#include "src/core/Debug.h"
#include "src/core/storage/AtomicFile.h"
#include "src/core/storage/Storage.h"

namespace OldSavesMigrate {

std::string SaveManager::FullPath() {
    return Tavro::Storage::Storage::FullPath(FILE_NAME);
}

bool SaveManager::HasSaveFile() {
    std::error_code ec;
    // An error during the check counts as no file, since exists then returns false.
    return std::filesystem::exists(FullPath(), ec);
}

std::optional<Saving::OldSave> SaveManager::Load() {
    try {
        auto bytes = AtomicFile::Read(FullPath(), MAX_BYTES);
        if (!bytes) return std::nullopt;
        return Saving::ReadOldSave(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Failed to deserialize data. Reason: ") + e.what());
        return std::nullopt;
    }
}

void SaveManager::RemoveFile() {
    std::error_code ec;
    std::filesystem::remove(FullPath(), ec);
    // A file that is already gone sets no error, so nothing is logged for it.
    if (ec) Debug::LogWarning("cannot delete " + FullPath() + ": " + ec.message());
}

}  // namespace OldSavesMigrate
