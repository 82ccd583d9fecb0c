// NrbfSaveReader: reads the one thing the game still needs from the previous save format
// (PlayerData_V3.dat, a .NET binary-formatter stream): the LevelCompletes list of the
// Saving.SaveContainer object. The file is outside input: every length, count and
// reference is checked against the bytes that are there, and anything unexpected is a
// NrbfError, never an out-of-range read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Saving {

/// The stream is not a well-formed record stream of the shape we read.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the stream's root object turned out to be.
struct OldSave {
    /// The root object's class name ("Saving.SaveContainer" for a save of that version).
    std::string className;
    /// Its LevelCompletes list (empty when the member is missing or null).
    std::vector<bool> LevelCompletes;
    bool IsSaveContainer() const { return className == "Saving.SaveContainer"; }
};

/// Parses a whole stream; throws NrbfError when it is malformed.
OldSave ReadOldSave(const std::uint8_t* bytes, std::size_t size);

}  // namespace Saving
