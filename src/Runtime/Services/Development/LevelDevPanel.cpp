/*
 * Fills a dropdown with location indexes and, on a button press, switches to the chosen one. Init
 * stores the resolver and subscribes, so it has to run before OnOpen.
 */
#include "Runtime/Services/Development/LevelDevPanel.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/Development/IDevGameStartup.h"

namespace fenceline {

void LevelDevPanel::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    _authored.nextLvlButton->ClickEvent.Subscribe(this, &LevelDevPanel::OnPressNextLevel);
    _authored.lvlDropdown->ValueChangedEvent.Subscribe(this, &LevelDevPanel::OnSelectLevelIndex);
}

void LevelDevPanel::OnOpen() {
    const std::size_t locationCount = _resolver->Resolve<const MainConfig>().Level.Maps.size();
    std::vector<std::string> options;
    options.reserve(locationCount);
    // The labels are the indexes themselves, so an option's place in the list is its location
    // index: three maps give 0, 1 and 2.
    for (std::size_t index = 0; index < locationCount; ++index)
        options.push_back(std::to_string(index));
    _authored.lvlDropdown->SetOptions(std::move(options));
}

void LevelDevPanel::OnPressNextLevel() const { _resolver->Resolve<IDevGameStartup>().SwitchOnLevel(_nextLevelIndex); }

} // namespace fenceline
