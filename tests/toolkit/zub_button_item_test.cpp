/*
 * Exercises a single button item: the creators, its background images per state, its titles and
 * icons, and the effects that animate a state change. Most tests call the state setters on the
 * item directly, and one puts the item into a button container and sends touches to prove that
 * clicks still arrive. The image on show is read as one letter, so a run through the states
 * becomes a short string such as "nsd". Effects need the item in the scene and stepped frames
 * before their end values can be read.
 */
#include "toolkit/zub_button_item.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"

namespace {

using platform::Color3B;
using platform::Size;
using platform::Vec2;
using support::stepFrames;
using ZubNode::ZubButton;
using ZubNode::ZubButtonItem;

using Creator = std::function<ZubButtonItem*()>;

// One row for each way of creating an item. The creators are functions and not ready items, so
// every use builds a new one and no state leaks from one check into the next.
struct FamilyCase {
    const char* name;
    bool scale9;
    bool frames;
    Creator one;    // one name for every state
    Creator two;    // normal and selected
    Creator three;  // one name per state
};

const std::vector<FamilyCase>& families() {
    // The last argument in these calls is the click callback, null here because the rows only
    // serve to look at images. The file families take paths and the frame families take names of
    // sprite frames.
    static const std::vector<FamilyCase> cases = {
        {"create", true, false, [] { return ZubButtonItem::create("btn/n.png", nullptr); },
         [] { return ZubButtonItem::create("btn/n.png", "btn/s.png", nullptr); },
         [] { return ZubButtonItem::create("btn/n.png", "btn/s.png", "btn/d.png", nullptr); }},
        {"createSprite", false, false, [] { return ZubButtonItem::createSprite("btn/n.png", nullptr); },
         [] { return ZubButtonItem::createSprite("btn/n.png", "btn/s.png", nullptr); },
         [] { return ZubButtonItem::createSprite("btn/n.png", "btn/s.png", "btn/d.png", nullptr); }},
        {"createScale9Sprite", true, false,
         [] { return ZubButtonItem::createScale9Sprite("btn/n.png", nullptr); },
         [] { return ZubButtonItem::createScale9Sprite("btn/n.png", "btn/s.png", nullptr); },
         [] { return ZubButtonItem::createScale9Sprite("btn/n.png", "btn/s.png", "btn/d.png", nullptr); }},
        {"createWithSpriteFrame", false, true,
         [] { return ZubButtonItem::createWithSpriteFrame("n.png", nullptr); },
         [] { return ZubButtonItem::createWithSpriteFrame("n.png", "s.png", nullptr); },
         [] { return ZubButtonItem::createWithSpriteFrame("n.png", "s.png", "d.png", nullptr); }},
        {"createWithScale9Frame", true, true,
         [] { return ZubButtonItem::createWithScale9Frame("n.png", nullptr); },
         [] { return ZubButtonItem::createWithScale9Frame("n.png", "s.png", nullptr); },
         [] { return ZubButtonItem::createWithScale9Frame("n.png", "s.png", "d.png", nullptr); }},
    };
    return cases;
}

class ZubButtonItemTest : public button_test::ButtonTest {
protected:
    // The image shown while normal, selected and disabled, as "nsd".
    static std::string looks(ZubButtonItem* item) {
        // Walks the item through its states in a fixed order and leaves it enabled and unselected,
        // so the caller can go on using it. The selection is undone before disabling, so that the
        // third letter comes from the disabled state alone.
        std::string out = shown(item);
        item->selected();
        out += shown(item);
        item->unselected();
        item->setEnabled(false);
        out += shown(item);
        item->setEnabled(true);
        return out;
    }
};

TEST_F(ZubButtonItemTest, EachFamilyShowsOneImagePerState) {
    for (const FamilyCase& c : families()) {
        SCOPED_TRACE(c.name);
        ZubButtonItem* item = c.three();
        ASSERT_NE(item, nullptr);
        // Exactly one of the two background pointers is set, and which one depends on the family.
        EXPECT_EQ(item->scale9Sprite != nullptr, c.scale9);
        EXPECT_EQ(item->sprite != nullptr, !c.scale9);
        EXPECT_EQ(item->getContentSize(), Size(100.0f, 50.0f));
        EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(looks(item), "nsd");
        // With two names the disabled state borrows the selected image; with one name every state
        // shows the normal image.
        EXPECT_EQ(looks(c.two()), "nss");
        EXPECT_EQ(looks(c.one()), "nnn");
    }
}

TEST_F(ZubButtonItemTest, SetTextureKeepsTheKindAndShowsTheCurrentState) {
    ZubButtonItem* item = ZubButtonItem::createWithScale9Frame("n.png", nullptr);
    item->setTextureSize(Size(300.0f, 80.0f));
    item->setEnabled(false);
    // The item is disabled at this moment, so the new second image must appear at once, without
    // waiting for another state change.
    item->setTexture("s.png", "d.png");
    EXPECT_EQ(shown(item), "d");
    // A frame brings its own size; the button keeps the one it was stretched to.
    EXPECT_EQ(item->scale9Sprite->getContentSize(), Size(300.0f, 80.0f));
    item->setEnabled(true);
    // The first name has replaced the normal image, which shows up only after enabling.
    EXPECT_EQ(shown(item), "s");

    ZubButtonItem* files = ZubButtonItem::createSprite("btn/n.png", nullptr);
    files->setTexture("btn/d.png");
    EXPECT_EQ(shown(files), "d");
}

TEST_F(ZubButtonItemTest, TextureSizeStretchesTheBackgroundAroundTheAnchor) {
    for (bool scale9 : {true, false}) {
        ZubButtonItem* item = scale9 ? ZubButtonItem::create("btn/n.png", nullptr)
                                     : ZubButtonItem::createSprite("btn/n.png", nullptr);
        platform::Node* back = scale9 ? static_cast<platform::Node*>(item->scale9Sprite) : item->sprite;
        item->setTextureSize(Size(200.0f, 60.0f));
        EXPECT_EQ(item->getContentSize(), Size(200.0f, 60.0f));
        EXPECT_EQ(back->getContentSize(), Size(200.0f, 60.0f));
        // The background is placed at anchor times size: (0.5 x 200, 0.5 x 60) = (100, 30). With
        // the anchor (0, 1) below it moves to (0, 60), so the picture keeps covering the item's
        // own box.
        EXPECT_EQ(back->getPosition(), Vec2(100.0f, 30.0f));
        item->setAnchorPoint(Vec2(0.0f, 1.0f));
        EXPECT_EQ(back->getAnchorPoint(), Vec2(0.0f, 1.0f));
        EXPECT_EQ(back->getPosition(), Vec2(0.0f, 60.0f));
    }
    ZubButtonItem* item = ZubButtonItem::create("btn/n.png", nullptr);
    // The second argument sets the cap insets, the inner part that stretches, and must not disturb
    // the requested size.
    item->setTextureSize(Size(150.0f, 40.0f), platform::Rect(10.0f, 10.0f, 80.0f, 30.0f));
    EXPECT_EQ(item->scale9Sprite->getCapInsets(), platform::Rect(10.0f, 10.0f, 80.0f, 30.0f));
    EXPECT_EQ(item->scale9Sprite->getContentSize(), Size(150.0f, 40.0f));
}

TEST_F(ZubButtonItemTest, TitlesAndIconsArePlacedOnceAtTheCentre) {
    ZubButtonItem* item = ZubButtonItem::create("btn/n.png", nullptr);
    item->createLabel("OK", kFont, 10.0f, Color3B::YELLOW);
    item->createIcon("btn/icon.png");
    ASSERT_NE(item->label, nullptr);
    EXPECT_EQ(item->label->getString(), "OK");
    EXPECT_EQ(item->label->getColor(), Color3B::YELLOW);
    EXPECT_EQ(item->label->getPosition(), Vec2(50.0f, 25.0f));
    EXPECT_EQ(item->icon->getPosition(), Vec2(50.0f, 25.0f));
    EXPECT_EQ(item->icon->getContentSize(), Size(20.0f, 20.0f));
    item->setTextureSize(Size(300.0f, 100.0f));
    // The title was centred for the old size of 100 by 50 and does not follow a resize. Callers
    // that stretch a button should do so before adding titles, or move them afterwards.
    EXPECT_EQ(item->label->getPosition(), Vec2(50.0f, 25.0f));

    platform::Sprite* first = item->icon;
    // An empty name still makes an icon, of zero size. The earlier icon stays a child of the item;
    // only the pointer moves on to the new one.
    item->createIcon("");
    EXPECT_NE(item->icon, first);
    EXPECT_EQ(first->getParent(), item);
    EXPECT_EQ(item->icon->getContentSize(), Size::ZERO);
    // The new icon is centred on the size at the time of the call, 300 by 100.
    EXPECT_EQ(item->icon->getPosition(), Vec2(150.0f, 50.0f));

    const std::size_t children = item->getChildrenCount();
    item->createLabel2("x", "fonts/none.ttf", 10.0f, Color3B::WHITE);
    EXPECT_EQ(item->label2, nullptr);
    item->createLabel("x", "fonts/none.ttf", 10.0f, Color3B::WHITE);
    // A font that cannot be loaded sets the pointer to null, yet the first title remains in the
    // tree, as the unchanged child count shows.
    EXPECT_EQ(item->label, nullptr);
    EXPECT_EQ(item->getChildrenCount(), children);

    item->createLabel("sys", "", 12.0f, Color3B::WHITE);  // no font file: the system font
    ASSERT_NE(item->label, nullptr);
    EXPECT_EQ(item->label->getLabelType(), platform::Label::Type::SYSTEM_FONT);
}

TEST_F(ZubButtonItemTest, IconsComeFromFramesOrFilesAsAsked) {
    ZubButtonItem* frames = ZubButtonItem::createWithSpriteFrame("n.png", nullptr);
    // Without a flag, an item built from frames looks its icon up as a frame, and an item built
    // from files loads it as a file. The explicit calls and flags below override this in both
    // directions.
    frames->createIcon("icon.png");
    EXPECT_EQ(frames->icon->getSpriteFrameName(), "icon.png");
    frames->createIconNoneFrame("btn/icon.png");
    EXPECT_EQ(frames->icon->getFileName(), "btn/icon.png");
    frames->createIcon2("icon.png");
    EXPECT_EQ(frames->icon2->getSpriteFrameName(), "icon.png");
    frames->createIcon2("btn/icon.png", false);
    EXPECT_EQ(frames->icon2->getFileName(), "btn/icon.png");

    ZubButtonItem* files = ZubButtonItem::create("btn/n.png", nullptr);
    files->createIcon("icon.png", true);
    EXPECT_EQ(files->icon->getSpriteFrameName(), "icon.png");
    files->createIcon("btn/missing.png");
    // A missing file gives an empty icon instead of a null pointer, so callers can still position
    // it.
    EXPECT_EQ(files->icon->getContentSize(), Size::ZERO);
}

TEST_F(ZubButtonItemTest, EffectsAnimateBetweenTheStates) {
    ZubButtonItem* item = ZubButtonItem::create("btn/n.png", nullptr);
    scene()->addChild(item);
    // The arguments are a duration followed by the values for normal, selected and disabled; the
    // other effects follow the same order.
    item->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    item->actionOpacity(0.0f, 1.0f, 0.5f, 0.2f);
    item->actionColor(0.1f, Color3B::WHITE, Color3B::GRAY, Color3B::RED);
    item->actionMoved(0.1f, Vec2(10.0f, 10.0f), Vec2(10.0f, 5.0f), Vec2(0.0f, 0.0f));
    // Switching the move effect on places the item at its normal position at once, before any
    // frame has run.
    EXPECT_EQ(item->getPosition(), Vec2(10.0f, 10.0f));

    item->selected();
    stepFrames(3);
    // Three frames are less than the 0.1 s of the effect, so the scale is still on its way; three
    // more finish it.
    EXPECT_GT(item->getScale(), 0.9f);
    stepFrames(3);
    EXPECT_FLOAT_EQ(item->getScale(), 0.9f);
    // Opacity is given as a fraction and stored as a byte: 0.5 x 255 = 127.5 is cut to 127, and
    // 0.2 x 255 = 51 for the disabled state.
    EXPECT_EQ(item->getOpacity(), 127);
    EXPECT_EQ(item->getColor(), Color3B::GRAY);
    EXPECT_EQ(item->getPosition(), Vec2(10.0f, 5.0f));

    item->unselected();
    stepFrames(6);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(item->getOpacity(), 255);

    item->setEnabled(false);
    stepFrames(6);
    EXPECT_EQ(item->getColor(), Color3B::RED);
    EXPECT_EQ(item->getOpacity(), 51);
    // The item has one image for all states, so only the effects tell that it is disabled.
    EXPECT_EQ(shown(item), "n");
    item->setEnabled(true);
    stepFrames(6);
    EXPECT_EQ(item->getColor(), Color3B::WHITE);
}

TEST_F(ZubButtonItemTest, AStateChangeStopsEveryRunningAction) {
    ZubButtonItem* item = ZubButtonItem::create("btn/n.png", nullptr);
    scene()->addChild(item);
    item->runAction(platform::MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    item->selected();  // no effect on: the move goes on
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    item->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Starting an effect first stops what is running on the item, including the unrelated move.
    // Anyone who animates an item from outside loses that animation at the next state change.
    item->unselected();
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);  // the scale alone
}

TEST_F(ZubButtonItemTest, ALockedStateKeepsTheLookButClicks) {
    int clicks = 0;
    ZubButtonItem* item =
        ZubButtonItem::create("btn/n.png", "btn/s.png", "btn/d.png", [&](ZubButtonItem*) { ++clicks; });
    // A duration of zero would show the smaller scale straight away, so a scale still at 1 below
    // proves that the lock held.
    item->actionScale(0.0f, 1.0f, 0.5f, 1.0f);
    ZubButton* button = ZubButton::create(item, nullptr);
    scene()->addChild(button);
    item->stateLocked = true;

    // The container sits at the window centre and the item at the container's origin, so this
    // point hits the item.
    const Vec2 centre(375.0f, 667.0f);
    down(centre);
    stepFrames(2);
    EXPECT_EQ(shown(item), "n");
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    // The lock suppresses the selected flag too, so code that asks isSelected during a press gets
    // false here.
    EXPECT_FALSE(item->isSelected());
    up(centre);
    EXPECT_EQ(clicks, 1);

    item->setEnabled(false);
    // The enabled flag does change under the lock; only the look stays behind.
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(shown(item), "n");
    item->stateLocked = false;
    item->setEnabled(true);
    EXPECT_EQ(shown(item), "n");
}

TEST_F(ZubButtonItemTest, AMissingImageLeavesAnEmptyBackground) {
    std::vector<std::string> warnings;
    platform::Log::setSink([&](const platform::LogLine& line) { warnings.push_back(line.text); });
    ZubButtonItem* item = ZubButtonItem::create("btn/missing.png", nullptr);
    // A missing image must not make creation fail, since callers use the returned item without a
    // check.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size::ZERO);
    EXPECT_FALSE(warnings.empty());
    // The size comes from the item and not from the picture, so an item without an image can still
    // be given a touch area.
    item->setTextureSize(Size(40.0f, 40.0f));
    EXPECT_EQ(item->getContentSize(), Size(40.0f, 40.0f));
    EXPECT_NE(ZubButtonItem::createWithSpriteFrame("missing.png", nullptr), nullptr);
}

}  // namespace
