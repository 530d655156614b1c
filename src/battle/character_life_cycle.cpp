// Setting an actor up from its record, and moving it through a battle: ready, start, pause,
// reset, respawn, death and removal.
#include <algorithm>
#include <cstdio>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

const char* const kLifeKeepName = "NOT_REMOVE_NAME";
// Used for two pools: five rounds of three skills make 15 skill visuals, and five more nodes serve
// status effects.
constexpr int kLifeEffectNodes = 5;
const char* const kLifeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kLifeFadeInSeconds = 0.25f;
constexpr int kLifeZuvuvorBattleTypeLarge = 4;
constexpr int kLifeTribeTowerLargeHeroes = 5;

// Unscaled heights for actors whose size is not 1, 2 or 3; setCharacterContentSize multiplies them
// by the scale. In the 200s the variants share a height: 206, 216, 226 and 236 give 70.
int lifeHeightByResource(int rid) {
    switch (rid) {
        case 100: case 101: case 107: case 1011: case 1012: return 110;
        case 102: case 1010: return 86;
        case 103: return 89;
        case 104: return 69;
        case 108: case 206: case 207: case 216: case 217: case 226: case 227: case 236: case 237: return 70;
        case 109: return 50;
        case 201: case 211: case 221: case 231: return 66;
        case 202: case 212: case 222: case 232: return 79;
        case 203: case 213: case 223: case 233: return 78;
        case 204: case 214: case 224: case 234: return 61;
        case 205: case 215: case 225: case 235: return 72;
        case 306: case 316: case 326: case 336: return 90;
        case 3010: case 3110: case 3210: case 3310: return 58;
        default: return 80;
    }
}

// With no game scene running the answer is false, so sizes and starts fall back to the ordinary
// rules.
bool lifeInZuvuvorDungeon() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->isDungeonZuvuvor();
}

bool lifeInTribeTower() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->isDungeonTribeTower();
}

float lifeSetting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

// Contents whose monsters come back without a reset, and wait invisibly before their first entry.
bool lifeWaveMonster(const InfoCharacter* info, CharacterNode::PLACE place) {
    // Bosses count only on the mirror map; in the other four places only monsters do. A missing
    // record counts as neither.
    if (info == nullptr) return false;
    const E_CHARACTER_TYPE type = info->getType();
    if (type == E_CHARACTER_TYPE::MONSTER &&
        (place == CharacterNode::PLACE_DEFENSE || place == CharacterNode::PLACE_BUFF_SELECT ||
         place == CharacterNode::PLACE_PUB || place == CharacterNode::PLACE_HALLOWEEN))
        return true;
    return place == CharacterNode::PLACE_MIRROR_MAP &&
           (type == E_CHARACTER_TYPE::MONSTER || type == E_CHARACTER_TYPE::BOSS);
}

// Splits the saved stage number into the chapter and floor that the table is keyed by. Callers
// test the result for null and then keep their defaults.
InfoDungeonZuvuvor* lifeZuvuvorStage() {
    const int stage = UserInfo::getInstance().getZuvuvorStage();
    return GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(UserInfo::getZuvuvorChapter(stage),
                                                                       UserInfo::getZuvuvorFloor(stage));
}

}  // namespace

