// WinPlaneController: a decoration shown when the level is won (its particles, its sprite
// and its animation from the start).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Animation;
class Drawable;
class GameObject;
}  // namespace engine

class WinPlaneController final : public engine::Component {
public:
    static constexpr const char* TypeName = "WinPlaneController";
    void fields(engine::Fields& f);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVictory(bool isStage);

    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::Drawable> _sprite;
    engine::Ref<engine::Animation> _animation;
};
