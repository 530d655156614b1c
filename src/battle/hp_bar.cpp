/*
 * Draws the health bar over a character: a background sprite with gauges for HP, shield and recent
 * change, effect icons and, for some owners, a name and class icon. redraw takes the percentages
 * from the owner, compares HP with lastHpPercent to size a trail, and shows or hides the bar. The
 * scheduled update then refreshes the icons, marks the leader's target and fades the bar out when
 * its show time is over. Image names are chosen first and kept in fields, so later calls can swap
 * the frames without rebuilding the nodes.
 */
#include "battle/hp_bar.h"

#include "battle/bosses/boss_30005.h"
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "scene/game_scene.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kHpBarShowSeconds = 5.0f;
// Time for the red or green trail to shrink to nothing after a change of HP.
constexpr float kHpBarTrailSeconds = 0.6f;
constexpr float kHpBarFadeSeconds = 0.2f;
constexpr int kHpBarBigSize = 4;
constexpr int kHpBarBossPhaseIndex = 30005;
const char* const kHpBarFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kHpBarLight(247, 245, 235);
const platform::Color3B kHpBarTrailRed(162, 26, 25);
const platform::Color3B kHpBarTrailGreen(198, 250, 117);
const platform::Color3B kHpBarCoverColour(20, 20, 20);

// Sprite frame names of one bar style; offset is how far the HP gauge starts from the left edge of
// the background.
struct HpBarImages {
    const char* bg;
    const char* hp;
    const char* shield;
    const char* damage;
    float offset;
};
constexpr HpBarImages kHpBarMine{"battle_character_small_hp_bg.png", "battle_character_small_hp_1.png",
                                 "battle_character_small_hp_3.png", "battle_character_small_hp_damage.png", 4.0f};
constexpr HpBarImages kHpBarEnemy{"battle_character_small_hp_bg.png", "battle_character_small_hp_2.png",
                                  "battle_character_small_hp_3.png", "battle_character_small_hp_damage.png", 4.0f};
constexpr HpBarImages kHpBarElite{"battle_monster_hp_bg_2.png", "battle_monster_hp_2.png", "battle_monster_hp_2.png",
                                  "battle_monster_hp_2_damage.png", 8.0f};
constexpr HpBarImages kHpBarBig{"battle_monster_hp_bg_3.png", "battle_monster_hp_3.png", "battle_monster_hp_3.png",
                                "battle_monster_hp_3_damage.png", 8.0f};

// An owner without a record counts as HERO, so code that has seen BUILDING or STONE_STATUE here
// can rely on the record being present.
E_CHARACTER_TYPE hpBarTypeOf(const Character& owner) {
    return owner.getInfo() != nullptr ? owner.getInfo()->getType() : E_CHARACTER_TYPE::HERO;
}

// Place decides before the record does: in PLACE_MONPARK and PLACE_ZUVUVOR size and elite rank are
// not looked at. Elsewhere size is tested before rank, so an elite of size 4 gets the big bar, and
// both tests come before the question of sides.
const HpBarImages& hpBarSetOf(const Character& owner) {
    const InfoCharacter* record = owner.getInfo();
    const bool mine = owner.getMyCharacter();
    switch (owner.place) {
        case CharacterNode::PLACE_MONPARK:
            return mine ? kHpBarMine : kHpBarEnemy;
        case CharacterNode::PLACE_ZUVUVOR:
            if (mine) return kHpBarMine;
            return hpBarTypeOf(owner) == E_CHARACTER_TYPE::STONE_STATUE ? kHpBarElite : kHpBarEnemy;
        default:
            if (record != nullptr && record->getSize() == kHpBarBigSize) return kHpBarBig;
            if (record != nullptr && record->getElite() != 0) return kHpBarElite;
            return mine ? kHpBarMine : kHpBarEnemy;
    }
}

// A horizontal bar gauge from the left edge, or null without its frame.
ZubNode::ZubSprite* hpBarGauge(const std::string& frame) {
    ZubNode::ZubSprite* gauge = ZubNode::ZubSprite::createWithSpriteFrameName(frame);
    if (gauge == nullptr) return nullptr;
    gauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // Midpoint x 0 ties the fill to the left edge, and rate (1, 0) lets only the width follow the
    // percentage while the height stays full.
    gauge->setProgressMid(platform::Vec2(0.0f, 0.5f));
    gauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
    gauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gauge->setPercentage(0.0f);
    return gauge;
}

}  // namespace

HpBar::HpBar(Character* actor) : owner(actor) {}

HpBar::~HpBar() = default;

// Returns null if the owner or a needed frame is missing. A finished bar is autoreleased, so the
// caller has to add it to a parent or retain it.
HpBar* HpBar::create(Character* owner) {
    auto* bar = new HpBar(owner);
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->scheduleUpdate();
    bar->autorelease();
    return bar;
}

