// The pages of a guild member in the guild window, opened through the guild entry popup against a
// scripted server: the information page and its notice, the member page with its ranks and
// sub-tabs, member management, leaving and dissolving, the memo board, the guild quests and the
// donation.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/loader_kit.h"
#include "features/guild/default_item.h"
#include "features/guild/guild_popup.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_memo_list.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_quest_list.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/guild/town_guild_user_list.h"
#include "features/town/town_fixture.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The scripted routes spell this id and the next one out, as in "/v3/guild/55" and
// "/v2/guild/member/77". Changing either constant alone would leave the window asking for paths
// that no route answers.
constexpr int kPageUser = 55;
constexpr int kPageGuild = 77;
// Memo replies name their writer by text and carry no user id, so a memo is the player's own in
// these cases when its writer is this name. SetUp gives the same name to the player's record, and
// routeInfo() uses it as the guild's master unless told otherwise.
const char* const kPagePlayer = "Hero55";

// (user, name, grade, weekly contribution, logout seconds)
using MemberRow = std::tuple<int, const char*, int, int, int>;
// (memo, writer, grade, text)
using MemoRow = std::tuple<int, const char*, int, const char*>;

// A guild of 0 stands for a player without a guild, which is how the cases script the read that
// follows leaving or dissolving. The attendance flag follows the guild: 1 with guild 77, 0 with
// guild 0.
std::string guildRead(int guild, int grade, int memoTime = 0) {
    return support::finishedBuffer([&](auto& fbb) {
        // Today's attendance is taken, so that the entry popup only reads.
        return proto::Createproto_readGuildReply(fbb, guild, 0, grade, 0, memoTime, guild != 0 ? 1 : 0);
    });
}

// One reply shape serves the plain guild requests, such as notice, grades, memos, leaving and
// accepting a quest. Result 0 is the accepted one; the cases use 2, 3 and 4 as refusals.
std::string guildResult(int result) {
    return support::finishedBuffer([&](auto& fbb) {
        return proto::Createproto_guildResultReply(fbb, static_cast<std::uint8_t>(result));
    });
}

// The weekly contribution comes from the row, while accumulated and donate are the same for the
// whole list. The donation is written twice, as its weekly and as its accumulated figure, so a
// case reads the same number in either period. The fixed level 10 is what the "LV. 10" texts of
// the cases come from.
std::string membersReply(const std::vector<MemberRow>& rows, int accumulated = 0, int donate = 0) {
    return support::finishedBuffer([&](auto& fbb) {
        // FlatBuffers does not allow one table to be built inside another, so the members are
        // finished first and only their offsets are collected here. The reply table is then
        // created around them.
        std::vector<flatbuffers::Offset<proto::proto_guildMember>> list;
        for (const auto& [user, name, grade, week, logout] : rows) {
            list.push_back(proto::Createproto_guildMemberDirect(
                fbb, user, name, 10, 0, 0, 0, accumulated, donate, week, donate, 0, 0,
                static_cast<proto::E_Guild_Member_Grade>(grade), logout));
        }
        return proto::Createproto_readGuildMemberReplyDirect(fbb, &list);
    });
}

// Memos go out in the order of the given rows, so an order seen on the board is the page's own
// work. Apart from the row's fields they are identical, down to the date, which leaves the memo
// number as the one thing that tells a newer memo from an older one.
std::string memosReply(const std::vector<MemoRow>& rows) {
    return support::finishedBuffer([&](auto& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_guildMemo>> list;
        for (const auto& [memo, writer, grade, text] : rows)
            list.push_back(proto::Createproto_guildMemoDirect(fbb, memo, writer, 3, static_cast<std::uint8_t>(grade),
                                                              text, "2027-01-01"));
        return proto::Createproto_readGuildMemoReplyDirect(fbb, &list);
    });
}

// The day's count is sent beside an empty progress list. A page that shows "1/3" for
// questsReply(1) must therefore have taken the 1 from the count and not from the length of the
// list.
std::string questsReply(int completedToday) {
    return support::finishedBuffer([&](auto& fbb) {
        const std::vector<proto::proto_guildQuestProgress> none;
        return proto::Createproto_readGuildQuestReplyDirect(fbb, &none, completedToday);
    });
}

