/*
 * Builds a plate with an icon, a title and a number that can be set at once or counted up.
 * setAniPoint stores the range and shows the first value, then after a delay starts update, which
 * advances the number each frame until settle stops it. setSkip jumps to the end from any stage.
 * The number's text is set before placePoint runs, because the icon's place depends on the label's
 * width.
 */
#include "battle/cell_pet_dungeon_point.h"

#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPlatePicture = "res/ui/arena_battle/arena_battle_result_textbg.png";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kPlateWidth = 360.0f;
constexpr float kPlateHeight = 100.0f;
constexpr float kIconGap = 35.0f;
constexpr float kSettleTime = 0.2f;
const platform::Color3B kCountingColour(172, 244, 88);
const platform::Color3B kSettledColour(247, 245, 235);
const platform::Color3B kTitleColour(246, 206, 44);

ZubNode::ZubLabel* cellLabel(const std::string& text, float size) {
    // Falls back to the system font when the font file gives no label.
    if (ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, kFont, size)) return made;
    return ZubNode::ZubLabel::createWithSystemFont(text, "", size);
}

}  // namespace

CellPetDungeonPoint* CellPetDungeonPoint::create() { return initialisedNode(new CellPetDungeonPoint); }

bool CellPetDungeonPoint::init() {
    if (!Node::init()) return false;
    plate = platform::Scale9Sprite::create(kPlatePicture);
    if (plate == nullptr) {
        platform::Log::info(std::string("point cell: no plate picture ") + kPlatePicture);
        // An empty plate stands in for a missing picture, since the icon and the labels are all
        // attached to it.
        plate = platform::Scale9Sprite::create();
    }
    plate->setContentSize({kPlateWidth, kPlateHeight});
    plate->setPosition(0, 0);
    addChild(plate);

    // Shown from the start, empty: the number stands beside it even before a picture is set.
    icon = platform::Sprite::create();
    icon->setPosition(0, 0.49f * kPlateHeight);
    icon->setScale(1.0f);
    plate->addChild(icon);

    countLabel = cellLabel("x0", 20.0f);
    countLabel->setColor(kCountingColour);
    countLabel->enableShadow(platform::Color4B::BLACK, {0.0f, -2.0f}, 0);
    countLabel->enableOutline(platform::Color4B::BLACK, 1);
    countLabel->setPosition(10, 15);
    countLabel->setVisible(false);
    plate->addChild(countLabel);

    pointLabel = cellLabel("0", 40.0f);
    pointLabel->setPosition(kPlateWidth * 0.5f, kPlateHeight * 0.5f);
    plate->addChild(pointLabel);

    titleLabel = cellLabel(Language::Lang("common_1496"), 18.0f);
    titleLabel->setColor(kTitleColour);
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, {0.0f, -2.0f}, 0);
    titleLabel->setPosition(kPlateWidth * 0.5f, kPlateHeight + 5.0f);
    plate->addChild(titleLabel);
    return true;
}

void CellPetDungeonPoint::setText(const std::string& text) { titleLabel->setString(text); }

void CellPetDungeonPoint::setIconPoint(const std::string& text) { countLabel->setString(text); }

void CellPetDungeonPoint::setIcon(const std::string& name, float scale, bool fromSpriteFrame) {
    if (fromSpriteFrame) {
        icon->setSpriteFrame(name);
    } else {
        icon->setTexture(name);
    }
    icon->setScale(scale);
    // Done after the picture is set, because the setting belongs to the texture now in use. It
    // turns off smoothing, so a scaled icon keeps hard pixel edges.
    if (platform::Texture2D* texture = icon->getTexture()) texture->setAliasTexParameters();
}

// Rounds to a whole number and, if asked, groups the digits: 1234567.4 becomes 1,234,567. The
// ungrouped digits are kept in pointText only when grouping is on.
std::string CellPetDungeonPoint::numberText(double value, bool comma) {
    std::string text = ZubUtils::format("%.0f", value);
    if (!comma) return text;
    pointText = text;
    return ZubUtils::addCommaToString(pointText, 3, ',');
}

// Centres the number when the icon is hidden, otherwise shifts it slightly right. With followIcon
// the icon keeps its gap from the number's left edge: a label 100 wide centred at 190.8 starts at
// 140.8, so the icon goes to 105.8.
void CellPetDungeonPoint::placePoint(bool followIcon) {
    if (!icon->isVisible()) {
        pointLabel->setPosition(kPlateWidth * 0.5f, kPlateHeight * 0.5f);
        return;
    }
    pointLabel->setPosition(kPlateWidth * 0.53f, kPlateHeight * 0.5f);
    if (followIcon) {
        const float left = pointLabel->getPositionX() - pointLabel->getContentSize().width * 0.5f;
        icon->setPosition(left - kIconGap, kPlateHeight * 0.5f);
    }
}

void CellPetDungeonPoint::setPoint(const std::string& text, bool comma) {
    std::string shown = text;
    if (comma) shown = ZubUtils::addCommaToString(shown, 3, ',');
    pointLabel->setString(shown);
    placePoint(false);
}

void CellPetDungeonPoint::setAniPoint(double from, double to, float duration, bool comma) {
    currentValue = startValue = from;
    targetValue = to;
    countDuration = duration;
    useComma = comma;
    // A duration of zero or less shows the target immediately; it also keeps update from dividing
    // by zero.
    if (duration <= 0.0f) {
        setSkip();
        return;
    }
    pointLabel->setString(numberText(from, comma));
    placePoint(false);
    // Removes a delayed start still pending from an earlier call, so only the newest one fires.
    pointLabel->stopAllActions();
    pointLabel->runAction(platform::Sequence::create(platform::DelayTime::create(kStartDelay),
                                                     platform::CallFunc::create([this] {
                                                         pointLabel->setColor(kCountingColour);
                                                         scheduleUpdate();
                                                     })));
}

void CellPetDungeonPoint::update(float dt) {
    // Moves at a constant rate: from 0 to 100 over 2 seconds, a frame of 0.5 seconds adds 25.
    currentValue += (targetValue - startValue) / countDuration * dt;
    // Clamps an overshoot to the exact target. A target at or below the start settles on the first
    // frame, so the number never counts down.
    if (currentValue >= targetValue || targetValue <= startValue) {
        currentValue = targetValue;
        settle();
    } else {
        pointLabel->setString(numberText(currentValue, useComma));
    }
    // The label's width changes as digits are added, so the icon is placed again after each new
    // text.
    placePoint(true);
}

void CellPetDungeonPoint::settle() {
    pointLabel->setString(numberText(targetValue, useComma));
    unscheduleUpdate();
    pointLabel->runAction(platform::ScaleTo::create(kSettleTime, 1.0f));
    pointLabel->setColor(kSettledColour);
}

void CellPetDungeonPoint::setSkip() {
    unscheduleUpdate();
    pointLabel->stopAllActions();
    // Set directly, because stopping the actions may have cut off the scaling begun in settle.
    pointLabel->setScale(1.0f);
    pointLabel->setColor(kSettledColour);
    pointLabel->setString(numberText(targetValue, true));
}
