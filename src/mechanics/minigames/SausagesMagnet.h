// SausagesMagnet: keeps a level's player sausages together. Every sausage it found when it
// first ran (never a bot), other than the main one, is pulled towards the sausages' centre
// each physics step with an acceleration of `_magnetPower` times the distance (mass plays no
// part); a sausage on the fork, or switched off, is left alone.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

class PlayerController;

class SausagesMagnet final : public engine::Component {
public:
    static constexpr const char* TypeName = "SausagesMagnet";
    void fields(engine::Fields& f);

    /// The middle of the sausages the magnet holds that are in play (the point the cameras
    /// keep in view); the magnet's own position before any are.
    engine::Vec3 SausagesCenter() const;
    int SausageCount() const { return int(_sausages.size()); }

private:
    void Start() override;
    void FixedUpdate() override;
    bool Pulled(const PlayerController& sausage) const;

    float _magnetPower = 2;
    engine::Ref<PlayerController> _mainSausage;
    std::vector<engine::Ref<PlayerController>> _sausages;
};
