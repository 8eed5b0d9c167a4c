#pragma once

#include "Runtime/Services/Entities/ITickEntity.h"

namespace fenceline {

/// Calls entities every frame unless the game is paused. A pass goes over the entities as they were when it began:
/// one added meanwhile waits for the next pass, and one removed meanwhile may still be called in this one.
/// Adding an id that is there, or removing one that isn't, changes nothing.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;

    virtual void AddUpdate(ITickEntity& entity) = 0;
    virtual void AddFixUpdate(IFixTickEntity& entity) = 0;
    virtual void AddLateUpdate(ILateTickEntity& entity) = 0;
    virtual void RemoveUpdate(ITickEntity& entity) = 0;
    virtual void RemoveFixUpdate(IFixTickEntity& entity) = 0;
    virtual void RemoveLateUpdate(ILateTickEntity& entity) = 0;
};

} // namespace fenceline
