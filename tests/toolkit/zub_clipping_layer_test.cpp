/*
 * Checks a tinted layer that covers the screen, swallows touches, and lets them pass only where a
 * hole has been cut for a target. The tint is drawn through an inverted stencil whose children are
 * the holes, and the same holes' boxes decide which touches go through. Tests add a target, tap
 * inside and outside its box, and compare the clicks on buttons with the touches that reach a
 * backstop behind everything. A target is copied when it already has a parent or is a button,
 * while loose nodes become the hole themselves.
 */
#include "toolkit/zub_clipping_layer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "platform/core/log.h"
#include "platform/input/event_listener_touch.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/menu_item_sprite.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Color4B;
using platform::Node;
using platform::Size;
using platform::Sprite;
using platform::Vec2;
using ZubNode::ZubButtonItem;
using ZubNode::ZubSpriteButton;

const Color4B kTint(0, 0, 0, 150);

// A layer over the whole scene, a backstop behind everything, and clicks counted per button.
class ZubClippingLayerTest : public button_test::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        addBackstop();
    }

    // The z order of 10 puts the layer above buttons, which are added at the default order, so it
    // sees touches before they do.
    ZubClippingLayer* overlay(bool softEdge = true) {
        ZubClippingLayer* layer = ZubClippingLayer::create(kTint, softEdge);
        EXPECT_NE(layer, nullptr);
        scene()->addChild(layer, 10);
        return layer;
    }

    // 100 by 50 at (200, 200): x 150..250, y 175..225.
    ZubSpriteButton* button(const std::string& normal = "btn/n.png") {
        // The default anchor is the centre, so the position is the middle of the box. Callers that
        // later change size, anchor or scale get a different box.
        ZubSpriteButton* made = ZubSpriteButton::create(normal, [this](ZubButtonItem*) { ++clicks_; });
        made->setPosition(200.0f, 200.0f);
        scene()->addChild(made);
        return made;
    }

    // The clipping node is the layer's first child. The result is null if that child is of another
    // type, and only the first test checks for this.
    static platform::ClippingNode* clipping(const ZubClippingLayer* layer) {
        return dynamic_cast<platform::ClippingNode*>(layer->getChildren().at(0));
    }
    // Returns the cached texture, so two sprites can be shown to share an image by comparing
    // pointers.
    static platform::Texture2D* texture(const std::string& file) {
        return platform::TextureCache::getInstance().getTextureForKey(file);
    }
    // Holes are the children of the stencil, in the order they were added, which the index checks
    // below rely on.
    static const platform::RefVector<Node>& holes(const ZubClippingLayer* layer) {
        return clipping(layer)->getStencil()->getChildren();
    }

    // One total for every button made through the helper, not a count for each.
    int clicks_ = 0;
};

TEST_F(ZubClippingLayerTest, TintIsAFullScreenColourLayerUnderAnInvertedStencil) {
    for (bool softEdge : {true, false}) {
        ZubClippingLayer* layer = overlay(softEdge);
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        platform::ClippingNode* clip = clipping(layer);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isInverted());
        // The threshold is the only difference between the edge modes; the node structure below is
        // the same for both.
        EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), softEdge ? 0.5f : 1.0f);
        ASSERT_NE(clip->getStencil(), nullptr);
        EXPECT_EQ(clip->getStencil()->getChildrenCount(), 0u);
        ASSERT_EQ(clip->getChildrenCount(), 1u);
        auto* tint = dynamic_cast<platform::LayerColor*>(clip->getChildren().at(0));
        ASSERT_NE(tint, nullptr);
        EXPECT_EQ(tint->getColor(), platform::Color3B(0, 0, 0));
        EXPECT_EQ(tint->getOpacity(), 150);
        // The tint must cover the whole 750 by 1334 scene.
        EXPECT_EQ(tint->getContentSize(), Size(750, 1334));
    }
}

TEST_F(ZubClippingLayerTest, WithoutHolesEveryTouchIsSwallowed) {
    button();
    overlay();
    // The second point lies on the button, the others on bare scene, including two opposite
    // corners.
    for (const Vec2& p : {Vec2(0, 0), Vec2(200, 200), Vec2(375, 667), Vec2(749, 1333)}) tap(p);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(backstopTouches_, 0);
}

// A touch point for the fixture's button and whether it should get through the hole.
struct HoleCase {
    Vec2 touch;
    bool reachesButton;
};

// GoogleTest finds this overload by argument type and uses it in failure messages, where the
// struct's raw bytes would otherwise appear.
void PrintTo(const HoleCase& c, std::ostream* os) {
    *os << "touch at (" << c.touch.x << ", " << c.touch.y << ")";
}

