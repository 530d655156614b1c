// The bingo window as the event list opens it: each board state drawn from the read's reply through
// the message frame (plates, reroll buttons, line rewards, waiting panel), and its moves sent as a
// player taps them.
#include "features/event/bingo_event_popup.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event/event_screen_fixture.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using BingoReply = support::ScriptedTransport::Reply;

// The 123 that ends the read and roll paths is the player idx SetUp stores in UserInfo, so the two
// must change together. The select and reward paths end without one; the cases read the cell or
// the quest out of those request bodies instead.
constexpr const char* kBingoServer = "http://game.test/";
constexpr const char* kBingoRead = "v0/user/event/readBingoGameEvent/123";
constexpr const char* kBingoRoll = "v0/user/event/randomRollingBingoGameEvent/123";
constexpr const char* kBingoSelect = "v0/user/event/selectBingoGameEvent";
constexpr const char* kBingoReward = "v0/user/event/rewardBingoGameEvent";

// What a bingo board reply carries; `cleared` counts cleared cells from the first plate.
struct BingoBoard {
    // The cases use 1 for a board ready to roll, 2 for a rolled cell awaiting its confirmation, 3
    // for a running mission and 4 for the waiting panel. Defaults describe a fresh board, so a
    // case sets only what differs.
    std::uint8_t board = 1;
    std::uint16_t rolls = 0;
    std::uint16_t cell = 0;
    std::uint16_t lines = 0;
    bool finished = false;
    int cleared = 0;
    // Left empty, it reaches the reply as a null pointer, which leaves the field out of the table.
    std::optional<proto::proto_eventQuestInfo> selected;
    std::vector<proto::proto_eventQuestInfo> lineQuests;
    std::uint32_t secondsLeft = 0;
};

// Turns the plain struct into the table that the read, roll, select and reward replies all carry,
// so one board description can serve any of them.
flatbuffers::Offset<proto::proto_bingoGameInfo> bingoTable(flatbuffers::FlatBufferBuilder& fbb, const BingoBoard& board) {
    std::vector<proto::proto_miniMapInfo> cells;
    for (int element = 0; element < BingoEventPopup::kPlates; ++element) {
        // The list runs from the last plate to the first: with 16 plates, element 0 is plate 15
        // under cell number 16 and element 15 is plate 0 under number 1. With cleared = 1 the only
        // true flag therefore sits in the final element.
        const int plate = BingoEventPopup::kPlates - 1 - element;
        cells.emplace_back(plate + 1, plate < board.cleared);
    }
    // FlatBuffers does not allow a vector to be built while a table is open, so both lists are
    // finished here and only their offsets go into the table.
    const auto cellList = fbb.CreateVectorOfStructs(cells);
    const auto lineList = fbb.CreateVectorOfStructs(board.lineQuests);
    return proto::Createproto_bingoGameInfo(fbb, board.board, board.rolls, board.cell, board.lines, board.finished, cellList,
                                            board.selected ? &*board.selected : nullptr, lineList, board.secondsLeft);
}

// A rolled cell waiting for its confirmation after that many rolls of the round.
BingoBoard rolledOn(std::uint16_t cell, std::uint16_t rolls) {
    BingoBoard board;
    board.board = 2;
    board.rolls = rolls;
    // Cell numbers start at 1 and plates at 0, so cell 4 is drawn on plate 3.
    board.cell = cell;
    return board;
}

// The read's reply holds nothing but the board table, whereas the replies to a roll, a
// confirmation and a claim put a result code in front of it.
BingoReply readReply(const BingoBoard& board) {
    return {200, support::finishedBuffer([&board](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readBingoGameEventReply(fbb, bingoTable(fbb, board));
            }),
            ""};
}

