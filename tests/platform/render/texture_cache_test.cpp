/*
 * Checks how image files become shared textures and when the cache lets them go. The size comes
 * from the PNG header alone; a file without the PNG signature gets a default size, while one with
 * the signature and a bad header is refused. Textures are stored by resolved file, so different
 * names for one file meet in one entry. Removal depends on whether something else still holds the
 * texture.
 */
#include "platform/render/texture_cache.h"

#include <gtest/gtest.h>

#include "platform/io/file_utils.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"

namespace {

using platform::Texture2D;
using platform::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Director::getInstance()->reset(); }

    TextureCache& cache() { return TextureCache::getInstance(); }

    testing_support::ResourceDir resources_;
};

TEST_F(TextureCacheTest, APngHeaderGivesTheSize) {
    resources_.writePng("res/a.png", 230, 108);
    Texture2D* texture = cache().addImage("res/a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 230);
    EXPECT_EQ(texture->getPixelsHigh(), 108);
    EXPECT_EQ(texture->getPath(), resources_.path() + "res/a.png");
}

TEST_F(TextureCacheTest, OtherFilesGetTheDefaultSize) {
    resources_.write("res/placeholder.png", "not an image");
    // Two bytes are fewer than the eight of a PNG signature, so the check must cope with a file
    // shorter than what it compares.
    resources_.write("res/tiny.png", "\x89P");
    for (const char* name : {"res/placeholder.png", "res/tiny.png"}) {
        Texture2D* texture = cache().addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->getPixelsWide(), Texture2D::DEFAULT_SIZE);
        EXPECT_EQ(texture->getPixelsHigh(), Texture2D::DEFAULT_SIZE);
    }
}

TEST_F(TextureCacheTest, ABrokenPngHeaderIsRefused) {
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // The explicit lengths are needed because these strings hold zero bytes, at which the plain
    // constructor would stop.
    const std::string chunk13("\x00\x00\x00\x0d", 4);
    const std::string one("\x00\x00\x00\x01", 4);
    const std::string zero("\x00\x00\x00\x00", 4);
    const std::string huge("\x80\x00\x00\x00", 4);
    // An IHDR chunk holds 13 bytes, so any other length is wrong. The last case gives a height of
    // 0x80000000, which is 2147483648, one more than a signed 32-bit integer can hold.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", signature + chunk13 + "IHDR"},
        {"wrong chunk", signature + chunk13 + "IDAT" + one + one},
        {"wrong length", signature + one + "IHDR" + one + one},
        {"zero width", signature + chunk13 + "IHDR" + zero + one},
        {"too high", signature + chunk13 + "IHDR" + one + huge},
    };
    for (const auto& [what, bytes] : cases) {
        resources_.write("res/broken.png", bytes);
        EXPECT_EQ(cache().addImage("res/broken.png"), nullptr) << what;
    }
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, NamesOfOneFileShareOneTexture) {
    resources_.writePng("hd/res/a.png", 10, 10);
    // With "hd" as a search path, the short name resolves to the same file as the full path below,
    // so a single texture is counted.
    platform::FileUtils::getInstance().addSearchPath("hd");
    Texture2D* bySearch = cache().addImage("res/a.png");
    ASSERT_NE(bySearch, nullptr);
    EXPECT_EQ(cache().addImage(resources_.path() + "hd/res/a.png"), bySearch);
    EXPECT_EQ(cache().getTextureForKey("res/a.png"), bySearch);
    EXPECT_EQ(cache().getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, AMissingFileGivesNothing) {
    EXPECT_EQ(cache().addImage("res/none.png"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("res/none.png"), nullptr);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, OnlyUnusedTexturesAreDropped) {
    resources_.writePng("res/used.png", 4, 4);
    resources_.writePng("res/unused.png", 4, 4);
    platform::Sprite* sprite = platform::Sprite::create("res/used.png");
    // This reference keeps the sprite, and through it used.png, alive when the next step drains
    // the autorelease pool.
    sprite->retain();
    cache().addImage("res/unused.png");
    platform::Director::getInstance()->step(0.0f);
    cache().removeUnusedTextures();
    EXPECT_NE(cache().getTextureForKey("res/used.png"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("res/unused.png"), nullptr);
    sprite->release();
}

}  // namespace
