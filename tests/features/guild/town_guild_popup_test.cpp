// The guild window opened through the guild entry popup against a scripted server: the first read
// and the tab it lands on, the choice page, closing, the guild list with its search, refresh and
// rows, the founding page's checks and a founding, and the withdrawal of an application.
#include "features/guild/town_guild_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_join_list_popup.h"
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/town/town_fixture.h"
#include "guild_found_generated.h"
#include "guild_generated.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/node_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The index SetUp signs in. The scripted paths write it out as the literal 55, as in /v3/guild/55,
// so a change here has to be made in every one of those paths too.
constexpr int kGuildWindowUser = 55;
// (join type, members, name)
using Listed = std::tuple<int, int, const char*>;

// A guild index of 0 means the player is in no guild, and the last field is then 0 too; any other
// index sends 2 there. The join time is the re-join wait in seconds.
std::string guildReply(int guild, int joinTime) {
    return support::finishedBuffer(
        [&](auto& fbb) { return proto::Createproto_readGuildReply(fbb, guild, joinTime, guild != 0 ? 2 : 0); });
}

// Guilds are numbered from 1 by their place in the argument, so a test finds a guild's index by
// counting: in {R1, R2}, R2 is guild 2 and carries the applied mark. The fixed 30 is the member
// limit, which a row shows as in "8/30".
std::string listReply(const std::vector<Listed>& guilds) {
    return support::finishedBuffer([&](auto& fbb) {
        // The element tables are finished before the reply is begun, since a FlatBuffers table
        // cannot be built inside another that is still open. With no guilds the reply still
        // carries a vector, an empty one.
        std::vector<flatbuffers::Offset<proto::proto_guildListElement>> elements;
        int index = 0;
        for (const auto& [joinType, members, name] : guilds) {
            ++index;
            // The second guild is one the player applied to.
            elements.push_back(proto::Createproto_guildListElementDirect(fbb, index, name, 0, members, 30, 1, 0, 3,
                                                                         joinType, index == 2 ? 1 : 0));
        }
        return proto::Createproto_readGuildListReplyDirect(fbb, &elements);
    });
}