// Builds the node tree once, from setUpCreated. Skeleton and aura hang under body, while shadow,
// splash, HP bar and range markers are children of the field. Those field nodes are made only if
// field is already set, and removeCharacter has to take them down one by one.
void Character::initCharacter(InfoCharacter* record) {
    setInfo(record);
    spineColor = platform::Color3B::WHITE;
    // Has to precede the nodes below: it sets the content size and spineScale from which they take
    // position and scale.
    setCharacterContentSize();
    setAnimationName();
    setName(kLifeKeepName);
    setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    setCascadeOpacityEnabled(true);

    const platform::Size& size = getContentSize();
    // Sits at the middle of the actor's bottom edge, so the skeleton and aura can stay at x 0
    // whatever the width.
    body = platform::Node::create();
    body->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    body->setPosition(size.width * 0.5f, 0.0f);
    body->setCascadeOpacityEnabled(true);
    addChild(body, 0);

    const bool hero = info != nullptr && info->getType() == E_CHARACTER_TYPE::HERO;
    if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(info)) {
        spine = platform::SkeletonAnimation::createWithData(data);
        spine->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        spine->setPosition(0.0f, hero && info->getIdx() == 159 ? 8.0f : 0.0f);
        spine->setScale(spineScale);
        spine->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        spine->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        body->addChild(spine);
    } else {
        // The actor goes on without a body. That is why the uses of spine elsewhere test it first.
        std::fprintf(stderr, "character %d: no body skeleton\n", info != nullptr ? info->getIdx() : 0);
    }

    shadow = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    if (shadow) {
        shadow->setName(kLifeKeepName);
        shadow->setPosition(getPosition());
        shadow->setScale(GameManager::GetShadowScale(info != nullptr ? info->getSize() : 0));
        // With no field there is no parent to hold the sprite, so the raw pointer is cleared
        // rather than kept.
        if (field) field->addChild(shadow, 0);
        else shadow = nullptr;
    }

    // Only the player's heroes get labels; for others the slots must read as null, since
    // readyCharacter walks the whole array.
    buffTextLabels.fill(nullptr);
    if (myCharacter && hero) {
        talkBox = platform::Scale9Sprite::create("res/ui/common/common_id_talkbg_1.png");
        if (talkBox) {
            talkBox->setCapInsets(platform::Rect(69.0f, 42.0f, 10.0f, 10.0f));
            talkBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            talkBox->setVisible(false);
            talkBox->setPosition(-14.0f, size.height + 40.0f);
            talkBox->setCascadeOpacityEnabled(true);
            addChild(talkBox, 2);
            talkLabel = platform::Label::createWithTTF("", kLifeFont, 24.0f);
            if (talkLabel) {
                talkLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
                talkLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
                talkLabel->setColor(platform::Color3B(94, 72, 50));
                talkBox->addChild(talkLabel);
            }
        }
        for (platform::Label*& label : buffTextLabels) {
            // Without the font there are no labels; every use skips a missing one.
            label = platform::Label::createWithTTF("", kLifeFont, 24.0f);
            // Leaves this slot null and still tries the remaining labels.
            if (!label) continue;
            label->setPosition(size.width * 0.5f, label->getContentSize().height);
            label->setVisible(false);
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            addChild(label, 3);
        }
    }
    if (hero) {
        auraSpine = platform::SkeletonAnimation::createWithJsonFile("res/character/aura/halidom_aura.json",
                                                                    "res/character/aura/halidom_aura.atlas");
        if (auraSpine) {
            auraSpine->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            auraSpine->setScale(spineScale);
            body->addChild(auraSpine);
        }
        // Skills 1, 2 and 3 take turns, so the field holds their pooled visuals interleaved.
        for (int made = 0; made < kLifeEffectNodes; ++made) {
            for (int skill = 1; skill <= 3; ++skill) createActiveSkill(skill);
        }
    }

    // Either source is enough: a splash area in the record, or ability 40 granted for the current
    // slot type.
    const bool splash = info != nullptr &&
                        (info->getAttackSplashArea() > 0.0f ||
                         info->getAbility(static_cast<E_CHARACTER_ABILITY>(40), this, nullptr, currentSlotType()) > 0.0);
    if (splash && field) {
        if (platform::SkeletonData* data = GameManager::GetCommonNormalSpineData()) {
            splashSpine = platform::SkeletonAnimation::createWithData(data);
            splashSpine->setVisible(false);
            splashSpine->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
                skillEventListener(entry, event);
            });
            // The splash hides itself once it has played.
            platform::SkeletonAnimation* splash = splashSpine;
            // The node is captured by value, so the listener still names the right one after
            // removeCharacter has set the splashSpine member to null.
            splashSpine->setCompleteListener(
                [this, splash](platform::TrackEntry* entry) { skillCompleteListener(entry, splash); });
            splashSpine->setName(kLifeKeepName);
            splashSpine->setScale(2.25f);
            field->addChild(splashSpine, 0);
        }
    }

    if (field) {
        // Without its images the actor fights with no bar.
        hpBar = HpBar::create(this);
        if (hpBar) {
            hpBar->setVisible(false);
            hpBar->setName(kLifeKeepName);
            field->addChild(hpBar);
        }
        // Takes the pointer by reference so that it fills the member arrays directly. The nodes
        // start hidden, and only the areas get a size of their own.
        auto keptOnField = [this](platform::Node*& node, bool sized) {
            node = platform::Node::create();
            node->setVisible(false);
            node->setName(kLifeKeepName);
            if (sized) node->setContentSize(platform::Size(100.0f, 100.0f));
            field->addChild(node, 0);
        };
        for (platform::Node*& marker : skillRangeMarker) keptOnField(marker, false);
        for (platform::Node*& extra : rangeMarkerExtra) keptOnField(extra, false);
        for (platform::Node*& area : skillRangeArea) keptOnField(area, true);
    }
    sendDamage = recvDamage = sendHeal = recvHeal = sendKill = recvKill = 0.0;
    meterTime = 0.0;
    // Fills the pool up front, so that addEffectSkill has nodes at hand from the first effect.
    for (int made = 0; made < kLifeEffectNodes; ++made) createEffectSkill();
}

