/*
 * Checks how a sprite derives its size, offset, texture coordinates and mesh from an image file, a
 * sub-rect or a sprite frame, and what later changes keep or drop. Most cases create a sprite,
 * alter one property and read the resulting quad or mesh. Textures come through the shared cache,
 * so a path asked for twice gives the same pointer and the tests can compare identities. The two
 * images, 100 x 50 and 100 x 100, are the divisors behind the expected coordinates.
 */
#include "platform/scene/sprite.h"

#include <gtest/gtest.h>

#include "platform/render/gl_program.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "support/resource_dir.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::MeshVertex;
using platform::Rect;
using platform::Size;
using platform::Sprite;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::Texture2D;
using platform::TextureCache;
using platform::TriangleMesh;
using platform::Vec2;
using platform::Vec3;

void expectTexCoord(const MeshVertex& vertex, float u, float v) {
    EXPECT_FLOAT_EQ(vertex.texCoord.x, u);
    EXPECT_FLOAT_EQ(vertex.texCoord.y, v);
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_.writePng("res/wide.png", 100, 50);
        resources_.writePng("res/square.png", 100, 100);
    }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    // Loads through the cache on first use. Later calls with the same name return the same
    // texture.
    Texture2D* texture(const std::string& name) { return TextureCache::getInstance().addImage(name); }

    testing_support::ResourceDir resources_;
};

TEST_F(SpriteTest, AnImageFileGivesItsWholeTexture) {
    Sprite* sprite = Sprite::create("res/wide.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(100.0f, 50.0f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0.0f, 0.0f, 100.0f, 50.0f));
    EXPECT_EQ(sprite->getFileName(), "res/wide.png");
    EXPECT_EQ(sprite->getTexture(), texture("res/wide.png"));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // Texture v grows downward while positions grow upward, so the bottom left corner has v = 1
    // and the top right has v = 0.
    expectTexCoord(sprite->getQuad().bl, 0.0f, 1.0f);
    expectTexCoord(sprite->getQuad().tr, 1.0f, 0.0f);
    EXPECT_EQ(sprite->getQuad().tr.position, Vec3(100.0f, 50.0f, 0.0f));
}

TEST_F(SpriteTest, MissingImagesAndFramesGiveNoSprite) {
    EXPECT_EQ(Sprite::create("res/none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, TheTextureRectPicksTexCoordsFromTheTopLeft) {
    Sprite* sprite = Sprite::create("res/wide.png", Rect(10.0f, 20.0f, 30.0f, 10.0f));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30.0f, 10.0f));
    const Sprite::Quad& quad = sprite->getQuad();
    // On the 100 x 50 image, u runs from 10 / 100 = 0.1 to (10 + 30) / 100 = 0.4, and v from 20 /
    // 50 = 0.4 at the top to (20 + 10) / 50 = 0.6 at the bottom.
    expectTexCoord(quad.bl, 0.1f, 0.6f);
    expectTexCoord(quad.br, 0.4f, 0.6f);
    expectTexCoord(quad.tl, 0.1f, 0.4f);
    expectTexCoord(quad.tr, 0.4f, 0.4f);
}

TEST_F(SpriteTest, FlippingMirrorsTheTexCoords) {
    Sprite* sprite = Sprite::create("res/wide.png", Rect(10.0f, 20.0f, 30.0f, 10.0f));
    sprite->setFlippedX(true);
    // Flipping swaps the texture coordinates between corners: bottom left takes the u of bottom
    // right, then the v of the top as well. The content size is untouched.
    expectTexCoord(sprite->getQuad().bl, 0.4f, 0.6f);
    sprite->setFlippedY(true);
    expectTexCoord(sprite->getQuad().bl, 0.4f, 0.4f);
    EXPECT_EQ(sprite->getContentSize(), Size(30.0f, 10.0f));
}

TEST_F(SpriteTest, ARotatedFrameSpansItsSidesSwapped) {
    // The rect gives the upright size of 40 x 20. Stored rotated, the image covers 20 across and
    // 40 down in the 100 x 100 texture, so u ends at 0.2 and v at 0.4.
    SpriteFrame* frame = SpriteFrame::createWithTexture(
        texture("res/square.png"), Rect(0.0f, 0.0f, 40.0f, 20.0f), true, Vec2::ZERO, Size(40.0f, 20.0f));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40.0f, 20.0f));
    const Sprite::Quad& quad = sprite->getQuad();
    // Moving right along the sprite walks down the texture, and moving up walks right across it.
    expectTexCoord(quad.bl, 0.0f, 0.0f);
    expectTexCoord(quad.br, 0.0f, 0.4f);
    expectTexCoord(quad.tl, 0.2f, 0.0f);
    expectTexCoord(quad.tr, 0.2f, 0.4f);
}

TEST_F(SpriteTest, ATrimmedFrameSitsInsideItsUntrimmedSize) {
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture("res/square.png"), Rect(0.0f, 0.0f, 30.0f, 20.0f), false,
                                       Vec2(5.0f, -3.0f), Size(50.0f, 50.0f));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(50.0f, 50.0f));
    // The trimmed 30 x 20 is centred in 50 x 50 and then shifted: (50 - 30) / 2 + 5 = 15 and (50 -
    // 20) / 2 - 3 = 12.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(15.0f, 12.0f));
    EXPECT_EQ(sprite->getQuad().bl.position, Vec3(15.0f, 12.0f, 0.0f));
    sprite->setFlippedX(true);
    // Mirroring negates the horizontal shift as well: 10 - 5 = 5. Without that the visible part
    // would move within its untrimmed box.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(5.0f, 12.0f));
}

