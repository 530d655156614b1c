// The guild paper's contribution menu, master dismissal and investment popup, opened from the
// paper as the guild window shows it, against a scripted server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_rows.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/loader_kit.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/records/info_equip.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_dismiss_popup.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_invest_list_popup.h"
#include "features/guild/town_guild_invest_popup.h"
#include "features/town/town_fixture.h"
#include "guild_entry_generated.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/ui/slider.h"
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
using Resource = proto::proto_resourceInfo;

// These numbers come back in the request paths: the user in /v3/guild/55 and the guild in
// /v2/guild/info/77. Changing one means changing the scripted routes and the expected request
// lines too.
constexpr int kContributionUser = 55;
constexpr int kContributionGuild = 77;
// The grade 3 piece; the number after it is used for the grade 4 piece.
constexpr int kContributionPiece = 4101;
const platform::Color3B kContributionRed(255, 106, 73);

// Searches depth first and needs the whole text to match. Visibility is not looked at, so a hidden
// label counts as well.
bool contributionHolds(const platform::Node* under, const std::string& text) {
    if (const auto* label = dynamic_cast<const platform::Label*>(under); label != nullptr && label->getString() == text)
        return true;
    for (const platform::Node* child : under->getChildren())
        if (contributionHolds(child, text)) return true;
    return false;
}

// The rewards the popup's shown rows hold, in order.
void shownRewards(const platform::Node* under, std::vector<std::vector<int>>& listed) {
    // A hidden node is skipped with everything below it. A cell is recorded as type, index and
    // count and not entered, so nothing nested inside it is listed a second time.
    for (const platform::Node* child : under->getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* cell = dynamic_cast<const CellItem*>(child)) {
            listed.push_back({cell->getRewardType(), cell->getRewardIndex(), cell->getRewardCount()});
            continue;
        }
        shownRewards(child, listed);
    }
}

// Builds the answer to a dismissal. The tests use 0 for a dismissal that was done and 9 for one
// that was refused.
std::string contributionResult(std::uint8_t result) {
    return support::finishedBuffer([result](auto& fbb) { return proto::Createproto_guildResultReply(fbb, result); });
}

// The resources are what the popup applies to the player after a success: the amount left for
// gems, or the single pieces that were taken.
std::string contributionInvest(std::uint8_t result, const std::vector<Resource>& resources) {
    return support::finishedBuffer(
        [&](auto& fbb) { return proto::Createproto_investGuildPointReplyDirect(fbb, result, 0, &resources); });
}

