// The board game mode of the event detail screen as the event list's tap opens it: the board's
// geometry, a throw's dice and walk, series of throws, free throws and free moves, and replies
// the screen must refuse or apply without it.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_event_marble.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "event_board_game_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/count_box.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

// The item a throw costs. The replies charge it as an entry of kind 3 with count 2, so the number
// a test gives the player decides how many throws are affordable.
constexpr int kDice = 415;
// The 123 is the user index that SetUp assigns. Both addresses stand without a query, because
// paths() cuts it off before they are compared.
constexpr const char* kRead = "http://game.test/v0/user/event/readZubBoardGameInfo/123";
constexpr const char* kThrow = "http://game.test/v0/user/event/executeZubBoardGame/123/0/0";

// What a read of the board answers. The fields follow the order state() passes them to the reply
// builder, so {5, 0, true} is a piece on slot 5, an empty pot and a pending free move. Reordering
// them would silently change the braced values in the tests.
struct BoardState {
    int slot = 1;
    unsigned pot = 0;
    bool freeMove = false;
    int counter = 0;
    bool freeThrow = false;
};

// One answer shape for both a throw and a free move. Result 127 with a destination on the ring is
// applied; the tests use other results, or a destination of 0 or 41, for replies the screen must
// turn down.
struct MoveAnswer {
    int result = 127;
    int dice1 = 1;
    int dice2 = 1;
    int destination = 3;
    // Entries are kind, index and count: {3, kDice, 2} takes two dice and {1, 1, 200} takes 200
    // gold.
    std::vector<proto::proto_boardGameEntry> charged;
    std::vector<proto::proto_boardGameEntry> gained;
    // The total of dice held after the reply, not a difference. A player holding 3 who is charged
    // 2 and told 9 ends with 9.
    unsigned diceItems = 0;
};

class EventBoardGameTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        // MakingTest is named directly here and again in TearDown, so the two calls stay a pair.
        MakingTest::SetUp();
        // The tests compare toasts and titles with these keys themselves, so a failed expectation
        // shows which text was chosen.
        setUpEventScreens({"common_1126", "common_988", "common_1154", "common_1047", "common_1048", "common_878",
                           "common_1078", "common_2392", "common_266", "common_1681", "common_68", "common_60"});
        // These formats carry a %d so that a test can check the number filled in as well as the
        // text picked.
        setText("str_mableevent_slottype6_2", "start %d");
        setText("str_mableevent_slottype1_2", "won %d");
        setText("str_mableevent_slottype3_2", "toll %d");
        setText("common_2395", "left %d");
        resources.writePng("res/ui/event/game_board_dice.png", 322, 337);
        for (const char* tile : {"res/ui/event/dice_edge_1.png", "res/ui/event/dice_edge_2.png", "res/ui/event/dice_edge_3.png",
                                 "res/ui/event/dice_edge_4.png", "res/ui/event/dice_column_1.png",
                                 "res/ui/event/dice_width_1.png", "res/ui/event/dice_width_3.png"})
            resources.writePng(tile, 26, 26);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 100, 100);
        resources.writePng("zub/white_pixel.png", 2, 2);
        resources.write("res/ui/effect/board_game.json", diceSkeleton());
        addItem(kDice, 0, 7);
        UserInfo::getInstance().setUserIdx(123);
        openScene();
    }
    void TearDown() override {
        // The table lists belong to a singleton that outlives a test. Left uncleared, the next
        // boardRows() would add a second row for every slot, and the mission of one test would
        // stay in the pass list of the others.
        GameManager::getInstance().events().marbleList.clear();
        GameManager::getInstance().passes().passList.clear();
        UserInfo::getInstance().setPassIdx(0);
        UserInfo::getInstance().setPassType(0);
        MakingTest::TearDown();
    }

    // The skeleton's timing is what the tests' stepSeconds() values are built on: a die lasts one
    // second with its hit at 0.5, and the free throw banner lasts 0.5. Each die entry ends in a
    // comma, which stays valid JSON because text_again closes the list.
    static std::string diceSkeleton() {
        std::string animations;
        for (int value = 1; value <= 6; ++value) {
            animations += R"({"name": "dice_)" + std::to_string(value) +
                          R"(", "duration": 1, "events": [{"name": "hit", "time": 0.5}]},)";
        }
        return R"({"animations": [)" + animations + R"( {"name": "text_again", "duration": 0.5}]})";
    }

    // Group 1's slots: kind 1 everywhere but the kinds given; slot 1 pays 50 gold.
    static void boardRows(const std::vector<std::pair<int, int>>& kinds = {}) {
        for (int slot = 1; slot <= EventDetailPopup::kMarbleSlots; ++slot) {
            auto* row = new InfoEventMarble();
            row->setGroupIdx(1);
            row->setSlotIdx(slot);
            row->setSlotType(1);
            // Slots not listed keep kind 1. If a slot is listed twice, the later pair wins.
            for (const auto& [at, kind] : kinds)
                if (at == slot) row->setSlotType(kind);
            row->setRewardType(1, 1);
            row->setRewardIdx(1, 1);
            // Gold by slot number, so a text shows which row it came from: slot 7 holds 70 and
            // slot 14 holds 140. Slot 1 breaks the pattern with 50, the number the start's toast
            // names.
            row->setRewardCount(1, slot == 1 ? 50 : 10 * slot);
            GameManager::getInstance().events().marbleList.adopt(row);
        }
    }

    static Reply state(const BoardState& board) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readZubBoardGameInfoReply(fbb, 1, board.slot, board.pot, board.freeMove,
                                                                        board.counter, board.freeThrow);
                }),
                ""};
    }
    static Reply move(const MoveAnswer& answer) {
        // The entry vectors are handed over by address and written into the buffer while it is
        // built, so a MoveAnswer made in the call's argument list lives long enough.
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_executeZubBoardGameReplyDirect(
                        fbb, answer.result, answer.dice1, answer.dice2, answer.destination, &answer.charged,
                        &answer.gained, answer.diceItems, nullptr);
                }),
                ""};
    }

    void settle() {
        // Replies are handled on the main thread, so it has to be pumped until the loading popup
        // goes before a test looks at what a reply did.
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    }
    // The board as the list's tap opens it, once its read has answered.
    EventDetailPopup* openBoard(const BoardState& board) {
        // The answer must be scripted before showPopup(), which starts the read.
        transport->script(kRead, state(board));
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(14));
        // The piece turning visible marks the read as applied. Waiting for the loading popup alone
        // could pass before the board is laid out.
        support::pumpMainThreadUntil([detail] { return detail->getMarblePiece()->isVisible(); });
        settle();
        // Drops the opening read, so that sent() and paths() begin with the requests a test causes
        // itself.
        transport->forgetTransfers();
        return detail;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> found;
        // For an address without a query, find() returns npos and substr() keeps the whole of it.
        for (const platform::HttpTransfer& transfer : sent()) found.push_back(transfer.url.substr(0, transfer.url.find('?')));
        return found;
    }
    static std::string animationOf(platform::SkeletonAnimation* skeleton) {
        // The dice and the banner play on track 1. With nothing on that track the result is an
        // empty string, so a comparison fails instead of dereferencing null.
        platform::TrackEntry* entry = skeleton->getCurrent(1);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
    static std::string title(const EventDetailPopup* detail) { return detail->getMarbleThrowButton()->label->getString(); }
};

