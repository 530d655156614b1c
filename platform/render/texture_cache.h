#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace platform {

class Texture2D;

// Loaded images by full path, so that every name resolving to one file shares one texture.
// The cache holds a reference to each texture it keeps.
class TextureCache {
public:
    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Resolves the name through the file utilities; null when no such file exists or the image
    // cannot be read.
    Texture2D* addImage(const std::string& path);
    // By the key it was cached under (the full path) or by a name resolving to it; no loading.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    ~TextureCache();

    std::map<std::string, Texture2D*> textures_;
};

}  // namespace platform
