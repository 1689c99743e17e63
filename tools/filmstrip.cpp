// Puts frames side by side into one picture, each cut to the same part of its image and scaled:
// the README's strip of the wolf's gaits is made from the game's own screenshots with it.
//   build/tools/filmstrip OUT.png X Y WIDTH HEIGHT SCALE FRAME.png [FRAME.png ...]
// (X, Y, WIDTH, HEIGHT: the part of each frame, in pixels; SCALE: its size in the strip, e.g. 0.5).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: filmstrip OUT.png X Y WIDTH HEIGHT SCALE FRAME.png [FRAME.png ...]\n");
        return 2;
    }
    SDL_Rect cut{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    double scale = std::atof(argv[6]);
    int cellWidth = static_cast<int>(cut.w * scale), cellHeight = static_cast<int>(cut.h * scale);
    if (cut.w <= 0 || cut.h <= 0 || cellWidth <= 0 || cellHeight <= 0) {
        std::fprintf(stderr, "filmstrip: the part to cut and the scale must be positive\n");
        return 2;
    }
    int frames = argc - 7;
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, cellWidth * frames, cellHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!strip) {
        std::fprintf(stderr, "filmstrip: %s\n", SDL_GetError());
        return 1;
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Surface* frame = IMG_Load(argv[7 + i]);
        if (!frame) {
            std::fprintf(stderr, "filmstrip: %s: %s\n", argv[7 + i], IMG_GetError());
            SDL_FreeSurface(strip);
            return 1;
        }
        SDL_Rect cell{i * cellWidth, 0, cellWidth, cellHeight};
        SDL_BlitScaled(frame, &cut, strip, &cell);
        SDL_FreeSurface(frame);
    }
    int failed = IMG_SavePNG(strip, argv[1]);
    if (failed) std::fprintf(stderr, "filmstrip: %s: %s\n", argv[1], IMG_GetError());
    SDL_FreeSurface(strip);
    return failed ? 1 : 0;
}
