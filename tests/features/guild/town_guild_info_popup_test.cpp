// Another guild's information popup, opened from a guild row's information button as the guild
// list shows it, against a scripted server: its read before the show, the member tab's one read and
// order, the join checks and the three kinds of join answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/guild/info_guild.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_info_popup.h"
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_user_list.h"
#include "features/town/town_fixture.h"
#include "common_generated.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "platform/scene/label.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The same number is written out in the members path below and in the info and skill routes of the
// tests, so they have to change together.
constexpr int kViewedGuild = 88;
const char* const kJoinPath = "/v0/guild/joinGuildMember";
const char* const kMembersPath = "/v2/guild/member/88";

// Builds the answer to the popup's first read, with a member limit of 30. The members and the
// extra count are separate fields and the popup adds them: 29 and 1 already make a full guild.
std::string viewedInfo(int members, int extra) {
    return support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGuildInfoReplyDirect(fbb, "Owls", "Owl", 0, 0, members, 30, "Hoot", 0, 0, 0, extra);
    });
}

// The code is narrowed to one byte for the reply, so callers must keep to 0 to 255.
std::string joinAnswer(int result) {
    return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_guildResultReply(fbb, static_cast<std::uint8_t>(result));
    });
}

// The player starts with no guild and no join time, looking at guild 88. The info and member
// routes are answered by default, and a test overrides a route before opening the popup when it
// needs another answer.
class TownGuildInfoPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        PopupManager::getInstance()->hideLoadingPopup(true);
        Language::TextTable texts{{"common_819", "members %d"}};
        for (const char* key : {"common_1764", "common_1602", "common_1130", "common_1795", "common_1794", "common_1771"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        runGameScene();
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(55);
        own().setIdx(0);
        own().setGuildJoinTime(0);
        // The test keeps its own reference to this record until TearDown, so it can still be read
        // after the popup has closed.
        viewed = new InfoGuild();
        viewed->setIdx(kViewedGuild);
        viewed->setName("Owls");
        server.route("GET", "/v2/guild/info/88", support::ScriptedReply{200, viewedInfo(3, 0)});
        // The master, the grade 0 "Owl", is put in the middle of the list on purpose: he can stand
        // first on the tab just when the rows are ordered, not when they are shown as received.
        server.route("GET", kMembersPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         std::vector<flatbuffers::Offset<proto::proto_guildMember>> list;
                         for (const auto& [user, name, grade] :
                              {std::tuple{7, "Crow", 4}, std::tuple{8, "Owl", 0}, std::tuple{9, "Lark", 1}})
                             list.push_back(proto::Createproto_guildMemberDirect(fbb, user, name, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                                 static_cast<proto::E_Guild_Member_Grade>(grade)));
                         return proto::Createproto_readGuildMemberReplyDirect(fbb, &list);
                     })});
    }
    // The member lists and the joined flag live in the UserInfo singleton, and the popup's reads
    // fill them. They are emptied here so that the next test does not start with members already
    // read.
    void TearDown() override {
        if (viewed != nullptr) viewed->release();
        own().setIdx(0);
        own().setGuildJoinTime(0);
        UserInfo& user = UserInfo::getInstance();
        user.anotherGuildUsers.clear();
        user.guildUsers.clear();
        user.setIsJoinGuild(false);
        user.setUserIdx(0);
        TownServerTest::TearDown();
    }

    static InfoGuild& own() { return *UserInfo::getInstance().getGuildInfo(); }
    // The popup as a guild row's information button opens it, once its read is answered.
    TownGuildInfoPopup* open() {
        // The row is a throwaway. It has to be drawn and on the HUD to take the tap, and is
        // removed again once the read is answered.
        auto* row = new TownGuildList();
        row->autorelease();
        row->setGuild(viewed);
        row->drawInfo();
        row->setPosition(375.0f, 300.0f);
        hud()->addChild(row, 50);
        guild_steps::tapNode(row->getInfoButton());
        awaitReply();
        row->removeFromParent();
        // Forgets the requests made while opening, so the counts in the tests start at the open
        // popup.
        server.forgetRequests();
        // Gives null when the popup is not on the HUD, which is what a failed read leads to.
        return dynamic_cast<TownGuildInfoPopup*>(hud()->getPopup(TownGuildInfoPopup::kName));
    }
    // Prefers the newest recorded toast and falls back to the one on screen. Tests that loop clear
    // the record between rounds so that an old toast is not read again.
    std::string shownToast() const { return !toasts.empty() ? toasts.back() : toastText(); }

    InfoGuild* viewed = nullptr;
};

