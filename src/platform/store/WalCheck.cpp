/*
 * Reads a whole write-ahead log into memory and checks its header, then its frames, stopping at
 * the first thing that does not add up. One checksum pair, s0 and s1, starts with the header and
 * is carried through each frame in turn, so frames can only be checked in file order. A frame with
 * other salts ends the walk without a complaint.
 */
#include "platform/store/WalCheck.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace vm {
namespace {

// The log's layout: a 32-byte header, then frames of a 24-byte header and one page each.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682;  // checksums over little-endian words
constexpr std::uint32_t kMagicBig = 0x377f0683;     // checksums over big-endian words

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 |
           std::uint32_t(p[0]);
}

// SQLite's running checksum over `size` bytes (a multiple of 8), continued from s0, s1.
void Checksum(const unsigned char* data, std::size_t size, bool big, std::uint32_t& s0,
              std::uint32_t& s1) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t x0 = big ? BigEndian(data + i) : LittleEndian(data + i);
        const std::uint32_t x1 = big ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
        // The next line uses the s0 just updated, so the order matters: from 0, 0 the words 1, 2
        // give s0 = 1, s1 = 3. Sums wrap at 32 bits.
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

}  // namespace

std::optional<std::string> FindWalDamage(const std::filesystem::path& wal) {
    std::ifstream in(wal, std::ios::binary);
    // A log that cannot be opened gets the same answer as a missing one.
    if (!in) return std::nullopt;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) return std::nullopt;
    if (bytes.size() < kHeaderSize) return "a header cut short";
    const unsigned char* header = bytes.data();
    const std::uint32_t magic = BigEndian(header);
    if (magic != kMagicLittle && magic != kMagicBig) return "a header of unknown form";
    const bool big = magic == kMagicBig;
    const std::uint32_t pageSize = BigEndian(header + 8);
    std::uint32_t s0 = 0, s1 = 0;
    Checksum(header, 24, big, s0, s1);
    // The stored sums are read as big-endian whichever byte order the magic picks for summing.
    if (s0 != BigEndian(header + 24) || s1 != BigEndian(header + 28)) return "its header";
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return "its header (page size)";

    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    // With 4096-byte pages a frame is 4120 bytes, so a log of 8372 bytes holds 2 frames and a tail
    // of 100.
    const std::size_t frames = (bytes.size() - kHeaderSize) / frameSize;
    for (std::size_t i = 0; i < frames; ++i) {
        const unsigned char* frame = header + kHeaderSize + i * frameSize;
        // Another salt: a frame of an earlier round of the log, past the end of this one.
        if (BigEndian(frame + 8) != BigEndian(header + 16) ||
            BigEndian(frame + 12) != BigEndian(header + 20)) {
            return std::nullopt;
        }
        // Only the first 8 bytes of the frame header are summed: the salts were compared above,
        // and the last 8 hold the sum itself.
        Checksum(frame, 8, big, s0, s1);
        Checksum(frame + kFrameHeaderSize, pageSize, big, s0, s1);
        if (s0 != BigEndian(frame + 16) || s1 != BigEndian(frame + 20))
            return "frame " + std::to_string(i + 1) + " of " + std::to_string(frames);
    }
    const std::size_t tail = (bytes.size() - kHeaderSize) % frameSize;
    if (tail != 0) return "a last frame cut short";
    return std::nullopt;
}

}  // namespace vm
