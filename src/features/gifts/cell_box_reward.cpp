/*
 * Builds a cell that shows one reward of a box opening and decides whether an animated highlight
 * plays behind it. The nodes are made once in init(); the caller then fills the public reward
 * field and calls drawInfo(), which copies that reward into the nodes. The choice of highlight
 * rests on the box kind and, depending on it, on a table record or on the pick grade.
 */
#include "features/gifts/cell_box_reward.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr int kEquipmentReward = 5;
constexpr int kHighPick = 2;
constexpr int kRareZuvuvor = 4;
constexpr int kRareChip = 4;
const platform::Color3B kRewardNameColour(247, 245, 235);

// An index the table lacks gives rarity 0, below the threshold of 4, so it gets no highlight.
// chipGrade() treats a missing record the same way.
int zuvuvorRarity(int index) {
    const InfoMonster* record = GameManager::getInstance().characters().GetZuvuvorInfo(index);
    return record != nullptr ? record->getRarity() : 0;
}

int chipGrade(int index) {
    const InfoEquipDataChip* record = GameManager::getInstance().equipment().GetInfoEquipDataChip(index);
    return record != nullptr ? record->getGrade() : 0;
}

}  // namespace

// For box kind 0 the reward's own grade is ignored: grade 3 with isNew set gives 1, and without it
// 0.
int box_reward::pickGrade(const StructReward& reward) {
    if (reward.boxKind != 0) return reward.grade;
    return reward.isNew ? 1 : 0;
}

CellBoxReward* CellBoxReward::create() { return initialisedNode(new (std::nothrow) CellBoxReward); }

bool CellBoxReward::init() {
    if (!Node::init()) return false;
    itemCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    platform::Size button(100.0f, 100.0f);
    if (itemCell != nullptr) {
        addChild(itemCell, 2);
        if (const ZubNode::ZubSpriteButton* face = itemCell->getButton()) button = face->getContentSize();
    }
    nameLabel = system_popup::createLabel("Name", 24.0f, kRewardNameColour);
    if (nameLabel != nullptr) {
        nameLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        nameLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        nameLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::TOP);
        nameLabel->setMaxLineWidth(button.width * 1.3f);
        nameLabel->setPosition(0.0f, -(button.height * 0.5f) - 15.0f);
        addChild(nameLabel, 3);
    }
    // The highlight is optional: without its data init() still succeeds and drawInfo() stops
    // before the highlight. Depth 1 puts it behind the item cell at 2 and the name at 3.
    if (platform::SkeletonData* data = GameManager::GetBoxOpenPieceSpineData()) {
        pieceSkeleton = platform::SkeletonAnimation::createWithData(data);
        if (pieceSkeleton != nullptr) {
            pieceSkeleton->setVisible(false);
            addChild(pieceSkeleton, 1);
        }
    }
    return true;
}

void CellBoxReward::drawInfo() {
    if (itemCell != nullptr) {
        itemCell->setReward(reward, true);
        itemCell->showGradePoint(true);
    }
    if (nameLabel != nullptr) {
        std::string name = GameManager::GetRewardName(reward.type, reward.index);
        platform::Color3B colour = kRewardNameColour;
        if (reward.type == kEquipmentReward) {
            name = GameManager::GetStringLineSpace(1, name.c_str());
            colour = GameManager::GetEquipColor(reward.grade);
        }
        nameLabel->setString(name);
        nameLabel->setColor(colour);
    }
    if (pieceSkeleton == nullptr) return;
    // Hidden first, so that a cell drawn again for a plainer reward doesn't keep the earlier
    // highlight.
    pieceSkeleton->setVisible(false);
    const int pick = box_reward::pickGrade(reward);
    const char* highlight = nullptr;
    // Chips and zuvuvors go by their table record and ignore pick. A hero pickup needs exactly
    // grade 2, so grade 1 shows nothing there, while for the remaining kinds any non-zero pick
    // plays the milder "wait".
    if (reward.boxKind == box_reward::kDataChip) {
        if (chipGrade(reward.index) >= kRareChip) highlight = "wait_pick";
    } else if (reward.boxKind == box_reward::kZuvuvor) {
        if (zuvuvorRarity(reward.index) >= kRareZuvuvor) highlight = "wait_pick";
    } else if (reward.boxKind == box_reward::kHeroPickup) {
        if (pick == kHighPick) highlight = "wait_pick";
    } else if (pick != 0) {
        highlight = "wait";
    }
    if (highlight == nullptr) return;
    pieceSkeleton->setVisible(true);
    pieceSkeleton->setAnimation(1, highlight, true);
}
