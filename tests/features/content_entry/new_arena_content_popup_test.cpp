// The new arena's entry popup: a full team only, the opponent-found wait, the start and matching
// requests for a ticked opponent or a named player, the refusals, and the opponent's team rebuilt
// from the reply and handed to the arena scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_generated.h"
#include "arena_matching_generated.h"
#include "battle/character.h"
#include "data/characters/character_rows.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_rows.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "data/skills/struct_job_skill.h"
#include "features/arena/town_arena_matching_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/new_arena_content_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/ui/edit_box.h"
#include "platform/scene/label.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/supporter_cool_time_icon.h"

namespace content_entry_test {
namespace {

// A chosen match posts here first and to the matching path once this reply lets it through; a
// named match posts to the matching path alone. Tests count requests by path to tell the two roads
// apart.
constexpr const char* kStartPath = "/v0/user/arena/new/startArenaNew";
constexpr const char* kMatchingPath = "/v0/user/arena/new/getArenaNewMatchingUserInfo";
// The team slot type the popup must report. SetUp has the server answer it with kContentDeck, so
// the team laid on that deck is the one the popup starts with.
constexpr int kNewArenaTeam = 27;
// A relic (main kind 5) and a plain piece.
constexpr int kRelic = 900;
constexpr int kSword = 901;

// What the matching reply carries beyond its result.
struct ReplyTeam {
    // Left empty, this list goes out as an absent field, while the three lists below go out as
    // present but empty vectors.
    std::vector<proto::proto_userHero> heroes;
    // Each entry reads slot, position, hero id: {1, 2, 4} puts hero 4 in slot 1 on position 2. A
    // hero id of 0 leaves the entry to a hero that no entry names.
    std::vector<proto::proto_arenaNewBoard> boards;
    std::vector<proto::proto_arenaNewCostume> costumes;
    std::vector<proto::proto_userHero> supporters;
};

// The id in worn must match the unique id of a piece in the same reply and fills the first of the
// six places; 0 wears nothing. The fixed 7, 2 and 3 are read back by the match test as level,
// evolution and reinforce. A differing supportSkill tells two supporters with the same hero id
// apart.
proto::proto_userHero replyHero(std::uint32_t id, std::uint32_t worn = 0, int supportSkill = 0) {
    const std::array<std::uint32_t, 6> pieces{worn, 0, 0, 0, 0, 0};
    return proto::proto_userHero(id, 7, flatbuffers::span<const std::uint32_t, 6>(pieces), 2, 0, 3, 0, supportSkill, 0,
                                 4, 0, 1);
}

// Heroes 1 to 6 (rid = id + 5) owned; the ticked opponent ("Bo", entry 2); the new arena chosen
// in the hub, whose hub is shown; a full team of five with a pet on the new arena's deck.
class NewArenaContentPopupTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        // An earlier case's match leaves its opponent's guild bonuses in the player state.
        user().getAnotherGuildInfo()->initGuildPassive();
        // Starts from the fixture's table and adds each key as its own text, so an alert can be
        // compared by key, as title and body joined with a bar.
        Language::TextTable table = texts();
        for (const char* key : {"common_3232", "common_3222", "common_1517", "common_1516", "common_825", "common_159",
                                "common_782", "common_708", "common_1017", "common_1346", "common_635", "common_994",
                                "common_2293"})
            table[key] = key;
        // Keeps a number slot, so the refusal test can see which result reached the alert: result
        // 4 gives "common_1004 4".
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        loadRow("equipment", equipment_rows::piece(kRelic, 5, 1, 1));
        loadRow("equipment", equipment_rows::piece(kSword, 1, 1, 1));
        loadRow("character_costume", loader_test::rowJson(character_rows::costume(40, 6), {}));
        answerDeckIdx(kNewArenaTeam, kContentDeck);
        contentTeam(5, 0);
        // The same 3 keys the board cells: the place button opens board 3, and both sides' cells
        // are set and read under 3.
        user().setArenaSelectType(3);
        // The named match test types this very name to have it refused as the player's own.
        user().setNickname("Me");
        // Name, entry number and user number. The 2 is what both requests carry for a chosen match
        // and what the arena scene shows as opponentId.
        user().newArenaMatchingList = {{"Bo", 2, 9001}};
        hub = TownNewArenaPopup::create();
        ASSERT_NE(hub, nullptr);
        GameSceneUI::getInstance()->addMenuPopup(hub);
        ASSERT_EQ(TownNewArenaPopup::shared(), hub);
        hub->showPopup();
        popup = NewArenaContentPopup::create();
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addMenuPopup(popup);
        // With this result the matching request follows the start. A test that wants the start
        // refused routes the path again with another number.
        answerStart(127);
    }
    // The player state outlives a case, so the ticked list, nickname and arena kind given in SetUp
    // are put back by hand. The two popup pointers are dropped before the fixture tears down the
    // scene they were added to.
    void TearDown() override {
        // A fought match lays the team out on the new arena's board; the next case finds none.
        user().clearArenaLocations(3);
        user().newArenaMatchingList.clear();
        user().setNickname("");
        user().setArenaSelectType(0);
        PopupManager::getInstance()->hideEditPopup();
        popup = nullptr;
        hub = nullptr;
        ContentEntryTest::TearDown();
    }

