/*
 * Draws the status buttons of heroes and creatures by copying, frame by frame, what the actor and
 * its HpBar show. create runs initUI, which calls initParts for the shared children before adding
 * its own; that has to happen before setCharacter, which uses those children unchecked.
 * setCharacter resets the marks, binds the actor and schedules update, which calls the virtual
 * redraw; showFace and showEmpty supply the parts that differ by kind. lastHp and lastAggroCount
 * remember earlier values, so a hit flashes once and the aggro label is rewritten on change.
 */
#include "scene/hud/character_status_item.h"

#include <string>

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "battle/units/u159_bugranger.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/hud_parts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kStatusPart = "Status item";
constexpr float kFieldImageScale = 1.32f;
constexpr float kArenaImageScale = 1.6f;
constexpr int kMarkZ = 10;
constexpr int kClassIconZ = 11;
constexpr int kLeaderFrameZ = 12;
constexpr float kLabelSize = 24.0f;
constexpr float kAmmoLabelSize = 16.0f;
constexpr float kLowHealth = 0.3f;
constexpr int kAmmoHero = 159;
const platform::Color3B kWounded(200, 75, 75);
const platform::Color3B kDead(100, 100, 100);
const platform::Color3B kEffectShade(20, 20, 20);
const platform::Color3B kAmmoText(251, 195, 0);

ZubNode::ZubSprite* gauge(const std::string& frame, int type) {
    ZubNode::ZubSprite* made = ZubNode::ZubSprite::createWithSpriteFrameName(frame);
    // An empty sprite stands in when none can be made from the frame, so callers can use the
    // result without a null test.
    if (made == nullptr) made = ZubNode::ZubSprite::create();
    made->setProgressType(type);
    made->setPercentage(0.0f);
    return made;
}

ZubNode::ZubLabel* outlinedStatus(const std::string& text, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* made = hud_parts::label(text, size);
    made->setColor(colour);
    made->enableOutline(platform::Color4B::BLACK, 1);
    return made;
}

// Alive in every state but none, death and respawn.
bool alive(const Character* actor) {
    const CharacterNode::STATE state = actor->getState();
    return state != CharacterNode::STATE_NONE && state != CharacterNode::STATE_DIE &&
           state != CharacterNode::STATE_RESPAWN;
}

}  // namespace

