// PresentBox: the present in the gift render box. Its "Show" animation calls PlayParticles
// as the lid flies off: confetti, the gift's (or the chest's) sound and a heavy haptic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/ParticleSystem.h"

namespace Tavro::Engine {

class PresentBox final : public engine::Component {
public:
    static constexpr const char* TypeName = "PresentBox";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<PresentBox>& m);

    void PlayParticles();
    int Played() const { return _played; }

private:
    engine::Ref<engine::ParticleSystem> _particles;
    bool _isGift = true;
    int _played = 0;
};

}  // namespace Tavro::Engine