    // The popup may become visible only after the main thread has been pumped, so a tap straight
    // after showPopup could come too early. The last wait lets the reply be handled before the
    // test goes on.
    void show(NewArenaContentPopup::MATCHING_TYPE type) {
        popup->showPopup(ContentDeckPopup::DeckChanged{}, type);
        EXPECT_TRUE(support::pumpMainThreadUntil([this] { return popup->isVisible(); }));
        awaitReply();
    }
    // Routing the path a second time replaces the earlier answer, which lets a test override the
    // one from SetUp.
    void answerStart(int result) {
        server.route("POST", kStartPath, support::ScriptedReply{200, support::finishedBuffer([result](auto& fbb) {
                                                                    return proto::Createproto_startArenaNewReply(fbb, result);
                                                                })});
    }
    // Result 0 is the match that goes through; the others used here, 50, 51, 4 and 9, are
    // refusals. The result is narrowed to eight bits, so it must stay within 0 to 255. Pieces,
    // pet, guild and job passives are the same in every reply, and only the team varies.
    void answerMatching(int result, const ReplyTeam& team = {}) {
        server.route("POST", kMatchingPath,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                // Flatbuffers does not allow one table to be built
                                                // inside another, so the pieces are finished first
                                                // and the reply then takes their offsets.
                                                std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> pieces;
                                                const std::vector<proto::proto_equipmentOption> options{
                                                    {1, 5.0f}, {2, 6.0f}};
                                                // Unique ids 501 and 502 are what replyHero refers
                                                // to as worn. Both pieces are sent with the same 2
                                                // and 4, yet the match test expects rare level 1 on
                                                // the relic and 4 on the sword.
                                                pieces.push_back(proto::Createproto_userEquipmentInfoDirect(
                                                    fbb, kRelic, 501, 2, 4, &options, 3, nullptr));
                                                pieces.push_back(proto::Createproto_userEquipmentInfoDirect(
                                                    fbb, kSword, 502, 2, 4, nullptr, 0, nullptr));
                                                const std::vector<proto::proto_guildPassive> guild{{3, 2}};
                                                // Job, passive, level. The two lists differ in all
                                                // three numbers, so a mix-up of first and second
                                                // list would show in the match test.
                                                const std::vector<proto::proto_jobSkillInfo> jobs{{1, 4, 2}};
                                                const std::vector<proto::proto_jobSkillInfo> secondJobs{{2, 5, 3}};
                                                const proto::proto_userPetInfo pet(0, 1, 0, 1, 1, 1, 1);
                                                // Of the numbers after the name, 30 comes back as
                                                // the score label and 4 as the opponent's grade. The
                                                // opponent's id is not taken from here: a chosen
                                                // match ends with opponentId 2 and a named one with
                                                // 0 on the same numbers.
                                                return proto::Createproto_getArenaNewMatchingUserInfoReplyDirect(
                                                    fbb, static_cast<std::uint8_t>(result), "Bo", 20, 30, 4, 50,
                                                    60, 70, team.heroes.empty() ? nullptr : &team.heroes, &pet,
                                                    &pieces, &guild, &jobs, &secondJobs, &team.boards, &team.costumes,
                                                    nullptr, &team.supporters);
                                            })});
    }
    // Taps the start and lets the opponent-found wait run out.
    void startAndWait() {
        tapFree(*popup);
        // The wait is at least 1 and less than 2 seconds, so 2 seconds outlast it whatever its
        // length.
        step(2.0f);
    }
    // The body of the last request to the path, empty when none was sent.
    std::string lastBody(const std::string& path) const {
        // Returns a copy, because flatbuffers reads a message in place: the caller has to keep
        // this string in a variable for as long as it uses the root made from it.
        std::string body;
        const std::vector<support::RecordedRequest> requests = server.requests();
        for (const support::RecordedRequest& request : requests)
            if (request.path == path) body = request.body;
        return body;
    }
    // Null before the wait opens and again after it has run out, since a hidden wait leaves the
    // HUD. Fetch it anew for each check instead of holding on to an earlier pointer.
    static TownArenaMatchingPopup* opponentFound() {
        return dynamic_cast<TownArenaMatchingPopup*>(GameSceneUI::getInstance()->getPopup(TownArenaMatchingPopup::kName));
    }
    static std::vector<int> ids(const platform::RefVector<InfoUnit>& heroes) {
        std::vector<int> found;
        for (const InfoUnit* hero : heroes) found.push_back(hero->getIdx());
        return found;
    }
    // The edit popup is found by its z order among the scene's children, and its panel by tag.
    // Null when no such popup stands, so a change to either number breaks the named match test.
    static platform::Node* editPanel() {
        for (platform::Node* child : GameScene::getInstance()->getChildren())
            if (child->getLocalZOrder() == 999998) return child->getChildByTag(100);
        return nullptr;
    }
    // Needs an open edit popup. Refused names leave it open, so this can be called again for the
    // next try; an accepted name closes it.
    static void answerName(const std::string& name) {
        for (platform::Node* child : editPanel()->getChildren())
            if (auto* edit = dynamic_cast<platform::EditBox*>(child)) edit->setText(name);
        tapNode(editPanel()->getChildByTag(1003)->getChildren().at(0));
    }

    NewArenaContentPopup* popup = nullptr;
    TownNewArenaPopup* hub = nullptr;
};

