#include "src/mechanics/challenge/ChallengeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/ui/GameUI.h"

namespace {
ChallengeBarUI* Bar() {
    GameUI* hud = Services::Screen<GameUI>();
    return hud ? hud->ChallengeBar.Get() : nullptr;
}
}  // namespace

void ChallengeController::fields(engine::Fields&) {}

ChallengeController* ChallengeController::Instance(engine::Scene* levelScene) {
    ChallengeController* c = _instance.Get();
    // A counter left in another scene belongs to a level that is gone or going: a new level
    // never adds its targets to it.
    if (c && (!levelScene || c->gameObject().scene() == levelScene)) return c;
    engine::GameObject* g = engine::GameObject::Create(OBJECT_NAME, levelScene);
    c = g->AddComponent<ChallengeController>();
    _instance = engine::Ref<ChallengeController>(c);
    return c;
}

void ChallengeController::Awake() {
    if (!_instance) _instance = engine::Ref<ChallengeController>(this);
}

void ChallengeController::Start() { StartRoutine(ShowBarLater()); }

void ChallengeController::Add(ChallengeTarget*) { ++_count; }

void ChallengeController::Pass(ChallengeTarget*) { _passed = std::min(_passed + 1, _count); }

void ChallengeController::Update() {
    // With no target the ratio is undefined: such a challenge is never won.
    if (_finished || _count <= 0 || _passed < _count) return;
    _finished = true;
    StartRoutine(WinLater());
}

engine::Routine ChallengeController::ShowBarLater() {
    co_await engine::GameSeconds(BAR_DELAY);
    if (ChallengeBarUI* bar = Bar()) {
        bar->SetProgress(this);
        bar->gameObject().SetActive(true);
        _barShown = true;
    }
}

engine::Routine ChallengeController::WinLater() {
    co_await engine::GameSeconds(VICTORY_DELAY);
    IGameService* game = Services::Game();
    if (game && !game->IsGameOver()) game->Victory();
}

void ChallengeController::OnDestroy() {
    // The level is going: the bar must not read a gone challenge, nor stay up on the next level.
    if (_barShown)
        if (ChallengeBarUI* bar = Bar()) {
            bar->SetProgress(nullptr);
            bar->gameObject().SetActive(false);
        }
    if (_instance.Get() == this) _instance.Reset();
}
