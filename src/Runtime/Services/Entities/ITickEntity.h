#pragma once

namespace fenceline {

/// Something that the update service calls, known to it by the id of its scene object.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual int InstanceID() const = 0;
};

class ITickEntity : public virtual IEntity {
public:
    virtual void OnUpdate() = 0;
};

class IFixTickEntity : public virtual IEntity {
public:
    virtual void OnFixedUpdate() = 0;
};

class ILateTickEntity : public virtual IEntity {
public:
    virtual void OnLateUpdate() = 0;
};

} // namespace fenceline
