// The warehouse opened through the HUD against a scripted server: what each tab lists, the moves
// in batches of 20, the room checks and the storage expansion's offer.
#include "features/town/town_storage_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/e_auto_conversion_type.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/town/town_fixture.h"
#include "platform/runtime/director.h"
#include "platform/ui/table_view_cell.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Both directions of a move post to this one path; the type in the body tells them apart, and is 1
// for bag to storage.
constexpr const char* kMove = "/v0/user/equipment/updateUserStorageEquipment";
// Must equal the idx of the equipment row loaded in SetUp, because the pieces made by own() refer
// to that row.
constexpr int kPieceIndex = 1999001;

// A test first sets the room in UserInfo and makes pieces with own(), then calls open(), picks a
// tab and presses handlers directly. Pieces, capacities and settings live in singletons that
// outlast a test, so whatever a test changes there has to be put back, either in TearDown or at
// the end of the test itself.
class TownStoragePopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // The tests compare finished texts, so the formats here are part of the expected values:
        // "Bag over by %d" with an excess of 3 must read "Bag over by 3".
        Language::SetTextTable(0, {{"common_290", "Bag over by %d"},
                                   {"common_1443", "Storage over by %d"},
                                   {"common_1450", "Add %d places?"},
                                   {"common_1442", "Expand"},
                                   {"common_1017", "Notice"},
                                   {"common_528", "At the limit"},
                                   {"common_1004", "Error %d"}});
        loadRow("equipment", R"({"idx": 1999001, "type_main": 1, "type_sub": 1, "resource_idx": 1, "name": "e", "grade": 1,
                                 "st_level": 0, "value": 1, "sv1": 0, "sv2": 0, "sv3": 0, "sv4": 0, "pt1": 0, "pt2": 0,
                                 "pv1": 0, "pv2": 0, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0, "pv1_10": 0, "pv2_7": 0,
                                 "pv2_8": 0, "pv2_9": 0, "pv2_10": 0, "material": 0})");
        // The read that each opening window sends. The reply fills in its first field only and
        // names no pieces, so what a tab lists comes from the pieces that own() put into UserInfo.
        server.route("GET", "/v0/user/equipment/storage/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                return proto::Createproto_readEquipmentStorageReply(fbb, 5);
                                                            })});
        runGameScene();
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // Takes out exactly the ids that own() recorded; a test that removes pieces earlier has to
        // empty the list as well.
        for (std::uint32_t id : owned) user.subEquip(id);
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        user.storageBase = 0;
        user.storageExtraCount = 0;
        // Zero is the state the other tests start from; a price or limit left here would change
        // what their expansion offer says.
        for (E_SETTING setting : {E_SETTING::STORE_EXTRA_GEM, E_SETTING::STORE_INCREMENT_GEM, E_SETTING::STORE_INCREMENT_GEM_MAX,
                                  E_SETTING::STORE_INCREMENT_GEM_MAX2, E_SETTING::STORE_EXTRA_UNIT, E_SETTING::STORE_EXTRA_MAX})
            GameManager::SetSettingValue(setting, 0.0f);
        TownServerTest::TearDown();
    }

    // `count` pieces, stored or not; ids from `first`.
    void own(int count, bool stored, std::uint32_t first) {
        for (int n = 0; n < count; ++n) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = kPieceIndex;
            // Ids run on without gaps, so own(3, false, 9100) makes 9100, 9101 and 9102. Ranges
            // used within one test must not overlap, since getEquip and subEquip find a piece by
            // this id.
            piece.uniqueId = first + static_cast<std::uint32_t>(n);
            piece.grade = 1;
            piece.storage = stored;
            UserInfo::getInstance().addEquip(piece);
            owned.push_back(piece.uniqueId);
        }
    }
    // Creates the window, lists it on the HUD and waits for its opening read to be answered; only
    // then is it expected to be visible. Pieces and worn marks belong before this call, because
    // the bag tab is listed from the state found while opening.
    void open() {
        storage = TownStoragePopup::create();
        ASSERT_NE(storage, nullptr);
        hud()->addPopup(storage, true);
        awaitReply();
        ASSERT_TRUE(storage->isVisible());
    }
    void showTab(int tab) {
        // The click handler is given nothing but the button, so the tab number goes along as its
        // tag: 0 for the bag, 1 for storage.
        storage->getTabButton(tab)->setTag(tab);
        storage->onClick_Tab(storage->getTabButton(tab));
    }
    // Has to follow showTab, not precede it, because a change of tab clears the selection.
    void selectAll() { storage->onClick_Select(); }
    // Keeps the order of the list, which the batch test needs to tell from which end the pieces
    // are sent.
    std::vector<std::uint32_t> listedIds() const {
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : storage->getListedEquips()) ids.push_back(piece->getUniqueId());
        return ids;
    }

    // The window made by the latest open(). Windows that a test creates in another way do not
    // replace it.
    TownStoragePopup* storage = nullptr;
    std::vector<std::uint32_t> owned;
};

