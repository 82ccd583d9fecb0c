// FortuneItem: one segment of the fortune wheel. It holds either a coin sum or a gift; a
// new deal shrinks the segment away, swaps its content and grows it back.
#pragma once

#include <string>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tavro::Engine {

class FortuneItem final : public engine::Component {
public:
    static constexpr const char* TypeName = "FortuneItem";
    void fields(engine::Fields& f);

    /// Deals a coin sum: the segment shrinks, shows `count` and grows back.
    void SetupAsCoins(int count);
    /// Deals a gift.
    void SetupAsGift();
    /// Starts the winner's blink: `_blink` switches on and off every `delay` seconds until the next deal.
    void Blink(float delay);

    bool IsGift() const { return _isGift; }
    void SetIsGift(bool gift) { _isGift = gift; }
    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }
    /// The kind of the last deal, even while the segment is still shrinking before it shows it.
    bool DealtAsGift() const { return _phase == Phase::Hide ? _nextGift : _isGift; }
    /// The deal's shrink and grow are still running.
    bool Dealing() const { return _phase != Phase::Idle; }

private:
    enum class Phase { Idle, Hide, Show };
    void Awake() override;
    void Update() override;
    void Deal(bool gift, int coins);
    void ApplyKind();
    void SetScale(float s);

    engine::Ref<engine::ui::Text> _coinText;
    engine::Ref<engine::ui::Image> _back;  // the segment's background: white behind a gift
    engine::Color _defaultColor{1, 1, 1, 1};
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _coinBlock, _giftBlock, _blink;
    engine::Curve _hideCurve = engine::Curve::Linear(0, 1, 1, 0);
    engine::Curve _showCurve = engine::Curve::Linear(0, 0, 1, 1);
    float _hideDuration = 0.5f, _showDuration = 1.0f;
    bool _isGift = false;
    int _coins = 0;
    bool _nextGift = false;
    int _nextCoins = 0;
    Phase _phase = Phase::Idle;
    float _t = 0;
    float _blinkDelay = 0, _blinkClock = 0;
    bool _blinking = false;
};

}  // namespace Tavro::Engine
