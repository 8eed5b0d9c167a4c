#include "Content/UI/HudLayout.h"
#include "Content/UI/Theme.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/GameConstants.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"
#include "Runtime/Gameplay/UI/Reward/CurrencyItemUI.h"
#include "Runtime/Gameplay/UI/Util/FieldEdgeAnchor.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"
#include "Support/DrawingOrder.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <numeric>
#include <ranges>

namespace fenceline {
namespace {

/// The indices of the shipped locations.
auto Locations() { return std::views::iota(0, static_cast<int>(LoadMainConfig().Level.LocationCount())); }

/// Something drawn on the screen, in canvas units.
struct Seen {
    std::string name;
    Rect rect;
    std::optional<Vector3> anchor; ///< The world point that a widget follows.
    bool isCharacters = false;
    bool isPassing = false; ///< A walker's, which may pass over a station on its way.

    /// For a failure: what it is, and where in the yard.
    std::string Named() const {
        return anchor ? fmt::format("{} at ({:.2f}, {:.2f})", name, anchor->x, anchor->z) : name;
    }
};

/// A lock, its badge and the machine beside it belong together, and are drawn to fit; a character at work there
/// stands apart.
bool AreOneStation(const Seen& a, const Seen& b) {
    constexpr float STATION_RADIUS = 2.5f;
    return a.anchor && b.anchor && !a.isCharacters && !b.isCharacters &&
           Vector3Extensions::GetDistanceXZ(*a.anchor, *b.anchor) < STATION_RADIUS;
}

/// By more than a sliver: rounded corners and outlines may touch.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float SLIVER = 4;
    return a.Overlaps(b, SLIVER);
}

bool IsAcrossWithin(const Rect& inner, const Rect& outer) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x;
}

