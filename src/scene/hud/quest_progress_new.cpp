/*
 * Shows a quest as a framed icon with a bar that stretches to fit its text. setInfo is the way in
 * for updates: it sets the texts, calls layOut to resize the bar and touch area, then picks the
 * done, looping or plain look. The glow on the icon is one skeleton shared by setDoneAnim,
 * setLoopAnim and clearAnim, with `animTag` recording which state it is in. Taps go to a separate
 * button laid over the box, which passes them to the callback stored by setCallback.
 */
#include "scene/hud/quest_progress_new.h"

#include <utility>

#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/hud/hud_parts.h"
#include "scene/hud/quest_npc_goal.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kQuestBoxPart = "QuestProgressNew";
constexpr const char* kQuestBoxSkeleton = "res/ui/effect/ingame_quest";
constexpr int kQuestBoxTopZ = 255;
constexpr float kQuestBoxScale = 1.2f;
constexpr float kQuestBoxTextureWidth = 140.0f;
constexpr float kQuestIconRestY = 10.0f;
constexpr float kQuestIconBobY = 15.0f;
constexpr float kQuestBoxPop = 0.1f;
// Values of `animTag`: no effect, the auto play loop, or the finished effect on `skeletonB`.
constexpr int kQuestAnimNone = 0;
constexpr int kQuestAnimLoop = 1;
constexpr int kQuestAnimDone = 2;
// Every animation of the box plays on this track.
constexpr int kQuestBoxTrack = 1;

platform::Color3B questBoxTitleColour(QuestProgressNew::TYPE type) {
    return type == QuestProgressNew::TYPE_MAIN ? platform::Color3B(172, 244, 88) : platform::Color3B(246, 206, 44);
}

void questBoxShadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    label->enableOutline(platform::Color4B::BLACK, 1);
}

}  // namespace

QuestProgressNew* QuestProgressNew::create(TYPE type) {
    auto* box = new QuestProgressNew;
    // Set before anything is built, because initUI chooses the icon, title colour, button tag and
    // icon movement by type.
    box->type = type;
    QuestProgressNew* made = initialisedNode(box);
    if (made != nullptr) made->initUI();
    return made;
}

void QuestProgressNew::initUI() {
    fold = false;
    iconBackground = hud_parts::frameSprite("battle_quest_icon_bg.png", kQuestBoxPart);
    setContentSize(iconBackground->getContentSize());
    const platform::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    iconBackground->setPosition(centre);
    iconBackground->setScale(kQuestBoxScale);
    // The high z order keeps the icon in front of the bar, whose right end starts behind the
    // icon's centre.
    addChild(iconBackground, kQuestBoxTopZ);
    questIcon = hud_parts::frameSprite(ZubUtils::format("battle_icon_quest_%d.png", type == TYPE_MAIN ? 0 : 1),
                                       kQuestBoxPart);
    questIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    questIcon->setPosition(iconBackground->getContentSize().width * 0.5f, kQuestIconRestY);
    iconBackground->addChild(questIcon);
    runIconAction(false);

    // The bar is only a background: its handler is empty and its touch is switched off, so that
    // `touchButton` alone receives taps.
    boxBackground = ZubNode::ZubSpriteButton::createWithScale9Frame("battle_quest_bg.png", [](ZubNode::ZubButtonItem*) {});
    // Without the bar the labels are not created either. setInfo, layOut and drawUI therefore test
    // `boxBackground` before using them.
    if (boxBackground == nullptr) return;
    boxBackground->setTextureSize(platform::Size(kQuestBoxTextureWidth, boxBackground->getContentSize().height));
    boxBackground->setTouchEnabled(false, false);
    boxBackground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    boxBackground->setPosition(centre);
    boxBackground->setScale(kQuestBoxScale);
    addChild(boxBackground);
    skeletonA = hud_parts::skeleton(kQuestBoxSkeleton, 1.0f, kQuestBoxPart);
    if (skeletonA != nullptr) {
        skeletonA->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        boxBackground->addChild(skeletonA);
    }

    // The stored callback is read at the moment of the tap, so setCallback may be called after the
    // box is built, or again later. An empty callback makes the tap do nothing.
    touchButton = ZubNode::ZubSpriteButton::createSprite("", [this](ZubNode::ZubButtonItem* sender) {
        if (callback) callback(sender);
    });
    if (touchButton != nullptr) {
        touchButton->setTag(type);
        touchButton->setContentSize(platform::Size(getContentSize().width + boxBackground->getContentSize().width,
                                                   getContentSize().height));
        touchButton->setPosition(iconBackground->getPosition());
        addChild(touchButton, kQuestBoxTopZ);
    }

    const platform::Size box = boxBackground->getContentSize();
    countLabel = hud_parts::label("", 20);
    questBoxShadowed(countLabel);
    countLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    countLabel->setPosition(box.width - getContentSize().width * 0.5f - 18.0f, box.height * 0.5f + 1.5f);
    boxBackground->addChild(countLabel);
    titleLabel = hud_parts::label("", 20);
    titleLabel->setColor(questBoxTitleColour(type));
    questBoxShadowed(titleLabel);
    titleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    // The title is placed from the count's left edge, so the count has to be positioned first
    // here, in layOut and in drawUI.
    titleLabel->setPosition(countLabel->getBoundingBox().getMinX() - 20.0f, box.height * 0.5f + 1.5f);
    boxBackground->addChild(titleLabel);
    skeletonB = hud_parts::skeleton(kQuestBoxSkeleton, 1.0f, kQuestBoxPart);
    if (skeletonB != nullptr) {
        skeletonB->setVisible(false);
        skeletonB->setPosition(getContentSize().width, 1.0f);
        iconBackground->addChild(skeletonB);
    }
}

