/*
 * Runs the conversion of chosen equipment or items into other materials, from the confirming
 * prompt to the reward popup. Confirming copies the selected cells into pendingList; if a team
 * deck still uses one of them, further prompts offer to unequip everything or to drop the used
 * pieces. The list is then sent in batches, one request at a time, each successful reply starting
 * the next until the list is empty. The loading popup covers the run, so every ending has to take
 * it down, and a failure leaves the remaining batches unsent.
 */
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "equipment_generated.h"
#include "features/crafting/check_equipment.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/using_equipment_conversion_popup.h"
#include "net/messages/equipment/equipment_replies.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "team_list_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kConverted = 127;
const platform::Color3B kResultText{94, 72, 50};
const platform::Color3B kAlertNote{255, 0, 0};
// The warnings under a conversion's confirmation.
const platform::Color3B kWarningNote{255, 106, 73};
constexpr int kTopPieceGrade = 4;

PopupManager& popups() { return *PopupManager::getInstance(); }

// The result of a reply the message frame has verified; a reply that never came counts as 0.
template <class Reply>
std::int32_t resultOf(const char* reply) {
    // 0 differs from kConverted, so a missing reply takes the failure path.
    return reply != nullptr ? flatbuffers::GetRoot<Reply>(reply)->result() : 0;
}

void showGainedParts() {
    if (RewardPopup* rewards = RewardPopup::shared())
        rewards->showPopup(Language::Lang("common_2344"), "", RewardPopup::TYPE_COLLECT, kResultText);
}

void clearGainedList() {
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
}

// The cells' pieces as the team check reads them.
CheckEquipment::List checkListOf(const platform::RefVector<CellItem>& cells) {
    CheckEquipment::List list;
    for (CellItem* cell : cells) {
        if (InfoEquip* piece = cell->getInfoEquip()) {
            InfoEquipForMaking* entry = InfoEquipForMaking::create();
            entry->equip = piece;
            list.pushBack(entry);
        }
    }
    return list;
}

// A reply step that keeps the tab alive until its reply has been handled.
template <class Handle>
PacketManager::ReplyCallback holding(LayerInven* layer, Handle handle) {
    // The handlers capture a bare this; the reference held beside them in the closure keeps that
    // pointer valid if the tab is closed before the reply arrives.
    return [held = platform::RefPtr<LayerInven>(layer), handle = std::move(handle)](const char* reply) {
        handle(reply);
    };
}

}  // namespace

// True as soon as one selected cell holds a piece that passes the test; with nothing selected it
// is false, which the callers use as their empty check.
bool LayerInven::selectedPiece(const std::function<bool(const InfoEquip&)>& test) const {
    return std::any_of(equipCells.begin(), equipCells.end(), [&test](CellItem* cell) {
        const InfoEquip* piece = cell->getInfoEquip();
        return piece && cell->getSelect() && test(*piece);
    });
}

void LayerInven::convertToPiece() {
    if (!selectedPiece([](const InfoEquip&) { return true; })) {
        popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_735"),
                                {}, {});
        return;
    }
    const bool cored = isIncludeCoreItem();
    popups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1283"), Language::Lang("common_1356"),
                            cored ? Language::Lang("common_1546") : std::string(), kWarningNote,
                            [this] { confirmPieceConversion(); }, {});
}

void LayerInven::convertToComponent() {
    const bool cored = isIncludeCoreItem();
    // On the item tab the input is pickedItems, not the selected cells, so this branch has its own
    // empty check and confirmation.
    if (currentTab == TAB_ITEM) {
        if (pickedItems.empty()) {
            popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                    Language::Lang("common_2341"), {}, {});
            return;
        }
        popups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_2342"), Language::Lang("common_2343"),
                                cored ? Language::Lang("common_2345") : std::string(), kWarningNote,
                                [this] { confirmItemPartConversion(); }, {});
        return;
    }
    if (!selectedPiece([](const InfoEquip&) { return true; })) {
        popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_735"),
                                {}, {});
        return;
    }
    // Only one warning is shown: a core outranks a high grade, so a selection with both a core and
    // a grade 5 piece gets common_1546 and not common_2347.
    std::string note;
    if (cored) note = Language::Lang("common_1546");
    else if (selectedPiece([](const InfoEquip& piece) { return piece.getGrade() > kTopPieceGrade; }))
        note = Language::Lang("common_2347");
    popups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_2346"), Language::Lang("common_2343"),
                            note, kWarningNote, [this] { confirmEquipPartConversion(); }, {});
}

