// ChallengeController: the level's challenge. Every active ChallengeTarget registers with it;
// two seconds after the last one is passed the level is won. It shows the HUD's challenge bar
// (which reads Passed and Count through IChallengeProgress) two seconds after it first runs.
//
// One controller per level, made on first use as an object of the level scene; the static
// handle reads null once the level is gone, so the next level starts a fresh count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "src/ui/IChallengeProgress.h"

class ChallengeTarget;
namespace engine {
class Scene;
}

class ChallengeController final : public engine::Component, public IChallengeProgress {
public:
    static constexpr const char* TypeName = "ChallengeController";
    static constexpr const char* OBJECT_NAME = "Challenge Controller";
    /// Game seconds from the last target passed to the victory, and from the first run to the bar.
    static constexpr float VICTORY_DELAY = 2.0f;
    static constexpr float BAR_DELAY = 2.0f;
    void fields(engine::Fields& f);

    /// The level's controller, made when there is none in `levelScene` (the scene of the
    /// target that asks; the active scene when null), so it is unloaded with its level.
    static ChallengeController* Instance(engine::Scene* levelScene = nullptr);
    /// The controller if one exists (never makes one).
    static ChallengeController* Existing() { return _instance.Get(); }

    int Count() const override { return _count; }
    int Passed() const override { return _passed; }
    bool Finished() const { return _finished; }

    void Add(ChallengeTarget* target);
    void Pass(ChallengeTarget* target);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine ShowBarLater();
    engine::Routine WinLater();

    static inline engine::Ref<ChallengeController> _instance;
    int _count = 0;
    int _passed = 0;
    bool _finished = false;
    bool _barShown = false;
};
