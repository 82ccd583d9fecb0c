// SurpriseBox: the surprise-box scene's own part. A box waits for the player to tap it a
// few times, bursts open, and the model placed in it rises out while a rig turns it for
// show; then the unlock box service is told the opening is over.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Tavro::Engine {

/// What the box presents: a new level mechanic or a new location.
enum class UnlockBoxItem : int { Mechanic = 0, Location = 1 };

class SurpriseBox final : public engine::Component {
public:
    static constexpr const char* TypeName = "SurpriseBox";
    static inline engine::Ref<SurpriseBox> Instance;
    static constexpr const char* SURPRISE_BOX_ANIMATOR_SHOW_BOX_ANIMATION = "Default_surpriseBox";
    static constexpr const char* SURPRISE_BOX_ANIMATOR_TAP_TRIGGER = "Tap";
    static constexpr const char* SURPRISE_BOX_ANIMATOR_OPEN_TRIGGER = "Open";
    static constexpr const char* ROTATE_ANIMATOR_DELAY_TRIGGER = "Delay";
    void fields(engine::Fields& f);

    /// Places `model` (hidden) in the box and starts the opening; `onOpen` runs once, when
    /// the model has been shown for the collect delay. A null model opens an empty box.
    void Setup(engine::GameObject* model, UnlockBoxItem itemType, std::function<void()> onOpen);
    /// Shows the model.
    void Show();
    /// Destroys everything placed in the box.
    void Clear();

    /// One tap on the box (what a finger going down anywhere does while the box waits).
    void Tap();

    int TapsCount() const { return _tapsCount; }
    int Taps() const { return _taps; }
    /// The box has burst open (the model is on its way out).
    bool Opened() const { return _opened; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    engine::Routine Opening(UnlockBoxItem itemType);
    void SetTapHint(bool shown);

    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::Animator> _rotateAnimator, _surpriseBoxAnimator, _spawnPointAnimator;
    engine::Ref<engine::GameObject> _burst;  // the confetti shown as the box bursts
    int _tapsCount = 2;
    float _spawnObjectDelay = 2;
    float _showCollectButtonDelay = 1.5f;

    engine::Ref<engine::GameObject> _spawnedObject;
    engine::Vec3 _originalSpawnPointPosition{0};
    engine::Quat _originalSpawnPointRotation{1, 0, 0, 0};
    std::function<void()> _onOpen;
    engine::RoutineHandle _opening;
    int _taps = 0;
    bool _waiting = false, _opened = false;
};

}  // namespace Tavro::Engine