// The list holds cells, not pieces, and takeBatch reads each piece only when its batch is sent.
// Cells are reused by drawEquipSort, so redrawing the grid during a run would change what is sent.
void LayerInven::pendSelectedPieces() {
    pendingList.clear();
    for (CellItem* cell : equipCells) {
        if (cell->getInfoEquip() && cell->getSelect()) pendingList.pushBack(cell);
    }
}

void LayerInven::confirmPieceConversion() {
    // A run broken off earlier leaves its rewards unshown; this run's popup shows its own only.
    clearGainedList();
    pendSelectedPieces();
    // Pieces used by a team deck divert the run to a prompt, which leaves pendingList in place for
    // whichever route the player picks.
    if (checkUsingEquipment(platform::RefVector<CellItem>(pendingList))) {
        showAllUnequipAllDeckPieces();
        return;
    }
    popups().showLoadingPopup(false, 0.0f);
    sendTradeEquip();
}

void LayerInven::confirmEquipPartConversion() {
    clearGainedList();
    pendSelectedPieces();
    if (checkUsingEquipment(platform::RefVector<CellItem>(pendingList))) {
        showAllUnequipAllDeckParts();
        return;
    }
    popups().showLoadingPopup(false, 0.0f);
    // The step runs after the last batch and lowers the loading popup as well as showing the
    // rewards.
    sendChangeExp([this] { showConversionResult(); });
}

// All picked items go in one request, with no batches and no check against team decks.
void LayerInven::confirmItemPartConversion() {
    popups().showLoadingPopup(false, 0.0f);
    clearGainedList();
    // The message handler has applied the reply and toasted a failure; the popup shows what the
    // list holds either way.
    PacketManager::Growth::updateUserEquipmentExp(nullptr, pickedItems, {},
                                                  holding(this, [this](const char*) { showConversionResult(); }));
}

bool LayerInven::checkUsingEquipment(const platform::RefVector<CellItem>& cells) const {
    return !unequipEquipmentFromAllDeck(cells).empty();
}

// The map holds the texts to be saved for the team decks. checkUsingEquipment only asks whether it
// is empty; allUnequipEqiupments sends it to be saved.
std::map<int, std::string> LayerInven::unequipEquipmentFromAllDeck(const platform::RefVector<CellItem>& cells) const {
    CheckEquipment* check = CheckEquipment::create();
    const CheckEquipment::UnequipMap texts = check->unequipAllEquipmentFromAllDeck(checkListOf(cells));
    return {texts.begin(), texts.end()};
}

namespace {

// The red of the in-use texts, as the labels' decimal colour markup reads it.
std::string alertNoteColour() {
    // Three digits per channel, zero padded: 255, 0, 0 becomes 255000000. Without the padding the
    // channels would run together.
    return ZubUtils::format("%03d%03d%03d", static_cast<int>(kAlertNote.r), static_cast<int>(kAlertNote.g),
                            static_cast<int>(kAlertNote.b));
}

std::string withNoteColour(const char* key) {
    const std::string colour = alertNoteColour();
    // The translated text serves as the format string, so it may use at most two string
    // placeholders; both receive the same colour.
    return ZubUtils::format(Language::Lang(key).c_str(), colour.c_str(), colour.c_str());
}

// Without a scene UI or popup neither callback runs, and the conversion stops here with a log
// line.
void openUsingPrompt(const char* title, std::function<void()> all, std::function<void()> unworn) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    UsingEquipmentConversionPopup* prompt = hud ? UsingEquipmentConversionPopup::create() : nullptr;
    if (!prompt) {
        platform::Log::warning("inventory: no in-use prompt to show");
        return;
    }
    hud->addPopup(prompt, true);
    if (ZubNode::ZubLabel* content = prompt->getContent()) content->setBBCode(true);
    prompt->setData(Language::Lang(title), withNoteColour("common_2686"), Language::Lang("common_2687"), std::move(all),
                    Language::Lang("common_1360"), std::move(unworn));
}

