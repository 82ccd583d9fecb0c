// BotNick: the name plate floating over a racing bot, so the player tells bots from their
// own sausage. It shows one name drawn from the author's pool (each entry a localisation
// id; a name without a translation shows as written) and keeps itself upright above its
// target whatever the sausage's spin. The plate is a screen-overlay label placed each frame
// where the main camera sees the point above the bot, and put away once the level is over
// (it would sit on top of the victory or defeat screen).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


class BotNick final : public engine::Component {
public:
    static constexpr const char* TypeName = "BotNick";
    void fields(engine::Fields& f);

    const std::string& Name() const { return _name; }

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Follow();

    engine::Ref<engine::Transform> _target;
    engine::Vec3 _offset{0, 0.5f, 0};
    std::vector<std::string> _names;
    engine::Ref<engine::ui::Text> _namePlane;
    engine::Ref<engine::ui::RectTransform> _plate;  // what moves over the screen (the label's backing)
    std::string _name;
};
