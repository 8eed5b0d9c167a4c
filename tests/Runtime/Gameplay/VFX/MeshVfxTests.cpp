/*
 * Steps a bare engine holding one rendered body and checks two effects on its material: a damage
 * flash that drives emission and a death fade that drives tint. A flash must end by itself at
 * black emission, while the fade keeps its final colour until Stop brings the tint back to white.
 */
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

class MeshVfxTest : public EngineTest {
protected:
    // Declared first because the renderer and both effects are given addresses of these members,
    // and members are initialised in order of declaration.
    const MeshVfxConfig config{.Damage{0.25f, WHITE}, .Death{1, BLACK}};
    const Model model;
    SceneObject& body = SceneObject::Create("Body");
    ModelRenderer& renderer = body.AddComponent<ModelRenderer>({&model});
    DamageFlashVFX& flash = body.AddComponent<DamageFlashVFX>({&config, &renderer});
    DeathMeshVfx& fade = body.AddComponent<DeathMeshVfx>({&config});
};

TEST_F(MeshVfxTest, FlashStaysInRangeAtAnyFrameRateAndLeavesNoGlow) {
    // The flash lasts 0.25 s, which 0.07 and 0.1 do not divide evenly. Even with so few samples
    // the peak must show and no overshoot may pass 1 or fall below 0.
    for (const float frame : {FRAME, 0.07f, 0.1f}) {
        engine.Step(frame);
        flash.Play();
        float peak = 0;
        for (float elapsed = 0; elapsed < 0.6f; elapsed += frame) {
            // As a spawn in the middle of a flash does.
            flash.UpdateMaterialProperties();
            EXPECT_GE(renderer.Emission().r, 0);
            peak = std::max(peak, renderer.Emission().r);
            engine.Step(frame);
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.99f), testing::Le(1.0f)));
        EXPECT_EQ(renderer.Emission(), BLACK);
    }
}

TEST_F(MeshVfxTest, FlashIsNotRestartedAndStopEndsIt) {
    Step();
    flash.Play();
    Play(0.2f);
    flash.Play();
    // By now 0.32 s have passed since the first Play but just 0.12 s since the second. Emission is
    // black only if the second call was ignored.
    Play(0.12f);
    EXPECT_EQ(renderer.Emission(), BLACK);

    flash.Play();
    flash.Stop();
    Step(3);
    EXPECT_EQ(renderer.Emission(), BLACK);

    body.SetActive(false);
    flash.Play();
    EXPECT_EQ(renderer.Emission(), BLACK);
}

TEST_F(MeshVfxTest, FadeKeepsTheDeathColourUntilItIsStopped) {
    fade.Init();
    fade.Play();
    Play(0.5f);
    // Half of the one-second fade from white to black.
    EXPECT_NEAR(renderer.Tint().r, 0.5f, 0.03f);
    Play(1);
    EXPECT_EQ(renderer.Tint(), BLACK);
    fade.Stop();
    EXPECT_EQ(renderer.Tint(), WHITE);
}

} // namespace
} // namespace fenceline
