/*
 * Covers loading sprite sheets written as JSON, looking up their frames by name and removing them
 * again. A sheet goes through addSpriteFramesWithFile, which finds its texture beside it and
 * registers either all its frames or none. The cache remembers which sheets are loaded, so a
 * second add does nothing until the sheet is removed. The cache is a shared instance, and the
 * reset in the tear-down empties it between tests.
 */
#include "platform/render/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "platform/render/sprite_frame.h"
#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "support/resource_dir.h"

namespace {

using platform::Rect;
using platform::Size;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::Vec2;

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // The image size matters: the rectangles in the sheets below are checked against 256 by 128
    // pixels.
    void SetUp() override { resources_.writePng("res/atlas/ui.png", 256, 128); }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }

    testing_support::ResourceDir resources_;
};

TEST_F(SpriteFrameCacheTest, ASheetRegistersItsFrames) {
    resources_.write("res/atlas/ui.plist", R"({
        "texture": "ui.png",
        "frames": {
            "btn.png": {"rect": [0, 0, 120, 60]},
            "icon.png": {"rect": [120, 0, 40, 100], "rotated": true, "offset": [2, -1], "sourceSize": [110, 44]}
        }
    })");
    // The sheet gives the rotated icon its upright size, 40 by 100. It covers 100 by 40 in the
    // image, so it spans x from 120 to 220 and stays inside the 256 pixels.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/atlas/ui.plist"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("res/atlas/ui.plist"));
    EXPECT_EQ(cache().getSpriteFrameCount(), 2u);

    SpriteFrame* button = cache().getSpriteFrameByName("btn.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getRect(), Rect(0.0f, 0.0f, 120.0f, 60.0f));
    // This frame names no source size, so the size of its rectangle, 120 by 60, stands in for it.
    EXPECT_EQ(button->getOriginalSize(), Size(120.0f, 60.0f));
    EXPECT_FALSE(button->isRotated());
    // The sheet says only "ui.png". The name is taken relative to the sheet's own directory, which
    // gives the key "res/atlas/ui.png".
    EXPECT_EQ(button->getTexture(),
              platform::TextureCache::getInstance().getTextureForKey("res/atlas/ui.png"));

    SpriteFrame* icon = cache().getSpriteFrameByName("icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isRotated());
    EXPECT_EQ(icon->getOffset(), Vec2(2.0f, -1.0f));
    EXPECT_EQ(icon->getOriginalSize(), Size(110.0f, 44.0f));

    EXPECT_EQ(cache().getSpriteFrameByName("none.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TheTextureDefaultsToTheSheetsName) {
    resources_.write("res/atlas/ui.json", R"({"frames": {"a.png": {"rect": [0, 0, 10, 10]}}})");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/atlas/ui.json"));
    // With no texture entry, the sheet's path with a png ending is used. The width of 256 shows
    // that ui.png was found.
    EXPECT_EQ(cache().getSpriteFrameByName("a.png")->getTexture()->getPixelsWide(), 256);
}

TEST_F(SpriteFrameCacheTest, AMalformedSheetAddsNothing) {
    // Two cases put a valid frame a.png ahead of the bad one, to show that a failure halfway
    // leaves nothing registered. In "rect outside" the right edge is 250 + 10 = 260, past 256. In
    // "rotated outside" the 200 by 10 frame stands 200 high in the image, past 128, though it
    // would fit unrotated.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "<plist/>"},
        {"no frames", R"({"texture": "ui.png"})"},
        {"texture missing", R"({"texture": "none.png", "frames": {}})"},
        {"short rect", R"({"frames": {"a.png": {"rect": [0, 0, 10, 10]}, "b.png": {"rect": [0, 0, 10]}}})"},
        {"rect outside",
         R"({"frames": {"a.png": {"rect": [0, 0, 10, 10]}, "b.png": {"rect": [250, 0, 10, 10]}}})"},
        {"rotated outside", R"({"frames": {"b.png": {"rect": [0, 0, 200, 10], "rotated": true}}})"},
        {"negative size", R"({"frames": {"b.png": {"rect": [0, 0, -1, 10]}}})"},
        {"rotated not bool", R"({"frames": {"b.png": {"rect": [0, 0, 1, 1], "rotated": 1}}})"},
        {"bad source size", R"({"frames": {"b.png": {"rect": [0, 0, 1, 1], "sourceSize": [0, 1]}}})"},
        {"empty name", R"({"frames": {"": {"rect": [0, 0, 1, 1]}}})"},
    };
    for (const auto& [what, text] : cases) {
        // The cases can share one path because a failed sheet is not marked as loaded, so the next
        // add reads the new text.
        resources_.write("res/atlas/ui.plist", text);
        EXPECT_FALSE(cache().addSpriteFramesWithFile("res/atlas/ui.plist")) << what;
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u) << what;
        EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("res/atlas/ui.plist")) << what;
    }
    EXPECT_FALSE(cache().addSpriteFramesWithFile("res/atlas/none.plist"));
}

TEST_F(SpriteFrameCacheTest, ASheetIsReadOnce) {
    resources_.write("res/atlas/ui.plist", R"({"frames": {"a.png": {"rect": [0, 0, 10, 10]}}})");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/atlas/ui.plist"));
    resources_.write("res/atlas/ui.plist", R"({"frames": {"b.png": {"rect": [0, 0, 10, 10]}}})");
    // The add still reports success, but the rewritten file is not read: a.png stays and b.png is
    // not found.
    EXPECT_TRUE(cache().addSpriteFramesWithFile("res/atlas/ui.plist"));
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("b.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesOthersReplaced) {
    resources_.write(
        "res/atlas/one.plist",
        R"({"texture": "ui.png", "frames": {"a.png": {"rect": [0, 0, 1, 1]}, "b.png": {"rect": [0, 0, 1, 1]}}})");
    resources_.write("res/atlas/two.plist",
                     R"({"texture": "ui.png", "frames": {"b.png": {"rect": [0, 0, 2, 2]}}})");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/atlas/one.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/atlas/two.plist"));
    // Sheet two has replaced b.png with its own 2 by 2 frame. Removing sheet one must therefore
    // take away a.png and leave b.png, although one also listed that name.
    cache().removeSpriteFramesFromFile("res/atlas/one.plist");
    EXPECT_EQ(cache().getSpriteFrameByName("a.png"), nullptr);
    ASSERT_NE(cache().getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("b.png")->getRect().size, Size(2.0f, 2.0f));
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("res/atlas/one.plist"));
    // Removal also clears the loaded mark. Without that, this add would succeed without reading
    // the file, and a.png would stay missing.
    EXPECT_TRUE(cache().addSpriteFramesWithFile("res/atlas/one.plist"));
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
}

}  // namespace
