/*
 * Converts between glTF files and SkinnedModel, in both directions. Loading reads the first skin's
 * skeleton, then the meshes bound to it, then the clips; the skeleton comes first because vertices
 * and channels find their bones through the node map it fills. Saving writes the bones as the
 * first nodes, so that bone, node and joint numbers agree, and gathers the binary data in one
 * buffer. Positions, rotations and matrices pass through the X mirror on the way in and again on
 * the way out.
 */
#include "platform/anim/ModelFile.h"

#include <cstring>
#include <map>

#include <tiny_gltf.h>

namespace fen {

namespace {

// The mirror between glTF's frame and ours (an involution: the same both ways).
glm::vec3 mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X keeps turns about X and reverses those about Y and Z, so 90 degrees about Y becomes
// -90.
glm::quat mirrored(const glm::quat& q) { return glm::quat(q.w, q.x, -q.y, -q.z); }
// Takes a point into the other frame, transforms it there and brings it back. The flip is its own
// inverse, so the same matrix stands on both sides.
glm::mat4 mirrored(const glm::mat4& m) {
    const glm::mat4 flip =
        glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    return flip * m * flip;
}

// Decodes accessors of one parsed model. It keeps references to the model and the error string, so
// both must outlive it. A failed read leaves its message in that string and returns false, which
// the callers pass up to load.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string& error) : m(model), error(error) {}

    // Every element of an accessor as up to four floats (normalised integers read as 0..1).
    bool read(int index, std::vector<glm::vec4>& out, const char* what) {
        // Callers pass -1 for an attribute the primitive does not have, so a missing required
        // attribute is reported here by name.
        if (index < 0 || static_cast<std::size_t>(index) >= m.accessors.size())
            return fail(std::string("no accessor for ") + what);
        const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
        if (a.bufferView < 0) return fail(std::string("accessor without data for ") + what);
        const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
        const tinygltf::Buffer& buffer = m.buffers[static_cast<std::size_t>(view.buffer)];
        int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        if (components < 1 || components > 16 || size < 1) return fail(std::string("unknown element type for ") + what);
        // A byteStride of 0 means tightly packed elements: three floats then advance by 12 bytes.
        std::size_t stride = view.byteStride ? view.byteStride : static_cast<std::size_t>(components * size);
        std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs its own size but not a full stride: 10 elements of 12 bytes at
        // stride 32 take 32 × 9 + 12 = 300 bytes from the start.
        std::size_t needed =
            a.count ? start + stride * (a.count - 1) + static_cast<std::size_t>(components * size) : start;
        if (needed > buffer.data.size() || needed > view.byteOffset + view.byteLength + a.byteOffset + stride)
            return fail(std::string("accessor runs past its buffer for ") + what);
        // Components the accessor lacks stay 0, so a scalar sits in x alone and a three-part
        // colour arrives with alpha 0. Components past the fourth are not read.
        out.assign(a.count, glm::vec4(0.0f));
        for (std::size_t i = 0; i < a.count; ++i) {
            const unsigned char* p = buffer.data.data() + start + i * stride;
            for (int c = 0; c < std::min(components, 4); ++c)
                out[i][c] = component(p + static_cast<std::ptrdiff_t>(c) * size, a.componentType, a.normalized);
        }
        return true;
    }

    bool readMatrices(int index, std::vector<glm::mat4>& out) {
        if (index < 0 || static_cast<std::size_t>(index) >= m.accessors.size())
            return fail("no accessor for inverse bind matrices");
        const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
        if (a.type != TINYGLTF_TYPE_MAT4 || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || a.bufferView < 0)
            return fail("inverse bind matrices must be float 4×4 matrices");
        const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
        const tinygltf::Buffer& buffer = m.buffers[static_cast<std::size_t>(view.buffer)];
        std::size_t start = view.byteOffset + a.byteOffset;
        std::size_t stride = view.byteStride ? view.byteStride : 64;
        if (a.count && start + stride * (a.count - 1) + 64 > buffer.data.size())
            return fail("inverse bind matrices run past their buffer");
        out.resize(a.count);
        // glTF and glm both store a matrix column by column, so its 64 bytes are copied without
        // transposing.
        for (std::size_t i = 0; i < a.count; ++i)
            std::memcpy(&out[i][0][0], buffer.data.data() + start + i * stride, 64);
        return true;
    }

