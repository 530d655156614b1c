// The pages of the result overlay: the reset every entry starts from, the three banners and the
// content result pages.
#include <string>

#include "battle/battle.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/world/info_dungeon.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr platform::Color3B kPageOffWhite{247, 245, 235};
constexpr platform::Color3B kPageGold{246, 206, 44};
// Cell positions are relative to the reward title rather than the screen, so a negative y puts the
// row below it.
constexpr float kPageRowY = -70.0f;
constexpr float kPageRewardTitleY = 574.0f;
constexpr const char* kPageCrossedMark = "res/ui/arena_battle/arena_battle_x.png";

// x offsets from the middle of the reward title of the cells of a row of 1 to 4.
float pageRowOffset(int count, int i) { return (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 140.0f; }

// Ids and animation numbers do not run in step: 30004 maps to 17 but 30005 to 19, because
// areaBossAnimation uses 18. A new boss needs its own case.
const char* labBossAnimation(int boss) {
    switch (boss) {
        case 30001: return "appear_boss_14";
        case 30002: return "appear_boss_15";
        case 30003: return "appear_boss_16";
        case 30004: return "appear_boss_17";
        case 30005: return "appear_boss_19";
        default: return "";
    }
}

// Unlike the lab's table this one falls back to a general animation, so a raid with an unlisted
// character still gets its banner.
const char* gmRaidBossAnimation(int character) {
    switch (character) {
        case 101: return "appear_boss_101";
        case 135: return "appear_boss_135";
        case 140: return "appear_boss_140";
        case 142: return "appear_boss_142";
        case 144: return "appear_boss_144";
        default: return "appear_boss_000";
    }
}

// Areas and animation numbers part after area 7: area 8 plays 09, as bossAnimation keeps 08 for
// one dungeon. Area 10 has no case and takes the default, and so does area 0, which stands for no
// scene.
const char* areaBossAnimation(int area) {
    switch (area) {
        case 1: return "appear_boss_01";
        case 2: return "appear_boss_02";
        case 3: return "appear_boss_03";
        case 4: return "appear_boss_04";
        case 5: return "appear_boss_05";
        case 6: return "appear_boss_06";
        case 7: return "appear_boss_07";
        case 8: return "appear_boss_09";
        case 9: return "appear_boss_10";
        case 11: return "appear_boss_13";
        case 12: return "appear_boss_18";
        case 13: return "appear_boss_20";
        default: return "appear_boss_11";
    }
}

// The list still belongs to the battle, so the pointer is for use right away and not for keeping.
// It is null without a battle and the list can be empty, so callers test for both.
const std::vector<Character*>* pageEnemies() {
    Battle* battle = Battle::getInstance();
    return battle != nullptr ? &battle->enemyTeamList() : nullptr;
}

}  // namespace

// Font size is changed on a copy of the label's configuration, which keeps the other font
// settings. Opacity and scale are put back to full because the banners leave these shared labels
// at zero; a caller that wants a hidden start must set the zeros after this call.
void GameEffect::restyle(platform::Label* label, float size, const platform::Color3B& colour) {
    platform::TTFConfig config = label->getTTFConfig();
    config.fontSize = size;
    label->setTTFConfig(config);
    label->setVisible(true);
    label->setOpacity(255);
    label->setScale(1.0f);
    label->setColor(colour);
}

// The index is not checked, so it must lie within the reward cells. Without the hook the cell
// keeps its content. Visibility and position are not touched here; placeCells or the page sees to
// them.
void GameEffect::fillCell(int i, const StructReward& reward) {
    const PageParts& parts = pageParts();
    if (parts.setCellReward) parts.setCellReward(rewardCells[static_cast<std::size_t>(i)], reward);
}

void GameEffect::fillCell(int i, int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    fillCell(i, reward);
}

// Passes on only the type, index and count of the listed reward, so any other field of the cell's
// reward keeps its default. The index must be valid in both rewardList and the cells.
void GameEffect::fillListedCell(int i) {
    const StructReward& listed = rewardList[static_cast<std::size_t>(i)];
    fillCell(i, listed.type, listed.index, listed.count);
}

