#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"
#include "Support/DrawingOrder.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

#include <fmt/format.h>

#include <set>

namespace fenceline {
namespace {

// One rule for the whole screen: nothing that the player reads or taps lies under or over another thing that is drawn,
// on any canvas. A thing is one widget, panel, popup, skill button or bar, with all its own parts.

enum class Kind {
    HudPanel,   ///< One of the HUD's rows, fixed on the screen.
    Skill,      ///< A button of the skill column, or its SKIP.
    Station,    ///< A widget of what stands in the world: a lock, a badge, a machine's bubble, a ring at work.
    Walker,     ///< A character's widget while it is on its way, or in the crowd at the fence.
    Popup,      ///< What rises over the world.
    HudWord,    ///< What a button of the HUD raises: it rises where the button stands, as the map scrolls under it.
    FlyingCoin, ///< On its way to the counter.
    FenceBar,   ///< The fence's number on its gate.
    Opened,     ///< A panel, window or lesson that covers the screen.
};

struct Thing {
    const SceneObject* object;
    Kind kind;
};

/// Where the game puts the view or a player watching the fight keeps it, the first view and the fence; or anywhere else
/// that the player pans to.
enum class View { Set, Panned };

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The word that the speed-up button raises.
constexpr std::string_view SPEED_UP = "SPEED UP";

/// A character's work ring shows only while it stands at its work.
bool IsAtWork(const SceneObject& widget) {
    const auto rings = widget.FindAllInChildren<UIRadialProgressBar>();
    return std::ranges::any_of(rings, [](const UIRadialProgressBar* ring) { return ring->IsActiveAndEnabled(); });
}

/// The things that a holder's children are, by the holder; none for what only holds other holders.
std::optional<Kind> KindUnder(const SceneObject& holder, const SceneObject& child) {
    const std::string_view name = holder.Name();
    if (IsAnyOf(name, {"WidgetLayer_0", "WidgetLayer_1", "WidgetLayer_2"}))
        return child.Name() == "CharacterStatus" && !IsAtWork(child) ? Kind::Walker : Kind::Station;
    if (name == "Popups")
        return child.GetInChildren<Text>().GetText() == SPEED_UP ? Kind::HudWord : Kind::Popup;
    if (name == "Container" && holder.GetTransform().Parent()->Object().Name() == "Skills")
        return Kind::Skill;
    if (IsAnyOf(name, {"Panels", "TopRow", "Buttons"}))
        return Kind::HudPanel;
    if (name == "Rewards")
        return Kind::FlyingCoin;
    if (IsAnyOf(name, {"WidgetLayer_3", "Windows", "GameplayScreen", "HUD"}))
        return Kind::Opened;
    return std::nullopt;
}

Thing ThingOf(const Graphic& graphic) {
    for (const Transform* node = &graphic.GetTransform();; node = node->Parent()) {
        const Transform* holder = node->Parent();
        if (!holder || (node->AsRect() && node->AsRect()->roles.canvas)) // A canvas of its own in the world.
            return {&node->Object(), node->Object().Name() == "HpBar" ? Kind::FenceBar : Kind::Opened};
        if (const std::optional<Kind> kind = KindUnder(holder->Object(), node->Object()))
            return {&node->Object(), *kind};
    }
}

std::optional<Vector3> AnchorOf(const Thing& thing) {
    if (const auto* widget = thing.object->FindComponent<BaseWidget>())
        return widget->TargetPoint();
    return std::nullopt;
}

/// A lock, its badge and the machine beside it belong together, and are drawn to fit.
bool AreOneStation(const Thing& a, const Thing& b) {
    constexpr float STATION_RADIUS = 2.5f;
    const std::optional<Vector3> one = AnchorOf(a);
    const std::optional<Vector3> other = AnchorOf(b);
    return a.kind == Kind::Station && b.kind == Kind::Station && one && other &&
           Vector3Extensions::GetDistanceXZ(*one, *other) < STATION_RADIUS;
}

bool FollowsTheWorld(Kind kind) {
    return kind == Kind::Station || kind == Kind::Walker || kind == Kind::Popup || kind == Kind::FenceBar;
}

/// The overlaps that the rule allows, each with its reason. `under` is drawn first, and `between` is the band between
/// the HUD's rows.
bool IsAllowed(const Thing& under, const Rect& below, const Thing& over, View view, const Rect& between) {
    const auto either = [&](Kind kind) { return under.kind == kind || over.kind == kind; };
    // A coin on its way to the counter passes over whatever lies between, for a moment.
    if (either(Kind::FlyingCoin))
        return true;
    // A character on its way passes over and under what stands and the skills, and a crowd's bars lie on each other:
    // they are only glanced at. The fence's number is read while the crowd is at the gate, so nothing of it lies there.
    if (either(Kind::Walker) && !either(Kind::FenceBar))
        return true;
    // The popups rise from where things happen, and nothing spaces them out.
    const auto isPopup = [](Kind kind) { return kind == Kind::Popup || kind == Kind::HudWord; };
    if (isPopup(under.kind) && isPopup(over.kind))
        return true;
    // The map scrolls under the HUD, so whatever stands in the yard comes under a word that its button raises, for the
    // moment that the word rises, from any view; no place of the yard could keep clear of it.
    if (over.kind == Kind::HudWord && (under.kind == Kind::Station || under.kind == Kind::Walker))
        return true;
    // The player opened it over what lies under it.
    if (over.kind == Kind::Opened)
        return true;
    // The map scrolls under the fixed HUD: what reaches under a row is on its way off the screen, and a pan brings it
    // back. In a view that the player panned to, anything may; the first view and the fence's keep clear what lies
    // wholly between the rows.
    if (over.kind == Kind::HudPanel && FollowsTheWorld(under.kind) &&
        (view == View::Panned || !(between.Contains(below.min) && between.Contains(below.max))))
        return true;
    return AreOneStation(under, over);
}

std::string Named(const Thing& thing) {
    switch (thing.kind) {
    case Kind::Popup:
    case Kind::HudWord: return fmt::format("\"{}\"", thing.object->GetInChildren<Text>().GetText());
    case Kind::FenceBar: return "the fence's number";
    case Kind::Skill: return thing.object->Name() == "SkillButton" ? "a skill" : thing.object->Name();
    case Kind::Station:
        if (const std::optional<Vector3> at = AnchorOf(thing))
            return fmt::format("{} at ({:.1f}, {:.1f})", thing.object->Name(), at->x, at->z);
        break;
    default: break;
    }
    return thing.object->Name();
}

/// A canvas in the world that is drawn with it, such as a table's blueprint, is a part of its picture.
bool IsPartOfTheWorld(const Graphic& graphic) {
    const Canvas* canvas = graphic.Object().FindInParents<Canvas>();
    return canvas && !canvas->IsAmongOverlays();
}

/// Every pair of things that overlap and may not, as "what is under" and "what is over".
std::set<std::string> Overlaps(View view) {
    constexpr float SLIVER = 4; // Rounded corners and outlines may touch.
    const std::vector<DrawnGraphic> drawn = InDrawingOrder();
    const Rect screen{{}, Screen::Get().Size()};
    std::vector<Thing> things;
    std::vector<std::size_t> thingOf;
    std::vector<Rect> rects;
    for (const auto& [graphic, rect] : drawn) {
        if (!rect.Overlaps(screen) || IsPartOfTheWorld(*graphic))
            continue;
        const Thing thing = ThingOf(*graphic);
        if (things.empty() || things.back().object != thing.object)
            things.push_back(thing);
        thingOf.push_back(things.size() - 1);
        rects.push_back(rect);
    }
    Rect between{{0, 0}, screen.max};
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (things[thingOf[i]].kind == Kind::HudPanel) {
            if (rects[i].Center().y > screen.max.y / 2)
                between.max.y = std::min(between.max.y, rects[i].min.y);
            else
                between.min.y = std::max(between.min.y, rects[i].max.y);
        }
    std::set<std::string> faults;
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (thingOf[i] != thingOf[j] && rects[i].Overlaps(rects[j], SLIVER) &&
                !IsAllowed(things[thingOf[i]], rects[i], things[thingOf[j]], view, between))
                faults.insert(fmt::format("{} under {}", Named(things[thingOf[i]]), Named(things[thingOf[j]])));
    return faults;
}

/// Each location as built up halfway through its waves, in a battle at the fence with the skills cooling down, so that
/// SKIP shows: from the first view, the fence, across the yard to the back and at both ends of the sideways pan. In
/// each view every defender's place runs out of ammunition, the zombies at the fence pay for their kills and the boost
/// says that it has started.
class ScreenRule : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ScreenRule() {
        options.size = GetParam();
        KeepTheSkillsCooling();
    }

