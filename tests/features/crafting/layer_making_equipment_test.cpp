/*
 * Exercises the equipment crafting view and its recipe cells: browsing, selecting recipes to make
 * or to inject pieces into, filtering, and the popups and requests these lead to. Selections live
 * in the user's makingCheckMap, a count for each recipe, which cells, view and limits share, so a
 * leftover entry changes the next result. Tables, locks and owned pieces are set up first, then
 * the scene is opened and the view shown. Inject requests go through a scripted transport, and
 * their replies take effect only when the test pumps the main thread.
 */
#include "features/crafting/layer_making_equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/cell_making_equip.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_tab.h"
#include "features/crafting/new_equip_making_popup.h"
#include "features/inventory/layer_inven.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/input/touch.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/presentation/content_locks.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_hold_button.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using making_test::MakingTest;

// Serves both to script the replies and to pick the inject requests out of everything sent.
constexpr const char* kLayerMakingEquipmentInjectUrl = "http://game.test/v0/user/equipment/updateUserEquipmentMainMaterial";
// Pieces of this index only take up bag slots; no recipe in these tests uses them as its material.
constexpr int kFillerIdx = 2999;

// Builds small recipe tables and an owned bag, and offers shortcuts to the view, its cells, the
// count popup and the inject requests sent so far.
class LayerMakingEquipmentTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        resources.writePng("res/ui/craft/craft_list_bg_2.png", 220, 300);
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key :
             {"common_994", "common_2321", "common_2322", "common_527", "common_2337", "common_1364",
              "common_2335", "common_2317", "common_2736", "common_2756", "common_292", "common_2734"}) {
            // Each text becomes its own key in capitals, so a failed comparison names the key that
            // was shown.
            std::string shown = key;
            std::transform(shown.begin(), shown.end(), shown.begin(), ::toupper);
            texts[key] = shown;
        }
        // Keeps a placeholder so that the number put into it can be read back, as in "can 2".
        texts["common_1362"] = "can %d";
        Language::SetTextTable(0, texts);
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
        UserInfo& user = UserInfo::getInstance();
        // Base and extra slots add up to a bag of 50, the figure the full-bag and free-slot cases
        // count against.
        user.inventoryBase = 50;
        user.inventoryExtra = 0;
        // The reservations belong to the user singleton and would otherwise carry over from an
        // earlier test.
        user.makingCheckMap.clear();
        platform::AttributionKit::getInstance().reset();
    }
    // Tables of a case of their own, with the tab locks open and no pieces owned.
    static void freshTables() {
        // Building all data anew drops the tables of the last case, so the setting and the locks
        // that SetUp and the tests rely on are put in again.
        GameManager::InitAllData();
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
        tabLocks();
        UserInfo& user = UserInfo::getInstance();
        // Walks a copy of the piece list, because subEquip changes the user's own list during the
        // loop.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
    }
    // Content locks 33 to 38 of the six tabs, all open but `closed`.
    static void tabLocks(int closed = -1) {
        // Tab n goes with lock 33 + n, so tabLocks(35) closes tab 2. The default -1 matches no
        // lock and opens them all.
        for (int lock = 33; lock <= 38; ++lock) setLock(lock, lock != closed);
    }
    static InfoEquip* addEquip(int idx, int slotType, int grade = 1) {
        // The tables take the record over through adopt. Main and sub type start out equal; a test
        // that needs another class changes the sub type afterwards.
        auto* record = new InfoEquip();
        record->setIndex(idx);
        record->setMainType(slotType);
        record->setSubType(slotType);
        record->setTableGrade(grade);
        record->setNameKey("equip_" + std::to_string(idx));
        tables().equipList.adopt(record);
        return record;
    }
    static InfoMaking* addRecipe(int product, int slotType, int price, int exp, int mainIdx, int perCraft,
                                 int injected) {
        // Records that are already there are kept, so a test can prepare a product or material
        // first, or let two recipes share one.
        if (tables().GetEquip(product) == nullptr) addEquip(product, slotType);
        if (tables().GetEquip(mainIdx) == nullptr) addEquip(mainIdx, slotType);
        // addEquipRecipe takes the piece counts before price and parts, unlike this helper, so
        // mind the order when adding a parameter.
        return addEquipRecipe(product, mainIdx, perCraft, injected, price, exp);
    }
    // Owned pieces of an index with ids from `firstId` on.
    static void own(int idx, std::uint32_t firstId, int count) {
        // Ids run on from firstId: own(2101, 100, 5) gives 100 to 104. Callers choose ranges that
        // don't overlap, since a piece is found by its id.
        for (int k = 0; k < count; ++k) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = idx;
            piece.uniqueId = firstId + static_cast<std::uint32_t>(k);
            piece.grade = 1;
            UserInfo::getInstance().addEquip(piece);
        }
    }
    // The fixture of two recipes of slot type 1: R (1101, five free pieces) and Q (1102, three).
    void addRAndQ(int heldPieces = 40) {
        setGold(10000);
        addItem(501, 9);
        addItem(502, 4);
        addEquip(kFillerIdx, 1);
        // R costs 1000 gold and 2 parts and takes 3 pieces of 2101 a make, with 1 delivered
        // already. Q below costs 500 gold and 1 part and takes 1 piece of 2102, with none
        // delivered.
        recipeR = addRecipe(1101, 1, 1000, 2, 2101, 3, 1);
        recipeQ = addRecipe(1102, 1, 500, 1, 2102, 1, 0);
        own(2101, 100, 5);
        own(2102, 200, 3);
        // The 5 and 3 pieces above are part of heldPieces, so the filler makes up the rest: 40 - 8
        // = 32, which leaves 10 of the 50 slots free.
        own(kFillerIdx, 1000, heldPieces - 8);
    }
    // Goes through the HUD's crafting layer without a null check, so the scene has to be open.
    LayerMakingEquipment* view() { return LayerMaking::fromHud()->getEquipmentView(); }
    // R and Q over a new scene, every tab open, the view shown.
    LayerMakingEquipment* showRAndQ() {
        // Locks and tables come before the scene and the view, because the view builds its tabs
        // and cells from them.
        tabLocks();
        addRAndQ();
        openScene();
        view()->show(true);
        return view();
    }
    // The view as the player reaches it: the crafting button, then the equipment banner.
    LayerMakingEquipment* openFromBanner() {
        // Clicks the real bottom menu button and banner, which also makes the crafting layer
        // itself visible. It sets no locks, so the caller has to open those on the way.
        openScene();
        GameSceneUI* hud = GameSceneUI::getInstance();
        hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(E_MENU::CRAFTING)));
        LayerMaking::fromHud()->getTabBar()->getTab(LayerMaking::MAKING_EQUIPMENT)->onClick_Bg(nullptr);
        return view();
    }
    // Compares record pointers over all tabs and returns hidden cells too, so a filtered recipe is
    // still found. Null means that no cell draws the recipe.
    CellMakingEquip* cellOf(const InfoMaking* recipe) {
        for (int tab = 0; tab < LayerMakingEquipment::kTabs; ++tab) {
            for (CellMakingEquip* cell : view()->getCells(tab)) {
                if (cell->getRecipe() == recipe) return cell;
            }
        }
        return nullptr;
    }
    static CountPopup* shownCountPopup() {
        // Keeps going to the end of the list, so the last visible count popup wins; null when none
        // is open.
        CountPopup* found = nullptr;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* count = dynamic_cast<CountPopup*>(popup); count != nullptr && count->isVisible())
                found = count;
        }
        return found;
    }
    // Chooses n in the count popup the tap opened, checking its title, maximum and, when given,
    // where its slider starts.
    void chooseCount(CellMakingEquip* cell, int n, const char* title, int maximum, int startsAt = -1) {
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on
        // with nothing chosen.
        cell->onClick_Make(nullptr);
        CountPopup* popup = shownCountPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), title);
        EXPECT_EQ(popup->getSliderMaximum(), maximum);
        if (startsAt >= 0) {
            // The default -1 skips this check, for tests that don't care where the slider starts.
            EXPECT_EQ(popup->getSliderValue(), startsAt);
        }
        // Moving the slider reserves nothing by itself; the count goes into makingCheckMap on
        // confirmation.
        popup->setSliderValue(n);
        popup->onClick_Confirm();
    }
    // The inject requests among the transfers from `from` on.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> injects(std::size_t from = 0) const {
        // Gives a pair of recipe product index and sent piece ids for each request, in sending
        // order. Passing the transfer count taken before an action leaves out earlier traffic.
        std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> out;
        const std::vector<platform::HttpTransfer> transfers = sent();
        for (std::size_t k = from; k < transfers.size(); ++k) {
            const platform::HttpTransfer& transfer = transfers[k];
            // Only the beginning has to match, so a query behind the address does no harm.
            if (transfer.url.rfind(kLayerMakingEquipmentInjectUrl, 0) != 0) continue;
            EXPECT_EQ(transfer.method, platform::HttpMethod::Post);
            // The flatbuffer is read in place, so this copy must outlive every use of `inject`;
            // the ids are copied out before it goes.
            const std::string body(transfer.body.begin(), transfer.body.end());
            const auto* inject =
                flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterial>(body.data());
            std::vector<std::uint32_t> ids;
            // An absent vector reads as null in flatbuffers and is reported as an empty list.
            if (inject->piece_ids() != nullptr)
                ids.assign(inject->piece_ids()->begin(), inject->piece_ids()->end());
            out.emplace_back(inject->making_index(), ids);
        }
        return out;
    }
    static support::ScriptedTransport::Reply injectReply(int result, int count) {
        // Result 127 stands for success in these tests and any other code for a failure. The count
        // scripted with it is the delivered total after the injection, for R 1 + 2 = 3.
        return {200, support::finishedBuffer([&](auto& fbb) {
                    return proto::Createproto_updateUserEquipmentMainMaterialReply(fbb, result, count);
                }),
                ""};
    }
    // The free pieces of a main material in owned order.
    static std::vector<std::uint32_t> ownedIds(int idx) {
        // Matches by index alone, so worn pieces and those held by a team come back as well; tests
        // that own such a piece erase its id from the result.
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : UserInfo::getInstance().getEquip()) {
            if (piece->getIndex() == idx) ids.push_back(piece->getUniqueId());
        }
        return ids;
    }

    // The tables own both recipes. addRAndQ sets these pointers anew, which is needed each time
    // freshTables has rebuilt the tables.
    InfoMaking* recipeR = nullptr;
    InfoMaking* recipeQ = nullptr;
};

