// LocalPublisher: the offline publisher SDK. Its remote texts are the files
// RemoteConfigData.json, RemoteShopData.json, OrderOfLevels.json and
// RemoteSpecialLevels.json in <data folder>/remote/ (or the folder of --remote-config);
// a missing file is the empty text. It reports readiness after a short delay of real
// time, as a real SDK's start-up would.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "src/platform/publisher/IPublisherSdk.h"

class LocalPublisher final : public engine::Component, public IPublisherSdk {
public:
    static constexpr const char* TypeName = "LocalPublisher";
    /// Largest remote text read; a bigger file counts as missing.
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;

    void fields(engine::Fields& f) { f("_initDelay", _initDelay); }

    bool IsInitialized() const override { return _initialized; }
    RemoteGameConfig GameConfig() const override { return _config; }
    std::string SdkRemoteConfigJson() const override;

    /// The folder of the remote texts for this run.
    static std::string RemoteFolder();
    /// Reads the four texts from `folder` (missing or unreadable files give empty texts).
    static RemoteGameConfig ReadFolder(const std::string& folder);

private:
    void Awake() override;
    void Start() override;
    engine::Routine Initialise();

    float _initDelay = 0.5f;  // real seconds before the SDK reports readiness
    bool _initialized = false;
    std::string _folder;
    RemoteGameConfig _config;
};
