/*
 * Runs a pad that hands its size to a sausage and then goes unready. OnTriggerEnter applies
 * _currentType when _canSwitch is set and nobody is on the pad yet; OnTriggerExit may schedule
 * Flip, which offers the other size after a delay. SetType is the common path for changing what is
 * offered, its look and its dependent pads, while _canSwitch is handled separately by its callers.
 * Pedestal colours go through ChangeColors, which keeps at most one fade going.
 */
#include "src/mechanics/size/SizeObject.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

namespace {
// The sausage above a body part, or null (anything else on the pad does not count).
PlayerController* SausageOf(engine::Collider& c) {
    if (!c.gameObject().CompareTag(GameObjectTags::BodyPart)) return nullptr;
    return c.gameObject().GetComponentInParent<PlayerController>();
}

SizeType Other(SizeType t) { return t == SizeType::Default ? SizeType::Reduce : SizeType::Default; }

// The pedestal colours a pad changes: the base, the top face's and the glow.
constexpr const char* kPedestalColors[] = {"_Color", "_TopColor", "_EmissionColor"};
}  // namespace

void SizeObject::fields(engine::Fields& f) {
    f("_currentType", _currentType)("_defaultDisable", _defaultDisable)("_switchEffectAfterApply", _switchEffectAfterApply);
    f("_increaseObjects", _increaseObjects)("_reduceObjects", _reduceObjects)("_disabledObjects", _disabledObjects);
    f("_increaseParticles", _increaseParticles)("_reduceParticles", _reduceParticles);
    f("_dependentedObjects", _dependentedObjects)("_activateAnimator", _activateAnimator);
    f("_switchMaterialTime", _switchMaterialTime)("_pedestalRenderers", _pedestalRenderers);
    f("_increaseMaterials", _increaseMaterials)("_reduceMaterials", _reduceMaterials)("_noneMaterials", _noneMaterials);
}

void SizeObject::methods(engine::Methods<SizeObject>& m) { m("UpdateObject", &SizeObject::UpdateObject); }

void SizeObject::Awake() {
    // The filter matches the one in the trigger handlers, so props lying on the pad do not make it
    // count as occupied.
    _inTriggerBodies = engine::BodiesInside([](engine::Collider& c) { return SausageOf(c) != nullptr; });
}

void SizeObject::Start() {
    // A pad disabled from the start keeps _canSwitch false but also its _currentType, which
    // UpdateObject later puts on offer.
    if (_defaultDisable) {
        ShowLooks(false, false, true);
        ChangeColors(_noneMaterials, true);
        return;  // unusable until UpdateObject
    }
    // With init set, the pedestal takes its colours at once and does not fade in from the authored
    // ones.
    SetType(_currentType, false, true);
    SetType(_currentType, false, false);
    _canSwitch = true;
}

void SizeObject::UpdateObject() {
    SetType(_currentType, false, false);
    _canSwitch = true;
}

void SizeObject::ShowLooks(bool increase, bool reduce, bool disabled) {
    for (auto& o : _increaseObjects)
        if (o) o->SetActive(increase);
    for (auto& o : _reduceObjects)
        if (o) o->SetActive(reduce);
    for (auto& o : _disabledObjects)
        if (o) o->SetActive(disabled);
}

// Default is shown with the increase look, since it grows a sausage back, and Reduce with the
// reduce look. Readiness is untouched: a caller that wants the pad usable sets _canSwitch itself.
void SizeObject::SetType(SizeType type, bool setByDependent, bool init) {
    ChangeColors(type == SizeType::Default ? _increaseMaterials : _reduceMaterials, init);
    ShowLooks(type == SizeType::Default, type == SizeType::Reduce, false);
    _currentType = type;
    // Stopping here keeps two pads that list each other from calling back and forth without end.
    // It also means that the change reaches direct dependents only, not their dependents.
    if (setByDependent) return;
    for (auto& pad : _dependentedObjects)
        if (pad && pad.Get() != this) pad->SetType(type, true, false);
}

void SizeObject::PlayEffect(SizeType type) {
    engine::ParticleSystem* p = (type == SizeType::Default ? _increaseParticles : _reduceParticles).Get();
    if (!p) return;
    for (auto* s : p->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) s->Play();
}