// Shows and centres the first cells under the reward title, 140 apart. Three cells sit at -140, 0
// and 140 from the title's middle, two at -70 and 70; a count of 0 shows nothing. The title's text
// must be final before the call, because its width gives the middle.
void GameEffect::placeCells(int count, float y) {
    const float middle = rewardTitleLabel->getContentSize().width / 2.0f;
    for (int i = 0; i < count && i < 4; ++i) {
        platform::Node* cell = rewardCells[static_cast<std::size_t>(i)];
        cell->setVisible(true);
        cell->setPosition(middle + pageRowOffset(count, i), y);
    }
}

// The failed pages show one cell with a cross in place of rewards. The cell's content is still the
// zero reward resetPage wrote, and resetPage also rewrites the mark before the next page.
void GameEffect::showCrossedCell(float y) {
    placeCells(1, y);
    const PageParts& parts = pageParts();
    if (parts.setCellMark) parts.setCellMark(rewardCells[0], kPageCrossedMark);
}

// Starts the result animation and queues its loop. Callers that keep the button bar hidden during
// the animation rely on the result: on false nothing will play, so they show the bar at once and
// the player can still leave the page.
bool GameEffect::playThenLoop(const std::string& first, const std::string& loop, int loopTrack) {
    if (resultSkeleton == nullptr) return false;
    resultSkeleton->setVisible(true);
    // Track 2 is switched first and applied with an update of zero seconds, so what an earlier
    // page left on that track is replaced before the new animation starts on track 1.
    resultSkeleton->setAnimation(2, "null", false);
    resultSkeleton->update(0.0f);
    // Without the opening animation the loop is not queued either, and the caller gets the same
    // false as without a skeleton.
    if (resultSkeleton->setAnimation(1, first, false) == nullptr) return false;
    resultSkeleton->addAnimation(loopTrack, loop, true, 0.0f);
    return true;
}

// Brings the shared nodes back to a known state, since each page sets only what it needs. Pages
// depend on it: they take the skeleton's position as their centre, expect the button bar to be
// hidden, and drawAncientBoss reads the badge's visibility.
void GameEffect::resetPage() {
    // The casts give the braced list a single element type, which the loop needs because labels
    // and sprites are mixed with plain nodes. Missing nodes are skipped here, but the bar, the
    // close button and the reward title are used unchecked further down.
    for (platform::Node* node : {static_cast<platform::Node*>(additionalInfoLabel), petPointLayer, raidLayer,
                                 labLayer, dimButton, buttonBar, static_cast<platform::Node*>(titleLabel),
                                 static_cast<platform::Node*>(subTitleLabel), static_cast<platform::Node*>(iconSprite),
                                 static_cast<platform::Node*>(levelLabel), statsButton, nexusLayer, nextFloorButton}) {
        if (node != nullptr) node->setVisible(false);
    }
    const platform::Size bar = buttonBar->getContentSize();
    // The tower pages move this button aside for the next-floor button, so it is centred again for
    // the others.
    closeButton->setPosition(bar.width / 2.0f, bar.height / 2.0f);
    for (platform::SkeletonAnimation* skeleton : {bestRecordSkeleton, bossSkeleton, resultSkeleton}) {
        if (skeleton != nullptr) skeleton->setVisible(false);
    }
    // Halloween, tower, buff-select and ancient boss texts are placed relative to this point.
    if (resultSkeleton != nullptr) resultSkeleton->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    // The default heading; the mirror map and the pages of drawCentredRewardPage replace it, which
    // is why it is written anew each time.
    rewardTitleLabel->setString(Language::Lang("common_1569"));
    rewardTitleLabel->setVisible(false);
    const PageParts& parts = pageParts();
    for (int i = 0; i < kRewardCells; ++i) {
        // A zero reward overwrites the previous page's content, so a cell that is shown without
        // being filled does not display an old reward.
        fillCell(i, 0, 0, 0);
        if (parts.setCellMark) parts.setCellMark(rewardCells[static_cast<std::size_t>(i)], "");
        rewardCells[static_cast<std::size_t>(i)]->setVisible(false);
    }
}

