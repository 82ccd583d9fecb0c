/*
 * Leaves at most one object of a list active, picked by the cycle count that the levels service
 * reports for the current level. Init does the switching and puts itself off until Awake has run.
 */
#include "src/game/levels/CyclicPermutation.h"

#include <algorithm>

#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"

void CyclicPermutation::Awake() {
    _ready = true;
}

int CyclicPermutation::VariantFor(int cycle, int count) {
    if (count <= 0) return -1;
    return std::clamp(cycle - 1, 0, count - 1);
}

void CyclicPermutation::Init() {
    if (!_ready) {
        Invoke([this] { Init(); }, 0);
        return;
    }
    // Cycle 0 remains when the switch is off or a service is absent, and it shows the first
    // variant just as cycle 1 does. With 3 variants, cycle 5 is clamped to index 2.
    int cycle = 0;
    if (Configs::Remote.Get().Data.CyclicPermutation) {
        IGameService* game = Services::Game();
        ILevelsService* levels = Services::Levels();
        if (game && levels) {
            int notUsing = 0;
            levels->GetLevelIndex(game->Level(), cycle, notUsing);
        }
    }
    const int shown = VariantFor(cycle, int(_cyclicObjects.size()));
    for (int i = 0; i < int(_cyclicObjects.size()); ++i)
        if (engine::GameObject* variant = _cyclicObjects[std::size_t(i)].Get())
            variant->SetActive(i == shown);
    Debug::LogFormat("Cyclic permutation inited! Cycle {0}", cycle);
}

void CyclicPermutation::fields(engine::Fields& f) { f("_cyclicObjects", _cyclicObjects); }