TEST_F(TownGuildInfoPopupTest, TheInformationIsReadBeforeTheShowAndTheMembersOnceWithTheMasterFirst) {
    TownGuildInfoPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getSelectedTab(), TownGuildInfoPopup::TAB_INFO);
    EXPECT_TRUE(popup->getTabContent(TownGuildInfoPopup::TAB_INFO)->isVisible());
    EXPECT_EQ(popup->getNoticeLabel()->getString(), "Hoot");
    // Compares the pointers: the paper inside works on the very record the row was given, not on a
    // copy.
    EXPECT_EQ(popup->getInfoPaper()->getGuild(), viewed);
    EXPECT_TRUE(server.requestsTo(kMembersPath).empty()) << "the members wait for their tab";

    guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_MEMBERS));
    awaitReply();
    EXPECT_TRUE(popup->getTabContent(TownGuildInfoPopup::TAB_MEMBERS)->isVisible());
    EXPECT_FALSE(popup->getTabContent(TownGuildInfoPopup::TAB_INFO)->isVisible());
    ASSERT_EQ(popup->getMemberRows().size(), 3u);
    // The order of getMemberRows need not be the order on screen, so the first row is found by the
    // highest Y position.
    const TownGuildUserList* top = popup->getMemberRows().at(0);
    for (TownGuildUserList* row : popup->getMemberRows()) {
        if (row->getPositionY() > top->getPositionY()) top = row;
        // Rows may come without a join button at all; what counts is that none is visible.
        EXPECT_FALSE(row->getJoinButton() != nullptr && row->getJoinButton()->isVisible());
    }
    EXPECT_EQ(top->getMember()->getName(), "Owl") << "the master stands first";
    EXPECT_EQ(popup->getMemberHeader()->getString(), "members 3");
    guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_INFO));
    guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_MEMBERS));
    awaitReply();
    // The second visit reuses the members already read and does not double the rows either.
    EXPECT_EQ(server.requestsTo(kMembersPath).size(), 1u);
    EXPECT_EQ(popup->getMemberRows().size(), 3u);
}