// Gives each case a player, prices, texts and quests, then lets it script a server reply, open the
// window and pump the main thread until the reply has been handled. A reply has to be scripted
// before the action that requests it.
class BingoEventPopupTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        EventScreenTest::SetUp();
        setUpEventScreens({"common_994", "common_3042", "common_3041", "common_3038", "common_1161",
                           "common_755", "common_869", "common_3040", "common_3037"});
        // The countdown text is built in two layers: this format takes the hours and minutes as
        // 64-bit values, and its result fills the %s of the text below.
        setText("common_114", "%lldh %lldm");
        setText("common_3043", "Next %s");
        setText("line_%d", "Line %d");
        setText("mission_%d", "Mission %d");
        for (const char* image : {"res/ui/event/bingo_plate_1.png", "res/ui/event/bingo_plate_2.png",
                                  "res/ui/common/common_icon_skill_select.png", "res/ui/common/common_arrow_1.png"})
            resources.writePng(image, 60, 60);
        // Three rerolls are free in a round; after that the price starts from 100 and grows by 50
        // with each further roll.
        GameManager::SetSettingValue(E_SETTING::BINGO_RESPAWN_COUNT, 3.0f);
        GameManager::SetSettingValue(E_SETTING::BINGO_RESPAWN_GEM, 100.0f);
        GameManager::SetSettingValue(E_SETTING::BINGO_RESPAWN_INCREMENT, 50.0f);
        // Category 1 holds the line quests and category 2 the missions a rolled cell can carry. A
        // reply names its quests by these idx values, so a case that uses another one has to add
        // it first.
        for (int idx : {5101, 5102, 5103}) addQuest(idx, 1, "line_%d");
        addQuest(5111, 2, "mission_%d");
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(123);
        // The shuffle, once a run, is left out of these cases.
        user.setBingoShuffle(false);
    }

    void TearDown() override {
        // UserInfo and the settings outlive the fixture, so whatever a case or a reply wrote is
        // put back here; otherwise the next test would start with this one's board state, mission
        // or prices.
        UserInfo& user = UserInfo::getInstance();
        user.setBingoShuffle(true);
        user.setBingoBoadType(0);
        user.setBingoSelectIdx(0);
        user.setBingoLeftTime(0.0);
        user.setBingoRewardAble(false);
        user.setUserIdx(0);
        for (E_SETTING setting : {E_SETTING::BINGO_RESPAWN_COUNT, E_SETTING::BINGO_RESPAWN_GEM, E_SETTING::BINGO_RESPAWN_INCREMENT})
            GameManager::SetSettingValue(setting, 0.0f);
        EventScreenTest::TearDown();
    }

    static void addQuest(int idx, int category, const char* title) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(51);
        quest->setIdx(idx);
        quest->setCategory(category);
        quest->setTitle(title);
        // The count comes from the last digit, so 5101 and 5111 get 2 and 5112 gets 3. The cases
        // lean on this to tell the table's count from the one a reply brings.
        quest->setQuestCount(idx % 10 + 1);
        quest->setRewardType(2);
        quest->setRewardCount(10);
        // The list adopts the raw pointer, so nothing in this fixture deletes the quest.
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    }

    // The reply is scripted first because the window sends its read as it opens. The window is
    // then looked up by name in the scene, and the result is null if it is not there, which is why
    // callers assert on it before going on. A scene left by an earlier open in the same test is
    // used again.
    BingoEventPopup* open(const BingoBoard& board) {
        transport->script(std::string(kBingoServer) + kBingoRead, readReply(board));
        if (GameSceneUI::getInstance() == nullptr) openScene();
        GameSceneUI::getInstance()->addPopup(BingoEventPopup::create(), true);
        settle();
        return dynamic_cast<BingoEventPopup*>(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName));
    }

    template <class Make>
    void script(const char* path, Make make) {
        // The buffer is built while this argument is evaluated, so make runs before script returns
        // and may capture the caller's locals by reference.
        transport->script(std::string(kBingoServer) + path, {200, support::finishedBuffer(make), ""});
    }

    // Replies are handled on the main thread, so nothing a request brings shows until the queue is
    // pumped. The wait ends once the loading cover is down, which is at once if no request raised
    // it. The scene step is kept short: the countdown case expects its label to be still empty
    // after open().
    static void settle() {
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        stepSeconds(0.05f);
    }


    std::vector<platform::HttpTransfer> sentTo(const char* path) const {
        std::vector<platform::HttpTransfer> found;
        // Matching by prefix accepts a request that has more after the path. The transfers are
        // copied in the order sent, so a caller can decode a body from its own list, whatever the
        // transport does afterwards.
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(std::string(kBingoServer) + path, 0) == 0) found.push_back(transfer);
        return found;
    }
};