void askConversion(const char* title, const char* text, std::function<void()> yes) {
    if (ZubNode::ZubLabel* label = popups().getAlertTitleLable()) label->setBBCode(true);
    if (ZubNode::ZubLabel* label = popups().getAlertContentLable()) label->setBBCode(true);
    popups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, withNoteColour(title), withNoteColour(text), std::move(yes),
                            {});
    popups().setAlertTitleFontSize(30.0f);
}

}  // namespace

// Either answer leads to a further confirmation through askConversion, so no request goes out
// until the second yes.
void LayerInven::showAllUnequipAllDeckPieces() {
    openUsingPrompt("common_1283", [this] { showAllConversionToPieces(); },
                    [this] { showNotUsingEquipmentConversionToPieces(); });
}

void LayerInven::showAllUnequipAllDeckParts() {
    openUsingPrompt("common_2346", [this] { showAllConversionToParts(); },
                    [this] { showNotUsingEquipmentConversionToParts(); });
}

void LayerInven::showAllConversionToPieces() {
    askConversion("common_2688", "common_2689", [this] { allUnequipEqiupments([this] { sendTradeEquip(); }); });
}

void LayerInven::showNotUsingEquipmentConversionToPieces() {
    askConversion("common_2690", "common_2691",
                  [this] { removeUsingEqiupmentsFromList([this] { sendTradeEquip(); }); });
}

void LayerInven::showAllConversionToParts() {
    askConversion("common_2688", "common_2689", [this] {
        allUnequipEqiupments([this] { sendChangeExp([this] { showConversionResult(); }); });
    });
}

void LayerInven::showNotUsingEquipmentConversionToParts() {
    askConversion("common_2690", "common_2691", [this] {
        removeUsingEqiupmentsFromList([this] { sendChangeExp([this] { showConversionResult(); }); });
    });
}

// Saves the decks without the pending pieces and goes on only if that succeeded, so a failed save
// converts nothing. The loading popup is left up for the follow-up; on failure it is lowered and a
// toast shows the result code.
void LayerInven::allUnequipEqiupments(Step followUp) {
    popups().showLoadingPopup(false, 0.0f);
    const std::map<int, std::string> texts = unequipEquipmentFromAllDeck(platform::RefVector<CellItem>(pendingList));
    PacketManager::TeamEquipment::saveEquipmentAllDecks(
        texts, holding(this, [followUp = std::move(followUp)](const char* reply) {
            const std::int32_t result = resultOf<proto::proto_heroLayerSaveResult>(reply);
            if (result == kConverted) {
                if (followUp) followUp();
                return;
            }
            popups().hideLoadingPopup(false);
            popups().showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        }));
}

void LayerInven::removeUsingEqiupmentsFromList(Step followUp) {
    popups().showLoadingPopup(false, 0.0f);
    // Walks backwards because erase shifts the entries behind k, which have been visited already.
    // With three cells the order is 2, 1, 0. Each cell is checked alone, since the check only
    // tells whether some piece in its input is used.
    for (std::size_t k = pendingList.size(); k-- > 0;) {
        platform::RefVector<CellItem> one;
        one.pushBack(pendingList.at(k));
        if (checkUsingEquipment(one)) pendingList.erase(k);
    }
    // If every cell was dropped, the follow-up meets an empty list and shows the alert instead of
    // sending.
    if (followUp) followUp();
}

platform::RefVector<InfoEquip> LayerInven::takeBatch() {
    // Taken one by one from the end, so a batch lists its pieces last cell first.
    platform::RefVector<InfoEquip> pieces;
    // Pieces leave pendingList as they are batched, before the reply is known, and are not put
    // back on failure. With a, b, c pending and a limit of 2, the batches would be c, b and then
    // a.
    while (!pendingList.empty() && pieces.size() < kBatchPieces) {
        pieces.pushBack(pendingList.back()->getInfoEquip());
        pendingList.popBack();
    }
    return pieces;
}

// The alert of an empty batch list; its OK ends the selection, then runs `after`.
void LayerInven::alertNothingToSend(Step after) {
    popups().hideLoadingPopup(false);
    popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_1381"),
                            [this, after = std::move(after)] {
                                onClick_SelectCancel(nullptr);
                                drawTapInfo();
                                setLayerInvenAlarms();
                                if (after) after();
                            },
                            {});
}

