/*
 * Plays agents over a flat ground and checks where they get to, how fast, and what they keep clear
 * of, along with the bare queries on the walkable mesh. A test lays the ground first, then places
 * agents and obstacles, and then steps the engine, since agents move only as frames pass. Time
 * limits are worked out from distance and speed, with a little added for detours, so a change to
 * the default speed upsets them. The crowd tests place agents at their own destinations to see the
 * pushing alone.
 */
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Navigation/NeighbourGrid.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

class Navigation : public EngineTest {
protected:
    // Bounds take a centre and half sizes, so the ground runs from -20 to 20 in x and from -45 to
    // 45 in z. Blockers are cut out of it.
    static void LayGround(std::vector<Bounds> blockers = {}) {
        SceneObject::Create("Ground").AddComponent<NavMeshSurface>({{{}, {20, 0, 45}}, std::move(blockers)});
    }

    static SceneObject& ObjectAt(const Vector3& position) {
        SceneObject& object = SceneObject::Create("Object");
        object.GetTransform().SetPosition(position);
        return object;
    }

    static NavAgent& Send(const Vector3& from, const Vector3& to, NavAgent::Authored settings = {}) {
        auto& agent = ObjectAt(from).AddComponent<NavAgent>(settings);
        agent.SetDestination(to);
        return agent;
    }

    static Vector3 Where(const NavAgent& agent) { return agent.GetTransform().Position(); }

    // The comparison is strict, so an agent with a stopping distance of 0 would never count as
    // arrived.
    static bool HasArrived(const NavAgent& agent) {
        return glm::distance(Where(agent), agent.Destination()) < agent.StoppingDistance();
    }
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleSwitchedOnInItsWay) {
    LayGround();
    auto& wall = ObjectAt({}).AddComponent<NavObstacle>({.size = {6, 1, 1}, .isCarving = false});
    const NavAgent& agent = Send({0, 0, -8}, {0, 0, 8});
    Play(1);
    EXPECT_THAT(agent.Velocity(), IsNear(Vector3{0, 0, 2}, 0.01f));

    wall.SetCarving(true);
    // The straight way of 16 takes 8 seconds at 2 a second. One is already played, so 8.5 more
    // leave about 1.5 for the detour. The condition also checks, whenever it is asked, that the
    // agent is outside the wall.
    EXPECT_TRUE(PlayUntil(
        [&] {
            EXPECT_FALSE((Bounds{{}, {3, 1, 0.5f}}.Contains(Where(agent))));
            return HasArrived(agent);
        },
        8.5f));
    Play(0.5f);
    EXPECT_TRUE(HasArrived(agent));
    EXPECT_EQ(agent.Velocity(), Vector3{});

    // An empty result means that nothing lies between the two points, so the ground under the wall
    // is open again.
    wall.SetEnabled(false);
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -8}, {0, 0, 8}));
}

TEST_F(Navigation, QueriesTellOpenGroundFromWallsAndPens) {
    EXPECT_FALSE(NavMesh::SamplePosition({}, 5));
    // The first blocker is wider than the ground and cuts it in two at z = 10; the second is a box
    // that can be walked round.
    LayGround({{{0, 0, 10}, {25, 1, 0.5f}}, {{0, 0, 0}, {2, 1, 2}}});

    // Walkable ground begins about 0.3 outside the box, at 2 + 0.3. From the middle it is thus
    // farther than the 1 searched next.
    EXPECT_THAT(NavMesh::SamplePosition({1.5f, 1, 0}, 2).value(), IsNear(Vector3{2.3f, 0, 0}, 0.25f));
    EXPECT_FALSE(NavMesh::SamplePosition({}, 1));
    EXPECT_THAT(NavMesh::Raycast({0, 0, -9}, {0, 0, 5}).value(), IsNear(Vector3{0, 0, -2.3f}, 0.25f));

    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, -30}, {12, 0, -4}, path));
    EXPECT_EQ(path.corners.size(), 2u);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -9}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GT(path.corners.size(), 2u);
    // A goal behind the dividing wall still gives a path, but only a partial one, so callers must
    // look at the status and not just the result.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -9}, {0, 0, 20}, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -9}, {90, 0, 0}, path));
}

TEST_F(Navigation, GroundOrAnAgentBeyondWhatTheCrowdCanSteerIsRefused) {
    constexpr float reach = NeighbourGrid::REACH;
    // Centre and half width add up to REACH itself, which is already too far for ground.
    EXPECT_THROW(SceneObject::Create("Far").AddComponent<NavMeshSurface>({{{reach - 20, 0, 0}, {20, 0, 20}}}),
                 std::invalid_argument);
    for (const float radius : {-0.1f, std::numeric_limits<float>::quiet_NaN(), reach + 1})
        EXPECT_THROW(ObjectAt({}).AddComponent<NavAgent>({.radius = radius}), std::invalid_argument) << radius;
    LayGround();
    NavAgent& agent = Send({0, 0, -8}, {0, 0, 8});
    EXPECT_THROW(agent.SetRadius(std::numeric_limits<float>::infinity()), std::invalid_argument);
    // The refused radius must leave the agent as it was, still able to walk its 16 in about 8
    // seconds.
    EXPECT_TRUE(PlayUntil([&] { return HasArrived(agent); }, 9));
}