TEST_F(NewArenaContentPopupTest, TheStartButtonNamesTheKindOfMatch) {
    const struct {
        NewArenaContentPopup::MATCHING_TYPE type;
        const char* text;
    } cases[] = {{NewArenaContentPopup::MATCHING_CHOSEN, "common_3232"}, {NewArenaContentPopup::MATCHING_NAMED, "common_1517"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same popup is shown again without being hidden in between, so the label has to
        // follow the latest type and not the first.
        show(c.type);
        EXPECT_EQ(popup->getSlotType(), kNewArenaTeam);
        EXPECT_TRUE(popup->getFreeButton()->isVisible());
        EXPECT_FALSE(popup->getPriceButton()->isVisible());
        EXPECT_TRUE(popup->getPlaceButton()->isVisible());
        EXPECT_EQ(popup->getStartButton(), popup->getFreeButton());
        EXPECT_EQ(freeText(*popup), c.text);
    }
}

// The board follows the arena kind chosen in the hub, here the new arena's.
TEST_F(NewArenaContentPopupTest, ThePlaceButtonOpensTheFormationOfTheHubsArenaKind) {
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    expectPlaceOpensBoard(*popup, 3);
    // Gives a stray request time to reach the server before the counts below are taken as zero.
    settle();
    EXPECT_EQ(requestsTo(kStartPath), 0u);
    EXPECT_EQ(requestsTo(kMatchingPath), 0u);
}

TEST_F(NewArenaContentPopupTest, OnlyAFullTeamStarts) {
    const struct {
        int heroes;
        const char* alert;
    } cases[] = {{4, "common_1017|common_3222"}, {0, "common_994|common_2293"}};
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroes);
        // The team changes while the popup stays open, so the check must read the deck at the tap.
        // Four heroes get the full-team alert and an empty team gets one of its own.
        contentTeam(c.heroes, 0);
        // Runs past the longest wait as well: a wait opened by mistake would run out here and show
        // up as a request in the counts at the end.
        startAndWait();
        EXPECT_EQ(alertText(), c.alert);
        tapAlertYes();
        EXPECT_EQ(opponentFound(), nullptr);
    }
    settle();
    EXPECT_EQ(requestsTo(kStartPath), 0u);
    EXPECT_EQ(requestsTo(kMatchingPath), 0u);
}

