// The guild entry popup opened as the town opens it, against a scripted server: the three cells
// and the invitation without a guild, the guild and raid reads and the day's attendance with a
// guild, the raid cell's time, and replies that come after the popup closed.
#include "features/guild/town_guild_select_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/guild/info_guild.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_select_cell.h"
#include "features/town/town_fixture.h"
#include "guild_entry_generated.h"
#include "guild_generated.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The request paths in the cases spell these two numbers out, as in
// "/v0/user/dungeon/guildraid/55/77", so a change here must be made in the routes and in the
// expected request lines too.
constexpr int kEntryUser = 55;
constexpr int kEntryGuild = 77;
// The two colours expected of the raid cell's time: the red below 300 seconds, the near white from
// 300 up.
const platform::Color3B kEntryRed(255, 106, 73);
const platform::Color3B kEntryNearWhite(247, 245, 235);

// Answers the guild read with two strings and leaves the remaining fields at the schema's
// defaults.
std::string entryInfoReply() {
    return support::finishedBuffer([](auto& fbb) { return proto::Createproto_readGuildInfoReplyDirect(fbb, "Zub", "Boss"); });
}

// The boss list is passed as a pointer to an empty vector, so the reply holds a list of length
// zero instead of lacking the field. The result and the seconds left are what the cases vary.
std::string entryRaidReply(std::uint8_t result, int secondsLeft) {
    return support::finishedBuffer([&](auto& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_guildRaidBoss>> none;
        return proto::Createproto_readGuildRaidReplyDirect(fbb, result, 1, 0, secondsLeft, &none);
    });
}

// Builds an attendance answer that pays 1000 of goods 1 and 20 of goods 2, whatever the result
// says. A refused answer thus still carries rewards and a time, and a case can tell that the
// result decides whether they are taken.
std::string entryAttendReply(std::uint8_t result, int attendTime) {
    return support::finishedBuffer([&](auto& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
        // FlatBuffers cannot build one table inside another, so the goods table is finished first
        // and its offset is then wrapped as the union value of the reward entry.
        for (const auto& [index, count] : {std::pair{1, 1000}, std::pair{2, 20}}) {
            const auto goods = proto::Createproto_goodsResource(fbb, 1, index, count);
            rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                   goods.Union()));
        }
        return proto::Createproto_attendanceGuildReplyDirect(fbb, &rewards, attendTime, result);
    });
}