TEST_F(BingoEventPopupTest, TheLastCellOfTheListIsTheFirstPlateAndTheLastUnclearedCellStopsRerolls) {
    BingoBoard board;
    board.board = 2;
    board.rolls = 1;
    board.cell = 16;
    board.cleared = 1;
    BingoEventPopup* popup = open(board);
    ASSERT_NE(popup, nullptr);
    // Only the final list element was flagged as cleared, so seeing the second image on plate 0
    // and the first on plate 1 proves that the window reads the list from its end.
    EXPECT_EQ(popup->getPlate(0)->getFileName(), "res/ui/event/bingo_plate_2.png");
    EXPECT_EQ(popup->getPlate(1)->getFileName(), "res/ui/event/bingo_plate_1.png");
    EXPECT_FALSE(popup->isLastCell());
    // The arrow stands over the rolled plate, the last one.
    EXPECT_TRUE(popup->getArrow()->isVisible());
    EXPECT_FLOAT_EQ(popup->getArrow()->getPositionX(), popup->getPlate(15)->getPositionX());
    EXPECT_TRUE(popup->getPlate(15)->getChildByName("SELECT")->isVisible());

    popup->hidePopup();
    // With 15 of 16 cleared, the rolled cell 16 is the only one left and a reroll could land
    // nowhere else. One roll is still within the free allowance, so the free button is the one
    // shown, but disabled.
    board.cleared = 15;
    popup = open(board);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isLastCell());
    EXPECT_TRUE(popup->getFreeReselectButton()->isVisible());
    EXPECT_FALSE(popup->getFreeReselectButton()->isEnabled());
    EXPECT_FALSE(popup->getPaidReselectButton()->isVisible());
}

// A read whose reply fails its check draws nothing and takes the cover down.
TEST_F(BingoEventPopupTest, AReadThatFailsItsCheckLowersTheCover) {
    const std::string good = readReply(BingoBoard{}).body;
    // The status stays 200 and only the body is cut in half, so the failure can come from the
    // buffer check alone and not from the transport.
    transport->script(std::string(kBingoServer) + kBingoRead, {200, good.substr(0, good.size() / 2), ""});
    if (GameSceneUI::getInstance() == nullptr) openScene();
    GameSceneUI::getInstance()->addPopup(BingoEventPopup::create(), true);
    // The window is added by hand instead of through open(), because here the pump's own result is
    // what counts: it must report that the cover came down, not merely that waiting ended.
    EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName), nullptr);
}

