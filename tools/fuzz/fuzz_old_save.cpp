// Fuzzes the reader of the previous save format: any bytes give the old save or a
// NrbfError, never a crash or an out-of-range read.
#include <cstdint>
#include <cstdlib>

#include "src/core/storage/NrbfSaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Saving::OldSave save = Saving::ReadOldSave(data, size);
        if (save.LevelCompletes.size() > size) std::abort();  // every entry comes from a byte
    } catch (const Saving::NrbfError&) {
    }
    return 0;
}
