// BlobShadow: a soft dark ellipse on the front edge of the surface under an object, so that
// a sausage or a loose object reads as standing on (or hovering over) a platform. Each frame
// a ray goes straight down from the object (ignoring its own layer and triggers); the blob
// sits on the front face of what it hits, just under the top edge, and shrinks and fades as
// the object rises. Drawing only: the ray is a query and nothing is moved but the blob.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
class PlayerController;

class BlobShadow final : public engine::Component {
public:
    static constexpr const char* TypeName = "BlobShadow";
    void fields(engine::Fields& f);

    /// Whether the blob is drawn this frame, and where.
    bool Shown() const;
    engine::Vec3 BlobPosition() const;
    float BlobWidth() const { return _shownWidth; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    float _width = 2;          // world units at contact (a sausage measures its own body)
    float _height = 0.7f;      // world units of the ellipse's height
    float _maxDistance = 10;   // world units above the surface where it is gone
    float _alpha = 0.3f;
    float _surfaceZ = -2.06f;  // just in front of the blocks' front faces (4 units deep)
    int _ignoreLayer = 8;      // the sausage's own bodies
    std::string _material = "materials/BlobShadow.json";

    engine::Ref<PlayerController> _sausage;
    engine::Ref<engine::GameObject> _blob;
    engine::Ref<engine::MeshRenderer> _renderer;
    float _shownWidth = 0;
};