void SizeObject::OnTriggerEnter(engine::Collider& other) {
    PlayerController* sausage = SausageOf(other);
    if (!sausage) return;
    // Only the first body of a sausage on a ready pad changes its size.
    if (_canSwitch && _inTriggerBodies.Empty() && sausage->CurrentSizeType != _currentType) {
        // Here the pad is ready, was empty until now, and offers a size the sausage does not have
        // yet. A sausage that already has the size leaves the pad ready.
        PlayEffect(_currentType);
        // A bot's size change must not move the player's camera.
        sausage->ApplySize(_currentType, false, sausage->IsBot());
        _canSwitch = false;
        ShowLooks(false, false, true);
        if (engine::Animation* a = _activateAnimator.Get())
            if (a->GetClip(ACTIVATE_TRIGGER)) a->Play(ACTIVATE_TRIGGER);
        ChangeColors(_noneMaterials, false);
    }
    // Entered after the check, because the collider would otherwise make the set non-empty and
    // block its own size change. Bodies are recorded even when nothing was applied, so that exits
    // can be matched.
    _inTriggerBodies.Enter(other);
}

void SizeObject::OnTriggerExit(engine::Collider& other) {
    // A sausage has many body parts, so only the exit that empties the pad goes on.
    if (!_inTriggerBodies.Exit(other) || !_inTriggerBodies.Empty()) return;
    PlayerController* sausage = SausageOf(other);
    // The size comparison picks out sausages leaving with what the pad gives: after a Reduce pad
    // has shrunk one, both values are Reduce and a flip to Default is scheduled. A flip already
    // waiting is not doubled.
    if (!sausage || sausage->CurrentSizeType != _currentType || !_switchEffectAfterApply || _flip.IsRunning()) return;
    _flip = StartRoutine(Flip(Other(_currentType)));
}

engine::Routine SizeObject::Flip(SizeType to) {
    co_await engine::GameSeconds(APPLY_DELAY);
    _inTriggerBodies.Prune();
    // Someone may have stepped on during the wait. The routine then ends without a change, and a
    // later exit that empties the pad can schedule a new flip.
    if (_inTriggerBodies.Empty()) {
        SetType(to, false, false);
        _canSwitch = true;
    }
}

void SizeObject::ChangeColors(const std::vector<engine::AssetRef<engine::Material>>& materials, bool fast) {
    // A fade still going would keep writing to the same renderers, so it is stopped even when the
    // lists turn out empty and the present colours stay.
    StopRoutine(_colorChange);
    _colorChange = {};
    if (materials.empty() || _pedestalRenderers.empty()) return;
    if (fast || !gameObject().activeInHierarchy()) {
        // Renderers and materials pair up by index; extras in the longer list are ignored.
        for (std::size_t i = 0; i < _pedestalRenderers.size() && i < materials.size(); ++i) {
            engine::Drawable* r = _pedestalRenderers[i].Get();
            auto m = materials[i].Get();
            if (!r || !m) continue;
            // The renderer's present colour is passed as the fallback for a property the material
            // lacks.
            for (const char* name : kPedestalColors) r->SetColor(name, m->GetColor(name, r->GetColor(name)));
        }
        return;
    }
    _colorChange = StartRoutine(FadeColors(materials, fast));
}

// The list is taken by value because the coroutine outlives the call, and a reference parameter
// could dangle after the first wait.
engine::Routine SizeObject::FadeColors(std::vector<engine::AssetRef<engine::Material>> materials, bool) {
    // From the colours shown now (a change that cuts in on another goes on from where it is).
    struct Fade {
        engine::Ref<engine::Drawable> renderer;
        // The size must match the number of names in kPedestalColors.
        engine::Color from[3], to[3];
    };
    std::vector<Fade> fades;
    for (std::size_t i = 0; i < _pedestalRenderers.size() && i < materials.size(); ++i) {
        engine::Drawable* r = _pedestalRenderers[i].Get();
        auto m = materials[i].Get();
        if (!r || !m) continue;
        Fade f{engine::Ref<engine::Drawable>(r), {}, {}};
        for (int k = 0; k < 3; ++k) {
            f.from[k] = r->GetColor(kPedestalColors[k]);
            f.to[k] = m->GetColor(kPedestalColors[k], f.from[k]);
        }
        fades.push_back(f);
    }
    const float duration = std::max(_switchMaterialTime, 1e-3f);
    // The first pass writes the starting colours and the last is clamped to 1, so the fade lands
    // exactly on its targets. At 0.5 seconds, a 0.1 second frame adds 0.2.
    for (float l = 0;;) {
        const float k = std::min(l, 1.0f);
        for (auto& f : fades)
            if (engine::Drawable* r = f.renderer.Get())
                for (int c = 0; c < 3; ++c) r->SetColor(kPedestalColors[c], engine::math::Lerp(f.from[c], f.to[c], k));
        if (l >= 1) break;
        co_await engine::NextFrame();
        // The fade runs on unscaled time, unlike the game-time wait in Flip, so slowing the game
        // does not slow it.
        l += engine::Time::unscaledDeltaTime() / duration;
    }
}
