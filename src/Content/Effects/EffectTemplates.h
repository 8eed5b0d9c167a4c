#pragma once

namespace fenceline {

class DamageFlashVFX;
class DeathMeshVfx;
class ModelRenderer;
class SceneObject;
struct FactoryConfig;

/// One template for each `VFXType`.
void AddEffectTemplates(FactoryConfig& catalogue);

void BuildScreenDamage(SceneObject& root);

// These go on the model's own object, with the game's usual colours and times.
DamageFlashVFX& AddDamageFlash(ModelRenderer& model);
DeathMeshVfx& AddDeathFade(ModelRenderer& model);
void AddCharacterHighlight(ModelRenderer& model);

} // namespace fenceline
