/*
 * Paints square RGBA textures from repeating noise and hands them out as GL textures. get()
 * answers from its map when it can; otherwise paintOrRecall() supplies the pixels, from the cache
 * file or from paint(), and they are uploaded with all their mipmaps. The ids belong to the
 * library and are deleted with it, so both get() and the destructor need a current GL context.
 */
#include "platform/render/TextureLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "platform/runtime/CacheFile.h"
#include "platform/runtime/LatticeHash.h"

namespace fen {

namespace {

// Value noise that tiles over `period` cells, so the texture repeats without seams.
float noise(float x, float y, int period, int seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        // The remainder is taken twice because C++ gives a negative one for negative cells: with a
        // period of 4, cell -1 becomes 3, and cell 4 becomes 0, which joins the far edge to the
        // near one.
        return latticeHash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // Smoothed weights have no slope at either end, so the lattice lines do not show as creases.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(top, bottom, sy);
}

// Sums four octaves with periods 4, 8, 16 and 32 and weights from 0.5 down to 0.0625, 0.9375 in
// all. Each period is a whole number of cells across the texture, so the sum tiles as each octave
// does.
float fractal(float u, float v, int seed) {
    float sum = 0.0f, amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        int period = 4 << octave;
        sum += amplitude * noise(u * static_cast<float>(period), v * static_cast<float>(period), period, seed + octave);
        amplitude *= 0.5f;
    }
    return sum;
}

// The tests look for a piece of the name, and the first match wins: a name holding both "grass"
// and "rock" is painted as grass. `kind` must already be in lower case. Results may go above 1,
// which paint() leaves room for.
glm::vec3 colourAt(const std::string& kind, float u, float v) {
    float n = fractal(u, v, 1);
    if (kind.find("water") != std::string::npos) {
        // Six whole waves across the texture, shifted by noise that tiles too, so the pattern
        // meets itself at the edges. The wood grain below does the same with 24.
        float wave = 0.5f + 0.5f * std::sin((u * 6.0f + n * 2.0f) * 6.2831853f);
        return glm::mix(glm::vec3(0.55f, 0.75f, 0.95f), glm::vec3(0.95f, 1.0f, 1.0f), wave * wave * 0.6f);
    }
    if (kind.find("grass") != std::string::npos)
        return glm::mix(glm::vec3(0.75f, 0.85f, 0.6f), glm::vec3(1.05f, 1.1f, 0.9f), n);
    if (kind.find("rock") != std::string::npos || kind.find("stone") != std::string::npos)
        return glm::vec3(0.7f + 0.45f * n);
    if (kind.find("snow") != std::string::npos) return glm::vec3(0.92f + 0.08f * n, 0.95f + 0.05f * n, 1.0f);
    if (kind.find("bark") != std::string::npos || kind.find("wood") != std::string::npos) {
        float grain = 0.5f + 0.5f * std::sin((u * 24.0f + n * 3.0f) * 6.2831853f);
        return glm::vec3(0.75f + 0.3f * grain);
    }
    if (kind.find("sand") != std::string::npos || kind.find("mud") != std::string::npos)
        return glm::vec3(0.8f + 0.3f * n);
    return glm::vec3(0.8f + 0.35f * n);
}

// Each level averages the one above it by two by two. Made here rather than by glGenerateMipmap: a
// software GL compiles a program of its own for that at the first texture, which the first frame waits for.
void uploadWithMipmaps(std::vector<std::uint8_t> level, int size) {
    // Halves down to 1 × 1, so 128 makes eight levels. The size should be a power of two, since an
    // odd level would leave its last row and column out of the average. Adding 2 before dividing
    // by 4 rounds to nearest.
    for (int depth = 0;; ++depth) {
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (size == 1) return;
        int half = size / 2;
        std::vector<std::uint8_t> next(static_cast<std::size_t>(half) * half * 4);
        for (int y = 0; y < half; ++y)
            for (int x = 0; x < half; ++x)
                for (int k = 0; k < 4; ++k) {
                    auto at = [&](int dx, int dy) {
                        return level[(static_cast<std::size_t>(2 * y + dy) * size + 2 * x + dx) * 4 + k];
                    };
                    next[(static_cast<std::size_t>(y) * half + x) * 4 + k] =
                        static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
                }
        level = std::move(next);
        size = half;
    }
}

}  // namespace

std::vector<std::uint8_t> TextureLibrary::paint(const std::string& name, int size) {
    std::string kind;
    for (char c : name) kind.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Dividing by `size` rather than size - 1 keeps the last column one step short of 1,
            // where the pattern starts over, so no column appears twice when tiled.
            glm::vec3 c = colourAt(kind, static_cast<float>(x) / static_cast<float>(size),
                                   static_cast<float>(y) / static_cast<float>(size));
            // Stored at half brightness so the shader's ×2 lets textures brighten as well as darken.
            std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
            // A colour of 1.0 is stored as 127 and 1.1 as 140; only values above 2 would be
            // clipped.
            for (int k = 0; k < 3; ++k)
                pixels[i + k] = static_cast<std::uint8_t>(std::clamp(c[k] * 0.5f, 0.0f, 1.0f) * 255.0f);
            pixels[i + 3] = 255;
        }
    }
    return pixels;
}

// Painting takes a few milliseconds a texture, and the first frame wants several: what was painted is
// kept in the cache folder for the next start.
std::vector<std::uint8_t> TextureLibrary::paintOrRecall(const std::string& name, int size) {
    std::string key = "texture " + name + " " + std::to_string(size);
    std::string file = "texture-" + std::to_string(std::hash<std::string>{}(key)) + ".rgba";
    const std::size_t length = static_cast<std::size_t>(size) * size * 4;
    // Data of another length is passed over and painted afresh, because the upload reads exactly
    // size × size × 4 bytes.
    if (auto kept = CacheFile::load(file, key); kept && kept->size() == length) return std::move(*kept);
    std::vector<std::uint8_t> pixels = paint(name, size);
    CacheFile::store(file, key, pixels);
    return pixels;
}

TextureLibrary::~TextureLibrary() {
    for (auto& [name, id] : textures) glDeleteTextures(1, &id);
}

// Names are matched as written, so two spellings that differ only in case get separate textures
// with the same pixels. A first request leaves the new texture bound to the active unit.
GLuint TextureLibrary::get(const std::string& name) {
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    const int size = 128;
    std::vector<std::uint8_t> pixels = paintOrRecall(name, size);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    uploadWithMipmaps(pixels, size);
    // This filter needs the full chain of levels down to 1 × 1; with one missing, GL treats the
    // texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures.emplace(name, id);
    return id;
}

}  // namespace fen
