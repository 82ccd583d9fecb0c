#include "src/bots/BotNick.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/bots/RaceRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"

void BotNick::Start() {
    if (_names.empty()) {
        // Nothing to show: the plate goes rather than showing an empty pill.
        Debug::LogWarning("BotNick '" + gameObject().name + "' has no names to pick from; no plate is shown");
        if (_plate) _plate->gameObject().SetActive(false);
        return;
    }
    const std::string& id = _names[std::size_t(RaceRandom::Range(0, int(_names.size())))];
    ILocalisationService* localisation = Services::Localisation();
    _name = localisation ? localisation->GetLocalizedValue(id, id) : id;
    if (_namePlane) _namePlane->SetText(_name);
    Follow();
}

void BotNick::FixedUpdate() {
    Follow();
}

void BotNick::Follow() {
    if (!_target) return;
    transform().SetPosition(_target->position() + _offset);
    transform().SetRotation(engine::Quat(1, 0, 0, 0));
}

void BotNick::LateUpdate() {
    Follow();
    engine::Camera* camera = engine::Camera::main();
    if (!_plate || !camera || _name.empty()) return;
    // The plate is drawn over the screen: once the level is over it would sit on top of the
    // victory or defeat screen, so it goes with the race.
    IGameService* game = Services::Game();
    const bool over = game && game->IsGameOver();
    if (_plate->gameObject().activeSelf() == over) _plate->gameObject().SetActive(!over);
    if (over) return;
    // The canvas hangs under this object, which has just moved: put it back over the screen
    // before placing the plate on it.
    if (engine::ui::Canvas* canvas = _plate->canvas()) canvas->PlaceOnScreen();
    const engine::Vec3 p = camera->WorldToScreenPoint(transform().position());
    _plate->transform().SetPosition({p.x, p.y, 0});  // UI positions are screen pixels
}

void BotNick::fields(engine::Fields& f) { f("_target", _target)("_offset", _offset)("_names", _names)("_namePlane", _namePlane)("_plate", _plate); }
