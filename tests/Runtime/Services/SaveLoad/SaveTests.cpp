/*
 * Tests the save services against real files in a temporary folder, mostly by comparing the save
 * file byte for byte with a record written out by hand. A test usually puts files in place, lets
 * Run start an engine and a location scope on them, and reads the folder once both are gone.
 * Damaged input must end as a repaired, spare or fresh record, with the original bytes kept beside
 * it. Other tests cover writes that fail or stall, the timing and consistency of autosaves, and
 * the limits of the balance, and one swaps in a repository that lives in memory.
 */
#include "Engine/Core/Container.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/DataFiles.h"
#include "Engine/Platform/Settings.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/SaveLoad/Migrations/MigrationDataManager.h"
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"
#include "Runtime/Services/SaveLoad/Repository/PrefsRepository.h"
#include "Runtime/Services/SaveLoad/SaveLoadManager.h"
#include "Runtime/Services/SaveLoad/SavingScheduler.h"
#include "Support/EngineTest.h"
#include "Support/LogCapture.h"

#include <fcntl.h>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace fenceline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* SAVE = "GameState..json";

// Holds a fresh location after its Currency, the one field in which the two locations differ, and
// includes the brace that closes it. The order of the fields matters, since files are compared as
// text.
const std::string FRESH_LOCATION_TAIL =
    R"("EnemyWaveIndex":0,"LastWaveCheckPoint":0,"IsHasFail":false,)"
    R"("StoreData":{"Zones":[],"SellersCount":0,"SellersInBoxCount":0},)"
    R"("ProductionData":{"Mines":[],"Miner":{"Miners":0,"MinersInBoxCount":0}},)"
    R"("SurvivorUnitData":{"SurvivorCount":0,"SurvivorInBox":0},"GlobalBoosterData":{"ModifierCollection":null},)"
    R"("QuestData":{"CompletedCollection":null,"AvailableCollection":null},)"
    R"("SkillData":{"SkipCooldownCount":0},"FenceData":{"CurrentHp":0}})";

// The first location starts with the 20 that TwoLocations sets, the second with the 200 that a map
// has by default.
const std::string FRESH_RECORD =
    R"({"CurrentLocationIndex":0,"Locations":{"0":{"Currency":20,)" + FRESH_LOCATION_TAIL + R"(,"1":{"Currency":200,)" +
    FRESH_LOCATION_TAIL + R"(},"Upgrades":{"0":{"AvailableUpgradeItems":null},"1":{"AvailableUpgradeItems":null}},)" +
    R"("CompletedTutorials":[],"Version":1})";

// Each value lies within the limits of TwoLocations, so loading must change nothing. The repair
// tests damage one spot of this record at a time.
const std::string PLAYED_RECORD =
    R"({"CurrentLocationIndex":1,"Locations":{"0":{"Currency":20,)" + FRESH_LOCATION_TAIL +
    R"(,"1":{"Currency":777,"EnemyWaveIndex":3,"LastWaveCheckPoint":2,"IsHasFail":true,)"
    R"("StoreData":{"Zones":[{"Level":4,"IsOpened":true,"TableStatus":[3,1]}],"SellersCount":2,"SellersInBoxCount":1},)"
    R"("ProductionData":{"Mines":[{"Level":5,"IsOpened":true}],"Miner":{"Miners":3,"MinersInBoxCount":1}},)"
    R"("SurvivorUnitData":{"SurvivorCount":6,"SurvivorInBox":2},)"
    R"("GlobalBoosterData":{"ModifierCollection":{"ADD_FENCE_HP":[100],"GUN_ATTACK_SPEED":[0.1,0.25]}},)"
    R"("QuestData":{"CompletedCollection":[1],"AvailableCollection":[{"ID":2,"StartValue":0,"CurrentValue":7}]},)"
    R"("SkillData":{"SkipCooldownCount":8},"FenceData":{"CurrentHp":250.5}}},)"
    R"("Upgrades":{"0":{"AvailableUpgradeItems":null},"1":{"AvailableUpgradeItems":[4,9]}},)"
    R"("CompletedTutorials":["OpenProductZoneStep"],"Version":1})";

