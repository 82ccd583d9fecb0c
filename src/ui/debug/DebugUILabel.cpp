/*
 * Starts a routine that raises the row's height step by step and waits for the layout between
 * steps, giving up at once when there is no text or no rectangle.
 */
#include "src/ui/debug/DebugUILabel.h"

#include "engine/data/FieldCodecs.h"
#include "engine/ui/RectTransform.h"

engine::Routine DebugUILabel::Grow() {
    engine::ui::Text* text = _text ? _text.Get() : gameObject().GetComponentInChildren<engine::ui::Text>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!text || !rect) co_return;
    float last = -1;
    int still = 0;
    for (;;) {
        co_await engine::EndOfFrame();  // after the layout sized the text
        if (!_text && !text) co_return;
        const float size = text->ResolvedFontSize();
        if (size >= _targetFontSize) co_return;
        // A changed size resets the count, so the eleventh repeat of the same size in a row ends
        // the growth.
        still = size == last ? still + 1 : 0;
        if (still > STILL_FRAMES) co_return;
        last = size;
        rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + GROW_PER_FRAME});
    }
}

void DebugUILabel::fields(engine::Fields& f) { f("_targetFontSize", _targetFontSize)("_text", _text); }