TEST_F(TownStoragePopupTest, FortyFiveSelectedPiecesGoInBatchesOfTwentyFromTheEndOfTheList) {
    // Room for 100 on both sides keeps the 45 pieces clear of the excess check, which would stop
    // the move before its first request.
    UserInfo::getInstance().inventoryBase = 100;
    UserInfo::getInstance().storageBase = 100;
    own(45, false, 5000);
    std::vector<support::ScriptedReply> replies;
    // The tests answer with 127 wherever a request is meant to succeed.
    const auto moved = [](auto& fbb) { return proto::Createproto_updateUserStorageEquipmentReply(fbb, 127); };
    replies.push_back({200, support::finishedBuffer(moved)});
    support::ScriptedReply held{200, support::finishedBuffer(moved)};
    // Holding the second answer stops the move between two batches, the one moment when the
    // overlay between them can be looked at.
    held.held = true;
    replies.push_back(held);
    replies.push_back({200, support::finishedBuffer(moved)});
    // Replies are used up in order, one for each request: 45 pieces need 20 + 20 + 5, so three are
    // scripted.
    server.route("POST", kMove, replies);
    open();
    ASSERT_EQ(storage->getListedEquips().size(), 45u);
    const std::vector<std::uint32_t> listed = listedIds();
    selectAll();
    storage->onClick_Update();
    // A second request means that the first answer has been handled and the next batch sent, while
    // its own answer is still held back.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kMove).size() == 2; }));
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the overlay stays up between batches";
    server.release();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kMove);
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::size_t> sizes;
    std::vector<std::uint32_t> order;
    for (const support::RecordedRequest& request : sent) {
        // GetRoot reads the body in place without copying it, so the bytes must stay alive while
        // body is used; sent holds them for the whole loop.
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserStorageEquipment>(request.body.data());
        EXPECT_EQ(static_cast<int>(body->type()), 1);
        sizes.push_back(body->unique_ids()->size());
        // Strings the ids of all batches together in sending order, for the comparison with the
        // list below.
        for (std::uint32_t id : *body->unique_ids()) order.push_back(id);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 5}));
    ASSERT_EQ(order.size(), 45u);
    // The first id sent is the last one listed and the last id sent is the first one listed, so
    // the batches eat the list from its end.
    EXPECT_EQ(order.front(), listed.back());
    EXPECT_EQ(order.back(), listed.front());
}

TEST_F(TownStoragePopupTest, TheSortKeepsTheSelectionAndATabChangeClearsItWithTheModes) {
    // No capacity is set, since nothing is moved here and room plays no part in listing or
    // choosing.
    own(3, false, 9100);
    open();
    selectAll();
    storage->onClick_Detail();
    // Sorting comes after both modes are on, so the checks below show that it rebuilds the order
    // without touching the selection or either button.
    storage->onClick_ListSort();
    ASSERT_EQ(storage->getListedEquips().size(), 3u);
    for (const InfoEquip* piece : storage->getListedEquips()) EXPECT_TRUE(piece->getStorageSelect()) << piece->getUniqueId();
    // A tag of 1 means that the button's mode is on and 0 that it is off.
    EXPECT_EQ(storage->getSelectAllButton()->getTag(), 1);
    EXPECT_EQ(storage->getDetailButton()->getTag(), 1);

    // There and back: the tab's own list comes again with nothing chosen.
    showTab(1);
    showTab(0);
    for (const InfoEquip* piece : storage->getListedEquips()) EXPECT_FALSE(piece->getStorageSelect()) << piece->getUniqueId();
    EXPECT_EQ(storage->getSelectAllButton()->getTag(), 0);
    EXPECT_EQ(storage->getDetailButton()->getTag(), 0);
}

