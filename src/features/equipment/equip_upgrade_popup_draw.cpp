/*
 * Redraws the popup from the piece, the equipment tables and what the player holds. redrawUI
 * clears the previous page, fetches the grade and reinforce records, and lets the page part show
 * its widgets and fill in the cost; drawCells then uses that cost for the material cell. The
 * reinforce and rare pages share the comparison rows: the page part writes row 0, drawComparison
 * the rest. A page part that finds the piece at its cap closes the popup and ends the redraw.
 */
#include <cmath>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/equip_upgrade_texts.h"
#include "features/equipment/mini_equip_popup.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using Value = InfoEquip::NextValueType;

// Vertical layout of the two cells: a one-line name sits at 1124 - 104 = 1020, a two-line
// equipment name at 1124 - 134 = 990 and a two-line material name at 1124 - 124 = 1000.
constexpr float kUpgradePanelTop = 926.0f;
constexpr float kUpgradeCellY = 1124.0f;
constexpr float kUpgradeCellX = 150.0f;
constexpr float kUpgradeNameBelow = 104.0f;
constexpr float kUpgradeNameBelowTwoLines = 134.0f;
constexpr float kUpgradeMaterialBelowTwoLines = 124.0f;
constexpr float kUpgradePageBelowTop = 24.0f;
const platform::Size kUpgradePageSize(618.0f, 468.0f);

int settingItem(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

bool hasLineBreak(const std::string& text) { return text.find('\n') != std::string::npos; }

}  // namespace

void EquipUpgradePopup::redrawUI() {
    if (!built || !equip) return;
    // This and the hiding of the keep button below must precede the page parts: hidePopup refuses
    // to close while an effect plays or the keep button shows, so a piece at its cap would stay
    // open.
    stopEffect();
    // recvOption and showDeciding hide the close button, and this brings it back once the decision
    // is over.
    closeButton->setVisible(true);
    for (platform::Node* hidden :
         std::vector<platform::Node*>{optionChangeButton, cancelButton, retryButton, keepButton, rareButton,
                                      reinforceButton, chanceLabel, holyWaterPanel, upgradePage, optionPage}) {
        if (hidden) hidden->setVisible(false);
    }
    mainPanel->setPosition(getContentSize().width / 2.0f, kUpgradePanelTop);
    EquipmentTables& tables = GameManager::getInstance().equipment();
    // Looked up again on each redraw, since an upgrade may have changed the level. Either record
    // may be null, which the page parts read as a cost of 0.
    gradeRecord = tables.GetEquipGrade(equip->getGrade(), true);
    reinforceRecord = tables.GetEquipReinforce(equip->getReinforceLevel(), true);

    PageCost cost;
    if (page == PAGE_REINFORCE) {
        // False means the popup has just closed itself, so nothing more is drawn.
        if (!drawReinforcePage(cost)) return;
    } else if (page == PAGE_RARE) {
        if (!drawRarePage(cost)) return;
    } else {
        drawOptionPage(cost);
    }
    placeButtons();
    // Runs after the page part, which has filled in the item and count shown here.
    drawCells(cost);
    if (page == PAGE_OPTION) {
        drawOptionRows();
    } else {
        drawComparison(page == PAGE_RARE);
    }
}

void EquipUpgradePopup::drawCells(const PageCost& cost) {
    const float middle = getContentSize().width / 2.0f;
    // Position, visibility and scale are restored on each redraw because update() moves and scales
    // the cell with the effect and spineCompleteListener hides it.
    equipCell->setPosition(middle - kUpgradeCellX, kUpgradeCellY);
    materialCell->setPosition(middle + kUpgradeCellX, kUpgradeCellY);
    plusSign->setPosition(middle, kUpgradeCellY);
    for (platform::Node* shown : {static_cast<platform::Node*>(equipCell), static_cast<platform::Node*>(plusSign),
                                  static_cast<platform::Node*>(materialCell),
                                  static_cast<platform::Node*>(materialNameLabel)})
        shown->setVisible(true);
    equipCell->setScale(1.0f);
    equipCell->setInfo(equip.get());

    const std::string name = equip->getName();
    equipNameLabel->setString(name);
    equipNameLabel->setColor(GameManager::GetEquipColor(equip->getRareLevel()));
    equipNameLabel->setPosition(middle - kUpgradeCellX,
                                kUpgradeCellY - (hasLineBreak(name) ? kUpgradeNameBelowTwoLines : kUpgradeNameBelow));

    // The item may be null, in which case the material name is left empty.
    InfoItem* item = UserInfo::getInstance().getItem(cost.item);
    materialCell->setInfo(item, cost.count);
    const std::string itemName = item ? item->getName() : std::string();
    materialNameLabel->setString(itemName);
    materialNameLabel->setColor(upgrade_texts::kLight);
    materialNameLabel->setPosition(
        middle + kUpgradeCellX,
        kUpgradeCellY - (hasLineBreak(itemName) ? kUpgradeMaterialBelowTwoLines : kUpgradeNameBelow));
}

