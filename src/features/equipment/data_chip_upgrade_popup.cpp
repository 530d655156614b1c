/*
 * Draws the data chip popup in its option or grade mode and passes the player's clicks on to the
 * changes. showPopup stores the chip, its place and the caller's callback, and redrawUI then
 * rebuilds the picture from that state: it resets the shared parts, lets the drawing method of the
 * mode lay out its page, and finally disables the button of a change that cannot be paid for. The
 * material slots hold chip indexes, with 0 for empty, and are filled from the chip list or
 * automatically. A visible effect layer blocks clicks and closing. Hiding after a change refreshes
 * the other equipment windows.
 */
#include "features/equipment/data_chip_upgrade_popup.h"

#include <algorithm>
#include <new>
#include <utility>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/equipment/add_popup_label.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_parts.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_refresh.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

constexpr const char* kUpgradeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kDataChipUpgradePopupEmptyFrame = "res/ui/usim/usim_icon_bg_rectangle_1.png";
// Chips up to this grade can be raised; above it the grade page shows MAX and its controls are
// disabled.
constexpr int kHighestRaisedGrade = 3;
constexpr float kOptionRowHeight = 106.0f;
constexpr float kOptionRowWidth = 550.0f;
const platform::Color3B kDataChipUpgradePopupLight(247, 245, 235);
const platform::Color3B kOrangeBrown(187, 114, 61);

int upgradeSettingInt(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// The chance of raising a chip of that grade, from 0 to 1.
float gradeChance(int grade) {
    // The cases go by the present grade, the settings by the grade to be reached: a chip of grade
    // 1 reads the GRADE2 chance. Other grades have no chance at all.
    switch (grade) {
        case 1:
            return GameManager::GetSettingValue(E_SETTING::DATACHIP_GRADE2_PROB);
        case 2:
            return GameManager::GetSettingValue(E_SETTING::DATACHIP_GRADE3_PROB);
        case 3:
            return GameManager::GetSettingValue(E_SETTING::DATACHIP_GRADE4_PROB);
        default:
            return 0.0f;
    }
}

}  // namespace

DataChipUpgradePopup* DataChipUpgradePopup::create() {
    // The nothrow form yields null instead of an exception when memory runs out, and that null
    // goes on to initSharedPopup.
    return initSharedPopup(new (std::nothrow) DataChipUpgradePopup);
}

DataChipUpgradePopup* DataChipUpgradePopup::shared() { return hudSharedPopup<DataChipUpgradePopup>(); }

// An id of 0 means a loose chip, otherwise the chip sits in a socket of that piece. With a null
// chip the redraw raises a toast and leaves the widgets as they were.
void DataChipUpgradePopup::showPopup(DATACHIP_TYPE shownMode, InfoEquipDataChip* shown, std::uint32_t shownId,
                                     int shownSocket, Changed callback) {
    PopupBase::showPopup();
    mode = shownMode;
    chip = shown;
    uniqueId = shownId;
    socket = shownSocket;
    resultCallback = std::move(callback);
    // Counts changes since this opening, so hidePopup does not refresh other windows for an
    // earlier one.
    changed = false;
    redrawUI();
}

// True while an effect covers the visible popup. A hidden popup does not count, even if its effect
// layer was left visible.
bool DataChipUpgradePopup::isUpgradeEffect() const {
    return isVisible() && effectLayer != nullptr && effectLayer->isVisible();
}

void DataChipUpgradePopup::chipChanged(int chipIdx) {
    // A copy: the callback may open this popup again and replace its own callback.
    const Changed callback = resultCallback;
    if (callback) callback(chipIdx);
}

