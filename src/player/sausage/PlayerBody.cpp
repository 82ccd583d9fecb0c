// PlayerController: size changes, colour, gravity and forces on every part, the face
// (eyes and mouth) and the live sausage of the shop display.
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "engine/render/TubeRenderer.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

using engine::Quat;
using engine::Vec3;

// ---- Body --------------------------------------------------------------------------------

void PlayerController::SetGravityActive(bool active) {
    for (auto& part : _bodyParts)
        if (part) part->SetUseGravity(active);
}

// Each part gets the full force, so the total push grows with the number of parts. Force mode acts
// over one physics step: a lasting push needs a call on every step.
void PlayerController::AddForce(const Vec3& force) {
    for (auto& part : _bodyParts)
        if (part) part->AddForce(force, engine::ForceMode::Force);
}

void PlayerController::AddToBone(engine::Transform* t) {
    engine::Transform* centre = GetBodyCenterTransform();
    if (!t || !centre) return;
    // Keeping the world pose here preserves the object's turn and size; only its position is then
    // snapped to the centre.
    t->SetParent(centre, true);
    t->SetLocalPosition(Vec3(0));
}

// ---- Size --------------------------------------------------------------------------------

void PlayerController::ApplySize(SizeType type, bool dontPushUp, bool dontChangeCamera) {
    CurrentSizeType = type;
    // With dontPushUp the body keeps its pose and place; without, it is re-laid straight and lifted.
    SetSize(type, dontPushUp, false);
    if (!dontChangeCamera)
        if (IGameCameras* cameras = GameCamerasRegistry::Current())
            cameras->SetCameraActive(type == SizeType::Reduce ? GameCamera::SmallSausage
                                                              : GameCamera::Default);
    // Raised last, so listeners already find the new size type, masses and scale.
    OnSizeChanged.Raise(type);
}

void PlayerController::SetSize(SizeType type, bool init, bool dontPushUp) {
    SetSize(type == SizeType::Reduce ? Configs::Game.Get().ReduceSize : 1.0f, init, dontPushUp);
}

// The multiplier applies to the stored defaults, not to the current size, so calls don't compound:
// 0.5 twice still gives half size. The halved velocities and the lift of one unit do add up with
// every call. With init the parts keep their places, and only mass, speed, scale, joints and skin
// change.
void PlayerController::SetSize(float multiplier, bool init, bool dontPushUp) {
    engine::Transform& root = transform();
    engine::Transform* centre = GetBodyCenterTransform();
    if (!init && centre && _bodyParts[0]) {
        // Take the parts out, put the root on the body centre facing along the body, in the play plane.
        for (auto& part : _bodyParts)
            if (part) part->transform().SetParent(root.parent(), true);
        // The parts must be detached by now. The centre is one of the things that would move with
        // the root, and the pose read from it would shift while the root is being placed.
        root.SetPosition(centre->position());
        // Points from the first part to the centre. The length check keeps a zero vector out of
        // normalize, in which case the root keeps its old turn.
        Vec3 along = root.position() - _bodyParts[0]->transform().position();
        if (glm::length(along) > 1e-6f) {
            Vec3 right = root.right();
            root.SetRotation(Quat(glm::normalize(right), glm::normalize(along)) * root.rotation());
        }
        // Keeps only the turn within the play plane: the root's forward axis is set back to the
        // world's, while its up axis still follows the body.
        root.SetRotation(engine::math::LookRotation(engine::math::Forward, root.up()));
    }
    for (std::size_t i = 0; i < _bodyParts.size(); ++i) {
        engine::Rigidbody* part = _bodyParts[i];
        if (!part) continue;
        // Puts the part back under the moved root in its stored rest pose, which is what
        // straightens a bent body.
        if (!init) {
            part->transform().SetParent(&root, false);
            part->transform().SetLocalPosition(_partsLocalPositions[i]);
            part->transform().SetLocalRotation(_partsLocalRotations[i]);
        }
        if (!SausageSizeChangedByDebug) part->SetMass(_defaultMass * multiplier);
        // Half of the motion is lost on every size change, with init too: a part moving at 8 goes
        // on at 4, and a second change leaves 2.
        part->SetVelocity(part->velocity() * 0.5f);
        part->SetAngularVelocity(part->angularVelocity() * 0.5f);
    }
    if (!init && !dontPushUp) root.SetPosition(root.position() + Vec3(0, 1, 0));

    // The joints take their new anchors from the scaled pose.
    auto joints = gameObject().GetComponentsInChildren<engine::CharacterJoint>(true);
    for (auto* j : joints) j->SetAutoConfigureConnectedAnchor(false);
    root.SetLocalScale(_defaultScale * multiplier);
    for (auto* j : joints) j->SetAutoConfigureConnectedAnchor(true);
    // The tube has a radius of its own, which has to be scaled along with the root. A default of 0
    // leaves the radius alone.
    if (auto* skin = dynamic_cast<engine::TubeRenderer*>(_renderer.Get()))
        if (_defaultSkinRadius > 0) skin->SetRadius(_defaultSkinRadius * multiplier);
}