// The table order is the reverse of the order expected while browsing, so the two ways of sorting
// can't be confused.
TEST_F(LayerMakingEquipmentTest, CellsSitInRowsOfThreeCraftableFirstAndInTableOrderDuringASelection) {
    tabLocks();
    setGold(100000);
    addItem(501, 50);
    // Table order 1104, 1103, 1102, 1101; only 1102 and 1101 have pieces to craft from.
    addRecipe(1104, 1, 10, 1, 2104, 1, 0);
    addRecipe(1103, 1, 10, 1, 2103, 1, 0);
    addRecipe(1102, 1, 10, 1, 2102, 1, 0);
    addRecipe(1101, 1, 10, 1, 2101, 1, 0);
    own(2102, 10, 1);
    own(2101, 20, 1);
    openScene();
    LayerMakingEquipment* equipment = view();
    equipment->show(true);
    // Reads the order from where the visible cells sit, top row first and left to right, since the
    // order of the cell list needn't match the places on screen.
    const auto order = [&] {
        std::vector<std::pair<int, platform::Vec2>> shown;
        for (CellMakingEquip* cell : equipment->getCells(0)) {
            if (cell->isVisible()) shown.emplace_back(cell->getRecipe()->getResultIdx(), cell->getPosition());
        }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.second.y != b.second.y ? a.second.y > b.second.y : a.second.x < b.second.x;
        });
        std::vector<int> idx;
        for (const auto& entry : shown) idx.push_back(entry.first);
        return std::make_pair(idx, shown);
    };
    // Four cells need two rows 330 apart: 730 is one row more than the 400 that an empty tab shows
    // below.
    EXPECT_FLOAT_EQ(equipment->getScrollView(0)->getContainer()->getContentSize().height, 730.0f);
    const auto browse = order();
    EXPECT_EQ(browse.first, (std::vector<int>{1101, 1102, 1103, 1104}));
    // Columns are 240 apart and the second row lies 545 - 215 = 330 lower, so the fourth cell
    // starts again at x 135.
    const std::vector<platform::Vec2> places = {{135, 545}, {375, 545}, {615, 545}, {135, 215}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(browse.second[i].second.x, places[i].x) << i;
        EXPECT_FLOAT_EQ(browse.second[i].second.y, places[i].y) << i;
    }
    // Making from the table's order, and only what can be made.
    equipment->onClick_SelectMake(nullptr);
    // 1104 and 1103 have no pieces and drop out of the selection. The remaining two now follow the
    // table, which puts 1102 first.
    EXPECT_EQ(order().first, (std::vector<int>{1102, 1101}));
    EXPECT_TRUE(cellOf(tables().GetMakingEquip(1102))->getCheckBox()->isVisible());
    // A tab without cells.
    equipment->onClick_Tap(equipment->getTabButton(1));
    EXPECT_EQ(equipment->currentTab, 1);
    EXPECT_FLOAT_EQ(equipment->getScrollView(1)->getContainer()->getContentSize().height, 400.0f);
    // Changing the tab also takes the button of the running selection away.
    EXPECT_FALSE(equipment->getGoMakeButton()->isVisible());
}

// The stone label is a copy made at drawing time, so a new item count stays unseen until the
// redraw that the packet manager's screens trigger.
TEST_F(LayerMakingEquipmentTest, TheCraftingRepliesRedrawShowsTheStoneCountAgain) {
    tabLocks();
    addItem(501, 50);
    openScene();
    LayerMakingEquipment* equipment = view();
    equipment->show(true);
    ASSERT_NE(equipment->getStoneCountLabel(), nullptr);
    EXPECT_EQ(equipment->getStoneCountLabel()->getString(), "50");
    UserInfo::getInstance().setItem(501, 7);
    EXPECT_EQ(equipment->getStoneCountLabel()->getString(), "50") << "the view waits for its redraw";
    PacketManager::screens().drawMakingEquipment(false);
    EXPECT_EQ(equipment->getStoneCountLabel()->getString(), "7");
}

