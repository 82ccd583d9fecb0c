// RewardItemSettings: how one kind of reward icon flies over the reward overlay: the
// picture, how far from the start point copies spread, the curves of the way there and
// of the size on the way, the longest random wait before one sets off, and the flight time.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/Sprite.h"

struct RewardItemSettings {
    engine::AssetRef<engine::ui::Sprite> Icon;                     // none: the item template's own look
    engine::Vec2 SpawnArea{0, 0};                                  // ± canvas units around the start
    engine::Curve MoveCurve = engine::Curve::Linear(0, 0, 1, 1);   // share of the way at flight time t
    engine::Curve ScaleCurve = engine::Curve::Linear(0, 1, 1, 0);  // size at flight time t
    float Delay = 0;                                               // each copy waits 0..Delay seconds
    float Duration = 1;                                            // seconds of flight

    void fields(engine::Fields& f);
};
