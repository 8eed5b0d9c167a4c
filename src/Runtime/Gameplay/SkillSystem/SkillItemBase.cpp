/*
 * Reads a skill item from JSON as one of the two classes listed here.
 */
#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"

#include "Runtime/Data/Configs/ReadItem.h"

namespace fenceline {

void ReadJson(const JsonNode& node, std::shared_ptr<const SkillItemBase>& item) {
    item = ReadItem<SkillItemBase, MachineGunHailSkill, MissileStrikeSkill>(node);
}

} // namespace fenceline
