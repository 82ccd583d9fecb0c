/*
 * Destroys its own object at Start when the scene's name matches the remembered one, and otherwise
 * at the first press.
 */
#include "src/ui/debug/StartLabel.h"

#include "engine/core/SceneManager.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"

void StartLabel::Start() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name : std::string();
    // Compared before SceneName is overwritten; a missing or nameless scene never counts as seen.
    const bool seen = !name.empty() && SceneName == name;
    SceneName = name;
    if (seen) engine::Object::Destroy(&gameObject());
}

void StartLabel::Update() {
    if (engine::Input::GetMouseButtonDown(0)) engine::Object::Destroy(&gameObject());
}

void StartLabel::fields(engine::Fields& f) { f("text", text); }
