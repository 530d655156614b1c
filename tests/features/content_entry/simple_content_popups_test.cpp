// The simple entry popups: their start buttons from the counters, their own entries and requests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/guild/info_guild.h"
#include "dungeon_generated.h"
#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/content_entry/free_start_content_popups.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/guild/town_guild_raid_popup.h"
#include "guild_generated.h"
#include "timers_generated.h"

namespace content_entry_test {
namespace {

// Drives the dungeon entry popups against a scripted server and checks the team and title they
// show, the start button they offer, the request they send and whether the content is joined. A
// typical test writes limits and prices to the settings and used entries to the shared user, then
// opens a popup, taps a start button, answers the alert and waits for the reply before it checks
// the result. After changing a counter, the tests hide and show the popup again so that its
// buttons are worked out anew. Recorded requests and joins pile up within a test, so they are
// compared with an earlier count or with the whole expected list.
constexpr const char* kUseTicketPath = "/v0/user/item/useTicket";
constexpr const char* kLabEntryPath = "/v0/user/dungeon/lab/enterUserDungeonLab";
constexpr const char* kRaidJoinPath = "/v0/user/dungeon/guildraid/joinGuildRaidTile";
constexpr const char* kMirrorTilePath = "/v1/user/event/updateMirrorEventTileInfo";

// Adds to the base fixture the clean-up of counters these tests change, a builder for lab replies
// and a reader of the lab requests sent. A test that changes other shared state, such as the guild
// index or the registered raid popup, has to put it back itself.
class SimpleContentPopupsTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        contentTeam(5, 7);
        for (int level : {351, 353, 355, 357, 359}) GameManager::SetSettingValue(static_cast<E_SETTING>(level), 99.0f);
    }
    // The user outlives a single test, so used entries, tickets and mode flags are cleared here; a
    // leftover count would change the button or price the next test expects. This runs before the
    // base tear-down, while the user is still set up.
    void TearDown() override {
        user().carrotDungeon = {};
        user().setRuinsExpeditionEventCount(0);
        // The guild can be absent, so its two raid counters are reset only when there is one.
        if (InfoGuild* guild = user().getGuildInfo()) {
            guild->setRaidCount(0);
            guild->setRaidCountOver(0);
        }
        user().setItem(1104, 0);
        user().setContaminatedLabPractice(false);
        user().setMirrorMapContinuousBattle(false);
        ContentEntryTest::TearDown();
    }
    // Builds the body of a lab entry reply from a result code and the rewards it carries. The
    // tests use 127 for an accepted entry, 50 for a closed lab and 7 for a refusal without a text
    // of its own. An empty reward list is allowed.
    static std::string labReply(int result, const std::vector<proto::proto_resourceInfo>& rewards) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The vector has to be finished before the reply builder starts, because FlatBuffers
            // does not allow a vector to be created while a table is open.
            const auto list = fbb.CreateVectorOfStructs(rewards);
            proto::proto_enterUserDungeonLabReplyBuilder reply(fbb);
            reply.add_result(result);
            reply.add_rewards(list);
            return reply.Finish();
        });
    }
    // One egg ticket (item 1104) in the bag.
    void holdEggTicket() {
        loadRow(
            "item",
            R"({"idx": 1104, "type": 1, "inventype": 0, "name": "item_name_1104", "desc": "item_desc_1104",)"
            R"( "value": 0, "price": 0, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0,)"
            R"( "is_piece": 0, "use_condition_lv": 0, "is_sell": 0, "is_find": 0})");
        user().setItem(1104, 1);
    }
    // The boss field of every lab entry sent.
    std::vector<unsigned int> labEntries() const {
        // Values are collected in the order the requests arrived, so a test can compare the whole
        // history and notice a missing, doubled or misplaced entry at once.
        std::vector<unsigned int> sent;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == kLabEntryPath)
                sent.push_back(flatbuffers::GetRoot<proto::proto_enterUserDungeonLab>(request.body.data())->boss());
        return sent;
    }
};

