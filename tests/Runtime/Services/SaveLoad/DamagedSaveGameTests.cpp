/*
 * Starts the whole game from damaged saves and checks that it still plays. The damage comes in
 * three forms: numbers far beyond a map's limits, files that are broken or lack their setting, and
 * random changes to a record taken from real play. The first two also check that the damaged file
 * was kept, by the log message and, for the files, by the copy's exact bytes. The last repairs the
 * record itself and lets a simulated player go on from it.
 */
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Random.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"
#include "Runtime/Services/SaveLoad/Repository/IRepository.h"
#include "Support/GameTest.h"
#include "Support/LogCapture.h"
#include "playtest/Players/Player.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace fenceline {
namespace {

using DamagedSaveGameTest = GameTest;

TEST_F(DamagedSaveGameTest, AbsurdNumbersComeBackWithinTheMapsLimits) {
    constexpr int HUGE_NUMBER = std::numeric_limits<int>::max();
    StartAt(0);
    GameStateData save = SaveAtLocation(0);
    LocationData& location = save.Locations[0];
    location.Currency = location.EnemyWaveIndex = location.SkillData.SkipCooldownCount = HUGE_NUMBER;
    // There is one entry for each zone on the map, so that the repair has to correct levels rather
    // than fill in missing zones.
    location.StoreData = {{FindAll<ProductZone>().size(), {HUGE_NUMBER, true, {9, 9, 9}}}, HUGE_NUMBER, HUGE_NUMBER};
    // One zone has no table entries at all while the others have values that are too large, so
    // both kinds of damage meet in one save.
    location.StoreData.Zones.back().TableStatus.clear();
    location.ProductionData = {{FindAll<ResourceSourceBase>().size(), {HUGE_NUMBER, true}}, {HUGE_NUMBER, -1}};
    location.SurvivorUnitData = {HUGE_NUMBER, HUGE_NUMBER};

    const LogCapture log;
    Start(save);
    Play(30);
    // However many values were repaired, the player's file is kept and reported just once.
    EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("was kept as")));
    EXPECT_EQ(GetInLocation<IStoreInfo>().SellerCount(), GetInLocation<IStoreInfo>().MaxSellerCount());
    for (const UpgradableZoneBase* zone : FindAll<UpgradableZoneBase>())
        EXPECT_EQ(zone->CurrentLevel(), zone->MaxLevelUp());
}

