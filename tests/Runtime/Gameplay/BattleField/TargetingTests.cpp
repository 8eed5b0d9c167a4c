/*
 * Checks how hunters choose and claim their targets, and how a defender row lays out its attack
 * points. Field plays the map and both target lists, and the service under test reaches it through
 * the registry. A search also claims what it finds, so the order of searches matters: the next
 * hunter prefers a target nobody holds. The long test compares the service with a plain model of
 * these rules, turn by turn.
 */
#include "Engine/Core/Random.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/DefenderAttackZone.h"
#include "Runtime/Gameplay/BattleField/Targeting/FindTargetService.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Support/Dummy.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

struct Field final : IMapController, IEnemyWorldTargetInfo, ISurvivorWorldTargetInfo {
    const std::vector<ITarget*>& ZombieTargets() const override { return zombies; }
    const std::vector<ITarget*>& SurvivorTargets() const override { return survivors; }
    const BattleFieldNavigationSettings& NavigationAreaSettings() const override { return areas; }
    const std::vector<IAttackPoint*>& AttackPoints() const override { return points; }
    Vector3 BattleFieldCenter() const override { return {}; }
    Bounds GetBounds(const Vector3&) const override { return {}; }
    void Init() override {}
    void Clear() override {}
    void DestroyWorld() override {}

    std::vector<ITarget*> zombies;
    std::vector<ITarget*> survivors;
    std::vector<IAttackPoint*> points;
    // Centre and half sizes. In depth the field spans 10 - 10 = 0 to 10 + 10 = 20; across, the
    // search reaches to 8 on either side, twice the 4 given here. Targets exactly on an edge are
    // outside.
    BattleFieldNavigationSettings areas{.AttackArea = {{0, 0, 10}, {4, 1, 10}}};
};

class TargetingTest : public EngineTest {
protected:
    // Kept out of the fixture's set-up so that a test can search while nothing is registered. The
    // service is built before this runs, so it has to look the field up when searching.
    void RegisterField() {
        registry.Register<IMapController>(field);
        registry.Register<IEnemyWorldTargetInfo>(field);
        registry.Register<ISurvivorWorldTargetInfo>(field);
    }

    Dummy& AddZombie(float x, float z) {
        Dummy& zombie = Dummy::At({x, 0, z});
        field.zombies.push_back(&zombie);
        return zombie;
    }

    ITarget* Search(Dummy& hunter, float radius = 6) {
        return service.TryFindNextTargetByDetectRadius(hunter, UnitType::Evil, radius);
    }

    Field field;
    CustomDI registry;
    FindTargetService service{registry};
    // Both stand at the origin and so rank zombies alike; only claims make their results differ.
    Dummy& ann = Dummy::At({}, UnitType::Human);
    Dummy& bob = Dummy::At({}, UnitType::Human);
};

TEST_F(TargetingTest, FindsNobodyBeforeTheSpawnersOrOutsideTheBattlefield) {
    Dummy& zombie = AddZombie(7.9f, 19);
    EXPECT_EQ(Search(ann), nullptr);
    RegisterField();
    EXPECT_EQ(Search(ann), &zombie);
    for (const Vector3& edge : {Vector3{8, 0, 5}, Vector3{0, 0, 20}, Vector3{0, 0, 0}}) {
        zombie.GetTransform().SetPosition(edge);
        EXPECT_EQ(Search(ann), nullptr);
    }
}

TEST_F(TargetingTest, ClaimEndsWithAResetADeathOrANewLife) {
    RegisterField();
    Dummy& far = AddZombie(0, 5);
    // Nearness is judged by depth along z. This zombie is about 7.3 away in a straight line,
    // beyond the radius of 6, but its depth of 2 beats the other's 5.
    Dummy& near = AddZombie(7, 2);
    // Ann's death comes last because nothing revives her for another round.
    const std::vector<std::function<void()>> endings{
        [&] { service.ResetTarget(ann); },
        [&] { near.Respawn(near.MyPosition()); },
        [&] { ann.Respawn({}); },
        [&] { ann.isAlive = false; },
    };
    for (const auto& end : endings) {
        // Bob ended the last round holding near; unless he lets go, Ann would be given far.
        service.ResetTarget(bob);
        EXPECT_EQ(Search(ann), &near);
        EXPECT_EQ(Search(bob), &far);
        end();
        EXPECT_EQ(Search(bob), &near);
    }
}

