/*
 * Encodes RGBA pixels as a PNG in memory and can save the result to a file. Each row is run
 * through the five PNG filters and the one judged cheapest is kept, with its number in front. The
 * joined rows are compressed with zlib into one data chunk between header and end chunks. encode
 * reports failure by throwing, while write turns that into a message.
 */
#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fen {

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Highest byte first, the order PNG uses for its numbers.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, hence the remembered
// start. The type array has room for four letters and the closing zero, which is not written.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putU32(out, static_cast<std::uint32_t>(crc));
}

int paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties must go to a, then b, then c, because the decoder repeats the same choice. With a = 10,
    // b = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b is taken.
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The row filtered with filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth), as PNG defines them.
void filterRow(int type, const std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::uint8_t* out) {
    for (std::size_t i = 0; i < length; ++i) {
        // Four bytes back is the same channel of the pixel to the left. Neighbours outside the
        // picture count as 0.
        int a = i >= 4 ? row[i - 4] : 0;
        int b = above ? above[i] : 0;
        int c = (i >= 4 && above) ? above[i - 4] : 0;
        int predicted = 0;
        switch (type) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = paeth(a, b, c); break;
            default: break;
        }
        // The difference wraps modulo 256, and decoding adds it back the same way: 5 - 10 is
        // stored as 251.
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The usual heuristic: the filter whose output has the smallest sum of absolute (signed) bytes.
std::uint64_t cost(const std::uint8_t* filtered, std::size_t length) {
    std::uint64_t sum = 0;
    // Read as signed, 251 is -5 and costs 5, so small steps down are as cheap as small steps up.
    for (std::size_t i = 0; i < length; ++i) sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(filtered[i])));
    return sum;
}

}  // namespace

std::vector<std::uint8_t> PngWriter::encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("PNG image size does not match its pixels");
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * height);
    std::vector<std::uint8_t> trial(stride), best(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * y;
        // Filters predict from the unfiltered row above, so this points into the source pixels,
        // not into raw.
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        std::uint64_t bestCost = UINT64_MAX;
        int bestType = 0;
        for (int type = 0; type < 5; ++type) {
            filterRow(type, row, above, stride, trial.data());
            std::uint64_t c = cost(trial.data(), stride);
            // The first filter always beats the starting cost, so best is filled for every row. On
            // a tie the lower filter number stays.
            if (c < bestCost) {
                bestCost = c;
                bestType = type;
                // Exchanges the buffers without copying; the older row now in trial is overwritten
                // by the next filter.
                best.swap(trial);
            }
        }
        raw.push_back(static_cast<std::uint8_t>(bestType));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // The bound is the worst case, so the buffer cannot be too small. compress2 reads packedSize
    // as the room available and sets it to the bytes used, hence the resize after it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("PNG compression failed");
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

std::string PngWriter::write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding comes before the file is opened, so a failure here leaves an existing file
        // untouched.
        bytes = encode(width, height, rgba);
    } catch (const std::exception& e) {
        return e.what();
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + file.string();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the stream is tested again afterwards to catch a write
    // that fails only then, as on a full disk.
    out.close();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace fen
