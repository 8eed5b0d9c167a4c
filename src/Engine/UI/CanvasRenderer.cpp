/*
 * Walks each enabled canvas from the bottom up and hands its graphics to the painter in pixels of
 * the viewport. For each canvas it first works out how the world maps to pixels, then takes in
 * what the holders above pass down, and only then draws the tree. Alpha, clipping and nudge travel
 * down by value, so each branch has its own. The holes are one shared list that grows on the way
 * down and is cut back on the way up.
 */
#include "Engine/UI/CanvasRenderer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InverseMask.h"

namespace fenceline {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float FAINTEST = 0.5f / 255;
/// How finely the pictures of a canvas in the world follow the camera's zoom.
constexpr float SIZES_PER_OCTAVE = 32;

/// Takes the world to the screen such that `canvas` lies flat on it, wherever it is turned.
Matrix4 FacingCamera(const Transform& canvas, const Camera& camera) {
    // Pixels of the screen for one unit of the world: a height of 600 and an orthographic size of
    // 5 give 60. The inverse below leaves out the canvas's scale, so its position and turn are
    // undone but its own scale still counts.
    const float scale = Screen::Get().Size().y / (2 * camera.OrthographicSize());
    return Compose(camera.WorldToScreen(canvas.Position()), {}, Vector3{scale}) *
           glm::inverse(Compose(canvas.Position(), canvas.Rotation(), Vector3{1}));
}

Rect BoxAround(const Rect& rect, const glm::mat3x2& toPixels) {
    const Vector2 center = toPixels * Vector3{rect.Center(), 1};
    // Absolute values make the box hold the rectangle at any angle: 100 by 20 turned by 90 degrees
    // gives 20 by 100.
    const Vector2 extents = (glm::abs(toPixels[0]) * rect.Size().x + glm::abs(toPixels[1]) * rect.Size().y) * 0.5f;
    return {center - extents, center + extents};
}

} // namespace

void CanvasRenderer::Draw() {
    _painter.BeginFrame(Screen::Get().Viewport().Size());
    for (const Canvas* canvas : Canvas::All())
        DrawCanvas(*canvas);
    _painter.Flush();
}