    bool fail(const std::string& what) {
        error = what;
        return false;
    }

private:
    // Multi-byte values are copied with memcpy because their place in the buffer need not suit the
    // type's alignment. Normalised bytes and shorts are divided by their type's largest value, so
    // a byte of 51 reads as 0.2.
    static float component(const unsigned char* p, int type, bool normalized) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return normalized ? static_cast<float>(*p) / 255.0f : static_cast<float>(*p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? static_cast<float>(v) / 65535.0f : static_cast<float>(v);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, p, 4);
                return static_cast<float>(v);
            }
            default: return 0.0f;
        }
    }

    const tinygltf::Model& m;
    std::string& error;
};

// Extras that are no object, a missing key and a value that is not a number all give the fallback.
double number(const tinygltf::Value& extras, const char* key, double otherwise) {
    if (!extras.IsObject() || !extras.Has(key)) return otherwise;
    const tinygltf::Value& v = extras.Get(key);
    return v.IsNumber() ? v.GetNumberAsDouble() : otherwise;
}

// Counts as set just for a real JSON true; a number such as 1 reads as false.
bool flag(const tinygltf::Value& extras, const char* key) {
    return extras.IsObject() && extras.Has(key) && extras.Get(key).IsBool() && extras.Get(key).Get<bool>();
}

// glTF leaves out parts that have their default value, so a part missing from the node keeps what
// BonePose starts with. Scale is not mirrored, since a size along X is the same on both sides.
BonePose restOf(const tinygltf::Node& node) {
    BonePose p;
    if (node.translation.size() == 3)
        p.translation = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
    // glTF stores x, y, z, w while this glm constructor takes w first, hence index 3 at the front.
    if (node.rotation.size() == 4)
        p.rotation =
            glm::normalize(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                     static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) p.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
    p.translation = mirrored(p.translation);
    p.rotation = mirrored(p.rotation);
    return p;
}

// Fills the skeleton with parents ahead of their children, and boneOfNode with the bone number
// given to each joint's node. Bone numbers can differ from the skin's own joint order, so later
// steps must translate through this map.
bool readSkeleton(const tinygltf::Model& m, const tinygltf::Skin& skin, Reader& reader, Skeleton& skeleton,
                  std::map<int, int>& boneOfNode, std::string& error) {
    // glTF nodes name their children but not their parent, so the links are turned round once
    // here.
    std::map<int, int> parentOf;
    for (std::size_t n = 0; n < m.nodes.size(); ++n)
        for (int child : m.nodes[n].children) parentOf[child] = static_cast<int>(n);
    std::vector<glm::mat4> inverseBinds;
    if (skin.inverseBindMatrices >= 0 && !reader.readMatrices(skin.inverseBindMatrices, inverseBinds)) return false;
    // Parents before children: keep taking joints whose parent (within the skin) is placed.
    std::vector<int> joints = skin.joints, order;
    std::vector<bool> placed(joints.size(), false);
    auto jointIndex = [&](int node) {
        for (std::size_t j = 0; j < joints.size(); ++j)
            if (joints[j] == node) return static_cast<int>(j);
        return -1;
    };
    // Joints listed as foot, shin, thigh take three passes: the first places the thigh, the second
    // the shin, the third the foot. A pass that places nothing ends the loop.
    for (bool progress = true; progress && order.size() < joints.size();) {
        progress = false;
        for (std::size_t j = 0; j < joints.size(); ++j) {
            if (placed[j]) continue;
            auto parent = parentOf.find(joints[j]);
            // A joint with no parent node, or whose parent is not a joint of this skin, gets -1
            // and can be placed at once as a root.
            int pj = parent == parentOf.end() ? -1 : jointIndex(parent->second);
            if (pj >= 0 && !placed[static_cast<std::size_t>(pj)]) continue;
            placed[j] = progress = true;
            order.push_back(static_cast<int>(j));
        }
    }
    for (int j : order) {
        int node = joints[static_cast<std::size_t>(j)];
        if (node < 0 || static_cast<std::size_t>(node) >= m.nodes.size()) return reader.fail("a joint names no node");
        const tinygltf::Node& n = m.nodes[static_cast<std::size_t>(node)];
        // A bone's rest pose is kept as separate parts, and restOf does not derive them from a
        // matrix.
        if (!n.matrix.empty())
            return reader.fail("joint \"" + n.name +
                               "\" is placed by a matrix; joints need translation, rotation, scale");
        Bone bone;
        bone.name = n.name;
        bone.rest = restOf(n);
        auto parent = parentOf.find(node);
        // The parent-first order means that a parent within the skin already has its bone number
        // here.
        if (parent != parentOf.end() && boneOfNode.count(parent->second)) bone.parent = boneOfNode[parent->second];
        // A limit needs both ends; with one alone, bend is left unset.
        if (n.extras.IsObject() && n.extras.Has("bendMin") && n.extras.Has("bendMax"))
            bone.bend = BendLimit{static_cast<float>(number(n.extras, "bendMin", 0)),
                                  static_cast<float>(number(n.extras, "bendMax", 0))};
        boneOfNode[node] = static_cast<int>(skeleton.bones.size());
        skeleton.bones.push_back(bone);
    }
    if (inverseBinds.empty()) {
        skeleton.bindToRest();
    } else {
        // The loop below uses one slot number for both lists, so their lengths must agree.
        if (inverseBinds.size() != joints.size())
            return reader.fail("the skin has " + std::to_string(joints.size()) + " joints but " +
                               std::to_string(inverseBinds.size()) + " inverse bind matrices");
        // Matrices come in the skin's joint order and bones in parent-first order, so each matrix
        // finds its bone through the joint's node.
        for (std::size_t j = 0; j < joints.size(); ++j)
            skeleton.bones[static_cast<std::size_t>(boneOfNode[joints[j]])].inverseBind = mirrored(inverseBinds[j]);
    }
    (void)error;
    return true;
}

