/*
 * Builds live objects from parsed scene documents and template files, and writes live objects back
 * into the same JSON form so they can be copied. A document goes through Builder::Build, which
 * expands a template entry into a plain description, creates the object, attaches its components
 * and then recurses into its children. References are not bound during that walk: component fields
 * queue fix-ups, and Builder::Finish runs them once every object exists. Each file and each
 * template copy has a Scope, and lookups go from the innermost scope outwards. Copying a live
 * object chains the two halves, with Writer producing the JSON and BuildDetached building it
 * again. Scene loading lets errors reach its caller, while the Instantiate functions log build
 * errors and return null.
 */
#include "engine/data/SceneFile.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

Json FieldCodec<Template>::Write(const Template& v, FieldContext&) { return v.empty() ? Json(nullptr) : Json(v.path); }

// Null clears the template. A string must name an existing asset, so a wrong path fails while the
// field is being read and not later when the template is first copied.
void FieldCodec<Template>::Read(const Json& j, Template& v, FieldContext& c) {
    if (j.is_null()) {
        v = Template{};
        return;
    }
    if (!j.is_string()) c.Fail("expected a template path, got " + j.dump());
    std::string path = j.get<std::string>();
    if (!Assets::Exists(path)) c.Fail("no template file '" + path + "'");
    v = Template{path};
}