bool IsUpWithin(const Rect& inner, const Rect& outer) {
    return outer.min.y <= inner.min.y && inner.max.y <= outer.max.y;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Where a graphic on a canvas in the world shows on the screen, `size` of it about its middle.
Rect OnScreen(const Graphic& graphic, std::optional<Vector2> size = std::nullopt) {
    const auto& rect = RectTransform::Of(graphic.Object());
    const Rect local = rect.LocalRect();
    const Vector2 half = size.value_or(local.Size()) * 0.5f;
    const Vector3 low = Camera::Main().WorldToScreen(rect.GetTransform().ToWorld({local.Center() - half, 0}));
    const Vector3 high = Camera::Main().WorldToScreen(rect.GetTransform().ToWorld({local.Center() + half, 0}));
    return {glm::min(Vector2{low}, Vector2{high}), glm::max(Vector2{low}, Vector2{high})};
}

bool IsDrawn(const Image& image) { return image.GetSprite() && image.IsShown(); }

bool IsCharacters(const SceneObject& widget) { return widget.Name() == "CharacterStatus"; }

/// A character's work ring shows only while it stands at its work; otherwise it is on its way somewhere.
bool IsPassing(const SceneObject& widget) {
    if (!IsCharacters(widget))
        return false;
    const auto rings = widget.FindAllInChildren<UIRadialProgressBar>();
    return std::ranges::none_of(rings, [](const UIRadialProgressBar* ring) { return ring->IsActiveAndEnabled(); });
}

/// Health bars are left out unless asked for: a horde's overlap, and they are only glanced at.
std::vector<Rect> DrawnRects(const SceneObject& root, bool withHealthBars = false) {
    std::vector<Rect> rects;
    for (const Image* image : root.FindAllInChildren<Image>())
        if (IsDrawn(*image) && (withHealthBars || !image->Object().FindInParents<UIFastAndSlowProgressBar>()))
            rects.push_back(RectTransform::Of(image->Object()).WorldRect());
    return rects;
}

/// Each drawn image of the HUD's fixed panels, by the panel's name.
std::vector<Seen> HudPanels(const IGameplayScreen& screen, bool withHealthBars = false) {
    std::vector<Seen> panels;
    const SceneObject& root = screen.WindowsRoot().Parent()->Object().GetChild("Panels");
    for (const Transform* panel : root.GetTransform().Children())
        for (const Rect& rect : DrawnRects(panel->Object(), withHealthBars))
            panels.push_back({panel->Object().Name(), rect});
    return panels;
}

/// With the skill column, which stands on a layer of its own under the world's widgets: for what must keep clear of
/// it too, such as popups.
std::vector<Seen> HudPanelsAndSkills(const IGameplayScreen& screen) {
    std::vector<Seen> panels = HudPanels(screen, true);
    for (const Rect& rect :
         DrawnRects(screen.WindowsRoot().Parent()->Object().GetChild("Field").GetChild("SkillLayer"), true))
        panels.push_back({"Skills", rect});
    return panels;
}

const SceneObject& FenceBarHolder(const IFence& fence) {
    return dynamic_cast<const Component&>(fence).Object().GetChild("HpBar");
}

/// A canvas in the world, facing the camera: the whole bar, which is the point of it. None once the fence has fallen.
std::optional<Seen> FenceBar(const IFence& fence) {
    const SceneObject& holder = FenceBarHolder(fence);
    std::optional<Rect> drawn;
    for (const Image* image : holder.FindAllInChildren<Image>())
        if (IsDrawn(*image))
            drawn = drawn ? Union(*drawn, OnScreen(*image)) : OnScreen(*image);
    if (!holder.IsActive() || !drawn)
        return std::nullopt;
    return Seen{"FenceBar", *drawn};
}

/// The label on the fence's bar.
Rect FenceNumber(const IFence& fence) {
    const Text& label = *FenceBarHolder(fence).FindAllInChildren<Text>().at(0);
    return OnScreen(label, label.PreferredSize());
}

/// A popup's letters against every panel of the HUD, the skill column and its SKIP among them; and, when what it rises
/// from stands wholly in sight, against the screen's edges. It may pass under the fence's number, which is drawn over
/// it.
void ExpectClear(const PopupText& popup, const std::vector<Seen>& hud, bool isInFromTheEdge) {
    const Rect letters = popup.Letters();
    SCOPED_TRACE(fmt::format("\"{}\" from {:.0f}, {:.0f} to {:.0f}, {:.0f}",
                             popup.Object().GetInChildren<Text>().GetText(), letters.min.x, letters.min.y,
                             letters.max.x, letters.max.y));
    for (const Seen& panel : hud)
        EXPECT_FALSE(Overlap(letters, panel.rect)) << "under " << panel.name;
    EXPECT_TRUE(!isInFromTheEdge || IsAcrossWithin(letters, {{}, Screen::Get().Size()})) << "cut off";
}

/// Where a survivor standing at that point is drawn, from the feet to the top of the hair.
Rect SurvivorAt(const Vector3& feet) {
    const Camera& camera = Camera::Main();
    const Vector3 side = camera.GetTransform().Right() * 0.5f;
    const Vector2 low{camera.WorldToScreen(feet - side)};
    const Vector2 high{camera.WorldToScreen(feet + side + Vector3{0, 2.1f, 0})};
    return {glm::min(low, high), glm::max(low, high)};
}

bool IsWhollyInSight(const Rect& rect) {
    const Rect screen{{}, Screen::Get().Size()};
    return IsAcrossWithin(rect, screen) && IsUpWithin(rect, screen);
}

/// Walks the shipped locations at the sizes of the phones that matter, with the camera swept from the battlefield to
/// the back of the yard, and looks at what the player has to read or tap.
class Coverage : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    Coverage() {
        KeepThePeace();
        options.size = GetParam();
    }

    /// Whether the fixed widgets of different stations (locks, badges, machines' bubbles, the counter's icons, the
    /// rings of those at work) are checked against each other, beside the panels.
    bool checksEachOther = false;

    void WalkTheCampaign() {
        for (const int location : Locations())
            for (const bool isBuilt : {false, true})
                Walk(location, isBuilt);
    }

private:
    void Walk(int location, bool isBuilt) {
        GameStateData save = SaveAtLocation(location);
        save.Locations[location].Currency = 1'000'000; // Every badge is lit.
        Start(save);
        if (isBuilt) {
            LocationData& saved = save.Locations[location];
            saved.StoreData.Zones.assign(
                FindAll<ProductZone>().size(),
                {.Level = 1, .IsOpened = true, .TableStatus = {static_cast<int>(CraftProductTable::State::Active)}});
            saved.ProductionData.Mines.assign(FindAll<ResourceSourceBase>().size(), {.Level = 1, .IsOpened = true});
            saved.ProductionData.Miner.Miners = 2; // Two at the mine that every recipe starts from.
            Start(save);
        }
        Play(4); // The miners get to work.
        for (float z = 12; z > -34; z -= 3) {
            LookAt({0, 0, z});
            Play(0.4f);
            Check(fmt::format("location {}{} looking at z {}", location, isBuilt ? " built" : "", z));
        }
    }

    void Check(const std::string& where) {
        SCOPED_TRACE(where);
        const Vector2 screen = Screen::Get().Size();
        const Rect playArea{{0, HudLayout::BOTTOM_ROW_HEIGHT}, {screen.x, screen.y - HudLayout::TOP_ROW_DEPTH}};

        const std::vector<Seen> panels = HudPanels(Get<IGameplayScreen>());

        std::vector<Seen> widgets;
        auto& layers = Get<ITutorGameplayScreen>();
        for (Transform* layer : {&layers.WidgetLayer_0(), &layers.WidgetLayer_1(), &layers.WidgetLayer_2()})
            for (const Transform* widget : layer->Children()) {
                const std::vector<Rect> rects = DrawnRects(widget->Object());
                const auto* follower = widget->Object().FindComponent<BaseWidget>();
                if (!rects.empty())
                    widgets.push_back({widget->Object().Name(),
                                       std::accumulate(rects.begin(), rects.end(), rects[0], Union),
                                       follower ? std::optional{follower->TargetPoint()} : std::nullopt,
                                       IsCharacters(widget->Object()), IsPassing(widget->Object())});
            }
        if (const std::optional<Seen> bar = FenceBar())
            widgets.push_back(*bar);

        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const Seen& widget = widgets[i];
            // Half under a row at the top or bottom of the screen, it is on its way off the screen.
            if (!IsUpWithin(widget.rect, playArea))
                continue;
            for (const Seen& panel : panels)
                EXPECT_FALSE(Overlap(widget.rect, panel.rect)) << widget.Named() << " under " << panel.name;
            // With the camera in the middle of the yard, no station's widget lies off its sides.
            EXPECT_TRUE(widget.isCharacters || IsAcrossWithin(widget.rect, playArea))
                << widget.Named() << " off the side, from " << widget.rect.min.x << " to " << widget.rect.max.x;
            for (std::size_t j = i + 1; j < widgets.size() && checksEachOther && !widget.isPassing; ++j)
                if (IsUpWithin(widgets[j].rect, playArea) && !widgets[j].isPassing &&
                    !AreOneStation(widget, widgets[j]))
                    EXPECT_FALSE(Overlap(widget.rect, widgets[j].rect))
                        << widget.Named() << " and " << widgets[j].Named();
        }
    }

    std::optional<Seen> FenceBar() const { return fenceline::FenceBar(GetInLocation<IFence>()); }
};

