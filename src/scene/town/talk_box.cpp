#include "scene/town/talk_box.h"

#include <string>

#include "platform/scene/scale9_sprite.h"

namespace {

constexpr float kTalkBoxWidth = 220.0f;
constexpr float kTalkBoxHeight = 90.0f;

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
    bubble = platform::Scale9Sprite::create("res/ui/common/common_talk_bg_" + std::to_string(kind) + ".png");
    if (bubble == nullptr) bubble = platform::Scale9Sprite::create();
    bubble->setContentSize(getContentSize());
    addChild(bubble);
    button = platform::Node::create();
    button->setContentSize(getContentSize());
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    addChild(button, 1);
    setVisible(false);
    return true;
}

void TalkBox::drawUI() { setVisible(true); }

void TalkBox::hide() { setVisible(false); }