// Runs the popup against the scripted server. A case puts the player into a guild with inGuild(),
// adds or replaces routes, and then calls open(), which adds the popup to the HUD and waits for
// the replies. The guild record belongs to the UserInfo singleton and outlives a case, which is
// why both SetUp and TearDown reset it.
class TownGuildSelectPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // The popup manager is a singleton too, and several cases check that no loading popup is
        // left at their end, so one left over from before must go first.
        PopupManager::getInstance()->hideLoadingPopup(true);
        Language::TextTable texts;
        // Each of these texts is its own key, so an expectation names the key that was drawn and
        // does not depend on a translation.
        for (const char* key : {"common_1749", "common_1742", "common_33", "common_595", "common_1394", "common_1501",
                                "common_1737", "common_1748", "common_1738"})
            texts[key] = key;
        // This text is a format, unlike those above: with "%s" the argument comes through
        // unchanged.
        texts["common_458"] = "%s";
        Language::SetTextTable(0, texts);
        // The entry cells' picture at its size, so that the three cells stand apart and each takes its own tap.
        resources.writePng("res/ui/town/town_npc_back_paper.png", 700, 250);
        runGameScene();
        // The user's number goes into the raid read's path and into the header of the attendance
        // request.
        UserInfo::getInstance().setUserIdx(kEntryUser);
        // Each case starts without a guild, whatever a case before it left.
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        UserInfo::getInstance().getGuildInfo()->setGuildAttendTime(0);
    }
    void TearDown() override {
        // The reset runs before the base class tears down, while the record and the popups of the
        // case can still be reached.
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setGuildAttendTime(0);
        own.setRaidPhase(false);
        own.setRaidCoolTime(0);
        own.setAlarmInfo(false);
        own.setAlarmRaid(false);
        own.setStanbyMember(false);
        // Open, as a guild record starts: a ranking case after this one reads the raid's tabs by it.
        own.setRaidState(1);
        UserInfo::getInstance().setUserIdx(0);
        // Goods 1 and 2 are the ones the scripted attendance pays, so they are emptied for later
        // cases.
        UserInfo::getInstance().setGoods(1, 0);
        UserInfo::getInstance().setGoods(2, 0);
        // The reward popup may not have been created in this run, hence the check before its list
        // is cleared.
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
        TownServerTest::TearDown();
    }

    // Puts the player into guild 77 and scripts both reads the popup makes on opening. An
    // attendTime of 0 leaves the day's attendance open, while another value, such as the 5 of a
    // successful reply, counts as taken. Call it before open(), since the replies are consumed
    // there.
    void inGuild(int attendTime, std::uint8_t raidResult = 0, int secondsLeft = 0) {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(kEntryGuild);
        own.setGuildAttendTime(attendTime);
        server.route("GET", "/v2/guild/info/77", support::ScriptedReply{200, entryInfoReply()});
        server.route("GET", "/v0/user/dungeon/guildraid/55/77", support::ScriptedReply{200, entryRaidReply(raidResult, secondsLeft)});
    }
    // The cell of that type after its notice was raised in the guild record and the popup redrawn.
    static TownGuildSelectCell* withNotice(TownGuildSelectPopup* entry, TownGuildSelectCell::Type type) {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        // A type other than the raid raises the information notice, so the helper serves the raid
        // and guild cells but not the arena cell, whose dot follows neither notice.
        if (type == TownGuildSelectCell::TYPE_RAID) {
            own.setAlarmRaid(true);
        } else {
            own.setAlarmInfo(true);
        }
        // Setting the record does not by itself stand for a redraw here, so the popup is told to
        // draw its cells from the record again before the cell is handed out.
        entry->drawInfo();
        return entry->getCell(type);
    }
    // The popup opened as the town's guild NPC opens it.
    TownGuildSelectPopup* open() {
        auto* entry = TownGuildSelectPopup::create();
        EXPECT_NE(entry, nullptr);
        // EXPECT_NE reports and goes on, and ASSERT cannot be used in a function that returns a
        // value, so a null popup is returned by hand and the caller asserts on it.
        if (entry == nullptr) return nullptr;
        hud()->addPopup(entry, true);
        // The same two waits serve all the states a case can set up: without a guild no guild
        // request goes out at all, with the attendance taken there are two reads, and with it open
        // the attendance request follows them.
        awaitReply();
        awaitReply();
        return entry;
    }
    std::vector<std::string> requestLines() const {
        // Keeps the order of arrival, so comparing the list checks the sequence as well as the
        // content. The search for "guild" is case-sensitive and works because the paths of both
        // reads and of the attendance contain it in lower case.
        std::vector<std::string> seen;
        // The main scene's own start-up reads are not the popup's.
        for (const support::RecordedRequest& request : server.requests())
            if (request.path.find("guild") != std::string::npos) seen.push_back(request.method + " " + request.path);
        return seen;
    }
    static std::string lockText(TownGuildSelectCell* cell, const char* name) {
        // The label is used without a check, so the name has to be one the lock panel has, such as
        // "title" or "sub".
        return cell->getLockPanel()->getChildByName<ZubNode::ZubLabel>(name)->getString();
    }
};

