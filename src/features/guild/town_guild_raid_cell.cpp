/*
 * Draws one tile of the guild raid board: the boss's animation, its deck condition, its health bar
 * and a mark while it is being fought. init builds all the parts once, and drawCell fills them
 * from the records for the current level. The node's tag is the tile number and, together with
 * level, picks the boss, so it must be set before drawCell. Taps go out through the clicked
 * callback, and selection is kept in a flag that redraws apply again.
 */
#include "features/guild/town_guild_raid_cell.h"

#include <algorithm>
#include <new>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/skeletons/game_manager_skeletons.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kRaidCellScreen = "TownGuildRaidCell";
constexpr int kRaidCellBoss = 20001;
constexpr int kRaidCellClassIcon = 1;
// The skeleton's tag: 0 while it loops its tile's look, 1 while it lies dead.
constexpr int kRaidSkeletonUnset = -1;
constexpr int kRaidSkeletonLook = 0;
constexpr int kRaidSkeletonDead = 1;

// drawCell splits these values two ways: 1 and 2 are bans, which add the cross, while 2 and 4 take
// a tribe icon and 1 and 3 a class icon.
enum RaidCellLimit : int { RAID_LIMIT_NONE = 0, RAID_LIMIT_CLASS_BAN = 1, RAID_LIMIT_TRIBE_BAN = 2, RAID_LIMIT_CLASS = 3, RAID_LIMIT_TRIBE = 4 };

// Gives 0 when there is no scene or no battle, so drawCell then looks up level 0.
int raidCellBattleLevel() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->getBattle() != nullptr ? scene->getBattle()->getGuildRaidIndex() : 0;
}

}  // namespace

