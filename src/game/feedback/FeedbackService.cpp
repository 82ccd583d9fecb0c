/*
 * Turns feedback types into calls to the haptics layer. Haptic checks the player's setting and
 * plays at once, while HapticLimited first applies a time limit per type and then goes through
 * Haptic, so the setting holds for both.
 */
#include "src/game/feedback/FeedbackService.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/platform/haptics/Haptics.h"

namespace GameManagement {

void FeedbackService::Awake() {
    Instance = this;
    Services::Register<IFeedbackService>(this);
    // The slots are indexed by the enum's value in HapticLimited, so their order must match it.
    // Minus infinity lets the first request of each type through at any game time.
    _limitInfo = {LimitInfo{-std::numeric_limits<float>::infinity(), 0.1f},
                  LimitInfo{-std::numeric_limits<float>::infinity(), 0.3f},
                  LimitInfo{-std::numeric_limits<float>::infinity(), 0.3f}};
}

void FeedbackService::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void FeedbackService::Haptic(FeedbackHapticTypes type) {
    // Read on every call, so a changed setting applies from the next vibration.
    if (!Tavro::Storage::Storage::Data().HapticOn) return;
    switch (type) {
        case FeedbackHapticTypes::LightImpact:
            Haptics::Play(HapticPreset::Light);
            break;
        case FeedbackHapticTypes::MediumImpact:
            Haptics::Play(HapticPreset::Medium);
            break;
        case FeedbackHapticTypes::HeavyImpact:
            Haptics::Play(HapticPreset::Heavy);
            break;
        case FeedbackHapticTypes::SoftImpact:
            Haptics::Play(HapticPreset::Soft);
            break;
        case FeedbackHapticTypes::PopitImpact: {
            const PopitHapticSettings& p = Configs::Game.Get().PopitHapticSettings;
            float intensity = engine::Random::Range(p._minIntensity, p._maxIntensity);
            float sharpness = engine::Random::Range(p._minSharpness, p._maxSharpness);
            Haptics::PlayTransient(intensity, sharpness);
            break;
        }
        default:
            break;  // not a vibration the game knows
    }
}

void FeedbackService::HapticLimited(FeedbackHapticTypes type) {
    int index = int(type);
    if (index < 0 || index >= int(_limitInfo.size())) return;  // only the three impacts have limits
    LimitInfo& limit = _limitInfo[std::size_t(index)];
    float now = engine::Time::time();
    // With a delay of 0.1 and a last activation at 5.0, a request at 5.05 is dropped and one at
    // 5.2 plays. Dropped requests leave the time alone, so a steady stream is thinned out rather
    // than blocked.
    if (now > limit.LastActivationTime + limit.Delay) {
        Haptic(type);
        limit.LastActivationTime = now;
    }
}

}  // namespace GameManagement