// Opens the guild paper in the HUD for an ordinary member of guild 77, with both guild reads
// already scripted. The tests then change the user, the settings and the tables directly. Those
// are shared by the whole program, so whatever a test adds there has to be undone in TearDown.
class TownGuildContributionTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // These texts keep their placeholders so that the tests can see the arguments: "%s %d?"
        // filled with "grade 3" and 3 reads "grade 3 3?".
        Language::TextTable texts{{"common_175", "%s x%d"}, {"common_140", "grade %d x%d"}, {"common_1604", "Invest %d"},
                                  {"common_42", "%s %d?"},  {"common_142", "grade %d"},     {"common_59", "Dismiss %s?"}};
        // The remaining texts are their own keys, so an expected toast or title is simply the key
        // that the code asked for.
        for (const char* key : {"common_511", "common_1607", "common_432", "common_263", "common_1817", "common_260", "common_980", "common_1606",
                                "common_1132", "common_513", "common_1733", "common_1507", "common_986", "common_1526", "common_1276"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // The slider's pictures at their sizes, so that the investment's slider is built.
        resources.writePng("res/ui/common/common_gauge_bg_sell_3.png", 300, 40);
        resources.writePng("res/ui/common/common_gauge_sell_2.png", 280, 24);
        resources.writePng("res/ui/common/common_gauge_sell_bar.png", 30, 30);
        runGameScene();
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(kContributionUser);
        InfoGuild& own = *user.getGuildInfo();
        own.setData(kContributionGuild, "Zub", "Boss", 0, 0, 0, 0, 0, 1, 30, 0, 0, 0);
        // Any grade but 0 will do for a member who may dismiss the master; the dismissal cases use
        // 0 for the master himself.
        own.setGuildMyGrade(3);
        // The day's limit is also the top of the investment slider, which is why the slider tests
        // meet 250 as its maximum and in "100/250".
        GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_DAILYLIMIT, 250);
        server.route("GET", "/v3/guild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_readGuildReply(fbb, kContributionGuild, 0, 3);
                     })});
        server.route("GET", "/v2/guild/info/77", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_readGuildInfoReplyDirect(fbb, "Zub", "Boss");
                     })});
        // After autorelease the HUD is what keeps the paper alive, so `paper` is a plain pointer
        // that must not be deleted. It is drawn only once it hangs in the HUD and the guild above
        // has its data.
        paper = new TownGuildInfo(&own, 0);
        paper->autorelease();
        hud()->addChild(paper, 500);
        paper->drawInfo();
    }
    // Puts the shared user, quests, tables and popups back before the base fixture goes down, so
    // that the next test does not start with this one's guild, pieces or goods.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        InfoGuild& own = *user.getGuildInfo();
        own.setIdx(0);
        own.setGuildMyGrade(0);
        own.setGuildMyInvest(0);
        own.setData(0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // Covers all the ids of holdPieces, whether or not the test called it and whether or not
        // an investment already took some of them.
        for (std::uint32_t id : {901u, 902u, 903u, 904u, 905u, 906u, 907u}) user.subEquip(id);
        user.setGoods(1, 0);
        user.setCharacters({});
        user.setPets({});
        user.setUserIdx(0);
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
        // The sinks set by the tests capture the fixture and write to its `logLines`, so they must
        // be gone before the fixture is.
        platform::Log::setSink({});
        GameManager::getInstance().quests().questDailyList.clear();
        PopupManager::getInstance()->hideAlertPopup();
        loader_kit::reset();
        TownServerTest::TearDown();
    }

    static InfoGuild& own() { return *UserInfo::getInstance().getGuildInfo(); }
    // Gives null both when no popup of that name is open and when the open one is of another type,
    // so callers check the pointer before using it.
    template <class T>
    T* shown(const char* name) const {
        return dynamic_cast<T*>(hud()->getPopup(name));
    }
    // Goes the player's way, from the paper's donate button through the menu to the investment
    // popup. It may return null, so each caller asserts the result. The items, goods and settings
    // that a test needs are set before this call, because the popup builds its cells from them.
    TownGuildInvestPopup* openInvest() {
        guild_steps::tapNode(paper->getDonateButton());
        auto* menu = shown<TownGuildInvestListPopup>(TownGuildInvestListPopup::kName);
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) return nullptr;
        guild_steps::tapNode(menu->getInvestButton());
        return shown<TownGuildInvestPopup>(TownGuildInvestPopup::kName);
    }
    // Waits for two replies, which covers the answer and the first read after it. Tests that
    // expect the second read as well wait once more themselves. The assertion on the alert leaves
    // only this helper, not the test.
    void tapYes() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
        awaitReply();
        awaitReply();
    }
    // Keeps the order of sending, so comparing the whole list checks the sequence and also that
    // nothing else was sent. Callers first forget the earlier requests.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> seen;
        for (const support::RecordedRequest& request : server.requests()) seen.push_back(request.method + " " + request.path);
        return seen;
    }
    // Slides to `value` as a finger would, the listener hearing the change.
    static void slideTo(TownGuildInvestPopup* invest, int value) {
        // Setting the percentage and telling the listener are two steps. Tests that want a value
        // the popup would snap away call setPercent alone.
        invest->getSlider()->setPercent(value);
        invest->addSliderListener(invest->getSlider(),
                                  static_cast<int>(platform::Slider::EventType::ON_PERCENTAGE_CHANGED));
    }
    // Gold at 100 points a unit, gems at 2 points for 3.
    static void loadGoldAndGemRates() {
        loader_kit::loadRow("guild_invest", false, R"({"item_type": 1, "item_idx": 1, "count": 1, "get_guildmoney": 100})");
        loader_kit::loadRow("guild_invest", false, R"({"item_type": 1, "item_idx": 2, "count": 3, "get_guildmoney": 2})");
    }
    // Leaves 901, 902 and 907 as the free grade 3 pieces. 903 is worn, 904 locked, 905 stored, and
    // 906 is the only one of grade 4. The equipment rows are loaded before any piece that refers
    // to them is added.
    void holdPieces() {
        loader_kit::loadRow("equipment", false, equipment_rows::piece(kContributionPiece, 1, 1, 3));
        loader_kit::loadRow("equipment", false, equipment_rows::piece(kContributionPiece + 1, 1, 1, 4));
        UserInfo& user = UserInfo::getInstance();
        for (std::uint32_t id : {901u, 902u, 903u, 904u, 905u, 907u})
            user.addEquip({.equipIdx = kContributionPiece, .uniqueId = id, .grade = 3});
        user.addEquip({.equipIdx = kContributionPiece + 1, .uniqueId = 906, .grade = 4});
        // One piece for each reason to be left out, so a filter that misses one of the reasons
        // shows exactly one wrong id.
        user.getEquip(903)->setWearer(1);
        user.getEquip(904)->setLock(true);
        user.getEquip(905)->setStorage(true);
    }

    TownGuildInfo* paper = nullptr;
    // A member and not a local, so that a line logged after the test body has ended still has a
    // place to go until TearDown drops the sink.
    std::vector<std::string> logLines;
};