TownGuildRaidCell* TownGuildRaidCell::create() {
    auto* cell = new (std::nothrow) TownGuildRaidCell;
    if (cell != nullptr && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool TownGuildRaidCell::init() {
    if (!platform::Node::init()) return false;
    selected = false;
    button = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png",
                                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Cell(sender); });
    button->setTextureSize(platform::Size(kSide, kSide));
    // Invisible, but it still defines the tile: the cell takes its size from this button, which is
    // why the texture size is set first.
    button->setOpacity(0);
    button->setName("tile");
    setContentSize(button->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Size size = getContentSize();
    button->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(button);
    const InfoMonster* boss = GameManager::getInstance().characters().GetBossInfo(kRaidCellBoss);
    platform::SkeletonData* data = boss != nullptr ? GameManager::GetCharacterSpineData(boss) : nullptr;
    // Stays null if the boss record or its skeleton data is absent. The tile still works without
    // it, so each later use needs a null check.
    skeleton = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (skeleton != nullptr) {
        skeleton->setPosition(size.width / 2.0f, 20.0f);
        skeleton->setScale(1.0f);
        loop("tile8_idle");
        // Matches neither look nor dead, so the first drawCell replaces the idle loop with the
        // tile's own animation.
        skeleton->setTag(kRaidSkeletonUnset);
        addChild(skeleton);
    }
    conditionIcon = ui_nodes::sprite(GameManager::GetCharacterClassRewardIconPath(kRaidCellClassIcon), kRaidCellScreen);
    conditionIcon->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    conditionIcon->setPosition(size.width, size.height);
    conditionIcon->setScale(0.5f);
    addChild(conditionIcon);
    banMark = ui_nodes::sprite("res/ui/common/common_icon_x_1.png", kRaidCellScreen);
    banMark->setPosition(66.0f, 30.0f);
    banMark->setScale(2.0f);
    // As a child of the icon the cross hides with it and shares its scale: 0.5 * 2.0 draws it at
    // its natural size.
    conditionIcon->addChild(banMark);
    barBackground = ui_nodes::sprite("res/ui/guild_raid/raid_boss_hp_bg.png", kRaidCellScreen);
    barBackground->setPosition(size.width / 2.0f, 30.0f);
    addChild(barBackground);
    bar = ui_nodes::progressBar("res/ui/guild_raid/raid_boss_hp.png", kRaidCellScreen);
    bar->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    bar->setPosition(2.0f, 2.0f);
    bar->setPercentage(75.0f);
    barBackground->addChild(bar);
    fightMarker = ui_nodes::frameSprite("battle_icon_damage.png", kRaidCellScreen);
    fightMarker->setPosition(size.width / 2.0f, 70.0f);
    fightMarker->setScale(1.4f);
    addChild(fightMarker);
    return true;
}

// Remembers the name even when there is no skeleton to play it.
void TownGuildRaidCell::loop(const std::string& animation) {
    looped = animation;
    if (skeleton != nullptr) skeleton->setAnimation(0, animation, true);
}

void TownGuildRaidCell::setSelected(bool on) {
    selected = on;
    if (button == nullptr) return;
    if (on) {
        button->selected();
    } else {
        button->unselected();
    }
}

// Depends on level, which drawCell sets, and on the tag. The result can be null, so callers must
// check it.
InfoGuildRaidBoss* TownGuildRaidCell::getBossInfo() const {
    return GameManager::getInstance().guild().GetGuildRaidBossInfo(level, getTag(), true);
}

void TownGuildRaidCell::onClick_Cell(ZubNode::ZubButtonItem*) {
    if (clicked) clicked(this);
}

// A shownLevel of 0 stands for the level of the running battle. If no boss is found, the method
// returns early with the fight mark hidden, but condition, animation and health keep their earlier
// state.
void TownGuildRaidCell::drawCell(int shownLevel) {
    barBackground->setVisible(true);
    fightMarker->setVisible(false);
    // Must be set before getBossInfo, which reads it.
    level = shownLevel == 0 ? raidCellBattleLevel() : shownLevel;
    InfoGuildRaidBoss* boss = getBossInfo();
    if (boss == nullptr) {
        platform::Log::info(ZubUtils::format("guild raid board: no boss for level %d, tile %d", level, getTag()));
        return;
    }
    const int bossIndex = boss->getBossIndex();
    const int limit = boss->getLimitType();
    conditionVisible = limit != RAID_LIMIT_NONE;
    conditionBan = limit == RAID_LIMIT_CLASS_BAN || limit == RAID_LIMIT_TRIBE_BAN;
    if (limit == RAID_LIMIT_NONE) {
        conditionText = Language::Lang("common_1220");
    } else {
        const bool tribe = limit == RAID_LIMIT_TRIBE_BAN || limit == RAID_LIMIT_TRIBE;
        conditionPath = tribe ? GameManager::GetCharacterTribeRewardIconPath(boss->getLimitIndex())
                              : GameManager::GetCharacterClassRewardIconPath(boss->getLimitIndex());
        conditionText = GameManager::GetDeckLimitName(limit, boss->getLimitIndex(), boss->getLimitCount());
        conditionIcon->setTexture(conditionPath);
    }
    conditionIcon->setVisible(conditionVisible);
    banMark->setVisible(conditionBan);
    // A tile already in its look keeps its loop running across redraws instead of starting over. A
    // dead one returns to its look here, before the raid phase below may lay it down again. Tile 4
    // plays "tile4_UI", or "tile4_change_UI" in the second form.
    if (skeleton != nullptr && skeleton->getTag() != kRaidSkeletonLook) {
        skeleton->setTag(kRaidSkeletonLook);
        const char* look = bossIndex == InfoGuildRaidBoss::kSecondForm ? "tile%d_change_UI" : "tile%d_UI";
        loop(ZubUtils::format(look, getTag()));
    }
    setSelected(selected);
    const InfoGuildRaidLevel* raid = GameManager::getInstance().guild().GetGuildRaidLevelInfo(level, true);
    const std::int64_t levelHp = raid != nullptr ? raid->getMaxHp() : 0;
    if (UserInfo::getInstance().getGuildInfo()->isRaidPhase()) {
        fightMarker->setVisible(boss->isPlaying());
        if (boss->isClear()) {
            // Hides only the icon; conditionVisible and conditionText still describe the boss's
            // limit.
            conditionIcon->setVisible(false);
            if (skeleton != nullptr && skeleton->getTag() != kRaidSkeletonDead) {
                skeleton->setTag(kRaidSkeletonDead);
                loop("tile_death");
            }
        }
        maxHp = levelHp;
        curHp = boss->getHp();
        // The zero checks avoid a division by zero, and the cap holds the bar at full if health
        // exceeds the level's maximum. 250 of 1000 gives 25; the division runs in double because
        // 64-bit health values can exceed float precision.
        perHp = curHp == 0 || maxHp == 0 ? 0.0f
                                         : std::min(100.0f, static_cast<float>(static_cast<double>(curHp) /
                                                                               static_cast<double>(maxHp) * 100.0));
        barBackground->setVisible(true);
        bar->setPercentage(perHp);
    } else {
        // Outside the raid phase the boss's own health is not read: both values take the level's
        // maximum and the bar is hidden.
        barBackground->setVisible(false);
        maxHp = levelHp;
        curHp = levelHp;
    }
}
