/*
 * Sets up the inherited material popup for one fixed material, so that its slider chooses the
 * number of plays. drawInfo() builds the single cell and starts the slider, and drawSliderCount()
 * writes the chosen number into both texts.
 */
#include "features/crafting/hand_event_auto_popup.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

void HandEventAutoPopup::showPopup(ResultCallback callback) {
    PopupBase::showPopup();
    resultCallback = std::move(callback);
    if (titleLabel != nullptr) titleLabel->setString(Language::Lang("event_16_auto_result"));
    subject = kHandCoin;
    resetSelection();
    drawInfo();
}

void HandEventAutoPopup::drawInfo() {
    if (materialCells[0] == nullptr) createMaterialCells();
    selectedMaterial = kHandCoin;
    countMultiplier = 1;
    showSingleCell(reward_kind::kItem, kHandCoin, 1, true);
    setCellText(materialCells[0], "COUNT", ZubUtils::format(Language::Lang("event_16_auto_count").c_str(), 0));
    showMaterial(kHandCoin);
    // Capped at the largest int, since a bigger unsigned count would turn negative in the cast.
    ownedCount = static_cast<int>(std::min<std::uint32_t>(UserInfo::getInstance().getItemCount(kHandCoin), 0x7fffffff));
    costPerStep = 1;
    restartSlider(ownedCount);
    if (selectButton != nullptr) selectButton->setText("START", 0.0f);
}

void HandEventAutoPopup::drawSliderCount() {
    // With the multiplier of 1 set in drawInfo(), a slider at 5 shows "x5" and puts 5 into the
    // cell's text.
    const int count = getSliderCount();
    if (sliderCountLabel != nullptr) sliderCountLabel->setString(ZubUtils::format("x%d", count));
    setCellText(materialCells[0], "COUNT",
                ZubUtils::format(Language::Lang("event_16_auto_count").c_str(), count * countMultiplier));
}
