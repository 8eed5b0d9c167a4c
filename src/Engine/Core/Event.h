#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Owner.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace fenceline {

/// A multicast callback. Handlers run in subscription order, over the list as it was when the raise began; one whose
/// owner has been destroyed is skipped. An exception is logged and ends that raise.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a member function of `owner` or any callable, and takes all of the arguments or none.
    template <std::derived_from<Owner> Subscriber, class Handler>
    void Subscribe(Subscriber* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Add(*owner, std::bind_front(handler, owner));
        else
            Add(*owner, std::move(handler));
    }

    /// Removes all of the owner's handlers. Harmless when it has none.
    void Unsubscribe(const Owner* owner) {
        if (_subscriptions)
            std::erase_if(Edit(), [owner](const Subscription& s) { return s.owner == owner; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _subscriptions;
        if (!snapshot)
            return;
        Log::Guarded([&] {
            for (const Subscription& subscription : *snapshot)
                if (!subscription.lifetime.IsCancelled())
                    subscription.handler(args...);
        });
    }

private:
    struct Subscription {
        const Owner* owner; ///< Only compared.
        CancellationToken lifetime;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<Subscription>;

    template <class Callable>
    void Add(const Owner& owner, Callable callable) {
        List& list = Edit();
        std::erase_if(list, [](const Subscription& s) { return s.lifetime.IsCancelled(); });
        if constexpr (std::invocable<Callable&, Args...>)
            list.push_back({&owner, owner.Lifetime(), std::move(callable)});
        else
            list.push_back({&owner, owner.Lifetime(), [callable](Args...) mutable { callable(); }});
    }

    /// A raise in progress shares the list, and keeps its own version when the list is edited.
    List& Edit() {
        if (_subscriptions.use_count() != 1)
            _subscriptions = _subscriptions ? std::make_shared<List>(*_subscriptions) : std::make_shared<List>();
        return *_subscriptions;
    }

    std::shared_ptr<List> _subscriptions;
};

} // namespace fenceline
