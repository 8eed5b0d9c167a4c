#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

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

    /// Where a finger on the button aims furthest up the map: as near the top of its face as takes the finger, which a
    /// lock of the yard may lie over. None when no part of it does.
    static std::optional<Vector2> TopOf(const SkillButton& button) {
        const Rect face = RectTransform::Of(*button.Object().FindChild("Icon")).WorldRect();
        for (float y = face.max.y - 2; y > face.min.y; y -= 4)
            for (float x = face.min.x + 2; x < face.max.x; x += 8)
                if (const Graphic* hit = Canvas::TopHit({x, y});
                    hit && hit->GetTransform().IsInside(button.GetTransform()))
                    return Vector2{x, y};
        return std::nullopt;
    }

    /// Drawn, and taking a finger.
    static bool IsInSight(const SkillButton& button) {
        return button.Object().FindChild("Icon")->GetComponent<Image>().IsShown() && TopOf(button);
    }

    /// Each skill's button with its ring, on the screen.
    std::vector<Rect> SkillRects() const {
        std::vector<Rect> rects;
        for (const SkillButton* button : FindAll<SkillButton>())
            rects.push_back(RectTransform::Of(*button->Object().FindChild("RingTrack")).WorldRect());
        return rects;
    }

    static bool IsDrawn(const SceneObject& object) {
        return object.GetTransform().LocalScale().x > 0.99f &&
               std::ranges::all_of(object.FindAllInChildren<Image>(), &Image::IsShown);
    }

    /// Whether `over` covers a part of `under` that the shop's panel doesn't hide.
    static bool IsSeenUnder(const Rect& over, const Rect& under, const Rect& panel) {
        constexpr float SLIVER = 4;
        if (!over.Overlaps(under, SLIVER))
            return false;
        const Rect both{glm::max(over.min, under.min), glm::min(over.max, under.max)};
        const Rect hiding{panel.min - SLIVER, panel.max + SLIVER}; // The column may stop at the panel's edge.
        return !(hiding.Contains(both.min) && hiding.Contains(both.max));
    }

    /// The first view, and then from as far over the battlefield as the player may look to the back of the yard, at
    /// both ends of the sideways pan.
    std::vector<std::pair<std::string, std::optional<Vector3>>> Views() const {
        const auto& mover = Get<IOverviewCameraTargetMover>();
        const float back = mover.GetNearClampedPosition({0, 0, -100}).z;
        std::vector<std::pair<std::string, std::optional<Vector3>>> views{{"the start", std::nullopt}};
        for (float z = mover.GetNearClampedPosition({0, 0, 100}).z; z > back - 2; z -= 2) {
            for (const float side : {-100.0f, 100.0f}) {
                const Vector3 view = mover.GetNearClampedPosition({side, 0, std::max(z, back)});
                views.emplace_back(fmt::format("({:.1f}, {:.1f})", view.x, view.z), view);
            }
        }
        return views;
    }

    /// A lock that comes over the column, as the view goes back over the yard, takes the finger.
    void ExpectLocksOverTheColumnTakeTheFinger() const {
        const std::vector<Rect> column = SkillRects();
        for (const UIButton* lock : FindAll<UIButton>()) {
            if (lock->Object().Name() != "LockButton")
                continue;
            const Rect rect = lock->GetRect().WorldRect();
            if (std::ranges::none_of(column, [&](const Rect& skill) { return skill.Overlaps(rect, 4); }))
                continue;
            const Graphic* hit = Canvas::TopHit(rect.Center());
            EXPECT_TRUE(hit && hit->GetTransform().IsInside(lock->GetTransform())) << "a lock under the skills";
        }
    }
};

// Wherever the view is, the column is in sight, and a finger that only rests on a button aims, with its lead, off the
// battlefield.
TEST_P(SkillColumn, ATapOnASkillFiresNothingAndADragOntoTheBattlefieldFires) {
    for (int location = 0; location < Locations(); ++location) {
        StartAt(location);
        for (const auto& [view, point] : Views()) {
            if (point)
                LookAt(*point);
            SCOPED_TRACE(fmt::format("location {}, from {}", location, view));
            ExpectLocksOverTheColumnTakeTheFinger();
            for (std::size_t index = 0; index < FindAll<SkillButton>().size(); ++index) {
                const SkillButton& button = *FindAll<SkillButton>()[index];
                ASSERT_TRUE(IsInSight(button)) << "skill " << index;
                const Vector2 top = *TopOf(button);
                Perform({top, top, 0.3f});
                Play(0.3f);
                EXPECT_EQ(Skills().State(), SkillWorkState::AVAILABLE) << "skill " << index << " fired at a tap";
                EXPECT_TRUE(FindAll<WorldSkillZoneBase>().empty());
            }
        }
        LookAt({0, 0, 1});
        Drag(ScreenPointOf(FindAll<SkillButton>()[0]->Object()), ScreenPointOf(Vector3{0, 0, 6}), 0.5f);
        Play(0.1f);
        EXPECT_EQ(Skills().State(), SkillWorkState::RESTORE) << "location " << location << ": a drag fired nothing";
    }
}

// The skip button stands over the skills, which don't move for it, and the shop's close button keeps off both.
TEST_P(SkillColumn, TheSkipButtonAndTheShopsCloseButtonHavePlacesOfTheirOwn) {
    KeepTheSkillsCooling();
    for (int location = 0; location < Locations(); ++location) {
        SCOPED_TRACE(fmt::format("location {}", location));
        StartAt(location);
        const SkillButton& first = *FindAll<SkillButton>().at(0);
        const std::vector<Rect> atRest = SkillRects();
        Drag(ScreenPointOf(first.Object()), ScreenPointOf(Vector3{0, 0, 6}), 0.5f);
        Play(0.5f);
        ASSERT_TRUE(IsDrawn(Find<SkipCooldownButton>().Object()));
        EXPECT_EQ(SkillRects(), atRest) << "the skills moved for the skip button";

        Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
        Play(0.5f);
        const auto& window = Find<UpgradeMenuViewController>();
        SceneObject& closeButton = *window.Object().FindChild("CloseButton");
        const Rect close = RectTransform::Of(closeButton).WorldRect();
        const Rect panel = RectTransform::Of(closeButton.GetTransform().Parent()->Object()).WorldRect();
        // From the furthest over the battlefield to the back of the yard.
        const auto& mover = Get<IOverviewCameraTargetMover>();
        const float back = mover.GetNearClampedPosition({0, 0, -100}).z;
        for (float z = mover.GetNearClampedPosition({0, 0, 100}).z; z >= back; z -= 0.5f) {
            LookAt({0, 0, z});
            const Rect skip = RectTransform::Of(Find<SkipCooldownButton>().Object()).WorldRect();
            const std::vector<Rect> skills = SkillRects();
            for (const Rect& skill : skills)
                EXPECT_FALSE(skip.Overlaps(skill, 4)) << "the skip button over a skill, looking at z " << z;
            std::vector<Rect> column = skills;
            column.push_back(skip);
            for (const Rect& part : column)
                EXPECT_FALSE(IsSeenUnder(close, part, panel)) << "the close button over the column, looking at z " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SkillColumn, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

} // namespace
} // namespace fenceline
