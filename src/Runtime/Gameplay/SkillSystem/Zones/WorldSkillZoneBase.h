#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IEnemySpawner;
class IMapController;
class ModelRenderer;
struct SkillItemBase;
struct SkillZoneViewConfig;

/// The mark on the ground that shows where a skill will strike, and then the strike itself.
class WorldSkillZoneBase : public Component, public IPoolItem<WorldSkillZoneBase> {
public:
    struct View {
        const SkillZoneViewConfig* viewConfig = nullptr;
        ModelRenderer* zoneView = nullptr; ///< Flat, and one unit across.
    };

    virtual void Move(const Vector3& nextPos) = 0;
    /// Fires where the skill may be used, and otherwise goes back to the pool. Answers whether it fired.
    bool TryActive();
    void Reclaim();

    /// Strictly inside, seen from above.
    bool IsCanUse(const Bounds& area) const;
    float CalculateDamage(const SkillItemBase& item) const;
    void SetEnableZoneView(bool isEnabled) const;
    void SetZoneColor(Color color) const;

protected:
    explicit WorldSkillZoneBase(View view) : _view(view) {}

    /// The mark stays hidden until the first `Move`.
    void Init(IObjectResolver& resolver, const Vector3& createPoint, Vector2 size);
    /// Goes towards `nextPos` at that rate a second, or jumps there when it is far.
    void Follow(Vector3 nextPos, float movementSpeed, bool staysOnCenterLine) const;
    virtual void Activate() = 0;

    IObjectResolver& Resolver() const { return *_resolver; }

private:
    bool IsInSkillArea() const;

    View _view;
    IObjectResolver* _resolver = nullptr;
    IMapController* _map = nullptr;
    IEnemySpawner* _enemySpawner = nullptr;
    Vector3 _startPos;
};

} // namespace fenceline