class ZubClippingLayerHoleTest : public ZubClippingLayerTest,
                                 public ::testing::WithParamInterface<HoleCase> {};

TEST_P(ZubClippingLayerHoleTest, AHoleOverAButtonPassesItsTouchesAndBlocksTheRest) {
    ZubSpriteButton* target = button();
    // Adding the hole after the button is placed matters, since the hole takes over the placement
    // at the time of the call.
    overlay()->addClipping(target);
    tap(GetParam().touch);
    EXPECT_EQ(clicks_, GetParam().reachesButton ? 1 : 0);
    // Zero in both outcomes: a touch in the hole is swallowed by the button, and a touch beside it
    // by the layer.
    EXPECT_EQ(backstopTouches_, 0);
}

// The box includes its edges. The corners (150, 175) and (250, 225) still pass, and one unit
// beyond each of the four sides is blocked.
INSTANTIATE_TEST_SUITE_P(Touches, ZubClippingLayerHoleTest,
                         ::testing::Values(HoleCase{{200, 200}, true}, HoleCase{{150, 175}, true},
                                           HoleCase{{250, 225}, true}, HoleCase{{149, 200}, false},
                                           HoleCase{{251, 200}, false}, HoleCase{{200, 174}, false},
                                           HoleCase{{200, 226}, false}, HoleCase{{600, 1000}, false}));

// The hole opens whatever lies below, not only the button it was cut for.
TEST_F(ZubClippingLayerTest, AHoleLetsTheTouchThroughToWhateverIsBelow) {
    ZubSpriteButton* target = button();
    overlay()->addClipping(target);
    // Disabled only after the hole is cut; the hole stays and the touch, refused by the button,
    // goes on to the backstop.
    target->setEnabled(false);
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(backstopTouches_, 1);
}

TEST_F(ZubClippingLayerTest, AButtonHoleHasTheBackgroundsImageSizeAndTheButtonsPlacement) {
    ZubSpriteButton* target = button();
    // With the anchor at the lower left corner the box starts at (100, 100) and measures 200 x 1.5
    // = 300 by 80 x 1.5 = 120. Each setting is off its default, so one that was not carried over
    // to the hole would show.
    target->setTextureSize(Size(200, 80));
    target->setAnchorPoint(Vec2(0, 0));
    target->setPosition(100, 100);
    target->setScale(1.5f);
    ZubClippingLayer* layer = overlay();
    layer->addClipping(target);

    ASSERT_EQ(holes(layer).size(), 1u);
    auto* hole = dynamic_cast<platform::Scale9Sprite*>(holes(layer).at(0));
    ASSERT_NE(hole, nullptr);
    // The same cached texture means the hole has the shape of the button's own picture.
    EXPECT_EQ(hole->getSprite()->getTexture(), texture("btn/n.png"));
    EXPECT_EQ(hole->getContentSize(), Size(200, 80));
    EXPECT_EQ(hole->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(hole->getPosition(), Vec2(100, 100));
    EXPECT_FLOAT_EQ(hole->getScale(), 1.5f);

    // Covers x 100..400, y 100..220.
    tap(Vec2(395, 215));
    EXPECT_EQ(clicks_, 1);
    // Just right of the edge at x 400, and the next tap is just above the edge at y 220.
    tap(Vec2(405, 150));
    tap(Vec2(200, 225));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(backstopTouches_, 0);
}

TEST_F(ZubClippingLayerTest, ButtonsFromSpriteFramesGetAHoleFromTheSameFrame) {
    for (bool scale9 : {false, true}) {
        ZubSpriteButton* target = scale9 ? ZubSpriteButton::createWithScale9Frame("n.png", nullptr)
                                         : ZubSpriteButton::createWithSpriteFrame("n.png", nullptr);
        ASSERT_NE(target, nullptr);
        target->setPosition(300, 300);
        scene()->addChild(target);
        ZubClippingLayer* layer = overlay();
        layer->addClipping(target);
        ASSERT_EQ(holes(layer).size(), 1u);
        // A button with a plain sprite background also gets a hole that can stretch, so both kinds
        // take the same path here.
        auto* hole = dynamic_cast<platform::Scale9Sprite*>(holes(layer).at(0));
        ASSERT_NE(hole, nullptr);
        // Comparing frames and not textures matters for a sheet, where many pictures share one
        // texture.
        EXPECT_EQ(hole->getSprite()->getSpriteFrame(),
                  platform::SpriteFrameCache::getInstance().getSpriteFrameByName("n.png"));
        EXPECT_EQ(hole->getContentSize(), Size(100, 50));
    }
}

TEST_F(ZubClippingLayerTest, ClearingRemovesEveryHoleAndAddingAgainMakesOne) {
    ZubSpriteButton* target = button();
    ZubClippingLayer* layer = overlay();
    layer->addClipping(target);
    // Must remove the touch box as well as the drawn hole; the tap below would click the button if
    // the box had stayed.
    layer->clearClipping();
    EXPECT_EQ(holes(layer).size(), 0u);
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks_, 0);

    layer->addClipping(target);
    // Exactly one hole, so clearing left nothing behind that a second adding could double.
    EXPECT_EQ(holes(layer).size(), 1u);
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(backstopTouches_, 0);
}

