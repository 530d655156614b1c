/*
 * Exercises the popup that lists what reserved crafts will use up, runs their requests against
 * scripted replies, and also serves as the shop's basket. The crafting tests put recipes, owned
 * pieces and gold into the shared player state, reserve makes in makingCheckMap and queue replies
 * per URL before the grid opens. Confirming the alert starts a run that moves on as the test pumps
 * the main thread; its outcome is then read from the sent requests, the toast, the reward popup
 * and the player state. The transfer count is taken before confirming, so that only the run's own
 * requests are compared.
 */
#include "features/crafting/item_grid_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/making_fixture.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "item_generated.h"
#include "state/deck_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/timing_offer_watch.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// These serve twice: as the keys replies are scripted under, and as what craftRequestsFrom
// compares with a sent URL once its query is cut off. They must therefore carry no query
// themselves.
constexpr const char* kGridInjectUrl = "http://game.test/v0/user/equipment/updateUserEquipmentMainMaterial";
constexpr const char* kGridMakeUrl = "http://game.test/v4/user/equipment";
constexpr const char* kGridTransferUrl = "http://game.test/v0/user/item/createUserMainMaterialItem";
constexpr int kGridProduct = 1301;
constexpr int kGridCore = 1001;
constexpr int kGridTransferPiece = 1101;
constexpr int kGridTransferItem = 3001;
constexpr int kGridSecondItem = 801;

class ItemGridPopupTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // Starts from the texts in force and maps each key used here to itself, so titles, alerts
        // and toasts can be compared with the key instead of a translated sentence.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_994", "common_1266", "common_873", "common_2177", "common_357", "common_815",
                                "common_408", "common_1733", "common_1507", "common_300"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
        addEquipRecord(kGridProduct, false);
        addEquipRecord(kGridCore, false);
        addEquipRecord(kGridTransferPiece, true);
        addItem(501, 50);
        addItem(kGridSecondItem, 10);
        addItem(kGridTransferItem);
        UserInfo& user = UserInfo::getInstance();
        user.inventoryBase = 50;
        // Reservations live in the UserInfo singleton and are keyed by recipe pointer, so an entry
        // left by an earlier test would reserve a recipe that is not this test's.
        user.makingCheckMap.clear();
    }
    void TearDown() override {
        // The basket test fills this list in the same singleton; it is emptied here so that its
        // goods do not reach the next test.
        UserInfo::getInstance().selectedMakingMaterials.clear();
        MakingTest::TearDown();
    }
    // R: product 1301 from two cores 1001 a make, one already injected, 1000 gold and 3 parts.
    static InfoMaking* addEquipmentRecipe() {
        auto* row = new InfoMaking();
        row->setMakingType(5);
        row->setResultIdx(kGridProduct);
        row->setPriceType(1);
        row->setPrice(1000);
        // The exp value is what the grid shows as the part count per make: two makes list item 501
        // x6, and a single one x3.
        row->setExp(3);
        row->setMaterialIdx(1, kGridCore);
        row->setMaterialCount(1, 2);
        // Cores already injected reduce what the next make still needs. With one of two delivered,
        // the first make takes one more core and each later make takes two.
        row->setDeliveredCoreCount(1);
        tables().makingEquipList.adopt(row);
        // Tests keep this pointer after the table has adopted the row, both to adjust the recipe
        // and to use it as the key of the reservation.
        return row;
    }
    // T: transfer material from one piece of type 1 and four of item 801, 300 gold.
    static InfoMaking* addTransferRecipe() {
        return addMaking(4, kGridTransferItem, 1, 300, 1, {{105, 1, 1}, {3, kGridSecondItem, 4}});
    }
    // The player state lists the newest piece first, so pieces are added last one first.
    static InfoEquip* own(std::uint32_t uniqueId, int idx, int grade, int rare) {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = idx;
        piece.uniqueId = uniqueId;
        piece.grade = grade;
        piece.rareLevel = rare;
        UserInfo::getInstance().addEquip(piece);
        // Looks the piece up again by its unique id, because the pointer returned has to be the
        // entry the player state holds; it is null when no such entry is found.
        InfoEquip* owned = UserInfo::getInstance().getEquip(uniqueId);
        if (owned != nullptr) owned->setRareLevel(rare);
        return owned;
    }
    // Cores 10..13 of rare levels 0..3 in owned order.
    static void ownFourCores() {
        // Counts down so that unique id 10 with rare level 0 is added last and thus comes first in
        // the owned order. Ids and rare levels rise together, so "inject 10" in an expectation
        // means that the lowest rare level was taken.
        for (int rare = 3; rare >= 0; --rare) own(10 + static_cast<std::uint32_t>(rare), kGridCore, 3, rare);
    }
    ItemGridPopup* openGrid(ItemGridPopup::POPUP_TYPE type = ItemGridPopup::TYPE_EQUIPMENT_MAKING) {
        // The scene is opened only when there is none, so a test can open a second grid, or open
        // one per case in a loop, within the same scene.
        if (GameSceneUI::getInstance() == nullptr) openScene();
        ItemGridPopup* popup = ItemGridPopup::create(type);
        if (popup != nullptr) GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    static ItemGridPopup* shownGrid() {
        // Looks the popup up by name on each call and yields null when it is not up, which is how
        // tests detect that a run has closed its grid. A scene must already exist, as the instance
        // is dereferenced unchecked.
        return dynamic_cast<ItemGridPopup*>(GameSceneUI::getInstance()->getPopup(ItemGridPopup::kName));
    }
    // Turns both lists into readable strings, pieces before items and each in the popup's own
    // order, so one comparison checks content, order and amounts. Amounts are asked of the popup,
    // since they are what the reservations use and not what the player owns.
    static std::vector<std::string> shownEntries(const ItemGridPopup* popup) {
        std::vector<std::string> entries;
        for (const InfoEquip* piece : popup->getEquipList())
            entries.push_back("equip " + std::to_string(piece->getIndex()) + " g" + std::to_string(piece->getGrade()) +
                              " r" + std::to_string(piece->getRareLevel()));
        for (const InfoItem* item : popup->getItemList())
            entries.push_back("item " + std::to_string(item->getIdx()) + " x" + std::to_string(popup->getItemAmount(item)));
        return entries;
    }
    // The count is the number of cores the recipe holds after the injection. Both injections of a
    // two-make run answer 2: the first goes from 1 to 2, the second from 0 to 2.
    static support::ScriptedTransport::Reply injectReply(int count) { return injectedReply(127, count); }
    static support::ScriptedTransport::Reply makeReply(std::uint32_t uniqueId, int injectedLeft) {
        // A make uses up injected cores, and injectedLeft is what remains for the next one. With 0
        // left the next make needs a full injection; with 2 left it needs none.
        return madePieceReply(kGridProduct, uniqueId, injectedLeft);
    }
    // The crafting requests sent from `from` on, with the pieces each injection names.
    std::vector<std::string> craftRequestsFrom(std::size_t from) const {
        // Other requests, such as the read of the offers, are skipped, so expectations hold only
        // injections, makes and transfers in the order they were sent.
        std::vector<std::string> requests;
        const std::vector<platform::HttpTransfer> transfers = sent();
        for (std::size_t k = from; k < transfers.size(); ++k) {
            // Without a '?' the search gives npos and substr keeps the whole URL, so addresses
            // with and without a query compare alike.
            const std::string url = transfers[k].url.substr(0, transfers[k].url.find('?'));
            if (url == kGridInjectUrl) {
                const auto* body =
                    flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterial>(transfers[k].body.data());
                // Each id is prefixed with a space, giving "inject 11 12" for two pieces and a
                // bare "inject" when the body names none.
                std::string ids;
                if (body->piece_ids() != nullptr)
                    for (const std::uint32_t id : *body->piece_ids()) ids += " " + std::to_string(id);
                requests.push_back("inject" + ids);
            } else if (url == kGridMakeUrl) {
                requests.push_back("make");
            } else if (url == kGridTransferUrl) {
                requests.push_back("transfer");
            }
        }
        return requests;
    }
    // Matches a fragment anywhere in the URL, for requests that craftRequestsFrom leaves out.
    bool anySent(const std::string& part, std::size_t from) const {
        const std::vector<platform::HttpTransfer> transfers = sent();
        for (std::size_t k = from; k < transfers.size(); ++k)
            if (transfers[k].url.find(part) != std::string::npos) return true;
        return false;
    }
    // The reward popup's rows shown; showing moves its list into them.
    static int shownRows(const RewardPopup* rewards) {
        int shown = 0;
        // Rows can be present yet hidden, so only visible ones count; the size of the vector alone
        // would not tell how many rewards are shown.
        for (const CellRewardList* row : rewards->getRows()) shown += row->isVisible() ? 1 : 0;
        return shown;
    }
    // Two makes of one recipe, each an injection and a make, confirmed; the grid is hidden at once.
    ItemGridPopup* startTwoMakesAndHide() {
        // Needs three cores in all, 10 for the first make and 11 and 12 for the second, so a full
        // run sends four requests.
        InfoMaking* equipment = addEquipmentRecipe();
        equipment->setDeliveredCoreCount(1);
        ownFourCores();
        setGold(5000);
        UserInfo::getInstance().makingCheckMap = {{equipment, 2}};
        transport->script(kGridInjectUrl, {injectReply(2), injectReply(2)});
        transport->script(kGridMakeUrl, {makeReply(900, 0), makeReply(901, 0)});
        ItemGridPopup* popup = openGrid();
        // ASSERT macros need a function returning void, so a failed open is reported as null and
        // the calling test asserts on it.
        if (popup == nullptr) return nullptr;
        confirmMake(popup);
        // Hidden before the test pumps the main thread, so the run has to carry on without its
        // popup. The pointer returned afterwards is used by the tests only for null and identity
        // checks.
        popup->hidePopup();
        return popup;
    }
    static void confirmMake(ItemGridPopup* popup) {
        popup->onClick_Make();
        // A failed ASSERT leaves only this helper: Yes is then not pressed, but the calling test
        // goes on and fails later for want of requests.
        ASSERT_EQ(alertText(), "common_994/common_1266");
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    }
};

