/*
 * Exercises the physics engine through its public calls: rays, sweeps, overlaps, flight, layer
 * filters, forces and triggers. Place builds a collider whose object also carries a Recorder,
 * Throw gives it a moving body, and stepping the engine fills the Recorder with what it hears, in
 * order. The overlap tests move and switch colliders without a step in between, so queries must
 * see changes at once. The last test runs two engines of its own and compares final positions
 * exactly.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer SCENERY{1};
constexpr Layer ACTORS{2};
constexpr Layer THROWN{3};

// Keeps reports in the order they arrive, so a repeated or missing callback shows as a wrong list.
// Switching its object off inside the callback makes a body vanish while contacts are being
// reported.
class Recorder final : public Component, public ICollisionListener, public ITriggerListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other.Object().Name());
        points.push_back(collision.point);
        if (vanishesOnContact)
            Object().SetActive(false);
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> heard;
    std::vector<Vector3> points;
    bool vanishesOnContact = false;
};

template <class Shape>
Shape& Place(const std::string& name, Layer layer, const Vector3& position, typename Shape::Authored shape = {}) {
    SceneObject& object = SceneObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Recorder>();
    return object.AddComponent<Shape>(shape);
}

void PlaceGround() { Place<BoxCollider>("ground", SCENERY, {0, -1, 0}, {.size = {200, 2, 200}}); }

// The impulse equals the wanted velocity for a body of mass one, which the launch speeds in these
// tests count on.
Rigidbody& Throw(Collider& collider, const Vector3& velocity) {
    auto& body = collider.Object().AddComponent<Rigidbody>({.angularDrag = 4});
    body.AddForce(velocity, ForceMode::Impulse);
    return body;
}

Recorder& RecorderOf(const Collider& collider) { return collider.Object().GetComponent<Recorder>(); }

std::vector<std::string> Names(std::span<Collider* const> colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders)
        names.push_back(collider->Object().Name());
    return names;
}

using PhysicsTest = EngineTest;

// Default shapes reach 0.5 from their centre. The ray passes 0.3 beside the sphere at z 5 and
// enters it at 5 - sqrt(0.25 - 0.09) = 4.6, trigger or not. The turned box shows an edge,
// sqrt(0.5) before its centre. The sphere around the ray's start is not reported, and the one
// beside lies sqrt(0.32) = 0.57 off the ray, just out of reach.
TEST_F(PhysicsTest, RaysHitEachShapeAtItsSurfaceNearestFirst) {
    Place<CapsuleCollider>("capsule", ACTORS, {0, 0.4f, 900});
    Place<SphereCollider>("sphere", ACTORS, {0.3f, 0, 5}, {.isTrigger = true});
    Place<BoxCollider>("box", SCENERY, {0, 0, 10}).GetTransform().SetRotation(AngleAxis(45, UP));
    Place<SphereCollider>("around the origin", ACTORS, {});
    Place<SphereCollider>("beside", ACTORS, {0.4f, 0.4f, 7});

    const std::vector<RaycastHit> hits = Physics::RaycastAll({{}, FORWARD}, 1000);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_THAT(hits[0].point, IsNear(Vector3(0, 0, 4.6f), 0.01f));
    EXPECT_THAT(hits[1].point, IsNear(Vector3(0, 0, 10 - std::sqrt(0.5f)), 0.01f));
    EXPECT_THAT(hits[2].point, IsNear(Vector3(0, 0, 899.5f), 0.01f));

    EXPECT_EQ(Physics::Raycast({{}, FORWARD}, 1000, LayerMask::Of(SCENERY))->collider, hits[1].collider);
    EXPECT_FALSE(Physics::Raycast({{}, FORWARD}, 4.5f));
}

// The swept radius plus the target's 0.5 must exceed the sideways gap of 0.8: 0.4 makes 0.9 and
// hits, 0.2 makes 0.7 and misses. Five spheres fit a buffer of three, so the nearest must be
// picked and sorted.
TEST_F(PhysicsTest, SphereCastKeepsTheNearestHitsThatFit) {
    for (const float z : {6.0f, 0.0f, 8.0f, 2.0f, 4.0f})
        Place<SphereCollider>(std::to_string(RoundToInt(z)), ACTORS, {0.8f, 0, z});

    std::array<RaycastHit, 3> buffer;
    std::vector<Collider*> found;
    for (const RaycastHit& hit : Physics::SphereCast({{}, FORWARD}, 0.4f, 20, LayerMask::All(), buffer))
        found.push_back(hit.collider);
    EXPECT_THAT(Names(found), ElementsAre("0", "2", "4"));
    EXPECT_THAT(Physics::SphereCast({{}, FORWARD}, 0.2f, 20, LayerMask::All(), buffer), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsSeeMovesMasksAndSwitchesAtOnce) {
    Collider& walker = Place<CapsuleCollider>("walker", ACTORS, {5, 0, 0});
    Collider& crate = Place<BoxCollider>("crate", SCENERY, {0, 0, 1.2f});
    // Its bounds start at (0.7, -0.7), 0.99 from the origin and so within the query sphere, but
    // its centre is 1.7 away and the reach is 1 + 0.5. Testing bounds alone would find it.
    Place<SphereCollider>("in the corner of the bounds", ACTORS, {1.2f, 0, -1.2f});
    ColliderBuffer buffer;
    const auto expectFound = [&](LayerMask mask, const std::vector<std::string>& names) {
        EXPECT_EQ(Names(Physics::OverlapSphere({}, 1, mask, buffer)), names);
        EXPECT_EQ(Names(Physics::OverlapBox({}, Vector3{0.8f}, AngleAxis(45, UP), mask, buffer)), names);
    };

    expectFound(LayerMask::All(), {"crate"});
    walker.GetTransform().SetPosition({1.4f, 0, 0});
    expectFound(LayerMask::All(), {"crate", "walker"});
    expectFound(LayerMask::Of(ACTORS), {"walker"});
    expectFound({}, {});
    walker.SetEnabled(false);
    crate.Object().SetActive(false);
    expectFound(LayerMask::All(), {});
}

// Under a gravity of 9.81, rising at 7 lasts about 1.43 seconds until landing, and 7 forward
// covers about 10 units in that time. At rest the centre is one radius, 0.2, above the ground's
// top at zero.
TEST_F(PhysicsTest, ThrownBodyLandsWhereBallisticsSaysReportsOnceAndSleeps) {
    PlaceGround();
    Collider& ball = Place<SphereCollider>("ball", THROWN, {0, 0.3f, 0}, {.radius = 0.2f});
    const Rigidbody& body = Throw(ball, {0, 7, 7});

    ASSERT_TRUE(PlayUntil([&] { return !body.IsAwake(); }, 10));
    EXPECT_THAT(RecorderOf(ball).heard, ElementsAre("hit ground"));
    EXPECT_THAT(RecorderOf(ball).points[0], IsNear(Vector3(0, 0, 10), 0.3f));
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsTest, BodyMeetsOnlyWhatItsLayersAllow) {
    Physics::SetLayersCollide(THROWN, LayerMask::Of(ACTORS), false);
    Place<BoxCollider>("trigger", SCENERY, {0, 0, 1}, {.size = {1, 9, 0.5f}, .isTrigger = true});
    Collider& actor = Place<CapsuleCollider>("actor", ACTORS, {9, 0, 3}, {.height = 9});
    Place<BoxCollider>("wall", SCENERY, {0, 0, 5}, {.size = {1, 9, 1}});
    const auto fly = [&](const std::function<void(Collider&)>& prepare) {
        Collider& ball = Place<SphereCollider>("ball", THROWN, {}, {.radius = 0.2f});
        RecorderOf(ball).vanishesOnContact = true;
        prepare(ball);
        Throw(ball, {0, 2, 12});
        // The actor waits aside at launch and enters the path in mid-flight, so the filters also
        // face a collider moved after the throw.
        actor.GetTransform().SetPosition({9, 0, 3});
        Step(5);
        actor.GetTransform().SetPosition({0, 0, 3});
        Play(1);
        return RecorderOf(ball).heard;
    };

    // With the two layers kept apart the ball passes the actor. Below, an include mask overrides
    // that setting, and IgnoreCollision in turn overrides the include mask.
    EXPECT_THAT(fly([](Collider&) {}), ElementsAre("hit wall"));
    EXPECT_THAT(fly([](Collider& ball) { ball.SetExcludeLayers(LayerMask::Of(SCENERY)); }), IsEmpty());
    EXPECT_THAT(fly([](Collider& ball) { ball.SetIncludeLayers(LayerMask::Of(ACTORS)); }), ElementsAre("hit actor"));
    EXPECT_THAT(fly([&](Collider& ball) {
                    ball.SetIncludeLayers(LayerMask::Of(ACTORS));
                    ball.IgnoreCollision(actor);
                }),
                ElementsAre("hit wall"));
    EXPECT_THAT(RecorderOf(actor).heard, ElementsAre("hit ball"));
}

TEST_F(PhysicsTest, ForcesRespectMassModeAndKinematics) {
    auto& body =
        Place<BoxCollider>("box", THROWN, {}).Object().AddComponent<Rigidbody>({.mass = 2, .isKinematic = true});
    // An impulse given while kinematic is dropped, not saved up: the upward speed below is just
    // the 3 added later.
    body.AddForce(UP, ForceMode::Impulse);
    Play(0.2f);
    EXPECT_EQ(body.GetTransform().Position(), Vector3{});

    body.SetKinematic(false);
    body.AddForce(RIGHT * 200.0f);
    body.AddForce(UP * 3.0f, ForceMode::VelocityChange);
    body.AddForceAtPosition(FORWARD * 2.0f, UP * 0.5f, ForceMode::Impulse);
    // A force of 200 over a 0.02 second step on mass 2 gives 2, the velocity change gives 3
    // whatever the mass, and the impulse of 2 gives 1.
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(2, 3, 1), 1e-4f));
    // Pushing 0.5 above the centre makes an angular impulse of 1, and a unit cube of mass 2 has
    // inertia 2 * (1 + 1) / 12 = 1/3, hence 3.
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vector3(3, 0, 0), 1e-3f));
}

// Both shapes reach 0.5, so they touch within 1.0: 2.0 is outside, 0.9 enters, 0.0 stays without a
// second report, -2.0 leaves and 0.0 enters again. Switching the walker off counts as leaving.
TEST_F(PhysicsTest, TriggerHearsWalkersComeGoAndVanish) {
    const Collider& gate = Place<BoxCollider>("gate", SCENERY, {}, {.isTrigger = true});
    Collider& walker = Place<CapsuleCollider>("walker", ACTORS, {0, 0, 3});
    for (const float z : {2.0f, 0.9f, 0.0f, -2.0f, 0.0f}) {
        walker.GetTransform().SetPosition({0, 0, z});
        Step(3);
    }
    walker.Object().SetActive(false);
    Step(3);
    EXPECT_THAT(RecorderOf(gate).heard, ElementsAre("enter walker", "exit walker", "enter walker", "exit walker"));
}

TEST(PhysicsReplay, HeapOfBodiesSettlesTheSameWhereverItsMemoryLies) {
    const auto settle = [](std::size_t padding) {
        const TemporaryFolder folder;
        Engine engine{{.dataFolder = folder.Path()}};
        PlaceGround();
        std::vector<std::vector<char>> litter;
        std::vector<Collider*> boxes;
        for (int i = 0; i < 30; ++i) {
            boxes.push_back(&Place<BoxCollider>("box", THROWN, Vector3(i % 3 * 0.7f, 1 + i * 0.6f, i % 2 * 0.6f)));
            Throw(*boxes.back(), {});
            // Blocks of up to 1200 bytes, held until the run ends, shift where later objects lie.
            // If contacts were solved in address order, rounding would make the two runs differ.
            litter.emplace_back(padding * (i % 7));
            engine.Step(0.02f);
        }
        for (int i = 0; i < 150; ++i)
            engine.Step(0.02f);
        std::vector<Vector3> positions;
        positions.reserve(boxes.size());
        for (const Collider* box : boxes)
            positions.push_back(box->GetTransform().Position());
        return positions;
    };
    EXPECT_EQ(settle(0), settle(200));
}

} // namespace
} // namespace fenceline
