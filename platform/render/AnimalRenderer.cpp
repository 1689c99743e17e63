/*
 * Turns the visible animals of a frame into a few instanced draws. Mesh and material names are
 * resolved to builds, loaded on first use and cached; update then advances one motion per
 * renderer, sorts the animals into batches and uploads a single table of matrices, with the bite
 * bursts after the animals. The depth and colour passes read that table, so update must come
 * before them. Animals keep pointers into the snapshot given to update, so its items must stay in
 * place until the frame is drawn. Construction needs a current GL context.
 */
#include "platform/render/AnimalRenderer.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/ModelFile.h"
#include "platform/core/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Ground.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/SceneSnapshot.h"
#include "platform/render/SkinnedShaders.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

// An animal not drawn for longer than this starts its motion afresh (seconds of scaled time).
constexpr float forgetAfter = 0.5f;

std::string lower(const std::string& s) {
    std::string out;
    // The cast matters: tolower is undefined for a negative char other than EOF, which a non-ASCII
    // byte can be.
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Eight spikes about a point, all on bone 0: the burst of a landed bite.
SkinnedModel burstModel() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const glm::vec4 spark{1.0f, 0.92f, 0.8f, 0.0f};
    for (int i = 0; i < 8; ++i) {
        float yaw = static_cast<float>(i) * 45.0f, pitch = (i % 2 ? 35.0f : -25.0f);
        b.cylinder(MeshBuilder::at(glm::vec3(0.0f), glm::vec3(0.12f, 1.0f, 0.12f), glm::vec3(pitch, yaw, 90.0f)), spark,
                   0.0f, 4);
    }
    SkinnedModel m;
    // Joints and weights are not set here, so the defaults of SkinnedVertex must tie each vertex
    // to bone 0. The spikes have unit length, and the matrix in the burst's row gives them size
    // and place.
    for (const MeshVertex& v : mesh.vertices) {
        SkinnedVertex s;
        s.position = v.position;
        s.normal = v.normal;
        s.color = v.color;
        m.vertices.push_back(s);
    }
    m.indices = mesh.indices;
    return m;
}

// The point of the rest mesh that the bone carries farthest from its joint: a jaw's tip.
glm::vec3 tipOf(const SkinnedModel& m, int bone, const glm::vec3& joint) {
    glm::vec3 tip = joint;
    float farthest = 0.0f;
    for (const SkinnedVertex& v : m.vertices) {
        if (static_cast<int>(v.joints.x) != bone || v.weights.x < 0.5f) continue;
        float d = glm::length(v.position - joint);
        if (d > farthest) farthest = d, tip = v.position;
    }
    return tip;
}

// The texture unit of the bones (0 is the material's texture, 1 the shadow map).
constexpr int boneUnit = 2;

// Turns "wolf 2" or "deer_01" into "wolf" or "deer". A name made of digits alone comes back empty,
// which kindFor has to skip.
std::string withoutNumber(std::string name) {
    while (!name.empty() &&
           (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' ' || name.back() == '_'))
        name.pop_back();
    return name;
}

}  // namespace

AnimalRenderer::AnimalRenderer(bool es, std::filesystem::path modelsFolder, const char* litVertex,
                               const char* litFragment, const char* depthVertex, const char* depthFragment)
    : folder(std::move(modelsFolder)) {
    lit = std::make_unique<ShaderProgram>(es, shaders::skinned(litVertex), shaders::faceted(litFragment));
    depth = std::make_unique<ShaderProgram>(es, shaders::skinned(depthVertex), depthFragment);
    burst = std::make_unique<GpuSkinnedMesh>(burstModel());
}

AnimalRenderer::~AnimalRenderer() = default;