// Each member shows its own content's team under its own title with its start button, and its
// free start joins its content and hides the screens that opened it. The counted members have
// two of their three free entries left.
TEST_F(SimpleContentPopupsTest, EachMemberOpensItsTeamUnderItsTitleAndEntersItsContent) {
    Language::TextTable table = texts();
    for (const char* key : {"common_1099", "common_494", "common_791", "common_589", "common_1670", "common_555",
                            "common_533", "common_1216", "common_1936"})
        table[key] = key;
    // The two placeholders make the counts visible in the button text: with a limit of 3 and 1
    // entry used, the start reads "common_676 2 3", which is entries left and then the limit.
    table["common_676"] = "common_676 %d %d";
    Language::SetTextTable(0, table);
    // These are the free limits: 141 is shared by the egg and carrot dungeons, 147 belongs to the
    // relic, 176 to the guild raid and 401 to the ruins expedition. With 3 allowed and 1 used
    // below, the free button shows and the price button stays hidden.
    for (int setting : {141, 147, 176, 401}) GameManager::SetSettingValue(static_cast<E_SETTING>(setting), 3.0f);
    user().eggDungeon = {1, 0};
    user().carrotDungeon = {1, 0};
    user().relicDefence = {1, 0};
    user().setRuinsExpeditionEventCount(1);
    user().getGuildInfo()->setRaidCount(1);
    for (int slot : {7, 17, 23, 29}) answerDeckIdx(slot, kContentDeck);
    // One row for each popup. The factories return different popup types, which std::function
    // converts to the common base pointer, so a single loop can run them all. The openers are the
    // names of screens that must be hidden once the content is joined.
    const struct {
        const char* name;
        std::function<ContentDeckPopup*()> make;
        int slotType;
        std::string title;
        std::string start;
        // Empty: the start is checked elsewhere.
        std::string join;
        std::vector<std::string> openers;
    } cases[] = {
        {"egg", [] { return EggContentPopup::create(); }, 4, "common_791", "common_676 2 3", "dungeonPetEggJoin", {}},
        {"carrot", [] { return CarrotContentPopup::create(); }, 5, "common_494", "common_676 2 3", "dungeonPetCarrotJoin",
         {}},
        {"relic", [] { return RelicContentPopup::create(); }, 6, "common_1099", "common_676 2 3", "dungeonDefenseJoin", {}},
        {"GM raid", [] { return GMRaidContentPopup::create(); }, 16, "common_555", "common_1216", "dungeonGMRaidJoin",
         {"GMRaidPopup"}},
        {"minimap", [] { return MiniMapContentPopup::create(); }, 17, "common_555", "common_1216", "dungeonMinimapJoin",
         {"MinimapEventPopup"}},
        {"ruins", [] { return RuinsExpeditionContentPopup::create(); }, 22, "common_555", "common_676 2 3",
         "dungeonRuinsExpeditionJoin", {"RuinsExpeditionEventPopup"}},
        {"buff select", [] { return BuffSelectContentPopup::create(); }, 23, "common_555", "common_1216",
         "dungeonBuffSelectJoin", {"BuffSelectEventPopup"}},
        {"guild raid", [] { return CompanyRaidContentPopup::create(); }, 8, "common_589", "common_676 2 3", "", {}},
        {"halloween", [] { return HalloweenDungeonDeckPopup::create(); }, 7, "common_533", "common_1216",
         "dungeonHalloweenJoin", {"EventHalloweenDungeonPopup"}},
        {"mirror map", [] { return MirrorMapDeckPopup::create(); }, 26, "common_533", "common_1216",
         "dungeonMirrorMapJoin", {"MirrorMapPopup"}},
        {"indiana", [] { return IndianaContentPopup::create(); }, 29, "common_533", "common_1216",
         "dungeonIndianaTileJoin", {"EventDetailPopup", "IndianaTilePopup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener screens are put up before the popup, so that finding them hidden after the
        // tap shows that the start closed them.
        std::vector<OpenerPopup*> openers;
        for (const std::string& name : c.openers) openers.push_back(shownOpener(name));
        ContentDeckPopup* popup = open(c.make());
        EXPECT_EQ(popup->getSlotType(), c.slotType);
        EXPECT_EQ(popup->getDeckView()->getSlotType(), c.slotType);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title);
        EXPECT_FALSE(popup->getPriceButton()->isVisible());
        ASSERT_TRUE(popup->getFreeButton()->isVisible());
        EXPECT_EQ(freeText(*popup), c.start);
        // The guild raid needs a chosen tile and a server reply before it joins, so this loop
        // checks only its look and closes it.
        if (c.join.empty()) {
            popup->hidePopup();
            continue;
        }
        // Joins from earlier rows are still in the list, so the check is for exactly one more, and
        // the newest must be this row's.
        const std::size_t before = joins().size();
        tapFree(*popup);
        // A free start asks no question: an alert here would mean the tap had gone the paid way.
        EXPECT_EQ(alertText(), "");
        ASSERT_EQ(joins().size(), before + 1);
        EXPECT_EQ(joins().back(), c.join);
        for (const OpenerPopup* opener : openers) EXPECT_FALSE(opener->isVisible()) << opener->getName();
        EXPECT_FALSE(popup->isVisible());
    }
    // The test field shows the field team under its own title, its start fixed when it was built.
    TestFieldContentPopup* field = TestFieldContentPopup::create();
    // The test field popup is added and shown by hand instead of through open(), and its slot is
    // 0, the field team.
    GameSceneUI::getInstance()->addMenuPopup(field);
    field->showPopup(ContentDeckPopup::DeckChanged{});
    EXPECT_EQ(field->getTitleLabel()->getString(), "common_1670");
    EXPECT_EQ(field->getSlotType(), 0);
    EXPECT_FALSE(field->getPriceButton()->isVisible());
}

// With the free entries spent, each counted member prices the next entry from its own settings
// and counters, in floating point truncated once; only the ruins expedition holds the button back
// while the gems fall short.
TEST_F(SimpleContentPopupsTest, SpentFreeEntriesPriceTheNextEntryFromEachMembersCounters) {
    // Each row gives its settings as free limit, base price and step. Carrot has 30 + 7.5 x 1 =
    // 37.5, shown as 37, and relic has 30 + 7.5 x 3 = 52.5, shown as 52. The guild raid has 40 +
    // 10 x 3 = 70. Rounding the step to an integer first would give 51 or 54 for the relic, so the
    // fraction has to survive until the sum is done.
    const struct {
        const char* name;
        std::function<ContentDeckPopup*()> make;
        std::vector<std::pair<int, float>> settings;
        std::function<void()> count;
        std::string price;
        // The gems held: one short of the price.
        int gems;
        bool enabledWhenShort;
    } cases[] = {
        {"carrot", [] { return CarrotContentPopup::create(); }, {{141, 2}, {142, 30}, {143, 7.5f}},
         [] { user().carrotDungeon = {2, 1}; }, "37", 36, true},
        {"relic", [] { return RelicContentPopup::create(); }, {{147, 2}, {148, 30}, {149, 7.5f}},
         [] { user().relicDefence = {2, 3}; }, "52", 51, true},
        {"guild raid", [] { return CompanyRaidContentPopup::create(); }, {{176, 2}, {177, 40}, {178, 10}},
         [] {
             // The raid keeps two counters: the 2 free entries used up, which reach the limit of
             // 2, and the 3 bought beyond them, which raise the price.
             user().getGuildInfo()->setRaidCount(2);
             user().getGuildInfo()->setRaidCountOver(3);
         },
         "70", 69, true},
        // The entries past the free ones count: 100 + 25 x (4 - 2).
        {"ruins", [] { return RuinsExpeditionContentPopup::create(); }, {{401, 2}, {402, 100}, {403, 25}},
         [] { user().setRuinsExpeditionEventCount(4); }, "150", 149, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [setting, value] : c.settings) GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        c.count();
        // Goods 2 are the gems. They are set one short of the price before the popup opens,
        // because the state of the price button is worked out when it is shown.
        user().setGoods(2, static_cast<std::uint32_t>(c.gems));
        ContentDeckPopup* popup = open(c.make());
        EXPECT_FALSE(popup->getFreeButton()->isVisible());
        ASSERT_TRUE(popup->getPriceButton()->isVisible());
        EXPECT_EQ(priceText(*popup), c.price);
        EXPECT_EQ(popup->getPriceButton()->isEnabled(), c.enabledWhenShort);
        // With exactly the price in hand the button must be enabled in every row, so the limit is
        // "at least the price" and not "more than the price". The popup is shown again to pick up
        // the new amount.
        popup->hidePopup();
        user().setGoods(2, static_cast<std::uint32_t>(c.gems + 1));
        popup->showPopup(ContentDeckPopup::DeckChanged{});
        awaitReply();
        EXPECT_TRUE(popup->getPriceButton()->isEnabled());
        popup->hidePopup();
    }
}

TEST_F(SimpleContentPopupsTest, EggTicketGivesTheFreeEntriesBackWithoutStartingABattle) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(141), 3.0f);
    // All 3 free entries are used and none is bought. Without the ticket this would lead to the
    // price button; with it, the free button stays and offers the ticket instead.
    user().eggDungeon = {3, 0};
    holdEggTicket();
    server.route("POST", kUseTicketPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                     return proto::Createproto_useTicketReply(fbb, 127);
                                                                 })});
    EggContentPopup* popup = open(EggContentPopup::create());
    EXPECT_EQ(popup->getSlotType(), 4);
    EXPECT_EQ(freeText(*popup), "common_1936");
    EXPECT_TRUE(popup->isTicketOffered());
    // The tap only raises the question whether to use the ticket. The request goes out after the
    // yes, and its reply code 127 gives the free entries back.
    tapFree(*popup);
    ASSERT_EQ(alertText(), "common_994|common_1937");
    tapAlertYes();
    awaitRequests(kUseTicketPath, 1);
    awaitReply();
    std::vector<unsigned int> tickets;
    for (const support::RecordedRequest& request : server.requests())
        if (request.path == kUseTicketPath)
            tickets.push_back(flatbuffers::GetRoot<proto::proto_useTicket>(request.body.data())->item_index());
    EXPECT_EQ(tickets, std::vector<unsigned int>{1104});
    // An accepted ticket is taken from the bag and resets the used free entries from 3 to 0, so
    // the same popup now reads 3 of 3 without being shown again. No join follows: the player has
    // to tap once more to enter.
    EXPECT_EQ(user().getItemCount(1104), 0u);
    EXPECT_EQ(user().eggDungeon.freeUsed, 0);
    EXPECT_EQ(freeText(*popup), "common_676 3 3");
    EXPECT_FALSE(popup->isTicketOffered());
    EXPECT_TRUE(joins().empty());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(SimpleContentPopupsTest, PetDungeonWithoutEntriesOrTicketAsksGemsAndTheTestFieldPicksATeam) {
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{141, 3}, {142, 30}, {143, 7.5f}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    // 3 free entries used and 3 bought, with no ticket held: the price is 30 + 7.5 x 3 = 52.5, cut
    // to 52.
    user().eggDungeon = {3, 3};
    EggContentPopup* popup = open(EggContentPopup::create());
    EXPECT_TRUE(popup->getPriceButton()->isVisible());
    EXPECT_EQ(priceText(*popup), "52");
    popup->hidePopup();
    // With this flag set, the same popup no longer asks for gems although its free entries are
    // spent. Its free button gets another text, and the tap joins and switches the damage test
    // field on.
    GameScene::getInstance()->setDamageTestFieldDeckPopup(true);
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    EXPECT_EQ(freeText(*popup), "common_674");
    tapFree(*popup);
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonPetEggJoin"});
    EXPECT_TRUE(GameScene::getInstance()->getDamageTestField());
    // The scene is a singleton, so the test field is switched off again to keep it out of later
    // tests.
    GameScene::getInstance()->setDamageTestField(false);
}