void Character::setCharacterContentSize() {
    if (info == nullptr) return;
    const int rid = info->getRid();
    const E_CHARACTER_TYPE type = info->getType();
    platform::Size size;
    switch (info->getSize()) {
        case 3:
            size = type == E_CHARACTER_TYPE::MONSTER && rid == 186 ? platform::Size(46.5f, 46.5f) : platform::Size(40.0f, 40.0f);
            spineScale = 2.925f;
            break;
        case 2: size = platform::Size(40.0f, 40.0f); spineScale = 2.25f; break;
        case 1: size = platform::Size(30.0f, 30.0f); spineScale = 2.25f; break;
        default:
            // The height comes from the resource id: 103 is 40 by 89, and at scale 4.5 that gives
            // 180 by 400.5.
            size = platform::Size(40.0f, static_cast<float>(lifeHeightByResource(rid)));
            spineScale = rid == 100 ? 2.25f : 4.5f;
            break;
    }
    if (type == E_CHARACTER_TYPE::BUILDING) {
        size = platform::Size(40.0f, 40.0f);
        spineScale = 2.25f;
    } else if (type == E_CHARACTER_TYPE::CARROT) {
        size = platform::Size(30.0f, 30.0f);
        spineScale = 2.25f;
    } else if (type == E_CHARACTER_TYPE::EGG) {
        size = platform::Size(78.0f, 80.0f);
        spineScale = 4.5f;
    } else if (type == E_CHARACTER_TYPE::HERO && lifeInZuvuvorDungeon()) {
        // Without a stage, or with another battle type, the hero keeps the size chosen above.
        const InfoDungeonZuvuvor* stage = lifeZuvuvorStage();
        if (stage != nullptr && stage->getBattleType() == kLifeZuvuvorBattleTypeLarge) {
            size = platform::Size(40.0f, 40.0f);
            spineScale = 7.875f;
        }
    } else if (!myCharacter && lifeInTribeTower()) {
        // This branch excludes the elite one below, so with a current tower an elite enemy stands
        // at 4.5 without the extra half.
        if (const InfoTribeTower* tower = UserInfo::getInstance().GetCurrentTribeTower()) {
            if (type == E_CHARACTER_TYPE::MONSTER || type == E_CHARACTER_TYPE::BOSS) {
                spineScale = 4.5f;
            } else if (type == E_CHARACTER_TYPE::HERO && tower->getStageType() == kLifeTribeTowerLargeHeroes) {
                size = platform::Size(40.0f, 40.0f);
                spineScale = 6.75f;
            }
        }
    } else if (info->getElite() != 0) {
        spineScale *= 1.5f;
    }
    // Runs after the special cases because it works on their result. For a height of 80 at scale
    // 4.5 it gives 50 / 80 * 2.25 + 0.9, about 2.31. Heights under 50 keep their scale.
    if (info->isZuvuvor()) {
        if (info->getIdx() == 100) spineScale = 1.8f;
        else if (size.height >= 50.0f) spineScale = (50.0f / size.height) * 2.25f + spineScale * 0.2f;
    }
    // Multiplied last, so the content size follows the final scale whichever branch set it.
    setContentSize(size * spineScale);
}

