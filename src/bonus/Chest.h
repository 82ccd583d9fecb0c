// Chest: one chest of the chest room. It is set up with its prize, and when opened plays its
// "Open" animation and, a moment later, shows what it held: a coin pile with its sum, or a
// present for the best prize.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "src/bonus/ChestDeal.h"

namespace Tavro::Engine {

class Chest final : public engine::Component {
public:
    static constexpr const char* TypeName = "Chest";
    void fields(engine::Fields& f);

    /// Stores the prize (and the chest's place); a coin chest writes its sum into its label.
    void Setup(const ChestData& data);
    /// Opens the chest: "Open" plays now and the prize shows after `showDelay` seconds of real time.
    const ChestData& Open(float showDelay);

    bool IsSetuped() const { return _setuped; }
    bool IsOpened() const { return _opened; }
    const ChestData& Data() const { return _data; }
    /// Where the chest stands (coins fly from here).
    engine::Vec3 Position() const { return transform().position(); }

private:
    void Awake() override;
    engine::Routine ShowPrize(float delay);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _coinsBlock, _itemBlock;
    engine::Ref<engine::ui::Text> _coinsLabel;      // the sum shown over an opened coin chest
    engine::Ref<engine::GameObject> _prizeLabel;    // the label's object (shown with the prize)
    ChestData _data;
    bool _setuped = false, _opened = false;
};

}  // namespace Tavro::Engine