// Without a guild the popup shows at once from what the player holds. The raid and arena cells are
// locked, their taps open nothing, and the panel with the join button takes the place of guild
// data.
TEST_F(TownGuildSelectPopupTest, WithoutAGuildNothingIsSentTheRaidAndArenaAreLockedAndTheInvitationShows) {
    TownGuildSelectPopup* entry = open();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(requestLines().empty());
    EXPECT_TRUE(entry->isVisible());
    const auto& cells = entry->getCells();
    // The loop below indexes three cells, so a wrong count has to stop the case here.
    ASSERT_EQ(cells.size(), 3u);
    const float h = cells.at(0)->getContentSize().height;
    // The list order runs from the arena to the guild cell, and the position grows with the index.
    // With a cell height of 250 the positions would be 10, 260 and 510, and the container 770
    // high, which leaves 10 free at either end.
    const int types[3] = {TownGuildSelectCell::TYPE_ARENA, TownGuildSelectCell::TYPE_RAID, TownGuildSelectCell::TYPE_GUILD};
    for (std::size_t at = 0; at < 3; ++at) {
        EXPECT_EQ(cells.at(at)->getSelectType(), types[at]);
        EXPECT_FLOAT_EQ(cells.at(at)->getPositionY(), 10.0f + static_cast<float>(at) * h);
    }
    EXPECT_FLOAT_EQ(entry->getList()->getContainerSize().height, 3.0f * h + 20.0f);
    TownGuildSelectCell* raid = entry->getCell(TownGuildSelectCell::TYPE_RAID);
    TownGuildSelectCell* arena = entry->getCell(TownGuildSelectCell::TYPE_ARENA);
    EXPECT_TRUE(raid->getLockPanel()->isVisible());
    // Title and subtitle are joined so that one comparison shows both when it fails.
    EXPECT_EQ(lockText(raid, "title") + "|" + lockText(raid, "sub"), "common_1749|common_33");
    EXPECT_TRUE(arena->getLockPanel()->isVisible());
    EXPECT_EQ(lockText(arena, "title") + "|" + lockText(arena, "sub"), "common_1742|common_33");
    EXPECT_FALSE(entry->getCell(TownGuildSelectCell::TYPE_GUILD)->getLockPanel()->isVisible());
    // The buttons are tapped although the cells are locked; a lock that were only drawn would let
    // one of the two popups open.
    guild_steps::tapNode(raid->getButton());
    guild_steps::tapNode(arena->getButton());
    EXPECT_EQ(hud()->getPopup("TownGuildRaidPopup"), nullptr);
    EXPECT_EQ(hud()->getPopup("CompanyArenaPopup"), nullptr);

    ASSERT_TRUE(entry->getNoGuildPanel()->isVisible());
    ASSERT_EQ(entry->getNoGuildItems().size(), 5u);
    // The items are placed in the coordinates of their parent, and the middle comes from the width
    // of the node above that parent.
    const float middle = entry->getNoGuildItems()[0]->getParent()->getParent()->getContentSize().width / 2.0f;
    // The five items stand 100 apart around the middle: index 0 lies at -200, index 2 exactly on
    // the middle and index 4 at +200.
    for (std::size_t at = 0; at < 5; ++at)
        EXPECT_FLOAT_EQ(entry->getNoGuildItems()[at]->getPositionX(), middle + (static_cast<float>(at) - 2.0f) * 100.0f);
    EXPECT_TRUE(entry->getJoinButton()->isVisible());
}

