// MultiplierBoxUI: the victory screen's multiplier row. An arrow runs back and forth along
// the track above the boxes (faster in the middle of the track); stopping it picks the box
// under it, and the arrow (an ElasticArrow) swings out. A box's border is its right edge
// mapped onto the track's 0..1.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/ElasticArrow.h"
#include "src/ui/MultiplierImageUI.h"

class MultiplierBoxUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "MultiplierBoxUI";
    void fields(engine::Fields& f);

    int Coins = 0;
    bool Stoped = false;
    /// Raised each frame while running with (coins, coins × current multiplier).
    engine::Event<int, int> OnValues;

    /// The multiplier of the box under the arrow; with stop, the arrow stops on it.
    int GetCurrentMultiplier(bool stop);
    /// The arrow's place on the track, 0..1.
    float Position() const { return _timeDelta; }
    void SetPosition(float t) { _timeDelta = t; }
    /// Index of the box under the arrow (the later box on a shared border).
    int CurrentIndex() const;
    /// Recomputes the box borders from the laid-out row.
    void ComputeBorders();
    /// Each box's right edge on the track's 0..1, in box order.
    const std::vector<float>& Borders() const { return _borders; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<ElasticArrow> _arrow;
    engine::Ref<engine::ui::RectTransform> _lineAreaRect;
    float _minSpeed = 1, _maxSpeed = 5;
    std::vector<engine::Ref<MultiplierImageUI>> _multipliers;
    std::vector<float> _borders;
    float _timeDelta = 0;
    float _sing = 1;
    int _framesShown = 0;
};
