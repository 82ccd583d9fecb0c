// IPublisherSdk: what the game needs from the publisher's advertising, analytics and
// remote-configuration SDK. LocalPublisher is the offline implementation; a real SDK
// would be a second one. Adverts, analytics events, the store-rating prompt and privacy
// queries join this interface beside the remote part.
#pragma once

#include <string>

#include "src/platform/publisher/RemoteGameConfig.h"

class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    // ---- Remote configuration ---------------------------------------------------------
    /// True once the SDK has finished initialising (the remote texts are in).
    virtual bool IsInitialized() const = 0;
    /// The four remote texts; meaningful once initialised.
    virtual RemoteGameConfig GameConfig() const = 0;
    /// The SDK's own remote configuration as JSON, for the log only.
    virtual std::string SdkRemoteConfigJson() const = 0;
};
