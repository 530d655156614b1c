// The HUD's own update: the once-a-second red dots and buff times, the chat line's cooldown, the
// lap-time box's place, the guide arrow; the buff icons' layout and pulse; the reward fly-in.
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/story/info_main_object.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/bezier_actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/quest_progress_new.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kHudOfficeField = 9;
constexpr float kBuffGap = 12.5f;
// The first two story quests are the tutorial's, where the arrow would only get in the way.
constexpr int kGuideArrowFirstQuest = 3;
// A share of the object's height, not a distance: an object 100 high gets the arrow aimed 80 above
// its position.
constexpr float kGuideArrowRaise = 0.8f;
constexpr int kFlyInInventoryButton = 3;
constexpr float kLapTimeBoxGap = 12.5f;

}  // namespace

// Buffs are numbered from 1 while the array starts at 0, so buff 1 reads slot 0. A number outside
// 1 to kBuffSlots gives null, as does an empty slot, so callers test the result.
platform::Sprite* GameSceneUI::getBuffIcon(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffOffIcons[static_cast<std::size_t>(buff - 1)] : nullptr;
}

platform::Label* GameSceneUI::getBuffLabel(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffLabels[static_cast<std::size_t>(buff - 1)] : nullptr;
}

// Works at two rates: the red dots, buff times and icon row about once a second, the chat
// cooldown, lap-time box and guide arrow on each call. Without a scene nothing advances, the timer
// included.
void GameSceneUI::updateHud(float dt) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    alarmTimer += dt;
    // Sixty frames of 1/60 s may add up to a hair under a second.
    if (alarmTimer + 1e-4f >= 1.0f && scene->getCurrentFieldType() != kHudOfficeField) {
        // The timer goes on growing while the office field is current and is not reset there, so
        // the first call after leaving that field refreshes at once.
        alarmTimer = 0.0f;
        refreshMenuAlarms();
        drawTopAlarm();
        const Battle* battle = scene->getBattle();
        const bool lapTime = battle != nullptr && battle->getIsLapTimeNow();
        // During lap time or in the pub the icons and labels keep the visibility they had; the
        // layout below still runs. No battle counts as no lap time.
        if (!lapTime && !scene->isPub()) {
            const UserInfo& user = UserInfo::getInstance();
            for (int k = 1; k <= kBuffSlots; ++k) {
                platform::Sprite* icon = getBuffIcon(k);
                platform::Label* label = getBuffLabel(k);
                if (icon == nullptr) continue;
                const int left = user.getBuffTime(k);
                const bool shown = left >= 1;
                icon->setVisible(shown);
                // The time label is missing when its font could not be had; the icon still shows.
                if (label == nullptr) continue;
                label->setVisible(shown);
                if (shown) label->setString(ZubUtils::convertNumberToTime(left, ZubUtils::FORM_MINUTES));
            }
        }
        // Comes after the loop because the layout leaves out hidden icons, so this second's
        // visibility has to be set first.
        setBuffPosition();
    }
    // The floor at zero absorbs the last step: 0.01 left and a frame of 0.016 give 0, not a
    // negative rest.
    if (chatCooldown > 0.0f) chatCooldown = std::max(0.0f, chatCooldown - dt);
    placeLapTimeBox();
    steerGuideArrow();
}

// The button hangs below the normal quest box while that is visible and below the main quest box
// otherwise, so it has to be placed again whenever either changes; doing it on each update covers
// that.
void GameSceneUI::placeLapTimeBox() {
    if (lapTimeButton == nullptr) return;
    const platform::Node* under = normalQuestBox != nullptr && normalQuestBox->isVisible()
                                      ? static_cast<const platform::Node*>(normalQuestBox)
                                      : static_cast<const platform::Node*>(mainQuestBox);
    if (under == nullptr) return;
    const platform::Rect box = under->getBoundingBox();
    lapTimeButton->setPosition(box.getMidX(), box.getMinY() - kLapTimeBoxGap);
}

// Shows the arrow above the main object while that object carries its target marker. When that
// spot lies outside the free area between the HUD's bars, the arrow stops at the area's border and
// is turned by the line from the leader.
void GameSceneUI::steerGuideArrow() {
    GameScene* scene = GameScene::getInstance();
    CellMainObject* object = scene != nullptr ? scene->getMainObject() : nullptr;
    const platform::SkeletonAnimation* marker = object != nullptr ? object->getMarker() : nullptr;
    const InfoMainObject* info = object != nullptr ? object->getInfo() : nullptr;
    // The order matters, as each test guards the ones after it. A null scene makes object null,
    // and a null object makes marker and info null, so one false value covers all the missing
    // pieces. The parent is required because the position is converted through it below.
    const bool pointed = object != nullptr && object->isVisible() && object->getParent() != nullptr &&
                         marker != nullptr && marker->isVisible() && marker->getTag() == CellMainObject::kMarkerTarget &&
                         info != nullptr && info->getQuestIdx() >= kGuideArrowFirstQuest;
    if (tutorialArrow == nullptr) return;
    if (!pointed) {
        tutorialArrow->setVisible(false);
        return;
    }
    // The object's position is in its parent's space, while the limits below are screen measures,
    // so it is converted before they are compared.
    platform::Vec2 position = object->getParent()->convertToWorldSpace(object->getPosition());
    position.y += kGuideArrowRaise * object->getContentSize().height;
    // Kept from before the limits are applied; a difference afterwards is how the code knows that
    // the spot was out of the free area.
    const platform::Vec2 wanted = position;
    const float bottom = bottomBarHeight();
    const float top = visibleSize.height - topBarHeight();
    position.x = std::clamp(position.x, 0.0f, visibleSize.width);
    // Written with min and max rather than clamp, which needs its low bound not to exceed its high
    // one. Should the bars ever overlap, the bottom bar's edge wins.
    position.y = std::max(bottom, std::min(position.y, top));
    float rotation = 0.0f;
    if (position != wanted) {
        // The scene cannot be null here: pointed requires an object, and the object came from the
        // scene.
        const Character* leader = scene->getLeaderCharacter();
        const platform::Vec2 from = leader != nullptr && leader->getParent() != nullptr
                                        ? leader->getParent()->convertToWorldSpace(leader->getPosition())
                                        : position;
        rotation = ZubUtils::getRotate(from, position, true) + 180.0f;
    }
    // Its loop was started with the HUD; the frames only show, move and turn it.
    tutorialArrow->setVisible(true);
    tutorialArrow->setPosition(position);
    tutorialArrow->setRotation(rotation);
}

