#include "src/core/storage/Storage.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "src/core/Debug.h"

namespace Tavro::Storage {

namespace {
std::unique_ptr<StorageData>& Current() {
    static std::unique_ptr<StorageData> data;
    return data;
}
}  // namespace

std::string Storage::FullPath(const std::string& name) { return engine::Paths::persistentDataPath() + "/" + name; }

StorageData& Storage::Data() {
    auto& data = Current();
    if (data) return *data;
    data = std::make_unique<StorageData>();
    std::ifstream in(FullPath(DEFAULT_STORAGE_NAME));
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        auto j = nlohmann::json::parse(ss.str(), nullptr, false);
        if (j.is_object() && j.contains("Level") && j["Level"].is_number_integer()) data->Level = j["Level"].get<int>();
    }
    return *data;
}

void Storage::Save() {
    StorageData& d = Data();
    nlohmann::ordered_json j;
    j["Level"] = d.Level;
    std::ofstream out(FullPath(DEFAULT_STORAGE_NAME), std::ios::trunc);
    out << j.dump();
}

void Storage::Reset() { Current().reset(); }

}  // namespace Tavro::Storage
