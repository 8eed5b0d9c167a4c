#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

namespace fenceline {
namespace {

/// Where the first view of a location shows the end of the defenders' row across the screen, and which point of the
/// ground lies at the middle of the view's foot.
struct Framing {
    float rowEnd;
    Vector3 foot;
};

class GameView : public GameTest {
protected:
    GameView() { KeepThePeace(); }

    Framing At(glm::ivec2 size) {
        StartAt(0, size);
        const Camera& camera = Camera::Main();
        return {camera.WorldToScreen({4.8f, 0, -1.7f}).x,
                *Plane{}.Intersect(camera.ScreenPointToRay({Screen::Get().Size().x / 2, 0}))};
    }
};

// The map is laid out for the width that 9:16 shows. A taller phone shows it as wide, from the same foot, and the
// height that it gains shows more of the map above; a tablet shows more at the sides.
TEST_F(GameView, ATallerPhoneKeepsTheWidthAndTheFootOfTheViewAndATabletShowsMoreAtTheSides) {
    const Framing phone = At({540, 960});
    for (const glm::ivec2& shape : SCREEN_SHAPES) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        const Framing seen = At(shape);
        if (IsTallerThanNineBySixteen(shape)) {
            EXPECT_NEAR(seen.rowEnd, phone.rowEnd, 0.5f);
            EXPECT_NEAR(seen.foot.z, phone.foot.z, 0.05f);
        } else if (IsWiderThanNineBySixteen(shape)) {
            EXPECT_LT(seen.rowEnd, phone.rowEnd - 10);
        }
    }
}

} // namespace
} // namespace fenceline