TEST_F(TownGuildContributionTest, TheDonationShowsWhatOneDonationYieldsAndSendsNothing) {
    // Three different values, so that each row of the reward popup can be traced to its setting:
    // 100 and 50 become the counts of the two rows of type 16, and 1 the count of the item row.
    GameManager::SetSettingValue(E_SETTING::GUILD_DONATE_EXP, 100);
    GameManager::SetSettingValue(E_SETTING::GUILD_DONATE_POINT, 50);
    GameManager::SetSettingValue(E_SETTING::GUILD_DONATE_ITEM, 1);
    guild_steps::tapNode(paper->getDonateButton());
    auto* menu = shown<TownGuildInvestListPopup>(TownGuildInvestListPopup::kName);
    ASSERT_NE(menu, nullptr);
    // Compares addresses: the menu must work on the user's own guild object and not on another one
    // with the same data.
    EXPECT_EQ(menu->getGuild(), &own());
    guild_steps::tapNode(menu->getDonateButton());
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_432");
    std::vector<std::vector<int>> listed;
    shownRewards(rewards, listed);
    EXPECT_EQ(listed, (std::vector<std::vector<int>>{{16, 1, 100}, {16, 2, 50}, {3, 407, 1}}));
    // The requests were not forgotten beforehand, so this also covers opening the paper and the
    // menu: up to here no guild request of any kind may have gone out.
    for (const support::RecordedRequest& request : server.requests())
        EXPECT_EQ(request.path.find("guild"), std::string::npos) << request.path;
}

TEST_F(TownGuildContributionTest, TheDismissalOpensOnlyOnceTheMasterTimeReachesTheSettingAndNeverForTheMaster) {
    GameManager::SetSettingValue(E_SETTING::GUILD_MASTER_TIME, 72);
    struct Case {
        int masterTime;
        int grade;
        bool enabled;
    };
    // 72 meets the setting exactly and 71 misses it by one, so the limit itself counts as reached.
    // With 500 the time is far past it, and only the master's grade 0 keeps the button closed.
    for (const Case& c : {Case{72, 3, true}, Case{71, 3, false}, Case{500, 0, false}}) {
        own().setGuildMasterTime(c.masterTime);
        own().setGuildMyGrade(c.grade);
        // The guild was changed behind the paper's back, so it has to be drawn again before its
        // alarm can follow the new values.
        paper->drawInfo();
        guild_steps::tapNode(paper->getDismissButton());
        auto* dismiss = shown<TownGuildDismissPopup>(TownGuildDismissPopup::kName);
        ASSERT_NE(dismiss, nullptr) << c.masterTime;
        EXPECT_EQ(dismiss->getDismissButton()->isEnabled(), c.enabled) << c.masterTime << "/" << c.grade;
        EXPECT_EQ(dismiss->getDismissAlarm()->isVisible(), c.enabled) << c.masterTime << "/" << c.grade;
        // The paper's alarm follows the same rule as the popup's button, but it is written out
        // here from grade and time so that the two are checked separately.
        EXPECT_EQ(paper->getDismissAlarm()->isVisible(), c.grade != 0 && c.masterTime >= 72) << c.masterTime;
        // Without this the next case's lookup by name could find the popup drawn for the old
        // values.
        dismiss->hidePopup();
    }
}

TEST_F(TownGuildContributionTest, ADismissalIsSentThenTheGuildAndItsInformationAreReadAgain) {
    GameManager::SetSettingValue(E_SETTING::GUILD_MASTER_TIME, 72);
    own().setGuildMasterTime(72);
    server.route("POST", "/v0/guild/dismissalGuildMaster", support::ScriptedReply{200, contributionResult(0)});
    guild_steps::tapNode(paper->getDismissButton());
    auto* dismiss = shown<TownGuildDismissPopup>(TownGuildDismissPopup::kName);
    ASSERT_NE(dismiss, nullptr);
    guild_steps::tapNode(dismiss->getDismissButton());
    // The alert's two texts are joined by a bar; "Boss" is the master's name given to the guild in
    // SetUp.
    EXPECT_EQ(alertText(), "common_511|Dismiss Boss?");
    // From here on only what the confirmed dismissal sends is recorded, which lets the whole list
    // be compared below.
    server.forgetRequests();
    tapYes();
    // A dismissal causes three requests and tapYes waits for two replies, so the last read needs
    // one more wait.
    awaitReply();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/dismissalGuildMaster", "GET /v3/guild/55",
                                                        "GET /v2/guild/info/77"}));
    const auto sent = server.requestsTo("/v0/guild/dismissalGuildMaster");
    ASSERT_EQ(sent.size(), 1u);
    // The parsed table points into the bytes of `sent`, so `sent` must stay alive and unchanged
    // while `body` is read.
    const auto* body = flatbuffers::GetRoot<proto::proto_dismissalGuildMaster>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(toastText(), "common_513");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(dismiss->getDismissButton()->isEnabled()) << "drawn again from the master time read back";
}

