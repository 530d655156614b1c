/*
 * Tests resource names and looks up files and sprite frames through the platform's singletons. The
 * name test reads only the text, so a name it accepts may still have no file or frame behind it.
 */
#include "data/presentation/resource_name.h"

#include <string>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/sprite_frame_cache.h"

bool isPlainResourceName(std::string_view name, std::string_view use) {
    if (name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos) return true;
    platform::Log::warning(std::string("resource name refused for ").append(use).append(": ").append(name));
    return false;
}

bool resourceFileExists(const std::string& path) {
    return platform::FileUtils::getInstance().isFileExist(path);
}

bool spriteFrameCached(const std::string& name) {
    return platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
}
