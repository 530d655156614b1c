// The two cards' lists: the player's heroes for the hero card, the equipment selection entries for
// the equipment card.
#include <algorithm>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/shop/monthly_pick_up_popup.h"
#include "features/shop/offer_popup_create.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreen = "monthly card pick";
constexpr int kColumns = 5;
// Applied to each equipment cell, so the grid below has to multiply the button's size by it as
// well.
constexpr float kItemScale = 0.8f;
const platform::Color3B kLight{247, 245, 235};

// A day bonus of kind 1 adds whole pieces; any other kind is a rate.
std::string ribbonOf(int type, float value) {
    // The cast drops any fraction, so a value of 2.9 is shown as 2. The other branch keeps the
    // fraction.
    if (type == 1) return ZubUtils::format(Language::Lang("common_2853").c_str(), static_cast<int>(value));
    return ZubUtils::format(Language::Lang("common_2854").c_str(), static_cast<double>(value));
}

// The view is 10 narrower than its node and starts at 5, which leaves an equal margin on both
// sides. A negative top is raised to 0, so a very short node gives an empty view and not a
// negative size.
platform::ScrollView* makeListView(platform::Node* listNode, float top) {
    const float width = listNode->getContentSize().width - 10.0f;
    auto* view = platform::ScrollView::create(platform::Size(width, std::max(top, 0.0f)));
    view->setDirection(platform::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    view->setPosition(5.0f, 0.0f);
    listNode->addChild(view);
    return view;
}

}  // namespace

// --- The hero card.

MonthlyCardsPickUpPopup::MonthlyCardsPickUpPopup()
    : MonthlyPickUpPopup(Kind{kProduct, "MonthlyCardsPickUpPopup", "str_shopname4004", "common_121",
                              "MonthlyCardsPickUp_UnitIdx", "common_1526"}) {}

MonthlyCardsPickUpPopup* MonthlyCardsPickUpPopup::create() { return createOfferPopup<MonthlyCardsPickUpPopup>(); }

// The hero card reads the first type and value of the bonus. Type 0 means no bonus and gives an
// empty text.
std::string MonthlyCardsPickUpPopup::bonusText(const InfoSelectPensionBonus& bonus) const {
    if (bonus.getType() == 0) return {};
    return ribbonOf(bonus.getType(), bonus.getValue());
}

// Builds the list once; what is selected is left to drawUnits. lineBottom is the y below which
// this list may use the node.
void MonthlyCardsPickUpPopup::initList(float lineBottom) {
    const float width = listNode->getContentSize().width;
    // The label is made with an empty name at first, because its height is needed to place the top
    // of the list. drawUnits fills in the name.
    choiceLabel = ui_nodes::outlinedLabel(ZubUtils::format(Language::Lang("common_2857").c_str(), ""), 22.0f, kLight);
    choiceLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    choiceLabel->setPosition(width / 2.0f, lineBottom - 4.0f);
    listNode->addChild(choiceLabel);
    listView = makeListView(listNode, choiceLabel->getBoundingBox().getMinY() - 60.0f);

    for (InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        if (!hero) continue;
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_SLOT_OVERLAY, hero, listView,
                                          [this](CellUnit* tapped) { onClick_UnitCell(tapped); });
        if (!cell) continue;
        cell->showAlarm(false);
        // Named by its place in the list, so that a scenario can tap one.
        cell->setName(ZubUtils::format("UNIT_%zu", unitCells.size()));
        listView->getContainer()->addChild(cell);
        unitCells.pushBack(cell);
    }
    const platform::Size view = listView->getViewSize();
    const float cellHeight = unitCells.empty() ? 0.0f : unitCells.front()->getContentSize().height;
    // Rounds up to full rows: 5 heroes give 1 row and 6 give 2. The empty case is tested first,
    // since size() - 1 would wrap round to a huge number.
    const int rows = unitCells.empty() ? 0 : static_cast<int>((unitCells.size() - 1) / kColumns + 1);
    // The content is at least as high as the view, so a short list still starts at the top. Rows
    // are 0.9 of a cell apart, the same step as used for y below.
    const float content =
        std::max(view.height, static_cast<float>(static_cast<int>(0.9f * cellHeight * static_cast<float>(rows))) + 20.0f);
    listView->setContainerSize(platform::Size(view.width, content));
    for (std::size_t i = 0; i < unitCells.size(); ++i) {
        CellUnit* cell = unitCells.at(i);
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        // Five columns share 90 percent of the width, with 5 percent added on the left. For a view
        // 700 wide and cells 120 wide, the first column is at 101 and the fifth at 605.
        const float x = (0.9f * view.width / kColumns) * (column + 1.0f) + 0.05f * view.width -
                        static_cast<float>(static_cast<int>(cell->getContentSize().width / 2.0f));
        // Rows go down from the top of the content. With a content height of 800 and cells 200
        // high, the first row is at 720 and the second at 540.
        const float y = static_cast<float>(static_cast<int>(content - 0.45f * cellHeight + 10.0f)) - 0.9f * cellHeight * row;
        cell->setPosition(x, y);
        cell->redraw(false);
    }
    // Scrolls to the top, as y grows upwards. A view of 500 over content of 800 needs an offset of
    // -300.
    listView->setContentOffset(platform::Vec2(0.0f, view.height - content));

    // The frame is a child of the container, so it scrolls with the cells, and its z order of 1
    // puts it above them.
    selectFrame = ui_nodes::frameSprite("battle_character_select.png", kScreen);
    selectFrame->setScale(1.4f);
    selectFrame->setVisible(false);
    listView->getContainer()->addChild(selectFrame, 1);
}

