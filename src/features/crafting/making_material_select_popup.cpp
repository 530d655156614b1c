/*
 * Lets the player settle how many items to make and hands the choice to a callback. showPopup
 * resets the selection and draws one of two modes, and both end in restartSlider with a new
 * maximum and a count of 0. The slider itself holds the count: the texts and the SELECT button
 * read it back through getSliderCount. The selected material, its cost and the owned amount must
 * be set before the slider restarts, because the amount text is built from them. initUI has to run
 * before the first draw, since the cells hang on its panel.
 */
#include "features/crafting/making_material_select_popup.h"

#include <algorithm>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/crafting/making_nodes.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Cell x positions as shares of the panel's width, by the number of recipes shown.
constexpr float kOneRecipe[] = {0.5f};
constexpr float kTwoRecipes[] = {0.3f, 0.7f};
constexpr float kThreeRecipes[] = {0.2f, 0.5f, 0.8f};

// Rounds down: 17 owned at 5 per make gives 3. A cost of 0, as when there is no recipe, gives 0
// instead of dividing by zero.
int selectStepsOwned(int owned, int costPerStep) {
    if (owned <= 0 || costPerStep <= 0) return 0;
    return owned / costPerStep;
}

// An index without item info gives an empty name, so callers can pass the result on unchecked.
std::string selectItemName(int itemIdx) {
    InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(itemIdx);
    return item != nullptr ? item->getName() : std::string();
}

// The cap keeps the cast to int from turning a huge unsigned stock negative, which
// selectStepsOwned would read as nothing owned.
int selectOwned(int itemIdx) {
    return static_cast<int>(std::min<std::uint32_t>(UserInfo::getInstance().getItemCount(itemIdx), 0x7fffffff));
}

}  // namespace

// The state must be in place before drawInfo reads it. The reset also clears the rate of
// setExtraTextChangeRate, so a caller who wants that rate sets it after this call.
void MakingMaterialSelectPopup::showPopup(TYPE_MAIN_SHOW_ITEM showMode, unsigned showSubject,
                                          ResultCallback callback) {
    PopupBase::showPopup();
    mode = showMode;
    subject = showSubject;
    resetSelection();
    resultCallback = std::move(callback);
    drawInfo();
}

void MakingMaterialSelectPopup::hidePopup() { PopupBase::hidePopup(); }

void MakingMaterialSelectPopup::removePopup() { PopupBase::removePopup(); }

void MakingMaterialSelectPopup::resetSelection() {
    selectedMaterial = 0;
    textChangeRate = 0;
    ownedCount = 0;
    costPerStep = 0;
}

void MakingMaterialSelectPopup::drawInfo() {
    // The cells are built on the first draw and reused by later ones; slot 0 stands for the whole
    // set.
    if (materialCells[0] == nullptr) createMaterialCells();
    if (mode == TYPE_MAIN_MATERIAL) {
        drawMaterialChoices();
    } else {
        drawMainItem();
    }
}

// The maximum is the smallest of the material, goods and kMaxCount limits. With 40 material at 5
// each and 950 goods at a price of 300, it is min(8, 3, 100) = 3.
void MakingMaterialSelectPopup::drawMainItem() {
    showSingleCell(reward_kind::kItem, static_cast<int>(subject), 1, false);
    setCellText(materialCells[0], "NAME", selectItemName(static_cast<int>(subject)));
    setCellText(materialCells[0], "COUNT",
                Language::Lang("common_2177") + " " + ZubUtils::format(Language::Lang("common_125").c_str(), 0));

    // Without a recipe the made item stays on show with nothing to pay it with: a maximum of 0.
    const InfoMaking* recipe = GameManager::getInstance().equipment().GetMakingItem(static_cast<int>(subject));
    int goodsLimit = kMaxCount;
    if (recipe != nullptr) {
        selectedMaterial = recipe->getMaterialIdx(1);
        costPerStep = recipe->getMaterialCount(1);
        // A price of 0 skips the division and leaves the limit at kMaxCount. Otherwise the
        // quotient is capped while still unsigned, so it fits an int.
        if (recipe->getPrice() != 0) {
            goodsLimit = static_cast<int>(std::min<std::uint32_t>(
                UserInfo::getInstance().getGoods(recipe->getPriceType()) /
                    static_cast<std::uint32_t>(recipe->getPrice()),
                kMaxCount));
        }
    }
    showMaterial(selectedMaterial);
    ownedCount = selectOwned(selectedMaterial);
    restartSlider(std::min({selectStepsOwned(ownedCount, costPerStep), goodsLimit, kMaxCount}));
}