// Wraps a record as the save file does, as a string inside an object: {"a":1} becomes
// {"GameStateData":"{\"a\":1}"}. Only quotes are escaped, so a record must hold no backslashes or
// control characters.
std::string FileOf(const std::string& record) {
    std::string file = R"({"GameStateData":")";
    for (const char c : record)
        file += c == '"' ? std::string{"\\\""} : std::string{c};
    return file + "\"}";
}

// Replaces the first occurrence only. If there is none, replace throws, so a mistyped pattern
// can't pass unnoticed.
std::string Edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string ContentsOf(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

// These sizes set the limits that the repair tests expect: two maps allow location indexes 0 and
// 1, five waves allow wave indexes up to 4, and the quests have the IDs 1 to 3. Changing them
// means changing the expected records too.
MainConfig TwoLocations() {
    MainConfig config;
    config.Level.Maps.resize(2);
    config.Level.Maps[0].StartGameSum = 20;
    config.Level.Maps[1].BattleField.Waves.resize(5);
    config.Level.Maps[1].Quest.Quests = {{.ID = 1}, {.ID = 2}, {.ID = 3}};
    const auto sell = [&config]<class Modifier>(Modifier modifier, float value) {
        modifier.Value = value;
        config.Level.Maps[1].UpgradeItem.Upgrades.push_back({.Item = std::make_shared<Modifier>(modifier)});
    };
    sell(AddFenceHpUpgrade{}, 100);
    sell(GunAttackSpeedUpgrade{}, 0.25f);
    return config;
}

/// The save services of one location, from its start to the end of its scope.
struct Scope {
    /// With the save file, unless given another repository.
    explicit Scope(const MainConfig& config, IRepository* repository = nullptr) {
        services.RegisterInstance(config);
        services.Register<MigrationDataManager>().As<IMigrationDataProvider>();
        services.Register<SaveLoadManager>().As<ISaveLoadService>();
        services.Register<SavingScheduler>();
        // The services work on the caller's own object, which therefore has to outlive the scope.
        if (repository)
            services.RegisterInstance(*repository);
        else
            services.Register<FileRepository>().As<IRepository>();
        services.Register<TutorialSaveLoadProvider>();
        services.Register<PlayerStatsSaveLoadProvider>();
        services.Register<LocationSaveLoadProvider>();
        services.Register<UpgradeStoreDataSaveLoadProvider>();
        services.Register<TutorialDataService>();
        services.Register<PlayerDataService>().As<IPlayerDataService>();
        services.Register<LocationDataService>();
        services.Register<UpgradeDataService>();
    }
    ~Scope() { services.Dispose(); }

    ISaveLoadService& Saves() { return services.Resolve<ISaveLoadService>(); }
    LocationDataService& Location() { return services.Resolve<LocationDataService>(); }

    Container services;
};

// Gives each test a config, a folder and a log capture. The folder is optional so that emplace can
// swap it for an empty one between the cases of a loop.
class SaveTest : public testing::Test {
protected:
    fs::path PathOf(const std::string& name) const { return folder->Path() / name; }
    void Put(const std::string& name, const std::string& contents) const {
        fs::remove(PathOf(name));
        std::ofstream{PathOf(name), std::ios::binary} << contents;
    }

    // Begins with a new folder, so copies kept by an earlier case can't be counted. The setting is
    // needed as well, because a save without it is set aside instead of loaded.
    void PutSave(const std::string& contents) {
        folder.emplace();
        Put("settings.json", R"({"GameState": 1})");
        Put(SAVE, contents);
    }

    /// One run of the application, which reads the file once to boot and once more for the location.
    void Run(const std::function<void(Engine&, Scope&)>& play = {}) {
        // The engine is declared before the scope and so outlives it: the services are disposed of
        // while the data files can still take a write.
        Engine engine{{.dataFolder = folder->Path()}};
        FileRepository{}.LoadState();
        Scope scope{config};
        scope.Saves().LoadData();
        if (play)
            play(engine, scope);
    }

    // Returns contents rather than names, in whatever order the directory lists them. For
    // GameState..json.kept-1 the extension is .kept-1, hence the comparison by prefix.
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator{folder->Path()})
            if (entry.path().extension().string().starts_with(".kept"))
                kept.push_back(ContentsOf(entry.path()));
        return kept;
    }

    MainConfig config = TwoLocations();
    std::optional<TemporaryFolder> folder{std::in_place};
    LogCapture log;
};

