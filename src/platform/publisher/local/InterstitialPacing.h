// InterstitialPacing: how the offline SDK spaces its interstitials, as a real advertising SDK
// does (the game only says where one may go; how often one shows is the SDK's to decide).
// A fresh install shows none in its first level starts, then at most one per so many seconds
// of play. What that needs survives the run in ad_pacing.json in the data folder:
//   {"LevelStarts": 4, "PlaySeconds": 312.5, "LastShownAt": 250.0}
// A missing file is a fresh install; a broken one is logged and read as one too (the player
// sees fewer adverts, never more). Play time counts real seconds with no advert on screen.
#pragma once

#include <string>

#include "engine/data/FieldsFwd.h"

/// The rules, with their defaults in this one place (tests set their own).
struct InterstitialPacingRules {
    int FreeLevelStarts = 3;   // level starts of a fresh install that show no interstitial
    float SecondsBetween = 60;  // seconds of play from one interstitial to the next
    void fields(engine::Fields& f);
};

/// What the pacing remembers across runs.
struct InterstitialPacingState {
    int LevelStarts = 0;     // level starts since the install
    double PlaySeconds = 0;  // seconds of play since the install
    double LastShownAt = -1;  // PlaySeconds when the last interstitial showed; < 0: none yet

    template <class V>
    void visit(V& v) {
        v("LevelStarts", LevelStarts);
        v("PlaySeconds", PlaySeconds);
        v("LastShownAt", LastShownAt);
    }
};

class InterstitialPacing {
public:
    static constexpr const char* FILE_NAME = "ad_pacing.json";

    /// Reads the state of this run's data folder.
    void Load();
    /// Writes the state; a failure is logged and the state kept in memory.
    void Save() const;
    static std::string Path();

    void SetRules(const InterstitialPacingRules& rules) { _rules = rules; }
    const InterstitialPacingRules& Rules() const { return _rules; }
    const InterstitialPacingState& State() const { return _state; }

    /// A level started (counted and saved).
    void LevelStarted();
    /// Adds seconds of play (kept in memory; saved with the next change).
    void Played(double seconds);
    /// Whether an interstitial may show now; when not, `why` says so for the log.
    bool Allows(std::string& why) const;
    /// An interstitial showed now (recorded and saved).
    void Shown();

private:
    InterstitialPacingRules _rules;
    InterstitialPacingState _state;
};