// A file that cannot be used is stored as null, so its error is logged once. A missing file is not
// stored here; the name caches of the callers remember that result.
const AnimalRenderer::Kind* AnimalRenderer::load(const std::string& name) {
    if (auto loaded = kinds.find(name); loaded != kinds.end()) return loaded->second.get();
    std::filesystem::path file = folder / (name + ".glb");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::string error;
    auto model = ModelFile::load(file, error);
    // Each animal gets exactly maxBones matrices in the bone table, so a larger skeleton would be
    // cut off when arrange resizes its row.
    if (!model || model->skeleton.bones.size() > static_cast<std::size_t>(shaders::maxBones)) {
        Log::error(model ? file.string() + ": more than " + std::to_string(shaders::maxBones) + " bones" : error);
        kinds.emplace(name, nullptr);
        return nullptr;
    }
    // Kept on the heap because byMesh, byCoat and the animals hold plain pointers to it, which
    // must survive the map's growth.
    auto kind = std::make_unique<Kind>();
    kind->model = std::move(*model);
    kind->mesh = std::make_unique<GpuSkinnedMesh>(kind->model);
    // The body sphere stays unpadded because bites are measured from it. The margin goes to the
    // culling sphere alone, where a radius of 0.8 becomes 1.14.
    kind->body = kind->bounds = kind->model.bounds();
    // Legs reach out in a stride and a lying animal spreads; a margin keeps them in view.
    kind->bounds.w = kind->bounds.w * 1.3f + 0.1f;
    kind->jaw = kind->model.skeleton.find("jaw");
    if (kind->jaw >= 0) {
        std::vector<glm::mat4> rest;
        kind->model.skeleton.modelMatrices(kind->model.skeleton.restPose(), rest);
        glm::vec3 hinge(rest[static_cast<std::size_t>(kind->jaw)][3]);
        kind->jawTip = tipOf(kind->model, kind->jaw, hinge);
        // The floor keeps a burst visible for a tiny jaw or when tipOf found no tip: a jaw of 0.05
        // would give 0.03 and gets 0.04.
        kind->burstSize = std::max(0.04f, glm::length(kind->jawTip - hinge) * 0.6f);
    }
    return kinds.emplace(name, std::move(kind)).first->second.get();
}

const AnimalRenderer::Kind* AnimalRenderer::kindFor(const std::string& mesh) {
    auto known = byMesh.find(mesh);
    if (known != byMesh.end()) return known->second;
    const Kind* found = nullptr;
    // The full name goes first, so a file for "wolf2" wins over the shared "wolf". A null result
    // is cached as well, which spares the disk on later frames.
    for (const std::string& name : {lower(mesh), withoutNumber(lower(mesh))})
        if (!name.empty() && (found = load(name))) break;
    byMesh.emplace(mesh, found);
    return found;
}

const AnimalRenderer::Kind* AnimalRenderer::kindFor(const std::string& mesh, const Material* material) {
    const Kind* base = kindFor(mesh);
    if (!base || !material) return base;
    std::string key = mesh + "/" + material->name;
    auto known = byCoat.find(key);
    if (known != byCoat.end()) return known->second;
    const Kind* found = base;
    std::string animal = withoutNumber(lower(mesh)), coat = lower(material->name);
    auto at = coat.find(animal);
    // With mesh "Wolf 1" and material "MenuWolfShadow", "wolf" is found at 4 and the rest from 8
    // is "shadow", so wolf_shadow is tried. A material named just "Wolf" leaves no rest and keeps
    // the base build.
    if (at != std::string::npos && at + animal.size() < coat.size())
        if (const Kind* own = load(animal + "_" + coat.substr(at + animal.size()))) found = own;
    byCoat.emplace(key, found);
    return found;
}

// Leaves bounds untouched when it returns false. The first call for a name may read the model from
// disk.
bool AnimalRenderer::draws(const std::string& mesh, glm::vec4& bounds) {
    const Kind* kind = kindFor(mesh);
    if (kind) bounds = kind->bounds;
    return kind != nullptr;
}

void AnimalRenderer::update(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time) {
    shown.clear();
    for (auto& [renderer, animal] : animals) animal.seen = false;
    for (std::size_t index : items) {
        const DrawItem& item = scene.items[index];
        const Kind* kind = kindFor(item.renderer->mesh, item.renderer->material.get());
        if (!kind) continue;
        Animal& a = animals[item.renderer];
        // An animal absent from one update is already erased below, so the gap test catches long
        // pauses between updates. Setting lastTime to now makes the first step zero long.
        if (a.kind != kind || !a.motion || time - a.lastTime > forgetAfter || time < a.lastTime) {
            a.kind = kind;
            a.motion = std::make_unique<AnimalMotion>(kind->model);
            a.lastTime = time;
            a.blows = 0;
        }
        glm::vec3 position(item.world[3]);
        float above = position.y - Ground::heightAt(position.x, position.z);
        MotionSignals signals = MotionSignals::read(item.animator, position, above);
        a.motion->advance(time - a.lastTime, signals);
        a.dead = signals.dead;
        a.motion->fitToGround(item.world, [](float x, float z) { return Ground::heightAt(x, z); });
        a.motion->skinMatrices(a.bones);
        // Compare before storing the new count, or no blow would ever show. Several blows in one
        // step count as one.
        a.struck = a.motion->blowsTaken() != a.blows;
        a.blows = a.motion->blowsTaken();
        a.lastTime = time;
        a.item = &item;
        a.seen = true;
        shown.push_back(&a);
    }
    std::erase_if(animals, [](const auto& entry) { return !entry.second.seen; });
    arrange(time);
}