// The window the event list opens draws only from its read: what an earlier read left in the
// player state (a board ready to roll, a run not yet shuffled, another mission) shows nothing and
// starts no shuffle before the reply, and the reply's mission is the one drawn.
TEST_F(BingoEventPopupTest, NothingIsDrawnOrShuffledBeforeTheReadAnswers) {
    // The player state keeps 5111 while the reply names 5112, so a window drawn from the old state
    // would show a different mission from the one expected.
    addQuest(5112, 2, "mission_%d");
    UserInfo& user = UserInfo::getInstance();
    user.setBingoBoadType(1);
    user.setBingoShuffle(true);
    user.setBingoSelectIdx(5111);
    BingoBoard board;
    board.board = 3;
    board.cell = 4;
    board.selected = proto::proto_eventQuestInfo(5112, 3, 1, false);
    transport->script(std::string(kBingoServer) + kBingoRead, readReply(board));
    if (GameSceneUI::getInstance() == nullptr) openScene();
    // open() would settle and so deliver the reply; adding the window directly leaves a moment in
    // which the read is sent but unanswered, and the checks below look at that moment.
    GameSceneUI::getInstance()->addPopup(BingoEventPopup::create(), true);
    auto* popup = dynamic_cast<BingoEventPopup*>(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName));
    ASSERT_NE(popup, nullptr);

    // Its read is out, and its reply waits for the main thread.
    for (int plate = 0; plate < BingoEventPopup::kPlates; ++plate)
        EXPECT_EQ(popup->getPlate(plate)->getNumberOfRunningActions(), 0) << plate;
    EXPECT_EQ(popup->getMissionLabel()->getString(), "");
    EXPECT_EQ(popup->getGaugeLabel()->getString(), "");
    EXPECT_TRUE(user.getBingoShuffle());

    // The wait is for the new quest idx and not for the cover, so the pump cannot stop before the
    // reply's mission has reached the window.
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->getSelectedQuestIdx() == 5112; }));
    EXPECT_EQ(sentTo(kBingoRead).size(), 1u);
    EXPECT_EQ(popup->getMissionLabel()->getString(), "Mission 3");
    // The struct's second value is the goal and its third the progress, so (5112, 3, 1) reads as
    // 1/3.
    EXPECT_EQ(popup->getGaugeLabel()->getString(), "1/3");
    EXPECT_TRUE(popup->getMissionLayer()->isVisible());
    EXPECT_TRUE(popup->getArrow()->isVisible());
    EXPECT_FLOAT_EQ(popup->getArrow()->getPositionX(), popup->getPlate(3)->getPositionX());
    // A running mission is no start of a run: the shuffle waits for a board in state 0 or 1.
    for (int plate = 0; plate < BingoEventPopup::kPlates; ++plate)
        EXPECT_EQ(popup->getPlate(plate)->getNumberOfRunningActions(), 0) << plate;
    EXPECT_TRUE(user.getBingoShuffle());
    // The pump above may have stopped with the cover still up, so the rest is let through before
    // teardown.
    settle();
}

TEST_F(BingoEventPopupTest, RerollsAreFreeUpToTheSettingThenPricedByIt) {
    struct Case {
        std::uint16_t rolls;
        bool free;
        std::string text;
    };
    // The first roll of a round uses up none of the free rerolls: after 1 roll 3 - 1 + 1 = 3
    // remain, after 3 rolls 1 remains. From the fourth on the price is 100 + 50 * (rolls - 3),
    // giving 150 for 4 and 200 for 5.
    for (const Case& c : std::vector<Case>{{1, true, "common_3038(3/3)"}, {3, true, "common_3038(1/3)"}, {4, false, "150"},
                                           {5, false, "200"}}) {
        SCOPED_TRACE(c.rolls);
        BingoEventPopup* popup = open(rolledOn(4, c.rolls));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getFreeReselectButton()->isVisible(), c.free);
        EXPECT_EQ(popup->getPaidReselectButton()->isVisible(), !c.free);
        if (c.free) EXPECT_EQ(popup->getFreeReselectButton()->label->getString(), c.text);
        else EXPECT_EQ(popup->getPaidReselectButton()->label2->getString(), c.text);
        // The button's name tells which move a tap makes, START for a roll and CONFIRM for the
        // rolled cell, so checking it does not depend on the label's text.
        EXPECT_EQ(popup->getStartButton()->getName(), "CONFIRM");
        EXPECT_TRUE(popup->getStartButton()->isEnabled());
        popup->hidePopup();
    }
}