// Damage and immune share one picture, so the immune look set by checkImmune is the damage frame.
// The returned offset is needed only while init places the gauge.
float HpBar::chooseImages() {
    const HpBarImages& set = hpBarSetOf(*owner.get());
    bgImage = set.bg;
    hpImage = set.hp;
    shieldImage = set.shield;
    damageImage = immuneImage = set.damage;
    return set.offset;
}

bool HpBar::init() {
    if (!owner) return false;
    const float offset = chooseImages();
    if (!initWithSpriteFrameName(bgImage)) return false;
    setVisible(true);
    // The bar starts fully transparent, and show raises the opacity. Cascading passes each fade on
    // to the gauges, icons and labels.
    setOpacity(0);
    setCascadeOpacityEnabled(true);
    const platform::Size size = getContentSize();

    hpGauge = hpBarGauge(hpImage);
    shieldGauge = hpBarGauge(shieldImage);
    damageGauge = hpBarGauge(damageImage);
    if (hpGauge == nullptr || shieldGauge == nullptr || damageGauge == nullptr) return false;
    hpGauge->setPosition(offset, size.height * 0.5f);
    addChild(hpGauge, 1);
    const float gaugeMiddle = hpGauge->getContentSize().height * 0.5f;
    shieldGauge->setPosition(0.0f, gaugeMiddle);
    // Shield and trail are children of the HP gauge, so their x runs along its width and redraw
    // can place them at the end of the fill. The trail has the higher order and is drawn over the
    // shield.
    hpGauge->addChild(shieldGauge, 2);
    damageGauge->setPosition(0.0f, gaugeMiddle);
    hpGauge->addChild(damageGauge, 3);

    const std::string firstIcon = GameManager::GetCharacterEffectIconPath(0);
    for (int index = 0; index < kEffectIcons; ++index) {
        platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(firstIcon);
        // Without the picture the icon still counts what it shows.
        if (icon == nullptr) icon = platform::Sprite::create();
        icon->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // Icons form a row below the bar, 20 units apart: index 2 sits at x 44. The top left
        // anchor makes them hang down from y -4.
        icon->setPosition(4.0f + 20.0f * static_cast<float>(index), -4.0f);
        icon->setScale(0.8f);
        icon->setVisible(false);
        addChild(icon);
        ZubNode::ZubSprite* cover = ZubNode::ZubSprite::createWithSpriteFrameName(firstIcon);
        if (cover == nullptr) cover = ZubNode::ZubSprite::create();
        cover->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
        cover->setPosition(icon->getContentSize().width * 0.5f, icon->getContentSize().height * 0.5f);
        cover->setColor(kHpBarCoverColour);
        // 153 of 255 is 60 percent, so the picture stays visible under the dark cover.
        cover->setOpacity(153);
        cover->progressReverse = true;
        icon->addChild(cover);
        effectIcons[static_cast<std::size_t>(index)] = icon;
        effectIconCovers[static_cast<std::size_t>(index)] = cover;
    }

    const E_CHARACTER_TYPE type = hpBarTypeOf(*owner.get());
    // nameLabel stays null if the font cannot be loaded; changeLevel and changeName test for that.
    const auto makeName = [this, &size](const std::string& text) {
        nameLabel = platform::Label::createWithTTF(text, kHpBarFont, 22.0f);
        if (nameLabel == nullptr) return;
        nameLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        nameLabel->setPosition(size.width * 0.5f, size.height + 8.0f);
        nameLabel->setColor(kHpBarLight);
        nameLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        addChild(nameLabel, 20);
    };
    if (owner->place != CharacterNode::PLACE_MONPARK) {
        // Opponents outside the arena get a name and a class icon. The name starts empty because
        // changeLevel fills it in below. Of the remaining owners only buildings get a name, taken
        // straight from the record, and changeLevel leaves it alone for them.
        if (!owner->getMyCharacter() && owner->place != CharacterNode::PLACE_ARENA) {
            makeName("");
            const int classType = owner->getInfo() != nullptr ? owner->getInfo()->getClassType() : 0;
            classIcon = platform::Sprite::createWithSpriteFrameName(GameManager::GetCharacterClassIconPath(classType));
            if (classIcon != nullptr) {
                classIcon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
                classIcon->setPosition(8.0f, size.height * 0.5f);
                addChild(classIcon, 30);
            }
        } else if (type == E_CHARACTER_TYPE::BUILDING) {
            makeName(owner->getInfo()->getName());
        }
    }
    if (type == E_CHARACTER_TYPE::STONE_STATUE && classIcon != nullptr) classIcon->setVisible(false);
    changeLevel();
    setLocalZOrder(kNormalZOrder);
    // Starts from a full bar, so the first redraw measures against 100: an owner already at 70
    // gets a trail of 30.
    reset();
    return true;
}

