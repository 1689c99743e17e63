// The screens' SVG pictures on a real GL context (xvfb-run in the test run): a picture rasterised at
// one start is kept in the cache folder and comes back with the same pixels at the next, and a
// picture whose file has changed since is drawn afresh, never the stale one.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/IconLibrary.h"
#include "platform/render/Window.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/runtime/EnvironmentOverride.h"

namespace fen::test {

namespace {

constexpr int side = 32;

void writeSquare(const std::filesystem::path& file, const char* fill) {
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                        << "<rect width=\"16\" height=\"16\" fill=\"" << fill << "\"/></svg>\n";
}

std::vector<std::uint8_t> pixelsOf(GLuint texture) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// The picture as a new start of the game draws it.
std::vector<std::uint8_t> drawnAtAStart(const std::filesystem::path& folder) {
    IconLibrary icons(folder);
    GLuint texture = icons.get("square", side);
    EXPECT_NE(texture, 0u);
    return texture ? pixelsOf(texture) : std::vector<std::uint8_t>{};
}

std::size_t keptPictures(const std::filesystem::path& cache) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache / "fenhollow"))
        if (entry.path().filename().string().starts_with("icon-")) ++count;
    return count;
}

class IconLibraryTest : public ::testing::Test {
protected:
    std::unique_ptr<Window> window;
    std::unique_ptr<ScratchFolder> scratch;
    std::unique_ptr<EnvironmentOverride> cacheHome;

    void SetUp() override {
        if (!Window::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        window = std::make_unique<Window>(Window::Options{320, 200, false, "icons"});
        if (window->isEs()) GTEST_SKIP() << "GLES reads no textures back";
        scratch = std::make_unique<ScratchFolder>();
        std::filesystem::create_directories(scratch->path() / "ui");
        cacheHome = std::make_unique<EnvironmentOverride>("XDG_CACHE_HOME", (scratch->path() / "cache").string());
    }
};

TEST_F(IconLibraryTest, APictureComesBackFromTheCacheUntilItsFileChanges) {
    const std::filesystem::path folder = scratch->path() / "ui", file = folder / "square.svg";
    writeSquare(file, "#ff0000");
    std::vector<std::uint8_t> red = drawnAtAStart(folder);
    ASSERT_EQ(red.size(), static_cast<std::size_t>(side) * side * 4);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[2], 0);
    EXPECT_EQ(keptPictures(scratch->path() / "cache"), 1u);
    EXPECT_EQ(drawnAtAStart(folder), red);

    // The same length, a later time: only the time tells the files apart.
    auto before = std::filesystem::last_write_time(file);
    writeSquare(file, "#0000ff");
    std::filesystem::last_write_time(file, before + std::chrono::seconds(5));
    std::vector<std::uint8_t> blue = drawnAtAStart(folder);
    ASSERT_EQ(blue.size(), red.size());
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], 255);
}

}  // namespace

}  // namespace fen::test
