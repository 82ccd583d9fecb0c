#include "src/ui/bonus/UnlockUI.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "src/bonus/GiftRenderBox.h"
#include "src/core/Debug.h"
#include "src/player/sausage/PlayerController.h"

namespace {
void ShowPart(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

engine::GameObject* UnlockUI::Show(const std::string& title, engine::Color titleColor, const std::string& item,
                                   const std::string& prefab, bool ads) {
    if (TitleTextMesh) TitleTextMesh->SetText(title);
    if (TitleImage) TitleImage->SetColor(titleColor);
    if (ItemTextMesh) ItemTextMesh->SetText(item);
    if (GetItButton) ShowPart(&GetItButton->gameObject(), !ads);
    if (GetItAdsButton) ShowPart(&GetItAdsButton->gameObject(), ads);
    if (CancelButton) ShowPart(&CancelButton->gameObject(), ads);

    // The render box is looked up now, not when the card was made: the UI scene's objects
    // wake in no fixed order, and a card shown without one still shows its drawn present.
    Tavro::Engine::GiftRenderBox* box = Tavro::Engine::GiftRenderBox::Instance.Get();
    engine::GameObject* model = nullptr;
    if (box && !prefab.empty()) {
        box->Clear();
        engine::GameObject* container = engine::GameObject::Create("Content Container");
        box->Setup(container);
        model = engine::Instantiate(engine::Template{prefab}, &container->transform());
        if (!model) {
            Debug::LogWarning("Unlock screen: no model in " + prefab);
        } else {
            // Made with the template's own rotation, then tipped a little for a livelier card.
            model->transform().Rotate({0, 0, float(engine::Random::Range(-10, 10))});
            if (auto* player = model->GetComponent<PlayerController>()) player->InitForShop(box->LookPoint(), true, true);
        }
        box->SetActive(true);
        _filled = true;
    }
    const bool rendered = model != nullptr;
    if (RenderBoxRawImage) {
        if (rendered) RenderBoxRawImage->SetTexture(box->SharedTexture());
        ShowPart(&RenderBoxRawImage->gameObject(), rendered);
    }
    ShowPart(PresentIcon.Get(), !rendered);
    SetActive(true);
    return model;
}

void UnlockUI::Hide() {
    if (_filled)
        if (Tavro::Engine::GiftRenderBox* box = Tavro::Engine::GiftRenderBox::Instance.Get()) {
            box->SetActive(false);
            box->Clear();  // the model goes with the card: nothing is left in the render box
        }
    _filled = false;
    SetActive(false);
}

void UnlockUI::fields(engine::Fields& f) {
    f("GetItButton", GetItButton)("GetItAdsButton", GetItAdsButton)("CancelButton", CancelButton);
    f("TitleImage", TitleImage)("TitleTextMesh", TitleTextMesh)("ItemTextMesh", ItemTextMesh);
    f("RenderBoxRawImage", RenderBoxRawImage)("PresentIcon", PresentIcon);
}
