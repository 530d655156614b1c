/*
 * Runs the re-roll of an added option, from choosing a row to keeping or dropping the candidate. A
 * tapped row puts its slot in the selected label's tag; the change click copies slot, number and
 * kind into fields, sends the roll and, on the reply, plays the effect whose events reveal the new
 * text and the deciding buttons. Keep, cancel and retry all go through settleOption, and retry
 * then rolls again. Replies hold references to popup and piece, and touch the popup only if it
 * still shows that piece on this page.
 */
#include <cstdint>
#include <string>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/equip_upgrade_texts.h"
#include "net/messages/packet_manager_equipment_upgrade.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using Option = PacketManager::EquipmentUpgrade::Option;

constexpr const char* kOptionClick = "sound/ui/ui_button.mp3";
constexpr int kOptionPortrait = 10022;
// Seconds per step of the pulse on a kept row; its five steps take 0.75 seconds.
constexpr float kRowPulse = 0.15f;

int optionScroll() { return GameManager::GetSettingInt(E_SETTING::EQUIPMENT_OPTION_SCROLL); }

// A kept option lands only on an added slot, under a row number the page has.
bool keptOptionFits(const InfoEquip& piece, int slot, int kind, int number) {
    // Kind 0 marks an empty option, which drawOptionRows also skips.
    return kind != 0 && number >= 1 && number <= EquipUpgradePopup::kOptionRows && piece.isAddOption(slot);
}

}  // namespace

void EquipUpgradePopup::drawOptionPage(PageCost& cost) {
    mainPanel->setContentSize(platform::Size(716.0f, 562.0f));
    optionPage->setContentSize(platform::Size(676.0f, 500.0f));
    optionPage->setPosition(mainPanel->getContentSize().width / 2.0f, mainPanel->getContentSize().height - 24.0f);
    optionPage->setVisible(true);
    optionNote->setString(Language::Lang("common_1468"));
    // A tag of -1 means no option is chosen; onClick_OptionChange tests for it. Each redraw of
    // this page therefore drops the selection.
    selectedOptionLabel->setTag(-1);
    selectedOptionLabel->setColor(upgrade_texts::kLight);
    selectedOptionLabel->setString(Language::Lang("common_1084"));
    cost.item = optionScroll();
    cost.count = gradeRecord ? gradeRecord->getOptionScrollCount() : 0;
    optionChangeButton->setVisible(true);
    optionChangeButton->setEnabled(UserInfo::getInstance().getItemCount(cost.item) >=
                                   static_cast<std::uint32_t>(cost.count));
}

// Packs the added options into the top rows and leaves the rest hidden. The row's tag keeps the
// slot, since the two differ: with options in slots 2 and 4, rows 0 and 1 carry tags 2 and 4.
void EquipUpgradePopup::drawOptionRows() {
    std::size_t next = 0;
    for (std::size_t row = 0; row < optionRows.size(); ++row) {
        optionRows[row]->setVisible(false);
        optionRows[row]->setEnabled(false);
    }
    for (int slot = 0; slot < kOptionRows; ++slot) {
        if (!equip->isAddOption(slot) || equip->getOptionKind(slot) == 0) continue;
        ZubNode::ZubButtonItem* row = optionRows[next];
        row->setVisible(true);
        row->setEnabled(true);
        row->setTag(slot);
        // Undoes a scale left by the pulse that recvOptionKeep runs on a row.
        row->setScale(1.0f);
        optionRowLabels[next]->setString(upgrade_texts::option(equip->getOptionKind(slot), equip->getOptionValue(slot, 0)));
        ++next;
    }
}