TEST_F(ZubClippingLayerTest, TouchesOffLetEveryTouchThroughAndTheTintStays) {
    button();
    ZubClippingLayer* layer = overlay();
    layer->setTouchEnabled(false);
    // Switching touches off drops the listener altogether and leaves the drawing alone.
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    tap(Vec2(200, 200));
    tap(Vec2(600, 1000));
    // The tap on the button clicks it and the tap beside it reaches the backstop, as if the layer
    // were not there.
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(backstopTouches_, 1);
    EXPECT_TRUE(clipping(layer)->isVisible());
    EXPECT_EQ(clipping(layer)->getChildrenCount(), 1u);

    // On twice leaves one registered listener.
    layer->setTouchEnabled(true);
    platform::EventListenerTouchOneByOne* first = layer->getTouchListener();
    // The layer may let go of its old listener when a new one is made; this reference keeps the
    // pointer valid for the question to the dispatcher.
    first->retain();
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher()->hasEventListener(first));
    EXPECT_TRUE(dispatcher()->hasEventListener(layer->getTouchListener()));
    first->release();
    tap(Vec2(600, 1000));
    // Still one from before: the renewed listener swallows this tap.
    EXPECT_EQ(backstopTouches_, 1);
}

// The layer takes no notice of being hidden: only switching its touches off lets them through.
TEST_F(ZubClippingLayerTest, AHiddenLayerStillSwallows) {
    Node* parent = Node::create();
    scene()->addChild(parent, 10);
    ZubClippingLayer* layer = ZubClippingLayer::create(kTint, false);
    parent->addChild(layer);
    parent->setVisible(false);
    // Both the layer and its parent are hidden, so neither flag alone nor the two together may
    // open the way.
    layer->setVisible(false);
    tap(Vec2(600, 1000));
    EXPECT_EQ(backstopTouches_, 0);
    layer->setTouchEnabled(false);
    tap(Vec2(600, 1000));
    EXPECT_EQ(backstopTouches_, 1);
}

// Hole boxes are read as world rectangles: holes line up with their targets while the layer sits at
// the origin, and moving the layer moves the drawn hole but not the box that passes touches.
TEST_F(ZubClippingLayerTest, HoleBoxesStayWhereTheTargetsAre) {
    Sprite* shape = Sprite::create("btn/n.png");
    shape->setPosition(200, 200);
    ZubClippingLayer* layer = overlay();
    // The sprite has no parent, so it becomes the hole itself and its box is taken before the
    // layer is moved.
    layer->addClipping(shape);
    layer->setPosition(0, 100);
    // The hole is now drawn around this point, 100 higher than before, but the touch is still
    // blocked.
    tap(Vec2(200, 300));
    EXPECT_EQ(backstopTouches_, 0);
    tap(Vec2(200, 200));
    EXPECT_EQ(backstopTouches_, 1);
}

// The box decides, not the stencil: a faint hole passes its touches with and without a soft edge.
TEST_F(ZubClippingLayerTest, AFaintHolePassesTouchesByItsBox) {
    for (bool softEdge : {true, false}) {
        Sprite* faint = Sprite::create("btn/n.png");
        faint->setPosition(200, 200);
        // 100 of 255 is about 0.39, which lies below both alpha thresholds, 0.5 with a soft edge
        // and 1.0 without.
        faint->setOpacity(100);
        ZubClippingLayer* layer = overlay(softEdge);
        layer->addClipping(faint);
        // The backstop count carries over from the first round, so each round measures only its
        // own two taps.
        const int before = backstopTouches_;
        tap(Vec2(200, 200));
        // Above the box, which ends at y 225, so this tap is swallowed and one of the two passes.
        tap(Vec2(200, 240));
        EXPECT_EQ(backstopTouches_ - before, 1) << "soft edge " << softEdge;
        // Without this the first round's layer would still be on screen and could swallow the
        // second round's taps.
        scene()->removeChild(layer);
    }
}

