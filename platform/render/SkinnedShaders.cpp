/*
 * Makes shader variants by editing source text. skinned() puts bone-blending code in front of a
 * vertex body and lets macros stand in for its matrices; faceted() swaps the normal line of a
 * fragment body. Both look for exact text, spaces included, so the wording of the bodies matters.
 */
#include "platform/render/SkinnedShaders.h"

namespace fen::shaders {

namespace {

void drop(std::string& source, const std::string& line) {
    for (auto at = source.find(line); at != std::string::npos; at = source.find(line)) source.erase(at, line.size());
}

}  // namespace

std::string skinned(const char* vertexBody) {
    std::string body = vertexBody;
    // The declarations have to go, because the macros below would turn them into uniforms named
    // skin, clashing with the global of that name.
    drop(body, "uniform mat4 uModel;");
    drop(body, "uniform mat4 uNormalMatrix;");
    const std::string main = "void main() {";
    if (auto at = body.find(main); at != std::string::npos) body.insert(at + main.size(), "\n    skin = skinMatrix();");
    const std::string bonesPerRow = std::to_string(maxBones), rows = std::to_string(rowsPerLine);
    std::string head = R"(
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform highp sampler2D uBones;
uniform int uFirstRow;
mat4 skin;
mat4 bone(float joint) {
    int row = uFirstRow + gl_InstanceID;
    ivec2 at = ivec2(((row % )" +
                       rows + R"() * )" + bonesPerRow + R"( + int(joint)) * 4, row / )" + rows + R"();
    return mat4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0), texelFetch(uBones, at + ivec2(2, 0), 0),
                texelFetch(uBones, at + ivec2(3, 0), 0));
}
mat4 skinMatrix() {
    return bone(aJoints.x) * aWeights.x + bone(aJoints.y) * aWeights.y + bone(aJoints.z) * aWeights.z + bone(aJoints.w) * aWeights.w;
}
#define uModel skin
#define uNormalMatrix skin
)";
    return head + body;
}

std::string faceted(const char* fragmentBody) {
    std::string body = fragmentBody;
    const std::string smooth = "vec3 n = normalize(vNormal);";
    auto at = body.find(smooth);
    auto main = body.find("void main()");
    if (at == std::string::npos || main == std::string::npos || main > at) return body;
    // The replaced text lies after main, so main's offset still holds for the insert.
    body.replace(at, smooth.size(), "vec3 n = faceNormal();");
    // Only faces towards the eye are drawn, so the face's normal is the one that points at it.
    body.insert(main, R"(vec3 faceNormal() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    return dot(n, uCameraPosition - vWorld) < 0.0 ? -n : n;
}
)");
    return body;
}

}  // namespace fen::shaders
