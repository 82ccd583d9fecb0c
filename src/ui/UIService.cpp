/*
 * Passes the game-init event to the screen registry, if one exists.
 */
#include "src/ui/UIService.h"

#include "src/ui/UIController.h"

IUIController* UIService::Instance() {
    return UIController::Instance.Get();
}

void UIService::GameInitEvent() {
    if (IUIController* ui = Instance()) ui->HideAll();
}