TEST_F(TownGuildContributionTest, ADismissalsCoverIsDownOnceItIsAnsweredWhileTheGuildIsReadAgain) {
    GameManager::SetSettingValue(E_SETTING::GUILD_MASTER_TIME, 72);
    own().setGuildMasterTime(72);
    server.route("POST", "/v0/guild/dismissalGuildMaster", support::ScriptedReply{200, contributionResult(0)});
    // A held reply stops the sequence between the dismissal's answer and the guild read, the only
    // moment at which the loading cover can be seen to be down already.
    server.route("GET", "/v3/guild/55", support::heldReply(support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildReply(fbb, kContributionGuild, 0, 3);
                 })));
    guild_steps::tapNode(paper->getDismissButton());
    auto* dismiss = shown<TownGuildDismissPopup>(TownGuildDismissPopup::kName);
    ASSERT_NE(dismiss, nullptr);
    guild_steps::tapNode(dismiss->getDismissButton());
    // Tapped directly and not through tapYes, whose waits expect replies, while here the guild
    // read is kept back until the release.
    guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::settleMainThread(server));
    ASSERT_EQ(server.requestsHeld(), 1u) << "the guild read waits";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    server.release();
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(toastText(), "common_513");
}

// An answer that comes after its popup closed touches no screen: a done dismissal still reads the
// guild and its information again, a refusal reads nothing; neither toasts.
TEST_F(TownGuildContributionTest, ADismissalAnsweredAfterThePopupClosedStillReadsTheGuildButToastsNothing) {
    GameManager::SetSettingValue(E_SETTING::GUILD_MASTER_TIME, 72);
    struct Case {
        std::uint8_t result;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{0, {"POST /v0/guild/dismissalGuildMaster", "GET /v3/guild/55", "GET /v2/guild/info/77"}},
                          Case{9, {"POST /v0/guild/dismissalGuildMaster"}}}) {
        // The guild read of the case before set the master time back to the reply's.
        own().setGuildMasterTime(72);
        server.route("POST", "/v0/guild/dismissalGuildMaster", support::ScriptedReply{200, contributionResult(c.result)});
        guild_steps::tapNode(paper->getDismissButton());
        auto* dismiss = shown<TownGuildDismissPopup>(TownGuildDismissPopup::kName);
        ASSERT_NE(dismiss, nullptr);
        guild_steps::tapNode(dismiss->getDismissButton());
        server.forgetRequests();
        guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
        // The popup is closed after the request was confirmed but before the main thread is
        // settled, so the answer finds its popup gone.
        dismiss->hidePopup();
        ASSERT_TRUE(support::settleMainThread(server));
        // Result 0 must still cause both reads, in order. With 9 the list ends at the dismissal
        // itself.
        EXPECT_EQ(requestLines(), c.sent) << int{c.result};
        EXPECT_EQ(toastText(), "") << int{c.result};
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << int{c.result};
    }
}