TEST_F(TargetingTest, AgreesWithAnExhaustiveSearchThroughALongBattle) {
    RegisterField();
    // A fixed seed, so a failing turn can be repeated.
    RandomGenerator random{7};
    // Reaches past the field on every side, so some positions fall on or outside its edges.
    const auto anywhere = [&] { return Vector3(random.Range(-9, 10), 0, random.Range(-1, 22)); };
    std::vector<Dummy*> hunters;
    std::vector<Dummy*> zombies;
    for (int i = 0; i < 12; ++i) {
        hunters.push_back(&Dummy::At(anywhere(), UnitType::Human));
        zombies.push_back(&AddZombie(0, 5));
    }

    std::map<Dummy*, Dummy*> claims;
    // The model drops the hunter's old claim, then takes the least depth among unclaimed zombies
    // within the radius. If there are none, it takes the least depth in the whole field, ignoring
    // both radius and claims, so hunters may share a target. Of equal depths the one added first
    // wins. With nobody in the field the hunter ends up without a claim.
    const auto expected = [&](Dummy& hunter, float radius) -> Dummy* {
        std::erase_if(claims,
                      [&](const auto& c) { return c.first == &hunter || !c.first->isAlive || !c.second->isAlive; });
        const auto depth = [&](const Dummy* z) { return std::abs(z->MyPosition().z - hunter.MyPosition().z); };
        std::vector<Dummy*> pool = zombies;
        std::erase_if(pool, [](const Dummy* z) {
            const Vector3 p = z->MyPosition();
            return !z->isAlive || std::abs(p.x) >= 8 || p.z <= 0 || p.z >= 20;
        });
        std::vector<Dummy*> free = pool;
        std::erase_if(free, [&](const Dummy* z) {
            return depth(z) > radius || std::ranges::any_of(claims, [&](const auto& c) { return c.second == z; });
        });
        return pool.empty() ? nullptr : claims[&hunter] = std::ranges::min(free.empty() ? pool : free, {}, depth);
    };

    for (int turn = 0; turn < 3000; ++turn) {
        Dummy& someone = *(turn % 2 == 0 ? hunters : zombies)[random.Range(0, 12)];
        if (!someone.isAlive)
            someone.Respawn(anywhere());
        someone.isAlive = random.Value() > 0.2f;
        if (Dummy& hunter = *hunters[random.Range(0, 12)]; hunter.isAlive) {
            const auto radius = static_cast<float>(random.Range(1, 12));
            ASSERT_EQ(Search(hunter, radius), expected(hunter, radius)) << "turn " << turn;
        }
        // Has to run every turn: someone killed now may be alive again before the model is next
        // asked, and the old claim would then look valid.
        std::erase_if(claims, [](const auto& c) { return !c.first->isAlive || !c.second->isAlive; });
    }
}

TEST_F(TargetingTest, AttackPointsAreTheCentresOfEqualCellsAndAreLaidOnce) {
    auto& zone = SceneObject::Create("Row").AddComponent<DefenderAttackZone>({.pointCount = 8});
    // A half width of 8 makes a row of 16, so eight cells are 2 wide and their centres run from -8
    // + 1 = -7 to 7. The second Init must change nothing.
    zone.Init({{0, 0, -1}, {8, 1, 1}});
    zone.Init({{5, 0, 5}, {1, 1, 1}});
    ASSERT_EQ(zone.AttackPoints().size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(zone.AttackPoints()[i]->MyPosition(), Vector3(2 * i - 7, 0, -1));
}

} // namespace
} // namespace fenceline
