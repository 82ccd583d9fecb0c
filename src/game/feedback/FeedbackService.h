// FeedbackService: short vibrations when the player's setting allows them. Frequent
// sources (collisions, coins arriving in the counter) use HapticLimited, which plays a
// light, medium or heavy impact only when its type's delay has passed since the last
// limited one of that type (0.1 s, 0.3 s, 0.3 s of game time); other types never play
// through it. The pop-it toy's transient draws its intensity and sharpness from the ranges
// in the game settings.
#pragma once

#include <array>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/services/IFeedbackService.h"

namespace GameManagement {

class FeedbackService final : public engine::Component, public IFeedbackService {
public:
    static constexpr const char* TypeName = "FeedbackService";
    static inline engine::Ref<FeedbackService> Instance;

    /// The rate limit of one type.
    struct LimitInfo {
        float LastActivationTime = -std::numeric_limits<float>::infinity();  // game time
        float Delay = 0;                                                     // seconds
    };

    /// Plays the vibration of `type` now, unless the player switched vibration off.
    void Haptic(FeedbackHapticTypes type) override;
    /// Plays it only when its type's delay has passed since the last limited one; the time
    /// is recorded even when vibration is off.
    void HapticLimited(FeedbackHapticTypes type) override;

    const LimitInfo& Limit(int index) const { return _limitInfo[std::size_t(index)]; }

private:
    void Awake() override;
    void OnDestroy() override;

    std::array<LimitInfo, 3> _limitInfo{};
};

}  // namespace GameManagement
