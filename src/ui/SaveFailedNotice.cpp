/*
 * Shows a short notice after each failed save. Awake subscribes to the storage's event, whose
 * handler calls Show; Show builds or reuses the banner and starts a timer routine that hides it.
 * The banner is hidden and not destroyed, so later failures use the same object.
 */
#include "src/ui/SaveFailedNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"

using engine::Vec2;

void SaveFailedNotice::Awake() {
    _token = Tavro::Storage::Storage::SaveFailed().Subscribe(this, [this](std::string) { Show(); });
}

// The handler captures this component as a plain pointer, so the subscription must end with it.
void SaveFailedNotice::OnDestroy() {
    Tavro::Storage::Storage::SaveFailed().Unsubscribe(_token);
}

// A hidden banner still exists, so the active flag decides the answer here, while Show reads
// _banner itself.
engine::GameObject* SaveFailedNotice::Banner() const {
    engine::GameObject* banner = _banner.Get();
    return banner && banner->activeSelf() ? banner : nullptr;
}

void SaveFailedNotice::Show() {
    engine::GameObject* banner = _banner.Get();
    if (!banner) banner = MakeBanner();
    banner->transform().SetAsLastSibling();  // over every screen and the transition cover
    banner->SetActive(true);
    if (auto* label = banner->GetComponentInChildren<engine::ui::Text>()) {
        ILocalisationService* loc = Services::Localisation();
        label->SetText(loc ? loc->GetLocalizedValue(TEXT_ID, FALLBACK_TEXT) : std::string(FALLBACK_TEXT));
    }
    // The old timer goes first, or it would hide the renewed notice too early: a second failure 3
    // s after the first keeps the banner up for 7 s in all.
    StopRoutine(_hide);
    if (gameObject().activeInHierarchy()) _hide = StartRoutine(HideLater());
}

engine::Routine SaveFailedNotice::HideLater() {
    co_await engine::RealSeconds(SHOW_SECONDS);
    if (engine::GameObject* banner = _banner.Get()) banner->SetActive(false);
}

// Stores the pill in _banner, which is how the next Show finds it instead of building another. At
// 900 of 1080 units wide it leaves 90 free on each side.
engine::GameObject* SaveFailedNotice::MakeBanner() {
    using namespace engine::ui;
    // A pill near the bottom, clear of the HUD's top row and the banner advert, in reference
    // canvas units (1080 wide).
    RectTransform* pill =
        CreateUiObject("Save Failed Notice", &transform(), {0.5f, 0}, {0.5f, 0}, {0, 190}, {900, 110}, {0.5f, 0});
    auto* back = pill->gameObject().AddComponent<Image>();
    back->SetColor(engine::Color::Hex(0x3A2A24));
    back->SetType(ImageType::Sliced);
    // Half of the height of 110, which makes the ends fully round.
    back->SetCornerRadius(55);
    back->SetBottomBand(0);
    back->SetRaycastTarget(false);  // a notice, not a control: touches pass through
    RectTransform* label = CreateUiObject("Text", &pill->transform(), {0, 0}, {1, 1}, {0, 0}, {-60, 0});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetFontSize(44);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::Hex(0xFFF3E2));
    text->SetBestFit(true, 24, 44);
    text->SetRaycastTarget(false);
    _banner = engine::Ref<engine::GameObject>(&pill->gameObject());
    return &pill->gameObject();
}