// The number of scrolls for raising the held chip, or 0 without a chip or outside grades 1 to 3.
// The settings are found by position: grade 1 reads the value 2 after DATACHIP_UPGRADE_VALUE,
// grade 2 the one 4 after, grade 3 the one 6 after. Reordering that part of the enum would change
// the prices.
int DataChipUpgradePopup::gradeUseItemCnt() const {
    if (!chip || chip->getGrade() < 1 || chip->getGrade() > kHighestRaisedGrade) return 0;
    return upgradeSettingInt(
        static_cast<E_SETTING>(static_cast<int>(E_SETTING::DATACHIP_UPGRADE_VALUE) + 2 * chip->getGrade()));
}

void DataChipUpgradePopup::drawSlot(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    ZubNode::ZubSpriteButton* button = materialButtons[i];
    ZubNode::ZubLabel* label = materialLabels[i];
    // An index that the table does not know is drawn like an empty slot.
    const InfoEquipDataChip* shown =
        materials[i] == 0 ? nullptr
                          : GameManager::getInstance().equipment().GetInfoEquipDataChip(materials[i]);
    if (!shown) {
        if (button) {
            button->setTexture(kDataChipUpgradePopupEmptyFrame);
            // The icons are hidden, not removed, so the filled branch below can use them again
            // with a new picture.
            if (button->icon) button->icon->setVisible(false);
            if (button->icon2) button->icon2->setVisible(false);
        }
        if (label) label->setString(Language::Lang("common_1005"));
        return;
    }
    if (button) {
        button->setTexture(data_chip_parts::frame(shown->getGrade()));
        const std::string icon =
            GameManager::GetRewardIconPath(data_chip_parts::kChipReward, shown->getIdx(), false);
        if (!button->icon) {
            button->createIcon(icon);
        } else {
            button->icon->setTexture(icon);
            button->icon->setVisible(true);
        }
        const std::string effectIcon = GameManager::GetCharacterEffectIconPath(shown->getEffectIcon());
        // The small mark is created and placed at the lower left quarter on first use; later fills
        // only swap its picture.
        if (!button->icon2) {
            button->createIcon2(effectIcon, true);
            if (button->icon2)
                button->icon2->setPosition(button->getContentSize().width / 4.0f,
                                           button->getContentSize().height / 4.0f);
        } else {
            button->icon2->setSpriteFrame(effectIcon);
            button->icon2->setVisible(true);
        }
    }
    if (label) label->setString(data_chip_parts::optionText(shown));
}

// Brings the popup back to its resting state for the current chip. It runs on opening, after a
// change and on the effect's "white" event, so repeated calls must give the same picture.
void DataChipUpgradePopup::redrawUI() {
    if (!chip) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_981"));
        return;
    }
    // The panel stands for the whole layout: widgets such as optionInfoPanel, chipCell and
    // costCell are used below without a test of their own.
    if (!mainPanel) return;
    const float middle = getContentSize().width / 2.0f;
    if (closeButton) closeButton->setVisible(true);
    optionInfoPanel->setVisible(false);
    dimLayer->setVisible(false);
    mainPanel->setPosition(middle, 926.0f);
    // Each redraw empties the slots, which means a material choice does not outlast a change.
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        materials[static_cast<std::size_t>(slot)] = 0;
        drawSlot(slot);
    }
    // Hidden for both modes; drawGradeMode shows it again when the chip can be raised.
    if (rateLabel) rateLabel->setVisible(false);

    int costItem = 0;
    int costAmount = 0;
    if (mode == TYPE_OPTION) {
        drawOptionMode();
        costItem = upgradeSettingInt(E_SETTING::EQUIPMENT_OPTION_SCROLL);
        costAmount = upgradeSettingInt(E_SETTING::DATACHIP_CHANGE_VALUE);
        // Must follow drawOptionMode, which enables the button. Holding 4 with a cost of 5
        // disables it here. The clamp to 0 keeps a negative setting from becoming a huge unsigned
        // cost.
        if (optionButton && UserInfo::getInstance().getItemCount(costItem) <
                                static_cast<std::uint32_t>(std::max(costAmount, 0)))
            optionButton->setEnabled(false);
    } else {
        drawGradeMode();
        costItem = upgradeSettingInt(E_SETTING::EQUIPMENT_RARE_SCROLL);
        costAmount = gradeUseItemCnt();
        // The grade needs its own test: at grade 4 the cost is 0, no count is less than 0, and the
        // price alone would leave the button enabled.
        if (gradeButton && (chip->getGrade() > kHighestRaisedGrade ||
                            UserInfo::getInstance().getItemCount(costItem) <
                                static_cast<std::uint32_t>(std::max(costAmount, 0))))
            gradeButton->setEnabled(false);
    }

    // Null when the player has no record of the kind; the chip is then drawn unlocked and without
    // a name.
    InfoItem* chipItem = UserInfo::getInstance().getItem(chip->getIdx());
    chipCell->setScale(1.0f);
    chipCell->setInfo(chip, 0);
    chipCell->showReinforce(false);
    chipCell->showLock(chipItem && chipItem->getLock(), true);
    chipCell->showBlind(false);
    if (chipName) {
        // The name follows its cell, 104 units below it, so moving the cell moves both.
        chipName->setPosition(chipCell->getPositionX(), chipCell->getPositionY() - 104.0f);
        chipName->setString(chipItem ? chipItem->getName() : std::string());
    }
    costCell->setReward(reward_kind::kItem, costItem, costAmount);
    if (costName) {
        costName->setPosition(costCell->getPositionX(), costCell->getPositionY() - 104.0f);
        const InfoItem* cost = UserInfo::getInstance().getItem(costItem);
        costName->setString(cost ? cost->getName() : std::string());
        costName->setColor(kDataChipUpgradePopupLight);
    }
}

