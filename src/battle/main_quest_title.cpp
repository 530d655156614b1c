/*
 * Builds and switches a quest strip made of three stacked children: background at the bottom, icon
 * above it, text on top. init must succeed before the title is set, since the setter uses the
 * children unchecked. One strip can be switched between the current and the finished look any
 * number of times, and showing or hiding leaves its text and look alone.
 */
#include "battle/main_quest_title.h"

#include "platform/actions/fade_actions.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "toolkit/zub_label.h"

namespace {

constexpr const char* kTitleFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kCurrentIcon = "res/ui/common/common_arrow_5.png";
constexpr const char* kFinishedIcon = "battle_quest_check.png";

}  // namespace

MainQuestTitle* MainQuestTitle::create() { return initialisedNode(new MainQuestTitle); }

bool MainQuestTitle::init() {
    if (!Node::init()) return false;
    background = platform::Scale9Sprite::create("res/ui/common/common_text_bg_1.png");
    // A missing image gives an empty background, so the size and opacity calls still have an
    // object to act on.
    if (background == nullptr) background = platform::Scale9Sprite::create();
    background->setContentSize(platform::Size(kWidth, kHeight));
    background->setPosition(0.0f, 0.0f);
    addChild(background);
    icon = platform::Sprite::create(kCurrentIcon);
    if (icon == nullptr) icon = platform::Sprite::create();
    // The children are placed around the node's origin, so the icon sits at x = -0.4 * 644 =
    // -257.6, near the left end.
    icon->setPosition(-0.4f * kWidth, 0.0f);
    addChild(icon, 1);
    titleLabel = ZubNode::ZubLabel::createWithTTF("Title", kTitleFont, 24);
    if (titleLabel == nullptr) titleLabel = ZubNode::ZubLabel::createWithSystemFont("Title", kTitleFont, 24);
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->setPosition(0.0f, 0.0f);
    addChild(titleLabel, 2);
    return true;
}

void MainQuestTitle::setMainQuestTitle(const std::string& text, bool isCurrent) {
    titleLabel->setString(text);
    if (isCurrent) {
        background->setOpacity(127);
        icon->setTexture(kCurrentIcon);
        titleLabel->setColor(platform::Color3B(172, 244, 88));
    } else {
        background->setOpacity(76);
        // Without the frame in the cache the icon keeps the picture it had.
        if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(kFinishedIcon) != nullptr)
            icon->setSpriteFrame(kFinishedIcon);
        titleLabel->setColor(platform::Color3B(217, 214, 198));
    }
}

void MainQuestTitle::showMainQuestTitle() {
    // The fade runs on this node alone; cascading carries it to the three children.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setVisible(true);
    runAction(platform::FadeIn::create(1.0f));
}

void MainQuestTitle::hideMainQuestTitle() {
    // Ends a fade still running; the next show starts again from opacity 0.
    stopAllActions();
    setVisible(false);
}
