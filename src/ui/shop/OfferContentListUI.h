// OfferContentListUI: the after-level offer's short list. Shows only the offered items
// (records with Alert), each with its own buy button that raises OnItemBuyButton; after a
// fill it asks the shop service to refresh what can be bought.
#pragma once

#include "src/ui/shop/ContentListUI.h"

class OfferContentListUI final : public ContentListUI {
public:
    static constexpr const char* TypeName = "OfferContentListUI";
    void fields(engine::Fields& f);

    engine::Event<const std::string&> OnItemBuyButton;

    using ContentListUI::UpdateItem;
    void UpdateItem(const std::string& id, const ShopContentListData& data) override;
    void OnButtonClick(const std::string& id) override;

protected:
    void Register(const std::string& id, ShopContentListItemUI& cell) override;
    void AfterFill() override;
};