// Restarts the reward sprite's flight from the upper middle of the screen and pulses the inventory
// button's icon when the curve ends. It may be called while a flight is running, since everything
// the actions change is set back first.
void GameSceneUI::showMailboxEffect() {
    if (mailFlySprite == nullptr) return;
    const platform::Vec2 start(0.5f * visibleSize.width, 0.6f * visibleSize.height);
    // Stopped before the values are set, or a running scale or fade would overwrite them. The fade
    // at the end of a flight leaves the sprite transparent, hence the full opacity below.
    mailFlySprite->stopAllActions();
    mailFlySprite->setVisible(true);
    mailFlySprite->setScale(2.0f);
    mailFlySprite->setOpacity(255);
    mailFlySprite->setPosition(start);
    ZubNode::ZubButtonItem* inventory = getBottomMenuButton(kFlyInInventoryButton);
    platform::Vec2 target = start;
    if (inventory != nullptr && inventory->getParent() != nullptr && mailFlySprite->getParent() != nullptr) {
        const platform::Rect box = inventory->getBoundingBox();
        // The button and the sprite can have different parents, so the button's centre goes
        // through world space into the space the sprite is moved in. Without a button the target
        // stays at the start point.
        target = mailFlySprite->getParent()->convertToNodeSpace(
            inventory->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY())));
    }
    const platform::BezierConfig curve{start, platform::Vec2(target.x + 200.0f, target.y),
                                       platform::Vec2(target.x + 20.0f, target.y + 20.0f)};
    auto pulse = [this]() {
        // Looked up again when the flight ends instead of keeping the pointer from above, so a
        // button that has gone by then is noticed.
        ZubNode::ZubButtonItem* button = getBottomMenuButton(kFlyInInventoryButton);
        platform::Sprite* icon = button != nullptr ? button->icon : nullptr;
        if (icon == nullptr) return;
        // The pulse returns to the scale found here: an icon at 1.0 grows to 1.3 and is back at
        // 1.0 after 0.2 seconds.
        const float scale = icon->getScale();
        icon->stopAllActions();
        icon->runAction(platform::Sequence::create(platform::ScaleTo::create(0.1f, scale + 0.3f),
                                                   platform::ScaleTo::create(0.1f, scale), nullptr));
    };
    // The two sequences run side by side. Scaling takes 0.05 + 0.55 = 0.6 seconds, the same as the
    // curve, so the fade and the icon's pulse both begin when the movement ends.
    mailFlySprite->runAction(platform::Spawn::create(
        platform::Sequence::create(platform::ScaleTo::create(0.05f, 2.2f), platform::ScaleTo::create(0.55f, 0.5f),
                                   platform::FadeOut::create(0.05f), nullptr),
        platform::Sequence::create(platform::EaseIn::create(platform::BezierTo::create(0.6f, curve), 0.3f),
                                   platform::CallFunc::create(pulse), nullptr)));
}

// Lays the buff icons out in a row going left from the field buttons. A hidden icon is passed over
// and leaves no hole, so this has to run again after visibility changes.
void GameSceneUI::setBuffPosition() {
    if (dailyBuffBackground == nullptr) return;
    platform::Node* anchor = fieldButtons[0];
    // The highest-numbered visible button wins; button 0 is the fallback and is taken without a
    // look at its visibility.
    for (int i = 5; i >= 1; --i) {
        platform::Node* button = fieldButtons[static_cast<std::size_t>(i)];
        if (button != nullptr && button->isVisible()) {
            anchor = button;
            break;
        }
    }
    if (anchor != nullptr) {
        const platform::Rect box = anchor->getBoundingBox();
        dailyBuffBackground->setPosition(box.getMinX() - kBuffGap, box.getMinY());
    }
    platform::Node* before = dailyBuffBackground;
    for (platform::Sprite* icon : buffOffIcons) {
        if (icon == nullptr || !icon->isVisible()) continue;
        // Read after the previous node has been moved, so each place builds on the last: a left
        // edge at 800 puts the next icon at 787.5.
        const platform::Rect box = before->getBoundingBox();
        icon->setPosition(box.getMinX() - kBuffGap, box.getMinY());
        before = icon;
    }
}

// Grows a visible icon to double size in 0.8 seconds and brings it back in 0.4. Stopping the old
// run and setting the scale to 1 lets a repeated call start from the normal size.
void GameSceneUI::playBuffScaleAnimation(int buff) {
    platform::Sprite* icon = getBuffIcon(buff);
    if (icon == nullptr || !icon->isVisible()) return;
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->runAction(platform::Sequence::create(platform::EaseOut::create(platform::ScaleTo::create(0.8f, 2.0f), 5.0f),
                                               platform::EaseOut::create(platform::ScaleTo::create(0.4f, 1.0f), 5.0f),
                                               nullptr));
}