// Fixture of user 55 in guild 77. SetUp scripts a plain answer for the page reads; a case replaces
// the routes it cares about, calls open() with the player's grade, then showTab() for a page. A
// route can be replaced again in the middle of a case, and the next read gets the new answer. The
// player's record and the window are shared objects, so what a case writes there has to be undone
// in TearDown.
class TownGuildMemberPagesTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // A loading cover another case left held would keep every reply of these cases waiting.
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The formats are short and differ from each other, so a shown text tells both which key
        // was used and which arguments reached it. "Left %s, wait %.0f", for example, has to come
        // out as "Left Guild1, wait 1440".
        Language::TextTable texts{{"common_1933", "No notice yet"},
                                   {"common_149", "%dh ago"},
                                   {"common_153", "%dd ago"},
                                   {"common_1762", "Members %d"},
                                   {"common_1204", "Applicants %d"},
                                   {"common_231", "Left %s, wait %.0f"},
                                   {"common_215", "Dissolved %s, wait %.0f"},
                                   {"common_1789", "At most %d"},
                                   {"common_224", "%s %s %.0f"},
                                   {"common_230", "%s?"},
                                   {"common_1141", "Notice refused"},
                                   {"common_1027", "Donated already"}};
        // Texts without arguments read as their own key, so an expectation such as "common_422"
        // names the key directly and does not depend on any wording.
        for (const char* key : {"common_1350", "common_1478", "common_1825", "common_515", "common_1017", "common_1357",
                                "common_422", "common_431", "common_905", "common_1733", "common_1507", "common_640", "common_644",
                                "common_507", "common_1213", "common_387", "common_508", "common_509", "common_437"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // The sink keeps a pointer to this fixture and copies the text of each log line into
        // lines. It has to be taken out again before the fixture is destroyed, which TearDown does
        // first.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
        // The entry cells' picture at its size, so that the three cells stand apart and each takes its own tap.
        resources.writePng("res/ui/town/town_npc_back_paper.png", 700, 250);
        runGameScene();
        UserInfo& user = UserInfo::getInstance();
        // Each case starts without a guild, whatever a case before it left.
        user.getGuildInfo()->setIdx(0);
        user.getGuildInfo()->setGuildAttendTime(0);
        user.setUserIdx(kPageUser);
        user.setNickname(kPagePlayer);
        // These lists live in the shared player record and outlast a case. A quest left in them
        // would be missing from the next case's offers and would count against its daily limit.
        user.guildUsers.clear();
        user.guildQuests.clear();
        user.guildQuestsCompleted.clear();
        loader_kit::reset();
        // The setting is in seconds and the notices after leaving or dissolving show minutes:
        // 86400 / 60 gives the 1440 that those cases expect.
        GameManager::SetSettingValue(E_SETTING::GUILD_LEAVE_TIME, 86400);
        // This is the denominator of the quest page's count, "0/3" at the start, and also the
        // limit at which accepting is refused. Cases that need another maximum set it again before
        // they redraw or tap.
        GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, 3);
        // From here on the page reads get answers with as little in them as possible: no skills,
        // an empty notice, the player as the only member, no memos and no quests. A case then
        // scripts only the page it is about.
        server.route("GET", "/v0/guild/skill/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         const std::vector<proto::proto_guildPassive> none;
                         return proto::Createproto_readGuildSkillReplyDirect(fbb, &none);
                     })});
        routeInfo("");
        routeMembers({{kPageUser, kPagePlayer, 0, 5, 0}});
        server.route("GET", "/v0/guild/memo/77", support::ScriptedReply{200, memosReply({})});
        server.route("GET", "/v0/guild/quest/55", support::ScriptedReply{200, questsReply(0)});
        server.route("GET", "/v0/user/dungeon/guildraid/55/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_readGuildRaidReply(fbb);
                     })});
    }
    // The log sink goes first, as it points to this object. The shared player record is then put
    // back to a player without guild, name or id, and the base class is torn down last, after
    // everything that was added on top of it.
    void TearDown() override {
        platform::Log::setSink({});
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setGuildJoinTime(0);
        own.setGuildMyGrade(0);
        own.setGuildMemoTime(0);
        own.setGuildAttendTime(0);
        own.setJoinType(0);
        own.setNotice("");
        own.setName("");
        // The info reply closes the raid; a guild record starts with it open.
        own.setRaidState(1);
        UserInfo& user = UserInfo::getInstance();
        user.guildUsers.clear();
        user.guildQuests.clear();
        user.guildQuestsCompleted.clear();
        user.setNickname("");
        user.setUserIdx(0);
        loader_kit::reset();
        TownServerTest::TearDown();
    }

    // The numbers 1 and 30 are the members and the places, shown as "1/30" on the information
    // page. The buffer is finished during this call, so the captured notice and master need not
    // live longer than it. The master's name matters to the case that leaves the guild, which
    // names another player here.
    void routeInfo(const char* notice, const char* master = kPagePlayer) {
        server.route("GET", "/v2/guild/info/77", support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                         return proto::Createproto_readGuildInfoReplyDirect(fbb, "Guild1", master, 0, 0, 1, 30,
                                                                            notice);
                     })});
    }
    // Calling this again after a page is shown changes nothing on the page itself; it decides what
    // the next member read brings. The expulsion cases use that to drop the expelled member from
    // the list.
    void routeMembers(const std::vector<MemberRow>& rows, int accumulated = 0, int donate = 0) {
        server.route("GET", "/v2/guild/member/77",
                     support::ScriptedReply{200, membersReply(rows, accumulated, donate)});
    }

    static void tapNode(const platform::Node* node) { guild_steps::tapNode(node); }

    // The window opened by the entry popup's guild cell, for a member of the given grade.
    void open(int grade, int memoTime = 0) {
        // The guild read carries the grade that decides the player's rights, so it is scripted
        // before the entry popup is created and starts reading. The member list has a grade of its
        // own for the player, which need not agree: the case about rights opens with grade 1 while
        // its list shows the player with grade 2.
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(kPageGuild, grade, memoTime)});
        // The entry popup a closed window brought back is closed first, as a player closes it.
        while (PopupBase* former = hud()->getPopup(TownGuildSelectPopup::kName)) former->hidePopup();
        auto* entry = TownGuildSelectPopup::create();
        // A fatal assertion returns from this helper only. The case that called open() runs on
        // after it, so the first failure reported is the one to look at and later ones may just
        // follow from it.
        ASSERT_NE(entry, nullptr);
        hud()->addPopup(entry, true);
        // With a guild the entry popup shows once its reads are in.
        ASSERT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
        // The window is fetched through shared() and not created here. It is taken before the tap
        // because the checks below ask whether that tap made this very window visible.
        window = TownGuildPopup::shared();
        ASSERT_NE(window, nullptr);
        tapNode(entry->getGuildCell());
        // Opening is given two waits before the page is looked at. An answer still on its way
        // would otherwise come in during the case's own steps and be mistaken for the reply to
        // them.
        awaitReply();
        awaitReply();
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(window->getShownTab(), TownGuildPopup::TAP_INFO);
        // The reads made by opening are dropped, so the requests a case counts afterwards start
        // with its own steps.
        server.forgetRequests();
    }
    // Waits once, for the read that the tab's page makes. A case that needs a special answer has
    // to script it before calling this.
    void showTab(int tab) {
        tapNode(window->getTapButton(tab));
        awaitReply();
    }
    // The dialog shown last by the HUD, or null.
    GuildPopup* dialog() const { return dynamic_cast<GuildPopup*>(hud()->getPopup("GuildPopup")); }
    // The wait covers the reply to the confirmed request. Where that reply starts a further read,
    // as after a hand-over or an expulsion, the caller waits again.
    void confirmAlert() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        tapNode(PopupManager::getInstance()->getAlertButtonYes());
        awaitReply();
    }
    // Gives method and path in the order the server saw them, since the last forgetRequests().
    // Comparing the whole list also catches a request too many, which a check of one path would
    // miss.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> seen;
        for (const support::RecordedRequest& request : server.requests()) seen.push_back(request.method + " " + request.path);
        return seen;
    }
    // The table returned is a view into the bytes held by sentBodies, not a copy. The next call
    // refills that list, so an earlier pointer must not be used after it; the donation case
    // fetches its pointer anew for that reason. Null means that nothing was sent to the path.
    template <class Table>
    const Table* lastBody(const std::string& path) const {
        sentBodies = server.requestsTo(path);
        if (sentBodies.empty()) return nullptr;
        return flatbuffers::GetRoot<Table>(sentBodies.back().body.data());
    }
    // Searches the shown rows only, so a member who is no longer listed gives null even though the
    // row object may still exist. Of two members with the same name the upper one is returned.
    TownGuildUserList* memberNamed(const std::string& name) const {
        for (TownGuildUserList* row : shownMembers())
            if (row->getNameLabel()->getString() == name) return row;
        return nullptr;
    }
    // Rows are kept when a later read brings fewer members, so the size of getMemberRows() is not
    // the number of members. After a read of three members and then one, it stays 3 while this
    // list has 1. Applicants have their own rows and do not appear here.
    std::vector<TownGuildUserList*> shownMembers() const {
        std::vector<TownGuildUserList*> rows;
        for (TownGuildUserList* row : window->getMemberRows())
            if (row->isVisible() && row->getMember() != nullptr) rows.push_back(row);
        return rows;
    }

    template <class T = platform::Node>
    static T* named(platform::Node* under, const std::string& name) {
        return guild_steps::named<T>(under, name);
    }
    // Looks through the whole tree below the node, depth first, for a label whose text is exactly
    // the given one. The text of the node itself is not compared, and part of a longer label does
    // not count.
    static bool holdsText(const platform::Node* under, const std::string& text) {
        for (platform::Node* child : under->getChildren()) {
            if (auto* label = dynamic_cast<platform::Label*>(child); label != nullptr && label->getString() == text)
                return true;
            if (holdsText(child, text)) return true;
        }
        return false;
    }
    // Used in failure messages, to show what a dialog did say. Each label's text stands in its own
    // brackets, so neighbouring texts do not run together and an empty label still shows as [].
    static std::string allTexts(const platform::Node* under) {
        std::string all;
        for (platform::Node* child : under->getChildren()) {
            if (auto* label = dynamic_cast<platform::Label*>(child)) all += "[" + label->getString() + "]";
            all += allTexts(child);
        }
        return all;
    }
    // Counts captured log lines that contain the text anywhere. The lines pile up over the whole
    // case, so two successful donations give 1 and then 2, and a refused one after them must leave
    // it at 2.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    // Null until open() has run. The pointer stays in use after hidePopup(), as several cases
    // close the window and then check that a late reply built nothing on it.
    TownGuildPopup* window = nullptr;
    // Holds the bytes that the pointers from lastBody() look into. It is mutable because
    // lastBody() is const and still has to keep its result alive for the caller.
    mutable std::vector<support::RecordedRequest> sentBodies;
    std::vector<std::string> lines;
};

TEST_F(TownGuildMemberPagesTest, TheNoticeEditButtonIsTheMastersAndAnEmptyNoticeShowsThePlaceholder) {
    // The same guild and the same empty notice are opened three times with a different grade, so
    // the grade is the only thing that can change the button. Grade 0 has it, grades 1 and 2 do
    // not, and the placeholder stays the same for them.
    for (const auto& [grade, editable] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
        open(grade);
        EXPECT_EQ(window->getNoticeButton()->isVisible(), editable) << grade;
        EXPECT_EQ(window->getNoticeLabel()->getString(), "No notice yet") << grade;
        EXPECT_TRUE(window->getGuildInfoPanel()->isVisible());
        EXPECT_EQ(window->getGuildInfoPanel()->getNameLabel()->getString(), "Guild1");
        EXPECT_EQ(window->getGuildInfoPanel()->getMemberLabel()->getString(), "1/30");
        window->hidePopup();
    }
}

TEST_F(TownGuildMemberPagesTest, AnAcceptedNoticeIsStoredAndShownAndARefusedOneKeepsTheOld) {
    open(0);
    tapNode(window->getNoticeButton());
    GuildPopup* editor = dialog();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->getType(), GuildPopup::WRITE_NOTICE);
    // The stored notice is empty: the editor opens with the text the page shows for it.
    EXPECT_EQ(editor->getEditBox()->getText(), "No notice yet");
    // Typing appends to what the box holds, so the placeholder is removed first. Without this the
    // sent notice would begin with "No notice yet".
    editor->getEditBox()->setText("");
    editor->getEditBox()->typeText("Raid at nine");
    server.route("POST", "/v0/guild/updateGuildNotify", support::ScriptedReply{200, guildResult(0)});
    tapNode(editor->getConfirmButton());
    awaitReply();
    const auto* sent = lastBody<proto::proto_updateGuildNotify>("/v0/guild/updateGuildNotify");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->guild_index(), static_cast<std::uint32_t>(kPageGuild));
    EXPECT_EQ(sent->notice()->str(), "Raid at nine");
    EXPECT_EQ(window->getNoticeLabel()->getString(), "Raid at nine");
    // The label and the player's record are checked apart: a notice drawn but not stored would be
    // gone at the next opening, and one stored but not drawn would leave the page out of date.
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getNoticeText(), "Raid at nine");

    // Any result but 0 is a refusal here. The second notice is sent through the window directly,
    // past the editor, and after the toast both places must still hold the first text.
    server.route("POST", "/v0/guild/updateGuildNotify", support::ScriptedReply{200, guildResult(3)});
    window->sendGuildNotice("Other");
    awaitReply();
    EXPECT_EQ(toastText(), "Notice refused");
    EXPECT_EQ(window->getNoticeLabel()->getString(), "Raid at nine");
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getNoticeText(), "Raid at nine");
}

