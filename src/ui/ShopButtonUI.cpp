/*
 * Sets the shop button's face from the stored player data. Refresh runs on each enable and reads
 * the data only then, so a change made while the button is shown needs another call. With three
 * notifications stored, the plain face goes off, the notification face comes on and the text reads
 * 3.
 */
#include "src/ui/ShopButtonUI.h"

#include <string>

#include "engine/data/FieldCodecs.h"
#include "src/core/storage/Storage.h"

using Tavro::Storage::Storage;

void ShopButtonUI::Awake() {
    // The first press is the hint's answer: it goes at once, before the shop opens.
    engine::Ref<ShopButtonUI> self(this);
    if (Button)
        Button->onClick().AddListener([self] {
            // This hides the hint object only; the next Refresh decides again from the stored
            // flag.
            if (self && self->_tutorialBlock) self->_tutorialBlock->SetActive(false);
        });
}

void ShopButtonUI::Refresh() {
    const StorageData& d = Storage::Data();
    const bool news = !d.ContentNotificationsList.empty();
    if (_defaultBlock) _defaultBlock->SetActive(!news);
    if (_notificationBlock) _notificationBlock->SetActive(news);
    if (_notificationCountText)
        _notificationCountText->SetText(std::to_string(d.ContentNotificationsList.size()));
    if (_tutorialBlock) _tutorialBlock->SetActive(!d.ShopButtonTutorialCompleted);
}

void ShopButtonUI::fields(engine::Fields& f) {
    f("Button", Button)("_defaultBlock", _defaultBlock)("_notificationBlock", _notificationBlock);
    f("_tutorialBlock", _tutorialBlock)("_notificationCountText", _notificationCountText);
}
