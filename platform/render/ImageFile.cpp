/*
 * Moves pictures between files and plain RGBA byte arrays by way of SDL surfaces. Both readers
 * pass what SDL2_image loaded to pixelsOf, which takes ownership, converts the format and copies
 * the rows out. Writing goes the other way, with a temporary surface laid over the caller's
 * pixels. Readers report failure as an empty optional, the writer as a message.
 */
#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace fen {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Any surface as straight RGBA rows, top first.
std::optional<RgbaImage> pixelsOf(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    // Takes ownership at once, so the loaded surface is freed on each way out. A null was turned
    // away above, which lets callers pass a loader's result unchecked.
    Surface source(loaded);
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness.
    Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    RgbaImage image{rgba->w, rgba->h, {}};
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    // The surface's pitch may exceed the row's length because of padding, so rows are copied one
    // by one into the tight array.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y, row);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace

std::optional<RgbaImage> ImageFile::rasteriseSvg(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return std::nullopt;
    // The check puts the stream back where it was, so the load below reads from the start.
    bool svg = IMG_isSVG(in) != 0;
    std::optional<RgbaImage> drawn = svg ? pixelsOf(IMG_LoadSizedSVG_RW(in, width, height)) : std::nullopt;
    // The SVG loader does not close the stream, so it is closed here whether or not the file was
    // an SVG.
    SDL_RWclose(in);
    if (!drawn || (drawn->width == width && drawn->height == height)) return drawn;
    // The picture keeps its proportions: centre it in the size asked for.
    RgbaImage boxed{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    // A 64 x 32 drawing in a 64 x 64 box gets top = 16 and leaves clear rows above and below. A
    // drawing larger than the box gives negative offsets, and the loops clip it.
    int left = (width - drawn->width) / 2, top = (height - drawn->height) / 2;
    for (int y = 0; y < drawn->height && top + y < height; ++y) {
        if (top + y < 0) continue;
        for (int x = 0; x < drawn->width && left + x < width; ++x) {
            if (left + x < 0) continue;
            std::memcpy(&boxed.rgba[(static_cast<std::size_t>(top + y) * width + left + x) * 4],
                        &drawn->rgba[(static_cast<std::size_t>(y) * drawn->width + x) * 4], 4);
        }
    }
    return boxed;
}

std::string ImageFile::writePng(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return "the pixels do not match the picture's size";
    // The surface borrows the pixels and does not free them, so the image must outlive it. SDL
    // asks for a non-const pointer, hence the cast.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                       image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return SDL_GetError();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) return "cannot write " + file.string() + ": " + IMG_GetError();
    return {};
}

std::optional<RgbaImage> ImageFile::read(const std::filesystem::path& file) { return pixelsOf(IMG_Load(file.c_str())); }

}  // namespace fen
