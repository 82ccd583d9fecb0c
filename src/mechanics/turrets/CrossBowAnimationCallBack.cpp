/*
 * Passes two animation events on to the crossbow found once in Awake: the reload event loads a
 * sword and the fire event releases it. Without a crossbow among the parents, both events do
 * nothing.
 */
#include "src/mechanics/turrets/CrossBowAnimationCallBack.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/mechanics/turrets/Crossbow.h"

void CrossBowAnimationCallBack::Awake() { _crossBow = gameObject().GetComponentInParent<Crossbow>(); }

void CrossBowAnimationCallBack::ReloadCallback() {
    if (Crossbow* c = _crossBow.Get()) c->SpawnBullet();
}

void CrossBowAnimationCallBack::FireCallback() {
    if (Crossbow* c = _crossBow.Get()) c->Fire();
}

void CrossBowAnimationCallBack::methods(engine::Methods<CrossBowAnimationCallBack>& m) {
    m("ReloadCallback", &CrossBowAnimationCallBack::ReloadCallback);
    m("FireCallback", &CrossBowAnimationCallBack::FireCallback);
}
