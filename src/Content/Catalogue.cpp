/*
 * Fills one FactoryConfig by passing it to a function for each area of the content, and each
 * writes its share into the same object.
 */
#include "Content/Catalogue.h"

#include "Content/Characters/CharacterTemplates.h"
#include "Content/Effects/EffectTemplates.h"
#include "Content/Shop/ShopTemplates.h"
#include "Content/Skills/SkillTemplates.h"
#include "Content/UI/Hud.h"
#include "Content/Weapons/WeaponTemplates.h"
#include "Content/Yard/YardTemplates.h"

namespace fenceline {

void FillCatalogue(FactoryConfig& catalogue) {
    AddEffectTemplates(catalogue);

    AddHudTemplates(catalogue);

    // This assigns the whole Characters part anew, so anything put there by an earlier step would
    // be lost.
    AddCharacterTemplates(catalogue);

    AddYardTemplates(catalogue);

    AddShopTemplates(catalogue);

    AddWeaponTemplates(catalogue);

    AddSkillTemplates(catalogue);
}

} // namespace fenceline