TEST_P(Coverage, NothingToReadOrTapIsUnderTheHudsPanels) { WalkTheCampaign(); }

// What stands at one place is checked, a miner at work too: a walker's bubble may pass over a station for a moment.
TEST_P(Coverage, NoStationsWidgetCoversAnothers) {
    checksEachOther = true;
    WalkTheCampaign();
}

// The column stands on the battlefield's edge, and the first view of a location shows only a strip of the battlefield.
TEST_P(Coverage, TheSkillsAreInSightAtTheFirstViewOfEveryLocation) {
    for (const int location : Locations()) {
        StartAt(location);
        Play(2);
        const FieldEdgeAnchor& column = Find<FieldEdgeAnchor>();
        const RectTransform& rect = RectTransform::Of(column.Object());
        EXPECT_FALSE(DrawnRects(column.Object()).empty()) << "location " << location;
        EXPECT_LE(rect.WorldRect().max.y, Screen::Get().SafeArea().max.y) << "location " << location;
    }
}

// The HUD against what the first view of a location shows: the fence's defenders and the zones to buy first.

/// The band between the top and bottom rows, as drawn.
Rect BetweenTheRows(const std::vector<Seen>& panels) {
    const Vector2 screen = Screen::Get().Size();
    Rect between{{0, 0}, screen};
    for (const Seen& panel : panels)
        if (panel.rect.Center().y > screen.y / 2)
            between.max.y = std::min(between.max.y, panel.rect.min.y);
        else
            between.min.y = std::max(between.min.y, panel.rect.max.y);
    return between;
}

TEST_P(Coverage, NoPanelCoversADefenderOrAZoneToBuyAtTheFirstView) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        StartAt(location);
        const std::vector<Seen> panels = HudPanels(Get<IGameplayScreen>());

        // The defenders come along the fence from either end to their places, so the row is kept clear from side
        // to side of the screen.
        const std::vector<IAttackPoint*>& places = GetInLocation<IMapController>().AttackPoints();
        ASSERT_FALSE(places.empty());
        std::vector<Seen> seen{{"the defenders' row", SurvivorAt(places[0]->MyPosition())}};
        for (const IAttackPoint* place : places)
            seen[0].rect = Union(seen[0].rect, SurvivorAt(place->MyPosition()));
        seen[0].rect.min.x = 0;
        seen[0].rect.max.x = Screen::Get().Size().x;
        auto& layers = Get<ITutorGameplayScreen>();
        for (Transform* layer : {&layers.WidgetLayer_0(), &layers.WidgetLayer_1(), &layers.WidgetLayer_2()})
            for (const Transform* widget : layer->Children()) {
                const std::string& name = widget->Object().Name();
                const std::vector<Rect> rects = DrawnRects(widget->Object());
                if ((name == "ZoneLock" || name == "MineLock") && !rects.empty())
                    seen.push_back({name, std::accumulate(rects.begin(), rects.end(), rects[0], Union),
                                    widget->Object().GetComponent<BaseWidget>().TargetPoint()});
            }
        ASSERT_GT(seen.size(), 1U);

        // What lies off a tall phone's sides, or with its middle under a row, is further along the yard than the view.
        const Rect view = BetweenTheRows(panels);
        for (const Seen& thing : seen)
            if (view.Contains(thing.rect.Center()))
                for (const Seen& panel : panels)
                    EXPECT_FALSE(Overlap(thing.rect, panel.rect)) << thing.Named() << " under " << panel.name;
    }
}

