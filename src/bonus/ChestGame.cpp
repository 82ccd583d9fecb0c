// ChestGame: taps on chests, the opening of one chest and the sausage's roving eyes.
#include "src/bonus/ChestGame.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/CoinsUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

void ChestGame::Awake() {
    Instance = this;
}

void ChestGame::Start() {
    // The sausage looks at the middle of the room when it lands.
    if (IChestGameService* service = Services::ChestGame(); service && service->Player())
        service->Player()->SetLookToCenter(true);
    RestartEyes();
}

void ChestGame::OnDestroy() {
    // Cleared only while it still points here, so a newer room that has already taken the slot in
    // its Awake keeps it.
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

bool ChestGame::AllOpened() const {
    // Missing references are passed over, so they count as opened, and an empty list gives true.
    // The service then offers its continue button instead of waiting for a chest that cannot be
    // tapped.
    for (const auto& chest : Chests)
        if (chest && !chest->IsOpened()) return false;
    return true;
}

void ChestGame::OnCollect() {
    // Zero replaces whatever time was stored, BlockedClicks included, so the check in Update
    // passes again once the run is older than _showPrizeDelay.
    _lastClickTime = 0;
}

void ChestGame::OnGetKeys() {
    _lastClickTime = engine::Time::realtimeSinceStartup();
}

void ChestGame::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // With a delay of 0.25 and a last tap at 10.0, taps are ignored up to 10.25. The starting
    // value of -1000 lets the first tap through at once.
    if (now <= _lastClickTime + _showPrizeDelay || !engine::Input::GetMouseButtonDown(0)) return;
    // Set before the ray is cast, so a tap that hits no chest starts the wait as well.
    _lastClickTime = now;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit) || !hit.collider) return;
    // The collider may sit on a child of the chest, so the search goes up through the parents.
    if (Chest* chest = hit.collider->gameObject().GetComponentInParent<Chest>()) TryOpen(chest);
}

// The key is taken and saved at once, while a coin prize is paid later by Opening. Both the
// chest's own reveal and Opening wait _showPrizeDelay, so the prize appears at about the moment
// OnChestOpened is raised.
bool ChestGame::TryOpen(Chest* chest) {
    if (!chest || chest->IsOpened()) return false;
    StorageData& d = Storage::Data();
    if (d.Keys <= 0) return false;
    chest->Open(_showPrizeDelay);
    d.Keys -= 1;
    Storage::Save();
    GameSound::PlaySound(Configs::Game.Get().Audio_Chest);
    StartRoutine(Opening(chest));
    return true;
}

// Turns off looking at the centre first, since the eyes are to follow PlayerLookTarget. The tween
// works on a local position, so the world point is converted into the parent's space; with no
// parent the two are the same.
void ChestGame::LookAt(const engine::Vec3& at) {
    IChestGameService* service = Services::ChestGame();
    if (service && service->Player()) service->Player()->SetLookToCenter(false);
    if (PlayerLookTarget)
        engine::Tween::LocalPosition(*this, *PlayerLookTarget,
                                     PlayerLookTarget->parent()
                                         ? PlayerLookTarget->parent()->InverseTransformPoint(at)
                                         : at,
                                     0.1f, {.ease = engine::Ease::OutElastic, .unscaled = true});
}

// Stopping the old loop before starting the next keeps a single loop moving the eyes, and the new
// one begins with its full two-second wait.
void ChestGame::RestartEyes() {
    StopRoutine(_eyes);
    _eyes = StartRoutine(Eyes());
}

engine::Routine ChestGame::Opening(Chest* chest) {
    // The chest may be destroyed during the wait below. The Ref shows that, where the plain
    // pointer would be left dangling.
    engine::Ref<Chest> opened(chest);
    StopRoutine(_eyes);
    LookAt(chest->Position());
    RestartEyes();
    co_await engine::RealSeconds(_showPrizeDelay);
    if (!opened) co_return;
    const ChestData data = opened->Data();
    OnChestOpened.Raise(data);
    if (data.Type == ChestType::Item) {
        Debug::Log("Item " + data.ItemId);
        _lastClickTime = BlockedClicks;  // until the gift is collected
        co_return;
    }
    StorageData& d = Storage::Data();
    Debug::LogFormat("Coins {0}", data.Coins);
    // Sent before the sum is added, so the event carries the old balance: a prize of 50 on 200
    // coins reports 50 and 200, and 250 is then saved.
    AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_CHESTROOM, data.Coins, d.Coins);
    d.Coins += data.Coins;
    Storage::Save();
    // The flying coins are only a display: the sum is already stored, so a missing counter loses
    // nothing.
    if (CoinsUI* counter = Services::Screen<CoinsUI>())
        counter->SpawnCoins(opened->Position(), data.Coins, SpawnCoinsData(1, 5, 50, 150, 0.3f, 1, true));
}

// Runs until it is stopped. Odd steps look at a random target and even ones at the centre: a
// target after 2 seconds, the centre after 4, a target again after 6. With no targets each step
// goes to the centre.
engine::Routine ChestGame::Eyes() {
    int step = 0;
    while (true) {
        co_await engine::RealSeconds(2);
        IChestGameService* service = Services::ChestGame();
        PlayerController* player = service ? service->Player() : nullptr;
        // Goes back to the two-second wait, and the step does not count while no sausage stands in
        // the room.
        if (!player) continue;
        ++step;
        if (step % 2 == 1 && !_eyesTargets.empty()) {
            const auto& target = _eyesTargets[std::size_t(engine::Random::Range(0, int(_eyesTargets.size())))];
            if (target) LookAt(target->position());
        } else {
            player->SetLookToCenter(true);
        }
    }
}

}  // namespace Tavro::Engine

void Tavro::Engine::ChestGame::fields(engine::Fields& f) {
    f("Chests", Chests)("_showPrizeDelay", _showPrizeDelay)("PlayerPreviewParent", PlayerPreviewParent);
    f("PlayerLookTarget", PlayerLookTarget)("_eyesTargets", _eyesTargets)("PlayerScale", PlayerScale);
}