// A hero tapped now takes precedence over the saved one. If the index matches no cell, for example
// because the hero is no longer in the list, the frame stays hidden and the name is empty.
void MonthlyCardsPickUpPopup::drawUnits() {
    if (selectFrame) selectFrame->setVisible(false);
    const int target = chosenIdx != 0 ? chosenIdx : savedIdx;
    CellUnit* shown = nullptr;
    if (target != 0) {
        for (CellUnit* cell : unitCells) {
            if (cell->getInfo() && cell->getInfo()->getIdx() == target) {
                shown = cell;
                break;
            }
        }
    }
    const std::string name = shown ? shown->getInfo()->getName() : std::string();
    if (choiceLabel) choiceLabel->setString(ZubUtils::format(Language::Lang("common_2857").c_str(), name));
    if (shown && selectFrame) {
        // Frame and cells share the container as parent, so the position can be copied without
        // conversion.
        selectFrame->setPosition(shown->getPosition());
        selectFrame->setVisible(true);
    }
}

void MonthlyCardsPickUpPopup::onClick_UnitCell(CellUnit* cell) {
    playButtonSound();
    // Clears the saved choice as well. Otherwise a tap on a cell without a hero would set
    // chosenIdx to 0 and drawUnits would fall back to the saved one.
    savedIdx = 0;
    chosenIdx = cell && cell->getInfo() ? cell->getInfo()->getIdx() : 0;
    drawUnits();
}

// --- The equipment card.

MonthlyEquipmentPickUpPopup::MonthlyEquipmentPickUpPopup()
    : MonthlyPickUpPopup(Kind{kProduct, "MonthlyEquipmentPickUpPopup", "str_shopname4005", "common_1819",
                              "MonthlyEquipmentPickUp_UnitIdx", "common_1276"}) {}

MonthlyEquipmentPickUpPopup* MonthlyEquipmentPickUpPopup::create() {
    return createOfferPopup<MonthlyEquipmentPickUpPopup>();
}

// The first type only tells whether there is a bonus at all; the text comes from the second type
// and value, which belong to the equipment card.
std::string MonthlyEquipmentPickUpPopup::bonusText(const InfoSelectPensionBonus& bonus) const {
    if (bonus.getType() == 0) return {};
    return ribbonOf(bonus.getType2(), bonus.getValue2());
}