// In every location, the card that shows its name at the start covers none of the skill buttons.
TEST_P(Coverage, TheTitleCardLeavesTheSkillsInSight) {
    for (const int location : Locations()) {
        StartAt(location);
        const SceneObject& screen = Get<IGameplayScreen>().WindowsRoot().Parent()->Object();
        const SceneObject& card = screen.GetChild("TitleCard").GetChild("Card");
        const std::vector<Rect> skills = DrawnRects(screen.GetChild("Field").GetChild("SkillLayer").GetChild("Skills"));
        ASSERT_FALSE(skills.empty());
        for (const Image* part : card.FindAllInChildren<Image>()) // Faded out by now, but in its place.
            for (const Rect& skill : skills)
                EXPECT_FALSE(Overlap(RectTransform::Of(part->Object()).WorldRect(), skill))
                    << "location " << location << ": " << part->Object().Name() << " over a skill";
    }
}

// The skill column and its SKIP against what the player watches over a battle.

/// A battle at its height with the cooldown's SKIP showing, watched from the first view, from the fence and from as
/// far over the battlefield as the view goes, each at both ends of the sideways pan.
class SkillColumnClearance : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    SkillColumnClearance() {
        options.size = GetParam();
        KeepTheSkillsCooling();
    }

    /// From where the game first puts the view, so call it before looking anywhere.
    std::vector<Vector3> Views() const {
        const Camera& camera = Camera::Main();
        const Vector3 first = *Plane{}.Intersect(camera.ScreenPointToRay(Screen::Get().Size() * 0.5f));
        const auto& mover = Get<IOverviewCameraTargetMover>();
        std::vector<Vector3> views;
        for (const float z : {first.z, FENCE.z, mover.GetNearClampedPosition({0, 0, 100}).z})
            for (const float side : {-100.0f, 100.0f})
                views.push_back(mover.GetNearClampedPosition({side, 0, z}));
        return views;
    }

    void FireASkill() {
        LookAt(FENCE);
        Drag(ScreenPointOf(FindAll<SkillButton>().at(0)->Object()), ScreenPointOf(Vector3{0, 0, 6}), 0.5f);
        Play(0.5f);
        ASSERT_FALSE(FindAll<SkipCooldownButton>().empty()) << "no skip button";
    }

    /// Each skill with its ring, and the skip button.
    std::vector<Seen> Column() const {
        std::vector<Seen> parts;
        for (const SkillButton* button : FindAll<SkillButton>())
            parts.push_back({"a skill", RectTransform::Of(*button->Object().FindChild("RingTrack")).WorldRect()});
        for (const SkipCooldownButton* skip : FindAll<SkipCooldownButton>())
            for (const Rect& rect : DrawnRects(skip->Object()))
                parts.push_back({"SKIP", rect});
        return parts;
    }

    /// Where those in the defenders' row stand.
    std::vector<Vector3> Standing() const {
        const Bounds& row = GetInLocation<IMapController>().NavigationAreaSettings().DefenderAttackArea;
        std::vector<Vector3> feet;
        for (const Survivor* survivor : FindAll<Survivor>())
            if (const Vector3 at = survivor->GetTransform().Position(); row.Contains({at.x, row.center.y, at.z}))
                feet.push_back(at);
        return feet;
    }

    /// Every defender's place, and each place as far back as a defender stands from it, and every widget of the world
    /// that stands at its station and lies between the rows.
    void ExpectClearOfTheColumn() {
        const std::vector<Seen> column = Column();
        for (const Vector3& feet : Standing())
            deepestStand = std::min(deepestStand, feet.z);
        std::vector<Vector3> defenders;
        for (const IAttackPoint* place : GetInLocation<IMapController>().AttackPoints())
            for (const float z : {place->MyPosition().z, std::min(place->MyPosition().z, deepestStand)})
                defenders.push_back({place->MyPosition().x, 0, z});
        for (const Vector3& feet : defenders)
            for (const Seen& part : column)
                EXPECT_FALSE(Overlap(part.rect, SurvivorAt(feet)))
                    << part.name << " over a defender at (" << feet.x << ", " << feet.z << ")";
        const Vector2 screen = Screen::Get().Size();
        const Rect playArea{{0, HudLayout::BOTTOM_ROW_HEIGHT}, {screen.x, screen.y - HudLayout::TOP_ROW_DEPTH}};
        auto& layers = Get<ITutorGameplayScreen>();
        for (Transform* layer : {&layers.WidgetLayer_0(), &layers.WidgetLayer_1(), &layers.WidgetLayer_2()})
            for (const Transform* widget : layer->Children()) {
                const std::vector<Rect> rects = DrawnRects(widget->Object());
                if (rects.empty() || IsPassing(widget->Object()))
                    continue;
                const Rect drawn = std::accumulate(rects.begin(), rects.end(), rects[0], Union);
                if (!IsUpWithin(drawn, playArea))
                    continue;
                for (const Seen& part : column)
                    EXPECT_FALSE(Overlap(part.rect, drawn)) << part.name << " over " << widget->Object().Name();
            }
    }

    /// The least z at which a defender has been seen standing in its row: a little behind its place.
    float deepestStand = 0;

    static constexpr Vector3 FENCE{0, 0, 1};
};

