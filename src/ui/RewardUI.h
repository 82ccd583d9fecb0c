// RewardUI: the overlay over every screen through which rewards fly (coins, keys, items
// from the bonus screens) from where they were won to where they are kept. It stays shown
// when the screens are hidden at a level start. Icons come from a pool of copies of its
// item template, made in advance when asked (prewarm) and grown as a flight needs more.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/BaseUI.h"
#include "src/ui/RewardItemSettings.h"
#include "src/ui/RewardItemUI.h"

class RewardUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "RewardUI";
    void fields(engine::Fields& f);

    bool DeactivateOnInit() const override { return false; }

    /// Flies `count` icons of `settings` from `start` to `target`, taking idle pool items
    /// first and making new ones only for the rest.
    void Spawn(const RewardItemSettings& settings, engine::ui::RectTransform* start,
               engine::ui::RectTransform* target, int count);
    /// Every flight ends at once; the items go idle.
    void StopAll();

    /// Pool items made so far, and how many of them are flying (or waiting to).
    int PoolSize() const { return int(_items.size()); }
    int ActiveItems() const;
    /// The pool, idle and flying items alike.
    std::vector<RewardItemUI>& Items() { return _items; }

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { StopAll(); }
    /// A new idle copy of the template, added to the pool (null without a template).
    RewardItemUI* MakeItem();
    float CanvasScale() const;

    engine::Ref<engine::ui::RectTransform> _itemTemplate;
    bool _prewarm = true;
    int _prewarmCount = 50;
    std::vector<RewardItemUI> _items;
};
