#include "src/ui/StarUI.h"

#include "engine/core/GameObject.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void StarUI::Awake() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag(GameObjectTags::Player))
        _player = player->GetComponentInChildren<PlayerController>(true);
}

void StarUI::OnEnable() {
    for (engine::Ref<StarElement>* star : {&_starFirst, &_starSecond, &_starThird}) {
        if (!*star) continue;
        (*star)->SetCurve(_fadeCurve);
        (*star)->SetActive(true);
    }
    _lastLives = -1;
}