// Only the round's first reroll asks before it is sent; later ones, free or paid, go at once.
TEST_F(BingoEventPopupTest, OnlyTheFirstRerollOfARoundAsksFirst) {
    struct Case {
        std::uint16_t rolls;
        bool asks;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(c.rolls);
        // The transport keeps its record across the loop, and each pass expects exactly one roll
        // request, so the earlier ones are dropped first.
        transport->forgetTransfers();
        BingoEventPopup* popup = open(rolledOn(4, c.rolls));
        ASSERT_NE(popup, nullptr);
        // The reply counts one roll more than the board on screen, so the last check of the pass
        // shows that the window took its count from the server.
        const BingoBoard rolled = rolledOn(4, static_cast<std::uint16_t>(c.rolls + 1));
        script(kBingoRoll, [&rolled](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_randomRollingBingoGameEventReply(fbb, 127, 0, bingoTable(fbb, rolled));
        });
        const bool paid = popup->getPaidReselectButton()->isVisible();
        EXPECT_EQ(paid, c.rolls > 3);
        if (paid) tapNode(popup->getPaidReselectButton());
        else tapNode(popup->getFreeReselectButton());
        if (c.asks) {
            EXPECT_EQ(support::shownAlertText(), "common_994/common_3041");
            // Pumping before the check gives a request sent too early time to appear; the roll may
            // go out only after the Yes tap below.
            settle();
            EXPECT_TRUE(sentTo(kBingoRoll).empty());
            tapNode(PopupManager::getInstance()->getAlertButtonYes());
        }
        settle();
        EXPECT_EQ(sentTo(kBingoRoll).size(), 1u);
        EXPECT_EQ(popup->getRollCount(), c.rolls + 1);
        popup->hidePopup();
    }
}

TEST_F(BingoEventPopupTest, LineRowsBelowTheLineCountShowTheirCheckOrTheirClaim) {
    BingoBoard board;
    // Rows 0 and 1 lie below the count of 2. Row 0's quest is flagged as taken and shows the
    // check, row 1's is open and shows the alarm dot. Row 2 has an open quest as well but is not
    // below the count, so it shows neither.
    board.lines = 2;
    // The last entry is row 0's.
    board.lineQuests = {proto::proto_eventQuestInfo(5103, 1, 0, false), proto::proto_eventQuestInfo(5102, 1, 0, false),
                        proto::proto_eventQuestInfo(5101, 1, 1, true)};
    BingoEventPopup* popup = open(board);
    ASSERT_NE(popup, nullptr);
    const auto item = [popup](int row) { return static_cast<CellItem*>(popup->getLineRow(row)->getChildByName("BINGO_ITEM")); };
    const auto check = [popup](int row) { return popup->getLineRow(row)->getChildByName("CHECK")->isVisible(); };
    const auto alarm = [&item](int row) {
        // An item may have no alarm sprite at all, which counts here as no alarm.
        const platform::Sprite* dot = item(row)->getParts().alarm;
        return dot != nullptr && dot->isVisible();
    };
    EXPECT_TRUE(check(0));
    EXPECT_FALSE(alarm(0));
    EXPECT_FALSE(check(1));
    EXPECT_TRUE(alarm(1));
    // The item's tag holds its quest idx, the same value the claim below is expected to send.
    EXPECT_EQ(item(1)->getTag(), 5102);
    EXPECT_FALSE(check(2));
    EXPECT_FALSE(alarm(2));
    EXPECT_TRUE(UserInfo::getInstance().getBingoRewardAble());
    // The 2 equals the count addQuest gave quest 5101 (5101 % 10 + 1), while the reply's own goal
    // for that quest is 1.
    EXPECT_EQ(static_cast<ZubNode::ZubLabel*>(popup->getLineRow(0)->getChildByName("LINE"))->getString(), "Line 2");

    // Row 1's claim goes to the server with its quest and is toasted.
    script(kBingoReward, [&board](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_rewardBingoGameEventReply(fbb, 127, bingoTable(fbb, board));
    });
    popup->onClick_Btn(item(1));
    settle();
    const std::vector<platform::HttpTransfer> claims = sentTo(kBingoReward);
    ASSERT_EQ(claims.size(), 1u);
    // GetRoot reads straight from the request's bytes without copying them, so the claims list has
    // to stay alive while the field is read.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_rewardBingoGameEvent>(claims[0].body.data())->quest_idx(), 5102u);
    EXPECT_EQ(support::shownToastText(), "common_755");
}

