#pragma once
// WorldRenderer: draws the 3D world of a snapshot into the bound framebuffer: the sky (day, storm or
// night from the sky material's name, tinted by its colour, brightened by lightning), the ground out
// to the far plane, the meshes lit by the sun with fog that turns into the sky's horizon colour at
// the draw distance, shadows at the higher quality levels, and rain or snow around the camera. Culling: the camera's
// far plane and per-layer distances scaled by the quality level, and a view-cone test per model. Nothing in the scene
// is changed.

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/AnimalRenderer.h"
#include "platform/render/GroundCover.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/PropBatches.h"
#include "platform/render/QualityProfile.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/ViewCamera.h"

namespace fen {

class Renderer;
struct SceneSnapshot;

class WorldRenderer {
public:
    explicit WorldRenderer(bool es);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // Draws into the bound framebuffer (`size` in pixels); `time` is the game's scaled time.
    void draw(const SceneSnapshot& scene, const ViewCamera& camera, glm::ivec2 size, const QualityProfile& quality,
              float time);

    // Meshes drawn in the last frame (after culling).
    int drawnLastFrame() const { return drawn + animals.drawnLastFrame(); }

private:
    struct Lighting {
        glm::vec3 direction, color, ambientSky, ambientGround, zenith, horizon;
        int skyKind;
        float flash;
    };

    Lighting light(const SceneSnapshot& scene);
    void cull(const SceneSnapshot& scene, const ViewCamera& camera, const QualityProfile& quality);
    void drawSky(const ViewCamera& camera, const Lighting& l, float time);
    // The view, the sun, the sky's light and the fog, which the lit and the ground programs share.
    static void setSunAndFog(ShaderProgram& program, const ViewCamera& camera, const Lighting& l,
                             const QualityProfile& q);
    // A lit program's lights, fog and shadow map for this frame.
    void prepareLit(ShaderProgram& program, const ViewCamera& camera, const Lighting& l, const QualityProfile& q,
                    float time);
    // The still props, one instanced call per model and material.
    void drawProps();
    // A material's colour, alpha and texture on a lit program.
    void setMaterial(ShaderProgram& program, const Material* material, const glm::vec3& fallback,
                     const glm::vec2& textureOffset);
    void drawGround(const ViewCamera& camera, const Lighting& l, const QualityProfile& q);
    void drawShadowMap(const SceneSnapshot& scene, const ViewCamera& camera, const Lighting& l, const QualityProfile& q,
                       float time);
    // The listed items (opaque, or see-through with blending set up by drawSeeThrough).
    void drawMeshes(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time);
    void drawSeeThrough(const SceneSnapshot& scene, float time);
    // The visible animals, skinned: the opaque ones, or the see-through ones blended.
    void drawAnimals(const ViewCamera& camera, const Lighting& l, const QualityProfile& q, float time, bool seeThrough);
    void drawWeather(const SceneSnapshot& scene, const ViewCamera& camera, const QualityProfile& q, float time);
    void ensureShadowMap(int size);
    // Visits every part of the listed items (indices into the snapshot's items), posed.
    template <class PartVisitor>
    void forEachPart(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time,
                     PartVisitor&& visit);

    ModelLibrary models;
    TextureLibrary textures;
    AnimalRenderer animals;
    TerrainRenderer terrain;
    GroundCover cover;
    // The water surfaces of this frame, which nothing grows on.
    std::vector<glm::mat4> waters;
    // The scene's ground (the renderer with the "terrain" mesh), drawn from the ground's height field,
    // in the colours its material names.
    const Renderer* ground = nullptr;
    TerrainRenderer::Palette groundPalette{};
    std::unique_ptr<ShaderProgram> lit, depth, sky, particles;
    // The lit and shadow programs for props drawn as many copies.
    std::unique_ptr<ShaderProgram> litInstanced, depthInstanced;
    PropBatches props;
    // The ground's program without and with the shadow map.
    std::unique_ptr<ShaderProgram> groundPlain, groundShadowed;
    unsigned emptyVao = 0;
    unsigned particleVao = 0, particleBuffer = 0;
    int particleCount = 0;
    unsigned shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    glm::mat4 shadowMatrix{1.0f};
    // What the camera sees this frame: still props (in `props`), other opaque items, and see-through
    // ones (material alpha below 1: water, beacons, and at the lowest quality the soft shadows under
    // animals, which the shadow map replaces above it), drawn after them, farthest first, blended and
    // casting no shadow.
    std::vector<std::size_t> visible, seeThrough;
    // The visible items that are animals (skinned, drawn by `animals`).
    std::vector<std::size_t> visibleAnimals;
    int drawn = 0;
    float averageSunLuminance = 1.0f;
};

}  // namespace fen
