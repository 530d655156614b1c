/*
 * Builds the inventory tab on the HUD over rows and player state that a test supplies, and gives
 * tests short ways to press, list and read what is on screen. A case first loads rows and hands
 * the player pieces or items, then calls makeLayer, and after that uses the helpers that go
 * through the layer pointer. The player, settings, texts and scene are singletons shared between
 * cases, so TearDown removes the created pieces and resets the player values and settings it
 * lists.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/hook_census.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/layer_inven.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace inventory_test {

// The inventory tab on the main scene's HUD, over tables the test fills: items, pieces, data
// chips, experience and essence rows. Sounds play at once, so the plays can be counted.
class InventoryTest : public cell_test::CellTest {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"LayerInven.equipPopupOpener"}};
    void SetUp() override {
        CellTest::SetUp();
        SoundManager::SetAutoPreload(false);
        // The equipment tab first unless a test says otherwise.
        GameManager::SetSettingValue(E_SETTING::INVEN_EQ, 100.0f);
        // The table is read back, extended and set again as a whole, so a derived set-up that does
        // the same keeps these two keys.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1381"] = "COMMON_1381";
        texts["common_2305"] = "COMMON_2305";
        Language::SetTextTable(0, texts);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // Ids start at 1 again in the next case, so a piece left in the shared player state would
        // have the same id as a new one.
        for (std::uint32_t id : ownedIds) user.subEquip(id);
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        user.mainQuestIdx = 1;
        user.setAccountLevel(0);
        // A derived fixture that changes a setting from this list needs no reset of its own;
        // ADS_INVENTORY_MAXIMUM is one the bag popup tests rely on. A setting outside the list has
        // to be reset by the fixture that sets it.
        for (E_SETTING setting : {E_SETTING::INVEN_EQ, E_SETTING::ADS_INVENTORY_MAXIMUM, E_SETTING::EQUIP_LIMIT_LEVOL,
                                  E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX}) {
            GameManager::SetSettingValue(setting, 0.0f);
        }
        LayerInven::SetEquipPopupOpener({});
        CellTest::TearDown();
    }

    // A tab of its own, built after the test's tables and player values are in place.
    LayerInven* makeLayer() {
        layer = LayerInven::create();
        GameSceneUI::getInstance()->addChild(layer, 21);
        return layer;
    }

    // An item row of that inventory type and kind.
    static void loadItemRow(int index, int invenType, int type, bool piece = false, int price = 0, int level = 0) {
        loadRow("item", R"({"idx": )" + std::to_string(index) + R"(, "type": )" + std::to_string(type) +
                            R"(, "inventype": )" + std::to_string(invenType) + R"(, "name": "item_)" +
                            std::to_string(index) + R"(", "desc": "d", "value": 0, "price": )" + std::to_string(price) +
                            R"(, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": )" +
                            (piece ? "1" : "0") + R"(, "use_condition_lv": )" + std::to_string(level) +
                            R"(, "is_sell": 1, "is_find": 1})");
    }
    static InfoItem* holdItem(int index, int count) {
        UserInfo::getInstance().setItem(index, count);
        return UserInfo::getInstance().getItem(index);
    }
    static void loadDataChip(int index, int grade) {
        loadRow("equipment_data_chip", R"({"idx": )" + std::to_string(index) + R"(, "type_main": 1, "grade": )" +
                                           std::to_string(grade) +
                                           R"(, "passive_type": 1, "p_pvp1": 0, "effect_icon": 1, "passive_value": 0.1,
                                           "resource_idx": "chip", "option_change_prob": 0.1})");
    }
    static void loadExp(int kind, int grade, int exp) {
        loadRow("equip_exp", R"({"type_main": )" + std::to_string(kind) + R"(, "grade": )" + std::to_string(grade) +
                                 R"(, "exp": )" + std::to_string(exp) + "}");
    }
    static void loadEssence(int kind, int grade, int item, int count) {
        loadRow("equip_change_essence", R"({"type_main": )" + std::to_string(kind) + R"(, "grade": )" +
                                            std::to_string(grade) + R"(, "idx": )" + std::to_string(item) +
                                            R"(, "count": )" + std::to_string(count) + "}");
    }

    // An owned piece of its own table row; the table index encodes the kind and grade.
    InfoEquip* own(int grade, int mainKind = 1, int reinforce = 0) {
        // The first piece of a case gets id 1 and row index 1000001, the second id 2 and 1000002.
        // The index follows from the id alone, so two pieces of the same kind and grade still have
        // separate rows; kind and grade reach the row through loadEquip.
        const std::uint32_t id = nextId++;
        const int index = 1000000 + static_cast<int>(id);
        loadEquip(index, mainKind, grade);
        UserInfo::OwnedPiece owned;
        owned.equipIdx = index;
        owned.uniqueId = id;
        owned.grade = grade;
        owned.reinforceLevel = reinforce;
        UserInfo::getInstance().addEquip(owned);
        ownedIds.push_back(id);
        return UserInfo::getInstance().getEquip(id);
    }

    // The listed pieces' unique ids, in cell order.
    std::vector<std::uint32_t> listedIds() const {
        std::vector<std::uint32_t> ids;
        for (CellItem* cell : layer->getEquipCells()) {
            // Cells without a piece are skipped, so the result can be shorter than the list of
            // cells, and a position in it is not a cell number.
            if (const InfoEquip* piece = cell->getInfoEquip()) ids.push_back(piece->getUniqueId());
        }
        return ids;
    }
    // The shown cells of an item tab, by item or chip index.
    std::vector<int> listedIndexes(int tab) const {
        std::vector<int> indexes;
        for (CellItem* cell : layer->getTabCells(tab)) {
            if (!cell->isVisible()) continue;
            // A cell holding a chip is reported by the chip's index and its item is not looked at;
            // a cell with neither adds nothing.
            if (const InfoEquipDataChip* chip = cell->getInfoDataChip()) indexes.push_back(chip->getIdx());
            else if (const InfoItem* item = cell->getInfoItem()) indexes.push_back(item->getIdx());
        }
        return indexes;
    }
    CellItem* cellOfItem(int tab, int index) const {
        for (CellItem* cell : layer->getTabCells(tab)) {
            if (const InfoItem* item = cell->getInfoItem(); item && item->getIdx() == index && cell->isVisible()) return cell;
        }
        return nullptr;
    }
    // Compares addresses, not ids. Passing null would find the first empty cell instead of
    // nothing.
    CellItem* cellOfPiece(const InfoEquip* piece) const {
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip() == piece) return cell;
        }
        return nullptr;
    }
    // Through the mode's bottom-bar button; 0 through the cancel button.
    void enterMode(int mode) {
        switch (mode) {
            case LayerInven::MODE_PIECE: layer->onClick_ConvertToPieceMode(nullptr); break;
            case LayerInven::MODE_COMPONENT: layer->onClick_ConvertToComponentMode(nullptr); break;
            case LayerInven::MODE_TR_MAT: layer->onClick_ConvertToTrMatMode(nullptr); break;
            default: layer->onClick_SelectCancel(nullptr); break;
        }
    }
    void pressTab(int tab) { layer->onClick_Tap(layer->getNodes().tabButtons[static_cast<std::size_t>(tab)]); }
    static std::string text(const ZubNode::ZubLabel* label) { return label ? label->getString() : "<none>"; }
    // Joins title and content with a slash, so one comparison covers both, as in
    // common_1017/common_611. An empty string means that no alert is up.
    static std::string alertText() {
        PopupManager* popups = PopupManager::getInstance();
        if (!popups->isAlertPopup()) return {};
        return popups->getAlertTitleLable()->getString() + "/" + popups->getAlertContentLable()->getString();
    }
    // The toasts shown now, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> shown;
        for (platform::Node* child : GameScene::getInstance()->getChildren()) {
            // Toasts are told from the scene's other children by their z order, then by a visible
            // background under tag 100 whose label has tag 101. A child that fails one of these
            // checks is left out.
            if (child->getLocalZOrder() != PopupManager::kToastZOrder || !child->isVisible()) continue;
            platform::Node* bg = child->getChildByTag(100);
            if (bg == nullptr || !bg->isVisible()) continue;
            if (auto* label = bg->getChildByTag<ZubNode::ZubLabel>(101)) shown.push_back(label->getString());
        }
        return shown;
    }

    // How many sounds started since the last call.
    static int soundsPlayed() {
        // The id the engine gives the probe serves as the count, which relies on ids being handed
        // out in sequence and on reset starting the sequence again. The probe therefore has to
        // come before the reset, and each call begins a new count.
        platform::AudioEngine& audio = platform::AudioEngine::getInstance();
        const int probe = audio.play2d("probe.mp3");
        audio.reset();
        return probe;
    }

    // Null until makeLayer runs; the listing and pressing helpers use it without a check.
    LayerInven* layer = nullptr;
    std::vector<std::uint32_t> ownedIds;
    // Google Test builds a new fixture object for each test, so numbering does not depend on the
    // order of the cases.
    std::uint32_t nextId = 1;
};

}  // namespace inventory_test
