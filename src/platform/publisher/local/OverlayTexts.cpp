/*
 * Keeps one process-wide Source of callbacks, which Get and CurrentFace ask again on every call,
 * so nothing is cached here. SetSource and ClearSource replace it as a whole.
 */
#include "src/platform/publisher/local/OverlayTexts.h"

#include <utility>

#include "engine/render/UiDrawList.h"
#include "engine/ui/TextLayout.h"

namespace OverlayTexts {
namespace {
Source& Current() {
    static Source source;
    return source;
}
}  // namespace

void SetSource(Source source) {
    Current() = std::move(source);
}

void ClearSource() {
    Current() = Source{};
}

std::string Get(const std::string& id, const std::string& fallback) {
    const Source& s = Current();
    if (!s.text) return fallback;
    std::string text = s.text(id);
    // An empty answer counts as no text, so a missing translation shows the fallback and not a
    // blank label.
    return text.empty() ? fallback : text;
}

Face CurrentFace() {
    const Source& s = Current();
    return s.face ? s.face() : Face{};
}

float FitSize(const std::string& text, const std::string& font, int fontIndex, float size, float maxWidth) {
    if (text.empty() || size <= 0 || maxWidth <= 0) return size;
    engine::ui::FontFace face{font.empty() ? engine::fonts::Regular : font, fontIndex};
    float width = engine::ui::TextLayout::Measure(text, face, size);
    // Takes width as proportional to size: text 900 wide at size 60 with 760 allowed gets 60 * 760
    // / 900, about 50.7.
    return width > maxWidth ? size * maxWidth / width : size;
}

std::string PurposeId(const std::string& placement) {
    // Placement ids name the reward; the player reads what it is for, never the id.
    struct Word {
        const char* part;
        const char* id;
    } words[] = {{"skip", "advert_for_skip"}, {"spin", "advert_for_spin"}, {"keys", "advert_for_keys"},
                 {"item", "advert_for_skin"}, {"coins", "advert_for_coins"}};
    // The first match in table order wins, so a placement holding both "skip" and "coins" gives
    // advert_for_skip.
    for (const Word& w : words)
        if (placement.find(w.part) != std::string::npos) return w.id;
    return "";
}

}  // namespace OverlayTexts