TEST_F(TownGuildMemberPagesTest, MembersRankBySharedValuesAndShowShortContributionsAndLoginTimes) {
    // Weekly contributions of 30, 50 and 50 rank as 1, 1 and 3: equal values share a rank, and the
    // next one counts the members above it instead of taking rank 2.
    routeMembers({{kPageUser, kPagePlayer, 0, 30, 0}, {56, "B", 2, 50, 3599}, {57, "C", 3, 50, 86400}},
                 1234567, 12345);
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    std::vector<std::pair<std::string, int>> ranked;
    for (TownGuildUserList* row : shownMembers()) ranked.emplace_back(row->getNameLabel()->getString(), row->getRank());
    ASSERT_EQ(ranked.size(), 3u);
    // The two members with 50 are checked by rank and not by name, because nothing here fixes
    // which of them stands first.
    EXPECT_EQ(ranked[0].second, 1);
    EXPECT_EQ(ranked[1].second, 1);
    EXPECT_EQ(ranked[2], (std::pair<std::string, int>{kPagePlayer, 3}));
    // Rows stand top-down in rank order.
    EXPECT_GT(shownMembers()[0]->getPositionY(), shownMembers()[2]->getPositionY());

    // Accumulated contribution is shortened, a donation never is.
    auto* accumulate = named<ZubNode::ZubSpriteButton>(window, "ACCUMULATE");
    ASSERT_NE(accumulate, nullptr);
    tapNode(accumulate);
    // The button of the chosen period is the disabled one, which is how the page marks the choice.
    EXPECT_FALSE(accumulate->isEnabled());
    // All three members have 1234567 as their accumulated contribution, so any row would do; it
    // has to read 1.2M.
    EXPECT_EQ(shownMembers()[0]->getStatLabel()->getString(), "1.2M");
    auto* sort = named<ZubNode::ZubSpriteButton>(window, "SORT");
    ASSERT_NE(sort, nullptr);
    tapNode(sort);
    EXPECT_EQ(shownMembers()[0]->getStatLabel()->getString(), "12345");
    // One press has already moved from kind 0 to kind 1. Three more go through 2 and 3 and back to
    // 0, which shows that there are four kinds in a ring.
    for (int press = 0; press < 3; ++press) tapNode(sort);
    EXPECT_EQ(window->getUserSort(), 0);
    EXPECT_EQ(window->getUserTapButton(0)->label->getString(), "Members 3");
    EXPECT_EQ(window->getUserTapButton(1)->label->getString(), "Applicants 0");
}

// Each kind has its own weekly and accumulated figure; the rows show and rank by the one chosen.
TEST_F(TownGuildMemberPagesTest, EachStatisticShowsAndRanksByItsWeeklyOrAccumulatedFigure) {
    // A member's figure of kind k is m·100 + k·10 (+1 accumulated): the accumulated standing is
    // A, B, C and the weekly one C, B, A, so a figure of the wrong period or kind shows and sorts wrong.
    const struct {
        int user;
        const char* name;
        int weekly;
        int accumulated;
    } members[] = {{kPageUser, "A", 1, 3}, {56, "B", 2, 2}, {57, "C", 3, 1}};
    server.route("GET", "/v2/guild/member/77", support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                     std::vector<flatbuffers::Offset<proto::proto_guildMember>> list;
                     for (const auto& m : members) {
                         // For kind 2, C's weekly figure is 3 · 100 + 20 = 320 and its row must
                         // read "C 1 320". A's accumulated figure of the same kind is 301 + 20 =
                         // 321 and gives "A 1 321". The last digit tells the period, the middle
                         // one the kind and the first one the member.
                         const int w = m.weekly * 100;
                         const int a = m.accumulated * 100 + 1;
                         // The order of these arguments is the point of the case. Kind 2 comes
                         // first as accumulated and weekly, then kinds 0 and 1 accumulated, kinds
                         // 0 and 1 weekly, and at the end kind 3 as accumulated and weekly. Two
                         // neighbours read the wrong way round would show in the last two digits.
                         list.push_back(proto::Createproto_guildMemberDirect(
                             fbb, m.user, m.name, 10, 0, a + 20, w + 20, a, a + 10, w, w + 10, a + 30, w + 30,
                             static_cast<proto::E_Guild_Member_Grade>(2), 0));
                     }
                     return proto::Createproto_readGuildMemberReplyDirect(fbb, &list);
                 })});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    auto* week = named<ZubNode::ZubSpriteButton>(window, "WEEK");
    auto* accumulate = named<ZubNode::ZubSpriteButton>(window, "ACCUMULATE");
    auto* sort = named<ZubNode::ZubSpriteButton>(window, "SORT");
    ASSERT_NE(week, nullptr);
    ASSERT_NE(accumulate, nullptr);
    ASSERT_NE(sort, nullptr);
    for (int kind = 0; kind < 4; ++kind) {
        for (const bool accumulated : {false, true}) {
            tapNode(accumulated ? accumulate : week);
            ASSERT_EQ(window->getUserPeriod(), accumulated ? 1 : 0);
            // Switching the period must leave the kind alone. The case goes through both periods
            // for one kind before SORT moves on, so a period button that reset the kind would fail
            // here from kind 1 onwards.
            ASSERT_EQ(window->getUserSort(), kind);
            std::vector<std::string> shown;
            for (TownGuildUserList* row : shownMembers())
                shown.push_back(row->getNameLabel()->getString() + " " + std::to_string(row->getRank()) + " " +
                                row->getStatLabel()->getString());
            const std::string tail = std::to_string(kind) + (accumulated ? "1" : "0");
            // Both the order and the ranks turn round with the period, as the members' standings
            // are opposite. Rows that showed the right figures but were still sorted by the other
            // period would not match.
            const std::vector<std::string> expected =
                accumulated ? std::vector<std::string>{"A 1 3" + tail, "B 2 2" + tail, "C 3 1" + tail}
                            : std::vector<std::string>{"C 1 3" + tail, "B 2 2" + tail, "A 3 1" + tail};
            EXPECT_EQ(shown, expected) << "kind " << kind << (accumulated ? " accumulated" : " weekly");
        }
        tapNode(sort);
    }
}

TEST_F(TownGuildMemberPagesTest, TheLoginTimeFollowsItsBands) {
    // The values sit on both sides of each limit. 3599 is still below an hour, 3600 is "1h ago",
    // 86399 / 3600 gives 23 whole hours, 86400 is the first full day, 2591999 / 86400 gives 29,
    // and 2592000 is 30 days, where the counting of days ends.
    const struct {
        int seconds;
        const char* text;
    } bands[] = {{0, "common_1350"},     {3599, "common_1478"},    {3600, "1h ago"},       {86399, "23h ago"},
                 {86400, "1d ago"},      {2591999, "29d ago"},     {2592000, "common_1825"}};
    std::vector<MemberRow> rows;
    // The weekly contribution falls by one from row to row, 100, 99, 98 and so on, so the ranking
    // keeps the order of the bands. The names are all "M", which leaves the position as the only
    // link between a shown row and its band.
    for (std::size_t i = 0; i < std::size(bands); ++i)
        rows.emplace_back(100 + static_cast<int>(i), "M", 2, 100 - static_cast<int>(i), bands[i].seconds);
    routeMembers(rows);
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    const std::vector<TownGuildUserList*> shown = shownMembers();
    ASSERT_EQ(shown.size(), std::size(bands));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->getLogoutLabel()->getString(), bands[i].text) << bands[i].seconds;
        // Compares two yes-or-no answers: the colour must be there for 0 seconds and must be
        // missing for the other bands.
        EXPECT_EQ(shown[i]->getLogoutLabel()->getColor() == platform::Color3B(172, 244, 88), bands[i].seconds == 0)
            << bands[i].seconds;
    }
}

// Rows outlive the reads: the next read refills them in list order, and a row left without a member
// stays hidden and out of every count, height and place.
TEST_F(TownGuildMemberPagesTest, ALaterReadReusesTheRowsAndCountsPlacesAndSizesOnlyTheShownOnes) {
    routeMembers({{kPageUser, kPagePlayer, 0, 30, 0}, {56, "B", 2, 50, 0}, {57, "C", 3, 10, 0}});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    ASSERT_EQ(window->getMemberRows().size(), 3u);
    ASSERT_NE(memberNamed("B"), nullptr);
    EXPECT_EQ(memberNamed("B")->getRank(), 1);

    // The second read drops B and C and brings D with grade 7, an applicant. One member is left
    // for three existing rows, and D must not be counted among the members.
    routeMembers({{kPageUser, kPagePlayer, 0, 30, 0}, {58, "D", 7, 0, 0}});
    window->sendGuildUser();
    awaitReply();
    EXPECT_EQ(window->getMemberRows().size(), 3u);
    const std::vector<TownGuildUserList*> shown = shownMembers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getNameLabel()->getString(), kPagePlayer);
    EXPECT_EQ(shown[0]->getGradeLevelLabel()->getString(), "common_507 LV. 10");
    EXPECT_EQ(shown[0]->getRank(), 1);
    // A row takes the height of its picture plus a gap of 10. With one row shown the list is
    // exactly one step high and the row's middle lies at half a step; if the two hidden rows were
    // counted, it would be three steps high.
    const float step = shown[0]->getBackground()->getContentSize().height + 10.0f;
    platform::ScrollView* scroll = window->getUserScroll();
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, step);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), step * 0.5f);
    EXPECT_EQ(window->getUserTapButton(0)->label->getString(), "Members 1");
    EXPECT_EQ(window->getUserTapButton(1)->label->getString(), "Applicants 1");

    tapNode(window->getUserTapButton(1));
    ASSERT_EQ(window->getUserTap(), 1);
    ASSERT_EQ(window->getApplicantRows().size(), 1u);
    TownGuildUserList* applicant = window->getApplicantRows().at(0);
    EXPECT_TRUE(applicant->isVisible());
    EXPECT_EQ(applicant->getGradeLevelLabel()->getString(), "common_1213 LV. 10");
    // Both sub-tabs use the same scroll view, so its height has to follow the list now shown. Here
    // that is the single applicant row.
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height,
                    applicant->getBackground()->getContentSize().height + 10.0f);

    // With nobody left the page is empty and its lists keep their rows for the next read.
    routeMembers({});
    window->sendGuildUser();
    awaitReply();
    // The row pointer from before the read is still good, because the row was hidden and kept. The
    // last check of the case confirms that the applicant list still holds it.
    EXPECT_FALSE(applicant->isVisible());
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, 0.0f);
    EXPECT_EQ(window->getUserTapButton(0)->label->getString(), "Members 0");
    EXPECT_EQ(window->getUserTapButton(1)->label->getString(), "Applicants 0");
    EXPECT_EQ(window->getApplicantRows().size(), 1u);
}