// Both kinds of disassembly share this path; the flag is passed on to the reply handler so that it
// starts the next batch in the same mode.
void LayerInven::sendDisassembleBatch(bool transferMaterial) {
    if (pendingList.empty()) {
        alertNothingToSend({});
        return;
    }
    std::vector<std::uint32_t> ids;
    for (const InfoEquip* piece : takeBatch()) ids.push_back(piece->getUniqueId());
    PacketManager::Item::disassembleUserEquipment(
        ids, transferMaterial,
        holding(this, [this, ids, transferMaterial](const char* reply) { recvTradeEquip(reply, ids, transferMaterial); }));
}

void LayerInven::sendTradeEquip() { sendDisassembleBatch(false); }

// Raised for every batch: the batch after a reply must not run uncovered.
void LayerInven::convertToTrMat() {
    // Works on pendingList as it stands, so it has to be filled beforehand; an empty list only
    // brings up the alert.
    popups().showLoadingPopup(false, 0.0f);
    sendDisassembleBatch(true);
}

void LayerInven::recvTradeEquip(const char* reply, const std::vector<std::uint32_t>&, bool transferMaterial) {
    // The message handler has applied a success (rewards, pieces, pass mission) and named a worn piece.
    const std::int32_t result = resultOf<proto::proto_disassembleUserEquipmentReply>(reply);
    if (result == kConverted) {
        // Cells still pending mean another batch, so the selection, the tab and the rewards wait
        // until the last one.
        if (!pendingList.empty()) {
            if (transferMaterial) convertToTrMat();
            else sendTradeEquip();
            return;
        }
        popups().hideLoadingPopup(false);
        onClick_SelectCancel(nullptr);
        drawTapInfo();
        setLayerInvenAlarms();
        if (RewardPopup* rewards = RewardPopup::shared()) {
            rewards->showPopup(Language::Lang(transferMaterial ? "equip_change_tear" : "common_1375"),
                               Language::Lang("common_1284"), RewardPopup::TYPE_COLLECT, kResultText);
        }
        return;
    }
    popups().hideLoadingPopup(false);
    if (result == equipment_replies::kWornPiece) return;
    // Earlier batches may already have gone through, so OK reads the equipment again.
    popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_734"),
                            [] { resynchronise(true); }, {});
}

// endStep travels with each batch and runs once, after the last success. The empty-list alert runs
// it too, on OK; a failed batch does not.
void LayerInven::sendChangeExp(Step endStep) {
    if (pendingList.empty()) {
        alertNothingToSend(std::move(endStep));
        return;
    }
    PacketManager::Growth::updateUserEquipmentExp(
        nullptr, {}, takeBatch(),
        holding(this, [this, endStep = std::move(endStep)](const char* reply) { recvChangeExp(reply, endStep); }));
}

void LayerInven::recvChangeExp(const char* reply, const Step& endStep) {
    const std::int32_t result = resultOf<proto::proto_updateUserEquipmentExpReply>(reply);
    if (result == kConverted) {
        if (!pendingList.empty()) {
            sendChangeExp(endStep);
            return;
        }
        onClick_SelectCancel(nullptr);
        drawTapInfo();
        setLayerInvenAlarms();
        // The loading popup is still up at this point: lowering it is the duty of endStep, as
        // showConversionResult does.
        if (endStep) endStep();
        return;
    }
    // What the earlier batches gained is shown; the rest of the batch list is not sent.
    popups().hideLoadingPopup(false);
    showGainedParts();
    if (pendingList.empty()) return;
    applyCoreToggles(MODE_COMPONENT);
    drawExpResult();
    popups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_734"),
                            {}, {});
}

// Shared end of the item and the equipment conversion; for items it also runs after a failed
// reply, because that callback ignores the result.
void LayerInven::showConversionResult() {
    popups().hideLoadingPopup(false);
    // The handler has cleared the fed counts; the list would send them again at 0.
    pickedItems.clear();
    drawList();
    drawExpResult();
    showGainedParts();
}

// Neither the alert callback that calls this nor the reply below captures a layer, so it does not
// depend on the tab staying open: the redraw goes through MessageScreens. The popup is lowered
// even when showLoading is false.
void LayerInven::resynchronise(bool showLoading) {
    if (showLoading) popups().showLoadingPopup(false, 0.0f);
    PacketManager::Equipment::readUserEquip([](const char*) {
        popups().hideLoadingPopup(false);
        MessageScreens::call(PacketManager::screens().drawInventoryList);
    });
}