TEST_F(SimpleContentPopupsTest, TowerPriceAndTheEndOfItsPaidEntries) {
    // The tower's settings are 13 for the free limit, 11 for the base price, 12 for the step and
    // 329 for how many entries can be bought.
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{13, 2}, {11, 100}, {12, 25}, {329, 3}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    user().setDungeonTowerFreeCount(2);
    user().setDungeonTowerFloor(14);
    GenomeTowerContentPopup* popup = GenomeTowerContentPopup::create();
    // The paid count is set after the popup is created and still decides the price, so the price
    // belongs to showing the popup and not to building it. One bought entry gives 100 + 25 x 1 =
    // 125.
    user().setDungeonTowerPaidCount(1);
    open(popup);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_167 14");
    EXPECT_EQ(priceText(*popup), "125");
    EXPECT_FALSE(popup->getFreeButton()->isVisible());
    popup->hidePopup();
    // 3 bought entries reach the limit of 3, so nothing is left to sell. The price button goes
    // away and the free button takes its place, disabled, only to carry the closing text.
    user().setDungeonTowerPaidCount(3);
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    EXPECT_FALSE(popup->getPriceButton()->isVisible());
    EXPECT_TRUE(popup->getFreeButton()->isVisible());
    EXPECT_FALSE(popup->getFreeButton()->isEnabled());
    EXPECT_EQ(freeText(*popup), "common_2163");
}