TEST_F(TownGuildMemberPagesTest, RightsDecideTheEditButtonsAndTheApplicantTab) {
    // The list is the same for both grades: a master, the player, an ordinary member and an
    // applicant. What changes between the two rounds is the grade that open() gives to the player.
    routeMembers({{1, "Boss", 0, 1, 0}, {kPageUser, kPagePlayer, 2, 1, 0}, {57, "C", 3, 1, 0}, {58, "D", 7, 0, 0}});
    for (const auto& [grade, manages] : {std::pair{2, false}, std::pair{1, true}}) {
        open(grade);
        showTab(TownGuildPopup::TAP_USER);
        EXPECT_EQ(window->getUserTapButton(1)->isEnabled(), manages) << grade;
        for (TownGuildUserList* row : shownMembers()) {
            const std::string name = row->getNameLabel()->getString();
            // Of the three members only C can be edited, and only by a grade that manages. The
            // master above the player and the player's own row offer no edit even then.
            const bool editable = manages && name == "C";
            EXPECT_EQ(row->getEditButton()->isVisible(), editable) << grade << name;
        }
        // D is waiting in both rounds, so the mark on the applicant tab depends on the player's
        // rights as well as on there being an applicant.
        EXPECT_EQ(window->getUserTapButton(1)->icon2->isVisible(), manages) << grade;
        window->hidePopup();
    }
}

TEST_F(TownGuildMemberPagesTest, AnApplicantAnsweredYesGetsGradeSixAndNoGradeEightThenTheMembersAreRead) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {58, "D", 7, 0, 0}});
    server.route("POST", "/v0/guild/updateGuildMemberGrade", support::ScriptedReply{200, guildResult(0)});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    tapNode(window->getUserTapButton(1));
    ASSERT_EQ(window->getApplicantRows().size(), 1u);
    // The scripted member list keeps naming D as an applicant, so the row is still there for the
    // second answer. Confirming sends grade 6, and the other button is an answer too: it sends
    // grade 8 and does not just close the dialog.
    for (const auto& [confirm, grade] : {std::pair{true, 6}, std::pair{false, 8}}) {
        server.forgetRequests();
        tapNode(window->getApplicantRows().at(0)->getJoinButton());
        GuildPopup* answer = dialog();
        ASSERT_NE(answer, nullptr);
        tapNode(confirm ? answer->getConfirmButton() : answer->getCancelButton());
        awaitReply();
        const auto* sent = lastBody<proto::proto_updateGuildMemberGrade>("/v0/guild/updateGuildMemberGrade");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(static_cast<int>(sent->grade()), grade);
        EXPECT_EQ(sent->user_index(), 58u);
        // The order counts: the member list is read after the grade was sent, so that it can
        // already contain the answer. This must hold for the refusal as well as for the admission.
        EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/updateGuildMemberGrade",
                                                            "GET /v2/guild/member/77"}));
    }
}

TEST_F(TownGuildMemberPagesTest, GradeZeroIsTheMastersToGiveAndTheHandOverSendsUserThenGuild) {
    routeMembers({{kPageUser, kPagePlayer, 1, 1, 0}, {57, "C", 3, 1, 0}});
    open(1);
    showTab(TownGuildPopup::TAP_USER);
    TownGuildUserList* row = memberNamed("C");
    ASSERT_NE(row, nullptr);
    server.forgetRequests();
    // The choice is handed to the row directly, without the picker. A player of grade 1 must be
    // stopped by the row itself: a toast appears and the server hears nothing.
    row->cbUserEdit(0);
    EXPECT_EQ(toastText(), "common_515");
    EXPECT_TRUE(server.requests().empty());
    window->hidePopup();

    server.route("POST", "/v0/guild/updateGuildMaster", support::ScriptedReply{200, guildResult(0)});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    ASSERT_NE(memberNamed("C"), nullptr);
    server.forgetRequests();
    memberNamed("C")->cbUserEdit(0);
    // Replaced after open(), which scripts the same path with grade 0, and before the
    // confirmation, as the hand-over is followed by a guild read. That read brings the grade 2
    // expected at the end.
    server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(kPageGuild, 2)});
    confirmAlert();
    awaitReply();
    const auto* sent = lastBody<proto::proto_updateGuildMaster>("/v0/guild/updateGuildMaster");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->user_index(), 57u);
    EXPECT_EQ(sent->guild_index(), static_cast<std::uint32_t>(kPageGuild));
    // This local list hides the fixture's log lines of the same name; from here to the end of the
    // case, lines means requests. Requests after the second are allowed, as only the guild read
    // right after the hand-over is asked for.
    const std::vector<std::string> lines = requestLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "GET /v3/guild/55");
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getGuildMyGrade(), 2);
}

TEST_F(TownGuildMemberPagesTest, AnExpulsionRedrawsAndToasts) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
    server.route("POST", "/v0/guild/leaveGuildMember", support::ScriptedReply{200, guildResult(0)});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    ASSERT_NE(memberNamed("C"), nullptr);
    memberNamed("C")->cbUserEdit(GuildPopup::kExpelGrade);
    EXPECT_EQ(alertText(), "common_1017|common_1357");
    // The list without C is put in place before the alert is answered, because the member read
    // follows the accepted expulsion. With the old list C would come back and the count of one row
    // would fail.
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}});
    confirmAlert();
    awaitReply();
    const auto* sent = lastBody<proto::proto_leaveGuildMember>("/v0/guild/leaveGuildMember");
    ASSERT_NE(sent, nullptr);
    // Both ids are compared as one pair, so a request that swapped guild and user shows both wrong
    // numbers in a single message.
    EXPECT_EQ(std::make_pair(sent->guild_index(), sent->user_index()), std::make_pair(77u, 57u));
    EXPECT_EQ(shownMembers().size(), 1u);
    EXPECT_EQ(toastText(), "common_422");
}

// The master's choice in the grade picker of a member row, as the player makes it: the edit
// button, a grade row, the picker's confirmation, then the alert where the choice asks for one.
TEST_F(TownGuildMemberPagesTest, EachPickedChoiceReachesItsRequestOnlyAfterItsConfirmation) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
    for (const char* path : {"/v0/guild/updateGuildMaster", "/v0/guild/leaveGuildMember",
                             "/v0/guild/updateGuildMemberGrade"})
        server.route("POST", path, support::ScriptedReply{200, guildResult(0)});
    struct Case {
        // The row of the picker that is tapped. Row 0 hands the guild over, the last row expels
        // the member, and row 4 gives grade 4 straight away.
        int row;
        // "title|text" and the coloured sub-text of the alert, empty when none is asked.
        const char* alert;
        const char* subText;
        // The answer given to the alert. For the grade choice, which has no alert, it only appears
        // in the trace.
        bool yes;
        // The path that must receive exactly one request, or null where the alert is refused and
        // nothing may be sent.
        const char* sent;
    };
    const Case cases[] = {
        {0, "common_508|common_509", "common_437", false, nullptr},
        {GuildPopup::kGradeRows - 1, "common_1017|common_1357", "", false, nullptr},
        {GuildPopup::kGradeRows - 1, "common_1017|common_1357", "", true, "/v0/guild/leaveGuildMember"},
        {4, "", "", true, "/v0/guild/updateGuildMemberGrade"},
        {0, "common_508|common_509", "common_437", true, "/v0/guild/updateGuildMaster"},
    };
    // The member row and its edit button at their sizes, so that the button stands in the list and takes its tap.
    resources.writePng("res/ui/guild/guilde_list_bg_1.png", 680, 130);
    resources.writePng("res/ui/guild/guilde_btn_edit.png", 60, 60);
    PopupManager* popups = PopupManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << (c.yes ? " yes" : " no"));
        routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
        open(0);
        showTab(TownGuildPopup::TAP_USER);
        TownGuildUserList* row = memberNamed("C");
        ASSERT_NE(row, nullptr);
        server.forgetRequests();
        ASSERT_TRUE(row->getEditButton()->isVisible());
        tapNode(row->getEditButton());
        GuildPopup* picker = dialog();
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->getType(), GuildPopup::MANAGEMENT);
        tapNode(picker->getGradeRow(c.row));
        tapNode(picker->getConfirmButton());
        if (*c.alert != '\0') {
            EXPECT_EQ(alertText(), c.alert);
            // The sub-text has no getter of its own here; it is found by its tag among the
            // neighbours of the alert's title. A hidden one counts as empty, since the label
            // exists also for alerts that do not use it.
            const auto* sub = popups->getAlertTitleLable()->getParent()->getChildByTag<ZubNode::ZubLabel>(
                system_popup::kSubTextTag);
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->isVisible() ? sub->getString() : std::string(), c.subText);
            // The alert is open and not yet answered: picking and confirming a row must not have
            // sent anything so far.
            EXPECT_TRUE(server.requests().empty());
            // The hand-over's guild read makes the player a member of grade 2.
            server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(kPageGuild, 2)});
            // The two answers are children of one menu, first yes and then no, so the refusal is
            // reached through the parent of the yes button.
            const auto* menu = popups->getAlertButtonYes()->getParent();
            tapNode(c.yes ? menu->getChildren().at(0) : menu->getChildren().at(1));
        }
        awaitReply();
        if (c.sent == nullptr) {
            // There is no reply to wait for after a refusal. The main thread is run until it is
            // quiet, so that a request sent late would be seen by the next check.
            ASSERT_TRUE(support::settleMainThread());
            EXPECT_TRUE(server.requests().empty());
            window->hidePopup();
            continue;
        }
        ASSERT_EQ(server.requestsTo(c.sent).size(), 1u);
        EXPECT_EQ(requestLines().front(), std::string("POST ") + c.sent);
        if (c.row == GuildPopup::kGradeRows - 1) {
            const auto* left = lastBody<proto::proto_leaveGuildMember>(c.sent);
            EXPECT_EQ(std::make_pair(left->guild_index(), left->user_index()), std::make_pair(77u, 57u));
        } else if (c.row == 0) {
            EXPECT_EQ(lastBody<proto::proto_updateGuildMaster>(c.sent)->user_index(), 57u);
            // The guild read after the hand-over redraws the member page, whose rows now offer no edit.
            awaitReply();
            awaitReply();
            // Three requests in a fixed order: the hand-over, the guild read that takes the
            // master's grade away, and the member read for the redrawn page. The edit button of C
            // must be gone because the player is now of grade 2.
            EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/updateGuildMaster", "GET /v3/guild/55",
                                                                "GET /v2/guild/member/77"}));
            ASSERT_NE(memberNamed("C"), nullptr);
            EXPECT_FALSE(memberNamed("C")->getEditButton()->isVisible());
        } else {
            const auto* graded = lastBody<proto::proto_updateGuildMemberGrade>(c.sent);
            EXPECT_EQ(std::make_pair(graded->user_index(), static_cast<int>(graded->grade())), std::make_pair(57u, 4));
        }
        window->hidePopup();
    }
}

