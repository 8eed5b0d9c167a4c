#pragma once

#include "Runtime/Data/Persistent/GameStateData.h"

#include <string_view>

namespace fenceline {

// The save file is one JSON object. Each member is named after a record's type, and is a string that holds the JSON
// text of that record.

/// From a record's type name to its JSON text.
using RecordStore = std::map<std::string, std::string, std::less<>>;

/// Worst first.
enum class ReadResult {
    Unreadable,
    Mended, ///< Something had to be dropped, filled in or cut down to fit.
    Intact,
};

std::string ToJsonText(const RecordStore& store);
std::string ToJsonText(const GameStateData& record);

/// A missing member keeps its default; one of the wrong type makes the record unreadable.
ReadResult FromJsonText(std::string_view text, GameStateData& record);
/// Takes any bytes at all. A store is only as readable as its root record, and is left empty when that isn't.
ReadResult FromJsonText(std::string_view text, RecordStore& store);

} // namespace fenceline
