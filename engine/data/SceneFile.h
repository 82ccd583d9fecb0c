// Scene files and templates.
//
// A scene file is {"objects": [object, ...]}. An object is
//   { "name": "Fork", "id": "fork", "tag": "Fork", "layer": 0, "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 0, 30], "scale": [1, 1, 1] },
//     "components": [ { "type": "ForkController", "enabled": true, "_stickTime": 0.5 } ],
//     "children": [ object, ... ] }
// or a copy of a template (a file holding one object) with changes:
//   { "template": "templates/Star.json", "name": "Star 2", "transform": {...},
//     "overrides": { "": {...root changes...}, "Glow/Sparks": { "active": false,
//                    "components": { "ParticleSystem": { "rate": 5 } } } },
//     "components": [ ...added... ], "children": [ ...added... ] }
// References name an object by its "id", or by the path of names from the roots of the
// file ("Level/Fork/Tip"); inside a template, its own objects come first.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class World;
class Scene;
class GameObject;
class Transform;

/// A reusable object file ("templates/Star.json").
struct Template {
    std::string path;
    bool empty() const { return path.empty(); }
    explicit operator bool() const { return !path.empty(); }
};

template <>
struct FieldCodec<Template> {
    static void Read(const Json& j, Template& v, FieldContext& c);
    static Json Write(const Template& v, FieldContext& c);
};

class SceneFile {
public:
    /// Deepest nesting of objects (children, template copies inside templates) a file may
    /// build; deeper is a LoadError. The shipped files nest 9 deep at most.
    static constexpr int MAX_NESTING = 64;
    /// Fills `scene` from the file at `scene.path` (the world's scene loader).
    static void Load(World& world, Scene& scene);
    /// Builds objects from a parsed scene document into `scene` (tests use this).
    static void LoadJson(World& world, Scene& scene, const Json& document, const std::string& label);
};

/// Copies a template into the active scene (or under `parent`); Awake and OnEnable run
/// before it returns. Null (and an error in the log) when the template is broken.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
/// A copy of the template placed by local position, rotation and scale before it wakes up.
GameObject* Instantiate(const Template& t, const Vec3& localPosition, const Quat& localRotation,
                        const Vec3& localScale, Transform* parent);
/// Copies a live object with its subtree; references inside the subtree point to the copy.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);

/// Writes an object and its subtree in the scene-file form (for copies and printing).
Json WriteObject(GameObject& object);

}  // namespace engine
