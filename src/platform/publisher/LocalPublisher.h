// LocalPublisher: the offline publisher SDK.
//
// Remote texts: the files RemoteConfigData.json, RemoteShopData.json, OrderOfLevels.json
// and RemoteSpecialLevels.json in <data folder>/remote/ (or the folder of
// --remote-config); a missing file is the empty text. Readiness comes after a short delay
// of real time, as a real SDK's start-up would.
//
// Adverts: interstitials are paced (InterstitialPacing: none in a fresh install's first
// level starts, then at most one a minute of play). A full-screen overlay drawn through the renderer's 2D list, with a countdown
// and a close button. While it shows, game time stands still and touches do not reach
// the game (ModalLayer). Availability and outcomes follow --ads (AdsMode); with no window
// an advert closes itself when its countdown ends, so headless runs never wait.
//
// Analytics: every call is one JSON line in <data folder>/analytics.jsonl and the log.
// The store-rating prompt is a small two-button dialog drawn the same way. The privacy
// consent is kept in privacy.json in the data folder (PrivacyConsent).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "src/platform/publisher/IPublisherSdk.h"
#include "src/platform/publisher/local/AdsMode.h"
#include "src/platform/publisher/local/AdvertOverlay.h"
#include "src/platform/publisher/local/AnalyticsLog.h"
#include "src/platform/publisher/local/InterstitialPacing.h"
#include "src/platform/publisher/local/ModalLayer.h"
#include "src/platform/publisher/local/PrivacyConsent.h"
#include "src/platform/publisher/local/RateUsDialog.h"

namespace engine {
class Renderer;
class UiDrawList;
}  // namespace engine

class LocalPublisher final : public engine::Component, public IPublisherSdk {
public:
    static constexpr const char* TypeName = "LocalPublisher";
    /// Largest remote text read; a bigger file counts as missing.
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;

    void fields(engine::Fields& f);

    // ---- Remote configuration ---------------------------------------------------------
    bool IsInitialized() const override { return _initialized; }
    RemoteGameConfig GameConfig() const override { return _config; }
    std::string SdkRemoteConfigJson() const override;
    /// The folder of the remote texts for this run.
    static std::string RemoteFolder();
    /// Reads the four texts from `folder` (missing or unreadable files give empty texts).
    static RemoteGameConfig ReadFolder(const std::string& folder);

    // ---- Adverts ----------------------------------------------------------------------
    void ShowBanner() override;
    void HideBanner() override;
    void ReportInterstitialOffer(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, Action onClose) override;
    bool IsRewardedAvailable(const std::string& placement) const override;
    void ReportRewardedOffer(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, ActionBool onClose) override;

    // ---- Store rating and privacy -----------------------------------------------------
    bool ShowRateUs() override;
    bool IsPrivacyConsentRequired() const override { return _privacy.required; }
    bool HasPrivacyConsent() const override { return _privacy.consent; }
    /// Clears the consent in privacy.json, logs and records the call.
    void RevokePrivacyConsent() override;

    // ---- Analytics --------------------------------------------------------------------
    void LevelStarted(int level) override;
    void LevelCompleted(int level, int score) override;
    void LevelFailed(int level, int score) override;
    void CustomEvent(const std::string& name, const AnalyticsParams& parameters) override;
    void ItemGained(const std::string& item, int ownedCount, int source) override;
    void ItemLost(const std::string& item, int ownedCount, int source) override;
    void SoftCurrencyIncome(int amount, int total, const std::string& place) override;
    void SoftCurrencySpend(int amount, int total, const std::string& place) override;

    // ---- State, for tests and tools ---------------------------------------------------
    AdsMode Mode() const { return _mode; }
    void SetMode(AdsMode mode) { _mode = mode; }
    /// Whether a player can answer the overlays (default: the run has a window).
    bool Interactive() const { return _interactive; }
    void SetInteractive(bool value) { _interactive = value; }
    /// The advert on screen, or null.
    const AdvertOverlay* Advert() const { return _advert ? &*_advert : nullptr; }
    /// The rating prompt on screen, or null.
    const RateUsDialog* RateUs() const { return _rateUs ? &*_rateUs : nullptr; }
    bool BannerShown() const { return _banner; }
    /// The spacing of interstitials (rules and what it remembers).
    const InterstitialPacing& Pacing() const { return _pacing; }
    void SetPacingRules(const InterstitialPacingRules& rules) { _pacing.SetRules(_pacingRules = rules); }
    /// Everything the SDK draws this frame (banner, advert, rating prompt).
    void Draw(engine::UiDrawList& list) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    engine::Routine Initialise();
    void Open(AdvertOverlay::Kind kind, const std::string& placement);
    void FinishAdvert();
    void FinishRateUs(RateUsDialog::Answer answer);
    void AttachToRenderer();
    void Track(JsonRecord::Json record);

    float _initDelay = 0.5f;         // real seconds before the SDK reports readiness
    float _interstitialSeconds = 3;  // countdown of an interstitial
    float _rewardedSeconds = 5;      // countdown of a rewarded advert
    float _skipAfterSeconds = 1;     // --ads skip: real seconds before the advert is closed
    float _rateUsSeconds = 2;        // no player: the rating prompt answers "later" after this
    float _bannerHeight = 90;        // reference pixels of the banner strip (0: not drawn)
    bool _initialized = false;
    std::string _folder;
    RemoteGameConfig _config;

    AdsMode _mode = AdsMode::Player;
    bool _interactive = false;
    bool _banner = false;
    std::optional<AdvertOverlay> _advert;
    Action _onInterstitialClose;
    ActionBool _onRewardedClose;
    std::optional<RateUsDialog> _rateUs;
    PrivacyConsent _privacy;
    InterstitialPacingRules _pacingRules;
    InterstitialPacing _pacing;
    ModalLayer _modal;
    AnalyticsLog _analytics;
    engine::Renderer* _renderer = nullptr;
    int _uiPass = 0;
};
