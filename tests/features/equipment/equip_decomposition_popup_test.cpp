/*
 * Runs the equipment decomposition popup against scripted server replies and checks what it shows,
 * sends, grants and closes. The fixture seeds tables, two owned pieces, ten tickets and an
 * inventory of 100 slots; the tests then open the popup, read its cells or tap its price button.
 * For a full round, answerDecomp must register the reply before decompose taps and confirms,
 * because the animation starts with the reply, and the outcome appears once that animation has
 * ended. The player, the scene's popup list and the alert popup are shared by the cases of a test,
 * so table-driven tests hide what they opened before going on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "features/equipment/equip_decomposition_popup.h"
#include "features/equipment/equip_upgrade_fixture.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "reward_generated.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace equip_test {
namespace {

namespace decomp_proto = GameWeb::Document::Protocol::Definition;

constexpr int kTicket = EquipDecompositionPopup::kTicketItem;
constexpr int kCoreIndex = 1110201;
// Used both to register the scripted reply and to look up the requests made, so the two cannot
// drift apart.
constexpr const char* kDecompPath = "/v0/user/equipment/decomposition";

// Grade 9 yields two cores, 3 of the grade-7 and 1 of the grade-8 piece material and 2 equipment
// or 1 relic boxes, for 3 or 5 tickets. Piece 41 is a grade-9 weapon of sub type 2, piece 42 a
// grade-9 relic of sub type 13; both were made from core 1110201. The effect skeleton plays
// "decomposition" for 2 s.
class EquipDecompositionTest : public EquipUpgradeTest {
protected:
    // The base SetUp runs first because the steps below add to the resources, tables and player it
    // provides.
    void SetUp() override {
        EquipUpgradeTest::SetUp();
        Language::TextTable texts;
        // Each text is its own key, so an expectation such as "common_994|common_1257" names the
        // texts used and not their wording.
        for (const char* key : {"common_994", "common_1257", "common_1354", "common_296", "common_236", "common_1009",
                                "common_1255", "common_1254", "common_1678", "common_798", "common_1507",
                                "common_796", "common_1733", "common_1004"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        for (const char* image : {"zub/white_pixel.png", "res/ui/equip/equip_icon_flag_1.png", "res/ui/common/common_btn_info.png"})
            resources.writePng(image, 40, 40);
        // The decomposition animation lasts 2 s and has a sound event at 0.5 s, so a test can look
        // at the popup right after the reply while the effect is still playing.
        resources.write("res/ui/effect/spine_reinforce.json", R"({
            "bones": [{"name": "root"}, {"name": "icon"}, {"name": "text"}],
            "animations": [
              {"name": "animation", "duration": 2, "events": [{"name": "white", "time": 1}]},
              {"name": "option_change", "duration": 2, "events": [{"name": "end", "time": 1.5}]},
              {"name": "decomposition", "duration": 2,
               "events": [{"name": "sound", "time": 0.5, "string": "decomposition.mp3"}]}]})");
        // For a weapon the cells come out as the core, grade 7 x3, grade 8 x1, box x2 and one
        // empty cell, at 3 tickets. The relic differs in its box count of 1 and its price of 5,
        // which shows that the equip and relic columns are not mixed up.
        loadRow("equipment_grade", R"({"grade": 9, "r_order_count": 3, "r_gold": 1000, "rare_scroll": 2,
            "rare_scroll2": 0, "option_scroll": 1, "price": 0, "d_core_item_count": 2,
            "d_sub_item_grade1": 7, "d_sub_item_count1": 3, "d_sub_item_grade2": 8, "d_sub_item_count2": 1,
            "d_sub_item_grade3": 0, "d_sub_item_count3": 0, "d_equip_material_box_count": 2,
            "d_relic_material_box_count": 1, "d_equip_ticket": 3, "d_relic_ticket": 5})");
        addRecord(kCoreIndex, 3, 11, 2);
        addRecord(1020901, 1, 2, 9);
        addRecord(5130901, 5, 13, 9);
        // Links both pieces to core 1110201, the core expected in the first cell.
        for (int made : {1020901, 5130901}) loadRow("making", equipment_rows::making(5, made, kCoreIndex));
        for (int item : {kTicket, EquipDecompositionPopup::kEquipBoxItem, EquipDecompositionPopup::kEquipBoxItem + 1,
                         pieceItem(false, 7, 2), pieceItem(false, 8, 2), pieceItem(true, 7, 13), pieceItem(true, 8, 13)})
            loadItem(item);
        weapon = own(1020901, 41, 9);
        relic = own(5130901, 42, 9);
        // 80 + 20 gives 100 slots, the total behind the free-slot cases: 95 pieces leave five
        // free, 96 leave four.
        user().inventoryBase = 80;
        user().inventoryExtra = 20;
        // Ten tickets cover either price. The count also differs from those in the scripted
        // replies (4, 7 and 1), so a test can tell whether a reply's number was taken over.
        user().setItem(kTicket, 10);
    }
    // Puts the player values set in SetUp back to 0 before the base fixture takes down its own
    // state.
    void TearDown() override {
        user().inventoryBase = 0;
        user().inventoryExtra = 0;
        user().setItem(kTicket, 0);
        EquipUpgradeTest::TearDown();
    }

    // Takes the item id from GameManager instead of spelling it out, so the loaded items and the
    // expected cells use the same ids.
    static int pieceItem(bool relicRow, int grade, int subType) {
        return GameManager::GetEquipPieceIdx(relicRow, grade, static_cast<E_EQUIPMENTINDEX>(subType));
    }
    // The result is a plain pointer to a popup that leaves the scene when hidden. A test that
    // reads it after that must hold a RefPtr, as the two success tests do.
    static EquipDecompositionPopup* open(InfoEquip* shown) {
        EquipDecompositionPopup* popup = EquipDecompositionPopup::create(shown);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // Null both when no popup has that name and when the one found is of another type, since
    // dynamic_cast passes null through.
    static EquipDecompositionPopup* findPopup() {
        return dynamic_cast<EquipDecompositionPopup*>(GameSceneUI::getInstance()->getPopup(EquipDecompositionPopup::kName));
    }
    // What a cell displays, reduced to three numbers. In the expectations type 5 goes with the
    // core and type 3 with items, and {0, 0, 0} is an empty cell. The defaulted comparison lets
    // whole vectors be compared at once, so order and number of cells are checked too.
    struct Shown {
        int type;
        int index;
        int count;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownIn(const CellItem* cell) {
        const StructReward& reward = cell->getReward();
        return {reward.type, reward.index, reward.count};
    }

    using Resources = std::vector<flatbuffers::Offset<decomp_proto::proto_totalResourceInfo>>;
    static flatbuffers::Offset<decomp_proto::proto_totalResourceInfo> goods(flatbuffers::FlatBufferBuilder& fbb, int type,
                                                                           int index, int count) {
        // FlatBuffers does not allow a table to be started inside another, so the inner value is
        // finished first and then wrapped with its union type.
        const auto value = decomp_proto::Createproto_goodsResource(fbb, type, index, count);
        return decomp_proto::Createproto_totalResourceInfo(fbb, decomp_proto::proto_resourceValue::proto_goodsResource,
                                                          value.Union());
    }
    // A resource entry that is a piece of equipment; the refusal test uses it to let the reply
    // name a piece by its unique id.
    static flatbuffers::Offset<decomp_proto::proto_totalResourceInfo> namedPiece(flatbuffers::FlatBufferBuilder& fbb,
                                                                                std::uint32_t uniqueId) {
        const auto value = decomp_proto::Createproto_equipmentResource(fbb, 1020901, uniqueId, 9, 0);
        return decomp_proto::Createproto_totalResourceInfo(
            fbb, decomp_proto::proto_resourceValue::proto_equipmentResource, value.Union());
    }
    // Registers the reply to the decomposition request. The fill callback adds new pieces to the
    // first vector and resources to the second; tickets is the count the player has left after a
    // success, not the amount spent.
    template <class Fill>
    void answerDecomp(int result, std::uint32_t tickets, Fill fill) {
        // Captures by value because the builder runs when the request is served, after this
        // function has returned. For the same reason a fill callback should not hold references to
        // locals that may be gone by then.
        answer(kDecompPath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<decomp_proto::proto_userEquipmentInfo>> made;
            Resources paid;
            // Runs before the reply table is begun, as its nested tables and strings must already
            // be finished. A vector left empty is passed as offset 0, which leaves that field out
            // of the reply altogether.
            fill(fbb, made, paid);
            return decomp_proto::Createproto_decompositionUserEquipmentReply(
                fbb, result, tickets, made.empty() ? 0 : fbb.CreateVector(made), paid.empty() ? 0 : fbb.CreateVector(paid));
        });
    }
    // Decompose, confirm, and wait for the reply.
    void decompose(EquipDecompositionPopup* popup) {
        // Counted up front so that a test decomposing several times waits for its new request and
        // is not satisfied by an earlier one.
        const std::size_t before = requestsTo(kDecompPath).size();
        tap(popup->getPriceButton());
        pressAlertYes();
        // Seeing the request is not enough, as the reply comes later; the loading popup going away
        // marks that it was handled. A failed ASSERT here leaves this helper but not the calling
        // test.
        ASSERT_TRUE(until([&] {
            return requestsTo(kDecompPath).size() > before && !PopupManager::getInstance()->isLoadingPopup();
        }));
        // A step of zero length runs a frame without moving time on, so the animation is still at
        // its start when the caller looks.
        platform::Director::getInstance()->step(0.0f);
    }
    // Counts visible rows because the list may also hold hidden ones. The popup is used without a
    // null check, so callers assert first that it exists.
    static int visibleRewardRows() {
        int shown = 0;
        for (const CellRewardList* row : RewardPopup::shared()->getRows()) shown += row->isVisible() ? 1 : 0;
        return shown;
    }

    // Set in SetUp to pieces the player owns. Once a decomposition succeeds the player no longer
    // has the weapon, so the pointer is then good for comparing, not for reading through.
    InfoEquip* weapon = nullptr;
    InfoEquip* relic = nullptr;
};

TEST_F(EquipDecompositionTest, TheCellsShowWhatTheGradeYieldsAndThePriceInTickets) {
    // The core's own count is 0 in its cell; the amount appears in the separate flag label, "x2"
    // for this grade.
    const struct {
        const char* what;
        bool relicPiece;
        std::vector<Shown> yields;
        Shown ticket;
        const char* price;
    } cases[] = {
        {"a weapon of sub type 2",
         false,
         {{5, kCoreIndex, 0}, {3, pieceItem(false, 7, 2), 3}, {3, pieceItem(false, 8, 2), 1}, {3, 32002, 2}, {0, 0, 0}},
         {3, kTicket, 3},
         "3"},
        {"a relic of sub type 13",
         true,
         {{5, kCoreIndex, 0}, {3, pieceItem(true, 7, 13), 3}, {3, pieceItem(true, 8, 13), 1}, {3, 32003, 1}, {0, 0, 0}},
         {3, kTicket, 5},
         "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EquipDecompositionPopup* popup = open(c.relicPiece ? relic : weapon);
        std::vector<Shown> yields;
        for (int i = 0; i < EquipDecompositionPopup::kYieldCells; ++i) yields.push_back(shownIn(popup->getYieldCell(i)));
        EXPECT_EQ(yields, c.yields);
        EXPECT_EQ(shownIn(popup->getTicketCell()), c.ticket);
        // Asserted rather than expected, since the next line reads through the pointer.
        ASSERT_NE(popup->getPriceButton()->label2, nullptr);
        EXPECT_EQ(popup->getPriceButton()->label2->getString(), c.price);
        ASSERT_NE(popup->getCoreFlagLabel(), nullptr);
        EXPECT_EQ(popup->getCoreFlagLabel()->getString(), "x2");
        EXPECT_TRUE(popup->getCoreFlag()->isVisible());
        popup->hidePopup();
        EXPECT_EQ(findPopup(), nullptr) << "the popup goes with its hide";
    }
}

// Grade 7 yields one piece material and the box after the core; grade 10 three materials, then the
// box in the last cell. One core shows no count flag.
TEST_F(EquipDecompositionTest, TheGradeDecidesHowManyMaterialCellsComeBeforeTheBox) {
    // This row also fills in a second material, grade 6 with count 9, yet the expected cells hold
    // just the first. The number of material cells therefore follows the piece's grade and not
    // which columns are filled.
    loadRow("equipment_grade", R"({"grade": 7, "r_order_count": 3, "r_gold": 1000, "rare_scroll": 2,
        "rare_scroll2": 0, "option_scroll": 1, "price": 0, "d_core_item_count": 1,
        "d_sub_item_grade1": 5, "d_sub_item_count1": 4, "d_sub_item_grade2": 6, "d_sub_item_count2": 9,
        "d_sub_item_grade3": 0, "d_sub_item_count3": 0, "d_equip_material_box_count": 1,
        "d_relic_material_box_count": 1, "d_equip_ticket": 2, "d_relic_ticket": 2})");
    // Three materials fill the row completely: core, grades 7, 8 and 9, then the box make five
    // cells with none left empty.
    loadRow("equipment_grade", R"({"grade": 10, "r_order_count": 3, "r_gold": 1000, "rare_scroll": 2,
        "rare_scroll2": 0, "option_scroll": 1, "price": 0, "d_core_item_count": 3,
        "d_sub_item_grade1": 7, "d_sub_item_count1": 2, "d_sub_item_grade2": 8, "d_sub_item_count2": 2,
        "d_sub_item_grade3": 9, "d_sub_item_count3": 1, "d_equip_material_box_count": 3,
        "d_relic_material_box_count": 2, "d_equip_ticket": 6, "d_relic_ticket": 8})");
    addRecord(1020701, 1, 2, 7);
    addRecord(1021001, 1, 2, 10);
    for (int made : {1020701, 1021001}) loadRow("making", equipment_rows::making(5, made, kCoreIndex));
    // The grade 7 and 8 materials come from SetUp, so just the additional ones are loaded here.
    for (int item : {pieceItem(false, 5, 2), pieceItem(false, 6, 2), pieceItem(false, 9, 2)}) loadItem(item);
    const Shown core{5, kCoreIndex, 0};
    const Shown empty{0, 0, 0};
    const struct {
        int index;
        std::uint32_t uniqueId;
        int grade;
        std::vector<Shown> yields;
        // Null means that no flag may exist, which is the case for a core count of 1.
        const char* flag;
    } cases[] = {
        {1020701, 51, 7, {core, {3, pieceItem(false, 5, 2), 4}, {3, 32002, 1}, empty, empty}, nullptr},
        {1021001, 52, 10,
         {core, {3, pieceItem(false, 7, 2), 2}, {3, pieceItem(false, 8, 2), 2}, {3, pieceItem(false, 9, 2), 1},
          {3, 32002, 3}},
         "x3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EquipDecompositionPopup* popup = open(own(c.index, c.uniqueId, c.grade));
        std::vector<Shown> yields;
        for (int i = 0; i < EquipDecompositionPopup::kYieldCells; ++i) yields.push_back(shownIn(popup->getYieldCell(i)));
        EXPECT_EQ(yields, c.yields);
        if (c.flag) {
            ASSERT_NE(popup->getCoreFlagLabel(), nullptr);
            EXPECT_EQ(popup->getCoreFlagLabel()->getString(), c.flag);
        } else {
            // For a single core the flag is not created at all, as opposed to being created and
            // hidden.
            EXPECT_EQ(popup->getCoreFlag(), nullptr);
        }
        popup->hidePopup();
    }
}

// Checks both limits from either side: 2 tickets fail against a price of 3 while 3 pass, and 4
// free slots of 100 fail while 5 pass. Passing shows as the confirmation question, common_1354.
TEST_F(EquipDecompositionTest, TicketsAndInventoryRoomAreCheckedBeforeTheConfirmation) {
    const struct {
        const char* what;
        int tickets;
        int outsideStorage;
        const char* alert;
    } cases[] = {
        {"two tickets for a price of three", 2, 2, "common_994|common_1257"},
        {"exactly the price, five free slots", 3, 95, "common_994|common_1354"},
        {"four free slots", 3, 96, "common_994|common_296"},
    };
    // Starts well above 41 and 42 so that the filler pieces do not clash with the fixture's. The
    // loop below adds pieces and never removes them, so the cases must stay in ascending order of
    // outsideStorage: 2, 95, 96.
    std::uint32_t nextId = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user().setItem(kTicket, static_cast<std::uint32_t>(c.tickets));
        while (user().getInventoryCount() < c.outsideStorage) own(1020901, nextId++, 3);
        EquipDecompositionPopup* popup = open(weapon);
        tap(popup->getPriceButton());
        EXPECT_EQ(alertText(), c.alert);
        // Closes the alert without answering it, so even the case that reaches the confirmation
        // sends nothing.
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
        settle();
    }
    EXPECT_TRUE(requestsTo(kDecompPath).empty());
}

TEST_F(EquipDecompositionTest, ASuccessGivesThePiecesAndResourcesThenShowsThemOnceTheAnimationEnds) {
    // 127 is the result that the popup treats as success here; the refusal test uses other codes.
    answerDecomp(127, 4, [](flatbuffers::FlatBufferBuilder& fbb, auto& made, Resources& paid) {
        for (std::uint32_t uniqueId : {9001u, 9002u})
            made.push_back(decomp_proto::Createproto_userEquipmentInfo(fbb, kCoreIndex, uniqueId, 2, 0, 0, 0,
                                                                       fbb.CreateString(R"({"socket1":0,"socket2":0})")));
        paid.push_back(goods(fbb, 3, pieceItem(false, 7, 2), 3));
        paid.push_back(goods(fbb, 3, 32002, 2));
    });
    // The piece's view and the transform menu are opened beneath the popup because the finish step
    // is expected to close them as well.
    popup().showPopup(weapon, nullptr, EquipPopup::VIEW_FULL, 0);
    EquipTransformListPopup* menu = EquipTransformListPopup::create(weapon);
    GameSceneUI::getInstance()->addPopup(menu, true);
    EquipDecompositionPopup* decomposition = open(weapon);
    // Keeps the popup alive past its own hide, so that its state can still be read after the
    // finish step.
    const platform::RefPtr<EquipDecompositionPopup> held(decomposition);
    std::mutex logged;
    std::vector<std::string> lines;
    // The sink may be called from a thread other than the test's, hence the lock. It refers to the
    // two locals above and so must be removed before they go out of scope.
    platform::Log::setSink([&](const platform::LogLine& line) {
        const std::lock_guard lock(logged);
        lines.push_back(line.text);
    });
    decompose(decomposition);
    // Removed before the lines are read, as the count below does not take the lock.
    platform::Log::setSink({});
    // One test of the condition for the whole reply, although two pieces arrive with it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "portrait condition 10035 re-tested with 0, 0"), 1);

    const auto requests = requestsTo(kDecompPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto& body = bodyOf<decomp_proto::proto_decompositionUserEquipment>(requests[0]);
    ASSERT_NE(body.unique_ids(), nullptr);
    EXPECT_EQ(std::vector<std::uint32_t>(body.unique_ids()->begin(), body.unique_ids()->end()),
              (std::vector<std::uint32_t>{41}));
    for (std::uint32_t uniqueId : {9001u, 9002u}) {
        ASSERT_TRUE(user().isHaveEquip(uniqueId)) << uniqueId;
        EXPECT_TRUE(user().getEquip(uniqueId)->getNew()) << uniqueId;
    }
    EXPECT_FALSE(user().isHaveEquip(41));
    // The reply's 4 is taken as it stands; subtracting the price locally would give 10 - 3 = 7.
    EXPECT_EQ(user().getItemCount(kTicket), 4u);
    EXPECT_EQ(user().getItemCount(pieceItem(false, 7, 2)), 3u);
    EXPECT_EQ(decomposition->getEquip(), weapon) << "the popup holds the piece until its finish step";

    // The effect plays on track 1, so asking for another track would not find it.
    platform::TrackEntry* playing = decomposition->getSkeleton()->getCurrent(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getAnimationName(), "decomposition");
    EXPECT_TRUE(decomposition->getEffectLayer()->isVisible());
    // The layer's tag carries the reply's result code while the animation runs.
    EXPECT_EQ(decomposition->getEffectLayer()->getTag(), 127);
    playEffect();
    EXPECT_FALSE(decomposition->getEffectLayer()->isVisible());
    // The loading popup covers the short gap between the end of the animation and the finish step.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(decomposition->isVisible()) << "the finish waits 0.2 s";

    // 0.25 s is just past the 0.2 s wait, so the finish step has run by the time of the checks
    // below.
    pass(0.25f);
    EXPECT_EQ(findPopup(), nullptr);
    EXPECT_EQ(decomposition->getEquip(), nullptr);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipTransformListPopup::kName), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_1255");
    EXPECT_EQ(visibleRewardRows(), 4) << "the two pieces and the two resources, nothing earlier";
    rewards->hidePopup();
}

// With no new pieces the reply lacks that field entirely, and the rest must still be applied: the
// piece goes, the tickets become 7 and the box item is granted.
TEST_F(EquipDecompositionTest, ASuccessWithoutNewPiecesStillTakesThePieceAndGrantsTheResources) {
    answerDecomp(127, 7, [](flatbuffers::FlatBufferBuilder& fbb, auto&, Resources& paid) {
        paid.push_back(goods(fbb, 3, 32002, 2));
    });
    EquipDecompositionPopup* popup = open(weapon);
    const platform::RefPtr<EquipDecompositionPopup> held(popup);
    // Taken before the request, so that the check for one piece fewer covers the removal and also
    // that nothing was added.
    const std::size_t before = user().getEquip().size();
    decompose(popup);
    EXPECT_FALSE(user().isHaveEquip(41));
    EXPECT_EQ(user().getEquip().size(), before - 1);
    EXPECT_EQ(user().getItemCount(kTicket), 7u);
    EXPECT_EQ(user().getItemCount(32002), 2u);
    playEffect();
    pass(0.25f);
    EXPECT_EQ(findPopup(), nullptr);
    ASSERT_NE(RewardPopup::shared(), nullptr);
    EXPECT_EQ(visibleRewardRows(), 1);
    RewardPopup::shared()->hidePopup();
}

TEST_F(EquipDecompositionTest, ARefusalAnimatesThenTellsWhyAndLeavesThePlayerStateAsItWas) {
    const struct {
        const char* what;
        int result;
        bool named;
        // Null skips the immediate toast check, while an empty string demands that there be no
        // toast.
        const char* toast;
        const char* alertAfter;
        // The read expected after the animation, or null where none is looked for. Its path ends
        // in 777, the unique id of the piece named in the reply.
        const char* deckRead;
    } cases[] = {
        {"worn, named by the reply", 108, true, nullptr, "", "/v1/user/hero/readUserHeroEquipmentSlotInfo/123/777"},
        {"worn, not named", 108, false, "common_236", "", nullptr},
        {"too few tickets", 6, false, "", "common_994|common_1257", nullptr},
        {"an unknown result", 3, false, "", "common_994|common_1009", nullptr},
    };
    // One scripted answer for the deck read, registered before the loop so that it is ready when
    // the first case asks for it.
    support::ScriptedReply deck;
    deck.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return decomp_proto::Createproto_heroEquipmentSlotInfo(fbb, 777, 1, 101);
    });
    server.route("GET", "/v1/user/hero/readUserHeroEquipmentSlotInfo/123/777", deck);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool named = c.named;
        // The reply offers a ticket count of 1, yet the player must still have 10 afterwards: a
        // refusal's count is not applied.
        answerDecomp(c.result, 1, [named](flatbuffers::FlatBufferBuilder& fbb, auto&, Resources& paid) {
            if (named) paid.push_back(namedPiece(fbb, 777));
        });
        EquipDecompositionPopup* popup = open(weapon);
        decompose(popup);
        // The named case's toast comes with the deck read's reply, whenever that lands.
        if (c.toast) {
            EXPECT_EQ(toastText(), c.toast);
        }
        EXPECT_TRUE(popup->getEffectLayer()->isVisible()) << "every result animates";
        // The reason is held back while the effect plays; the same alert is checked again after it
        // has ended.
        EXPECT_EQ(alertText(), "");
        // A touch runs the animation to its end at once.
        tap(popup->getPanel());
        // A single frame is far shorter than the 2 s animation, so the layer can be hidden by now
        // just because of the touch.
        platform::Director::getInstance()->step(1.0f / 60.0f);
        EXPECT_FALSE(popup->getEffectLayer()->isVisible());
        EXPECT_EQ(alertText(), c.alertAfter);
        // Polled because the read is sent asynchronously and may not have been recorded yet.
        if (c.deckRead) {
            ASSERT_TRUE(until([&] { return !requestsTo(c.deckRead).empty(); }));
        }
        EXPECT_TRUE(user().isHaveEquip(41));
        EXPECT_EQ(user().getItemCount(kTicket), 10u);
        EXPECT_EQ(findPopup(), popup) << "the popup stays open for another try";
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
        settle();
    }
}

// The piece's cell is the player's own piece: a piece not yet looked at carries its new mark.
TEST_F(EquipDecompositionTest, ThePieceCellShowsWhetherThePieceIsNew) {
    resources.writePng("res/ui/common/common_alarm.png", 10, 10);
    // A std::function because the lambda has to call itself by name. It searches depth first below
    // the given node, not testing that node itself, and looks at the sprite's own visible flag
    // without regard to its parents'.
    const std::function<bool(const platform::Node*)> marked = [&](const platform::Node* node) {
        for (const platform::Node* child : node->getChildren()) {
            const auto* sprite = dynamic_cast<const platform::Sprite*>(child);
            if (sprite && sprite->isVisible() && sprite->getFileName() == "res/ui/common/common_alarm.png") return true;
            if (marked(child)) return true;
        }
        return false;
    };
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "new" : "seen");
        // Set before opening, so the cell is built from the state under test.
        weapon->setNew(fresh);
        EquipDecompositionPopup* popup = open(weapon);
        EXPECT_EQ(marked(popup->getEquipCell()), fresh);
        popup->hidePopup();
    }
}

TEST_F(EquipDecompositionTest, TheInfoPanelIsBuiltOnceAndHiddenByATouch) {
    EquipDecompositionPopup* popup = open(weapon);
    // The panel does not exist until the info button is first touched.
    EXPECT_EQ(popup->getInfoPanel(), nullptr);
    // Clears the sound first, so that the check after the tap can be met by that tap alone; the
    // same is done again before the panel is touched.
    SoundManager::SoundUnload("sound/ui/ui_button.mp3");
    tap(popup->getPanel()->getChildByName("INFO"));
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3")) << "the info button";
    platform::Node* panel = popup->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    SoundManager::SoundUnload("sound/ui/ui_button.mp3");
    tap(panel);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3")) << "the panel";
    EXPECT_FALSE(panel->isVisible());
    // Showing it again must bring back the same node, which the pointer comparison proves, instead
    // of building a second panel.
    popup->showEquipDecomInfo();
    EXPECT_EQ(popup->getInfoPanel(), panel);
    EXPECT_TRUE(panel->isVisible());
    popup->hidePopup();
}

}  // namespace
}  // namespace equip_test