namespace {

const char* const kObjectKeys[] = {"name", "id", "tag", "layer", "active", "transform",
                                   "components", "children", "template", "overrides"};

// Names the objects one file (or one template copy) can refer to.
struct Scope {
    // The scope searched next when a name is not found here; null ends the search.
    Scope* outer = nullptr;
    std::map<std::string, Object*> ids;
    // The objects from which a path of names starts. For a template copy this is the root of the
    // copy.
    std::vector<GameObject*> roots;
    std::map<const Object*, std::string> names;  // for writing
};

// The text before the first slash picks a root and the rest is searched below it: "Level/Fork/Tip"
// takes the root "Level" and looks up "Fork/Tip" from its transform. Several roots may share a
// name, so a root without the remaining path does not end the search.
Object* FindByPath(const std::vector<GameObject*>& roots, const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (!r->IsAlive() || r->name != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// Inside one scope an id wins over a path, and any match in an inner scope hides matches further
// out. The result is null when no scope knows the name, and reporting that is left to the caller.
Object* Resolve(Scope* scope, const std::string& id) {
    for (Scope* s = scope; s; s = s->outer) {
        auto it = s->ids.find(id);
        if (it != s->ids.end()) return it->second;
        if (Object* o = FindByPath(s->roots, id)) return o;
    }
    return nullptr;
}

// Walks "children" by name in the JSON, before any object exists. For "Glow/Sparks" the first pass
// matches "Glow" and moves start to 5, and the second matches "Sparks" and stops because no slash
// is left. The first child with a matching name is taken. A child that is itself a template copy
// is not expanded yet, so only what its entry writes out can be matched.
Json* FindChildJson(Json& object, const std::string& path) {
    Json* cur = &object;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!cur->contains("children")) return nullptr;
        Json* next = nullptr;
        for (auto& c : (*cur)["children"])
            if (c.value("name", std::string()) == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

// Merges one override into an object description, changing it in place. Components and transform
// are merged member by member, so what the patch leaves out keeps the template's value; the other
// members are replaced whole.
void ApplyPatch(Json& target, const Json& patch, FieldContext& ctx) {
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const std::string& key = it.key();
        if (key == "components") {
            if (!it->is_object()) ctx.Fail("override \"components\" must map component types to fields");
            for (auto c = it->begin(); c != it->end(); ++c) {
                // Components are matched by type and the first of that type takes the patch. An
                // override changes existing components only; new ones belong in the copy's own
                // "components" list.
                Json* comp = nullptr;
                if (target.contains("components"))
                    for (auto& tc : target["components"])
                        if (tc.value("type", std::string()) == c.key()) {
                            comp = &tc;
                            break;
                        }
                if (!comp) ctx.Fail("the template has no component " + c.key() + " to override");
                for (auto f = c->begin(); f != c->end(); ++f) (*comp)[f.key()] = f.value();
            }
        } else if (key == "transform") {
            for (auto f = it->begin(); f != it->end(); ++f) target["transform"][f.key()] = f.value();
        } else if (key == "name" || key == "tag" || key == "layer" || key == "active") {
            target[key] = *it;
        } else {
            ctx.Fail("unknown override '" + key + "' (known: name, tag, layer, active, transform, components)");
        }
    }
}

// Expands a template copy into a plain object description.
Json ExpandTemplate(const Json& instance, FieldContext& ctx, int depth) {
    // Counts only templates whose root is itself a template copy, since each such step recurses
    // here without going through Build. Depths 0 to 16 pass and 17 fails. Loops through children
    // are caught in Build.
    if (depth > 16) ctx.Fail("templates nest too deeply (a template that contains itself?)");
    if (!instance["template"].is_string()) ctx.Fail("\"template\" must be a path");
    std::string path = instance["template"].get<std::string>();
    Json base = Assets::ReadJsonKept(path);  // the same templates come again and again
    if (!base.is_object()) ctx.Fail("template '" + path + "' must hold one object");
    // The inner template is expanded first, so the changes made by this copy land on top of it.
    // The result no longer has a "template" member.
    if (base.contains("template")) base = ExpandTemplate(base, ctx, depth + 1);
    for (const char* key : {"name", "tag", "layer", "active"})
        if (instance.contains(key)) base[key] = instance[key];
    // Merged by member: if the template has a position and a scale and the copy gives only a
    // position, the template's scale stays.
    if (instance.contains("transform"))
        for (auto f = instance["transform"].begin(); f != instance["transform"].end(); ++f)
            base["transform"][f.key()] = f.value();
    // Overrides come after the copy's own members, so a name in the "" override beats the copy's
    // "name". They come before the additions below, so they can reach only what the template
    // brings.
    if (instance.contains("overrides")) {
        for (auto o = instance["overrides"].begin(); o != instance["overrides"].end(); ++o) {
            Json* target = o.key().empty() ? &base : FindChildJson(base, o.key());
            if (!target) ctx.Fail("template '" + path + "' has no child '" + o.key() + "' to override");
            ApplyPatch(*target, *o, ctx);
        }
    }
    // Additions must go at the end of the lists: Build tells the template's children from the
    // added ones by counting from the back.
    for (const char* key : {"components", "children"})
        if (instance.contains(key))
            for (auto& e : instance[key]) base[key].push_back(e);
    // An id on the template's root is dropped. The copy is known by the id in its own entry, which
    // Build reads from there.
    base.erase("id");
    return base;
}

// Builds objects for one document or one copy. Call NewScope, then Build for every root, then
// Finish once. The queued fix-ups hold raw pointers to scopes owned here, so they must run while
// the builder is alive.
class Builder {
public:
    Builder(World& world, Scene* scene, std::string file) : _world(world), _scene(scene), _file(std::move(file)) {}

    // The returned pointer stays valid for the builder's lifetime, because each scope has its own
    // allocation and growth of the list does not move it.
    Scope* NewScope(Scope* outer) {
        _scopes.push_back(std::make_unique<Scope>());
        _scopes.back()->outer = outer;
        return _scopes.back().get();
    }

    // Creates one object and then, recursively, its children, so a parent and its components exist
    // before anything below them. `path` is the parent's path of names and serves error messages
    // only; references are looked up through `scope`.
    GameObject* Build(const Json& jIn, Transform* parent, Scope* scope, const std::string& path) {
        FieldContext ctx;
        ctx.file = _file;
        ctx.object = path;
        // Children nest by recursion here: a bounded depth keeps a deep or looping file from
        // exhausting the stack.
        if (_depth >= SceneFile::MAX_NESTING)
            ctx.Fail("objects nest deeper than " + std::to_string(SceneFile::MAX_NESTING) + " levels" +
                     (_templates.empty() ? std::string() : " (inside template '" + _templates.back() + "')"));
        // Counted after the check, so a root enters at depth 0 and the deepest permitted object at
        // 63, which makes 64 levels. The destructor takes the level off again even when a later
        // step throws.
        Nesting nesting(_depth);
        if (!jIn.is_object()) ctx.Fail("expected an object description, got " + jIn.dump().substr(0, 80));
        for (auto it = jIn.begin(); it != jIn.end(); ++it) {
            bool known = false;
            for (const char* k : kObjectKeys) known = known || it.key() == k;
            if (!known) ctx.Fail("unknown member '" + it.key() + "' of an object");
        }

        // `j` is the description to build from, expanded when this is a template copy. `jIn` stays
        // the entry as written, which is still needed for the id and for counting the added
        // children.
        const Json* j = &jIn;
        Json expanded;
        Scope* ownScope = scope;
        std::optional<TemplateOnStack> onStack;
        if (jIn.contains("template")) {
            if (jIn["template"].is_string()) {
                // A template that (through its children) copies itself would never end.
                const std::string t = jIn["template"].get<std::string>();
                // The stack holds the templates around this object. If A has a child copying B and
                // B has a child copying A, the second A is found here and the message shows "A ->
                // B -> A".
                for (const std::string& outer : _templates)
                    if (outer == t) ctx.Fail("template '" + t + "' contains itself (" + Chain(t) + ")");
                onStack.emplace(_templates, t);
            }
            expanded = ExpandTemplate(jIn, ctx, 0);
            j = &expanded;
            // A copy gets names of its own, so two copies of one template can use the same ids
            // inside without a clash. Names not found there are looked up in the scope around the
            // copy.
            ownScope = NewScope(scope);
        }

        std::string name = j->value("name", std::string("GameObject"));
        std::string here = path.empty() ? name : path + "/" + name;
        ctx.object = here;
        GameObject* g = _world.CreateObject(name, _scene);
        if (parent) g->transform().SetParent(parent, false);
        // The root of a copy starts paths inside the copy, and a root without a parent also starts
        // paths in the enclosing scope. A copy placed under a parent is reached from outside
        // through that parent's path.
        if (ownScope != scope) ownScope->roots.push_back(g);
        if (!parent) scope->roots.push_back(g);
        // The id goes into the enclosing scope even for a template copy, because the file that
        // places the copy is the one that refers to it. An id must be unique within its scope, but
        // may repeat one from an outer scope, which it then hides.
        if (jIn.contains("id")) {
            if (!jIn["id"].is_string()) ctx.Fail("\"id\" must be a string");
            std::string id = jIn["id"].get<std::string>();
            if (scope->ids.count(id)) ctx.Fail("the id '" + id + "' is used twice");
            scope->ids[id] = g;
            scope->names[g] = id;
        }
        if (j->contains("tag")) {
            if (!(*j)["tag"].is_string()) ctx.Fail("\"tag\" must be a string");
            g->SetTag((*j)["tag"].get<std::string>());
        }
        if (j->contains("layer")) {
            if (!(*j)["layer"].is_number_integer()) ctx.Fail("\"layer\" must be a whole number 0..31");
            g->layer = (*j)["layer"].get<int>();
            if (g->layer < 0 || g->layer > 31) ctx.Fail("\"layer\" must be 0..31");
        }
        if (j->contains("active")) {
            if (!(*j)["active"].is_boolean()) ctx.Fail("\"active\" must be true or false");
            g->SetActive((*j)["active"].get<bool>());
        }
        // The placement is set before any component is added, so a component is attached to an
        // object already at its position, rotation and scale.
        if (j->contains("transform")) ReadTransform((*j)["transform"], g->transform(), ctx);

        if (j->contains("components")) {
            if (!(*j)["components"].is_array()) ctx.Fail("\"components\" must be a list");
            for (auto& cj : (*j)["components"]) AddComponent(*g, cj, ownScope, ctx);
        }
        if (j->contains("children")) {
            if (!(*j)["children"].is_array()) ctx.Fail("\"children\" must be a list");
            // Children the copy itself adds (after the template's own) are not inside the
            // template: they are built with it off the stack.
            std::size_t fromTemplate = (*j)["children"].size();
            // The merged list ends with the added children: with two from the template and one
            // added, the size is 3 and fromTemplate becomes 2. The min keeps the unsigned
            // subtraction from wrapping.
            if (onStack && jIn.contains("children") && jIn["children"].is_array())
                fromTemplate -= std::min(fromTemplate, jIn["children"].size());
            std::size_t index = 0;
            for (auto& child : (*j)["children"]) {
                // Reached just before the first added child. By then every earlier child has
                // removed its own entry, so the one popped is this copy's. When nothing was added,
                // the entry goes when this function returns.
                if (index++ == fromTemplate) onStack.reset();
                Build(child, &g->transform(), ownScope, here);
            }
        }
        return g;
    }

    // Run this after the last Build, so that a reference can name an object that comes later in
    // the document.
    void Finish() {
        // Fix-ups may add fix-ups (an event's constant reference argument).
        for (std::size_t i = 0; i < _fixups.size(); ++i) {
            // Moved out before the call because a fix-up may append to the list, and a
            // reallocation would otherwise move the function while it runs. The index and the
            // re-read size pick up additions: if the second of three adds one, it lands at index 3
            // and runs last.
            auto f = std::move(_fixups[i]);
            f();
        }
        _fixups.clear();
    }

private:
    // Holds one level of depth for as long as the object is being built.
    struct Nesting {
        explicit Nesting(int& depth) : _d(depth) { ++_d; }
        ~Nesting() { --_d; }
        int& _d;
    };
    // Keeps a template's path on the stack for its lifetime. These must end in reverse order of
    // creation, since the destructor removes whatever is on top.
    struct TemplateOnStack {
        TemplateOnStack(std::vector<std::string>& stack, const std::string& path) : _stack(stack) {
            _stack.push_back(path);
        }
        ~TemplateOnStack() { _stack.pop_back(); }
        std::vector<std::string>& _stack;
    };
    std::string Chain(const std::string& last) const {
        std::string text;
        for (const std::string& t : _templates) text += t + " -> ";
        return text + last;
    }

    // Sets only the members present, all as local values, and leaves the others as the new object
    // has them. The context is copied so that the field name used in errors does not leak into
    // later messages.
    void ReadTransform(const Json& t, Transform& tr, FieldContext& ctx) {
        if (!t.is_object()) ctx.Fail("\"transform\" must be an object");
        FieldContext c = ctx;
        for (auto it = t.begin(); it != t.end(); ++it) {
            c.field = "transform." + it.key();
            if (it.key() == "position") {
                Vec3 p;
                FieldCodec<Vec3>::Read(*it, p, c);
                tr.SetLocalPosition(p);
            } else if (it.key() == "rotation") {
                Quat q;
                FieldCodec<Quat>::Read(*it, q, c);
                tr.SetLocalRotation(q);
            } else if (it.key() == "scale") {
                Vec3 s;
                FieldCodec<Vec3>::Read(*it, s, c);
                tr.SetLocalScale(s);
            } else {
                c.Fail("unknown member (known: position, rotation, scale)");
            }
        }
    }

    // The component is attached first and then has its enabled state and its fields read. `scope`
    // is the one the object's contents belong to, so references written in a template find the
    // template's own objects first.
    void AddComponent(GameObject& g, const Json& cj, Scope* scope, const FieldContext& objCtx) {
        FieldContext ctx = objCtx;
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            ctx.Fail("a component needs a \"type\"");
        std::string typeName = cj["type"].get<std::string>();
        ctx.component = typeName;
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type || !type->create) ctx.Fail("unknown component type '" + typeName + "'");
        Component* c = g.AddComponent(type->create(), type->name);
        // Works on a copy without "type" and "enabled", which are handled here; left in, they
        // would count as unknown fields at the end.
        Json fields = cj;
        fields.erase("type");
        if (fields.contains("enabled")) {
            if (!fields["enabled"].is_boolean()) ctx.Fail("\"enabled\" must be true or false");
            c->SetEnabled(fields["enabled"].get<bool>());
            fields.erase("enabled");
        }
        // The lookup may be called as late as Finish, so it captures the scope pointer, which the
        // builder keeps valid, and nothing local to this call.
        ctx.resolve = [scope](const std::string& id) { return Resolve(scope, id); };
        ctx.fixups = &_fixups;
        if (type->fields) {
            Fields f(fields, ctx);
            type->fields(*c, f);
            // Has to follow the field listing: a member counts as unknown only once the type has
            // had its chance to claim it.
            f.RejectUnknown();
        } else if (!fields.empty()) {
            ctx.field = fields.begin().key();
            ctx.Fail("unknown field (" + typeName + " has no fields)");
        }
    }

    World& _world;
    Scene* _scene;
    std::string _file;
    int _depth = 0;                       // objects being built, outermost first
    std::vector<std::string> _templates;  // templates being built, outermost first
    std::deque<std::unique_ptr<Scope>> _scopes;
    std::vector<std::function<void()>> _fixups;
};

// Writes objects back in the file form; objects inside the subtree get generated ids.
class Writer {
public:
    // Numbers the subtree before anything is written, "#0" for the first object visited, so that a
    // reference to an object written later already has its id.
    explicit Writer(GameObject& root) {
        int n = 0;
        root.VisitSubtree(true, [&](const GameObject& g) {
            _ids[&g] = "#" + std::to_string(n++);
            return true;
        });
    }

    // Writes the state of one object and recurses into its living children. An id is always
    // included, so references within the written tree can be bound again.
    Json Write(GameObject& g) {
        Json j = Json::object();
        j["name"] = g.name;
        j["id"] = _ids[&g];
        j["tag"] = g.tag();
        j["layer"] = g.layer;
        j["active"] = g.activeSelf();
        FieldContext ctx;
        ctx.nameOf = [this](const Object* o) -> std::string { return NameOf(o); };
        Transform& t = g.transform();
        j["transform"]["position"] = FieldCodec<Vec3>::Write(t.localPosition(), ctx);
        j["transform"]["rotation"] = FieldCodec<Quat>::Write(t.localRotation(), ctx);
        j["transform"]["scale"] = FieldCodec<Vec3>::Write(t.localScale(), ctx);
        j["components"] = Json::array();
        for (auto& c : g.components()) {
            // The transform is skipped because it is written above under its own member, and
            // destroyed components are left out.
            if (c.get() == &t || !c->IsAlive()) continue;
            const ComponentType* type = ComponentRegistry::Instance().Find(c->TypeName());
            if (!type) continue;  // made in code, not from a file: nothing to copy
            Json cj = Json::object();
            cj["type"] = c->TypeName();
            if (!c->enabled()) cj["enabled"] = false;
            if (type->fields) {
                // The same field listing serves for reading and writing; given a target object,
                // Fields collects values into it. They are merged in afterwards, so "type" stays
                // the first member.
                Json fields = Json::object();
                Fields f(&fields, ctx);
                type->fields(*c, f);
                for (auto it = fields.begin(); it != fields.end(); ++it) cj[it.key()] = it.value();
            }
            j["components"].push_back(cj);
        }
        j["children"] = Json::array();
        for (Transform* child : t.children())
            if (child->IsAlive()) j["children"].push_back(Write(child->gameObject()));
        return j;
    }

    // Objects outside the copied subtree keep pointing to the originals.
    std::map<std::string, Object*> external;

private:
    // Gives the text that stands for a reference, which must not be null. A component inside the
    // subtree is written as the id of its object. Anything outside gets "@" and its instance id,
    // such as "@57", and is recorded in `external` so that the build can find the original again.
    std::string NameOf(const Object* o) {
        const GameObject* g = dynamic_cast<const GameObject*>(o);
        if (!g)
            if (auto* c = dynamic_cast<const Component*>(o)) g = &c->gameObject();
        if (g) {
            auto it = _ids.find(g);
            if (it != _ids.end()) return it->second;
        }
        std::string key = "@" + std::to_string(o->InstanceId());
        external[key] = const_cast<Object*>(o);
        return key;
    }
    std::map<const GameObject*, std::string> _ids;
};

// Builds a single object tree outside scene loading, in the parent's scene or else the active one.
// Returns null when there is no current world or when building fails.
GameObject* BuildDetached(const Json& j, const std::string& label, Transform* parent,
                          const std::map<std::string, Object*>* external) {
    World* w = World::Current();
    if (!w) return nullptr;
    Scene* scene = parent ? parent->gameObject().scene() : w->GetActiveScene();
    Builder b(*w, scene, label);
    // Originals outside the copy sit in an outer scope. The copy's own names are searched first,
    // and only an "@" reference or another unmatched name falls through to here.
    Scope* outer = b.NewScope(nullptr);
    if (external) outer->ids = *external;
    Scope* scope = b.NewScope(outer);
    GameObject* root = nullptr;
    w->BeginBatch();
    try {
        root = b.Build(j, parent, scope, parent ? "" : "");
        // References are bound within the same batch as the build, before EndBatch.
        b.Finish();
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot copy ") + label + ": " + e.what());
        // Set only once Build has returned, so this is the case where binding a reference failed:
        // the finished tree is destroyed and the caller gets null.
        if (root) w->Destroy(root);
        root = nullptr;
    }
    w->EndBatch();
    return root;
}

}  // namespace

// Builds all top-level objects in one shared scope and binds references after the last of them, so
// any object can refer to any other whatever their order. A bad document throws, and the error
// carries `label` as its file name.
void SceneFile::LoadJson(World& world, Scene& scene, const Json& document, const std::string& label) {
    FieldContext ctx;
    ctx.file = label;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        ctx.Fail("a scene file is {\"objects\": [...]}");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects") ctx.Fail("unknown member '" + it.key() + "' of a scene file");
    Builder b(world, &scene, label);
    Scope* scope = b.NewScope(nullptr);
    for (auto& o : document["objects"]) b.Build(o, nullptr, scope, "");
    b.Finish();
}

void SceneFile::Load(World& world, Scene& scene) {
    LoadJson(world, scene, Assets::ReadJson(scene.path), scene.path);
}

// Wraps the path in a one-member entry, so a copy made from code takes the same route through
// expansion and checks as one written in a scene file.
GameObject* Instantiate(const Template& t, Transform* parent) {
    if (t.empty()) {
        Log::Error("cannot copy an empty template");
        return nullptr;
    }
    Json j;
    try {
        j = Json::object({{"template", t.path}});
    } catch (...) {
        return nullptr;
    }
    return BuildDetached(j, t.path, parent, nullptr);
}

// The placement is applied after the copy is complete, so Awake has already run at the template's
// own placement. Use the overload with a scale when components must see the final placement as
// they wake.
GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent) {
    GameObject* g = Instantiate(t, parent);
    if (g) g->transform().SetPositionAndRotation(position, rotation);
    return g;
}

