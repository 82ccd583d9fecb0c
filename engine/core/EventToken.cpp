/*
 * Hands out event subscription ids counting up from 1, so 0 stays free for the empty token.
 */
#include "engine/core/Event.h"

namespace engine::detail {

std::uint64_t NextEventTokenId() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace engine::detail