TEST_F(SimpleContentPopupsTest, LabEntryAsksTheServerAndTakesGemsOnlyWhenEntered) {
    // The lab has one play count for free and paid entries together. With 2 free, a base of 100
    // and a step of 20, a count of 4 costs 100 + 20 x (4 - 2) = 140, so 139 gems leave the button
    // disabled.
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{197, 2}, {198, 100}, {199, 20}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    user().setContaminatedLabBoss(30003);
    user().setContaminatedLabPlayCount(4);
    user().setGoods(2, 139);
    LabContentPopup* popup = open(LabContentPopup::create());
    EXPECT_EQ(popup->getSlotType(), 19);
    EXPECT_EQ(priceText(*popup), "140");
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());

    // A closed lab: the alert and the popup stays. The rewards of the reply are not given: only
    // the success code counts as an entry, so a refusal adds nothing to the player's goods.
    user().setContaminatedLabPlayCount(0);
    popup->hidePopup();
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    // The refusal carries a reward of 30 gems on purpose: if the popup paid out rewards without
    // looking at the result, the goods would become 169 instead of staying at 139.
    server.route("POST", kLabEntryPath, support::ScriptedReply{200, labReply(50, {{1, 2, 30}})});
    tapFree(*popup);
    awaitRequests(kLabEntryPath, 1);
    awaitReply();
    EXPECT_EQ(labEntries(), std::vector<unsigned int>{3});
    EXPECT_EQ(alertText(), "common_994|common_1718");
    EXPECT_EQ(user().getGoods(2), 139u);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(joins().empty());

    // A paid entry the server takes: the price, then the reward.
    PopupManager::getInstance()->hideAlertPopup();
    user().setContaminatedLabPlayCount(4);
    user().setGoods(2, 200);
    popup->hidePopup();
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    server.route("POST", kLabEntryPath, support::ScriptedReply{200, labReply(127, {{1, 2, 30}})});
    tapPrice(*popup);
    tapAlertYes();
    // The count includes the refused entry above, so the paid one is the second request to this
    // path.
    awaitRequests(kLabEntryPath, 2);
    awaitReply();
    // 200 gems less the price of 140 plus the reward of 30 leaves 90. Unlike the egg, carrot and
    // tower starts, the lab takes the price from the local goods itself once the server has
    // accepted.
    EXPECT_EQ(user().getGoods(2), 90u);
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonContaminatedLabJoin"});
    EXPECT_EQ(user().fieldX, 1109);
}