void EquipUpgradePopup::onClick_OptionSelect(platform::Ref* sender) {
    // No new choice while the effect plays or a candidate waits, as the fields and the label then
    // belong to that re-roll.
    if (isUpgradeEffect()) return;
    auto* tapped = dynamic_cast<ZubNode::ZubButtonItem*>(sender);
    if (!tapped) return;
    SoundManager::SoundEffectStart(kOptionClick);
    // The disabled row marks the current choice, so the others are enabled again before the tapped
    // one is turned off.
    for (ZubNode::ZubButtonItem* row : optionRows) row->setEnabled(true);
    tapped->setEnabled(false);
    // Hands the slot, not the row index, on to onClick_OptionChange.
    selectedOptionLabel->setTag(tapped->getTag());
    selectedOptionLabel->setColor(upgrade_texts::kOptionGreen);
    for (std::size_t row = 0; row < optionRows.size(); ++row) {
        if (optionRows[row] == tapped) selectedOptionLabel->setString(optionRowLabels[row]->getString());
    }
}

void EquipUpgradePopup::onClick_OptionChangeInfo(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionClick);
    dimLayer->setVisible(true);
    optionInfoPanel->setVisible(true);
}

void EquipUpgradePopup::onClick_OptionChange(platform::Ref*) {
    if (isEffectPlaying() || !equip) return;
    SoundManager::SoundEffectStart(kOptionClick);
    const int slot = selectedOptionLabel->getTag();
    if (slot < 0) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1064"));
        return;
    }
    // Slot, number and old kind are copied into fields so that a retry can send the roll again
    // without a new selection.
    optionSlot = slot;
    optionNumber = equip->getOptionMark(slot);
    oldOptionKind = equip->getOptionKind(slot);
    // Clears the candidate of an earlier roll before the new one is asked for.
    newOptionKind = 0;
    newOptionValue = 0.0f;
    sendOptionChange();
}

// Sends the roll described by the fields, both for the first change and for a retry. The callback
// owns references to popup and piece, so both outlive the wait. The scroll cost is fixed at
// sending, because gradeRecord may belong to another piece by the time the reply comes.
void EquipUpgradePopup::sendOptionChange() {
    if (!equip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    const platform::RefPtr<InfoEquip> piece(equip);
    const std::uint32_t cost = gradeRecord ? static_cast<std::uint32_t>(gradeRecord->getOptionScrollCount()) : 0;
    PacketManager::EquipmentUpgrade::changeOption(
        piece->getUniqueId(), oldOptionKind, optionNumber, [self, piece, cost](const Option& option) {
            // The server spent the scrolls with the roll, whether or not its showing is still there.
            if (option.done) UserInfo::getInstance().subItem(optionScroll(), cost);
            // A candidate rolled for a showing gone waits on the server, which reopens it at start.
            if (!option.done || !self->showsPiece(piece.get(), PAGE_OPTION)) {
                // This path never reaches recvOption, which otherwise takes the loading popup
                // down.
                PopupManager::getInstance()->hideLoadingPopup(false);
                return;
            }
            // Set before recvOption, because the effect's events read them, and without a skeleton
            // startEffect sends those events at once.
            self->newOptionKind = option.kind;
            self->newOptionValue = option.value;
            self->optionNumber = option.number;
            self->recvOption(nullptr);
        });
}

// Starts the reveal of a rolled candidate: hides the close and change buttons, readies the retry
// button and lays the effect over the selected option's text.
void EquipUpgradePopup::recvOption(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!equip) return;
    closeButton->setVisible(false);
    optionChangeButton->setVisible(false);
    UserInfo& user = UserInfo::getInstance();
    const int cost = gradeRecord ? gradeRecord->getOptionScrollCount() : 0;
    const long long gold = user.getGoods(static_cast<int>(E_GOODS::GOLD));
    // This roll's scrolls are already subtracted: at a cost of 3, a player who had 5 has 2 left
    // and cannot retry, while one who had 6 can.
    retryButton->setEnabled(user.getItemCount(optionScroll()) >= static_cast<std::uint32_t>(cost) &&
                            gold >= (gradeRecord ? gradeRecord->getReinforceGold() : 0));
    materialCell->drawInfo(0);

    // Without a skeleton this call already runs the "text" and "end" events, so the label copied
    // below then holds the new option.
    startEffect(0);
    if (effect) {
        const platform::Size back = optionTextBack->getContentSize();
        // The text's backing and the effect layer have different coordinate spaces, so the
        // backing's centre goes through world space.
        const platform::Vec2 world = optionTextBack->convertToWorldSpace(platform::Vec2(back.width / 2.0f, back.height / 2.0f));
        effect->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        effect->setPosition(effectLayer->convertToNodeSpace(world));
        effect->setAnimation(1, "option_change", false);
    }
    // A copy of the selected text in the effect layer lies over the label, so update() can scale
    // it with the bone while the label stays still. With the skeleton it shows the old option
    // until the "text" event.
    effectText->setVisible(true);
    effectText->setString(selectedOptionLabel->getString());
    effectText->setColor(selectedOptionLabel->getColor());
    const platform::Size label = selectedOptionLabel->getContentSize();
    // A node's position is where its anchor lies, so the anchor point is converted, not a corner:
    // a label 200 wide with anchor 0.5 gives x = 100.
    const platform::Vec2 labelAt = selectedOptionLabel->convertToWorldSpace(
        platform::Vec2(label.width * selectedOptionLabel->getAnchorPoint().x, label.height * selectedOptionLabel->getAnchorPoint().y));
    effectText->setPosition(effectLayer->convertToNodeSpace(labelAt));
}