TEST_F(TownStoragePopupTest, WornPiecesAreListedOnNeitherTab) {
    own(2, false, 6000);
    own(2, true, 6100);
    // One piece of each pair is worn, 6001 in the bag and 6101 in storage, so each tab should be
    // left with the other one.
    UserInfo::getInstance().getEquip(6001)->setWearer(101);
    UserInfo::getInstance().getEquip(6101)->setWearer(102);
    open();
    EXPECT_EQ(listedIds(), (std::vector<std::uint32_t>{6000}));
    showTab(1);
    EXPECT_EQ(listedIds(), (std::vector<std::uint32_t>{6100}));
}

TEST_F(TownStoragePopupTest, AMoveBeyondTheRoomOfItsTargetToastsTheExcessAndSendsNothing) {
    UserInfo& user = UserInfo::getInstance();
    // The bag's room is base plus extra, 90 + 10 = 100. With 98 pieces in it, the 5 from storage
    // would make 103, which is 3 too many.
    user.inventoryBase = 90;
    user.inventoryExtra = 10;
    user.storageBase = 100;
    own(98, false, 7000);
    own(5, true, 7500);
    open();
    showTab(1);
    selectAll();
    storage->onClick_Update();
    EXPECT_EQ(toastText(), "Bag over by 3");
    // Clears the first toast so that the second check cannot read a text left over from this one.
    PopupManager::getInstance()->hideToastPopup();

    for (std::uint32_t id : owned) user.subEquip(id);
    // These ids are gone from UserInfo already; emptying the list keeps TearDown from taking them
    // out a second time.
    owned.clear();
    // The same excess the other way round: 95 stored pieces and 8 from the bag make 103 against a
    // storage room of 100.
    own(95, true, 8000);
    own(8, false, 8500);
    // Changing the tab also makes the open window list the pieces that were just swapped in.
    showTab(0);
    selectAll();
    storage->onClick_Update();
    EXPECT_EQ(toastText(), "Storage over by 3");
    // Covers both attempts, as the requests were not forgotten in between: the excess is found
    // before anything is posted.
    EXPECT_TRUE(server.requestsTo(kMove).empty());
}

// An answer for a warehouse closed while its request was out goes to that warehouse, never to the
// one opened after it: a refused read does not take the newer window away, and a move still sends
// its remaining batch while the newer window stays as it is.
TEST_F(TownStoragePopupTest, AnswersForAClosedWarehouseLeaveTheOneOpenedAfterItAlone) {
    constexpr const char* kRead = "/v0/user/equipment/storage/55";
    const auto readOk = [] {
        return support::finishedBuffer([](auto& fbb) { return proto::Createproto_readEquipmentStorageReply(fbb, 5); });
    };
    // Unlike open(), this neither waits for the read nor changes storage, so a test can act while
    // the window's request is still out and keep hold of the older window.
    const auto openAnother = [this] {
        TownStoragePopup* newer = TownStoragePopup::create();
        if (newer != nullptr) hud()->addPopup(newer, true);
        return newer;
    };
    {
        SCOPED_TRACE("opening read refused");
        support::ScriptedReply refused{500, "", "text/plain"};
        refused.held = true;
        // The first window to ask gets the refusal and the second one the good answer. Both are
        // held, so neither is handled before the two windows have changed places.
        server.route("GET", kRead, std::vector<support::ScriptedReply>{refused, support::heldReply(readOk())});
        TownStoragePopup* first = openAnother();
        ASSERT_NE(first, nullptr);
        // The first read must have reached the server before the window closes; otherwise the
        // refusal could go to the newer window's request.
        ASSERT_TRUE(support::pumpMainThreadUntil([this, kRead] { return server.requestsTo(kRead).size() == 1; }));
        first->hidePopup();
        TownStoragePopup* newer = openAnother();
        ASSERT_NE(newer, nullptr);
        server.release();
        awaitReply();
        // The HUD's list is asked before the pointer is used, because a window that was taken away
        // may no longer exist.
        ASSERT_TRUE(hud()->popupList.contains(newer)) << "the first window's refused read leaves the newer one listed";
        EXPECT_TRUE(newer->isVisible());
        newer->hidePopup();
    }
    {
        SCOPED_TRACE("a move's batch answered");
        // Replaces the held script of the block above, so that both windows here get their read
        // answered at once.
        server.route("GET", kRead, support::ScriptedReply{200, readOk()});
        UserInfo::getInstance().inventoryBase = 100;
        UserInfo::getInstance().storageBase = 100;
        // 25 pieces make two batches, 20 and 5. The second one is sent only after the first is
        // answered, which by then happens without the window.
        own(25, false, 5200);
        const auto moved = [] {
            return support::finishedBuffer([](auto& fbb) { return proto::Createproto_updateUserStorageEquipmentReply(fbb, 127); });
        };
        // Only the first batch is held; once it is released, the second is answered straight away
        // and the move can finish.
        server.route("POST", kMove, std::vector<support::ScriptedReply>{support::heldReply(moved()), {200, moved()}});
        open();
        selectAll();
        storage->onClick_Update();
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kMove).size() == 1; }));
        storage->hidePopup();
        TownStoragePopup* newer = openAnother();
        ASSERT_NE(newer, nullptr);
        // The newer window must have finished its own read before the old move goes on, or its
        // list of 25 would prove nothing.
        ASSERT_TRUE(support::pumpMainThreadUntil([newer] { return newer->isVisible(); }));
        server.release();
        awaitReply();
        EXPECT_EQ(server.requestsTo(kMove).size(), 2u) << "the closed window's move still sends its last five pieces";
        EXPECT_TRUE(newer->isVisible());
        EXPECT_EQ(newer->getListedEquips().size(), 25u) << "the newer window keeps the list it read";
        // Pieces still waiting to be sent belong to the window that started the move, not to
        // whichever one is open.
        EXPECT_TRUE(newer->getPendingEquips().empty());
    }
}

