// OnSizeChangedObject: lets scenery follow the player's size. Once the player sausage is
// initialised it listens to that sausage's size changes and fires OnDefaultSize or
// OnReduseSize (scene events the level author wires, e.g. a door that opens for a small
// sausage).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"
#include "src/player/sausage/SizeType.h"

namespace engine {
class Transform;
}
class PlayerController;

class OnSizeChangedObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "OnSizeChangedObject";
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnDefaultSize;
    engine::SceneEvent<> OnReduseSize;

private:
    void Start() override;
    void OnDestroy() override;
    void OnPlayerInitialized(PlayerController* player, engine::Transform*);
    void OnSizeChanged(SizeType type);

    engine::EventToken _initToken;
    bool _waiting = false;
    engine::Ref<PlayerController> _player;
    engine::EventToken _sizeToken;
};
