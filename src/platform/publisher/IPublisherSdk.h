// IPublisherSdk: what the game needs from the publisher's advertising, analytics and
// remote-configuration SDK. LocalPublisher is the offline implementation; a real SDK
// would be a second one. The game decides only where and when to ask; how adverts are
// chosen, paced and shown, and how analytics travel, is the SDK's business.
#pragma once

#include <map>
#include <string>

#include "src/core/services/Callbacks.h"
#include "src/platform/publisher/RemoteGameConfig.h"

/// Parameters of a custom analytics event, by name.
using AnalyticsParams = std::map<std::string, std::string>;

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

    // ---- Adverts ----------------------------------------------------------------------
    /// Shows the banner (the SDK chooses where).
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Reports that the game is about to offer an interstitial at `placement`.
    virtual void ReportInterstitialOffer(const std::string& placement) = 0;
    /// Shows an interstitial if the SDK has one; `onClose` runs when it closes, or at once
    /// when none is shown.
    virtual void ShowInterstitial(const std::string& placement, Action onClose) = 0;
    /// Whether a rewarded advert could be shown now at `placement`.
    virtual bool IsRewardedAvailable(const std::string& placement) const = 0;
    /// Reports that the game shows a button offering a rewarded advert at `placement`.
    virtual void ReportRewardedOffer(const std::string& placement) = 0;
    /// Shows a rewarded advert; `onClose(earned)` runs when it closes (false at once when
    /// none can be shown). `earned` is true only when it was watched to the end.
    virtual void ShowRewarded(const std::string& placement, ActionBool onClose) = 0;

    // ---- Store rating and privacy -----------------------------------------------------
    /// Offers the store-rating prompt; returns whether it was shown.
    virtual bool ShowRateUs() = 0;
    /// Whether the player's region asks for a privacy consent before personalised adverts.
    virtual bool IsPrivacyConsentRequired() const = 0;
    /// Whether the player has given that consent.
    virtual bool HasPrivacyConsent() const = 0;
    /// Withdraws the player's consent (the HUD's privacy button); the SDK forgets it and
    /// stops personalised adverts until it is given again.
    virtual void RevokePrivacyConsent() = 0;

    // ---- Analytics --------------------------------------------------------------------
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level, int score) = 0;
    virtual void LevelFailed(int level, int score) = 0;
    /// A named event with optional parameters.
    virtual void CustomEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
    /// An item came into the player's hands; `ownedCount` items are owned now; `source`
    /// says how (1 free or gift, 2 advert, 3 soft currency).
    virtual void ItemGained(const std::string& item, int ownedCount, int source) = 0;
    /// An item was taken away again (same arguments as ItemGained).
    virtual void ItemLost(const std::string& item, int ownedCount, int source) = 0;
    /// Soft currency earned: `amount`, the new `total`, and the economy `place` it came from.
    virtual void SoftCurrencyIncome(int amount, int total, const std::string& place) = 0;
    /// Soft currency spent: `amount`, the new `total`, and what it was spent on.
    virtual void SoftCurrencySpend(int amount, int total, const std::string& place) = 0;
};
