#pragma once
// BoneTexture: the frame's bone matrices for the skinned shaders, in one float texture laid out as
// SkinnedShaders describes (rows of `maxBones` matrices, `rowsPerLine` rows to a line of texels).
// Written once a frame before the animals are drawn; it grows to the frame's rows and keeps its size.

#include <epoxy/gl.h>

#include <vector>

#include <glm/glm.hpp>

namespace fen {

class BoneTexture {
public:
    BoneTexture();
    BoneTexture(const BoneTexture&) = delete;
    BoneTexture& operator=(const BoneTexture&) = delete;
    ~BoneTexture();

    // Sends the matrices, `maxBones` a row, padding them to whole lines of texels first.
    void upload(std::vector<glm::mat4>& matrices);
    // Binds it to texture unit `unit` and leaves unit 0 active.
    void bind(int unit) const;

private:
    GLuint texture = 0;
    int lines = 0;
};

}  // namespace fen