// Each move's refusals name their own text, every other code (or none) the event being over; a
// taken line reward is toasted.
TEST_F(BingoEventPopupTest, EachMovesRefusalCodesToastTheirTexts) {
    // These keys are given themselves as text, so the toast shows the very key that the code was
    // mapped to.
    for (const char* key : {"common_611", "common_1680", "common_3049", "common_3057"}) setText(key, key);
    enum class Move { Roll, Confirm, Claim };
    struct Case {
        Move move;
        int code;
        const char* toast;
    };
    // The same code can mean different things to different moves: 8 has its own text for all
    // three, 30 for a roll and a confirmation but not for a claim, and 2 and 21 for a roll alone.
    // Whatever is left falls back to common_1161, as does 0.
    const Case cases[] = {
        {Move::Roll, 2, "common_611"},     {Move::Roll, 8, "common_1680"},     {Move::Roll, 13, "common_1161"},
        {Move::Roll, 21, "common_3049"},   {Move::Roll, 30, "common_3057"},    {Move::Roll, 5, "common_1161"},
        {Move::Roll, 0, "common_1161"},    {Move::Confirm, 8, "common_1680"},  {Move::Confirm, 13, "common_1161"},
        {Move::Confirm, 30, "common_3057"}, {Move::Confirm, 2, "common_1161"}, {Move::Confirm, 21, "common_1161"},
        {Move::Confirm, 0, "common_1161"}, {Move::Claim, 127, "common_755"},   {Move::Claim, 8, "common_1680"},
        {Move::Claim, 13, "common_1161"},  {Move::Claim, 30, "common_1161"},   {Move::Claim, 2, "common_1161"},
        {Move::Claim, 0, "common_1161"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.move) << " answered " << c.code);
        // Each move needs a board that offers it: the default one for a roll, a rolled cell for a
        // confirmation, and a complete line with an untaken quest for a claim.
        BingoBoard board;
        if (c.move == Move::Confirm) {
            board.board = 2;
            board.rolls = 1;
            board.cell = 9;
        } else if (c.move == Move::Claim) {
            board.lines = 1;
            board.lineQuests = {proto::proto_eventQuestInfo(5101, 1, 1, false)};
        }
        BingoEventPopup* popup = open(board);
        ASSERT_NE(popup, nullptr);
        switch (c.move) {
            case Move::Roll:
                script(kBingoRoll, [&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_randomRollingBingoGameEventReply(fbb, c.code, 0, bingoTable(fbb, board));
                });
                tapNode(popup->getStartButton());
                break;
            case Move::Confirm:
                script(kBingoSelect, [&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_selectBingoGameEventReply(fbb, c.code, bingoTable(fbb, board));
                });
                tapNode(popup->getStartButton());
                // A confirmation is sent only once its question is answered, unlike the roll
                // above, which the same button sends straight away.
                tapNode(PopupManager::getInstance()->getAlertButtonYes());
                break;
            case Move::Claim:
                script(kBingoReward, [&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_rewardBingoGameEventReply(fbb, c.code, bingoTable(fbb, board));
                });
                popup->onClick_Btn(popup->getLineRow(0)->getChildByName("BINGO_ITEM"));
                break;
        }
        settle();
        EXPECT_EQ(support::shownToastText(), c.toast);
        popup->hidePopup();
        // Neighbouring cases often expect the same text, so a toast still on screen could pass for
        // the next one's; the three seconds give it time to go.
        stepSeconds(3.0f);
    }
}

