#include "Engine/Core/Extent.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Util/ShownSprites.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

#include <fmt/format.h>

namespace fenceline {
namespace {

/// The hires of every location's shop, bought one after another from where the player may be looking. The HUD stays
/// put over a map that scrolls under it, and only the player's finger moves the view, so no place on a map is clear of
/// the HUD from every view: each box comes down wholly in sight and clear of the HUD's panels, or else out of sight,
/// partly under a panel or over an edge, where a drag within the view's reach shows it whole and clear.
class HireBoxes : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    HireBoxes() {
        KeepThePeace();
        options.size = GetParam();
    }

    /// From there, or from the first view.
    void BuyEveryHire(int location, std::optional<Vector3> view) {
        GameStateData save = SaveAtLocation(location);
        save.Locations[location].Currency = 1'000'000;
        Start(save);
        if (view)
            LookAt(*view);
        const UpgradeItemConfig& shop = session->Config().Level.Maps[location].UpgradeItem;
        for (const UpgradeItemConfig::Element& element : shop.Upgrades) {
            const UpgradeItemBase& item = *element.Item;
            if (!dynamic_cast<const BuyMinerUpgrade*>(&item) && !dynamic_cast<const BuySellerUpgrade*>(&item) &&
                !dynamic_cast<const BuySurvivorUpgrade*>(&item))
                continue;
            const std::vector<PackedBoxController*> before = FindAll<PackedBoxController>();
            Get<UpgradeItemController>().TryBuyItem(element.ID, {});
            Play(1.5f); // The box has come down and bounces in place.
            SCOPED_TRACE(fmt::format("after the hire of item {}", element.ID));
            for (const PackedBoxController* box : FindAll<PackedBoxController>())
                if (box->IsShown() && std::ranges::find(before, box) == before.end())
                    ExpectSeenOrFound(*box);
        }
    }

private:
    void ExpectSeenOrFound(const PackedBoxController& box) {
        const Rect seen = OnScreen(box);
        if (seen.Overlaps(Screen()) && WhatCovers(seen).empty())
            return;
        const Vector3 view = *Plane{}.Intersect(Camera::Main().ScreenPointToRay(Screen().Center()));
        LookAt(WithinReach(box.GetTransform().Position()));
        Play(1); // The camera catches up with its target.
        const Rect found = OnScreen(box);
        const Vector3 at = box.GetTransform().Position();
        for (const std::string& cover : WhatCovers(found))
            ADD_FAILURE() << fmt::format("the {} box at ({:.1f}, {:.1f}), drawn from {:.0f}, {:.0f} to {:.0f}, {:.0f} "
                                         "with the view dragged as near it as the map lets, {}",
                                         box.MyLabel(), at.x, at.z, found.min.x, found.min.y, found.max.x, found.max.y,
                                         cover);
        LookAt(view);
        Play(1);
    }

    static Rect Screen() { return {{}, Screen::Get().Size()}; }

    /// The point nearest to that one that a drag can bring to the middle of the screen.
    Vector3 WithinReach(const Vector3& point) const {
        // A drag takes the view's target as far as the whole of the map's box from its centre, each way.
        const Bounds box = GetInLocation<IMapController>().GetBounds(point);
        const Vector3 reach = glm::clamp(point, box.center - 2.0f * box.extents, box.center + 2.0f * box.extents);
        return {reach.x, 0, reach.z};
    }

    /// The edges of the screen that cut it off, and the panels that it lies under.
    std::vector<std::string> WhatCovers(const Rect& seen) const {
        std::vector<std::string> covers;
        if (!Screen().Contains(seen.min) || !Screen().Contains(seen.max))
            covers.emplace_back("is cut off");
        for (const Rect& panel : Panels())
            if (seen.Overlaps(panel))
                covers.push_back(fmt::format("lies under the HUD, from {}, {} to {}, {}", panel.min.x, panel.min.y,
                                             panel.max.x, panel.max.y));
        return covers;
    }