TEST_F(TownStoragePopupTest, ThePlusButtonOffersTheNextExpansionAtItsPriceUntilTheLimit) {
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_GEM, 50.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM, 10.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM_MAX, 200.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM_MAX2, 300.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_UNIT, 10.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_MAX, 300.0f);
    UserInfo& user = UserInfo::getInstance();
    open();
    showTab(1);
    // One state of the storage and the offer expected for it. A price of 0 marks the case without
    // an offer, where no price button is looked at.
    struct Case {
        int capacity;
        int expansions;
        const char* alert;
        int price;
    };
    // The expansion count stays at 5, so only the capacity changes the outcome. At 150 the price
    // is 50 + 5 x 10 = 100; at 250 it is the 200 set as STORE_INCREMENT_GEM_MAX; at 300 the
    // capacity has reached STORE_EXTRA_MAX and only a notice appears.
    for (const Case& c : std::vector<Case>{{150, 5, "Expand|Add 10 places?", 100},
                                           {250, 5, "Expand|Add 10 places?", 200},
                                           {300, 5, "Notice|At the limit", 0}}) {
        SCOPED_TRACE(c.capacity);
        user.storageBase = c.capacity;
        user.storageExtraCount = c.expansions;
        storage->onClick_Count();
        // alertText gives title and message joined by a bar, and an empty string when no alert is
        // up.
        EXPECT_EQ(alertText(), c.alert);
        if (c.price > 0) {
            // The yes button gives way to the price button of the alert's menu, priced in gems.
            const platform::Node* menu = PopupManager::getInstance()->getAlertButtonYes()->getParent();
            // The price button is found by its place in the menu and cast without a check, so this
            // line depends on the order of the menu's children.
            const auto* price = static_cast<const PriceButton*>(menu->getChildren().at(2));
            EXPECT_TRUE(price->isVisible());
            EXPECT_EQ(price->label2->getString(), std::to_string(c.price));
        }
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// The detail button's text stays inside the button, however long the language table makes it,
// and the select-all text stands right of its check box.
TEST_F(TownStoragePopupTest, TheBottomButtonTextsFitBesideTheirMarks) {
    // The texts have to be in the table before open(), because the window takes them while it is
    // built.
    Language::SetTextTable(0, {{"common_1258", "Show the details of every listed piece of equipment"},
                               {"common_1334", "Select all"}});
    open();
    const ZubNode::ZubLabel* detail = storage->getDetailButton()->label;
    ASSERT_NE(detail, nullptr);
    // The whole text must still be there, so it is made to fit by shrinking and not by cutting.
    // The content size leaves out the label's own scale, hence the product of width and scale in
    // the next check.
    EXPECT_EQ(detail->getString(), "Show the details of every listed piece of equipment");
    // The shrunk font measures 180 to within a rounding.
    EXPECT_LE(detail->getContentSize().width * detail->getScaleX(), 180.01f);
    const ZubNode::ZubLabel* selectAll = storage->getSelectAllButton()->label;
    ASSERT_NE(selectAll, nullptr);
    EXPECT_EQ(selectAll->getString(), "Select all");
    EXPECT_FLOAT_EQ(selectAll->getPositionX(), 116.0f);
}

// Taking pieces out of storage asks first when the automatic conversion would take all or some of
// them, and goes at once when it takes none; whichever the answer, the moved pieces leave the
// storage tab and its count.
TEST_F(TownStoragePopupTest, MovingOutOfStorageAsksAboutTheConversionOnlyWhenItApplies) {
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_2315", "All convert"}, {"common_2314", "Some convert"}});
    // An empty alert stands for a move that goes at once, without a question.
    struct Case {
        const char* name;
        bool conversionOn;
        std::vector<int> grades;
        const char* alert;
    };
    const Case cases[] = {
        {"every piece converts", true, {1, 1}, "Notice|All convert"},
        {"one of two converts", true, {1, 5}, "Notice|Some convert"},
        {"conversion off", false, {1, 1}, ""},
    };
    UserInfo& user = UserInfo::getInstance();
    user.inventoryBase = 100;
    user.storageBase = 100;
    // Runs on through the cases, giving 9500 and 9501, then 9502 and 9503, then 9504 and 9505.
    // Pieces of earlier cases stay in the bag until TearDown, so their ids cannot be used again.
    std::uint32_t next = 9500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetAutoConversion(c.conversionOn);
        // The general switch and the one for this kind of gear are set together, so a case has the
        // conversion either fully on or fully off.
        GameManager::SetAutoConversionType(E_AUTO_CONVERSION_TYPE::PART_GEAR, c.conversionOn);
        std::vector<std::uint32_t> ids;
        for (int grade : c.grades) {
            own(1, true, next);
            // own() makes every piece grade 1, which converts here; grade 5 does not, and so gives
            // the mixed case.
            user.getEquip(next)->setGrade(grade);
            ids.push_back(next++);
        }
        // Makes the count of one request below a count for this case alone.
        server.forgetRequests();
        // The reply names the moved ids, and these are the pieces expected to change sides
        // afterwards.
        server.route("POST", kMove, support::ScriptedReply{200, support::finishedBuffer([&ids](auto& fbb) {
                         return proto::Createproto_updateUserStorageEquipmentReplyDirect(fbb, 127, &ids);
                     })});
        open();
        showTab(1);
        ASSERT_EQ(storage->getListedEquips().size(), c.grades.size());
        selectAll();
        storage->onClick_Update();
        EXPECT_EQ(alertText(), c.alert);
        if (*c.alert != '\0') {
            EXPECT_TRUE(server.requestsTo(kMove).empty()) << "nothing goes before the answer";
            // Answers without the yes button as the sender; the move is expected to go out all the
            // same.
            PopupManager::getInstance()->alertPopupCB(nullptr);
        }
        awaitReply();
        ASSERT_EQ(server.requestsTo(kMove).size(), 1u);
        for (std::uint32_t id : ids) EXPECT_FALSE(user.getEquip(id)->getStorage()) << id;
        EXPECT_TRUE(storage->getListedEquips().empty());
        // The number listed, then the storage room, which is storageBase alone here.
        EXPECT_EQ(storage->getCountLabel()->getString(), "0 / 100");
        storage->hidePopup();
    }
    // TearDown does not cover these two switches, so the test turns them off itself.
    GameManager::SetAutoConversion(false);
    GameManager::SetAutoConversionType(E_AUTO_CONVERSION_TYPE::PART_GEAR, false);
}