TEST_F(Navigation, AnAgentKeepsToWalkableGroundWhereverItIsPutOrSent) {
    LayGround();
    NavAgent& agent = Send({0.5f, 0, 0}, {0.5f, 0, 0});
    Step();
    ObjectAt({}).AddComponent<NavObstacle>({.radius = 1.5f});
    Step();
    // Walking could not cover this in one frame: the agent was 0.5 from the centre and has been
    // put outside the obstacle.
    EXPECT_GT(glm::length(Where(agent)), 1.5f);

    agent.Warp({-30, 0, 0});
    EXPECT_THAT(Where(agent), IsNear(Vector3{-20, 0, 0}, 0.25f));
    agent.SetDestination({});
    Play(12);
    // The destination is inside the obstacle, so the agent stops at the nearest ground, 1.5 plus a
    // margin of about 0.3 from the centre.
    EXPECT_NEAR(glm::length(Where(agent)), 1.8f, 0.2f);
    EXPECT_LT(Where(agent).x, 0) << "the near side";
    EXPECT_EQ(agent.Velocity(), Vector3{});

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(Navigation, TwoWhoMeetHeadOnPassWithoutTouching) {
    LayGround();
    const NavAgent::Authored polite{.avoidanceQuality = AvoidanceQuality::Good};
    const NavAgent& a = Send({0, 0, -4}, {0, 0, 4}, polite);
    const NavAgent& b = Send({0, 0, 4}, {0, 0, -4}, polite);
    EXPECT_TRUE(PlayUntil(
        [&] {
            EXPECT_GT(glm::distance(Where(a), Where(b)), 0.5f);
            return HasArrived(a) && HasArrived(b);
        },
        4.5f));
}

TEST_F(Navigation, WorkersSharingADoorwayAndAStationAllKeepArriving) {
    // The walls end at x = -0.7 and 0.7, which leaves a doorway 1.4 wide between the stations.
    LayGround({{{-10.7f, 0, 0}, {10, 1, 1}}, {{10.7f, 0, 0}, {10, 1, 1}}});
    const std::array stations{Vector3{3, 0, -4}, Vector3{-3, 0, 4}};
    // With no speed of its own, this agent occupies the first station, so workers must arrive at a
    // place already taken.
    Send(stations[0], stations[0], {.speed = 0, .avoidancePriority = 10});
    std::vector<NavAgent*> workers;
    workers.reserve(12);
    for (int i = 0; i < 12; ++i)
        workers.push_back(&Send(stations[i % 2], stations[1 - i % 2],
                                {.speed = 3, .stoppingDistance = 0.3f, .avoidanceQuality = AvoidanceQuality::Good}));

    std::vector<int> trips(workers.size());
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        // Each arrival turns the worker round at once, so it is counted once. Worker 0 first heads
        // for station 1; its first trip gives (0 + 1 + 1) % 2 = 0 and sends it back.
        for (std::size_t i = 0; i < workers.size(); ++i)
            if (HasArrived(*workers[i]))
                workers[i]->SetDestination(stations[(i + ++trips[i] + 1) % 2]);
    }
    // Stations are 10 apart, about 3.3 seconds at speed 3, so an undisturbed worker would make
    // some 18 trips in 60 seconds. Half of that is asked.
    EXPECT_THAT(trips, testing::Each(testing::Ge(9)));
}

TEST_F(Navigation, EveryGoalInAClutteredYardIsReached) {
    LayGround();
    for (int x = -16; x <= 16; x += 4) {
        for (int z = -16; z <= 16; z += 4) {
            SceneObject& clutter = ObjectAt({x, 0, z});
            clutter.GetTransform().SetRotation(AngleAxis(Random().Range(0.0f, 90.0f), UP));
            clutter.AddComponent<NavObstacle>({.size = {2, 1, 1}, .radius = (x + z) % 8 == 0 ? 1.0f : 0.0f});
        }
    }
    const auto anywhere = [] { return NavMesh::SamplePosition(Random().InsideUnitSphere() * 19.0f, 5).value(); };
    for (int trip = 0; trip < 60; ++trip) {
        NavAgent& agent = Send(anywhere(), anywhere(), {.speed = 6, .stoppingDistance = 0.2f});
        // Taken before the agent moves. For 12 apart this is 2 seconds, and 2 * 1.4 + 0.7 = 3.5
        // are allowed.
        const float straightSeconds = glm::distance(Where(agent), agent.Destination()) / 6;
        EXPECT_TRUE(PlayUntil([&] { return HasArrived(agent); }, straightSeconds * 1.4f + 0.7f)) << trip;
        // Agents that are done must not stand in the way of later trips.
        agent.SetEnabled(false);
    }
}

