#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Services/Tutorials/ITutorialStep.h"
#include "Runtime/Services/Tutorials/TutorialStage.h"

namespace fenceline {

/// A step runs at most once in a location, and the runner restores the stage behind it. It is made long before the
/// location is, so it looks its services up as it goes.
class TutorialStepBase : public ITutorialStep, public Owner {
public:
    explicit TutorialStepBase(IObjectResolver& resolver) : _resolver(resolver) {}

protected:
    template <class Service>
    Service& Get() const {
        return _resolver.Resolve<Service>();
    }

    template <class T>
    T& GetInLocation() const {
        return *Get<CustomDI>().Resolve<T>();
    }

    TutorialStage& Stage() const { return Get<TutorialStage>(); }
    bool HasCoins(int amount) const;

    /// Flies to a thing in the world and points at it until `isTapped`. A tap at the rim of the hole can open something
    /// over it, so the stage is cleared as often as it takes.
    Task<> LeadToAsync(TutorialStage::Point position, float leadIn, TutorialStage::Condition isTapped,
                       CancellationToken token, const IUpgradeZoneViewModel* ownZone = nullptr,
                       bool isHideOtherScreens = false) const;

private:
    IObjectResolver& _resolver;
};

/// A step that has the player buy something. It leaves them alone until they can pay, and again whenever they can't.
class PurchaseStepBase : public TutorialStepBase {
protected:
    PurchaseStepBase(IObjectResolver& resolver, int coinGate) : TutorialStepBase(resolver), _coinGate(coinGate) {}

    /// Ends when the thing is no longer for sale. True when it was bought under the step's guidance, and then the stage
    /// is still held.
    Task<bool> PurchaseAsync(CancellationToken token);
    bool CanBuy() const { return IsForSale() && HasCoins(Price()); }

    /// False when it is bought, missing, or would be refused.
    virtual bool IsForSale() const = 0;
    virtual int Price() const = 0;
    /// One attempt. It just ends when anything is not as it needs, and is made again.
    virtual Task<> GuideAsync(CancellationToken token) = 0;

private:
    int _coinGate;
};

} // namespace fenceline
