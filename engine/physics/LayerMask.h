// LayerMask: the 32 object layers by name, and masks built from them. Names are project
// settings: process-wide, with the usual built-in names, and the game may name more.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer ("" when unnamed or out of range).
    static std::string LayerToName(int layer);
    /// A mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... N>
    static int GetMask(N... names) {
        return GetMask({std::string_view(names)...});
    }
    /// Names a layer (8..31 are free for the game); false when out of range.
    static bool SetLayerName(int layer, std::string name);
};

namespace layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
/// Every layer but "Ignore Raycast": what queries use unless told otherwise.
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);
inline constexpr int AllLayers = ~0;
}  // namespace layers

}  // namespace engine
