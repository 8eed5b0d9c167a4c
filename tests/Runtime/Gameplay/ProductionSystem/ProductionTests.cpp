/*
 * Runs the yard's production chain, from mines and miners through machines and craft tables to
 * sellers and the counter, and checks its rules on ordering, reserving and timing. Tests edit
 * `saved`, the zone stats or the options first, because StartSaved begins the session from them.
 * Short tests take the miners or sellers back and feed the machines by hand, so that one step can
 * be seen alone. The parameterised tests at the end leave the workers on and demand that no zone
 * stops over a long run.
 */
#include "Support/YardTest.h"

#include "Content/Yard/YardTemplates.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerBuilder.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/IProductionOrderService.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/ResourceOrder.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/OilDerrick.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

#include <fmt/format.h>

#include <set>

namespace fenceline {

namespace {

using testing::SizeIs;

class ProductionTest : public YardTest {
protected:
    // Sets how many further recipes each machine has room for. With 2, the first test below finds
    // three orders from a single machine: one to work on and two ahead. It has to be called before
    // StartSaved to count from the first order.
    void OrderAhead(int recipes) {
        for (auto& stats : zoneStats.ZoneStatsCollection)
            stats.MachineAdditionalResourceSpace = recipes;
    }

    /// One whole recipe, straight into that zone's hopper.
    void Supply(std::size_t zone) {
        // The zone's number picks both the machine and the recipe, so this relies on the machines
        // being found in the order of the zones. A recipe of two units of one resource and one of
        // another makes three calls of AddResource.
        ProductionMachine& machine = *FindAll<ProductionMachine>().at(zone);
        for (const auto& [resource, amount] : Zone(zone).ResourcesForProduction())
            for (int i = 0; i < amount; ++i)
                machine.AddResource(Get<IItemGenerator>().SpawnMineralResource(machine.MyPosition(), resource));
    }
};

TEST_F(ProductionTest, AMachineOrdersOnlyWhenAllItsMinesAreOpen) {
    OrderAhead(2);
    OwnEverything();
    // Zones 0 and 2 go back to their default state, so the orders counted can come only from zone
    // 1. The braced list copies zone 1 before the old collection is replaced.
    saved.StoreData.Zones = {{}, saved.StoreData.Zones[1], {}};
    saved.ProductionData.Mines[1] = {};
    saved.Currency = 1000;
    StartSaved();
    Production().ReclaimAllMiners();
    // Held by reference, so the same name shows the list before and after the mine is bought.
    const auto& orders = Get<IProductionOrderService>().Orders();
    EXPECT_THAT(orders, SizeIs(0));

    ASSERT_TRUE(Mine(1).TryBuyZone());
    Play(0.2f);
    ASSERT_THAT(orders, SizeIs(3));
    EXPECT_EQ(orders.front()->ResourceList(), Zone(1).ResourcesForProduction());
}

TEST_F(ProductionTest, TheTableThatHasBeenReadyLongestIsServedFirst) {
    OwnEverything();
    StartSaved();
    Production().ReclaimAllMiners();
    Store().ReclaimAllSellers();

    // Table 2 is supplied first and, with no sellers about, stays ready. Later supplies to 0 and 1
    // must not overtake it, and a second recipe for zone 2 must not send its table to the back of
    // the queue.
    for (const std::size_t zone : {2u, 0u, 1u, 2u}) {
        Supply(zone);
        Play(1);
        EXPECT_EQ(Store().TryGetFreeTableReadyToCraftProduct(), Store().CraftTables()[2]) << "after zone " << zone;
    }
}

// The machine looks for the go-ahead ten times a second, so the second iron is tried in every frame around it.
TEST_F(ProductionTest, AResourceArrivingBesideTheGoAheadDoesNotStrandTheSeller) {
    OrderAhead(1);
    OwnEverything();
    saved.StoreData.Zones = {saved.StoreData.Zones[0], {}, {}};

    // Each call starts the session anew, so a table or seller found in an earlier run must not be
    // used after the next call. `rehearsal` is read only before the loop.
    const auto beginRun = [this]() -> CraftProductTable& {
        StartSaved();
        Production().ReclaimAllMiners();
        Supply(0);
        return Find<CraftProductTable>();
    };
    // A first run without the second supply measures how many frames pass until the go-ahead, seen
    // as a table that has its seller and is no longer ready to craft. The runs below rely on the
    // same count holding for them.
    const CraftProductTable& rehearsal = beginRun();
    const std::int64_t start = session->Frames();
    ASSERT_TRUE(PlayUntil([&] { return rehearsal.TargetSeller() && !rehearsal.IsReadyToCraft(); }));
    const auto framesToGoAhead = static_cast<int>(session->Frames() - start);

    constexpr int TOSS_FRAMES = 37;
    for (int late = -2; late <= 8; ++late) {
        beginRun();
        // The second supply is sent TOSS_FRAMES before the go-ahead, shifted by `late`, so that it
        // arrives beside it. If the go-ahead came at frame 100, the runs would supply from frame
        // 61 to frame 71. The rehearsal must take at least 39 frames, or the first count would be
        // negative.
        Step(framesToGoAhead - TOSS_FRAMES + late);
        Supply(0);
        const Seller& seller = Find<Seller>();
        EXPECT_TRUE(PlayUntil([&] { return seller.IsHasDeliveryProduct(); }, 10)) << late << " frames late";
    }
}

TEST_F(ProductionTest, TheSpeedUpHastensACraftAndHasNothingToDoWithStarting) {
    OwnEverything();
    // Zone 1 in its default state leaves its machine standing but not started. Boosting that
    // machine must not start it.
    saved.StoreData.Zones[1] = {};
    StartSaved();
    ProductionMachine& running = *FindAll<ProductionMachine>().at(0);
    ProductionMachine& packed = *FindAll<ProductionMachine>().at(1);
    EXPECT_FALSE(running.IsActiveBooster());
    packed.ActivateLocalBooster();
    EXPECT_FALSE(packed.IsStarted());

    ASSERT_TRUE(PlayUntil([&] { return running.IsWorking(); }));
    const float remaining = running.CurrentProductRemainingCraftTime();
    running.ActivateLocalBooster();
    Play(0.5f);
    // Its highlights are kept, but its pace alone shows the speed-up.
    ASSERT_THAT(running.Highlighters(), SizeIs(1));
    const ModelRenderer& model = running.Highlighters()[0]->Object().GetComponent<ModelRenderer>();
    EXPECT_EQ(model.Tint(), packed.Highlighters().at(0)->Object().GetComponent<ModelRenderer>().Tint());
    running.DeactivateLocalBooster();
    Play(0.5f);
    // The boost doubles the pace: 0.5 played with it takes 1 off the remaining time, and 0.5
    // without it takes another 0.5, which makes 1.5.
    EXPECT_NEAR(running.CurrentProductRemainingCraftTime(), remaining - 1.5f, 0.01f);
}

TEST_F(ProductionTest, MinersNeverShareAWorkPoint) {
    // One more miner than the mine has points, so the last to ask finds none free.
    saved.ProductionData.Miner.Miners = 14;
    StartSaved();
    const std::vector<Miner*> miners = FindAll<Miner>();
    std::vector<Vector3> points;
    for (Miner* miner : miners) {
        // Nobody releases a point in this loop, so the reservations add up. The last miner gets
        // the mine's own position instead.
        const Vector3 point = Mine(0).GetNearFreePoint(*miner);
        EXPECT_THAT(points, testing::Not(testing::Contains(point)));
        points.push_back(point);
    }
    EXPECT_EQ(points.back(), Mine(0).MyPosition()) << "there are only thirteen";
    // A miner that asks again gets the point it already holds, not a second one. Once it lets go,
    // the miner left without a point can have that same one.
    EXPECT_EQ(Mine(0).GetNearFreePoint(*miners[3]), points[3]);

    Mine(0).ReleaseNearFreePoint(*miners[3]);
    EXPECT_EQ(Mine(0).GetNearFreePoint(*miners.back()), points[3]);
}

TEST_F(ProductionTest, AMinerTakesTheFreeWorkPointNearestToIt) {
    constexpr int POINTS = 13;
    constexpr int NONE = -1; ///< The mine's own position, with nothing reserved.
    struct Case {
        std::string_view name;
        std::set<int> held; ///< The others were held and have been released.
        /// Where each asker stands in turn: outside the ring, by the number of a point, fractions between two.
        std::vector<float> askers;
        // Runs parallel to `askers`: entry i is the point that asker i should get, or NONE. Both
        // lists must have the same length, as the loop below indexes them together.
        std::vector<int> taken;
    };
    const std::set<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Distances go round the ring. With 6 held, an asker at 6.2 is 0.8 from point 7 and 1.2 from
    // point 5, so it takes 7. Where only 5 is free, the asker at 11 gets it from the far side, and
    // the next one, standing right at 5, gets nothing.
    const std::vector<Case> cases{
        {"before the first point", {}, {0}, {0}},
        {"before a point at the side", {}, {4}, {4}},
        {"before a point at the back", {}, {7}, {7}},
        {"between two, the nearer", {}, {9.4f}, {9}},
        {"a held point passed over for the next nearest", {6}, {6.2f}, {7}},
        {"held neighbours don't matter", {2, 4}, {3}, {3}},
        {"a released point goes back to the nearest asker", {0, 1, 2, 4, 5, 6, 7, 11, 12}, {3.1f, 9.2f}, {3, 9}},
        {"the only free point goes to whoever asks", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}, {11, 5}, {5, NONE}},
        {"none free", all, {2}, {NONE}},
    };

