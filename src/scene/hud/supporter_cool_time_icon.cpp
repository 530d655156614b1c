#include "scene/hud/supporter_cool_time_icon.h"

#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_parts.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kPart = "Supporter icon";
constexpr std::uint8_t kCoolTimeOpacity = 150;

}  // namespace

SupporterCoolTimeIcon* SupporterCoolTimeIcon::create(Character* supporter, SupporterCoolTimeIcon* preview,
                                                     const Callback& onClick) {
    auto* icon = new SupporterCoolTimeIcon;
    if (!icon->initIcon(onClick)) {
        delete icon;
        return nullptr;
    }
    icon->preview = preview;
    icon->initUI(supporter);
    icon->scheduleUpdate();
    icon->autorelease();
    return icon;
}

bool SupporterCoolTimeIcon::initIcon(const Callback& onClick) {
    if (!init()) return false;
    face = hud_parts::frameSprite(GameManager::GetCharacterIconPath(0, ""), kPart);
    setContentSize(face->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    face->setAnchorPoint(platform::Vec2::ZERO);
    addChild(face);
    coolTime = ZubNode::ZubSprite::create();
    coolTime->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
    coolTime->setColor(platform::Color3B::BLACK);
    coolTime->setOpacity(kCoolTimeOpacity);
    coolTime->setContentSize(getContentSize());
    coolTime->setAnchorPoint(platform::Vec2::ZERO);
    addChild(coolTime, 1);
    activeMark = hud_parts::frameSprite("battle_character_select.png", kPart);
    activeMark->setAnchorPoint(platform::Vec2::ZERO);
    activeMark->setVisible(false);
    addChild(activeMark, 2);
    touch = ZubNode::ZubSpriteButton::create("", [onClick](ZubNode::ZubButtonItem*) {
        if (onClick) onClick();
    });
    if (touch != nullptr) {
        touch->setContentSize(getContentSize());
        touch->setAnchorPoint(platform::Vec2::ZERO);
        addChild(touch, 3);
    }
    return true;
}

void SupporterCoolTimeIcon::initUI(Character* character) {
    supporter = character;
    skillActive = false;
    activeMark->setVisible(false);
    const InfoCharacter* record = supporter != nullptr ? supporter->getInfo() : nullptr;
    const std::string frame = GameManager::GetCharacterIconPath(dynamic_cast<const InfoUnit*>(record));
    face->setSpriteFrame(frame);
    update(0.0f);
}

void SupporterCoolTimeIcon::show() {
    shown = true;
    setOpacity(255);
    setCascadeOpacityEnabled(true);
}

void SupporterCoolTimeIcon::hide() {
    shown = false;
    setCascadeOpacityEnabled(true);
    setOpacity(0);
}

void SupporterCoolTimeIcon::IsActivateSkill(bool active) {
    skillActive = active;
    activeMark->setVisible(active);
}

void SupporterCoolTimeIcon::startSkill() {
    skillActive = false;
    activeMark->setVisible(false);
    update(0.0f);
}

void SupporterCoolTimeIcon::update(float) {
    if (supporter == nullptr) {
        coolTime->setPercentage(0.0f);
        return;
    }
    const int skill = supporter->supporterSkillSlot;
    const float full = supporter->getSkillCooltime(skill);
    const float rest = supporter->getRestSkillCoolTime(skill);
    coolTime->setPercentage(full > 0.0f && rest > 0.0f ? rest / full * 100.0f : 0.0f);
}

SupporterCoolTimeIconPreview* SupporterCoolTimeIconPreview::create(const Callback& onClick) {
    auto* icon = new SupporterCoolTimeIconPreview;
    if (!icon->initIcon(onClick)) {
        delete icon;
        return nullptr;
    }
    icon->initUI(nullptr);
    icon->autorelease();
    return icon;
}

void SupporterCoolTimeIconPreview::pause() {
    paused = true;
    unscheduleUpdate();
}

void SupporterCoolTimeIconPreview::resume() {
    paused = false;
    scheduleUpdate();
}