void GameEffect::drawPage() {
    // Stays true for the pages that return from the switch, as they handle the button bar
    // themselves. Only the cases that break reach the check at the end.
    bool played = true;
    switch (effectType) {
        case ACCOUNT_LEVELUP: drawLevelUp(); return;
        case BOSS_APPEAR:
            // A banner has no button bar to fall back on, so when its animation cannot start it is
            // ended at once instead of staying on screen empty.
            if (!drawBossAppear()) endBanner();
            return;
        case DUNGEON_CLEAR:
            levelLabel->setVisible(false);
            titleLabel->setVisible(false);
            // The skeleton is shown only after the animation has started, so a missing one does
            // not flash an old pose before the banner ends.
            if (resultSkeleton == nullptr || resultSkeleton->setAnimation(1, "dungeon_clear", false) == nullptr) {
                endBanner();
                return;
            }
            resultSkeleton->setVisible(true);
            return;
        case TOWER_CLEAR:
        case TOWER_FAIL: drawTower(); return;
        case PET_EGG_RESULT:
        case PET_CARROT_RESULT: drawPetDungeon(); return;
        case MONPARK_CLEAR: drawMonPark(); return;
        case DEFENSE_CLEAR:
        case DEFENSE_FAIL: drawDefense(); return;
        case EVENT_DUNGEON_CLEAR:
        case EVENT_DUNGEON_FAIL: drawEventDungeon(); return;
        case GUILD_RAID_DAMAGE:
        case GUILD_RAID_CLEAR: drawGuildRaid(); return;
        case LAB_CLEAR:
        case LAB_FAIL: drawContaminatedLab(); return;
        case GM_RAID_CLEAR:
        case GM_RAID_FAIL:
        case MINIMAP_CLEAR:
        case MINIMAP_FAIL:
        case RUINS_CLEAR:
        case RUINS_FAIL: drawListPage(); return;
        case BUFF_SELECT_CLEAR:
        case BUFF_SELECT_FAIL: drawBuffSelect(); return;
        case PUB_DUNGEON_CLEAR:
        case PUB_DUNGEON_FAIL:
            dimButton->setVisible(true);
            played = effectType == PUB_DUNGEON_CLEAR ? playThenLoop("defense_clear", "defense_clear_loop")
                                                     : playThenLoop("defense_failed", "infinity_tower_lose_loop");
            break;
        case ANCIENT_BOSS_CLEAR:
        case ANCIENT_BOSS_FAIL: drawAncientBoss(); return;
        case HALLOWEEN_CLEAR:
        case HALLOWEEN_FAIL: drawHalloweenDungeon(); return;
        case MIRROR_MAP_CLEAR:
        case MIRROR_MAP_CLEAR_AUTO:
        case MIRROR_MAP_FAIL: drawMirrorMap(); return;
        case ZUVUVOR_CLEAR:
        case ZUVUVOR_CLEAR_AUTO:
        case ZUVUVOR_FAIL: drawDungeonZuvuvor(); return;
        case INDIANA_CLEAR:
        case INDIANA_FAIL: drawDungeonIndiana(); return;
        case TRIBE_TOWER_CLEAR:
        case TRIBE_TOWER_FAIL: drawDungeonTribeTower(); return;
        default:
            // A type beyond the last known one is logged and ended like a failed banner, so the
            // overlay does not stay open with nothing on it.
            if (effectType > kLastType) {
                platform::Log::warning("GameEffect: no page of type " + std::to_string(effectType));
                endBanner();
                return;
            }
            // Below the first type: no page, only the frame and its close button.
            dimButton->setVisible(true);
            played = false;
            break;
    }
    if (!played) buttonBar->setVisible(true);
}

// Both labels start transparent and at scale zero. The portrait checks and the role report run
// even when the animation is missing, because they belong to the level-up and not to its display;
// the banner is ended after them.
void GameEffect::drawLevelUp() {
    levelLabel->setVisible(true);
    levelLabel->setOpacity(0);
    levelLabel->setScale(0.0f);
    // The fallback label (no bitmap font file) was already made at this size.
    if (levelLabel->getLabelType() == platform::Label::Type::BMFONT)
        levelLabel->setBMFontFilePath(levelLabel->getBMFontFilePath(), levelLabel->getBMFontImageOffset(), 50.0f);
    levelLabel->setString(std::to_string(UserInfo::getInstance().getAccountLevel()));
    restyle(titleLabel, 20.0f, kPageOffWhite);
    // After restyle, which sets opacity and scale to full; in the other order the label would be
    // visible from the start.
    titleLabel->setOpacity(0);
    titleLabel->setScale(0.0f);
    titleLabel->setString(Language::Lang("common_752"));
    const bool played = resultSkeleton != nullptr && resultSkeleton->setAnimation(1, "account_levelup", false) != nullptr;
    if (played) resultSkeleton->setVisible(true);
    if (GameScene* scene = GameScene::getInstance()) {
        for (int trigger : {55, 56, 57, 1049, 1050, 1051}) scene->checkPortraitCondition(trigger, 0, 0);
    }
    // The reporter is optional, so it is fetched and tested in one step.
    if (RoleReporter report = roleReporter()) report(3);
    if (!played) endBanner();
}