void QuestProgressNew::setCallback(Callback callbackIn) { callback = std::move(callbackIn); }

// Sizes the bar from the texts, so both labels must hold their new strings before the call. With a
// count 40 wide, a title 120 wide and a frame 60 wide, the bar becomes 40 + 50 + 120 = 210. The
// count's right edge is then at 210 - 30 - 10 = 170 and its left at 130, and the title ends at 120
// and starts at 0.
void QuestProgressNew::layOut() {
    if (boxBackground == nullptr) return;
    const float countWidth = countLabel->getContentSize().width;
    // The content size leaves out the label's own scale, so the pop animation that setInfo has
    // just started does not change the measured width.
    const float titleWidth = titleLabel->getContentSize().width;
    boxBackground->setTextureSize(
        platform::Size(countWidth + 50.0f + titleWidth, boxBackground->getContentSize().height));
    const platform::Size bar = boxBackground->getContentSize();
    countLabel->setPosition(bar.width - getContentSize().width * 0.5f - 10.0f, bar.height * 0.5f);
    titleLabel->setPosition(countLabel->getBoundingBox().getMinX() - 10.0f, bar.height * 0.5f);
    if (skeletonA != nullptr) skeletonA->setPosition(countLabel->getBoundingBox().getMaxX() + countWidth + 50.0f, 0.0f);
    // The touch area follows the bar, so a tap anywhere on a long text still reaches the box.
    if (touchButton != nullptr && iconBackground != nullptr) {
        const platform::Size frame = iconBackground->getContentSize();
        // In the same example the area is 210 + 60 + 50 = 320 wide, and its centre moves 120 / 2 +
        // 40 = 100 to the left of the icon, over the bar.
        touchButton->setContentSize(platform::Size(bar.width + frame.width + 50.0f, bar.height + 10.0f));
        touchButton->setPosition(iconBackground->getPositionX() - (titleWidth * 0.5f + countWidth),
                                 iconBackground->getPositionY());
    }
}

// Only moves the title back beside the count; the bar and the touch area keep the size layOut gave
// them.
void QuestProgressNew::drawUI() {
    if (boxBackground == nullptr) return;
    titleLabel->setPosition(countLabel->getBoundingBox().getMinX() - 10.0f,
                            boxBackground->getContentSize().height * 0.5f);
}

// Runs the same callback as a tap, with the same button as sender, so the receiver can read the
// type from its tag.
void QuestProgressNew::startCallback() {
    if (callback) callback(touchButton);
}