// The health bar and its gauges hang under the face, so they are placed in its unscaled
// coordinates and grow with it. Marks such as the class icon are children of the button and use
// its enlarged size: at a scale of 1.32 a 100-wide button becomes 132 wide.
void ActorStatusItem::initParts(float imageScale) {
    platform::Node* face = image();
    const platform::Size imageSize = face != nullptr ? face->getContentSize() : platform::Size();
    if (face != nullptr) face->setScale(imageScale);
    setContentSize(platform::Size(getContentSize().width * imageScale, getContentSize().height * imageScale));
    actor.reset();
    const platform::Size size = getContentSize();

    hpBackground = hud_parts::frameSprite("battle_character_face_hp_bg.png", kStatusPart);
    hpBackground->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    hpBackground->setPosition(imageSize.width / 2.0f, 8.0f);
    if (face != nullptr) face->addChild(hpBackground);

    hpGauge = gauge("battle_character_face_hp_1.png", ZubNode::ZubSprite::TYPE_BAR);
    shieldGauge = gauge("battle_character_face_hp_3.png", ZubNode::ZubSprite::TYPE_BAR);
    hpDamageGauge = gauge("battle_character_face_hp_damage.png", ZubNode::ZubSprite::TYPE_BAR);
    hpGauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    hpGauge->setPosition(2.0f, 7.0f);
    hpBackground->addChild(hpGauge);
    // Both sit inside the health gauge, so drawGauges can slide them along its length, and hiding
    // hpBackground hides them too.
    for (ZubNode::ZubSprite* inner : {hpDamageGauge, shieldGauge}) {
        inner->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        inner->setPosition(0.0f, hpGauge->getContentSize().height / 2.0f);
        hpGauge->addChild(inner);
    }

    hitFlash = hud_parts::frameSprite("ui_white.png", kStatusPart);
    if (face != nullptr) {
        hitFlash->setPosition(face->getPosition());
        hitFlash->setAnchorPoint(face->getAnchorPoint());
        hitFlash->setScale(face->getScaleX(), face->getScaleY());
    }
    hitFlash->setOpacity(0);
    addChild(hitFlash, kMarkZ);

    aggroIcon = hud_parts::frameSprite("battle_aggro.png", kStatusPart);
    aggroIcon->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    aggroIcon->setPosition(size.width / 2.0f, size.height - 1.5f);
    aggroIcon->setVisible(false);
    // A larger face gets a smaller mark: 1 / 1.6 = 0.625 at the arena scale against about 0.76 at
    // 1.32.
    aggroIcon->setScale(1.0f / imageScale);
    addChild(aggroIcon, kMarkZ);

    classIcon = platform::Sprite::create();
    classIcon->setScale(0.58f);
    classIcon->setPosition(8.0f, size.height - 8.0f);
    addChild(classIcon, kClassIconZ);

    leaderFrame = hud_parts::frameSprite("battle_character_select.png", kStatusPart);
    if (face != nullptr) {
        leaderFrame->setPosition(face->getPosition());
        leaderFrame->setAnchorPoint(face->getAnchorPoint());
    }
    leaderFrame->setVisible(false);
    addChild(leaderFrame, kLeaderFrameZ);

    respawnLabel = outlinedStatus("", kLabelSize, hud_parts::kWarning);
    respawnLabel->setPosition(size.width / 2.0f, 24.0f);
    respawnLabel->setVisible(false);
    addChild(respawnLabel);
    aggroLabel = outlinedStatus("", kLabelSize, hud_parts::kIvory);
    aggroLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    aggroLabel->setPosition(44.0f, 17.0f);
    aggroIcon->addChild(aggroLabel);

    const std::string effectFrame = GameManager::GetCharacterEffectIconPath(0);
    const float left = hpBackground->getBoundingBox().getMinX();
    for (int i = 0; i < kEffectIcons; ++i) {
        platform::Sprite* icon = hud_parts::frameSprite(effectFrame, kStatusPart);
        icon->setVisible(false);
        icon->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        icon->setScale(0.8f);
        // Four icons to a row, hanging below the button's bottom edge by their top-left anchor:
        // index 5 is column 1 of row 1, at left + 20 and -20.
        icon->setPosition(left + 20.0f * static_cast<float>(i % 4), -20.0f * static_cast<float>(i / 4));
        addChild(icon);
        // The dark pie is a child of its icon, so it is hidden with it, and uses the same frame so
        // that the shade follows the picture's outline.
        ZubNode::ZubSprite* overlay = gauge(effectFrame, ZubNode::ZubSprite::TYPE_PIE);
        const platform::Size iconSize = icon->getContentSize();
        overlay->setPosition(iconSize.width / 2.0f, iconSize.height / 2.0f);
        overlay->setColor(kEffectShade);
        overlay->setOpacity(153);
        icon->addChild(overlay);
        effectIcons[static_cast<std::size_t>(i)] = icon;
        effectCoolOverlays[static_cast<std::size_t>(i)] = overlay;
    }
}

void ActorStatusItem::stopUpdate() {
    if (!updating) return;
    updating = false;
    unscheduleUpdate();
}

// The update is stopped and the marks hidden first, so none of the previous actor's marks stay up
// whichever branch follows, and scheduleUpdate runs once per binding. The actor is assigned before
// showFace because that method reads it.
void ActorStatusItem::setCharacter(Character* character) {
    stopUpdate();
    for (platform::Node* mark : {static_cast<platform::Node*>(classIcon), static_cast<platform::Node*>(hpBackground),
                                 static_cast<platform::Node*>(aggroIcon), static_cast<platform::Node*>(respawnLabel),
                                 static_cast<platform::Node*>(leaderFrame)})
        mark->setVisible(false);
    for (platform::Sprite* icon : effectIcons) icon->setVisible(false);
    actor = character;
    if (!actor) {
        // With no update running nothing would correct these later, so the gauges and the wounded
        // or dead tint are cleared here.
        for (ZubNode::ZubSprite* bar : {hpGauge, shieldGauge, hpDamageGauge}) bar->setPercentage(0.0f);
        if (image() != nullptr) image()->setColor(platform::Color3B::WHITE);
        classIcon->setColor(platform::Color3B::WHITE);
        showEmpty();
        return;
    }
    updating = true;
    scheduleUpdate();
    showFace();
    leaderFrame->setVisible(actor->getLeader());
    hpBackground->setVisible(true);
    classIcon->setVisible(true);
    if (const InfoCharacter* record = actor->getInfo())
        classIcon->setTexture(GameManager::GetCharacterClassIconPath(record->getClassType()));
    // -1 differs from any aggro count of 0 or more, so the first redraw that reaches the
    // comparison draws the mark.
    lastAggroCount = -1;
    // Starting from the new actor's health avoids a false flash: going from an actor at 900 to one
    // at 300 would otherwise look like a hit.
    lastHp = static_cast<float>(actor->currentHP);
}