TEST_F(TownGuildMemberPagesTest, LeavingAndDissolvingEndTheGuildClearItsChatAndShowTheList) {
    // After the guild is gone the window turns to its guild list, which makes this read. An empty
    // list is enough, as the case only checks that the tab is shown.
    server.route("GET", "/v0/guild/recommendGuild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<flatbuffers::Offset<proto::proto_guildListElement>> none;
                     return proto::Createproto_readGuildListReplyDirect(fbb, &none);
                 })});
    server.route("POST", "/v0/guild/leaveGuildMember", support::ScriptedReply{200, guildResult(0)});
    server.route("POST", "/v0/guild/deleteGuild", support::ScriptedReply{200, guildResult(0)});
    for (const auto& [grade, path, text] :
         {std::tuple{2, "/v0/guild/leaveGuildMember", "Left Guild1, wait 1440"},
          std::tuple{0, "/v0/guild/deleteGuild", "Dissolved Guild1, wait 1440"}}) {
        // The guild names its master: another player for the member who leaves.
        routeInfo("", grade == 0 ? kPagePlayer : "Boss");
        open(grade);
        // A message is put into the guild's chat beforehand. Without it the check for an empty
        // chat would pass even if nothing were cleared.
        hud()->chatMessages[1].push_back(CHATMSG{});
        // Has to come after open(), which scripts this path with guild 77. The read that follows
        // the accepted request then finds the player without a guild.
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(0, 0)});
        tapNode(window->getGuildInfoPanel()->getLeaveButton());
        GuildPopup* confirm = dialog();
        ASSERT_NE(confirm, nullptr);
        tapNode(confirm->getConfirmButton());
        awaitReply();
        awaitReply();
        EXPECT_EQ(server.requestsTo(path).size(), 1u) << grade;
        const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        EXPECT_EQ(own.getIdx(), 0) << grade;
        EXPECT_EQ(own.getGuildMyGrade(), 0) << grade;
        EXPECT_TRUE(hud()->chatMessages[1].empty()) << grade;
        GuildPopup* notice = dialog();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getType(), GuildPopup::BASIC_ONE);
        EXPECT_TRUE(holdsText(notice, text)) << text << " in " << allTexts(notice);
        // One read of the guild is enough after the end of it; a second would mean that two steps
        // had both asked for it.
        EXPECT_EQ(server.requestsTo("/v3/guild/55").size(), 1u) << grade;
        EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_LIST) << grade;
        notice->hidePopup();
        window->hidePopup();
        server.forgetRequests();
    }
}

TEST_F(TownGuildMemberPagesTest, TheBoardShowsTheNewestFirstAndClipsLongTextsToThreeLines) {
    // The memos are sent oldest first, 1, 2, 3, and the board must turn them round. Memo 3 has
    // five lines so that the limit of three is passed, and memo 2 is the player's own.
    server.route("GET", "/v0/guild/memo/77",
                 support::ScriptedReply{200, memosReply({{1, "A", 2, "e1"}, {2, kPagePlayer, 1, "e2"},
                                                         {3, "C", 3, "one\ntwo\nthree\nfour\nfive"}})});
    open(1);
    showTab(TownGuildPopup::TAP_MEMO);
    const auto& rows = window->getMemoRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(0)->getMemoIdx(), 3);
    EXPECT_EQ(rows.at(2)->getMemoIdx(), 1);
    EXPECT_GT(rows.at(0)->getPositionY(), rows.at(1)->getPositionY());
    TownGuildMemoList* tall = rows.at(0);
    // A one-line memo is 164 high and each further line adds a line's height. Clipped to three
    // lines the five-line text adds two; unclipped it would add four.
    EXPECT_FLOAT_EQ(tall->getFrame()->getContentSize().height, 164.0f + 2.0f * tall->getLineHeight());
    EXPECT_FLOAT_EQ(rows.at(2)->getFrame()->getContentSize().height, 164.0f);
    // A sub-master deletes everything; the own memo shows the edit beside it.
    const float width = tall->getFrame()->getContentSize().width;
    EXPECT_FALSE(tall->getEditButton()->isVisible());
    EXPECT_TRUE(tall->getDeleteButton()->isVisible());
    EXPECT_FLOAT_EQ(tall->getDeleteButton()->getPositionX(), width * 0.9f);
    TownGuildMemoList* own = rows.at(1);
    EXPECT_TRUE(own->getEditButton()->isVisible());
    // With two buttons the delete button moves to 0.75 of the width to leave room for the edit
    // button. On a memo of another writer it stands alone at 0.9.
    EXPECT_FLOAT_EQ(own->getDeleteButton()->getPositionX(), width * 0.75f);
    window->hidePopup();
    open(2);
    showTab(TownGuildPopup::TAP_MEMO);
    // This includes memo 2, which the player wrote: with grade 2 the delete button is missing even
    // on the own memo.
    for (TownGuildMemoList* row : window->getMemoRows()) EXPECT_FALSE(row->getDeleteButton()->isVisible());
}

TEST_F(TownGuildMemberPagesTest, AWriteDisablesTheButtonUntilAGuildReadAndARejectedEditKeepsTheText) {
    server.route("GET", "/v0/guild/memo/77", support::ScriptedReply{200, memosReply({{4, kPagePlayer, 2, "mine"}})});
    server.route("POST", "/v0/guild/registGuildMemo", support::ScriptedReply{200, guildResult(0)});
    open(2);
    showTab(TownGuildPopup::TAP_MEMO);
    ASSERT_TRUE(window->getMemoWriteButton()->isEnabled());
    tapNode(window->getMemoWriteButton());
    ASSERT_NE(dialog(), nullptr);
    dialog()->getEditBox()->typeText("hello");
    tapNode(dialog()->getConfirmButton());
    awaitReply();
    awaitReply();
    const auto* sent = lastBody<proto::proto_registGuildMemo>("/v0/guild/registGuildMemo");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->text()->str(), "hello");
    // The accepted write alone switches the button off, although the routes were not changed and
    // the guild was not read with a new time.
    EXPECT_FALSE(window->getMemoWriteButton()->isEnabled());
    window->hidePopup();
    // The guild read behind this opening carries the memo time 0, and that frees the button again.
    // Closing and opening is needed, as the case wants the change to come from a guild read.
    open(2, 0);
    showTab(TownGuildPopup::TAP_MEMO);
    EXPECT_TRUE(window->getMemoWriteButton()->isEnabled());

    server.route("POST", "/v0/guild/updateGuildMemo", support::ScriptedReply{200, guildResult(2)});
    window->sendGuildMemoEdit(4, "changed");
    awaitReply();
    // The memo's stored text and the label are both checked, since a row that took over the new
    // text before the answer would keep "changed" in one of them.
    EXPECT_EQ(window->getMemoRows().at(0)->getMemoText(), "mine");
    EXPECT_EQ(window->getMemoRows().at(0)->getTextLabel()->getString(), "mine");
}