// Follows the animation's cues: "text" swaps the new option into both the moving copy and the
// label, "text_del" removes the copy and leaves the label, and "end" offers the decision.
void EquipUpgradePopup::optionEffectEvent(const std::string& name) {
    if (name == "text") {
        const std::string text = upgrade_texts::option(newOptionKind, newOptionValue);
        effectText->setVisible(true);
        effectText->setString(text);
        selectedOptionLabel->setString(text);
    } else if (name == "text_del") {
        effectText->setVisible(false);
    } else if (name == "end") {
        // From here the visible keep button holds the popup open until the candidate is settled.
        for (TextButton* shown : {keepButton, cancelButton, retryButton}) shown->setVisible(true);
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kOptionPortrait, 0, 0);
    }
}

// Tells the server to keep or drop the candidate. The follow-up runs only when the server settled
// it and the popup still shows the piece on this page; a refused request changes neither piece nor
// popup.
void EquipUpgradePopup::settleOption(bool keep, std::function<void(const char*)> then) {
    if (!equip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    const platform::RefPtr<InfoEquip> piece(equip);
    // Copied now because optionSlot may belong to another piece when the reply arrives.
    const int slot = optionSlot;
    PacketManager::EquipmentUpgrade::completeOption(
        piece->getUniqueId(), keep, [self, piece, keep, slot, then](const Option& option) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (!option.done) return;
            // The server has settled: the piece takes the kept option even when its page has gone.
            if (keep && keptOptionFits(*piece.get(), slot, option.kind, option.number)) {
                piece->setOption(slot, option.number, option.kind, option.value);
            } else if (keep) {
                platform::Log::warning("equipment upgrade: the kept option (kind " + std::to_string(option.kind) +
                                       ", number " + std::to_string(option.number) +
                                       ") names no added option; the piece keeps its own");
            }
            if (!self->showsPiece(piece.get(), PAGE_OPTION)) return;
            // The reply's values replace the fields, since recvOptionKeep tests these to choose
            // the row it animates.
            if (keep) {
                self->newOptionKind = option.kind;
                self->newOptionValue = option.value;
                self->optionNumber = option.number;
            }
            if (then) then(nullptr);
        });
}

// Settles only after the player agrees in the alert; the other answer has an empty callback, so
// the candidate goes on waiting.
void EquipUpgradePopup::onClick_OptionConfirm(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionClick);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_728"),
        [self] { self->settleOption(true, [self](const char* reply) { self->recvOptionKeep(reply); }); }, {});
}

