/*
 * Turns picture files into GL textures on demand and remembers them by name, so repeated requests
 * cost a map lookup. Icons go through a rounded size, then the texture map, then the cache folder,
 * and are rasterised when none of these has them. Raster pictures are read at their own size and
 * held in a separate map. Both routes end in upload, so a GL context must be current when a
 * texture is first requested.
 */
#include "platform/render/IconLibrary.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/render/ImageFile.h"
#include "platform/runtime/CacheFile.h"

namespace fen {

IconLibrary::IconLibrary(std::filesystem::path iconFolder) : folder(std::move(iconFolder)) {}

// Needs the GL context that owns the textures to be current still.
IconLibrary::~IconLibrary() {
    for (auto& [key, id] : textures) glDeleteTextures(1, &id);
    for (auto& [file, picture] : pictures)
        if (picture.id) glDeleteTextures(1, &picture.id);
}

namespace {

GLuint upload(const RgbaImage& image) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Rasterising takes a millisecond or more a picture and the first screen wants several, so what was
// drawn is kept in the cache folder; a changed file (another length or time) is drawn afresh.
std::optional<RgbaImage> rasteriseOrRecall(const std::filesystem::path& file, int side) {
    std::error_code error;
    auto length = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    auto time = std::filesystem::last_write_time(file, error);
    // The side is part of the key, so one file has a separate entry for each size it is drawn at.
    std::string key = "icon " + std::filesystem::absolute(file, error).string() + " " + std::to_string(length) + " " +
                      std::to_string(time.time_since_epoch().count()) + " " + std::to_string(side);
    std::string name = "icon-" + std::to_string(std::hash<std::string>{}(key)) + ".rgba";
    // An entry of the wrong length is ignored and the picture drawn again; side 64 needs 64 * 64 *
    // 4 = 16384 bytes.
    if (auto kept = CacheFile::load(name, key); kept && kept->size() == static_cast<std::size_t>(side) * side * 4)
        return RgbaImage{side, side, std::move(*kept)};
    std::optional<RgbaImage> image = ImageFile::rasteriseSvg(file, side, side);
    if (image) CacheFile::store(name, key, image->rgba);
    return image;
}

}  // namespace

// The reference stays good while the library lives: an unordered_map does not move its elements
// when it grows, and none are erased.
const IconLibrary::Picture& IconLibrary::picture(const std::string& file) {
    auto it = pictures.find(file);
    if (it != pictures.end()) return it->second;
    // Read once, found or not, so a missing picture is not looked for every frame.
    Picture picture;
    if (std::optional<RgbaImage> image = ImageFile::read(folder / file))
        picture = {upload(*image), image->width, image->height};
    return pictures.emplace(file, picture).first->second;
}

// 33 becomes 40 / 8 * 8 = 40, while 32 stays 32. Zero and negative sizes give 8, and 600 is held
// to 512.
int IconLibrary::rasterSize(int pixels) { return std::clamp((pixels + 7) / 8 * 8, 8, 512); }

GLuint IconLibrary::get(const std::string& name, int pixels) {
    // Failures are kept by name without the size, so a name that failed at one size is not tried
    // at another.
    if (name.empty() || missing.contains(name)) return 0;
    const int side = rasterSize(pixels);
    const std::string key = name + "@" + std::to_string(side);
    auto it = textures.find(key);
    if (it != textures.end()) return it->second;
    std::optional<RgbaImage> image = rasteriseOrRecall(folder / (name + ".svg"), side);
    if (!image) {
        missing.insert(name);
        return 0;
    }
    GLuint id = upload(*image);
    textures.emplace(key, id);
    return id;
}

}  // namespace fen
