#pragma once

#include <unordered_map>
#include <vector>

namespace fenceline {

/// Entities in the order added, with constant-time addition and removal by id.
template <class Entity>
class EntityList {
public:
    void Add(Entity& entity) {
        const auto [slot, isNew] =
            _slots.try_emplace(entity.InstanceID(), _freeSlots.empty() ? _entities.size() : _freeSlots.back());
        if (!isNew)
            return;
        if (_freeSlots.empty())
            _entities.emplace_back();
        else
            _freeSlots.pop_back();
        _entities[slot->second] = &entity;
    }

    void Remove(const Entity& entity) {
        if (const auto slot = _slots.extract(entity.InstanceID())) {
            _entities[slot.mapped()] = nullptr;
            _freeSlots.push_back(slot.mapped());
        }
    }

    void Clear() {
        _entities.clear();
        _freeSlots.clear();
        _slots.clear();
    }

    /// Over a snapshot, so the hooks may add and remove.
    void CallEach(void (Entity::*hook)()) {
        _snapshot = _entities;
        for (Entity* entity : _snapshot)
            if (entity)
                (entity->*hook)();
    }

private:
    std::vector<Entity*> _entities; ///< Null where one was removed; the next one added takes that place.
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<int, std::size_t> _slots;
    std::vector<Entity*> _snapshot;
};

} // namespace fenceline