// A bought expansion redraws the storage tab's count with the room the server gave.
TEST_F(TownStoragePopupTest, ABoughtExpansionRedrawsTheStorageCount) {
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_GEM, 50.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_UNIT, 10.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_MAX, 300.0f);
    UserInfo& user = UserInfo::getInstance();
    user.storageBase = 100;
    // Goods 2 are the gems. With 500 in hand the first expansion at 50 can be paid, leaving 450.
    user.setGoods(2, 500);
    own(3, true, 9700);
    server.route("GET", "/v0/user/resource/extraStorage/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     // After the result come the new room and the gems left. The client takes both
                     // from the reply, so 110 and 450 are what the checks below look for.
                     return proto::Createproto_extraStorageReply(fbb, 127, 110, 450);
                 })});
    open();
    showTab(1);
    EXPECT_EQ(storage->getCountLabel()->getString(), "3 / 100");
    storage->onClick_Count();
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    // The yes button is passed as the sender, which is how the alert learns that the purchase was
    // accepted.
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    awaitReply();
    EXPECT_EQ(user.storageBase, 110);
    EXPECT_EQ(user.getGoods(2), 450u);
    EXPECT_EQ(storage->getCountLabel()->getString(), "3 / 110");
    // Put back here, since TearDown does not reset the goods.
    user.setGoods(2, 0);
}

