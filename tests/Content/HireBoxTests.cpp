#include "Engine/Core/Extent.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

#include <fmt/format.h>

namespace fenceline {
namespace {

/// The hires of every location's shop, bought one after another from where the player may be looking: each box comes
/// down wholly in sight and clear of the HUD's panels, or else out of sight, for the player to find.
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
            Play(1.5f); // The camera settles.
            SCOPED_TRACE(fmt::format("after the hire of item {}", element.ID));
            for (const PackedBoxController* box : FindAll<PackedBoxController>())
                if (box->IsShown() && std::ranges::find(before, box) == before.end())
                    ExpectClearOrOutOfSight(*box);
        }
    }

private:
    void ExpectClearOrOutOfSight(const PackedBoxController& box) const {
        const Rect screen{{}, Screen::Get().Size()};
        const std::vector<Rect> panels = Panels();
        {
            const Rect seen = OnScreen(box);
            if (!seen.Overlaps(screen))
                return;
            const Vector3 at = box.GetTransform().Position();
            const std::string what =
                fmt::format("the {} box at ({:.1f}, {:.1f}), drawn from {:.0f}, {:.0f} to {:.0f}, "
                            "{:.0f}",
                            box.MyLabel(), at.x, at.z, seen.min.x, seen.min.y, seen.max.x, seen.max.y);
            EXPECT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max)) << what << " is cut off";
            for (const Rect& panel : panels)
                EXPECT_FALSE(seen.Overlaps(panel)) << what << " lies under the HUD, from " << panel.min.x << ", "
                                                   << panel.min.y << " to " << panel.max.x << ", " << panel.max.y;
        }
    }

    /// The drawn images of the HUD's fixed panels, and of the skill column on its layer under the world's widgets.
    std::vector<Rect> Panels() const {
        std::vector<Rect> rects;
        const SceneObject& screen = Get<IGameplayScreen>().WindowsRoot().Parent()->Object();
        for (const SceneObject* panels : {&screen.GetChild("Panels"), &screen.GetChild("Field").GetChild("SkillLayer")})
            for (const Image* image : panels->FindAllInChildren<Image>())
                if (image->GetSprite() && image->IsShown())
                    rects.push_back(RectTransform::Of(image->Object()).WorldRect());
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

TEST_P(HireBoxes, ComeDownClearOfTheHudOrOutOfSight) {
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

} // namespace
} // namespace fenceline