void MakingMaterialSelectPopup::drawMaterialChoices() {
    const std::vector<InfoMaking*> recipes =
        GameManager::getInstance().equipment().GetMakingItemList(static_cast<int>(subject));
    const std::size_t shown = std::min(recipes.size(), materialCells.size());
    // With no recipe the last table is picked but not read, as the loop hides each cell first. Two
    // recipes on a panel 670 wide sit at 201 and 469.
    const float* xs = shown == 1 ? kOneRecipe : shown == 2 ? kTwoRecipes : kThreeRecipes;
    const float w = panel != nullptr ? panel->getContentSize().width : 0.0f;
    for (std::size_t i = 0; i < materialCells.size(); ++i) {
        CellItem* cell = materialCells[i];
        if (cell == nullptr) continue;
        if (i >= shown) {
            cell->setVisible(false);
            continue;
        }
        const int material = recipes[i]->getMaterialIdx(1);
        const int count = recipes[i]->getMaterialCount(1);
        cell->setReward(reward_kind::kItem, material, count);
        cell->setVisible(true);
        cell->showSelect(true, false);
        cell->setSelect(false);
        cell->showBlind(true);
        cell->setPositionX(xs[i] * w);
        // Red marks a stock too small for even one make, such as 3 owned against 5 needed. The
        // light colour is set explicitly because a reused cell may still be red.
        if (ZubNode::ZubLabel* amount = cell->getCountLabel()) {
            amount->setColor(selectOwned(material) < count ? making_nodes::kShortageRed : making_nodes::kLightText);
        }
        setCellText(cell, "NAME", selectItemName(material));
        setCellText(cell, "COUNT", ZubUtils::format(Language::Lang("common_3026").c_str(), count));
    }
    if (shown > 0) {
        selectMaterialCell(materialCells[0]);
    } else {
        // Without a recipe the slider runs from 0 to 0, so SELECT can only show its toast.
        showMaterial(0);
        restartSlider(0);
    }
}

// Cells are matched by reward index, not by pointer, and the first match wins. The others are
// deselected here, before selectMaterialCell marks the chosen one.
void MakingMaterialSelectPopup::onClick_Item(CellItem* tapped) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (tapped == nullptr) return;
    CellItem* chosen = nullptr;
    for (CellItem* cell : materialCells) {
        if (cell == nullptr) continue;
        if (chosen == nullptr && cell->getInfoItem() != nullptr && cell->getRewardIndex() == tapped->getRewardIndex()) {
            chosen = cell;
            continue;
        }
        cell->setSelect(false);
        if (cell->getInfoItem() != nullptr) cell->showBlind(true);
    }
    if (chosen != nullptr) selectMaterialCell(chosen);
}

// Expects a non-null cell and leaves its siblings alone, so callers clear them first. The cost
// comes from the recipe for this item and material, or from the amount on the cell if none is
// found. The count returns to 0 because the new material has its own maximum.
void MakingMaterialSelectPopup::selectMaterialCell(CellItem* chosen) {
    chosen->setSelect(true);
    chosen->showBlind(false);
    selectedMaterial = chosen->getRewardIndex();
    const InfoMaking* recipe =
        GameManager::getInstance().equipment().GetMakingItem(static_cast<int>(subject), selectedMaterial);
    costPerStep = recipe != nullptr ? recipe->getMaterialCount(1) : chosen->getRewardCount();
    showMaterial(selectedMaterial);
    ownedCount = selectOwned(selectedMaterial);
    restartSlider(std::min(selectStepsOwned(ownedCount, costPerStep), kMaxCount));
}

void MakingMaterialSelectPopup::showSingleCell(int kind, int index, int amount, bool amountShown) {
    for (std::size_t i = 1; i < materialCells.size(); ++i) {
        if (materialCells[i] != nullptr) materialCells[i]->setVisible(false);
    }
    CellItem* cell = materialCells[0];
    if (cell == nullptr) return;
    cell->setReward(kind, index, amount);
    cell->setVisible(true);
    cell->showSelect(false, false);
    cell->showBlind(false);
    if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(amountShown);
    if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setTouchEnabled(false, false);
    // Slot 0 is built at the left of the row, so it has to be moved to the centre.
    if (panel != nullptr) cell->setPositionX(panel->getContentSize().width / 2);
}

