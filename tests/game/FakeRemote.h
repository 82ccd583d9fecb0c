// A remote service for game tests: the remote switches the test sets, or none at all.
#pragma once

#include "engine/core/Component.h"
#include "src/core/Services.h"
#include "src/core/services/IRemoteService.h"
#include "src/game/remote/RemoteConfigData.h"

namespace testing_support {

class FakeRemote final : public engine::Component, public IRemoteService {
public:
    static constexpr const char* TypeName = "FakeRemote";
    RemoteConfigData config;
    bool present = true;  // false: no remote configuration at all
    const RemoteConfigData* GetRemoteConfigData() const override { return present ? &config : nullptr; }
    const RemoteShopData* GetRemoteShopData() const override { return nullptr; }
    const RemoteSpecialLevelsData* GetRemoteSpecialLevelsData() const override { return nullptr; }
    const LevelsData* GetLevelsData() const override { return nullptr; }
    bool Inited() const override { return true; }

private:
    void Awake() override { Services::Register<IRemoteService>(this); }
};

}  // namespace testing_support
