// LevelsService: the level order as the game uses it: which scene a saved level number
// plays (looping after the end), on which levels a key, the fortune wheel and the content
// offer may appear, and the events of a level.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/services/ILevelsService.h"
#include "src/game/levels/LevelsData.h"

namespace GameManagement {

class LevelsService final : public engine::Component, public ILevelsService {
public:
    static constexpr const char* TypeName = "LevelsService";
    static inline engine::Ref<LevelsService> Instance;

    int GetLevelIndex(int index, int& cyclesCount, int& notUsingLevels) override;
    bool CanShowOffer(int level) override;
    bool CanShowFortuce(int level) override;
    bool CanShowKey(int level) override;
    const LevelsData* Data() const override { return _data; }
    /// Takes the level order from the remote service (the default order without one).
    void LoadData() override;
    const LevelEvent* GetEventByLevel(int level) override;
    /// The events of `type` by level; empty when there are none.
    std::vector<const LevelEvent*> GetEventsByType(LevelEventType type) override;

    /// One episode of every level scene of the build, in build order, with the shipped
    /// events (ShippedLevelEvents).
    static LevelsData DefaultOrder();
    /// The same for a build with `sceneCount` scenes.
    static LevelsData DefaultOrder(int sceneCount);

private:
    void Awake() override;

    const LevelsData* _data = nullptr;
    std::optional<LevelsData> _fallback;  // used when there is no remote service
    bool _loopWarned = false;
    bool _emptyWarned = false;
};

}  // namespace GameManagement