TEST_F(EventBoardGameTest, TheRingPlacesAndLayersEverySlot) {
    // Slots run round a square with corners at 1, 11, 21 and 31. Neighbours are 26 apart along a
    // side and 33 or 34 apart next to a corner: slot 2 at x 265 less eight steps of 26 puts slot
    // 10 at 57, and 33 more reaches corner 11 at 24. The out-of-range 0 and 41 still yield a
    // position; 41 simply carries the last side on, from 65 to 39.
    const struct {
        int slot;
        float x;
        float y;
    } places[] = {{1, 298, 31},  {2, 265, 31},  {10, 57, 31},  {11, 24, 31},   {12, 24, 64},  {20, 24, 272},
                  {21, 24, 306}, {22, 57, 306}, {30, 265, 306}, {31, 298, 306}, {32, 298, 273}, {40, 298, 65},
                  {0, 317, 31},  {41, 298, 39}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.slot);
        EXPECT_EQ(EventDetailPopup::getMarbleSlotPosition(place.slot), platform::Vec2(place.x, place.y));
    }
    // Tiles with a smaller y are layered over those with a larger one. The side of slots 1 to 11
    // shares 10, slots 12 to 20 fall from 9 to 1, the side of 21 to 31 shares 0, and 32 to 40 rise
    // again from 1 to 9. Slot 15 is 21 - 15 = 6 and slot 35 is 35 - 31 = 4.
    const struct {
        int slot;
        int z;
    } layers[] = {{1, 10}, {5, 10}, {11, 10}, {12, 9}, {15, 6}, {20, 1}, {25, 0}, {31, 0}, {32, 1}, {35, 4}, {40, 9}};
    boardRows();
    EventDetailPopup* detail = openBoard({});
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.slot);
        EXPECT_EQ(EventDetailPopup::getMarbleSlotZOrder(layer.slot), layer.z);
        EXPECT_EQ(detail->getMarbleSlotButton(layer.slot)->getLocalZOrder(), layer.z);
    }
}

TEST_F(EventBoardGameTest, AThrowPlaysTheDiceAndWalksPastTheStartToItsSlot) {
    // The rows have to be in the table before openBoard(), since the screen builds its tiles from
    // them.
    boardRows();
    UserInfo::getInstance().setItem(kDice, 3);
    EventDetailPopup* detail = openBoard({38});
    // Slot 38 lies two steps of 26 before slot 40 on the last side: 65 + 52 = 117.
    EXPECT_EQ(detail->getMarblePiece()->getPosition(), platform::Vec2(298.0f, 117.0f));
    // The dice add up to 7 but the destination is only five slots on from 38. The walk must follow
    // the destination, and the dice are just for show.
    MoveAnswer answer{127, 3, 4, 3, {{3, kDice, 2}}, {{1, 1, 30}}, 9};
    transport->script(kThrow, move(answer));
    transport->script(kRead, state({3}));
    tapNode(detail->getMarbleThrowButton());
    support::pumpMainThreadUntil([detail] { return detail->getMarbleDice(1)->isVisible(); });
    // The board is not read again yet; that request waits until the walk has ended.
    EXPECT_EQ(paths(), std::vector<std::string>{kThrow});
    EXPECT_EQ(animationOf(detail->getMarbleDice(1)), "dice_3");
    EXPECT_EQ(animationOf(detail->getMarbleDice(2)), "dice_4");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kDice), 9u);
    // Two steps to slot 40 and three more to slot 3.
    EXPECT_EQ(detail->getMarbleMovePath().size(), 5u);
    // The screen takes over the new slot as soon as the reply is applied, while the piece itself
    // has yet to move.
    EXPECT_EQ(detail->getMarbleSlotIndex(), 3);

    // Just past the dice's hit at 0.5, which brings up the number of steps to walk.
    stepSeconds(0.55f);
    EXPECT_TRUE(detail->getMarbleStepLabel()->isVisible());
    EXPECT_EQ(detail->getMarbleStepLabel()->getString(), "5");
    // Die 1 ends: the walk starts, a step every quarter second through 39, 40, 1, 2 and 3.
    stepSeconds(0.5f);
    EXPECT_FALSE(detail->getMarbleDice(1)->isVisible());
    // Arriving on slot 1 says nothing; leaving it for slot 2 shows the start's toast.
    stepSeconds(0.6f);
    // After 0.6 seconds two quarter-second steps are done. The 0.2 that follow pass the third
    // one's end at 0.75, where the toast is due.
    EXPECT_NE(toastText(), "start 50");
    stepSeconds(0.2f);
    EXPECT_EQ(toastText(), "start 50");
    // Brings the walk to 1.4 seconds, past the 1.25 that five steps take.
    stepSeconds(0.6f);
    support::pumpMainThreadUntil([detail] { return detail->getMarbleSlotInfo()->isVisible(); });
    settle();
    EXPECT_EQ(detail->getMarblePiece()->getPosition(), platform::Vec2(239.0f, 31.0f));
    EXPECT_EQ(detail->getMarbleSlotInfoDesc()->getString(), "won 30");
    EXPECT_EQ(detail->getMarbleSlotInfoName()->getString(), "common_68");
    EXPECT_FALSE(detail->getMarbleStepLabel()->isVisible());
    EXPECT_EQ(paths(), (std::vector<std::string>{kThrow, kRead}));
    // A tap on the dimmed screen hides the overlay; closing with it shown hides it first and the
    // screen stays.
    tapNode(detail->getMarbleSlotInfo()->getChildByName("dim"));
    EXPECT_FALSE(detail->getMarbleSlotInfo()->isVisible());
    // Opened again by hand, because the tap above has already hidden the overlay that
    // onClick_Close() is to find.
    detail->showMarbleSlotInfo(false, 3);
    detail->onClick_Close(nullptr);
    EXPECT_FALSE(detail->getMarbleSlotInfo()->isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), detail);
}