TEST_F(TownGuildContributionTest, ItemsSnapToTheRowsRateAndNeedWholeUnitsRoundedUp) {
    loadGoldAndGemRates();
    UserInfo::getInstance().setGoods(1, 5);
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);
    EXPECT_EQ(invest->getTab(), TownGuildInvestPopup::TAB_ITEMS);
    ASSERT_EQ(invest->getItemCells().size(), 2u);
    invest->cbItem(invest->getItemCells().at(0));
    // The maximum is the 250 still open today, although five gold at 100 points each would be
    // worth 500.
    EXPECT_EQ(invest->getSlider()->getMaxPercent(), 250);
    // At 100 points a unit, 130 goes up to the next step, 200. 230 would go up to 300, which is
    // past 250, so it ends at 200 as well.
    slideTo(invest, 130);
    EXPECT_EQ(invest->getSlider()->getPercent(), 200);
    slideTo(invest, 230);
    EXPECT_EQ(invest->getSlider()->getPercent(), 200);
    EXPECT_EQ(invest->neededCount(), 2u);
    // The next step would be 300, past the day's 250, so the plus button changes nothing. The
    // minus button then takes off one whole unit of 100.
    invest->onClick_Btn(invest->getPlusButton());
    EXPECT_EQ(invest->getSlider()->getPercent(), 200);
    invest->onClick_Btn(invest->getMinButton());
    EXPECT_EQ(invest->getSlider()->getPercent(), 100);
    EXPECT_EQ(invest->neededCount(), 1u);
    EXPECT_EQ(invest->getSliderLabel()->getString(), "100/250");

    invest->cbItem(invest->getItemCells().at(1));
    slideTo(invest, 1);
    // Set without telling the listener, so the 1 is not snapped to the gems' step of 2. One point
    // costs 3 / 2 = 1.5 gems, and that has to be rounded up to 2, or the player would pay too
    // little.
    invest->getSlider()->setPercent(1);
    EXPECT_EQ(invest->neededCount(), 2u);

    // Cards: ten hero pieces a point.
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_CHARACTERCARD, 10);
    auto* held = new InfoUnit;
    held->setIdx(101);
    held->setType(E_CHARACTER_TYPE::HERO);
    held->setPiece(29, false);
    UserInfo::getInstance().setCharacters({held});
    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_CARDS));
    ASSERT_EQ(invest->getTab(), TownGuildInvestPopup::TAB_CARDS);
    // No card is chosen yet, so the slider's range is opened by hand to let it stand at 3 points.
    // At ten pieces a point that needs 30, whatever any hero holds.
    invest->getSlider()->setMaxPercent(250);
    invest->getSlider()->setMaximumAllowedPercent(250);
    invest->getSlider()->setPercent(3);
    EXPECT_EQ(invest->neededCount(), 30u);

    // A hero holding fewer pieces than the points need is refused before anything is asked.
    ASSERT_EQ(invest->getCardCells(0).size(), 1u);
    CellItem* hero = invest->getCardCells(0).at(0);
    guild_steps::tapNode(hero->getButton());
    ASSERT_EQ(invest->getSelectedCell(), hero);
    // Choosing a card sets the slider anew, so the 3 points are put back by hand. Setting the
    // percentage alone does not redraw the popup; drawSliderCount brings the warning and the
    // summary up to date.
    invest->getSlider()->setPercent(3);
    invest->drawSliderCount();
    // Three points need 30 pieces and the hero holds 29, one too few.
    EXPECT_TRUE(invest->getNeededWarning()->isVisible());
    EXPECT_EQ(invest->getSummaryValue(3)->getColor(), kContributionRed);
    invest->onClick_Btn(invest->getInvestButton());
    EXPECT_EQ(toastText(), "common_980");
    EXPECT_EQ(alertText(), "");
    // Exactly 30 is enough. The cell is drawn again first so that it shows the new number, then
    // the slider part, which takes the warning away.
    held->setPiece(30, false);
    hero->drawInfo(0);
    invest->drawSliderCount();
    EXPECT_FALSE(invest->getNeededWarning()->isVisible());
}

// Nothing chosen, each tab names what is missing; a resource the player holds none of is grey and
// cannot be chosen.
TEST_F(TownGuildContributionTest, TheInvestButtonNamesWhatEachTabLacksAndResourcesNotHeldCannotBeChosen) {
    loadGoldAndGemRates();
    // No gold, whatever a case run before left.
    UserInfo::getInstance().setGoods(1, 0);
    UserInfo::getInstance().setGoods(2, 100);
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);
    ASSERT_EQ(invest->getItemCells().size(), 2u);
    CellItem* gold = invest->getItemCells().at(0);
    // The row is still listed without any gold; only its button is closed. The gems beside it, of
    // which 100 are held, show that the button goes by the holding and not by the tab.
    EXPECT_FALSE(gold->getButton()->isEnabled());
    EXPECT_TRUE(invest->getItemCells().at(1)->getButton()->isEnabled());
    guild_steps::tapNode(gold->getButton());
    EXPECT_EQ(invest->getSelectedCell(), nullptr);

    struct Case {
        int tab;
        const char* toast;
    };
    // Each tab has its own toast for an empty choice, so the three keys also show that the check
    // goes by the open tab. No case may get as far as the alert.
    for (const Case& c : {Case{TownGuildInvestPopup::TAB_ITEMS, "common_986"},
                          Case{TownGuildInvestPopup::TAB_CARDS, "common_1526"},
                          Case{TownGuildInvestPopup::TAB_EQUIP, "common_1276"}}) {
        guild_steps::tapNode(invest->getTabButton(c.tab));
        ASSERT_EQ(invest->getTab(), c.tab);
        invest->onClick_Btn(invest->getInvestButton());
        EXPECT_EQ(toastText(), c.toast) << c.tab;
        EXPECT_EQ(alertText(), "") << c.tab;
    }
    EXPECT_TRUE(server.requestsTo("/v0/guild/investGuildPoint").empty());
}

