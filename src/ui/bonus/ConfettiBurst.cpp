/*
 * Animates short-lived copies of a hidden template image. Play creates the copies and records each
 * one in _flying with its own speed, spin and colour; Update then moves, turns and fades them, and
 * drops the finished ones from that list. Bursts share the list, and a bit's age alone decides
 * when it goes.
 */
#include "src/ui/bonus/ConfettiBurst.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ConfettiBurst::Awake() {
    if (_piece) _piece->SetActive(false);
}

void ConfettiBurst::Play() {
    if (!_piece) return;
    for (int i = 0; i < _count; ++i) {
        engine::GameObject* bit = engine::Instantiate(*_piece, &transform());
        if (!bit) continue;
        bit->SetActive(true);
        // 90 degrees is straight up. With the default spread of 70 the angles run from 20 to 160,
        // so each bit starts with some upward speed.
        const float angle = glm::radians(90 + engine::Random::Range(-_spread, _spread));
        const float speed = engine::Random::Range(_speedMin, _speedMax);
        Bit b;
        b.object = bit;
        b.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        b.spin = engine::Random::Range(-540.0f, 540.0f);
        // An empty palette gives white and keeps the index off an empty vector.
        b.color = _colors.empty() ? engine::Color{1, 1, 1, 1} : _colors[std::size_t(engine::Random::Range(0, int(_colors.size())))];
        if (auto* image = bit->GetComponent<engine::ui::Image>()) image->SetColor(b.color);
        if (auto* rect = bit->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        bit->transform().SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
        _flying.push_back(b);
    }
}

void ConfettiBurst::Update() {
    if (_flying.empty()) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // Survivors are packed to the front in place. kept never passes the bit being read, so no
    // unread bit is overwritten.
    std::size_t kept = 0;
    for (Bit& b : _flying) {
        b.age += dt;
        if (!b.object || b.age >= _lifetime) {
            if (b.object) engine::Object::Destroy(b.object.Get());
            continue;
        }
        // Air slows the bits, so they flutter down rather than drop like stones.
        b.velocity.y -= _gravity * dt;
        // The exponential makes the slowing independent of frame rate: about a fifth of the speed
        // is left after one second, gravity aside.
        b.velocity = b.velocity * std::exp(-1.6f * dt);
        if (auto* rect = b.object->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(rect->anchoredPosition() + b.velocity * dt);
        b.object->transform().Rotate({0, 0, b.spin * dt});
        // Full alpha until the last 0.4 seconds: with a lifetime of 1.8, age 1.6 gives half.
        const float fade = engine::math::Clamp01((_lifetime - b.age) / 0.4f);
        if (auto* image = b.object->GetComponent<engine::ui::Image>())
            image->SetColor({b.color.r, b.color.g, b.color.b, b.color.a * fade});
        _flying[kept++] = b;
    }
    _flying.resize(kept);
}

void ConfettiBurst::fields(engine::Fields& f) {
    f("_piece", _piece)("_colors", _colors)("_count", _count)("_speedMin", _speedMin)("_speedMax", _speedMax);
    f("_spread", _spread)("_gravity", _gravity)("_lifetime", _lifetime);
}