// The order of the tests decides: the lab and the GM raid choose by their own boss, then two
// dungeon rules come before the area. Without a scene the area counts as 0 and the area table's
// default is used.
std::string GameEffect::bossAnimation() const {
    const GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    if (scene != nullptr && scene->isDungeonContaminatedLab()) return labBossAnimation(user.getContaminatedLabBoss());
    if (scene != nullptr && scene->isDungeonGMRaid()) {
        const std::vector<Character*>* enemies = pageEnemies();
        const InfoCharacter* first = enemies != nullptr && !enemies->empty() ? enemies->front()->getInfo() : nullptr;
        // Only stage 5 with a known first enemy looks up a character; for example character 135
        // there plays appear_boss_135, while the same character on stage 4 gets the general
        // animation.
        return user.getGMRaidStage() == 5 && first != nullptr ? gmRaidBossAnimation(first->getIdx()) : "appear_boss_000";
    }
    const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    // Tested before the area, so a dungeon numbered 10000 or more plays this animation whichever
    // field it lies in.
    if (dungeon != nullptr && dungeon->getIdx() >= 10000) return "appear_boss_18";
    if (dungeon != nullptr && dungeon->getIdx() == 720) return "appear_boss_08";
    return areaBossAnimation(scene != nullptr ? scene->getCurrentFieldArea() : 0);
}

// Returns false when there is no enemy, no skeleton or no animation to play, and drawPage then
// ends the banner. The title is prepared first but stays transparent and at scale zero.
bool GameEffect::drawBossAppear() {
    levelLabel->setVisible(false);
    restyle(titleLabel, 34.0f, kPageOffWhite);
    titleLabel->setOpacity(0);
    titleLabel->setScale(0.0f);
    const std::vector<Character*>* enemies = pageEnemies();
    if (enemies == nullptr || enemies->empty() || bossSkeleton == nullptr) return false;
    const InfoCharacter* first = enemies->front()->getInfo();
    titleLabel->setString(first != nullptr ? first->getName() : std::string());
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonContaminatedLab()) {
        // In the lab the name comes from the monster table by boss id and replaces the first
        // enemy's name set above; an unknown id leaves the title blank.
        const InfoMonster* boss = GameManager::getInstance().characters().GetBossInfo(
            UserInfo::getInstance().getContaminatedLabBoss());
        titleLabel->setString(boss != nullptr ? boss->getName() : std::string());
    }
    const std::string animation = bossAnimation();
    if (animation.empty() || bossSkeleton->setAnimation(1, animation, false) == nullptr) return false;
    bossSkeleton->setVisible(true);
    return true;
}