TEST_F(BingoEventPopupTest, StartRollsAndTheRollsGemsBecomeThePlayers) {
    BingoEventPopup* popup = open(BingoBoard{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getStartButton()->getName(), "START");
    EXPECT_TRUE(popup->getStartButton()->isAlarm());
    BingoBoard rolled;
    rolled.board = 2;
    rolled.rolls = 1;
    rolled.cell = 6;
    rolled.selected = proto::proto_eventQuestInfo(5111, 4, 1, false);
    script(kBingoRoll, [&rolled](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_randomRollingBingoGameEventReply(fbb, 127, 900, bingoTable(fbb, rolled));
    });
    tapNode(popup->getStartButton());
    settle();
    EXPECT_EQ(sentTo(kBingoRoll).size(), 1u);
    // The reply's gem figure replaces the player's amount and is not added to it: goods 2 become
    // exactly 900.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 900u);
    EXPECT_EQ(popup->getSelectedCell(), 6);
    // The goal shown is the reply's 4, not the count of 2 that addQuest gave quest 5111.
    EXPECT_EQ(popup->getMissionLabel()->getString(), "Mission 4");
    EXPECT_EQ(popup->getGaugeLabel()->getString(), "1/4");
    EXPECT_TRUE(popup->getMissionLayer()->isVisible());
}

// A roll answered after the board closed draws no window, yet the player takes the server's
// board and mission, the gems of a success, and the toast of a refusal.
TEST_F(BingoEventPopupTest, ARollAnsweredAfterTheBoardClosedStillTakesTheServersState) {
    struct Case {
        std::int32_t code;
        std::uint32_t gems;
        const char* toast;
    };
    setText("common_611", "common_611");
    // Both replies carry 900 gems. The success makes them the player's, while the refusal leaves
    // the 40 set below untouched, although its board and mission are still taken over.
    for (const Case& c : {Case{127, 900, ""}, Case{2, 40, "common_611"}}) {
        SCOPED_TRACE(c.code);
        UserInfo& user = UserInfo::getInstance();
        // The amount is reset on each pass, since the success case leaves 900 behind and would
        // hide whether the refusal changed it.
        user.setGoods(2, 40);
        // The earlier case's mission must not stand in for this reply's.
        user.setBingoSelectIdx(0);
        BingoEventPopup* popup = open(BingoBoard{});
        ASSERT_NE(popup, nullptr);
        BingoBoard rolled = rolledOn(6, 1);
        rolled.selected = proto::proto_eventQuestInfo(5111, 4, 1, false);
        script(kBingoRoll, [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_randomRollingBingoGameEventReply(fbb, c.code, 900, bingoTable(fbb, rolled));
        });
        tapNode(popup->getStartButton());
        // Hiding the window before anything is pumped makes the reply arrive with no window to
        // draw it. The popup pointer is not used after this.
        popup->hidePopup();
        settle();
        EXPECT_EQ(sentTo(kBingoRoll).size(), 1u);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName), nullptr);
        EXPECT_EQ(user.getBingoBoadType(), 2);
        EXPECT_EQ(user.getBingoSelectIdx(), 5111);
        EXPECT_EQ(user.getGoods(2), c.gems);
        EXPECT_EQ(support::shownToastText(), c.toast);
        stepSeconds(3.0f);
        transport->forgetTransfers();
    }
}

