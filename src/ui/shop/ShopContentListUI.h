// ShopContentListUI: the shop-mode item grid. Draws each cell's price tag, lock and alert;
// a tap on an available cell selects it, and on an owned one also raises OnClick (wear it).
// The grid is the content of a vertical scroll view and holds any number of rows; each time
// it is shown it scrolls so that the first new (alerted) item is in view.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/shop/ContentListUI.h"

class ShopContentListUI final : public ContentListUI {
public:
    static constexpr const char* TypeName = "ShopContentListUI";
    void fields(engine::Fields& f);

    using ContentListUI::UpdateItem;
    void UpdateItem(const std::string& id, const ShopContentListData& data) override;
    void OnButtonClick(const std::string& id) override;
    /// Scrolls so that the first new item's row is at the top of the view (as far as the
    /// grid reaches); false when nothing is new or the grid does not scroll.
    bool ScrollToFirstNews();

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine ScrollToNews();

    engine::Ref<engine::ui::RectTransform> _scrollView;  // the scrolled content: the grid
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
};
