/*
 * Adds finished tutorial steps to the list, leaving out those already in it, and keeps the
 * conveyer flag outside the save data.
 */
#include "Runtime/Services/SaveLoad/DataServices/TutorialDataService.h"

#include "Runtime/Data/GameConstants.h"
#include "Runtime/Services/Util/TempDataProvider.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

void TutorialDataService::CompletedTutorStep(std::string_view step) {
    if (!IsStepCompleted(step))
        _completedTutorials.emplace_back(step);
}

bool TutorialDataService::IsStepCompleted(std::string_view step) const { return Contains(_completedTutorials, step); }

bool TutorialDataService::IsShowFirstBuildConveyer() {
    using GameConstants::PrefsKey::SHOW_FIRST_CONVEYER_TUTOR;
    // Read before the next line sets the flag; in the other order, even the first call would
    // return true.
    const bool wasShown = TempDataProvider::IsCheckIntValue(SHOW_FIRST_CONVEYER_TUTOR, 1);
    TempDataProvider::SetIntValue(SHOW_FIRST_CONVEYER_TUTOR, 1);
    return wasShown;
}

} // namespace fenceline