// Each test scripts the server's answers by route, opens the window through openFromEntry, taps,
// waits for the replies and then compares the window, the player's record and the recorded
// requests. Routes for a read must be in place before the tap that sends it. The player's record
// is a singleton, so SetUp and TearDown bring it to the same guildless state around each case.
class TownGuildPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // A loading cover another case left held would keep every reply of these cases waiting.
        PopupManager::getInstance()->hideLoadingPopup(true);
        // Texts with a placeholder keep it, so that a test can check the number or word filled in;
        // "%lldd %lldh %lldm" makes the 1d 1h 0m that "Wait %s" then wraps.
        Language::TextTable texts{{"common_1600", "Wait %s"},    {"common_168", "%lldd %lldh %lldm"},
                                  {"common_53", "Banned %s"},    {"common_1601", "Wait %.0f min"},
                                  {"common_173", "%s (5)"},      {"common_171", "%s (%d)"},
                                  {"common_482", "Refresh"},     {"common_1599", "Leave %.0f min"}};
        // These texts read as their own key, so a toast or label can be compared with the key
        // itself and a wrong message shows by name.
        for (const char* key : {"common_1758", "common_1620", "common_1060", "common_1451", "common_1751",
                                "common_1781", "common_1210", "common_1017", "common_1777", "common_1141", "common_1146",
                                "common_1207", "common_1209", "common_1402"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // What linesWith counts comes from here. The sink holds this fixture's address, so
        // TearDown has to take it away before the fixture is gone.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
        // The entry cells' picture at its size, so that the three cells stand apart and each takes its own tap.
        resources.writePng("res/ui/town/town_npc_back_paper.png", 700, 250);
        // The height of 120 is what the join requests' test builds its row pitch of 120 + 8 on, so
        // the two change together.
        resources.writePng("res/ui/guild/guilde_list_bg_1.png", 640, 120);
        runGameScene();
        // The founding cases stand on either side of this price: 499 gold is turned down and 500
        // is enough.
        GameManager::SetSettingValue(E_SETTING::GUILD_PRICE_MAKE, 500);
        // Given in seconds and shown in minutes: 86400 / 60 is the 1440 of "Leave 1440 min" and of
        // the founding page's "Wait 1440 min".
        GameManager::SetSettingValue(E_SETTING::GUILD_LEAVE_TIME, 86400);
        // The banned word that the founding name "my admin" contains.
        GameManager::getInstance().guide().checkStringList.add("admin");
        UserInfo::getInstance().setUserIdx(kGuildWindowUser);
        // The default is an empty list. A test that needs guilds scripts this path again before it
        // opens the window.
        server.route("GET", "/v0/guild/recommendGuild/55", support::ScriptedReply{200, listReply({})});
    }
    // Guild 77's skills (none) and information ("Owls", master "Boss"), as a member's window reads them.
    void routeGuildReads() {
        server.route("GET", "/v0/guild/skill/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         const std::vector<proto::proto_guildPassive> none;
                         return proto::Createproto_readGuildSkillReplyDirect(fbb, &none);
                     })});
        server.route("GET", "/v2/guild/info/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_readGuildInfoReplyDirect(fbb, "Owls", "Boss");
                     })});
    }
    // The player's record outlives the test, so a guild, wait, grade or applicant flag left in it
    // would decide which tab the next case's window lands on and what it shows.
    void TearDown() override {
        platform::Log::setSink({});
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setGuildJoinTime(0);
        own.setGuildMyGrade(0);
        own.setStanbyMember(false);
        UserInfo::getInstance().setUserIdx(0);
        TownServerTest::TearDown();
    }

    static void tapNode(const platform::Node* node) { guild_steps::tapNode(node); }
    template <class T = platform::Node>
    static T* named(platform::Node* under, const std::string& name) {
        return guild_steps::named<T>(under, name);
    }

    // The window opened as a player opens it: the entry popup's guild cell.
    void openFromEntry(int guild, int joinTime = 0) {
        // Scripted at every opening, so one test can open the window several times with a
        // different guild or wait.
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildReply(guild, joinTime)});
        entry = TownGuildSelectPopup::create();
        // A fatal assertion leaves just this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null
        // entry or window.
        ASSERT_NE(entry, nullptr);
        hud()->addPopup(entry, true);
        window = TownGuildPopup::shared();
        ASSERT_NE(window, nullptr);
        // Requests are recorded from the cell's tap on, which is why the tests' expected lists
        // begin with the guild read.
        server.forgetRequests();
        tapNode(entry->getGuildCell());
        awaitReply();
        // The guild read's reply sends the next read (the skills or the recommended list) a frame
        // later: a quick first answer can leave that one unanswered here.
        awaitReply();
        ASSERT_TRUE(window->isVisible());
    }
    // Method and path of what was sent since the last forgetRequests, in sending order, so a
    // comparison checks the order of the reads as well as their number.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> seen;
        for (const support::RecordedRequest& request : server.requests()) seen.push_back(request.method + " " + request.path);
        return seen;
    }
    // The guild list's record of that guild, or null.
    InfoGuild* listedGuild(int guildIdx) const {
        // Looks at hidden rows too and passes over rows without a guild. The pointer is to the
        // row's own record, so a test can hold it and see its join mark change later.
        for (TownGuildList* row : window->getListRows())
            if (row->getGuild() != nullptr && row->getGuild()->getIdx() == guildIdx) return row->getGuild();
        return nullptr;
    }
    // The join requests' popup opened from the guild list paper, once its read is answered.
    TownGuildJoinListPopup* openApplications() const {
        // The button stands on the guild list paper, so the window must be on the list tab. The
        // result is null when no such popup is open, which the callers check.
        tapNode(window->getApplyListButton());
        awaitReply();
        return dynamic_cast<TownGuildJoinListPopup*>(hud()->getPopup(TownGuildJoinListPopup::kName));
    }
    // Top to bottom as drawn. Hidden rows are left out because the list keeps its surplus rows
    // when a shorter list arrives, and those would add names the player does not see.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (TownGuildList* row : window->getListRows())
            if (row->isVisible()) names.push_back(row->getNameLabel()->getString());
        return names;
    }
    // The name is looked up afresh at each tap, since the pages and their buttons come and go with
    // the tab; a name that is not there fails the test and reports itself.
    void tapNamed(const std::string& name) {
        platform::Node* node = named(window, name);
        ASSERT_NE(node, nullptr) << name;
        tapNode(node);
    }
    // Guild1 founded from the choice page with the emblem 4, 5, 6 and the gold given; the server
    // answers with the result given, guild 9 and 1234 gold.
    void foundGuild1(int result, unsigned int gold) {
        ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
        tapNode(window->getTapButton(TownGuildPopup::TAP_INFO));
        tapNamed("REGISTER");
        // Result 0 is a founding that succeeded and any other code a refusal. Guild 9 and 1234
        // gold are sent in both cases, so a refusal that wrongly took them over would show.
        server.route("POST", "/v0/guild/createGuild", support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                         return proto::Createproto_createGuildReply(fbb, static_cast<std::uint8_t>(result), 9, 1234);
                     })});
        // The name box belongs to the founding page, so this has to follow the REGISTER tap.
        window->getGuildNameBox()->setText("Guild1");
        UserInfo::getInstance().setGoods(1, gold);
        window->setGuildLogo(4, 5, 6);
        // Leaves the founding as the first request recorded, without the reads of the opening.
        server.forgetRequests();
        // Returns with the answer still out, so that a caller can close the window before waiting
        // for it.
        tapNamed("MAKE");
    }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    // Null until a test opens the window, and replaced at each opening; the window itself comes
    // from shared().
    TownGuildSelectPopup* entry = nullptr;
    TownGuildPopup* window = nullptr;
    // Grows from SetUp on. A test that counts per case has to clear it between the cases.
    std::vector<std::string> lines;
};

