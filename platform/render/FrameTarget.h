#pragma once
// FrameTarget: an off-screen colour + depth buffer of a given size. The window draws each frame into
// one (the world into a smaller one at low quality), then copies it to the screen; screenshots read
// the frame back from it, so they never depend on what the swap left behind.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

class FrameTarget {
public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    // (Re)creates the buffers when the size changes; then binds it for drawing.
    void bind(glm::ivec2 size);
    glm::ivec2 size() const { return pixels; }
    // Copies (scaling, filtered) onto another target, or the window when `to` is null.
    void blitTo(const FrameTarget* to, glm::ivec2 windowSize) const;
    // The pixels as RGBA, top row first.
    std::vector<std::uint8_t> read() const;
    // The depth of each pixel (0 near .. 1 far, 1 where nothing was drawn), bottom row first as GL
    // keeps them; empty where the context cannot read depth back (GLES).
    std::vector<float> readDepth() const;

private:
    void release();

    GLuint fbo = 0, color = 0, depth = 0;
    glm::ivec2 pixels{0};
};

}  // namespace fen
