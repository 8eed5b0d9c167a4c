#pragma once

namespace fenceline {

template <class T>
class IPoolItem;

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Reclaim(IPoolItem<T>& item) = 0;
};

/// A component that lives in a pool and gives itself back. `T` is its class, or the base of its family.
template <class T>
class IPoolItem {
public:
    using PoolKind = T;

    virtual ~IPoolItem() = default;

    void SetPool(IPool<T>& pool) { _pool = &pool; }

protected:
    /// Switches the object off and empties the handles to it. Ignored when it is back already.
    void ReturnToPool() {
        if (_pool)
            _pool->Reclaim(*this);
    }

private:
    IPool<T>* _pool = nullptr;
};

} // namespace fenceline
