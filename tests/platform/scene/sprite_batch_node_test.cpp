/*
 * Checks which children a sprite batch accepts, how its capacity behaves and when creation fails.
 * Each batch is made from one atlas image that the fixture writes, and sprites are then added to
 * it as children.
 */
#include "platform/scene/sprite_batch_node.h"

#include <gtest/gtest.h>

#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"

namespace {

using platform::SpriteBatchNode;

class SpriteBatchNodeTest : public ::testing::Test {
protected:
    void SetUp() override { resources_.writePng("res/atlas/map.png", 64, 64); }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    testing_support::ResourceDir resources_;
};

TEST_F(SpriteBatchNodeTest, HoldsSpritesOfItsTextureAndGrowsPastItsCapacity) {
    SpriteBatchNode* batch = SpriteBatchNode::create("res/atlas/map.png", 2);
    ASSERT_NE(batch, nullptr);
    // The cache hands back the same object for a path it has loaded, so comparing pointers is
    // enough.
    EXPECT_EQ(batch->getTexture(), platform::TextureCache::getInstance().addImage("res/atlas/map.png"));
    EXPECT_EQ(batch->getCapacity(), 2u);
    for (int n = 0; n < 3; ++n) batch->addChild(platform::Sprite::create(), n);
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    // The third sprite exceeds the initial 2. The lower bound leaves the growth step open.
    EXPECT_GE(batch->getCapacity(), 3u);
    // A label or plain node cannot be drawn in the batch.
    batch->addChild(platform::Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 3u);
}

TEST_F(SpriteBatchNodeTest, AMissingTextureGivesNoBatch) {
    EXPECT_EQ(SpriteBatchNode::create("res/atlas/none.png"), nullptr);
    SpriteBatchNode* batch = SpriteBatchNode::create("res/atlas/map.png", 0);
    ASSERT_NE(batch, nullptr);
    // A capacity of 0 asks for the default and is not an error.
    EXPECT_EQ(batch->getCapacity(), SpriteBatchNode::kDefaultCapacity);
}

}  // namespace