TEST_F(NewArenaContentPopupTest, AChosenOpponentIsStartedThenMatchedAfterTheOpponentFoundWait) {
    // A refusal is enough here, since the test looks only at what is sent and when, and it keeps
    // the arena scene from opening.
    answerMatching(50);
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    tapFree(*popup);
    EXPECT_EQ(alertText(), "");
    TownArenaMatchingPopup* found = opponentFound();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isVisible());
    EXPECT_GE(found->getWait(), 1.0f);
    EXPECT_LT(found->getWait(), 2.0f);
    // Still short of the shortest wait of 1 second, so a start sent already would have skipped the
    // wait.
    step(0.9f);
    settle();
    EXPECT_EQ(requestsTo(kStartPath), 0u);
    // Brings the total to 0.9 + 1.1 = 2.0 seconds, past the longest wait.
    step(1.1f);
    awaitRequests(kMatchingPath, 1);
    // Hidden once its wait ran out, and so taken off the HUD.
    EXPECT_EQ(opponentFound(), nullptr);
    ASSERT_EQ(requestsTo(kStartPath), 1u);
    const std::string startBody = lastBody(kStartPath);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_startArenaNew>(startBody.data())->opponent(), 2u);
    const std::string matchingBody = lastBody(kMatchingPath);
    ASSERT_FALSE(matchingBody.empty());
    const auto* matching = flatbuffers::GetRoot<proto::proto_getArenaNewMatchingUserInfo>(matchingBody.data());
    ASSERT_NE(matching->nickname(), nullptr);
    // A chosen match sends the nickname as an empty string, not as an absent field, and names its
    // opponent by entry number alone.
    EXPECT_EQ(matching->nickname()->str(), "");
    EXPECT_EQ(matching->idx(), 2u);
}

TEST_F(NewArenaContentPopupTest, ARefusedMatchKeepsTheOpponentTickedAndTheHubShown) {
    // Results 50 and 51 have texts of their own; 4 and 9 share one text that carries the number.
    const struct {
        int result;
        const char* alert;
    } cases[] = {{50, "common_1017|common_1346"}, {51, "common_1017|common_635"}, {4, "common_1017|common_1004 4"},
                 {9, "common_1017|common_1004 9"}};
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        answerMatching(c.result);
        startAndWait();
        // The server's log grows across the cases, so the count awaited rises with each: 1 for the
        // first case, 4 for the last. The opponent left ticked by one refusal is what the next
        // case starts with.
        awaitRequests(kMatchingPath, ++sent);
        awaitReply();
        EXPECT_EQ(alertText(), c.alert);
        tapAlertYes();
        ASSERT_EQ(user().newArenaMatchingList.size(), 1u);
        EXPECT_EQ(user().newArenaMatchingList.front().name, "Bo");
        EXPECT_EQ(user().newArenaMatchingList.front().idx, 2u);
        EXPECT_TRUE(hub->isVisible());
        EXPECT_EQ(ArenaScene::getInstance(), nullptr);
    }
}