// Each lab boss fights with its own team and is named on the wire by its number past 30000;
// another boss keeps the team of the last one.
TEST_F(SimpleContentPopupsTest, EachLabBossTakesItsTeamAndSendsItsNumber) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(197), 2.0f);
    struct Case {
        int boss;
        int slot;
        unsigned int sent;
    };
    // The order of the rows matters. Boss 0 has no team of its own, so it keeps slot 21 from boss
    // 30005 just before it, and it is sent as 0. For the others the sent number is the boss less
    // 30000, so 30004 goes out as 4.
    const Case cases[] = {{30001, 11, 1}, {30002, 18, 2}, {30003, 19, 3},
                          {30004, 20, 4}, {30005, 21, 5}, {0, 21, 0}};
    for (int slot : {18, 20, 21}) answerDeckIdx(slot, kContentDeck);
    // Code 50 refuses each entry, which leaves the popup open and nobody joined, so one popup can
    // go through all the bosses.
    server.route("POST", kLabEntryPath, support::ScriptedReply{200, labReply(50, {})});
    LabContentPopup* popup = LabContentPopup::create();
    std::vector<unsigned int> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        user().setContaminatedLabBoss(c.boss);
        // Each pass adds one expected entry, so an empty list marks the first pass. Only then is
        // the popup opened as new; later passes show the same one again, which is also what lets
        // boss 0 inherit the former slot.
        if (expected.empty()) {
            open(popup);
        } else {
            popup->hidePopup();
            popup->showPopup(ContentDeckPopup::DeckChanged{});
            awaitReply();
        }
        EXPECT_EQ(popup->getSlotType(), c.slot);
        tapFree(*popup);
        expected.push_back(c.sent);
        awaitRequests(kLabEntryPath, expected.size());
        awaitReply();
        EXPECT_EQ(labEntries(), expected);
        EXPECT_EQ(alertText(), "common_994|common_1718");
        PopupManager::getInstance()->hideAlertPopup();
    }
}

// Runs the lab, guild raid and egg ticket requests through the same check for a request that gets
// no answer. Each call passes the popup, the path, a reply that would be accepted and the taps
// that send the request.
TEST_F(SimpleContentPopupsTest, EntryRequestsWithoutAnAnswerDoNotKeepThePopups) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(197), 2.0f);
    user().setContaminatedLabBoss(30001);
    LabContentPopup* lab = open(LabContentPopup::create());
    expectUnansweredLeaveNoHold(*lab, "POST", kLabEntryPath, labReply(127, {}), [lab] { tapFree(*lab); });
    lab->hidePopup();

    user().getGuildInfo()->setIdx(3);
    TownGuildRaidPopup* raid = TownGuildRaidPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(raid);
    GameSceneUI::getInstance()->setGuildRaidPopup(raid);
    // A raid start sends nothing until a tile is chosen on the registered raid popup, so both the
    // registration and the tile have to be in place before the check.
    raid->setSelectTile(7);
    CompanyRaidContentPopup* guild = open(CompanyRaidContentPopup::create());
    const std::string joined = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_joinGuildRaidTileReply(fbb, 1);
    });
    expectUnansweredLeaveNoHold(*guild, "POST", kRaidJoinPath, joined, [guild] {
        guild->startBattle();
        tapAlertYes();
    });
    // The registered raid popup and the guild index live on shared objects, so they are cleared
    // before the next part and for later tests.
    GameSceneUI::getInstance()->setGuildRaidPopup(nullptr);
    user().getGuildInfo()->setIdx(0);
    guild->hidePopup();

    GameManager::SetSettingValue(static_cast<E_SETTING>(141), 3.0f);
    user().eggDungeon = {3, 0};
    holdEggTicket();
    EggContentPopup* egg = open(EggContentPopup::create());
    ASSERT_TRUE(egg->isTicketOffered());
    const std::string used = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_useTicketReply(fbb, 127); });
    expectUnansweredLeaveNoHold(*egg, "POST", kUseTicketPath, used, [egg] {
        tapFree(*egg);
        tapAlertYes();
    });
    // A ticket the server never took stays in the bag.
    EXPECT_EQ(user().getItemCount(1104), 1u);
    EXPECT_TRUE(joins().empty());
}

TEST_F(SimpleContentPopupsTest, LabPracticeSendsNothing) {
    // Practice changes the text of the start and skips the server: the tap leads straight to the
    // join, with no entry request to wait for. That is why the test lets things settle before it
    // checks that nothing was sent.
    user().setContaminatedLabPractice(true);
    LabContentPopup* popup = open(LabContentPopup::create());
    EXPECT_EQ(freeText(*popup), "common_1046");
    tapFree(*popup);
    settle();
    EXPECT_TRUE(labEntries().empty());
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonContaminatedLabJoin"});
}

