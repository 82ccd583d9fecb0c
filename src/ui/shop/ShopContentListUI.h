// ShopContentListUI: the shop-mode item grid. Draws each cell's price tag, lock and alert;
// a tap on an available cell selects it, and on an owned one also raises OnClick (wear it).
// Each time it is shown it scrolls so that the first run of new (alerted) items is in view.
#pragma once

#include "engine/ui/RectTransform.h"
#include "src/ui/shop/ContentListUI.h"

class ShopContentListUI final : public ContentListUI {
public:
    static constexpr const char* TypeName = "ShopContentListUI";
    void fields(engine::Fields& f) {
        ContentListUI::fields(f);
        f("_scrollView", _scrollView);
    }

    using ContentListUI::UpdateItem;
    void UpdateItem(const std::string& id, const ShopContentListData& data) override;
    void OnButtonClick(const std::string& id) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine ScrollToNews();

    engine::Ref<engine::ui::RectTransform> _scrollView;
};