void HpBar::redraw() {
    if (!owner || hpGauge == nullptr) return;
    float hp = owner->getBarPercentHP();
    const float shield = owner->getBarPercentShield();
    if (hp <= 0.0f) {
        hide();
        hp = 0.0f;
    } else {
        show();
    }
    // Must be read before the shield gauge takes its new value, as the healing branch asks whether
    // a shield was showing until now.
    const bool shieldShowed = shieldGauge->getPercentage() > 0.0f;
    hpGauge->setPercentage(hp);
    shieldGauge->setPercentage(shield);
    // Where the HP fill ends, in gauge units: a gauge 120 wide at 50 percent gives 60. Shield and
    // trail both attach here.
    const float fillEnd = hpGauge->getContentSize().width * (hpGauge->getPercentage() / 100.0f);
    shieldGauge->setPositionX(fillEnd);

    const float last = lastHpPercent;
    bool trail = false;
    if (hp < last) {
        if (shield <= 0.0f) {
            // A longer red trail still shrinking from an earlier hit is kept. For a drop from 80
            // to 60 a trail at 30 stays, while one at 5 is raised to 20. A green trail is replaced
            // whatever its length.
            if (damageGauge->getPercentage() < last - hp || damageGauge->getColor() == kHpBarTrailGreen)
                damageGauge->setPercentage(last - hp);
            damageGauge->setColor(kHpBarTrailRed);
            // The left anchor lets the red part reach right from the new end of the fill, over the
            // stretch just lost.
            damageGauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            damageGauge->progressReverse = false;
            trail = true;
        }
    } else if (!shieldShowed) {
        // For a rise from 40 to 55 this gives 15. The right anchor puts the gauge's right edge at
        // the end of the fill, so the green lies over the part just gained.
        damageGauge->setPercentage(hp - last);
        damageGauge->setColor(kHpBarTrailGreen);
        damageGauge->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        damageGauge->progressReverse = true;
        trail = true;
    }
    if (trail) {
        damageGauge->changeData();
        damageGauge->setPercentage(0.0f, kHpBarTrailSeconds);
        damageGauge->setPositionX(fillEnd);
    }
    // Stored even when no trail was drawn, so HP lost behind a shield is not added to a later
    // trail.
    lastHpPercent = hp;
}

void HpBar::show() {
    // Cancels a fade in progress; otherwise its closing Hide would take the bar away again just
    // after it was shown.
    stopAllActions();
    showTime = kHpBarShowSeconds;
    setVisible(true);
    setOpacity(255);
}

// Buildings keep their bar for good, other owners only in PLACE_MONPARK while in an acting state.
bool HpBar::ownersBarStays() const {
    if (hpBarTypeOf(*owner.get()) == E_CHARACTER_TYPE::BUILDING) return true;
    return owner->place == CharacterNode::PLACE_MONPARK && CharacterNode::isActingState(owner->getState());
}

void HpBar::hide() {
    if (!owner || ownersBarStays()) return;
    // update calls this on each frame once the time has run out, so a running action means the
    // fade has begun and must not be restarted.
    if (getNumberOfRunningActions() == 0 && isVisible()) {
        runAction(platform::Sequence::create(platform::FadeOut::create(kHpBarFadeSeconds), platform::Hide::create()));
        setLocalZOrder(kNormalZOrder);
    }
}

void HpBar::reset() {
    lastHpPercent = 100.0f;
    if (hpGauge == nullptr) return;
    hpGauge->setPercentage(100.0f);
    shieldGauge->setPercentage(0.0f);
    damageGauge->setPercentage(0.0f);
}

// Packs the active effects into the icons from the left in list order. Inactive ones take no slot,
// so there are no gaps, and those beyond kEffectIcons are not shown.
void HpBar::showEffectIcons() {
    for (platform::Sprite* icon : effectIcons) icon->setVisible(false);
    std::size_t next = 0;
    for (const EffectSkill* node : owner->effects) {
        if (next == effectIcons.size()) break;
        if (!node->isActive()) continue;
        platform::Sprite* icon = effectIcons[next];
        ZubNode::ZubSprite* cover = effectIconCovers[next];
        ++next;
        // The picture changes only with the kind shown.
        if (icon->getTag() != node->effect) {
            icon->setTag(node->effect);
            const std::string frame = GameManager::GetCharacterEffectIconPath(node->effect);
            icon->setSpriteFrame(frame);
            cover->setSpriteFrame(frame);
        }
        icon->setVisible(true);
        const float total = node->totalTime;
        // With time 3 of a total of 12 the cover is at 75 percent. A total of 0 gives no cover and
        // avoids the division.
        cover->setPercentage(total != 0.0f ? (1.0f - node->time / total) * 100.0f : 0.0f);
    }
}

