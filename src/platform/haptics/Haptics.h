// Haptics: the vibration backend. A phone would drive its motor here; on the desktop it
// rumbles the first connected game controller through SDL, where there is one (opened on
// the first vibration, looked for again when it is unplugged), and always records what it
// played: a log line ("Haptic: LightImpact", "Haptic: Transient 0.40 0.35") and a counter,
// since a desktop has no vibration motor of its own. The controller is used only when
// enabled (the windowed game enables it; headless runs and tests do not touch SDL).
#pragma once

#include <cstdint>
#include <string>

/// The impact presets of the haptics backend.
enum class HapticPreset { Light, Medium, Heavy, Soft };

/// One vibration as played.
struct HapticPlay {
    bool transient = false;
    HapticPreset preset = HapticPreset::Light;  // when not transient
    float intensity = 0;                        // 0..1
    float sharpness = 0;                        // 0..1
};

class Haptics {
public:
    /// Plays an impact preset.
    static void Play(HapticPreset preset);
    /// Plays a short transient vibration; intensity and sharpness are clamped to 0..1.
    static void PlayTransient(float intensity, float sharpness);

    /// Vibrations played since start-up (or the last ResetRecord).
    static std::int64_t PlayedCount();
    /// The last vibration played (meaningful when PlayedCount() > 0).
    static HapticPlay Last();
    static void ResetRecord();

    /// Lets the backend rumble a game controller (off by default).
    static void EnableController(bool enabled);
    /// Closes the controller, if one is open.
    static void Shutdown();

    static const char* PresetName(HapticPreset preset);
};