TEST_F(Navigation, AnAgentInAPackedRingIsPushedOnlyByItsSixNearest) {
    LayGround();
    // Six press evenly into the one in the middle, and two more, a little farther off, press from one side.
    std::vector<Vector3> ring;
    const auto around = [&](float degrees, float distance) {
        ring.push_back(Vector3{std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))} * distance);
    };
    for (int i = 0; i < 6; ++i)
        around(60.0f * i, 0.5f);
    around(30, 0.55f);
    around(90, 0.55f);

    // The order of adding must not decide which six count, so the two outer ones come last, first
    // and in between.
    const std::array<std::array<int, 8>, 4> orders{{
        {0, 1, 2, 3, 4, 5, 6, 7},
        {6, 7, 0, 1, 2, 3, 4, 5},
        {7, 5, 3, 1, 6, 4, 2, 0},
        {2, 6, 4, 0, 7, 1, 5, 3},
    }};
    std::vector<std::pair<NavAgent*, Vector3>> middles;
    for (int trial = 0; trial < static_cast<int>(orders.size()); ++trial) {
        const Vector3 middle{0, 0, 10.0f * trial - 15};
        if (trial % 2)
            middles.emplace_back(&Send(middle, middle), middle);
        for (const int i : orders[trial])
            Send(middle + ring[i], middle + ring[i]);
        if (trial % 2 == 0)
            middles.emplace_back(&Send(middle, middle), middle);
    }
    Step();
    for (const auto& [agent, start] : middles)
        EXPECT_LT(glm::distance(Where(*agent), start), 1e-3f) << start.z;
}

TEST_F(Navigation, AnAgentFeelsTheSixThatOverlapItMostWhateverTheirSize) {
    // One in the middle is ringed by six alike and pressed by a seventh, between two of them, that is of another size.
    struct Case {
        const char* name;
        // The first, second and fourth are radii, the others distances from the middle one's
        // centre. Overlap is the sum of two radii less their distance: 0.32 + 0.65 - 0.85 = 0.12.
        float middle, ring, ringDistance, seventh, seventhDistance;
        bool isPushedOffTheSeventh; ///< Or else the ring holds it where it is.
    };
    const std::array<Case, 3> cases{{
        // Farther by its centre than the ring, and yet overlapping most: 0.12 against 0.09.
        {"a large one behind a ring of small ones", 0.32f, 0.32f, 0.55f, 0.65f, 0.85f, true},
        // Nearer by its centre, and yet overlapping least: 0.04 against 0.07.
        {"a small one inside a ring of large ones", 0.32f, 0.65f, 0.9f, 0.32f, 0.6f, false},
        // The same for a large one in the middle: 0.1 against 0.07.
        {"a large one behind a ring of small ones round a large one", 0.65f, 0.32f, 0.9f, 0.65f, 1.2f, true},
    }};
    LayGround();
    std::vector<std::pair<NavAgent*, Vector3>> middles;
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        const Case& c = cases[i];
        const Vector3 middle{0, 0, 10.0f * i - 15};
        const auto at = [&](float degrees, float distance) {
            return middle + Vector3{std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))} * distance;
        };
        // Kept with the agent is the seventh's place, not its own start, to measure later whether
        // it moved away from there.
        middles.emplace_back(&Send(middle, middle, {.radius = c.middle}), at(30, c.seventhDistance));
        for (int j = 0; j < 6; ++j)
            Send(at(60.0f * j, c.ringDistance), at(60.0f * j, c.ringDistance), {.radius = c.ring});
        Send(at(30, c.seventhDistance), at(30, c.seventhDistance), {.radius = c.seventh});
    }
    Step();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        const Case& c = cases[i];
        const auto& [agent, seventh] = middles[i];
        const Vector3 start{0, 0, 10.0f * i - 15};
        const float gained = glm::distance(Where(*agent), seventh) - glm::distance(start, seventh);
        if (c.isPushedOffTheSeventh)
            EXPECT_GT(gained, 1e-3f) << c.name;
        else
            EXPECT_LT(glm::distance(Where(*agent), start), 1e-3f) << c.name;
    }
}

TEST_F(Navigation, AHordeSpreadsOutBeforeAWallInsteadOfPilingUp) {
    LayGround({{{}, {25, 1, 0.2f}}});
    std::vector<NavAgent*> horde;
    for (int i = 0; i < 200; ++i) {
        const float x = Random().Range(-6.0f, 6.0f);
        horde.push_back(&Send({x, 0, Random().Range(10.0f, 20.0f)}, {x, 0, 0.6f}, {.avoidancePriority = 50 + i % 30}));
    }
    // The farthest walk is 19.4, under 10 seconds at 2 a second, so the rest of the time is for
    // settling.
    Play(20);
    int piled = 0;
    for (const NavAgent* agent : horde) {
        EXPECT_GT(Where(*agent).z, 0.2f);
        // An agent is within 0.2 of itself, so only a count above 1 means company. Both of a pair
        // are counted, so 6 allows three pairs.
        const auto isOnTop = [&](const NavAgent* other) { return glm::distance(Where(*agent), Where(*other)) < 0.2f; };
        piled += std::ranges::count_if(horde, isOnTop) > 1;
    }
    EXPECT_LE(piled, 6);
}

} // namespace

} // namespace fenceline