TEST_F(EventBoardGameTest, TheDiceHeldDecideBetweenOneThrowTheChooserAndNone) {
    boardRows();
    // A throw costs two dice: one held disables the button, two enable it, and a free throw
    // enables it with none held and changes its title.
    const struct {
        unsigned held;
        bool freeThrow;
        bool enabled;
        const char* title;
    } looks[] = {{1, false, false, "common_266"}, {2, false, true, "common_266"}, {0, true, true, "common_1681"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.held);
        UserInfo::getInstance().setItem(kDice, look.held);
        BoardState board;
        board.freeThrow = look.freeThrow;
        EventDetailPopup* detail = openBoard(board);
        EXPECT_EQ(detail->getMarbleThrowButton()->isEnabled(), look.enabled);
        EXPECT_EQ(title(detail), look.title);
        if (look.freeThrow) {
            EXPECT_EQ(animationOf(detail->getMarbleDice(1)), "text_again");
            // Until the banner ends the button only plays its sound.
            detail->onClick_EventMarbleThrow(nullptr);
            EXPECT_TRUE(sent().empty());
            // Outlasts the banner's 0.5 seconds, after which the button may throw.
            stepSeconds(0.6f);
            EXPECT_FALSE(detail->getMarbleAnimationEnable());
            transport->script(kThrow, move({127, 2, 2, 5, {}, {}, 0}));
            transport->script(kRead, state({5}));
            detail->onClick_EventMarbleThrow(nullptr);
            support::pumpMainThreadUntil([this] { return !sent().empty(); });
            EXPECT_EQ(paths(), std::vector<std::string>{kThrow});
            // A free throw goes out directly and does not ask for a number of throws.
            EXPECT_EQ(GameSceneUI::getInstance()->getPopup("CountPopup"), nullptr);
            settle();
        }
        detail->removePopup();
    }
    // No throw affordable and none free: the button takes no tap. Dice spent elsewhere since the
    // last read leave the chooser at 0, and zero chosen sends nothing.
    UserInfo::getInstance().setItem(kDice, 1);
    // One die pays for no throw, so the button is disabled and the tap does nothing. The direct
    // call below gets past that state, which is how the handler can be reached with too few dice.
    EventDetailPopup* detail = openBoard({});
    tapNode(detail->getMarbleThrowButton());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("CountPopup"), nullptr);
    detail->onClick_EventMarbleThrow(nullptr);
    auto* chooser = dynamic_cast<CountPopup*>(GameSceneUI::getInstance()->getPopup("CountPopup"));
    // The cast gives null if no chooser opened, so the test must stop here before using it.
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getSliderMaximum(), 0);
    chooser->onClick_Confirm();
    settle();
    EXPECT_TRUE(sent().empty());
}

