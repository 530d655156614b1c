/*
 * Tells a PNG from other data and takes its size from fixed positions in the first 24 bytes;
 * nothing after them is looked at.
 */
#include "platform/render/png_header.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::png_header {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint32_t kPngMaxDimension = 0x7fffffffu;

// Each byte is widened before its shift, so a high first byte cannot overflow a signed int; 00 00
// 01 00 gives 256.
std::uint32_t readBigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

Result read(const unsigned char* bytes, std::size_t count, Size& size) {
    if (count < kPngSignature.size() || std::memcmp(bytes, kPngSignature.data(), kPngSignature.size()) != 0) {
        return Result::NotPng;
    }
    // Data of 20 bytes with a good signature is Broken, while 5 bytes are NotPng.
    if (count < kBytes) return Result::Broken;
    if (readBigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return Result::Broken;
    const std::uint32_t width = readBigEndian(bytes + 16);
    const std::uint32_t height = readBigEndian(bytes + 20);
    // The limit is the largest 32-bit signed value, so the casts below keep the number.
    if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension) return Result::Broken;
    size.width = static_cast<int>(width);
    size.height = static_cast<int>(height);
    return Result::Png;
}

}  // namespace platform::png_header