TEST_F(SimpleContentPopupsTest, GuildRaidJoinsTheChosenTileOnly) {
    user().getGuildInfo()->setIdx(3);
    TownGuildRaidPopup* raid = TownGuildRaidPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(raid);
    GameSceneUI::getInstance()->setGuildRaidPopup(raid);
    CompanyRaidContentPopup* popup = open(CompanyRaidContentPopup::create());
    // No tile is chosen yet, so the start ends quietly: no question, no request.
    popup->startBattle();
    EXPECT_EQ(alertText(), "");
    settle();
    EXPECT_EQ(requestsTo(kRaidJoinPath), 0u);

    raid->setSelectTile(7);
    // The raid being fought decides where the team enters.
    Battle::getInstance()->setGuildRaidIndex(1);
    // The raid join answers 1 for success, not 127 as the lab, ticket and mirror tile replies do.
    server.route("POST", kRaidJoinPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_joinGuildRaidTileReply(fbb, 1);
                                                               })});
    popup->startBattle();
    ASSERT_EQ(alertText(), "common_994|common_1221");
    tapAlertYes();
    awaitRequests(kRaidJoinPath, 1);
    awaitReply();
    std::vector<unsigned int> tiles;
    for (const support::RecordedRequest& request : server.requests())
        if (request.path == kRaidJoinPath)
            tiles.push_back(flatbuffers::GetRoot<proto::proto_joinGuildRaidTile>(request.body.data())->tile());
    EXPECT_EQ(tiles, std::vector<unsigned int>{7});
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonGuildRaidJoin"});
    // An accepted join hides the raid popup, where a refused one leads back to it.
    EXPECT_FALSE(raid->isVisible());
    GameSceneUI::getInstance()->setGuildRaidPopup(nullptr);
    user().getGuildInfo()->setIdx(0);
}

TEST_F(SimpleContentPopupsTest, TestFieldMovesThePlayerWithoutAnyRequest) {
    GameScene* scene = GameScene::getInstance();
    scene->setDamageTestFieldX(40);
    scene->setDamageTestFieldY(50);
    user().fieldDungeonIdx = 9;
    // Requests made while setting up are not of interest, so the loop at the end starts from this
    // count.
    const std::size_t requestsBefore = server.requestCount();
    TestFieldContentPopup* popup = TestFieldContentPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(popup);
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getDeckView()->getSlotType(), 0);
    EXPECT_EQ(freeText(*popup), "common_1216");
    user().getDeckInfo(0);
    popup->startBattle();
    settle();
    // The start moves the player to the scene's test field position and shifts the old place into
    // the prev fields: dungeon 9 goes to prevFieldDungeonIdx and the current one becomes 0.
    EXPECT_EQ(user().fieldX, 40);
    EXPECT_EQ(user().fieldY, 50);
    EXPECT_EQ(user().prevFieldX, 30);
    EXPECT_EQ(user().fieldDungeonIdx, 0);
    EXPECT_EQ(user().prevFieldDungeonIdx, 9);
    EXPECT_TRUE(scene->getDamageTestField());
    EXPECT_FALSE(popup->isVisible());
    // The editor's own reads aside, nothing went to the server.
    for (std::size_t i = requestsBefore; i < server.requests().size(); ++i)
        EXPECT_EQ(server.requests()[i].path.find("/v0/user/hero/contents/slot/"), std::string::npos);
    scene->setDamageTestField(false);
}

TEST_F(SimpleContentPopupsTest, MirrorMapAsksForATileOnlyInAContinuousRunWithAClosedTile) {
    MirrorMapDeckPopup* popup = open(MirrorMapDeckPopup::create());
    EXPECT_EQ(freeText(*popup), "common_1216");
    // Outside a continuous run the start joins at once, without looking for a tile. The second
    // half turns the run on with no tile coordinates stored, which gives a toast with code 0 and
    // leaves the join count at 1.
    popup->startBattle();
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonMirrorMapJoin"});
    // A continuous run without a tile record: nothing is sent and the popup stays.
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    user().setMirrorMapContinuousBattle(true);
    popup->startBattle();
    EXPECT_EQ(toastText(), "common_1004 0");
    EXPECT_TRUE(popup->isVisible());
    settle();
    EXPECT_EQ(requestsTo(kMirrorTilePath), 0u);
    EXPECT_EQ(joins().size(), 1u);
}