TEST_F(BingoEventPopupTest, ClosingARolledBoardAsksAndClosesOnlyAfterTheConfirmedCell) {
    BingoBoard board;
    board.board = 2;
    board.rolls = 2;
    board.cell = 5;
    BingoEventPopup* popup = open(board);
    ASSERT_NE(popup, nullptr);
    platform::Node* close = popup->getChildByName("BG")->getChildByName("CLOSE");
    tapNode(close);
    EXPECT_EQ(support::shownAlertText(), "common_994/common_3042");
    // Taking the question down without an answer must leave everything as it was: the window open
    // and no cell sent.
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(sentTo(kBingoSelect).empty());

    // The server answers with the same board moved on to state 3, which is how the player state is
    // seen to come from the reply.
    BingoBoard running = board;
    running.board = 3;
    script(kBingoSelect, [&running](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_selectBingoGameEventReply(fbb, 127, bingoTable(fbb, running));
    });
    // The second attempt is answered with Yes, so the close button first confirms the cell; the
    // window goes once that reply has been handled.
    tapNode(close);
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    settle();
    const std::vector<platform::HttpTransfer> selects = sentTo(kBingoSelect);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_selectBingoGameEvent>(selects[0].body.data())->cell_idx(), 5u);
    EXPECT_EQ(UserInfo::getInstance().getBingoBoadType(), 3);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName), nullptr);
}

TEST_F(BingoEventPopupTest, ConfirmAsksThenSendsTheRolledCellAndTheBoardStaysOpenOnItsMission) {
    BingoBoard board;
    board.board = 2;
    board.rolls = 1;
    board.cell = 9;
    board.selected = proto::proto_eventQuestInfo(5111, 2, 0, false);
    BingoEventPopup* popup = open(board);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getStartButton()->getName(), "CONFIRM");
    tapNode(popup->getStartButton());
    EXPECT_EQ(support::shownAlertText(), "common_994/common_3042");
    // The settle gives a request sent ahead of the answer time to show up, so the empty list means
    // that the window is waiting for Yes.
    settle();
    EXPECT_TRUE(sentTo(kBingoSelect).empty());

    BingoBoard running = board;
    running.board = 3;
    script(kBingoSelect, [&running](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_selectBingoGameEventReply(fbb, 127, bingoTable(fbb, running));
    });
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    settle();
    const std::vector<platform::HttpTransfer> selects = sentTo(kBingoSelect);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_selectBingoGameEvent>(selects[0].body.data())->cell_idx(), 9u);
    EXPECT_EQ(UserInfo::getInstance().getBingoBoadType(), 3);
    EXPECT_EQ(UserInfo::getInstance().getBingoSelectIdx(), 5111);
    // Comparing with the pointer from open() shows that the same window stayed, where the close
    // button's route to the same request ends with it gone.
    ASSERT_EQ(GameSceneUI::getInstance()->getPopup(BingoEventPopup::kName), popup);
    EXPECT_TRUE(popup->isVisible());
    // With the mission running there is nothing left to confirm, so the start button changes its
    // label and stops taking taps.
    EXPECT_EQ(popup->getStartButton()->label->getString(), "common_869");
    EXPECT_FALSE(popup->getStartButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(BingoEventPopupTest, TheWaitingBoardCountsDownUnlessTheEventIsOver) {
    BingoBoard board;
    board.board = 4;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text has no place for the seconds, so
    // the small steps taken here cannot change it.
    board.secondsLeft = 3725;
    BingoEventPopup* popup = open(board);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getWaitPanel()->isVisible());
    // The countdown's schedule writes the label from its first tick on.
    EXPECT_EQ(popup->getWaitLabel()->getString(), "");
    stepSeconds(0.1f);
    EXPECT_EQ(popup->getWaitLabel()->getString(), "Next 1h 2m");
    EXPECT_TRUE(popup->isScheduled("leftTime"));
    EXPECT_FALSE(popup->getStartButton()->isEnabled());
    popup->hidePopup();

    // The 3725 seconds are still in the board, so this shows that the finished flag wins over the
    // time left: the label is written at once and no countdown is scheduled.
    board.finished = true;
    popup = open(board);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getWaitLabel()->getString(), "common_1161");
    EXPECT_FALSE(popup->isScheduled("leftTime"));
}

}  // namespace
