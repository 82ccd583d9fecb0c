// UnlockUI: the unlock card: a title on a coloured plate, the offered thing's name and its
// live model, filmed by the gift render box (in the always-loaded UI scene, so the card
// works over any level), with a free "get it" button or an advert-paid one beside "no
// thanks". The game service fills it, wires its buttons and decides what they do.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class UnlockUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "UnlockUI";
    void fields(engine::Fields& f);

    /// Fills and shows the card with a new copy of `prefab` in the render box (turned a few
    /// degrees at random); `ads` shows the advert button and "no thanks", else the free
    /// button. Returns the model (null without a template or a render box).
    engine::GameObject* Show(const std::string& title, engine::Color titleColor, const std::string& item,
                             const std::string& prefab, bool ads);
    /// Hides the card and empties the render box.
    void Hide();

    engine::Ref<engine::ui::Button> GetItButton, GetItAdsButton, CancelButton;
    engine::Ref<engine::ui::Image> TitleImage;
    engine::Ref<engine::ui::Text> TitleTextMesh, ItemTextMesh;
    engine::Ref<engine::ui::RawImage> RenderBoxRawImage;
    /// Drawn instead of the live model when no render box is loaded.
    engine::Ref<engine::GameObject> PresentIcon;

private:
    bool _filled = false;  // the render box holds this card's model
};
