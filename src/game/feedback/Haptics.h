// Haptics: the vibration presets gameplay code asks for, played through the feedback
// service when it exists (skipped otherwise).
#pragma once

#include "src/core/Services.h"

namespace Haptics {

// The feedback service's preset numbers.
inline constexpr int LightImpact = 0;
inline constexpr int MediumImpact = 1;
inline constexpr int HeavyImpact = 2;

/// Plays a preset now.
inline void Play(int type) {
    if (IFeedbackService* f = Services::Feedback()) f->Haptic(static_cast<FeedbackHapticTypes>(type));
}
/// Plays a preset subject to the service's rate limits.
inline void PlayLimited(int type) {
    if (IFeedbackService* f = Services::Feedback()) f->HapticLimited(static_cast<FeedbackHapticTypes>(type));
}

}  // namespace Haptics