TEST_F(EventBoardGameTest, ThreeDiceThrowOnceAndSevenOpenTheChooserForASeriesWithOneSummary) {
    boardRows();
    // Three dice pay for one throw with one left over, and a single affordable throw needs no
    // chooser.
    UserInfo::getInstance().setItem(kDice, 3);
    EventDetailPopup* detail = openBoard({});
    transport->script(kThrow, move({127, 1, 1, 3, {{3, kDice, 2}}, {}, 1}));
    transport->script(kRead, state({3}));
    tapNode(detail->getMarbleThrowButton());
    support::pumpMainThreadUntil([this] { return !sent().empty(); });
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("CountPopup"), nullptr);
    EXPECT_EQ(paths(), std::vector<std::string>{kThrow});
    settle();
    // Covers the second of dice and the two steps from slot 1 to 3, so the throw is finished
    // before the screen is removed.
    stepSeconds(2.0f);
    settle();
    detail->removePopup();

    UserInfo::getInstance().setItem(kDice, 7);
    detail = openBoard({});
    tapNode(detail->getMarbleThrowButton());
    auto* chooser = dynamic_cast<CountPopup*>(GameSceneUI::getInstance()->getPopup("CountPopup"));
    ASSERT_NE(chooser, nullptr);
    // Seven dice at two a throw give three, with the remainder dropped.
    EXPECT_EQ(chooser->getSliderMaximum(), 3);
    EXPECT_TRUE(sent().empty());
    // The list answers the series' throws one after another, as does the list of reads below. The
    // dice totals go 5, 3, 1, the gold adds up to 40 + 90 = 130, and item 416 comes once with
    // count 0 and once with 2.
    transport->script(kThrow, std::vector<Reply>{move({127, 1, 2, 4, {{3, kDice, 2}}, {{1, 1, 40}, {3, 416, 0}}, 5}),
                                                 move({127, 2, 3, 9, {{3, kDice, 2}}, {{1, 1, 90}}, 3}),
                                                 move({127, 1, 1, 11, {{3, kDice, 2}}, {{3, 416, 2}}, 1})});
    transport->script(kRead, std::vector<Reply>{state({4}), state({9}), state({11})});
    chooser->setSliderValue(3);
    chooser->onClick_Confirm();
    // Each next throw goes out after the toast of the throws left.
    support::pumpMainThreadUntil([this] { return paths().size() >= 3; });
    EXPECT_EQ(toastText(), "left 2");
    support::pumpMainThreadUntil([this] { return paths().size() >= 5; });
    EXPECT_EQ(toastText(), "left 1");
    support::pumpMainThreadUntil([] { return RewardPopup::shared() != nullptr && RewardPopup::shared()->isVisible(); });
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{kThrow, kRead, kThrow, kRead, kThrow, kRead}));
    EXPECT_EQ(detail->getMarbleThrowCount(), 0);
    RewardPopup* summary = RewardPopup::shared();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->getTitle(), "common_2392");
    // The three throws' gains merged, the one of no count left out.
    std::vector<std::string> rows;
    for (const CellRewardList* row : summary->getRows()) {
        // Hidden rows are skipped, so only what the player would see is compared.
        if (row->isVisible())
            rows.push_back(std::to_string(row->getCell()->getRewardIndex()) + "x" + std::to_string(row->getCell()->getRewardCount()));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1x130", "416x2"}));
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kDice), 1u);
    // A series walks nothing and shows no landing overlay.
    EXPECT_FALSE(detail->getMarbleSlotInfo()->isVisible());
}

