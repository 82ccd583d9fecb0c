/*
 * Decides whether an interstitial may be shown, from a count of level starts and a clock of
 * seconds played, both kept in a small file. Load restores them, LevelStarted and Played move them
 * on, Allows checks them against the rules, and Shown marks the moment on the play clock. File
 * errors are logged and not passed on, so play continues with the state in memory.
 */
#include "src/platform/publisher/local/InterstitialPacing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Paths.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"
#include "src/core/storage/AtomicFile.h"
#include "src/core/storage/JsonRecord.h"

namespace {
constexpr std::size_t MAX_BYTES = 4096;
constexpr double MAX_SECONDS = 1e9;  // ~30 years of play: anything beyond is a broken file

/// Values a hand-edited or damaged file may hold, brought back to ones that make sense.
InterstitialPacingState Sane(InterstitialPacingState s) {
    if (s.LevelStarts < 0) s.LevelStarts = 0;
    if (!std::isfinite(s.PlaySeconds) || s.PlaySeconds < 0 || s.PlaySeconds > MAX_SECONDS) s.PlaySeconds = 0;
    // -1 means none shown yet, which Allows takes as no gap to wait for. PlaySeconds is repaired
    // first because the next line compares with it.
    if (!std::isfinite(s.LastShownAt) || s.LastShownAt < 0) s.LastShownAt = -1;
    if (s.LastShownAt > s.PlaySeconds) s.LastShownAt = s.PlaySeconds;  // never in the future
    return s;
}
}  // namespace

std::string InterstitialPacing::Path() {
    return engine::Paths::persistentDataPath() + "/" + FILE_NAME;
}

void InterstitialPacing::Load() {
    _state = InterstitialPacingState{};
    try {
        std::optional<std::string> text = AtomicFile::Read(Path(), MAX_BYTES);
        if (!text) return;
        InterstitialPacingState read;
        JsonRecord::ReadRecord(JsonRecord::Json::parse(*text), read, false);
        _state = Sane(read);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Advert pacing file ") + Path() + " not read, starting afresh: " + e.what());
        _state = InterstitialPacingState{};
    }
}

void InterstitialPacing::Save() const {
    try {
        AtomicFile::Write(Path(), JsonRecord::WriteRecord(_state).dump() + "\n");
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Advert pacing file ") + Path() + " not written: " + e.what());
    }
}

void InterstitialPacing::LevelStarted() {
    ++_state.LevelStarts;
    Save();
}

void InterstitialPacing::Played(double seconds) {
    // Changes memory only; the total reaches the file with the next Save. The cap equals the limit
    // in Sane, so a very long total is not reset to 0 on loading.
    if (seconds > 0 && std::isfinite(seconds)) _state.PlaySeconds = std::min(MAX_SECONDS, _state.PlaySeconds + seconds);
}

bool InterstitialPacing::Allows(std::string& why) const {
    // The current start must be counted already: with 2 free starts, counts 1 and 2 are refused
    // and 3 passes. 0 turns the rule off.
    if (_rules.FreeLevelStarts > 0 && _state.LevelStarts <= _rules.FreeLevelStarts) {
        why = Format("level start {0} of the first {1}", _state.LevelStarts, _rules.FreeLevelStarts);
        return false;
    }
    // With 60 s between, an advert shown at 100 s of play blocks the next until 160 s.
    if (_state.LastShownAt >= 0 && _state.PlaySeconds - _state.LastShownAt < double(_rules.SecondsBetween)) {
        why = Format("{0} s of play since the last one, {1} s needed", int(_state.PlaySeconds - _state.LastShownAt),
                     _rules.SecondsBetween);
        return false;
    }
    return true;
}

void InterstitialPacing::Shown() {
    _state.LastShownAt = _state.PlaySeconds;
    Save();
}

void InterstitialPacingRules::fields(engine::Fields& f) { f("FreeLevelStarts", FreeLevelStarts)("SecondsBetween", SecondsBetween); }