// A first read that fails leaves no hidden information popup on the HUD's list, and the next
// tap's good read shows that very popup, listed once.
TEST_F(TownGuildInfoPopupTest, AFailedReadLeavesNoHiddenPopupListedAndTheNextTapShowsOne) {
    // Counts over the HUD's whole list, hidden popups included, so it catches both a leftover and
    // a second copy, which a lookup by name would not tell apart.
    const auto listed = [this] {
        std::size_t count = 0;
        for (const PopupBase* popup : hud()->popupList)
            if (dynamic_cast<const TownGuildInfoPopup*>(popup) != nullptr) ++count;
        return count;
    };
    const std::vector<std::pair<const char*, support::ScriptedReply>> failures = {
        {"unreadable", {200, std::string("\x05\x00\x00\x00garbage", 11)}},
        {"a server error", {500, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                return proto::Createproto_onException(fbb, 3, 0);
                            })}},
    };
    for (const auto& [how, failure] : failures) {
        SCOPED_TRACE(how);
        server.route("GET", "/v2/guild/info/88", failure);
        // The result is dropped; what matters is that the list holds no such popup and the loading
        // popup is gone.
        open();
        EXPECT_EQ(listed(), 0u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        server.route("GET", "/v2/guild/info/88", support::ScriptedReply{200, viewedInfo(3, 0)});
        TownGuildInfoPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(listed(), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Closed before the next kind of failure, whose first count expects 0 again.
        popup->hidePopup();
        awaitReply();
    }
}

// One case for each reason to refuse: a full guild, a join time still set, a guild of one's own
// and a request already filed. Each sets just its own condition, so the toast shows which check
// answered.
TEST_F(TownGuildInfoPopupTest, TheJoinChecksRefuseInOrderAndSendNothing) {
    struct Case {
        int members;
        int extra;
        int joinTime;
        int ownGuild;
        bool pending;
        const char* toast;
    };
    // The counts are added as the server sent them: the largest count and one more is still full.
    for (const Case& c : {Case{29, 1, 0, 0, false, "common_1764"}, Case{2147483647, 1, 0, 0, false, "common_1764"},
                          Case{3, 0, 5, 0, false, "common_1602"},
                          Case{3, 0, 0, 42, false, "common_1130"}, Case{3, 0, 0, 0, true, "common_1795"}}) {
        SCOPED_TRACE(c.toast);
        server.route("GET", "/v2/guild/info/88", support::ScriptedReply{200, viewedInfo(c.members, c.extra)});
        // Set before opening, because the button's enabled state is expected to show it as soon as
        // the popup is up.
        viewed->setJoinCheck(c.pending);
        TownGuildInfoPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        // The player's own state changes after the popup was opened, so the checks have to read it
        // at the moment of joining.
        own().setGuildJoinTime(c.joinTime);
        own().setIdx(c.ownGuild);
        EXPECT_EQ(popup->getJoinButton()->isEnabled(), !c.pending);
        // Calls the handler directly, because the button is disabled in the pending case. The
        // handler must therefore refuse by itself and not rely on the button.
        popup->onClick_Join(popup->getJoinButton());
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_TRUE(server.requestsTo(kJoinPath).empty());
        popup->hidePopup();
        own().setGuildJoinTime(0);
        own().setIdx(0);
        // The first two cases expect the same text, so a toast kept from one could pass for the
        // other's.
        toasts.clear();
    }
}

TEST_F(TownGuildInfoPopupTest, AFiledRequestDisablesTheButtonAJoinAtOnceReadsTheGuildAndARefusalToastsItsCode) {
    // The replies are used up in order by the three joins below: 0 files a request, 4 is a refusal
    // and 7 lets the player in at once.
    server.route("POST", kJoinPath,
                 std::vector<support::ScriptedReply>{{200, joinAnswer(0)}, {200, joinAnswer(4)}, {200, joinAnswer(7)}});
    // This read goes by the player's number, 55, and its answer names guild 88, which is the
    // number the skill route below is then asked for.
    server.route("GET", "/v3/guild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildReply(fbb, kViewedGuild, 0, 6);
                 })});
    server.route("GET", "/v0/guild/skill/88", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<proto::proto_guildPassive> none;
                     return proto::Createproto_readGuildSkillReplyDirect(fbb, &none);
                 })});
    TownGuildInfoPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    guild_steps::tapNode(popup->getJoinButton());
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kJoinPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_joinGuildMember>(sent.front().body.data())->guild_index(), 88u);
    EXPECT_EQ(shownToast(), "common_1794");
    EXPECT_TRUE(viewed->getJoinCheck());
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());

    // The server refuses: its code's toast; the popup stays.
    viewed->setJoinCheck(false);
    // Redraws the button after the pending mark was taken back by hand. The joins from here on
    // call sendGuildJoin, which skips the checks made on a tap.
    popup->drawTap();
    popup->sendGuildJoin();
    awaitReply();
    EXPECT_EQ(shownToast(), "common_1771");
    EXPECT_TRUE(popup->isVisible());

    // Let in at once: the guild window reads the player's guild, this popup closes.
    server.forgetRequests();
    popup->sendGuildJoin();
    awaitReply();
    // Two waits for a chain of requests: the join answer comes first, and handling it starts the
    // reads counted below.
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v3/guild/55").size(), 1u);
    // The new member's guild skills are read even with the guild window closed.
    EXPECT_EQ(server.requestsTo("/v0/guild/skill/88").size(), 1u);
    EXPECT_TRUE(UserInfo::getInstance().getIsJoinGuild());
    // Being let in closes the popup, whereas a filed request and a refusal leave it open.
    EXPECT_EQ(hud()->getPopup(TownGuildInfoPopup::kName), nullptr);
}