// Maps a skin's joint slot to our bone index, as vertex joint numbers refer to slots.
std::vector<int> slotsToBones(const tinygltf::Skin& skin, const std::map<int, int>& boneOfNode) {
    // The order of the skin's joints must be kept, as the position in the result is the slot. For
    // joints listed as foot, shin, thigh the bones are thigh, shin, foot, and the result is 2, 1,
    // 0.
    std::vector<int> out;
    for (int node : skin.joints) out.push_back(boneOfNode.at(node));
    return out;
}

// Appends one primitive to the model's shared vertex and index lists. A failure can leave part of
// it appended, which does no harm because load then gives up the whole model.
bool readPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, const std::vector<int>& slots,
                   Reader& reader, SkinnedModel& out) {
    // tinygltf uses -1 for a mode that was not set, and glTF's default is triangles.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return reader.fail("only triangle lists are drawn");
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    // Positions, joints and weights are required. Normals, colours and texture coordinates may be
    // missing, and their lists then stay empty, which the length check below allows.
    std::vector<glm::vec4> positions, normals, colors, uvs, joints, weights;
    if (!reader.read(attribute("POSITION"), positions, "POSITION")) return false;
    if (attribute("NORMAL") >= 0 && !reader.read(attribute("NORMAL"), normals, "NORMAL")) return false;
    if (attribute("COLOR_0") >= 0 && !reader.read(attribute("COLOR_0"), colors, "COLOR_0")) return false;
    if (attribute("TEXCOORD_0") >= 0 && !reader.read(attribute("TEXCOORD_0"), uvs, "TEXCOORD_0")) return false;
    if (!reader.read(attribute("JOINTS_0"), joints, "JOINTS_0")) return false;
    if (!reader.read(attribute("WEIGHTS_0"), weights, "WEIGHTS_0")) return false;
    std::size_t n = positions.size();
    if (joints.size() != n || weights.size() != n || (!normals.empty() && normals.size() != n) ||
        (!colors.empty() && colors.size() != n) || (!uvs.empty() && uvs.size() != n))
        return reader.fail("vertex attributes of different lengths");
    // Indices in the file count from the primitive's own first vertex. With 100 vertices already
    // present, its index 3 becomes 103.
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    glm::vec4 tint(1.0f);
    if (p.material >= 0) {
        const auto& factor = m.materials[static_cast<std::size_t>(p.material)].pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4) tint = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        SkinnedVertex v;
        v.position = mirrored(glm::vec3(positions[i]));
        if (!normals.empty()) v.normal = mirrored(glm::vec3(normals[i]));
        // Vertex colours take the place of the material's colour; the two are not multiplied.
        v.color = colors.empty() ? tint : colors[i];
        // A three-part colour was read with alpha 0 and would come out transparent. The test for
        // an empty list must stand first, because without colours the attribute is -1 and cannot
        // index the accessors.
        if (colors.empty() || m.accessors[static_cast<std::size_t>(attribute("COLOR_0"))].type == TINYGLTF_TYPE_VEC3)
            v.color.a = 1.0f;
        if (!uvs.empty()) v.uv = glm::vec2(uvs[i]);
        for (int k = 0; k < 4; ++k) {
            // The file's number is a slot of the skin, while the vertex keeps a bone number. All
            // four slots must be in range, even those with a weight of 0.
            auto slot = static_cast<std::size_t>(joints[i][k]);
            if (slot >= slots.size())
                return reader.fail("a vertex names joint " + std::to_string(slot) + " of a skin with " +
                                   std::to_string(slots.size()));
            v.joints[k] = static_cast<float>(slots[slot]);
        }
        // Scales the weights to a sum of 1: 0.5, 0.25, 0, 0 becomes about 0.67, 0.33, 0, 0. A sum
        // of 0 cannot be divided by, so such a vertex follows its first joint alone.
        float sum = weights[i].x + weights[i].y + weights[i].z + weights[i].w;
        v.weights = sum > 0.0f ? weights[i] / sum : glm::vec4(1, 0, 0, 0);
        out.vertices.push_back(v);
    }
    std::vector<glm::vec4> indices;
    if (p.indices >= 0) {
        if (!reader.read(p.indices, indices, "indices")) return false;
    } else {
        // Without indices the vertices are used in their order, three to a triangle.
        for (std::size_t i = 0; i < n; ++i) indices.emplace_back(static_cast<float>(i));
    }
    if (indices.size() % 3) return reader.fail("a triangle list whose length is not a multiple of three");
    // Mirroring turns the winding around; swapping two corners turns it back.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // A triangle 4, 5, 6 is stored as 4, 6, 5. The range check uses this primitive's own
        // count, before base is added, so that an index cannot reach the vertices of another
        // primitive.
        for (std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{1}}) {
            auto index = static_cast<std::uint32_t>(indices[i + k].x);
            if (index >= n) return reader.fail("an index past the vertices");
            out.indices.push_back(base + index);
        }
    }
    return true;
}

