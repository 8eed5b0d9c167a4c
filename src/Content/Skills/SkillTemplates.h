#pragma once

namespace fenceline {

class RectTransform;
class SkillViewController;
struct FactoryConfig;

/// On a layer of its own, laid out as the HUD's panels are.
SkillViewController& AddSkillColumn(RectTransform& layer);
void AddSkillTemplates(FactoryConfig& catalogue);

} // namespace fenceline