TEST_F(EventBoardGameTest, APendingFreeMoveHighlightsTheSlotsAndMovesOnlyToAConfirmedOne) {
    // Kind 2 is the free-move slot. The piece stands on one of them, and the other checks that
    // such a slot cannot be chosen as a target.
    boardRows({{5, 2}, {12, 2}});
    UserInfo::getInstance().setItem(kDice, 4);
    BoardState board{5, 0, true};
    EventDetailPopup* detail = openBoard(board);
    for (int slot = 1; slot <= EventDetailPopup::kMarbleSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(detail->getMarbleSlotButton(slot)->icon2->isVisible(), slot != 5 && slot != 12);
    }
    EXPECT_TRUE(detail->getMarbleSelectLabel()->isVisible());
    EXPECT_EQ(detail->getMarbleSlotType(), 2);
    // Four dice would pay for two throws, so it is the pending move that turns this tap into a
    // toast.
    tapNode(detail->getMarbleThrowButton());
    EXPECT_EQ(toastText(), "common_1126");
    EXPECT_TRUE(sent().empty());
    // Another free-move slot takes nothing.
    detail->onClick_EventMarbleTile(detail->getMarbleSlotButton(12));
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());

    // The address ends in the chosen slot.
    const std::string freeMove = "http://game.test/v0/user/event/freeZubBoardGame/123/10";
    // The first attempt is refused with 53 and its read leaves the move pending, which lets the
    // second attempt tap the same tile. The second read puts the piece on 10 with no move pending.
    transport->script(freeMove, std::vector<Reply>{move({53, 0, 0, 10}), move({127, 0, 0, 10, {}, {{1, 1, 100}}, 4})});
    transport->script(kRead, std::vector<Reply>{state(board), state({10})});
    // The toast expected in each round; the empty string marks the round that succeeds, where no
    // toast is checked.
    for (const char* shown : {"common_1047", ""}) {
        SCOPED_TRACE(shown);
        transport->forgetTransfers();
        detail->onClick_EventMarbleTile(detail->getMarbleSlotButton(10));
        EXPECT_EQ(support::shownAlertText(), "common_1048/common_878");
        // Tapping a tile only asks; the move is sent once the alert is confirmed.
        PopupManager::getInstance()->getAlertButtonYes()->runClickListener();
        // A refusal reads the board at once; a move reads it once the walk has ended.
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        // Slot 10 is five steps from slot 5, which at a quarter second each take 1.25 seconds.
        stepSeconds(1.5f);
        support::pumpMainThreadUntil([this] { return sent().size() >= 2; });
        settle();
        // Must stop the test here, as the next lines index the first two paths.
        ASSERT_GE(paths().size(), 2u);
        EXPECT_EQ(paths()[0], freeMove);
        EXPECT_EQ(paths()[1], kRead);
        if (*shown != '\0') { EXPECT_EQ(toastText(), shown); }
    }
    EXPECT_EQ(detail->getMarblePiece()->getPosition(), platform::Vec2(57.0f, 31.0f));
    EXPECT_FALSE(detail->getMarbleSelectLabel()->isVisible());
}

TEST_F(EventBoardGameTest, ARefusedOrOffBoardThrowToastsAndRefreshesWithoutWalking) {
    boardRows();
    // The first two rows succeed by their result but name a slot outside 1 to 40; the last two are
    // on the board but carry a refusing result. Of these, 6 has a toast of its own and the others
    // share the general one.
    const struct {
        int result;
        int destination;
        const char* toast;
    } failures[] = {{127, 41, "common_1154"}, {127, 0, "common_1154"}, {6, 3, "common_988"}, {9, 3, "common_1154"}};
    for (const auto& failure : failures) {
        // Joins both values into one number, such as 12741 for result 127 and slot 41, so each row
        // has its own trace.
        SCOPED_TRACE(failure.destination + 100 * failure.result);
        UserInfo::getInstance().setItem(kDice, 2);
        EventDetailPopup* detail = openBoard({38});
        // The reply carries a charge, a gain and a dice total of 0 on purpose: had any of it been
        // applied, the count of 2 checked below would not hold for the dice.
        transport->script(kThrow, move({failure.result, 3, 4, failure.destination, {{3, kDice, 2}}, {{1, 1, 30}}, 0}));
        transport->script(kRead, state({38}));
        tapNode(detail->getMarbleThrowButton());
        support::pumpMainThreadUntil([this] { return sent().size() >= 2; });
        settle();
        EXPECT_EQ(toastText(), failure.toast);
        EXPECT_EQ(paths(), (std::vector<std::string>{kThrow, kRead}));
        EXPECT_TRUE(detail->getMarbleMovePath().empty());
        EXPECT_FALSE(detail->getMarbleDice(1)->isVisible());
        EXPECT_FALSE(detail->getMarbleAnimationEnable());
        // Nothing of a refused reply reaches the player.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kDice), 2u);
        detail->removePopup();
    }
}

TEST_F(EventBoardGameTest, AThrowOrFreeMoveTheTransportGaveUpLeavesItsMessageAloneAndReadsTheBoardAgain) {
    // A free move can only be pending on a slot of kind 2, so slot 38 is made one for the second
    // round; the throw starts from slot 3.
    boardRows({{38, 2}});
    const std::string freeMove = "http://game.test/v0/user/event/freeZubBoardGame/123/10";
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free move" : "throw");
        UserInfo::getInstance().setItem(kDice, 2);
        BoardState board{free ? 38 : 3, 0, free};
        EventDetailPopup* detail = openBoard(board);
        const std::string sentTo = free ? freeMove : kThrow;
        transport->script(sentTo, givenUp());
        transport->script(kRead, state(board));
        if (free) {
            detail->onClick_EventMarbleTile(detail->getMarbleSlotButton(10));
            PopupManager::getInstance()->getAlertButtonYes()->runClickListener();
        } else {
            tapNode(detail->getMarbleThrowButton());
        }
        support::pumpMainThreadUntil([this] { return sent().size() >= 2; });
        settle();
        // The general failure toast must not come on top of the message the transport has already
        // shown.
        EXPECT_NE(toastText(), "common_1154");
        EXPECT_EQ(paths(), (std::vector<std::string>{sentTo, kRead}));
        EXPECT_FALSE(detail->getMarbleAnimationEnable());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        detail->removePopup();
    }
}