// The attendance goes out once both reads are answered, and its reply fills the record, the goods
// and the reward popup. The stored time then keeps a second opening from sending it again.
TEST_F(TownGuildSelectPopupTest, AnOpenAttendanceIsSentAfterBothReadsItsRewardsShownAndNotSentAgain) {
    inGuild(0);
    // The rewards add to what the player holds, whatever an earlier case left there.
    const std::uint32_t gold = UserInfo::getInstance().getGoods(1);
    const std::uint32_t gems = UserInfo::getInstance().getGoods(2);
    // Result 0 is the success and 5 the time to be stored. The route has to stand before open(),
    // which already waits for this answer.
    server.route("POST", "/v0/guild/attendanceGuild", support::ScriptedReply{200, entryAttendReply(0, 5)});
    TownGuildSelectPopup* entry = open();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77",
                                                        "POST /v0/guild/attendanceGuild"}));
    const auto sent = server.requestsTo("/v0/guild/attendanceGuild");
    ASSERT_EQ(sent.size(), 1u);
    // GetRoot does not copy but points into the recorded bytes, so the list of requests must live
    // as long as the body is read.
    const auto* body = flatbuffers::GetRoot<proto::proto_attendanceGuild>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    ASSERT_NE(body->header(), nullptr);
    EXPECT_EQ(body->header()->user_index(), 55u);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getGuildAttendTime(), 5);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    // The goods are compared with the amounts read before opening, because the rewards are added
    // to them and do not replace them.
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), gold + 1000u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), gems + 20u);
    EXPECT_EQ(rewards->getTitle(), "common_1501");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    rewards->hidePopup();
    entry->hidePopup();

    // The earlier requests are dropped so that the next list holds the second opening alone. The
    // routes and the stored time of 5 stay, and so two reads are expected and no attendance.
    server.forgetRequests();
    open();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}));
}

// The reply has result 3 but also rewards and the time 5. The time staying at 0 shows that nothing
// in a refused reply is taken over, while the entry popup itself still appears.
TEST_F(TownGuildSelectPopupTest, ARefusedAttendanceShowsThePopupAndStoresAndShowsNothing) {
    inGuild(0);
    server.route("POST", "/v0/guild/attendanceGuild", support::ScriptedReply{200, entryAttendReply(3, 5)});
    TownGuildSelectPopup* entry = open();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getGuildAttendTime(), 0);
    RewardPopup* rewards = RewardPopup::shared();
    // The shared reward popup may be missing or may exist hidden from an earlier case; both mean
    // that nothing was shown.
    EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Tests the two sides of the five-minute limit, 299 and 300 seconds, and a closed raid whose reply
// still carries 299 seconds but shows no time.
TEST_F(TownGuildSelectPopupTest, TheRaidTimeTurnsRedBelowFiveMinutesAndAClosedRaidShowsNone) {
    struct Case {
        std::uint8_t result;
        int seconds;
        bool shown;
        platform::Color3B colour;
        const char* sub;
    };
    // Result 3 is a raid running.
    for (const Case& c : {Case{3, 299, true, kEntryRed, "common_1394"}, Case{3, 300, true, kEntryNearWhite, "common_1394"},
                          Case{0, 299, false, kEntryNearWhite, "common_595"}}) {
        // An attendance time of 1 counts as taken, so no attendance request mixes into these
        // rounds.
        inGuild(1, c.result, c.seconds);
        TownGuildSelectPopup* entry = open();
        ASSERT_NE(entry, nullptr);
        TownGuildSelectCell* raid = entry->getCell(TownGuildSelectCell::TYPE_RAID);
        EXPECT_EQ(raid->getTimeBox()->isVisible(), c.shown) << c.seconds;
        // The colour matters just while the time is shown; the one in the closed raid's row is
        // there to fill the field.
        if (c.shown) { EXPECT_EQ(raid->getTimeLabel()->getColor(), c.colour) << c.seconds; }
        EXPECT_EQ(raid->getSubLabel()->getString(), c.sub) << static_cast<int>(c.result);
        EXPECT_FALSE(raid->getLockPanel()->isVisible());
        // The arena cell shows its time with a guild in all three rounds, whatever the raid does.
        EXPECT_TRUE(entry->getCell(TownGuildSelectCell::TYPE_ARENA)->getTimeBox()->isVisible());
        // Closing the entry here lets the next round open a new one that reads the new raid reply.
        entry->hidePopup();
    }
}