TEST_F(TownGuildMemberPagesTest, AMemosEditOpensWithItsTextAndItsDeleteAsksFirstBothNamingTheMemo) {
    server.route("GET", "/v0/guild/memo/77", support::ScriptedReply{200, memosReply({{4, kPagePlayer, 1, "mine"}})});
    server.route("POST", "/v0/guild/updateGuildMemo", support::ScriptedReply{200, guildResult(0)});
    server.route("POST", "/v0/guild/deleteGuildMemo", support::ScriptedReply{200, guildResult(0)});
    open(1);
    showTab(TownGuildPopup::TAP_MEMO);
    ASSERT_EQ(window->getMemoRows().size(), 1u);
    TownGuildMemoList* memo = window->getMemoRows().at(0);
    tapNode(memo->getEditButton());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getEditBox()->getText(), "mine");
    // Typed on after the memo's own text.
    dialog()->getEditBox()->typeText(" too");
    // The reads of opening the page and the tab are dropped here, so that what is found below was
    // sent by the confirmed edit.
    server.forgetRequests();
    tapNode(dialog()->getConfirmButton());
    awaitReply();
    const auto* edited = lastBody<proto::proto_updateGuildMemo>("/v0/guild/updateGuildMemo");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->memo_index(), 4u);
    EXPECT_EQ(edited->text()->str(), "mine too");

    // The row is looked up again after the edit and the old pointer is given up, because the board
    // may have been filled anew in the meantime.
    memo = window->getMemoRows().at(0);
    server.forgetRequests();
    tapNode(memo->getDeleteButton());
    EXPECT_EQ(alertText(), "common_640|common_644");
    // The alert is up and nothing has been sent: the tap on the button asks, and the confirmation
    // below is what deletes.
    EXPECT_TRUE(server.requestsTo("/v0/guild/deleteGuildMemo").empty());
    confirmAlert();
    const auto* deleted = lastBody<proto::proto_deleteGuildMemo>("/v0/guild/deleteGuildMemo");
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->guild_index(), 77u);
    EXPECT_EQ(deleted->memo_index(), 4u);
}

TEST_F(TownGuildMemberPagesTest, ReadsThatComeBackAfterTheWindowClosedTouchNoPage) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
    server.route("GET", "/v0/guild/memo/77", support::ScriptedReply{200, memosReply({{1, "A", 2, "e1"}})});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    // Both reads are started and the window closes before their answers are handled. The member
    // page had been shown, so the empty lists below also tell that closing gave up the rows it
    // had.
    window->sendGuildUser();
    window->sendGuildMemoList();
    window->hidePopup();
    awaitReply();
    EXPECT_TRUE(window->getMemberRows().empty());
    EXPECT_TRUE(window->getMemoRows().empty());
    // The member read still refilled the player state.
    EXPECT_EQ(UserInfo::getInstance().guildUsers.size(), 2u);
}

// The notice is the player's guild's: an accepted change is kept even when the window closed first.
TEST_F(TownGuildMemberPagesTest, ANoticeAcceptedAfterTheWindowClosedIsStoredWithNoPageDrawn) {
    open(0);
    server.route("POST", "/v0/guild/updateGuildNotify", support::ScriptedReply{200, guildResult(0)});
    window->cbNotice("Late words");
    window->hidePopup();
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getNoticeText(), "Late words");
    // The page and its label went with the closing, so null is the expected value. A late reply
    // that wrote to the label without asking would fail at this point.
    EXPECT_EQ(window->getNoticeLabel(), nullptr);
    // A cover left by a request whose window is gone would hold back every later reply, so it must
    // be taken away by the reply even when no page is drawn.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A change the server accepts after the window closed keeps what it does to the player's state and
// builds no page, shows no toast, and reads nothing that only a page would show.
TEST_F(TownGuildMemberPagesTest, ChangesAcceptedAfterTheWindowClosedKeepTheirStateAndBuildNoPage) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
    for (const char* path : {"/v0/guild/registGuildMemo", "/v0/guild/deleteGuildMemo", "/v0/guild/leaveGuildMember",
                             "/v0/guild/updateGuildMaster"})
        server.route("POST", path, support::ScriptedReply{200, guildResult(0)});
    // One change that is started just before the window closes, with the number of member reads it
    // may cause and a check of what must be left in the player's record.
    struct Case {
        const char* what;
        std::function<void(TownGuildPopup*)> start;
        int memberReads;
        // The player's state the reply leaves.
        std::function<bool()> kept;
    };
    // These are references to the shared record, so the checks in the table look at the state
    // after the replies and not at the state when the table was made.
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    const auto& members = UserInfo::getInstance().guildUsers;
    // Writing leaves the memo time 99999 in the record, which blocks a further memo. Deleting
    // changes nothing in the player's record, so its check just holds. Expelling is the one change
    // that reads the members again, as guildUsers belongs to the player's state. The hand-over
    // must end with grade 2.
    const std::vector<Case> cases{
        {"write", [](TownGuildPopup* w) { w->sendGuildMemo("late"); }, 0,
         [&] { return own.getGuildMemoTime() == 99999; }},
        {"delete", [](TownGuildPopup* w) { w->sendGuildMemoDelete(4); }, 0, [] { return true; }},
        {"expel", [](TownGuildPopup* w) { w->sendGuildLeave(kPageGuild, 57); }, 1,
         [&] { return members.size() == 1u; }},
        {"hand-over", [](TownGuildPopup* w) { w->sendGuildMasterChange(57); }, 0,
         [&] { return own.getGuildMyGrade() == 2; }},
    };
    for (const Case& c : cases) {
        open(0);
        // The hand-over's guild read makes the player a member of grade 2.
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(kPageGuild, 2)});
        // The member read after an expulsion no longer lists the expelled member.
        routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}});
        server.forgetRequests();
        c.start(window);
        window->hidePopup();
        awaitReply();
        awaitReply();
        // Goes through the whole range of papers, so a page built by a late reply is found
        // whichever one it is.
        for (int paper = 0; paper < TownGuildPopup::kPaperCount; ++paper)
            EXPECT_EQ(window->getPaper(static_cast<TownGuildPopup::E_PAPER>(paper)), nullptr) << c.what << " " << paper;
        EXPECT_EQ(window->getGuildInfoPanel(), nullptr) << c.what;
        // "common_422" is the toast of an expulsion on an open window. It must not appear here, as
        // the player has already left the page.
        EXPECT_NE(toastText(), "common_422") << c.what;
        // The entry popup the closing brought back reads the guild once; the window reads nothing of its pages.
        EXPECT_EQ(server.requestsTo("/v2/guild/info/77").size(), 1u) << c.what;
        EXPECT_TRUE(server.requestsTo("/v0/guild/memo/77").empty()) << c.what;
        EXPECT_EQ(server.requestsTo("/v2/guild/member/77").size(), static_cast<std::size_t>(c.memberReads)) << c.what;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.what;
        EXPECT_TRUE(c.kept()) << c.what;
    }
}

// A grade given to a member is shown on its row at once, with no new member read; a join type the
// server accepts is the guild record's.
TEST_F(TownGuildMemberPagesTest, AGivenGradeRedrawsItsRowInPlaceAndAnAcceptedJoinTypeIsStored) {
    routeMembers({{kPageUser, kPagePlayer, 0, 1, 0}, {57, "C", 3, 1, 0}});
    server.route("POST", "/v0/guild/updateGuildMemberGrade", support::ScriptedReply{200, guildResult(0)});
    server.route("POST", "/v0/guild/updateGuildJoinType", support::ScriptedReply{200, guildResult(0)});
    open(0);
    showTab(TownGuildPopup::TAP_USER);
    TownGuildUserList* row = memberNamed("C");
    ASSERT_NE(row, nullptr);
    server.forgetRequests();
    // Calls the row's answer to the picker directly; the way through the picker itself has its own
    // case above.
    row->cbUserEdit(4);
    awaitReply();
    const auto* sent = lastBody<proto::proto_updateGuildMemberGrade>("/v0/guild/updateGuildMemberGrade");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::make_pair(sent->user_index(), static_cast<int>(sent->grade())), std::make_pair(57u, 4));
    EXPECT_EQ(row->getMember()->getGuildGrade(), 4);
    EXPECT_EQ(row->getGradeLevelLabel()->getString(), "common_387 LV. 10");
    // The grade on the row cannot have come from a new list, since none was asked for. The
    // scripted list would still say grade 3.
    EXPECT_TRUE(server.requestsTo("/v2/guild/member/77").empty());

    // The join type is sent on its own and kept in the guild record once it is accepted, which the
    // last line reads back.
    window->cbJoinType(2);
    awaitReply();
    const auto* joined = lastBody<proto::proto_updateGuildJoinType>("/v0/guild/updateGuildJoinType");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(std::make_pair(joined->guild_index(), static_cast<int>(joined->join_type())), std::make_pair(77u, 2));
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getJoinType(), 2);
}

