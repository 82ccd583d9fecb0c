/*
 * Finds the player's controller once on waking, then on each enabling gives the stars the shared
 * fade curve, relights them and clears the remembered lives count.
 */
#include "src/ui/StarUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void StarUI::Awake() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag(GameObjectTags::Player))
        _player = player->GetComponentInChildren<PlayerController>(true);
}

void StarUI::OnEnable() {
    for (engine::Ref<StarElement>* star : {&_starFirst, &_starSecond, &_starThird}) {
        // A star left unset is skipped; the others still light.
        if (!*star) continue;
        (*star)->SetCurve(_fadeCurve);
        (*star)->SetActive(true);
    }
    // No real count is negative, so none is taken as already seen.
    _lastLives = -1;
}

void StarUI::fields(engine::Fields& f) {
    f("_starFirst", _starFirst)("_starSecond", _starSecond)("_starThird", _starThird);
    f("_threeStarsCounter", _threeStarsCounter)("_threeStarsCounterAnimator", _threeStarsCounterAnimator);
    f("_fadeCurve", _fadeCurve)("_startLives", _startLives);
}
