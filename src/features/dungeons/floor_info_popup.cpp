/*
 * Shows a speech-bubble popup for one tower floor, with its kind, enemy level and rewards, and a
 * second panel that lists the enemies. create builds the nodes once, and showPopup then fills them
 * from the floor's record and its enemy and reward rows. The record and enemy row are kept,
 * because the info button redraws the enemy panel from them through drawInfo. Angel floors show a
 * description in place of the level and the info button.
 */
#include "features/dungeons/floor_info_popup.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"

namespace {

constexpr const char* kScreenFloorInfo = "tribe tower floor information";
constexpr const char* kFontFloorInfo = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBubbleFloorInfo = "res/ui/common/common_toast_popup_2.png";
constexpr float kEnemyPanelWidthFloorInfo = 500.0f;
constexpr float kEnemyPanelHeightFloorInfo = 225.0f;
// Stage type 5 shows the bosses of positions 6 to 10.
constexpr int kBossFloorFloorInfo = 5;

// A null icon means the stage type has no picture, and showPopup then hides the icon node.
struct KindLook {
    const char* icon;
    float scale;
};

KindLook kindLookFloorInfo(int stageType) {
    switch (stageType) {
        case 1:
        case 2: return {"res/ui/common/common_icon_fightpower_1.png", 1.4f};
        case 3:
        case 4: return {"res/ui/common/common_icon_mode.png", 1.4f};
        case kBossFloorFloorInfo: return {"res/ui/infinity/infinity_mode_icon1.png", 0.95f};
        case FloorInfoPopup::kAngelFloor: return {"res/ui/tribe/tribe_mode_icon1.png", 1.4f};
        default: return {nullptr, 1.4f};
    }
}

// Types 3 and 4 and the angel floor have no enemy list, so drawInfo closes the panel for them.
bool showsEnemiesFloorInfo(int stageType) { return stageType == 1 || stageType == 2 || stageType == kBossFloorFloorInfo; }

// A copy of the enemy at the row's levels, owned by the caller: the tables' records stay as loaded.
InfoUnit* enemyCopyFloorInfo(const InfoTribeTowerEnemy& row, int position, bool bosses) {
    const CharacterTables& characters = GameManager::getInstance().characters();
    InfoUnit* copy = nullptr;
    if (const int monster = row.getMonster(position); monster > 0) {
        const InfoMonster* source = bosses ? characters.GetBossInfo(monster) : characters.GetMonsterInfo(monster);
        if (source != nullptr) copy = new InfoMonster(*source);
        else platform::Log::info(ZubUtils::format("tribe tower floor: no %s %d", bosses ? "boss" : "monster", monster));
    } else if (const int hero = row.getMonsterCount(position); hero > 0) {
        // The "c" column names a hero where no monster stands.
        if (const InfoUnit* source = characters.GetCharacterInfo(hero)) copy = new InfoUnit(*source);
        else platform::Log::info(ZubUtils::format("tribe tower floor: no hero %d", hero));
    }
    if (copy == nullptr) return nullptr;
    // These setters are the reason for copying. On the table's own record they would change the
    // levels for everything else that reads it.
    copy->setLevel(row.getLevel());
    copy->setEvolution(row.getELevel());
    copy->setReinforce(row.getRLevel());
    return copy;
}

}  // namespace

FloorInfoPopup* FloorInfoPopup::create() {
    auto* node = new FloorInfoPopup;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    // The size has to be set before initUI, which places its children by fractions of
    // getContentSize.
    node->setContentSize(platform::Size(kWidth, kHeight));
    node->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    node->initUI();
    node->autorelease();
    return node;
}