    /// The views after the first, from where the game first puts it, so call it before looking anywhere.
    std::vector<std::pair<std::string, Vector3>> Views() const {
        const auto& mover = Get<IOverviewCameraTargetMover>();
        const float front = mover.GetNearClampedPosition({0, 0, 100}).z;
        const float back = mover.GetNearClampedPosition({0, 0, -100}).z;
        std::vector<std::pair<std::string, Vector3>> views{{"the fence", FENCE}};
        const auto add = [&](Vector3 view) {
            view = mover.GetNearClampedPosition(view);
            if (std::ranges::none_of(views, [&](const auto& seen) { return seen.second == view; }))
                views.emplace_back(fmt::format("({:.2f}, {:.2f})", view.x, view.z), view);
        };
        // Across the yard, and at both ends of the sideways pan at its front and back.
        for (float z = front; z > back - 2.5f; z -= 3)
            add({0, 0, std::max(z, back)});
        for (const float z : {front, back})
            for (const float side : {-100.0f, 100.0f})
                add({side, 0, z});
        return views;
    }

    void Watch(int location) {
        StartBusyBase(location, true);
        const std::vector<std::pair<std::string, Vector3>> views = Views();
        Look("the first view", View::Set);
        LookAt(FENCE);
        ASSERT_TRUE(PlayUntil([&] { return ZombiesAtTheFence() >= 4; }, 90)) << "no battle at the fence";
        Drag(ScreenPointOf(FindAll<SkillButton>().at(0)->Object()), ScreenPointOf(Vector3{0, 0, 6}), 0.5f);
        for (const auto& [name, view] : views) {
            LookAt(view);
            Play(1); // The camera settles.
            Look(name, view == FENCE ? View::Set : View::Panned);
        }
    }

