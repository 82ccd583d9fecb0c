// Haptic feedback presets.
#pragma once

#include "src/core/services/FeedbackHapticTypes.h"

class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;
    /// Plays the vibration of `type` now, when the player allows vibration.
    virtual void Haptic(FeedbackHapticTypes type) = 0;
    /// As Haptic, subject to the rate limits.
    virtual void HapticLimited(FeedbackHapticTypes type) = 0;
};
