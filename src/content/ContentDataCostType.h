// ContentDataCostType: how a catalogue item is paid for. Stored as a whole number in the
// content tables and the remote shop data; other headers forward-declare it as
// `enum class ContentDataCostType : int;`.
#pragma once

enum class ContentDataCostType : int {
    None = 0,      // free: buying it unlocks it at once
    Currency = 1,  // paid with coins
    Ads = 2,       // one rewarded advert per unit of cost
    IAP = 3,       // in-app purchase: the shop never sells such an item
};
