/*
 * Exercises the node list that a render texture builds up between begin and end. The tests call
 * visit by hand, so no running scene is needed, and then compare the recorded pointers in draw
 * order. Targets can be begun inside one another, so begin and end calls must pair up like
 * brackets. The fixture writes the image and font first, since the sprites and labels are created
 * from them.
 */
#include "platform/render/render_texture.h"

#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"

namespace {

using platform::Node;
using platform::RenderTexture;
using platform::Sprite;

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_.writePng("res/a.png", 8, 8);
        resources_.write("fonts/main.ttf", "ttf");
    }
    // The reset drops the shared caches, so a texture loaded from this test's directory does not
    // carry over to the next test.
    void TearDown() override { platform::Director::getInstance()->reset(); }

    std::vector<Node*> drawn(const RenderTexture* target) {
        return std::vector<Node*>(target->getDrawnNodes().begin(), target->getDrawnNodes().end());
    }

    testing_support::ResourceDir resources_;
};

TEST_F(RenderTextureTest, RecordsWhatDrawsWhileBegun) {
    RenderTexture* target = RenderTexture::create(750, 1334);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsHigh(), 1334);

    Node* root = Node::create();
    Sprite* back = Sprite::create("res/a.png");
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Sprite::create("res/a.png"));
    auto* title = platform::Label::createWithTTF("x", "fonts/main.ttf", 10.0f);
    auto* shade = platform::LayerColor::create(platform::Color4B(0, 0, 0, 128));
    root->addChild(back);
    root->addChild(hidden);
    root->addChild(title);
    root->addChild(shade);

    root->visit();
    EXPECT_TRUE(target->getDrawnNodes().empty());
    target->begin();
    EXPECT_TRUE(target->isRecording());
    root->visit();
    target->end();
    root->visit();
    EXPECT_FALSE(target->isRecording());
    // The list keeps draw order. The plain root node draws nothing itself, the sprite under the
    // invisible node is skipped with its parent, and the visits before begin and after end leave
    // no entry.
    EXPECT_EQ(drawn(target), (std::vector<Node*>{back, title, shade}));

    target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    back->visit();
    target->end();
    // Beginning again starts a new list: the three earlier entries are gone and one remains.
    EXPECT_EQ(drawn(target), (std::vector<Node*>{back}));
    EXPECT_EQ(target->getClearColor().a, 1.0f);
}

TEST_F(RenderTextureTest, TheInnermostBegunTargetRecords) {
    RenderTexture* outer = RenderTexture::create(10, 10);
    RenderTexture* inner = RenderTexture::create(10, 10);
    Sprite* first = Sprite::create("res/a.png");
    Sprite* second = Sprite::create("res/a.png");
    outer->begin();
    first->visit();
    inner->begin();
    second->visit();
    inner->end();
    // With inner ended, outer records again. Visiting a target draws its own sprite, so that
    // sprite is the entry added after first.
    outer->visit();
    outer->end();
    EXPECT_EQ(drawn(inner), (std::vector<Node*>{second}));
    EXPECT_EQ(drawn(outer), (std::vector<Node*>{first, outer->getSprite()}));
}

TEST_F(RenderTextureTest, AncestorsAreNotRecorded) {
    Sprite* frame = Sprite::create("res/a.png");
    RenderTexture* target = RenderTexture::create(10, 10);
    frame->addChild(target);
    target->begin();
    // The target is a child of frame, so this visit would draw the sprite frame into its own
    // descendant. Only the target's sprite is expected in the list.
    frame->visit();
    target->end();
    EXPECT_EQ(drawn(target), (std::vector<Node*>{target->getSprite()}));
}

TEST_F(RenderTextureTest, ATargetThatGoesStopsRecording) {
    RenderTexture* target = RenderTexture::create(10, 10);
    target->begin();
    // The step drains the autorelease pool, and nothing here has retained the target, so it goes
    // while still begun.
    platform::Director::getInstance()->step(0.0f);
    // Drawing after the target went must not reach it.
    Sprite::create("res/a.png")->visit();
}

TEST_F(RenderTextureTest, SizesMustBePositiveAndSavesAreRecorded) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    RenderTexture* target = RenderTexture::create(10, 10);
    EXPECT_TRUE(target->saveToFile("shot.png"));
    // An empty name is refused and leaves no entry among the saved files.
    EXPECT_FALSE(target->saveToFile(""));
    EXPECT_EQ(target->getSavedFiles(), (std::vector<std::string>{"shot.png"}));
}

}  // namespace