    /// Every fault seen, with where.
    std::set<std::string> faults;

private:
    /// Until the popups have faded.
    void Look(const std::string& name, View view) {
        for (const IAttackPoint* place : GetInLocation<IMapController>().AttackPoints())
            if (IsOnScreen(place->MyPosition() + UP))
                Get<IPopupManager>().ShowPopup(PopupType::WORLD, place->MyPosition() + UP,
                                               GameConstants::ScreenMsg::NO_AMMO, WHITE);
        // Where the button raises it, which a tap on it would only do while the boost is ready.
        const Vector2 boost = Vector2{Find<SpeedUpButton>().PopupPosition()} / Screen::Get().Size();
        Get<IPopupManager>().ShowPopup(PopupType::UI, {boost, 0}, SPEED_UP, WHITE);
        for (float x = -6.5f; x <= 6.5f; x += 1.3f)
            if (const Vector3 kill{x, 1, 0.8f}; IsOnScreen(kill))
                Get<IRewardManager>().AddCoinWithFlyAnimation(22, kill, true);
        for (int look = 0; look < 10; ++look) {
            for (const std::string& fault : Overlaps(view))
                faults.insert(fmt::format("{}: {}", name, fault));
            Step(6);
        }
    }

    static bool IsOnScreen(const Vector3& point) {
        return Rect{{}, Screen::Get().Size()}.Contains(Vector2{Camera::Main().WorldToScreen(point)});
    }

    int ZombiesAtTheFence() const {
        return static_cast<int>(std::ranges::count_if(FindAll<Zombie>(), [](const Zombie* zombie) {
            const Vector3 at = zombie->GetTransform().Position();
            return zombie->IsAlive() && at.z < 3 && std::abs(at.x) < 7;
        }));
    }

    static constexpr Vector3 FENCE{0, 0, 1};
};

TEST_P(ScreenRule, NothingToReadOrTapLiesUnderOrOverAnotherThing) {
    for (int location = 0; location < static_cast<int>(LoadMainConfig().Level.LocationCount()); ++location) {
        faults.clear();
        Watch(location);
        EXPECT_THAT(faults, testing::IsEmpty()) << "location " << location;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenRule, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

} // namespace
} // namespace fenceline
