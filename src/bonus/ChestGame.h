// ChestGame: the chest room scene's own part. It holds the chests, the place where the
// sausage stands and the point its eyes follow; it turns a tap on a closed chest into an
// opening (one key each), pays a coin chest at once and hands the best prize to the gift box.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "src/bonus/Chest.h"

namespace Tavro::Engine {

class ChestGame final : public engine::Component {
public:
    static constexpr const char* TypeName = "ChestGame";
    static inline engine::Ref<ChestGame> Instance;
    static constexpr float BlockedClicks = 2147483648.0f;  // a gift is on screen
    void fields(engine::Fields& f);

    /// Opens `chest` if it is closed and a key is held (one key is spent and saved); false otherwise.
    bool TryOpen(Chest* chest);
    /// The gift of the best prize was collected: taps count again.
    void OnCollect();
    /// Keys were granted: taps wait `_showPrizeDelay` from now.
    void OnGetKeys();
    bool AllOpened() const;
    float ShowPrizeDelay() const { return _showPrizeDelay; }

    /// Raised when an opened chest's prize shows (after the delay), with what it held.
    engine::Event<const ChestData&> OnChestOpened;

    std::vector<engine::Ref<Chest>> Chests;
    engine::Ref<engine::Transform> PlayerPreviewParent, PlayerLookTarget;
    /// The sausage's scale in the room (skins are made at the size of a level's sausage).
    float PlayerScale = 1;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    engine::Routine Opening(Chest* chest);
    engine::Routine Eyes();
    void LookAt(const engine::Vec3& at);
    void RestartEyes();

    float _showPrizeDelay = 0.25f;
    std::vector<engine::Ref<engine::Transform>> _eyesTargets;
    float _lastClickTime = -1000;
    engine::RoutineHandle _eyes;
    engine::EventToken _spawnToken;
};

}  // namespace Tavro::Engine