// Adds the quest table that ships with the game to the member fixture. The ids and the order
// expected in these cases come from that table, so an edit of the asset can change them.
class TownGuildQuestPageTest : public TownGuildMemberPagesTest {
protected:
    // The base part has to run first: it resets the loaded tables, and a quest table loaded before
    // that would be lost.
    void SetUp() override {
        TownGuildMemberPagesTest::SetUp();
        std::ifstream in(std::string(ZUB_SOURCE_DIR) + "/assets/tables/guild_quest.json", std::ios::binary);
        // Reads the whole file into one string. The stream is opened as binary so that the loader
        // gets the bytes as they are in the asset.
        const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(loader_kit::loadPass("guild_quest", true, json));
        // A row lower than its 260-high cell, so that where it stands shows.
        resources.writePng("res/ui/guild/guildquest_list_bg.png", 680, 240);
    }
    // The ids in the order the page offers them, from the page's own list and not from the table
    // view, which may hold cells for a part of them.
    std::vector<int> listed() const {
        std::vector<int> order;
        for (const InfoGuildQuest* quest : window->getQuests()) order.push_back(quest->getIdx());
        return order;
    }
};

TEST_F(TownGuildQuestPageTest, TheShippedQuestsListPremiumFirstWithTheDaysCount) {
    open(2);
    showTab(TownGuildPopup::TAP_QUEST);
    // The premium quests 1 and 3 lead, and the others follow by rising id. Plain order by id would
    // have put 2 before 3.
    EXPECT_EQ(listed(), (std::vector<int>{1, 3, 2, 4, 301, 302, 303}));
    EXPECT_EQ(window->getQuestCountLabel()->getString(), "0/3");
    // Each row stands on its cell's bottom edge.
    auto* cell = window->getQuestTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<TownGuildQuestList*>(cell->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 240.0f);
    // The row is 240 high in a cell of 260. Centred it would start at 10, so a lower edge at 0
    // shows that it stands on the cell's bottom.
    EXPECT_FLOAT_EQ(row->getBoundingBox().getMinY(), 0.0f);
    server.route("GET", "/v0/guild/quest/55", support::ScriptedReply{200, questsReply(1)});
    window->drawPaperGuildQuest();
    awaitReply();
    EXPECT_EQ(window->getQuestCountLabel()->getString(), "1/3");
    // One of three gives 100 / 3, about 33.33 percent.
    EXPECT_NEAR(window->getQuestGauge()->getPercentage(), 33.33f, 0.01f);
}

TEST_F(TownGuildQuestPageTest, TheDaysCountStandsAgainstTheMaximum) {
    open(2);
    showTab(TownGuildPopup::TAP_QUEST);
    // (count in the reply, maximum, label, gauge percent)
    for (const auto& [count, most, label, percent] :
         {std::tuple{2, 5.0f, "2/5", 40.0f}, std::tuple{0, 4.0f, "0/4", 0.0f}, std::tuple{3, 3.0f, "3/3", 100.0f}}) {
        SCOPED_TRACE(label);
        // The maximum is set before the page is drawn again, since label and gauge are worked out
        // from it and from the count in the reply: 2 of 5 gives "2/5" and 40 percent. The values
        // of the last round, 3 of 3, check the full gauge.
        GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, most);
        server.route("GET", "/v0/guild/quest/55", support::ScriptedReply{200, questsReply(count)});
        window->drawPaperGuildQuest();
        awaitReply();
        EXPECT_EQ(window->getQuestCountLabel()->getString(), label);
        EXPECT_NEAR(window->getQuestGauge()->getPercentage(), percent, 0.01f);
        EXPECT_EQ(UserInfo::getInstance().guildQuestCount, count);
    }
}

TEST_F(TownGuildQuestPageTest, AQuestAcceptedOrFinishedTodayIsNotOffered) {
    open(2);
    // Quest 3 finished today, quest 4 accepted and under way, quest 999 unknown to the table.
    server.route("GET", "/v0/guild/quest/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     // Each entry holds the quest's id, its progress and whether it is finished.
                     const std::vector<proto::proto_guildQuestProgress> held{{3, 20, true}, {4, 0, false}, {999, 1, false}};
                     return proto::Createproto_readGuildQuestReplyDirect(fbb, &held, 1);
                 })});
    showTab(TownGuildPopup::TAP_QUEST);
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 301, 302, 303}));
    const UserInfo& user = UserInfo::getInstance();
    // Of the three entries, quest 4 goes to the running quests and quest 3 to the completed ones.
    // Quest 999 is in neither list, as the table has no record for it, and it does not disturb the
    // rest.
    EXPECT_EQ(user.guildQuests.size(), 1u);
    EXPECT_EQ(user.guildQuestsCompleted.size(), 1u);
    EXPECT_EQ(window->getQuestCountLabel()->getString(), "1/3");
}

TEST_F(TownGuildQuestPageTest, ARowShowsOnlyTheRewardsItHasAndThePremiumMarkOfGradeTwo) {
    open(2);
    // Quest 3 is premium with three rewards; its second slot is made empty by type 0.
    InfoGuildQuest* quest = GameManager::getInstance().guild().GetGuildQuestInfo(3);
    ASSERT_NE(quest, nullptr);
    // The record is changed before the page is shown, because the rows are filled from it then.
    // settleRewards() has to follow a change of a slot so that the record's rewards agree with it.
    // The next case loads the table afresh.
    quest->setSlotType(2, 0);
    quest->settleRewards();
    showTab(TownGuildPopup::TAP_QUEST);
    // The list runs 1, 3, 2, so cell 1 holds quest 3 and cell 2 further down holds quest 2. The
    // check of the quest itself guards against a change of that order.
    auto* first = dynamic_cast<TownGuildQuestList*>(window->getQuestTable()->cellAtIndex(1)->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getQuest(), quest);
    EXPECT_TRUE(first->getPremiumMark()->isVisible());
    std::vector<bool> shown;
    for (int i = 0; i < TownGuildQuestList::kRewardCells; ++i) shown.push_back(first->getRewardCell(i)->isVisible());
    // The empty second slot leaves a gap: the third reward stays in its own cell and does not move
    // up. The last two cells have no reward and stay hidden.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false}));
    // Quest 2 (grade 1) has no mark; its three rewards all show.
    auto* plain = dynamic_cast<TownGuildQuestList*>(window->getQuestTable()->cellAtIndex(2)->getChildByTag(1));
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->getQuest()->getIdx(), 2);
    EXPECT_FALSE(plain->getPremiumMark()->isVisible());
    EXPECT_TRUE(plain->getRewardCell(1)->isVisible());
    EXPECT_FALSE(plain->getRewardCell(3)->isVisible());
}

TEST_F(TownGuildQuestPageTest, TheHelpIsBuiltOnceAndATapOrTheClosingHidesIt) {
    open(2);
    showTab(TownGuildPopup::TAP_QUEST);
    auto* info = named(window, "QUESTINFO");
    ASSERT_NE(info, nullptr);
    // The help does not exist until it is first asked for, so null is right at this point.
    EXPECT_EQ(window->getQuestInfo(), nullptr);
    tapNode(info);
    platform::Node* help = window->getQuestInfo();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->getLocalZOrder(), 999);
    tapNode(help);
    EXPECT_FALSE(help->isVisible());
    tapNode(info);
    // The second tap must bring back the same node. The count of children below makes sure that no
    // second overlay was added beside it.
    EXPECT_EQ(window->getQuestInfo(), help);
    EXPECT_TRUE(help->isVisible());
    int overlays = 0;
    for (platform::Node* child : window->getChildren())
        if (child->getName() == "questInfo") ++overlays;
    EXPECT_EQ(overlays, 1);
    window->hidePopup();
    // The help is a child of the shared window and would otherwise be standing open the next time
    // the window is shown.
    EXPECT_FALSE(help->isVisible());
}