// The guild cell's dot stands for two notices, an alarm or a waiting member, and the raid cell's
// for one. The second half follows the raid notice through a tap.
TEST_F(TownGuildSelectPopupTest, TheDotsFollowTheGuildsNoticesAndTheRaidCellsTapOpensTheBoardAndClearsItsDot) {
    struct Case {
        bool info;
        bool waiting;
        bool raid;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
        // The flags print as digits, so the second round is traced as "011".
        SCOPED_TRACE(std::to_string(c.info) + std::to_string(c.waiting) + std::to_string(c.raid));
        inGuild(1, 3, 4000);
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        // The notices are set before open() because the dots are drawn from the record while the
        // popup opens.
        own.setAlarmInfo(c.info);
        own.setStanbyMember(c.waiting);
        own.setAlarmRaid(c.raid);
        TownGuildSelectPopup* entry = open();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getCell(TownGuildSelectCell::TYPE_GUILD)->getAlarm()->isVisible(), c.info || c.waiting);
        EXPECT_EQ(entry->getCell(TownGuildSelectCell::TYPE_RAID)->getAlarm()->isVisible(), c.raid);
        EXPECT_FALSE(entry->getCell(TownGuildSelectCell::TYPE_ARENA)->getAlarm()->isVisible());
        entry->hidePopup();
    }

    // The raid cell opens the board over the entry and the raid's notice is read.
    TownGuildSelectPopup* entry = open();
    ASSERT_NE(entry, nullptr);
    // The last round left all three notices off, so the raid's dot has to be raised anew before
    // the tap can clear it.
    TownGuildSelectCell* raid = withNotice(entry, TownGuildSelectCell::TYPE_RAID);
    ASSERT_TRUE(raid->getAlarm()->isVisible());
    guild_steps::tapNode(raid->getButton());
    awaitReply();
    awaitReply();
    EXPECT_NE(hud()->getPopup("TownGuildRaidPopup"), nullptr);
    EXPECT_EQ(hud()->getPopup(TownGuildSelectPopup::kName), entry) << "the entry stays open under the board";
    // The tap clears the notice in the record, and the dot goes out without the case asking for a
    // redraw.
    EXPECT_FALSE(UserInfo::getInstance().getGuildInfo()->getAlarmRaid());
    EXPECT_FALSE(raid->getAlarm()->isVisible());
}

// The popup closes before a reply is awaited. The guild read's answer still leads to the raid
// read, whose result is stored, but the chain ends before the attendance.
TEST_F(TownGuildSelectPopupTest, RepliesAfterThePopupClosedShowNothingButTheRaidIsStillRead) {
    // A raid running with 4000 s left.
    inGuild(0, 3, 4000);
    // The attendance is open and a successful answer is ready, so a request sent by mistake would
    // show in the request list and in the stored time.
    server.route("POST", "/v0/guild/attendanceGuild", support::ScriptedReply{200, entryAttendReply(0, 5)});
    auto* entry = TownGuildSelectPopup::create();
    ASSERT_NE(entry, nullptr);
    hud()->addPopup(entry, true);
    // From here on the case does not use the pointer again, because closing a popup may release
    // it.
    entry->hidePopup();
    awaitReply();
    awaitReply();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}));
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    // Result 3 sets the raid phase, and the 4000 seconds of the reply arrive in the record
    // although no popup is there to draw them.
    EXPECT_TRUE(own.isRaidPhase());
    EXPECT_EQ(own.getRaidCoolTime(), 4000);
    EXPECT_EQ(own.getGuildAttendTime(), 0) << "no attendance is taken for a closed popup";
    EXPECT_EQ(hud()->getPopup(TownGuildSelectPopup::kName), nullptr);
    RewardPopup* rewards = RewardPopup::shared();
    EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
}