// Follows the counts on the cells through a make selection: reserving, hitting the maximum and
// going back to nothing.
TEST_F(LayerMakingEquipmentTest, CountsInBrowseAndMakeSelectionFollowEveryReservation) {
    LayerMakingEquipment* equipment = showRAndQ();
    CellMakingEquip* r = cellOf(recipeR);
    CellMakingEquip* q = cellOf(recipeQ);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(r->getCanMakeLabel()->isVisible());
    // Pieces bind both recipes. R has 5 owned and 1 delivered, 6 / 3 = 2 makes, while gold would
    // allow 10 and parts 9 / 2 = 4. Q has 3 pieces at 1 a make.
    EXPECT_EQ(r->getCanMakeLabel()->getString(), "can 2");
    EXPECT_EQ(q->getCanMakeLabel()->getString(), "can 3");
    EXPECT_TRUE(equipment->getTabAlarm(0)->isVisible());

    equipment->onClick_SelectMake(nullptr);
    EXPECT_TRUE(equipment->isCraftMode());
    // Nothing reserved yet: the slider starts at the chosen count, 0.
    chooseCount(r, 2, "COMMON_1364", 2, 0);
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.at(recipeR), 2);
    EXPECT_TRUE(r->getCheckMark()->isVisible());
    EXPECT_EQ(r->getCountLabel()->getString(), "2/2");
    // R's two makes take 2000 gold and 4 parts. The 8000 gold and 5 parts left still cover Q's
    // three, so its limit doesn't move.
    EXPECT_EQ(q->getCountLabel()->getString(), "0/3");
    EXPECT_TRUE(equipment->getGoMakeButton()->isEnabled());
    // Plus at the maximum only toasts and must leave the count at 2.
    r->onClick_MakeCntPlus(nullptr);
    EXPECT_EQ(toastText(), "COMMON_527");
    EXPECT_EQ(r->getMakeCnt(), 2);
    // Down to 0 takes the reservation out again.
    r->onClick_MakeCntMinus(nullptr);
    r->onClick_MakeCntMinus(nullptr);
    // A count of 0 erases the entry instead of storing a 0, so an empty map can stand for nothing
    // selected.
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    EXPECT_FALSE(r->getCheckMark()->isVisible());
    EXPECT_FALSE(equipment->getGoMakeButton()->isEnabled());
}

// Reserves an injection for both recipes and follows the two requests to the end, once with both
// succeeding and once with the first one refused.
TEST_F(LayerMakingEquipmentTest, TheInjectChainSendsOneReservationAfterAnotherAndNeverATeamPiece) {
    struct Case {
        int firstResult;
        const char* endText;
    };
    // The closing alert reports the refusal even though the second request succeeds: 9 ends in
    // "error 9", and 127 in the common success text.
    for (const Case& c : {Case{127, "COMMON_994/COMMON_2322"}, Case{9, "COMMON_994/error 9"}}) {
        SCOPED_TRACE(c.firstResult);
        freshTables();
        UserInfo& user = UserInfo::getInstance();
        addRAndQ();
        // A sixth piece of R's material, not worn but held under "e1" of a saved team.
        own(2101, 150, 1);
        // Set before the decks are cleared, so that the deck at index 0 exists when the team is
        // written into it.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
        user.clearDeckInfos();
        user.getDeckInfoByIdx(0)->setEquipments(R"([{"idx":11,"e1":150}])");
        openScene();
        LayerMakingEquipment* equipment = view();
        equipment->show(true);
        const std::vector<std::uint32_t> freeR = [&] {
            std::vector<std::uint32_t> ids = ownedIds(2101);
            // Piece 150 is owned like the rest but held by the team, so it is taken out of what
            // may be sent.
            ids.erase(std::remove(ids.begin(), ids.end(), 150u), ids.end());
            return ids;
        }();
        const std::vector<std::uint32_t> freeQ = ownedIds(2102);

        equipment->onClick_SelectInject(nullptr);
        EXPECT_FALSE(equipment->isCraftMode());
        // Six pieces of 2101 are owned, but the slider ends at 5 because the team's piece doesn't
        // count as injectable.
        chooseCount(cellOf(recipeR), 2, "COMMON_2335", 5);
        chooseCount(cellOf(recipeQ), 1, "COMMON_2335", 3);
        // The map's last entry goes first.
        InfoMaking* first = nullptr;
        // The map is keyed by recipe pointer, so which entry comes last isn't fixed. The loop
        // finds it out, and replies and expectations are arranged to match.
        for (const auto& entry : user.makingCheckMap) first = entry.first;
        const bool rFirst = first == recipeR;
        const int firstResult = c.firstResult;
        // Replies are handed out in sending order, so the result under test goes to whichever
        // recipe is sent first.
        transport->script(kLayerMakingEquipmentInjectUrl,
                          {injectReply(firstResult, rFirst ? 3 : 1), injectReply(127, rFirst ? 1 : 3)});
        const std::size_t before = transport->transferCount();
        equipment->onClick_GoMake(nullptr);
        EXPECT_EQ(alertText(), "COMMON_994/COMMON_2321");
        // Answers the question with yes; no request goes out before that.
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        // The second request waits for the first reply, which only the main thread hands on.
        EXPECT_LE(transport->transferCount(), before + 1);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return alertText() == c.endText; }));
        const auto requests = injects(before);
        ASSERT_EQ(requests.size(), 2u);
        const auto& toR = rFirst ? requests[0] : requests[1];
        const auto& toQ = rFirst ? requests[1] : requests[0];
        EXPECT_EQ(toR.first, 1101u);
        // Two were reserved, so the first two free pieces in owned order are sent.
        EXPECT_EQ(toR.second, (std::vector<std::uint32_t>{freeR[0], freeR[1]}));
        EXPECT_EQ(toQ.first, 1102u);
        EXPECT_EQ(toQ.second, (std::vector<std::uint32_t>{freeQ[0]}));
        // A refused first request doesn't stop the second. With result 9 and R first, R keeps its
        // pieces and its delivered count of 1, while Q still goes from 0 to 1.
        const bool rSucceeded = !rFirst || firstResult == 127;
        const bool qSucceeded = rFirst || firstResult == 127;
        EXPECT_EQ(recipeR->getDeliveredCoreCount(), rSucceeded ? 3 : 1);
        EXPECT_EQ(recipeQ->getDeliveredCoreCount(), qSucceeded ? 1 : 0);
        EXPECT_EQ(user.isHaveEquip(freeR[0]), !rSucceeded);
        EXPECT_EQ(user.isHaveEquip(freeQ[0]), !qSucceeded);
        EXPECT_TRUE(user.isHaveEquip(150));
        // Holds after a failure too: the whole selection ends with the chain, whatever the single
        // results were.
        EXPECT_TRUE(user.makingCheckMap.empty());
        EXPECT_FALSE(equipment->getGoMakeButton()->isVisible());
        EXPECT_TRUE(equipment->getMakeToggle()->isVisible());
        // Closes the alert and the popups, so the next case doesn't read this one's closing text.
        PopupManager::getInstance()->hideAlertPopup();
        GameSceneUI::getInstance()->allPopupClose(false);
    }
}