// The player's floor counter is one ahead of the floor this page reports. At 13 the title reads
// 12F, the rewards are those of floor 12, and the next-floor button leads to 13.
void GameEffect::drawTower() {
    const UserInfo& user = UserInfo::getInstance();
    const int floor = user.getDungeonTowerFloor();
    restyle(titleLabel, 60.0f, kPageOffWhite);
    const platform::Vec2 centre = resultSkeleton != nullptr ? resultSkeleton->getPosition()
                                                            : platform::Vec2(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    titleLabel->setPosition(centre + platform::Vec2(0.0f, 300.0f));
    titleLabel->setString(ZubUtils::format("%dF", floor - 1));
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kPageRewardTitleY);
    if (effectType == TOWER_FAIL) {
        if (!playThenLoop("infinity_tower_lose", "infinity_tower_lose_loop")) buttonBar->setVisible(true);
        return;
    }
    const bool played = playThenLoop("infinity_tower_win", "infinity_tower_win_loop");
    const DungeonTables& tables = GameManager::getInstance().dungeons();
    int shown = 0;
    // Without a stage record the count stays 0: the reward title appears with no cells under it.
    if (const InfoDungeonTowerStage* stage = tables.GetDungeonTowerStage(user.getDungeonTowerLevel(), floor - 1, true)) {
        for (int i = 0; i < 3; ++i) {
            fillCell(i, stage->getRewardType(i), stage->getRewardIdx(i), stage->getRewardCount(i));
            if (stage->getRewardCount(i) != 0) ++shown;
        }
    }
    rewardTitleLabel->setVisible(true);
    placeCells(shown, kPageRowY);

    const int paid = user.getDungeonTowerPaidCount();
    // The counter already holds the next floor, so a value equal to the highest floor still offers
    // the button. The limit on paid entries is tested even while free ones are left.
    if (floor <= tables.GetDungeonTowerMaxFloor() &&
        paid < GameManager::GetSettingInt(E_SETTING::TOWER_RESPAWN_GEM_COUNT)) {
        const platform::Size bar = buttonBar->getContentSize();
        closeButton->setPosition(bar.width * 0.42f, bar.height / 2.0f);
        nextFloorButton->setVisible(true);
        const int count = GameManager::GetSettingInt(E_SETTING::TOWER_RESPAWN_COUNT);
        const int freeLeft = countLeft(count, user.getDungeonTowerFreeCount());
        NextFloorStyle style;
        style.text = Language::Lang("common_2849");
        if (freeLeft <= 0) {
            style.priced = true;
            // The price rises by a fixed increment per paid entry: a base of 30 and an increment
            // of 10 cost 50 after two paid entries. The result is clamped to the unsigned range,
            // so bad table values cannot wrap into a huge price.
            style.price = checked_number::clampedValue<std::uint32_t>(
                GameManager::GetSettingValue(E_SETTING::TOWER_RESPAWN_GEM) +
                GameManager::GetSettingValue(E_SETTING::TOWER_RESPAWN_GEM_INCREMENT) * static_cast<float>(paid));
        } else {
            style.second = ZubUtils::format("(%d/%d)", freeLeft, count);
        }
        const PageParts& parts = pageParts();
        if (parts.styleNextFloorButton) parts.styleNextFloorButton(nextFloorButton, style);
    }
    if (!played) buttonBar->setVisible(true);
}

void GameEffect::drawDefense() {
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kPageRewardTitleY);
    if (effectType == DEFENSE_FAIL) {
        if (!playThenLoop("defense_failed", "infinity_tower_lose_loop")) buttonBar->setVisible(true);
        return;
    }
    const bool played = playThenLoop("defense_clear", "defense_clear_loop");
    int shown = 0;
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        // The row holds three cells, so later rewards are not written to a cell; the log line
        // after the loop tells that some were left out.
        if (i < 3) fillListedCell(static_cast<int>(i));
        if (rewardList[i].count != 0) ++shown;
    }
    if (rewardList.size() > 3) platform::Log::info("GameEffect: the defense page shows three of its rewards");
    // The list is used up by this page, so its rewards do not appear again on a later one.
    rewardList.clear();
    rewardTitleLabel->setVisible(true);
    if (shown >= 1 && shown <= 3) placeCells(shown, kPageRowY);
    if (!played) buttonBar->setVisible(true);
}

void GameEffect::drawEventDungeon() {
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kPageRewardTitleY);
    if (effectType == EVENT_DUNGEON_FAIL) {
        if (!playThenLoop("event_failed", "event_failed_loop")) buttonBar->setVisible(true);
        return;
    }
    const bool played = playThenLoop("event_clear", "event_clear_loop");
    int shown = 0;
    GameScene* scene = GameScene::getInstance();
    // The scene may be gone by the time the result is drawn; then no cell is filled and only the
    // reward title is shown.
    if (const InfoDungeonEvent* event = scene != nullptr ? scene->getCurrentDungeonEvent() : nullptr) {
        for (int i = 0; i < 2; ++i) {
            // The record numbers its rewards from 1 while the cells count from 0, hence the shift
            // in each call.
            fillCell(i, event->getClearRewardType(i + 1), event->getClearRewardIdx(i + 1), event->getClearRewardCount(i + 1));
            if (event->getClearRewardCount(i + 1) != 0) ++shown;
        }
    }
    rewardTitleLabel->setVisible(true);
    placeCells(shown, kPageRowY);
    if (!played) buttonBar->setVisible(true);
}