TEST_F(ItemGridPopupTest, TheGridListsWhatTheReservationsConsumeWithTheirGold) {
    InfoMaking* equipment = addEquipmentRecipe();
    InfoMaking* transfer = addTransferRecipe();
    ownFourCores();
    own(20, kGridTransferPiece, 5, 0);
    UserInfo::getInstance().makingCheckMap = {{equipment, 2}, {transfer, 1}};
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    // Two makes at 1000 gold plus one transfer at 300.
    EXPECT_EQ(popup->getGoldTotal(), 2300);
    ASSERT_NE(popup->getMakeButton(), nullptr);
    ASSERT_NE(popup->getMakeButton()->label2, nullptr);
    // The button shows the same total as plain digits, with no thousands separator.
    EXPECT_EQ(popup->getMakeButton()->label2->getString(), "2300");
    EXPECT_TRUE(popup->getMakeButton()->isVisible());
    EXPECT_FALSE(popup->getBasketConfirmButton()->isVisible());
    EXPECT_FALSE(popup->getBasketCloseButton()->isVisible());
    // Two makes of two cores with one injected take three, the lowest rare levels; best shown first.
    EXPECT_EQ(shownEntries(popup), (std::vector<std::string>{"equip 1101 g5 r0", "equip 1001 g3 r2", "equip 1001 g3 r1",
                                                             "equip 1001 g3 r0", "item 501 x6", "item 801 x4"}));
    ASSERT_NE(popup->getGrid(), nullptr);
    // One cell per entry and not per unit: four pieces and two kinds of item make 6, although the
    // items add up to 10 units.
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getGrid()), 6);
}