// The guild read answers with guild 0, and that answer decides the second read: the recommended
// list instead of a guild's skills.
TEST_F(TownGuildPopupTest, WithoutAGuildTheWindowReadsTheGuildAndTheRecommendedListAndLandsOnTheList) {
    // A list that is not empty, so that going back to it later needs no second read.
    server.route("GET", "/v0/guild/recommendGuild/55", support::ScriptedReply{200, listReply({{0, 1, "R1"}})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0, 90000));
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v3/guild/55", "GET /v0/guild/recommendGuild/55"}));
    EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_LIST);
    ASSERT_NE(window->getPaper(TownGuildPopup::PAPER_GUILD_LIST), nullptr);
    EXPECT_TRUE(window->getPaper(TownGuildPopup::PAPER_GUILD_LIST)->isVisible());
    // These tabs need a guild; without one they are both disabled and tinted grey.
    for (int tab : {1, 2, 3}) {
        EXPECT_FALSE(window->getTapButton(tab)->isEnabled()) << tab;
        EXPECT_EQ(window->getTapButton(tab)->getColor(), platform::Color3B(169, 178, 193)) << tab;
    }
    // A disabled tab's tap is ignored; the info tab shows the choice page with the re-join wait.
    window->onClick_Tap(window->getTapButton(TownGuildPopup::TAP_MEMO));
    EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_LIST);
    tapNode(window->getTapButton(TownGuildPopup::TAP_INFO));
    ASSERT_NE(window->getPaper(TownGuildPopup::PAPER_NONE), nullptr);
    EXPECT_TRUE(window->getPaper(TownGuildPopup::PAPER_NONE)->isVisible());
    EXPECT_FALSE(window->getPaper(TownGuildPopup::PAPER_GUILD_LIST)->isVisible());
    EXPECT_TRUE(window->getJoinWaitLabel()->isVisible());
    // 90000 seconds are 86400 + 3600, thus one day, one hour and no minutes.
    EXPECT_EQ(window->getJoinWaitLabel()->getString(), "Wait 1d 1h 0m");
    // "APPLY" goes back to the list, drawn from memory: once what went before has all arrived and
    // been answered, the tap adds nothing.
    ASSERT_TRUE(support::settleMainThread(server));
    server.forgetRequests();
    tapNamed("APPLY");
    EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_LIST);
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(requestLines(), std::vector<std::string>{});
}

// The reads form a chain, each sent from the answer to the one before: the guild, its skills, then
// its information. The order matters to the test because the recorded list is compared as a whole.
TEST_F(TownGuildPopupTest, InAGuildTheWindowReadsSkillsThenInformationAndCountsThePassMission) {
    routeGuildReads();
    ASSERT_NO_FATAL_FAILURE(openFromEntry(77));
    // openFromEntry waits for two replies; the information is the third, and the panel's name is
    // drawn from it.
    awaitReply();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v3/guild/55", "GET /v0/guild/skill/77",
                                                        "GET /v2/guild/info/77"}));
    EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_INFO);
    EXPECT_EQ(window->getGuildInfoPanel()->getNameLabel()->getString(), "Owls");
    EXPECT_TRUE(window->getTapButton(TownGuildPopup::TAP_USER)->isEnabled());
    // The mission count is seen through its log line, and must come once per opening even though
    // three replies arrive.
    EXPECT_EQ(linesWith("pass missions of type 1012: +1"), 1);
}

TEST_F(TownGuildPopupTest, TheMembersTabsAlarmFollowsThePendingApplicantsAtEveryPageChange) {
    routeGuildReads();
    InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    // Set before the opening, so that the alarm is checked on the first page the window shows as
    // well as after each tab change.
    own.setStanbyMember(true);
    ASSERT_NO_FATAL_FAILURE(openFromEntry(77));
    awaitReply();
    // Fetched again at every use, so that an icon made anew by a page change would still be the
    // one examined.
    const auto alarm = [&] { return window->getTapButton(TownGuildPopup::TAP_USER)->icon2; };
    ASSERT_NE(alarm(), nullptr);
    EXPECT_TRUE(alarm()->isVisible());
    // (applicants pending, tab tapped)
    for (const auto& [pending, tab] : {std::pair{false, TownGuildPopup::TAP_LIST}, std::pair{true, TownGuildPopup::TAP_INFO}}) {
        // The flag changes before the tap because the page change is what brings the alarm up to
        // date. The pairs switch it off on the way to the list and on again on the way back.
        own.setStanbyMember(pending);
        tapNode(window->getTapButton(tab));
        EXPECT_EQ(window->getShownTab(), tab);
        EXPECT_EQ(alarm()->isVisible(), pending) << tab;
        // A tab may send a read of its own; its answer has to be in before the next tap.
        ASSERT_TRUE(support::settleMainThread(server));
    }
}

