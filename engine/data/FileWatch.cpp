/*
 * Detects changes by comparing each file's current stamp with the one kept at the same index.
 * Watch sets the baseline and Changed moves it forward, so a change is reported once.
 */
#include "engine/data/FileWatch.h"

#include <filesystem>

namespace engine {

FileWatch::Stamp FileWatch::StampOf(const std::string& file) {
    // With an error code nothing is thrown; a file that cannot be queried gets the default
    // "missing" stamp.
    std::error_code ec;
    auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    return {std::int64_t(time.time_since_epoch().count()), size};
}

void FileWatch::Watch(std::vector<std::string> files) {
    _files = std::move(files);
    _stamps.clear();
    for (const std::string& f : _files) _stamps.push_back(StampOf(f));
}

std::vector<std::string> FileWatch::Changed() {
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < _files.size(); ++i) {
        Stamp now = StampOf(_files[i]);
        if (now == _stamps[i]) continue;
        _stamps[i] = now;
        changed.push_back(_files[i]);
    }
    return changed;
}

}  // namespace engine
