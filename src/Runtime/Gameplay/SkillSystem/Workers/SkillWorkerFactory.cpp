/*
 * Makes the worker for a skill item, choosing by the item's type and then checking that its class
 * agrees. One template serves both skills by pairing a config class with a zone class, and the
 * base worker asks it for a zone when aiming begins.
 */
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerFactory.h"

#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerBase.h"
#include "Runtime/Gameplay/SkillSystem/Zones/MachineGunHailZone.h"
#include "Runtime/Gameplay/SkillSystem/Zones/MissileStrikeZone.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

template <class Skill, class Zone>
class SkillWorker final : public SkillWorkerBase {
public:
    SkillWorker(IObjectResolver& resolver, const Skill& config) : SkillWorkerBase(resolver), _config(config) {}

    // A pointer cast, so an item of another class gives null and no exception.
    static std::unique_ptr<SkillWorkerBase> TryMake(IObjectResolver& resolver, const SkillItemBase& item) {
        const auto* skill = dynamic_cast<const Skill*>(&item);
        return skill ? std::make_unique<SkillWorker>(resolver, *skill) : nullptr;
    }

private:
    WorldSkillZoneBase& CreateSkillView(const Vector3& createPoint) override {
        auto& zone =
            dynamic_cast<Zone&>(_resolver.Resolve<IItemGenerator>().CreateSkillZone(createPoint, _config.Type()));
        // Must come before the zone is handed over, as its `Move` reads the config set here.
        zone.Init(_resolver, _config, createPoint);
        return zone;
    }

    // Not a copy: the item must outlive its worker.
    const Skill& _config;
};

using MachineGunHail_SkillWorker = SkillWorker<MachineGunHailSkill, MachineGunHailZone>;
using MissileStrike_SkillWorker = SkillWorker<MissileStrikeSkill, MissileStrikeZone>;

} // namespace

std::unique_ptr<SkillWorkerBase> SkillWorkerFactory::CreateWorker(const SkillItemBase& item) const {
    switch (item.Type()) {
    case SkillType::MACHINE_GUN_HAIL: return MachineGunHail_SkillWorker::TryMake(_resolver, item);
    case SkillType::MISSILE_STRIKE: return MissileStrike_SkillWorker::TryMake(_resolver, item);
    }
    return nullptr;
}

} // namespace fenceline
