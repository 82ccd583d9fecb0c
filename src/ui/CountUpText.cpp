/*
 * Tells its own output from an owner's new text by comparing the label with _written and _target.
 * A text that matches neither becomes the target and restarts the count; each frame then splits
 * the target again and puts the eased number between its unchanged ends.
 */
#include "src/ui/CountUpText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/Text.h"

bool CountUpText::SplitNumber(const std::string& text, std::string& before, long long& number, std::string& after) {
    std::size_t start = 0;
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start]))) ++start;
    if (start == text.size()) return false;
    // Stopping at 15 digits keeps std::stoll within range; further digits stay in `after`. "Level
    // 12!" splits into "Level ", 12 and "!".
    std::size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && end - start < 15) ++end;
    before = text.substr(0, start);
    number = std::stoll(text.substr(start, end - start));
    after = text.substr(end);
    return true;
}

void CountUpText::OnEnable() {
    _fresh = true;
    _written.clear();
    _target.clear();
}

void CountUpText::LateUpdate() {
    auto* label = GetComponent<engine::ui::Text>();
    if (!label) return;
    const std::string current = label->text();
    std::string before, after;
    long long value = 0;
    if (current != _written && current != _target) {
        // A new text was written: count towards its number from what is on show.
        _target = current;
        if (!SplitNumber(_target, before, value, after)) {
            _shown = -1;
            _written = _target;
            return;
        }
        // _shown is -1 after a text without a number, so max makes the next count start at 0.
        _from = _fresh ? 0 : std::max(0LL, _shown);
        _to = value;
        _t = 0;
        _fresh = false;
    }
    if (!SplitNumber(_target, before, value, after)) return;
    _t += engine::Time::unscaledDeltaTime();
    float k = _duration > 0 ? std::min(_t / _duration, 1.0f) : 1.0f;
    // Fast at first, then slowing: at half the time a count from 0 to 100 already shows 75.
    float eased = 1 - (1 - k) * (1 - k);
    _shown = _from + static_cast<long long>(std::llround(double(_to - _from) * eased));
    _written = before + std::to_string(_shown) + after;
    label->SetText(_written);
}

void CountUpText::fields(engine::Fields& f) { f("_duration", _duration); }