TEST_F(SimpleContentPopupsTest, AMirrorTileOpenedAfterThePopupClosedStartsNoRun) {
    auto* tile = new InfoMirrorMap();
    tile->setX(3);
    tile->setY(4);
    // The list takes over the tile created with new, so the test must not delete it.
    GameManager::getInstance().eventBattles().mirrorMapList.adopt(tile);
    user().pushMirrorMapBattleXY(3, 4);
    user().setMirrorMapContinuousBattle(true);
    MirrorMapDeckPopup* popup = open(MirrorMapDeckPopup::create());
    // The server keeps this reply back until release(), which gives the test a moment between the
    // request and its answer in which to close the popup.
    server.route("POST", kMirrorTilePath,
                 support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_updateMirrorEventTileInfoReplyDirect(fbb, 127, 0, 0, nullptr);
                 })));
    popup->startBattle();
    awaitRequests(kMirrorTilePath, 1);
    // Closing before the release is the point of the test: the reply says 127, which would
    // normally enter, but the popup is already hidden, so no join may follow.
    popup->hidePopup();
    server.release();
    awaitReply();
    settle();
    EXPECT_TRUE(joins().empty());
    user().removeAllMirrorMapBattleXYAfterIdx(0);
}

// A paid egg, carrot or tower start passes the paid question, then wants the price in gems; short
// of it the popup stays, and with it the content is joined and the gems are left to the server.
TEST_F(SimpleContentPopupsTest, PaidPetDungeonAndTowerStartsWantThePriceAndTakeNoGems) {
    // The prices come from the counters: 30 + 7.5 x 3 = 52.5 gives 52 for the egg, 30 + 7.5 x 1 =
    // 37.5 gives 37 for the carrot, and 100 + 25 x 1 = 125 for the tower.
    const struct {
        const char* name;
        std::function<ContentDeckPopup*()> make;
        std::vector<std::pair<int, float>> settings;
        std::function<void()> count;
        unsigned int price;
        std::string join;
    } cases[] = {
        {"egg", [] { return EggContentPopup::create(); }, {{141, 3}, {142, 30}, {143, 7.5f}},
         [] { user().eggDungeon = {3, 3}; }, 52, "dungeonPetEggJoin"},
        {"carrot", [] { return CarrotContentPopup::create(); }, {{141, 3}, {142, 30}, {143, 7.5f}},
         [] { user().carrotDungeon = {3, 1}; }, 37, "dungeonPetCarrotJoin"},
        {"tower", [] { return GenomeTowerContentPopup::create(); }, {{13, 2}, {11, 100}, {12, 25}, {329, 3}},
         [] {
             user().setDungeonTowerFreeCount(2);
             user().setDungeonTowerPaidCount(1);
         },
         125, "dungeonTowerJoin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [setting, value] : c.settings) GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        c.count();
        const std::size_t joined = joins().size();
        ContentDeckPopup* popup = open(c.make());
        ASSERT_TRUE(popup->getPriceButton()->isVisible());
        EXPECT_EQ(priceText(*popup), std::to_string(c.price));
        // The gems are changed while the popup is already open, so the check that counts is the
        // one made after the yes, with the amount held at that moment. The question comes up even
        // when the gems fall short.
        user().setGoods(2, c.price - 1);
        tapPrice(*popup);
        ASSERT_EQ(alertText(), "common_1017|common_1092");
        tapAlertYes();
        EXPECT_EQ(toastText(), "common_611");
        EXPECT_EQ(joins().size(), joined);
        EXPECT_TRUE(popup->isVisible());

        for (int i = 0; i < 5; ++i) step(1.0f);
        // Exactly the price is enough, and the goods still hold that amount after the join.
        user().setGoods(2, c.price);
        tapPrice(*popup);
        ASSERT_EQ(alertText(), "common_1017|common_1092");
        tapAlertYes();
        ASSERT_EQ(joins().size(), joined + 1);
        EXPECT_EQ(joins().back(), c.join);
        EXPECT_EQ(user().getGoods(2), c.price);
        EXPECT_FALSE(popup->isVisible());
    }
}

// A paid lab entry the server refuses with a code of its own names that code and keeps the gems.
TEST_F(SimpleContentPopupsTest, ALabRefusalWithAnotherCodeNamesItAndKeepsTheGems) {
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{197, 2}, {198, 100}, {199, 20}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    user().setContaminatedLabPlayCount(4);
    user().setGoods(2, 200);
    LabContentPopup* popup = open(LabContentPopup::create());
    // 7 is neither the accepted 127 nor the closed 50, so the alert uses the general text with the
    // code in it. The entry would cost 140 of the 200 gems, and the full 200 must remain.
    server.route("POST", kLabEntryPath, support::ScriptedReply{200, labReply(7, {})});
    tapPrice(*popup);
    tapAlertYes();
    awaitRequests(kLabEntryPath, 1);
    awaitReply();
    EXPECT_EQ(alertText(), "common_994|common_1004 7");
    EXPECT_EQ(user().getGoods(2), 200u);
    EXPECT_TRUE(joins().empty());
    EXPECT_TRUE(popup->isVisible());
}

// A refused raid join gives the raid map back in place of the entry popup.
TEST_F(SimpleContentPopupsTest, ARefusedRaidJoinHidesTheEntryAndShowsTheRaidMapAgain) {
    user().getGuildInfo()->setIdx(3);
    TownGuildRaidPopup* raid = TownGuildRaidPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(raid);
    GameSceneUI::getInstance()->setGuildRaidPopup(raid);
    raid->setSelectTile(7);
    CompanyRaidContentPopup* popup = open(CompanyRaidContentPopup::create());
    server.route("POST", kRaidJoinPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_joinGuildRaidTileReply(fbb, 0);
                                                               })});
    // The guild may have been read before, so the test takes the count first and then waits for
    // one more read, which the refusal sets off.
    const std::size_t guildReads = requestsTo("/v2/guild/info/3");
    popup->startBattle();
    ASSERT_EQ(alertText(), "common_994|common_1221");
    tapAlertYes();
    awaitRequests(kRaidJoinPath, 1);
    awaitRequests("/v2/guild/info/3", guildReads + 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(joins().empty());
    GameSceneUI::getInstance()->setGuildRaidPopup(nullptr);
    user().getGuildInfo()->setIdx(0);
}