// Reads the names from the current record. setSaveData calls it again for pets before restarting
// their idle animation.
void Character::setAnimationName() {
    aniIdle = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_IDLE), info);
    aniRun = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_MOVE), info);
    aniAttack = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_ATTACK), info);
    aniSkill1 = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_SKILL1), info);
    aniSkill2 = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_SKILL2), info);
    aniSkill3 = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_SKILL3), info);
    aniDeath = GameManager::GetSpineAnimationName(static_cast<CombatActor::State>(STATE_DIE), info);
}

// Reads the fighting values from the record again. The ability gives the base HP first, then raid
// and field objects may replace it, and the arena factor comes last; swapping these steps would
// lose the replacement or the factor. Skins follow, and finally the summons do the same.
void Character::setSaveData() {
    if (info == nullptr) return;
    const int slotType = currentSlotType();
    auto ability = [this, slotType](int number) {
        return info->getAbility(static_cast<E_CHARACTER_ABILITY>(number), this, nullptr, slotType);
    };
    const int idx = info->getIdx();
    // Records 30001 to 30005 keep the base HP they already have instead of taking it from ability
    // 1.
    if (idx < 30001 || idx > 30005) baseMaxHP = static_cast<float>(ability(1));
    applyGuildRaidMaxHp();
    applyFieldObjectMaxHp();
    moveSpeed = static_cast<float>(ability(5));
    coolTimeRate = static_cast<float>(ability(15));
    // A record without an attack-speed divisor keeps its table interval rather than dividing by 0.
    const double divisor = ability(4);
    // The divisor shortens the interval: 1.5 with a divisor of 1.25 becomes 1.2.
    attackSpeed = divisor > 0.0 ? static_cast<float>(info->getAttackSpeed() / divisor) : info->getAttackSpeed();

    if (info->getType() == E_CHARACTER_TYPE::PET) {
        setAnimationName();
        changeAnimation(STATE_IDLE, true);
    }
    // A setting of 0 or less leaves the HP unscaled rather than wiping it out.
    if (place == PLACE_ARENA && lifeSetting(81) > 0.0f) baseMaxHP *= lifeSetting(81);
    if (myCharacter) {
        // In these two places the player's side starts full. Elsewhere it keeps its HP, which the
        // next step only lowers if the maximum has shrunk below it.
        if (place == PLACE_EGG || place == PLACE_CARROT) currentHP = getMaxHP();
        if (currentHP > getMaxHP()) currentHP = getMaxHP();
    }
    if (!supporter && hpBar) hpBar->redraw();

    // A summoned unit wears its owner's skin.
    const InfoCharacter* dressed = summonOwner != nullptr && summonOwner->getInfo() != nullptr &&
                                           info->getType() == E_CHARACTER_TYPE::SUMMON
                                       ? summonOwner->getInfo()
                                       : info;
    saveSkinName = dressed->getSkinName(false);
    if (spine) spine->setSkin(saveSkinName);
    // The pooled skill visuals were made earlier and have to change skin along with the body.
    for (platform::RefVector<ActiveSkill>& pool : activeSkills) {
        for (ActiveSkill* node : pool) node->setSkin(saveSkinName);
    }
    // Off the battlefield there is no damage to preserve, so HP simply follows the new maximum.
    if (!isOnBattleField()) {
        currentHP = maxHP = getMaxHP();
        if (!supporter && hpBar) hpBar->redraw();
    }
    for (Character* summon : summons) summon->setSaveData();
}

// Replaces the ability-based HP for objects whose HP stands in a dungeon table. A missing scene or
// row leaves the base alone. The record is not tested here because setSaveData has already
// returned on a null one.
void Character::applyFieldObjectMaxHp() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    switch (info->getType()) {
        case E_CHARACTER_TYPE::CARROT:
        case E_CHARACTER_TYPE::EGG:
            // The row is chosen by the object's level and holds separate HP values for carrots and
            // eggs.
            if (const InfoDungeonPet* row = scene->getCurrentDungeonPet(info->getLevel())) {
                const bool carrot = info->getType() == E_CHARACTER_TYPE::CARROT;
                baseMaxHP = static_cast<float>(carrot ? row->getCarrotHp() : row->getEggHp());
            }
            return;
        case E_CHARACTER_TYPE::BUILDING:
            if (const InfoDungeonDefense* defense = scene->getCurrentDungeonDefense(0))
                baseMaxHP = static_cast<float>(defense->getTowerHp());
            return;
        case E_CHARACTER_TYPE::STONE_STATUE:
            // Without a stage the statue keeps its ability-based HP.
            if (const InfoDungeonZuvuvor* stage = lifeZuvuvorStage()) {
                // The statue's row is found through the level of the Zuvuvor stage, not through
                // the statue's own level.
                if (const InfoDungeonPet* row =
                        GameManager::getInstance().dungeons().GetDungeonPetInfo(stage->getLevel(), true))
                    setMaxHp(row->getPiruObjectHp());
            }
            return;
        default: return;
    }
}

