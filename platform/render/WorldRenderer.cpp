/*
 * Draws one frame of the 3D world into the framebuffer the caller has bound. draw() works out the
 * lighting, sorts the snapshot's items into ground, props, loose meshes, see-through meshes and
 * animals, fills a shadow map from those lists where the quality asks for one, and then runs the
 * colour passes over them. The lists hold indices and pointers into the snapshot, so they are good
 * for that one call only. The passes share GL state: one that turns depth writes or blending the
 * other way puts them back, and later passes and the next clear rely on it.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/render/Pose.h"
#include "platform/render/SceneSnapshot.h"
#include "platform/render/WorldShaders.h"
#include "platform/runtime/AssetFolder.h"

namespace fen {

namespace {

// The capacity of the particle buffer; a quality profile can ask for fewer, and a larger request
// is cut to this.
constexpr int maxParticles = 3000;

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The weights add up to 1, so white at intensity 1 gives 1; a sun brighter than that goes above 1.
float luminance(const glm::vec3& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char may hold.
std::string lower(const std::string& s) {
    std::string out;
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// The six planes of a view-projection matrix, each (normal, distance) with the inside positive.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so transposing makes t[i] the i-th row. A point is inside when -w <= x
    // <= w, which is row 3 plus or minus row 0 being positive; the y and z rows follow the same
    // way, with GL's -1 to 1 depth range.
    glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Dividing by the normal's length turns the plane's value into a distance in world units,
    // which cull() needs to compare it with a radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// The soft shadow an animal carries under it (a square of the "Shadow" material).
bool isBlob(const Material* material) { return material && material->name == "Shadow"; }

// Whatever is drawn fades fully into the horizon by the draw distance, where it stops being drawn.
glm::vec2 fogRange(const ViewCamera& camera, const QualityProfile& q) {
    // With a far plane of 500 and a draw distance of 0.8, fog starts at 120 and is complete at
    // 400, the same limit cull() uses for items without a shorter layer distance.
    float far = camera.farPlane * q.drawDistance;
    return {far * 0.3f, far};
}

}  // namespace

WorldRenderer::WorldRenderer(bool es)
    : animals(es, AssetFolder::path() / "models", shaders::litVertex, shaders::litFragment, shaders::depthVertex,
              shaders::depthFragment) {
    lit = std::make_unique<ShaderProgram>(es, shaders::litVertex, shaders::litFragment);
    depth = std::make_unique<ShaderProgram>(es, shaders::depthVertex, shaders::depthFragment);
    sky = std::make_unique<ShaderProgram>(es, shaders::skyVertex, shaders::skyFragment);
    particles = std::make_unique<ShaderProgram>(es, shaders::particleVertex, shaders::particleFragment);
    // The same sources are compiled again with a define in front: the instanced programs change
    // only in the vertex stage, while the shadowed ground needs the define in both.
    const std::string instanced = "#define INSTANCED\n";
    litInstanced = std::make_unique<ShaderProgram>(es, instanced + shaders::litVertex, shaders::litFragment);
    depthInstanced = std::make_unique<ShaderProgram>(es, instanced + shaders::depthVertex, shaders::depthFragment);
    groundPlain = std::make_unique<ShaderProgram>(es, shaders::groundVertex, shaders::groundFragment);
    const std::string shadowed = "#define SHADOWS\n";
    groundShadowed =
        std::make_unique<ShaderProgram>(es, shadowed + shaders::groundVertex, shadowed + shaders::groundFragment);
    // A core profile refuses to draw without a bound vertex array, even when no attribute is read,
    // as in the sky pass.
    glGenVertexArrays(1, &emptyVao);

    // Rain drops as short lines (two vertices each); snow draws the same buffer as points.
    std::mt19937 rng(7);
    // Positions are fractions of a box from 0 to 1; the box size and its centre are given at draw
    // time, so the buffer never changes.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<glm::vec4> seeds;
    for (int i = 0; i < maxParticles; ++i) {
        glm::vec3 p(unit(rng), unit(rng), unit(rng));
        // Both vertices of a pair share one position; the fourth component, 0 or 1, tells the two
        // ends of the streak apart.
        seeds.emplace_back(p, 0.0f);
        seeds.emplace_back(p, 1.0f);
    }
    particleCount = maxParticles;
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(seeds.size() * sizeof(glm::vec4)), seeds.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glBindVertexArray(0);
}

// The GL context must still exist here. WindowPresenter declares its window before this renderer,
// so the window is destroyed after it. The shadow objects exist only if a shadow map was ever
// asked for.
WorldRenderer::~WorldRenderer() {
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &particleVao);
    glDeleteBuffers(1, &particleBuffer);
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
}

// Works out the frame's light once, so that sky, fog, ground and meshes agree. It also moves the
// running sun average, so it must run once for each draw, not once for each pass.
WorldRenderer::Lighting WorldRenderer::light(const SceneSnapshot& scene) {
    Lighting l{};
    l.direction = scene.sunDirection;
    // Without a sun in the scene a warm white of fixed strength stands in for it.
    l.color = scene.sun ? rgb(scene.sun->color) * scene.sun->intensity : glm::vec3(1.0f, 0.96f, 0.88f);
    const Material* skybox = RenderSettings::skybox();
    glm::vec3 tint = skybox ? rgb(skybox->color) : glm::vec3(0.55f, 0.72f, 0.92f);
    std::string name = skybox ? lower(skybox->name) : std::string();
    // Storm is looked for first, so a skybox whose name holds both words is a storm. No skybox, or
    // a name with neither word, gives kind 0.
    l.skyKind = name.find("storm") != std::string::npos ? 1 : name.find("night") != std::string::npos ? 2 : 0;
    switch (l.skyKind) {
        case 1:
            l.zenith = tint * 0.8f;
            l.horizon = glm::mix(tint, glm::vec3(0.6f), 0.3f);
            break;
        case 2:
            l.zenith = tint;
            l.horizon = tint * 1.6f + glm::vec3(0.03f);
            break;
        default:
            l.zenith = tint;
            // The horizon is halfway to white: the default tint (0.55, 0.72, 0.92) gives (0.775,
            // 0.86, 0.96).
            l.horizon = glm::mix(tint, glm::vec3(1.0f), 0.5f);
            break;
    }
    // A lightning flash is the sun's colour jumping above its recent level.
    float lum = luminance(l.color);
    // With an average of 0.9, a sun jumping to 1.4 flashes by 0.3, and one jumping to 1.9 would
    // give 0.6 but is held at 0.5. A sun growing darker gives 0.
    l.flash = std::clamp((lum - averageSunLuminance) * 0.6f, 0.0f, 0.5f);
    // The average closes 2% of the gap at each draw, after the flash is taken from it: a lasting
    // change of sun soon stops counting as a flash, while a short one barely moves the average.
    averageSunLuminance += (lum - averageSunLuminance) * 0.02f;
    // Flat ambient takes fixed greys and ignores the sky's colours; otherwise the light from above
    // is a dimmed mix of horizon and zenith, and the light from below a browner share of it.
    if (RenderSettings::ambientMode() == AmbientMode::Flat) {
        l.ambientSky = glm::vec3(0.36f);
        l.ambientGround = glm::vec3(0.3f);
    } else {
        l.ambientSky = glm::mix(l.horizon, l.zenith, 0.5f) * 0.55f;
        l.ambientGround = l.ambientSky * glm::vec3(0.55f, 0.5f, 0.42f);
    }
    // The flash goes into the ambient light too, so it also brightens faces turned away from the
    // sun.
    l.ambientSky += glm::vec3(l.flash);
    l.ambientGround += glm::vec3(l.flash * 0.5f);
    return l;
}

// Puts each item that is near enough and in view into the list of the pass that draws it. The
// shadow pass reads the same lists, so a loose mesh or prop dropped here casts no shadow either.
void WorldRenderer::cull(const SceneSnapshot& scene, const ViewCamera& camera, const QualityProfile& quality) {
    visible.clear();
    seeThrough.clear();
    props.clear();
    visibleAnimals.clear();
    // Cleared each time, so a scene without terrain does not draw the previous scene's ground.
    ground = nullptr;
    auto planes = frustumPlanes(camera.projection * camera.view);
    const std::vector<float>* layers = scene.camera ? &scene.camera->layerCullDistances() : nullptr;
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const DrawItem& item = scene.items[i];
        // Terrain skips the distance and view tests, since drawGround() picks its patches itself.
        // If several items are terrain, the last one is drawn.
        if (item.renderer->mesh == "terrain") {
            ground = item.renderer;
            continue;
        }
        glm::vec4 bounds;
        // Animals have their own model store, which fills in the bounds when it knows the mesh;
        // any other mesh is looked up among the plain models.
        bool animal = animals.draws(item.renderer->mesh, bounds);
        const GpuModel* model = animal ? nullptr : &models.get(item.renderer->mesh);
        if (model) bounds = model->bounds;
        glm::vec3 centre(item.world * glm::vec4(glm::vec3(bounds), 1.0f));
        // The bounds are a centre and a radius in model space. The radius grows by the longest
        // axis, so uneven scaling does not cut a mesh off: scales of 1, 2 and 1 turn a radius of
        // 0.5 into 1.
        float scale = std::max({glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[1])),
                                glm::length(glm::vec3(item.world[2]))});
        float radius = bounds.w * scale;
        float limit = camera.farPlane;
        // A layer distance of 0 means the layer has no limit of its own. The index is checked
        // first because the layer comes from the item.
        if (layers && item.layer >= 0 && item.layer < Camera::layerCount && (*layers)[item.layer] > 0.0f)
            limit = std::min(limit, (*layers)[item.layer]);
        // Quality shortens layer limits as well: a layer limit of 80 under a far plane of 300, at
        // a draw distance of 0.5, becomes 40. An item of radius 5 whose centre is 44 away still
        // counts as 39 and stays.
        limit *= quality.drawDistance;
        if (glm::length(centre - camera.position) - radius > limit) continue;
        // A sphere is dropped only when it lies wholly outside one plane, so one that crosses an
        // edge of the view is kept.
        bool inside = std::all_of(planes.begin(), planes.end(),
                                  [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w > -radius; });
        if (!inside) continue;
        // Animals go on their list before the material is looked at; their opaque and see-through
        // parts are told apart when they are drawn.
        if (animal) {
            visibleAnimals.push_back(i);
            continue;
        }
        const Material* material = item.renderer->material.get();
        // With a real shadow map the painted blob would darken the ground a second time.
        if (isBlob(material) && quality.shadowMapSize > 0) continue;
        // Transparency is decided before batching, because see-through meshes must be drawn one by
        // one in depth order. Water that is opaque stays out of the batches too, since its waves
        // are switched on for each mesh in drawMeshes().
        if (material && material->color.a < 1.0f)
            seeThrough.push_back(i);
        else if (PropBatches::batchable(*model) && item.renderer->mesh != "water")
            props.add(*model, material, item.world);
        else
            visible.push_back(i);
    }
    if (ground) {
        const Material* material = ground->material.get();
        groundPalette =
            TerrainRenderer::Palette::forMaterial(material ? material->name : std::string(),
                                                  material ? rgb(material->color) : glm::vec3(0.36f, 0.52f, 0.26f));
        if (quality.groundCover > 0.0f) {
            const GpuModel& piece = models.get(groundPalette.cover);
            // Water is gathered from the whole scene rather than from what is in view, so the
            // ground cover does not change as the camera turns.
            waters.clear();
            for (const DrawItem& item : scene.items)
                if (item.renderer->mesh == "water") waters.push_back(item.world);
            for (const glm::mat4& m :
                 cover.around(camera.position, quality.groundCover, groundPalette.coverShare, waters))
                props.add(piece, nullptr, m, false);
        }
    }
    // Must come after the last props.add(), ground cover included, and before the shadow pass and
    // drawProps(), which both draw from this buffer.
    props.upload();
    // Blending needs the farthest first, as each layer mixes with what is already behind it. The
    // distance is taken to the item's origin, not to its nearest point.
    auto distance = [&](std::size_t i) { return glm::length(glm::vec3(scene.items[i].world[3]) - camera.position); };
    std::sort(seeThrough.begin(), seeThrough.end(),
              [&](std::size_t a, std::size_t b) { return distance(a) > distance(b); });
}

// Visits the parts of each item one after another, each with its posed world matrix. The shadow
// and colour passes call it with the same time, so a moving part and its shadow match. The item's
// phase shifts its clock: at time 10 a phase of 0.5 poses it for 10.5, and equal meshes need not
// move in step.
template <class PartVisitor>
void WorldRenderer::forEachPart(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time,
                                PartVisitor&& visit) {
    for (std::size_t index : items) {
        const DrawItem& item = scene.items[index];
        const GpuModel& model = models.get(item.renderer->mesh);
        for (const GpuPart& part : model.parts)
            visit(item, model, part, item.world * Pose::part(part.role, part.pivot, time + item.phase));
    }
}

// The order matters: the shadow pass needs the light's direction, the sorted lists and the updated
// animals, and the colour passes need the finished shadow map.
void WorldRenderer::draw(const SceneSnapshot& scene, const ViewCamera& camera, glm::ivec2 size,
                         const QualityProfile& quality, float time) {
    Lighting l = light(scene);
    cull(scene, camera, quality);
    animals.update(scene, visibleAnimals, time);
    if (quality.shadowMapSize > 0) drawShadowMap(scene, camera, l, quality, time);
    // Set after the shadow pass, which leaves the viewport at the shadow map's size. The clear
    // colour is the horizon, the colour that fog fades into.
    glViewport(0, 0, size.x, size.y);
    glClearColor(l.horizon.r, l.horizon.g, l.horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky comes after the opaque world, so its shader runs only where nothing else stands.
    drawGround(camera, l, quality);
    // Counts loose meshes and batched props for drawnLastFrame(); ground patches, sky and weather
    // do not add to it.
    drawn = 0;
    // A program is made at its first use: one with nothing to draw (no loose meshes on the menu)
    // is not asked for.
    if (!props.batches().empty()) {
        prepareLit(*litInstanced, camera, l, quality, time);
        drawProps();
    }
    if (!visible.empty()) {
        prepareLit(*lit, camera, l, quality, time);
        drawMeshes(scene, visible, time);
    }
    drawAnimals(camera, l, quality, time, false);
    drawSky(camera, l, time);
    if (!seeThrough.empty()) {
        // Prepared again because the sky pass has put its own program in use and turned face
        // culling off.
        prepareLit(*lit, camera, l, quality, time);
        drawSeeThrough(scene, time);
    }
    drawAnimals(camera, l, quality, time, true);
    drawWeather(scene, camera, quality, time);
}

void WorldRenderer::drawSky(const ViewCamera& camera, const Lighting& l, float time) {
    // Drawn at the far plane: it shows where the depth buffer is still clear.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared depth of 1, so a plain "less" test would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // A triangle covering the screen has no back worth skipping, so its winding need not match the
    // meshes'.
    glDisable(GL_CULL_FACE);
    sky->use();
    sky->set("uInverseViewProjection", glm::inverse(camera.projection * camera.view));
    sky->set("uZenith", l.zenith);
    sky->set("uHorizon", l.horizon);
    sky->set("uSunDirection", l.direction);
    sky->set("uSunColor", l.color);
    sky->set("uKind", l.skyKind);
    sky->set("uTime", time);
    sky->set("uFlash", l.flash);
    glBindVertexArray(emptyVao);
    // Three vertices without a buffer: the vertex shader has to place them itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Makes the depth texture and its framebuffer at first use and gives the texture new storage when
// the quality asks for another size. With the size unchanged it returns at once, so calling it
// every frame is cheap.
void WorldRenderer::ensureShadowMap(int size) {
    if (shadowSize == size) return;
    if (!shadowTexture) glGenTextures(1, &shadowTexture);
    if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, the shader reads whether a point is lit instead of a raw depth, and
    // linear filtering softens the edge between the two answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLint previous = 0;
    // The world may be going into the smaller target rather than the window, so the binding found
    // here is put back instead of 0.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are switched off for
    // it.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    shadowSize = size;
}

void WorldRenderer::drawShadowMap(const SceneSnapshot& scene, const ViewCamera& camera, const Lighting& l,
                                  const QualityProfile& q, float time) {
    ensureShadowMap(q.shadowMapSize);
    // A finer map covers more ground: 90 units across 2048 texels is about 0.044 a texel, 56
    // across 1024 about 0.055.
    const float reach = q.shadowMapSize >= 2048 ? 45.0f : 28.0f;
    // The covered square is moved ahead of the camera, by 27 units for a reach of 45, so less of
    // the map is spent behind the viewer.
    glm::vec3 focus = camera.position + camera.forward * reach * 0.6f;
    // A light falling almost straight down would be parallel to the usual up vector and leave
    // lookAt without a sideways axis.
    glm::vec3 up = std::abs(l.direction.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The direction points the way the light travels, so the eye stands 150 units against it. The
    // depth range of 1 to 300 then covers about as much in front of the focus as beyond it.
    glm::mat4 lightView = glm::lookAtLH(focus - l.direction * 150.0f, focus, up);
    glm::mat4 lightProjection = glm::orthoLH_NO(-reach, reach, -reach, reach, 1.0f, 300.0f);
    shadowMatrix = lightProjection * lightView;

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a face cast a shadow, so open or thin meshes do not leave holes in it.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so a lit surface does not shade
    // itself in stripes.
    glPolygonOffset(1.5f, 3.0f);
    depth->use();
    depth->set("uViewProjection", shadowMatrix);
    // Only the opaque loose meshes are drawn here; see-through ones are on another list and cast
    // no shadow.
    forEachPart(scene, visible, time, [&](const DrawItem&, const GpuModel&, const GpuPart& part, const glm::mat4& m) {
        depth->set("uModel", m);
        part.mesh->draw();
    });
    animals.drawDepth(shadowMatrix);
    depthInstanced->use();
    depthInstanced->set("uViewProjection", shadowMatrix);
    // The offset is in bytes: a batch starting at matrix 10 begins at 640, a matrix being 64
    // bytes. Only the model's first part is drawn, here and in drawProps().
    for (const PropBatches::Batch& batch : props.batches())
        if (batch.castsShadow)
            batch.model->parts.front().mesh->drawInstanced(props.buffer(), batch.first * sizeof(glm::mat4),
                                                           static_cast<int>(batch.count));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Sets what the ground and the lit programs have in common. Both callers put the program in use
// first.
void WorldRenderer::setSunAndFog(ShaderProgram& program, const ViewCamera& camera, const Lighting& l,
                                 const QualityProfile& q) {
    program.set("uViewProjection", camera.projection * camera.view);
    program.set("uLightDirection", l.direction);
    program.set("uLightColor", l.color + glm::vec3(l.flash));
    program.set("uAmbientSky", l.ambientSky);
    program.set("uAmbientGround", l.ambientGround);
    program.set("uCameraPosition", camera.position);
    program.set("uFogColor", l.horizon);
    program.set("uFogRange", fogRange(camera, q));
}

// Puts the GL state and the uniforms for a whole pass in place; material and model matrix follow
// for each draw. It sets the state in full, because the passes before it leave different settings
// behind.
void WorldRenderer::prepareLit(ShaderProgram& program, const ViewCamera& camera, const Lighting& l,
                               const QualityProfile& q, float time) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The engine's frame is left-handed (+X right of +Z), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    program.use();
    setSunAndFog(program, camera, l, q);
    program.set("uShadows", q.shadowMapSize > 0 ? 1 : 0);
    program.set("uShadowMatrix", shadowMatrix);
    program.set("uTexture", 0);
    program.set("uShadowMap", 1);
    program.set("uTime", time);
    // Uniforms keep their values between frames, so the waves and blob switches start from off;
    // drawMeshes() sets them again for each renderer.
    program.set("uWaves", 0.0f);
    program.set("uBlob", 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, q.shadowMapSize > 0 ? shadowTexture : 0);
    // Unit 0 must be active again, since setMaterial() binds its texture to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);
}

// Without a material the mesh takes the fallback colour, opaque and untextured. The texture offset
// is the material's plus the caller's, and is set only when there is a texture to move.
void WorldRenderer::setMaterial(ShaderProgram& program, const Material* material, const glm::vec3& fallback,
                                const glm::vec2& textureOffset) {
    program.set("uTint", material ? rgb(material->color) : fallback);
    program.set("uAlpha", material ? material->color.a : 1.0f);
    bool textured = material && !material->texture.empty();
    program.set("uTextured", textured ? 1 : 0);
    if (textured) {
        glBindTexture(GL_TEXTURE_2D, textures.get(material->texture));
        program.set("uTextureOffset", material->mainTextureOffset + textureOffset);
    }
}

void WorldRenderer::drawProps() {
    for (const PropBatches::Batch& batch : props.batches()) {
        setMaterial(*litInstanced, batch.material, batch.model->defaultColor, glm::vec2(0.0f));
        batch.model->parts.front().mesh->drawInstanced(props.buffer(), batch.first * sizeof(glm::mat4),
                                                       static_cast<int>(batch.count));
        // Counts each instance, so a batch of 200 adds 200 although it is a single draw call.
        drawn += static_cast<int>(batch.count);
    }
}

void WorldRenderer::drawGround(const ViewCamera& camera, const Lighting& l, const QualityProfile& q) {
    if (!ground) return;
    const auto& patches =
        terrain.select(camera.position, camera.projection * camera.view, camera.farPlane, groundPalette);
    // The two ground programs differ in the SHADOWS define, so only the shadowed one is given the
    // shadow matrix and map.
    ShaderProgram& program = q.shadowMapSize > 0 ? *groundShadowed : *groundPlain;
    program.use();
    setSunAndFog(program, camera, l, q);
    if (q.shadowMapSize > 0) {
        program.set("uShadowMatrix", shadowMatrix);
        program.set("uShadowMap", 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    // The ground is the first colour pass and does not go through prepareLit(), so it sets depth
    // testing and culling itself.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    for (const GpuMesh* mesh : patches) mesh->draw();
}

// Draws with the plain lit program, which the caller must have prepared. Material and switches are
// set once when the renderer changes, which works because the parts of an item come one after
// another; a model of three parts thus adds 1 to the count.
void WorldRenderer::drawMeshes(const SceneSnapshot& scene, const std::vector<std::size_t>& items, float time) {
    const Renderer* lastRenderer = nullptr;
    forEachPart(scene, items, time,
                [&](const DrawItem& item, const GpuModel& model, const GpuPart& part, const glm::mat4& m) {
                    if (item.renderer != lastRenderer) {
                        lastRenderer = item.renderer;
                        ++drawn;
                        const Material* material = item.renderer->material.get();
                        setMaterial(*lit, material, model.defaultColor, item.renderer->mainTextureOffset);
                        lit->set("uBlob", isBlob(material) ? 1 : 0);
                        lit->set("uWaves", item.renderer->mesh == "water" ? 1.0f : 0.0f);
                    }
                    lit->set("uModel", m);
                    // The inverse transpose keeps normals at right angles to their surface under
                    // uneven scale: stretching x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0)
                    // before it is normalised.
                    lit->set("uNormalMatrix", glm::mat4(glm::inverseTranspose(glm::mat3(m))));
                    part.mesh->draw();
                });
}

void WorldRenderer::drawSeeThrough(const SceneSnapshot& scene, float time) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are tested against the opaque world but write no depth, so one never
    // hides another drawn after it.
    glDepthMask(GL_FALSE);
    // Shadows and water lie on the ground; pulled towards the eye they never flicker into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    drawMeshes(scene, seeThrough, time);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Lends this renderer's pass and material setup to the animals, which call it with their own
// programs. The seeThrough parameter hides the member list of the same name inside this method.
void WorldRenderer::drawAnimals(const ViewCamera& camera, const Lighting& l, const QualityProfile& q, float time,
                                bool seeThrough) {
    auto prepare = [&](ShaderProgram& program) { prepareLit(program, camera, l, q, time); };
    auto material = [&](ShaderProgram& program, const Material* m, const glm::vec3& fallback, const glm::vec2& offset) {
        setMaterial(program, m, fallback, offset);
    };
    if (!seeThrough) {
        animals.draw(prepare, material, false);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    animals.draw(prepare, material, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Drawn last, over the finished world. It does not set the depth test but relies on the one the
// sky or a later pass left on, so drops behind a wall stay hidden. Rain and snow are tested
// separately and can fall together.
void WorldRenderer::drawWeather(const SceneSnapshot& scene, const ViewCamera& camera, const QualityProfile& q,
                                float time) {
    if (!scene.rain && !scene.snow) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particles->use();
    particles->set("uViewProjection", camera.projection * camera.view);
    particles->set("uBox", 30.0f);
    // The centre lies 8 units ahead of the camera and moves with it, so the weather goes wherever
    // the player does.
    particles->set("uCentre", camera.position + camera.forward * 8.0f);
    particles->set("uTime", time);
    glBindVertexArray(particleVao);
    // A profile asking for 5000 gets 3000. Each particle is two vertices, so a count of 1000 draws
    // 2000.
    int count = std::min(q.particles, particleCount);
    if (scene.rain) {
        particles->set("uFall", glm::vec3(1.5f, -16.0f, 0.8f));
        particles->set("uStreak", 0.45f);
        particles->set("uPointSize", 1.0f);
        particles->set("uColor", glm::vec4(0.75f, 0.8f, 0.9f, 0.45f));
        particles->set("uRound", 0);
        glDrawArrays(GL_LINES, 0, count * 2);
    }
    if (scene.snow) {
        // Desktop GL takes the point size from the shader only when asked; ES always does.
        if (epoxy_is_desktop_gl()) glEnable(GL_PROGRAM_POINT_SIZE);
        particles->set("uFall", glm::vec3(0.4f, -1.6f, 0.2f));
        particles->set("uStreak", 0.0f);
        particles->set("uPointSize", 3.0f);
        particles->set("uColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
        particles->set("uRound", 1);
        glDrawArrays(GL_POINTS, 0, count * 2);
    }
    // Depth writes must be on again before the next frame, as glClear leaves the depth buffer
    // untouched while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace fen
