/*
 * Builds the two debug level lists and handles a press on their entries. Each Init asks
 * LevelListPlan for entries, keeps them in _entries and passes them to the shared Fill, which
 * turns them into button copies. A press in either list ends in LevelsUI::OnLevelButtonClick. The
 * scene-loaded subscription made in Start is held by _loadedToken and released in OnDestroy.
 */
#include "src/ui/menu/LevelsUI.h"

#include "engine/core/SceneManager.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/LevelJump.h"
#include "src/game/LevelTypes.h"
#include "src/game/levels/LevelsData.h"
#include "src/ui/menu/ListUI.h"

namespace {
// The drop-down's choices, in its order.
constexpr LevelEventType kTypes[] = {LevelEventType::Challenge, LevelEventType::Boss};

// The old copies go first, so a repeated Init replaces the list. Each listener captures its two
// numbers by value, because `entries` is replaced on the next Init while the buttons may still be
// there.
void Fill(engine::GameObject& original, const std::vector<LevelListPlan::Entry>& entries) {
    ListUI::ClearCopies(original);
    for (const LevelListPlan::Entry& e : entries) {
        const int scene = e.sceneIndex, saved = e.savedLevel;
        ListUI::AddCopy(original, e.label, [scene, saved] { LevelsUI::OnLevelButtonClick(scene, saved); });
    }
    original.SetActive(false);
}
}  // namespace

void LevelsUI::Start() {
    Init(_configLevels);
    engine::Ref<LevelsUI> self(this);
    _loadedToken = engine::SceneManager::sceneLoaded().Subscribe(this, [self](engine::Scene*) {
        if (self) self->gameObject().SetActive(false);
    });
}

void LevelsUI::OnDestroy() { engine::SceneManager::sceneLoaded().Unsubscribe(_loadedToken); }

void LevelsUI::Init(bool isConfigLevels) {
    ILevelsService* levels = Services::Levels();
    const LevelsData* data = levels ? levels->Data() : nullptr;
    // Scenes before START_LEVEL_INDEX are not levels, so they are left out of the count;
    // OnLevelButtonClick adds the same offset back to reach the build index.
    const int scenes = engine::SceneManager::sceneCountInBuildSettings() - EngineConstants::START_LEVEL_INDEX;
    // Without level data the list falls back to one entry per scene, even when the configured
    // order was asked for.
    _entries = isConfigLevels && data ? LevelListPlan::ByOrder(*data, Configs::Game.Get().LoopLevelsAfter)
                                      : LevelListPlan::ByScene(data, scenes);
    if (_originalButton) Fill(*_originalButton, _entries);
}

void LevelsUI::OnLevelButtonClick(int sceneIndex, int savedLevel) {
    // The saved level is never below 1, and it is written before the scene load begins.
    Tavro::Storage::SaveJumpToLevel(std::max(1, savedLevel));
    if (ISceneService* scenes = Services::Scene())
        scenes->BeginLoadScene(sceneIndex + EngineConstants::START_LEVEL_INDEX, true);
}

void LevelsByTypeUI::Start() {
    if (_levelType) {
        // The option order must match kTypes, as the chosen index is looked up there: 0 is
        // Challenge, 1 is Boss.
        _levelType->SetOptions({"Challenge", "Boss"});
        engine::Ref<LevelsByTypeUI> self(this);
        _levelType->onValueChanged().AddListener([self](int v) {
            if (self && v >= 0 && v < int(std::size(kTypes))) self->Init(kTypes[v]);
        });
    }
    // Fills the list at once with the type of option 0, without waiting for a choice.
    Init(LevelEventType::Challenge);
    engine::Ref<LevelsByTypeUI> self(this);
    _loadedToken = engine::SceneManager::sceneLoaded().Subscribe(this, [self](engine::Scene*) {
        if (self) self->gameObject().SetActive(false);
    });
}

void LevelsByTypeUI::OnDestroy() { engine::SceneManager::sceneLoaded().Unsubscribe(_loadedToken); }

void LevelsByTypeUI::Init(LevelEventType type) {
    ILevelsService* levels = Services::Levels();
    const LevelsData* data = levels ? levels->Data() : nullptr;
    // No level data gives an empty list, and Fill still removes the old copies.
    _entries = data ? LevelListPlan::ByType(*data, *levels, type) : std::vector<LevelListPlan::Entry>{};
    if (_originalButton) Fill(*_originalButton, _entries);
}

void LevelsUI::fields(engine::Fields& f) { f("_configLevels", _configLevels)("_challengeLevels", _challengeLevels)("_originalButton", _originalButton); }

void LevelsByTypeUI::fields(engine::Fields& f) { f("_originalButton", _originalButton)("_levelType", _levelType); }
