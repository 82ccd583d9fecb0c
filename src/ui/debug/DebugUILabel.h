// DebugUILabel: one line of the debug log view. A long line grows its row, 10 units a
// frame, until its best-fit text reaches the target size (or stops changing for more
// than 10 frames), so long messages wrap onto more lines instead of shrinking to specks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class DebugUILabel final : public engine::Component {
public:
    static constexpr const char* TypeName = "DebugUILabel";
    void fields(engine::Fields& f);

    static constexpr float GROW_PER_FRAME = 10;
    static constexpr int STILL_FRAMES = 10;

private:
    void Start() override { StartRoutine(Grow()); }
    engine::Routine Grow();

    float _targetFontSize = 30;
    engine::Ref<engine::ui::Text> _text;
};
