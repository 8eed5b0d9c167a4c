#pragma once

#include "Engine/Core/Container.h"
#include "Engine/Scene/Scene.h"

#include <stdexcept>

namespace fenceline {

/// Says which services its scene has. The container is built right after the scene's creation callbacks, and
/// disposed before its destruction callbacks.
class LifetimeScope : public Component {
public:
    virtual void Configure(Container& container) = 0;

protected:
    /// Registers the scene's own `T`, which then gets its `Construct` call.
    template <class T>
    Container::Registration<T> RegisterComponent(Container& container) const {
        T* component = Object().GetScene().Find<T>();
        if (!component)
            throw std::logic_error{"the scene has no " + std::string{TypeOf<T>()->name}};
        return container.RegisterInstance(*component);
    }
};

} // namespace fenceline