// The same close call does two things: in make mode it goes back to the choice page and leaves the
// window open with its hide callback unused; outside it, it closes the window.
TEST_F(TownGuildPopupTest, ClosingTheFoundingPageStepsBackAndANormalCloseEmptiesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    tapNode(window->getTapButton(TownGuildPopup::TAP_INFO));
    tapNamed("REGISTER");
    ASSERT_TRUE(window->isMakeMode());
    bool hideCallbackRan = false;
    window->setHideCallback([&] { hideCallbackRan = true; });
    window->onClick_Close(nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMakeMode());
    EXPECT_TRUE(window->getPaper(TownGuildPopup::PAPER_NONE)->isVisible());
    EXPECT_FALSE(hideCallbackRan);

    // Hidden by hand, so that its being visible afterwards can come from the window's close alone.
    entry->setVisible(false);
    window->onClick_Close(nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(hideCallbackRan);
    EXPECT_TRUE(entry->isVisible());
    // A close drops every paper and row and puts the tab back to the information, so the next
    // opening builds its pages from what it reads then.
    for (int paper = 0; paper < TownGuildPopup::kPaperCount; ++paper)
        EXPECT_EQ(window->getPaper(static_cast<TownGuildPopup::E_PAPER>(paper)), nullptr) << paper;
    EXPECT_TRUE(window->getListRows().empty());
    EXPECT_EQ(window->getShownTab(), TownGuildPopup::TAP_INFO);
}

// The answer's effects on the player go on without the window: the skills are read and stored and
// the mission is counted. What belongs to the pages stops, so neither the guild's information nor
// the recommended list is asked for.
TEST_F(TownGuildPopupTest, AGuildReadAnsweredAfterTheCloseStillCountsAndReadsTheSkillsButDrawsNothing) {
    struct Case {
        int guild;
        std::vector<std::string> requests;
        int passCounts;
    };
    const Case cases[] = {
        {77, {"GET /v3/guild/55", "GET /v0/guild/skill/77"}, 1},
        {0, {"GET /v3/guild/55"}, 0},
    };
    // One passive, so that the size of the player's passive list tells whether the skills' answer
    // was stored.
    server.route("GET", "/v0/guild/skill/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     const std::vector<proto::proto_guildPassive> passives{proto::proto_guildPassive(3, 2)};
                     return proto::Createproto_readGuildSkillReplyDirect(fbb, &passives);
                 })});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        // Not yet read: the entry popup shown again by the close reads no guild of its own.
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        // The first case leaves one passive behind, which would break the second case's expected
        // 0.
        own.initGuildPassive();
        lines.clear();
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, guildReply(c.guild, 0)});
        // The steps of openFromEntry are written out here because that helper waits for the
        // replies, while this close has to fall between the tap and the first answer.
        entry = TownGuildSelectPopup::create();
        ASSERT_NE(entry, nullptr);
        hud()->addPopup(entry, true);
        window = TownGuildPopup::shared();
        ASSERT_NE(window, nullptr);
        server.forgetRequests();
        tapNode(entry->getGuildCell());
        // The HUD closes the window while its guild read is still out.
        window->hidePopup();
        awaitReply();
        awaitReply();
        ASSERT_TRUE(support::settleMainThread(server));
        EXPECT_EQ(requestLines(), c.requests);
        EXPECT_EQ(linesWith("pass missions of type 1012: +1"), c.passCounts);
        EXPECT_EQ(own.getGuildPassive().size(), c.guild != 0 ? 1u : 0u);
        // The cover raised for the read must come down even though the window is no longer there,
        // or it would lie over the whole screen.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_FALSE(window->isVisible());
        for (int paper = 0; paper < TownGuildPopup::kPaperCount; ++paper)
            EXPECT_EQ(window->getPaper(static_cast<TownGuildPopup::E_PAPER>(paper)), nullptr) << paper;
        // Takes this case's entry popup away before the next case adds its own.
        entry->removePopup();
    }
}