TEST_F(NewArenaContentPopupTest, ARefusedStartSendsNoMatching) {
    // Takes the place of the passing result from SetUp. The refusal must leave the ticked opponent
    // in the list.
    answerStart(5);
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    startAndWait();
    awaitRequests(kStartPath, 1);
    EXPECT_EQ(requestsTo(kMatchingPath), 0u);
    EXPECT_EQ(user().newArenaMatchingList.size(), 1u);
}

TEST_F(NewArenaContentPopupTest, WithNoOpponentTickedNothingIsSent) {
    user().newArenaMatchingList.clear();
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    // The full wait is run out, so that no request is due to the empty list and not to a wait
    // still pending.
    startAndWait();
    settle();
    EXPECT_EQ(requestsTo(kStartPath), 0u);
    EXPECT_EQ(requestsTo(kMatchingPath), 0u);
    // The entry popup stays under where the arena scene would be.
    EXPECT_TRUE(popup->isVisible());
}

// Heroes A = 4, B = 5 and C = 6 (the relic worn by A); boards (1, 2, A), (2, 4, B), (3, 5, none);
// costume 40 of hero 6; supporters 1 and 1 again (rid 6) and 2.
TEST_F(NewArenaContentPopupTest, AMatchedOpponentIsRebuiltAndFoughtInTheArenaScene) {
    ReplyTeam team;
    team.heroes = {replyHero(4, 501), replyHero(5, 502), replyHero(6)};
    // Heroes 4 and 5 hold positions 2 and 4. Hero 6 is named by no entry, so it gets the lowest
    // free position, 1, together with slot 3 of the unclaimed entry; the 5 sent in that entry is
    // not used.
    team.boards = {{1, 2, 4}, {2, 4, 5}, {3, 5, 0}};
    team.costumes = {{40, 6}};
    // The support skills 3, 2 and 1 mark the copies: the supporters come out in the opposite order
    // to the one sent, so the hero 1 sent last, with skill 1, ends up first and takes the costume
    // level.
    team.supporters = {replyHero(1, 0, 3), replyHero(2, 0, 2), replyHero(1, 0, 1)};
    answerMatching(0, team);
    // A cell left from an earlier opponent: kind 3, cell 40, slot 7. The reply fills slots 1 to 3
    // only, so cell 40 reads slot 0 afterwards only if the old board was cleared.
    user().setArenaEnemyLocation(3, 40, 7);
    // The player's own board of the new arena, and one supporter.
    for (int slot = 1; slot <= 5; ++slot) user().setArenaLocation(3, 20 + slot, slot);
    // A cell on the board of another arena kind. Were that board used, hero 1 would stand on cell
    // 9 instead of 21.
    user().setArenaLocation(0, 9, 1);
    // Hero 3 is in none of the team's five slots and so is free to support. With a supporter in
    // the deck, the missing supporter bar checked at the end cannot be put down to an empty slot.
    user().getDeckInfoByIdx(kContentDeck)->setSupporter(0, 3);
    resources.writePng("res/icon/arena/tier_101.png", 30, 30);
    // What the field left unanswered does not follow the player into the fight.
    PacketManager::getInstance()->setNoAnswerCount(3);
    PacketManager::getInstance()->setMainQuestFinishPending(true);
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    startAndWait();
    awaitRequests(kMatchingPath, 1);
    awaitReply();
    EXPECT_EQ(alertText(), "");
    // Only a match that goes through empties the ticked list and hides the hub; a refusal keeps
    // both.
    EXPECT_TRUE(user().newArenaMatchingList.empty());
    EXPECT_FALSE(hub->isVisible());

    ArenaScene* arena = ArenaScene::getInstance();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(PacketManager::getInstance()->getNoAnswerCount(), 0);
    EXPECT_FALSE(PacketManager::getInstance()->isMainQuestFinishPending());
    // The opponent's heroes come out in the reverse of the order sent, 4, 5, 6. The indexes used
    // below rest on this: 0 is hero 6, 1 is hero 5 and 2 is hero 4.
    EXPECT_EQ(ids(arena->enemyUnitInfos), (std::vector<int>{6, 5, 4}));
    // Slot number to position, and the last opponent's cell is gone.
    for (const auto& [slot, position] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 1}})
        EXPECT_EQ(user().getArenaEnemyLocationInSlot(3, slot).location, position) << slot;
    EXPECT_EQ(user().getArenaEnemyLocationInIndex(3, 40).slot, 0);
    // Each opponent hero stands on the cell of its slot.
    ASSERT_EQ(arena->enemyTeam.size(), 3u);
    for (const Character* fighter : arena->enemyTeam) {
        const StructArenaLocation cell = user().getArenaEnemyLocationInSlot(3, fighter->getInfo()->getSlot());
        const platform::Vec2 at = arena->getArenaPosition(false, cell.getX(), cell.getY());
        EXPECT_EQ(fighter->getPosition(), at) << fighter->getInfo()->getIdx();
    }

    const platform::RefVector<InfoUnit>& enemyTeam = arena->enemyUnitInfos;
    const InfoUnit* a = enemyTeam.at(2);
    EXPECT_EQ(a->getLevel(), 7);
    EXPECT_EQ(a->getEvolution(), 2);
    EXPECT_EQ(a->getReinforce(), 3);
    ASSERT_EQ(arena->enemyEquipInfos.size(), 2u);
    // Place 1 is the first of the six ids the hero was sent with. The relic and the sword are both
    // found there, though their main kinds are 5 and 1.
    const InfoEquip* relic = a->getEquipment(1);
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->getUniqueId(), 501u);
    EXPECT_EQ(relic->getRareLevel(), 1);
    EXPECT_EQ(enemyTeam.at(1)->getEquipment(1)->getRareLevel(), 4);
    // The costume level goes to every hero 6 of the team, and to the first supporter of rid 6 only.
    EXPECT_EQ(enemyTeam.at(0)->getCostumeLv(), 6);
    EXPECT_EQ(a->getCostumeLv(), 1);
    EXPECT_EQ(ids(arena->enemySupporterInfos), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(arena->enemySupporterInfos.at(0)->getCostumeLv(), 6);
    EXPECT_EQ(arena->enemySupporterInfos.at(0)->getSupportSkill(), 1);
    EXPECT_EQ(arena->enemySupporterInfos.at(2)->getCostumeLv(), 1);
    EXPECT_EQ(arena->enemySupporterInfos.at(2)->getSupportSkill(), 3);
    ASSERT_EQ(user().getAnotherGuildInfo()->getGuildPassive().size(), 1u);
    EXPECT_EQ(user().getAnotherGuildInfo()->getGuildPassive()[0].getLevel(), 2);
    // The two job passive lists go to the opponent's first and second list.
    const struct {
        int list, job, passive, level;
    } jobCases[] = {{0, 1, 4, 2}, {1, 2, 5, 3}};
    for (const auto& c : jobCases) {
        SCOPED_TRACE(c.list);
        ASSERT_EQ(user().getJobPassives(c.list, false).size(), 1u);
        EXPECT_EQ(user().findJobPassive(c.list, c.job, c.passive, false).getLevel(), c.level);
    }

    EXPECT_EQ(arena->opponentId, 2);
    EXPECT_EQ(arena->opponentName, "Bo");
    EXPECT_EQ(arena->opponentGrade, 4);
    std::vector<int> mine;
    for (const Character* fighter : arena->myTeam) mine.push_back(fighter->getInfo()->getIdx());
    EXPECT_EQ(mine, (std::vector<int>{1, 2, 4, 5, 6}));
    // My heroes stand on cells 21 to 25 in deck order.
    for (std::size_t i = 0; i < arena->myTeam.size(); ++i) {
        // Mirrors the cells set before the match, cell first and slot second: i = 0 gives cell 21
        // in slot 1, i = 4 gives cell 25 in slot 5.
        const StructArenaLocation cell{static_cast<int>(21 + i), static_cast<int>(i + 1)};
        EXPECT_EQ(arena->myTeam[i]->getPosition(), arena->getArenaPosition(true, cell.getX(), cell.getY())) << i;
    }
    // No grade row: the first grade's icon; the score beside it.
    ASSERT_NE(arena->enemyGradeIcon, nullptr);
    ASSERT_NE(arena->enemyScoreLabel, nullptr);
    EXPECT_EQ(arena->enemyScoreLabel->getString(), "30");
    // Supporters are not enabled for the new arena's team here: no supporter bar.
    EXPECT_EQ(arena->getChildByName("supporterBar"), nullptr);
    EXPECT_TRUE(arena->supportIcons().empty());
    EXPECT_TRUE(arena->isRanked);
}

