#pragma once
// UiBatch: collects the screens' shapes (rectangles, rounded rectangles, discs, outlines, filled
// sweeps), pictures and characters as triangles in pixel coordinates and draws them in as few calls
// as the textures allow. Shapes are cut with an antialiased edge in the fragment shader. The screens
// are drawn into a ScreenLayer and laid over the world from there; a frame whose screens are the same
// as the last one's (the same triangles from the same textures) only lays the kept layer again.

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace fen {

struct GlyphImage;

class UiBatch {
public:
    explicit UiBatch(bool es);
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    // Starts a frame of `screen` pixels.
    void begin(glm::ivec2 screen);
    // A shape: `radius` rounds the corners (half the shorter side makes a disc). `fill` and `amount`
    // show only part of it, as an Image's fill does.
    void shape(const UiRect& rect, const Color& color, float radius, FillMethod fill = FillMethod::None,
               float amount = 1.0f);
    // The edge of a rounded rectangle, `thickness` pixels wide inside it, with a faint glow inward.
    void outline(const UiRect& rect, const Color& color, float radius, float thickness);
    // Part of an RGBA texture (from uvMin to uvMax) over the rectangle, multiplied by the colour.
    void picture(const UiRect& rect, GLuint texture, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color);
    // A character image with its top-left at `at`.
    void glyph(const GlyphImage& image, glm::vec2 at, const Color& color);
    // Draws what was collected since begin() over the bound target, once a frame.
    void flush();

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;  // pixels from the shape's centre
        glm::vec2 half;   // the shape's half size
        float radius;
        float mode;    // 0 shape, 1 glyph coverage, 2 outline, 3 picture
        float stroke;  // an outline's width
    };

    // The vertices from `first` up to the next run's are drawn with `texture`.
    struct Run {
        GLuint texture;
        std::size_t first;
        bool operator==(const Run&) const = default;
    };

    void vertex(glm::vec2 p, const UiRect& rect, const glm::vec4& color, float radius, float mode,
                glm::vec2 uv = glm::vec2(0), float stroke = 0.0f);
    void useTexture(GLuint texture);
    // Two triangles over the rectangle with a texture's corners `uvA` (at min) and `uvE` (at max).
    void texturedQuad(const UiRect& r, const glm::vec4& c, float mode, glm::vec2 uvA, glm::vec2 uvE);
    void radialFan(const UiRect& rect, const glm::vec4& color, float radius, float amount);
    bool sameAsLayer() const;
    void drawIntoLayer();
    void coverLayer();
    void layOver();
    void upload(const std::vector<Vertex>& data);

    std::unique_ptr<ShaderProgram> program;
    GLuint vao = 0, buffer = 0, white = 0;
    GLuint texture = 0;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    glm::ivec2 screenSize{1};
    // What the layer holds, and the quads that lay it over the tiles it covers.
    ScreenLayer layer;
    std::vector<Vertex> layerVertices;
    std::vector<Run> layerRuns;
    std::vector<Vertex> cover;
};

}  // namespace fen