// Pet pieces and grade-4 pieces go by their own settings and sub-tabs.
TEST_F(TownGuildContributionTest, PetPiecesAndGradeFourPiecesGoByTheirOwnRates) {
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_PETCARD, 4);
    // The two equipment settings differ, so a grade 4 piece counted at the grade 3 rate would show
    // "+5" instead of "+20".
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_EQUIPMENT3, 5);
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_EQUIPMENT4, 20);
    auto* pet = new InfoPet;
    pet->setIdx(301);
    pet->setType(E_CHARACTER_TYPE::PET);
    pet->setPiece(7, false);
    UserInfo::getInstance().setPets({pet});
    holdPieces();
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);

    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_CARDS));
    guild_steps::tapNode(invest->getCardTabButton(1));
    ASSERT_EQ(invest->getCardTab(), 1);
    ASSERT_EQ(invest->getCardCells(1).size(), 1u);
    CellItem* pets = invest->getCardCells(1).at(0);
    EXPECT_EQ(pets->getRewardType(), 6);
    guild_steps::tapNode(pets->getButton());
    ASSERT_EQ(invest->getSelectedCell(), pets);
    // Two points at four pieces each need eight, one more than the seven the pet holds.
    slideTo(invest, 2);
    EXPECT_EQ(invest->neededCount(), 8u);
    EXPECT_TRUE(invest->getNeededWarning()->isVisible()) << "eight pieces needed, seven held";
    invest->onClick_Btn(invest->getInvestButton());
    EXPECT_EQ(toastText(), "common_980");

    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_EQUIP));
    guild_steps::tapNode(invest->getEquipTabButton(1));
    ASSERT_EQ(invest->getEquipTab(), 1);
    ASSERT_EQ(invest->getEquipCells(1).size(), 1u);
    // Of the seven pieces in holdPieces only 906 is of grade 4, so the second sub-tab holds this
    // single cell.
    EXPECT_EQ(invest->getEquipCells(1).at(0)->getReward().uniqueId, 906u);
    invest->cbEquip(invest->getEquipCells(1).at(0));
    // Value 2 of the summary shows the points gained and value 3 what is given for them: one
    // piece, worth 20 points.
    EXPECT_EQ(invest->getSummaryValue(2)->getString(), "+20");
    EXPECT_EQ(invest->getSummaryValue(3)->getString(), "grade 4 x1");
}

TEST_F(TownGuildContributionTest, AGemInvestmentSendsTheUnitsNeededSetsTheHoldingsOfTheReplyAndCountsTheDay) {
    loader_kit::loadRow("guild_invest", false, R"({"item_type": 1, "item_idx": 2, "count": 3, "get_guildmoney": 2})");
    UserInfo::getInstance().setGoods(2, 100);
    // A daily quest that one count completes. It is handed to the quest list but read again
    // through `daily` at the end, so the list must not be cleared before then; TearDown does that.
    auto* daily = new InfoQuestDaily();
    daily->setIdx(1033);
    QuestDailyLevel step;
    step.setQuestCount(1);
    daily->addLevel(step);
    GameManager::getInstance().quests().questDailyList.adopt(daily);
    std::vector<std::string>& lines = logLines;
    platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);
    ASSERT_EQ(invest->getItemCells().size(), 1u);
    invest->cbItem(invest->getItemCells().at(0));
    // The gem row gives points in steps of 2, so 9 goes up to 10. Ten points are five units of
    // three gems, which makes the 15 gems asked for, sent and taken.
    slideTo(invest, 9);
    ASSERT_EQ(invest->getSlider()->getPercent(), 10);
    ASSERT_EQ(invest->neededCount(), 15u);

    // The reply holds the gems left, the guild read the whole day's investment.
    server.route("POST", "/v0/guild/investGuildPoint",
                 support::ScriptedReply{200, contributionInvest(0, {Resource(1, 2, 85)})});
    // Replaces the reply from SetUp. The added 250 is the day's investment, equal to the limit,
    // and that is what lets the daily quest count below.
    server.route("GET", "/v3/guild/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_readGuildReply(fbb, kContributionGuild, 0, 3, 250);
                 })});
    invest->onClick_Btn(invest->getInvestButton());
    EXPECT_EQ(alertText(), "common_1607|" + GameManager::GetRewardName(1, 2) + " 15?");
    server.forgetRequests();
    // Opening the popup and moving the slider may log too, so counting starts right before the
    // confirmation.
    lines.clear();
    tapYes();
    awaitReply();
    const auto sent = server.requestsTo("/v0/guild/investGuildPoint");
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_investGuildPoint>(sent[0].body.data());
    ASSERT_NE(body->resources(), nullptr);
    ASSERT_EQ(body->resources()->size(), 1u);
    const Resource* entry = body->resources()->Get(0);
    // What is sent is the type, the index and the number of gems, 15, not the 10 points on the
    // slider.
    EXPECT_EQ(std::vector<int>({entry->type(), entry->index(), entry->count()}), std::vector<int>({1, 2, 15}));
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 85u);
    EXPECT_EQ(toastText(), "common_1606");
    const auto logged = [&lines](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
    EXPECT_EQ(logged("portrait condition 1020 re-tested with 30, 0"), 1) << "three gems a unit times the ten points";
    EXPECT_EQ(logged("pass missions of type 1020: +1"), 1);
    // Read from the same object that the quest list took over, so it shows the count the
    // investment itself made.
    EXPECT_EQ(daily->getCount(), 1) << "nothing is left to invest today";
}