// Both orders are descending. Join type 2 comes first with D (8 members) before B (3), then C of
// type 1, then A of type 0; C's 20 members do not lift it, as the type weighs more.
TEST_F(TownGuildPopupTest, TheRecommendedListIsSortedByJoinTypeThenMembersAndRowsShowTheirGuild) {
    server.route("GET", "/v0/guild/recommendGuild/55",
                 support::ScriptedReply{200, listReply({{0, 10, "A"}, {2, 3, "B"}, {1, 20, "C"}, {2, 8, "D"}})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"D", "B", "C", "A"}));
    TownGuildList* first = window->getListRows().at(0);
    EXPECT_EQ(first->getLevelLabel()->getString(), "LV 1");
    EXPECT_EQ(first->getMemberLabel()->getString(), "8/30");
    EXPECT_EQ(first->getJoinTypeLabel()->getString(), "common_1402");
    // The background part 0 hides its layer.
    EXPECT_TRUE(first->getLogoSprite(0)->isVisible());
    EXPECT_FALSE(first->getLogoSprite(1)->isVisible());
    EXPECT_TRUE(window->getApplyListButton()->isEnabled());
    EXPECT_EQ(window->getListInfoLabel()->getString(), "Leave 1440 min");
    // The argument is a guild's index, not a row: guild 3 is C, the third one scripted, which the
    // sorting puts in the third row, at 2. An index that is not listed gives null.
    EXPECT_EQ(window->getGuildList(3), window->getListRows().at(2));
    EXPECT_EQ(window->getGuildList(99), nullptr);
}

// The rule under the list names the wait while one runs, else the leave time; only a player
// without a guild may open the applications.
TEST_F(TownGuildPopupTest, TheListsRuleTextFollowsTheWaitAndOnlyAPlayerWithoutAGuildOpensTheApplications) {
    routeGuildReads();
    // The wait of 90000 changes the rule's text but leaves the applications open; being in guild
    // 77 closes them but leaves the text.
    const struct {
        int guild;
        int joinTime;
        const char* rule;
        bool applications;
    } cases[] = {{0, 0, "Leave 1440 min", true}, {0, 90000, "common_1210", true}, {77, 0, "Leave 1440 min", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guild << " " << c.joinTime);
        ASSERT_NO_FATAL_FAILURE(openFromEntry(c.guild, c.joinTime));
        // With a guild the window lands on the information tab. Its third reply has to be in
        // first, then the list tab is tapped and its own read awaited.
        if (c.guild != 0) {
            awaitReply();
            tapNode(window->getTapButton(TownGuildPopup::TAP_LIST));
            awaitReply();
        }
        ASSERT_EQ(window->getShownTab(), TownGuildPopup::TAP_LIST);
        EXPECT_EQ(window->getListInfoLabel()->getString(), c.rule);
        EXPECT_EQ(window->getApplyListButton()->isEnabled(), c.applications);
        // The window goes first: its close shows the entry popup again, so hiding the entry before
        // it would leave that popup open for the next case.
        window->hidePopup();
        entry->hidePopup();
    }
}

