// The kinds of vibration the game asks for. The first three have rate limits.
#pragma once

enum class FeedbackHapticTypes : int {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    SoftImpact = 3,
    PopitImpact = 4,
};