TEST_F(ItemGridPopupTest, ARunInjectsTheLowestRareLevelsBeforeEachMakeAndEndsWithTheRewardList) {
    InfoMaking* equipment = addEquipmentRecipe();
    ownFourCores();
    setGold(5000);
    UserInfo::getInstance().makingCheckMap = {{equipment, 2}};
    // Replies queued under one URL answer its requests in turn, so each list holds one reply for
    // each of the two makes.
    transport->script(kGridInjectUrl, {injectReply(2), injectReply(2)});
    transport->script(kGridMakeUrl, {makeReply(900, 0), makeReply(901, 0)});
    // The server opens the gear offer with the pieces made.
    const support::TimingOfferWatch offer(10, 9010);
    transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                      support::ScriptedTransport::Reply{200, offer.openReply(), ""});
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    const std::size_t before = transport->transferCount();
    confirmMake(popup);
    // The run closes the grid when it is done, so once it is gone the list of requests is
    // complete.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shownGrid() == nullptr; }));
    // Core 13, the highest rare level, stays unused: the need is 2 x 2 - 1 = 3 cores, taken
    // upwards from the lowest rare level.
    EXPECT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"inject 10", "make", "inject 11 12", "make"}));
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_2177");
    EXPECT_EQ(shownRows(rewards), 2);
    EXPECT_NE(UserInfo::getInstance().getEquip(900), nullptr);
    EXPECT_NE(UserInfo::getInstance().getEquip(901), nullptr);
    // A run that ends with its popup still up clears the reservations; the test that hides the
    // popup midway expects them to stay.
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The offers are read again, with no report, and the open one shows; the read may leave a frame later.
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    EXPECT_FALSE(anySent("v1/updateTimingData", before));
    rewards->hidePopup();
}

TEST_F(ItemGridPopupTest, ARelicProductTakesRelicPartsAndItsRunOpensTheRelicOffer) {
    constexpr int kRelicProduct = 1501;
    addEquipRecord(kRelicProduct, false);
    // The product's main type decides the parts: with 5 the grid lists item 502 where the plain
    // product lists 501. It is set before the popup opens because the grid's entries are worked
    // out from it.
    tables().GetEquip(kRelicProduct)->setMainType(5);
    addItem(502, 50);
    InfoMaking* relic = addEquipmentRecipe();
    relic->setResultIdx(kRelicProduct);
    ownFourCores();
    setGold(5000);
    UserInfo::getInstance().makingCheckMap = {{relic, 1}};
    transport->script(kGridInjectUrl, injectReply(2));
    transport->script(kGridMakeUrl, madePieceReply(kRelicProduct, 900, 0));
    // Same scheme as for gear, but with the values 11 and 9011, so the test passes only if this
    // product's run leads to its own offer.
    const support::TimingOfferWatch offer(11, 9011);
    transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                      support::ScriptedTransport::Reply{200, offer.openReply(), ""});
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    // One make needs 2 - 1 = 1 core, which is piece 10, and 3 parts.
    EXPECT_EQ(shownEntries(popup), (std::vector<std::string>{"equip 1001 g3 r0", "item 502 x3"}));
    confirmMake(popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shownGrid() == nullptr; }));
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
}

TEST_F(ItemGridPopupTest, APieceNamedInASavedTeamIsListedAndInjectedLikeAnyOther) {
    InfoMaking* equipment = addEquipmentRecipe();
    ownFourCores();
    setGold(5000);
    // Core 10, the lowest rare level, is assigned in a saved team without being worn.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    user.getDeckInfoByIdx(2)->setEquipments(R"([{"idx":11,"e1":10}])");
    // Guards the premise: if the team entry did not mark the piece as equipped, the listing below
    // would prove nothing about such pieces.
    ASSERT_TRUE(user.getEquip(10)->isEquipedEquipment());
    user.makingCheckMap = {{equipment, 1}};
    transport->script(kGridInjectUrl, injectReply(2));
    transport->script(kGridMakeUrl, makeReply(900, 0));
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shownEntries(popup), (std::vector<std::string>{"equip 1001 g3 r0", "item 501 x3"}));
    const std::size_t before = transport->transferCount();
    confirmMake(popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shownGrid() == nullptr; }));
    EXPECT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"inject 10", "make"}));
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
}

