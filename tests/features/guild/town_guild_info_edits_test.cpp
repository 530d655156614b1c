// The guild information paper as the guild window holds it: its gauge and counts, the buttons
// each right sees, and the master's emblem and name changes and the leave confirmation against a
// scripted server.
#include "features/guild/town_guild_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/loader_kit.h"
#include "features/guild/default_item.h"
#include "features/guild/guild_popup.h"
#include "features/guild/guild_window_steps.h"
#include "features/town/town_fixture.h"
#include "guild_entry_generated.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The guild number reappears as a literal in these tests: request bodies are checked against 77u
// and the skill route ends in /77, so changing this value means changing those too.
constexpr int kPaperUser = 55;
constexpr int kPaperGuild = 77;
// The fixture gives this name both to the player and to the guild's master, so a freshly built
// paper belongs to a player who may edit. Tests take the right away by naming another master.
constexpr const char* kPaperMaster = "Hero1";

// Builds the body that the emblem and the name routes both answer with. The result code travels
// inside it, so a refusal such as 72 still arrives with HTTP status 200.
std::string paperEditReply(int result) {
    return support::finishedBuffer([result](auto& fbb) { return proto::Createproto_guildEditReply(fbb, result); });
}

// Searches depth first, starting with the node itself, for a label whose whole string equals the
// text. A node that is not a label fails the cast and is simply passed through to its children.
// Visibility is not looked at, so a hidden label counts as well.
bool paperHoldsText(const platform::Node* under, const std::string& text) {
    if (const auto* label = dynamic_cast<const platform::Label*>(under); label != nullptr && label->getString() == text)
        return true;
    for (const platform::Node* child : under->getChildren())
        if (paperHoldsText(child, text)) return true;
    return false;
}

