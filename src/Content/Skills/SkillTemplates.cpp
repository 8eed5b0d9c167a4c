#include "Content/Skills/SkillTemplates.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/UI/CanvasGroup.h"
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

constexpr float BUTTON_SIZE = 160;
constexpr float ITEM_OFFSET = 14;
/// How far the ring and the glow reach past the button: the column leaves that much room under its lowest one.
constexpr float RING_MARGIN = 10;
constexpr Vector2 SKIP_SIZE{200, 150};
/// From the column's bottom edge to the middle of its lowest button.
constexpr float COLUMN_BASE = BUTTON_SIZE / 2 + RING_MARGIN;
/// Where the column hangs from: the row behind the fence where the defenders' feet are. A finger resting anywhere on a
/// button then aims, with its lead, at the yard's side of the fence, so a plain tap fires nothing.
constexpr Vector3 BEHIND_THE_DEFENDERS{0, 0, -2.4f};

/// A waiting skill is plainly darker all over, not only where the fill has yet to rise, and has an open ring round it;
/// a ready one is in full colour on a warm glow.
SkillButton& SkillButtonTemplate(SceneObject& root) {
    RectTransform& rect = Root(root, "SkillButton", At(0, 0, BUTTON_SIZE, BUTTON_SIZE));
    const auto layer = [&rect](std::string name, float size, Image::Authored look) -> Image& {
        return rect.AddChild(std::move(name), At(Anchor::CENTER, 0, 0, size, size)).Object().AddComponent<Image>(look);
    };
    Image& glow =
        layer("Glow", BUTTON_SIZE + 2 * RING_MARGIN, {.sprite = Art("ui/glow"), .color = Color::Hex(0xffd84a)});
    Image& icon = layer("Icon", BUTTON_SIZE, {.color = Color::Hex(0x3c3860), .isRaycastTarget = true});
    Image& fill = layer("Fill", BUTTON_SIZE, {.fill = ImageFill::Vertical});
    Image& track = layer("RingTrack", BUTTON_SIZE + 2 * RING_MARGIN,
                         {.sprite = Art("skills/wait_ring"), .color = {0.1f, 0.08f, 0.2f, 0.7f}});
    Image& ring = layer("Ring", BUTTON_SIZE + 2 * RING_MARGIN,
                        {.sprite = Art("skills/wait_ring"), .color = Color::Hex(0xdfe8ff), .fill = ImageFill::Radial});
    root.AddComponent<SkillButtonLook>({.icon = &icon,
                                        .fill = &fill,
                                        .ringTrack = &track,
                                        .ring = &ring,
                                        .glow = &glow,
                                        .waitingTint = Color::Hex(0x8e8aae)});
    return root.AddComponent<SkillButton>({.icon = &icon, .fill = &fill});
}

/// It ends the wait of every skill at once, for coins: a clock that runs fast, a caption and the price. It stands on
/// its place in the column, and grows from there.
SkipCooldownButton& SkipButtonTemplate(SceneObject& root) {
    RectTransform& face =
        Panel(Root(root, "SkipCooldownButton", {Anchor::BOTTOM, Anchor::BOTTOM, Anchor::BOTTOM, {}, SKIP_SIZE}),
              Placement::Fill(), Face::ORANGE)
            .GetRect();
    Label(face, "SKIP", At(34, 34, 112, 56), Style::TITLE.Sized(46));
    return root.AddComponent<SkipCooldownButton>({
        .cost = &Label(face, "", At(0, -30, 172, 56), Style::BOLD.Sized(46)),
        .root = &face.Object(),
        .icon = &Icon(face, "skills/skip", At(-52, 36, 76, 76)),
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

SkillViewController& AddSkillColumn(RectTransform& panels) {
    RectTransform& place = panels.AddChild("Skills", HudLayout::SKILLS);
    // The column puts the skip button's foot just over the last skill's ring, and it has that room of its own above
    // the column, so that the skills never move for it.
    const float skipTop = 2 * (BUTTON_SIZE + ITEM_OFFSET) - SkillViewController::SKIP_BUTTON_DROP + SKIP_SIZE.y;
    place.Object().AddComponent<FieldEdgeAnchor>({.fieldEdge = BEHIND_THE_DEFENDERS,
                                                  .gap = 0,
                                                  .above = skipTop - (HudLayout::SKILLS.sizeDelta.y - COLUMN_BASE),
                                                  .lowest = HudLayout::BOTTOM_ROW_HEIGHT,
                                                  .topClearance = HudLayout::TOP_ROW_DEPTH,
                                                  .topShare = 1 - HudLayout::WINDOW_TOP,
                                                  .overhang = 0,
                                                  .group = &place.Object().AddComponent<CanvasGroup>()});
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
