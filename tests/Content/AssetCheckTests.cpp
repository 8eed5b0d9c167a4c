#include "Content/AssetCheck.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fenceline {
namespace {

TEST(AssetCheck, TheShippedAssetsPass) { CheckAssets(); }

TEST(AssetCheck, AFaultIsReportedWithItsFileAndPlace) {
    struct Case {
        const char* file;
        const char* text; ///< Null deletes the file.
        const char* complaint;
    };
    const std::filesystem::path shipped = Assets::Folder();
    const ScopeGuard restore{[&] { Assets::SetFolder(shipped); }};
    for (const Case& fault : std::vector<Case>{
             {"config/popup_text.json", R"({"FadeSped": 3})", "popup_text.json: $.FadeSped: unknown key"},
             {"config/popup_text.json", R"({"FadeSpeed": "fast"})", "popup_text.json: $.FadeSpeed: expected a number"},
             {"config/popup_text.json", R"({"FadeSpeed": 0})", "popup_text.json: $.FadeSpeed: FadeSpeed must be"},
             {"sounds/coin.json", nullptr, "audio.json: $.CollectCoinSound.Clip: "},
             {"models/skills/plane.json", nullptr, "plane.json: can't be read"},
         }) {
        const TemporaryFolder copy;
        std::filesystem::copy(shipped, copy.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy.Path() / fault.file);
        if (fault.text)
            std::ofstream{copy.Path() / fault.file} << fault.text;
        Assets::SetFolder(copy.Path());
        EXPECT_THAT(CheckAssets, testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.complaint)));
    }
}

} // namespace

} // namespace fenceline
