// LevelsUI and LevelsByTypeUI: the debug panel's level pickers. LevelsUI lists the levels
// in the configured order (with the looped repetition after it) or one per level scene;
// LevelsByTypeUI lists the levels of one event type chosen in its drop-down. A press
// loads that level with a fresh start and makes it the saved level. Both hide themselves
// whenever a scene finishes loading.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "src/ui/menu/LevelListPlan.h"

class LevelsUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelsUI";
    void fields(engine::Fields& f);
    engine::Event<int> OnLevelSelected;

    void Init(bool isConfigLevels);
    /// Loads level scene `sceneIndex` and saves level number `savedLevel`.
    static void OnLevelButtonClick(int sceneIndex, int savedLevel);
    const std::vector<LevelListPlan::Entry>& Entries() const { return _entries; }

private:
    void Start() override;
    void OnDestroy() override;

    bool _configLevels = false;
    bool _challengeLevels = false;  // kept for the scene files; the by-type list serves challenges
    engine::Ref<engine::GameObject> _originalButton;
    std::vector<LevelListPlan::Entry> _entries;
    engine::EventToken _loadedToken;
};

class LevelsByTypeUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelsByTypeUI";
    void fields(engine::Fields& f);
    engine::Event<int> OnLevelSelected;

    void Init(LevelEventType type);
    const std::vector<LevelListPlan::Entry>& Entries() const { return _entries; }

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _originalButton;
    engine::Ref<engine::ui::Dropdown> _levelType;
    std::vector<LevelListPlan::Entry> _entries;
    engine::EventToken _loadedToken;
};
