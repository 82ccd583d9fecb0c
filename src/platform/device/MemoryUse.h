// MemoryUse: what the allocator holds now, for the frame counter's memory line.
#pragma once

#include <cstdint>

struct MemoryUse {
    std::int64_t allocated = 0;       // bytes in use by the program
    std::int64_t reserved = 0;        // bytes the allocator took from the system
    std::int64_t unusedReserved = 0;  // reserved but free
    /// The allocator's figures now (zeros where the platform does not tell).
    static MemoryUse Now();
};
