/*
 * Creates texture descriptions, either from the header bytes of an image file or from a given
 * size. Both factories return an autoreleased object, so a caller that keeps it must retain it. A
 * PNG damaged after its header still loads.
 */
#include "platform/render/texture2d.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/log.h"
#include "platform/render/png_header.h"

namespace platform {
namespace {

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
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        Log::warning("Texture2D: cannot open image \"" + fullPath + "\"");
        return nullptr;
    }
    std::array<unsigned char, png_header::kBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad(), and is no error
    // here.
    if (in.bad()) {
        Log::warning("Texture2D: cannot read image \"" + fullPath + "\"");
        return nullptr;
    }
    // The default survives for NotPng, as read sets the size only for Png. An empty file has a
    // gcount of 0 and becomes a 64 by 64 texture, while a PNG cut off after 20 bytes is Broken.
    png_header::Size size{DEFAULT_SIZE, DEFAULT_SIZE};
    if (png_header::read(header.data(), static_cast<std::size_t>(in.gcount()), size) == png_header::Result::Broken) {
        Log::error("Texture2D: broken PNG header in \"" + fullPath + "\"");
        return nullptr;
    }
    // The pixel format stays RGBA8888, whatever the colour type of the PNG.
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
