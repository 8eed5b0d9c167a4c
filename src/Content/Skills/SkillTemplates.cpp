#include "Content/Skills/SkillTemplates.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/SkillZoneViewConfig.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButtonLook.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillViewController.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/SkillSystem/Zones/MachineGunHailZone.h"
#include "Runtime/Gameplay/SkillSystem/Zones/MissileStrikeZone.h"
#include "Runtime/Gameplay/UI/Util/FieldEdgeAnchor.h"

namespace fenceline {

using namespace Kit;

namespace {

constexpr float BUTTON_SIZE = 148;
/// How far the ring and the glow reach past the button: the column leaves that much room under its lowest one.
constexpr float RING_MARGIN = 8;
/// Between two buttons, where their rings meet without lying on each other.
constexpr float ITEM_OFFSET = 2 * RING_MARGIN;
constexpr float RING_SIZE = BUTTON_SIZE + 2 * RING_MARGIN;
constexpr float CLOCK_SIZE = 68;
constexpr Vector2 SKIP_SIZE{HudLayout::SKILLS_WIDTH, 148};
static_assert(RING_SIZE <= HudLayout::SKILLS_WIDTH);
/// From the column's bottom edge to the middle of its lowest button.
constexpr float COLUMN_BASE = BUTTON_SIZE / 2 + RING_MARGIN;
/// From the middle of the lowest button, the skip button's foot stands just over the last ring. The column keeps that
/// room above the skills, so that they never move for it.
constexpr float SKIP_FOOT = BUTTON_SIZE + ITEM_OFFSET + RING_SIZE / 2 + 2;
/// The skip button's place in the column lies a little over its foot.
constexpr float SKIP_PLACE_OVER_FOOT =
    2 * (BUTTON_SIZE + ITEM_OFFSET) - SkillViewController::SKIP_BUTTON_DROP - SKIP_FOOT;
/// Where the column's top hangs from: just behind the defenders' heels, as they stand a little behind their places,
/// so that the column, its skip button included, lies under their row, and a finger resting anywhere on a button aims,
/// with its lead, at the yard's side of the fence: a plain tap fires nothing. As far over the battlefield as the view
/// goes, the column still fits between their heels and the bottom row.
constexpr Vector3 BEHIND_THE_DEFENDERS{0, 0, -2.6f};

/// A waiting skill is in greys all over, with a clock on it, so that it reads as not ready at a glance however near
/// ready it is; a ready one is in full colour on a warm glow.
SkillButton& SkillButtonTemplate(SceneObject& root) {
    RectTransform& rect = Root(root, "SkillButton", At(0, 0, BUTTON_SIZE, BUTTON_SIZE));
    const auto layer = [&rect](std::string name, float size, Image::Authored look, Vector2 at = {}) -> Image& {
        return rect.AddChild(std::move(name), At(Anchor::CENTER, at.x, at.y, size, size))
            .Object()
            .AddComponent<Image>(look);
    };
    Image& glow = layer("Glow", RING_SIZE, {.sprite = Art("ui/glow"), .color = Color::Hex(0xffd84a)});
    Image& track = layer("RingTrack", RING_SIZE, {.sprite = Art("skills/wait_ring"), .color = Theme::INK});
    Image& icon = layer("Icon", BUTTON_SIZE, {.color = Color::Hex(0x4c4862), .isRaycastTarget = true});
    Image& fill = layer("Fill", BUTTON_SIZE, {.fill = ImageFill::Vertical});
    // On its lower corner, as a lock is on a zone's button, with the skill's picture left to be told by.
    Image& clock = layer("Clock", CLOCK_SIZE, {.sprite = Art("skills/wait"), .fit = ImageFit::Contain},
                         Vector2{1, -1} * (RING_SIZE - CLOCK_SIZE) / 2.0f);
    root.AddComponent<SkillButtonLook>({.icon = &icon,
                                        .fill = &fill,
                                        .ringTrack = &track,
                                        .clock = &clock,
                                        .glow = &glow,
                                        .waitingTint = Color::Hex(0xdedaf0)});
    return root.AddComponent<SkillButton>({.icon = &icon, .fill = &fill});
}

/// It ends the wait of every skill at once, for coins: a clock that runs fast, a caption and the price. It stands on
/// its place in the column, and grows from there.
SkipCooldownButton& SkipButtonTemplate(SceneObject& root) {
    const Placement place{.pivot = {0.5f, SKIP_PLACE_OVER_FOOT / SKIP_SIZE.y}, .sizeDelta = SKIP_SIZE};
    RectTransform& face = Panel(Root(root, "SkipCooldownButton", place), Placement::Fill(), Face::ORANGE).GetRect();
    Label(face, "SKIP", At(26, 34, 104, 56), Style::TITLE.Sized(44));
    return root.AddComponent<SkipCooldownButton>({
        .cost = &Label(face, "", At(0, -30, 156, 56), Style::BOLD.Sized(44)),
        .root = &face.Object(),
        .icon = &Icon(face, "skills/skip", At(-52, 34, 64, 64)),
    });
}

WorldSkillZoneBase::View AddMark(SceneObject& zone, std::string_view model) {
    SceneObject& mark = zone.AddChild("Mark", {0, 0.05f, 0});
    return {
        &Assets::Get<SkillZoneViewConfig>("skill_zone"),
        &mark.AddComponent<ModelRenderer>({.model = &Assets::Get<Model>(model), .isLit = false, .castsShadow = false})};
}

WorldSkillZoneBase& MissileZoneTemplate(SceneObject& root) {
    return root.AddComponent<MissileStrikeZone>({
        .view = AddMark(root, "skills/missile_mark"),
        .mainAttackPusher = {.barrel = {.weaponMuzzle = &root.AddChild("Muzzle").GetTransform()}},
    });
}

/// A plane that trails the marker and strafes it. Only its guns swing: the plane itself flies straight.
WorldSkillZoneBase& HailZoneTemplate(SceneObject& root) {
    const Vector3 planePosition{-3.5f, 4, 0};
    SceneObject& marker = root.AddChild("Marker");
    SceneObject& plane = marker.AddChild("Plane", planePosition);
    plane.GetTransform().SetLocalRotation(FromEuler({10, 90, 0}));
    plane.AddComponent<ModelRenderer>("skills/plane");

    SceneObject& guns = marker.AddChild("Guns", planePosition + RIGHT);
    std::vector<BulletPusher::Authored> pushers;
    for (const float side : {-0.5f, 0.5f}) {
        Transform& muzzle = guns.AddChild("Muzzle", FORWARD * side).GetTransform();
        muzzle.SetLocalRotation(LookRotation(-guns.GetTransform().LocalPosition()));
        pushers.push_back({.barrel = {.weaponMuzzle = &muzzle}});
    }
    return root.AddComponent<MachineGunHailZone>(
        {AddMark(root, "skills/hail_mark"), &marker.GetTransform(), &guns.GetTransform(), pushers});
}

} // namespace

SkillViewController& AddSkillColumn(RectTransform& layer) {
    RectTransform& place = layer.AddChild(
        "Skills", Placement::At(Anchor::BOTTOM_RIGHT, {HudLayout::SKILLS_WIDTH, COLUMN_BASE + SKIP_FOOT + SKIP_SIZE.y},
                                {-HudLayout::SKILLS_MARGIN, 0}));
    place.Object().AddComponent<FieldEdgeAnchor>({.hangsFrom = BEHIND_THE_DEFENDERS,
                                                  .lowest = HudLayout::SKILLS_LOWEST,
                                                  .topClearance = HudLayout::TOP_ROW_DEPTH,
                                                  .topShare = 1 - HudLayout::WINDOW_TOP});
    RectTransform& container = place.AddChild("Container", At(Anchor::BOTTOM, 0, COLUMN_BASE, 0, 0));
    return place.Object().AddComponent<SkillViewController>(
        {.container = &container.GetTransform(), .itemOffset = ITEM_OFFSET});
}

void AddSkillTemplates(FactoryConfig& catalogue) {
    catalogue.UIItems.SkillButtonTemplate = SkillButtonTemplate;
    catalogue.UIItems.SkipSkillCooldownButtonTemplate = SkipButtonTemplate;
    catalogue.SkillZones = {{SkillType::MACHINE_GUN_HAIL, HailZoneTemplate},
                            {SkillType::MISSILE_STRIKE, MissileZoneTemplate}};
}

} // namespace fenceline