// Taps the materials button of a recipe that can't be made and checks which of two answers comes:
// the full-bag alert or the list of missing materials.
TEST_F(LayerMakingEquipmentTest, TheMaterialsButtonAlertsOnAFullBagAndOtherwiseListsWhatIsMissing) {
    // The alert also answers when the free slots equal the reservations' entries.
    struct Case {
        int held;
        bool reserved;
        bool alert;
    };
    // The alert compares free slots with reserved recipes: 50 - 50 = 0 against none, and 50 - 49 =
    // 1 against one entry. With 40 held, 10 slots against none lets the list open.
    for (const Case& c : {Case{50, false, true}, Case{49, true, true}, Case{40, false, false}}) {
        const int held = c.held;
        SCOPED_TRACE(held);
        freshTables();
        setGold(10000);
        addItem(501, 9);
        addEquip(kFillerIdx, 1);
        // The price of 20000 exceeds the 10000 gold and no piece of 2105 is owned, while 3 parts
        // out of 9 are covered. That is why the popup is asked for core and gold but not for
        // parts.
        InfoMaking* s = addRecipe(1105, 1, 20000, 3, 2105, 2, 0);
        own(kFillerIdx, 1000, held);
        openScene();
        view()->show(true);
        platform::AttributionKit::getInstance().reset();
        CellMakingEquip* cell = cellOf(s);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCanMakeCount(), 0);
        ASSERT_TRUE(cell->getMaterialsButton()->isVisible());
        // The label changes only for a bag that is really full, so with 49 held it still offers
        // the materials although the tap will alert.
        EXPECT_EQ(cell->getMaterialsLabel()->getString(), held == 50 ? "COMMON_2756" : "COMMON_2736");
        // Writes the reservation directly, as a recipe that can't be made offers no selection to
        // go through.
        if (c.reserved) cell->equipmentPutTheMakingCheckMap(1);
        auto* popup = dynamic_cast<LackOfMaterialListPopup*>(
            GameSceneUI::getInstance()->getPrebuilt("LackOfMaterialListPopup"));
        ASSERT_NE(popup, nullptr);
        cell->onClick_Materials(nullptr);
        // Emptied right after the tap, because the entry would otherwise reach the next case,
        // whose expectation counts on none.
        UserInfo::getInstance().makingCheckMap.clear();
        if (c.alert) {
            EXPECT_EQ(alertText(), "COMMON_1017/COMMON_292");
            EXPECT_FALSE(popup->isVisible());
            EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty());
            PopupManager::getInstance()->hideAlertPopup();
            continue;
        }
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
                  (std::vector<std::string>{"m_lack_material_button1"}));
        EXPECT_TRUE(popup->isVisible());
        const LackOfMaterialListPopup::Shown& shown = popup->getShown();
        EXPECT_EQ(shown.title, "COMMON_2734");
        EXPECT_TRUE(shown.core);
        EXPECT_FALSE(shown.parts);
        EXPECT_TRUE(shown.gold);
        EXPECT_EQ(shown.recipe, s);
        EXPECT_EQ(shown.product, tables().GetEquip(1105));
        // The popup is opened from the crafting view itself, so no leave callback goes with it.
        EXPECT_FALSE(shown.hasAction);
    }
}

TEST_F(LayerMakingEquipmentTest, ARecipesIconLeavesTouchesToItsFace) {
    // With its frame picture the icon covers the face's middle: its own button stays disabled
    // after the cell draws its product, so a touch there reaches the face.
    resources.writePng("res/ui/common/common_icon_bg_8.png", 120, 120);
    freshTables();
    addRAndQ();
    openScene();
    view()->show(true);
    CellMakingEquip* cell = cellOf(recipeR);
    ASSERT_NE(cell, nullptr);
    platform::Node* face = cell->getChildByName("FACE");
    ASSERT_NE(face, nullptr);
    CellItem* icon = nullptr;
    // The icon has no name to look up, so it is recognised by its class among the face's children.
    for (platform::Node* child : face->getChildren())
        if (auto* found = dynamic_cast<CellItem*>(child)) icon = found;
    ASSERT_NE(icon, nullptr);
    // Makes the check meaningful: an icon without a size would cover nothing and let touches
    // through anyway.
    ASSERT_GT(icon->getContentSize().width, 0.0f);
    ASSERT_NE(icon->getButton(), nullptr);
    EXPECT_FALSE(icon->getButton()->isEnabled());
}

// Taps a locked tab and then open ones, reading the current tab and the stone count after each
// tap.
TEST_F(LayerMakingEquipmentTest, ALockedTabOnlyToastsAndTheStoneFollowsTheTab) {
    tabLocks(35);
    addRAndQ();
    openScene();
    LayerMakingEquipment* equipment = view();
    equipment->show(true);
    // Lock 35 belongs to tab 2, the third of the six, so only its cover may show.
    EXPECT_TRUE(equipment->getLockCover(2)->isVisible());
    EXPECT_FALSE(equipment->getLockCover(0)->isVisible());
    equipment->onClick_Tap(equipment->getTabButton(2));
    EXPECT_EQ(toastText(), ContentLocks::GetContentLockMsgIdx(35));
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(equipment->currentTab, 0);
    EXPECT_EQ(equipment->getStoneCountLabel()->getString(), "9");
    // Tabs 4 and 5 count item 502, of which 4 are owned, and the others item 501 with 9. Ending on
    // 3 checks that the label also changes back.
    for (const int tab : {4, 5, 3}) {
        equipment->onClick_Tap(equipment->getTabButton(tab));
        EXPECT_EQ(equipment->currentTab, tab);
        EXPECT_EQ(equipment->getStoneCountLabel()->getString(), tab >= 4 ? "4" : "9");
    }
}

// Leaving the crafting menu in the middle of a selection has to drop the reservations and bring
// the toggles back, as if it had been cancelled.
TEST_F(LayerMakingEquipmentTest, HidingTheTabDuringAnInjectSelectionEndsItAndSendsNothing) {
    LayerMakingEquipment* equipment = showRAndQ();
    equipment->onClick_SelectInject(nullptr);
    chooseCount(cellOf(recipeR), 2, "COMMON_2335", 5);
    ASSERT_FALSE(UserInfo::getInstance().makingCheckMap.empty());
    const std::size_t before = transport->transferCount();
    LayerMaking::fromHud()->hideMenuLayer();
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    EXPECT_FALSE(equipment->getCancelButton()->isVisible());
    EXPECT_FALSE(equipment->getGoMakeButton()->isVisible());
    EXPECT_TRUE(equipment->getInjectToggle()->isVisible());
    // Gives a delayed request half a second to appear before the transfers are counted.
    stepSeconds(0.5f);
    EXPECT_EQ(transport->transferCount(), before);
    EXPECT_TRUE(injects().empty());
}

