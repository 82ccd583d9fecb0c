// AudioSystem: the world system through which the audio layer gets its frame (after
// LateUpdate, beside rendering).
#pragma once

#include "engine/core/World.h"

namespace engine {

class AudioSystem final : public WorldSystem {
public:
    void Render() override;
};

}  // namespace engine
