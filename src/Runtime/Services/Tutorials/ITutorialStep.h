#pragma once

#include "Engine/Core/Task.h"

#include <string_view>

namespace fenceline {

class INonMainTutorialStep {
public:
    virtual ~INonMainTutorialStep() = default;

    /// Its class name, which the save file keeps.
    virtual std::string_view Name() const = 0;
    virtual Task<> Execute(CancellationToken token) = 0;
};

class ITutorialStep : public INonMainTutorialStep {
public:
    /// Such a step is recorded before it starts, so it counts as done even when it is cut off.
    virtual bool IsCanSkipOnFail() const { return false; }
    /// Just before `Execute`.
    virtual void OnStart() {}
    /// After `Execute` has run to its end.
    virtual void OnStop() {}
};

} // namespace fenceline
