/*
 * Checks the asset checker from both sides: the shipped assets must pass, and a folder with one
 * planted fault must be refused with a message that names the file and the place. Each fault goes
 * into a temporary copy, which becomes the asset folder while the checker runs.
 */
#include "Content/AssetCheck.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace fenceline {
namespace {

// Any exception from the check fails the test.
TEST(AssetCheck, TheShippedAssetsPass) { CheckAssets(); }

TEST(AssetCheck, AFaultIsReportedWithItsFileAndPlace) {
    struct Case {
        const char* file;
        const char* text; ///< Null deletes the file.
        const char* complaint;
        const char* was = nullptr; ///< When set, only this part of the file gives way to `text`.
    };
    std::filesystem::path shipped = Assets::Folder(); // A copy, as the cases change the folder.
    // Also runs when an assertion leaves the test early; later tests would otherwise look for
    // assets in a deleted copy.
    const ScopeGuard restore{[&] { Assets::SetFolder(shipped); }};
    for (const Case& fault : std::vector<Case>{
             {"config/popup_text.json", R"({"FadeSped": 3})", "popup_text.json: $.FadeSped: unknown key"},
             {"config/popup_text.json", R"({"FadeSpeed": "fast"})", "popup_text.json: $.FadeSpeed: expected a number"},
             {"config/popup_text.json", R"({"FadeSpeed": 0})", "popup_text.json: $.FadeSpeed: FadeSpeed must be"},
             {"sounds/coin.json", nullptr, "audio.json: $.CollectCoinSound.Clip: "},
             {"models/skills/plane.json", nullptr, "plane.json: can't be read"},
             {"config/yard/products.json",
              R"("Type": "Gun", "Title": "Pistol", "CloseIcon": "model:weapons/gun", )"
              R"("ResourcesForManufacturing": [{"Resource": "Iron"}, {"Resource": "Sand"}])",
              "0-roadside-camp/map.json: $.Yard.Mines: Mines lacks Sand, which Gun is made of",
              R"("Type": "Gun", "Title": "Pistol", "CloseIcon": "model:weapons/gun", )"
              R"("ResourcesForManufacturing": [{"Resource": "Iron"}])"},
         }) {
        // A new copy for each case keeps the faults from adding up.
        const TemporaryFolder copy;
        std::filesystem::copy(shipped, copy.Path(), std::filesystem::copy_options::recursive);
        std::string text = fault.text ? fault.text : "";
        if (fault.was) {
            std::ifstream in{copy.Path() / fault.file};
            std::string whole{std::istreambuf_iterator<char>{in}, {}};
            const std::size_t at = whole.find(fault.was);
            // Fails here when the shipped file no longer holds the part to be replaced, so the
            // case must be brought up to date with it.
            ASSERT_NE(at, std::string::npos) << fault.file;
            text = whole.replace(at, std::strlen(fault.was), text);
        }
        // For a null text this removal is the whole fault.
        std::filesystem::remove(copy.Path() / fault.file);
        if (fault.text)
            std::ofstream{copy.Path() / fault.file} << text;
        Assets::SetFolder(copy.Path());
        // The matcher makes the call itself, so the function is passed and not called.
        EXPECT_THAT(CheckAssets, testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.complaint)));
    }
}

} // namespace

} // namespace fenceline
