// ShopCategoryListItemUI: one cell of the shop's category strip. Holds its record and the
// parts the category list colours; no behaviour of its own.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/shop/ShopListData.h"

class ShopCategoryListItemUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopCategoryListItemUI";
    void fields(engine::Fields& f);

    ShopCategoryListData Data;
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Image> ButtonImage, ActiveImage, IconImage, SwatchImage;
    engine::Ref<engine::GameObject> LockBlock;
};
