/*
 * Checks a nine-slice image node: how its size is set, how the image is cut into slices, and what
 * passes between the node and its inner sprite. Slice checks go through the array of destination
 * rects, which depends on the insets and the preferred size. The remaining cases change the frame,
 * texture, colour or program state on one side and read the result on the other. The images are
 * written anew for every test, and their pixel sizes are the base of the expected numbers.
 */
#include "platform/scene/scale9_sprite.h"

#include <gtest/gtest.h>

#include "platform/render/gl_program.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"

namespace {

using platform::Color3B;
using platform::Rect;
using platform::Scale9Sprite;
using platform::Size;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::TextureCache;

class Scale9SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_.writePng("res/panel.png", 90, 60);
        resources_.writePng("res/other.png", 40, 40);
    }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    testing_support::ResourceDir resources_;
};

TEST_F(Scale9SpriteTest, ThePreferredSizeIsTheContentSize) {
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOriginalSize(), Size(90.0f, 60.0f));
    EXPECT_EQ(panel->getContentSize(), Size(90.0f, 60.0f));
    panel->setPreferredSize(Size(230.0f, 108.0f));
    EXPECT_EQ(panel->getContentSize(), Size(230.0f, 108.0f));
    // The two size setters act on one value, so either getter shows what the other setter stored.
    panel->setContentSize(Size(500.0f, 360.0f));
    EXPECT_EQ(panel->getPreferredSize(), Size(500.0f, 360.0f));
    EXPECT_EQ(Scale9Sprite::create("res/none.png"), nullptr);
}

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeAndTheCentreStretches) {
    Scale9Sprite* panel = Scale9Sprite::create(Rect(30.0f, 20.0f, 30.0f, 20.0f), "res/panel.png");
    panel->setPreferredSize(Size(150.0f, 100.0f));
    auto slices = panel->getSliceRects();
    // Slices run row by row from the top left with y pointing up. The 30 and 20 point caps leave
    // 150 - 60 = 90 by 100 - 40 = 60 for the centre; the top row starts at 100 - 20 = 80.
    EXPECT_EQ(slices[0], Rect(0.0f, 80.0f, 30.0f, 20.0f));
    EXPECT_EQ(slices[4], Rect(30.0f, 20.0f, 90.0f, 60.0f));
    EXPECT_EQ(slices[8], Rect(120.0f, 0.0f, 30.0f, 20.0f));
}

TEST_F(Scale9SpriteTest, NoInsetsMeanTheMiddleThird) {
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    // With no rect given, 90 x 60 is cut into 30 x 20 cells, so the centre starts at (30, 20).
    EXPECT_EQ(panel->getSliceRects()[4], Rect(30.0f, 20.0f, 30.0f, 20.0f));
}

TEST_F(Scale9SpriteTest, CapsShrinkTogetherWhenTheSizeIsSmaller) {
    // The right cap is what the rect leaves over: 90 - 20 - 60 = 10.
    Scale9Sprite* panel = Scale9Sprite::create(Rect(20.0f, 20.0f, 60.0f, 20.0f), "res/panel.png");
    panel->setPreferredSize(Size(15.0f, 60.0f));
    auto slices = panel->getSliceRects();
    // Left cap 20 and right cap 10 share 15 points two to one.
    EXPECT_FLOAT_EQ(slices[3].size.width, 10.0f);
    // The caps use up the whole width, so the centre collapses to zero and does not go negative.
    EXPECT_FLOAT_EQ(slices[4].size.width, 0.0f);
    EXPECT_FLOAT_EQ(slices[5].size.width, 5.0f);
}

TEST_F(Scale9SpriteTest, ANewFrameBringsItsOwnSize) {
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::createWithTexture(TextureCache::getInstance().addImage("res/other.png"),
                                       Rect(0.0f, 0.0f, 40.0f, 30.0f)),
        "button_on.png");
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    panel->setPreferredSize(Size(230.0f, 84.0f));
    panel->setSpriteFrame("button_on.png");
    // The frame's 40 x 30 replaces the preferred 230 x 84.
    EXPECT_EQ(panel->getContentSize(), Size(40.0f, 30.0f));
    EXPECT_EQ(panel->getSprite()->getSpriteFrameName(), "button_on.png");
    // An unknown frame name leaves the current frame in place.
    panel->setSpriteFrame("none.png");
    EXPECT_EQ(panel->getSprite()->getSpriteFrameName(), "button_on.png");
}

TEST_F(Scale9SpriteTest, ANewTextureOnTheInnerSpriteKeepsTheSize) {
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    panel->setPreferredSize(Size(230.0f, 84.0f));
    // The texture goes straight to the inner sprite, so unlike a new frame it leaves the node's
    // size alone.
    panel->getSprite()->setTexture(TextureCache::getInstance().addImage("res/other.png"));
    EXPECT_EQ(panel->getContentSize(), Size(230.0f, 84.0f));
    EXPECT_EQ(panel->getSprite()->getTexture(),
              TextureCache::getInstance().getTextureForKey("res/other.png"));
}

TEST_F(Scale9SpriteTest, TheImageShowsTheDisplayedColour) {
    auto* parent = platform::Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    parent->addChild(panel);
    parent->setOpacity(102);
    panel->setColor(Color3B(255, 0, 128));
    parent->setColor(Color3B(255, 255, 0));
    // Channels multiply as fractions of 255: red 255 * 255 / 255 = 255, green 0 * 255 / 255 = 0,
    // blue 128 * 0 / 255 = 0.
    EXPECT_EQ(panel->getSprite()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(panel->getSprite()->getOpacity(), 102);
}

TEST_F(Scale9SpriteTest, AProgramStateSetOnTheNodeReachesTheImage) {
    Scale9Sprite* panel = Scale9Sprite::create("res/panel.png");
    ASSERT_NE(panel, nullptr);
    // Built on the same program, so the state object itself is the difference being checked.
    auto* own = platform::GLProgramState::create(panel->getGLProgramState()->getGLProgram());
    // Calling through the base pointer shows that code knowing just a plain node still reaches the
    // inner image.
    platform::Node* node = panel;
    node->setGLProgramState(own);
    EXPECT_EQ(panel->getSprite()->getGLProgramState(), own);
    EXPECT_EQ(node->getGLProgramState(), own);
}

}  // namespace