// Besides the list, this adds the info button and moves the take button, so bottomPlate has to
// exist before it is called, and the take button too if it is to be placed.
void MonthlyEquipmentPickUpPopup::initList(float lineBottom) {
    listView = makeListView(listNode, lineBottom - 30.0f);
    for (const InfoSummonProbability* row : GameManager::getInstance().summons().GetSummonProbabilityInfo(kChoiceGroup)) {
        if (!row) continue;
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, listView,
                                          [this](CellItem* tapped) { onClick_Cell(tapped); });
        if (!cell) continue;
        cell->setScale(kItemScale);
        cell->setReward(row->getIType(), row->getIIdx(), row->getICount());
        cell->showSelect(true, false);
        // Asked for after setReward, which tells the cell what it holds. The grade is then
        // replaced by the one the selection box gives for it; entries that are not equipment are
        // left alone.
        if (InfoEquip* equip = cell->getInfoEquip())
            equip->setGrade(GameManager::GetEquipSelectBoxEquipGrade(kChoiceGroup, equip->getGrade()));
        listView->getContainer()->addChild(cell);
        itemCells.pushBack(cell);
    }
    const platform::Size view = listView->getViewSize();
    // Guards both front() and the size() - 1 below, neither of which works on an empty list.
    if (!itemCells.empty()) {
        // The box is measured inside the cell, before the cell's own scale, hence the factor. A
        // button 120 wide gives a pitch of 120 * 0.8 + 10 = 106.
        const platform::Rect box = itemCells.front()->getButton()->getBoundingBox();
        const float pitchWidth = box.size.width * kItemScale + 10.0f;
        const float pitchHeight = box.size.height * kItemScale + 10.0f;
        const int rows = static_cast<int>((itemCells.size() - 1) / kColumns + 1);
        const float content = std::max(view.height, pitchHeight * static_cast<float>(rows) + 10.0f);
        listView->setContainerSize(platform::Size(view.width, content));
        // Starts two pitches left of the middle, so the third of five columns is centred. With a
        // view 700 wide and a pitch of 106, the columns run from 138 to 562.
        const float left = static_cast<float>(static_cast<int>(0.5f * view.width - 2.0f * pitchWidth));
        // Centre of the first row. For a content height of 600 and a pitch of 106 it is 533, and
        // the next row is at 427.
        const float top = static_cast<float>(static_cast<int>(content - 0.5f * pitchHeight - 14.0f));
        for (std::size_t k = 0; k < itemCells.size(); ++k) {
            itemCells.at(k)->setPosition(pitchWidth * static_cast<float>(k % kColumns) + left,
                                         top - pitchHeight * static_cast<float>(k / kColumns));
        }
        listView->setContentOffset(platform::Vec2(0.0f, view.height - content));
    }

    const float width = visibleSize.width;
    infoButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(190.0f, 110.0f),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_InfoBtn(sender); });
    if (infoButton) {
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setText(Language::Lang("common_829"), 0.0f);
        // Takes its height from the take button so that the two stand in line, at 30 and 70
        // percent of the width.
        infoButton->setPosition(width * 0.3f, takeButton ? takeButton->getPositionY() : 0.0f);
        bottomPlate->addChild(infoButton);
    }
    if (takeButton) takeButton->setPositionX(width * 0.7f);
}

// Brings cells and buttons in line with infoMode and the current choice. It can be called again at
// any time, as each call sets both states in full.
void MonthlyEquipmentPickUpPopup::drawItems() {
    const float width = visibleSize.width;
    if (infoMode) {
        for (CellItem* cell : itemCells) {
            cell->showInfoIcon(true);
            cell->showSelect(false, false);
        }
        if (infoButton) infoButton->setPositionX(width * 0.5f);
        // Nothing can be taken while looking at details. chosenIdx and savedIdx are not touched,
        // so the selection comes back when the mode is left.
        if (takeButton) takeButton->setVisible(false);
        return;
    }
    if (infoButton) infoButton->setPositionX(width * 0.3f);
    if (takeButton) takeButton->setVisible(true);
    for (CellItem* cell : itemCells) {
        cell->showInfoIcon(false);
        cell->showSelect(true, false);
        // All marks are removed before one is set, so at most one cell is selected, even if two
        // cells hold the same equipment.
        cell->setSelect(false);
    }
    const int target = chosenIdx != 0 ? chosenIdx : savedIdx;
    if (target == 0) return;
    for (CellItem* cell : itemCells) {
        const InfoEquip* equip = cell->getInfoEquip();
        if (equip && equip->getIndex() == target) {
            cell->setSelect(true);
            return;
        }
    }
}

void MonthlyEquipmentPickUpPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    infoMode = !infoMode;
    // The caption changes with the mode, so the same button leads in and out of it.
    if (infoButton) infoButton->setText(Language::Lang(infoMode ? "common_1507" : "common_829"), 0.0f);
    drawItems();
}

void MonthlyEquipmentPickUpPopup::onClick_Cell(CellItem* cell) {
    playButtonSound();
    InfoEquip* equip = cell ? cell->getInfoEquip() : nullptr;
    // In info mode a tap opens a preview and returns before the choice is changed.
    if (infoMode) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (!equip || !hud) return;
        MiniEquipPopup* popup = MiniEquipPopup::create();
        if (!popup) return;
        hud->addPopup(popup, false);
        popup->showPopup(equip, nullptr, MiniEquipPopup::VIEW_PREVIEW);
        return;
    }
    // As on the hero card, the saved choice is dropped so that a cell without equipment leaves
    // nothing selected.
    savedIdx = 0;
    chosenIdx = equip ? equip->getIndex() : 0;
    drawItems();
}

// Checks for free inventory space before the reward is taken; without a bonus today one place is
// enough. A refusal also shows a toast, so this is meant for the moment of taking and not for a
// silent test on each redraw.
bool MonthlyEquipmentPickUpPopup::canTake() const {
    int needed = 1;
    if (const InfoSelectPensionBonus* bonus = todayBonus()) {
        if (bonus->getType() == 1) needed = static_cast<int>(bonus->getValue2()) + 1;
        else if (bonus->getType() == 2) needed = static_cast<int>(bonus->getValue2());
    }
    if (UserInfo::getInstance().isInventoryEnough(needed)) return true;
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_299"));
    return false;
}
