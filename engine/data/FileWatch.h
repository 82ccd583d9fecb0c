// FileWatch: notices files that changed on disk by polling their size and modification time
// (a few files, a few times a second: cheaper and more portable than change notifications,
// and an editor that saves by renaming is seen as well).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileWatch {
public:
    /// Watches exactly these files (full paths) from now on, as they are now.
    void Watch(std::vector<std::string> files);
    /// The watched files whose size or modification time changed since the last call (or
    /// since Watch), including files that appeared or vanished.
    std::vector<std::string> Changed();
    const std::vector<std::string>& Files() const { return _files; }

private:
    struct Stamp {
        std::int64_t time = -1;  // -1: the file is missing
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& file);
    std::vector<std::string> _files;
    std::vector<Stamp> _stamps;
};

}  // namespace engine