void FloorInfoPopup::initUI() {
    const platform::Size size = getContentSize();
    platform::Scale9Sprite* bubble = ui_nodes::panel(kBubbleFloorInfo, size, kScreenFloorInfo);
    bubble->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(bubble);
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_toast_popup_2_arrow.png", kScreenFloorInfo);
    arrow->setRotation(90.0f);
    arrow->setPosition(0.0f, size.height / 2.0f);
    addChild(arrow, 1);
    platform::Sprite* line = ui_nodes::sprite("res/ui/infinity/infinity_line_1.png", kScreenFloorInfo);
    line->setPosition(size.width * 0.5f, size.height * 0.625f);
    addChild(line, 1);
    kindIcon = ui_nodes::sprite("res/ui/tribe/tribe_mode_icon1.png", kScreenFloorInfo);
    kindIcon->setScale(1.4f);
    kindIcon->setPosition(size.width * 0.1f, size.height * 0.875f);
    addChild(kindIcon, 1);
    title = ui_nodes::label("", kFontFloorInfo, 30.0f, platform::Color3B::BLACK);
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Measured from the icon at the 1.4 scale set above. showPopup may later shrink the icon to
    // 0.95, but the title stays where it is put here.
    title->setPosition(kindIcon->getBoundingBox().getMaxX() + 10.0f, size.height * 0.9f);
    addChild(title, 1);
    levelLabel = ui_nodes::label("", kFontFloorInfo, 24.0f, platform::Color3B::BLACK);
    levelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelLabel->setPosition(size.width * 0.075f, size.height * 0.725f);
    addChild(levelLabel, 1);
    rewardTitle = ui_nodes::label(Language::Lang("seed_reward"), kFontFloorInfo, 24.0f, platform::Color3B::BLACK);
    rewardTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    rewardTitle->setPosition(size.width * 0.075f, size.height * 0.525f);
    addChild(rewardTitle, 1);
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // A cell that cannot be made is left out, so the list may be shorter than kRewardCells.
        // Later loops therefore go by the list's size.
        if (cell == nullptr) continue;
        cell->setScale(0.35f);
        // The step is the cell's width as scaled plus a gap: a cell 200 wide takes 70 + 7.5 =
        // 77.5.
        const float step = cell->getContentSize().width * 0.35f + 7.5f;
        cell->setPosition(size.width * 0.15f + static_cast<float>(i) * step, size.height * 0.275f);
        cell->setVisible(false);
        addChild(cell, 1);
        rewardCells.pushBack(cell);
    }
    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem*) { onClickInfo(); });
    if (infoButton != nullptr) {
        infoButton->setName("INFO");
        infoButton->setPosition(size.width * 0.875f, size.height * 0.8f);
        addChild(infoButton, 1);
    }
    angelLabel = ui_nodes::label(Language::Lang("seed_angel_desc"), kFontFloorInfo, 20.0f, platform::Color3B::BLACK);
    angelLabel->setMaxScaleWidth(size.width * 0.8f);
    angelLabel->setPosition(size.width / 2.0f, size.height / 2.0f);
    angelLabel->setVisible(false);
    addChild(angelLabel, 1);

    enemyPanel = ui_nodes::panel(kBubbleFloorInfo, platform::Size(kEnemyPanelWidthFloorInfo, kEnemyPanelHeightFloorInfo),
                                 kScreenFloorInfo);
    enemyPanel->setName("ENEMY_PANEL");
    enemyPanel->setPosition(size.width * 0.25f, size.height * 0.5f);
    enemyPanel->setVisible(false);
    // The high order draws the enemy panel over the popup's other children, which are added at 0
    // or 1.
    addChild(enemyPanel, 200);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_x_1.png", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                // Closing only hides the panel. Its title and cells keep their contents until
                // drawInfo fills them again.
                enemyPanel->setVisible(false);
            })) {
        close->setName("ENEMY_CLOSE");
        close->setPosition(kEnemyPanelWidthFloorInfo * 0.9f, kEnemyPanelHeightFloorInfo * 0.85f);
        enemyPanel->addChild(close, 1);
    }
    enemyTitle = ui_nodes::label("", kFontFloorInfo, 28.0f, platform::Color3B::BLACK);
    enemyTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    enemyTitle->setPosition(kEnemyPanelWidthFloorInfo * 0.05f, kEnemyPanelHeightFloorInfo * 0.8f);
    enemyTitle->setVisible(false);
    enemyPanel->addChild(enemyTitle, 1);
    // Built empty and hidden, then refilled by drawInfo for each floor, so changing floor makes no
    // new cells.
    for (int i = 0; i < kEnemyCells; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.6f);
        const float step = cell->getContentSize().width * 0.6f + 15.0f;
        cell->setPosition(kEnemyPanelWidthFloorInfo * 0.125f + static_cast<float>(i) * step, kEnemyPanelHeightFloorInfo * 0.35f);
        cell->setVisible(false);
        enemyPanel->addChild(cell, 1);
        enemyCells.pushBack(cell);
    }
}

