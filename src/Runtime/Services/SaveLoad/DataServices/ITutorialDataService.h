#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenceline {

/// The tutorial steps that are done. A step is known by the name of its class.
class ITutorialDataService {
public:
    virtual ~ITutorialDataService() = default;

    virtual const std::vector<std::string>& CompletedTutorials() const = 0;
    virtual void CompletedTutorStep(std::string_view step) = 0;
    virtual bool IsStepCompleted(std::string_view step) const = 0;

    /// False the first time that it is asked after the application starts, and true from then on.
    virtual bool IsShowFirstBuildConveyer() = 0;
};

} // namespace fenceline