    // Thirteen miners to hold points and two more to ask, since no case has more than two askers.
    saved.ProductionData.Miner.Miners = POINTS + 2;
    StartSaved();
    const std::vector<Miner*> miners = FindAll<Miner>();
    ResourceSourceBase& mine = Mine(0);
    const auto point = [&](int number) {
        // The scene's names count from 1, so point 0 here is WORK_POINT_1.
        return number == NONE
                   ? mine.MyPosition()
                   : mine.Object().GetChild(fmt::format("WORK_POINT_{}", number + 1)).GetTransform().Position();
    };
    const auto standOutside = [&](Miner& miner, float number) {
        // Thirteen numbers make a full turn, starting on the Z axis and turning toward X. Number
        // 6.5 would stand straight behind the mine, and 9.4 lies between points 9 and 10, closer
        // to 9. The factor 1.3 keeps the miner outside the mine's radius.
        const float angle = 2 * PI * number / POINTS;
        miner.GetTransform().SetPosition(mine.MyPosition() +
                                         Vector3{std::sin(angle), 0, std::cos(angle)} * 1.3f * mine.MineRadius());
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one session, so reservations left from the case before have to go first.
        for (Miner* miner : miners)
            mine.ReleaseNearFreePoint(*miner);
        // Every point is taken, whoever takes which, and then the free ones are let go.
        for (int number = 0; number < POINTS; ++number) {
            Miner& holder = *miners[number];
            standOutside(holder, static_cast<float>(number));
            const Vector3 held = mine.GetNearFreePoint(holder);
            // GetNearFreePoint returns a place and not a number, so the point is recognised by its
            // position.
            for (int other = 0; other < POINTS; ++other)
                if (point(other) == held && !test.held.contains(other))
                    mine.ReleaseNearFreePoint(holder);
        }
        for (std::size_t i = 0; i < test.askers.size(); ++i) {
            // Askers come from the miners after the thirteen holders, so they have no point yet.
            // Each keeps what it gets, and the next asker has to do without it.
            Miner& asker = *miners.at(POINTS + i);
            standOutside(asker, test.askers[i]);
            EXPECT_EQ(mine.GetNearFreePoint(asker), point(test.taken[i])) << "asker " << i;
        }
    }
}

TEST_F(ProductionTest, TheOilPuddleFollowsTheWork) {
    StartSaved();
    auto& derrick = Find<OilDerrick>();
    // With no one at work the puddle must not grow, however long the derrick stands.
    Play(7);
    EXPECT_EQ(derrick.PuddleWeight(), 0);

    CancellationSource shift;
    // The mining task is started by hand with its own token, so the test decides when the work
    // stops. Cancelling it must dry the puddle up and leave the miner with nothing to carry.
    derrick.StartTask(derrick.ResourceMiningAsync(Find<Miner>(), shift.Token()));
    Play(1.4f);
    EXPECT_NEAR(derrick.PuddleWeight(), 20, 1);

    shift.Cancel();
    Play(2);
    EXPECT_EQ(derrick.PuddleWeight(), 0);
    EXPECT_FALSE(Find<Miner>().IsHasCraftedProduct());
}

TEST_F(ProductionTest, AConveyorIsLaidByADragAndRewindsWhenLetGoEarly) {
    StartSaved();
    // The two ends are 4 apart, the same number the template is given. A drag to 0.6 of the way
    // therefore ends at z = -15.4.
    const Vector3 machineEnd{0, 0, -13};
    const Vector3 farEnd{0, 0, -17};
    auto& builder = Instantiate<ConveyerBuilder>([](SceneObject& root) -> auto& { return ConveyorTemplate(root, 4); },
                                                 machineEnd, {});
    Owner listener;
    int completions = 0;
    builder.OnBuildCompleted.Subscribe(&listener, [&] { ++completions; });
    // The builder is made here and not by the location, so it is handed the scene's resolver and
    // its far end before the build starts.
    builder.Init(*Engine::Current().Scenes().Active().Resolver(), farEnd);
    builder.StartBuildProcess();
    ASSERT_TRUE(PlayUntil([] { return Time::Scale() == 0; }, 5));
    EXPECT_TRUE(builder.IsShowTutor()) << "at once, the first time";

    Drag(ScreenPointOf(machineEnd), ScreenPointOf(Lerp(machineEnd, farEnd, 0.6f)));
    EXPECT_NEAR(builder.Progress(), 0.6f, 0.05f);
    EXPECT_FALSE(builder.IsShowTutor());
    // Let go at about 0.6, the conveyor must be back at exactly 0 by now, and the hint has to
    // return by itself some time later.
    Play(0.55f);
    EXPECT_EQ(builder.Progress(), 0);
    EXPECT_TRUE(PlayUntil([&] { return builder.IsShowTutor(); }, 7));

    // This drag goes past the far end. Progress must still stop at exactly 1, completion must be
    // announced once, and time must run again.
    Drag(ScreenPointOf(machineEnd), ScreenPointOf(farEnd - FORWARD));
    Play(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(builder.Progress(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(builder.IsShowTutor());
}

struct Crew {
    const char* name;
    int miners;
    int sellers;
    int recipesAhead;

    // GoogleTest finds this through the argument's type and uses it to describe the parameter when
    // a test fails.
    friend void PrintTo(const Crew& crew, std::ostream* out) {
        *out << fmt::format("{} miners, {} sellers, {} recipes ahead", crew.miners, crew.sellers, crew.recipesAhead);
    }
};

class LongShiftTest : public ProductionTest, public testing::WithParamInterface<Crew> {};

TEST_P(LongShiftTest, EveryZoneAndWorkerKeepsGoingForHalfAnHour) {
    OrderAhead(GetParam().recipesAhead);
    OwnEverything();
    saved.ProductionData.Miner.Miners = GetParam().miners;
    saved.StoreData.SellersCount = GetParam().sellers;
    options.framesPerSecond = 20;
    StartSaved();

    Owner listener;
    std::map<ProductType, int> delivered;
    Store().ProductDeliveryOnPointEvent.Subscribe(
        &listener, [&](IStoreInfo&, ProductType product, IReceiveProductPoint&) { ++delivered[product]; });
    const std::vector<HumanCharacter*> workers = FindAll<HumanCharacter>();

    for (int minute = 0; minute < 30; minute += 3) {
        delivered.clear();
        std::vector<int> trips(workers.size());
        std::vector<bool> wasCarrying(workers.size());
        // At 20 frames a second a window of three minutes is 3600 steps. Both counts start afresh
        // in each of the ten windows, so a zone or worker that stops halfway through the half hour
        // is caught in the next one.
        for (int frame = 0; frame < 3 * 60 * options.framesPerSecond; ++frame) {
            Step();
            // The counter is cleared after each step, so a full counter can't be what stops a
            // zone.
            EmptyCounter();
            for (std::size_t i = 0; i < workers.size(); ++i) {
                // A trip is counted on the frame a worker's hands become empty: carrying,
                // carrying, empty adds one. A worker stuck with its load adds none.
                trips[i] += wasCarrying[i] && !workers[i]->IsHasCraftedProduct();
                wasCarrying[i] = workers[i]->IsHasCraftedProduct();
            }
        }
        // Entries appear only on a first delivery, so the size of the map is the number of
        // different products delivered in this window.
        ASSERT_THAT(delivered, SizeIs(layout.Zones.size())) << "minute " << minute;
        ASSERT_THAT(trips, testing::Each(testing::Gt(0))) << "minute " << minute;
    }
}

// The crew's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Crews, LongShiftTest,
                         testing::Values(Crew{"ShortOfSellers", 3, 1, 0}, Crew{"ShortOfMiners", 2, 3, 0},
                                         Crew{"OrderingAhead", 5, 3, 2}),
                         [](const auto& crew) { return std::string{crew.param.name}; });

class ShippedYardTest : public GameTest, public testing::WithParamInterface<int> {};

// Hired workers' boxes are obstacles, and the player is free to leave them standing.
TEST_P(ShippedYardTest, EveryZoneProducesAmongUnopenedBoxes) {
    KeepThePeace();
    Configure([](MainConfig& config) {
        config.Level.Maps.at(static_cast<std::size_t>(GetParam())).SurvivorSpawner.BaseSurvivorCount = 0;
    });
    options.framesPerSecond = 20;
    StartAt(GetParam());
    // The first start is only there to count the location's zones and mines. The save below is
    // sized by those counts, and the session is then started again from it.
    const std::size_t zoneCount = FindAll<ProductZone>().size();

    GameStateData save = SaveAtLocation(GetParam());
    LocationData& saved = save.Locations[GetParam()];
    saved.StoreData = {.SellersCount = 2, .SellersInBoxCount = 1};
    saved.StoreData.Zones.assign(zoneCount, {.Level = 1, .IsOpened = true, .TableStatus = {3}});
    saved.ProductionData.Mines.assign(FindAll<ResourceSourceBase>().size(), {.Level = 1, .IsOpened = true});
    saved.ProductionData.Miner.Miners = 3;
    Start(save);
    BuyMinerUpgrade hire;
    hire.Value = 6;
    // The upgrade is applied directly, without a purchase, so no coins are needed. The paths are
    // checked after this, with the new workers' boxes in place.
    Get<UpgradeItemController>().UpgradeProcess(hire);
    Play(1);

    const Miner& miner = Find<Miner>();
    NavPath path;
    for (const ResourceSourceBase* mine : FindAll<ResourceSourceBase>()) {
        for (const Transform* point : mine->GetTransform().Children()) {
            if (!point->Object().Name().starts_with("WORK_POINT"))
                continue;
            ASSERT_TRUE(NavMesh::CalculatePath(Find<StoreController>().MyCenter(), point->Position(), path));
            // Having a path is not enough: its last corner must lie close enough for a miner to
            // stop at the point. The distance is squared, so the limit is too: a stop distance of
            // 0.5 would allow 0.25.
            EXPECT_LT(Vector3Extensions::GetSqrDistanceXZ(path.corners.back(), point->Position()),
                      miner.StopDistance() * miner.StopDistance())
                << point->Object().Name() << " of " << mine->Object().Name();
        }
    }

    Owner listener;
    std::set<ProductType> delivered;
    GetInLocation<IStoreInfo>().ProductDeliveryOnPointEvent.Subscribe(
        &listener, [&](IStoreInfo&, ProductType product, IReceiveProductPoint&) { delivered.insert(product); });
    const std::vector<ProductDispensingPoint*> counter = FindAll<ProductDispensingPoint>();
    // The condition also does work: each time it is asked, it takes products from the counter,
    // which makes room for the next ones.
    const auto hasEveryZoneDelivered = [&] {
        std::ranges::for_each(counter, &ProductDispensingPoint::TestTakeProduct);
        return delivered.size() == zoneCount;
    };
    // A zone that delivers once and then jams passes the first round but fails a later one,
    // because the set is emptied each time.
    for (int round = 0; round < 5; ++round) {
        delivered.clear();
        ASSERT_TRUE(PlayUntil(hasEveryZoneDelivered, 240)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, ShippedYardTest, testing::Range(0, 5),
                         [](const auto& location) { return fmt::format("Location{}", location.param); });

} // namespace

} // namespace fenceline