// An investment answered after its popup closed still sets the holdings of the reply, reads the
// guild again and counts the pass mission, but draws and toasts nothing; a refusal toasts nothing.
TEST_F(TownGuildContributionTest, AnInvestmentAnsweredAfterThePopupClosedStillLandsButToastsNothing) {
    loader_kit::loadRow("guild_invest", false, R"({"item_type": 1, "item_idx": 2, "count": 3, "get_guildmoney": 2})");
    platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    struct Case {
        std::uint8_t result;
        unsigned gemsAfter;
        std::size_t guildReads;
    };
    // Both replies carry the 85 gems, so the refusal with result 9 also shows that its resources
    // are ignored and the 100 stay.
    for (const Case& c : {Case{0, 85, 1}, Case{9, 100, 0}}) {
        // Set again for each round, because the success before it has left 85.
        UserInfo::getInstance().setGoods(2, 100);
        TownGuildInvestPopup* invest = openInvest();
        ASSERT_NE(invest, nullptr);
        invest->cbItem(invest->getItemCells().at(0));
        slideTo(invest, 10);
        server.route("POST", "/v0/guild/investGuildPoint",
                     support::ScriptedReply{200, contributionInvest(c.result, {Resource(1, 2, 85)})});
        invest->onClick_Btn(invest->getInvestButton());
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        server.forgetRequests();
        logLines.clear();
        guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
        // Closed between the confirmation and the handling of the reply, so the answer has no
        // popup left to draw on.
        invest->hidePopup();
        ASSERT_TRUE(support::settleMainThread(server));
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), c.gemsAfter) << int{c.result};
        EXPECT_EQ(server.requestsTo("/v3/guild/55").size(), c.guildReads) << int{c.result};
        EXPECT_EQ(server.requestsTo("/v2/guild/info/77").size(), c.guildReads) << int{c.result};
        // `guildReads` serves here as the expected count of the pass mission too: both happen once
        // on success and not at all on a refusal.
        EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "pass missions of type 1020: +1"),
                  static_cast<std::ptrdiff_t>(c.guildReads))
            << int{c.result};
        EXPECT_EQ(toastText(), "") << int{c.result};
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << int{c.result};
        // The menu may still be open behind the closed popup. It is hidden so that the next round
        // starts from the paper again.
        if (auto* menu = shown<TownGuildInvestListPopup>(TownGuildInvestListPopup::kName)) menu->hidePopup();
    }
}

