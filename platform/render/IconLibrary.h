#pragma once
// IconLibrary: the screens' pictures, SVG files in one folder (assets/ui), each rasterised through
// SDL2_image at the pixel size it is drawn and kept as a texture for the run, and in the cache folder
// (CacheFile, under the file's length and time) for the next start. Sizes are rounded up to steps of
// 8 pixels, so an element that grows a little reuses its picture; a name without a file is looked
// for once and then drawn by the caller as a plain shape.

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace fen {

class IconLibrary {
public:
    explicit IconLibrary(std::filesystem::path folder);
    IconLibrary(const IconLibrary&) = delete;
    IconLibrary& operator=(const IconLibrary&) = delete;
    ~IconLibrary();

    // The picture NAME drawn into a square of at least `pixels` a side; 0 when there is none.
    GLuint get(const std::string& name, int pixels);

    // A raster picture of the folder (FILE is its whole name, "land_1.png") at its own size; an id of
    // 0 when there is none.
    struct Picture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };
    const Picture& picture(const std::string& file);

    // The size a picture drawn `pixels` wide is rasterised at.
    static int rasterSize(int pixels);

private:
    std::filesystem::path folder;
    std::unordered_map<std::string, GLuint> textures;
    std::unordered_set<std::string> missing;
    std::unordered_map<std::string, Picture> pictures;
};

}  // namespace fen
