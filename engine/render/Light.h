// Light: the scene's one directional light (it shines along its transform's forward)
// with the soft ambient around it. Shadowed faces get the ambient alone, which the
// defaults keep at about half of a lit face: a friendly, never murky look.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/FramePlan.h"

namespace engine {

class Light final : public Component {
public:
    static constexpr const char* TypeName = "Light";
    void fields(engine::Fields& f);

    /// The first enabled light, or null (the renderer then uses a default light from the
    /// upper left).
    static Light* main();

    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i; }
    /// Ambient light from above (faces turned up) and from below.
    void SetAmbient(const Color& sky, const Color& ground) {
        _ambientSky = sky;
        _ambientGround = ground;
    }
    /// The light as the renderer uses it.
    LightSetup Setup() const;

private:
    Color _color = LightSetup{}.color;
    float _intensity = LightSetup{}.intensity;
    Color _ambientSky = LightSetup{}.ambientSky;
    Color _ambientGround = LightSetup{}.ambientGround;
};

}  // namespace engine