// Filters the list by class while the only recipe that can be made belongs to another class, so
// list and tab dot have to disagree.
TEST_F(LayerMakingEquipmentTest, TheClassFilterNarrowsTheListButNotTheTabDots) {
    tabLocks();
    setGold(100000);
    addItem(501, 50);
    // Kind 1 suits class 1, kind 2 class 2; only the kind-2 product can be made.
    addRecipe(1101, 1, 10, 1, 2101, 1, 0);
    InfoMaking* second = addRecipe(1102, 1, 10, 1, 2102, 1, 0);
    // Only the sub type changes; the main type stays 1, so the product remains in the same tab but
    // suits another class.
    tables().GetEquip(1102)->setSubType(2);
    own(2102, 10, 1);
    openScene();
    LayerMakingEquipment* equipment = view();
    equipment->show(true);
    const auto shownCells = [&] {
        std::vector<int> shown;
        for (CellMakingEquip* cell : equipment->getCells(0)) {
            if (cell->isVisible()) shown.push_back(cell->getRecipe()->getResultIdx());
        }
        // Sorted by index, because this test is about which cells show and not where they sit.
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    EXPECT_EQ(shownCells(), (std::vector<int>{1101, 1102}));
    equipment->onClick_Sort(nullptr);
    EXPECT_TRUE(equipment->getSortList()->isVisible());
    equipment->onClick_SortList(equipment->getSortEntry(1));
    EXPECT_EQ(equipment->getClassFilter(), 1);
    EXPECT_FALSE(equipment->getSortList()->isVisible());
    EXPECT_EQ(shownCells(), (std::vector<int>{1101}));
    EXPECT_FALSE(cellOf(second)->isVisible());
    // The dot still shows what the filter hides.
    EXPECT_TRUE(equipment->isVisibleAlarms());
    EXPECT_TRUE(equipment->getTabAlarm(0)->isVisible());
    // The same class again only closes the list.
    equipment->showSortList();
    equipment->onClick_SortList(equipment->getSortEntry(1));
    EXPECT_FALSE(equipment->getSortList()->isVisible());
    EXPECT_EQ(equipment->getClassFilter(), 1);
    // Entry 0 stands for every class and brings the hidden recipe back.
    equipment->onClick_SortList(equipment->getSortEntry(0));
    EXPECT_EQ(shownCells(), (std::vector<int>{1101, 1102}));
}

// The view's own button opens the same conversion mode as the parts cell of the material list, but
// without the outside flag that narrows the offered kinds.
TEST_F(LayerMakingEquipmentTest, TheChangeStoneButtonOpensTheInventoryInItsConversionMode) {
    showRAndQ();
    view()->onClick_ChangeStone(view()->getChangeStoneButton());
    EXPECT_EQ(toastText(), "COMMON_2317");
    auto* inventory = dynamic_cast<LayerInven*>(
        GameSceneUI::getInstance()->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)));
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->isVisible());
    EXPECT_EQ(inventory->getConversionMode(), LayerInven::MODE_COMPONENT);
    // Every kind of piece is offered, not only parts.
    EXPECT_FALSE(inventory->getOutsideConversion());
}

}  // namespace

namespace {

// The label of a node's subtree that shows `text`.
ZubNode::ZubLabel* labelShowing(platform::Node* node, const std::string& text) {
    // Searches depth first and returns the first exact match. A null node gives null, so a layer
    // that doesn't exist simply counts as not showing the text.
    if (node == nullptr) return nullptr;
    if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(node); label != nullptr && label->getString() == text)
        return label;
    for (platform::Node* child : node->getChildren()) {
        if (ZubNode::ZubLabel* found = labelShowing(child, text)) return found;
    }
    return nullptr;
}


// The count box's hold button on the given side.
ZubNode::ZubHoldButton* countButton(CellMakingEquip* cell, bool plus) {
    for (platform::Node* child : cell->getCountBox()->getChildren()) {
        auto* button = dynamic_cast<ZubNode::ZubHoldButton*>(child);
        // The two buttons are told apart by their anchor: plus hangs on the right with an x above
        // 0.5, minus on the left.
        if (button != nullptr && (button->getAnchorPoint().x > 0.5f) == plus) return button;
    }
    return nullptr;
}

// Clicks the controls through their listeners in the order a player could, since several of them
// show only in a certain state, such as plus and minus during a selection.
TEST_F(LayerMakingEquipmentTest, EveryControlOfTheViewAndItsCellsSoundsItsTapButTheQuietTabs) {
    tabLocks(35);
    setLock(16, true);
    addRAndQ();
    // A recipe without pieces shows its materials button.
    InfoMaking* bare = addRecipe(1103, 1, 10, 1, 2103, 1, 0);
    LayerMakingEquipment* equipment = openFromBanner();
    ASSERT_TRUE(equipment->isVisibleInTree());
    const auto sounds = [](platform::Node* node) {
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node);
        EXPECT_NE(button, nullptr);
        // Forgets the file before each click, so a request left from an earlier one can't count
        // for this one.
        SoundManager::SoundUnload("sound/ui/ui_button.mp3");
        if (button != nullptr) button->runClickListener();
        return soundRequested("sound/ui/ui_button.mp3");
    };
    // The tab's opening slide has played out.
    stepSeconds(1.0f);
    // The current tab and a locked one stay quiet.
    EXPECT_FALSE(sounds(equipment->getTabButton(0))) << "current tab";
    // Lock 35 is closed, so tab 2 only toasts.
    EXPECT_FALSE(sounds(equipment->getTabButton(2))) << "locked tab";

    EXPECT_TRUE(sounds(equipment->getInfoButton())) << "help";
    EXPECT_TRUE(equipment->getInfoPanel()->isVisible());
    EXPECT_TRUE(sounds(equipment->getInfoPanel()->getChildByName("INFO_CLOSE"))) << "help close";
    EXPECT_FALSE(equipment->getInfoPanel()->isVisible());
    equipment->showSortList();
    EXPECT_TRUE(sounds(equipment->getSortList()->getChildByName("SORT_CLOSE"))) << "class list close";
    EXPECT_FALSE(equipment->getSortList()->isVisible());

    CellMakingEquip* materials = cellOf(bare);
    ASSERT_NE(materials, nullptr);
    ASSERT_TRUE(materials->getMaterialsButton()->isVisible());
    EXPECT_TRUE(sounds(materials->getMaterialsButton())) << "materials";
    GameSceneUI::getInstance()->allPopupClose(false);

    EXPECT_TRUE(sounds(equipment->getMakeToggle())) << "make selection";
    ASSERT_TRUE(equipment->isCraftMode());
    CellMakingEquip* r = cellOf(recipeR);
    EXPECT_TRUE(sounds(countButton(r, true))) << "plus";
    EXPECT_EQ(r->getMakeCnt(), 1);
    EXPECT_TRUE(sounds(countButton(r, false))) << "minus";
    EXPECT_EQ(r->getMakeCnt(), 0);
    EXPECT_TRUE(sounds(equipment->getCancelButton())) << "cancel";
    EXPECT_FALSE(equipment->isSelecting());

    EXPECT_TRUE(sounds(equipment->getInjectToggle())) << "inject selection";
    // The go button needs a reservation to be enabled, so one piece is put in first.
    countButton(r, true)->runClickListener();
    EXPECT_TRUE(sounds(equipment->getGoMakeButton())) << "go";
    EXPECT_EQ(alertText(), "COMMON_994/COMMON_2321");
    PopupManager::getInstance()->hideAlertPopup();
    // The go button only asked its question, and the alert was closed without a yes, so nothing
    // may have been sent.
    EXPECT_TRUE(injects().empty()) << "nothing confirmed";
}

