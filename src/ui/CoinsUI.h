// CoinsUI: the coin counter pill at the top of the screen. Besides the number it animates
// income: coin icons burst out from a point, fly along a curve into the counter's icon,
// and each arrival adds to the number and bumps the counter, which glows while enlarged.
// The number is only a display; the stored balance belongs to the game service.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"
#include "src/ui/SpawnCoinsData.h"

class CoinsUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "CoinsUI";
    /// Most coin icons one SpawnCoins flies, whatever the amount.
    static constexpr int MAX_FLIGHT_COINS = 200;
    void fields(engine::Fields& f);

    /// Stays hidden while the stored HideGameUI is set, whatever is asked.
    void SetActive(bool active) override;
    /// Whether the counter component is switched on (flights start only then).
    bool Enabled() const { return enabled(); }
    void SetEnabled(bool on) { engine::Component::SetEnabled(on); }
    /// The displayed number.
    int Coins() const { return _coins; }
    void SetCoins(int coins);
    /// Starts a flight of `count` coins from a world point (projected by the main camera).
    void SpawnCoins(const engine::Vec3& worldPosition, int count, const SpawnCoinsData& data);
    /// Starts a flight from a screen point in canvas units (pixels over the scale factor).
    void SpawnCoins(const engine::Vec2& screenPosition, int count, const SpawnCoinsData& data);
    /// Stops every flight and hides every icon (a level is de-initialised).
    void Stop();
    /// Icons made so far, and how many are flying.
    int PoolSize() const { return int(_moneyObjectsPool.size()); }
    int FlyingIcons() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    engine::ui::RectTransform* TakeIcon();
    engine::ui::RectTransform* MakeIcon();
    engine::Routine Fly(std::vector<engine::Ref<engine::ui::RectTransform>> icons, engine::Vec2 from,
                        SpawnCoinsData data);
    float ScaleFactor() const;
    void FillPool();

    engine::Ref<engine::ui::Text> _coinsText;
    std::vector<engine::Template> _moneyPool;
    float _moneySpawnRadius = 1;
    float _moneyMoveRadius = 3;
    float _moneySpeed = 2;
    float _addScale = 0.05f;
    float _scaleDownSpeed = 20;
    engine::Ref<engine::ui::RectTransform> _coinsParent;
    engine::Ref<engine::ui::Image> _glowImage;
    engine::Ref<engine::ui::RectTransform> _moneyIcon;
    int _moneyPoolCount = 100;
    std::vector<engine::Ref<engine::ui::RectTransform>> _moneyObjectsPool;
    std::vector<engine::RoutineHandle> _flights;
    int _coins = 0;
    bool _stop = false;
    bool _poolFilled = false;
    engine::EventToken _deInitToken;
};
