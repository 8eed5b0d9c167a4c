/*
 * Builds a zombie of any subtype from its folder of configuration: the subtype picks a name, and
 * the name picks the model, the build, the walk and the fighting values. Each zombie also carries
 * hidden, loose copies of its body parts, which follow the animated joints until the body is to
 * come apart. The controller, the skins and the damage flash are shared by all the kinds.
 */
#include "Content/Characters/ZombieTemplates.h"

#include "Content/Characters/Figure.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/ZombieSkinConfig.h"
#include "Runtime/Data/Configs/ZombieUnitConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyDestructor.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyPart.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinProvider.h"

namespace fenceline {
namespace {

/// A kind's build, from config/characters/KIND/body.
struct ZombieBody {
    static constexpr std::string_view FOLDER = "config";

    float Scale = 1; ///< Of the model.
    float Radius = 0.4f;
    float Height = 1.8f;
    float Damage = 1; ///< Of a blow or a bite, before the location's multiplier.
    // Left out for a kind that fights with bare hands.
    std::optional<SimpleWeaponType> Weapon;
    Vector3 Grip; ///< Where the weapon is, from the right hand.

    // Radius is checked before Height, whose limit depends on it. A capsule can't be shorter than
    // its two round ends, so a radius of 0.4 needs a height of at least 0.8. The lower limit on
    // Scale also keeps the division in ZombieTemplate away from zero.
    void Check(const JsonNode& node) const {
        AtLeast(node, "Scale", Scale, 0.1f);
        AtLeast(node, "Radius", Radius, 0.1f);
        AtLeast(node, "Height", Height, 2 * Radius);
        AtLeast(node, "Damage", Damage, 0.0f);
    }
};
// The fields are found through this list, so a new one must be added here as well as to the
// struct.
BOOST_DESCRIBE_STRUCT(ZombieBody, (), (Scale, Radius, Height, Damage, Weapon, Grip))

/// By `EvilUnitSubtype`; each names a model and a folder of configuration.
constexpr std::array KINDS{"zombie_small", "zombie_middle", "zombie_stick", "zombie_big"};
// The joints whose parts can come off; every zombie model needs all of them.
constexpr std::array PIECES{"head", "chest", "forearmL", "forearmR", "legL", "legR"};

// Makes one loose part: the zombie's own model again, showing a single joint, under that joint's
// socket. Its collider is off and its body kinematic, so physics neither moves it nor lets it push
// anything while the zombie is whole.
void AddPiece(const Figure& figure, std::string_view jointName) {
    const Model& model = figure.renderer.GetModel();
    const int joint = model.JointIndex(jointName);
    // Measured from the joint, which is why the centre can serve as the collider's offset on a
    // child of that joint.
    const Bounds bounds = model.JointBounds(joint);

    SceneObject& piece = figure.animator.Socket(jointName).Object().AddChild("Piece");
    piece.SetLayer(Layer::Debris);
    piece.AddComponent<ModelRenderer>({&model}).ShowOnlyJoint(joint);
    // Smaller than what is seen, which is rounded and has ears and spikes.
    piece.AddComponent<BoxCollider>({bounds.center, bounds.Size() * 0.75f}).SetEnabled(false);
    piece.AddComponent<Rigidbody>({.bounciness = 0.3f, .isKinematic = true});
    piece.AddComponent<BodyPart>();
}

} // namespace

// Zombies turn at 360 degrees per second, half the figure's default, so they are slower to face a
// target than humans.
Zombie& ZombieTemplate(SceneObject& root, EvilUnitSubtype subtype) {
    // The subtype's number is the index, so the table must follow the enumeration's order. A
    // subtype beyond its end throws std::out_of_range rather than reading past it.
    const std::string_view kind = KINDS.at(static_cast<std::size_t>(subtype));
    const ZombieBody& build = *Figure::Settings<ZombieBody>(kind, "body");
    const Figure figure{root,
                        {.model = kind,
                         .controller = "zombie",
                         .kind = kind,
                         .layer = Layer::Zombie,
                         .scale = build.Scale,
                         .radius = build.Radius,
                         .height = build.Height,
                         .turnSpeed = 360}};
    Figure::AddSlot(figure.animator.Socket("handR"), ProductHolderType::Default, build.Grip);
    for (const char* joint : PIECES)
        AddPiece(figure, joint);
    root.AddComponent<BodyDestructor>(
        {.mainBodyParts = {&figure.renderer}, .animator = &figure.animator, .force = {2.5f, 4}});
    root.AddComponent<EvilSkinProvider>({Figure::Settings<ZombieSkinConfig>("zombie", "skins")});

    // The body's scale applies to its children, so the offset is divided by it first: at a scale
    // of 2, 0.7 becomes 0.35 and ends up at 0.7 again. The reach is thus the same for every size.
    Transform& reach = figure.body.AddChild("AttackPoint", Vector3{0, 0.7f, 0.7f} / build.Scale).GetTransform();
    // Without a weapon, STICK merely fills the field, and isCanUseWeapon is what tells the two
    // cases apart. The ordinary attack can hit the fence and humans, the special one humans alone,
    // and both do the same damage from the same point.
    return root.AddComponent<Zombie>(
        {.widgetPoint = &figure.widgetPoint,
         .animationComponent = {&figure.animator},
         .warriorConfig = Figure::Settings<ZombieUnitConfig>(kind, "fight"),
         .isCanUseWeapon = build.Weapon.has_value(),
         .weaponType = build.Weapon.value_or(SimpleWeaponType::STICK),
         .overlapAttack = {.attackPoint = &reach,
                           .damage = build.Damage,
                           .mask = LayerMask::Of(Layer::Fence, Layer::Human)},
         .specialOverlapAttack = {.attackPoint = &reach, .damage = build.Damage, .mask = LayerMask::Of(Layer::Human)},
         .damageVFX = &figure.AddDamageFlash("zombie")});
}

} // namespace fenceline
