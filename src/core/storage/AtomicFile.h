// AtomicFile: whole-file reads and crash-safe whole-file writes of the files the game keeps
// in its data folder (the save, the remote texts, the analytics log).
//
// A write goes to a temporary file in the same folder, created exclusively under a name
// nobody can guess and never through a link, is flushed and synced, then renamed over the
// target, so the target is always either the old text or the new one, never a torn mix.
// When the target itself is a symbolic link, the rename replaces the link with a regular
// file: the file the link points to is never written.
//
// Only regular files are read or appended to: a FIFO, directory or device is refused at
// once (opened without blocking, then checked), so a planted FIFO cannot hang the game.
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
/// exists but is not a regular file, cannot be read, or is larger than `maxBytes`.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes);

/// Appends `text` to the regular file `path` (created when missing, never through a link);
/// throws IoError.
void Append(const std::string& path, const std::string& text);

/// Moves `path` aside to `path` + `suffix` (adding "-2", "-3"... when taken); returns the
/// new path, or throws IoError.
std::string MoveAside(const std::string& path, const std::string& suffix);

/// True when `path` itself is a symbolic link.
bool IsLink(const std::string& path);

/// Removes temporary files that an interrupted Write of `path` left behind; returns how many.
int RemoveLeftovers(const std::string& path);

}  // namespace AtomicFile