void Character::placeHpBar() {
    if (hpBar) hpBar->reposition();
}

void Character::hideSkillRanges() {
    for (platform::Node* marker : skillRangeMarker) {
        if (marker) marker->setVisible(false);
    }
    for (platform::Node* area : skillRangeArea) {
        if (area) area->setVisible(false);
    }
}

// Clears what is left of the last fight: targets, aggro, actions, ranges and texts. Unlike
// resetCharacter it does not itself refill HP or clear effects, and it passes the same step on to
// the summons.
void Character::readyCharacter() {
    // An actor that is not acting, such as a dead one, keeps its state, which startCharacter reads
    // later.
    if (isActingState(state)) changeAnimation(STATE_IDLE, true);
    hideTalk();
    clearAggro();
    setTarget(nullptr);
    actionTarget = nullptr;
    stopAllActions();
    attackDelayTime = 0.0f;
    // The actions were stopped halfway, so a tint one of them was running could otherwise stay on
    // the body.
    if (spine) spine->setColor(spineColor);
    if (hpBar) {
        placeHpBar();
        hpBar->setVisible(false);
        if (info != nullptr && info->getType() == E_CHARACTER_TYPE::BUILDING && !supporter) hpBar->redraw();
    }
    hideSkillRanges();
    // The player's own skill visuals play on into the next battle.
    if (!myCharacter) {
        for (platform::RefVector<ActiveSkill>& pool : activeSkills) {
            for (ActiveSkill* node : pool) node->setVisible(false);
        }
    }
    branch->readyCharacter();
    for (platform::RefVector<Character>& applied : skillEffectApplyCharacters) applied.clear();
    for (platform::Label* label : buffTextLabels) {
        if (label) label->setVisible(false);
    }
    for (Character* summon : summons) summon->readyCharacter();
}

// Takes one of three ways: a delayed first entry waits as a respawn, a dead or respawning actor
// stays invisible, and the others fade in.
void Character::startCharacter() {
    const bool hero = info != nullptr && info->getType() == E_CHARACTER_TYPE::HERO;
    // respawnStart is spent by startRespawn, so when endedRespawn calls this method again the
    // delay is over and the actor fades in.
    const bool delayed = respawnStart && ((hero && lifeInZuvuvorDungeon()) || lifeWaveMonster(info, place) ||
                                          place == PLACE_TRIBE_TOWER);
    if (delayed) {
        setOpacity(0);
        startRespawn();
        // The summons are not started on this pass; they follow when the wait ends and this method
        // runs again.
        return;
    }
    if (state == STATE_DIE || state == STATE_RESPAWN) {
        setOpacity(0);
    } else {
        setCompulsionVisible(true);
        // Set to 0 first so that the fade runs from nothing to full.
        setOpacity(0);
        runAction(platform::FadeIn::create(kLifeFadeInSeconds));
        changeAnimation(STATE_IDLE, true);
    }
    for (Character* summon : summons) {
        summon->startCharacter();
        // Placed after its own start, 50 to the right of and 50 above the owner, so that they do
        // not stand on one spot.
        summon->setPosition(getPosition() + platform::Vec2(50.0f, 50.0f));
    }
}

void Character::pauseCharacter() {
    paused = true;
    // Scheduled callbacks stop for good; running actions go on.
    unscheduleAllCallbacks();
    for (Character* summon : summons) summon->pauseCharacter();
    if (supporter) {
        // A supporter's appearance is cut off rather than held: its flags and tracks are cleared,
        // so resuming does not continue it.
        changeAnimation(STATE_IDLE, false);
        supporterShowing = false;
        supporterEnding = false;
        if (supporterSpine) {
            supporterSpine->clearTracks();
            supporterSpine->setVisible(false);
        }
    }
}

