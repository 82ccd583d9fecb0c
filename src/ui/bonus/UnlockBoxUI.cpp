/*
 * Switches the surprise box's screen between its closed and opened texts. SetupSurprizeBox and
 * Setup set opposite visibility on the same three texts, so either may follow the other, while the
 * tap hint is switched separately.
 */
#include "src/ui/bonus/UnlockBoxUI.h"

#include "engine/data/FieldCodecs.h"

namespace {
// Accepts null, so callers can pass an unset Ref's Get() directly.
void Show(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

void UnlockBoxUI::SetupSurprizeBox() {
    if (_titleTextMesh) Show(&_titleTextMesh->gameObject(), true);
    if (_unlockTextMesh) Show(&_unlockTextMesh->gameObject(), false);
    if (_unlockKindText) Show(&_unlockKindText->gameObject(), false);
}

// Each text is filled before it is shown, so old words never appear.
void UnlockBoxUI::Setup(const std::string& kind, const std::string& name) {
    if (_titleTextMesh) Show(&_titleTextMesh->gameObject(), false);
    if (_unlockKindText) {
        _unlockKindText->SetText(kind);
        Show(&_unlockKindText->gameObject(), true);
    }
    if (_unlockTextMesh) {
        _unlockTextMesh->SetText(name);
        Show(&_unlockTextMesh->gameObject(), true);
    }
}

void UnlockBoxUI::SetTapToOpenActive(bool shown) {
    Show(_tapToOpen.Get(), shown);
    Show(_fingerImage.Get(), shown);
}

// Only _tapToOpen is asked; the finger's state does not count.
bool UnlockBoxUI::TapToOpenActive() const {
    return _tapToOpen && _tapToOpen->activeSelf();
}

void UnlockBoxUI::fields(engine::Fields& f) {
    f("CollectButton", CollectButton)("_titleTextMesh", _titleTextMesh)("_unlockTextMesh", _unlockTextMesh);
    f("_unlockKindText", _unlockKindText)("_tapToOpen", _tapToOpen)("_fingerImage", _fingerImage);
}