void ActorStatusItem::update(float) {
    if (actor) redraw();
}

// Health is copied first, since its filled end is where the shield and damage gauges are placed: a
// 50-wide gauge at 60 percent puts the edge at 30. Without an HpBar the last values stay.
void ActorStatusItem::drawGauges() {
    const HpBar* bar = actor->hpBar;
    if (bar == nullptr) return;
    if (const ZubNode::ZubSprite* health = bar->getHpGauge()) hpGauge->setPercentage(health->getPercentage());
    const float edge = hpGauge->getContentSize().width * hpGauge->getPercentage() / 100.0f;
    if (const ZubNode::ZubSprite* shield = bar->getShieldGauge()) shieldGauge->setPercentage(shield->getPercentage());
    shieldGauge->setPositionX(edge);
    if (const ZubNode::ZubSprite* damage = bar->getDamageGauge()) {
        hpDamageGauge->setPercentage(damage->getPercentage());
        hpDamageGauge->setColor(damage->getColor());
        hpDamageGauge->setAnchorPoint(damage->getAnchorPoint());
        hpDamageGauge->progressReverse = damage->progressReverse;
    }
    hpDamageGauge->setPositionX(edge);
}

void ActorStatusItem::drawEffectIcons() {
    const HpBar* bar = actor->hpBar;
    if (bar == nullptr) return;
    for (int i = 0; i < kEffectIcons; ++i) {
        platform::Sprite* source = bar->getEffectIcon(i);
        platform::Sprite* icon = effectIcons[static_cast<std::size_t>(i)];
        ZubNode::ZubSprite* overlay = effectCoolOverlays[static_cast<std::size_t>(i)];
        // Slots are matched by index, so an icon hidden on the bar leaves a gap here rather than
        // shifting the later ones.
        if (source == nullptr || !source->isVisible()) {
            icon->setVisible(false);
            continue;
        }
        icon->setVisible(true);
        // The tag stands for the picture drawn last: frames are set again when it differs, while
        // the cover's percentage is copied every frame.
        if (icon->getTag() != source->getTag()) {
            icon->setTag(source->getTag());
            if (source->getSpriteFrame() != nullptr) {
                icon->setSpriteFrame(source->getSpriteFrame());
                overlay->setSpriteFrame(source->getSpriteFrame());
            }
        }
        if (const ZubNode::ZubSprite* cover = bar->getEffectIconCover(i)) overlay->setPercentage(cover->getPercentage());
    }
}

void ActorStatusItem::redraw() {
    const auto health = static_cast<float>(actor->currentHP);
    // Only a drop flashes; healing just moves lastHp. Stopping the running flash lets quick hits
    // restart it instead of overlapping two fades.
    if (lastHp > health) {
        hitFlash->stopAllActions();
        hitFlash->runAction(platform::Sequence::create(platform::FadeIn::create(0.1f), platform::FadeOut::create(0.1f)));
    }
    lastHp = health;
    drawGauges();
    drawEffectIcons();
    platform::Node* face = image();
    const bool marksShown = showsArenaMarks() || actor->getPlace() != CharacterNode::PLACE_ARENA;
    if (alive(actor.get())) {
        respawnLabel->setVisible(false);
        // The limit is inclusive: with a maximum of 1000, 300 is wounded and 301 is not.
        const bool wounded = static_cast<double>(actor->currentHP) <=
                             kLowHealth * static_cast<double>(actor->getMaxHP());
        if (face != nullptr) face->setColor(wounded ? kWounded : platform::Color3B::WHITE);
        classIcon->setColor(platform::Color3B::WHITE);
        if (!marksShown) return;
        const int aggro = actor->getAggroCount();
        if (aggro == lastAggroCount) return;
        lastAggroCount = aggro;
        aggroIcon->setVisible(aggro != 0);
        if (aggro != 0) aggroLabel->setString(std::to_string(aggro));
        return;
    }
    // Reached in the none, death and respawn states, so an actor that has no state yet is drawn as
    // dark as a dead one.
    if (face != nullptr) face->setColor(kDead);
    classIcon->setColor(kDead);
    // Tests the place itself and not marksShown, so a creature item leaves the respawn time out in
    // the arena as well.
    if (actor->getPlace() != CharacterNode::PLACE_ARENA) {
        respawnLabel->setVisible(true);
        respawnLabel->setString(ZubUtils::convertNumberToTime(actor->getRespawnTime(), ZubUtils::FORM_MM_SS));
    }
    aggroIcon->setVisible(false);
}

