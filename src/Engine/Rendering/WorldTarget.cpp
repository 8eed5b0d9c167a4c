/*
 * Draws the world into renderbuffers of four samples, then merges and copies them to the window
 * with blits alone, without a shader. `CopyToWindow` has to follow `Begin`, whose framebuffer it
 * reads.
 */
#include "Engine/Rendering/WorldTarget.h"

#include <GLES3/gl3.h>

namespace fenceline {

WorldTarget::WorldTarget() {
    glGenFramebuffers(1, &_sampled);
    glGenFramebuffers(1, &_resolved);
    glGenRenderbuffers(3, _buffers.data());
}

WorldTarget::~WorldTarget() {
    glDeleteRenderbuffers(3, _buffers.data());
    glDeleteFramebuffers(1, &_resolved);
    glDeleteFramebuffers(1, &_sampled);
}

float WorldTarget::Begin(glm::ivec2 size, Color background) {
    if (size != _size)
        Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(-size.x, -size.y, size.x * 3, size.y * 3);
    // The picture is the middle third of the viewport, so clip space shrunk to a third fills it
    // exactly.
    return 1.0f / 3;
}

void WorldTarget::CopyToWindow(glm::ivec2 corner) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    // Merging samples requires the same rectangle on both sides, so the move to `corner` has to
    // wait for the second blit.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + _size.x, corner.y + _size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldTarget::Resize(glm::ivec2 size) {
    _size = size;
    const auto attach = [&](unsigned buffer, GLenum format, int samples, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    // Colour and depth share a sample count, without which the framebuffer would be incomplete.
    // The resolved buffer has the same colour format, as merging demands.
    attach(_buffers[0], GL_RGBA8, 4, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH_COMPONENT24, 4, GL_DEPTH_ATTACHMENT);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    attach(_buffers[2], GL_RGBA8, 0, GL_COLOR_ATTACHMENT0);
}

} // namespace fenceline