void QuestProgressNew::setInfo(platform::Ref* quest, const std::string& text, int count, int target) {
    if (GameScene::getInstance() == nullptr || boxBackground == nullptr) return;
    // A finished quest is not drawn again, which spares its title the repeated pop. A different
    // quest passes and replaces it.
    if (done && quest == shownQuest) return;
    shownQuest = quest;
    std::string title = text;
    if (type == TYPE_MAIN) {
        if (const auto* main = dynamic_cast<const InfoMainQuest*>(quest)) {
            if (std::string goal = quest_npc_goal::text(*main); !goal.empty()) title = std::move(goal);
        }
    }
    // The hand-in text is cut like any other.
    title = hud_parts::shortTitle(title);
    titleLabel->setString(title);
    countLabel->setString(ZubUtils::format("%d/%d", count, target));
    titleLabel->stopAllActions();
    titleLabel->runAction(platform::Sequence::create(platform::ScaleTo::create(kQuestBoxPop, 1.1f),
                                                     platform::ScaleTo::create(kQuestBoxPop, 1.0f), nullptr));
    layOut();
    // A count equal to the target is enough, and 0 of 0 also counts as done.
    done = count >= target;
    if (skeletonA != nullptr) skeletonA->setAnimation(kQuestBoxTrack, done ? "animation_clear2" : "animation2", true);
    // Type gives 0 or 1 and a finished quest adds 2: a running main quest uses icon 0, a finished
    // normal one 1 + 2 = 3.
    const int iconIndex = (type == TYPE_MAIN ? 0 : 1) + (done ? 2 : 0);
    questIcon->setSpriteFrame(ZubUtils::format("battle_icon_quest_%d.png", iconIndex));
    // The finished look takes precedence over auto play, so the user's settings are not read for a
    // done quest. The icon's movement is left as it was.
    if (done) {
        setDoneAnim();
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    if (type == TYPE_NORMAL && user.getNormalQuestAutoEnabled()) {
        setLoopAnim();
        runIconAction(true);
    } else if (type == TYPE_MAIN && user.getMainQuestAutoEnabled()) {
        // The main box keeps the look its auto play gave it.
    } else {
        // With auto play off for this type, the glow is removed and a main quest's icon starts
        // bobbing again.
        clearAnim();
        runIconAction(false);
    }
}

void QuestProgressNew::setDoneAnim() {
    // Returning when the effect is already on lets it loop smoothly through repeated updates. The
    // test in setLoopAnim does the same.
    if (animTag == kQuestAnimDone || skeletonB == nullptr) return;
    animTag = kQuestAnimDone;
    skeletonB->setVisible(true);
    // Takes the previous effect off the shared track before the new one starts on it.
    skeletonB->clearTrack(kQuestBoxTrack);
    skeletonB->setAnimation(kQuestBoxTrack, "animation_clear", true);
}

void QuestProgressNew::setLoopAnim() {
    if (animTag == kQuestAnimLoop || skeletonB == nullptr) return;
    animTag = kQuestAnimLoop;
    skeletonB->setVisible(true);
    skeletonB->clearTrack(kQuestBoxTrack);
    skeletonB->setAnimation(kQuestBoxTrack, "animation", true);
}

void QuestProgressNew::clearAnim() {
    if (animTag == kQuestAnimNone || skeletonB == nullptr) return;
    animTag = kQuestAnimNone;
    skeletonB->clearTrack(kQuestBoxTrack);
    skeletonB->setVisible(false);
}

void QuestProgressNew::runIconAction(bool still) {
    questIcon->stopAllActions();
    // Stopping the movement can leave the icon anywhere between 10 and 15. It goes back to the
    // resting height so that it stands still there, or starts the next bob from there.
    questIcon->setPositionY(kQuestIconRestY);
    if (type != TYPE_MAIN || still) return;
    const float x = questIcon->getPositionX();
    // Half a second up to 15 and half a second down to 10, so each round ends where it began and
    // repeats without a jump.
    questIcon->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveTo::create(0.5f, platform::Vec2(x, kQuestIconBobY)),
                                   platform::MoveTo::create(0.5f, platform::Vec2(x, kQuestIconRestY)), nullptr)));
}