TEST_F(SpriteTest, FramesByNameAreRememberedUntilReplaced) {
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::createWithTexture(texture("res/square.png"), Rect(0.0f, 0.0f, 10.0f, 10.0f)),
        "icon.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("icon.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "icon.png");
    EXPECT_TRUE(sprite->getFileName().empty());

    // An unknown name is ignored: frame, name and size all stay.
    sprite->setSpriteFrame("none.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "icon.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10.0f, 10.0f));

    // Setting a texture by path takes the whole image, so the frame and its name are dropped and
    // the size is reset.
    sprite->setTexture("res/wide.png");
    EXPECT_TRUE(sprite->getSpriteFrameName().empty());
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getFileName(), "res/wide.png");
    EXPECT_EQ(sprite->getContentSize(), Size(100.0f, 50.0f));
}

TEST_F(SpriteTest, SettingATextureKeepsTheRectAndSize) {
    Sprite* sprite = Sprite::create("res/wide.png");
    sprite->setContentSize(Size(230.0f, 108.0f));
    // The overload that takes a texture object swaps the image and nothing else. The 100 x 50 rect
    // now covers the upper half of a 100 x 100 texture, hence v = 50 / 100 = 0.5 at the bottom.
    sprite->setTexture(texture("res/square.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(230.0f, 108.0f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0.0f, 0.0f, 100.0f, 50.0f));
    expectTexCoord(sprite->getQuad().bl, 0.0f, 0.5f);
    EXPECT_EQ(sprite->getFileName(), texture("res/square.png")->getPath());
}

TEST_F(SpriteTest, AMeshReplacesTheQuadUntilTheImageChanges) {
    Sprite* sprite = Sprite::create("res/wide.png");
    EXPECT_FALSE(sprite->hasCustomMesh());
    EXPECT_EQ(sprite->getMesh().vertices.size(), 4u);
    // Two triangles that share the edge between vertices 1 and 2.
    EXPECT_EQ(sprite->getMesh().indices, (std::vector<std::uint16_t>{0, 1, 2, 3, 2, 1}));

    TriangleMesh pie;
    // More vertices than the indices use is allowed; the refusal rules concern the indices.
    pie.vertices.resize(10);
    pie.vertices[3].color = Color4B(1, 2, 3, 4);
    pie.indices = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(sprite->setMesh(pie));
    EXPECT_TRUE(sprite->hasCustomMesh());
    EXPECT_EQ(sprite->getMesh().indices.size(), 6u);
    sprite->setColor(Color3B::RED);
    // A custom mesh keeps the colours it came with, whereas the built-in quad follows the node's
    // colour.
    EXPECT_EQ(sprite->getMesh().vertices[3].color, Color4B(1, 2, 3, 4));

    sprite->setTexture(texture("res/square.png"));
    EXPECT_FALSE(sprite->hasCustomMesh());
    EXPECT_EQ(sprite->getMesh().vertices.size(), 4u);
}

TEST_F(SpriteTest, AMeshWithBadIndicesIsRefused) {
    Sprite* sprite = Sprite::create("res/wide.png");
    TriangleMesh past;
    past.vertices.resize(3);
    // Three vertices make 2 the highest valid index.
    past.indices = {0, 1, 3};
    EXPECT_FALSE(sprite->setMesh(past));
    TriangleMesh partial;
    partial.vertices.resize(4);
    // Four indices do not form whole triangles.
    partial.indices = {0, 1, 2, 3};
    EXPECT_FALSE(sprite->setMesh(partial));
    EXPECT_FALSE(sprite->hasCustomMesh());
    // Both refusals leave the built-in quad with its 6 indices.
    EXPECT_EQ(sprite->getMesh().indices.size(), 6u);
}

TEST_F(SpriteTest, TheQuadShowsTheDisplayedColour) {
    auto* parent = platform::Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Sprite* sprite = Sprite::create("res/wide.png");
    parent->addChild(sprite);
    sprite->setColor(Color3B(10, 20, 30));
    // The parent's opacity of 128 scales the sprite's full 255 to 128. The quad and the mesh must
    // agree, as both describe the same corners.
    EXPECT_EQ(sprite->getQuad().tl.color, Color4B(10, 20, 30, 128));
    EXPECT_EQ(sprite->getMesh().vertices[0].color, Color4B(10, 20, 30, 128));
}

TEST_F(SpriteTest, SpritesShareTheBuiltInProgramStateByDefault) {
    Sprite* a = Sprite::create("res/wide.png");
    // A sprite without an image gets the shared state too.
    Sprite* b = Sprite::create();
    auto* standard = platform::GLProgramState::getOrCreateWithGLProgramName(
        platform::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(a->getGLProgramState(), standard);
    EXPECT_EQ(b->getGLProgramState(), standard);
    auto* own = platform::GLProgramState::create(standard->getGLProgram());
    // This replaces the state on one sprite and does not edit the shared object, so the other
    // sprite is unaffected.
    a->setGLProgramState(own);
    EXPECT_EQ(a->getGLProgramState(), own);
    EXPECT_EQ(b->getGLProgramState(), standard);
}

}  // namespace