TEST_P(SkillColumnClearance, TheSkillsCoverNoDefenderAndNoStationsWidget) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        deepestStand = 0;
        StartBusyBase(location, true);
        const std::vector<Vector3> views = Views();
        ASSERT_TRUE(PlayUntil([&] { return FindAll<Zombie>().size() >= 8; }, 90)) << "no battle";
        ASSERT_TRUE(PlayUntil([&] { return !Standing().empty(); }, 60)) << "no defender";
        FireASkill();
        for (int look = 0; look < 40; ++look) {
            for (const Vector3& view : views) {
                LookAt(view);
                SCOPED_TRACE(fmt::format("looking at ({:.2f}, {:.2f})", view.x, view.z));
                ExpectClearOfTheColumn();
            }
            Play(0.25f);
        }
    }
}

// As a defender runs dry, its word rises from over its head: from the fence's ends too, and with the map panned.
TEST_P(SkillColumnClearance, NoAmmoRisesClearOfTheSkills) {
    KeepThePeace();
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        StartAt(location);
        const std::vector<Vector3> views = Views();
        FireASkill();
        for (const Vector3& view : views) {
            LookAt(view);
            SCOPED_TRACE(fmt::format("looking at ({:.2f}, {:.2f})", view.x, view.z));
            for (const IAttackPoint* place : GetInLocation<IMapController>().AttackPoints()) {
                const Vector3 over = place->MyPosition() + UP;
                if (!Rect{{}, Screen::Get().Size()}.Contains(Vector2{Camera::Main().WorldToScreen(over)}))
                    continue;
                Get<IPopupManager>().ShowPopup(PopupType::WORLD, over, GameConstants::ScreenMsg::NO_AMMO, WHITE);
                while (!FindAll<PopupText>().empty()) {
                    for (const PopupText* popup : FindAll<PopupText>())
                        for (const Seen& part : Column())
                            EXPECT_FALSE(popup->Object().GetInChildren<Text>().Alpha() >= 0.5f &&
                                         Overlap(popup->Letters(), part.rect))
                                << "\"No ammo\" from x " << over.x << " over " << part.name;
                    Play(0.1f);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SkillColumnClearance, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

class HudSize : public GameTest {
protected:
    HudSize() { KeepThePeace(); }

    /// How much of the screen's height the top and bottom rows take together.
    float RowsShareAt(glm::ivec2 size) {
        StartAt(0, size);
        return 1 - BetweenTheRows(HudPanels(Get<IGameplayScreen>())).Size().y / Screen::Get().Size().y;
    }
};

// A tablet's screen is shorter for its width than a phone's, and the HUD leaves it as much of the battle.
TEST_F(HudSize, TheRowsTakeNoMoreOfATabletsHeightThanOfAPhones) {
    const float phone = RowsShareAt({540, 960});
    EXPECT_GT(phone, 0.1f);
    for (const glm::ivec2& tablet : SCREEN_SHAPES)
        if (IsWiderThanNineBySixteen(tablet))
            EXPECT_LE(RowsShareAt(tablet), phone + 0.005f) << tablet.x << "x" << tablet.y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, Coverage, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

// What rises over the battle, and what the zombies drop, where the defenders stand.

/// A coin on the ground, as wide as it looks.
Rect CoinOnScreen(const LootCoin& coin) {
    constexpr float RADIUS = 0.5f;
    const Vector3 middle = coin.MyPosition() + UP * 0.4f;
    const Vector2 centre{Camera::Main().WorldToScreen(middle)};
    const float half = glm::length(
        Vector2{Camera::Main().WorldToScreen(middle + Camera::Main().GetTransform().Right() * RADIUS)} - centre);
    return {centre - half, centre + half};
}

bool IsOnScreen(const Vector3& point) {
    return Rect{{}, Screen::Get().Size()}.Contains(Vector2{Camera::Main().WorldToScreen(point)});
}

/// With the view where the game puts it during a battle, and where a player watching the fence keeps it, at the
/// three shapes of screen: no popup that starts in sight lies under the HUD or, risen from what is wholly in sight,
/// off the screen; and no coin in front of the fence lies under the HUD or hidden under the fence's number.
class FenceCoverage : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    FenceCoverage() {
        KeepThePeace();
        options.size = GetParam();
    }

    /// From the first view too, unless `isFromTheFenceOnly`.
    void WalkTheCampaign(const std::function<void()>& check, bool isFromTheFenceOnly = false) {
        for (const int location : Locations()) {
            StartAt(location);
            for (const auto& [view, seen] : {std::pair{"the start", std::optional<Vector3>{}}, {"the fence", FENCE}}) {
                if (!seen && isFromTheFenceOnly)
                    continue;
                if (seen)
                    LookAt(*seen);
                SCOPED_TRACE(fmt::format("location {} from {}", location, view));
                check();
            }
        }
    }

    /// Those in sight, until they fade, risen from what stands at `from`. Two that rise from one point start at two
    /// random offsets within one spread, so they are not checked against each other.
    void WatchPopups(const std::string& what, const Vector3& from) {
        SCOPED_TRACE(what);
        const bool isInFromTheEdge = IsWhollyInSight(SurvivorAt(from));
        const std::vector<Seen> hud = Hud();
        // As drawn: the frame lays out their letters after they are shown.
        for (Step(); !FindAll<PopupText>().empty(); Play(0.1f))
            for (const PopupText* popup : FindAll<PopupText>())
                if (popup->Object().GetInChildren<Text>().Alpha() >= 0.5f)
                    ExpectClear(*popup, hud, isInFromTheEdge);
    }

    std::vector<Seen> Hud() const { return HudPanelsAndSkills(Get<IGameplayScreen>()); }

    Rect FenceNumber() const { return fenceline::FenceNumber(GetInLocation<IFence>()); }

    /// Zombies at the fence, along its whole length.
    static std::vector<Vector3> AtTheFence() {
        std::vector<Vector3> zombies;
        for (float x = -6.5f; x <= 6.5f; x += 1.3f)
            zombies.push_back({x, 0, 0.8f});
        return zombies;
    }

    static constexpr Vector3 FENCE{0, 0, 1};
};

TEST_P(FenceCoverage, NoAmmoOverEveryDefendersPlaceCanBeRead) {
    WalkTheCampaign([this] {
        for (const IAttackPoint* point : GetInLocation<IMapController>().AttackPoints()) {
            const Vector3 over = point->MyPosition() + UP;
            if (!IsOnScreen(over))
                continue;
            Get<IPopupManager>().ShowPopup(PopupType::WORLD, over, GameConstants::ScreenMsg::NO_AMMO, WHITE);
            WatchPopups(fmt::format("No ammo at x {:.2f}", over.x), point->MyPosition());
        }
    });
}

// The word rises from beside the button, where the skill column may come down to the bottom row at the first view.
TEST_P(FenceCoverage, SpeedUpRisesClearOfEveryPanel) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        StartAt(location);
        Tap(Find<SpeedUpButton>());
        ASSERT_FALSE(FindAll<PopupText>().empty());
        while (!FindAll<PopupText>().empty()) {
            ExpectClear(Find<PopupText>(), Hud(), true);
            Play(0.1f);
        }
    }
}

// Two kills at one place pay twice.
TEST_P(FenceCoverage, KillRewardsAtTheFenceCanBeRead) {
    WalkTheCampaign([this] {
        for (const Vector3& zombie : AtTheFence()) {
            if (!IsOnScreen(zombie + UP))
                continue;
            Get<IRewardManager>().AddCoinWithFlyAnimation(22, zombie + UP, true);
            Get<IRewardManager>().AddCoinWithFlyAnimation(22, zombie + UP, true);
            WatchPopups(fmt::format("+22 twice at x {:.2f}", zombie.x), zombie);
        }
    });
}

// The first view shows only a strip of the battlefield, and the skills must stand on it: a coin may land under them
// until the player looks at the fight.
TEST_P(FenceCoverage, CoinsDroppedAtTheFenceLeaveItsNumberAndTheHudClear) {
    WalkTheCampaign(
        [this] {
            const Bounds& habitat = GetInLocation<IMapController>().NavigationAreaSettings().HabitatArea;
            for (const Vector3& zombie : AtTheFence())
                for (int drop = 0; drop < 4; ++drop)
                    Get<IItemGenerator>().CreateLootCoin(zombie + UP).Jump(habitat);
            Play(0.6f);
            const Rect number = FenceNumber();
            const std::vector<Seen> hud = Hud();
            for (const LootCoin* coin : FindAll<LootCoin>()) {
                if (!IsOnScreen(coin->MyPosition()))
                    continue;
                const Rect rect = CoinOnScreen(*coin);
                const std::string where =
                    fmt::format("coin at ({:.2f}, {:.2f})", coin->MyPosition().x, coin->MyPosition().z);
                EXPECT_FALSE(Overlap(rect, number)) << where << " under the fence's number";
                for (const Seen& panel : hud)
                    EXPECT_FALSE(Overlap(rect, panel.rect)) << where << " under " << panel.name;
            }
        },
        true);
}

/// A battle at its height, through the real game: a built base halfway through its waves, the view on the fence, the
/// coins that the zombies drop tapped into flight and a skill fired, so that the cooldown's SKIP shows. What rises
/// over the battle lies under the HUD, so none of it may be where a panel of the HUD is; and the fence's bar stands
/// clear of the HUD at the first view and at the fence, and of the spots behind the fence where survivors wait and
/// their boxes stand.
class BusyBattle : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    BusyBattle() { options.size = GetParam(); }

    void Watch(int location) {
        StartBusyBase(location);
        CheckTheFenceBar("the first view");

        LookAt(FENCE);
        ASSERT_TRUE(PlayUntil([&] { return ZombiesAtTheFence() >= 4; }, 90)) << "no battle at the fence";
        Drag(ScreenPointOf(FindAll<SkillButton>().at(0)->Object()), ScreenPointOf(Vector3{0, 0, 6}));
        LookAt(FENCE);

        bool sawSkip = false;
        int popupsSeen = 0;
        coinsTurned = 0;
        for (int look = 0; look < 100; ++look) {
            if (look % 5 == 0) // A player collects what lands in sight.
                for (const LootCoin* coin : FindAll<LootCoin>())
                    if (IsOnScreen(coin->MyPosition())) {
                        Tap(*coin);
                        break;
                    }
            sawSkip |= Find<SkipCooldownButton>().IsActiveAndEnabled();
            popupsSeen += CheckPopups();
            CheckTheFenceBar("the fence");
            for (int frame = 0; frame < 6; ++frame) {
                Step();
                coinsTurned += CountCoinsTurning();
            }
        }
        EXPECT_TRUE(sawSkip);
        EXPECT_GT(coinsTurned, 0);
        EXPECT_GT(popupsSeen, 0);
    }

private:
    int ZombiesAtTheFence() const {
        return static_cast<int>(std::ranges::count_if(FindAll<Zombie>(), [](const Zombie* zombie) {
            const Vector3 at = zombie->GetTransform().Position();
            return zombie->IsAlive() && at.z < 3 && std::abs(at.x) < 7;
        }));
    }

    /// Those in sight that have not yet faded: how many. Which of them rose from something at the screen's edge is
    /// not known here.
    int CheckPopups() const {
        const std::vector<Seen> hud = HudPanelsAndSkills(Get<IGameplayScreen>());
        int seen = 0;
        for (const PopupText* popup : FindAll<PopupText>())
            if (popup->Object().GetInChildren<Text>().Alpha() >= 0.5f) {
                ++seen;
                ExpectClear(*popup, hud, false);
            }
        return seen;
    }

    /// A coin flies down from where it was earned, turns and flies to the counter, over the fence's number too, as
    /// it passes over the balance. How many turned this frame.
    int CountCoinsTurning() {
        int turned = 0;
        std::map<const CurrencyItemUI*, Flight> flights;
        for (const CurrencyItemUI* coin : FindAll<CurrencyItemUI>()) {
            const Rect rect = RectTransform::Of(coin->Object()).WorldRect();
            Flight& flight = flights[coin] = _flights.contains(coin) ? _flights[coin] : Flight{rect, false};
            if (rect.min.y < flight.last.min.y)
                flight.hasTurned = false;
            else if (rect.min.y > flight.last.min.y && !flight.hasTurned) {
                ++turned;
                flight.hasTurned = true;
            }
            flight.last = rect;
        }
        _flights = std::move(flights);
        return turned;
    }

    void CheckTheFenceBar(const char* view) const {
        const std::optional<Seen> bar = FenceBar(GetInLocation<IFence>());
        ASSERT_TRUE(bar) << view;
        for (const Seen& panel : HudPanelsAndSkills(Get<IGameplayScreen>()))
            EXPECT_FALSE(Overlap(bar->rect, panel.rect)) << "the fence's bar under " << panel.name << " at " << view;
        for (const Vector3& spot : SpotsBehindTheFence())
            EXPECT_FALSE(Overlap(bar->rect, SurvivorAt(spot)))
                << "the fence's bar over (" << spot.x << ", " << spot.z << ") at " << view;
    }

    /// Where survivors wait, and the first of their boxes, which may stand a unit apart from there along x.
    static std::vector<Vector3> SpotsBehindTheFence() {
        std::vector<Vector3> spots;
        for (const float x : {-4.0f, 4.0f})
            for (const float z : {-2.5f, -3.3f, -4.1f, -4.9f})
                spots.push_back({x, 0, z});
        for (float x = 0; x <= 3; ++x)
            spots.push_back({x, 0, -3});
        return spots;
    }

    struct Flight {
        Rect last;
        bool hasTurned;
    };
    std::map<const CurrencyItemUI*, Flight> _flights;
    int coinsTurned = 0;

    static constexpr Vector3 FENCE{0, 0, 1};
};

TEST_P(BusyBattle, NothingThatRisesOverTheBattleLiesUnderTheHudsRowsAndTheFencesBarIsInSight) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        Watch(location);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BusyBattle, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

INSTANTIATE_TEST_SUITE_P(Shapes, FenceCoverage, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

// The fence's number on the gate, with nothing drawn over its digits, and the wave title on a plate of its own.

/// What is drawn over the fence's number, beside the bar's own parts, but a coin on its way to the counter: that passes
/// over for a moment, as it passes over the balance.
std::vector<std::string> WhatCoversTheFencesNumber(const IFence& fence) {
    const SceneObject& bar = FenceBarHolder(fence);
    const Text* label = bar.FindAllInChildren<Text>().at(0);
    const Rect number = FenceNumber(fence);
    std::vector<std::string> covers;
    bool isOverIt = false;
    for (const auto& [graphic, rect] : InDrawingOrder()) {
        const SceneObject& object = graphic->Object();
        if (graphic == label)
            isOverIt = true;
        else if (isOverIt && Overlap(rect, number) && !object.FindInParents<CurrencyItemUI>() &&
                 !object.GetTransform().IsInside(bar.GetTransform()))
            covers.push_back(PathOf(object));
    }
    return covers;
}

/// Where the gate stands on the screen, from the foot of its doors to their top.
Rect GateOnScreen() {
    constexpr float HALF_WIDTH = 1.2f;
    constexpr float HEIGHT = 1.1f;
    constexpr float FRONT = -0.4f;
    const Vector2 low{Camera::Main().WorldToScreen({-HALF_WIDTH, 0, FRONT})};
    const Vector2 high{Camera::Main().WorldToScreen({HALF_WIDTH, HEIGHT, FRONT})};
    return {glm::min(low, high), glm::max(low, high)};
}

/// How the busy battle looks when the player looks along the fence, as far each way as the view goes, and sweeps the
/// view from the battlefield back over the yard.
std::vector<Vector3> ViewsAlongTheFence(const IMapController& map) {
    const Bounds bounds = map.GetBounds({});
    const float side = bounds.Size().x; // The view may go the box's whole size to each side of its centre.
    std::vector<Vector3> views;
    for (const float x : {bounds.center.x, bounds.center.x - side, bounds.center.x + side})
        for (const float z : {1.0f, 3.0f, -1.0f, -3.0f, -5.0f})
            views.push_back({x, 0, z});
    return views;
}

// Each look at a view along the fence checks the number: while it is in sight between the rows, it stands on the gate
// and nothing of the world's widgets, the popups or the HUD lies over its digits. From the fence it is always in sight.
TEST_P(BusyBattle, NothingIsDrawnOverTheFencesNumberOnItsGateWhereverTheViewIsAlongTheFence) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        Watch(location);
        const IFence& fence = GetInLocation<IFence>();
        for (const Vector3& view : ViewsAlongTheFence(GetInLocation<IMapController>())) {
            SCOPED_TRACE(fmt::format("looking at ({}, {})", view.x, view.z));
            LookAt(view);
            for (int look = 0; look < 8; ++look) {
                if (look % 4 == 0) // A player collects what lands in sight.
                    for (const LootCoin* coin : FindAll<LootCoin>())
                        if (IsOnScreen(coin->MyPosition())) {
                            Tap(*coin);
                            break;
                        }
                const Rect number = FenceNumber(fence);
                const bool isInSight = IsAcrossWithin(number, {{}, Screen::Get().Size()}) &&
                                       IsUpWithin(number, BetweenTheRows(HudPanels(Get<IGameplayScreen>())));
                ASSERT_TRUE(isInSight || view.z != 1) << "the number is out of sight from the fence";
                if (isInSight) {
                    EXPECT_TRUE(GateOnScreen().Contains(number.Center())) << "the number stands off the gate";
                    EXPECT_THAT(WhatCoversTheFencesNumber(fence), testing::IsEmpty());
                }
                Step(6);
            }
        }
    }
}

