/*
 * Stacks the badge pictures on the node's origin and shows one by toggling visibility, with the
 * number drawn above them. create builds the badges and the number, while the ribbon waits for the
 * first setBonus and is then kept for reuse. A new node has all its badges visible, so setState
 * has to run to pick one.
 */
#include "ui/cells/gauge_num_node.h"

#include <new>
#include <string>

#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/button_look.h"

namespace {

struct GaugeBadgeLook {
    const char* file;
    float scale;
};

// Indexed by STATE, so the order must follow the enum; a new state needs an entry here and a
// larger badges array.
constexpr GaugeBadgeLook kGaugeBadges[] = {
    {"res/ui/mainquest/mainquest_stage_1.png", 2.2f},
    {"res/ui/mainquest/todo_stageclear_1.png", 2.65f},
    {"res/ui/mainquest/mainquest_stageclear_1.png", 2.4f},
};
constexpr int kGaugeNumZOrder = 10;

}  // namespace

GaugeNumNode* GaugeNumNode::create() {
    auto* node = new (std::nothrow) GaugeNumNode;
    if (!node) return nullptr;
    if (!node->initBadge()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool GaugeNumNode::initBadge() {
    if (!init()) return false;
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        platform::Sprite* badge = platform::Sprite::create(kGaugeBadges[i].file);
        // A missing picture becomes an empty sprite, which lets setState and setBonus use the
        // badges without null tests.
        if (!badge) badge = platform::Sprite::create();
        badge->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        badge->setScale(kGaugeBadges[i].scale);
        addChild(badge);
        badges[i] = badge;
    }
    numLabel = ZubNode::ZubLabel::createWithTTF("0", Language::CommonFont(), 34.0f);
    if (numLabel) {
        numLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        numLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        numLabel->setColor(button_look::kTextColor);
        numLabel->enableOutline(platform::Color4B::BLACK, 1);
        numLabel->setPosition(-2.0f, 4.0f);
        addChild(numLabel, kGaugeNumZOrder);
    }
    return true;
}

void GaugeNumNode::setState(STATE state) {
    // A value outside 0 to 2 matches no index and hides all three badges.
    for (std::size_t i = 0; i < badges.size(); ++i) badges[i]->setVisible(static_cast<int>(i) == state);
}

void GaugeNumNode::setNum(int number) {
    if (numLabel) numLabel->setString(std::to_string(number));
}

void GaugeNumNode::setBonus(const std::string& text) {
    if (!bonusBg) {
        bonusBg = platform::Sprite::create("res/ui/event/event_text_5.png");
        if (!bonusBg) bonusBg = platform::Sprite::create();
        bonusBg->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        const platform::Sprite* open = badges[STATE_OPEN];
        // Puts the ribbon's bottom edge 4 points above the open badge's top, whichever badge is
        // showing: a picture 50 points high at scale 2.2 reaches 55 up, so the ribbon starts at
        // 59.
        bonusBg->setPosition(0.0f, open->getContentSize().height * 0.5f * open->getScale() + 4.0f);
        addChild(bonusBg);
        bonusLabel = ZubNode::ZubLabel::createWithTTF("", Language::CommonFont(), 28.0f);
        if (bonusLabel) {
            const platform::Size& ribbon = bonusBg->getContentSize();
            bonusLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            bonusLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
            bonusLabel->setPosition(ribbon.width * 0.5f, ribbon.height * 0.6f);
            bonusLabel->setMaxScaleWidth(ribbon.width * 0.9f);
            bonusLabel->enableOutline(platform::Color4B::BLACK, 1);
            // As a child of the ribbon, the text is placed from the ribbon's lower left corner and
            // hides along with it.
            bonusBg->addChild(bonusLabel);
        }
    }
    bonusBg->setVisible(true);
    if (bonusLabel) bonusLabel->setString(text);
}

void GaugeNumNode::hideBonusBG() {
    if (bonusBg) bonusBg->setVisible(false);
}