class TownGuildInfoEditsTest : public town_test::TownServerTest {
protected:
    // The order matters: texts, scene, settings and the guild record are in place before the paper
    // is built, and the paper goes onto the HUD last because it is made from that record.
    void SetUp() override {
        TownServerTest::SetUp();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // The formats keep their arguments apart so that a test can read back what was filled in:
        // the leave text comes out as "common_1598|common_1598|60.0" and a forbidden word as
        // "Banned admin". The plain keys below stand for themselves.
        Language::TextTable texts{{"common_224", "%s|%s|%.1f"}, {"common_230", "%s?"}, {"common_53", "Banned %s"}};
        for (const char* key : {"common_994", "common_1752", "common_1234", "common_1757", "common_1620", "common_1060",
                                "common_1780", "common_1140", "common_1760", "common_1598", "common_1699", "common_1733",
                                "common_1507"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        runGameScene();
        UserInfo::getInstance().setUserIdx(kPaperUser);
        // The two prices differ, so charging the wrong one shows. From the 500 points set below,
        // an emblem change leaves 500 - 200 = 300 and a rename leaves 500 - 300 = 200.
        GameManager::SetSettingValue(E_SETTING::REMARK_COMPANY_PRICE, 200);
        GameManager::SetSettingValue(E_SETTING::RENAME_COMPANY_PRICE, 300);
        // Given in seconds; the leave confirmation shows it in minutes, 3600 / 60 = 60.0.
        GameManager::SetSettingValue(E_SETTING::GUILD_LEAVE_TIME, 3600);
        UserInfo::getInstance().setNickname(kPaperMaster);
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(kPaperGuild);
        own.setName("Zub");
        own.setPoint(500);
        for (int layer = 0; layer < 3; ++layer) own.setLogo(layer, 1);
        // Has to follow the setters above, because it copies the number, name, logos and points
        // back out of the record.
        masterNamed(kPaperMaster);
        paper = new TownGuildInfo(&own, 0);
        paper->autorelease();
        hud()->addChild(paper, 500);
    }
    // The guild record, the nickname and the popups hang on singletons that outlive the test, so
    // whatever SetUp or a test wrote is put back to empty here, before the base fixture is taken
    // down.
    void TearDown() override {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setName("");
        own.setPoint(0);
        own.setExp(0);
        own.setGuildMyGrade(0);
        for (int layer = 0; layer < 3; ++layer) own.setLogo(layer, 0);
        // Also clears the master name and the member counts, for which the setters above do
        // nothing.
        own.setData(0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        UserInfo::getInstance().setUserIdx(0);
        UserInfo::getInstance().setNickname("");
        PopupManager::getInstance()->hideAlertPopup();
        PopupManager::getInstance()->hideEditPopup();
        loader_kit::reset();
        TownServerTest::TearDown();
    }

    static InfoGuild& own() { return *UserInfo::getInstance().getGuildInfo(); }
    // The guild read names the master; the rest of the record is kept.
    static void masterNamed(const char* master) {
        // setData writes the record in one go, so the present values are read out and passed back
        // in. The trailing zeros include the member counts, so a test that needs counts calls
        // setData itself, as the gauge test does with 29, 30 and 2.
        InfoGuild& guild = own();
        guild.setData(guild.getIdx(), guild.getName(), master, guild.getLogo(0), guild.getLogo(1), guild.getLogo(2),
                      guild.getExp(), guild.getPoint(), 0, 0, 0, 0, 0);
    }
    // Adds level rows to the guild's exp table. Rows pile up over repeated calls, so a test that
    // wants a different table calls loader_kit::reset() first. The list adopts each new row, and
    // nothing here releases it.
    static void expRows(std::initializer_list<std::pair<int, int>> rows) {
        for (const auto& [level, exp] : rows) {
            auto* row = new InfoGuildExp();
            row->setLevel(level);
            row->setExp(exp);
            GameManager::getInstance().guild().guildExpList.adopt(row);
        }
    }
    // Grade and mode are set before drawInfo because the drawing depends on them. The mode is
    // written on each call, so a mode 1 from an earlier draw does not linger.
    void draw(int grade, int mode = 0) {
        own().setGuildMyGrade(grade);
        paper->setMode(mode);
        paper->drawInfo();
    }
    // Answers yes to the open alert and waits for the reply that this sets off. The ASSERT leaves
    // just this helper when no alert is open; the calling test runs on and fails at its own
    // checks.
    void tapYes() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
        awaitReply();
    }

    TownGuildInfo* paper = nullptr;
};

TEST_F(TownGuildInfoEditsTest, TheGaugeReadsTheLevelsSpanAndTheMembersAreShownUncapped) {
    // With exp 3000 the guild sits exactly on the end of level 2: both the progress and the span
    // are 3000 - 1000 = 2000, so the gauge is full and the guild is not moved past the last row.
    expRows({{1, 1000}, {2, 3000}});
    own().setExp(3000);
    // The 29 members and the 2 extra are added and set against the limit of 30, which gives
    // "31/30": the sum is not cut down to the limit.
    own().setData(kPaperGuild, "Zub", "Boss", 1, 1, 1, 3000, 500, 29, 30, 2, 0, 0);
    draw(2);
    // Level 2 spans the exp from the row below (1000) to its own (3000).
    EXPECT_EQ(paper->getExpLabel()->getString(), "2000 / 2000");
    EXPECT_FLOAT_EQ(paper->getExpGauge()->getPercentage(), 100.0f);
    EXPECT_EQ(paper->getMemberLabel()->getString(), "31/30");
    // Drops the two rows of the first part; otherwise the next expRows call would add to them.
    loader_kit::reset();
    // A level whose own exp is 0 has no span to divide by. The label then shows the bare exp, and
    // the gauge stays at 0 instead of dividing by zero.
    expRows({{1, 0}});
    own().setExp(40);
    paper->drawInfo();
    EXPECT_EQ(paper->getExpLabel()->getString(), "40");
    EXPECT_FLOAT_EQ(paper->getExpGauge()->getPercentage(), 0.0f);
    // The first level has no row below it: nothing is taken off.
    loader_kit::reset();
    expRows({{1, 1000}});
    own().setExp(400);
    paper->drawInfo();
    EXPECT_EQ(paper->getLevelLabel()->getString(), "LV 1");
    EXPECT_EQ(paper->getExpLabel()->getString(), "400 / 1000");
    // 400 of 1000 is 40 percent.
    EXPECT_FLOAT_EQ(paper->getExpGauge()->getPercentage(), 40.0f);
}

TEST_F(TownGuildInfoEditsTest, TheMasterIsTheOneTheGuildNamesAndRightsDecideTheEditsAndTheLeaveText) {
    // The label's place is checked as a share of its row's width: 0.91 while the join-type button
    // stands beside it, 0.97 when the button is hidden.
    const float rowWidth = paper->getJoinTypeLabel()->getParent()->getContentSize().width;
    // The join-type button follows a wider rule than the two edits: the named master sees it, and
    // so does a grade 1 player whom the guild does not name. "Hero10" begins with the player's own
    // "Hero1", so a comparison by prefix would wrongly grant the edits.
    struct Case {
        const char* master;
        int grade;
        bool edits;
        bool joinType;
        float joinTypeAt;
        const char* leave;
    };
    // The player's nickname against the guild's master name decides, not the grade: a grade-0
    // player the guild does not name holds no edit, the named one holds all three.
    for (const Case& c : {Case{"Other", 1, false, true, 0.91f, "common_1598"},
                          Case{kPaperMaster, 0, true, true, 0.91f, "common_1699"},
                          Case{kPaperMaster, 1, true, true, 0.91f, "common_1699"},
                          Case{"Other", 0, false, false, 0.97f, "common_1598"},
                          Case{"Hero10", 2, false, false, 0.97f, "common_1598"}}) {
        SCOPED_TRACE(std::string(c.master) + " grade " + std::to_string(c.grade));
        // Must come before the draw, which compares this name with the player's and picks the
        // leave button's text from the result.
        masterNamed(c.master);
        draw(c.grade);
        EXPECT_EQ(paper->getNameEditButton()->isVisible(), c.edits);
        EXPECT_EQ(paper->getLogoEditButton()->isVisible(), c.edits);
        EXPECT_EQ(paper->getJoinTypeButton()->isVisible(), c.joinType);
        EXPECT_FLOAT_EQ(paper->getJoinTypeLabel()->getPositionX(), rowWidth * c.joinTypeAt);
        EXPECT_TRUE(paperHoldsText(paper->getLeaveButton(), c.leave));
    }
    masterNamed(kPaperMaster);
    // Mode 1 overrides the rights: even the named master gets disabled leave, donate and dismiss
    // buttons and no join-type button.
    draw(0, 1);
    EXPECT_FALSE(paper->getLeaveButton()->isEnabled());
    EXPECT_FALSE(paper->getDonateButton()->isEnabled());
    EXPECT_FALSE(paper->getDismissButton()->isEnabled());
    EXPECT_FALSE(paper->getJoinTypeButton()->isVisible());
    // Another guild's paper names another master, so it offers no edit whatever the own grade.
    auto* other = new InfoGuild();
    other->autorelease();
    other->setIdx(88);
    paper->setGuild(other);
    draw(0, 1);
    EXPECT_FALSE(paper->getNameEditButton()->isVisible());
    // Puts the player's own record back, so that the paper does not end the test on the temporary
    // guild.
    paper->setGuild(&own());
}

TEST_F(TownGuildInfoEditsTest, AnEmblemChangeSendsTheThreeNumbersAndA127ChargesThePrice) {
    draw(0);
    // The tap just proves that the emblem maker opens. The numbers are then sent by a direct call,
    // without going through that popup's choices.
    guild_steps::tapNode(paper->getLogoEditButton());
    EXPECT_NE(hud()->getPopup("LogoMakingPopup"), nullptr);
    // A first round with a refusal: the alert carries the text of code 72, and neither the points
    // nor the logo may move.
    server.route("POST", "/v0/guild/updateGuildEmblem", support::ScriptedReply{200, paperEditReply(72)});
    paper->sendGuildEmblem(3, 4, 5);
    awaitReply();
    EXPECT_EQ(alertText(), "common_994|common_1234");
    EXPECT_EQ(own().getPoint(), 500);
    EXPECT_EQ(own().getLogo(0), 1);

    server.route("POST", "/v0/guild/updateGuildEmblem", support::ScriptedReply{200, paperEditReply(127)});
    paper->sendGuildEmblem(3, 4, 5);
    awaitReply();
    const auto sent = server.requestsTo("/v0/guild/updateGuildEmblem");
    // The refused request was recorded too, so the accepted one is the second entry, sent[1].
    ASSERT_EQ(sent.size(), 2u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildEmblem>(sent[1].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(std::vector<unsigned>({body->logo_edge(), body->logo_background(), body->logo_symbol()}),
              (std::vector<unsigned>{3, 4, 5}));
    ASSERT_NE(body->header(), nullptr);
    // The price is taken once, for the accepted change: 500 - 200 = 300. A charge for the refusal
    // as well would leave 100.
    EXPECT_EQ(own().getPoint(), 300);
    EXPECT_EQ(std::vector<int>({own().getLogo(0), own().getLogo(1), own().getLogo(2)}), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(alertText(), "common_994|common_1752");
    for (int layer = 0; layer < 3; ++layer) EXPECT_TRUE(paper->getLogoLayer(layer)->isVisible()) << layer;

    // A layer numbered 0 is left out of the emblem.
    PopupManager::getInstance()->hideAlertPopup();
    // The route still answers 127, so the record takes the 0. Layer 1 is hidden on the paper while
    // its neighbours 0 and 2 stay visible.
    paper->sendGuildEmblem(3, 0, 5);
    awaitReply();
    EXPECT_EQ(own().getLogo(1), 0);
    EXPECT_TRUE(paper->getLogoLayer(0)->isVisible());
    EXPECT_FALSE(paper->getLogoLayer(1)->isVisible());
    EXPECT_TRUE(paper->getLogoLayer(2)->isVisible());
}

// A name passes three stages: local checks that end in an alert or a toast, then a yes/no alert,
// then the request. The test walks through them in that order and makes sure nothing is sent
// before the yes.
TEST_F(TownGuildInfoEditsTest, ANameIsCheckedBeforeItIsAskedForAndSentAndTheAnswerDecides) {
    // The forbidden word is looked for anywhere inside the name, so "myadmin" is refused, and the
    // toast names the word that was found, not the name typed.
    GameManager::getInstance().guide().checkStringList.add("admin");
    draw(0);
    guild_steps::tapNode(paper->getNameEditButton());
    EXPECT_TRUE(PopupManager::getInstance()->isEditPopup());
    struct Case {
        const char* name;
        std::string alert;
        std::string toast;
    };
    // One refusal per rule: a single letter, a space, a character outside ASCII (two UTF-8 bytes)
    // and a forbidden word. The first answers with an alert, the others with a toast.
    for (const Case& c : {Case{"a", "common_994|common_1757", ""}, Case{"ab c", "", "common_1620"},
                          Case{"ab\xC3\xA9", "", "common_1060"}, Case{"myadmin", "", "Banned admin"}}) {
        // Closes the alert of the round before; the toast cases expect an empty alert text and
        // would otherwise read the old one.
        PopupManager::getInstance()->hideAlertPopup();
        paper->cbGuildName(c.name);
        EXPECT_EQ(alertText(), c.alert) << c.name;
        // An empty toast in a case means that the toast is not checked, not that none may appear.
        if (!c.toast.empty()) { EXPECT_EQ(toastText(), c.toast) << c.name; }
        // The form stays open after a refusal, so the player can correct the name there.
        EXPECT_TRUE(PopupManager::getInstance()->isEditPopup()) << c.name;
    }
    EXPECT_TRUE(server.requestsTo("/v0/guild/updateGuildName").empty());

    server.route("POST", "/v0/guild/updateGuildName", support::ScriptedReply{200, paperEditReply(60)});
    paper->cbGuildName("abc");
    // A valid name brings up the question first. The request goes out with the yes, which also
    // closes the name form, whatever the server then answers.
    EXPECT_EQ(alertText(), "common_994|common_1780");
    tapYes();
    EXPECT_FALSE(PopupManager::getInstance()->isEditPopup());
    EXPECT_EQ(alertText(), "common_994|common_1140");
    EXPECT_EQ(own().getName(), "Zub");
    const auto sent = server.requestsTo("/v0/guild/updateGuildName");
    // One request for one yes: the four refused names and the question itself have sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildName>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(body->name()->str(), "abc");

    server.route("POST", "/v0/guild/updateGuildName", support::ScriptedReply{200, paperEditReply(127)});
    paper->cbGuildName("abc");
    tapYes();
    // The refusal before cost nothing, so this is 500 - 300 = 200. The label below changes without
    // a draw from the test, so the answer's handling refreshes the paper itself.
    EXPECT_EQ(own().getPoint(), 200);
    EXPECT_EQ(own().getName(), "abc");
    EXPECT_EQ(paper->getNameLabel()->getString(), "abc");
    EXPECT_EQ(alertText(), "common_994|common_1760");
}

TEST_F(TownGuildInfoEditsTest, ANameTypedWithSpacesIsAskedForAndSentWithoutThem) {
    draw(0);
    guild_steps::tapNode(paper->getNameEditButton());
    auto* box =
        guild_steps::named<platform::EditBox>(platform::Director::getInstance()->getRunningScene(), "EDIT_BOX");
    ASSERT_NE(box, nullptr);
    // Typed names are treated more gently than names handed straight to cbGuildName, which refuses
    // "ab c" with a toast. Here the spaces are gone before that check, so the question appears and
    // the box reads "abc".
    box->typeText("a b c");
    // The rename form's confirm button, beside its no button.
    const platform::Node* menu = box->getParent()->getChildByTag(1003);
    ASSERT_NE(menu, nullptr);
    guild_steps::tapNode(menu->getChildren().at(3));
    EXPECT_EQ(alertText(), "common_994|common_1780");
    EXPECT_EQ(box->getText(), "abc");

    server.route("POST", "/v0/guild/updateGuildName", support::ScriptedReply{200, paperEditReply(127)});
    tapYes();
    const auto sent = server.requestsTo("/v0/guild/updateGuildName");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateGuildName>(sent[0].body.data())->name()->str(), "abc");
    EXPECT_EQ(own().getName(), "abc");
}

TEST_F(TownGuildInfoEditsTest, TheLeaveConfirmationNamesTheActionTwiceWithTheWaitInMinutes) {
    // A player who is not the master gets the plain leave action, common_1598. The confirmation
    // puts that text in twice, followed by the waiting time, and its button shows the same text
    // with a question mark.
    masterNamed("Other");
    draw(2);
    guild_steps::tapNode(paper->getLeaveButton());
    auto* confirm = dynamic_cast<GuildPopup*>(hud()->getPopup("GuildPopup"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(paperHoldsText(confirm, "common_1598|common_1598|60.0"));
    EXPECT_TRUE(paperHoldsText(confirm->getConfirmButton(), "common_1598?"));
    confirm->hidePopup();
}

TEST_F(TownGuildInfoEditsTest, AnswersAfterTheGuildWindowHidItsPaperKeepTheRecordAndTouchNoScreen) {
    // Without a row in the skill table the skills button is hidden, so the row has to be loaded
    // before the draw.
    loadRow("guild_skill", R"({"passive_skill": 113, "name": "name_113", "desc": "desc_113", "condition": 1, "max_lv": 10,)"
                           R"( "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50})");
    draw(0);
    server.route("GET", "/v0/guild/skill/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildSkillReply(fbb);
                 })});
    // The request leaves with this tap and its answer is handled in awaitReply. Hiding the paper
    // between the two is what makes the answer come late.
    guild_steps::tapNode(paper->getSkillButton());
    // The guild window keeps its paper and hides it.
    paper->setVisible(false);
    awaitReply();
    EXPECT_EQ(hud()->getPopup(TownGuildInfo::kSkillScreen), nullptr);
    // Even a late answer has to take the loading popup down, or it would go on covering the screen
    // that is open now.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // A change the server made is kept in the record, with no alert over whatever is shown now.
    server.route("POST", "/v0/guild/updateGuildEmblem", support::ScriptedReply{200, paperEditReply(127)});
    paper->sendGuildEmblem(3, 4, 5);
    awaitReply();
    EXPECT_EQ(own().getPoint(), 300);
    EXPECT_EQ(std::vector<int>({own().getLogo(0), own().getLogo(1), own().getLogo(2)}), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(alertText(), "");
    // A late refusal is silent as well: the name stays and no alert opens.
    server.route("POST", "/v0/guild/updateGuildName", support::ScriptedReply{200, paperEditReply(73)});
    paper->sendGuildName("abc");
    awaitReply();
    EXPECT_EQ(own().getName(), "Zub");
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Each refusal code names its own text, and the emblem and the name read some codes differently.
TEST_F(TownGuildInfoEditsTest, ARefusedEmblemOrNameAlertsTheTextOfItsCodeAndKeepsTheRecord) {
    Language::TextTable texts;
    for (const char* key : {"common_994", "common_1007", "common_1233", "common_1765", "common_1140", "common_1234",
                            "common_416", "common_1759", "common_788"})
        texts[key] = key;
    // This test needs texts the fixture does not define, common_1007 among them, so it sets its
    // own table before the first draw.
    Language::SetTextTable(0, texts);
    draw(0);
    struct Case {
        int code;
        const char* emblem;
        const char* name;
    };
    // A code without a text of its own falls back to common_1007. Code 60, for example, is
    // common_1140 for a name but the fallback for an emblem. 0 is a refusal here too, since these
    // two routes report success as 127, unlike the join-type route, where 0 is success.
    for (const Case& c : {Case{8, "common_1233", "common_1007"}, Case{14, "common_1765", "common_1765"},
                          Case{60, "common_1007", "common_1140"}, Case{72, "common_1234", "common_1234"},
                          Case{73, "common_416", "common_416"}, Case{107, "common_1007", "common_1759"},
                          Case{109, "common_1007", "common_788"}, Case{0, "common_1007", "common_1007"},
                          Case{5, "common_1007", "common_1007"}}) {
        SCOPED_TRACE(c.code);
        server.route("POST", "/v0/guild/updateGuildEmblem", support::ScriptedReply{200, paperEditReply(c.code)});
        paper->sendGuildEmblem(3, 4, 5);
        awaitReply();
        EXPECT_EQ(alertText(), std::string("common_994|") + c.emblem);
        // For codes such as 14 both texts are the same, so an emblem alert left open could pass
        // for the name's.
        PopupManager::getInstance()->hideAlertPopup();
        server.route("POST", "/v0/guild/updateGuildName", support::ScriptedReply{200, paperEditReply(c.code)});
        paper->sendGuildName("abc");
        awaitReply();
        EXPECT_EQ(alertText(), std::string("common_994|") + c.name);
        PopupManager::getInstance()->hideAlertPopup();
    }
    // Checked once after the whole run: any of the refusals that charged points or changed the
    // record would show here.
    EXPECT_EQ(own().getPoint(), 500);
    EXPECT_EQ(own().getName(), "Zub");
    EXPECT_EQ(own().getLogo(0), 1);
}

// The join-type edit starts from the guild's type (the first one for a paper without a guild), and
// the picked type is sent for the guild and kept on its record once the server takes it.
TEST_F(TownGuildInfoEditsTest, TheJoinTypeEditStartsFromTheGuildsTypeAndKeepsAnAcceptedChange) {
    // Taps the button and looks the picker up again, because a new one may open each time. The
    // result is null if no such popup came up.
    const auto pickerShown = [this] {
        guild_steps::tapNode(paper->getJoinTypeButton());
        return dynamic_cast<GuildPopup*>(hud()->getPopup("GuildPopup"));
    };
    // Drawing must cope with a null guild. The button is still offered then, and the picker falls
    // back to type 0.
    paper->setGuild(nullptr);
    paper->drawInfo();
    ASSERT_TRUE(paper->getJoinTypeButton()->isVisible());
    GuildPopup* picker = pickerShown();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSelectedJoinType(), 0);
    // Closed so that the next lookup by the same name cannot find this picker.
    picker->hidePopup();

    paper->setGuild(&own());
    // 2 differs from the fallback 0, so the picker must really have read the record. Row 1, picked
    // below, differs from both.
    own().setJoinType(2);
    draw(0);
    picker = pickerShown();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSelectedJoinType(), 2);
    server.route("POST", "/v0/guild/updateGuildJoinType", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_guildResultReply(fbb, 0);
                 })});
    guild_steps::tapNode(picker->getJoinTypeRow(1));
    guild_steps::tapNode(picker->getConfirmButton());
    awaitReply();
    const auto sent = server.requestsTo("/v0/guild/updateGuildJoinType");
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildJoinType>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(body->join_type(), 1);
    EXPECT_EQ(own().getJoinType(), 1);
    EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr);
}

// The skills button stands only while the skill table has a row, with or without a guild, and a
// paper without a guild reads nothing for it.
TEST_F(TownGuildInfoEditsTest, TheSkillsButtonFollowsTheSkillTableAndAPaperWithoutAGuildReadsNothing) {
    draw(2);
    // No skill row has been loaded yet, so the button is hidden although the paper has a guild.
    EXPECT_FALSE(paper->getSkillButton()->isVisible());
    loadRow("guild_skill", R"({"passive_skill": 113, "name": "name_113", "desc": "desc_113", "condition": 1, "max_lv": 10,)"
                           R"( "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50})");
    paper->setGuild(nullptr);
    // The new row takes effect at the next drawInfo; loading it does not change a paper already
    // drawn.
    paper->drawInfo();
    EXPECT_TRUE(paper->getSkillButton()->isVisible());
    guild_steps::tapNode(paper->getSkillButton());
    // The tap must stop before the loading popup goes up: with no request there would be no answer
    // to take it down again.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(server.requestsTo("/v0/guild/skill/77").empty());
    paper->setGuild(&own());
    draw(2);
    EXPECT_TRUE(paper->getSkillButton()->isVisible());
}

}  // namespace
