#include "src/platform/publisher/LocalPublisher.h"

#include "engine/core/Paths.h"
#include "src/core/Debug.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/storage/AtomicFile.h"
#include "src/core/storage/JsonRecord.h"
#include "src/platform/publisher/Publisher.h"

namespace {
std::string ReadText(const std::string& folder, const char* name) {
    std::string path = folder + "/" + name + ".json";
    try {
        return AtomicFile::Read(path, LocalPublisher::MAX_TEXT_BYTES).value_or(std::string());
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Remote text ") + name + " not read, using none: " + e.what());
        return {};
    }
}
}  // namespace

void LocalPublisher::Awake() {
    Publisher::Register(this);
}

void LocalPublisher::Start() {
    StartRoutine(Initialise());
}

engine::Routine LocalPublisher::Initialise() {
    if (_initDelay > 0) co_await engine::RealSeconds(_initDelay);
    _folder = RemoteFolder();
    _config = ReadFolder(_folder);
    _initialized = true;
}

std::string LocalPublisher::RemoteFolder() {
    const std::string& given = GameOptionsStore::Get().remoteConfigDir;
    return given.empty() ? engine::Paths::persistentDataPath() + "/remote" : given;
}

RemoteGameConfig LocalPublisher::ReadFolder(const std::string& folder) {
    RemoteGameConfig config;
    config.RemoteConfigData = ReadText(folder, "RemoteConfigData");
    config.RemoteShopData = ReadText(folder, "RemoteShopData");
    config.OrderOfLevels = ReadText(folder, "OrderOfLevels");
    config.RemoteSpecialLevels = ReadText(folder, "RemoteSpecialLevels");
    return config;
}

std::string LocalPublisher::SdkRemoteConfigJson() const {
    JsonRecord::Json j = JsonRecord::Json::object();
    j["sdk"] = "local";
    j["folder"] = _folder;
    j["initialized"] = _initialized;
    return j.dump();
}