TEST_F(TownGuildContributionTest, ThreeFreeGradeThreePiecesAreInvestedAndTheirCellsGoAfterTheReply) {
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_EQUIPMENT3, 5);
    holdPieces();
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);
    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_EQUIP));
    ASSERT_EQ(invest->getTab(), TownGuildInvestPopup::TAB_EQUIP);
    // Worn, locked and stored pieces never show; grade 4 waits on its own sub-tab.
    std::vector<std::uint32_t> listed;
    for (CellItem* cell : invest->getEquipCells(0)) listed.push_back(cell->getReward().uniqueId);
    // Sorted because the order of the cells is not what is checked here, only which pieces are
    // listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{901, 902, 907}));
    EXPECT_EQ(invest->getSummaryValue(2)->getString(), "+0");
    // Each cell adds its piece to the choice instead of replacing the last one: three pieces at 5
    // points give "+15", and the button's text counts the pieces.
    for (CellItem* cell : invest->getEquipCells(0)) invest->cbEquip(cell);
    EXPECT_EQ(invest->getSummaryValue(2)->getString(), "+15");
    EXPECT_TRUE(contributionHolds(invest->getInvestButton(), "Invest 3"));

    std::vector<Resource> taken;
    // A piece is named by type 5 with its unique id as the index and a count of 1, both in the
    // request and in the reply. The list is taken from the cells before the reply removes them.
    for (CellItem* cell : invest->getEquipCells(0)) taken.emplace_back(5, static_cast<int>(cell->getReward().uniqueId), 1);
    server.route("POST", "/v0/guild/investGuildPoint", support::ScriptedReply{200, contributionInvest(0, taken)});
    invest->onClick_Btn(invest->getInvestButton());
    // One text is filled into another here: "grade %d" with 3 gives the name, and "%s %d?" adds
    // the number of pieces.
    EXPECT_EQ(alertText(), "common_1607|grade 3 3?");
    server.forgetRequests();
    tapYes();
    awaitReply();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v0/guild/investGuildPoint", "GET /v3/guild/55",
                                                        "GET /v2/guild/info/77"}));
    const auto sent = server.requestsTo("/v0/guild/investGuildPoint");
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_investGuildPoint>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    ASSERT_NE(body->resources(), nullptr);
    ASSERT_EQ(body->resources()->size(), 3u);
    for (const Resource* entry : *body->resources()) {
        EXPECT_EQ(entry->type(), 5);
        EXPECT_EQ(entry->count(), 1);
    }
    // The cells go once the reply has taken the pieces from the user. With none left on this
    // sub-tab, the label for an empty list shows in their place.
    EXPECT_TRUE(invest->getEquipCells(0).empty());
    EXPECT_TRUE(invest->getEmptyLabel()->isVisible());
    for (const Resource& entry : taken)
        EXPECT_FALSE(UserInfo::getInstance().isHaveEquip(static_cast<std::uint32_t>(entry.index())));
    EXPECT_EQ(toastText(), "common_1606");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownGuildContributionTest, WithNothingLeftTodayTheSliderSaysSoAndBothTabsRefuseAndARefusalKeepsTheChoice) {
    loader_kit::loadRow("guild_invest", false, R"({"item_type": 1, "item_idx": 1, "count": 1, "get_guildmoney": 100})");
    GameManager::SetSettingValue(E_SETTING::GUILD_INVESTMENT_EQUIPMENT3, 5);
    UserInfo::getInstance().setGoods(1, 5);
    // Exactly the day's limit, so the room left is zero: 250 less 250.
    own().setGuildMyInvest(250);
    holdPieces();
    TownGuildInvestPopup* invest = openInvest();
    ASSERT_NE(invest, nullptr);
    invest->cbItem(invest->getItemCells().at(0));
    EXPECT_EQ(invest->getSliderLabel()->getString(), "common_263");
    EXPECT_EQ(invest->getSliderLabel()->getColor(), kContributionRed);
    EXPECT_FALSE(invest->getSliderIcon()->isVisible());
    invest->onClick_Btn(invest->getInvestButton());
    EXPECT_EQ(toastText(), "common_1817");
    // Past the day's limit the slider has no room either.
    own().setGuildMyInvest(300);
    invest->cbItem(invest->getItemCells().at(0));
    invest->onClick_Btn(invest->getPlusButton());
    EXPECT_EQ(invest->getSlider()->getPercent(), 0);
    EXPECT_FALSE(invest->getSlider()->getSlidBallRenderer()->isVisible());
    EXPECT_EQ(invest->getSliderLabel()->getString(), "common_263");
    own().setGuildMyInvest(250);

    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_EQUIP));
    // A piece can still be chosen with no room left; the popup then shows the limit warning and
    // refuses at the button, with another toast than the items tab uses.
    invest->cbEquip(invest->getEquipCells(0).at(0));
    EXPECT_TRUE(invest->getLimitWarning()->isVisible());
    invest->onClick_Btn(invest->getInvestButton());
    EXPECT_EQ(toastText(), "common_260");
    EXPECT_TRUE(server.requestsTo("/v0/guild/investGuildPoint").empty());

    // A refusal of the server keeps the slider and the choice as they were.
    own().setGuildMyInvest(0);
    guild_steps::tapNode(invest->getTabButton(TownGuildInvestPopup::TAB_ITEMS));
    CellItem* gold = invest->getItemCells().at(0);
    invest->cbItem(gold);
    slideTo(invest, 100);
    server.route("POST", "/v0/guild/investGuildPoint", support::ScriptedReply{200, contributionInvest(9, {})});
    invest->onClick_Btn(invest->getInvestButton());
    // The alert is answered this time, so the refusal comes from the server and not from the
    // popup's own checks.
    tapYes();
    EXPECT_EQ(toastText(), "common_1132");
    EXPECT_EQ(invest->getSlider()->getPercent(), 100);
    EXPECT_EQ(invest->getSelectedCell(), gold);
    // Nothing was forgotten in this test, so the count covers it from its start: a refused
    // investment does not read the guild again.
    EXPECT_EQ(server.requestsTo("/v3/guild/55").size(), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
