#include "Engine/Platform/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

/// Dusty Diner, where four miners can work at one mine.
constexpr int DINER = 1;
constexpr int ITS_MINERS = 4;

/// The rings of the miners at work, on a small phone.
class WorkRing : public GameTest {
protected:
    WorkRing() {
        KeepThePeace();
        options.size = {540, 960};
    }

    void StartWithAllMinersAtTheIronMine() {
        GameStateData save = SaveAtLocation(DINER);
        StartAt(DINER);
        LocationData& saved = save.Locations[DINER];
        // Its gun zone, which needs only iron.
        saved.StoreData.Zones.assign(FindAll<ProductZone>().size(), {});
        saved.StoreData.Zones[0] = {
            .Level = 1, .IsOpened = true, .TableStatus = {static_cast<int>(CraftProductTable::State::Active)}};
        saved.ProductionData.Miner.Miners = ITS_MINERS;
        Start(save);
        LookAt(Find<ResourceSourceBase>().MyPosition());
    }

    /// `from` of the way through their work, so as to have turned to face it.
    std::vector<const UIRadialProgressBar*> RingsAtWork(float from = 0) const {
        std::vector<const UIRadialProgressBar*> rings;
        for (const Transform* widget : Get<ITutorGameplayScreen>().WidgetLayer_0().Children())
            if (widget->Object().Name() == "CharacterStatus")
                for (const UIRadialProgressBar* ring : widget->Object().FindAllInChildren<UIRadialProgressBar>())
                    if (ring->IsActiveAndEnabled() && ring->CurrentValue() >= from)
                        rings.push_back(ring);
        return rings;
    }

    /// The ring and its figures, which may run over its sides.
    static Rect Drawn(const UIRadialProgressBar& ring) {
        const Text& label = ring.Object().GetInChildren<Text>();
        const Rect box = RectTransform::Of(label.Object()).WorldRect();
        const Vector2 half = glm::min(label.PreferredSize(), box.Size()) * 0.5f;
        const Rect disc = RectTransform::Of(ring.Object()).WorldRect();
        return {glm::min(disc.min, box.Center() - half), glm::max(disc.max, box.Center() + half)};
    }

    /// In the window's pixels.
    static float PixelsOf(float canvasUnits) { return canvasUnits * Screen::Get().Viewport().Size().x / Screen::WIDTH; }
};

TEST_F(WorkRing, AMinersPercentIsAsTallAsTheOtherFiguresOverTheYard) {
    // The machines' counts and the recipes' figures are drawn some 11 pixels tall here.
    constexpr float READABLE = 10;
    StartWithAllMinersAtTheIronMine();
    ASSERT_TRUE(PlayUntil([&] { return !RingsAtWork().empty(); }));
    Play(1); // Well into its work, at a figure of two digits.

    const Text& label = RingsAtWork().at(0)->Object().GetInChildren<Text>();
    ASSERT_THAT(label.GetText(), testing::EndsWith("%"));
    const RectTransform& rect = RectTransform::Of(label.Object());
    const float scale = rect.WorldRect().Size().y / rect.LocalRect().Size().y;
    EXPECT_GE(PixelsOf(label.DrawnCapHeight() * scale), READABLE) << label.GetText();
}

TEST_F(WorkRing, MinersAtWorkSideBySideKeepTheirRingsApart) {
    constexpr float SLIVER = 4; // Their outlines may touch.
    StartWithAllMinersAtTheIronMine();
    int sideBySide = 0;
    for (float time = 0; time < 40; time += 0.25f) {
        Play(0.25f);
        const std::vector<const UIRadialProgressBar*> rings = RingsAtWork(0.1f);
        for (std::size_t i = 0; i < rings.size(); ++i)
            for (std::size_t j = i + 1; j < rings.size(); ++j) {
                ++sideBySide;
                EXPECT_FALSE(Drawn(*rings[i]).Overlaps(Drawn(*rings[j]), SLIVER))
                    << rings[i]->Object().GetInChildren<Text>().GetText() << " and "
                    << rings[j]->Object().GetInChildren<Text>().GetText() << " after " << time << " s";
            }
    }
    EXPECT_GT(sideBySide, 0) << "no two miners were at work at once";
}

} // namespace
} // namespace fenceline