TEST_F(ItemGridPopupTest, EmptyAndSkippedReservations) {
    // An empty request list stands for a run that does not start, and the end of the loop body
    // branches on it: the popup must stay up instead of giving way to the reward list.
    struct Case {
        const char* name;
        bool withTransfer;
        int equipmentCount;
        std::vector<std::string> requests;
        std::string toast;
    };
    // The second case owns no piece for the transfer recipe. That reservation is passed over
    // without a toast, and the equipment recipe reserved beside it is still made.
    const std::vector<Case> cases = {
        {"every reservation at 0", false, 0, {}, "common_873"},
        {"a transfer recipe without a piece", true, 1, {"inject 10", "make"}, ""},
    };
    InfoMaking* equipment = addEquipmentRecipe();
    InfoMaking* transfer = addTransferRecipe();
    ownFourCores();
    setGold(5000);
    openScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recipe is shared by the cases and a run changes its injected count, so each case
        // starts again from one core.
        equipment->setDeliveredCoreCount(1);
        auto& reservations = UserInfo::getInstance().makingCheckMap;
        // Assigning replaces the whole map, which also drops a transfer reservation from an
        // earlier case.
        reservations = {{equipment, c.equipmentCount}};
        if (c.withTransfer) reservations[transfer] = 1;
        transport->script(kGridInjectUrl, injectReply(2));
        transport->script(kGridMakeUrl, makeReply(900, 0));
        ItemGridPopup* popup = openGrid();
        ASSERT_NE(popup, nullptr);
        const std::size_t before = transport->transferCount();
        confirmMake(popup);
        // With no requests expected the condition holds at once, so it is the settling afterwards
        // that gives an unwanted request the chance to appear before the comparison.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return c.requests.empty() || craftRequestsFrom(before).size() == c.requests.size(); }));
        support::settleMainThread();
        EXPECT_EQ(craftRequestsFrom(before), c.requests);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        if (!c.requests.empty()) {
            EXPECT_EQ(shownGrid(), nullptr);
            RewardPopup* rewards = RewardPopup::shared();
            ASSERT_NE(rewards, nullptr);
            EXPECT_EQ(rewards->getTitle(), "common_2177");
            EXPECT_EQ(shownRows(rewards), 1);
            rewards->hidePopup();
        } else {
            // Nothing to make: the popup stays with the reservations.
            EXPECT_EQ(shownGrid(), popup);
            EXPECT_FALSE(UserInfo::getInstance().makingCheckMap.empty());
            popup->hidePopup();
        }
        // Lets the toast of this case run out, because the next case may expect no toast text at
        // all.
        stepSeconds(3.0f);
    }
}