std::string ContentsOf(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

TEST_F(DamagedSaveGameTest, TheGameStartsWhateverTheFilesHoldAndKeepsTheDamagedOnes) {
    namespace fs = std::filesystem;
    const fs::path save = dataFolder.Path() / "GameState..json";
    WriteSave(dataFolder.Path(), SaveAtLocation(1));
    const std::string sound = ContentsOf(save);
    const std::string settings = ContentsOf(dataFolder.Path() / "settings.json");
    // The record is a JSON string inside the file's JSON, so the patterns carry escaped quotes. A
    // pattern that isn't found makes replace throw, so a case can't pass by leaving the save
    // undamaged.
    const auto edited = [&](std::string_view from, std::string_view to) {
        std::string text = sound;
        return text.replace(text.find(from), from.size(), to);
    };
    // Unreadable files start the game at location 0. Index 99 is brought down to 4 instead, and a
    // sound save without its setting counts as damaged as well.
    const struct {
        std::string file;
        bool hasSetting = true;
        int location = 0; ///< Where the game starts.
    } cases[] = {
        {""},
        {std::string{"\0\xff\xfe{", 4}},
        {sound.substr(0, sound.size() / 2)},
        {R"({"GameStateData":"[1,2]"})"},
        {edited(R"(\"Currency\":)", R"(\"Currency\":\"many\",\"x\":)")},
        {edited(R"(\"CurrentLocationIndex\":1)", R"(\"CurrentLocationIndex\":99)"), true, 4},
        {sound, false},
    };
    for (const auto& [file, hasSetting, location] : cases) {
        SCOPED_TRACE(file.substr(0, 80));
        // Copies kept by the previous case would otherwise take the name ending in kept-1 and
        // spoil the checks below.
        for (const fs::directory_entry& entry : fs::directory_iterator{dataFolder.Path()})
            fs::remove(entry.path());
        std::ofstream{save, std::ios::binary} << file;
        std::ofstream{dataFolder.Path() / "settings.json"} << (hasSetting ? settings : "{}");

        const LogCapture log;
        Start();
        Play(2);
        EXPECT_EQ(Get<ILocationDataService>().CurrentLocationIndex(), location);
        Quit();
        EXPECT_THAT(log.messages, testing::Contains(testing::HasSubstr("was kept as")));
        EXPECT_EQ(ContentsOf(dataFolder.Path() / "GameState..json.kept-1"), file);
        EXPECT_FALSE(fs::exists(dataFolder.Path() / "GameState..json.kept-2"));
    }
}

/// Changes about one value in four: to an extreme, to null, or for a list to another length.
void Damage(nlohmann::json& value, RandomGenerator& random) {
    // The values include negatives, fractions and numbers too large for an int, so integer fields
    // get input that they can't hold as it stands.
    static const std::vector<double> EXTREMES{-1e38, -1, 0, 1e-30, 0.5, 3, 49, 999, 1e6, 2147483647, 1e38};
    // Members are damaged before their container, so a list that is resized repeats a last element
    // that may itself be damaged. With a length of 5, [3,1] becomes [1,1,1,1,1].
    if (value.is_structured())
        for (nlohmann::json& member : value)
            Damage(member, random);
    if (random.Value() > 0.25f)
        return;
    if (value.is_number())
        value = EXTREMES[random.NextBits() % EXTREMES.size()];
    else if (value.is_boolean())
        value = !value.get<bool>();
    else if (value.is_array() && !value.empty() && random.Value() < 0.5f)
        value = nlohmann::json(static_cast<std::size_t>(random.Range(0, 12)), value.back());
    else if (random.Value() < 0.1f)
        value = nullptr;
}

TEST_F(DamagedSaveGameTest, WhateverTheRepairLetsThroughCanBePlayed) {
    const LevelConfig level = LoadMainConfig().Level;
    RandomGenerator random;
    // The player is made anew for each call because it is bound to the session that is current at
    // that moment.
    const auto playSensibly = [this](double seconds) {
        const std::unique_ptr<Player> player = MakePlayer("sensible", *session, 1);
        for (; session->Seconds() < seconds; Step())
            player->Act();
    };
    options.framesPerSecond = 20;
    for (int location = 0; location < level.LocationCount(); ++location) {
        GameStateData rich = SaveAtLocation(location);
        // Plenty of money and a modifier of each type let the minute of play fill the record,
        // which gives the damage more to hit.
        rich.Locations[location].Currency = 1'000'000;
        ModifierValues& modifiers = rich.Locations[location].GlobalBoosterData.ModifierCollection.emplace();
        for (const UpgradeModifierType type : EnumValues<UpgradeModifierType>())
            modifiers[type] = {0.1f, 0.1f};
        Start(rich);
        playSensibly(60);
        const auto played = nlohmann::json::parse(ToJsonText(Get<IRepository>().GetData<GameStateData>()));

        for (int attempt = 0; attempt < 4; ++attempt) {
            nlohmann::json damaged = played;
            // Only these two parts are damaged. The location index stays as it was, so each
            // attempt plays the location under test.
            Damage(damaged["Locations"], random);
            Damage(damaged["Upgrades"], random);
            // The damage is random, so a failure has to print the record that caused it.
            SCOPED_TRACE(damaged.dump());
            GameStateData save;
            // The damaged text is still valid JSON, so the reader must make a record of it, and
            // RepairRecord then has to bring the values within the level's limits.
            ASSERT_NE(FromJsonText(damaged.dump(), save), ReadResult::Unreadable);
            RepairRecord(save, level);
            Start(save);
            playSensibly(40);
        }
    }
}

} // namespace
} // namespace fenceline
