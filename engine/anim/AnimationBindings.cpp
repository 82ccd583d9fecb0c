// Binding clip curves to slots, and blending samples into a pose.
#include "engine/anim/AnimationBindings.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Slot numbers and the vectors returned by SlotsOf are invalid after this, because the accessors
// belong to objects under the old root.
void AnimationBindings::SetRoot(GameObject* root) {
    _root.Reset(root);
    _slots.clear();
    _byKey.clear();
    _clips.clear();
}

// The result runs parallel to clip->curves, with one entry per curve even when it is -1, as
// AnimationPose::Add pairs them by index. The reference stays valid while other clips are bound,
// since map nodes do not move. Failed lookups are cached too: a child added later is not found
// until SetRoot is called.
const std::vector<int>& AnimationBindings::SlotsOf(const std::shared_ptr<const AnimationClip>& clip) {
    auto found = _clips.find(clip.get());
    if (found != _clips.end()) return found->second.slots;
    ClipSlots& entry = _clips[clip.get()];
    entry.clip = clip;
    GameObject* root = _root.Get();
    std::set<std::string> missing;
    for (const ClipCurve& c : clip->curves) {
        // Clips that animate the same property of the same path share one slot, which is what lets
        // their samples blend.
        std::string key = c.path + "\n" + c.property;
        auto it = _byKey.find(key);
        if (it != _byKey.end()) {
            entry.slots.push_back(it->second);
            continue;
        }
        Transform* target = !root            ? nullptr
                            : c.path.empty() ? &root->transform()
                                             : root->transform().Find(c.path);
        if (!target) {
            // The set limits this to one warning per missing path, however many curves use it.
            if (root && missing.insert(c.path).second)
                Log::Warning("animation clip '" + clip->name + "' on '" + root->name + "': no child '" +
                             c.path + "', its curves are skipped");
            entry.slots.push_back(-1);
            continue;
        }
        Slot slot;
        slot.access = AnimatedProperties::Bind(target->gameObject(), c.property);
        // Read before this slot is ever written through the bindings, so it holds the value from
        // before the animation.
        slot.rest = slot.access.get();
        int index = int(_slots.size());
        _slots.push_back(std::move(slot));
        _byKey[key] = index;
        entry.slots.push_back(index);
    }
    return entry.slots;
}

// Resets just the slots used last time, so the cost follows the clips played and not the number of
// bindings.
void AnimationPose::Clear() {
    for (int s : _touched) {
        _sum[std::size_t(s)] = 0;
        _weight[std::size_t(s)] = 0;
        _marked[std::size_t(s)] = 0;
    }
    _touched.clear();
}

void AnimationPose::Add(const AnimationClip& clip, const std::vector<int>& slots, float clipTime,
                        float weight) {
    for (std::size_t i = 0; i < clip.curves.size() && i < slots.size(); ++i) {
        int s = slots[i];
        if (s < 0) continue;
        if (std::size_t(s) >= _sum.size()) {
            _sum.resize(std::size_t(s) + 1, 0);
            _weight.resize(std::size_t(s) + 1, 0);
            _marked.resize(std::size_t(s) + 1, 0);
        }
        // The mark keeps a slot from being listed twice when several curves feed it, so Apply
        // writes it once with the full sum.
        if (!_marked[std::size_t(s)]) {
            _marked[std::size_t(s)] = 1;
            _touched.push_back(s);
        }
        _sum[std::size_t(s)] += clip.curves[i].Evaluate(clipTime) * weight;
        _weight[std::size_t(s)] += weight;
    }
}

// With rest 2 and a sample of 10 at weight 0.25, the sum is 2.5 and the result 2.5 + 0.75 * 2 = 4.
// Samples 4 and 8, both at weight 1, give 12 / 2 = 6.
void AnimationPose::Apply(const AnimationBindings& bindings) const {
    for (int s : _touched) {
        float w = _weight[std::size_t(s)];
        // Weights above 1 (two clips on one property at full weight) average instead.
        float value = w > 1 ? _sum[std::size_t(s)] / w : _sum[std::size_t(s)] + (1 - w) * bindings.Rest(s);
        bindings.Write(s, value);
    }
}

}  // namespace engine