// Restarts only the per-frame update. Skill ticks dropped by pauseCharacter are not scheduled
// again here.
void Character::resumeCharacter() {
    paused = false;
    scheduleUpdate();
    for (Character* summon : summons) summon->resumeCharacter();
}

// Makes the actor as good as new for another round: fresh values, full HP, no effects, no targets.
// The order of refill and clearing matters for HP.
void Character::resetCharacter() {
    // Comes first because the refill below needs the maximum from the updated values.
    setSaveData();
    changeAnimation(STATE_IDLE, true);
    setTarget(nullptr);
    actionTarget = nullptr;
    stopAllActions();
    attackDelayTime = 0.0f;
    currentHP = getMaxHP();
    branch->resetCharacter();
    // The refill may have counted an active maximum HP boost. Ending that boost here makes
    // endEffect cut the HP back, say from 1200 to 1000.
    clearEffectSkill();
    clearAggro();
    for (platform::RefVector<Character>& applied : skillEffectApplyCharacters) applied.clear();
    if (hpBar) {
        hpBar->reset();
        hpBar->setVisible(false);
    }
    hideSkillEffAll();
    for (Character* summon : summons) {
        // A summon that is no longer acting is not revived by its owner's reset; only its bar is
        // hidden.
        if (isActingState(summon->getState())) summon->resetCharacter();
        if (summon->hpBar) summon->hpBar->setVisible(false);
    }
}

// Starts the wait and does nothing if one is already running, so repeated calls do not restart the
// timer. The first entry uses respawnStartTime; later ones use setting 33 for heroes and 34 for
// others.
void Character::startRespawn() {
    if (state == STATE_RESPAWN) return;
    state = STATE_RESPAWN;
    if (respawnStart) {
        respawnStart = false;
        respawnTime = respawnStartTime;
    } else {
        const bool hero = info != nullptr && info->getType() == E_CHARACTER_TYPE::HERO;
        respawnTime = lifeSetting(hero ? 33 : 34);
    }
}

// Brings the actor back after the wait. Wave monsters skip the reset and the HP boost; the others
// go through both before starting.
void Character::endedRespawn() {
    if (state != STATE_RESPAWN) return;
    if (lifeWaveMonster(info, place)) {
        // Must change before startCharacter, which would take STATE_RESPAWN as a reason to keep
        // the actor invisible.
        state = STATE_IDLE;
        startCharacter();
        return;
    }
    state = STATE_IDLE;
    resetCharacter();
    updateHPBoost();
    startCharacter();
}

// Ends the fight for this actor in a fixed order: summons, HP, nodes on the field, effects, state,
// kill counts, report, callback. A second call finds STATE_DIE and returns, so a death is counted
// and reported once.
void Character::die(Character* killer) {
    if (state == STATE_DIE) return;
    // Hold on to both: the reports below may drop the last other reference.
    platform::RefPtr<Character> self(this);
    platform::RefPtr<Character> heldKiller(killer);
    // No killer is passed on, so the summons' deaths add nothing to anyone's kill count.
    for (Character* summon : summons) summon->die(nullptr);
    currentHP = 0;
    if (hpBar) {
        hpBar->redraw();
        hpBar->setVisible(false);
    }
    setTarget(nullptr);
    actionTarget = nullptr;
    hideSkillRanges();
    if (field) {
        const int tag = getTagObject();
        // Gathered first because removing a child changes the list being walked. The vector also
        // holds the nodes while they are emptied and removed.
        platform::RefVector<platform::Node> loose;
        for (platform::Node* child : field->getChildren()) {
            if (child->getTag() == tag) loose.pushBack(child);
        }
        for (platform::Node* child : loose) {
            child->stopAllActions();
            child->removeAllChildren();
            child->removeFromParent();
        }
    }
    // Has to be read before the next line, which ends the effect it asks about.
    const bool summonCopy = isEffectSkill(EFFECT_SUMMON_COPY);
    clearEffectSkill();
    stopAllActions();
    if (spine) spine->setColor(spineColor);
    const E_CHARACTER_TYPE type = info != nullptr ? info->getType() : E_CHARACTER_TYPE::HERO;
    if (type == E_CHARACTER_TYPE::HERO || type == E_CHARACTER_TYPE::BUILDING) {
        changeAnimation(STATE_DIE, false);
    } else {
        // Runs a copy so that the stored action stays unused and can serve again after a respawn.
        if (dieFadeAction) runAction(static_cast<platform::Action*>(dieFadeAction->clone()));
        state = STATE_DIE;
        if (spine) spine->clearTracks();
        // The state is already STATE_DIE, and this is the one kind addEffectSkill accepts outside
        // the acting states.
        addEffectSkill(this, EFFECT_MARK_DEATH, 0.0f, 0.0, false);
    }
    if (killer != nullptr) {
        killer->sendKill += 1.0;
        recvKill += 1.0;
    }
    // These actors still count in the kill meters above, but the battle is not told of their
    // death.
    const bool unreported = type == E_CHARACTER_TYPE::SUMMON || type == E_CHARACTER_TYPE::PET ||
                            type == E_CHARACTER_TYPE::NPC || summonCopy;
    if (!unreported) reportDeath(killer);
    // Cleared only after the report, which reads dieAfterFewSec to decide about the respawn.
    dieAfterFewSec = false;
    dieAfterFewSecTime = 0.0f;
    if (dieCallback) {
        // A copy: the callback may install another one.
        const std::function<void()> callback = dieCallback;
        callback();
    }
}