// Shows the boss's health before and after the attack as two bars scaled by their share of the
// maximum. With 1000 at most, 800 before and 600 after give 0.8 and 0.6, so the difference between
// the bars is the damage.
void GameEffect::drawGuildRaid() {
    dimButton->setVisible(true);
    raidLayer->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kPageRewardTitleY);
    GameScene* scene = GameScene::getInstance();
    const InfoGuildRaidLevel* level = scene != nullptr ? scene->getCurrentGuildRaidLevel() : nullptr;
    const std::int64_t maxHp = level != nullptr ? level->getMaxHp() : 0;
    // Divides as double, since large 64-bit health values would lose digits as float. Without a
    // raid level the maximum is 0, and the guard gives an empty bar instead of a division by zero.
    const auto share = [maxHp](std::int64_t hp) {
        return maxHp > 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp)) : 0.0f;
    };
    raidHpBarBefore->setScaleX(share(raidHpBefore));
    const bool alive = effectType == GUILD_RAID_DAMAGE;
    // A cleared raid prints 0 and empties the second bar whatever raidHpAfter holds. The casts
    // match the %lld format, as the 64-bit type differs between platforms.
    raidHpLabel->setString(alive ? ZubUtils::format("%lld / %lld", static_cast<long long>(raidHpAfter),
                                                    static_cast<long long>(maxHp))
                                 : ZubUtils::format("0 / %lld", static_cast<long long>(maxHp)));
    raidHpBarAfter->setScaleX(alive ? share(raidHpAfter) : 0.0f);
    bool played = false;
    if (resultSkeleton != nullptr) {
        resultSkeleton->setVisible(true);
        // The same steps as in playThenLoop, with the loop queued on track 1 behind the opening
        // animation.
        resultSkeleton->setAnimation(2, "null", false);
        resultSkeleton->update(0.0f);
        const char* first = alive ? "guild_raid_ing" : "guild_raid_clear";
        const char* loop = alive ? "guild_raid_ing_loop" : "guild_raid_clear_loop";
        played = resultSkeleton->setAnimation(1, first, false) != nullptr;
        if (played) resultSkeleton->addAnimation(1, loop, true, 0.0f);
    }
    if (raidDamageCell != nullptr) raidDamageCell->setAniPoint(0, raidDamage, 1.0f, true);
    if (!played) buttonBar->setVisible(true);
}

// Serves the GM raid, minimap and ruins. All failures share the crossed cell; a cleared GM raid
// reads its rewards from the table by day and stage, while the other two take what was put in
// rewardList.
void GameEffect::drawListPage() {
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kPageRewardTitleY);
    rewardTitleLabel->setVisible(true);
    bool played = false;
    if (effectType == GM_RAID_FAIL || effectType == MINIMAP_FAIL || effectType == RUINS_FAIL) {
        played = playThenLoop("infinity_tower_lose", "infinity_tower_lose_loop");
        showCrossedCell(kPageRowY);
    } else if (effectType == GM_RAID_CLEAR) {
        played = playThenLoop("infinity_tower_win", "infinity_tower_win_loop");
        const UserInfo& user = UserInfo::getInstance();
        int shown = 0;
        if (const InfoGMRaid* raid =
                GameManager::getInstance().dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage())) {
            for (int i = 0; i < 3; ++i) {
                fillCell(i, raid->getRewardType(i), raid->getRewardIdx(i), raid->getRewardCount(i));
                if (raid->getRewardCount(i) != 0) ++shown;
            }
        } else {
            // The page is still completed without a record: the count stays 0 and the title stands
            // alone.
            platform::Log::info("GameEffect: no GM raid record of the player's day and stage");
        }
        placeCells(shown, kPageRowY);
    } else {
        played = playThenLoop("infinity_tower_win", "infinity_tower_win_loop");
        const int count = static_cast<int>(rewardList.size());
        for (int i = 0; i < count && i < kRewardCells; ++i) {
            fillListedCell(i);
            // Cells are shown here because placeCells below handles only lists of one to three; a
            // longer list relies on this line to be seen.
            rewardCells[static_cast<std::size_t>(i)]->setVisible(true);
        }
        if (count > kRewardCells)
            platform::Log::info("GameEffect: " + std::to_string(count - kRewardCells) + " rewards beyond the ten cells");
        if (count >= 1 && count <= 3) placeCells(count, kPageRowY);
    }
    if (!played) buttonBar->setVisible(true);
}