TEST_F(ZubClippingLayerTest, APlacedSpriteIsCopiedAndALooseOneBecomesTheHole) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    Sprite* placed = Sprite::create("btn/n.png");
    placed->setPosition(400, 400);
    placed->setScale(3.0f);
    // Having a parent is what makes the layer copy this sprite. A node can hang in one place only,
    // so using it directly would mean taking it away from its holder.
    holder->addChild(placed);
    Sprite* loose = Sprite::create("btn/icon.png");
    loose->setPosition(600, 600);

    ZubClippingLayer* layer = overlay();
    layer->addClipping(placed);
    layer->addClipping(loose);
    ASSERT_EQ(holes(layer).size(), 2u);
    auto* copy = dynamic_cast<Sprite*>(holes(layer).at(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, placed);
    EXPECT_EQ(placed->getParent(), holder);
    EXPECT_EQ(copy->getTexture(), placed->getTexture());
    EXPECT_EQ(copy->getPosition(), Vec2(400, 400));
    // The scale of 3 is not carried over, unlike with a button, so the hole for a scaled sprite is
    // smaller than the sprite on screen.
    EXPECT_FLOAT_EQ(copy->getScale(), 1.0f);
    // The same pointer: the loose sprite was adopted, and later changes to it would change the
    // hole.
    EXPECT_EQ(holes(layer).at(1), loose);

    tap(Vec2(445, 420));  // inside the unscaled copy: x 350..450, y 375..425
    tap(Vec2(600, 600));
    EXPECT_EQ(backstopTouches_, 2);
    tap(Vec2(460, 400));  // inside the scaled original only
    EXPECT_EQ(backstopTouches_, 2);
}

// A hole from the whole texture of a sheet would open most of the screen.
TEST_F(ZubClippingLayerTest, ASpriteFromASheetIsCopiedFromItsFrame) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    Sprite* placed = Sprite::createWithSpriteFrameName("n.png");
    placed->setPosition(400, 400);
    holder->addChild(placed);
    ZubClippingLayer* layer = overlay();
    layer->addClipping(placed);
    ASSERT_EQ(holes(layer).size(), 1u);
    EXPECT_EQ(holes(layer).at(0)->getContentSize(), Size(100, 50));
    tap(Vec2(400, 400));
    // Outside the frame's box of x 350 to 450, though a hole as large as the sheet could have
    // reached here.
    tap(Vec2(500, 400));
    EXPECT_EQ(backstopTouches_, 1);
}

