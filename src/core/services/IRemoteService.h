// The remote configuration delivered at start-up.
#pragma once

struct RemoteConfigData;
struct RemoteShopData;
struct RemoteSpecialLevelsData;
struct LevelsData;

class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    virtual const RemoteConfigData* GetRemoteConfigData() const = 0;
    virtual const RemoteShopData* GetRemoteShopData() const = 0;
    virtual const RemoteSpecialLevelsData* GetRemoteSpecialLevelsData() const = 0;
    virtual const LevelsData* GetLevelsData() const = 0;
    /// True once the remote texts are in (or known to be missing).
    virtual bool Inited() const = 0;
};
