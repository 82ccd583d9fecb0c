/*
 * Looks at the live screen and works out the one point a player taking the free way would press
 * now, with a label for the report. NextFreeWayPress tries the publisher's overlay, then the
 * surprise box, then the best-ranked button a finger could really hit, and last the shop hint.
 * Nothing is pressed here and no result is kept between calls: the caller feeds the press and asks
 * again, since a point holds good only for the screen it was read from.
 */
#include "src/tools/FreeWay.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "src/platform/publisher/Publisher.h"
#include "src/core/storage/Storage.h"
#include "src/ui/BaseUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/ShopButtonUI.h"
#include "src/ui/UiLocalizedText.h"
#include "src/ui/bonus/UnlockBoxUI.h"
#include "src/core/Services.h"

namespace LevelTools {

namespace {

// The free ways out of a screen, most preferred first, as label ids or object names
// reduce to them ("no_thanks", "NoThanks" -> "nothanks").
// "get it" is last: the unlock card's free gift has no other way on (its advert-paid form
// also offers "no thanks", which comes first).
const std::vector<std::string> kFreeWays = {"nothanks", "continue", "close", "collect", "getit"};

// Digits, underscores and spaces vanish, so "close_2" and "Close" both give "close". The result is
// compared whole: "close_shop" becomes "closeshop" and is no free way. The cast is needed because
// isalpha and tolower are undefined for negative char values.
std::string Reduced(const std::string& s) {
    std::string out;
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// The label id of a button (its own or a child's localised text), else its object name.
std::string LabelOf(const engine::ui::Button& b) {
    // The first text with an id wins; texts with an empty one are passed over, so a button with
    // none that is filled falls back to its name.
    for (auto* text : b.gameObject().GetComponentsInChildren<UiLocalizedText>())
        if (!text->Id.empty()) return text->Id;
    return b.gameObject().name;
}

float Alpha(const engine::GameObject& g) {
    float alpha = 1;
    for (const engine::GameObject* o = &g; o; o = o->Parent()) {
        auto* group = o->GetComponent<engine::ui::CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

/// Whether a finger at the button's centre would land on it (nothing drawn over it).
bool OnTop(const engine::ui::Button& b, engine::Vec2 at) {
    // The first hit is taken as the topmost. A hit on a child counts as the button, since its
    // label or icon usually lies over it; a hit on anything else means the button is covered. With
    // no event system or no hit the answer is no.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return false;
    const auto hits = events->RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return false;
    const engine::Transform& hit = hits.front().gameObject->transform();
    return &hit == &b.transform() || hit.IsChildOf(b.transform());
}

std::string ScreenOf(const engine::GameObject& g) {
    const BaseUI* screen = g.GetComponentInParent<BaseUI>();
    return screen ? screen->gameObject().name : std::string("screen");
}

// Null when another publisher is in use; the callers then act as if no overlay were shown.
LocalPublisher* OfflinePublisher() { return dynamic_cast<LocalPublisher*>(Publisher::Sdk()); }

engine::Vec2 ScreenSize() { return {float(engine::Screen::width()), float(engine::Screen::height())}; }

}  // namespace

void LetPlayerAnswerAdverts() {
    if (LocalPublisher* publisher = OfflinePublisher()) publisher->SetInteractive(true);
}

bool PublisherOverlayShown() {
    LocalPublisher* publisher = OfflinePublisher();
    return publisher && (publisher->Advert() || publisher->RateUs());
}

std::optional<FreeWayPress> NextFreeWayPress() {
    // Asked first because the overlay covers the game, and a press on a button beneath it would
    // not arrive. Its button places are computed from the screen size.
    if (LocalPublisher* publisher = OfflinePublisher()) {
        if (publisher->Advert()) return FreeWayPress{AdvertOverlay::CloseButtonRect(ScreenSize()).center(), "advert: close"};
        if (publisher->RateUs())
            return FreeWayPress{RateUsDialog::LaterButtonRect(ScreenSize()).center(), "rating prompt: later"};
    }
    // The surprise box has no way round it: it opens to taps anywhere on the screen.
    if (UnlockBoxUI* box = Services::Screen<UnlockBoxUI>(); box && box->gameObject().activeInHierarchy() &&
                                                            box->TapToOpenActive())
        return FreeWayPress{ScreenSize() * 0.5f, "UnlockBoxUI: tap the box"};
    std::optional<FreeWayPress> best;
    // Starts at 5, one past the last rank, so a listed label can beat it. A later button needs a
    // strictly lower rank, so among equals the first one found stays.
    std::size_t bestRank = kFreeWays.size();
    for (engine::ui::Button* b : engine::FindObjectsOfType<engine::ui::Button>(false)) {
        const std::string label = LabelOf(*b);
        const auto way = std::find(kFreeWays.begin(), kFreeWays.end(), Reduced(label));
        const std::size_t rank = std::size_t(way - kFreeWays.begin());
        if (way == kFreeWays.end() || rank >= bestRank) continue;
        // The 0.95 lets a fade that is all but finished pass and makes the player wait for one
        // still under way.
        if (!b->IsInteractable() || Alpha(b->gameObject()) < 0.95f) continue;
        auto* rect = b->gameObject().GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const engine::ui::Rect r = rect->WorldRect();
        const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        if (!OnTop(*b, centre)) continue;
        // Underscores become spaces for the report: "no_thanks" reads "no thanks".
        std::string shown = label;
        std::replace(shown.begin(), shown.end(), '_', ' ');
        best = FreeWayPress{centre, ScreenOf(b->gameObject()) + ": " + shown};
        // Set only after every test has passed, so a preferred button that cannot be pressed does
        // not shut out a lesser one: with "collect" (3) found, a "no_thanks" (0) at half opacity
        // is skipped and "collect" stays.
        bestRank = rank;
    }
    // Tried only when no free way was found, so closing a screen goes before the hint.
    if (!best && ShopHintPending())
        for (ShopButtonUI* shop : engine::FindObjectsOfType<ShopButtonUI>(false)) {
            engine::ui::Button* b = shop->Button.Get();
            // An unset button leaves rect null, and the test below then stops before b is used.
            auto* rect = b ? b->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
            if (!rect || !b->IsInteractable()) continue;
            const engine::ui::Rect r = rect->WorldRect();
            const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
            if (OnTop(*b, centre)) return FreeWayPress{centre, ScreenOf(b->gameObject()) + ": shop hint"};
        }
    return best;
}

bool ShopHintPending() {
    // Once the save says the hint is done, the screen need not be searched.
    if (Tavro::Storage::Storage::Data().ShopButtonTutorialCompleted) return false;
    // A shop button outside GameUI does not count, as the hint belongs to the HUD.
    for (ShopButtonUI* shop : engine::FindObjectsOfType<ShopButtonUI>(false))
        if (shop->Button && shop->gameObject().GetComponentInParent<GameUI>()) return true;
    return false;
}

std::string ShownScreens() {
    std::string out;
    for (BaseUI* screen : engine::FindObjectsOfType<BaseUI>(false))
        out += (out.empty() ? "" : ", ") + screen->gameObject().name;
    return out.empty() ? std::string("no screen") : out;
}

}  // namespace LevelTools