// Passes the death to whoever keeps score. The arena handles both sides itself; elsewhere the side
// is looked at first and then the place. Without a battle nothing happens, not even a respawn.
void Character::reportDeath(Character* killer) {
    if (place == PLACE_ARENA) {
        if (ArenaScene* arena = ArenaScene::getInstance()) arena->showKillUI(this, killer);
        return;
    }
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    if (myCharacter) {
        switch (place) {
            case PLACE_FIELD:
            case PLACE_DUNGEON:
                // A hero that died through the delayed death is neither brought back nor reported
                // in these two places.
                if (dieAfterFewSec) return;
                // Comes before the report, so the battle already finds the hero in STATE_RESPAWN.
                startRespawn();
                battle->killMy(this);
                return;
            case PLACE_TOWER:
                startRespawn();
                battle->killMy(this);
                return;
            case PLACE_EGG:
            case PLACE_CARROT:
                return;
            case PLACE_ANCIENT_BOSS:
                // The run's play update sees the fallen hero; the hero stays out of the run.
                if (getInfo() != nullptr) UserInfo::getInstance().addAncientBossDied(getInfo()->getIdx());
                return;
            default:
                // The places in this span report the loss but start no respawn. The one numbered 6
                // is left out although it lies inside the span.
                if (place >= PLACE_DEFENSE && place <= PLACE_TRIBE_TOWER && static_cast<int>(place) != 6) battle->killMy(this);
                return;
        }
    }
    switch (place) {
        case PLACE_FIELD:
        case PLACE_DUNGEON: {
            const GameScene* scene = GameScene::getInstance();
            if (scene != nullptr && scene->getDamageTestField()) {
                // The test field brings its enemies back instead of counting them.
                if (battle->isEnemyTeamAllDie()) {
                    const std::vector<Character*> enemies = battle->enemyTeamList();
                    for (Character* enemy : enemies) enemy->startRespawn();
                }
                return;
            }
            battle->killEnemy(this);
            return;
        }
        case PLACE_TOWER: battle->killEnemyTower(this); return;
        case PLACE_EGG: battle->killEnemyEgg(this); return;
        case PLACE_CARROT: battle->killEnemyCarrot(this); return;
        case PLACE_DEFENSE: battle->killEnemyDefense(this); return;
        case PLACE_GUILD_RAID: battle->killEnemyGuildRaid(this); return;
        case PLACE_LAB: battle->killEnemyContaminatedLab(this); return;
        case PLACE_MONPARK: battle->killEnemyMonPark(this); return;
        case PLACE_GM_RAID: battle->killEnemyGMRaid(this); return;
        case PLACE_MINIMAP: battle->killEnemyMinimap(this); return;
        case PLACE_RUINS: battle->killEnemyRuinsExpedition(this); return;
        case PLACE_BUFF_SELECT: battle->killEnemyBuffSelect(this); return;
        case PLACE_PUB: battle->killEnemyPub(this); return;
        case PLACE_ANCIENT_BOSS: battle->killEnemyAncientBoss(this); return;
        case PLACE_HALLOWEEN: battle->killEnemyHalloween(this); return;
        case PLACE_MIRROR_MAP: battle->killEnemyMirrorMap(this); return;
        case PLACE_ZUVUVOR: battle->killEnemyZuvuvorDungeon(this); return;
        case PLACE_INDIANA: battle->killEnemyIndiana(this); return;
        case PLACE_TRIBE_TOWER: battle->killEnemyTribeTower(this); return;
        default: return;
    }
}

