#include "engine/data/Assets.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace {
std::map<std::string, Json>& Pinned() {
    static std::map<std::string, Json> pinned;
    return pinned;
}
const Json* FindPinned(const std::string& relativePath) {
    auto& pinned = Pinned();
    if (pinned.empty()) return nullptr;
    auto it = pinned.find(relativePath);
    return it == pinned.end() ? nullptr : &it->second;
}
std::string& RootRef() {
    static std::string root = "assets";
    return root;
}
}  // namespace

void Assets::SetRoot(const std::string& directory) { RootRef() = directory; }
const std::string& Assets::Root() { return RootRef(); }

std::string Assets::FullPath(const std::string& relativePath) { return RootRef() + "/" + relativePath; }

bool Assets::Exists(const std::string& relativePath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(relativePath), ec);
}

std::string Assets::ReadText(const std::string& relativePath) {
    std::ifstream in(FullPath(relativePath), std::ios::binary | std::ios::ate);
    if (!in) throw LoadError(relativePath + ": cannot open the file");
    // One read into a string of the file's size: copying through a string stream grows
    // its buffer step by step (half a megabyte of music paid for it in the level's load).
    const std::streamoff size = in.tellg();
    if (size < 0) throw LoadError(relativePath + ": cannot read the file");
    std::string bytes(std::size_t(size), '\0');
    in.seekg(0);
    if (size > 0 && !in.read(bytes.data(), size)) throw LoadError(relativePath + ": cannot read the file");
    return bytes;
}

void Assets::Pin(const std::string& relativePath, Json document) { Pinned()[relativePath] = std::move(document); }
void Assets::UnpinAll() { Pinned().clear(); }

Json Assets::ReadJsonKept(const std::string& relativePath) {
    if (const Json* pinned = FindPinned(relativePath)) return *pinned;
    struct Kept {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        Json json;
    };
    static std::map<std::string, Kept> kept;
    std::string full = FullPath(relativePath);
    std::error_code ec;
    auto time = std::filesystem::last_write_time(full, ec);
    std::uintmax_t size = ec ? 0 : std::filesystem::file_size(full, ec);
    if (ec) return ReadJson(relativePath);  // reports what is wrong with the file
    if (auto it = kept.find(full); it != kept.end() && it->second.time == time && it->second.size == size)
        return it->second.json;
    Json json = ReadJson(relativePath);
    kept[full] = Kept{time, size, json};
    return json;
}

Json Assets::ReadJson(const std::string& relativePath) {
    if (const Json* pinned = FindPinned(relativePath)) return *pinned;
    std::string text = ReadText(relativePath);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw LoadError(relativePath + ": not valid JSON: " + e.what());
    }
}

}  // namespace engine
