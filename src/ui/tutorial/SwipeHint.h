// SwipeHint: the tutorial's hand. It shows a swipe from the player's sausage, over and over:
// the hand comes down on the sausage, presses, drags along `_swipe` leaving a faint path,
// lets go and fades, rests, and starts again. It runs on real time, so a slowed or stopped
// game clock cannot freeze the lesson, and it steps aside while the player's own finger is
// down. Nothing here takes a touch: every graphic of the hint lets presses through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

class PlayerController;

class SwipeHint final : public engine::Component {
public:
    static constexpr const char* TypeName = "SwipeHint";
    void fields(engine::Fields& f);

    /// Where the hand stands in its cycle at `t` real seconds into it: 0..1 along the swipe,
    /// its opacity and its scale.
    struct Pose {
        float along = 0, alpha = 0, scale = 1;
    };
    Pose PoseAt(float t) const;
    float CycleSeconds() const;
    /// The swipe in screen pixels for a screen of `screen` pixels (swipe units are the
    /// screen's shorter side, as for the sausage's own swipes).
    engine::Vec2 SwipePixels(engine::Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);
    void OnTouchStarted(engine::Vec2 point);
    void OnTouchEnded(engine::Vec2 point);
    void Hide();

    engine::Ref<engine::ui::RectTransform> _hand;
    engine::Ref<engine::ui::CanvasGroup> _group;
    engine::Ref<engine::ui::UILineRenderer> _path;
    engine::Vec2 _swipe{0.12f, 0.25f};  // swipe units: x right, y up
    float _appearSeconds = 0.3f, _pressSeconds = 0.2f, _dragSeconds = 0.75f;
    float _releaseSeconds = 0.3f, _restSeconds = 0.45f;
    float _pressedScale = 0.82f;

    engine::Ref<engine::Transform> _body;
    bool _fingerDown = false;
    float _t = 0;
};
