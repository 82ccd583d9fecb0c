// ButtonListObject: a pressure button that fires the next of its OnPress entries on each
// press. A cyclic list starts again at the first entry; a list that is not cyclic stays
// down after its last entry and can no longer be pressed.
#pragma once

#include <vector>

#include "engine/data/SceneEvent.h"
#include "src/mechanics/switches/ButtonBase.h"

namespace GameManagement {

class ButtonListObject final : public ButtonBase {
public:
    static constexpr const char* TypeName = "ButtonListObject";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<ButtonListObject>& m);

    void PlayerCollisionStay(PlayerController* player);
    /// Whether another press is possible: there are entries and the list is cyclic or has
    /// entries left to fire.
    bool CanPress() const;
    /// Index of the entry the next press fires.
    int NextEntry() const { return _pressedCount; }

    std::vector<engine::SceneEvent<>> OnPress;

private:
    void OnPressEnd() override;

    bool isCyclic = false;
    int _pressedCount = 0;
    /// Set once a list that is not cyclic has fired its last entry.
    bool _exhausted = false;
};

}  // namespace GameManagement

using GameManagement::ButtonListObject;
