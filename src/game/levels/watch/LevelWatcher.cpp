/*
 * Connects a LevelWatch to the running game. Loaded scenes from START_LEVEL_INDEX upwards are
 * handed to it, and Update polls it at a fixed interval. Its reload hook only sets a flag, which a
 * later Update turns into a restart through the game service; the load that follows returns
 * through the same scene event. Errors go to a panel that is built on first use and afterwards
 * only shown or hidden.
 */
#include "src/game/levels/watch/LevelWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/services/IGameService.h"
#include "src/core/services/ISceneService.h"

// Gives null when there is no current world. The object must outlive scene loads, because the
// watched files and the last good documents are held by this component.
LevelWatcher* LevelWatcher::Create() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* g = world->CreateObject("Level Watcher");
    engine::GameObject::DontDestroyOnLoad(g);
    return g->AddComponent<LevelWatcher>();
}

void LevelWatcher::Awake() {
    // Made before the subscription below, since OnSceneLoaded uses _watch without a null check.
    _watch = std::make_unique<LevelWatch>(LevelWatch::Hooks{
        [this] { _reloadDue = true; },  // at the next update, not inside the load's own event
        [this](const std::string& message) { ShowError(message); },
        [this] { HideError(); }});
    if (engine::World* world = engine::World::Current())
        _loaded = world->sceneLoaded.Subscribe(this, [this](engine::Scene* s) { OnSceneLoaded(s); });
}

void LevelWatcher::OnDestroy() {
    // The subscribed lambda holds a bare this, so it must not outlast the component.
    if (engine::World* world = engine::World::Current()) world->sceneLoaded.Unsubscribe(_loaded);
}

void LevelWatcher::OnSceneLoaded(engine::Scene* scene) {
    if (scene && scene->buildIndex >= EngineConstants::START_LEVEL_INDEX) _watch->OnLevelLoaded(*scene);
}

void LevelWatcher::Update() {
    if (_reloadDue) {
        // The scene service turns a load down while one runs; the one that just built the
        // level may still be finishing (game initialisation after the scene swap).
        ISceneService* scenes = Services::Scene();
        // The flag stays set here, so the request is tried again at the next update instead of
        // being lost.
        if (scenes && scenes->IsBusy()) return;
        // Cleared before the restart, so that a reload asked for during that call is kept.
        _reloadDue = false;
        if (IGameService* game = Services::Game()) game->Restart();
        return;
    }
    // Unscaled time keeps the polling going while the game's time scale is zero.
    _sincePoll += engine::Time::unscaledDeltaTime();
    if (_sincePoll < POLL_SECONDS) return;
    // The remainder is dropped: with frames of 0.1 s the poll comes on the third, at 0.3 s, and
    // counting starts again from 0.
    _sincePoll = 0;
    _watch->Poll();
}

engine::GameObject* LevelWatcher::ErrorPanel() const {
    engine::GameObject* panel = _panel.Get();
    return panel && panel->activeSelf() ? panel : nullptr;
}

void LevelWatcher::ShowError(const std::string& message) {
    engine::GameObject* panel = _panel.Get();
    if (!panel) panel = MakePanel();
    panel->SetActive(true);
    if (auto* text = panel->GetComponentInChildren<engine::ui::Text>()) text->SetText(message);
}

void LevelWatcher::HideError() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

engine::GameObject* LevelWatcher::MakePanel() {
    using namespace engine::ui;
    // Its own canvas above the game's, so that no screen or transition hides the message.
    RectTransform* root = CreateUiObject("Level Watch Canvas", &transform());
    auto* canvas = root->gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(1000);
    auto* scaler = root->gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    // On a 1080 by 1920 screen this is 1080 - 60 = 1020 wide and 340 high, starting 40 below the
    // top edge.
    RectTransform* panel =
        CreateUiObject("Level Error", &root->transform(), {0, 1}, {1, 1}, {0, -40}, {-60, 340}, {0.5f, 1});
    auto* back = panel->gameObject().AddComponent<Image>();
    back->SetColor(engine::Color::Hex(0xB3261E));
    back->SetType(ImageType::Sliced);
    back->SetCornerRadius(36);
    back->SetBottomBand(0);
    back->SetRaycastTarget(false);  // the level under it stays playable
    RectTransform* label = CreateUiObject("Text", &panel->transform(), {0, 0}, {1, 1}, {0, 0}, {-70, -50});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetWrap(true);
    text->SetColor(engine::Color::Hex(0xFFF3E2));
    text->SetBestFit(true, 22, 40);
    text->SetRaycastTarget(false);
    _panel = engine::Ref<engine::GameObject>(&root->gameObject());
    return &root->gameObject();
}
