// ShopContentDataState: the saved shop state of one content item (shared by the save
// record and the shop, which changes it in place).
#pragma once

struct ShopContentDataState {
    bool Unlocked = false;
    bool Avaible = false;
    float Paid = 0;  // amount paid so far

    /// A new state with Unlocked set (what ShopUtils stores for a first unlock).
    static ShopContentDataState Unlock() { return {true, false, 0}; }
    /// A new state with Avaible set (what ShopUtils stores for a first offer).
    static ShopContentDataState SetAvaible() { return {false, true, 0}; }

    bool operator==(const ShopContentDataState&) const = default;
    template <class V>
    void visit(V& v) {
        v("Unlocked", Unlocked);
        v("Avaible", Avaible);
        v("Paid", Paid);
    }
};