// A popup that rises under the panels beside the wave title, such as a kill's "+33", shows nothing there: the title
// has a plate of its own, and the plate hides what is under it. The picture around the letters is the same with a
// row of popups all over the top row and without.
TEST_P(BusyBattle, NothingUnderThePanelsShowsBesideTheWaveTitle) {
    for (const int location : Locations()) {
        SCOPED_TRACE(fmt::format("location {}", location));
        Watch(location);
        const SceneObject& panel = Get<IGameplayScreen>().WindowsRoot().Parent()->Object().GetChild("BattlePanel");
        const auto texts = panel.FindAllInChildren<Text>();
        const auto title =
            std::ranges::find_if(texts, [](const Text* text) { return text->GetText().starts_with("WAVE"); });
        ASSERT_NE(title, texts.end()) << "no wave's title";
        // Beside the letters: along their line, about as far as a letter's width from them.
        const Rect letters = ScreenRectOf(**title, false);
        const Vector2 beside{0.4f * letters.Size().y, 0};
        const Rect around{glm::max(letters.min - beside, Vector2{}),
                          glm::min(letters.max + beside, Screen::Get().Size())};

        const Bitmap clear = session->Capture();
        const Vector2 screen = Screen::Get().Size();
        for (float x = around.min.x; x <= around.max.x; x += 60)
            for (float y = around.min.y; y <= around.max.y; y += 40)
                Get<IPopupManager>().ShowPopup(PopupType::UI, {Vector2{x, y} / screen, 0}, "+33", Theme::GOLD);
        const Bitmap under = session->Capture();

        int shown = 0;
        for (float y = around.min.y; y < around.max.y; ++y)
            for (float x = around.min.x; x < around.max.x; ++x) {
                const glm::ivec2 pixel{Screen::Get().ToWindow({x, y})};
                shown += clear.At(pixel.x, pixel.y) != under.At(pixel.x, pixel.y);
            }
        EXPECT_EQ(shown, 0) << "pixels about the title \"" << (*title)->GetText() << "\" show the popups under it";
        Play(1); // The popups fade.
    }
}

} // namespace
} // namespace fenceline
