/*
 * Keeps one payload per file, laid out as magic, version, key length, key, payload length,
 * checksum and payload. store() builds the whole image in memory, writes it to a temporary file
 * and renames that over the target. load() walks the same fields in the same order with one cursor
 * and gives up at the first mismatch. The two must change together, with formatVersion raised.
 * Numbers are stored in the machine's own byte order.
 */
#include "platform/runtime/CacheFile.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fen {

namespace {

// Eight characters without a closing zero, so they are compared by size and not as a C string.
constexpr char magic[8] = {'F', 'E', 'N', 'C', 'A', 'C', 'H', 'E'};
constexpr std::uint32_t formatVersion = 1;
// Larger than anything the game caches; a length field above it is damage.
constexpr std::uint64_t largestPayload = 256ull << 20;
constexpr std::uint64_t largestKey = 4096;
// The payload, the key and the fixed fields around them.
constexpr std::uint64_t largestFile = largestPayload + largestKey + 64;

// FNV-1a taken eight bytes at a time: several megabytes of sound are checked at a start.
std::uint64_t checksum(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word = 0;
        // Copied out, because the payload may start at an address not aligned for a 64-bit read.
        std::memcpy(&word, bytes + i, 8);
        // The product wraps modulo 2^64, which unsigned arithmetic defines.
        hash = (hash ^ word) * 1099511628211ull;
    }
    // The last bytes that fill no word go in singly: 13 bytes are one word and five single steps.
    for (; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The executable's size and modification time: a rebuilt game makes its caches afresh.
const std::string& buildIdentity() {
    // Worked out once, at the first call, and kept for the life of the process.
    static const std::string identity = [] {
        std::string id = "fenhollow " FENHOLLOW_VERSION;
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        // Without a readable link to the executable, the version text alone tells builds apart.
        if (error) return id;
        auto size = std::filesystem::file_size(exe, error);
        auto time = std::filesystem::last_write_time(exe, error);
        if (error) return id;
        return id + " " + std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
    }();
    return identity;
}

std::string fullKey(std::string_view key) { return std::string(key) + '\n' + buildIdentity(); }

void put(std::vector<std::uint8_t>& out, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + count);
}

// Copies one fixed-size field and moves the cursor past it. `at` never passes the end, so the
// subtraction cannot wrap; T must be plain data that may be copied bytewise.
template <class T>
bool take(const std::vector<std::uint8_t>& in, std::size_t& at, T& value) {
    if (in.size() - at < sizeof(T)) return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

// A name from the game's own code, kept to one plain file inside the folder whatever it holds.
bool plainName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the characters allowed below include no
    // slash, so a name cannot leave the folder.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

}  // namespace

std::filesystem::path CacheFile::folder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is passed over and HOME is tried.
    if (cacheHome && std::filesystem::path(cacheHome).is_absolute())
        return std::filesystem::path(cacheHome) / "fenhollow";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "fenhollow";
    return {};
}

std::optional<std::vector<std::uint8_t>> CacheFile::load(std::string_view name, std::string_view key) {
    std::filesystem::path dir = folder();
    if (dir.empty() || !plainName(name)) return std::nullopt;
    std::error_code error;
    std::uintmax_t fileLength = std::filesystem::file_size(dir / name, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || fileLength > largestFile) return std::nullopt;
    std::ifstream file(dir / name, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fileLength));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    std::string expected = fullKey(key);
    std::size_t at = 0;
    char seen[sizeof magic];
    std::uint32_t version = 0, keyLength = 0;
    std::uint64_t length = 0, sum = 0;
    // `seen` is passed as an array, so all eight bytes are taken at once.
    if (!take(bytes, at, seen) || std::memcmp(seen, magic, sizeof magic) != 0) return std::nullopt;
    if (!take(bytes, at, version) || version != formatVersion) return std::nullopt;
    // The remaining length is checked here so that the comparison below stays inside the buffer.
    if (!take(bytes, at, keyLength) || keyLength != expected.size() || bytes.size() - at < keyLength)
        return std::nullopt;
    if (std::memcmp(bytes.data() + at, expected.data(), keyLength) != 0) return std::nullopt;
    at += keyLength;
    if (!take(bytes, at, length) || !take(bytes, at, sum)) return std::nullopt;
    // Equality refuses a file with bytes left over as well as one cut short.
    if (length > largestPayload || bytes.size() - at != length) return std::nullopt;
    if (checksum(bytes.data() + at, length) != sum) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
}

bool CacheFile::store(std::string_view name, std::string_view key, const std::vector<std::uint8_t>& payload) {
    std::filesystem::path dir = folder();
    if (dir.empty() || !plainName(name) || payload.size() > largestPayload) return false;
    std::string full = fullKey(key);
    // With both limits kept, a stored file is at most key, payload and 32 bytes of fixed fields,
    // which stays within the largestFile that load() accepts.
    if (full.size() > largestKey) return false;
    std::vector<std::uint8_t> bytes;
    put(bytes, magic, sizeof magic);
    put(bytes, &formatVersion, sizeof formatVersion);
    auto keyLength = static_cast<std::uint32_t>(full.size());
    put(bytes, &keyLength, sizeof keyLength);
    put(bytes, full.data(), full.size());
    std::uint64_t length = payload.size(), sum = checksum(payload.data(), payload.size());
    put(bytes, &length, sizeof length);
    put(bytes, &sum, sizeof sum);
    put(bytes, payload.data(), payload.size());

    std::error_code error;
    // A failure here is not looked at; it shows as a failed write below.
    std::filesystem::create_directories(dir, error);
    std::filesystem::path target = dir / name;
    // The process id keeps two running games off each other's partial file, and sharing the
    // target's folder lets the rename replace it in one step.
    std::filesystem::path partial = dir / (std::string(name) + ".part-" + std::to_string(::getpid()));
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors still held in the buffer; a file that never opened fails here
        // too.
        if (!file.flush()) {
            file.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (!error) return true;
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
}

}  // namespace fen
