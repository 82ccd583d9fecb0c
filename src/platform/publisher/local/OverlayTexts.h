// OverlayTexts: the words the offline SDK's overlays (advert card, rating prompt) show. The
// SDK knows no language of its own: the game's localisation hands in its lookup and the
// label font when it starts, and takes them back when it goes. Without one (tools, tests
// that run no localisation) the English fallbacks are shown. Never an internal name.
#pragma once

#include <functional>
#include <string>

namespace OverlayTexts {

/// The font faces to draw with: a file per weight (empty: DejaVu) and a collection index.
struct Face {
    std::string regular;
    std::string bold;
    int index = 0;
};

struct Source {
    /// The text of an id in the current language; empty when the id has none.
    std::function<std::string(const std::string& id)> text;
    std::function<Face()> face;
};

void SetSource(Source source);
void ClearSource();
/// The text of `id`, or `fallback` when there is no source or it has no text for `id`.
std::string Get(const std::string& id, const std::string& fallback);
/// The faces of the current language (DejaVu without a source).
Face CurrentFace();

/// A font size at most `size` at which `text` is no wider than `maxWidth` in `font`
/// (translations run longer than the English the card was laid out for).
float FitSize(const std::string& text, const std::string& font, int fontIndex, float size, float maxWidth);

/// The localisation id saying what a rewarded advert of `placement` is for ("" when unknown).
std::string PurposeId(const std::string& placement);

}  // namespace OverlayTexts
