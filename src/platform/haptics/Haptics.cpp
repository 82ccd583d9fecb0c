/*
 * Records each vibration, then tries to rumble a game controller. Play and PlayTransient go
 * through Record before RumbleController, so the count, the last play and the log line are the
 * same with or without hardware. One shared State holds that record, the open controller and the
 * flags that limit SDL's set-up to one attempt. No controller is looked for until
 * EnableController(true) has been called.
 */
#include "src/platform/haptics/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "src/core/Debug.h"

namespace {

struct Rumble {
    float low;   // the heavy, slow motor
    float high;  // the light, fast motor
    std::uint32_t ms;
};

// Strengths run from 0 to 1. Light leans on the fast motor and Soft on the slow one; a value
// outside the enum gives no rumble.
Rumble PresetRumble(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light:
            return {0.15f, 0.45f, 25};
        case HapticPreset::Medium:
            return {0.45f, 0.6f, 40};
        case HapticPreset::Heavy:
            return {0.9f, 0.8f, 60};
        case HapticPreset::Soft:
            return {0.35f, 0.1f, 45};
    }
    return {0, 0, 0};
}

// subsystemTried marks the attempt and subsystemReady its result, so a failed set-up is neither
// repeated nor logged again until Shutdown clears both.
struct State {
    std::int64_t played = 0;
    HapticPlay last;
    bool controllerEnabled = false;
    bool subsystemTried = false;
    bool subsystemReady = false;
    SDL_GameController* controller = nullptr;
    bool warnedNoRumble = false;
};

State& S() {
    static State s;
    return s;
}

// The finite test is needed because std::clamp would let NaN through. Infinity becomes 0 as well,
// not 1.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

/// The open controller, opening the first one found (lazily, and again after an unplug).
SDL_GameController* Controller() {
    State& s = S();
    if (!s.controllerEnabled) return nullptr;
    if (!s.subsystemTried) {
        s.subsystemTried = true;
        s.subsystemReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!s.subsystemReady)
            Debug::Log(std::string("Haptic: no game controller support: ") + SDL_GetError());
    }
    if (!s.subsystemReady) return nullptr;
    // An unplugged controller leaves an open handle behind; closing it lets the search below take
    // another one.
    if (s.controller && !SDL_GameControllerGetAttached(s.controller)) {
        SDL_GameControllerClose(s.controller);
        s.controller = nullptr;
    }
    // While none is open, the search runs again at each vibration, so a controller connected later
    // can be found.
    if (!s.controller) {
        for (int i = 0, n = SDL_NumJoysticks(); i < n && !s.controller; ++i)
            if (SDL_IsGameController(i)) s.controller = SDL_GameControllerOpen(i);
        if (s.controller) {
            const char* name = SDL_GameControllerName(s.controller);
            Debug::Log(std::string("Haptic: rumbling game controller ") + (name ? name : "(unnamed)"));
        }
    }
    return s.controller;
}

void RumbleController(const Rumble& r) {
    SDL_GameController* c = Controller();
    if (!c) return;
    // Maps 0..1 to SDL's 16-bit range: 0.45 becomes 29491.
    auto motor = [](float v) { return Uint16(std::lround(Clamp01(v) * 0xFFFF)); };
    // The warning is logged once per run; Shutdown does not reset its flag.
    if (SDL_GameControllerRumble(c, motor(r.low), motor(r.high), r.ms) != 0 && !S().warnedNoRumble) {
        S().warnedNoRumble = true;
        Debug::Log(std::string("Haptic: the controller does not rumble: ") + SDL_GetError());
    }
}

void Record(const HapticPlay& play, const std::string& line) {
    State& s = S();
    ++s.played;
    s.last = play;
    Debug::Log(line);
}

}  // namespace

const char* Haptics::PresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light:
            return "LightImpact";
        case HapticPreset::Medium:
            return "MediumImpact";
        case HapticPreset::Heavy:
            return "HeavyImpact";
        case HapticPreset::Soft:
            return "SoftImpact";
    }
    return "?";
}

void Haptics::Play(HapticPreset preset) {
    HapticPlay play;
    play.preset = preset;
    Record(play, std::string("Haptic: ") + PresetName(preset));
    RumbleController(PresetRumble(preset));
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    HapticPlay play;
    play.transient = true;
    play.intensity = Clamp01(intensity);
    play.sharpness = Clamp01(sharpness);
    char line[64];
    std::snprintf(line, sizeof line, "Haptic: Transient %.2f %.2f", play.intensity, play.sharpness);
    Record(play, line);
    // Sharpness moves the strength from the slow motor to the fast one.
    RumbleController({play.intensity * (1 - play.sharpness), play.intensity * play.sharpness, 20});
}

std::int64_t Haptics::PlayedCount() {
    return S().played;
}

HapticPlay Haptics::Last() {
    return S().last;
}

// Clears the count and the last play only; the controller and its flags are left as they are.
void Haptics::ResetRecord() {
    S().played = 0;
    S().last = HapticPlay{};
}

void Haptics::EnableController(bool enabled) {
    S().controllerEnabled = enabled;
    // Disabling closes the controller at once, while enabling opens nothing until the next
    // vibration.
    if (!enabled) Shutdown();
}

void Haptics::Shutdown() {
    State& s = S();
    if (s.controller) SDL_GameControllerClose(s.controller);
    s.controller = nullptr;
    // The quit balances a successful init only. As controllerEnabled is untouched, a vibration
    // after a direct Shutdown call sets everything up again.
    if (s.subsystemReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.subsystemTried = s.subsystemReady = false;
}