TEST_F(EventBoardGameTest, AThrowAnsweredAfterTheScreenClosedStillReachesThePlayer) {
    boardRows();
    UserInfo::getInstance().setItem(kDice, 6);
    setGold(500);
    // A season pass whose mission in progress counts board throws.
    auto* mission = new InfoPass();
    mission->setIdx(77);
    mission->setOrder(1);
    mission->setQuestType(1025);
    mission->setQuestCount(10);
    // The list takes the row over, and the pointer stays usable for the check at the end because
    // the list is cleared in TearDown.
    GameManager::getInstance().passes().passList.adopt(mission);
    UserInfo::getInstance().setPassIdx(77);
    UserInfo::getInstance().setPassType(1);
    EventDetailPopup* detail = openBoard({});
    transport->script(kThrow, move({127, 3, 4, 8, {{3, kDice, 2}, {1, 1, 200}}, {{3, 416, 3}}, 4}));
    // Sent directly and followed at once by hidePopup(), with no pumping in between, so the reply
    // finds the screen gone.
    detail->sendMarble({}, false);
    detail->hidePopup(false);
    EXPECT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), nullptr);
    // With no screen left to watch, the dice count itself signals that the reply was applied. It
    // drops from 6 to the reply's total of 4.
    support::pumpMainThreadUntil([] { return UserInfo::getInstance().getItemCount(kDice) == 4; });
    settle();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kDice), 4u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 300u);
    EXPECT_EQ(mission->getQuestCurrent(), 1);
    // A closed screen has no board to refresh, so no read follows the throw.
    EXPECT_EQ(paths(), std::vector<std::string>{kThrow});
}

TEST_F(EventBoardGameTest, AThrowToItsOwnSlotPlaysOddDiceAsOneAndOnlyRefreshes) {
    boardRows();
    UserInfo::getInstance().setItem(kDice, 2);
    EventDetailPopup* detail = openBoard({5});
    // Neither 0 nor 9 is a face of a die, and both fall back to dice_1. The destination is the
    // slot the piece is on, which leaves the path empty.
    transport->script(kThrow, move({127, 0, 9, 5, {}, {}, 0}));
    transport->script(kRead, state({5}));
    tapNode(detail->getMarbleThrowButton());
    support::pumpMainThreadUntil([detail] { return detail->getMarbleDice(1)->isVisible(); });
    EXPECT_EQ(animationOf(detail->getMarbleDice(1)), "dice_1");
    EXPECT_EQ(animationOf(detail->getMarbleDice(2)), "dice_1");
    EXPECT_TRUE(detail->getMarbleMovePath().empty());
    // Past the hit at 0.5, where a throw with steps to walk would show their number.
    stepSeconds(0.6f);
    EXPECT_FALSE(detail->getMarbleStepLabel()->isVisible());
    // Past the end of the dice at one second; with nothing to walk, the read follows directly.
    stepSeconds(0.5f);
    support::pumpMainThreadUntil([this] { return sent().size() >= 2; });
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{kThrow, kRead}));
    EXPECT_FALSE(detail->getMarbleSlotInfo()->isVisible());
    EXPECT_FALSE(detail->getMarbleAnimationEnable());
}

