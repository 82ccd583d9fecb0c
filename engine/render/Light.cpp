// Light: the directional light and ambient of the scene.
#include "engine/render/Light.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

// Finds the scene's light component and copies its state into the plain LightSetup that a frame
// plan carries.
Light* Light::main() {
    return FindObjectOfType<Light>();
}

LightSetup Light::Setup() const {
    LightSetup s;
    s.direction = glm::normalize(transform().forward());
    s.color = _color;
    s.intensity = _intensity;
    s.ambientSky = _ambientSky;
    s.ambientGround = _ambientGround;
    return s;
}

}  // namespace engine

// The key _ambientColor holds the sky colour; only the ground colour has a key that names its
// side.
void engine::Light::fields(engine::Fields& f) {
    f("_color", _color);
    f("_intensity", _intensity);
    f("_ambientColor", _ambientSky);
    f("_ambientGroundColor", _ambientGround);
}
