// ShopContentListItemUI: one item cell of the shop (or offer) list: a swatch or icon, the
// price tag (coins, or adverts watched / needed), the owned tick, the lock and the "new"
// alert dot. The lists draw it from its record; it has no behaviour of its own.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shop/ShopListData.h"

class ShopContentListItemUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopContentListItemUI";
    void fields(engine::Fields& f);

    ShopContentListData Data;
    /// The cell is shown and may be selected.
    bool Active = false;

    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Image> ButtonImage, IconImage, SwatchImage;
    std::string LevelTemplate = "Level {0}";
    engine::Ref<engine::ui::Text> LockedText, LevelTextMesh;
    engine::Ref<engine::ui::Button> BuyButton;
    engine::Ref<engine::GameObject> BuyButtonActive, BuyButtonInActive;
    engine::Ref<engine::ui::Text> CurrencyTextMesh, AdsTextMesh;
    engine::Ref<engine::GameObject> CurrencyBlock, AdsBlock, LockBlock, AlertBlock, VipGlow, VIPImage;
    engine::Ref<engine::GameObject> OwnedBlock;  // the tick on owned items
    engine::Ref<engine::GameObject> WornBlock;   // the ring around the selected item

    /// Shows or hides one of the cell's parts (a missing part is skipped).
    static void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
        if (part) part->SetActive(shown);
    }
};