TEST_F(SaveTest, FirstStartWritesTheFreshRecordAndTheSetting) {
    Run();
    EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(FRESH_RECORD));
    EXPECT_THAT(ContentsOf(PathOf("settings.json")), HasSubstr(R"("GameState": 1)"));
    EXPECT_THAT(log.messages, ElementsAre());
}

TEST_F(SaveTest, HandWrittenSaveLoadsAndIsWrittenBackUnchanged) {
    PutSave(FileOf(PLAYED_RECORD));
    Run([](Engine&, Scope& scope) {
        EXPECT_EQ(scope.Location().CurrentLocationIndex(), 1);
        EXPECT_EQ(scope.Location().CurrencyAmount(), 777);
        EXPECT_EQ(scope.Location().EnemyWaveIndex(), 3);
        EXPECT_TRUE(scope.services.Resolve<TutorialDataService>().IsStepCompleted("OpenProductZoneStep"));
    });
    // Equal text also shows that fractions such as 250.5 and the order of the fields survive the
    // round trip.
    EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(PLAYED_RECORD));
    EXPECT_THAT(KeptFiles(), ElementsAre());
}

TEST_F(SaveTest, UnreadableSaveIsKeptAndGivesWayToTheSpareCopyOrAFreshRecord) {
    // The damage sits at different depths: bytes that aren't JSON, nesting deep enough to exhaust
    // a recursive parser's stack, a wrapper without a proper record, and a record with a value of
    // the wrong type. Cutting after FileOf breaks the wrapper, while cutting before it leaves a
    // sound wrapper around a broken record.
    for (const std::string& damaged : {
             std::string{},
             std::string{"\0\xff\xfe", 3},
             std::string(100'000, '['),
             std::string{"{}"},
             std::string{R"({"GameStateData":{"Version":1}})"},
             FileOf(PLAYED_RECORD).substr(0, 500),
             FileOf(PLAYED_RECORD.substr(0, 500)),
             FileOf("null"),
             FileOf(Edited(PLAYED_RECORD, "777", R"("rich")")),
         }) {
        SCOPED_TRACE(damaged.substr(0, 60));
        for (const bool hasSpare : {true, false}) {
            PutSave(damaged);
            if (hasSpare)
                Put(DataFiles::SpareName(SAVE), FileOf(PLAYED_RECORD));
            Run();
            // The spare copy is preferred, and a fresh record is the last resort. The damaged file
            // is kept either way.
            EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(hasSpare ? PLAYED_RECORD : FRESH_RECORD));
            EXPECT_THAT(KeptFiles(), ElementsAre(damaged));
        }
    }
}

TEST_F(SaveTest, DamagedValuesAreRepairedAndTheOriginalIsKept) {
    // Each case swaps the sound text for the damaged one and names what must stand in its place.
    // Numbers move to the nearest limit: wave index 70 becomes 4, and [7,-1] becomes [3,0].
    // Unknown modifiers and repeated items are dropped. A lost quest list is rebuilt from the
    // completed ones: with quest 1 done, 2 and 3 are available with no progress.
    const struct {
        std::string sound, damaged, repaired;
    } cases[] = {
        {R"("CurrentLocationIndex":1)", R"("CurrentLocationIndex":9)", R"("CurrentLocationIndex":1)"},
        {R"("CurrentLocationIndex":1)", R"("CurrentLocationIndex":-1)", R"("CurrentLocationIndex":0)"},
        {R"("0":{"Currency":20,)" + FRESH_LOCATION_TAIL, R"("0":null)", R"("0":{"Currency":20,)" + FRESH_LOCATION_TAIL},
        {R"("0":{"AvailableUpgradeItems":null},)", "", R"("0":{"AvailableUpgradeItems":null},)"},
        {"777", "-5", "0"},
        {"777", "99999999999", "2147483647"},
        {R"("EnemyWaveIndex":3)", R"("EnemyWaveIndex":70)", R"("EnemyWaveIndex":4)"},
        {R"("LastWaveCheckPoint":2)", R"("LastWaveCheckPoint":-2)", R"("LastWaveCheckPoint":0)"},
        {R"("Level":4)", R"("Level":-4)", R"("Level":0)"},
        {"[3,1]", "[7,-1]", "[3,0]"},
        {"[3,1]", "null", "[]"},
        {R"("Miners":3)", R"("Miners":2000000000)", R"("Miners":50)"},
        {"ADD_FENCE_HP", R"(UNKNOWN":[1],"ADD_FENCE_HP)", "ADD_FENCE_HP"},
        {"[0.1,0.25]", "[-0.1,1e6]", "[0,1]"},
        {"[100]", "[1e6]", "[100]"},
        {R"([{"ID":2,"StartValue":0,"CurrentValue":7}])", "null",
         R"([{"ID":2,"StartValue":0,"CurrentValue":0},{"ID":3,"StartValue":0,"CurrentValue":0}])"},
        {"250.5", "1e300", "300"},
        {"[4,9]", "[4,9,4]", "[4,9]"},
        {R"(["OpenProductZoneStep"])", "null", "[]"},
    };
    for (const auto& [sound, damaged, repaired] : cases) {
        SCOPED_TRACE(damaged);
        const std::string file = FileOf(Edited(PLAYED_RECORD, sound, damaged));
        PutSave(file);
        Run();
        EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(Edited(PLAYED_RECORD, sound, repaired)));
        EXPECT_THAT(KeptFiles(), ElementsAre(file));
    }
}

