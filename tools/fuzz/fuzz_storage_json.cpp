// Fuzzes the reader of storage.json: any text gives a record or "unreadable", never a
// crash, and a record read back from its own text is the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "src/core/storage/Storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto record = Tavro::Storage::Storage::FromJson(text, &problems);
    if (!record) return 0;
    std::string written = Tavro::Storage::Storage::ToJson(*record);
    auto again = Tavro::Storage::Storage::FromJson(written, nullptr);
    if (!again || Tavro::Storage::Storage::ToJson(*again) != written) std::abort();
    return 0;
}
