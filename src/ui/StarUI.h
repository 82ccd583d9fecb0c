// StarUI: the row of three stars a lives level shows, with a counter for three-star
// finishes. Each time it is shown every star is lit again; the lives mechanic switches
// them off (StarElement::SetActive) as the sausage loses lives.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/StarElement.h"

class PlayerController;

class StarUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "StarUI";
    void fields(engine::Fields& f);

    /// The player's sausage found when created (null when the level has none).
    PlayerController* Player() const { return _player.Get(); }
    /// Lives seen last (−1 until the mechanic reports some).
    int LastLives() const { return _lastLives; }

private:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<StarElement> _starFirst, _starSecond, _starThird;
    engine::Ref<engine::ui::Text> _threeStarsCounter;
    engine::Ref<engine::Animator> _threeStarsCounterAnimator;
    engine::Curve _fadeCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Ref<PlayerController> _player;
    int _startLives = 3;
    int _lastLives = -1;
};