TEST_F(NewArenaContentPopupTest, UnplacedHeroesTakeTheFreePositionsWhileBothLast) {
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        std::vector<std::uint32_t> heroes;
        std::vector<proto::proto_arenaNewBoard> boards;
        // Pairs of hero and position, in the order the arena holds the team, which is the reverse
        // of the reply's. Position 0 marks a hero who got no place.
        Cells cells;
        // Pairs of slot and position. In the first case the unclaimed entries have slots 4, 1 and
        // 2, so hero 5 takes slot 4 on position 2, hero 4 slot 1 on position 3, and hero 2 slot 2
        // on position 4.
        Cells slots;
    } cases[] = {
        // Team order 6, 5, 4, 2, 1: hero 6 stands on 1, the free positions 2, 3 and 4 go to 5, 4
        // and 2 with the entries' slots in entry order; hero 1 finds no entry left.
        {"entries run out",
         {1, 2, 4, 5, 6},
         {{5, 1, 6}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         {{6, 1}, {5, 2}, {4, 3}, {2, 4}, {1, 0}},
         {{5, 1}, {4, 2}, {1, 3}, {2, 4}}},
        // Six heroes and six entries: the sixth hero finds no position left.
        {"positions run out",
         {1, 2, 4, 5, 6, 3},
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}},
         {{3, 1}, {6, 2}, {5, 3}, {4, 4}, {2, 5}, {1, 0}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyTeam team;
        for (std::uint32_t id : c.heroes) team.heroes.push_back(replyHero(id));
        team.boards = c.boards;
        answerMatching(0, team);
        // The match of the case before emptied the list, and without a ticked opponent nothing
        // would be sent.
        user().newArenaMatchingList = {{"Bo", 2, 9001}};
        startAndWait();
        awaitRequests(kMatchingPath, ++sent);
        awaitReply();
        ArenaScene* arena = ArenaScene::getInstance();
        ASSERT_NE(arena, nullptr);
        Cells cells;
        // The matching writes each hero's board position into its record.
        for (const InfoUnit* hero : arena->enemyUnitInfos) cells.emplace_back(hero->getIdx(), hero->getSlot());
        EXPECT_EQ(cells, c.cells);
        for (const auto& [slot, position] : c.slots)
            EXPECT_EQ(user().getArenaEnemyLocationInSlot(3, slot).location, position) << slot;
        // Leaves the arena so that the next case starts from the entry popup again and does not
        // find this case's scene. The zero-length step gives the director a frame to carry out the
        // change.
        platform::Director::getInstance()->popScene();
        step(0.0f);
    }
}