// ---- Skin lean ---------------------------------------------------------------------------

void PlayerController::SetSkinLean(const std::vector<Vec3>& offsets) {
    // An empty list means no lean. It is let through once after a lean, to clear the tube's
    // offsets and put the face back, and later empty calls cost nothing.
    if (offsets.empty() && !_skinLeaned) return;
    _skinLeaned = !offsets.empty();
    if (auto* skin = dynamic_cast<engine::TubeRenderer*>(_renderer.Get())) skin->SetOffsets(offsets);
    for (auto& [face, place] : _facePlaces) {
        engine::Transform* t = face.Get();
        if (!t) continue;
        // Starts from the recorded place each time, so offsets from earlier calls don't pile up. A
        // face piece that isn't a direct child of a listed part simply returns to that place.
        Vec3 local = place;
        for (std::size_t i = 0; i < _bodyParts.size() && i < offsets.size(); ++i) {
            engine::Transform* part = _bodyParts[i] ? &_bodyParts[i]->transform() : nullptr;
            if (part && t->parent() == part) {
                // The offset is in world units; the part's scale shrinks it into local ones.
                Vec3 scale = part->lossyScale();
                Vec3 d = part->InverseTransformDirection(offsets[i]);
                // An offset of 0.1 under a part scaled to 0.5 becomes 0.2 in local units, which
                // shows as 0.1 in the world again.
                local += Vec3(d.x / scale.x, d.y / scale.y, d.z / scale.z);
            }
        }
        t->SetLocalPosition(local);
    }
}