void EquipUpgradePopup::openMiniEquip() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!equip || !hud) return;
    MiniEquipPopup* mini = MiniEquipPopup::create();
    if (!mini) return;
    // Previews the table record for the piece's index, not the owned piece, so the new flag
    // cleared here is the record's.
    if (InfoEquip* record = GameManager::getInstance().equipment().GetEquip(equip->getIndex())) {
        record->setNew(false);
        mini->showPopup(record, nullptr, MiniEquipPopup::VIEW_PREVIEW);
        mini->redrawUI();
    }
    hud->addPopup(mini, true);
}

bool EquipUpgradePopup::drawReinforcePage(PageCost& cost) {
    // Checked before drawing because the rows below promise a next level, which a piece at its cap
    // doesn't have.
    if (equip->isReinforceMax()) {
        hidePopup();
        return false;
    }
    UserInfo& user = UserInfo::getInstance();
    mainPanel->setContentSize(platform::Size(662.0f, 672.0f));
    upgradePage->setContentSize(kUpgradePageSize);
    // Centred on the panel, 24 below its top: in the 662 by 672 panel that is (331, 648).
    upgradePage->setPosition(mainPanel->getContentSize().width / 2.0f,
                             mainPanel->getContentSize().height - kUpgradePageBelowTop);
    upgradePage->setVisible(true);
    warningLabel->setVisible(true);
    warningLabel->setString(upgrade_texts::warning("common_327"));

    cost.item = reinforceRecord ? reinforceRecord->getUseItem() : 0;
    cost.count = gradeRecord ? gradeRecord->getReinforceItemCount() : 0;
    const int gold = gradeRecord ? gradeRecord->getReinforceGold() : 0;
    const long long held = user.getGoods(static_cast<int>(E_GOODS::GOLD));
    reinforceButton->setVisible(true);
    // Both the material and the gold must suffice. At a price of 5000, holding 4999 disables the
    // button and draws the price in the warning colour, while 5000 passes both tests.
    reinforceButton->setEnabled(user.getItemCount(cost.item) >= static_cast<std::uint32_t>(cost.count) &&
                                held >= gold);
    reinforceButton->setPriceText(ZubUtils::format("%d", gold), 0.0f);
    if (reinforceButton->label2)
        reinforceButton->label2->setColor(held < gold ? upgrade_texts::kWarning : upgrade_texts::kLight);

    chanceLabel->setVisible(true);
    chanceLabel->setString(upgrade_texts::chance(reinforceRecord ? reinforceRecord->getSuccessRate() : 0.0f));

    // The mark's visibility is the only store of the player's holy water choice, so it is read
    // before being cleared. The tick returns below only if at least one holy water is left; after
    // the last one is spent the choice drops out by itself.
    const bool wasChecked = holyWaterMark->isVisible();
    holyWaterPanel->setVisible(true);
    holyWaterMark->setVisible(false);
    // Levels 0 to 2 get the second text, level 3 and up the first.
    holyWaterNote->setString(Language::Lang(equip->getReinforceLevel() > 2 ? "common_319" : "common_1279"));
    const int holyWater = settingItem(E_SETTING::REINFORCE_HOLYWATER);
    if (InfoItem* water = user.getItem(holyWater)) {
        holyWaterName->setString(water->getName());
        holyWaterCell->setInfo(water, 1);
    } else {
        holyWaterCell->setInfo(static_cast<InfoItem*>(nullptr), 0);
    }
    if (wasChecked && user.getItemCount(holyWater) >= 1) holyWaterMark->setVisible(true);

    titleLabel->setString(Language::Lang("common_1244"));
    rowNames[0]->setString(Language::Lang("common_313"));
    rowValues[0]->setString(ZubUtils::format("+%d", equip->getReinforceLevel()));
    rowNexts[0]->setString(ZubUtils::format("+%d", equip->getReinforceLevel() + 1));
    return true;
}

