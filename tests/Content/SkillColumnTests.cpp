#include "Engine/Platform/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace fenceline {
namespace {

/// The skill column of every location, at the shapes of screen that matter.
class SkillColumn : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    SkillColumn() {
        KeepThePeace();
        options.size = GetParam();
    }

    static int Locations() { return static_cast<int>(LoadMainConfig().Level.LocationCount()); }

    const ISkillSystemViewModel& Skills() const { return Get<ISkillSystemViewModel>(); }

    /// Where a finger on the button aims furthest up the map: at the top of its face.
    static Vector2 TopOf(const SkillButton& button) {
        const Rect face = RectTransform::Of(*button.Object().FindChild("Icon")).WorldRect();
        return {face.Center().x, face.max.y - 2};
    }

    /// Drawn, and taking touches.
    bool IsInSight() const {
        const auto& column = FindAll<SkillButton>().at(0)->Object().FindInParents<CanvasGroup>();
        return column->Alpha() == 1 && column->BlocksRaycasts();
    }

    /// The first view, the view of a battle, and as far over the battlefield as the player may look.
    std::vector<std::pair<std::string, std::optional<Vector3>>> Views() const {
        return {{"the start", std::nullopt},
                {"the fence", Vector3{0, 0, 1}},
                {"the far limit", Get<IOverviewCameraTargetMover>().GetNearClampedPosition({0, 0, 100})}};
    }
};

// A finger that only rests on a button aims, with its lead, off the battlefield.
TEST_P(SkillColumn, ATapOnASkillFiresNothingAndADragOntoTheBattlefieldFires) {
    for (int location = 0; location < Locations(); ++location) {
        StartAt(location);
        for (const auto& [view, point] : Views()) {
            if (point)
                LookAt(*point);
            SCOPED_TRACE(fmt::format("location {}, from {}", location, view));
            ASSERT_TRUE(IsInSight());
            for (std::size_t index = 0; index < FindAll<SkillButton>().size(); ++index) {
                const Vector2 top = TopOf(*FindAll<SkillButton>()[index]);
                Perform({top, top, 0.3f});
                Play(0.3f);
                EXPECT_EQ(Skills().State(), SkillWorkState::AVAILABLE) << "skill " << index << " fired at a tap";
                EXPECT_TRUE(FindAll<WorldSkillZoneBase>().empty());
            }
        }
        Drag(ScreenPointOf(FindAll<SkillButton>()[0]->Object()), ScreenPointOf(Vector3{0, 0, 6}), 0.5f);
        Play(0.1f);
        EXPECT_EQ(Skills().State(), SkillWorkState::RESTORE) << "location " << location << ": a drag fired nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SkillColumn,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{768, 1024}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace fenceline
