#pragma once

#include "Engine/Core/TypeId.h"

namespace fenceline {

/// Where objects get their services from. A service is made on the first request and lasts as long as its scene.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    /// Throws when nothing is registered as `T`.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveOne(TypeOf<T>()));
    }

    /// Method injection: calls `target.Construct` with a service for each of its parameters.
    template <class T>
    void Inject(T& target) {
        Call(target, &T::Construct);
    }

private:
    virtual void* ResolveOne(TypeId type) = 0;

    template <class T, class Declarer, class... Services>
    void Call(T& target, void (Declarer::*method)(Services&...)) {
        (target.*method)(Resolve<Services>()...);
    }
};

template <class T>
concept Injectable = requires { &T::Construct; };

/// A service that is told when its scope ends, while every other service and scene object is still there.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace fenceline
