// Hands libFuzzer's bytes to the readers of both files in the data folder. Whatever they accept has to come through
// being written and read again unchanged, or the game would go on mending its own files.

#include "Engine/Platform/Settings.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"
#include "Runtime/Services/SaveLoad/Repository/SaveFormat.h"

namespace fenceline {
namespace {

void Require(bool holds, std::string_view fault) {
    if (!holds) {
        fmt::print(stderr, "{}\n", fault);
        std::abort();
    }
}

std::string SaveFileOf(std::string record) {
    return ToJsonText(RecordStore{{std::string{TypeOf<GameStateData>()->name}, std::move(record)}});
}

void TrySave(std::string_view bytes) {
    static const MainConfig CONFIG = LoadMainConfig();
    const std::optional<GameStateData> record = ReadSaveFile(bytes, CONFIG.Level);
    if (!record)
        return;
    const std::string text = ToJsonText(*record);
    const std::optional<GameStateData> again = ReadSaveFile(SaveFileOf(text), CONFIG.Level);
    Require(again && ToJsonText(*again) == text, "a repaired save doesn't read back as it was written");
}

void TrySettings(std::string_view bytes) {
    if (const std::optional<Settings::Values> values = Settings::FromText(bytes))
        Require(Settings::FromText(Settings::ToText(*values)) == values,
                "settings don't read back as they were written");
}

} // namespace
} // namespace fenceline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fenceline;
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    TrySettings(bytes);
    TrySave(bytes);
    // The file holds its record as a string, whose escapes few mutations survive. So the bytes get to be the record too.
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; }))
        TrySave(SaveFileOf(std::string{bytes}));
    return 0;
}