TEST_F(NewArenaContentPopupTest, TheHubTicksEachOpponentOnceInOrder) {
    user().newArenaMatchingList.clear();
    hub->setMatchingUserData(true, "Al", 4, 11);
    hub->setMatchingUserData(true, "Bo", 2, 12);
    // Al is ticked already, so this second tick adds no entry and does not move the first one.
    hub->setMatchingUserData(true, "Al", 4, 11);
    hub->setMatchingUserData(true, "Cy", 5, 13);
    // Taking Bo out of the middle leaves Al and Cy in the order they were ticked, with Cy's user
    // number 13 last.
    hub->setMatchingUserData(false, "Bo", 2, 12);
    // Unticking one never ticked changes nothing.
    hub->setMatchingUserData(false, "Di", 1, 14);
    std::vector<std::pair<std::string, std::uint32_t>> listed;
    for (const UserInfo::MatchingUser& entry : user().newArenaMatchingList) listed.emplace_back(entry.name, entry.idx);
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::uint32_t>>{{"Al", 4}, {"Cy", 5}}));
    EXPECT_EQ(user().newArenaMatchingList.back().userIdx, 13u);
    EXPECT_TRUE(hub->matchButton->isEnabled());
}

TEST_F(NewArenaContentPopupTest, AReplyWithoutHeroesOpensNoArena) {
    answerMatching(0);
    user().getAnotherGuildInfo()->addGuildPassive(9, 9);
    // A hub with a hide callback is only made invisible: its callback stays for its own hide.
    int hubHides = 0;
    hub->setHideCallback([&hubHides] { ++hubHides; });
    show(NewArenaContentPopup::MATCHING_CHOSEN);
    startAndWait();
    awaitRequests(kMatchingPath, 1);
    awaitReply();
    EXPECT_EQ(alertText(), "common_1017|common_635");
    // Unlike a refused match, a result of 0 uses up the ticked opponent and hides the hub even
    // though no arena can be built.
    EXPECT_TRUE(user().newArenaMatchingList.empty());
    EXPECT_FALSE(hub->isVisible());
    EXPECT_EQ(hubHides, 0);
    EXPECT_TRUE(static_cast<bool>(hub->getHideCallback()));
    // The callback holds a reference to the local counter, so it is taken off before the counter
    // goes out of scope and a later hide of the hub could call it.
    hub->setHideCallback(nullptr);
    EXPECT_EQ(ArenaScene::getInstance(), nullptr);
    // The opponent's bonuses are left as they were.
    EXPECT_EQ(user().getAnotherGuildInfo()->getGuildPassive().size(), 1u);
}