void EquipUpgradePopup::recvOptionKeep(const char*) {
    if (!equip) return;
    // The settle reply has already put the option on the piece.
    const bool applies = keptOptionFits(*equip.get(), optionSlot, newOptionKind, optionNumber);
    // The redraw has to come before the animation, as it fills the rows and resets their scale.
    afterSettle();
    if (!applies) return;
    // Numbers start at 1 and rows at 0, so option number 2 pulses row 1. The check above keeps the
    // index within 0 to 5.
    ZubNode::ZubButtonItem* row = optionRows[static_cast<std::size_t>(optionNumber - 1)];
    if (!row->isVisible()) return;
    row->runAction(platform::Sequence::create(
        platform::ScaleTo::create(kRowPulse, 1.0f, 0.0f), platform::ScaleTo::create(kRowPulse, 1.0f, 1.0f),
        platform::ScaleTo::create(kRowPulse, 1.03f, 1.0f), platform::ScaleTo::create(kRowPulse, 1.0f, 1.09f),
        platform::ScaleTo::create(kRowPulse, 1.0f, 1.0f)));
}

void EquipUpgradePopup::onClick_OptionCancel(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionClick);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_727"),
        [self] { self->settleOption(false, [self](const char* reply) { self->recvOptionDrop(reply); }); }, {});
}

void EquipUpgradePopup::recvOptionDrop(const char*) { afterSettle(); }

void EquipUpgradePopup::afterSettle() {
    // Back to nothing chosen: the deciding buttons go with the redraw.
    if (keepButton) keepButton->setVisible(false);
    redrawUI();
    // An open detail popup is redrawn too, so that it doesn't keep showing the option from before
    // the decision.
    if (EquipPopup* detail = EquipPopup::shared(); detail && detail->isVisible()) detail->redrawUI();
    // redrawUI returns before its own stopEffect when there is no piece or no widgets, so the
    // effect is stopped here as well.
    stopEffect();
}

// Drops the waiting candidate and rolls the same option again. It skips afterSettle, whose redraw
// would clear the selection, so the label and the fields stay in place for the next roll.
void EquipUpgradePopup::onClick_OptionRetry(platform::Ref*) {
    SoundManager::SoundEffectStart(kOptionClick);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_1690"),
        [self] {
            // The roll goes out only once the drop is answered, so the two never overlap.
            self->settleOption(false, [self](const char*) {
                if (self->equip) self->sendOptionChange();
            });
        },
        {});
}

// Puts up the buttons as they stand once the effect has ended, for a candidate that is shown
// without playing it.
void EquipUpgradePopup::showDeciding() {
    closeButton->setVisible(false);
    optionChangeButton->setVisible(false);
    for (TextButton* shown : {keepButton, cancelButton, retryButton}) shown->setVisible(true);
}

// Reopens the page on a candidate rolled earlier. The plain overload runs first, because its
// redraw clears the label and hides the deciding buttons that are set up after it.
void EquipUpgradePopup::showOptionPopup(InfoEquip* piece, int number, int kind, float value) {
    if (!piece) return;
    showOptionPopup(piece);
    optionNumber = number;
    newOptionKind = kind;
    newOptionValue = value;
    // Turns the option number into a slot by skipping the table options in slots 0 and 1: with
    // both present, number 1 gives 1 + 1 + 1 - 1 = slot 2; with both slots added, it gives slot 0.
    // The result is not checked here, so the caller must pass a number that names an added slot,
    // as showWaitingReroll tests with the same sum.
    optionSlot = number + (piece->isAddOption(0) ? 0 : 1) + (piece->isAddOption(1) ? 0 : 1) - 1;
    oldOptionKind = piece->getOptionKind(optionSlot);
    // Marks the row as chosen, the way a tap on it would.
    if (number >= 1 && number <= kOptionRows) optionRows[static_cast<std::size_t>(number - 1)]->setEnabled(false);
    selectedOptionLabel->setColor(upgrade_texts::kOptionGreen);
    selectedOptionLabel->setString(upgrade_texts::option(kind, value));
    showDeciding();
}