// Channels that target no bone of the skin, name no sampler or drive something other than
// translation, rotation or scale are skipped. Keys that cannot be read fail the whole load
// instead.
bool readClip(const tinygltf::Animation& a, const std::map<int, int>& boneOfNode, Reader& reader, AnimationClip& clip) {
    clip.name = a.name;
    // A clip without these extras counts as one that stays in place and does not loop.
    clip.groundSpeed = static_cast<float>(number(a.extras, "groundSpeed", 0.0));
    clip.loops = flag(a.extras, "loop");
    for (const tinygltf::AnimationChannel& c : a.channels) {
        auto bone = boneOfNode.find(c.target_node);
        if (bone == boneOfNode.end() || c.sampler < 0 || static_cast<std::size_t>(c.sampler) >= a.samplers.size())
            continue;
        const tinygltf::AnimationSampler& s = a.samplers[static_cast<std::size_t>(c.sampler)];
        // A cubic sampler stores three entries for each key, a tangent on either side of the
        // value, which does not fit the one value per key held here.
        if (s.interpolation == "CUBICSPLINE")
            return reader.fail("clip \"" + a.name + "\": cubic keys are not read; bake it linear");
        AnimationChannel channel;
        channel.bone = bone->second;
        channel.step = s.interpolation == "STEP";
        if (c.target_path == "translation")
            channel.path = AnimationChannel::Path::Translation;
        else if (c.target_path == "rotation")
            channel.path = AnimationChannel::Path::Rotation;
        else if (c.target_path == "scale")
            channel.path = AnimationChannel::Path::Scale;
        else
            continue;
        std::vector<glm::vec4> times;
        if (!reader.read(s.input, times, "key times") || !reader.read(s.output, channel.values, "key values"))
            return false;
        // Sampling uses a key's number to index the values, so both lists must have the same
        // length.
        if (times.size() != channel.values.size() || times.empty())
            return reader.fail("clip \"" + a.name + "\": keys and values differ in number");
        for (const glm::vec4& t : times) channel.times.push_back(t.x);
        for (glm::vec4& v : channel.values) {
            if (channel.path == AnimationChannel::Path::Translation) v = glm::vec4(mirrored(glm::vec3(v)), 0.0f);
            // The same sign changes as for a mirrored quaternion, made on the x, y, z, w layout.
            // Scale values stay as read.
            if (channel.path == AnimationChannel::Path::Rotation) v = glm::vec4(v.x, -v.y, -v.z, v.w);
        }
        // Key times ascend, so the last is the latest. The longest channel sets the duration:
        // channels ending at 0.5 and 1.2 give 1.2.
        clip.duration = std::max(clip.duration, channel.times.back());
        clip.channels.push_back(std::move(channel));
    }
    return true;
}

}  // namespace

