// DynamicMeshRenderer: draws a mesh that code writes (a surface that moves every frame, a
// shape no built-in mesh makes), in its object's space with its material. The writer
// either changes Mesh() in place and calls MeshData::Finish(), or hands a builder that is
// called when the renderer is drawn, at most once a frame (so a run that draws nothing
// builds nothing). The backend streams the mesh.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Drawable.h"
#include "engine/render/MeshData.h"

namespace engine {

class DynamicMeshRenderer final : public Drawable {
public:
    static constexpr const char* TypeName = "DynamicMeshRenderer";
    using Builder = std::function<void(MeshData&)>;

    DynamicMeshRenderer() : _mesh(std::make_shared<MeshData>()) {}
    void fields(engine::Fields& f);

    MeshData& Mesh() { return *_mesh; }
    const MeshData& Mesh() const { return *_mesh; }
    /// Rewrites the mesh before it is drawn (once a frame); the builder calls Finish().
    void SetBuilder(Builder builder) { _builder = std::move(builder); }

    void Collect(DrawContext& ctx) override;

private:
    std::shared_ptr<MeshData> _mesh;
    Builder _builder;
    std::int64_t _builtFrame = -1;
};

}  // namespace engine