void AnimalRenderer::arrange(float time) {
    auto key = [](const Animal* a) {
        glm::vec2 offset = textureOffsetOf(*a);
        return std::make_tuple(a->kind, materialOf(*a), offset.x, offset.y);
    };
    // Sorting by the same key that splits batches makes equal animals neighbours. If three wolves
    // sort before two deer, the batches start at rows 0 and 3 and the marks at row 5.
    std::sort(shown.begin(), shown.end(), [&](const Animal* x, const Animal* y) { return key(x) < key(y); });
    batches.clear();
    rows.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Animal& a = *shown[i];
        if (batches.empty() || key(batches.back().first) != key(&a)) batches.push_back({&a, static_cast<int>(i), 0});
        ++batches.back().count;
        // The world matrix is multiplied in here, so the instances of a batch need no transform of
        // their own.
        for (const glm::mat4& bone : a.bones) rows.push_back(a.item->world * bone);
        rows.resize((i + 1) * static_cast<std::size_t>(shaders::maxBones), glm::mat4(1.0f));
    }
    markRow = static_cast<int>(shown.size());
    // Runs even with nothing shown, so that old marks are dropped, and before the upload, because
    // it appends rows to the same table.
    markBites(time);
    if (!shown.empty()) boneTexture.upload(rows);
}

void AnimalRenderer::markBites(float time) {
    // Carries the rest-pose tip through the jaw's skin matrix into the world. Callers must rule
    // out a jaw of -1 first, since it would index far outside the bones.
    auto jawOf = [](const Animal& a) {
        return glm::vec3(a.item->world * a.bones[static_cast<std::size_t>(a.kind->jaw)] *
                         glm::vec4(a.kind->jawTip, 1.0f));
    };
    biters.clear();
    for (const Animal* a : shown) {
        // An animal without a jaw is left out altogether, so it neither bites nor shows a bite it
        // receives.
        if (a->kind->jaw < 0) continue;
        float scale = glm::length(glm::vec3(a->item->world[1]));
        biters.push_back({a->item->renderer, jawOf(*a),
                          glm::vec3(a->item->world * glm::vec4(glm::vec3(a->kind->body), 1.0f)),
                          a->kind->body.w * scale, a->struck, a->dead});
    }
    marks.update(time, biters);
    for (const BiteMarks::Mark& mark : marks.marks()) {
        // The lookup cannot fail: the update just above dropped marks whose biter is not in the
        // list, and that list comes from the shown animals.
        const Animal& biter = animals.at(static_cast<const Renderer*>(mark.biter));
        // The burst grows from 0.6 to 1.6 times its size over a mark's life. The length of the
        // world matrix's Y column stands for the scale, which assumes it is uniform.
        float size = biter.kind->burstSize * glm::length(glm::vec3(biter.item->world[1])) *
                     (0.6f + mark.age / BiteMarks::seconds);
        rows.push_back(glm::scale(glm::translate(glm::mat4(1.0f), jawOf(biter)), glm::vec3(size)));
        rows.resize(rows.size() + shaders::maxBones - 1, glm::mat4(1.0f));
    }
}

void AnimalRenderer::useBones(ShaderProgram& program) const {
    boneTexture.bind(boneUnit);
    program.set("uBones", boneUnit);
}

void AnimalRenderer::drawBatch(ShaderProgram& program, const Batch& b) const {
    program.set("uFirstRow", b.row);
    b.first->kind->mesh->draw(b.count);
}

// See-through animals are skipped and so cast no shadow; bite bursts are not drawn here either.
void AnimalRenderer::drawDepth(const glm::mat4& viewProjection) {
    if (shown.empty()) return;
    depth->use();
    depth->set("uViewProjection", viewProjection);
    useBones(*depth);
    for (const Batch& b : batches)
        if (!isSeeThrough(*b.first)) drawBatch(*depth, b);
}

const Material* AnimalRenderer::materialOf(const Animal& a) { return a.item->renderer->material.get(); }

// An animal without a material counts as opaque.
bool AnimalRenderer::isSeeThrough(const Animal& a) {
    const Material* m = materialOf(a);
    return m && m->color.a < 1.0f;
}

glm::vec2 AnimalRenderer::textureOffsetOf(const Animal& a) { return a.item->renderer->mainTextureOffset; }

}  // namespace fen