// Gives the whole model or nothing; on failure, error holds the file's path followed by the
// reason.
std::optional<SkinnedModel> ModelFile::load(const std::filesystem::path& file, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string warning, problem;
    // Just the exact extension .glb selects the binary form; other files are read as JSON text.
    bool binary = file.extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&m, &problem, &warning, file.string())
                     : loader.LoadASCIIFromFile(&m, &problem, &warning, file.string());
    if (!ok) {
        error = file.string() + ": " + (problem.empty() ? "cannot be read" : problem);
        return std::nullopt;
    }
    std::string what;
    // The reader writes its messages into what, and failed picks them up from there, so the reader
    // must report before failed is called.
    Reader reader(m, what);
    auto failed = [&]() -> std::optional<SkinnedModel> {
        error = file.string() + ": " + what;
        return std::nullopt;
    };
    if (m.skins.empty()) {
        reader.fail("no skin (a model of an animal needs bones)");
        return failed();
    }
    SkinnedModel out;
    std::map<int, int> boneOfNode;
    if (!readSkeleton(m, m.skins.front(), reader, out.skeleton, boneOfNode, what)) return failed();
    std::vector<int> slots = slotsToBones(m.skins.front(), boneOfNode);
    for (const tinygltf::Node& node : m.nodes) {
        // Takes the meshes bound to the first skin, the one whose skeleton was read. The node's
        // own placement is not applied, as glTF has skinned meshes follow their joints alone.
        if (node.mesh < 0 || node.skin != 0) continue;
        for (const tinygltf::Primitive& p : m.meshes[static_cast<std::size_t>(node.mesh)].primitives)
            if (!readPrimitive(m, p, slots, reader, out)) return failed();
    }
    if (out.vertices.empty()) {
        reader.fail("no mesh bound to the skin");
        return failed();
    }
    // The first material stands for the whole model here, and its alpha is left out.
    if (!m.materials.empty()) {
        const auto& factor = m.materials.front().pbrMetallicRoughness.baseColorFactor;
        if (factor.size() >= 3) out.defaultColor = glm::vec3(factor[0], factor[1], factor[2]);
    }
    for (const tinygltf::Animation& a : m.animations) {
        AnimationClip clip;
        if (!readClip(a, boneOfNode, reader, clip)) return failed();
        out.clips.push_back(std::move(clip));
    }
    return out;
}

namespace {

// Gathers a glTF model whose binary data sits in buffer 0, which the constructor adds because
// accessor appends to it. The methods return accessor numbers, to be stored in primitives, skins
// and samplers.
class Writer {
public:
    tinygltf::Model m;

    Writer() {
        m.buffers.emplace_back();
        m.asset.version = "2.0";
        m.asset.generator = "Fenhollow model tool";
    }

    // Appends raw data as a buffer view and returns an accessor on it.
    int accessor(const void* data, std::size_t bytes, std::size_t count, int type, int componentType, int target = 0) {
        // Padding to a multiple of 4 gives each view the alignment glTF asks for floats and 32-bit
        // integers: a buffer of 10 bytes grows to 12 first.
        auto& buffer = m.buffers.front().data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(m.bufferViews.size() - 1);
        a.count = count;
        a.type = type;
        a.componentType = componentType;
        m.accessors.push_back(a);
        return static_cast<int>(m.accessors.size() - 1);
    }

    // T must consist of packed floats that match type, such as glm::vec3 with VEC3, because the
    // element count is the number of T and the bytes are copied as they lie.
    template <class T>
    int floats(const std::vector<T>& values, int type, int target = 0) {
        return accessor(values.data(), values.size() * sizeof(T), values.size(), type, TINYGLTF_COMPONENT_TYPE_FLOAT,
                        target);
    }
};

// tinygltf keeps these values as doubles. p must point at n floats in a row, as the address of a
// glm vector's x does.
std::vector<double> doubles(const float* p, int n) { return std::vector<double>(p, p + n); }

}  // namespace