// The search replaces what the rows show but not the recommended list held behind it, which is why
// leaving the search needs no request.
TEST_F(TownGuildPopupTest, ASearchKeepsTheServersOrderAndItsCloseRedrawsTheHeldListWithoutARead) {
    server.route("GET", "/v0/guild/recommendGuild/55",
                 support::ScriptedReply{200, listReply({{0, 1, "R1"}, {0, 2, "R2"}})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    server.route("GET", "/v0/guild/searchGuild/55/Ow", support::ScriptedReply{200, listReply({{0, 1, "Ow1"}, {2, 9, "Ow2"}})});
    // The box is still empty here, so the button answers with a toast and no search is sent.
    window->onClick_PaperList(window->getSearchButton());
    EXPECT_EQ(toastText(), "common_1781");
    window->getSearchBox()->setText("Ow");
    tapNode(window->getSearchButton());
    awaitReply();
    EXPECT_TRUE(window->isSearch());
    // Sorted like the recommended list, Ow2 would lead with its join type 2; the server's order
    // puts Ow1 first.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ow1", "Ow2"}));
    EXPECT_TRUE(window->getSearchCloseButton()->isVisible());
    EXPECT_FALSE(window->getSearchButton()->isVisible());
    server.forgetRequests();
    tapNode(window->getSearchCloseButton());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(window->getSearchBox()->getText(), "");
    // The held list comes back in its sorted order, R2 with 2 members before R1 with 1, not as the
    // server sent it.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"R2", "R1"}));
}

TEST_F(TownGuildPopupTest, AShorterListHidesTheSurplusRowsAndShrinksTheContent) {
    std::vector<Listed> eight;
    // Members run from 8 down to 1, so the list arrives already in the order it is drawn.
    for (int i = 0; i < 8; ++i) eight.emplace_back(0, 8 - i, "G");
    // The replies are used up in turn: the eight guilds answer the opening's read, the three
    // answer the refresh.
    server.route("GET", "/v0/guild/recommendGuild/55",
                 std::vector<support::ScriptedReply>{{200, listReply(eight)},
                                                     {200, listReply({{0, 3, "X"}, {0, 2, "Y"}, {0, 1, "Z"}})}});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    ASSERT_EQ(window->getListRows().size(), 8u);
    tapNode(window->getRefreshButton());
    awaitReply();
    // The rows are kept and reused, so eight remain and 8 - 3 = 5 of them are hidden.
    ASSERT_EQ(window->getListRows().size(), 8u);
    int hidden = 0;
    for (TownGuildList* row : window->getListRows()) hidden += row->isVisible() ? 0 : 1;
    EXPECT_EQ(hidden, 5);
    const float pitch = window->getListRows().at(0)->getBackground()->getContentSize().height + 10.0f;
    // The scroll's height follows the visible rows, not those held; otherwise the player could
    // scroll into the empty space of the five hidden ones.
    EXPECT_FLOAT_EQ(window->getListScroll()->getContainerSize().height, pitch * 3);
}

TEST_F(TownGuildPopupTest, RefreshReadsOnceThenCountsDownOnTheSteppedClock) {
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    server.forgetRequests();
    ZubNode::ZubSpriteButton* refresh = window->getRefreshButton();
    tapNode(refresh);
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/guild/recommendGuild/55").size(), 1u);
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(refresh->label->getString(), "Refresh (5)");
    // Each second takes one off the label, and the tap after each step tries the button while it
    // is still counting. At "Refresh (0)" it is still disabled.
    for (const char* shown : {"Refresh (4)", "Refresh (3)", "Refresh (2)", "Refresh (1)", "Refresh (0)"}) {
        platform::Director::getInstance()->step(1.0f);
        EXPECT_EQ(refresh->label->getString(), shown);
        tapNode(refresh);
    }
    // The countdown ends on the update after 0, so a step without any time passing is enough to
    // enable the button and restore its plain text.
    platform::Director::getInstance()->step(0.0f);
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_EQ(refresh->label->getString(), "Refresh");
    // Still the single read from the first tap: the five taps made during the countdown sent
    // nothing.
    EXPECT_EQ(server.requestsTo("/v0/guild/recommendGuild/55").size(), 1u);
}

TEST_F(TownGuildPopupTest, TheFoundingPagesExplanationLinesStandFortyApart) {
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    tapNode(window->getTapButton(TownGuildPopup::TAP_INFO));
    tapNamed("REGISTER");
    platform::Node* page = window->getPaper(TownGuildPopup::PAPER_GUILD_MAKE);
    ASSERT_NE(page, nullptr);
    const platform::Label* text = nullptr;
    // The text lies one level below the page's children, so each child is asked for it in turn.
    for (const platform::Node* child : page->getChildren())
        if (const platform::Node* found = child->getChildByName("explanation")) text = dynamic_cast<const platform::Label*>(found);
    ASSERT_NE(text, nullptr);
    // Line height and spacing are added because the distance between lines is their sum; the test
    // holds whatever height the font itself gives.
    EXPECT_FLOAT_EQ(text->getLineHeight() + text->getLineSpacing(), 40.0f);
}

TEST_F(TownGuildPopupTest, TheFoundingChecksRunInOrderAndAPassSendsTheNameAndTheEmblem) {
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    tapNode(window->getTapButton(TownGuildPopup::TAP_INFO));
    tapNamed("REGISTER");
    platform::EditBox* name = window->getGuildNameBox();
    ASSERT_NE(name, nullptr);
    // The limit counts characters, not bytes: the six Korean and Japanese ones and ABCD make 10,
    // and EFG is cut off. In UTF-8 those ten take 22 bytes.
    name->typeText("한글かな漢字ABCDEFG");
    EXPECT_EQ(name->getText(), "한글かな漢字ABCD");
    InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    UserInfo& user = UserInfo::getInstance();
    // A name, the gold, the emblem's first part and the re-join wait, with the toast they must
    // give. The values that a row is not about are set so that they pass.
    struct Case {
        const char* name;
        unsigned int gold;
        int edge;
        int wait;
        const char* toast;
    };
    // "my admin" has a space as well as the banned word and gets the banned toast, so that check
    // comes before the one that stops "ab c". The other rows each fail a single check: no name, a
    // four-byte character, one gold too few, no emblem, a running wait.
    const Case cases[] = {
        {"", 500, 1, 0, "common_1758"},
        {"my admin", 500, 1, 0, "Banned admin"},
        {"ab c", 500, 1, 0, "common_1620"},
        {"Guild\xF0\x9F\x98\x80", 500, 1, 0, "common_1060"},
        {"Guild1", 499, 1, 0, "common_1451"},
        {"Guild1", 500, 0, 0, "common_1751"},
        {"Guild1", 500, 1, 1, "Wait 1440 min"},
    };
    server.forgetRequests();
    for (const Case& c : cases) {
        name->setText(c.name);
        user.setGoods(1, c.gold);
        window->setGuildLogo(c.edge, 2, 3);
        own.setGuildJoinTime(c.wait);
        tapNamed("MAKE");
        EXPECT_EQ(toastText(), c.toast) << c.name;
    }
    // All seven attempts stopped on the client.
    EXPECT_TRUE(server.requests().empty());

    server.route("POST", "/v0/guild/createGuild", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_createGuildReply(fbb, 0, 9, 1234);
                 })});
    server.route("GET", "/v2/guild/info/9", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildInfoReplyDirect(fbb, "Guild1", "Hero1");
                 })});
    // The last case left a wait of 1, which would stop the founding that follows.
    own.setGuildJoinTime(0);
    window->setGuildLogo(4, 5, 6);
    EXPECT_TRUE(window->getLogoSprite(2)->isVisible());
    EXPECT_EQ(window->getLogoButton()->getOpacity(), 0);
    tapNamed("MAKE");
    // The first reply is the founding's; the window then reads the new guild's information, and
    // the second is that one.
    awaitReply();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v0/guild/createGuild");
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_createGuild>(sent[0].body.data());
    EXPECT_EQ(body->name()->str(), "Guild1");
    EXPECT_EQ(std::make_tuple(body->logo_edge(), body->logo_background(), body->logo_symbol()), std::make_tuple(4u, 5u, 6u));
    EXPECT_EQ(alertText(), "common_1017|common_1777");
    EXPECT_EQ(own.getIdx(), 9);
    EXPECT_EQ(own.getGuildMyGrade(), 0);
    // The gold is taken from the reply. Subtracting the price from the 500 held would give 0
    // instead.
    EXPECT_EQ(user.getGoods(1), 1234u);
    EXPECT_FALSE(window->isMakeMode());
    EXPECT_EQ(server.requestsTo("/v2/guild/info/9").size(), 1u);
    EXPECT_EQ(window->getGuildInfoPanel()->getNameLabel()->getString(), "Guild1");
}

