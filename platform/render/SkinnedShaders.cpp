#include "platform/render/SkinnedShaders.h"

namespace fen::shaders {

namespace {

void drop(std::string& source, const std::string& line) {
    for (auto at = source.find(line); at != std::string::npos; at = source.find(line)) source.erase(at, line.size());
}

}  // namespace

std::string skinned(const char* vertexBody) {
    std::string body = vertexBody;
    drop(body, "uniform mat4 uModel;");
    drop(body, "uniform mat4 uNormalMatrix;");
    std::string head = R"(
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uObject;
uniform mat4 uBones[)" + std::to_string(maxBones) + R"(];
mat4 skinMatrix() {
    return uObject * (uBones[int(aJoints.x)] * aWeights.x + uBones[int(aJoints.y)] * aWeights.y +
                      uBones[int(aJoints.z)] * aWeights.z + uBones[int(aJoints.w)] * aWeights.w);
}
#define uModel skinMatrix()
#define uNormalMatrix skinMatrix()
)";
    return head + body;
}

std::string faceted(const char* fragmentBody) {
    std::string body = fragmentBody;
    const std::string smooth = "vec3 n = normalize(vNormal);";
    auto at = body.find(smooth);
    auto main = body.find("void main()");
    if (at == std::string::npos || main == std::string::npos || main > at) return body;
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