TEST_F(ZubClippingLayerTest, AMenuItemIsCopiedFromItsNormalAndSelectedImages) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    auto* item = platform::MenuItemSprite::create(Sprite::create("btn/n.png"), Sprite::create("btn/s.png"),
                                                  Sprite::create("btn/d.png"));
    item->setPosition(300, 500);
    holder->addChild(item);
    // The selected image may be absent. This item has no parent and is adopted as it is, so
    // nothing has to be copied from it.
    auto* loose = platform::MenuItemSprite::create(Sprite::create("btn/n.png"), nullptr);

    ZubClippingLayer* layer = overlay();
    layer->addClipping(item);
    layer->addClipping(loose);
    ASSERT_EQ(holes(layer).size(), 2u);
    auto* copy = dynamic_cast<platform::MenuItemSprite*>(holes(layer).at(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->getPosition(), Vec2(300, 500));
    auto* normal = dynamic_cast<Sprite*>(copy->getNormalImage());
    auto* selected = dynamic_cast<Sprite*>(copy->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    // The copy needs its own sprite because the original is already a child of the placed item;
    // only the texture is shared.
    EXPECT_NE(normal, item->getNormalImage());
    EXPECT_EQ(normal->getTexture(), texture("btn/n.png"));
    EXPECT_EQ(selected->getTexture(), texture("btn/s.png"));
    // The disabled image is left out of the copy even though the placed item has one.
    EXPECT_EQ(copy->getDisabledImage(), nullptr);
    EXPECT_EQ(holes(layer).at(1), loose);

    tap(Vec2(300, 500));
    // The box of 100 by 50 around y 500 ends at 525, so this tap is blocked.
    tap(Vec2(300, 530));
    EXPECT_EQ(backstopTouches_, 1);
}

TEST_F(ZubClippingLayerTest, APlacedLabelIsCopiedInItsOwnFontAndALooseOneBecomesTheHole) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    // The label is given a layout box of 400 by 100, so that the copy's lack of one can be noticed
    // below.
    ZubNode::ZubLabel* ttf = ZubNode::ZubLabel::createWithTTF("Press here", kFont, 20.0f, Size(400, 100));
    ASSERT_NE(ttf, nullptr);
    ttf->setPosition(300, 700);
    holder->addChild(ttf);
    ZubNode::ZubLabel* system = ZubNode::ZubLabel::createWithSystemFont("Next", "", 30.0f);
    system->setPosition(300, 900);
    holder->addChild(system);
    platform::Label* loose = platform::Label::createWithSystemFont("Loose", "", 10.0f);

    ZubClippingLayer* layer = overlay();
    layer->addClipping(ttf);
    layer->addClipping(system);
    layer->addClipping(loose);
    ASSERT_EQ(holes(layer).size(), 3u);

    auto* ttfCopy = dynamic_cast<platform::Label*>(holes(layer).at(0));
    ASSERT_NE(ttfCopy, nullptr);
    EXPECT_NE(ttfCopy, ttf);
    EXPECT_EQ(ttfCopy->getLabelType(), platform::Label::Type::TTF);
    EXPECT_EQ(ttfCopy->getString(), "Press here");
    EXPECT_EQ(ttfCopy->getTTFConfig().fontFilePath, kFont);
    EXPECT_FLOAT_EQ(ttfCopy->getTTFConfig().fontSize, 20.0f);
    // The copy is laid out without a fixed box and shrinks to its text, so the hole fits the words
    // and not the area reserved for them.
    EXPECT_EQ(ttfCopy->getDimensions(), Size::ZERO);
    EXPECT_EQ(ttfCopy->getPosition(), Vec2(300, 700));

    auto* systemCopy = dynamic_cast<platform::Label*>(holes(layer).at(1));
    ASSERT_NE(systemCopy, nullptr);
    EXPECT_EQ(systemCopy->getLabelType(), platform::Label::Type::SYSTEM_FONT);
    EXPECT_EQ(systemCopy->getString(), "Next");
    // Equal sizes stand in for an equal font size, since the same text in another size would
    // measure differently.
    EXPECT_EQ(systemCopy->getContentSize(), system->getContentSize());
    EXPECT_EQ(systemCopy->getPosition(), Vec2(300, 900));

    EXPECT_EQ(holes(layer).at(2), loose);
}

TEST_F(ZubClippingLayerTest, TargetsWithNothingToCopyAddNoHoleAndSayWhy) {
    std::vector<std::string> warnings;
    platform::Log::setSink([&](const platform::LogLine& line) {
        // Only warnings count here; other log levels would disturb the exact number checked below.
        if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    });
    Node* holder = Node::create();
    scene()->addChild(holder);
    Sprite* empty = Sprite::create();
    holder->addChild(empty);
    ZubSpriteButton* imageless = button("btn/missing.png");
    // Making a button with a missing image logs warnings of its own, which must not be mixed with
    // those from the layer.
    warnings.clear();

    ZubClippingLayer* layer = overlay();
    layer->addClipping(empty);
    layer->addClipping(imageless);
    // A bare null would not say which overload is meant, so the casts pick the button and the
    // sprite version in turn.
    layer->addClipping(static_cast<ZubButtonItem*>(nullptr));
    layer->addClipping(static_cast<Sprite*>(nullptr));
    // The sink refers to the local list, so it is taken out before the list goes out of scope.
    platform::Log::setSink({});

    EXPECT_EQ(holes(layer).size(), 0u);
    // One each for the empty sprite and the button without an image; the two null targets are
    // ignored without a word.
    EXPECT_EQ(warnings.size(), 2u);
    // The imageless button stands here, so this proves that no touch box was added for it either.
    tap(Vec2(200, 200));
    EXPECT_EQ(backstopTouches_, 0);
}

TEST_F(ZubClippingLayerTest, HolesLiveAsLongAsTheLayerHoldsThem) {
    Sprite* loose = Sprite::create("btn/icon.png");
    // The test's own reference, which lets it look at the count after the layer has gone.
    loose->retain();
    ZubClippingLayer* layer = overlay();
    layer->addClipping(loose);
    // Lets the autorelease pool drain, so the references left are the test's and those held
    // through the layer.
    support::stepFrames(1);
    EXPECT_GT(loose->getReferenceCount(), 1u);
    scene()->removeChild(layer);
    support::stepFrames(1);
    // Back to the test's single reference, so the layer released the hole and left nothing holding
    // it.
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    EXPECT_EQ(loose->getParent(), nullptr);
    // Gives back the reference taken at the start, which destroys the sprite.
    loose->release();
}

}  // namespace