// A continuous run enters at once on a tile already open at its level; a closed tile is opened on
// the server first, and only an opening the server made enters.
TEST_F(SimpleContentPopupsTest, AContinuousMirrorRunOpensItsFirstTileBeforeEntering) {
    // The result in the first row is never used, since an open tile sends no request. The other
    // two start closed, so the server's code decides: 127 enters, 3 does not.
    const struct {
        const char* name;
        bool open;
        int result;
        bool entered;
    } cases[] = {
        {"open at the level", true, 0, true},
        {"opened by the server", false, 127, true},
        {"refused", false, 3, false},
    };
    auto* tile = new InfoMirrorMap();
    tile->setX(6);
    tile->setY(2);
    GameManager::getInstance().eventBattles().mirrorMapList.adopt(tile);
    user().pushMirrorMapBattleXY(6, 2);
    // A second tile makes the run two battles long, which is the total checked below, while only
    // the first tile is opened and sent.
    user().pushMirrorMapBattleXY(7, 2);
    user().setMirrorMapContinuousBattle(true);
    user().setMirrorMapBattleLevel(1);
    MirrorMapDeckPopup* popup = MirrorMapDeckPopup::create();
    std::size_t opened = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one tile, and an accepted opening changes it, so its flags are set anew
        // for each row. The beside mark starts as true so that the false expected after code 127
        // can only come from the reply.
        tile->setOpened(MIRROR_LEVEL_1, c.open);
        tile->setBesideCleared(MIRROR_LEVEL_1, true);
        // The current map is cleared each time, so finding the tile there after code 127 shows
        // that this pass set it.
        GameScene::getInstance()->setMirrorMap(0, nullptr);
        const std::size_t joined = joins().size();
        server.route("POST", kMirrorTilePath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateMirrorEventTileInfoReplyDirect(
                                                    fbb, c.result, 0, 1, nullptr);
                                            })});
        // Only the first pass still has a popup without a parent and opens it as new; later passes
        // show the same one again.
        if (popup->getParent() == nullptr) {
            open(popup);
        } else {
            popup->showPopup(ContentDeckPopup::DeckChanged{});
            awaitReply();
        }
        popup->startBattle();
        if (!c.open) {
            // The counter grows only in rows that send a request, so the later comparison also
            // proves that the open tile sent none.
            awaitRequests(kMirrorTilePath, ++opened);
            awaitReply();
            std::vector<unsigned int> sent;
            for (const support::RecordedRequest& request : server.requests())
                if (request.path == kMirrorTilePath) {
                    const auto* body = flatbuffers::GetRoot<proto::proto_updateMirrorEventTileInfo_v1>(request.body.data());
                    // Each match replaces the last one, so what remains is the newest request:
                    // level 1 at tile 6, 2.
                    sent = {body->level(), body->x(), body->y()};
                }
            EXPECT_EQ(sent, (std::vector<unsigned int>{1, 6, 2}));
        }
        settle();
        EXPECT_EQ(requestsTo(kMirrorTilePath), opened);
        EXPECT_EQ(popup->getMirrorMapTile(), tile);
        EXPECT_EQ(user().getMirrorMapTotalBattleCount(), 2);
        EXPECT_EQ(joins().size(), joined + (c.entered ? 1 : 0));
        EXPECT_EQ(popup->isVisible(), !c.entered);
        if (c.result == 127) {
            EXPECT_FALSE(tile->getBesideCleared(MIRROR_LEVEL_1));
            EXPECT_EQ(GameScene::getInstance()->getCurrentMirrorMap(), tile);
        }
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
    }
    user().removeAllMirrorMapBattleXYAfterIdx(0);
}

}  // namespace
}  // namespace content_entry_test