void CanvasRenderer::DrawCanvas(const Canvas& canvas) {
    if (!canvas.Inherited().isShown)
        return;
    const Vector2 pixels = Screen::Get().Viewport().Size();
    _worldToPixels = Compose({}, {}, {pixels / Screen::Get().Size(), 1});
    float restScale = _worldToPixels[0].x;

    if (canvas.Space() == CanvasSpace::World) {
        const Camera* camera = Camera::FindMain();
        if (!camera)
            return;
        _worldToPixels *= FacingCamera(canvas.GetTransform(), *camera);
        // A scale of zero has no logarithm, so such a canvas stops here.
        const float scale = glm::length(ToPixels(canvas.GetTransform())[0]);
        if (scale <= 0)
            return;
        // Rounds the zoom to the nearest of 32 steps in each doubling, so 1.5 becomes about 1.509.
        // Small changes of zoom then keep the same value.
        restScale = std::exp2(std::round(std::log2(scale) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE);
    }
    Inherited inherited{.view = {.restScale = restScale, .clip = {{}, pixels}}};
    _holes.clear();
    if (!EnterHolders(canvas.GetTransform().Parent(), inherited))
        return;
    _painter.SetHoles(_holes);
    DrawTree(canvas.GetTransform(), inherited);
    _painter.SetHoles({});
}

// A canvas inside another's tree takes over from the elements that hold it just what a plain child would.
bool CanvasRenderer::EnterHolders(const Transform* node, Inherited& inherited) {
    if (!node)
        return true;
    // The recursion reaches the root first, so alpha, nudge, clip and holes build up from the
    // outside in, as they do in DrawTree.
    if (!EnterHolders(node->Parent(), inherited) || !Enter(*node, inherited))
        return false;
    if (const RectTransform* rect = node->AsRect()) {
        if (rect->roles.mask)
            OpenHoles(*rect->roles.mask);
        ClipToChildren(*rect, inherited.view);
    }
    return true;
}

void CanvasRenderer::DrawTree(const Transform& node, Inherited inherited) {
    if (!Enter(node, inherited))
        return;
    const RectTransform* rect = node.AsRect();
    const RectTransform::Roles roles = rect ? rect->roles : RectTransform::Roles{};
    // Remembers the length of the list, so that the mask's holes can be dropped again before its
    // siblings are drawn.
    const std::size_t holesAbove = _holes.size();
    if (roles.mask) {
        OpenHoles(*roles.mask);
        _painter.SetHoles(_holes);
    }
    Painter::View& view = inherited.view;
    // A faint graphic is skipped alone; its children are still drawn, since its own alpha isn't
    // passed on to them.
    if (roles.graphic && roles.graphic->Alpha() * view.alpha >= FAINTEST) {
        _painter.SetView(view);
        roles.graphic->Draw(_painter, rect->LocalRect());
    }
    // Comes after the element's own graphic, so that clipping affects only the children.
    if (rect)
        ClipToChildren(*rect, view);
    // A child with a canvas is left out even if that canvas is disabled, as its tree is drawn from
    // the stack or not at all.
    for (const Transform* child : node.Children())
        if (child->Object().IsActive() && !(child->AsRect() && child->AsRect()->roles.canvas))
            DrawTree(*child, inherited);
    if (roles.mask) {
        _holes.resize(holesAbove);
        _painter.SetHoles(_holes);
    }
}

bool CanvasRenderer::Enter(const Transform& node, Inherited& inherited) const {
    const RectTransform* rect = node.AsRect();
    const RectTransform::Roles roles = rect ? rect->roles : RectTransform::Roles{};
    Painter::View& view = inherited.view;
    if (roles.group)
        view.alpha *= roles.group->Alpha();
    if (view.alpha < FAINTEST || node.LocalScale().x * node.LocalScale().y == 0)
        return false;

    view.toPixels = ToPixels(node);
    if (rect && (!roles.canvas || roles.canvas->Space() != CanvasSpace::Overlay)) {
        // A widget that moves does so by whole pixels and all in one piece; what stretches stays with its parent.
        const Placement placement = rect->GetPlacement();
        const Vector2 pivot = view.toPixels[2];
        // Only axes whose anchors coincide get a new nudge; the others keep the parent's. A pivot
        // at 10.3 is moved by -0.3, and a child at 15.3 then lands on 15 with the same nudge.
        // Adding 0.51 instead of 0.5 sends a half that came out slightly low upwards too.
        inherited.nudge = glm::mix(inherited.nudge, glm::floor(pivot + inherited.nudge + 0.51f) - pivot,
                                   glm::equal(placement.anchorMin, placement.anchorMax));
    }
    view.toPixels[2] += inherited.nudge;
    return true;
}

void CanvasRenderer::ClipToChildren(const RectTransform& rect, Painter::View& view) {
    if (!rect.ClipsChildren())
        return;
    // A turned element clips to the upright box around it, and that box can only narrow the clip
    // from above.
    const Rect box = BoxAround(rect.LocalRect(), view.toPixels);
    view.clip = {glm::max(view.clip.min, box.min), glm::min(view.clip.max, box.max)};
}

void CanvasRenderer::OpenHoles(const InverseMask& mask) {
    for (const CutOut* cutOut : mask.OpenCutOuts()) {
        const glm::mat3x2 toPixels = ToPixels(cutOut->GetTransform());
        _holes.push_back(
            {BoxAround(cutOut->GetRect().LocalRect(), toPixels), cutOut->CornerRadius() * glm::length(toPixels[0])});
    }
}

glm::mat3x2 CanvasRenderer::ToPixels(const Transform& node) const {
    const Matrix4& world = node.WorldMatrix();
    // Keeps where the local x axis, y axis and origin land, and drops depth.
    return {Vector2{_worldToPixels * world[0]}, Vector2{_worldToPixels * world[1]}, Vector2{_worldToPixels * world[3]}};
}

} // namespace fenceline