void Character::scheduleSkillTick(const ScheduleCallback& tick, float interval, unsigned repeat, float delay,
                                  const std::string& key) {
    // Remembers the key before scheduling, so stopSkillTicks can find the tick later.
    keepSkillTickKey(key);
    schedule(tick, interval, repeat, delay, key);
}

void Character::scheduleSkillTickOnce(const ScheduleCallback& tick, float delay, const std::string& key) {
    keepSkillTickKey(key);
    scheduleOnce(tick, delay, key);
}

void Character::keepSkillTickKey(const std::string& key) {
    // Each key is stored once, so the list grows with the number of different keys and not with
    // the number of casts.
    if (std::find(skillTickKeys.begin(), skillTickKeys.end(), key) == skillTickKeys.end())
        skillTickKeys.push_back(key);
}

void Character::stopSkillTicks() {
    // Keys stay in the list after their ticks have ended, hence the test; the same key may be
    // scheduled again later.
    for (const std::string& key : skillTickKeys)
        if (isScheduled(key)) unschedule(key);
}

// Takes the actor out of the battle for good. The nodes on the field are not its children and
// would stay behind, so each is dropped by hand; the references to other actors are let go as
// well.
void Character::removeCharacter() {
    // Entries hold their enemies; a removed actor lets go of them whatever the content.
    aggroList.clear();
    // Takes the pointer by reference and clears it, so later null tests hold and dropping the same
    // node twice does nothing.
    auto drop = [](auto*& node) {
        if (!node) return;
        node->removeAllChildren();
        node->removeFromParent();
        node = nullptr;
    };
    for (platform::Node*& marker : skillRangeMarker) drop(marker);
    for (platform::Node*& extra : rangeMarkerExtra) drop(extra);
    for (platform::Node*& area : skillRangeArea) drop(area);
    if (hpBar) {
        // Stops the bar's own actions and update before it loses its parent.
        hpBar->stopAllActions();
        hpBar->unscheduleUpdate();
    }
    drop(hpBar);
    drop(splashSpine);
    drop(shadow);
    for (platform::RefVector<Character>& applied : skillEffectApplyCharacters) applied.clear();
    for (platform::RefVector<ActiveSkill>& pool : activeSkills) {
        for (ActiveSkill* node : pool) {
            // Hidden and taken off its parent first; clearing the pool then releases the pool's
            // own references.
            node->setVisible(false);
            node->removeFromParent();
        }
        pool.clear();
    }
    // Runs while the list is still filled, so that endEffect can undo each effect. The bar is
    // already null, so its redraws are skipped.
    clearEffectSkill();
    // The nodes stay children of the actor until it goes; the list lets go of them now.
    effects.clear();
    // Whom it fought goes too, so that two actors aiming at each other hold no reference cycle.
    setTarget(nullptr);
    actionTarget = nullptr;
    state = STATE_NONE;
    branch->removeCharacter();
}

// Starts a supporter's exit: the callback hears false, the body returns to idle, and
// supporterEnding marks the exit as running. pauseCharacter clears that mark if it cuts the exit
// short.
void Character::goOutView() {
    if (supporterCallback) supporterCallback(this, false);
    changeAnimation(STATE_IDLE, false);
    supporterEnding = true;
    if (supporterSpine) {
        supporterSpine->setVisible(true);
        // Empties the track so that the exit starts cleanly instead of following what was playing;
        // it plays once, without looping.
        supporterSpine->clearTrack(0);
        supporterSpine->setAnimation(0, "summons_exit", false);
    }
}
