// ContentListUI: the base of the two item lists (the shop's and the offer's). Fills its
// cells from item records (after the frame's end), keeps them by id in list order, and
// tells the shop when it is filled, what was selected and what was tapped. The two lists
// differ in how a cell is drawn and what a tap does.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "src/ui/shop/ShopContentListItemUI.h"
#include "src/ui/shop/ShopListUI.h"

class ContentListUI : public ShopListUI<ShopContentListItemUI> {
public:
    using Change = std::function<ShopContentListData(const ShopContentListData&)>;
    using ChangeWithId = std::function<ShopContentListData(const std::string&, const ShopContentListData&)>;

    void fields(engine::Fields& f);

    engine::Event<> OnInit;
    engine::Event<const std::string&, const ShopContentListData&> OnSelected;
    std::string SelectedId;

    /// The cells by item id, in list order.
    const std::vector<std::pair<std::string, engine::Ref<ShopContentListItemUI>>>& Items() const {
        return _byId;
    }
    /// The cell of an item, or null.
    ShopContentListItemUI* Item(const std::string& id) const;

    /// Fills the list at the end of this frame, then raises OnInit.
    virtual void Init(const std::vector<ShopContentListData>& records);
    virtual void ForceClear() { Clear(); }
    /// Stores a cell's record and draws it.
    virtual void UpdateItem(const std::string& id, const ShopContentListData& data) = 0;
    void UpdateItem(const std::string& id, const Change& change);
    void UpdateItems(const ChangeWithId& change);
    /// Selects a cell (colours every cell) and raises OnSelected.
    virtual void SelectItem(const std::string& id);
    void Clear() override;

protected:
    /// A cell joined the list (the offer list wires its own buy button here).
    virtual void Register(const std::string& id, ShopContentListItemUI& cell);
    /// Raised once the list is filled.
    virtual void AfterFill() { OnInit.Raise(); }
    /// Colours shared by both lists: selected, owned, the rest.
    void DrawPriceTag(ShopContentListItemUI& cell, const ShopContentListData& data);

    engine::Color _activeColor{1, 1, 1, 1};
    engine::Color _inactiveColor{0.9f, 0.9f, 0.9f, 1};
    engine::Color _boughtColor{0.95f, 0.95f, 0.95f, 1};
    std::vector<std::pair<std::string, engine::Ref<ShopContentListItemUI>>> _byId;
};
