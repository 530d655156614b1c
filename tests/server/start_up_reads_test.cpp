/*
 * Drives the client's start-up reads, hero growth, team text saves and bag rereads against a local
 * server and compares what ends up in the UserInfo singleton, the store and the server's log. A
 * test first prepares store rows, sample tables or scripted replies, then calls start(), and sends
 * its requests one at a time through answered(). Client state set directly through UserInfo and
 * state saved in the store are separate, so tests that skip the reads set up both sides. The log
 * is taken with stoppedLog() at the end, after the last request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "player_store.h"
#include "server/collection_server_fixture.h"
#include "server/timed_offer_checks.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "team_text_store.h"

namespace {

using Equipment = PacketManager::Equipment;
using Hero = PacketManager::Hero;
using TeamList = PacketManager::TeamList;
using TeamEquipment = PacketManager::TeamEquipment;

// Written compactly with all six slots, because the text has to come back from the guild-arena
// read character for character.
constexpr const char* kGuildText = R"([{"e1":11,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":105}])";

class StartUpReadsTest : public CollectionServerFixture {};

TEST_F(StartUpReadsTest, TheReadsAfterTheResourceReadArriveInTurnAndFillThePlayerState) {
    CollectionStore collection(*store);
    TeamTextStore texts(*store);
    // The two flags near the end are the lock and the storage mark: piece 12 sets the first and is
    // expected locked, piece 13 sets the second and is expected to be missing from the bag. Grade
    // 3 and reinforcement 4 differ from the value between them, so a mixed-up field would show.
    ASSERT_TRUE(collection.addPiece(kUser, {11, 1001, 3, 2, 4, R"({"socket1":0,"socket2":0})", false, false,
                                            {{7, 1.5f}, {9, 2.0f}}}));
    ASSERT_TRUE(collection.addPiece(kUser, {12, 2001, 1, 1, 0, "", true, false, {}}));
    // Kept in storage: not among the pieces of the bag.
    ASSERT_TRUE(collection.addPiece(kUser, {13, 1001, 1, 1, 0, "", false, true, {}}));
    ASSERT_TRUE(collection.saveHero(kUser, {101, 5}));
    CollectionStore::Hero wearsLapsed{105, 7};
    wearsLapsed.costume = 7;
    ASSERT_TRUE(collection.saveHero(kUser, wearsLapsed));
    CollectionStore::Hero wearsOwned{106, 3};
    wearsOwned.costume = 8;
    ASSERT_TRUE(collection.saveHero(kUser, wearsOwned));
    giveCostume(7, 105);
    giveCostume(8, 106);
    // The third value decides what happens to a worn costume: hero 105 loses costume 7, which has
    // false here, while hero 106 keeps costume 8, which has true.
    ASSERT_TRUE(collection.setCostume(kUser, {7, 1, false, 0}));
    ASSERT_TRUE(collection.setCostume(kUser, {8, 2, true, 0}));
    // Places in the store count from 1, those of DeckInfo from 0: hero 2 here is getUnit(1) below.
    ASSERT_TRUE(store->setTeamMember(kUser, {"deck", 1, "hero", 2}, 105));
    ASSERT_TRUE(store->setTeamMember(kUser, {"deck", 1, "pet", 1}, 3));
    ASSERT_TRUE(store->setDeckName(kUser, 2, "Second"));
    // Past the three teams the setting allows.
    ASSERT_TRUE(store->setTeamMember(kUser, {"deck", 5, "hero", 1}, 106));
    // Slot 9 is the team the grand arena read asks for; it fills getDeckInfo10Arena() and not one
    // of the numbered decks.
    ASSERT_TRUE(store->setTeamMember(kUser, {"slot", 9, "hero", 1}, 106));
    // The spaces are deliberate input: the team is expected to hold the same entry in compact
    // form, without the slots the text leaves out.
    ASSERT_TRUE(texts.setText(kUser, "deck", 1, TeamTextStore::kEquipment, R"([ {"e1": 12, "idx": 101} ])"));
    ASSERT_TRUE(texts.setText(kUser, "guild", 0, TeamTextStore::kEquipment, kGuildText));
    ASSERT_TRUE(texts.setContentDeck(kUser, 0, 1));
    ASSERT_TRUE(texts.setContentDeck(kUser, 2, 2));
    start();

    using Read = std::function<void(const PacketManager::ReplyCallback&)>;
    // These are sent in list order. The costume list comes before the hero read, during which the
    // worn costume is settled, and the heroes come before the teams that name them.
    const std::vector<Read> reads = {
        Equipment::readUserEquip,     Equipment::readUserEquipLock,   Hero::readUserCostumeList,
        Hero::readUserHero,           TeamList::readUserSlotAllGrandArena, TeamEquipment::readCvCEquipments,
        TeamList::readUserHeroSlotAllList, TeamList::readFieldDeckIdx, TeamList::readDungeonDeckIdx,
    };
    // Each read waits for its reply before the next one goes out, and the first one left
    // unanswered ends the test.
    for (const Read& read : reads) ASSERT_TRUE(answered(read));
    // The costume taken off during the hero read is on its way.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return CollectionStore(*store).hero(kUser, 105)->costume == 0; }));

    UserInfo& user = UserInfo::getInstance();
    // Pieces 11 and 12 only: piece 13 is in storage.
    EXPECT_EQ(heldIds(), (std::vector<std::uint32_t>{11, 12}));
    const InfoEquip* first = user.getEquip(11);
    EXPECT_FALSE(first->getLock());
    EXPECT_EQ(first->getGrade(), 3);
    EXPECT_EQ(first->getReinforceLevel(), 4);
    EXPECT_TRUE(user.getEquip(12)->getLock());
    EXPECT_EQ(user.getCharacter(101)->getLevel(), 5);
    EXPECT_EQ(user.getCharacter(105)->getLevel(), 7);
    EXPECT_EQ(user.getCharacter(105)->getCostumeIdx(), 0);
    EXPECT_EQ(user.getCharacter(106)->getCostumeIdx(), 8);
    EXPECT_TRUE(user.costumes.empty());

    // Each returned deck is released straight away, and after that just the size of the vector is
    // used. The checks below fetch their decks by index instead of using these pointers.
    const std::vector<DeckInfo*> decks = user.getDeckInfos();
    for (DeckInfo* deck : decks) deck->release();
    ASSERT_EQ(decks.size(), 3u);
    // A team without saved heroes starts with the first hero in front. That covers deck 0, which
    // has no rows, and deck 2, which has just a name. Deck 1 has a hero saved in its second place,
    // so its empty first place stays 0.
    EXPECT_EQ(user.getDeckInfoByIdx(0)->getUnit(0), DeckInfo::kFirstHero);
    EXPECT_EQ(user.getDeckInfoByIdx(1)->getUnit(1), 105);
    EXPECT_EQ(user.getDeckInfoByIdx(1)->getUnit(0), 0);
    EXPECT_EQ(user.getDeckInfoByIdx(1)->getPet(), 3);
    EXPECT_EQ(user.getDeckInfoByIdx(1)->getEquipments(), R"([{"e1":12,"idx":101}])");
    EXPECT_EQ(user.getDeckInfoByIdx(2)->getDeckName(), "Second");
    EXPECT_EQ(user.getDeckInfoByIdx(2)->getUnit(0), DeckInfo::kFirstHero);
    EXPECT_EQ(user.getContentDeckIdx(0), 1);
    EXPECT_EQ(user.getContentDeckIdx(2), 2);
    // Choices were saved for contents 0 and 2 only; content 9 answers with the arena deck.
    EXPECT_EQ(user.getContentDeckIdx(9), UserInfo::kArenaDeckIdx);
    EXPECT_EQ(user.getDeckInfo10Arena()->getUnit(0), 106);
    EXPECT_EQ(user.getCvCEquipments(), kGuildText);
    // The guild-arena text is stored, not worn.
    EXPECT_EQ(user.getCharacter(105)->getEquipment(1), nullptr);

    // Each read was sent from the reply of the one before; the server writes its log lines after
    // answering, so their order says nothing more.
    const std::vector<std::string> lines = stoppedLog();
    std::vector<std::string> expected{
                                  "GET /v0/user/equipment/123", "GET /v0/user/equipment/lock/123",
                                  "GET /v2/user/hero/costume/123", "GET /v5/user/hero/123",
                                  "GET /v1/user/hero/slot/all/123/9", "GET /v0/user/hero/equipmentslot/123/12",
                                  "GET /v0/user/hero/slot/all/list/123", "GET /v0/user/hero/contents/slot/123/0",
                                  "GET /v0/user/hero/contents/slot/123/2"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(readsOf(lines), expected);
    // Hero 105's lapsed costume is the one change sent back; hero 106, whose costume is still
    // owned, causes none.
    EXPECT_EQ(countOf(lines, "POST /v0/user/hero/updateUserHeroCostume"), 1u);
    for (const std::string& line : lines) EXPECT_NE(line.find("useridx=123"), std::string::npos) << line;
}

// Covers both level-up requests, a refused one, and an evolution that also brings in the hero.
// Amounts are chosen so that the granted steps use up the gold exactly: 7 to 8 costs 700, and 8 to
// 11 costs 800 + 900 + 1000 = 2700, together 3400.
TEST_F(StartUpReadsTest, HeroGrowthTakesItsPathByCountAndRecruitsAHeroItEvolves) {
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.saveHero(kUser, {105, 7}));
    // The sample settings name no potion, so item 10001 is; levels 7 to 10 cost a potion each and
    // 3400 gold in all, which the player's account holds.
    sample.addFile("character_data_exp.json",
                   R"([{"level": 7, "count": 1, "gold": 700}, {"level": 8, "count": 1, "gold": 800},)"
                   R"( {"level": 9, "count": 1, "gold": 900}, {"level": 10, "count": 1, "gold": 1000},)"
                   R"( {"level": 11, "count": 1, "gold": 1100}, {"level": 12, "count": 1, "gold": 1200}])");
    ASSERT_TRUE(collection.setItem(kUser, {0, 10001, 10}));
    holdGold("growth", 3400);
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*store, kUser);
    start();
    UserInfo& user = UserInfo::getInstance();
    // No hero read runs in this test, so the client's level is set by hand to match the 7 saved in
    // the store. Hero 106 starts at level 0 and has no row in the store.
    user.getCharacter(105)->setLevel(7);
    user.getCharacter(106)->setLevel(0);

    ASSERT_TRUE(answered([](auto done) { Hero::updateHeroLevel(105, 1, done); }));
    EXPECT_EQ(user.getCharacter(105)->getLevel(), 8);
    ASSERT_TRUE(answered([](auto done) { Hero::updateHeroLevel(105, 3, done); }));
    EXPECT_EQ(user.getCharacter(105)->getLevel(), 11);
    // Each granted level-up reports the level reached, 8 and then 11, followed by the two screen
    // refreshes.
    EXPECT_EQ(calls, (std::vector<std::string>{"eventQuest 22 105 0 8", "topInfo", "fighterStats",
                                               "eventQuest 22 105 0 11", "topInfo", "fighterStats"}));
    calls.clear();
    // More level-ups than the rows and the gold allow: refused, nothing changes.
    ASSERT_TRUE(answered([](auto done) { Hero::updateHeroLevel(105, 7, done); }));
    EXPECT_EQ(user.getCharacter(105)->getLevel(), 11);
    // Checked before the evolution, so the offers found afterwards can only come from it and not
    // from the level-ups.
    EXPECT_TRUE(timed_offer_checks::openedBy(12).empty());
    ASSERT_TRUE(answered([](auto done) { Hero::updateHeroEvolve(106, done); }));
    // The evolution takes hero 106 from level 0 to level 1 along with its first evolution.
    EXPECT_EQ(user.getCharacter(106)->getLevel(), 1);
    EXPECT_EQ(user.getCharacter(106)->getEvolution(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"eventQuest 1 1 0 1", "internQuest 1 1 0 1", "topInfo"}));
    // The evolution opened the offers of both triggers its screen raises after it.
    EXPECT_EQ(timed_offer_checks::openedBy(12), std::vector<int>{9012});
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    calls.clear();
    // The store agrees with the client: the refused request moved neither past 11.
    EXPECT_EQ(collection.hero(kUser, 105)->level, 11);

    const std::vector<std::string> lines = stoppedLog();
    // A count of 1 goes out on its own route. The requests for 3 and for 7 levels share the other
    // one, and the refused one is counted too because it reached the server.
    EXPECT_EQ(countOf(lines, "POST /v0/user/hero/increaseHeroExpUsingMedicine"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v1/user/hero/increaseHeroManyLevelUp"), 2u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/hero/evolveHero"), 1u);
}

// Follows a team's equipment text from the worn pieces to the server and back. The same hero is
// saved twice with different pieces, once for content 3 and once for the guild arena, so a text
// landing in the wrong place would show.
TEST_F(StartUpReadsTest, SavedTeamTextsComeBackOnTheirTeamsAndTheContentChoiceSticks) {
    start();
    UserInfo& user = UserInfo::getInstance();
    // Puts the pieces in the client's bag; the loop below adds the same two to the store.
    holdPiece(1001, 11);
    holdPiece(2001, 12);
    // The server saves only pieces the player holds there too.
    CollectionStore collection(*store);
    for (auto [index, uniqueId] : {std::pair{1001, 11u}, std::pair{2001, 12u}}) {
        CollectionStore::Piece piece;
        piece.uniqueId = uniqueId;
        piece.index = index;
        ASSERT_TRUE(collection.addPiece(kUser, piece));
    }
    InfoUnit& hero = *user.getCharacter(105);
    hero.setEquipment(1, user.getEquip(11));
    // Content 3 now points at deck 2, which is why the save below writes its text to that team.
    // This sets the client's side only.
    user.setContentDeckIdx(3, 2);
    ASSERT_TRUE(answered([](auto done) {
        TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(3), done);
    }));
    // The text has an entry for each of the heroes 101, 105 and 106, with zeros for empty slots,
    // and not just for the one wearing something.
    const std::string worn = R"([{"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":101},)"
                             R"({"e1":11,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":105},)"
                             R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":106}])";
    EXPECT_EQ(user.getDeckInfoByIdx(2)->getEquipments(), worn);
    // The guild-arena save keeps its own text and changes no team.
    hero.setEquipment(2, user.getEquip(12));
    ASSERT_TRUE(answered([](auto done) {
        TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(12), done);
    }));
    EXPECT_EQ(user.getDeckInfoByIdx(2)->getEquipments(), worn);
    const std::string guild = user.getCvCEquipments();
    EXPECT_NE(guild.find(R"("e1":11,"e2":12)"), std::string::npos) << guild;

    // Reading the tower's team puts its text back on the heroes.
    hero.setEquipment(1, nullptr);
    hero.setEquipment(2, nullptr);
    // Saves the choice of deck 2 on the server, which the later reads of content 3 depend on.
    ASSERT_TRUE(answered([](auto done) { TeamList::updateContentDeckIdx(3, 2, done); }));
    ASSERT_TRUE(answered([](auto done) { TeamList::readUserSlotAll(3, done); }));
    EXPECT_EQ(hero.getEquipmentUniqueIndex(1), 11u);
    // Slot 2 stays empty because the team's text was saved before piece 12 was put on.
    EXPECT_EQ(hero.getEquipmentUniqueIndex(2), 0u);
    // The client's choice is set to a wrong value, so the 2 expected below can only have come from
    // the server.
    user.setContentDeckIdx(3, 0);
    ASSERT_TRUE(answered([](auto done) { TeamList::readContentDeckIdx(3, done); }));
    EXPECT_EQ(user.getContentDeckIdx(3), 2);

    const std::vector<std::string> lines = stoppedLog();
    // The two saves take different routes: content 3 uses the v1 one, the guild arena the v0 one.
    EXPECT_EQ(countOf(lines, "POST /v1/user/hero/updateUserHeroEquipmentSlot"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/hero/updateUserHeroEquipmentSlot"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v1/user/hero/slot/all/123/3"), 1u);
}

TEST_F(StartUpReadsTest, ARereadKeepsHeldPiecesPutsNewOnesFirstAndDropsTheRest) {
    // Three replies for the same path, each served once, so every read of the test sees the next
    // bag.
    fixtureRoutes(R"({"method": "GET", "path": "v0/user/equipment", "parameters": 1, "times": 1,
               "reply": "proto_userEquipmentList",
               "body": {"equipments": [{"index": 1001, "unique_id": 11, "grade": 2},
                                       {"index": 2001, "unique_id": 12, "grade": 2}]}},
              {"method": "GET", "path": "v0/user/equipment", "parameters": 1, "times": 1,
               "reply": "proto_userEquipmentList",
               "body": {"equipments": [{"index": 1001, "unique_id": 14, "grade": 1},
                                       {"index": 2001, "unique_id": 12, "grade": 9},
                                       {"index": 1001, "unique_id": 15, "grade": 1}]}},
              {"method": "GET", "path": "v0/user/equipment", "parameters": 1, "times": 1,
               "reply": "proto_userEquipmentList", "body": {"equipments": []}})");
    start();
    ASSERT_TRUE(answered(Equipment::readUserEquip));
    EXPECT_EQ(heldIds(), (std::vector<std::uint32_t>{11, 12}));
    ASSERT_TRUE(answered(Equipment::readUserEquip));
    // The reply lists 14, 12, 15. Piece 11 is missing from it and goes, the new 14 and 15 move to
    // the front in reply order, and 12 stays behind them.
    EXPECT_EQ(heldIds(), (std::vector<std::uint32_t>{14, 15, 12}));
    // A piece already held is not overwritten: the second reply gives grade 9, but the 2 from the
    // first read stands.
    EXPECT_EQ(UserInfo::getInstance().getEquip(12)->getGrade(), 2);
    ASSERT_TRUE(answered(Equipment::readUserEquip));
    // An empty list is a valid answer and clears the bag.
    EXPECT_TRUE(heldIds().empty());
}

TEST_F(StartUpReadsTest, AContentSlotTypeOutsideTheContentsIsIgnored) {
    // The reply names slot type 200 although content 2 is asked for, so the client has to cope
    // with an index it did not request.
    fixtureRoutes(R"({"method": "GET", "path": "v0/user/hero/contents/slot", "parameters": 2,
               "reply": "proto_userContentSlot", "body": {"slot_type": 200, "deck_index": 2}})");
    start();
    ASSERT_TRUE(answered([](auto done) { TeamList::readContentDeckIdx(2, done); }));
    // Content 2 is included: its choice stays 0 too, so the deck index from the reply is not
    // stored under the requested type either.
    for (int slotType = 0; slotType < UserInfo::kSlotTypes; ++slotType)
        EXPECT_EQ(UserInfo::getInstance().getContentDeckIdx(slotType), 0) << slotType;
}

}  // namespace
