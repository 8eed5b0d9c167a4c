#pragma once

#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// A pool of one template's instances. `T` is a component and an `IPoolItem`.
template <class T>
class UniversalPoolGO final : public IPool<typename T::PoolKind> {
public:
    UniversalPoolGO(Template<T> source, const std::string& poolName, int startCount, int maxCount)
        : _template(std::move(source)),
          _innerPool("[POOL]/[" + poolName + "]", std::bind_front(&UniversalPoolGO::Create, this), startCount,
                     maxCount) {}

    /// Active, and under the pool's container until the caller moves it.
    T& Get() { return static_cast<T&>(_innerPool.Take()); }
    /// Destroys the idle instances.
    void Clear() { _innerPool.Clear(); }

    void Reclaim(IPoolItem<typename T::PoolKind>& item) override { _innerPool.Return(static_cast<T&>(item)); }

private:
    Component& Create(Transform& container) {
        T& item = Instantiate(_template, &container);
        item.SetPool(*this);
        return item;
    }

    Template<T> _template;
    ObjectPool _innerPool;
};

} // namespace fenceline