bool EquipUpgradePopup::drawRarePage(PageCost& cost) {
    if (equip->isRareMax()) {
        hidePopup();
        return false;
    }
    mainPanel->setContentSize(platform::Size(662.0f, 532.0f));
    upgradePage->setContentSize(kUpgradePageSize);
    upgradePage->setPosition(mainPanel->getContentSize().width / 2.0f,
                             mainPanel->getContentSize().height - kUpgradePageBelowTop);
    upgradePage->setVisible(true);
    warningLabel->setVisible(true);
    const int second = gradeRecord ? gradeRecord->getRareScroll2Count() : 0;
    // The second scroll needs both a rare level of at least 4 and a count in the grade record. At
    // level 4 a count of 3 asks for three of them; at level 4 with a count of 0, or at level 3,
    // the ordinary scroll is used.
    if (equip->getRareLevel() >= 4 && second != 0) {
        warningLabel->setString(upgrade_texts::warning("common_3128"));
        cost.item = settingItem(E_SETTING::EQUIPMENT_RARE_SCROLL2);
        cost.count = second;
    } else {
        warningLabel->setString(upgrade_texts::warning("common_1195"));
        cost.item = settingItem(E_SETTING::EQUIPMENT_RARE_SCROLL);
        cost.count = gradeRecord ? gradeRecord->getRareScrollCount() : 0;
    }
    rareButton->setVisible(true);
    rareButton->setEnabled(UserInfo::getInstance().getItemCount(cost.item) >= static_cast<std::uint32_t>(cost.count));

    titleLabel->setString(Language::Lang("common_1249"));
    rowNames[0]->setString(Language::Lang("common_1248"));
    rowValues[0]->setString(GameManager::GetEquipRareName(equip->getRareLevel()));
    // The cap check above keeps this from asking for the name of a level past the last.
    rowNexts[0]->setString(GameManager::GetEquipRareName(equip->getRareLevel() + 1));
    return true;
}

// Fills rows 1 to 3 with values now and one level up: row 1 holds the main value, rows 2 and 3 the
// first two stats the piece has. Values are truncated, not rounded, so 12.7 shows as 12.
void EquipUpgradePopup::drawComparison(bool rare) {
    const Value nextType = rare ? Value::RARE : Value::REINFORCE;
    const int nextLevel = (rare ? equip->getRareLevel() : equip->getReinforceLevel()) + 1;
    std::vector<float> current;
    std::vector<float> next;
    // A stat below 1 keeps its place and shows as 0; only a stat the piece lacks is left out.
    for (int stat = 1; stat <= 4; ++stat) {
        const float now = equip->getStatValue(stat, Value::CURRENT, 0);
        if (now == 0.0f) continue;
        // The lists are packed without gaps: if the piece has just stats 2 and 4, at 12.7 and 0.6
        // now and 14.2 and 1.3 next, they hold {12, 0} and {14, 1}.
        current.push_back(std::trunc(now));
        next.push_back(std::trunc(equip->getStatValue(stat, nextType, nextLevel)));
    }
    rowNames[1]->setString(GameManager::GetEquipValueName(equip->getSubType()));
    const float main = std::trunc(equip->getMainValue(Value::CURRENT, 0));
    const float mainNext = std::trunc(equip->getMainValue(nextType, nextLevel));
    rowValues[1]->setString(equip->getStatValueString("", main, 0.0f));
    rowNexts[1]->setString(equip->getStatValueString("", mainNext, 0.0f));

    // Both stat rows are hidden first, so a piece with fewer than two stats leaves no row of the
    // piece drawn before it.
    for (int row = 2; row < 4; ++row) {
        const auto at = static_cast<std::size_t>(row);
        for (platform::Node* node : std::vector<platform::Node*>{rowNames[at], rowValues[at], rowArrows[at], rowNexts[at]})
            node->setVisible(false);
    }
    std::size_t shown = 0;
    // Rows pair with the packed lists by position, not by stat number, so this loop and the one
    // above must accept the same stats in the same order. With stats 2 and 4, row 2 reads entry 0
    // and row 3 entry 1. Further stats are not shown.
    for (int stat = 1; stat <= 4 && shown < 2; ++stat) {
        if (equip->getStatData(stat) == 0.0f) continue;
        const std::size_t row = 2 + shown;
        for (platform::Node* node : std::vector<platform::Node*>{rowNames[row], rowValues[row], rowArrows[row], rowNexts[row]})
            node->setVisible(true);
        rowNames[row]->setString(GameManager::GetCharacterStatName(stat));
        // The dash keeps the index in range when the list has fewer entries than the rows shown.
        rowValues[row]->setString(shown < current.size() ? ZubUtils::format("%d", static_cast<int>(current[shown])) : "-");
        rowNexts[row]->setString(shown < next.size() ? ZubUtils::format("%d", static_cast<int>(next[shown])) : "-");
        ++shown;
    }
}
