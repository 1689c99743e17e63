/*
 * Manages one framebuffer with a colour texture and a depth renderbuffer, draws that colour over
 * the window and copies pixels back to memory. bind() has to come first: it creates the buffers,
 * and until then fbo is 0, which the read helpers take to mean the window. stretchOverWindow()
 * then samples the colour texture, leaving the window bound for drawing. The read helpers change
 * just the read binding, so the current draw target stays in place.
 */
#include "platform/render/FrameTarget.h"

#include <cstring>

#include "platform/render/ColourTexture.h"

namespace fen {

namespace {

// One triangle over the whole view, its corners at (-1, -1), (3, -1) and (-1, 3).
const char* stretchVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Alpha is written as 1, whatever blending left in the image.
const char* stretchFragment = R"(
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uImage, vUv).rgb, 1.0);
}
)";

void readFrom(GLuint fbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // The window's framebuffer names its colour buffer GL_BACK, while a created one names it by
    // attachment point.
    glReadBuffer(fbo ? GL_COLOR_ATTACHMENT0 : GL_BACK);
}

std::vector<std::uint8_t> colourOf(GLuint fbo, glm::ivec2 pixels) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pixels.x) * pixels.y * 4);
    readFrom(fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom-up; images run top-down.
    const std::size_t stride = static_cast<std::size_t>(pixels.x) * 4;
    std::vector<std::uint8_t> row(stride);
    // Rows are swapped in pairs from the outside in; with 5 rows, 0 and 4 then 1 and 3 change
    // places and the middle one stays.
    for (int y = 0; y < pixels.y / 2; ++y) {
        std::uint8_t* a = rgba.data() + stride * y;
        std::uint8_t* b = rgba.data() + stride * (pixels.y - 1 - y);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    // Makes the result opaque, since drawing may have left other alpha values behind.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

std::vector<float> depthOf(GLuint fbo, glm::ivec2 pixels) {
    if (!epoxy_is_desktop_gl()) return {};
    std::vector<float> depths(static_cast<std::size_t>(pixels.x) * pixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    return depths;
}

}  // namespace

FrameTarget::FrameTarget(bool es) : stretch(es, stretchVertex, stretchFragment) {}

FrameTarget::~FrameTarget() {
    release();
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
}

void FrameTarget::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zeroed names make a second call harmless and tell bind() to build again.
    fbo = color = depth = 0;
}

void FrameTarget::bind(glm::ivec2 size) {
    // A size of 0 would make the attachments, and so the framebuffer, incomplete.
    size = glm::max(size, glm::ivec2(1));
    // An unchanged size skips straight to binding and keeps the earlier contents; a new size
    // discards them.
    if (size != pixels || !fbo) {
        release();
        pixels = size;
        glGenFramebuffers(1, &fbo);
        color = makeColourTexture(size, GL_LINEAR);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // The viewport is context state, not part of the framebuffer, so it is set on each bind.
    glViewport(0, 0, pixels.x, pixels.y);
}

void FrameTarget::stretchOverWindow(glm::ivec2 windowSize) {
    // A core profile refuses to draw without a vertex array, even though the shader takes its
    // corners from gl_VertexID and reads no attributes.
    if (!emptyVao) glGenVertexArrays(1, &emptyVao);
    bindWindow(windowSize);
    // These stay off afterwards, so the next pass must enable what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    stretch.use();
    stretch.set("uImage", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void FrameTarget::bindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

std::vector<std::uint8_t> FrameTarget::read() const { return colourOf(fbo, pixels); }
std::vector<float> FrameTarget::readDepth() const { return depthOf(fbo, pixels); }
std::vector<std::uint8_t> FrameTarget::readWindow(glm::ivec2 size) { return colourOf(0, size); }
std::vector<float> FrameTarget::readWindowDepth(glm::ivec2 size) { return depthOf(0, size); }

}  // namespace fen