TEST_F(EventBoardGameTest, ALandingOnATollSlotNamesTheGoldItsThrowCharged) {
    boardRows({{3, 3}});
    UserInfo::getInstance().setItem(kDice, 2);
    setGold(500);
    EventDetailPopup* detail = openBoard({1});
    // Slot 3's row holds 30 and the dice charge is 2, so the 200 expected in the text can only
    // come from the gold entry of this reply.
    transport->script(kThrow, move({127, 1, 1, 3, {{3, kDice, 2}, {1, 1, 200}}, {}, 0}));
    transport->script(kRead, state({3}));
    tapNode(detail->getMarbleThrowButton());
    support::pumpMainThreadUntil([detail] { return detail->getMarbleDice(1)->isVisible(); });
    // The first step ends the dice and the second covers the walk of two quarter-second steps,
    // which starts only after them.
    stepSeconds(1.1f);
    stepSeconds(0.6f);
    support::pumpMainThreadUntil([detail] { return detail->getMarbleSlotInfo()->isVisible(); });
    settle();
    EXPECT_EQ(detail->getMarbleSlotInfoName()->getString(), "common_60");
    EXPECT_EQ(detail->getMarbleSlotInfoDesc()->getString(), "toll 200");
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 300u);
}

TEST_F(EventBoardGameTest, ASlotTheTableLacksKeepsTheStartTileAndShowsNothing) {
    auto& rows = GameManager::getInstance().events().marbleList;
    // Filled here instead of through boardRows(), which leaves no slot out. These rows have no
    // reward set.
    for (int slot = 1; slot <= EventDetailPopup::kMarbleSlots; ++slot) {
        if (slot == 17) continue;
        auto* row = new InfoEventMarble();
        row->setGroupIdx(1);
        row->setSlotIdx(slot);
        row->setSlotType(1);
        rows.adopt(row);
    }
    EventDetailPopup* detail = openBoard({});
    ZubNode::ZubSpriteButton* missing = detail->getMarbleSlotButton(17);
    // The button carries its table row as its user object, so a slot without a row has none.
    EXPECT_EQ(missing->getUserObject(), nullptr);
    // Only the end is compared, since the file name may carry the resource folder in front.
    EXPECT_TRUE(missing->sprite->getFileName().ends_with("res/ui/event/dice_edge_1.png")) << missing->sprite->getFileName();
    tapNode(missing);
    EXPECT_FALSE(detail->getMarbleSlotInfo()->isVisible());
    // The neighbour with a row does open the overlay, which shows that the tap on 17 failed for
    // want of a row and not because taps miss.
    tapNode(detail->getMarbleSlotButton(18));
    EXPECT_TRUE(detail->getMarbleSlotInfo()->isVisible());
}

TEST_F(EventBoardGameTest, SlotInformationShowsRewardsOrTheTileWithTheKindsNumber) {
    boardRows({{7, 3}, {9, 4}, {14, 5}});
    // The texts ending in _1 describe a tapped slot, while those ending in _2 from SetUp tell of a
    // landing.
    setText("str_mableevent_slottype3_1", "toll of %d");
    setText("str_mableevent_slottype4_1", "pot of %d");
    setText("str_mableevent_slottype5_1", "treasure %d");
    EventDetailPopup* detail = openBoard({1, 730});
    // Kinds 3 and 5 take their number from the row, 10 times the slot, while kind 4 shows the pot
    // of 730 from the read and not its row's 90. Kind 5 shows the rewards in place of the tile
    // picture.
    const struct {
        int slot;
        const char* desc;
        bool tile;
    } infos[] = {{7, "toll of 70", true}, {9, "pot of 730", true}, {14, "treasure 140", false}};
    for (const auto& info : infos) {
        SCOPED_TRACE(info.slot);
        tapNode(detail->getMarbleSlotButton(info.slot));
        ASSERT_TRUE(detail->getMarbleSlotInfo()->isVisible());
        EXPECT_EQ(detail->getMarbleSlotInfoDesc()->getString(), info.desc);
        EXPECT_EQ(detail->getMarbleSlotInfoImage()->isVisible(), info.tile);
        EXPECT_EQ(detail->getMarbleSlotInfoReward(1)->isVisible(), !info.tile);
        // Hidden before the next round, so that finding it visible there proves the next tap
        // opened it.
        detail->hideMarbleSlotInfo();
    }
    // The pot shows on the first jackpot slot while the pot holds gold.
    EXPECT_TRUE(detail->getMarbleSlotButton(9)->icon->isVisible());
}

}  // namespace
