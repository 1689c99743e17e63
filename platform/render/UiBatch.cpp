/*
 * Gathers a frame's interface as triangles and shows them through a kept layer. After begin(), the
 * drawing calls append vertices in paint order, and useTexture() splits the list into runs that
 * share a texture. flush() compares the list with the one the layer was drawn from, redraws the
 * layer only if they differ, and then lays its covered tiles over the bound target. Layer and
 * cover quads go through the same program, vertex array and buffer, so their order in flush()
 * matters.
 */
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/constants.hpp>

#include "platform/render/FontAtlas.h"

namespace fen {

namespace {

// Pixels with y pointing down become clip coordinates with y pointing up: on a 800 × 600 screen,
// (200, 0) becomes (-0.5, 1). aHalf and aShape are equal at all corners of a triangle, so
// interpolation leaves them unchanged, while aLocal varies across it.
const char* vertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The mode arrives as an interpolated float, so it is tested halfway between whole numbers. For
// shapes, `d` is the distance to the rounded edge, negative inside; coverage runs from 1 at half a
// pixel inside to 0 at half a pixel outside. An outline keeps the band down to -vShape.z, and
// beyond it a glow that starts near 0.22 and fades inward.
const char* fragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec3 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vShape.y > 2.5) {
        fragColor = texture(uTexture, vUv) * vColor;
        return;
    }
    if (vShape.y > 0.5 && vShape.y < 1.5) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
        return;
    }
    float r = min(vShape.x, min(vHalf.x, vHalf.y));
    vec2 q = abs(vLocal) - vHalf + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float inside = clamp(0.5 - d, 0.0, 1.0);
    if (vShape.y > 1.5) {
        float ring = inside * clamp(0.5 + d + vShape.z, 0.0, 1.0);
        float glow = inside * 0.22 * exp((d + vShape.z) / (vShape.z * 2.5));
        inside = max(ring, glow);
    }
    fragColor = vec4(vColor.rgb, vColor.a * inside);
}
)";

glm::vec4 v4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