TEST_F(ItemGridPopupTest, ATransferRecipeCraftsItsListedPiecesInOneRequest) {
    InfoMaking* transfer = addTransferRecipe();
    transfer->setCount(2);
    // Added in reverse, so that piece 20 comes first in the owned order.
    own(21, kGridTransferPiece, 5, 0);
    own(20, kGridTransferPiece, 5, 0);
    setGold(5000);
    UserInfo::getInstance().makingCheckMap = {{transfer, 2}};
    transport->script(kGridTransferUrl, {200, support::finishedBuffer([](auto& fbb) {
                                             const std::vector<proto::proto_resourceInfo> none;
                                             return proto::Createproto_createUserItemReplyDirect(
                                                 fbb, 127, kGridTransferItem, 4, 4400, 0, &none);
                                         }),
                                         ""});
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getEquipList().size(), 2u);
    const std::size_t before = transport->transferCount();
    confirmMake(popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shownGrid() == nullptr; }));
    // Two reservations of a transfer recipe travel together, unlike equipment, where each make is
    // a request of its own.
    ASSERT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"transfer"}));
    const std::vector<platform::HttpTransfer> transfers = sent();
    const platform::HttpTransfer* request = nullptr;
    // Points into the local vector, which has to outlive the body read from it below. The last
    // match wins, and the check above has shown that there is just one.
    for (std::size_t k = before; k < transfers.size(); ++k)
        if (transfers[k].url.find("createUserMainMaterialItem") != std::string::npos) request = &transfers[k];
    ASSERT_NE(request, nullptr);
    const auto* body = flatbuffers::GetRoot<proto::proto_createUserMainMaterialItem>(request->body.data());
    EXPECT_EQ(body->item_index(), static_cast<std::uint32_t>(kGridTransferItem));
    // The recipe's yield times the pieces sent.
    EXPECT_EQ(body->count(), 4u);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_357");
    EXPECT_EQ(shownRows(rewards), 1);
    // Piece 20 was used up by the transfer, so it must be gone from the player state.
    EXPECT_EQ(UserInfo::getInstance().getEquip(20), nullptr);
    rewards->hidePopup();
}

TEST_F(ItemGridPopupTest, ARefusedMakeAddsNothingAndTheRunGoesOn) {
    InfoMaking* equipment = addEquipmentRecipe();
    // Four injected cores cover both makes of two, so no injection is needed, no core is owned,
    // and the run consists of makes alone.
    equipment->setDeliveredCoreCount(4);
    setGold(5000);
    UserInfo::getInstance().makingCheckMap = {{equipment, 2}};
    const support::ScriptedTransport::Reply refused{200, support::finishedBuffer([](auto& fbb) {
                                                        return proto::Createproto_createUserEquipmentReply(
                                                            fbb, 7, 0, 0, 0, 4, 0);
                                                    }),
                                                    ""};
    // The second reply leaves 2 cores, since the refused make used none and the second took two of
    // the four.
    transport->script(kGridMakeUrl, {refused, makeReply(901, 2)});
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    const std::size_t before = transport->transferCount();
    confirmMake(popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shownGrid() == nullptr; }));
    EXPECT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"make", "make"}));
    EXPECT_EQ(toastText(), "common_300");
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    // Two makes were asked for and one was refused, so a single row appears, for piece 901.
    EXPECT_EQ(shownRows(rewards), 1);
    EXPECT_TRUE(UserInfo::getInstance().makingCheckMap.empty());
    rewards->hidePopup();
}

TEST_F(ItemGridPopupTest, AnInjectionsAnswerLeadsStraightToTheMake) {
    InfoMaking* equipment = addEquipmentRecipe();
    ownFourCores();
    setGold(5000);
    UserInfo::getInstance().makingCheckMap = {{equipment, 1}};
    // Only the make is scripted, as the test hands over the injection's answer itself and no
    // injection request is expected.
    transport->script(kGridMakeUrl, makeReply(900, 0));
    ItemGridPopup* popup = openGrid();
    ASSERT_NE(popup, nullptr);
    // The reward popup is shared, so its list is emptied to keep entries collected earlier out of
    // this run.
    RewardPopup::shared()->clearList();
    const std::size_t before = transport->transferCount();
    // One core is still short of the make: a refused injection still leads to the make alone.
    popup->recvUpdateUserEquipmentCore(nullptr, equipment);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !craftRequestsFrom(before).empty(); }));
    support::settleMainThread();
    EXPECT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"make"}));
    EXPECT_NE(UserInfo::getInstance().getEquip(900), nullptr);
}

