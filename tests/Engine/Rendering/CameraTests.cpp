/*
 * Checks the camera's conversions between world and canvas, and the rig that follows a target with
 * damping and noise.
 */
#include "Engine/Rendering/FollowCamera.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        rig.SetFollow(&target);
        rig.SetLookAt(&target);
        rig.SetFollowOffset({0, 40, -30});
        rig.Snap();
    }

    Transform& target = SceneObject::Create("Target").GetTransform();
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    FollowCamera& rig = camera.Object().AddComponent<FollowCamera>();
};

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheCanvas) {
    // The target at the origin sits in the middle of the canvas, and its depth is the length of
    // the follow offset, sqrt(40 * 40 + 30 * 30) = 50.
    EXPECT_THAT(Camera::Main().WorldToScreen({}), IsNear(Vector3(540, 960, 50), 0.01f));
    // Twelve units fill half the height; the ground is foreshortened to four fifths.
    const Vector3 point{3, 0, 5};
    const Vector3 onScreen = camera.WorldToScreen(point);
    EXPECT_THAT(Vector2{onScreen}, IsNear(Vector2(540 + 3 * 80, 960 + 4 * 80), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point, 0.001f));
    EXPECT_THAT(Plane{}.Intersect(camera.ScreenPointToRay(onScreen)).value(), IsNear(point, 0.001f));
}

TEST_F(CameraTest, RigClosesTheGapInItsDampingTimeAndAShakeLeavesNoTrace) {
    rig.SetFollowDamping(Vector3{0.5f});
    target.SetPosition({10, 0, 0});
    Play(0.5f);
    // The damping time is when 99 percent of the gap is closed: of 10 units, 0.1 remains.
    EXPECT_NEAR(camera.GetTransform().Position().x, 9.9f, 0.01f);

    rig.Snap();
    rig.SetNoise(2, 1);
    Step(2);
    // Snap removed the remaining gap, so a distance from the resting place can come from the noise
    // alone.
    EXPECT_GT(glm::distance(camera.GetTransform().Position(), Vector3{10, 40, -30}), 0.02f);
    rig.SetNoise(0, 0);
    Step();
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vector3(10, 40, -30), 1e-4f));
}

} // namespace
} // namespace fenceline
