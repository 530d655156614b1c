/*
 * Loads an image file once and hands out the same texture until it is removed. addImage turns a
 * name into the full path, which is the map key, and creates a texture only for a new key.
 * Removing a texture drops just the cache's own reference, so holders that retained it keep it.
 */
#include "platform/render/texture_cache.h"

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/texture2d.h"

namespace platform {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        reportMissing(ResourceKind::Picture, path, "TextureCache: no image \"" + path + "\"");
        return nullptr;
    }
    if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second;
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    // Failures are not stored, so a later call tries the file again.
    if (!texture) return nullptr;
    texture->retain();
    textures_.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, so a full path still works after the file has gone from
    // disk.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(key);
    if (fullPath.empty()) return nullptr;
    auto it = textures_.find(fullPath);
    return it == textures_.end() ? nullptr : it->second;
}

// The argument is compared before it is used, so null or a texture not cached has no effect.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* texture = getTextureForKey(key)) removeTexture(texture);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The one remaining reference is the cache's own.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

}  // namespace platform