TEST_F(TownGuildQuestPageTest, AcceptingSendsTheQuestAndReadsAgainAndAFullDayRefuses) {
    server.route("POST", "/v0/guild/acceptGuildQuest", support::ScriptedReply{200, guildResult(0)});
    open(2);
    showTab(TownGuildPopup::TAP_QUEST);
    auto* cell = window->getQuestTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<TownGuildQuestList*>(cell->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    // Scripted before the tap, since an accepted quest is followed by a new quest read. This
    // answer lists quest 1 as under way, so it must drop out of the offers.
    server.route("GET", "/v0/guild/quest/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<proto::proto_guildQuestProgress> taken{{1, 0, false}};
                     return proto::Createproto_readGuildQuestReplyDirect(fbb, &taken, 0);
                 })});
    // The accepted quest starts from nothing: the read after keeps the larger count.
    InfoGuildQuest* accepted = GameManager::getInstance().guild().GetGuildQuestInfo(1);
    ASSERT_NE(accepted, nullptr);
    // A leftover count is planted on the record. The read brings 0 and keeps the larger of the
    // two, so 5 would survive unless accepting itself sets the progress back.
    accepted->setProgress(5);
    server.forgetRequests();
    tapNode(row->getAcceptButton());
    awaitReply();
    awaitReply();
    EXPECT_EQ(accepted->getProgress(), 0);
    const auto* sent = lastBody<proto::proto_acceptGuildQuest>("/v0/guild/acceptGuildQuest");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::make_pair(sent->guild_index(), sent->quest_index()), std::make_pair(77u, 1u));
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/acceptGuildQuest", "GET /v0/guild/quest/55"}));
    EXPECT_EQ(toastText(), "common_905");
    EXPECT_EQ(listed(), (std::vector<int>{3, 2, 4, 301, 302, 303}));

    // Three taken today: nothing is sent.
    UserInfo& user = UserInfo::getInstance();
    // Running and finished quests count together. Quest 1 is already running, so two more are
    // marked as finished and the sum reaches 3.
    for (InfoGuildQuest* quest : window->getQuests()) {
        if (user.guildQuests.size() + user.guildQuestsCompleted.size() >= 3) break;
        user.guildQuestsCompleted.pushBack(quest);
    }
    server.forgetRequests();
    // The row is fetched again, as the table was filled anew after the first quest was accepted.
    auto* first = dynamic_cast<TownGuildQuestList*>(window->getQuestTable()->cellAtIndex(0)->getChildByTag(1));
    // The limit is the setting's whole part: 3.5 allows no fourth quest either.
    for (const float limit : {3.0f, 3.5f}) {
        SCOPED_TRACE(limit);
        GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, limit);
        tapNode(first->getAcceptButton());
        EXPECT_EQ(toastText(), "At most 3");
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_TRUE(server.requests().empty());
    }

    // Inside a dungeon nothing is accepted, with room left or not.
    Language::SetTextTable(0, {{"common_544", "Not in a dungeon"}, {"common_1789", "At most %d"}});
    // With a limit of 3 the day is full and with 10 there is room, yet the text is the same. The
    // dungeon is therefore checked before the count, or the first round would say "At most 3".
    for (const float limit : {3.0f, 10.0f}) {
        SCOPED_TRACE(limit);
        GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, limit);
        // Set around the tap only and put back at once: the index belongs to the shared player
        // record, and a value left there would refuse quests in later cases.
        user.fieldDungeonIdx = 5;
        tapNode(first->getAcceptButton());
        user.fieldDungeonIdx = 0;
        EXPECT_EQ(toastText(), "Not in a dungeon");
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_TRUE(server.requests().empty());
    }
}

TEST_F(TownGuildMemberPagesTest, DonationsStoreTheirOwnTimeAndARefusalRedraws) {
    open(2);
    InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    // The two times start with different values, so a donation that wrote to the wrong one, or to
    // both, would be noticed.
    own.setGuildDonateTime(7);
    own.setGuildDonateAdsTime(8);
    UserInfo::getInstance().setGoods(2, 900);
    // Builds an accepted donation. The gems are optional so that the case can send a reply in
    // which the field is missing, which is not the same as a reply saying 0.
    const auto donated = [](int time, flatbuffers::Optional<std::int32_t> gems) {
        return support::finishedBuffer([&](auto& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> none;
            return proto::Createproto_contributeGuildReplyDirect(fbb, &none, 0, gems, time);
        });
    };
    server.route("POST", "/v1/guild/contributeGuild", support::ScriptedReply{200, donated(600, 750)});
    window->sendGuildDonate(1);
    awaitReply();
    const auto* sent = lastBody<proto::proto_contributeGuild>("/v1/guild/contributeGuild");
    ASSERT_NE(sent, nullptr);
    // Argument 1 is the donation by advert: it moves the advert time to 600 and leaves the other
    // one at 7. The gems become the 750 of the reply, which is the balance and not an amount to
    // take off.
    EXPECT_EQ(sent->advert(), 1);
    EXPECT_EQ(own.getGuildDonateAdsTime(), 600);
    EXPECT_EQ(own.getGuildDonateTime(), 7);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 750u);
    EXPECT_EQ(alertText(), "common_1017|common_431");
    EXPECT_EQ(linesWith("pass missions of type 1013: +1"), 1);
    PopupManager::getInstance()->hideAlertPopup();

    // A gem donation leaves the advert flag out; a reply without gems spent the last of them.
    server.route("POST", "/v1/guild/contributeGuild",
                 support::ScriptedReply{200, donated(900, flatbuffers::nullopt)});
    window->sendGuildDonate(0);
    awaitReply();
    sent = lastBody<proto::proto_contributeGuild>("/v1/guild/contributeGuild");
    ASSERT_NE(sent, nullptr);
    // advert() would return its default for a missing field, so reading it could not tell "left
    // out" from "sent as the default". The raw table is asked whether the field is there at all.
    EXPECT_FALSE(flatbuffers::GetRoot<flatbuffers::Table>(sentBodies.back().body.data())
                     ->CheckField(proto::proto_contributeGuild::VT_ADVERT));
    EXPECT_EQ(own.getGuildDonateTime(), 900);
    EXPECT_EQ(own.getGuildDonateAdsTime(), 600);
    // The reply had no gems in it, and the balance must go from 750 to 0 instead of staying as it
    // was.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_EQ(alertText(), "common_1017|common_431");
    EXPECT_EQ(linesWith("pass missions of type 1013: +1"), 2);
    PopupManager::getInstance()->hideAlertPopup();

    // The refusal carries values that must not be used, 1 gem and the time 5. The checks below
    // find 0 gems and the time 900, as the donation before it left them.
    server.route("POST", "/v1/guild/contributeGuild", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> none;
                     return proto::Createproto_contributeGuildReplyDirect(fbb, &none, 13, 1, 5);
                 })});
    window->sendGuildDonate(0);
    awaitReply();
    EXPECT_EQ(toastText(), "Donated already");
    EXPECT_EQ(own.getGuildDonateTime(), 900);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(linesWith("pass missions of type 1013: +1"), 2);
}

TEST_F(TownGuildMemberPagesTest, ADonationOrADissolutionAnsweredAfterTheWindowClosedKeepsItsStateAndOpensNothing) {
    InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    open(2);
    own.setGuildDonateTime(7);
    UserInfo::getInstance().setGoods(2, 900);
    server.route("POST", "/v1/guild/contributeGuild", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> none;
                     return proto::Createproto_contributeGuildReplyDirect(fbb, &none, 0, 750, 600);
                 })});
    // The request is on its way when the window closes. The time, the gems and the mission count
    // belong to the player and must still be updated; only the alert is dropped.
    window->sendGuildDonate(0);
    window->hidePopup();
    awaitReply();
    EXPECT_EQ(own.getGuildDonateTime(), 600);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 750u);
    EXPECT_EQ(linesWith("pass missions of type 1013: +1"), 1);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());

    routeInfo("", kPagePlayer);
    open(0);
    server.route("POST", "/v0/guild/deleteGuild", support::ScriptedReply{200, guildResult(0)});
    // Scripted after open(), which needed the player to be a member, and before the dissolution,
    // whose guild read must find no guild.
    server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildRead(0, 0)});
    window->sendGuildDelete();
    window->hidePopup();
    awaitReply();
    awaitReply();
    EXPECT_EQ(own.getIdx(), 0);
    // On an open window a notice with the waiting time would follow. Closed, it must not come up
    // over whatever the player is looking at now.
    EXPECT_EQ(dialog(), nullptr);
    // The guild is still read again: the player's record follows the server.
    EXPECT_FALSE(server.requestsTo("/v3/guild/55").empty());
}

TEST_F(TownGuildQuestPageTest, ARefusedAcceptOnlyAlertsAndReadsNothingAgain) {
    server.route("POST", "/v0/guild/acceptGuildQuest", support::ScriptedReply{200, guildResult(4)});
    open(2);
    showTab(TownGuildPopup::TAP_QUEST);
    auto* row = dynamic_cast<TownGuildQuestList*>(window->getQuestTable()->cellAtIndex(0)->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    const std::vector<int> before = listed();
    // The texts are replaced once the page has been built, as only the alert's two are needed from
    // here on.
    Language::SetTextTable(0, {{"common_994", "Notice"}, {"common_1784", "Not accepted"}});
    server.forgetRequests();
    tapNode(row->getAcceptButton());
    awaitReply();
    // The list is compared whole: a single request means that the refusal was not followed by a
    // new quest read. The offers must be the same as before for that reason.
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/acceptGuildQuest"}));
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "Notice|Not accepted");
    EXPECT_EQ(listed(), before);
    PopupManager::getInstance()->hideAlertPopup();
}

TEST_F(TownGuildQuestPageTest, AnAcceptAnsweredAfterTheWindowClosedKeepsTheQuestAndSaysNothing) {
    const std::vector<std::pair<int, int>> cases{{0, 0}, {4, 5}};  // result, progress left on the record
    // An accepted quest starts from nothing, so the 5 set below becomes 0. A refused one, with
    // result 4, must leave the 5 alone.
    for (const auto& [result, progress] : cases) {
        SCOPED_TRACE(result);
        server.route("POST", "/v0/guild/acceptGuildQuest", support::ScriptedReply{200, guildResult(result)});
        open(2);
        showTab(TownGuildPopup::TAP_QUEST);
        auto* row = dynamic_cast<TownGuildQuestList*>(window->getQuestTable()->cellAtIndex(0)->getChildByTag(1));
        ASSERT_NE(row, nullptr);
        // The record is taken from the table by its id while the row still exists. It belongs to
        // the game data and not to the page, so it can be checked after the window has closed.
        InfoGuildQuest* accepted = GameManager::getInstance().guild().GetGuildQuestInfo(row->getQuest()->getIdx());
        ASSERT_NE(accepted, nullptr);
        accepted->setProgress(5);
        tapNode(row->getAcceptButton());
        window->hidePopup();
        awaitReply();
        awaitReply();
        EXPECT_EQ(accepted->getProgress(), progress);
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
}

}  // namespace
