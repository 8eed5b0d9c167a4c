/*
 * Gives a mine two faces on top of the zone logic of UpgradableZoneBase: IResourceSource for
 * miners and machines, IResourceSourceViewModel for widgets. Both read the same level, state and
 * configs. A concrete mine must supply ResourceType and may extend Init and MineInteract; the
 * other overrides here are final. The private overrides change the state and raise the events that
 * outside listeners wait for.
 */
#pragma once

#include "Runtime/Data/Configs/ResourceSourceInfoConfig.h"
#include "Runtime/Data/Configs/ResourceSourceStatsConfig.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSource.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradableZoneBase.h"

#include <array>

namespace fenceline {

class NavObstacle;
class ResourceSourceView;
struct MineData;

enum class ResourceSourceState { Closed, Opened };

/// A mine: miners stand in a ring around it and take one unit at a time, faster with each level.
/// Its object has a navigation obstacle and a `ResourceSourceView`, and a collider among its children.
class ResourceSourceBase : public UpgradableZoneBase, public IResourceSource, public IResourceSourceViewModel {
public:
    // widgetPoint and both configs default to null but are read directly, so they must be set.
    struct Authored {
        float mineRadius = 3; ///< Of the ring of work points; the obstacle must be smaller.
        Transform* widgetPoint = nullptr;
        AlertHeights uiAlertOffset{50, 180};
        const ResourceSourceInfoConfig* infoConfigCollection = nullptr;
        const ResourceSourceStatsConfig* statsConfigCollection = nullptr;
        bool isOpenFromStartGame = false;
    };
    explicit ResourceSourceBase(Authored authored) : _authored(authored) {}

    // An override must call this one, as OilDerrick does, or the view, the level and the widgets
    // are never set up.
    virtual void Init(IObjectResolver& resolver, const MineData& data);
    MineData GetStateData() const;

    // One override answers both interfaces. It stays abstract here, as Info and Stats need each
    // concrete mine's own key.
    MineralResourceType ResourceType() const override = 0;
    ResourceSourceState State() const { return _state; }
    bool IsOpened() const final { return _state == ResourceSourceState::Opened; }
    // The qualified name matters: a bare CurrentLevel() would call this function again without
    // end. The same goes for Interact.
    int CurrentLevel() const final { return UpgradableZoneBase::CurrentLevel(); }
    void Interact() final { UpgradableZoneBase::Interact(); }

    float MineRadius() const final { return _authored.mineRadius; }
    Vector3 MyPosition() const final { return GetTransform().Position(); }
    Vector3 GetNearFreePoint(IMiner& miner) final;
    void ReleaseNearFreePoint(IMiner& miner) final;
    Task<> ResourceMiningAsync(IMiner& miner, CancellationToken token) final;
    void MineInteract(IMiner& miner) override;
    /// Miners at work here.
    int MineProcessCount() const { return _mineProcessCount; }

    Vector3 WidgetPoint() const final { return _authored.widgetPoint->Position(); }
    AlertHeights AlertHeightOffset() const final { return _authored.uiAlertOffset; }
    const Sprite* ItemIcon() const final { return Info().CloseIcon; }
    const Sprite* ProductIcon() const final { return Info().CloseIcon; }
    const std::string& Title() const final { return Info().Title; }
    int MaxLevelUp() const final { return Stats().MaxLevelUp; }
    int BuyCost() const final { return Stats().OpenPrice; }
    int UpgradeCost() const final;
    float CraftTime() const final;
    int ProgressStarCount() const final;

    // ProductionManager subscribes to these three in InitMines, after each mine's Init.
    Event<ResourceSourceBase&> SelectMineEvent;
    Event<ResourceSourceBase&> OnOpenEvent;
    Event<ResourceSourceBase&> LevelUpEvent;

private:
    static constexpr int WORK_POINT_COUNT = 13;

    struct WorkPoint {
        Transform* place = nullptr;
        // Null while the point is free. It is compared by address and never dereferenced, and the
        // point stays taken until the miner releases it.
        const IMiner* holder = nullptr;
    };

    void OnCreate() final;
    Collider& GetCollider() final;
    void UpdateState() final;
    void OnPurchaseZone() final { PurchaseMineEvent.Raise(*this); }
    void OnSelectZone() final { SelectMineEvent.Raise(*this); }
    void ActiveZoneMainView() final;
    void SetLevel(int nextLevel) final;

    const ResourceSourceInfoConfig::Stats& Info() const;
    const ResourceSourceStatsConfig::Stats& Stats() const;

    Authored _authored;
    // Goes from Closed to Opened and never back.
    ResourceSourceState _state = ResourceSourceState::Closed;
    // Counts running ResourceMiningAsync calls, not held points. OilDerrick spreads its puddle
    // while this is above 0.
    int _mineProcessCount = 0;
    std::array<WorkPoint, WORK_POINT_COUNT> _workPoints;
    // Found and switched off in OnCreate, then switched on when the mine opens.
    NavObstacle* _obstacle = nullptr;
    // Null until Init, so nothing may open or strike the mine before that.
    ResourceSourceView* _view = nullptr;
};

} // namespace fenceline
