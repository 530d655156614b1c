#pragma once
#include <cstddef>

namespace platform::png_header {

// The signature, then the IHDR chunk: length (13), type, width, height, all big-endian.
inline constexpr std::size_t kBytes = 24;

struct Size {
    int width = 0;
    int height = 0;
};

enum class Result { Png, NotPng, Broken };

// Reads the image size from the first bytes of a file; `size` is set only for Png.
Result read(const unsigned char* bytes, std::size_t count, Size& size);

}  // namespace platform::png_header
