/*
 * Swaps the process-wide resource root, search paths and caches for the lifetime of one object,
 * and writes test files below the temporary root. Objects that overlap must be destroyed in
 * reverse order, as each puts back what it found.
 */
#include "support/resource_dir.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "platform/io/file_utils.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"

namespace testing_support {
namespace {

// Run at both ends, so that nothing cached earlier reaches the test and nothing it cached stays
// behind.
void emptyCaches() {
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    platform::TextureCache::getInstance().removeAllTextures();
    platform::GLProgramCache::getInstance().reset();
}

// PNG stores its numbers highest byte first: 13 becomes 00 00 00 0d.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

}  // namespace

ResourceDir::ResourceDir() {
    auto& files = platform::FileUtils::getInstance();
    savedRoot_ = files.getResourceRoot();
    savedPaths_ = files.getSearchPaths();
    files.setResourceRoot(dir_.path());
    files.setSearchPaths({});
    emptyCaches();
}

// The temporary folder is a member, so it is destroyed after this body, when the root no longer
// points to it.
ResourceDir::~ResourceDir() {
    emptyCaches();
    auto& files = platform::FileUtils::getInstance();
    files.setResourceRoot(savedRoot_);
    files.setSearchPaths(savedPaths_);
}

std::string ResourceDir::write(const std::string& name, const std::string& contents) const {
    // Plain concatenation: no separator is added between the two.
    std::string fullPath = dir_.path() + name;
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path());
    if (!platform::FileUtils::getInstance().writeStringToFile(contents, fullPath)) {
        throw std::runtime_error("cannot write " + fullPath);
    }
    return fullPath;
}

std::string ResourceDir::writePng(const std::string& name, int width, int height) const {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The length of the IHDR data: 4 bytes of width, 4 of height and the 5 below.
    appendBigEndian(bytes, 13);
    bytes += "IHDR";
    appendBigEndian(bytes, static_cast<std::uint32_t>(width));
    appendBigEndian(bytes, static_cast<std::uint32_t>(height));
    // Bit depth 8, RGBA, default compression, filter and interlacing, then an unchecked CRC.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    bytes += std::string(4, '\0');
    return write(name, bytes);
}

}  // namespace testing_support
