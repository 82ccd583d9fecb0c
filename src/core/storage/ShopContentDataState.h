// ShopContentDataState: the saved shop state of one content item (shared by the save
// record and the shop, which changes it in place).
#pragma once

struct ShopContentDataState {
    bool Unlocked = false;
    bool Avaible = false;
    float Paid = 0;  // amount paid so far

    bool operator==(const ShopContentDataState&) const = default;
    template <class V>
    void visit(V& v) {
        v("Unlocked", Unlocked);
        v("Avaible", Avaible);
        v("Paid", Paid);
    }
};
