#include "src/mechanics/turrets/CrossBowAnimationCallBack.h"

#include "engine/core/GameObject.h"
#include "src/mechanics/turrets/Crossbow.h"

void CrossBowAnimationCallBack::Awake() { _crossBow = gameObject().GetComponentInParent<Crossbow>(); }

void CrossBowAnimationCallBack::ReloadCallback() {
    if (Crossbow* c = _crossBow.Get()) c->SpawnBullet();
}

void CrossBowAnimationCallBack::FireCallback() {
    if (Crossbow* c = _crossBow.Get()) c->Fire();
}