GameObject* Instantiate(const Template& t, const Vec3& localPosition, const Quat& localRotation,
                        const Vec3& localScale, Transform* parent) {
    if (t.empty()) {
        Log::Error("cannot copy an empty template");
        return nullptr;
    }
    // The placement goes in as an override, so components wake up already in place and at
    // their size (physics shapes take the scale when they are made).
    FieldContext ctx;
    Json j = Json::object({{"template", t.path}});
    // All three members are given, so nothing of the template root's own transform remains.
    j["transform"]["position"] = FieldCodec<Vec3>::Write(localPosition, ctx);
    j["transform"]["rotation"] = FieldCodec<Quat>::Write(localRotation, ctx);
    j["transform"]["scale"] = FieldCodec<Vec3>::Write(localScale, ctx);
    return BuildDetached(j, t.path, parent, nullptr);
}

// References to objects outside the subtree come out as "@" names. The table behind those names
// ends with the writer, so they cannot be resolved from the result alone.
Json WriteObject(GameObject& object) {
    Writer w(object);
    return w.Write(object);
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    Writer w(original);
    Json j = w.Write(original);
    GameObject* copy = BuildDetached(j, "copy of '" + original.name + "'", parent, &w.external);
    // The JSON holds local values, which would put a copy without a parent in the wrong place if
    // the original had one. An original at local x 1 under a parent at x 10 is copied to x 11, if
    // the parent is neither turned nor scaled. Only position and rotation are carried over; the
    // scale stays the local one.
    if (copy && !parent) copy->transform().SetPositionAndRotation(original.transform().position(),
                                                                  original.transform().rotation());
    return copy;
}

}  // namespace engine
