#pragma once

#include "Engine/Core/IObjectResolver.h"

#include <unordered_map>

namespace fenceline {

/// The objects that exist only once a location is built, by the interface under which they are looked up.
class CustomDI final : public IDisposable {
public:
    /// The first registration of a type wins.
    template <class T>
    void Register(std::type_identity_t<T>& item) {
        _dependency.try_emplace(TypeOf<T>(), &item);
    }

    /// Null when nothing is registered as `T`.
    template <class T>
    T* TryResolve() const {
        const auto found = _dependency.find(TypeOf<T>());
        return found == _dependency.end() ? nullptr : static_cast<T*>(found->second);
    }

    /// The same, for callers that come late enough in the location's start-up to count on an answer.
    template <class T>
    T* Resolve() const {
        return TryResolve<T>();
    }

    void Dispose() override { _dependency.clear(); }

private:
    std::unordered_map<TypeId, void*> _dependency;
};

} // namespace fenceline
