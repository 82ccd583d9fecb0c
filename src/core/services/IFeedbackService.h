// Haptic feedback presets.
#pragma once

enum class FeedbackHapticTypes : int;

class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;
    virtual void Haptic(FeedbackHapticTypes type) = 0;
    /// As Haptic, subject to the rate limits.
    virtual void HapticLimited(FeedbackHapticTypes type) = 0;
};