CharacterStatusItem* CharacterStatusItem::create(const Listener& callback) {
    return make<CharacterStatusItem>(true, GameManager::GetCharacterIconPath(0, ""), callback);
}

void CharacterStatusItem::initUI() {
    // The scale is fixed here by whether an arena scene exists at this moment. initParts goes
    // first because the ammunition box is placed from the enlarged size.
    initParts(ArenaScene::getInstance() != nullptr ? kArenaImageScale : kFieldImageScale);
    const platform::Size size = getContentSize();
    ammoBackground = hud_parts::scale9(false, "bullet_bg.png", kStatusPart);
    ammoBackground->setContentSize(platform::Size(40.0f, 24.0f));
    ammoBackground->setPosition(0.3f * size.width, 0.75f * size.height);
    const platform::Size box = ammoBackground->getContentSize();
    ammoIcon = hud_parts::frameSprite("icon_bullet_01.png", kStatusPart);
    ammoIcon->setPosition(0.01f * box.width, box.height / 2.0f);
    ammoIcon->setScale(2.0f);
    ammoBackground->addChild(ammoIcon);
    ammoLabel = hud_parts::label("0", kAmmoLabelSize);
    ammoLabel->setColor(kAmmoText);
    ammoLabel->setPosition(0.55f * box.width, box.height / 2.0f);
    ammoBackground->addChild(ammoLabel);
    ammoBackground->setVisible(false);
    addChild(ammoBackground);
}

void CharacterStatusItem::setCharacter(Character* character) {
    // Binding null stops the update, so drawAmmo would not run again to hide the box.
    ammoBackground->setVisible(false);
    ActorStatusItem::setCharacter(character);
}

void CharacterStatusItem::showFace() {
    setTexture(GameManager::GetCharacterIconPath(dynamic_cast<const InfoUnit*>(actor->getInfo())));
}

void CharacterStatusItem::showEmpty() {
    const std::string face = GameManager::GetCharacterIconPath(0, "");
    setTexture(face, face, face);
}

void CharacterStatusItem::redraw() {
    // The base redraw has several early returns, so the ammunition is drawn after the call, where
    // each of those paths still reaches it.
    ActorStatusItem::redraw();
    drawAmmo();
}

// Hides the box first and shows it again once the checks pass: the record's index is 159, the
// actor really is a U159_BugRanger, and its ammunition type is not AMMO_NONE.
void CharacterStatusItem::drawAmmo() {
    ammoBackground->setVisible(false);
    const InfoCharacter* record = actor->getInfo();
    if (record == nullptr || record->getIdx() != kAmmoHero) return;
    const auto* ranger = dynamic_cast<const U159_BugRanger*>(actor.get());
    if (ranger == nullptr || ranger->getAmmoType() == U159_BugRanger::AMMO_NONE) return;
    ammoBackground->setVisible(true);
    ammoIcon->setSpriteFrame(ranger->getAmmoType() == U159_BugRanger::AMMO_404 ? "icon_bullet_02.png"
                                                                               : "icon_bullet_01.png");
    ammoLabel->setString(std::to_string(ranger->getAmmo()));
}

MonsterStatusItem* MonsterStatusItem::create(const Listener& callback) {
    return make<MonsterStatusItem>(false, GameManager::GetMonsterIconPath(E_CHARACTER_TYPE::MONSTER, 101, false),
                                   callback);
}

void MonsterStatusItem::initUI() {
    initParts(kFieldImageScale);
    emptyCover = hud_parts::frameSprite("ui0.png", kStatusPart);
    emptyCover->setContentSize(getContentSize());
    emptyCover->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    emptyCover->setVisible(false);
    // As a child of the face added after hpBackground, the cover is drawn over the health bar.
    if (image() != nullptr) image()->addChild(emptyCover);
}

// A missing record keeps the previous face, yet the cover still comes off and the button is
// enabled.
void MonsterStatusItem::showFace() {
    const InfoCharacter* record = actor->getInfo();
    if (record != nullptr) setTexture(GameManager::GetMonsterIconPath(record->getType(), record->getIdx(), false));
    emptyCover->setVisible(false);
    setEnabled(true);
}

// The face texture is left as it was underneath the cover; showFace undoes both steps when a
// creature is bound again.
void MonsterStatusItem::showEmpty() {
    emptyCover->setVisible(true);
    setEnabled(false);
}
