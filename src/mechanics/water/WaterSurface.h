// WaterSurface: what the water looks like. The tinted volume (the front face of the box,
// deeper in colour towards the bottom) and the surface band along its top edge (a lighter
// front strip and the top face going back, which the tilted camera sees) follow one wave
// that moves along the surface with game time, so slow motion slows it too. The meshes are
// written in the water object's space whenever they are drawn; the water's own renderers
// choose the materials.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/render/DynamicMeshRenderer.h"

class WaterSurface final : public engine::Component {
public:
    static constexpr const char* TypeName = "WaterSurface";
    void fields(engine::Fields& f);

    /// The surface's height above the box's top at local x and game time t.
    float Wave(float x, float t) const;

private:
    void Start() override;
    void BuildVolume(engine::MeshData& mesh);
    void BuildSurface(engine::MeshData& mesh);

    engine::Ref<engine::DynamicMeshRenderer> _volume;
    engine::Ref<engine::DynamicMeshRenderer> _surface;
    float _waveHeight = 0.25f;
    float _waveLength = 5;
    float _waveSpeed = 1;
    float _bandHeight = 0.35f;
    /// Vertex colour at the bottom of the volume (the top is white: the material's tint).
    engine::Color _bottomColor{0.55f, 0.7f, 0.85f, 1.4f};
};
