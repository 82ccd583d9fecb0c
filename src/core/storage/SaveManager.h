// OldSavesMigrate::SaveManager: the previous save file, PlayerData_V3.dat, which a run
// converts once into storage.json. Only its LevelCompletes list is still read.
#pragma once

#include <optional>
#include <string>

#include "src/core/storage/NrbfSaveReader.h"

namespace OldSavesMigrate {

class SaveManager {
public:
    static constexpr const char* FILE_NAME = "PlayerData_V3.dat";
    /// Largest previous-format file we read (real ones are a few hundred bytes).
    static constexpr std::size_t MAX_BYTES = 4 << 20;

    /// The data folder joined with the file name.
    static std::string FullPath();
    static bool HasSaveFile();
    /// The stored object; nullopt when there is no file or it is not readable (a warning
    /// is logged and the file stays in place).
    static std::optional<Saving::OldSave> Load();
    /// Deletes the file if it exists.
    static void RemoveFile();
};

}  // namespace OldSavesMigrate
