#include "Content/Map/Battlefield.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/BattleField/EnemyWaveSpawner.h"
#include "Runtime/Gameplay/BattleField/Targeting/DefenderAttackZone.h"
#include "Runtime/Gameplay/BattleField/Targeting/DetectDamageProvider.h"
#include "Runtime/Gameplay/BattleField/WarriorsSpawner.h"
#include "Runtime/Gameplay/Fortifications/EvilSourceController.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/Fortifications/FenceView.h"
#include "Runtime/Gameplay/Fortifications/GateController.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"

namespace fenceline {
namespace {

constexpr float FENCE_END = 7; ///< From the centre, as are the next two.
constexpr float GATE_END = 1.2f;
constexpr float FLANK_END = 25; ///< Past the walkable ground, so that no path leads round.
constexpr float FENCE_DEPTH = 0.4f;

/// Taller than the fence looks, to catch a stone that is lobbed a little high.
const BoxCollider::Authored FENCE_BODY{.center = {0, 1, 0}, .size = {2 * FENCE_END, 2, FENCE_DEPTH}};
const Vector3 EVIL_SOURCE_SIZE{6, 3, 3};

Vector3 OnGround(const Vector2& point) { return {point.x, 0, point.y}; }

ModelRenderer& AddModel(SceneObject& object, std::string_view model, const Skin* skin) {
    return object.AddComponent<ModelRenderer>({.model = &Assets::Get<Model>(model), .skin = skin});
}

DamageFlashVFX& AddFlash(ModelRenderer& model) {
    return model.Object().AddComponent<DamageFlashVFX>({&Assets::Get<MeshVfxConfig>("building_flash"), &model});
}

/// Bars the fence's line between two values of x.
NavObstacle& AddBarrier(SceneObject& parent, float from, float to) {
    return parent.AddChild("Barrier", {(from + to) / 2, 0, 0})
        .AddComponent<NavObstacle>({.size = {std::abs(to - from), 1, FENCE_DEPTH}});
}

/// A solid box that passes the hits on it to its building.
DetectDamageProvider& AddBody(SceneObject& building, Layer layer, const BoxCollider::Authored& box) {
    SceneObject& body = building.AddChild("Body");
    body.SetLayer(layer);
    body.AddComponent<BoxCollider>(box);
    return body.AddComponent<DetectDamageProvider>();
}

BuildingView::Parts AddMovingParts(SceneObject& building, std::string_view dust) {
    SceneObject& root = building.AddChild("ModelRoot");
    return {.modelRoot = &root.GetTransform(),
            .shakeModel = &root.AddChild("Shake").GetTransform(),
            .destroyVfx = &building.AddChild("Dust").AddComponent<ParticleSystem>(dust, true)};
}

void AddGate(SceneObject& fence, ModelRenderer& doors, NavObstacle& doorway) {
    SceneObject& gate = fence.AddChild("Gate");
    gate.SetLayer(Layer::Fence);
    gate.AddComponent<BoxCollider>({.isTrigger = true}).SetEnabled(false);
    gate.AddComponent<GateController>({.leftDoor = &doors.DriveJoint("doorL"),
                                       .rightDoor = &doors.DriveJoint("doorR"),
                                       .doorway = &doorway,
                                       .detectBox = {2 * GATE_END, 2, 3},
                                       .survivorLayer = LayerMask::Of(Layer::Human)});
}

/// On the gate's top rail, as wide as the gate, where a player looking at the fight reads it as the fence's, and at
/// the height where "No ammo" rising from the defenders behind the gate and a kill's sum from the zombies in front of
/// it both leave it whole. Drawn over the world's widgets and what rises over them, which pass under it, and under the
/// HUD's panels, a zone panel that the player opened and the windows. The view pans only towards the skill column, so
/// the gate never comes under it.
UIFastAndSlowProgressBar& AddFenceBar(SceneObject& fence) {
    constexpr float SCALE = 0.0125f; ///< World units to one of the bar's.
    SceneObject& holder = fence.AddChild("HpBar");
    RectTransform& canvas = Kit::Root(holder, "HpBar", Kit::At(0, 0, 0, 0));
    holder.GetTransform().SetLocalPosition({0, 0.95f, -0.4f});
    holder.GetTransform().SetLocalScale(SCALE);
    holder.AddComponent<Canvas>(
        {.space = CanvasSpace::World, .sortOrder = HudLayout::FENCE_BAR_ORDER, .isAmongOverlays = true});
    return Kit::HealthBar(canvas, Kit::At(0, 0, 2 * GATE_END / SCALE, 40));
}

void AddFence(SceneObject& map, const Skin* skin) {
    SceneObject& fence = map.AddChild("Fence");
    const BuildingView::Parts parts = AddMovingParts(fence, "battle/fence_dust");
    ModelRenderer& wall = AddModel(parts.shakeModel->Object().AddChild("Wall"), "battle/fence", skin);
    ModelRenderer& doors = AddModel(parts.shakeModel->Object().AddChild("Doors"), "battle/gate", skin);
    NavObstacle& doorway = AddBarrier(fence, -GATE_END, GATE_END);
    AddGate(fence, doors, doorway);

    UIFastAndSlowProgressBar& bar = AddFenceBar(fence);
    fence.AddComponent<FenceView>({
        .parts = parts,
        .damageViews = {&AddFlash(wall), &AddFlash(doors)},
        .obstacles = {&AddBarrier(fence, -FENCE_END, -GATE_END), &doorway, &AddBarrier(fence, GATE_END, FENCE_END)},
        .hpBarRoot = &fence.GetChild("HpBar"),
        .hpBar = &bar,
        .hpBarImage = &bar.Object().GetChild("Fast").GetChild("Fill").GetComponent<Image>(),
        .hpBarColorGradient = {Theme::RED, Theme::GOLD, Theme::GREEN},
    });

    // Only the body is on the fence's layer, so that a blow counts once.
    fence.AddComponent<BoxCollider>(FENCE_BODY);
    AddBody(fence, Layer::Fence, FENCE_BODY).RegisterOwner(fence.AddComponent<FenceController>());
}

/// What stands beyond the fence's ends, and stays when it falls.
void AddFlanks(SceneObject& map, const Skin* skin) {
    SceneObject& flanks = map.AddChild("Flanks");
    AddModel(flanks, "battle/flanks", skin);
    AddBarrier(flanks, -FLANK_END, -FENCE_END);
    AddBarrier(flanks, FENCE_END, FLANK_END);
}

void AddEvilSource(SceneObject& map, const BattlefieldLayout& layout) {
    using enum EvilSourceView::ViewType;
    SceneObject& source = map.AddChild("EvilSource", OnGround(layout.evilSource));
    const BuildingView::Parts parts = AddMovingParts(source, "battle/building_dust");
    const auto look = [&](std::string_view model) {
        SceneObject& object = parts.shakeModel->Object().AddChild("Look");
        object.GetTransform().SetLocalRotation(AngleAxis(180, UP)); // Its door faces the fence.
        return &AddFlash(AddModel(object, model, layout.skin));
    };
    source.AddComponent<EvilSourceView>({
        .parts = parts,
        .viewType = layout.evilSourceLook,
        .viewCollection = {{SHED, look("battle/evil_shed")},
                           {CAFE, look("battle/evil_cafe")},
                           {MARQUEE, look("battle/evil_marquee")}},
    });

    AddBody(source, Layer::EvilSource, {.center = {0, EVIL_SOURCE_SIZE.y / 2, 0}, .size = EVIL_SOURCE_SIZE});
    source.AddComponent<NavObstacle>({.size = EVIL_SOURCE_SIZE});
    SceneObject& front = source.AddChild("Front", {0, 0, -EVIL_SOURCE_SIZE.z});
    source.AddComponent<EvilSourceController>({.frontPoint = &front.GetTransform()});
}

void AddSpawners(SceneObject& map, const BattlefieldLayout& layout) {
    SceneObject& survivors = map.AddChild("WarriorsSpawner", {0, 0, layout.survivorEntryZ});
    survivors.AddComponent<WarriorsSpawner>({
        .characterSpawnPoint = &survivors.GetTransform(),
        .characterLeftPoint = &survivors.AddChild("Exit", {-2 * FENCE_END, 0, 0}).GetTransform(),
    });

    SceneObject& zombies = map.AddChild("EnemyWaveSpawner");
    std::vector<Transform*> points;
    points.reserve(layout.zombieSpawnPoints.size());
    for (const Vector2& point : layout.zombieSpawnPoints)
        points.push_back(&zombies.AddChild("SpawnPoint", OnGround(point)).GetTransform());
    zombies.AddComponent<EnemyWaveSpawner>({.zombieSpawnPoints = std::move(points)});
}

} // namespace

void BuildBattlefield(SceneObject& map, const BattlefieldLayout& layout) {
    AddFence(map, layout.skin);
    AddFlanks(map, layout.skin);
    AddEvilSource(map, layout);
    AddSpawners(map, layout);
    map.AddChild("DefenderAttackZone").AddComponent<DefenderAttackZone>({.pointCount = layout.attackPoints});
}

} // namespace fenceline
