/*
 * Fills the three figures from glibc's mallinfo2, available from version 2.33; elsewhere they stay
 * zero.
 */
#include "src/platform/device/MemoryUse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

MemoryUse MemoryUse::Now() {
    MemoryUse m;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are counted in hblkhd and not in the arena, so both sums add it.
    m.allocated = std::int64_t(info.uordblks + info.hblkhd);
    m.reserved = std::int64_t(info.arena + info.hblkhd);
    m.unusedReserved = std::int64_t(info.fordblks);
#endif
    return m;
}
