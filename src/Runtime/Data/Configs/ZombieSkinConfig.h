/*
 * Maps a kind of zombie and a skin type to a skin through two nested lists. Find searches the
 * kinds first and then the skins of the kind it found.
 */
#pragma once

#include "Engine/Rendering/Skin.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinType.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

struct SkinPair {
    EvilSkinType SkinType{};
    const Skin* Mat = nullptr;
};
BOOST_DESCRIBE_STRUCT(SkinPair, (), (SkinType, Mat))

struct EnemyPair {
    EvilUnitSubtype EnemySubtype{};
    std::vector<SkinPair> Skins;
};
BOOST_DESCRIBE_STRUCT(EnemyPair, (), (EnemySubtype, Skins))

struct ZombieSkinConfig {
    static constexpr std::string_view FOLDER = "config";

    std::vector<EnemyPair> Enemies;

    /// Null when the kind or the skin isn't listed.
    const Skin* Find(EvilUnitSubtype subtype, EvilSkinType skin) const {
        const EnemyPair* enemy = FindFirst(Enemies, &EnemyPair::EnemySubtype, subtype);
        // Without an entry for the kind, the second search is skipped and null carries through. A
        // listed pair whose Mat is unset gives null too.
        const SkinPair* pair = enemy ? FindFirst(enemy->Skins, &SkinPair::SkinType, skin) : nullptr;
        return pair ? pair->Mat : nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(ZombieSkinConfig, (), (Enemies))

} // namespace fenceline