// Reserves a second recipe and checks how far the limit of the first drops, with parts, gold or
// bag space as the binding resource.
TEST_F(LayerMakingEquipmentTest, OtherReservationsLowerARecipesLimitsWhateverTheyArePaidWith) {
    // A: 100 gold and 2 parts a make from one of its ten pieces; alone it makes 5 (the parts bind).
    // B: a relic paid with gems and relic parts, whose reservations still count against A.
    struct Case {
        const char* binds;
        int bPrice;
        int bExp;
        int bCount;
        int aMost;
    };
    // Parts: B takes 2 * 3 = 6, leaving 4 for A at 2 each, so 2. Gold: B takes 900 of 1000,
    // leaving 100, so 1. Bag: 40 of 50 slots are held and B needs 7 of the 10 free ones, so 3.
    for (const Case& c : {Case{"parts", 1, 3, 2, 2}, Case{"gold", 450, 0, 2, 1}, Case{"bag", 0, 0, 7, 3}}) {
        SCOPED_TRACE(c.binds);
        freshTables();
        setGold(1000);
        UserInfo::getInstance().setGoods(2, 100000);
        addItem(501, 10);
        addItem(502, 100);
        addEquip(kFillerIdx, 1);
        InfoMaking* a = addRecipe(1101, 1, 100, 2, 2101, 1, 0);
        InfoMaking* b = addRecipe(1501, 5, c.bPrice, c.bExp, 2501, 1, 0);
        // B is priced in another currency, yet its price still lowers A's gold limit, and the
        // expected numbers rest on that.
        b->setPriceType(2);
        own(2101, 100, 10);
        own(kFillerIdx, 1000, 30);
        openScene();
        LayerMakingEquipment* equipment = view();
        equipment->show(true);
        CellMakingEquip* cellA = cellOf(a);
        ASSERT_NE(cellA, nullptr);
        EXPECT_EQ(cellA->getCanMakeLabel()->getString(), "can 5");
        equipment->onClick_SelectMake(nullptr);
        // B has no pieces and couldn't be reserved by a tap, so the entry is written directly and
        // the limits are recounted by the call that follows.
        cellOf(b)->equipmentPutTheMakingCheckMap(c.bCount);
        equipment->drawCanMakingCount();
        EXPECT_EQ(cellA->getCanMakeCount(), c.aMost);
        EXPECT_EQ(cellA->getCountLabel()->getString(), "0/" + std::to_string(c.aMost));
        // Ends the selection and its reservations before the tables are rebuilt, as the map points
        // at recipes of this case.
        equipment->onClick_CancelMake(nullptr);
    }
}

// First the tap that takes a reservation back, then the limit of an injection, which differs from
// that of a make for the same recipe.
TEST_F(LayerMakingEquipmentTest, ATapOnAReservedCellDeselectsItAndAnInjectCountIsBoundByItsPiecesAlone) {
    LayerMakingEquipment* equipment = showRAndQ();
    CellMakingEquip* r = cellOf(recipeR);
    ASSERT_NE(r, nullptr);
    UserInfo& user = UserInfo::getInstance();

    equipment->onClick_SelectMake(nullptr);
    chooseCount(r, 2, "COMMON_1364", 2, 0);
    ASSERT_EQ(user.makingCheckMap.at(recipeR), 2);
    // With a count reserved, the tap clears it instead of opening the count popup again.
    r->onClick_Make(nullptr);
    EXPECT_TRUE(user.makingCheckMap.empty());
    EXPECT_EQ(r->getMakeCnt(), 0);
    EXPECT_FALSE(r->getCheckMark()->isVisible());
    EXPECT_TRUE(r->getCheckBox()->isVisible());
    EXPECT_EQ(shownCountPopup(), nullptr) << "the deselecting tap opens nothing";
    EXPECT_EQ(r->getCountLabel()->getString(), "0/2");
    equipment->onClick_CancelMake(nullptr);

    // R takes 3 pieces a make, yet all five of its pieces may be injected.
    equipment->onClick_SelectInject(nullptr);
    // An injection only hands pieces over, so gold, parts and the 3 pieces a make don't limit it:
    // R allows 5 here against 2 makes above.
    for (int k = 0; k < 5; ++k) r->onClick_MakeCntPlus(nullptr);
    EXPECT_EQ(user.makingCheckMap.at(recipeR), 5);
    EXPECT_EQ(r->getCountLabel()->getString(), "5/5");
    r->onClick_MakeCntPlus(nullptr);
    // A different text from the one a make selection shows at its maximum.
    EXPECT_EQ(toastText(), "COMMON_2337");
    EXPECT_EQ(r->getMakeCnt(), 5);
}

// Runs the same question with R's main material at grade 4 and at grade 5, the first grade that
// brings the extra warning line.
TEST_F(LayerMakingEquipmentTest, TheInjectQuestionWarnsOfMainMaterialsOfGradeFiveOrMore) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2323"] = "HIGH GRADE";
    Language::SetTextTable(0, texts);
    for (const int grade : {4, 5}) {
        SCOPED_TRACE(grade);
        freshTables();
        addRAndQ();
        tables().GetEquip(2101)->setGrade(grade);
        openScene();
        LayerMakingEquipment* equipment = view();
        equipment->show(true);
        equipment->onClick_SelectInject(nullptr);
        // Q's material stays below the limit, so one high material among the reservations is
        // enough for the warning.
        cellOf(recipeQ)->onClick_MakeCntPlus(nullptr);
        cellOf(recipeR)->onClick_MakeCntPlus(nullptr);
        equipment->onClick_GoMake(nullptr);
        EXPECT_EQ(alertText(), "COMMON_994/COMMON_2321");
        EXPECT_EQ(labelShowing(PopupManager::getInstance()->getAlertLayer(), "HIGH GRADE") != nullptr, grade >= 5);
        // Closed without an answer, and the selection is cancelled, so the next round starts with
        // an empty map.
        PopupManager::getInstance()->hideAlertPopup();
        equipment->onClick_CancelMake(nullptr);
    }
}

// R's product keeps sub type 1, which suits a single class, so its cell has an icon to show.
TEST_F(LayerMakingEquipmentTest, ACellShowsAClassIconOnlyForAProductOfOneClass) {
    tabLocks();
    addRAndQ();
    // Q's product suits every class.
    tables().GetEquip(1102)->setSubType(50);
    openScene();
    view()->show(true);
    ASSERT_NE(cellOf(recipeR), nullptr);
    ASSERT_NE(cellOf(recipeQ), nullptr);
    EXPECT_TRUE(cellOf(recipeR)->getClassIcon()->isVisible());
    EXPECT_FALSE(cellOf(recipeQ)->getClassIcon()->isVisible());
}

