/*
 * Makes services on demand, by recursion: `ResolveOne` finds a binding, `InstanceOf` runs the
 * entry's factory, and the constructor's arguments resolve further services the same way. `Build`
 * and `Dispose` follow the order of registration, the destructor the reverse order of making.
 */
#include "Engine/Core/Container.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeGuard.h"

#include <stdexcept>

namespace fenceline {

Container::Container() { RegisterInstance<IObjectResolver>(*this); }

Container::~Container() {
    // A service is stored after those its constructor asked for, so going from the back destroys
    // it before them.
    while (!_services.empty())
        _services.pop_back();
}

void Container::Build() {
    for (const auto& inject : std::exchange(_injections, {}))
        inject();
    for (Entry& entry : _entries) {
        if (!entry.isEntryPoint)
            continue;
        InstanceOf(entry);
        if (entry.listener)
            _frameListeners.push_back(entry.listener);
    }
}

void Container::Dispose() {
    _frameListeners.clear();
    // The exchange leaves null behind, so a repeated call disposes nothing twice.
    for (Entry& entry : _entries)
        if (IDisposable* disposable = std::exchange(entry.disposable, nullptr))
            Log::Guarded([disposable] { disposable->Dispose(); });
    for (const Entry& entry : _entries)
        if (entry.owner)
            entry.owner->EndLifetime();
}

void* Container::ResolveOne(TypeId type) {
    const auto found = _bindings.find(type);
    if (found == _bindings.end())
        throw std::logic_error{fmt::format("nothing is registered as {}", type->name)};
    // When several services are bound to one type, the last registered wins.
    const Binding& latest = found->second.back();
    return latest.upcast(InstanceOf(*latest.entry));
}

void Container::Bind(TypeId type, Entry& entry, void* (*upcast)(void*)) { _bindings[type].push_back({&entry, upcast}); }

void* Container::InstanceOf(Entry& entry) {
    if (entry.instance)
        return entry.instance;
    if (entry.isBeingMade)
        throw std::logic_error{fmt::format("{} depends on itself", entry.type->name)};
    const ScopedFlag making{entry.isBeingMade};
    std::shared_ptr<void> service = entry.create(*this, entry);
    entry.instance = service.get();
    _services.push_back(std::move(service));
    return entry.instance;
}

} // namespace fenceline
