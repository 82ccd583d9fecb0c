// CyclicPermutation: a level-scene component that shows a different variant of the level
// on each pass through the level loop (when the remote switch is on): the first pass
// shows the first variant, the second the second, and the last one stays once the passes
// outnumber the variants.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

class CyclicPermutation final : public engine::Component {
public:
    static constexpr const char* TypeName = "CyclicPermutation";
    void fields(engine::Fields& f);

    /// Shows the variant of the current pass (called during level initialisation).
    void Init();
    /// The variant shown for pass `cycle` among `count` variants (-1 when there are none).
    static int VariantFor(int cycle, int count);

private:
    void Awake() override;

    std::vector<engine::Ref<engine::GameObject>> _cyclicObjects;
    bool _ready = false;
};