// Unlike the founding with the window open, this one is not followed by a read of guild 9's
// information, so the founding stays the one recorded request.
TEST_F(TownGuildPopupTest, AFoundingAnsweredAfterTheCloseMakesTheMasterAndSetsTheGoldWithoutANotice) {
    ASSERT_NO_FATAL_FAILURE(foundGuild1(0, 500));
    // The first close steps back to the choice page, the second closes the window.
    window->hidePopup();
    window->hidePopup();
    ASSERT_FALSE(window->isVisible());
    awaitReply();
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"POST /v0/guild/createGuild"});
    InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    EXPECT_EQ(own.getIdx(), 9);
    EXPECT_EQ(own.getGuildMyGrade(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 1234u);
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isMakeMode());
}

// The player keeps 700 gold and no guild although the refusal carries 1234 and guild 9, and the
// typed name stays so that the founding can be tried again.
TEST_F(TownGuildPopupTest, ARefusedFoundingToastsItsCodeAndLeavesThePlayerAndThePageAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(foundGuild1(2, 700));
    awaitReply();
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"POST /v0/guild/createGuild"});
    EXPECT_EQ(toastText(), "common_1146");
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 700u);
    EXPECT_TRUE(window->isMakeMode());
    EXPECT_TRUE(window->getPaper(TownGuildPopup::PAPER_GUILD_MAKE)->isVisible());
    EXPECT_EQ(window->getGuildNameBox()->getText(), "Guild1");
}

TEST_F(TownGuildPopupTest, ARefreshAnsweredAfterTheCloseLeavesTheNextOpeningToReadItsOwnList) {
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    // Scripted after the opening has had its own answer, so "Stale" goes to the refresh and
    // "Fresh" to the next opening.
    server.route("GET", "/v0/guild/recommendGuild/55",
                 std::vector<support::ScriptedReply>{{200, listReply({{0, 1, "Stale"}})},
                                                     {200, listReply({{0, 2, "Fresh"}})}});
    tapNode(window->getRefreshButton());
    // The refresh is still unanswered here, so its list arrives with the window closed.
    window->hidePopup();
    awaitReply();
    ASSERT_TRUE(support::settleMainThread(server));
    entry->removePopup();

    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    // One read since the second opening's tap shows that the late list was not held for it; a
    // window that had kept "Stale" would draw it and ask for nothing.
    EXPECT_EQ(server.requestsTo("/v0/guild/recommendGuild/55").size(), 1u);
    EXPECT_EQ(rowNames(), std::vector<std::string>{"Fresh"});
}

