// MultiplierImageUI: one box of the victory screen's multiplier row ("×5"). Its text is
// authored with a "{0}" placeholder and filled with the box's multiplier.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MultiplierImageUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "MultiplierImageUI";
    void fields(engine::Fields& f);

    int Multiplier = 2;
    /// Shows the box as chosen (true) or faded beside the chosen one (false).
    void SetSelected(bool selected);
    /// Back to the look of a running arrow.
    void SetDefault();

private:
    void Awake() override;
    engine::Ref<engine::ui::Text> _text;
};
