// Layer names: process-wide, with the built-in names preset.
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
// Built on the first call, so static initialisers elsewhere can already use it. Slots without a
// preset start empty, and the reference lets SetLayerName change what later lookups see.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match slot 3.
    if (name.empty()) return -1;
    auto& n = Names();
    // When two layers share a name, the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (n[std::size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[std::size_t(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Water" and "UI" give 16 | 32 = 48. Unsigned because layer 31 uses the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return int(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return false;
    Names()[std::size_t(layer)] = std::move(name);
    return true;
}

}  // namespace engine