TEST_F(TownGuildPopupTest, TheJoinRequestsAreReadAtEachShowAndWithdrawnRowByRow) {
    server.route("GET", "/v0/guild/recommendGuild/55",
                 support::ScriptedReply{200, listReply({{0, 1, "Plain"}, {0, 2, "Applied"}})});
    // Guild 2 of the recommended list and guild 1 of the requests' own list, both pending.
    server.route("GET", "/v0/guild/apply/55", support::ScriptedReply{200, listReply({{0, 4, "Elsewhere"}, {1, 5, "Applied"}})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    ASSERT_EQ(window->getListRows().size(), 2u);
    // Looked up by index because the sorting puts guild 2, with its 2 members, in the first row.
    // The record is held to watch its join mark through both withdrawals.
    InfoGuild* listed = listedGuild(2);
    ASSERT_NE(listed, nullptr);
    ASSERT_TRUE(listed->getJoinCheck());
    TownGuildJoinListPopup* applications = openApplications();
    ASSERT_NE(applications, nullptr);
    EXPECT_EQ(server.requestsTo("/v0/guild/apply/55").size(), 1u);
    ASSERT_EQ(applications->getRows().size(), 2u);
    // Rows of the same type as the guild list's, but here with the cancel button in place of the
    // information button.
    for (TownGuildList* row : applications->getRows()) {
        EXPECT_FALSE(row->getInfoButton()->isVisible());
        EXPECT_TRUE(row->getCancelButton()->isVisible());
    }
    // A row's 120 and a gap of 8, so two rows make a content height of 256 and the one left at the
    // end 128.
    const float pitch = 120.0f + 8.0f;
    EXPECT_FLOAT_EQ(applications->getList()->getContainerSize().height, 2 * pitch);

    // The first withdrawal is refused with code 2 and the second, of the same row, goes through
    // with 0.
    server.route("POST", "/v0/guild/cancelGuildMember",
                 std::vector<support::ScriptedReply>{
                     {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_cancelGuildMemberReply(fbb, 2); })},
                     {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_cancelGuildMemberReply(fbb, 0); })}});
    // Row 1 is guild 2: the requests stay in the server's order, and the body sent below confirms
    // the index.
    tapNode(applications->getRows().at(1)->getCancelButton());
    awaitReply();
    EXPECT_EQ(toastText(), "common_1146");
    ASSERT_EQ(applications->getRows().size(), 2u);
    // A refusal leaves both the row and the guild list's mark, so the same request can be
    // withdrawn again.
    EXPECT_TRUE(listed->getJoinCheck());
    tapNode(applications->getRows().at(1)->getCancelButton());
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v0/guild/cancelGuildMember");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_cancelGuildMember>(sent[1].body.data())->guild_index(), 2u);
    ASSERT_EQ(applications->getRows().size(), 1u);
    EXPECT_FALSE(listed->getJoinCheck()) << "the guild list's row of that guild is no longer applied to";
    EXPECT_FLOAT_EQ(applications->getList()->getContainerSize().height, pitch);
}

// The mark to clear belongs to the guild list's record, not to the requests' popup, so the answer
// has to reach it after that popup is gone.
TEST_F(TownGuildPopupTest, AWithdrawalAnsweredAfterTheRequestsClosedStillClearsTheListedGuildsRequest) {
    server.route("GET", "/v0/guild/recommendGuild/55",
                 support::ScriptedReply{200, listReply({{0, 1, "Plain"}, {0, 2, "Applied"}})});
    server.route("GET", "/v0/guild/apply/55", support::ScriptedReply{200, listReply({{0, 4, "Elsewhere"}, {1, 5, "Applied"}})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    InfoGuild* listed = listedGuild(2);
    ASSERT_NE(listed, nullptr);
    ASSERT_TRUE(listed->getJoinCheck());
    TownGuildJoinListPopup* applications = openApplications();
    ASSERT_NE(applications, nullptr);
    ASSERT_EQ(applications->getRows().size(), 2u);
    server.route("POST", "/v0/guild/cancelGuildMember",
                 support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_cancelGuildMemberReply(fbb, 0); })});

    // The order is the point: the withdrawal is sent, the popup closes, and the answer is taken in
    // last.
    tapNode(applications->getRows().at(1)->getCancelButton());
    applications->hidePopup();
    platform::Director::getInstance()->step(0.0f);  // the closed list is gone before the answer
    awaitReply();
    EXPECT_EQ(server.requestsTo("/v0/guild/cancelGuildMember").size(), 1u);
    EXPECT_EQ(hud()->getPopup(TownGuildJoinListPopup::kName), nullptr);
    EXPECT_FALSE(listed->getJoinCheck()) << "the withdrawn guild must take a new request from its information popup";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// The recommended list is empty here as well, by SetUp's default, and the applications can still
// be opened from it.
TEST_F(TownGuildPopupTest, NoJoinRequestsLeaveAnEmptyPanelWithItsTitle) {
    server.route("GET", "/v0/guild/apply/55", support::ScriptedReply{200, listReply({})});
    ASSERT_NO_FATAL_FAILURE(openFromEntry(0));
    TownGuildJoinListPopup* applications = openApplications();
    ASSERT_NE(applications, nullptr);
    EXPECT_TRUE(applications->getRows().empty());
    // No rows means no height at all, without a leftover gap of 8.
    EXPECT_FLOAT_EQ(applications->getList()->getContainerSize().height, 0.0f);
    EXPECT_TRUE(support::showsText(applications, Language::Lang("common_1212")));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
