/*
 * Puts zombies and survivors into a running yard for the character tests and waits on what they
 * do. Characters come from the location's own spawners and are moved afterwards, so a test gets
 * them with the setup that the spawner gives. The waiting methods play on until a condition holds
 * or the seconds run out, and the result must be looked at, since running out is not an error in
 * itself.
 */
#pragma once

#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/BattleField/IWarriorsSpawner.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Support/YardTest.h"

namespace fenceline {

/// The real game, with no zombie and no survivor but those that a test asks for.
class CharacterTest : public YardTest {
protected:
    Zombie& SpawnZombie(const Vector3& position, EvilUnitSubtype kind = EvilUnitSubtype::SMALL) {
        Zombie& zombie = GetInLocation<ITutorialEnemySpawner>().GetZombie(kind, EvilSkinType::V1);
        zombie.GetTransform().SetPosition(position);
        return zombie;
    }

    /// One that stands where it is put.
    Zombie& SpawnDummy(const Vector3& position) {
        Zombie& zombie = SpawnZombie(position);
        zombie.SetEnableManualControlMode(true);
        return zombie;
    }

    Survivor& SpawnSurvivor(const Vector3& position) {
        Survivor& survivor = GetInLocation<IWarriorsSpawner>().SpawnSurvivor();
        survivor.GetTransform().SetPosition(position);
        return survivor;
    }

    template <class State>
    [[nodiscard]] bool PlayUntilIn(const CharacterBase& character, float seconds = 60) {
        return PlayUntil([&] { return character.FSM().IsIn<State>(); }, seconds);
    }

    // An inactive object is the sign of a pooled character. The reference can still be asked,
    // because the same object is handed out again later.
    [[nodiscard]] bool PlayUntilPooled(const CharacterBase& character, float seconds = 10) {
        return PlayUntil([&] { return !character.Object().IsActive(); }, seconds);
    }

    // Matches by exact position, so the character's widget must already have followed it to where
    // it stands now. Of two characters at one spot both would get the first widget found. Throws
    // when there is none, which ends the test there.
    const CharacterStatusWidget& WidgetOf(const CharacterBase& character) const {
        for (const CharacterStatusWidget* widget : FindAll<CharacterStatusWidget>())
            if (widget->TargetPoint() == character.WidgetPoint().Position())
                return *widget;
        throw std::logic_error{"the character has no widget"};
    }
};

} // namespace fenceline
