/*
 * Registers a template for each skin of seller and survivor and each subtype of zombie, along with
 * the miner and the status widget. One builder serves many entries: std::bind fixes the model,
 * brain or subtype and leaves the scene object open. Nothing is built or loaded at this point; a
 * wrong model name shows up when the template is run.
 */
#include "Content/Characters/CharacterTemplates.h"

#include "Content/Characters/HumanTemplates.h"
#include "Content/Characters/StatusWidgetTemplate.h"
#include "Content/Characters/ZombieTemplates.h"
#include "Engine/Core/EnumNames.h"
#include "Runtime/Data/Configs/FactoryConfig.h"

namespace fenceline {
namespace {

// Each skin with its model's name under models/characters. The bound templates keep just the
// pointer to the name, which is sound because string literals last as long as the program.
constexpr std::array SELLERS{
    std::pair{SellerSkinType::Man, "seller_man"},
    std::pair{SellerSkinType::Man_V1, "seller_man_v1"},
};

constexpr std::array SURVIVORS{
    std::pair{SurvivorSkinType::Man, "survivor_man"},
    std::pair{SurvivorSkinType::Man_V1, "survivor_man_v1"},
    std::pair{SurvivorSkinType::Man_V2, "survivor_man_v2"},
    std::pair{SurvivorSkinType::Woman, "survivor_woman"},
    std::pair{SurvivorSkinType::Woman_V1, "survivor_woman_v1"},
    std::pair{SurvivorSkinType::Woman_V2, "survivor_woman_v2"},
};

} // namespace

void AddCharacterTemplates(FactoryConfig& catalogue, SellerBrain sellerBrain, SurvivorBrain survivorBrain) {
    using std::placeholders::_1;
    HumanCharacters humans{.MinerTemplate = MinerTemplate};
    for (const auto& [skin, model] : SELLERS)
        humans.Sellers.push_back({skin, std::bind(SellerTemplate, _1, model, sellerBrain)});
    for (const auto& [skin, model] : SURVIVORS)
        humans.Survivors.push_back({skin, std::bind(SurvivorTemplate, _1, model, survivorBrain)});

    // Replaces all of Characters, so the zombies have to be added after it.
    catalogue.Characters = {.Human = std::move(humans)};
    // Goes through the enumeration itself, so a new subtype gets an entry here at once, but it
    // also needs a name in ZombieTemplate's table.
    for (const EvilUnitSubtype subtype : EnumValues<EvilUnitSubtype>())
        catalogue.Characters.Evils.push_back({subtype, std::bind(ZombieTemplate, _1, subtype)});
    catalogue.UIItems.Widget.CharacterStatusWidgetTemplate = StatusWidgetTemplate;
}

} // namespace fenceline