// Lays out the option page and hides the grade page. The button is enabled regardless of cost, as
// redrawUI checks the price afterwards.
void DataChipUpgradePopup::drawOptionMode() {
    const float middle = getContentSize().width / 2.0f;
    if (optionNote)
        optionNote->setString(
            ZubUtils::format(Language::Lang("common_2226").c_str(),
                             GameManager::GetEquipmentTypeMain(chip->getTypeMain()).c_str()));
    mainPanel->setContentSize(platform::Size(662.0f, 492.0f));
    mainPanel->setPosition(middle, 926.0f);
    optionPage->setContentSize(platform::Size(612.0f, 423.0f));
    optionPage->setVisible(true);
    // Placed relative to the panel's height, 24 below its top edge at 468; a new panel height has
    // to be entered here too.
    optionPage->setPosition(331.0f, 492.0f - 24.0f);
    gradePage->setVisible(false);
    if (optionButton) {
        optionButton->setVisible(true);
        optionButton->setEnabled(true);
    }
    if (gradeButton) gradeButton->setVisible(false);
    if (currentOption) currentOption->setString(data_chip_parts::optionText(chip));
    drawOptionList();
}

void DataChipUpgradePopup::drawOptionList() {
    platform::RefVector<InfoEquipDataChip> kinds = GameManager::getInstance().equipment().GetInfoEquipDataChipGrade(
        chip->getGrade(), chip->getTypeMain());
    // A chip of main type 0 lists the kinds of its grade of every main type, as the lookup gives them.
    std::stable_sort(kinds.begin(), kinds.end(), [](const InfoEquipDataChip* a, const InfoEquipDataChip* b) {
        // Ascending, because rows are stacked from the bottom up: the likeliest option ends up on
        // top. Being stable, the sort keeps kinds of equal chance in lookup order.
        return a->getOptionChangeProb() < b->getOptionChangeProb();
    });
    const float height = kOptionRowHeight * static_cast<float>(kinds.size());
    // A fresh list each time: the rows of an earlier chip go.
    platform::Node* container = optionList->getContainer();
    container->removeAllChildren();
    optionList->setContainerSize(platform::Size(kOptionRowWidth, height));
    for (std::size_t k = 1; k <= kinds.size(); ++k) {
        const InfoEquipDataChip* kind = kinds.at(k - 1);
        platform::Node* row = platform::Node::create();
        row->setContentSize(platform::Size(kOptionRowWidth, kOptionRowHeight));
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        // The row hangs from its top edge, so row k covers the heights from (k - 1) * 106 to k *
        // 106. The first row fills 0 to 106 and the third ends at 318, which is the full height of
        // a list of three.
        row->setPosition(kOptionRowWidth / 2.0f, static_cast<float>(k) * kOptionRowHeight);
        container->addChild(row);
        if (ZubNode::ZubLabel* text =
                addPopupLabel(row, data_chip_parts::optionText(kind), kUpgradeFont, 22.0f, kOrangeBrown,
                              {12.5f, 53.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT)) {
            text->setName("OPTION");
            // Wraps at 302.5 to keep clear of the chance on the right; a height of 0 leaves the
            // number of lines open.
            text->setDimensions(302.5f, 0.0f);
            text->setLineSpacing(-0.2f * text->getLineHeight());
        }
        // The stored chance is a fraction: 0.125 is shown as 12.50%.
        if (ZubNode::ZubLabel* chance = addPopupLabel(
                row, ZubUtils::format("%.2f%%", static_cast<double>(kind->getOptionChangeProb() * 100.0f)),
                kUpgradeFont, 24.0f, kDataChipUpgradePopupLight, {537.5f, 53.0f}, platform::Vec2::ANCHOR_MIDDLE_RIGHT)) {
            chance->setName("PROB");
            chance->enableOutline(platform::Color4B::BLACK, 1);
            chance->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
        platform::Sprite* line =
            platform::Sprite::create("res/ui/common/small_popup/common_spopup_line_2.png");
        if (line) {
            line->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
            line->setPosition(kOptionRowWidth / 2.0f, 0.0f);
            row->addChild(line);
        }
    }
    // Brings the top of the content to the top of the view. With a view 400 high, five rows (530)
    // give an offset of -130, and two rows (212) give 188, which lifts a short list off the
    // bottom.
    optionList->setContentOffset(platform::Vec2(0.0f, optionList->getViewSize().height - height));
}

// Lays out the grade page with a preview of the next grade, or MAX when there is none. Panel and
// page are placed first, since the rate label's position is worked out from them.
void DataChipUpgradePopup::drawGradeMode() {
    const float middle = getContentSize().width / 2.0f;
    mainPanel->setContentSize(platform::Size(662.0f, 796.0f));
    mainPanel->setPosition(middle, 1010.0f);
    gradePage->setContentSize(platform::Size(612.0f, 725.0f));
    gradePage->setPosition(331.0f, 770.0f);
    optionPage->setVisible(false);
    gradePage->setVisible(true);
    if (optionButton) optionButton->setVisible(false);
    if (gradeButton) {
        gradeButton->setVisible(true);
        gradeButton->setEnabled(true);
    }
    const int grade = chip->getGrade();
    const bool raisable = grade <= kHighestRaisedGrade;
    if (!raisable) {
        if (nextHeading) nextHeading->setString("MAX");
        if (nextOption) nextOption->setString("MAX");
        nextFrame->setTexture(data_chip_parts::frame(grade));
        if (nextName) nextName->setString(GameManager::GetEquipRareName(grade));
        upArrow->setVisible(false);
    } else {
        if (nextHeading) nextHeading->setString(Language::Lang("common_2230"));
        // The preview takes the record one index up as the next grade, so it relies on the table
        // numbering its chips that way. The chip really gained is named by the server's reply.
        const InfoEquipDataChip* next =
            GameManager::getInstance().equipment().GetInfoEquipDataChip(chip->getIdx() + 1);
        nextFrame->setTexture(data_chip_parts::frame(grade + 1));
        if (nextName) nextName->setString(GameManager::GetEquipRareName(grade + 1));
        if (nextOption) nextOption->setString(data_chip_parts::optionText(next));
        upArrow->setVisible(true);
        if (rateLabel) {
            rateLabel->setVisible(true);
            // The cast drops the fraction of a percent, so a chance of 0.355 reads 35%.
            rateLabel->setString(ZubUtils::format("%s : %d%%", Language::Lang("common_3298").c_str(),
                                                  static_cast<int>(gradeChance(grade) * 100.0f)));
            // The label does not use the page's own coordinates, so the page's bottom edge is
            // converted first. The label then sits 0.185 * 725, about 134, above it.
            const float bottom = gradePage->convertToWorldSpace(platform::Vec2::ZERO).y;
            rateLabel->setPosition(middle, bottom + 0.185f * gradePage->getContentSize().height);
        }
    }
    for (ZubNode::ZubSpriteButton* button : materialButtons)
        if (button) button->setEnabled(raisable);
    // At the top grade the slots and the automatic choice are disabled together, so no materials
    // can be picked for a raise that cannot happen.
    if (autoButton) autoButton->setEnabled(raisable);
}

// Matches the button's name to its slot: "MATERIAL_2" writes index 1. Names count from 1, slots
// from 0, and a name that fits none changes nothing.
void DataChipUpgradePopup::setMaterial(const std::string& button, int chipIdx) {
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        if (button != "MATERIAL_" + std::to_string(slot + 1)) continue;
        materials[static_cast<std::size_t>(slot)] = chipIdx;
        drawSlot(slot);
    }
}

void DataChipUpgradePopup::onClick_Btn(platform::Ref* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Stops clicks during an effect, so a second request cannot start before the first result is
    // shown.
    if (isUpgradeEffect()) return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    const std::string name = node->getName();
    // Closing and the option info come before the chip test, so they also work when the popup was
    // opened without a chip.
    if (name == "CLOSE") {
        hidePopup();
        return;
    }
    if (name == "OPTION_INFO") {
        optionInfoPanel->setVisible(true);
        dimLayer->setVisible(true);
        return;
    }
    // The changes and the material choice name the chip; without one they do nothing.
    if (!chip) return;
    if (name == "OPTION") {
        optionChange();
    } else if (name == "GRADE") {
        gradeChange();
    } else if (name == "AUTO_GRADE") {
        gradeAutoMaterial();
    } else if (name == "MATERIAL_1" || name == "MATERIAL_2" || name == "MATERIAL_3") {
        // The list gets the present slots along with the chip, and its answer returns through
        // setMaterial. The name is captured by value because it ends with this call.
        if (DataChipListPopup* list = DataChipListPopup::shared())
            list->showPopup(DataChipListPopup::SELECT_MATERIAL, chip->getIdx(), uniqueId, &materials,
                            [this, name](int chipIdx) { setMaterial(name, chipIdx); });
    }
}

void DataChipUpgradePopup::hidePopup() {
    // Refuses to close during an effect, so the result of a paid change is not cut off. Callers
    // cannot rely on the popup being hidden afterwards.
    if (isUpgradeEffect()) return;
    if (changed) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            // The info popup would still show the chip from before the change, so it is closed
            // rather than redrawn.
            if (auto* info = dynamic_cast<DataChipPopup*>(hud->getPopup(DataChipPopup::kName)))
                info->hidePopup();
        }
        equip_refresh::heroWindow();
        // Hidden windows are left alone; only those on screen are drawn anew.
        if (EquipPopup* equip = EquipPopup::shared(); equip && equip->isVisible()) equip->redrawUI();
        if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && upgrade->isVisible())
            upgrade->redrawUI();
    }
    // Dropped so that what the callback captured is released, and so that a reply arriving after
    // closing does not report to a caller that has moved on.
    resultCallback = {};
    PopupBase::hidePopup();
}

void DataChipUpgradePopup::removePopup() { PopupBase::removePopup(); }