TEST_F(SaveTest, AnyBytesAreRefusedOrReadAsARecordThatNeedsNoFurtherRepair) {
    // Characters that mean something in JSON are likelier to give odd but readable records than
    // random bytes would be. The last one begins a two-byte UTF-8 sequence and is invalid by
    // itself.
    const std::string alphabet = "0123456789-e.,:[]{}n\\\"\xc3";
    RandomGenerator random;
    int readable = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::string bytes = FileOf(PLAYED_RECORD);
        bytes.insert(static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size()))),
                     static_cast<std::size_t>(random.Range(1, 12)), alphabet[random.NextBits() % alphabet.size()]);
        const std::optional<GameStateData> record = ReadSaveFile(bytes, config.Level);
        if (!record)
            continue;
        ++readable;
        const std::string text = ToJsonText(*record);
        // Writing out the repaired record and reading it again must give the same text, or a save
        // would change a little at each start.
        const auto again = ReadSaveFile(ToJsonText(RecordStore{{"GameStateData", text}}), config.Level);
        ASSERT_EQ(ToJsonText(again.value()), text);
    }
    // Guards against a reader that refuses nearly everything, with which the check above would
    // hardly ever run.
    EXPECT_GT(readable, 100);
}

TEST_F(SaveTest, SaveWithoutItsSettingIsSetAside) {
    // Uses Put rather than PutSave so that no settings file exists.
    Put(SAVE, FileOf(PLAYED_RECORD));
    Run();
    EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(FRESH_RECORD));
    EXPECT_THAT(KeptFiles(), ElementsAre(FileOf(PLAYED_RECORD)));
}

TEST_F(SaveTest, ProgressOutlivesDamageToEitherFile) {
    // Ruins one file at a time. The fresh 20 coins and the 5 added must come back as 25, even when
    // the damaged file is the one with the setting.
    for (const char* victim : {SAVE, "settings.json"}) {
        folder.emplace();
        Run([](Engine&, Scope& scope) {
            scope.Location().AddCurrencySum(5);
            scope.Saves().SaveData();
            // Waits for the write, so that the damage below hits finished files.
            DataFiles::Current().Flush();
        });
        Put(victim, "{");
        Run([](Engine&, Scope& scope) { EXPECT_EQ(scope.Location().CurrencyAmount(), 25); });
    }
}