bool ModelFile::save(const SkinnedModel& model, const std::filesystem::path& file, std::string& error) {
    Writer w;
    const Skeleton& sk = model.skeleton;
    // Bones become the first nodes, in their own order, so a bone's number is also its node
    // number. The child links, the skin and the channel targets below rely on this, so no node may
    // be added earlier.
    for (const Bone& b : sk.bones) {
        tinygltf::Node n;
        n.name = b.name;
        glm::vec3 t = mirrored(b.rest.translation);
        glm::quat r = mirrored(b.rest.rotation);
        n.translation = doubles(&t.x, 3);
        // glTF takes a missing rotation or scale as none, so rest values equal to that are left
        // out.
        if (r != glm::quat(1, 0, 0, 0)) n.rotation = {r.x, r.y, r.z, r.w};
        if (b.rest.scale != glm::vec3(1.0f)) n.scale = doubles(&b.rest.scale.x, 3);
        if (b.bend) {
            tinygltf::Value::Object limits{{"bendMin", tinygltf::Value(static_cast<double>(b.bend->minDegrees))},
                                           {"bendMax", tinygltf::Value(static_cast<double>(b.bend->maxDegrees))}};
            n.extras = tinygltf::Value(limits);
        }
        w.m.nodes.push_back(n);
    }
    // Links are made once every bone has its node, so they do not depend on the order of the
    // bones.
    for (std::size_t i = 0; i < sk.bones.size(); ++i)
        if (sk.bones[i].parent >= 0)
            w.m.nodes[static_cast<std::size_t>(sk.bones[i].parent)].children.push_back(static_cast<int>(i));

    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint8_t> joints, weights;
    for (const SkinnedVertex& v : model.vertices) {
        positions.push_back(mirrored(v.position));
        normals.push_back(mirrored(v.normal));
        colors.push_back(v.color);
        uvs.push_back(v.uv);
        // Weights as bytes, rounded so each vertex's four still sum to exactly 255.
        int left = 255;
        for (int k = 0; k < 4; ++k) {
            // Joint numbers are written as single bytes, which hold bones 0 to 255.
            joints.push_back(static_cast<std::uint8_t>(v.joints[k]));
            // The first three are rounded but capped at what is left, and the fourth takes the
            // rest. Weights 0.5, 0.5, 0, 0 give 128, 127, 0, 0, where plain rounding would give
            // 128 twice and a sum of 256.
            int w = k < 3 ? std::min(left, static_cast<int>(std::lround(v.weights[k] * 255.0f))) : left;
            weights.push_back(static_cast<std::uint8_t>(w));
            left -= w;
        }
    }
    std::vector<std::uint32_t> indices;
    // Swaps the last two corners, undoing the swap made on loading, since the positions are
    // mirrored again. One or two indices left over at the end are dropped.
    for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3)
        indices.insert(indices.end(), {model.indices[i], model.indices[i + 2], model.indices[i + 1]});

    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    // Refers to the one material, which is added further down.
    p.material = 0;
    p.attributes["POSITION"] = w.floats(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    // glTF requires the bounds of positions. They start far outside on the wrong side, so that the
    // first vertex replaces both. They must be stored before the next accessor is added, because
    // back() has to be the positions.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& q : positions) {
        low = glm::min(low, q);
        high = glm::max(high, q);
    }
    w.m.accessors.back().minValues = doubles(&low.x, 3);
    w.m.accessors.back().maxValues = doubles(&high.x, 3);
    p.attributes["NORMAL"] = w.floats(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["COLOR_0"] = w.floats(colors, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["TEXCOORD_0"] = w.floats(uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["JOINTS_0"] = w.accessor(joints.data(), joints.size(), model.vertices.size(), TINYGLTF_TYPE_VEC4,
                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["WEIGHTS_0"] = w.accessor(weights.data(), weights.size(), model.vertices.size(), TINYGLTF_TYPE_VEC4,
                                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Marks the weight bytes as fractions, so that 255 reads as 1. This too must follow directly
    // after its accessor is made.
    w.m.accessors.back().normalized = true;
    p.indices = w.accessor(indices.data(), indices.size() * 4, indices.size(), TINYGLTF_TYPE_SCALAR,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Mesh mesh;
    mesh.name = file.stem().string();
    mesh.primitives.push_back(p);
    w.m.meshes.push_back(mesh);

    tinygltf::Material material;
    material.name = file.stem().string();
    material.pbrMetallicRoughness.baseColorFactor = {model.defaultColor.r, model.defaultColor.g, model.defaultColor.b,
                                                     1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 1.0;
    w.m.materials.push_back(material);

    tinygltf::Skin skin;
    std::vector<glm::mat4> inverseBinds;
    // Slot i is bone i, which is what the vertices' joint bytes assume, and the matrices follow
    // the same order.
    for (std::size_t i = 0; i < sk.bones.size(); ++i) {
        skin.joints.push_back(static_cast<int>(i));
        inverseBinds.push_back(mirrored(sk.bones[i].inverseBind));
    }
    skin.inverseBindMatrices = w.floats(inverseBinds, TINYGLTF_TYPE_MAT4);
    skin.skeleton = 0;
    w.m.skins.push_back(skin);

    // The mesh's node comes after the bones so as not to shift their numbers. Its skin of 0 is
    // what load looks for when it picks meshes.
    tinygltf::Node body;
    body.name = mesh.name;
    body.mesh = 0;
    body.skin = 0;
    w.m.nodes.push_back(body);
    tinygltf::Scene scene;
    // Just the root bones are listed, as the others are reached through their parents; the mesh's
    // node is added as the last one.
    for (std::size_t i = 0; i < sk.bones.size(); ++i)
        if (sk.bones[i].parent < 0) scene.nodes.push_back(static_cast<int>(i));
    scene.nodes.push_back(static_cast<int>(w.m.nodes.size() - 1));
    w.m.scenes.push_back(scene);
    w.m.defaultScene = 0;

    for (const AnimationClip& clip : model.clips) {
        tinygltf::Animation a;
        a.name = clip.name;
        // The two names must match those readClip looks up.
        tinygltf::Value::Object extras{{"groundSpeed", tinygltf::Value(static_cast<double>(clip.groundSpeed))},
                                       {"loop", tinygltf::Value(clip.loops)}};
        a.extras = tinygltf::Value(extras);
        // Channels keyed at the same moments share one list of times.
        const std::vector<float>* lastTimes = nullptr;
        int timesAccessor = -1;
        for (const AnimationChannel& c : clip.channels) {
            tinygltf::AnimationSampler s;
            s.interpolation = c.step ? "STEP" : "LINEAR";
            // Compares the times themselves, but just with the list written last. Three channels
            // in a row with equal times give one time accessor and three value accessors.
            if (!lastTimes || *lastTimes != c.times) {
                timesAccessor = w.floats(c.times, TINYGLTF_TYPE_SCALAR);
                // glTF requires bounds for key times as well. They are the first and last key
                // because times ascend, so a channel needs at least one key here.
                w.m.accessors.back().minValues = {c.times.front()};
                w.m.accessors.back().maxValues = {c.times.back()};
                lastTimes = &c.times;
            }
            s.input = timesAccessor;
            // Rotations are written as four numbers, translations and scales as three, so one of
            // these two lists stays empty for each channel.
            std::vector<glm::vec3> v3;
            std::vector<glm::vec4> v4;
            tinygltf::AnimationChannel channel;
            channel.target_node = c.bone;
            if (c.path == AnimationChannel::Path::Rotation) {
                for (const glm::vec4& v : c.values) v4.emplace_back(v.x, -v.y, -v.z, v.w);
                s.output = w.floats(v4, TINYGLTF_TYPE_VEC4);
                channel.target_path = "rotation";
            } else {
                for (const glm::vec4& v : c.values)
                    v3.push_back(c.path == AnimationChannel::Path::Translation ? mirrored(glm::vec3(v)) : glm::vec3(v));
                s.output = w.floats(v3, TINYGLTF_TYPE_VEC3);
                channel.target_path = c.path == AnimationChannel::Path::Translation ? "translation" : "scale";
            }
            a.samplers.push_back(s);
            // The sampler was just added, so its number is the last one; each channel has a
            // sampler of its own, even where times are shared.
            channel.sampler = static_cast<int>(a.samplers.size() - 1);
            a.channels.push_back(channel);
        }
        w.m.animations.push_back(a);
    }

    tinygltf::TinyGLTF writer;
    bool binary = file.extension() == ".glb";
    // The first two flags embed images and buffers, so that the result is a single file. The last
    // two choose between indented JSON and the binary form.
    if (!writer.WriteGltfSceneToFile(&w.m, file.string(), true, true, !binary, binary)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace fen
