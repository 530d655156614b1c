#include "platform/render/texture2d.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk: length (13), type, width, height, all big-endian.
constexpr std::size_t kPngHeaderBytes = 24;
constexpr std::uint32_t kPngMaxDimension = 0x7fffffffu;

std::uint32_t readBigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

struct ImageSize {
    int width = 0;
    int height = 0;
};

enum class HeaderResult { Png, NotPng, Broken };

HeaderResult readPngSize(const unsigned char* bytes, std::size_t count, ImageSize& size) {
    if (count < kPngSignature.size() || std::memcmp(bytes, kPngSignature.data(), kPngSignature.size()) != 0) {
        return HeaderResult::NotPng;
    }
    if (count < kPngHeaderBytes) return HeaderResult::Broken;
    if (readBigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return HeaderResult::Broken;
    std::uint32_t width = readBigEndian(bytes + 16);
    std::uint32_t height = readBigEndian(bytes + 20);
    if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension) {
        return HeaderResult::Broken;
    }
    size.width = static_cast<int>(width);
    size.height = static_cast<int>(height);
    return HeaderResult::Png;
}

const char* formatName(Texture2D::PixelFormat format) {
    switch (format) {
        case Texture2D::PixelFormat::RGBA8888:
            return "RGBA8888";
        case Texture2D::PixelFormat::RGBA4444:
            return "RGBA4444";
        case Texture2D::PixelFormat::RGB888:
            return "RGB888";
        case Texture2D::PixelFormat::RGB565:
            return "RGB565";
        case Texture2D::PixelFormat::A8:
            return "A8";
    }
    return "?";
}

}  // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        Log::warning("Texture2D: cannot open image \"" + fullPath + "\"");
        return nullptr;
    }
    std::array<unsigned char, kPngHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (in.bad()) {
        Log::warning("Texture2D: cannot read image \"" + fullPath + "\"");
        return nullptr;
    }
    ImageSize size{DEFAULT_SIZE, DEFAULT_SIZE};
    if (readPngSize(header.data(), static_cast<std::size_t>(in.gcount()), size) == HeaderResult::Broken) {
        Log::error("Texture2D: broken PNG header in \"" + fullPath + "\"");
        return nullptr;
    }
    auto* texture = new Texture2D;
    texture->path_ = fullPath;
    texture->pixelsWide_ = size.width;
    texture->pixelsHigh_ = size.height;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSize(const std::string& name, int pixelsWide, int pixelsHigh,
                                     PixelFormat format) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    auto* texture = new Texture2D;
    texture->path_ = name;
    texture->pixelsWide_ = pixelsWide;
    texture->pixelsHigh_ = pixelsHigh;
    texture->format_ = format;
    texture->autorelease();
    return texture;
}

std::string Texture2D::getDescription() const {
    return "Texture2D \"" + path_ + "\" " + std::to_string(pixelsWide_) + "x" + std::to_string(pixelsHigh_) +
           " " + formatName(format_);
}

}  // namespace platform