// Changes only what is drawn: it reads the bodies' positions into p, builds the relaxed chain in q
// and hands the difference to SetSkinLean. The physics bodies are never moved.
void PlayerController::RelaxSkin() {
    // On the fork the chain hangs from one pinned part and settles in whatever bends its
    // joints allow; the skin is drawn through a smoothed chain instead, eased in over a
    // moment, so the sausage rests soft rather than in a stiff C or S.
    const std::size_t n = _bodyParts.size();
    // With fewer than three parts there is no inner point to smooth.
    if (n < 3) return;
    // Grows by this frame's share of REST_BLEND_SECONDS and stops at 1, so the skin doesn't jump
    // into the relaxed pose.
    _restBlend = std::min(1.0f, _restBlend + engine::Time::deltaTime() / REST_BLEND_SECONDS);
    std::vector<Vec3> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = _bodyParts[i] ? _bodyParts[i]->position() : Vec3(0);
    // The value n stands for "no pinned part"; it fails the test before draping and matches no
    // index while smoothing.
    std::size_t pinned = n;
    for (std::size_t i = 0; i < n; ++i)
        if (_stick.part && _bodyParts[i].Get() == _stick.part.Get()) pinned = i;
    // The relaxed pose: from the pinned part, each side drapes along the line to its end,
    // keeping its length, with a little sag; the drawn chain goes halfway there. Without a
    // pinned part (not yet on), the chain is only smoothed.
    std::vector<Vec3> q = p;
    if (pinned < n) {
        for (int side : {-1, 1}) {
            long end = side < 0 ? 0 : long(n) - 1;
            // A part pinned at an end of the chain has nothing on this side.
            if (long(pinned) == end) continue;
            Vec3 toward = p[std::size_t(end)] - p[pinned];
            // When the end lies on the pinned part there is no direction to drape in, so this side
            // keeps its real positions.
            if (glm::length(toward) < 1e-4f) continue;
            toward = glm::normalize(toward);
            float along = 0;
            for (long i = long(pinned) + side; side < 0 ? i >= 0 : i < long(n); i += side) {
                // Sums the links of the real, bent chain, so a curled side is laid out at its full
                // length.
                along += glm::length(p[std::size_t(i)] - p[std::size_t(i - side)]);
                // The sag grows with the square of the distance: 0.06 at one unit from the pin,
                // 0.24 at two.
                q[std::size_t(i)] = p[pinned] + toward * along + Vec3(0, -0.06f * along * along, 0);
            }
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass reads q and writes a copy, so no point is averaged with a neighbour already
        // smoothed in that pass. The two ends and the pinned part stay put. With three free points
        // at heights 0, 1, 0 the middle drops to 0.5, then to 0.25.
        std::vector<Vec3> next = q;
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (i != pinned) next[i] = (q[i - 1] + q[i] * 2.0f + q[i + 1]) * 0.25f;
        q = std::move(next);
    }
    std::vector<Vec3> offsets(n, Vec3(0));
    // A relaxed point 0.2 away from its part shifts the skin by 0.05 at half blend and by 0.1 at
    // full blend.
    for (std::size_t i = 0; i < n; ++i) offsets[i] = (q[i] - p[i]) * (0.5f * _restBlend);
    SetSkinLean(offsets);
}

// ---- Colour ------------------------------------------------------------------------------

void PlayerController::SetColor(const engine::Color& color, float lerp, bool setDefaultColor) {
    engine::Color c = engine::math::Lerp(_defaultColor, color, lerp);
    if (_renderer) _renderer->SetColor(DIFFUSE_COLOR_NAME, c);
    // The mixed colour becomes the base of the next mix: two calls at 0.5 towards the same colour
    // end three quarters of the way there.
    if (setDefaultColor) _defaultColor = c;
}

// ---- Face --------------------------------------------------------------------------------

std::vector<EyeController*> PlayerController::Eyes() const {
    // Unset eyes are left out, so the setters below simply do nothing when there are none, and
    // PupilsSize returns 0.
    std::vector<EyeController*> eyes;
    if (EyeLeft) eyes.push_back(EyeLeft.Get());
    if (EyeRight) eyes.push_back(EyeRight.Get());
    return eyes;
}

void PlayerController::SetLookToCenter(bool value) {
    for (EyeController* eye : Eyes()) eye->SetLookToCenter(value);
}

void PlayerController::SetLookTransform(engine::Transform* target) {
    for (EyeController* eye : Eyes()) eye->target = target;
}

float PlayerController::PupilsSize() const {
    auto eyes = Eyes();
    return eyes.empty() ? 0 : eyes.front()->pupilSize;
}

void PlayerController::SetPupilsSize(float size) {
    for (EyeController* eye : Eyes()) eye->pupilSize = size;
}

void PlayerController::SetFaceActive(bool active) {
    if (EyeLeft) EyeLeft->gameObject().SetActive(active);
    if (EyeRight) EyeRight->gameObject().SetActive(active);
    if (Mouth) Mouth->SetActive(active);
}

void PlayerController::PlayMouth(const std::vector<std::string>& set, int index) {
    if (!MouthAnimation || set.empty()) return;
    // An index inside the set picks that clip, any other picks one at random: with three clips, 2
    // plays the last, while -1 or 3 draws lots.
    std::size_t i = index >= 0 && std::size_t(index) < set.size()
                        ? std::size_t(index)
                        : std::size_t(engine::Random::Range(0, int(set.size())));
    MouthAnimation->Play(set[i]);
}

void PlayerController::ChangeEmote(bool happy, bool sad) {
    // Happy wins when both flags are set.
    if (happy)
        PlayMouth(MouthWinAnimations);
    else if (sad)
        PlayMouth(MouthLoseAnimations);
    else
        PlayMouth(MouthIdleAnimations);
}

void PlayerController::PowerEmote(bool power) {
    if (power)
        PlayMouth(MouthWinAnimations, MOUTH_WOW_ANIM_ID);
    else
        PlayMouth(MouthIdleAnimations);
}

// ---- Shop display ------------------------------------------------------------------------

void PlayerController::InitForShop(engine::Transform* eyeTarget, bool randomiseEmotes, bool jumps) {
    SetLookTransform(eyeTarget);
    // Starts a chain of delayed calls that renews itself, as the jumps do, so a second call here
    // would run two chains side by side.
    if (randomiseEmotes) ChangeEmotesInShop();
    SetFaceActive(Tavro::Storage::Storage::Data().ShowFaces);
    if (jumps) Invoke([this] { JumpInShop(); }, engine::Random::Range(4.0f, 10.0f));
}

void PlayerController::ChangeEmotesInShop() {
    if (happyFace)
        PlayMouth(MouthWinAnimations);
    else
        PlayMouth(MouthIdleAnimations);
    // Flipping the flag makes happy and idle mouths take turns, starting with whichever it selects
    // on the first call.
    happyFace = !happyFace;
    Invoke([this] { ChangeEmotesInShop(); }, engine::Random::Range(10.0f, 15.0f));
}

void PlayerController::JumpInShop() {
    const GameSettings& settings = Configs::Game.Get();
    IShopRenderBox* box = Services::ShopRenderBox();
    engine::Transform* point = box ? box->Point() : nullptr;
    if (point && GetBodyCenterTransform()) {
        Vec3 d = point->position() - Position();
        engine::Vec2 flat(d.x, d.y);
        // A target straight ahead leaves a zero direction, which must not be normalized.
        if (glm::length(flat) > 0) flat = glm::normalize(flat);
        // Gives between half and about 77 percent of the longest swipe: a maximum of 13 yields 6.5
        // to 10.
        float magnitude = settings.MaxSwipeDistance / engine::Random::Range(1.3f, 2.0f);
        Move(magnitude, flat, engine::Random::Range(1, 4), true);
    }
    // Scheduled even when no jump was made, so the chain survives a moment without a shop box or a
    // body centre.
    ScheduleShopJump();
}

void PlayerController::ScheduleShopJump() {
    Invoke([this] { JumpInShop(); }, engine::Random::Range(10.0f, 15.0f));
}
