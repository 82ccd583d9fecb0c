// AnimationBindings: the properties that clips animate on one object tree, bound once and
// kept as numbered slots with their rest value (the value the property had when it was
// first bound). AnimationPose gathers weighted clip samples per slot and writes them, so
// two states can be cross-faded and a property only one of them animates fades to or from
// its rest value.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class AnimationBindings {
public:
    /// Forgets every binding; later clips bind against `root`.
    void SetRoot(GameObject* root);
    GameObject* root() const { return _root.Get(); }

    /// The slot of each curve of `clip` (-1 where the child path names nothing), bound on
    /// first use; the clip is kept alive while the bindings exist.
    const std::vector<int>& SlotsOf(const std::shared_ptr<const AnimationClip>& clip);
    std::size_t size() const { return _slots.size(); }
    float Rest(int slot) const { return _slots[std::size_t(slot)].rest; }
    void Write(int slot, float value) const { _slots[std::size_t(slot)].access.set(value); }

private:
    struct Slot {
        PropertyAccess access;
        float rest = 0;
    };
    struct ClipSlots {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> slots;
    };

    Ref<GameObject> _root;
    std::vector<Slot> _slots;
    std::map<std::string, int> _byKey;  // "path\nproperty"
    std::map<const AnimationClip*, ClipSlots> _clips;
};

/// Weighted samples of one or more clips for one frame.
class AnimationPose {
public:
    void Clear();
    /// Adds the clip's values at `clipTime` (already wrapped) with `weight`.
    void Add(const AnimationClip& clip, const std::vector<int>& slots, float clipTime, float weight);
    /// Writes every slot a clip touched: the weighted sum, topped up with the rest value
    /// where the weights fall short of 1.
    void Apply(const AnimationBindings& bindings) const;

private:
    std::vector<float> _sum;
    std::vector<float> _weight;
    std::vector<char> _marked;
    std::vector<int> _touched;
};

}  // namespace engine
