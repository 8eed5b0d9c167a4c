/*
 * Follows visual effects through their pools, first by way of the running game's spawner and then
 * with a factory built by the test. Handles show when an effect has gone back, and comparing
 * addresses shows that the same object is handed out again.
 */
#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Handle.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/VFX/VfxItem.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/Factories/VfxFactory.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

class VfxSpawnerTest : public GameTest {
protected:
    VfxSpawnerTest() {
        KeepThePeace();
        StartAt(0);
    }

    IVfxSpawner& Spawner() const { return Get<IVfxSpawner>(); }
};

TEST_F(VfxSpawnerTest, EveryEffectGoesBackToItsPoolButTheFireWaitsForItsOwner) {
    std::map<VFXType, Handle<IVfxItem>> effects;
    for (const VFXType type : EnumValues<VFXType>())
        effects[type] = &Spawner().PlayAnyVfx(type, {});
    // A plain pointer kept for its address alone, since the handle will be empty by the time the
    // second explosion is compared with the first.
    const IVfxItem* explosion = effects[VFXType::Explosion].Get();

    // Long enough for every effect but the fire to finish. The fire stays until Reclaim is called
    // on it.
    Play(4);
    for (const auto& [type, effect] : effects)
        EXPECT_EQ(static_cast<bool>(effect), type == VFXType::Fire) << EnumName(type);
    effects[VFXType::Fire]->Reclaim();
    EXPECT_FALSE(effects[VFXType::Fire]);
    EXPECT_EQ(&Spawner().PlayAnyVfx(VFXType::Explosion, {}), explosion);
}

TEST_F(VfxSpawnerTest, AFactoryReadsItsCatalogueOnlyToMakeAPool) {
    // A copy, so that clearing it below leaves the session's own configuration intact.
    FactoryConfig catalogue = session->Config().Factory;
    VfxFactory factory{catalogue, Get<IUpdateService>()};
    IVfxItem& first = factory.Get(VFXType::Explosion, {}, {}, nullptr);
    first.Reclaim();

    catalogue.VfxCollection.clear();
    // The explosion's pool already exists, so the empty catalogue is not consulted and the
    // returned object is reused at its new position. Fire has no pool yet and needs the missing
    // entry, hence the exception further down.
    IVfxItem& again = factory.Get(VFXType::Explosion, {1, 0, 0}, {}, nullptr);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(dynamic_cast<VfxItem&>(again).GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_THROW(factory.Get(VFXType::Fire, {}, {}, nullptr), std::logic_error);
    again.Reclaim();
    factory.Dispose();
}

TEST_F(VfxSpawnerTest, InterfaceEffectStandsAtItsScreenPointOnTheEffectsLayer) {
    Transform& ignored = SceneObject::Create("Ignored").GetTransform();
    // A transform is passed along, but the effect must still hang on the screen's effects layer
    // and stand at the given point.
    const auto& effect = dynamic_cast<VfxItem&>(Spawner().PlayAnyVfxOnUI(VFXType::UI_ExpCoin, {300, 500, 0}, &ignored));
    Step();
    EXPECT_EQ(effect.GetTransform().Parent(), &Get<IGameplayScreen>().UIEffectsLayer());
    EXPECT_THAT(effect.GetTransform().Position(), IsNear(Vector3(300, 500, 0), 0.01f));
}

} // namespace
} // namespace fenceline