void HpBar::update(float dt) {
    Sprite::update(dt);
    if (!owner) return;
    // Comes before the visibility check, so the icons are already up to date when the bar appears
    // again.
    showEffectIcons();
    if (!isVisible()) return;
    if (hpBarTypeOf(*owner.get()) == E_CHARACTER_TYPE::STONE_STATUE) {
        setScale(1.6f);
        setLocalZOrder(kTargetZOrder);
    } else if (owner->place != CharacterNode::PLACE_ARENA && owner->place != CharacterNode::PLACE_MONPARK) {
        const GameScene* scene = GameScene::getInstance();
        const Character* leading = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
        // Without a leader the method ends here, so the show time does not run down either.
        if (leading == nullptr) return;
        const bool targeted = leading->getTarget() == owner.get();
        setScale(targeted ? 1.3f : 1.0f);
        setLocalZOrder(targeted ? kTargetZOrder : kNormalZOrder);
    }
    showTime -= dt;
    if (showTime <= 0.0f) hide();
}

// Needs an owner. With height 100 and scale 1.2 the bar sits 120 + 20 = 140 above the owner's
// position; for a statue it is 204 + 20 = 224.
void HpBar::reposition() {
    float height = owner->getContentSize().height * owner->getScaleY();
    if (hpBarTypeOf(*owner.get()) == E_CHARACTER_TYPE::STONE_STATUE) height *= 1.7f;
    setPosition(owner->getPositionX(), owner->getPositionY() + height + 20.0f);
}

// Does nothing for owners whose label holds no level text, which keeps the plain name of a
// building on the player's side or in the arena.
void HpBar::changeLevel() {
    if (nameLabel == nullptr || owner->getInfo() == nullptr) return;
    if (owner->place == CharacterNode::PLACE_MONPARK || owner->place == CharacterNode::PLACE_ARENA || owner->getMyCharacter())
        return;
    nameLabel->setString(ZubUtils::format("LV%d %s", owner->getInfo()->getLevel(), owner->getInfo()->getName().c_str()));
}

// Follows the same conditions as changeLevel but takes the name from the caller. The record is not
// changed, so a later changeLevel brings its name back.
void HpBar::changeName(const std::string& name) {
    if (nameLabel == nullptr || owner->getInfo() == nullptr) return;
    if (owner->place == CharacterNode::PLACE_MONPARK || owner->place == CharacterNode::PLACE_ARENA || owner->getMyCharacter())
        return;
    nameLabel->setString(ZubUtils::format("LV%d %s", owner->getInfo()->getLevel(), name.c_str()));
}

// Unlike chooseImages this leaves the background name alone and knows the phases of one boss.
void HpBar::chooseGaugeImages() {
    const InfoCharacter* record = owner->getInfo();
    if (record != nullptr && record->getIdx() == kHpBarBossPhaseIndex) {
        hpImage = "battle_monster_hp_3.png";
        if (const auto* boss = dynamic_cast<const Boss_30005*>(owner.get())) {
            static const char* const kPhaseImages[] = {"battle_monster_hp_3.png", "battle_monster_hp_4.png",
                                                       "battle_monster_hp_5.png", "battle_monster_hp_6.png"};
            // Phase 2 selects "battle_monster_hp_5.png"; a phase outside 0 to 3 keeps the picture
            // set above.
            if (boss->phase >= 0 && boss->phase <= 3) hpImage = kPhaseImages[boss->phase];
        }
        shieldImage = "battle_monster_hp_7.png";
        damageImage = immuneImage = "battle_monster_hp_3_damage.png";
        return;
    }
    const HpBarImages& set = hpBarSetOf(*owner.get());
    hpImage = set.hp;
    shieldImage = set.shield;
    damageImage = immuneImage = set.damage;
}

// Puts the normal HP picture back even for a guarded owner, so checkImmune has to run afterwards
// to restore the immune one.
void HpBar::redrawBarType() {
    if (!owner || hpGauge == nullptr) return;
    chooseGaugeImages();
    hpGauge->setSpriteFrame(hpImage);
    shieldGauge->setSpriteFrame(shieldImage);
    damageGauge->setSpriteFrame(damageImage);
}

// Sets the frame on each call, so the same call also ends the immune look once the effect is gone.
// A hidden bar is skipped and needs another call after it is shown.
void HpBar::checkImmune() {
    if (!owner || hpGauge == nullptr || !isVisible()) return;
    hpGauge->setSpriteFrame(owner->isEffectSkill(EFFECT_PROVOKE_GUARD) ? immuneImage : hpImage);
}
