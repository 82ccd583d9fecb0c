// ShippedRecord: reads a record the game ships beside its level scenes (the level order's
// events, its episodes) the way every such file is read: a text that is not a JSON object
// is logged and gives nothing; `read` fills the record and lists the members it had to drop,
// which are logged one by one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/FieldsFwd.h"

namespace GameManagement::ShippedRecord {

using Reader = std::function<void(const engine::Json& object, std::vector<std::string>& problems)>;

/// Reads `text`; false when it is not a JSON object. Log lines start with "<label>: <source>";
/// `without` says what the game does then ("no events").
bool Parse(const std::string& text, const std::string& source, const std::string& label, const std::string& without,
           const Reader& read);

/// Parse of the file `file` under the assets folder; false (logged) when it is missing.
bool Read(const std::string& file, const std::string& label, const std::string& without, const Reader& read);

}  // namespace GameManagement::ShippedRecord
