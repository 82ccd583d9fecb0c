// Services: the static registry through which all code reaches a service, and only
// through its interface. Each service stores itself here when it is created; an accessor
// reads null while (or once) that service does not exist.
#pragma once

#include "engine/core/Ref.h"
#include "src/core/services/BonusServices.h"
#include "src/core/services/IAdsService.h"
#include "src/core/services/IAudioService.h"
#include "src/core/services/IBootstrap.h"
#include "src/core/services/IFeedbackService.h"
#include "src/core/services/IGameService.h"
#include "src/core/services/IInputService.h"
#include "src/core/services/ILevelsService.h"
#include "src/core/services/ILocalisationService.h"
#include "src/core/services/INavigationService.h"
#include "src/core/services/IRemoteService.h"
#include "src/core/services/ISceneService.h"
#include "src/core/services/IShopRenderBox.h"
#include "src/core/services/ISplashScreen.h"
#include "src/core/services/IUIController.h"

class Services {
public:
    static IBootstrap* Boot() { return Slot<IBootstrap>().Get(); }
    static IAdsService* Ads() { return Slot<IAdsService>().Get(); }
    static IInputService* Input() { return Slot<IInputService>().Get(); }
    static IGameService* Game() { return Slot<IGameService>().Get(); }
    static ISceneService* Scene() { return Slot<ISceneService>().Get(); }
    static IUIController* UI() { return Slot<IUIController>().Get(); }
    /// The registered screen of type T; null without a UI scene or such a screen.
    template <class T>
    static T* Screen() {
        IUIController* ui = UI();
        return ui ? ui->Get<T>() : nullptr;
    }
    static INavigationService* Navigation() { return Slot<INavigationService>().Get(); }
    static IAudioService* Audio() { return Slot<IAudioService>().Get(); }
    static IFeedbackService* Feedback() { return Slot<IFeedbackService>().Get(); }
    static ILocalisationService* Localisation() { return Slot<ILocalisationService>().Get(); }
    static ILevelsService* Levels() { return Slot<ILevelsService>().Get(); }
    static IRemoteService* Remote() { return Slot<IRemoteService>().Get(); }
    static Tavro::Engine::IChestGameService* ChestGame() { return Slot<Tavro::Engine::IChestGameService>().Get(); }
    static Tavro::Engine::IFortunaGameService* FortunaGame() {
        return Slot<Tavro::Engine::IFortunaGameService>().Get();
    }
    static Tavro::Engine::IShopService* Shop() { return Slot<Tavro::Engine::IShopService>().Get(); }
    static ISplashScreen* Splash() { return Slot<ISplashScreen>().Get(); }
    static IShopRenderBox* ShopRenderBox() { return Slot<IShopRenderBox>().Get(); }
    static Tavro::Engine::IGiftBoxService* GiftBox() { return Slot<Tavro::Engine::IGiftBoxService>().Get(); }
    static IGiftRenderBox* GiftRenderBox() { return Slot<IGiftRenderBox>().Get(); }
    static Tavro::Engine::IUnlockBoxService* UnlockBox() { return Slot<Tavro::Engine::IUnlockBoxService>().Get(); }

    /// Called by a service when it is created: `Services::Register<IGameService>(this)`.
    template <class I, class T>
    static void Register(T* service) {
        Slot<I>().Reset(static_cast<I*>(service));
    }

private:
    template <class I>
    static engine::Ref<I>& Slot() {
        static engine::Ref<I> slot;
        return slot;
    }
};
