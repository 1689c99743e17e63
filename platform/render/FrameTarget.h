#pragma once
// FrameTarget: an off-screen colour + depth buffer of a given size. At a low render scale the window
// draws the world into a smaller one and stretches it over the window; at full scale everything is
// drawn straight into the window. It also reads the window's own back buffer back.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ShaderProgram.h"

namespace fen {

class FrameTarget {
public:
    explicit FrameTarget(bool es);
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    // (Re)creates the buffers when the size changes; then binds it for drawing.
    void bind(glm::ivec2 size);
    glm::ivec2 size() const { return pixels; }
    // Binds the window's own buffers for drawing, over the whole of it.
    static void bindWindow(glm::ivec2 size);
    // The window's back buffer as RGBA, top row first, and its depths as readDepth() gives them.
    static std::vector<std::uint8_t> readWindow(glm::ivec2 size);
    static std::vector<float> readWindowDepth(glm::ivec2 size);
    // Draws the colour over the whole window, scaled and filtered. A triangle of its own rather than a
    // framebuffer blit: a software GL builds its blit program afresh in every process, while the
    // driver's shader cache keeps this one from the start before.
    void stretchOverWindow(glm::ivec2 windowSize);
    // The pixels as RGBA, top row first.
    std::vector<std::uint8_t> read() const;
    // The depth of each pixel (0 near .. 1 far, 1 where nothing was drawn), bottom row first as GL
    // keeps them; empty where the context cannot read depth back (GLES).
    std::vector<float> readDepth() const;

private:
    void release();

    ShaderProgram stretch;
    GLuint fbo = 0, color = 0, depth = 0, emptyVao = 0;
    glm::ivec2 pixels{0};
};

}  // namespace fen
