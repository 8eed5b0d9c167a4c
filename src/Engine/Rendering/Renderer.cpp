/*
 * Turns the stage into one finished frame. Each frame first gathers what can be seen into batches
 * that are already projected, then paints those batches in a fixed order into a `WorldTarget`,
 * copies that to the window and lays the vignettes, canvases and screen particles over it. Solid
 * models write depth; the flat and see-through layers after them only test it, so the order of the
 * draw calls decides what covers what. Without a camera the world is skipped and the overlays are
 * still drawn.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Extent.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Pipeline/ParticleBatcher.h"
#include "Engine/Rendering/Pipeline/ShadowBatcher.h"
#include "Engine/Rendering/Pipeline/WorldTarget.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/Vignette.h"
#include "Engine/UI/CanvasRenderer.h"

#include <GLES3/gl3.h>

namespace fenceline {
namespace {

// The batches come projected and lit, which leaves the shaders next to nothing to do.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform vec3 scaleAndLift;
out vec4 tint;
out vec2 place;
void main() {
    gl_Position = vec4(position.xy * scaleAndLift.xy, position.z - scaleAndLift.z, 1.0);
    tint = color;
    place = uv;
})";

constexpr std::string_view COLOR_SHADER = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

constexpr std::string_view TEXTURE_SHADER = R"(
uniform sampler2D sheet;
in vec4 tint;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(sheet, place) * tint; })";

constexpr float GROUND_PAINT_LIFT = 0.03f; ///< Keeps flat shapes in front of a floor at their own height.
constexpr float SUNKEN_HEIGHT = -0.01f;    ///< A model whose origin is lower than this is going into the ground.
constexpr float ANIMATION_REACH = 1.0f;    ///< How far a pose may carry a joint out of the model's bounds.

/// Draws batches of one kind of vertex.
template <class Vertex>
class BatchPainter {
public:
    BatchPainter(std::string_view fragmentShader, std::initializer_list<GlTriangles::Attribute> layout)
        : _shader(VERTEX_SHADER, fragmentShader), _triangles(layout), _scaleAndLift(_shader.Uniform("scaleAndLift")) {}

    /// `scale` shrinks clip space; `lift` brings the batch nearer, in world units.
    void Draw(const TriangleBatch<Vertex>& batch, float scale = 1, float lift = 0) {
        _shader.Use();
        // The shader subtracts the lift from z, and a smaller z is nearer. The division turns
        // world units into clip depth.
        glUniform3f(_scaleAndLift, scale, scale, lift / Camera::DEPTH);
        _triangles.Draw(batch.vertices.Items(), batch.indices.Items());
    }

private:
    // Has to stay before `_scaleAndLift`, whose initializer asks the shader for the uniform.
    GlShader _shader;
    GlTriangles _triangles;
    int _scaleAndLift;
};

// Leaves `joints` unset; `GatherWorld` fills it in, and only for models that passed the visibility
// test.
ModelInstance InstanceOf(const ModelRenderer& renderer) {
    return {.model = &renderer.GetModel(),
            .skin = renderer.GetSkin(),
            .toWorld = renderer.GetTransform().WorldMatrix(),
            .visibleJoints = renderer.VisibleJoints(),
            .tint = renderer.Tint(),
            .emission = renderer.Emission(),
            .blend = renderer.BlendShapeWeight() / 100,
            .isLit = renderer.IsLit(),
            .isOnTop = renderer.IsOnTop()};
}

/// The open ground is only the colour that the picture is cleared to, and hides nothing. This is a patch of it, for
/// laying over a model that is sinking.
void AddGroundCover(TriangleBatch<ColorVertex>& batch, const ModelInstance& instance, const Viewpoint& view,
                    Color ground) {
    // The caller makes sure that `view.forward.y` is below zero, because it is a divisor here.
    // With a lowest point of -2 and a forward of (0, -0.8, 0.6), the slant is (0, 2, -1.5): the
    // patch reaches 1.5 further towards the viewer, where the sunken part shows through the
    // ground.
    Bounds box = Transformed(instance.model->GetMesh().bounds, instance.toWorld);
    box.extents += ANIMATION_REACH;
    // The line of sight to the deepest point enters the ground this far from it.
    const Vector3 slant = view.forward * (-box.Min().y / view.forward.y);
    const Vector3 from = glm::min(box.Min(), box.Min() + slant);
    const Vector3 to = glm::max(box.Max(), box.Max() + slant);
    const auto corner = [&](float x, float z) {
        // Slightly below zero, so that a floor at height 0 stays in front of the patch.
        return ColorVertex{view.Project({x, SUNKEN_HEIGHT, z}), ToPixel(Vector4{ground.r, ground.g, ground.b, 1})};
    };
    batch.AddQuad(corner(from.x, from.z), corner(to.x, from.z), corner(to.x, to.z), corner(from.x, to.z));
}

/// Rings of colour that fade towards the middle, which is left undrawn.
void AddVignette(TriangleBatch<ColorVertex>& batch, const Vignette& vignette) {
    constexpr int SIDES = 24;
    constexpr int RINGS = 4;
    const float intensity = Clamp01(vignette.Intensity());
    const Color color = vignette.GetColor();
    const auto corner = [&](int side, int ring) {
        const float outwards = static_cast<float>(ring) / RINGS;
        const float angle = 2 * PI * static_cast<float>(side) / SIDES;
        // The outer radius of 1.45 is in clip space, where a corner of the picture is about 1.414
        // from the middle, so even the flat sides of the 24-sided ring pass beyond the corners. At
        // an intensity of 0.5 the rings begin at radius 0.5, and the middle one (`outwards` 0.5)
        // lies at 0.975 with 0.45 of the colour's alpha.
        const float radius = Lerp(1 - intensity, 1.45f, outwards);
        const float alpha = color.a * glm::smoothstep(0.0f, 1.0f, outwards) * std::min(intensity * 2, 0.9f);
        // The colour is multiplied by its alpha here, as `EnableBlending` expects.
        return ColorVertex{Vector3{std::cos(angle), std::sin(angle), 0} * radius,
                           ToPixel(Vector4{color.r, color.g, color.b, 1} * alpha)};
    };
    for (int side = 0; side < SIDES; ++side)
        for (int ring = 0; ring < RINGS; ++ring)
            batch.AddQuad(corner(side, ring), corner(side + 1, ring), corner(side + 1, ring + 1),
                          corner(side, ring + 1));
}

} // namespace

// Keeps the GL objects and the batches from frame to frame. The batches are refilled in every
// `Draw`.
class Renderer::Passes {
public:
    explicit Passes(Smoothing smoothing) : _target(smoothing) {}

    void Draw() {
        const Stage& stage = Stage::Get();
        const Rect viewport = Screen::Get().Viewport();
        const Camera* camera = stage.cameras.Latest();
        // Comes before both gatherings, since the world and the overlays add to the same batcher.
        _particles.Begin();

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A scissor left on would also cut down the clears.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        // When the picture fills the window, the copy overwrites every pixel and this clear would
        // be wasted. It is needed for the bars around a smaller viewport, or when there is no
        // camera.
        if (!camera || viewport.Size() != Vector2{Screen::Get().WindowPixels()}) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (camera) {
            const Lighting* lighting = stage.lightings.Latest();
            const Lighting::Authored light = lighting ? lighting->Settings() : Lighting::Authored{};
            GatherWorld(stage, camera->GetViewpoint(), light);
            DrawWorld(viewport, light.background);
        }
        DrawOverlays(stage, viewport);
    }

private:
    using Attribute = GlTriangles::Attribute;

    void GatherWorld(const Stage& stage, const Viewpoint& view, const Lighting::Authored& light) {
        _models.Begin(view, light);
        // Has to precede the visibility tests, because `IsNearView` asks the shadows for their
        // length.
        _shadows.Begin(view, light);
        _groundPainters.clear();
        _groundCover.Clear();
        for (const Scenery* scenery : stage.sceneries)
            for (const Scenery::Item& item : scenery->Items())
                if (IsNearView(view, *item.model, item.toWorld, 0))
                    Gather({item.model, item.skin, item.toWorld}, true, false);
        for (const ModelRenderer* renderer : stage.models) {
            // A model with a single joint keeps to its mesh bounds; with more, a pose can swing
            // parts outside them.
            const float reach = renderer->GetModel().Joints().size() > 1 ? ANIMATION_REACH : 0;
            if (!IsNearView(view, renderer->GetModel(), renderer->GetTransform().WorldMatrix(), reach))
                continue;
            ModelInstance instance = InstanceOf(*renderer);
            // Done after the visibility test, so that models out of view cost no pose.
            instance.joints = renderer->JointMatrices();
            Gather(instance, renderer->CastsShadow(), renderer->IsAnimated());
            // Only a view that looks down can see a sunken model through the ground, and
            // `AddGroundCover` divides by this slope.
            if (instance.toWorld[3].y < SUNKEN_HEIGHT && view.forward.y < 0)
                AddGroundCover(_groundCover, instance, view, light.background);
        }
        // Held back until all models are known, so that they enter the batches sorted by height.
        for (const ModelInstance& instance : _groundPainters)
            _models.Add(instance);

        for (const TrailRenderer* trail : stage.trails)
            _particles.Add(*trail, view);
        // Effects for the screen are left to `DrawOverlays`, which projects them with the canvas
        // view instead.
        for (const ParticleSystem* system : stage.particles)
            if (!system->Effect().onScreen)
                _particles.Add(*system, view);
    }

    /// Whether the model, or its shadow, can be in the picture.
    bool IsNearView(const Viewpoint& view, const Model& model, const Matrix4& toWorld, float reach) const {
        const Bounds& bounds = model.GetMesh().bounds;
        // The margin allows for the shadow, which grows with the model's height. A mesh 2 high,
        // upright and scaled by 1.5, with a shadow length of 0.8 gets 2 * 1.5 * 0.8 = 2.4 units on
        // top of `reach`.
        return view.Sees(bounds, toWorld, reach + bounds.Size().y * std::abs(toWorld[1].y) * _shadows.Length());
    }

    void Gather(const ModelInstance& instance, bool castsShadow, bool isAnimated) {
        constexpr auto HEIGHT = [](const ModelInstance& model) { return model.toWorld[3].y; };
        // `upper_bound` keeps the list sorted from lowest to highest and puts a newcomer after
        // those of equal height, so ties stay in the order they were gathered.
        if (instance.model->GetMesh().hasGroundPieces)
            _groundPainters.insert(std::ranges::upper_bound(_groundPainters, HEIGHT(instance), {}, HEIGHT), instance);
        else
            _models.Add(instance);
        if (castsShadow)
            _shadows.Add(instance, isAnimated);
    }

    void DrawWorld(const Rect& viewport, Color background) {
        const float scale = WorldTarget::CLIP_SCALE;
        _target.Begin(glm::ivec2{viewport.Size()}, background);
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so of two surfaces at the same depth the later one shows.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        _colored.Draw(_models.solid, scale);

        // From here on the layers are hidden by solid models but not by each other.
        glDepthMask(GL_FALSE);
        // Opaque, so it goes before blending is turned on. It has to follow the solid models,
        // whose sunken parts it paints over, and precede the ground paint, which it would
        // otherwise erase.
        _colored.Draw(_groundCover, scale);
        EnableBlending();
        _colored.Draw(_models.ground, scale, GROUND_PAINT_LIFT);
        _particles.Sheet().Bind();
        _textured.Draw(_particles.ground, scale);
        // Takes the place of the particle sheet, which is why that is bound again for the
        // particles in the air.
        _shadows.Atlas().Bind();
        _textured.Draw(_shadows.batch, scale);
        _colored.Draw(_models.glass, scale);
        _particles.Sheet().Bind();
        _textured.Draw(_particles.air, scale);

        // Clearing the depth lets these models cover everything drawn so far while they still sort
        // among themselves. The mask has to be on first, because `glClear` obeys it.
        if (!_models.onTop.indices.Items().empty()) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            _colored.Draw(_models.onTop, scale);
        }

        // The copy is a drawn quad, which neither the depth test nor blending may touch. The
        // overlays need the depth test off as well.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        _target.CopyToWindow(glm::ivec2{viewport.min});
    }

    void DrawOverlays(const Stage& stage, const Rect& viewport) {
        const glm::ivec2 corner{viewport.min}, size{viewport.Size()};
        // Set again because without a camera nothing has set it. It fits the viewport exactly, so
        // the overlays draw with a scale of 1.
        glViewport(corner.x, corner.y, size.x, size.y);
        EnableBlending();
        _vignettes.Clear();
        for (const Vignette* vignette : stage.vignettes)
            if (vignette->Intensity() > 0)
                AddVignette(_vignettes, *vignette);
        _colored.Draw(_vignettes);

        _canvases.Draw();

        // Maps canvas units to clip space with the origin in a corner: at a width of 1920, x = 0
        // becomes -1, 960 becomes 0 and 1920 becomes 1.
        const Vector3 half{Screen::Get().Size() * 0.5f, 1};
        const Viewpoint canvasView{{half.x, half.y, 0}, {}, half};
        for (const ParticleSystem* system : stage.particles)
            if (system->Effect().onScreen)
                _particles.Add(*system, canvasView);
        // Repeated so that the particles don't depend on the state that the canvases leave behind.
        EnableBlending();
        _particles.Sheet().Bind();
        _textured.Draw(_particles.screen);
    }

    static void EnableBlending() {
        glEnable(GL_BLEND);
        // For colours already multiplied by their alpha: the source is added whole, and only what
        // lies behind is dimmed.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    WorldTarget _target;
    // The layouts follow the locations in `VERTEX_SHADER`: position, colour, uv. This one has no
    // uv, which `COLOR_SHADER` doesn't read.
    BatchPainter<ColorVertex> _colored{COLOR_SHADER, {Attribute::Float3, Attribute::Pixel}};
    BatchPainter<TexturedVertex> _textured{TEXTURE_SHADER, {Attribute::Float3, Attribute::Pixel, Attribute::Float2}};
    ModelBatcher _models;
    std::vector<ModelInstance> _groundPainters; ///< The models with flat shapes, which have to be drawn lowest first.
    TriangleBatch<ColorVertex> _groundCover;
    ShadowBatcher _shadows;
    ParticleBatcher _particles;
    TriangleBatch<ColorVertex> _vignettes;
    CanvasRenderer _canvases;
};

Renderer::Renderer(Smoothing smoothing) : _passes(std::make_unique<Passes>(smoothing)) {}

// Defaulted here, where `Passes` is complete, because `unique_ptr` needs the whole type to delete
// it.
Renderer::~Renderer() = default;

void Renderer::Draw() { _passes->Draw(); }

} // namespace fenceline
