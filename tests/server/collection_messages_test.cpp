/*
 * Sends collection messages through the client's packet managers and checks that the answers land
 * on the right objects. A test usually fills the store, starts the local server, sends a message
 * and compares the client's singletons, the recorded screen calls and reports, or the request log.
 * Where the server would not give the wanted answer by itself, `fixtureRoutes` scripts one before
 * the start; a route with `times` 1 serves one request, and the server's own answer follows after
 * it. Counts, costumes and portraits need a table record on the client, since they are kept on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "collection_store.h"
#include "data/characters/info_portrait.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "equipment_generated.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "server/collection_server_fixture.h"
#include "team_text_store.h"
#include "toolkit/language.h"

namespace {

using Equipment = PacketManager::Equipment;
using Hero = PacketManager::Hero;
using TeamList = PacketManager::TeamList;

class CollectionMessagesTest : public CollectionServerFixture {
protected:
    // Adds a bare table record, which the list takes over. From then on `UserInfo::getItem` finds
    // the item, and a count or lock has a place to go.
    static void giveItem(int index) {
        auto* item = new InfoItem();
        item->setIdx(index);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
};

TEST_F(CollectionMessagesTest, ItemCountsAndRecipeProgressLandOnTheirRecords) {
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.setItem(kUser, {3, 501, 12}));
    // No record of the table: nothing holds the count.
    ASSERT_TRUE(collection.setItem(kUser, {3, 502, 4}));
    ASSERT_TRUE(collection.setRecipe(kUser, 1001, 6));
    // Recipe 9999 has no record on the client, so the read has to pass over it and still deliver
    // the 6 of recipe 1001.
    ASSERT_TRUE(collection.setRecipe(kUser, 9999, 2));
    giveItem(501);
    auto* recipe = new InfoMaking();
    recipe->setResultIdx(1001);
    GameManager::getInstance().equipment().makingEquipList.adopt(recipe);
    start();
    ASSERT_TRUE(answered(Equipment::readUserItem));
    ASSERT_TRUE(answered(Equipment::readUserEquipmentExp));
    EXPECT_EQ(UserInfo::getInstance().getItemCount(501), 12u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(502), 0u);
    EXPECT_EQ(UserInfo::getInstance().getItem(502), nullptr);
    // The list took over the record, and this pointer still names the one that the reply was
    // written to.
    EXPECT_EQ(recipe->getDeliveredCoreCount(), 6);
    // Entries without a record are skipped silently; they are not reported as errors.
    EXPECT_TRUE(reports.empty());
}

TEST_F(CollectionMessagesTest, ChipLocksSetOnlyTheHeldChipsAndNeverClearOne) {
    // The scripted answer names one chip that is held and one that is not. It serves the first
    // read only, so the second one reaches the server itself.
    fixtureRoutes(R"({"method": "GET", "path": "v0/user/equipment/datachip/lock", "parameters": 1, "times": 1,
                      "reply": "proto_readUserDataChipLockReply", "body": {"items": [7001, 7009]}})");
    giveItem(7001);
    giveItem(7002);
    InfoItem* kept = UserInfo::getInstance().getItem(7002);
    ASSERT_NE(kept, nullptr);
    // 7002 is locked on the client and missing from both answers, so a handler that cleared
    // unlisted locks would be caught here.
    kept->setLock(true);
    start();
    // 7009 has no record: it is passed over.
    ASSERT_TRUE(answered(PacketManager::DataChip::readUserDataChipLock));
    EXPECT_TRUE(UserInfo::getInstance().getItem(7001)->getLock());
    EXPECT_TRUE(kept->getLock());
    // The server's own answer lists none; the locks stay.
    ASSERT_TRUE(answered(PacketManager::DataChip::readUserDataChipLock));
    EXPECT_TRUE(UserInfo::getInstance().getItem(7001)->getLock());
    EXPECT_TRUE(kept->getLock());
}

TEST_F(CollectionMessagesTest, AFailedRecipeReadChangesNoRecipeButIsToldAndCallsBack) {
    // The body carries a count of 9 beside the failing result. The recipe must stay at 0, which
    // shows that the result is looked at before the list is applied.
    fixtureRoutes(R"({"method": "GET", "path": "v1/user/equipment/readUserEquipmentExp", "parameters": 1,
                      "reply": "proto_userEquipmentExp",
                      "body": {"result": 3, "recipes": [{"output_index": 1001, "main_material_count": 9}]}})");
    auto* recipe = new InfoMaking();
    recipe->setResultIdx(1001);
    GameManager::getInstance().equipment().makingEquipList.adopt(recipe);
    start();
    ASSERT_TRUE(answered(Equipment::readUserEquipmentExp));
    EXPECT_EQ(recipe->getDeliveredCoreCount(), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"|Error 3"}));
}

TEST_F(CollectionMessagesTest, ACountThatDiffersReadsThePiecesAgainAndHandsOnTheirReply) {
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.addPiece(kUser, {11, 1001, 1, 1, 0, "", false, false, {}}));
    // Piece 12 has its second flag set and is left out of the list and of the count alike: two
    // pieces are stored, one is handed on.
    ASSERT_TRUE(collection.addPiece(kUser, {12, 2001, 1, 1, 0, "", false, true, {}}));
    start();
    // The reply is valid during the callback only: what it holds is read there.
    namespace proto = GameWeb::Document::Protocol::Definition;
    int piecesHanded = -1;
    int countHanded = -1;
    // The callback gets one of two reply types: the piece list when the counts differed and the
    // pieces were read again, otherwise the count reply. Nothing in the bytes is checked here to
    // tell them apart, so the caller has to say which one it expects.
    const auto countOnce = [&](bool readsAgain) {
        bool called = false;
        Equipment::readUserEquipmentCount([&](const char* reply) {
            if (readsAgain) {
                const auto* list = flatbuffers::GetRoot<proto::proto_userEquipmentList>(reply);
                // A reply without a list gives -1, which keeps it apart from an empty list with 0.
                piecesHanded = list->equipments() != nullptr ? static_cast<int>(list->equipments()->size()) : -1;
            } else {
                countHanded = flatbuffers::GetRoot<proto::proto_userEquipmentCount>(reply)->count();
            }
            called = true;
        });
        return support::pumpMainThreadUntil([&called] { return called; });
    };
    // The client holds no piece yet and the server counts one, so this read goes on to fetch the
    // list.
    ASSERT_TRUE(countOnce(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading", "inventory", "topInfo"}));
    EXPECT_EQ(piecesHanded, 1);
    // Now the player state holds what the server counts.
    calls.clear();
    ASSERT_TRUE(countOnce(false));
    EXPECT_EQ(countHanded, 1);
    EXPECT_TRUE(calls.empty());

    const std::vector<std::string> lines = stoppedLog();
    // Both calls ask for the count, but only the first one is followed by a read of the pieces.
    EXPECT_EQ(countOf(lines, "GET /v0/user/equipment/count/123"), 2u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/equipment/123"), 1u);
}

TEST_F(CollectionMessagesTest, AnOpenOptionRerollIsShownOnlyForAHeldPiece) {
    // The first answer names piece 11, which is held below, and the second names 77, which is not.
    // The third read gets the server's own answer.
    fixtureRoutes(R"({"method": "GET", "path": "v0/user/equipment/incompleteOption", "parameters": 1, "times": 1,
                      "reply": "proto_equipmentIncompleteOption",
                      "body": {"unique_id": 11, "kind": 7, "value": 2.5, "slot": 3}},
                     {"method": "GET", "path": "v0/user/equipment/incompleteOption", "parameters": 1, "times": 1,
                      "reply": "proto_equipmentIncompleteOption", "body": {"unique_id": 77, "kind": 7, "slot": 3}})");
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_1253", "Finish the option change"}});
    start();
    holdPiece(1001, 11);
    for (int read = 0; read < 3; ++read) ASSERT_TRUE(answered(Equipment::readEquipmentInCompleteOption));
    // One line for three reads. It holds the piece, the slot, the kind and the value in tenths, so
    // 2.5 is shown as 25.
    EXPECT_EQ(calls, (std::vector<std::string>{"reroll 11 3 7 25"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"Notice|Finish the option change"}));
}

TEST_F(CollectionMessagesTest, ARefusedConversionNamesTheTeamAndHeroThatWearThePiece) {
    // The first text lays out four parts: the state, the piece, the team and the hero.
    // "Used//Arena/" therefore has its second and fourth part empty.
    Language::SetTextTable(0, {{"common_2459", "%s/%s/%s/%s"}, {"common_2458", "Used"}, {"common_796", "Kept"},
                               {"common_251", "Arena"}, {"common_1738", "Guild"}, {"common_2670", "Team %d"}});
    // Decks 102 and 104 have fixed names and deck 1 shows the name set below. Deck 2 has none and
    // is shown by its number plus one, "Team 3"; deck 7 matches no team and becomes -1.
    const struct {
        int deck;
        const char* expected;
    } cases[] = {{102, "Used//Arena/"}, {104, "Used//Guild/"}, {1, "Used//Named/"},
                 {2, "Used//Team 3/"},  {7, "Used//Team -1/"}};
    // One route per case, each serving a single request, so the routes have to stand in the order
    // in which the loop below asks.
    std::string routes;
    for (const auto& c : cases) {
        if (!routes.empty()) routes += ",";
        routes += R"({"method": "GET", "path": "v1/user/hero/readUserHeroEquipmentSlotInfo", "parameters": 2,
                      "times": 1, "reply": "proto_heroEquipmentSlotInfo", "body": {"unique_id": 11, "deck_index": )" +
                  std::to_string(c.deck) + "}}";
    }
    fixtureRoutes(routes);
    start();
    UserInfo::getInstance().getDeckInfoByIdx(1)->setDeckName("Named");
    for (const auto& c : cases) {
        // Cleared first, because the wait ends on any report and would otherwise take the one of
        // the case before.
        reports.clear();
        Equipment::readDontConversionEquipmentInfo(true, 11);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); })) << c.deck;
        // The piece and hero the tables lack are named by nothing.
        EXPECT_EQ(reports, (std::vector<std::string>{std::string("|") + c.expected})) << c.deck;
    }
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v1/user/hero/readUserHeroEquipmentSlotInfo/123/11"), 5u);
}

TEST_F(CollectionMessagesTest, RentedCostumesAreCountedOnceHowEverOftenTheListIsRead) {
    CollectionStore collection(*store);
    giveCostume(7, 105);
    giveCostume(8, 106);
    giveCostume(9, 101);
    // Costume 7 is the one rented: it is not owned and has time left. Costume 8 counts as owned in
    // spite of its 50.
    ASSERT_TRUE(collection.setCostume(kUser, {7, 1, false, 300}));
    ASSERT_TRUE(collection.setCostume(kUser, {8, 2, true, 50}));
    // Neither owned nor with time left, so costume 9 must not appear in the rented list.
    ASSERT_TRUE(collection.setCostume(kUser, {9, 1, false, 0}));
    // A costume the tables lack.
    ASSERT_TRUE(collection.setCostume(kUser, {40, 1, false, 10}));
    start();
    ASSERT_TRUE(answered(Hero::readUserCostumeList));
    // The second read must not append costume 7 again: the list stays {7} and does not become {7,
    // 7}.
    ASSERT_TRUE(answered(Hero::readUserCostumeList));
    EXPECT_EQ(UserInfo::getInstance().costumes, (std::vector<int>{7}));
    const auto& costumes = GameManager::getInstance().characters();
    EXPECT_TRUE(costumes.GetCharacterCostume(8)->isExist());
    EXPECT_FALSE(costumes.GetCharacterCostume(7)->isExist());
    EXPECT_EQ(costumes.GetCharacterCostume(7)->getRemainTime(), 300);
}

TEST_F(CollectionMessagesTest, StarGradesAndPortraitsReachTheirRecords) {
    CollectionStore collection(*store);
    CollectionStore::Hero rated{105, 1};
    rated.star = 3.5f;
    ASSERT_TRUE(collection.saveHero(kUser, rated));
    CollectionStore::Hero capped{106, 1};
    capped.star = 2.0f;
    ASSERT_TRUE(collection.saveHero(kUser, capped));
    ASSERT_TRUE(collection.addPortrait(kUser, 4));
    ASSERT_TRUE(collection.addPortrait(kUser, 5));
    ASSERT_TRUE(collection.wearPortrait(kUser, 5, true));
    // Portrait 6 has a record but is not held by the player, so it has to stay closed after the
    // read.
    for (int id : {4, 5, 6}) {
        auto* portrait = new InfoPortrait();
        portrait->setIdx(id);
        GameManager::getInstance().characters().portraitList.adopt(portrait);
    }
    // With tribe 11 and the limit setting in place, the 2.0 stored for hero 106 arrives as 5.0,
    // while hero 105 keeps its 3.5 under the same setting.
    UserInfo::getInstance().getCharacter(106)->setTribe(11);
    GameManager::SetSettingValue(E_SETTING::GPA_LIMIT_TIME, 1.0f);
    start();
    ASSERT_TRUE(answered([](const PacketManager::ReplyCallback& callback) { Hero::readHeroStarAll(callback); }));
    ASSERT_TRUE(answered(Hero::readPortraitList));
    // The setting is global, so it is put back as soon as both reads are done.
    GameManager::SetSettingValue(E_SETTING::GPA_LIMIT_TIME, 0.0f);
    EXPECT_FLOAT_EQ(UserInfo::getInstance().getCharacter(105)->getGradePoint(), 3.5f);
    EXPECT_FLOAT_EQ(UserInfo::getInstance().getCharacter(106)->getGradePoint(), 5.0f);
    const auto& tables = GameManager::getInstance().characters();
    EXPECT_TRUE(tables.GetPortrait(4)->getIsOpen());
    EXPECT_TRUE(tables.GetPortrait(5)->getIsOpen());
    EXPECT_FALSE(tables.GetPortrait(6)->getIsOpen());
    EXPECT_EQ(UserInfo::getInstance().getPortraitIdx(), 5);
    // The worn portrait is kept in the shared player state and would carry over into the next
    // test.
    UserInfo::getInstance().setPortraitIdx(0);

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/hero/readHeroStarAll"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/emblem/readUserEmblemList/123"), 1u);
}

// The portrait messages name an index the client could forge: a gain takes only a portrait of the
// table, a wear only one the player holds; a refusal stores nothing.
TEST_F(CollectionMessagesTest, APortraitOutsideTheTableIsNotGainedAndOneNotHeldIsNotWorn) {
    // This is the server's table; the records that other tests adopt belong to the client. It has
    // to be written before the start.
    sample.addFile("portrait.json", R"([{"idx": 4}, {"idx": 5}])");
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.addPortrait(kUser, 4));
    start();
    // The messages go out with an empty callback, so there is no reply to wait for and the fixture
    // is settled after each.
    const auto sent = [this](const std::function<void()>& send) {
        send();
        return settle();
    };
    ASSERT_TRUE(sent([] { Hero::acquisitionPortrait(99, {}); }));
    // Portrait 5 is in the table but not held yet. The same message succeeds further down, once
    // the portrait has been gained, so the order of the calls is part of the test.
    ASSERT_TRUE(sent([] { Hero::updateUserPortrait(5, true, {}); }));
    EXPECT_EQ(collection.portraits(kUser), std::vector<std::int32_t>{4});
    EXPECT_EQ(collection.wornPortrait(kUser), 0);
    ASSERT_TRUE(sent([] { Hero::acquisitionPortrait(5, {}); }));
    ASSERT_TRUE(sent([] { Hero::updateUserPortrait(5, true, {}); }));
    EXPECT_EQ(collection.portraits(kUser), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(collection.wornPortrait(kUser), 5);
}

TEST_F(CollectionMessagesTest, AnotherPlayersHeroComesWithThePiecesItWearsInTheGuildArena) {
    constexpr std::uint32_t kOther = 456;
    CollectionStore collection(*store);
    CollectionStore::Hero theirs{105, 30};
    theirs.evolution = 4;
    theirs.supportSkill = 2;
    ASSERT_TRUE(collection.saveHero(kOther, theirs));
    ASSERT_TRUE(collection.addPiece(kOther, {21, 2001, 5, 2, 6, "", false, false, {{7, 1.5f}}}));
    // Piece 22 belongs to the other player but stands in no team text, so it must not arrive on
    // the hero: slot 1 stays 0.
    ASSERT_TRUE(collection.addPiece(kOther, {22, 1001, 1, 1, 0, "", false, false, {}}));
    // The text decides what is worn: `e2` puts piece 21 into equipment slot 2 of hero 105. It is
    // stored for the guild team, which is the one the read asks for.
    ASSERT_TRUE(TeamTextStore(*store).setText(kOther, "guild", 0, TeamTextStore::kEquipment,
                                              R"([{"e2":21,"idx":105}])"));
    // The stored hero carries only its own values; the client also gets a table record for 105,
    // which the list takes over.
    auto* table = new InfoUnit();
    CharacterTableValues values;
    values.idx = 105;
    table->setTableData(values);
    GameManager::getInstance().characters().characterList.adopt(table);
    start();
    InfoUnit* received = nullptr;
    bool called = false;
    Hero::readUnitDetailInfo(static_cast<int>(kOther), 105, [&](const std::string&, InfoUnit* hero) {
        // The pointer is kept beyond the callback, which works for this hero but not for a reply
        // body.
        received = hero;
        called = true;
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->getLevel(), 30);
    EXPECT_EQ(received->getEvolution(), 4);
    EXPECT_EQ(received->getSupportSkill(), 2);
    EXPECT_EQ(received->getEquipmentUniqueIndex(2), 21u);
    EXPECT_EQ(received->getEquipmentUniqueIndex(1), 0u);
    EXPECT_EQ(received->getEquipment(2)->getReinforceLevel(), 6);
    // The player's own pieces are not touched.
    EXPECT_TRUE(UserInfo::getInstance().getEquip().empty());
    // The hero handed to the callback is the caller's to give back, so it is released after the
    // last check that reads it.
    static_cast<platform::Ref*>(received)->release();

    const std::vector<std::string> lines = stoppedLog();
    // The path names the other player, the hero and slot type 12, the guild arena.
    EXPECT_EQ(countOf(lines, "GET /v4/user/hero/456/105/12"), 1u);
}

TEST_F(CollectionMessagesTest, TheParkAndTheTenHeroTeamReadTheirOwnPlaces) {
    // The scripted team names its first hero, the pet and the creature place; the remaining heroes
    // are left out and must read as 0. The space in the equipment text is there to show that it
    // arrives without it, as "[]".
    fixtureRoutes(R"({"method": "GET", "path": "v1/user/hero/slot/all", "parameters": 2, "times": 1,
                      "reply": "proto_userHeroSlotAll",
                      "body": {"teams": [{"deck_index": 101, "unit1": 105, "pet": 4, "zuvuvor": 6}],
                               "equipments": [{"deck_index": 101, "text": "[ ]"}]}})");
    CollectionStore collection(*store);
    // These members are stored for slot type 14, whose read is answered from the store because the
    // scripted route has been used up by then.
    for (int position = 1; position <= 5; ++position)
        ASSERT_TRUE(store->setTeamMember(kUser, {"slot", 14, "hero", position}, 2000 + position));
    start();
    UserInfo& user = UserInfo::getInstance();
    DeckInfo10Arena& arena = *user.getDeckInfo10Arena();
    // Fills the last five places with 305 to 309, so the zeros checked below prove that the read
    // cleared them.
    for (int slot = 5; slot < 10; ++slot) arena.setUnit(slot, 300 + slot);
    ASSERT_TRUE(answered([](auto done) { TeamList::readUserSlotAll(9, done); }));
    EXPECT_EQ(arena.getUnit(0), 105);
    for (int slot = 5; slot < 10; ++slot) EXPECT_EQ(arena.getUnit(slot), 0) << slot;
    EXPECT_EQ(arena.getPet(), 4);
    EXPECT_EQ(arena.getZuvuvor(), 6);
    EXPECT_EQ(arena.getEquipments(), "[]");
    // The arena team is shared state; pet and creature are emptied so that later tests do not find
    // them.
    arena.setPet(0);
    arena.setZuvuvor(0);

    ASSERT_TRUE(answered([](auto done) { TeamList::readUserSlotAll(14, done); }));
    // Park positions count from 1, unlike the arena slots above, which count from 0.
    for (int position = 1; position <= 5; ++position) EXPECT_EQ(user.getMonParkSlot(position), 2000 + position);
    EXPECT_EQ(user.getContentDeckIdx(14), 0);
}

TEST_F(CollectionMessagesTest, TeamTextsSavedAtOnceLandOnTheirTeamsAndTheRunningContentsTeamIsWorn) {
    using TeamEquipment = PacketManager::TeamEquipment;
    start();
    holdPiece(1001, 11);
    holdPiece(2001, 12);
    UserInfo& user = UserInfo::getInstance();
    // Ties content 3 to team 1. As 3 is also named as the running content below, the text of team
    // 1 is the one to be worn.
    user.setContentDeckIdx(3, 1);
    MessageScreens& screens = PacketManager::screens();
    screens.runningSlotType = [] { return 3; };
    // The key is the deck: 1 is a field team, 101 the ten-hero arena and 104 the guild team. Each
    // text must end up on its own team's object.
    const std::map<int, std::string> texts = {{1, R"([{"e2":12,"idx":106}])"},
                                              {101, R"([{"e1":11,"idx":101}])"},
                                              {104, R"([{"e1":11,"idx":105}])"}};
    ASSERT_TRUE(answered([&texts](auto done) { TeamEquipment::saveEquipmentAllDecks(texts, done); }));
    EXPECT_EQ(user.getDeckInfoByIdx(1)->getEquipments(), texts.at(1));
    EXPECT_EQ(user.getDeckInfo10Arena()->getEquipments(), texts.at(101));
    EXPECT_EQ(user.getCvCEquipments(), texts.at(104));
    EXPECT_EQ(user.getCharacter(106)->getEquipmentUniqueIndex(2), 12u);
    // The arena text gives piece 11 to hero 101, but that team is not running, so the text is
    // stored without being worn.
    EXPECT_EQ(user.getCharacter(101)->getEquipmentUniqueIndex(1), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"fighterStats"}));

    // The tutorial office shows no team: the text is worn, nothing is redrawn.
    for (const int fieldType : {9, 0}) {
        calls.clear();
        // The value is captured by copy because the screens keep the function after this round of
        // the loop has ended.
        screens.currentFieldType = [fieldType] { return fieldType; };
        ASSERT_TRUE(answered([](auto done) {
            // Slot type 12 reads the text saved for deck 104, which puts piece 11 on hero 105.
            TeamEquipment::readEquipmentSlot(static_cast<PacketManager::SlotType>(12), done);
        }));
        EXPECT_EQ(user.getCharacter(105)->getEquipmentUniqueIndex(1), 11u);
        EXPECT_EQ(calls, fieldType == 9 ? std::vector<std::string>{} : std::vector<std::string>{"equipmentScreens"});
    }
    EXPECT_EQ(PacketManager::getInstance()->getCurrentEquipmentSlot(), static_cast<PacketManager::SlotType>(12));
    // The read left 12 as the current equipment slot in a singleton, so it is set back for the
    // tests that follow.
    PacketManager::getInstance()->setCurrentEquipmentSlot(PacketManager::SlotType{});
}

}  // namespace