// A join answer that comes after the popup closed still marks a filed request on the guild's
// record, and toasts over nothing that shows now.
TEST_F(TownGuildInfoPopupTest, AJoinAnswerAfterThePopupClosedMarksTheRequestAndShowsNoToast) {
    struct Case {
        int result;
        bool pending;
    };
    for (const Case& c : {Case{0, true}, Case{4, false}}) {
        SCOPED_TRACE(c.result);
        server.route("POST", kJoinPath, support::ScriptedReply{200, joinAnswer(c.result)});
        // Both rounds share the record, so the mark left by the filed request is cleared before
        // the refusal is tried.
        viewed->setJoinCheck(false);
        TownGuildInfoPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        guild_steps::tapNode(popup->getJoinButton());
        // Closing between the tap and the wait makes the answer find no popup. The record is still
        // marked for 0 and left alone for 4.
        popup->hidePopup();
        awaitReply();
        EXPECT_EQ(server.requestsTo(kJoinPath).size(), 1u);
        EXPECT_EQ(viewed->getJoinCheck(), c.pending);
        EXPECT_EQ(shownToast(), "");
        // The loading popup has to go even though the popup that asked is closed.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        toasts.clear();
    }
}

// The player's own guild, looked at through this popup, lists the members its read filled in the
// own-guild list, never a list left from another guild.
TEST_F(TownGuildInfoPopupTest, TheOwnGuildShowsTheMembersOfTheOwnGuildList) {
    // Matching the numbers is what makes guild 88 the player's own; the viewed record itself stays
    // a separate object.
    own().setIdx(kViewedGuild);
    // A leftover in the list for other guilds. Were that list shown, the tab would hold the single
    // row "Stale" in place of the three members.
    auto* stale = new InfoGuildUser(3, "Stale", 1, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0);
    UserInfo::getInstance().anotherGuildUsers.pushBack(stale);
    // The list holds its own reference after pushBack, so the one from new is given up here.
    stale->release();
    TownGuildInfoPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_MEMBERS));
    awaitReply();
    std::vector<std::string> names;
    for (const TownGuildUserList* row : popup->getMemberRows()) names.push_back(row->getMember()->getName());
    // The order of the rows is not the point here, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Crow", "Lark", "Owl"}));
    EXPECT_EQ(popup->getMemberHeader()->getString(), "members 3");
}

// An empty member list is no list read: every visit of the tab reads again, and the header counts 0.
TEST_F(TownGuildInfoPopupTest, AnEmptyMemberListIsReadAgainAtEveryVisitOfItsTab) {
    // Replaces the fixture's three members with a valid but empty list, so this is a good read
    // with nothing in it, not a failed one.
    server.route("GET", kMembersPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<flatbuffers::Offset<proto::proto_guildMember>> none;
                     return proto::Createproto_readGuildMemberReplyDirect(fbb, &none);
                 })});
    TownGuildInfoPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    for (std::size_t visit = 1; visit <= 2; ++visit) {
        guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_MEMBERS));
        awaitReply();
        // The count grows with the visits, 1 and then 2, whereas a list with members is read once
        // and kept.
        EXPECT_EQ(server.requestsTo(kMembersPath).size(), visit);
        EXPECT_TRUE(popup->getMemberRows().empty());
        EXPECT_EQ(popup->getMemberHeader()->getString(), "members 0");
        // Goes back to the information tab, so that the next tap is a new visit.
        guild_steps::tapNode(popup->getTabButton(TownGuildInfoPopup::TAB_INFO));
    }
}

}  // namespace