void GameEffect::drawBuffSelect() {
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, 544.0f);
    rewardTitleLabel->setVisible(true);
    constexpr float kBuffRowY = -90.0f;
    if (effectType == BUFF_SELECT_FAIL) {
        if (!playThenLoop("infinity_tower_lose", "infinity_tower_lose_loop")) buttonBar->setVisible(true);
        // After the button bar check, as the cross is shown whether or not the animation starts.
        showCrossedCell(kBuffRowY);
        return;
    }
    // Taken from the skeleton where there is one, so the wave text and the time stay in line with
    // the animation; resetPage has centred it by now.
    const platform::Vec2 centre = resultSkeleton != nullptr ? resultSkeleton->getPosition()
                                                            : platform::Vec2(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    restyle(titleLabel, 45.0f, kPageGold);
    titleLabel->setPosition(centre + platform::Vec2(0.0f, 10.0f));
    titleLabel->setString(ZubUtils::format(Language::Lang("common_2823").c_str(), buffSelectValue));
    restyle(subTitleLabel, 30.0f, kPageOffWhite);
    subTitleLabel->setPosition(centre + platform::Vec2(0.0f, -50.0f));
    subTitleLabel->setString(ZubUtils::convertNumberToTime(buffSelectTime, ZubUtils::FORM_STOPWATCH));
    const bool played = playThenLoop("event_clear_wave", "event_clear_wave_loop");
    const int count = static_cast<int>(rewardList.size());
    if (count > kRewardCells)
        platform::Log::info("GameEffect: " + std::to_string(count - kRewardCells) + " rewards beyond the ten cells");
    // One to four rewards make a centred row. More go into the grid below; an empty list also
    // takes that branch, where the loop does nothing.
    if (count >= 1 && count <= 4) {
        for (int i = 0; i < count; ++i) fillListedCell(i);
        placeCells(count, kBuffRowY);
    } else {
        for (int i = 0; i < count && i < kRewardCells; ++i) {
            platform::Node* cell = rewardCells[static_cast<std::size_t>(i)];
            fillListedCell(i);
            cell->setVisible(true);
            const int row = i / 5;
            const int column = i % 5;
            // Five columns 140 apart, counted from a fixed left edge and not from the title's
            // width. Reward 7 falls in row 1, column 2, at x 60 and y -230; ten rewards fill two
            // rows.
            cell->setPosition(-220.0f + 140.0f * static_cast<float>(column), kBuffRowY - 140.0f * static_cast<float>(row));
        }
    }
    if (!played) buttonBar->setVisible(true);
}

// A cleared run shows the level reached and the health left, placed under the new-best badge when
// there is one. Neither rewards nor the statistics button are shown on this page.
void GameEffect::drawAncientBoss() {
    dimButton->setVisible(true);
    if (effectType == ANCIENT_BOSS_FAIL) {
        if (!playThenLoop("infinity_tower_lose", "infinity_tower_lose_loop")) buttonBar->setVisible(true);
        return;
    }
    if (resultFlag && bestRecordSkeleton != nullptr) {
        // The lab page uses the same skeleton at another scale and place, so both are set each
        // time before it is shown.
        bestRecordSkeleton->setScale(1.5f);
        bestRecordSkeleton->setPosition(visibleSize.width / 2.0f - 100.0f, visibleSize.height * 0.57f);
        bestRecordSkeleton->setVisible(true);
        // Clears what an earlier showing left on the tracks, so the badge plays from its start.
        bestRecordSkeleton->clearTracks();
        bestRecordSkeleton->setAnimation(1, "best_record", false);
    }
    const platform::Vec2 centre = resultSkeleton != nullptr ? resultSkeleton->getPosition()
                                                            : platform::Vec2(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    restyle(titleLabel, 40.0f, kPageGold);
    // Reliable because resetPage hides the badge, so it is visible here only if the block above
    // has shown it.
    const bool badge = bestRecordSkeleton != nullptr && bestRecordSkeleton->isVisible();
    // On a screen 1280 high the badge is at about 730 and the title at about 510; without it the
    // title is at 600. The health line follows 40 below the title in both cases.
    titleLabel->setPosition(centre.x, badge ? bestRecordSkeleton->getPositionY() - 220.0f : centre.y - 40.0f);
    titleLabel->setString(ZubUtils::format("Lv.%d", pageValue));
    restyle(subTitleLabel, 30.0f, kPageOffWhite);
    subTitleLabel->setPosition(centre.x, titleLabel->getPositionY() - 40.0f);
    subTitleLabel->setString(ZubUtils::format("HP:%lld", static_cast<long long>(raidHpAfter)));
    if (!playThenLoop("infinity_tower_win", "infinity_tower_win_loop")) buttonBar->setVisible(true);
}
