/*
 * Adds the game's UI component classes to the engine's component registry in one call, after the
 * engine's own UI components and before the menu and debug groups. The registry is a single shared
 * instance, so nothing is returned or kept here. A scene or template that names one of these
 * components depends on this call having run first.
 */
#include "src/ui/UiScreens.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "src/ui/ButtonApearAnimation.h"
#include "src/ui/ChallengeBarUI.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/ElasticArrow.h"
#include "src/ui/EndScreenUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/KeysContainer.h"
#include "src/ui/LevelTextUI.h"
#include "src/ui/LifeController.h"
#include "src/ui/MultiplierBoxUI.h"
#include "src/ui/MultiplierImageUI.h"
#include "src/ui/MultiplyCoinsButtonUI.h"
#include "src/ui/PointerHandler.h"
#include "src/ui/PowerBar.h"
#include "src/ui/ShopButtonUI.h"
#include "src/ui/RewardButton.h"
#include "src/ui/RewardUI.h"
#include "src/ui/SplashUI.h"
#include "src/ui/StarController.h"
#include "src/ui/StarElement.h"
#include "src/ui/StarUI.h"
#include "src/ui/TransitionController.h"
#include "src/ui/SaveFailedNotice.h"
#include "src/ui/UIController.h"
#include "src/ui/UIService.h"
#include "src/ui/DefeatUI.h"
#include "src/ui/bonus/ConfettiBurst.h"
#include "src/ui/bonus/UnlockUI.h"
#include "src/ui/TitleUI.h"
#include "src/ui/UiLocalizedText.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/shop/OfferContentListUI.h"
#include "src/ui/shop/OrientationLayout.h"
#include "src/ui/shop/ShopCategoryListItemUI.h"
#include "src/ui/shop/ShopCategoryListUI.h"
#include "src/ui/shop/ShopContentBuyItemUI.h"
#include "src/ui/shop/ShopContentListItemUI.h"
#include "src/ui/shop/ShopContentListUI.h"
#include "src/ui/shop/ShopGetMoneyUI.h"
#include "src/ui/shop/ShopRenderBox.h"
#include "src/ui/bonus/ChestGameUI.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "src/ui/bonus/FollowWorldPoint.h"
#include "src/ui/bonus/GiftBoxUI.h"
#include "src/ui/bonus/UnlockBoxUI.h"
#include "src/ui/shop/ShopUI.h"
#include "src/ui/CountUpText.h"
#include "src/ui/ScreenAppear.h"
#include "src/ui/debug/DebugComponents.h"
#include "src/ui/menu/MenuComponents.h"

void RegisterUiScreenComponents() {
    // The engine's UI components come from their own function, so the list below holds just the
    // game's classes.
    engine::RegisterUiComponents();
    auto& r = engine::ComponentRegistry::Instance();
    // A new component of this folder needs both its include above and a line here. Concrete
    // classes are listed; the shared base BaseUI is not, since a template carries a derived
    // screen.
    r.Register<SplashUI>();
    r.Register<TransitionController>();
    // The controller instantiates its screen templates while waking, so the screens in them must
    // be registered by then, not just the controller itself.
    r.Register<UIController>();
    r.Register<SaveFailedNotice>();
    r.Register<ScreenAppear>();
    r.Register<CountUpText>();
    // Has no scene fields of its own, but is still registered so that it can be placed on an
    // object.
    r.Register<UIService>();
    r.Register<ButtonApearAnimation>();
    r.Register<PointerHandler>();
    r.Register<LevelTextUI>();
    r.Register<ShopButtonUI>();
    r.Register<KeysContainer>();
    r.Register<ChallengeBarUI>();
    r.Register<GameUI>();
    r.Register<PowerBar>();
    // StarUI holds references to three of these, so a scene with the star row needs both types.
    r.Register<StarElement>();
    r.Register<StarUI>();
    r.Register<StarController>();
    r.Register<LifeController>();
    r.Register<CoinsUI>();
    r.Register<MultiplierImageUI>();
    r.Register<ElasticArrow>();
    r.Register<MultiplierBoxUI>();
    r.Register<MultiplyCoinsButtonUI>();
    r.Register<RewardButton>();
    r.Register<VictoryUI>();
    r.Register<UiLocalizedText>();
    r.Register<TitleUI>();
    r.Register<DefeatUI>();
    r.Register<EndScreenUI>();
    r.Register<RewardUI>();
    r.Register<ShopCategoryListItemUI>();
    r.Register<ShopCategoryListUI>();
    r.Register<ShopContentListItemUI>();
    r.Register<ShopContentListUI>();
    r.Register<OfferContentListUI>();
    r.Register<ShopContentBuyItemUI>();
    r.Register<ShopGetMoneyUI>();
    r.Register<ShopRenderBox>();
    r.Register<ShopUI>();
    r.Register<FortunaGameUI>();
    r.Register<GiftBoxUI>();
    r.Register<ChestGameUI>();
    r.Register<UnlockBoxUI>();
    r.Register<UnlockUI>();
    r.Register<ConfettiBurst>();
    r.Register<FollowWorldPoint>();
    r.Register<OrientationLayout>();
    // The menu and debug components keep their own lists; additions to those groups belong there.
    RegisterMenuComponents();
    RegisterDebugComponents();
}
