#pragma once

namespace fenceline {

class RectTransform;
class SkillViewController;
struct FactoryConfig;

SkillViewController& AddSkillColumn(RectTransform& panels);
void AddSkillTemplates(FactoryConfig& catalogue);

} // namespace fenceline