UiBatch::UiBatch(bool es) {
    program = std::make_unique<ShaderProgram>(es, vertexSource, fragmentSource);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    // Must be bound before the attributes are described, because glVertexAttribPointer records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 2, offsetof(Vertex, half));
    // Reads radius, mode and stroke as one vec3, so those three fields must stay next to each
    // other in this order.
    attribute(5, 3, offsetof(Vertex, radius));
    glBindVertexArray(0);
    // A single white texel gives a batch a valid texture until a picture or glyph brings its own.
    const std::uint8_t pixel = 255;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiBatch::~UiBatch() {
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
}

void UiBatch::begin(glm::ivec2 screen) {
    // At least one pixel each way, since the shader and coverLayer() divide by this size.
    screenSize = glm::max(screen, glm::ivec2(1));
    vertices.clear();
    texture = white;
    // There is always at least one run; useTexture() relies on it when it calls runs.back().
    runs.assign(1, {white, 0});
}

void UiBatch::vertex(glm::vec2 p, const UiRect& rect, const glm::vec4& color, float radius, float mode, glm::vec2 uv,
                     float stroke) {
    // `local` and `half` come from the whole rectangle even when `p` is a corner of a part of it,
    // so a partly filled shape keeps the full shape's rounding.
    vertices.push_back({p, uv, color, p - rect.centre(), rect.size() * 0.5f, radius, mode, stroke});
}

void UiBatch::useTexture(GLuint next) {
    if (next == texture) return;
    texture = next;
    // A run that has no vertices yet is given the new texture instead of being left empty.
    if (runs.back().first == vertices.size())
        runs.back().texture = next;
    else
        runs.push_back({next, vertices.size()});
}

void UiBatch::shape(const UiRect& rect, const Color& color, float radius, FillMethod fill, float amount) {
    if (color.a <= 0.0f || amount <= 0.0f) return;
    glm::vec4 c = v4(color);
    UiRect shown = rect;
    amount = std::min(amount, 1.0f);
    // A full sweep falls through to the plain quad below, which needs far fewer triangles.
    if (fill == FillMethod::Radial360 && amount < 1.0f) {
        radialFan(rect, c, radius, amount);
        return;
    }
    if (fill == FillMethod::Horizontal) shown.max.x = rect.min.x + rect.size().x * amount;
    // Vertical fill rises from the bottom, as y points down: for y from 10 to 110 and an amount of
    // 0.25, the top moves to 85.
    if (fill == FillMethod::Vertical) shown.min.y = rect.max.y - rect.size().y * amount;
    glm::vec2 a = shown.min, b{shown.max.x, shown.min.y}, d{shown.min.x, shown.max.y}, e = shown.max;
    // The texture is left as it is, because modes 0 and 2 do not sample it; a shape drawn between
    // two glyphs does not split their run.
    for (glm::vec2 p : {a, b, e, a, e, d}) vertex(p, rect, c, radius, 0.0f);
}

void UiBatch::outline(const UiRect& rect, const Color& color, float radius, float thickness) {
    if (color.a <= 0.0f || thickness <= 0.0f) return;
    glm::vec4 c = v4(color);
    glm::vec2 a = rect.min, b{rect.max.x, rect.min.y}, d{rect.min.x, rect.max.y}, e = rect.max;
    // The quad spans the whole rectangle, not just the border, because the glow reaches inward
    // past the ring.
    for (glm::vec2 p : {a, b, e, a, e, d}) vertex(p, rect, c, radius, 2.0f, glm::vec2(0), thickness);
}

void UiBatch::radialFan(const UiRect& rect, const glm::vec4& color, float radius, float amount) {
    // A sweep from the top, clockwise, as far as `amount` of the turn; rays from the centre meet the edge.
    glm::vec2 centre = rect.centre(), half = rect.size() * 0.5f;
    // 48 steps make a full turn, so a quarter takes 12 of 7.5 degrees each.
    const int steps = std::max(2, static_cast<int>(std::ceil(48.0f * amount)));
    auto edge = [&](float angle) {
        glm::vec2 dir(std::sin(angle), -std::cos(angle));
        // A ray parallel to a pair of sides never meets them; the huge value lets the other pair
        // decide.
        float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
        float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
        return centre + dir * std::min(tx, ty);
    };
    float end = glm::two_pi<float>() * amount;
    for (int i = 0; i < steps; ++i) {
        float a0 = end * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = end * static_cast<float>(i + 1) / static_cast<float>(steps);
        vertex(centre, rect, color, radius, 0.0f);
        vertex(edge(a0), rect, color, radius, 0.0f);
        vertex(edge(a1), rect, color, radius, 0.0f);
    }
}

void UiBatch::picture(const UiRect& r, GLuint image, glm::vec2 uvA, glm::vec2 uvE, const Color& color) {
    if (!image || color.a <= 0.0f || r.size().x <= 0.0f || r.size().y <= 0.0f) return;
    useTexture(image);
    texturedQuad(r, v4(color), 3, uvA, uvE);
}

void UiBatch::glyph(const GlyphImage& image, glm::vec2 at, const Color& color) {
    if (!image.texture || color.a <= 0.0f) return;
    useTexture(image.texture);
    UiRect r{at, at + image.size};
    texturedQuad(r, v4(color), 1, image.uvMin, image.uvMax);
}

// The radius is 0 because modes 1 and 3 return from the shader before any rounding.
void UiBatch::texturedQuad(const UiRect& r, const glm::vec4& c, float mode, glm::vec2 uvA, glm::vec2 uvE) {
    vertex(r.min, r, c, 0, mode, uvA);
    vertex({r.max.x, r.min.y}, r, c, 0, mode, {uvE.x, uvA.y});
    vertex(r.max, r, c, 0, mode, uvE);
    vertex(r.min, r, c, 0, mode, uvA);
    vertex(r.max, r, c, 0, mode, uvE);
    vertex({r.min.x, r.max.y}, r, c, 0, mode, {uvA.x, uvE.y});
}

void UiBatch::flush() {
    // With nothing collected, nothing is laid over the target, but the layer keeps its content for
    // a later frame that matches it.
    if (vertices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    program->use();
    program->set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Program, vertex array and buffer are bound above because both steps here use them. The depth
    // test and culling stay off and blending stays on afterwards.
    if (!sameAsLayer()) drawIntoLayer();
    layOver();
    vertices.clear();
    runs.assign(1, {white, 0});
    texture = white;
}

// Compared exactly: a vertex is plain floats without padding, so equal bytes are the same picture.
bool UiBatch::sameAsLayer() const {
    static_assert(sizeof(Vertex) == 15 * sizeof(float));
    // The counts are compared before memcmp, which reads the same length from both lists. Textures
    // are compared by id, so new pixels under an old id do not count as a change.
    return layer.size() == screenSize && runs == layerRuns && vertices.size() == layerVertices.size() &&
           std::memcmp(vertices.data(), layerVertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

// Each shape is blended into the cleared layer as it would be over the world; the layer's colours
// come out multiplied by their coverage, ready to be laid over with one blend.
void UiBatch::drawIntoLayer() {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    layer.begin(screenSize);
    // Alpha has its own factors so that it adds up as coverage: two half-opaque shapes give 0.5,
    // then 0.5 + 0.5 × 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->set("uScreen", glm::vec2(screenSize));
    upload(vertices);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::size_t end = i + 1 < runs.size() ? runs[i + 1].first : vertices.size();
        glBindTexture(GL_TEXTURE_2D, runs[i].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs[i].first), static_cast<GLsizei>(end - runs[i].first));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Must come before the swap, as it reads the triangles from `vertices`.
    coverLayer();
    // The layer's record takes this frame's list, and the old one lands in `vertices`, where
    // flush() clears it.
    layerVertices.swap(vertices);
    layerRuns.swap(runs);
}

// The quads that lay the layer over the tiles its triangles touch.
void UiBatch::coverLayer() {
    std::vector<UiRect> boxes;
    boxes.reserve(vertices.size() / 3);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        glm::vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        boxes.push_back({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    }
    cover.clear();
    // The layer's rows run bottom-up, the screen's top-down.
    const glm::vec2 size(screenSize);
    auto uv = [&](glm::vec2 p) { return glm::vec2(p.x / size.x, 1.0f - p.y / size.y); };
    const glm::vec4 white4(1.0f);
    for (const UiRect& r : ScreenLayer::coveredTiles(boxes, screenSize)) {
        glm::vec2 a = r.min, b{r.max.x, r.min.y}, d{r.min.x, r.max.y}, e = r.max;
        // Mode 3 with white passes the layer's texels through unchanged. These quads are kept, so
        // a frame that reuses the layer reuses them too.
        for (glm::vec2 p : {a, b, e, a, e, d}) cover.push_back({p, uv(p), white4, glm::vec2(0), glm::vec2(0), 0, 3, 0});
    }
}

void UiBatch::layOver() {
    if (cover.empty()) return;
    // The source factor is one because the layer's colours are already multiplied by their
    // coverage; multiplying again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Set here as well because drawIntoLayer() does not run when the layer is reused.
    program->set("uScreen", glm::vec2(screenSize));
    glBindTexture(GL_TEXTURE_2D, layer.texture());
    upload(cover);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cover.size()));
}

void UiBatch::upload(const std::vector<Vertex>& data) {
    // Replaces the buffer's whole contents. When the layer is redrawn this happens twice in one
    // flush, and GL still draws the first set of triangles from the data they were issued with.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STREAM_DRAW);
}

}  // namespace fen
