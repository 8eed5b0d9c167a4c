#pragma once

#include "Engine/Core/FrameListener.h"
#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace fenceline {

/// The services of one scope. Each is a singleton, known by its own type and by those given to `As`:
///
///     container.Register<TimeService>().As<ITimeService>();
///
/// A service has one public constructor, whose parameters are references to other services or to the resolver.
class Container final : public IObjectResolver {
    struct Entry;

public:
    template <class T>
    class Registration {
    public:
        template <class... Interfaces>
        Registration& As() {
            (_container.Bind(TypeOf<Interfaces>(), _entry, &Upcast<Interfaces>), ...);
            return *this;
        }

    private:
        friend class Container;
        Registration(Container& container, Entry& entry) : _container(container), _entry(entry) { As<T>(); }

        template <class Interface>
        static void* Upcast(void* service) {
            return static_cast<std::remove_const_t<Interface>*>(static_cast<std::remove_const_t<T>*>(service));
        }

        Container& _container;
        Entry& _entry;
    };

    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    /// Made when first resolved.
    template <class T>
    Registration<T> Register() {
        return {*this, _entries.emplace_back(Entry{.type = TypeOf<T>(), .create = &Create<T>})};
    }

    /// Made by `Build`. A `FrameListener` then gets the frame's calls, in registration order.
    template <class T>
    Registration<T> RegisterEntryPoint() {
        Registration<T> registration = Register<T>();
        _entries.back().isEntryPoint = true;
        return registration;
    }

    /// Something that is owned elsewhere and outlives the scope. `Build` calls its `Construct`, if it has one.
    template <class T>
    Registration<T> RegisterInstance(T& instance) {
        if constexpr (Injectable<T>)
            _injections.emplace_back([this, &instance] { Inject(instance); });
        auto* address = const_cast<std::remove_const_t<T>*>(&instance);
        return {*this, _entries.emplace_back(Entry{.type = TypeOf<T>(), .instance = address})};
    }

    /// Injects the instances, then makes the entry points.
    void Build();

    const std::vector<FrameListener*>& FrameListeners() const { return _frameListeners; }

    /// Disposes the services that were made, in registration order, then ends their handlers, tasks and tweens.
    void Dispose();

private:
    struct Entry {
        TypeId type;
        std::shared_ptr<void> (*create)(Container&, Entry&) = nullptr;
        void* instance = nullptr;
        IDisposable* disposable = nullptr;
        FrameListener* listener = nullptr;
        Owner* owner = nullptr;
        bool isEntryPoint = false;
        bool isBeingMade = false;
    };

    struct Binding {
        Entry* entry;
        void* (*upcast)(void*);
    };

    /// Turns into whichever service a constructor of `T` asks for.
    template <class T>
    struct Argument {
        Container& container;

        template <class Service>
            requires(!std::is_same_v<std::remove_const_t<Service>, T>)
        operator Service&() const { // NOLINT(google-explicit-constructor)
            return container.Resolve<Service>();
        }
    };

    template <class T, class... Arguments>
    static std::shared_ptr<T> MakeWith(Container& container, Arguments... arguments) {
        static_assert(sizeof...(Arguments) < 24, "no public constructor takes only references to services");
        if constexpr (requires { T(arguments...); })
            return std::shared_ptr<T>{new T(arguments...)};
        else
            return MakeWith<T>(container, arguments..., Argument<T>{container});
    }

    template <class T>
    static std::shared_ptr<void> Create(Container& container, Entry& entry) {
        static_assert(!std::is_abstract_v<T>, "a service must override every pure virtual function");
        std::shared_ptr<T> service = MakeWith<T>(container);
        if constexpr (std::is_base_of_v<IDisposable, T>)
            entry.disposable = service.get();
        if constexpr (std::is_base_of_v<FrameListener, T>)
            entry.listener = service.get();
        if constexpr (std::is_base_of_v<Owner, T>)
            entry.owner = service.get();
        return service;
    }

    void* ResolveOne(TypeId type) override;

    void Bind(TypeId type, Entry& entry, void* (*upcast)(void*));
    void* InstanceOf(Entry& entry);

    std::deque<Entry> _entries;
    std::unordered_map<TypeId, std::vector<Binding>> _bindings;
    std::vector<std::function<void()>> _injections;
    std::vector<std::shared_ptr<void>> _services; ///< In the order made.
    std::vector<FrameListener*> _frameListeners;
};

} // namespace fenceline
