// RemoteService: applies the remote configuration once per run. It waits until the
// publisher SDK is ready, parses the four remote texts (falling back to defaults for any
// that is empty or broken), puts the three records into the shared remote-config asset
// and keeps the level order; then it reports Inited, which the splash waits for.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/services/IRemoteService.h"
#include "src/game/levels/LevelsData.h"
#include "src/platform/publisher/RemoteGameConfig.h"

namespace GameManagement {

class RemoteService final : public engine::Component, public IRemoteService {
public:
    static constexpr const char* TypeName = "RemoteService";
    static inline engine::Ref<RemoteService> Instance;

    const RemoteConfigData* GetRemoteConfigData() const override;
    const RemoteShopData* GetRemoteShopData() const override;
    const RemoteSpecialLevelsData* GetRemoteSpecialLevelsData() const override;
    const LevelsData* GetLevelsData() const override { return &_remoteLevelsData; }
    bool Inited() const override { return _inited; }

    /// Parses the texts of `config` and puts the results in place (steps after the wait).
    void Apply(const RemoteGameConfig& config, const std::string& sdkConfigJson);

private:
    void Awake() override;
    void Start() override;
    engine::Routine Initialise();

    bool _inited = false;
    RemoteGameConfig _config;
    LevelsData _remoteLevelsData;
};

}  // namespace GameManagement
