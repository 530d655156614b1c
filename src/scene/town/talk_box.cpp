#include "scene/town/talk_box.h"

#include <string>

#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr float kTalkBoxWidth = 220.0f;
constexpr float kTalkBoxHeight = 90.0f;
constexpr float kTalkBoxTapScale = 1.2f;

}  // namespace

TalkBox* TalkBox::create(int kind) {
    auto* box = new TalkBox;
    if (!box->init(kind)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool TalkBox::init(int bubbleKind) {
    if (!Node::init()) return false;
    kind = bubbleKind;
    setContentSize(platform::Size(kTalkBoxWidth, kTalkBoxHeight));
    button = ZubNode::ZubSpriteButton::createScale9Sprite("res/ui/common/common_btn_9.png",
                                                          [this](ZubNode::ZubButtonItem*) { onClick(); });
    // A build without the picture still gets a tap area the size of the box.
    platform::Size tapSize = button->getContentSize();
    if (tapSize.width <= 0.0f || tapSize.height <= 0.0f) tapSize = getContentSize();
    button->setTextureSize(platform::Size(tapSize.width * kTalkBoxTapScale, tapSize.height * kTalkBoxTapScale));
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->setPosition(0.5f * kTalkBoxWidth, 0.5f * kTalkBoxHeight);
    button->touchBeganListener = [this](ZubNode::ZubButtonItem*) { cbButton(); };
    button->setOpacity(0);
    button->setName("talkBoxButton");
    addChild(button);
    // The icon file may be missing from a build; an empty node then keeps its place and children.
    platform::SkeletonAnimation* skeleton =
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/icon_touch.json", "res/ui/effect/icon_touch.atlas");
    icon = skeleton;
    if (icon == nullptr) icon = platform::Node::create();
    icon->setScale(1.0f);
    icon->setPosition(0.5f * kTalkBoxWidth, 0.5f * kTalkBoxHeight);
    icon->setCascadeColorEnabled(true);
    addChild(icon, 1);
    lockMark = platform::Sprite::create("res/ui/common/common_icon_lock_1.png");
    if (lockMark == nullptr) lockMark = platform::Sprite::create();
    lockMark->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    lockMark->setVisible(false);
    icon->addChild(lockMark);
    setVisible(false);
    return true;
}

void TalkBox::hide() {
    setVisible(false);
    // A town NPC is found again each time its box is drawn; the other owners stay.
    if (kind == kTownNpcKind) owner = nullptr;
}

platform::Node* TalkBox::getButton() const { return button; }
