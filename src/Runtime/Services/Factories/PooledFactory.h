#pragma once

#include "Engine/Core/EnumNames.h"
#include "Runtime/Services/ObjectPool/UniversalPoolGO.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline {

/// What the factories share: a pool for each template, made on the first request and cleared when the scope ends.
class PooledFactory : public IDisposable {
public:
    void Dispose() override {
        for (const Pool& pool : _pools)
            pool.clear();
    }

protected:
    template <class T>
    T& Take(const Template<T>& source, std::string_view poolName, int startCount) {
        return PoolOf(source, [poolName] { return std::string{poolName}; }, startCount).Get();
    }

    /// From the first entry of a catalogue with that key. The key's name takes the place of {0} in the pool's name.
    template <class Entry, DescribedEnum Key>
    auto& Take(const std::vector<Entry>& catalogue, Key key, fmt::format_string<std::string_view> poolName,
               int startCount) {
        for (const auto& [entryKey, source] : catalogue)
            if (entryKey == key)
                return PoolOf(source, [&] { return fmt::format(poolName, EnumName(key)); }, startCount).Get();
        throw std::logic_error{fmt::format("there is no template for {} {}", TypeOf<Key>()->name, EnumName(key))};
    }

private:
    static constexpr int MAX_IDLE = 10000;

    struct Pool {
        const void* source;
        std::shared_ptr<void> pool;
        std::function<void()> clear;
    };

    template <class T, class MakeName>
    UniversalPoolGO<T>& PoolOf(const Template<T>& source, const MakeName& makeName, int startCount) {
        for (const Pool& known : _pools)
            if (known.source == &source)
                return *static_cast<UniversalPoolGO<T>*>(known.pool.get());
        const auto pool = std::make_shared<UniversalPoolGO<T>>(source, makeName(), startCount, MAX_IDLE);
        _pools.push_back({&source, pool, [pool] { pool->Clear(); }});
        return *pool;
    }

    std::vector<Pool> _pools;
};

} // namespace fenceline