TEST_F(ItemGridPopupTest, HidingThePopupMidRunStillSendsEveryRequestAndKeepsTheReservations) {
    const std::size_t before = transport->transferCount();
    ItemGridPopup* popup = startTwoMakesAndHide();
    ASSERT_NE(popup, nullptr);
    // The grid was hidden at the start, so its closing cannot mark the end of the run; the count
    // of requests does, two for each of the two makes.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return craftRequestsFrom(before).size() == 4u; }));
    // The fourth request has only been sent at this point; settling lets its answer be applied
    // before piece 901 is looked up.
    support::settleMainThread();
    // The pieces the grid listed are the ones injected, popup or not.
    EXPECT_EQ(craftRequestsFrom(before), (std::vector<std::string>{"inject 10", "make", "inject 11 12", "make"}));
    EXPECT_NE(UserInfo::getInstance().getEquip(901), nullptr);
    // The map has one entry per recipe, so the two reserved makes of the same recipe count as 1.
    EXPECT_EQ(UserInfo::getInstance().makingCheckMap.size(), 1u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_NE(RewardPopup::shared(), nullptr);
    EXPECT_FALSE(RewardPopup::shared()->isVisible());
}

// A run's answers go to the popup that started it: a grid opened afresh meanwhile is left alone.
TEST_F(ItemGridPopupTest, ARunsAnswersLeaveAGridOpenedAfterItsOwnClosedAlone) {
    const std::size_t before = transport->transferCount();
    ItemGridPopup* popup = startTwoMakesAndHide();
    ASSERT_NE(popup, nullptr);
    // Opened before the test pumps the main thread, so the answers of the first run arrive while
    // this second grid is the one on screen.
    ItemGridPopup* newer = openGrid();
    ASSERT_NE(newer, nullptr);
    // Without two distinct popups the checks below could not tell the run's own grid from the
    // newer one.
    ASSERT_NE(newer, popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return craftRequestsFrom(before).size() == 4u; }));
    support::settleMainThread();
    EXPECT_TRUE(newer->isVisible());
    ASSERT_NE(RewardPopup::shared(), nullptr);
    EXPECT_FALSE(RewardPopup::shared()->isVisible()) << "the newer grid shows no result of a run it never made";
}

TEST_F(ItemGridPopupTest, TheShopBasketShowsItsGoodsAndConfirmsThroughTheShop) {
    StructReward gold;
    gold.type = 3;
    gold.index = 501;
    gold.count = 2;
    gold.priceType = 1;
    gold.price = 700;
    // Copies type and count from the first good and changes only the item and its price, so the
    // two differ in where the price is added up.
    StructReward gems = gold;
    gems.index = kGridSecondItem;
    gems.priceType = 2;
    gems.price = 40;
    openScene();
    // The first good is listed twice on purpose: the basket keeps duplicates as separate cells,
    // which gives three cells below.
    UserInfo::getInstance().selectedMakingMaterials = {gold, gems, gold};
    int confirmed = 0;
    ItemGridPopup* popup = TownIntergrateShopPopup::openBasket([&confirmed] { ++confirmed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shownGrid(), popup);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_408");
    // 700 x 2 entries = 1400. The count of 2 in each good does not multiply its price, and the
    // good with price type 2 goes into the other total with its 40.
    EXPECT_EQ(popup->getGoldTotal(), 1400);
    EXPECT_EQ(popup->getOtherTotal(), 40);
    EXPECT_FALSE(popup->getMakeButton()->isVisible());
    EXPECT_TRUE(popup->getBasketConfirmButton()->isVisible());
    EXPECT_TRUE(popup->getBasketCloseButton()->isVisible());
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getGrid()), 3);
    const platform::Node* confirm = popup->getBasketConfirmButton();
    const platform::Size size = confirm->getContentSize();
    // Taps the middle of the button in world coordinates, so the press takes the same route as a
    // player's touch and not a direct call of the handler.
    tap(confirm->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
    // The callback given to openBasket must run exactly once, and the basket closes with it.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(shownGrid(), nullptr);
}

}  // namespace