// Whichever read fails, the popup must still appear, drop its loading popup and leave the
// attendance alone.
TEST_F(TownGuildSelectPopupTest, AReadThatFailsShowsThePopupFromWhatThePlayerHoldsAndTakesNoAttendance) {
    // The length is given because the text contains zero bytes: without it the string would end
    // after its first byte.
    const support::ScriptedReply unreadable{200, std::string("\x05\x00\x00\x00garbage", 11)};
    const support::ScriptedReply serverError{500, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                 return proto::Createproto_onException(fbb, 3, 0);
                                             })};
    // The failure is held by pointer, so the two replies above have to outlive the loop. The last
    // field is the number of guild requests expected: a failed guild read keeps the raid read from
    // being sent, which gives 1, and a failed raid read comes second, which gives 2.
    struct Case {
        const char* how;
        const char* failingPath;
        const support::ScriptedReply* failure;
        std::size_t reads;
    };
    for (const Case& c : {Case{"guild read unreadable", "/v2/guild/info/77", &unreadable, 1},
                          Case{"guild read given up", "/v2/guild/info/77", &serverError, 1},
                          Case{"raid read given up", "/v0/user/dungeon/guildraid/55/77", &serverError, 2}}) {
        SCOPED_TRACE(c.how);
        inGuild(0);
        // This must follow inGuild(), which has just scripted good answers for both paths; in the
        // other order the good answer would replace the failure.
        server.route("GET", c.failingPath, *c.failure);
        server.route("POST", "/v0/guild/attendanceGuild", support::ScriptedReply{200, entryAttendReply(0, 5)});
        server.forgetRequests();
        TownGuildSelectPopup* entry = open();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(hud()->getPopup(TownGuildSelectPopup::kName), entry);
        // The record still names guild 77 after the failed read, so the invitation for players
        // without a guild stays hidden.
        EXPECT_FALSE(entry->getNoGuildPanel()->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(requestLines().size(), c.reads);
        // The attendance time is 0 and a good answer is scripted, so it is the failed read alone
        // that holds the request back.
        EXPECT_TRUE(server.requestsTo("/v0/guild/attendanceGuild").empty());
        entry->hidePopup();
    }
}

// The guild cell and the join button lead to the same window, and either one clears the
// information notice. No guild is set, so both can be used on the same popup.
TEST_F(TownGuildSelectPopupTest, TheGuildCellAndTheJoinButtonOpenTheGuildWindowAndClearItsNotice) {
    // The window reads the player's guild and, without one, the recommended list.
    server.route("GET", "/v3/guild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildReply(fbb, 0, 0, 0);
                 })});
    server.route("GET", "/v0/guild/recommendGuild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<flatbuffers::Offset<proto::proto_guildListElement>> none;
                     return proto::Createproto_readGuildListReplyDirect(fbb, &none);
                 })});
    for (const bool byJoinButton : {false, true}) {
        SCOPED_TRACE(byJoinButton ? "join button" : "guild cell");
        TownGuildSelectPopup* entry = open();
        ASSERT_NE(entry, nullptr);
        TownGuildSelectCell* guild = withNotice(entry, TownGuildSelectCell::TYPE_GUILD);
        ASSERT_TRUE(guild->getAlarm()->isVisible());
        // The two buttons have different pointer types, and the cast gives the conditional
        // expression a common one.
        guild_steps::tapNode(byJoinButton ? static_cast<platform::Node*>(entry->getJoinButton()) : guild->getButton());
        awaitReply();
        awaitReply();
        TownGuildPopup* window = TownGuildPopup::shared();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(UserInfo::getInstance().getGuildInfo()->getAlarmInfo());
        EXPECT_FALSE(guild->getAlarm()->isVisible());
        EXPECT_EQ(hud()->getPopup(TownGuildSelectPopup::kName), entry) << "the entry stays open under the window";
        // The window is closed first, then the entry under it. The loop below ends because
        // hidePopup() takes the popup out of the HUD, so that the lookup by name finds none in the
        // end.
        window->hidePopup();
        while (PopupBase* former = hud()->getPopup(TownGuildSelectPopup::kName)) former->hidePopup();
    }
}

}  // namespace
