// The HUD's own update: the once-a-second red dots and buff times, the chat line's cooldown; the
// buff icons' layout and pulse; the two red dots of the top bar.
#include <algorithm>

#include "battle/battle.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBuffPart = "HUD buffs";
constexpr int kOfficeField = 9;
constexpr float kBuffGap = 12.5f;
constexpr int kBuffZ = 40;

}  // namespace

void GameSceneUI::setMailAlarm(bool on) {
    if (on) UserInfo::getInstance().setExistGift(1);
    mailAlarm = on;
}

void GameSceneUI::initBuffIcons() {
    dailyBuffBackground = hud_parts::frameSprite("battle_buff_dailybg.png", kBuffPart);
    dailyBuffBackground->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    addChild(dailyBuffBackground, kBuffZ);
    for (int k = 1; k <= kBuffSlots; ++k) {
        platform::Sprite* icon = hud_parts::frameSprite(ZubUtils::format("battle_buff_%d.png", k), kBuffPart);
        icon->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        icon->setVisible(false);
        addChild(icon, kBuffZ);
        ZubNode::ZubLabel* label = hud_parts::label("", 16);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        label->setPosition(icon->getContentSize().width * 0.5f, 0.0f);
        label->setVisible(false);
        icon->addChild(label);
        buffIcons[static_cast<std::size_t>(k - 1)] = icon;
        buffLabels[static_cast<std::size_t>(k - 1)] = label;
    }
    setBuffPosition();
}

platform::Sprite* GameSceneUI::getBuffIcon(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffIcons[static_cast<std::size_t>(buff - 1)] : nullptr;
}

ZubNode::ZubLabel* GameSceneUI::getBuffLabel(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffLabels[static_cast<std::size_t>(buff - 1)] : nullptr;
}

void GameSceneUI::updateHud(float dt) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    alarmTimer += dt;
    // Sixty frames of 1/60 s may add up to a hair under a second.
    if (alarmTimer + 1e-4f >= 1.0f && scene->getCurrentFieldType() != kOfficeField) {
        alarmTimer = 0.0f;
        const Battle* battle = scene->getBattle();
        const bool lapTime = battle != nullptr && battle->getIsLapTimeNow();
        if (!lapTime && !scene->isPub()) {
            const UserInfo& user = UserInfo::getInstance();
            for (int k = 1; k <= kBuffSlots; ++k) {
                platform::Sprite* icon = getBuffIcon(k);
                ZubNode::ZubLabel* label = getBuffLabel(k);
                if (icon == nullptr || label == nullptr) continue;
                const int left = user.getBuffTime(k);
                const bool shown = left >= 1;
                icon->setVisible(shown);
                label->setVisible(shown);
                if (shown) label->setString(ZubUtils::convertNumberToTime(left, ZubUtils::FORM_MINUTES));
            }
        }
        setBuffPosition();
    }
    if (chatCooldown > 0.0f) chatCooldown = std::max(0.0f, chatCooldown - dt);
}

void GameSceneUI::setBuffPosition() {
    if (dailyBuffBackground == nullptr) return;
    platform::Node* anchor = fieldButtons[0];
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
    for (platform::Sprite* icon : buffIcons) {
        if (icon == nullptr || !icon->isVisible()) continue;
        const platform::Rect box = before->getBoundingBox();
        icon->setPosition(box.getMinX() - kBuffGap, box.getMinY());
        before = icon;
    }
}

void GameSceneUI::playBuffScaleAnimation(int buff) {
    platform::Sprite* icon = getBuffIcon(buff);
    if (icon == nullptr || !icon->isVisible()) return;
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->runAction(platform::Sequence::create(platform::EaseOut::create(platform::ScaleTo::create(0.8f, 2.0f), 5.0f),
                                               platform::EaseOut::create(platform::ScaleTo::create(0.4f, 1.0f), 5.0f),
                                               nullptr));
}
