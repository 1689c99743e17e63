/*
 * Packs matrices into a float texture, four RGBA texels to a matrix, one column in each. A GL
 * context must be current for its whole life.
 */
#include "platform/render/BoneTexture.h"

#include <algorithm>

#include "platform/render/SkinnedShaders.h"

namespace fen {

namespace {

constexpr int matricesPerLine = shaders::maxBones * shaders::rowsPerLine;
constexpr int texelsPerLine = matricesPerLine * 4;

}  // namespace

BoneTexture::BoneTexture() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Float textures are read texel by texel: no filtering, no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

BoneTexture::~BoneTexture() { glDeleteTextures(1, &texture); }

void BoneTexture::upload(std::vector<glm::mat4>& matrices) {
    // Rounds up, so one matrix beyond a full line takes a second line. The minimum of one keeps
    // matrices[0] valid for an empty list.
    int needed = std::max(1, static_cast<int>((matrices.size() + matricesPerLine - 1) / matricesPerLine));
    matrices.resize(static_cast<std::size_t>(needed * matricesPerLine), glm::mat4(1.0f));
    glBindTexture(GL_TEXTURE_2D, texture);
    if (needed > lines) {
        // Doubling makes reallocation rare: 4 lines with 5 needed become 8. The old contents are
        // lost, but the lines in use are rewritten below.
        lines = std::max(needed, lines * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, texelsPerLine, lines, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texelsPerLine, needed, GL_RGBA, GL_FLOAT, &matrices[0][0][0]);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void BoneTexture::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace fen