// Checks first how one team text is searched, then that saved decks, arena deck and guild-arena
// teams are each looked through.
TEST_F(LayerMakingEquipmentTest, ACellFindsAPieceInSavedTeamsByItsSlotTypesKey) {
    showRAndQ();
    CellMakingEquip* r = cellOf(recipeR);
    ASSERT_NE(r, nullptr);
    UserInfo& user = UserInfo::getInstance();
    InfoEquip* weapon = user.getEquip(100u);
    ASSERT_NE(weapon, nullptr);
    // Made by hand with the same id as the weapon, so only its slot type differs. It belongs to no
    // table and is released by the test.
    auto* slotSeven = new InfoEquip();
    slotSeven->setMainType(7);
    slotSeven->setUniqueId(100u);
    struct Case {
        const char* text;
        bool held;
    };
    // Text that isn't JSON holds nothing, and neither does an entry whose hero index is 0 or one
    // with the piece under another slot's key. In the last text the first hero's e1 is 0, so the
    // search has to go on to the second.
    for (const Case& c : {Case{"", false}, Case{"[]", false}, Case{"not json", false},
                          Case{R"([{"idx":0,"e1":100}])", false}, Case{R"([{"idx":11,"e2":100}])", false},
                          Case{R"([{"idx":11,"e1":0},{"idx":12,"e1":100}])", true}}) {
        EXPECT_EQ(r->isUsingInDeck(weapon, c.text), c.held) << c.text;
    }
    // Even an e7 key naming the piece isn't a match: slot type 7 has no place in a team, and e1
    // belongs to type 1.
    EXPECT_FALSE(r->isUsingInDeck(slotSeven, R"([{"idx":11,"e1":100,"e7":100}])")) << "slot type 7";
    slotSeven->release();
    // Saved decks, the 10-hero arena deck and the guild-arena teams all hold pieces.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
    user.clearDeckInfos();
    EXPECT_FALSE(r->isEquipedEquipment(weapon));
    // Index 1 is the second of the two decks, so a search that stopped at the first would miss it.
    user.getDeckInfoByIdx(1)->setEquipments(R"([{"idx":11,"e1":100}])");
    EXPECT_TRUE(r->isEquipedEquipment(weapon));
    // Each source is emptied before the next is filled, so every positive answer comes from one
    // source alone.
    user.clearDeckInfos();
    user.getDeckInfo10Arena()->setEquipments(R"([{"idx":11,"e1":100}])");
    EXPECT_TRUE(r->isEquipedEquipment(weapon));
    user.getDeckInfo10Arena()->setEquipments("");
    user.setCvCEquipments(R"([{"idx":11,"e1":100}])");
    EXPECT_TRUE(r->isEquipedEquipment(weapon));
    user.setCvCEquipments("");
    EXPECT_FALSE(r->isEquipedEquipment(weapon));
}

// Sets the price at the owned gold, one above it and below zero, with all other materials covered.
TEST_F(LayerMakingEquipmentTest, APriceIsMetOnlyByAsMuchOwnedReadUnsigned) {
    // Enough pieces and parts; only the price decides.
    struct Case {
        int price;
        bool craftable;
    };
    // Read unsigned, -1 is 4294967295, far above the 10000 owned, so a negative price makes the
    // recipe unaffordable instead of free.
    for (const Case& c : {Case{10000, true}, Case{10001, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.price);
        freshTables();
        setGold(10000);
        addItem(501, 9);
        InfoMaking* recipe = addRecipe(1101, 1, c.price, 1, 2101, 1, 0);
        own(2101, 100, 1);
        openScene();
        LayerMakingEquipment* equipment = view();
        equipment->show(true);
        // The static check, the cell's alarm and the tab's dot have to agree, as they tell the
        // player the same thing in three places.
        EXPECT_EQ(LayerMakingEquipment::isMakingEquipCheck(recipe), c.craftable);
        EXPECT_EQ(cellOf(recipe)->getAlarm()->isVisible(), c.craftable);
        EXPECT_EQ(equipment->getTabAlarm(0)->isVisible(), c.craftable);
    }
}

// Compares the piece count of a cell with the held items of two rows, then reads equipment kinds
// through the view's helper.
TEST_F(LayerMakingEquipmentTest, ACellCountsBothPieceItemsOfItsSecondMaterialAndTheViewReadsKinds) {
    // Second material (type, grade): piece items of the common or relic row plus the slot row.
    struct Case {
        int type;
        int grade;
        std::vector<std::pair<int, std::uint32_t>> held;
        int pieces;
    };
    const std::vector<Case> cases = {
        {1, 4, {{202, 3}, {212, 5}}, 8},
        {13, 4, {{261, 2}, {221, 7}, {202, 100}}, 9},
        {1, 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        freshTables();
        for (const auto& [item, count] : c.held) addItem(item, count);
        InfoMaking* recipe = addRecipe(1101, 1, 10, 1, 2101, 1, 0);
        recipe->setMaterialType(2, c.type);
        recipe->setMaterialIdx(2, c.grade);
        openScene();
        ASSERT_NE(cellOf(recipe), nullptr);
        // Type 1 adds 3 and 5 to 8. Type 13 adds 2 and 7 to 9 and leaves out the 100 pieces of
        // item 202, which belong to the common row.
        EXPECT_EQ(cellOf(recipe)->getSubPieceOnlyCount(), c.pieces);
    }
    // Type 101 reads the kind of the equipment record; any other type stands for itself.
    tables().GetEquip(2101)->setSubType(7);
    EXPECT_EQ(LayerMakingEquipment::getEquipType(3, 2101), 3);
    EXPECT_EQ(LayerMakingEquipment::getEquipType(101, 2101), 7);
    // An index without a record gives 0 instead of failing.
    EXPECT_EQ(LayerMakingEquipment::getEquipType(101, 987654), 0);
}

// Outside a selection a tap opens the making popup for the cell's recipe, and closing that popup
// has to bring the view up to date.
TEST_F(LayerMakingEquipmentTest, ABrowsingTapOpensTheRecipesMakingPopupWhoseClosingRedrawsTheView) {
    LayerMakingEquipment* equipment = showRAndQ();
    CellMakingEquip* r = cellOf(recipeR);
    ASSERT_NE(r, nullptr);
    // Opened so that the tap has a list to close on its way to the popup.
    equipment->showSortList();
    r->getMainButton()->runClickListener();
    EXPECT_FALSE(equipment->getSortList()->isVisible());
    NewEquipMakingPopup* popup = nullptr;
    for (PopupBase* shown : GameSceneUI::getInstance()->popupList) {
        if (auto* making = dynamic_cast<NewEquipMakingPopup*>(shown); making != nullptr && making->isVisible())
            popup = making;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRecipe(), recipeR);
    EXPECT_EQ(popup->getProduct(), tables().GetEquip(1101));
    // What the popup changed shows once it closes.
    UserInfo::getInstance().setItem(501, 1);
    // Left open on purpose: the redraw after closing has to hide it as well.
    equipment->getInfoPanel()->setVisible(true);
    popup->hidePopup();
    EXPECT_EQ(equipment->getStoneCountLabel()->getString(), "1");
    EXPECT_FALSE(equipment->getInfoPanel()->isVisible());
    // R needs 2 parts a make and only 1 is left, so the alarm that the pieces and gold would allow
    // goes out.
    EXPECT_FALSE(r->getAlarm()->isVisible()) << "one part no longer pays for a make";
}

// Reserves more pieces than can be sent, because counting leaves out only team pieces while
// collecting also skips worn ones.
TEST_F(LayerMakingEquipmentTest, AnInjectionCarriesOnlyTheFreePiecesFoundWhenFewerThanReserved) {
    LayerMakingEquipment* equipment = showRAndQ();
    // A sixth piece of R's material is worn by a hero but held in no saved team: it counts as
    // injectable, yet only free pieces are sent.
    own(2101, 160, 1);
    UserInfo& user = UserInfo::getInstance();
    user.getEquip(160u)->setWearer(7);
    equipment->onClick_SelectInject(nullptr);
    // All six pieces count here: the worn one, 160, is in no saved team.
    chooseCount(cellOf(recipeR), 6, "COMMON_2335", 6);
    std::vector<std::uint32_t> free = ownedIds(2101);
    free.erase(std::remove(free.begin(), free.end(), 160u), free.end());
    ASSERT_EQ(free.size(), 5u);
    // The scripted total is the 1 delivered before plus the 5 pieces really sent.
    transport->script(kLayerMakingEquipmentInjectUrl, {injectReply(127, 6)});
    const std::size_t before = transport->transferCount();
    equipment->onClick_GoMake(nullptr);
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return alertText() == "COMMON_994/COMMON_2322"; }));
    const auto requests = injects(before);
    ASSERT_EQ(requests.size(), 1u);
    // Five ids go out for a reservation of six; the request is neither refused nor filled up with
    // the worn piece.
    EXPECT_EQ(requests[0].second, free) << "the free pieces in owned order";
    EXPECT_TRUE(user.isHaveEquip(160u));
}

