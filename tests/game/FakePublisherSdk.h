// A publisher SDK for game tests: remembers every call, answers availability from a flag,
// and lets the test close the advert it is showing. Tests derive from it to change answers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/platform/publisher/IPublisherSdk.h"
#include "src/platform/publisher/Publisher.h"

namespace testing_support {

// Stands in for the publisher SDK by registering itself in Awake and then serving calls from plain
// public fields. Commands and analytics events are appended as text to one shared list, so a test
// can check their order across adverts, levels and currency. Adverts do not close by themselves:
// their callbacks are kept until the test runs them.
class FakePublisherSdk : public engine::Component, public IPublisherSdk {
public:
    // Nothing here turns this on; a test sets it when the SDK should count as initialized.
    bool ready = false;
    RemoteGameConfig config;
    bool available = true;           // answer of IsRewardedAvailable
    int availabilityQueries = 0;     // how often IsRewardedAvailable was asked
    // Plain queries leave no entry here; rewarded availability has its own counter.
    std::vector<std::string> calls;  // "ShowBanner", "ShowRewarded ad_x", "LevelCompleted 12 0"...
    // Holds one callback only: a second ShowRewarded replaces the first, which is then not run.
    ActionBool pendingRewarded;      // the close callback of the rewarded advert on show
    Action pendingInterstitial;
    bool privacyRequired = false;  // answer of IsPrivacyConsentRequired

    bool IsInitialized() const override { return ready; }
    RemoteGameConfig GameConfig() const override { return config; }
    std::string SdkRemoteConfigJson() const override { return "{\"sdk\":\"fake\"}"; }

    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ReportInterstitialOffer(const std::string& p) override { calls.push_back("InterstitialOffer " + p); }
    void ShowInterstitial(const std::string& p, Action onClose) override {
        calls.push_back("ShowInterstitial " + p);
        pendingInterstitial = std::move(onClose);
    }
    bool IsRewardedAvailable(const std::string&) const override {
        // The interface makes this query const, so the cast is needed to count it. The placement
        // is ignored: one flag answers for all of them.
        ++const_cast<FakePublisherSdk*>(this)->availabilityQueries;
        return available;
    }
    void ReportRewardedOffer(const std::string& p) override { calls.push_back("RewardedOffer " + p); }
    // Does not look at `available`, so a show is recorded even while the flag is false.
    void ShowRewarded(const std::string& p, ActionBool onClose) override {
        calls.push_back("ShowRewarded " + p);
        pendingRewarded = std::move(onClose);
    }
    bool rateUsShown = true;  // answer of ShowRateUs
    bool ShowRateUs() override {
        calls.push_back("ShowRateUs");
        return rateUsShown;
    }
    bool IsPrivacyConsentRequired() const override { return privacyRequired; }
    // Stays true after RevokePrivacyConsent, which only records the call.
    bool HasPrivacyConsent() const override { return true; }
    void RevokePrivacyConsent() override { calls.push_back("RevokePrivacyConsent"); }

    void LevelStarted(int l) override { calls.push_back("LevelStarted " + std::to_string(l)); }
    void LevelCompleted(int l, int s) override { Add("LevelCompleted", l, s); }
    void LevelFailed(int l, int s) override { Add("LevelFailed", l, s); }
    // Only the name is kept; the parameters cannot be checked through `calls`.
    void CustomEvent(const std::string& name, const AnalyticsParams&) override {
        calls.push_back("Custom " + name);
    }
    void ItemGained(const std::string& i, int c, int s) override { Add("ItemGained " + i, c, s); }
    void ItemLost(const std::string& i, int c, int s) override { Add("ItemLost " + i, c, s); }
    // The text argument moves ahead of the numbers: (50, 300, "shop") is recorded as "Income shop
    // 50 300".
    void SoftCurrencyIncome(int a, int t, const std::string& p) override { Add("Income " + p, a, t); }
    void SoftCurrencySpend(int a, int t, const std::string& p) override { Add("Spend " + p, a, t); }

protected:
    // A derived class that overrides Awake must still register, or the game will not find this
    // fake.
    void Awake() override { Publisher::Register(this); }

private:
    void Add(const std::string& what, int a, int b) {
        calls.push_back(what + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

}  // namespace testing_support
