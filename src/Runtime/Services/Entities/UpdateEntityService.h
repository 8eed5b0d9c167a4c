/*
 * Passes the engine's frame, physics and late-frame callbacks on to the entities registered for
 * each. The three lists are independent, so an entity that needs several kinds of call is added
 * to, and removed from, each one separately. The lists hold pointers and own nothing, so entities
 * must be removed before they are destroyed.
 */
#pragma once

#include "Engine/Core/FrameListener.h"
#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Services/Entities/EntityList.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"

namespace fenceline {

class UpdateEntityService final : public IUpdateService, public FrameListener, public IDisposable {
public:
    explicit UpdateEntityService(IGamePauseService& pauseService) : _pauseService(pauseService) {}

    void AddUpdate(ITickEntity& entity) override { _updates.Add(entity); }
    void AddFixUpdate(IFixTickEntity& entity) override { _fixUpdates.Add(entity); }
    void AddLateUpdate(ILateTickEntity& entity) override { _lateUpdates.Add(entity); }
    void RemoveUpdate(ITickEntity& entity) override { _updates.Remove(entity); }
    void RemoveFixUpdate(IFixTickEntity& entity) override { _fixUpdates.Remove(entity); }
    void RemoveLateUpdate(ILateTickEntity& entity) override { _lateUpdates.Remove(entity); }

    // Called from inside a hook, this doesn't stop the pass under way, which runs over its own
    // snapshot.
    void Clear() {
        _updates.Clear();
        _fixUpdates.Clear();
        _lateUpdates.Clear();
    }

    void Dispose() override { Clear(); }

private:
    void OnFrame() override { Pass(_updates, &ITickEntity::OnUpdate); }
    void OnPhysicsStep() override { Pass(_fixUpdates, &IFixTickEntity::OnFixedUpdate); }
    void OnLateFrame() override { Pass(_lateUpdates, &ILateTickEntity::OnLateUpdate); }

    template <class Entity>
    void Pass(EntityList<Entity>& entities, void (Entity::*hook)()) const {
        // Checked once per pass, so a pause that begins inside a hook takes effect from the next
        // pass. Adding and removing still work while paused.
        if (!_pauseService.IsPaused())
            entities.CallEach(hook);
    }

    IGamePauseService& _pauseService;
    EntityList<ITickEntity> _updates;
    EntityList<IFixTickEntity> _fixUpdates;
    EntityList<ILateTickEntity> _lateUpdates;
};

} // namespace fenceline
