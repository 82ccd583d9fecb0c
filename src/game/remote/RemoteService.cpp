/*
 * Brings the publisher's remote texts into the game. Awake makes the service available with the
 * default level order, Start launches a routine that waits for the SDK, and Apply then does all
 * the parsing in one pass. The level order is kept here, while the other three records are written
 * to the shared asset that the getters read.
 */
#include "src/game/remote/RemoteService.h"

#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/SceneService.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/remote/RemoteParsing.h"
#include "src/platform/publisher/Publisher.h"

namespace GameManagement {

void RemoteService::Awake() {
    Instance = this;
    Services::Register<IRemoteService>(this);
    // Until the remote order is in, the default one answers.
    _remoteLevelsData = LevelsService::DefaultOrder();
}

void RemoteService::Start() {
    StartRoutine(Initialise());
}

const RemoteConfigData* RemoteService::GetRemoteConfigData() const {
    // Reads the shared asset, so before Apply the caller gets the asset's own values.
    return &Configs::Remote.Get().Data;
}
const RemoteShopData* RemoteService::GetRemoteShopData() const {
    return &Configs::Remote.Get().ShopData;
}
const RemoteSpecialLevelsData* RemoteService::GetRemoteSpecialLevelsData() const {
    return &Configs::Remote.Get().SpecialLevelsData;
}

engine::Routine RemoteService::Initialise() {
    co_await engine::Until([] {
        // The SDK may not exist yet, so null also means keep waiting.
        IPublisherSdk* sdk = Publisher::Sdk();
        return sdk && sdk->IsInitialized();
    });
    IPublisherSdk* sdk = Publisher::Sdk();
    if (!sdk) co_return;  // the SDK went away while we waited
    Apply(sdk->GameConfig(), sdk->SdkRemoteConfigJson());
}

void RemoteService::Apply(const RemoteGameConfig& config, const std::string& sdkConfigJson) {
    _config = config;
    Debug::Log("Icoming config/" + JsonRecord::WriteRecord(_config).dump());
    Debug::Log(sdkConfigJson);

    // Scenes before START_LEVEL_INDEX are not levels: 12 scenes with a start index of 2 would
    // leave 10 to order.
    const int levelScenes = SceneService::ScenesCount() - EngineConstants::START_LEVEL_INDEX;
    _remoteLevelsData =
        RemoteParsing::ParseLevelsOr(_config.OrderOfLevels, LevelsService::DefaultOrder(), levelScenes);

    Tavro::Remote::RemoteConfig& asset = Configs::Remote.Get();
    // An empty or broken text keeps what the asset holds. A text that parses starts from the
    // record's defaults instead, so a member it lacks takes the default and not the asset's value.
    asset.Data = RemoteParsing::ParseOr(_config.RemoteConfigData, asset.Data, "RemoteConfigData");
    asset.ShopData = RemoteParsing::ParseOr(_config.RemoteShopData, asset.ShopData, "RemoteShopData");
    asset.SpecialLevelsData =
        RemoteParsing::ParseOr(_config.RemoteSpecialLevels, asset.SpecialLevelsData, "RemoteSpecialLevels");

    Debug::Log("Loaded remote data: " + JsonRecord::WriteRecord(asset).dump());
    Debug::Log("Loaded levels data: " + JsonRecord::WriteRecord(_remoteLevelsData).dump());
    // Set last, so whoever sees Inited true finds the level order and all three records in place.
    _inited = true;
}

}  // namespace GameManagement
