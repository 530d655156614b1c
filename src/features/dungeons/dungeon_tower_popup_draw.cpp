/*
 * Fills the tower popup's ready-built nodes from the user's progress and the dungeon tables.
 * drawInfo is the full refresh: it works out the page of floors, labels and tints the segments,
 * then hands over to drawGauge for the progress bar and to drawFloorInfo for the bubble of the
 * selected floor. Boss floors go on to drawBossHealth, which measures a temporary battle character
 * to scale the health bar. The methods share selectedFloor and the floor number stored as a
 * segment's tag, so the tags have to be set before the bubble looks for its segment.
 * showMonsterPopup later reads the same selected floor.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "features/dungeons/cell_dungeon_level_select.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "platform/actions/scale_actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/text_button.h"

namespace {

const platform::Color3B kPassedTintTowerDraw(100, 100, 100);
const platform::Color3B kLightTowerDraw(247, 245, 235);
const platform::Color3B kYellowTowerDraw(246, 206, 44);
// Stage type of a floor held by a group of monsters; drawFloorInfo and showMonsterPopup treat
// every other type as a boss floor.
constexpr int kMonsterFloorTowerDraw = 1;
constexpr int kProbeGroupTowerDraw = 1;
constexpr int kProbeEquipTowerDraw = 1;
constexpr float kBubbleGrowTowerDraw = 0.15f;
constexpr float kScrollTimeTowerDraw = 0.3f;

DungeonTables& towerTablesTowerDraw() { return GameManager::getInstance().dungeons(); }

// A copy of the hero-table record at these levels, owned by the caller; null for an unknown hero.
InfoUnit* enemyCopyTowerDraw(int hero, int level, int evolution, int reinforce) {
    const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(hero);
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("tower popup: hero %d is not in the tables", hero));
        return nullptr;
    }
    // The levels are set on a copy because the table's record is shared and has to keep its own
    // values.
    auto* copy = new InfoUnit(*record);
    copy->setLevel(level);
    copy->setEvolution(evolution);
    copy->setReinforce(reinforce);
    return copy;
}

// Hands the copy to the cell and gives up the caller's reference, so the caller must neither
// release the copy nor use it afterwards. Null leaves the cell without a unit.
void showUnitTowerDraw(CellUnit* cell, InfoUnit* copy) {
    cell->setInfo(copy);
    // The cell holds the copy now; the record's own "release" field hides the count's.
    if (copy != nullptr) static_cast<platform::Ref*>(copy)->release();
    cell->redraw(copy == nullptr);
}

}  // namespace

// Scans the stage table once for the boss floors of one tower level. The first accepted floor
// becomes the milestone, and a higher one found later moves the last boss up: floors 10, 20, 30
// give milestone 10 and last boss 30. The milestone is the lowest boss floor only while the
// records ascend, since 20, 10, 30 would give 20.
DungeonTowerPopup::Milestones DungeonTowerPopup::findMilestones(int level) {
    Milestones found;
    // Starting at 1 means a boss stage on floor 1 is passed over.
    int highest = 1;
    for (const InfoDungeonTowerStage* stage : towerTablesTowerDraw().GetDungeonTowerStage().records()) {
        if (stage->getLevel() != level || !stage->isBossFloor() || stage->getFloor() <= highest) continue;
        highest = stage->getFloor();
        if (found.milestoneStage == nullptr) {
            found.milestoneFloor = stage->getFloor();
            found.milestoneStage = stage;
        }
        found.lastBossFloor = stage->getFloor();
        found.lastBossStage = stage;
    }
    return found;
}

float DungeonTowerPopup::bossHealthShare(double bossHealth, double damage) {
    // A health of 0 has to be caught before the division below.
    if (bossHealth == 0.0 || damage == 0.0 || bossHealth - damage == 0.0) return 1.0f;
    // Health 2000 with 500 damage gives 0.75; 2500 damage gives -0.25, which the clamp raises to
    // 0.
    return static_cast<float>(std::clamp((bossHealth - damage) / bossHealth, 0.0, 1.0));
}

void DungeonTowerPopup::drawInfo() {
    if (towerPanel == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int top = towerTablesTowerDraw().GetDungeonTowerMaxFloor();
    const int floor = user.getDungeonTowerFloor();
    // The user's floor can lie beyond the table's last one. The button is then disabled, and the
    // popup goes on showing the last floor.
    if (selectButton != nullptr) selectButton->setEnabled(floor <= top);
    const int shown = std::min(top, floor);
    // Zero stands for no choice yet; a floor that is already selected survives the redraw.
    if (selectedFloor == 0) selectedFloor = shown;
    // The lowest and topmost segments start out grey and disabled; the page loop below sets its
    // own state on those it reaches. The size check matters because buildTowerPanel skips a
    // segment it cannot create.
    for (int k : {0, kSegments - 1}) {
        if (k >= static_cast<int>(segments.size())) continue;
        ZubNode::ZubSpriteButton* segment = segments.at(static_cast<std::size_t>(k));
        segment->setEnabled(false);
        segment->setColor(kPassedTintTowerDraw);
        if (k == 0 && segment->icon != nullptr) segment->icon->setVisible(false);
    }
    // The first page shows the ground and hills at the tower's foot. On later pages segment 0 and
    // the lower band take their place, so the tower seems to go on downwards.
    const bool higherPage = shown > floorsPerPage;
    if (!segments.empty()) segments.at(0)->setVisible(higherPage);
    if (lowerBandLayer != nullptr) lowerBandLayer->setVisible(higherPage);
    for (platform::Sprite* ground : grounds) ground->setVisible(!higherPage);
    for (platform::Sprite* hill : hills) hill->setVisible(!higherPage);
    // The remainder keeps the dividend's sign: floor 0 gives the first page with no current floor.
    const int position = (shown - 1) % floorsPerPage;
    // With 5 floors to a page, floor 7 has position 1 and page start 6, so segments 1 to 5 carry
    // floors 6 to 10.
    const int pageStart = shown - position;
    for (int i = 0; i < floorsPerPage && i + 1 < static_cast<int>(segments.size()); ++i) {
        ZubNode::ZubSpriteButton* segment = segments.at(static_cast<std::size_t>(i + 1));
        const int f = pageStart + i;
        segment->setEnabled(true);
        if (segment->label != nullptr) segment->label->setString(ZubUtils::format("%dF", f));
        // drawFloorInfo finds the selected floor's segment by this tag.
        segment->setTag(f);
        // Floors below the current one are darkened. Those above it get the lock icon but stay
        // enabled, so they can still be tapped.
        segment->setColor(f < shown ? kPassedTintTowerDraw : platform::Color3B::WHITE);
        if (segment->icon != nullptr) segment->icon->setVisible(f > shown);
        if (i != position) continue;
        if (waiting != nullptr) waiting->setPosition(segment->getPosition());
        if (light != nullptr)
            light->setPosition(segment->getPositionX(), segment->getPositionY() + segment->getContentSize().height * 0.35f);
    }
    drawGauge(floor, shown);
    if (levelButton != nullptr)
        levelButton->setText(ZubUtils::format(Language::Lang("common_2065").c_str(), user.getDungeonTowerLevel()), 0.0f);
    // Has to follow the page loop, because the bubble is placed by the tags set there.
    drawFloorInfo();
}

// Draws the bar from shown, which is capped at the table's last floor, but judges what has been
// passed by floor, which is not. With the last boss and the last floor both at 30, floor 31 draws
// a full bar and still ticks both rewards.
void DungeonTowerPopup::drawGauge(int floor, int shown) {
    if (gauge == nullptr) return;
    const Milestones found = findMilestones(UserInfo::getInstance().getDungeonTowerLevel());
    int lastBossFloor = found.lastBossFloor;
    if (found.lastBossStage != nullptr) {
        // The top cell's stage as the stage table finds it by its index.
        const InfoDungeonTowerStage* top = towerTablesTowerDraw().GetDungeonTowerStage(found.lastBossStage->getStageIdx(), true);
        // If this lookup fails, the floor number from the scan stands and the top reward cell is
        // left as it was.
        if (top != nullptr) {
            lastBossFloor = top->getFloor();
            topRewardCell->setReward(top->getRewardType(0), top->getRewardIdx(0), top->getRewardCount(0));
        }
    }
    topLabel->setString(ZubUtils::format("%dF", lastBossFloor));
    if (found.milestoneStage != nullptr) {
        const InfoDungeonTowerStage& middle = *found.milestoneStage;
        middleRewardCell->setReward(middle.getRewardType(0), middle.getRewardIdx(0), middle.getRewardCount(0));
    }
    middleLabel->setString(ZubUtils::format("%dF", found.milestoneFloor));
    currentLabel->setString(ZubUtils::format("%dF", shown));
    // Floor 12 with the last boss at 30 gives 0.4. A zero on either side gives an empty bar
    // instead of a division by zero.
    const float progress = shown == 0 || lastBossFloor == 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(lastBossFloor);
    const float height = gauge->getContentSize().height;
    gaugeFill->setScaleY(progress);
    marker->setPositionY(progress * height + 5.0f);
    currentLabel->setPositionY(progress * height);
    // A floor that is both milestone and last boss counts as the milestone. On either one, that
    // floor's own label turns yellow and the moving label, which would repeat the number, is
    // hidden.
    const bool atMilestone = floor == found.milestoneFloor;
    const bool atLastBoss = !atMilestone && floor == lastBossFloor;
    currentLabel->setVisible(!atMilestone && !atLastBoss);
    marker->setVisible(!atLastBoss);
    middleLabel->setColor(atMilestone ? kYellowTowerDraw : kLightTowerDraw);
    topLabel->setColor(atLastBoss ? kYellowTowerDraw : kLightTowerDraw);
    for (CellItem* cell : {middleRewardCell, topRewardCell}) {
        if (platform::Node* check = cell->getChildByName("CHECK")) check->setVisible(false);
    }
    // The comparison is strict: a reward is ticked once its floor is passed, not while the user
    // still stands on it.
    if (platform::Node* check = middleRewardCell->getChildByName("CHECK")) check->setVisible(found.milestoneFloor < floor);
    if (platform::Node* check = topRewardCell->getChildByName("CHECK")) check->setVisible(lastBossFloor < floor);
}

void DungeonTowerPopup::drawBossHealth(const InfoDungeonTowerStage& stage) {
    const InfoDungeonTowerBoss* boss = towerTablesTowerDraw().GetDungeonTowerBoss(stage.getStageIdx(), true);
    healthBar->setVisible(true);
    if (boss == nullptr) {
        // Without a boss record there is no health to compare with, so the bar is drawn full.
        healthFill->setScaleX(1.0f);
        return;
    }
    floorLevel->setString(ZubUtils::format(Language::Lang("common_2306").c_str(), boss->getCLv()));
    // Stays 0 when the hero is unknown or no probe is made, which bossHealthShare answers with a
    // full bar.
    double health = 0.0;
    if (InfoUnit* copy = enemyCopyTowerDraw(boss->getCIdx(), boss->getCLv(), boss->getCElv(), boss->getCRlv())) {
        copy->setIsTowerEnemy(true);
        // A probe only: it reads the boss's health and joins no scene and no battle.
        if (Character* probe = Character::create(copy, false, static_cast<CharacterNode::PLACE>(2), false)) {
            probe->setGroup(kProbeGroupTowerDraw);
            probe->setEquip(kProbeEquipTowerDraw);
            probe->resetCharacter();
            // The boss's health is the probe's maximum times the record's factor, cut to a whole
            // number: 1501.5 becomes 1501.
            health = std::trunc(static_cast<double>(boss->getCHpProb()) * static_cast<double>(probe->getMaxHP()));
            probe->cleanup();
        }
        // Freed with the probe, which keeps a pointer to it until then.
        static_cast<platform::Ref*>(copy)->autorelease();
    }
    healthFill->setScaleX(bossHealthShare(health, static_cast<double>(UserInfo::getInstance().getDungeonBossDamage())));
}

void DungeonTowerPopup::drawFloorInfo() {
    if (bubble == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    // Shrunk to nothing first, so that the ScaleTo below makes the bubble grow in again on a
    // redraw.
    bubble->setScale(0.0f);
    const InfoDungeonTowerStage* stage = towerTablesTowerDraw().GetDungeonTowerStage(user.getDungeonTowerLevel(), selectedFloor, true);
    if (stage == nullptr) {
        bubble->setVisible(false);
        return;
    }
    if (stage->getType() == kMonsterFloorTowerDraw) {
        modeIcon->setTexture("res/ui/common/common_icon_fightpower_1.png");
        modeIcon->setScale(2.0f);
        floorTitle->setString(Language::Lang("common_2156"));
        const InfoDungeonTower* monsters = towerTablesTowerDraw().GetDungeonTowerInfo(stage->getStageIdx(), true);
        floorLevel->setString(
            ZubUtils::format(Language::Lang("common_2306").c_str(), monsters != nullptr ? monsters->getUnitLevel(0) : 0));
        healthBar->setVisible(false);
    } else {
        modeIcon->setTexture("res/ui/infinity/infinity_mode_icon1.png");
        modeIcon->setScale(1.0f);
        floorTitle->setString(Language::Lang("common_2157"));
        drawBossHealth(*stage);
    }
    // Needs the icon's final texture and scale, so it comes after both branches. An icon 40 wide
    // at scale 2 puts the title 90 to the right of the icon's left edge.
    floorTitle->setPosition(modeIcon->getPositionX() + modeIcon->getContentSize().width * modeIcon->getScaleX() + 10.0f,
                            modeIcon->getPositionY());
    // Starts at 1 because drawInfo puts the page's floors on the segments from 1 up. If the
    // selected floor is on another page nothing matches, and the bubble and the scroll position
    // stay where they were.
    for (int k = 1; k <= floorsPerPage && k < static_cast<int>(segments.size()); ++k) {
        ZubNode::ZubSpriteButton* segment = segments.at(static_cast<std::size_t>(k));
        if (segment->getTag() != selectedFloor) continue;
        bubble->setPositionY(segment->getPositionY() + segment->getContentSize().height * 0.5f);
        setScrollPos(k);
        break;
    }
    bubble->runAction(platform::ScaleTo::create(kBubbleGrowTowerDraw, 1.0f));
    bubble->setVisible(true);
    for (int i = 0; i < kRewardCells && i < static_cast<int>(rewardCells.size()); ++i) {
        CellItem* cell = rewardCells.at(static_cast<std::size_t>(i));
        cell->setReward(stage->getRewardType(i), stage->getRewardIdx(i), stage->getRewardCount(i));
        // Reward type 0 marks an empty slot.
        cell->setVisible(stage->getRewardType(i) != 0);
    }
}

void DungeonTowerPopup::drawSelectLevel() { showLevelPanel(); }

void DungeonTowerPopup::setScrollPos(int segment) {
    if (towerView == nullptr || segments.empty()) return;
    const float height = std::trunc(segments.at(0)->getContentSize().height);
    // Segments 0 to 2 scroll to offset 0. With a height of 180, segment 4 gives -360, which leaves
    // room for two segments below it.
    const float y = -static_cast<float>(std::max(segment, 2) - 2) * height;
    towerView->setContentOffsetInDuration(platform::Vec2(towerView->getContentOffset().x, y), kScrollTimeTowerDraw);
}

void DungeonTowerPopup::showMonsterPopup() {
    if (monsterPopup == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const InfoDungeonTowerStage* stage = towerTablesTowerDraw().GetDungeonTowerStage(user.getDungeonTowerLevel(), selectedFloor, true);
    if (stage == nullptr) return;
    monsterTitle->setString(ZubUtils::format(Language::Lang("common_161").c_str(), selectedFloor));
    if (stage->getType() == kMonsterFloorTowerDraw) {
        const InfoDungeonTower* monsters = towerTablesTowerDraw().GetDungeonTowerInfo(stage->getStageIdx(), true);
        for (int i = 0; i < kMonsterCells && i < static_cast<int>(monsterCells.size()); ++i) {
            // Each copy goes straight to showUnitTowerDraw, which gives up its reference. A
            // missing monster record clears the cells.
            InfoUnit* copy = monsters == nullptr ? nullptr
                                                 : enemyCopyTowerDraw(monsters->getUnitIdx(i), monsters->getUnitLevel(i),
                                                             monsters->getUnitEvolutionLevel(i), monsters->getUnitReinforceLevel(i));
            showUnitTowerDraw(monsterCells.at(static_cast<std::size_t>(i)), copy);
        }
    } else {
        // Every cell is cleared first, so that monsters from an earlier floor do not stay next to
        // the single boss.
        for (CellUnit* cell : monsterCells) showUnitTowerDraw(cell, nullptr);
        const InfoDungeonTowerBoss* boss = towerTablesTowerDraw().GetDungeonTowerBoss(stage->getStageIdx(), true);
        if (boss != nullptr && !monsterCells.empty())
            showUnitTowerDraw(monsterCells.at(0), enemyCopyTowerDraw(boss->getCIdx(), boss->getCLv(), boss->getCElv(), boss->getCRlv()));
    }
    // The popup is anchored at its right edge, so it lines up with the bubble's right edge and
    // extends to the left. Both are children of towerLayer, so their coordinates match.
    const platform::Rect box = bubble->getBoundingBox();
    monsterPopup->setPosition(box.getMaxX(), bubble->getPositionY());
    monsterPopup->setVisible(true);
}

void DungeonTowerPopup::closeMonsterPopup() {
    if (monsterPopup != nullptr) monsterPopup->setVisible(false);
}
