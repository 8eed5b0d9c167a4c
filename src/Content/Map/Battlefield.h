#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Skin.h"
#include "Runtime/Gameplay/Fortifications/EvilSourceView.h"

namespace fenceline {

/// The "Battlefield" section of a map. Points are x and z. The fence needs no place: it runs along x from -7 to 7.
struct BattlefieldLayout {
    const Skin* skin = nullptr; ///< Recolours the fence, its flanks and the evil source.
    EvilSourceView::ViewType evilSourceLook = EvilSourceView::ViewType::SHED;
    Vector2 evilSource{0, 18.5f};
    std::vector<Vector2> zombieSpawnPoints; ///< In front of the evil source, which is 6 by 3.
    float survivorEntryZ = -4;              ///< The line along which survivors walk in from the sides.
    int attackPoints = 8;                   ///< In the defenders' row: at least one for each survivor.

    void Check(const JsonNode& node) const {
        Require(!zombieSpawnPoints.empty(), node, "zombieSpawnPoints", "is empty");
        Require(attackPoints > 0, node, "attackPoints", "must be at least 1");
    }
};
BOOST_DESCRIBE_STRUCT(BattlefieldLayout, (),
                      (skin, evilSourceLook, evilSource, zombieSpawnPoints, survivorEntryZ, attackPoints))

/// The fence, the evil source, both spawners and the defenders' row.
void BuildBattlefield(SceneObject& map, const BattlefieldLayout& layout);

} // namespace fenceline
