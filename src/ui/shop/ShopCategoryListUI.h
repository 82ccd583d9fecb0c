// ShopCategoryListUI: the shop's category strip. Fills its cells from category records,
// keeps one selected (an unavailable category cannot be), shows the selected one's name
// as the strip's title, and tells the shop when it is filled and what was picked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "src/ui/shop/ShopCategoryListItemUI.h"
#include "src/ui/shop/ShopListUI.h"

class ShopCategoryListUI final : public ShopListUI<ShopCategoryListItemUI> {
public:
    static constexpr const char* TypeName = "ShopCategoryListUI";
    void fields(engine::Fields& f);

    engine::Event<> OnInit;
    engine::Event<> OnSelected;
    std::string SelectedId;

    /// Fills the strip at the end of this frame, then raises OnInit.
    void Init(const std::vector<ShopCategoryListData>& categories, const std::string& startType);
    /// Selects an available category and raises OnSelected.
    void SelectItem(const std::string& id);
    void UpdateItem(const std::string& id, const ShopCategoryListData& data);
    void UpdateIcon(const std::string& id, const engine::AssetRef<engine::ui::Sprite>& icon);
    /// The colour of the small sausage a category without icons shows.
    void UpdateSwatch(const std::string& id, const engine::Color& swatch);
    void ForceClear() { Clear(); }
    void Clear() override;
    void OnButtonClick(const std::string& id) override;

private:
    void SetItemActive(ShopCategoryListItemUI& cell, bool active);
    bool IsAvailable(const std::string& id) const;

    engine::Color _activeColor{1, 1, 1, 1};
    engine::Color _inactiveColor{0.8f, 0.8f, 0.8f, 1};
    engine::Ref<engine::ui::Text> _titleTextMesh;
    std::map<std::string, engine::Ref<ShopCategoryListItemUI>> _cells;
};
