#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace fenceline {

class ICraftProductTable;

/// A production machine as its craft table sees it.
class IProductionMachine {
public:
    virtual ~IProductionMachine() = default;

    virtual int FinishedProductAmount() const = 0;
    virtual bool IsStarted() const = 0;
    virtual Vector3 MyPosition() const = 0;

    virtual void Prepare(ICraftProductTable& productTable) = 0;
    virtual void Run(bool isRunImmediately) = 0;
    virtual bool TryGetProduct() = 0;
    /// The go-ahead: a seller stands at the table.
    virtual void OnEnableCreateProcess() = 0;

    /// A full recipe is in storage and waits for the go-ahead.
    Event<IProductionMachine&> WaitStartProcessEvent;
};

} // namespace fenceline
