#pragma once

#include "Engine/Core/EnumNames.h"
#include "Runtime/Services/ObjectPool/UniversalPoolGO.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace fenceline {

/// What the factories share: a pool for each template, made on the first request and cleared when the scope ends.
/// A catalogue is searched only when a pool is made; every later request is one keyed lookup.
class PooledFactory : public IDisposable {
public:
    void Dispose() override {
        for (const Pool& pool : _pools)
            pool.clear();
    }

protected:
    template <class T>
    T& Take(const Template<T>& source, std::string_view poolName, int startCount) {
        const PoolKey key{&source, 0};
        if (auto* pool = Find<T>(key))
            return pool->Get();
        return Make(key, source, std::string{poolName}, startCount).Get();
    }

    /// From the first entry of a catalogue with that key. The key's name takes the place of {0} in the pool's name.
    template <class Entry, DescribedEnum Key>
    auto& Take(const std::vector<Entry>& catalogue, Key key, fmt::format_string<std::string_view> poolName,
               int startCount) {
        using T = std::remove_reference_t<decltype(ComponentOf(std::declval<const Entry&>().Template))>;
        const PoolKey poolKey{&catalogue, static_cast<std::int64_t>(key)};
        if (auto* pool = Find<T>(poolKey))
            return pool->Get();
        for (const auto& [entryKey, source] : catalogue)
            if (entryKey == key)
                return Make(poolKey, source, fmt::format(poolName, EnumName(key)), startCount).Get();
        throw std::logic_error{fmt::format("there is no template for {} {}", TypeOf<Key>()->name, EnumName(key))};
    }

private:
    static constexpr int MAX_IDLE = 10000;

    template <class T>
    static T& ComponentOf(const Template<T>& source); // Only for its type.

    /// The template, or the catalogue and the key.
    using PoolKey = std::pair<const void*, std::int64_t>;

    struct Pool {
        std::shared_ptr<void> pool;
        std::function<void()> clear;
    };

    template <class T>
    UniversalPoolGO<T>* Find(const PoolKey& key) const {
        const auto found = _poolIndex.find(key);
        return found == _poolIndex.end() ? nullptr : static_cast<UniversalPoolGO<T>*>(_pools[found->second].pool.get());
    }

    template <class T>
    UniversalPoolGO<T>& Make(const PoolKey& key, const Template<T>& source, const std::string& name, int startCount) {
        const auto pool = std::make_shared<UniversalPoolGO<T>>(source, name, startCount, MAX_IDLE);
        _poolIndex.emplace(key, _pools.size());
        _pools.push_back({pool, [pool] { pool->Clear(); }});
        return *pool;
    }

    std::vector<Pool> _pools;                  ///< In the order made, which is the order cleared.
    std::map<PoolKey, std::size_t> _poolIndex; ///< Only ever looked up.
};

} // namespace fenceline
