/*
 * Accepts a PNG by its header alone and keeps the bytes unchanged, so saving writes back exactly
 * what came in.
 */
#include "platform/render/image.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/io/file_utils.h"
#include "platform/render/png_header.h"

namespace platform {

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    png_header::Size read;
    if (data == nullptr || png_header::read(data, size, read) != png_header::Result::Png) return false;
    // Members change only once the header is accepted, so a failed call leaves an earlier image in
    // place.
    bytes_.assign(reinterpret_cast<const char*>(data), size);
    width_ = read.width;
    height_ = read.height;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (bytes_.empty()) return false;
    // The partial file lies in the target's folder because a rename cannot cross file systems.
    const std::string partial = path + ".part";
    if (!FileUtils::getInstance().writeStringToFile(bytes_, partial)) {
        FileUtils::getInstance().removeFile(partial);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) FileUtils::getInstance().removeFile(partial);
    return !error;
}

}  // namespace platform