TEST_F(NewArenaContentPopupTest, ANamedMatchSendsTheNicknameAloneAndIsATrainingFight) {
    ReplyTeam team;
    // One hero is enough on the opponent's side; the full-team rule applies to the player's own
    // team.
    team.heroes = {replyHero(4)};
    team.boards = {{1, 3, 4}};
    answerMatching(0, team);
    show(NewArenaContentPopup::MATCHING_NAMED);
    tapFree(*popup);
    ASSERT_TRUE(PopupManager::getInstance()->isEditPopup());
    // The player's own nickname is refused with an alert before any wait opens, and the edit popup
    // stays up for another name.
    answerName("Me");
    EXPECT_EQ(alertText(), "common_1017|common_782");
    tapAlertYes();
    EXPECT_EQ(opponentFound(), nullptr);
    answerName("Rival");
    EXPECT_FALSE(PopupManager::getInstance()->isEditPopup());
    ASSERT_NE(opponentFound(), nullptr);
    step(2.0f);
    awaitRequests(kMatchingPath, 1);
    awaitReply();
    EXPECT_EQ(requestsTo(kStartPath), 0u);
    const std::string matchingBody = lastBody(kMatchingPath);
    ASSERT_FALSE(matchingBody.empty());
    const auto* matching = flatbuffers::GetRoot<proto::proto_getArenaNewMatchingUserInfo>(matchingBody.data());
    ASSERT_NE(matching->nickname(), nullptr);
    EXPECT_EQ(matching->nickname()->str(), "Rival");
    // Reading idx() would give the default for an absent field as well, so presence is tested
    // directly: a named match must leave the entry number out.
    EXPECT_FALSE(flatbuffers::IsFieldPresent(matching, proto::proto_getArenaNewMatchingUserInfo::VT_IDX));
    // A named match leaves the opponent ticked in the hub alone, though a chosen match that goes
    // through clears the list.
    EXPECT_EQ(user().newArenaMatchingList.size(), 1u);
    ArenaScene* arena = ArenaScene::getInstance();
    ASSERT_NE(arena, nullptr);
    // No entry number was sent, so the id stays 0 and the fight does not count as ranked.
    EXPECT_EQ(arena->opponentId, 0);
    EXPECT_FALSE(arena->isRanked);
}

}  // namespace
}  // namespace content_entry_test
