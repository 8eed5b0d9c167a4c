/*
 * Holds the names of the finished tutorial steps, which SetData replaces as a whole and GetData
 * hands to a save.
 */
#pragma once

#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"

namespace fenceline {

class TutorialDataService final : public ITutorialDataService {
public:
    // Refers to the live list, so adding a step can invalidate iterators into it.
    const std::vector<std::string>& CompletedTutorials() const override { return _completedTutorials; }
    void CompletedTutorStep(std::string_view step) override;
    bool IsStepCompleted(std::string_view step) const override;
    bool IsShowFirstBuildConveyer() override;

    const std::vector<std::string>& GetData() const { return _completedTutorials; }
    void SetData(std::vector<std::string> steps) { _completedTutorials = std::move(steps); }

private:
    std::vector<std::string> _completedTutorials;
};

} // namespace fenceline
