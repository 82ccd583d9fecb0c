// SaveFailedNotice: tells the player, in a small banner at the top of the screen, that their
// progress could not be saved. It sits on the UI canvas, listens to the storage's failed
// saves and shows the banner for SHOW_SECONDS of real time after each one (the game goes
// on; the next save tries again). The banner is made in code the first time it is needed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
}

class SaveFailedNotice final : public engine::Component {
public:
    static constexpr const char* TypeName = "SaveFailedNotice";
    static constexpr const char* TEXT_ID = "save_failed";
    static constexpr const char* FALLBACK_TEXT = "Progress could not be saved";
    static constexpr float SHOW_SECONDS = 4;
    void fields(engine::Fields&) {}

    /// Shows the banner (again) for SHOW_SECONDS.
    void Show();
    /// The banner while it is shown, else null.
    engine::GameObject* Banner() const;

private:
    void Awake() override;
    void OnDestroy() override;
    engine::GameObject* MakeBanner();
    engine::Routine HideLater();

    engine::EventToken _token;
    engine::Ref<engine::GameObject> _banner;
    engine::RoutineHandle _hide;
};
