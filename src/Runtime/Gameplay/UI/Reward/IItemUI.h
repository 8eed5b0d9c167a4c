#pragma once

namespace fenceline {

class Transform;

/// A pooled icon that flies across the screen.
class IItemUI {
public:
    virtual ~IItemUI() = default;

    virtual Transform& GetRect() const = 0;
    virtual void Init() = 0;
    virtual void Reclaim() = 0;
};

} // namespace fenceline
