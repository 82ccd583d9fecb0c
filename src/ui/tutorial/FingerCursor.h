// FingerCursor: a hand that follows the player's finger while it swipes and fades away with
// a little drift when the finger lifts, so that recorded play is easy to follow. It shows
// only when the player has switched the hand preview on (the stored HandOn, the title
// screen's toggle), and only while a level is being played (from the sausage's set-up to the
// victory or defeat).
//
// The fade runs on real time: it takes HandFadeDuration seconds whatever the frame rate and
// the game's time scale. Every position (the press, the holds, the lift and the drift) is a
// screen point in pixels, the space the touches come in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class PlayerController;

class FingerCursor final : public engine::Component {
public:
    static constexpr const char* TypeName = "FingerCursor";
    void fields(engine::Fields& f);

    bool GameInProgress() const { return _gameInProgress; }
    bool Fading() const { return _fading; }
    /// The hand's opacity now (0 when there is no hand).
    float Alpha() const;
    /// The hand's screen point in pixels.
    engine::Vec2 Position() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnStartGame();
    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);
    void OnTouchStarted(engine::Vec2 point);
    void OnTouchHeld(engine::Vec2 point);
    void OnTouchEnded(engine::Vec2 point);
    void OnLevelEnd();
    void OnVictory(bool isStage);
    void Subscribe();
    void Unsubscribe();
    void Place(engine::Vec2 point, float scale, float alpha);

    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Ref<engine::ui::CanvasGroup> _group;
    bool _waitingForStart = false;
    bool _initialized = false;  // listening to the touches and the level's end
    bool _gameInProgress = false;
    bool _swipe = false;
    bool _fading = false;
    float _fadeT = 0;
    engine::Vec2 _at{0, 0};
    engine::Vec2 _lastPos{0, 0};
    engine::Vec2 _drift{0, 0};
};