TEST_F(SaveTest, FailedWriteLeavesTheOldFileAndTheGamePlaysOn) {
    PutSave(FileOf(PLAYED_RECORD));
    // A directory under the temporary file's name keeps the write from opening it, whatever rights
    // the user running the test has.
    fs::create_directory(PathOf(std::string{SAVE} + ".tmp"));
    Run([&](Engine&, Scope& scope) {
        scope.Location().AddCurrencySum(3);
        scope.Saves().SaveAndDamp();
        DataFiles::Current().Flush();

        // The next location, within the same run, must get 777 + 3 = 780 from memory, since the
        // file still holds the old record.
        Scope nextLocation{config};
        nextLocation.Saves().LoadData();
        EXPECT_EQ(nextLocation.Location().CurrencyAmount(), 780);
    });
    EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(PLAYED_RECORD));
    // Several saves fail here, yet the player is told just once.
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("couldn't be saved")));
}

TEST_F(SaveTest, ASaveDoesNotWaitForAStalledDisk) {
    PutSave(FileOf(PLAYED_RECORD));
    // A write to a pipe can't even begin until the pipe has a reader.
    const fs::path pipe = PathOf(std::string{SAVE} + ".tmp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::promise<void> saved;
    // Plays the disk, which gives the pipe a reader only after the save call has returned. If the
    // save did wait for the write, the signal would fail to come within 20 seconds. The pipe is
    // then opened all the same, so the test fails instead of hanging. O_NONBLOCK lets the open
    // return even without a writer.
    auto disk = std::async(std::launch::async, [&, signal = saved.get_future()] {
        EXPECT_EQ(signal.wait_for(std::chrono::seconds{20}), std::future_status::ready);
        return open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    });
    Run([&](Engine&, Scope& scope) {
        scope.Saves().SaveAndDamp();
        saved.set_value();
    });
    // The reading end stays open until Run is over, so the pending write can still finish while
    // the engine shuts down.
    close(disk.get());
}

TEST_F(SaveTest, DisposalBeforeTheLoadSavesNothing) {
    PutSave(FileOf(PLAYED_RECORD));
    {
        const Engine engine{{.dataFolder = folder->Path()}};
        // The temporary scope creates the save service and is disposed of at the end of this
        // statement, before any LoadData. Saving then would replace the player's file with a state
        // that was never loaded.
        Scope{config}.Saves();
    }
    EXPECT_EQ(ContentsOf(PathOf(SAVE)), FileOf(PLAYED_RECORD));
    EXPECT_THAT(log.messages, ElementsAre());
}

/// Keeps in memory each state that it is asked to save.
struct MemoryRepository final : IRepository {
    void LoadState() override {}
    void SaveState() override { saved.push_back(_currentState); }
    // Notes how many saves came before, which shows the order of the calls and not just their
    // number.
    void Damp() override { savesBeforeDamps.push_back(saved.size()); }
    void KeepCopyOfSavedState() override {}

    std::vector<RecordStore> saved;
    std::vector<std::size_t> savesBeforeDamps;
};

TEST_F(SaveTest, SaveAndDampWritesTheSaveOnceMoreAndThenSetsTheSetting) {
    const Engine engine{{.dataFolder = folder->Path()}};
    MemoryRepository repository;
    Scope scope{config, &repository};
    scope.Saves().LoadData();
    scope.Location().AddCurrencySum(5);
    // Drops whatever the load itself saved, so that only SaveAndDamp is counted.
    repository.saved.clear();
    repository.savesBeforeDamps.clear();

    scope.Saves().SaveAndDamp();
    ASSERT_THAT(repository.saved, testing::SizeIs(2));
    EXPECT_EQ(repository.saved[0], repository.saved[1]);
    EXPECT_EQ(repository.GetData<GameStateData>().Locations.at(0).Currency, 25);
    // A single entry of 2 means one Damp, made after both saves.
    EXPECT_THAT(repository.savesBeforeDamps, ElementsAre(2));
}

/// Sells an item at every frame, so that a save taken across frames can't add up.
struct BusyShop final : IUpgradeDataWorker {
    bool IsActive() const override { return isActive; }
    const std::vector<int>& GetData() const override { return forSale; }
    // Ignores loaded data, so forSale holds only what the test puts there.
    void SetData(const std::optional<std::vector<int>>&) override {}

    std::vector<int> forSale{0};
    bool isActive = true;
};

TEST_F(SaveTest, AutosaveTakesOneMomentEverySecondOfGameTime) {
    BusyShop shop;
    Run([&](Engine& engine, Scope& scope) {
        const auto playAndReadFile = [&] {
            // 70 frames of 1/60 s make about 1.17 s, enough for one autosave to fall due in each
            // call.
            for (int frame = 0; frame < 70; ++frame) {
                scope.Location().AddCurrencySum(1);
                // The item on sale always equals the balance at the end of the frame, so a save
                // whose two parts come from different frames shows two different numbers.
                shop.forSale = {scope.Location().CurrencyAmount()};
                engine.Step(1.0f / 60);
            }
            DataFiles::Current().Flush();
            return ReadSaveFile(ContentsOf(PathOf(SAVE)), config.Level).value();
        };
        scope.services.Resolve<UpgradeDataService>().RegisterDataWorker(shop);
        scope.services.Resolve<SavingScheduler>().Run();

        const GameStateData saved = playAndReadFile();
        const int coins = saved.Locations.at(0).Currency;
        // The save comes after about 60 frames with a coin each, on top of the starting 20.
        EXPECT_GE(coins, 80);
        EXPECT_EQ(saved.Upgrades.at(0).AvailableUpgradeItems, std::vector{coins});

        Time::SetScale(0);
        // The balance goes on rising by 70 while time stands still, but the file must not change,
        // as the autosave counts game time.
        EXPECT_EQ(playAndReadFile().Locations.at(0).Currency, coins);

        Time::SetScale(1);
        shop.isActive = false;
        const GameStateData later = playAndReadFile();
        EXPECT_GT(later.Locations.at(0).Currency, coins);
        // An inactive worker is not asked for its data, so the list keeps its last saved value
        // while the balance moves on.
        EXPECT_EQ(later.Upgrades.at(0).AvailableUpgradeItems, std::vector{coins});
    });
}

TEST_F(SaveTest, BalanceNeitherGoesBelowZeroNorOverflows) {
    Run([](Engine&, Scope& scope) {
        ILocationDataService& location = scope.Location();
        // With a balance of 20, a price of 21 is too high, and prices of zero or less are refused
        // too.
        for (const int refused : {0, -1, 21})
            EXPECT_FALSE(location.TrySpendCurrency(refused));
        // A negative sum must be ignored: the full 20 can still be spent on the next line.
        location.AddCurrencySum(-5);
        EXPECT_TRUE(location.TrySpendCurrency(20));
        location.AddCurrencySum(2'000'000'000);
        // The two sums make 4,000,000,000, more than an int can hold, so the balance has to stop
        // at the maximum.
        location.AddCurrencySum(2'000'000'000);
        EXPECT_EQ(location.CurrencyAmount(), std::numeric_limits<int>::max());
    });
}

TEST_F(SaveTest, SettingsCanStandInForTheFile) {
    // The first start finds no record and gets the default version 0. The second has a new engine
    // and repository, so the 1 it reads must have come through the settings on disk.
    for (int start = 0; start < 2; ++start) {
        const Engine engine{{.dataFolder = folder->Path()}};
        PrefsRepository repository;
        repository.LoadState();
        EXPECT_EQ(repository.TryGetData<GameStateData>().value_or(GameStateData{}).Version, start);
        repository.SetData(GameStateData{.Version = 1});
        repository.SaveAndDamp();
    }
}

} // namespace
} // namespace fenceline
