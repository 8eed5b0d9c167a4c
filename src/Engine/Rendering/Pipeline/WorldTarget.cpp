/*
 * Keeps an offscreen picture for the world and smooths its edges in one of two ways, chosen once
 * at construction. With multisampling, drawing goes to renderbuffers of four samples, which are
 * merged into the picture's texture before a plain copy to the window. Otherwise drawing goes
 * straight to the texture, and the copy itself runs the edge filter. A frame calls `Begin`, draws,
 * then calls `CopyToWindow`, which relies on the framebuffer that `Begin` bound.
 */
#include "Engine/Rendering/Pipeline/WorldTarget.h"

#include <GLES3/gl3.h>

namespace fenceline {
namespace {

constexpr int SAMPLES = 4;

// Needs no vertex buffer: vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1) of a
// strip. `place` is in pixels, so truncating it gives the texel under each pixel.
constexpr std::string_view COVER_SHADER = R"(
uniform vec2 size;
out vec2 place;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    place = corner * size;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view COPY_SHADER = R"(
uniform sampler2D picture;
in vec2 place;
out vec4 pixel;
void main() { pixel = vec4(texelFetch(picture, ivec2(place), 0).rgb, 1.0); })";

// Blurs along an edge and never across it. Filtered reads would cost a software driver twice as much.
constexpr std::string_view EDGE_FILTER_SHADER = R"(
uniform sampler2D picture;
uniform vec2 size;
in vec2 place;
out vec4 pixel;
vec3 At(float x, float y) { return texelFetch(picture, ivec2(x, y), 0).rgb; }
void main() {
    vec2 before = max(place - 1.0, 0.0), after = min(place + 1.0, size - 0.5);
    vec3 middle = At(place.x, place.y);
    vec3 left = At(before.x, place.y), right = At(after.x, place.y);
    vec3 below = At(place.x, before.y), above = At(place.x, after.y);
    vec2 change = vec2(dot(abs(right - left), vec3(1.0)), dot(abs(above - below), vec3(1.0)));
    vec2 share = 0.34 * change.yx / (change.x + change.y + 0.03);
    pixel = vec4(middle + (left + right - 2.0 * middle) * share.x + (below + above - 2.0 * middle) * share.y, 1.0);
})";

bool IsDriverSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* software) { return name.find(software) != name.npos; });
}

void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

// `_copyShader` is chosen by `_isMultisampled`, so that member has to stay declared first. A GL
// context must be current by now.
WorldTarget::WorldTarget(Smoothing smoothing)
    : _isMultisampled(smoothing == Smoothing::Finest || !IsDriverSoftware()),
      _copyShader(COVER_SHADER, _isMultisampled ? COPY_SHADER : EDGE_FILTER_SHADER) {
    glGenFramebuffers(1, &_pictureFramebuffer);
    glGenFramebuffers(1, &_sampledFramebuffer);
    glGenRenderbuffers(1, &_sampledColor);
    glGenRenderbuffers(1, &_depth);
}

WorldTarget::~WorldTarget() {
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_sampledColor);
    glDeleteFramebuffers(1, &_sampledFramebuffer);
    glDeleteFramebuffers(1, &_pictureFramebuffer);
}

void WorldTarget::Begin(glm::ivec2 size, Color background) {
    if (size != _size)
        Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _isMultisampled ? _sampledFramebuffer : _pictureFramebuffer);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Three times the picture each way, with the picture in the middle third. At a width of 300 it
    // spans -300 to 600, and a clip x of 1, shrunk to 1/3, lands on 300, the right edge.
    glViewport(-size.x, -size.y, size.x * 3, size.y * 3);
}

void WorldTarget::CopyToWindow(glm::ivec2 corner) {
    if (_isMultisampled) {
        // Only the draw side is rebound: the read side is still the sampled framebuffer from
        // `Begin`.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureFramebuffer);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, _size.x, _size.y);
    _copyShader.Use();
    // Also bounds the edge filter's reads. At a width of 800 the last column has a `place.x` of
    // 799.5, and its right neighbour is clamped from 800.5 back to 799.5.
    glUniform2f(_copyShader.Uniform("size"), static_cast<float>(_size.x), static_cast<float>(_size.y));
    _picture->Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WorldTarget::Resize(glm::ivec2 size) {
    _size = size;
    _picture.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer);
    // `emplace` has made a new texture, so the framebuffer needs its id again.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Id(), 0);
    if (_isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer);
        Attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES, size);
    }
    // Goes to whichever framebuffer was bound last, which is the one that `Begin` draws to. Its
    // sample count has to match the colour's, or the framebuffer is incomplete.
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _isMultisampled ? SAMPLES : 0, size);
}

} // namespace fenceline