// Opens the view through its banner and checks details of its drawing: help lines, a shrunk button
// text, the class entries under a finger and the kind of icon in a cell.
TEST_F(LayerMakingEquipmentTest, TheViewOpenedFromItsBannerLaysOutHelpLinesSortEntriesAndCellsAsDrawn) {
    tabLocks();
    setLock(34, true);
    Language::TextTable texts = testing_support::currentTexts();
    // Two-line help texts, so that the line height shows.
    for (const char* key : {"common_538", "common_2324", "common_89", "common_2325", "common_2327", "common_135"})
        texts[key] = std::string(key) + "\nsecond line";
    // Eighty wide letters can't fit the button at full size, so the label has to shrink.
    texts["common_2318"] = std::string(80, 'W');
    Language::SetTextTable(0, texts);
    setLock(16, true);
    addRAndQ();
    LayerMakingEquipment* equipment = openFromBanner();
    ASSERT_TRUE(equipment->isVisibleInTree());

    platform::Scale9Sprite* panel = equipment->getInfoPanel();
    const float panelWidth = panel->getContentSize().width;
    struct Line {
        const char* key;
        float lineHeight;  // 0: the font's own
        float maxLineWidth;
    };
    // Line height 40 is a fixed distance between lines, made of the font's height plus spacing.
    // The one line with 0 keeps the font's own and wraps at nine tenths of the panel instead.
    for (const Line& line : std::vector<Line>{{"common_538", 40, 0},
                                              {"common_2324", 40, 0},
                                              {"common_89", 40, 0},
                                              {"common_2325", 40, 0},
                                              {"common_2327", 0, 0.9f * panelWidth},
                                              {"common_135", 40, 0}}) {
        SCOPED_TRACE(line.key);
        // The label is found by its full text, which is why every key has a text of its own.
        ZubNode::ZubLabel* label = labelShowing(panel, Language::Lang(line.key));
        ASSERT_NE(label, nullptr);
        if (line.lineHeight > 0) {
            EXPECT_FLOAT_EQ(label->getLineHeight() + label->getLineSpacing(), line.lineHeight);
        } else {
            EXPECT_FLOAT_EQ(label->getLineSpacing(), 0.0f);
        }
        EXPECT_FLOAT_EQ(label->getMaxLineWidth(), line.maxLineWidth);
    }

    // A long text shrinks into the change-stone button's 176.
    ZubNode::ZubLabel* stoneText = equipment->getChangeStoneButton()->label;
    ASSERT_NE(stoneText, nullptr);
    EXPECT_LE(stoneText->getContentSize().width, 176.0f + 0.5f);

    // Class entries: only their own picture is see-through.
    for (int k = 0; k < LayerMakingEquipment::kClasses; ++k) {
        SCOPED_TRACE(k);
        ZubNode::ZubSpriteButton* entry = equipment->getSortEntry(k);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->sprite->getDisplayedOpacity(), 0);
        // The opacity of 0 must stay on the picture; if it were set on the button and passed down,
        // the entry's text would vanish too.
        for (platform::Node* child : entry->getChildren()) {
            if (child != entry->sprite) { EXPECT_EQ(child->getDisplayedOpacity(), 255); }
        }
    }
    // A pressed entry shows its picture until the finger leaves it or lifts.
    equipment->showSortList();
    ZubNode::ZubSpriteButton* pressedEntry = equipment->getSortEntry(2);
    // Touches are given in world space, so the entry's position is converted from the space of the
    // list that holds it.
    const platform::Vec2 onEntry = equipment->getSortList()->convertToWorldSpace(pressedEntry->getPosition());
    platform::Touch* finger = platform::Touch::create(0, onEntry);
    ASSERT_TRUE(pressedEntry->onTouchBegan(finger, nullptr));
    EXPECT_EQ(pressedEntry->sprite->getDisplayedOpacity(), 255);
    // A quarter of the width from the middle is still inside the entry, so the picture has to
    // stay.
    const platform::Vec2 stillOn = onEntry + platform::Vec2(pressedEntry->getBoundingBox().size.width / 4, 0.0f);
    pressedEntry->onTouchMoved(platform::Touch::create(0, stillOn), nullptr);
    EXPECT_EQ(pressedEntry->sprite->getDisplayedOpacity(), 255);
    // Moving 5000 up is well outside, which hides the picture while the finger is still down.
    pressedEntry->onTouchMoved(platform::Touch::create(0, onEntry + platform::Vec2(0.0f, 5000.0f)), nullptr);
    EXPECT_EQ(pressedEntry->sprite->getDisplayedOpacity(), 0);
    pressedEntry->onTouchEnded(platform::Touch::create(0, onEntry + platform::Vec2(0.0f, 5000.0f)), nullptr);
    EXPECT_EQ(pressedEntry->sprite->getDisplayedOpacity(), 0);
    // A new touch that lifts on the entry counts as a choice: the picture goes and the list
    // closes, which the lift outside must not be relied on to do.
    ASSERT_TRUE(pressedEntry->onTouchBegan(platform::Touch::create(0, onEntry), nullptr));
    pressedEntry->onTouchEnded(platform::Touch::create(0, onEntry), nullptr);
    EXPECT_EQ(pressedEntry->sprite->getDisplayedOpacity(), 0);
    EXPECT_FALSE(equipment->getSortList()->isVisible());

    // A recipe cell shows its product as a table record, not a held piece.
    CellMakingEquip* cell = cellOf(recipeR);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getIcon(), nullptr);
    EXPECT_EQ(cell->getIcon()->getKind(), CellItem::CELLITEM_REWARD);
}

}  // namespace
