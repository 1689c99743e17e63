#pragma once
// AnimalRenderer: draws the animals — every item whose mesh names a model file in the models
// folder (assets/models/NAME.glb: "wolf", "cub", "deer", ...; names read without case or trailing
// numbers) — skinned on the GPU. Each visible animal keeps an AnimalMotion fed from its animator,
// its movement and its height above the ground; an animal out of view starts afresh when it comes
// back. A model file that cannot be read is logged once and its animals are not drawn. A coat may
// have a build of its own: a wolf in the material "WolfShadow" (or "MenuWolfShadow") is drawn from
// wolf_shadow.glb when there is one, else from wolf.glb. Animals of one build in one material and
// texture offset are drawn together, in one instanced draw per pass, their bones read from a texture.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimalMotion.h"
#include "platform/render/BiteMarks.h"
#include "platform/render/BoneTexture.h"
#include "platform/render/GpuSkinnedMesh.h"
#include "platform/render/ShaderProgram.h"

namespace fen {

class Material;
class Renderer;
struct DrawItem;
struct SceneSnapshot;

class AnimalRenderer {
public:
    // The world's lit and depth shaders, whose skinned variants draw the animals.
    AnimalRenderer(bool es, std::filesystem::path modelsFolder, const char* litVertex, const char* litFragment,
                   const char* depthVertex, const char* depthFragment);
    AnimalRenderer(const AnimalRenderer&) = delete;
    AnimalRenderer& operator=(const AnimalRenderer&) = delete;
    ~AnimalRenderer();

    // Whether the mesh name is drawn here; then `bounds` is its rest model's sphere (centre, radius).
    bool draws(const std::string& mesh, glm::vec4& bounds);

    // Moves the listed items (indices into the snapshot, all drawn here) on to `time`, scaled, and
    // sends the frame's bones.
    void update(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time);
    // The shadow pass: depth only, from the light's view-projection.
    void drawDepth(const glm::mat4& viewProjection);
    // The colour pass. `prepare` readies a lit program for the frame (lights, fog, shadows) and
    // `material` puts an animal's material on it (program, material or nullptr, the colour without
    // one, the renderer's texture offset); `seeThrough` draws the animals whose material is
    // see-through (blending is the caller's), else the others.
    template <class Prepare, class SetMaterial>
    void draw(Prepare&& prepare, SetMaterial&& material, bool seeThrough) {
        if (!seeThrough) drawn = 0;
        if (shown.empty()) return;
        prepare(*lit);
        useBones(*lit);
        for (const Batch& b : batches) {
            if (isSeeThrough(*b.first) != seeThrough) continue;
            material(*lit, materialOf(*b.first), b.first->kind->model.defaultColor, textureOffsetOf(*b.first));
            drawBatch(*lit, b);
            drawn += b.count;
        }
        if (seeThrough) drawMarks(material);
    }

    int drawnLastFrame() const { return drawn; }

private:
    struct Kind {
        SkinnedModel model;
        std::unique_ptr<GpuSkinnedMesh> mesh;
        // The sphere culling uses (the rest model's with room for the limbs), and the body's own.
        glm::vec4 bounds, body;
        // Where bites are shown: the jaw's tip at rest, and how big the burst there is.
        int jaw = -1;
        glm::vec3 jawTip{0.0f};
        float burstSize = 0.05f;
    };
    struct Animal {
        const Kind* kind = nullptr;
        std::unique_ptr<AnimalMotion> motion;
        const DrawItem* item = nullptr;
        std::vector<glm::mat4> bones;
        float lastTime = 0.0f;
        unsigned blows = 0;
        bool seen = false;
        // A blow struck it this frame; it lies dead.
        bool struck = false, dead = false;
    };
    // Animals drawn by one instanced draw: `count` of them from `first` on in `shown`, whose bones
    // are the rows from `row` on.
    struct Batch {
        const Animal* first = nullptr;
        int row = 0, count = 0;
    };

    const Kind* kindFor(const std::string& mesh);
    // The build for a mesh in a material: its own model when the coat has one, else the mesh's.
    const Kind* kindFor(const std::string& mesh, const Material* material);
    const Kind* load(const std::string& name);
    static const Material* materialOf(const Animal& a);
    static bool isSeeThrough(const Animal& a);
    static glm::vec2 textureOffsetOf(const Animal& a);
    // Orders the shown animals so each batch is a run, and writes their bones and the marks' places.
    void arrange(float time);
    void markBites(float time);
    void useBones(ShaderProgram& program) const;
    void drawBatch(ShaderProgram& program, const Batch& b) const;
    // A bite that lands shows as a small burst at the biter's jaw, growing and fading.
    template <class SetMaterial>
    void drawMarks(SetMaterial&& material) {
        if (marks.marks().empty()) return;
        material(*lit, nullptr, glm::vec3(1.0f), glm::vec2(0.0f));
        useBones(*lit);
        for (std::size_t i = 0; i < marks.marks().size(); ++i) {
            float t = marks.marks()[i].age / BiteMarks::seconds;
            lit->set("uAlpha", 1.0f - t * t);
            lit->set("uFirstRow", markRow + static_cast<int>(i));
            burst->draw(1);
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<ShaderProgram> lit, depth;
    std::unordered_map<std::string, std::unique_ptr<Kind>> kinds;
    std::unordered_map<std::string, const Kind*> byMesh, byCoat;
    std::unordered_map<const Renderer*, Animal> animals;
    std::vector<Animal*> shown;
    std::vector<Batch> batches;
    BiteMarks marks;
    // The first row of the marks' places (after the animals' rows).
    int markRow = 0;
    std::vector<glm::mat4> rows;
    std::vector<BiteMarks::Animal> biters;
    BoneTexture boneTexture;
    std::unique_ptr<GpuSkinnedMesh> burst;
    int drawn = 0;
};

}  // namespace fen
