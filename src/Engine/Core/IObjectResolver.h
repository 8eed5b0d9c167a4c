#pragma once

#include "Engine/Core/TypeId.h"

#include <vector>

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

    /// Everything registered as `T`, in registration order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> services;
        for (void* service : ResolveEach(TypeOf<T>()))
            services.push_back(static_cast<T*>(service));
        return services;
    }

    /// Method injection: calls `target.Construct` with a service for each of its parameters.
    template <class T>
    void Inject(T& target) {
        Call(target, &T::Construct);
    }

private:
    virtual void* ResolveOne(TypeId type) = 0;
    virtual std::vector<void*> ResolveEach(TypeId type) = 0;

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