// Stored pieces lose their new mark once the storage tab lists them; closing the warehouse clears
// the mark of every piece, in the bag too.
TEST_F(TownStoragePopupTest, TheNewMarkGoesWhenTheStorageTabListsAPieceAndWhenTheWarehouseCloses) {
    own(1, true, 9800);
    own(1, false, 9801);
    UserInfo& user = UserInfo::getInstance();
    // Marked after own() and before open(), so that any mark missing later was cleared by the
    // window.
    for (std::uint32_t id : {9800u, 9801u}) user.getEquip(id)->setNew(true);
    open();
    EXPECT_TRUE(user.getEquip(9800)->getNew()) << "the bag tab leaves stored pieces as they are";
    EXPECT_TRUE(user.getEquip(9801)->getNew());
    showTab(1);
    EXPECT_FALSE(user.getEquip(9800)->getNew());
    // Only stored pieces lose the mark with this tab; the bag's piece keeps it until the window
    // closes.
    EXPECT_TRUE(user.getEquip(9801)->getNew());
    storage->hidePopup();
    EXPECT_FALSE(user.getEquip(9801)->getNew());
    EXPECT_EQ(hud()->getPopup(TownStoragePopup::kName), nullptr);
}

// A touch on a cell picks its piece, or in detail mode opens the piece's information: the HUD's
// equipment popup for a piece in the bag, a compact one of its own for a stored piece.
TEST_F(TownStoragePopupTest, ACellTouchPicksItsPieceOrInDetailModeShowsIt) {
    own(1, false, 9900);
    own(1, true, 9901);
    open();
    // A fatal assertion inside a lambda only leaves the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test itself. Index 0 is enough, as each tab holds a
    // single piece.
    const auto touchFirst = [this] {
        platform::TableViewCell* cell = storage->getGrid()->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        storage->tableCellTouched(storage->getGrid(), cell);
    };
    InfoEquip* inBag = UserInfo::getInstance().getEquip(9900);
    ASSERT_NO_FATAL_FAILURE(touchFirst());
    EXPECT_TRUE(inBag->getStorageSelect());

    storage->onClick_Detail();
    ASSERT_NO_FATAL_FAILURE(touchFirst());
    EXPECT_TRUE(inBag->getStorageSelect()) << "a touch in detail mode picks nothing";
    EquipPopup* equip = EquipPopup::shared();
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(equip->isVisible());
    EXPECT_EQ(equip->getEquip(), inBag);
    EXPECT_EQ(equip->getViewType(), EquipPopup::VIEW_FULL);
    // Closed before the storage part, so the full popup is out of the way when the compact one is
    // looked for.
    equip->hidePopup();

    showTab(1);
    // Pressed again because the change of tab has switched detail mode off.
    storage->onClick_Detail();
    ASSERT_NO_FATAL_FAILURE(touchFirst());
    // The compact popup has no shared instance to ask for, so it is found by its type among the
    // HUD's popups.
    const auto mini = std::find_if(hud()->popupList.begin(), hud()->popupList.end(),
                                   [](PopupBase* popup) { return dynamic_cast<MiniEquipPopup*>(popup) != nullptr; });
    ASSERT_NE(mini, hud()->popupList.end());
    EXPECT_TRUE((*mini)->isVisible());
    EXPECT_EQ(static_cast<MiniEquipPopup*>(*mini)->getEquip(), UserInfo::getInstance().getEquip(9901));
    EXPECT_EQ(static_cast<MiniEquipPopup*>(*mini)->getViewType(), MiniEquipPopup::VIEW_OWNED);
    (*mini)->hidePopup();
}

}  // namespace
