#include "engine/data/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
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
    std::ifstream in(FullPath(relativePath), std::ios::binary);
    if (!in) throw LoadError(relativePath + ": cannot open the file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json Assets::ReadJson(const std::string& relativePath) {
    std::string text = ReadText(relativePath);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw LoadError(relativePath + ": not valid JSON: " + e.what());
    }
}

}  // namespace engine
