#pragma once
// TextureLibrary: the surface textures materials name ("grass", "water", "rock", "snow", "bark",
// "fur", "sand", "mud"; any other name a soft noise), painted in code on first use and kept for the run
// (and in the cache folder for the next one).

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace fen {

class TextureLibrary {
public:
    TextureLibrary() = default;
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    GLuint get(const std::string& name);

    // The RGBA pixels (size × size) a texture name paints, without GL.
    static std::vector<std::uint8_t> paint(const std::string& name, int size);

private:
    static std::vector<std::uint8_t> paintOrRecall(const std::string& name, int size);

    std::unordered_map<std::string, GLuint> textures;
};

}  // namespace fen
