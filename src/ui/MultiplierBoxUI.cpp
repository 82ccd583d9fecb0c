/*
 * Moves a position back and forth over 0..1 and maps it to a box through the borders, which share
 * their indices with `_multipliers`. Each running frame moves the position, updates the arrow and
 * then raises the coin values, so listeners get the multiplier of the new place. Stopping freezes
 * the position and highlights its box until the object is enabled again.
 */
#include "src/ui/MultiplierBoxUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Counters.h"

void MultiplierBoxUI::Awake() {
    // Only direct children count, and their order is the box order the borders rely on.
    for (engine::Transform* child : transform().children())
        if (auto* box = child->gameObject().GetComponent<MultiplierImageUI>()) _multipliers.emplace_back(box);
}

void MultiplierBoxUI::OnEnable() {
    Stoped = false;
    _timeDelta = 0;
    _sing = 1;
    _framesShown = 0;
    for (auto& m : _multipliers)
        if (m) m->SetDefault();
}

void MultiplierBoxUI::ComputeBorders() {
    _borders.clear();
    auto* row = GetComponent<engine::ui::RectTransform>();
    float rowWidth = row ? row->rect().width : 0;
    float track = _lineAreaRect ? _lineAreaRect->rect().width : rowWidth;
    float left = (rowWidth - track) / 2, right = rowWidth - left;
    // A row 1000 wide with a track of 800 gives left 100 and right 900, so a box edge at 400
    // becomes 300 / 800 = 0.375. A missing box still adds an entry, which keeps the indices
    // aligned.
    for (auto& m : _multipliers) {
        auto* r = m ? m->GetComponent<engine::ui::RectTransform>() : nullptr;
        // Box x measured from the row's left edge (boxes are anchored at the left).
        float edge = r ? r->anchoredPosition().x + r->rect().width * (1 - r->pivot().x) : 0;
        _borders.push_back(right > left ? std::clamp((edge - left) / (right - left), 0.0f, 1.0f) : 0.0f);
    }
}

// With borders 0.2, 0.4, 0.6 the place 0.3 gives box 1, and 0.4 matches both spans, so the later
// one, box 2, wins. Below the first border the index stays 0.
int MultiplierBoxUI::CurrentIndex() const {
    int index = 0;
    for (std::size_t i = 0; i + 1 < _borders.size(); ++i)
        if (_borders[i] <= _timeDelta && _timeDelta <= _borders[i + 1]) index = int(i) + 1;
    return index;
}

int MultiplierBoxUI::GetCurrentMultiplier(bool stop) {
    // A call that comes before the first layout pass in Update still needs one border for each
    // box.
    if (_borders.size() != _multipliers.size()) ComputeBorders();
    int index = CurrentIndex();
    if (stop) {
        Stoped = true;
        for (auto& m : _multipliers)
            if (m) m->SetSelected(false);
        if (index < int(_multipliers.size()) && _multipliers[std::size_t(index)])
            _multipliers[std::size_t(index)]->SetSelected(true);
    }
    // Without a box the factor is 1, which leaves the coins as they are.
    if (index >= int(_multipliers.size()) || !_multipliers[std::size_t(index)]) return 1;
    return _multipliers[std::size_t(index)]->Multiplier;
}

void MultiplierBoxUI::Update() {
    if (++_framesShown == 2) ComputeBorders();  // one frame after showing, once laid out
    const float dt = engine::Time::deltaTime();
    if (!Stoped) {
        // Fastest mid-track, slowest at the ends, so the ends (the small multipliers) linger.
        float mid = 1 - std::fabs(_timeDelta * 2 - 1);
        // With the default speeds this is 1 track length per second at the middle, 0.6 at a
        // quarter and 0.2 at the ends. It never reaches zero there, so the arrow can leave the
        // ends.
        float speed = (_minSpeed + (_maxSpeed - _minSpeed) * mid) * 0.2f;
        _timeDelta = std::clamp(_timeDelta + dt * speed * _sing, 0.0f, 1.0f);
        if (_timeDelta >= 1 && _sing > 0) _sing = -1;
        if (_timeDelta <= 0 && _sing < 0) _sing = 1;
    }
    // The arrow's animator places it on the track from _timeDelta; stopped, it swings out.
    if (_arrow) _arrow->UpdateArrow(dt, _timeDelta, Stoped);
    if (!Stoped) OnValues.Raise(Coins, Counters::Multiply(Coins, GetCurrentMultiplier(false)));
}

void MultiplierBoxUI::fields(engine::Fields& f) { f("_arrow", _arrow)("_lineAreaRect", _lineAreaRect)("_minSpeed", _minSpeed)("_maxSpeed", _maxSpeed); }
