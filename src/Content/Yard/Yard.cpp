/*
 * Builds the working part of a map from a YardLayout: mines, product zones and the shop's counter.
 * Everything hangs under two objects, Production at the map's origin and Store at the layout's
 * store centre, and a zone is split between them, its machine under the first and its plot and
 * table under the second. The layout's positions are not relative to the store, so they are
 * converted wherever something is placed below it. Views and points are made first and handed to
 * the components that use them, and the two managers are added at the end.
 */
#include "Content/Yard/Yard.h"

#include "Content/UI/Kit.h"
#include "Content/Yard/YardAssets.h"
#include "Content/Yard/YardTemplates.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Data/Configs/HighlightVfxConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionTags.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineView.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/Mines.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/OilDerrick.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceView.h"
#include "Runtime/Gameplay/Store/Customers/CustomerSlot.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTableView.h"
#include "Runtime/Gameplay/Store/Tables/TableItemStorageView.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/Store/Zones/ProductZoneView.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"
#include "Runtime/Gameplay/WorldInteract/DetectInteractProvider.h"

namespace fenceline {

namespace {

constexpr float MINE_RADIUS = 1.9f; ///< Wide enough for two miners side by side to keep their rings apart.
// Half of MINE_RADIUS, so the blocked ground ends well inside the ring where the miners stand.
constexpr float MINE_OBSTACLE_RADIUS = 0.95f;
// The two stand 2.16 apart, and the zone's box and obstacles are sized around that distance.
constexpr float STATION_OFFSET = 1.08f; ///< Of a machine and its table, either side of their zone's centre.
constexpr float PLACE_WIDTH = 1.5f;     ///< Of one place at the counter.
constexpr float COUNTER_END = 0.3f;     ///< The width of the post at either end.
constexpr float TOP_DEPTH = 0.9f;       ///< Of a table and of the counter.
constexpr float STANDING_OFF = 0.95f;   ///< From the middle of either to whoever is served there.

constexpr float MACHINE_YAW = 18; ///< Degrees. Square to the camera, a machine would show no side and look flat.

constexpr Color BLUEPRINT_INK = Color::Hex(0x1f4f9c, 0.55f);

// Reaches 1.9 to either side. A table ends at 1.08 + 0.75 = 1.83, so it is still inside. Being a
// trigger, the box takes taps without blocking anything.
const BoxCollider::Authored ZONE_TAP_AREA{.center = {0, 0.5f, 0}, .size = {3.8f, 1, 2}, .isTrigger = true};
const BoxCollider::Authored MINE_TAP_AREA{.center = {0, 0.6f, 0}, .size = {2.4f, 1.2f, 2.2f}, .isTrigger = true};

Transform& AddPoint(SceneObject& parent, std::string name, const Vector3& position) {
    return parent.AddChild(std::move(name), position).GetTransform();
}

// Returns the renderer, through which callers reach the model's joints and its transform.
ModelRenderer& AddModel(SceneObject& parent, std::string_view model, const Vector3& position = {}) {
    return parent.AddChild("Model", position).AddComponent<ModelRenderer>(model);
}

/// The staked-out ground, which takes taps whether it has been bought or not.
void AddPlot(SceneObject& zone, std::string_view model, const Skin* skin, const BoxCollider::Authored& tapArea) {
    SceneObject& plot = zone.AddChild("Plot");
    // The plot is a child with its own layer and collider, so it can be tapped apart from whatever
    // is built on it.
    plot.SetLayer(Layer::Interactable);
    plot.AddComponent<ModelRenderer>(model).SetSkin(skin);
    plot.AddComponent<BoxCollider>(tapArea);
    plot.AddComponent<DetectInteractProvider>();
}

// Every mine has the same plot, view and settings; only the component chosen at the end differs by
// resource.
void AddMine(SceneObject& production, const YardLayout::Mine& mine, const YardLayout& layout) {
    SceneObject& root = production.AddChild(fmt::format("Mine [{}]", EnumName(mine.Resource)), mine.At);
    AddPlot(root, "yard/mine_plot", layout.PlotSkin, MINE_TAP_AREA);
    ModelRenderer& model = AddModel(root, "yard/mines/" + FileName(mine.Resource));
    root.AddComponent<NavObstacle>({.radius = MINE_OBSTACLE_RADIUS});
    root.AddComponent<ResourceSourceView>(model.GetTransform());

    const ResourceSourceBase::Authored source{.mineRadius = MINE_RADIUS,
                                              .widgetPoint = &AddPoint(root, "WidgetPoint", {0, 0.5f, 0}),
                                              // Open, it sits on the heap, below the bubble of the machine behind.
                                              .uiAlertOffset = {84, 72},
                                              .infoConfigCollection = &ResourceInfo(),
                                              .statsConfigCollection = layout.MineStats,
                                              .isOpenFromStartGame = mine.IsOpen};
    // A resource with no case here would get a plot and a model but no component to mine it. Oil
    // must stay the last case or be given braces, because a jump past the initialisation of
    // `spill` to a later label does not compile.
    switch (mine.Resource) {
    case MineralResourceType::Iron: root.AddComponent<IronOreMine>(source); break;
    case MineralResourceType::Gold: root.AddComponent<GoldMine>(source); break;
    case MineralResourceType::Sand: root.AddComponent<SandMine>(source); break;
    case MineralResourceType::Wood: root.AddComponent<WoodlandArea>(source); break;
    case MineralResourceType::Coal: root.AddComponent<CoalMine>(source); break;
    case MineralResourceType::Oil:
        // Raised by 0.01 so that the puddle does not lie in the same plane as the ground and
        // flicker. It hangs on the model's object, where the joint's position can be used
        // unchanged.
        const Vector3 spill = JointPosition(model.GetModel(), "puddle") + UP * 0.01f;
        root.AddComponent<OilDerrick>(
            {.source = source, .puddleView = &AddModel(model.Object(), "yard/oil_puddle", spill).GetTransform()});
        break;
    }
}

// `position` is relative to Production, and `toTable` points from the zone's centre to its table.
// Only the direction of `toTable` matters, but it must not be zero, as it is normalised below.
ProductionMachine& AddMachine(SceneObject& production, ProductType product, const Vector3& position,
                              const Vector3& toTable) {
    SceneObject& root = production.AddChild(fmt::format("ProductionMachine - [{}]", EnumName(product)), position);
    ModelRenderer& model = AddModel(root, "yard/machines/" + FileName(product));
    // Only the model is turned and the root stays square. The hopper and the smoke are children of
    // the root, so their joint positions must be turned by the same angle or they would come away
    // from the model.
    const Quaternion turn = AngleAxis(MACHINE_YAW, UP);
    model.GetTransform().SetLocalRotation(turn);
    model.DriveJoint("head").Object().AddComponent<MachineHeadModelTag>();
    model.Object().AddComponent<MeshRendererHighlighter>({&Assets::Get<HighlightVfxConfig>("highlight_vfx")});

    // A conveyor barely moves, so there is only its end: the hopper.
    root.AddChild("Hopper", turn * JointPosition(model.GetModel(), "hopper")).AddComponent<ConveyerLinePointTag>();
    SceneObject& smoke = root.AddChild("Smoke", turn * JointPosition(model.GetModel(), "smoke"));

    // On the unturned root, so the box stays square to the yard while the model inside it stands
    // at 18 degrees.
    root.AddComponent<BoxCollider>({.center = {0, 0.7f, 0}, .size = {1.6f, 1.4f, 1.3f}});
    root.AddComponent<ProductionMachineView>(
        {.model = &model.GetTransform(), .smokeVfx = &smoke.AddComponent<ParticleSystem>("yard/machine_smoke")});
    // What it waits for is shown on the floor before the hopper, close enough to clear the badges of the row in front,
    // and leaning well over to its table, so that a machine at the yard's edge keeps it on the screen and clear of the
    // skill column.
    constexpr float LEAN = 1.3f;
    // With the table on the right, `toTable` is {1.08, 0, 0}, its direction is {1, 0, 0}, and the
    // point comes to {1.3, 0, -0.95}. In a mirrored zone x is -1.3.
    return root.AddComponent<ProductionMachine>(
        AddPoint(root, "WidgetPoint", Vector3{0, 0, -0.95f} + glm::normalize(toTable) * LEAN));
}

// The rack holds a single item, which stands for the product on the table.
TableItemStorageView& AddRack(SceneObject& table, ProductType product) {
    SceneObject& rack = table.AddChild("Rack", {0, 1, 0});
    SceneObject& item = rack.AddChild("Item");
    AddProductModel(item, product, 1.35f);
    return rack.AddComponent<TableItemStorageView>(std::vector{&item});
}

/// The table's own model belongs to the zone's view, and its box waits in the middle of the plot.
CraftProductTable& AddTable(SceneObject& zone, ProductType product, const Vector3& position) {
    // The root is moved to the table's place, so the packed box is given the opposite offset to
    // bring it back to the zone's centre: 1.08 - 1.08 = 0.
    SceneObject& root = zone.AddChild("Table", position);
    root.AddComponent<CraftProductTableView>(
        {.packedBox = &PackedBoxTemplate(root.AddChild("", -position)), .views = {{product, &AddRack(root, product)}}});
    // The obstacle reaches 0.45 from the middle of the table and the point lies at 0.95, which
    // leaves 0.5 of free floor for whoever stands there.
    return root.AddComponent<CraftProductTable>(
        {.point = &AddPoint(root, "Point", {0, 0.9f, STANDING_OFF}),
         .obstacle = &root.AddComponent<NavObstacle>({.size = {1.5f, 1, TOP_DEPTH}})});
}

// `tablePosition` must be the same as the position given to AddTable, or the drawn table would
// part from the one that is used. The table hangs on the floor model, so the one view registered
// for the product covers both.
void AddZoneView(SceneObject& zone, ProductType product, const Vector3& tablePosition) {
    SceneObject& modelRoot = zone.AddChild("ModelRoot");
    SceneObject& floor = AddModel(modelRoot, "yard/zone_floor", UP * 0.01f).Object();
    ModelRenderer& table = AddModel(floor, "yard/table", tablePosition);

    // The icon lies on the table as a blueprint.
    SceneObject& sign = table.Object().AddChild("Sign", JointPosition(table.GetModel(), "sign"));
    // The icon is laid out in interface units and shrunk to the world's: 90 by 62 becomes 0.9 by
    // 0.62.
    sign.GetTransform().SetLocalScale(0.01f);
    RectTransform& face = RectTransform::Of(sign);
    Image& icon = Kit::Icon(face, "", Kit::At(0, 0, 90, 62), BLUEPRINT_INK);
    sign.AddComponent<Canvas>({.space = CanvasSpace::World});

    zone.AddComponent<ProductZoneView>({.modelRoot = &modelRoot.GetTransform(),
                                        .uiRoot = &sign.GetTransform(),
                                        .productIcon = &icon,
                                        .views = {{product, &floor}}});
}

void AddZone(SceneObject& store, SceneObject& production, const YardLayout::Zone& zone, const YardLayout& layout) {
    SceneObject& root = store.AddChild(fmt::format("ProductZone [{}]", EnumName(zone.Product)));
    // `zone.At` is not relative to the store, so it is set as a position and not passed to
    // AddChild, which would add the store's centre to it.
    root.GetTransform().SetPosition(zone.At);
    root.SetLayer(Layer::Interactable);
    root.AddComponent<BoxCollider>(ZONE_TAP_AREA);
    AddPlot(root, "yard/zone_plot", layout.PlotSkin, ZONE_TAP_AREA);

    // Mirroring swaps the sides. For a zone at x = 5 the table stands at 6.08 and the machine at
    // 3.92; mirrored, it is the other way round.
    const Vector3 toTable = RIGHT * (zone.IsMirrored ? -STATION_OFFSET : STATION_OFFSET);
    AddZoneView(root, zone.Product, toTable);
    // The obstacle given here covers the machine's side, as the table brings its own. The machine
    // is made under Production, whose origin is the map's, so `zone.At` needs no conversion there.
    root.AddComponent<ProductZone>(
        {.myProduct = zone.Product,
         .widgetPoint = &AddPoint(root, "WidgetPoint", {0, 0.5f, 0}),
         .infoConfig = &ProductInfo(),
         .zoneConfig = layout.ZoneStats,
         .obstacle = &root.AddComponent<NavObstacle>({.center = -toTable - FORWARD * 0.15f, .size = {1.6f, 1, 1.6f}}),
         .tables = {&AddTable(root, zone.Product, toTable)},
         .machines = {&AddMachine(production, zone.Product, zone.At - toTable, toTable)}});
}

void AddCounter(SceneObject& store, const YardLayout::ShopCounter& counter) {
    SceneObject& root = store.AddChild("Counter");
    root.GetTransform().SetPosition(counter.At);
    // With 3 places the width is 4.5. The obstacle is then 4.5 + 0.6 = 5.1 wide, the posts stand
    // at ±2.4, and the places are centred at -1.5, 0 and 1.5.
    const float width = PLACE_WIDTH * static_cast<float>(counter.Places);
    root.AddComponent<NavObstacle>({.size = {width + 2 * COUNTER_END, 1, TOP_DEPTH}});
    for (const float side : {-1.0f, 1.0f})
        AddModel(root, "yard/counter_end", RIGHT * side * (width + COUNTER_END) / 2.0f).SetCastsShadow(false);

    for (int i = 0; i < counter.Places; ++i) {
        SceneObject& place = root.AddChild("Place", RIGHT * (PLACE_WIDTH * (static_cast<float>(i) + 0.5f) - width / 2));
        const Model& model = AddModel(place, "yard/counter").GetModel();
        AddModel(place, "yard/counter_awning").SetCastsShadow(false);
        // The seller and the customer face each other across the counter, 1.9 apart. The
        // dispensing point and the customer slot are given the same two points, so they agree on
        // where each person stands.
        Transform& seller = AddPoint(place, "SellerPoint", FORWARD * -STANDING_OFF);
        Transform& customer = AddPoint(place, "CustomerPoint", FORWARD * STANDING_OFF);
        // The product rests at the joint of this place's own counter model, which has no offset
        // from the place.
        place.AddComponent<ProductDispensingPoint>(
            {.sellerPoint = &seller,
             .customerPoint = &customer,
             .currentProductOrigin = &AddPoint(place, "Product", JointPosition(model, "product"))});
        place.AddComponent<CustomerSlot>({.customerPoint = &customer, .sellerPoint = &seller});
    }
}

} // namespace

// Expects a map without a yard, since it adds new objects on every call and removes none.
void BuildYard(SceneObject& map, const YardLayout& layout) {
    SceneObject& production = map.AddChild("Production");
    SceneObject& store = map.AddChild("Store", layout.StoreCenter);

    for (const YardLayout::Mine& mine : layout.Mines)
        AddMine(production, mine, layout);
    for (const YardLayout::Zone& zone : layout.Zones)
        AddZone(store, production, zone, layout);
    AddCounter(store, layout.Counter);

    // The managers are added once the mines, zones and counter are in place, and neither is handed
    // a list of them.
    production.AddComponent<ProductionManager>();
    // The spawn point becomes a child of the store, so the store's centre is subtracted: with the
    // centre at x = 5, a spawn point at x = 7 gets an offset of 2.
    store.AddComponent<StoreController>(
        {.config = layout.Store,
         .isFirstSellerInBox = layout.IsFirstSellerInBox,
         .sellerSpawnPoint = &AddPoint(store, "SellerSpawnPoint", layout.SellerSpawnPoint - layout.StoreCenter)});
}

} // namespace fenceline