void FloorInfoPopup::showPopup(InfoTribeTower* floor) {
    // A null floor leaves the popup showing whatever it showed before.
    if (floor == nullptr) return;
    record = floor;
    const int stageType = record->getStageType();
    const bool angel = stageType == kAngelFloor;
    const KindLook look = kindLookFloorInfo(stageType);
    kindIcon->setVisible(look.icon != nullptr);
    if (look.icon != nullptr) kindIcon->setTexture(look.icon);
    kindIcon->setScale(look.scale);
    // Only the angel floor has a title. Other floors get an empty string, which also clears the
    // angel title left by an earlier call.
    title->setString(angel ? Language::Lang("seed_angel_title") : std::string());
    DungeonTables& tables = GameManager::getInstance().dungeons();
    enemies = tables.GetInfoTribeTowerEnemy(record->getEnemyIdx());
    // A floor without an enemy row shows level 0, and drawInfo then keeps the enemy panel closed.
    levelLabel->setString(ZubUtils::format(Language::Lang("seed_m_level").c_str(), enemies != nullptr ? enemies->getLevel() : 0));
    levelLabel->setVisible(!angel);
    rewardTitle->setVisible(!angel);
    if (infoButton != nullptr) infoButton->setVisible(!angel);
    angelLabel->setVisible(angel);
    rewards = tables.GetInfoTribeTowerReward(record->getRewardIdx());
    for (int i = 0; i < static_cast<int>(rewardCells.size()); ++i) {
        CellItem* cell = rewardCells.at(static_cast<std::size_t>(i));
        // A reward slot counts as filled only when both its type and its index are non-zero; a
        // type with index 0 hides the cell.
        const bool shown = rewards != nullptr && rewards->getRewardType(i) != 0 && rewards->getRewardIdx(i) != 0;
        cell->setVisible(shown);
        if (!shown) continue;
        StructReward reward;
        reward.type = rewards->getRewardType(i);
        reward.index = rewards->getRewardIdx(i);
        reward.count = rewards->getRewardCount(i);
        cell->setReward(reward, true);
        cell->drawInfo(0);
    }
    // Never opens the enemy panel. It refreshes one already open for the new floor, or closes it
    // if that floor has no enemies to list.
    drawInfo();
}

void FloorInfoPopup::drawInfo() {
    if (record == nullptr || enemies == nullptr) {
        enemyPanel->setVisible(false);
        return;
    }
    const int stageType = record->getStageType();
    if (!showsEnemiesFloorInfo(stageType)) {
        enemyTitle->setVisible(false);
        enemyPanel->setVisible(false);
        return;
    }
    enemyTitle->setString(ZubUtils::format(Language::Lang("seed_enemy").c_str(), record->getFloorIdx()));
    enemyTitle->setVisible(true);
    const bool bosses = stageType == kBossFloorFloorInfo;
    // Positions count from 0 and bosses fill the second block of the row, so the third cell (i =
    // 2) shows position 7 on a boss floor and position 2 on others.
    const int first = bosses ? 5 : 0;
    for (int i = 0; i < static_cast<int>(enemyCells.size()); ++i) {
        CellUnit* cell = enemyCells.at(static_cast<std::size_t>(i));
        InfoUnit* copy = enemyCopyFloorInfo(*enemies, first + i, bosses);
        cell->setInfo(copy);
        // The cell holds the copy now.
        if (copy != nullptr) static_cast<platform::Ref*>(copy)->release();
        cell->redraw(copy == nullptr);
        cell->setVisible(copy != nullptr);
    }
}

void FloorInfoPopup::onClickInfo() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // The panel is opened before drawInfo so that drawInfo has the last word: it hides the panel
    // again when there is no record, no enemy row or a stage type without enemies. In the other
    // order, such floors would open a panel with old or empty contents.
    enemyPanel->setVisible(true);
    drawInfo();
}