// Finds the label by the name that buildMaterialCells gave it; a missing cell or label is skipped.
void MakingMaterialSelectPopup::setCellText(CellItem* cell, const char* name, const std::string& text) {
    if (cell == nullptr) return;
    if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByName(name))) label->setString(text);
}

// Item 0 means no material: the icon is hidden and no texture is looked up for it.
void MakingMaterialSelectPopup::showMaterial(int itemIdx) {
    if (materialNameLabel != nullptr) materialNameLabel->setString(selectItemName(itemIdx));
    if (materialIcon != nullptr) {
        if (itemIdx != 0) {
            materialIcon->setTexture(GameManager::GetItemIconPath(itemIdx, true));
        }
        materialIcon->setVisible(itemIdx != 0);
    }
}

void MakingMaterialSelectPopup::restartSlider(int max) {
    setSliderCountMax(max);
    setSliderCount(0);
}

int MakingMaterialSelectPopup::getSliderCount() const { return slider != nullptr ? slider->getPercent() : 0; }

int MakingMaterialSelectPopup::getSliderCountMax() const {
    return slider != nullptr ? slider->getMaximumAllowedPercent() : 0;
}

void MakingMaterialSelectPopup::setSliderCountMax(int max) {
    if (slider == nullptr) return;
    // A negative maximum counts as 0.
    const int bounded = std::max(max, 0);
    slider->setMaxPercent(bounded);
    slider->setMaximumAllowedPercent(bounded);
}

// The texts are drawn after the slider is set, because they read the count from it and not from
// the argument.
void MakingMaterialSelectPopup::setSliderCount(int count) {
    if (slider != nullptr) slider->setPercent(count);
    drawSliderCount();
    drawExtraCount();
}

// Redraws nothing; the rate shows from the next drawExtraCount on.
void MakingMaterialSelectPopup::setExtraTextChangeRate(int rate) { textChangeRate = rate; }

void MakingMaterialSelectPopup::drawSliderCount() {
    const int count = getSliderCount();
    if (sliderCountLabel != nullptr) sliderCountLabel->setString(ZubUtils::format("x%d", count));
    if (mode == TYPE_MAIN_ITEM) {
        setCellText(materialCells[0], "COUNT",
                    Language::Lang("common_2177") + " " +
                        ZubUtils::format(Language::Lang("common_125").c_str(), count * countMultiplier));
    }
}

// With a rate set, the text is count times rate: 12 at 1500 gives 18,000. Otherwise it is the
// owned amount followed by the cost, so 40 owned with 3 makes at 5 reads 40(-15), not the
// remainder.
void MakingMaterialSelectPopup::drawExtraCount() {
    if (amountLabel == nullptr) return;
    const int count = getSliderCount();
    if (textChangeRate != 0) {
        // Widening before the multiplication keeps a large product from overflowing int.
        std::string digits = ZubUtils::toString(static_cast<long long>(count) * textChangeRate);
        amountLabel->setString(ZubUtils::addCommaToString(digits, 3, ','));
        return;
    }
    if (count == 0) {
        amountLabel->setString(ZubUtils::format("%d", ownedCount));
        amountLabel->setColor(making_nodes::kBrownText);
        ZubUtils::ChangeLabel(amountLabel, "", making_nodes::kBrownText, false, true);
        return;
    }
    const std::string spent = ZubUtils::format("(-%d)", count * costPerStep);
    amountLabel->setString(ZubUtils::format("%d", ownedCount) + spent);
    ZubUtils::ChangeLabel(amountLabel, spent, making_nodes::kShortageRed, false, true);
}

// Buttons are told apart by the node names set in initUI. A count of 0 leaves the popup open with
// its callback still in place, so the player can try again.
void MakingMaterialSelectPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (sender == nullptr) return;
    if (sender->getName() == "SELECT") {
        const int count = getSliderCount();
        if (count < 1) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_909"), false);
            return;
        }
        if (resultCallback) {
            // The member is emptied before the call, so the callback can't run twice for one show,
            // even if it leads back here. For 4 makes at 5 each it receives the material, 20 and
            // 4.
            const ResultCallback callback = std::move(resultCallback);
            resultCallback = nullptr;
            callback(selectedMaterial, count * costPerStep, count);
        }
        hidePopup();
    } else if (sender->getName() == "CLOSE") {
        hidePopup();
    }
}