    /// The drawn images of the HUD's fixed panels, and of the skill column on its layer under the world's widgets.
    std::vector<Rect> Panels() const {
        std::vector<Rect> rects;
        const SceneObject& screen = Get<IGameplayScreen>().WindowsRoot().Parent()->Object();
        for (const SceneObject* panels : {&screen.GetChild("Panels"), &screen.GetChild("Field").GetChild("SkillLayer")})
            std::ranges::copy(ShownSpriteRects(*panels), std::back_inserter(rects));
        return rects;
    }

    /// The box as drawn at rest.
    static Rect OnScreen(const PackedBoxController& box) {
        const ModelRenderer& model = box.Object().GetInChildren<ModelRenderer>(Search::IncludeInactive);
        const Bounds bounds = Transformed(model.GetModel().GetBounds(), model.GetTransform().WorldMatrix());
        Rect rect{Vector2{std::numeric_limits<float>::max()}, Vector2{std::numeric_limits<float>::lowest()}};
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point =
                bounds.center + bounds.extents * Vector3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            const Vector2 onScreen{Camera::Main().WorldToScreen(point)};
            rect = {glm::min(rect.min, onScreen), glm::max(rect.max, onScreen)};
        }
        return rect;
    }
};

TEST_P(HireBoxes, ComeDownClearOfTheHudOrWhereADragShowsThem) {
    const int locations = static_cast<int>(LoadMainConfig().Level.LocationCount());
    for (int location = 0; location < locations; ++location)
        for (const auto& [name, view] : {std::pair{"the first view", std::optional<Vector3>{}},
                                         {"the fence", Vector3{0, 0, 1}},
                                         {"the yard", Vector3{0, 0, -10}}}) {
            SCOPED_TRACE(fmt::format("location {} from {}", location, name));
            BuyEveryHire(location, view);
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HireBoxes, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

/// Only the player's drags, their glide and the lessons move the view: a box that comes down partly under the HUD
/// stays there until the player drags it out, whatever holds the world's touches meanwhile.
class HireView : public GameTest {
protected:
    HireView() { KeepThePeace(); }

    /// The camera settles on the first view, where the miners' row lies partly under the bottom panels.
    void StartRich() {
        GameStateData save = SaveAtLocation(1);
        save.Locations[1].Currency = 1'000'000;
        Start(save);
        Play(1);
    }

    /// Buys the location's miners one after another, and expects the camera not to have moved after any of them.
    void ExpectHiresLeaveTheView() {
        for (const UpgradeItemConfig::Element& element : session->Config().Level.Maps[1].UpgradeItem.Upgrades) {
            if (!dynamic_cast<const BuyMinerUpgrade*>(element.Item.get()))
                continue;
            SCOPED_TRACE(fmt::format("after the hire of item {}", element.ID));
            const Vector3 before = Camera::Main().GetTransform().Position();
            Get<UpgradeItemController>().TryBuyItem(element.ID, {});
            Play(1.5f);
            const Vector3 after = Camera::Main().GetTransform().Position();
            EXPECT_THAT(after, IsNear(before, 1e-4f)) << fmt::format(
                "the camera went from x {:.2f}, z {:.2f} to x {:.2f}, z {:.2f}", before.x, before.z, after.x, after.z);
        }
    }
};

TEST_F(HireView, AHireLeavesTheViewWhereThePlayerLeftIt) {
    StartRich();
    {
        SCOPED_TRACE("with the shop open over the world");
        Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
        Play(0.3f);
        ASSERT_THAT(FindAll<UpgradeMenuViewController>(), testing::Not(testing::IsEmpty()));
        ExpectHiresLeaveTheView();
        const Vector3 before = Camera::Main().GetTransform().Position();
        Get<WindowManager>().CloseAll();
        Play(1.5f);
        EXPECT_THAT(Camera::Main().GetTransform().Position(), IsNear(before, 1e-4f)) << "when the shop closes";
    }
    StartRich();
    {
        SCOPED_TRACE("with the world's touches off, as in a lesson");
        Get<IInputService>().Disable();
        ExpectHiresLeaveTheView();
        Get<IInputService>().Enable();
    }
    StartRich();
    {
        SCOPED_TRACE("with the camera's drags blocked");
        Get<IOverviewCameraTargetMover>().SetEnableMoving(false);
        ExpectHiresLeaveTheView();
    }
}

} // namespace
} // namespace fenceline
