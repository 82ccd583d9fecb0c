// AtomicFile: whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file in the same folder, is flushed and synced, then renamed over the target,
// so the target is always either the old text or the new one, never a torn mix.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace AtomicFile {

/// An I/O failure, with the path and the system's reason.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes `text` as the whole content of `path`; throws IoError (the old file, if any, is
/// then untouched).
void Write(const std::string& path, const std::string& text);

/// The whole content of `path`; nullopt when it does not exist; throws IoError when it
/// exists but cannot be read, or is larger than `maxBytes`.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes);

/// Moves `path` aside to `path` + `suffix` (adding "-2", "-3"... when taken); returns the
/// new path, or throws IoError.
std::string MoveAside(const std::string& path, const std::string& suffix);

}  // namespace AtomicFile
