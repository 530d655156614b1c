/*
 * Checks finding a piece of equipment in the player's team texts, taking it out of them and saving
 * the rewritten texts through a scripted server. The fixture puts known JSON arrays into the
 * shared UserInfo before each test and resets them afterwards. A lookup writes its answer into the
 * entry it is given, while a removal returns the changed texts keyed by team. Such a map is what a
 * save sends, and its texts reach UserInfo once the server accepts them.
 */
#include "features/crafting/check_equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/making_fixture.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "team_list_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using making_test::MakingTest;

// Each object is one unit, "idx", with the unique id of the piece in slot N under "eN". Piece 5001
// sits in decks 0 and 2, so finding its first holder and removing it from every holder give
// different answers.
constexpr const char* kDeck0 = R"([{"idx":11,"e1":5001,"lv":3},{"idx":0,"e1":5002}])";
constexpr const char* kDeck2 = R"([{"idx":12,"e1":5001}])";
// Piece 5003 lies under e4, while entryOf makes entries of slot type 1 by default, whose key is
// e1.
constexpr const char* kArena = R"([{"idx":13,"e4":5003}])";
constexpr const char* kSaveUrl = "http://game.test/v0/user/hero/updateUserHeroEquipmentSlotList";

class CheckEquipmentTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        UserInfo& user = UserInfo::getInstance();
        user.clearDeckInfos();
        user.getDeckInfoByIdx(0)->setEquipments(kDeck0);
        user.getDeckInfoByIdx(2)->setEquipments(kDeck2);
        user.getDeckInfo10Arena()->setEquipments(kArena);
        user.setCvCEquipments("");
        check = CheckEquipment::create();
        // Keeps the checker alive while the save test pumps the main thread; TearDown gives the
        // reference back.
        check->retain();
    }
    void TearDown() override {
        check->release();
        // UserInfo is a singleton that outlives the fixture, so texts left in it could be found by
        // later tests.
        UserInfo& user = UserInfo::getInstance();
        user.clearDeckInfos();
        user.getDeckInfo10Arena()->setEquipments("[]");
        user.setCvCEquipments("");
        MakingTest::TearDown();
    }

    // An entry for a piece of slot type 1 with that unique id.
    InfoEquipForMaking* entryOf(std::uint32_t uniqueId, int slotType = 1) {
        auto* piece = new InfoEquip();
        piece->setMainType(slotType);
        piece->setUniqueId(uniqueId);
        // The vector holds its own reference, so the release below gives up the one from new and
        // the piece lives as long as the fixture.
        pieces.pushBack(piece);
        piece->release();
        InfoEquipForMaking* entry = InfoEquipForMaking::create();
        entry->equip = piece;
        entries.pushBack(entry);
        return entry;
    }

    CheckEquipment* check = nullptr;
    platform::RefVector<InfoEquip> pieces;
    platform::RefVector<InfoEquipForMaking> entries;
};

TEST_F(CheckEquipmentTest, APieceIsFoundInTheFirstHolderAndTakenOutOfEveryTeam) {
    InfoEquipForMaking* first = entryOf(5001);
    check->checkUsingDeckIdx(first);
    EXPECT_EQ(first->slotType, 0);
    EXPECT_EQ(first->deckIdx, 0);
    EXPECT_EQ(first->unitIdx, 11);
    // The map carries the teams whose text changed, here 0 and 2; the arena team does not hold the
    // piece and is absent. The matching slot becomes 0, and other keys such as "lv" keep their
    // place.
    const CheckEquipment::UnequipMap both = check->unequipFromAllDeck(first);
    EXPECT_EQ(both, (CheckEquipment::UnequipMap{{0, R"([{"idx":11,"e1":0,"lv":3},{"idx":0,"e1":5002}])"},
                                                {2, R"([{"idx":12,"e1":0}])"}}));

    // Only under a hero entry: "idx" 0 holds nothing.
    InfoEquipForMaking* unheld = entryOf(5002);
    check->checkUsingDeckIdx(unheld);
    EXPECT_EQ(unheld->deckIdx, -1);
    EXPECT_EQ(unheld->unitIdx, -1);
    EXPECT_TRUE(check->unequipFromAllDeck(unheld).empty());

    // Under another kind's key: the one-piece forms miss it, the list form takes it out.
    InfoEquipForMaking* arena = entryOf(5003);
    check->checkUsingDeckIdx(arena);
    EXPECT_EQ(arena->deckIdx, -1);
    // The answer "x" means that the text held nothing to take out, which keeps it apart from a
    // rewritten text.
    EXPECT_EQ(check->unequipEquipment(kArena, arena), "x");
    platform::RefVector<InfoEquipForMaking> list;
    list.pushBack(arena);
    EXPECT_EQ(check->unequipAllEquipmentFromAllDeck(list),
              (CheckEquipment::UnequipMap{{101, R"([{"idx":13,"e4":0}])"}}));
}

TEST_F(CheckEquipmentTest, TheArenaAndGuildTeamsAreSearchedAfterTheDeckList) {
    UserInfo& user = UserInfo::getInstance();
    user.getDeckInfo10Arena()->setEquipments(R"([{"idx":21,"e2":7001},{"idx":23,"e1":5001}])");
    user.setCvCEquipments(R"([{"idx":22,"e3":7002}])");
    // Held in a deck of the list and in the arena deck: the list's deck is told.
    InfoEquipForMaking* both = entryOf(5001);
    check->checkUsingDeckIdx(both);
    EXPECT_EQ(both->slotType, 0);
    EXPECT_EQ(both->deckIdx, 0);
    EXPECT_EQ(both->unitIdx, 11);

    InfoEquipForMaking* arena = entryOf(7001, 2);
    check->checkUsingDeckIdx(arena);
    // The slot type tells the kind of team that holds the piece: 0 for the deck list, 9 for the
    // arena, 12 for the guild.
    EXPECT_EQ(arena->slotType, 9);
    EXPECT_EQ(arena->deckIdx, user.getDeckInfo10Arena()->getDeckIdx());
    EXPECT_EQ(arena->unitIdx, 21);

    InfoEquipForMaking* guild = entryOf(7002, 3);
    check->checkUsingDeckIdx(guild);
    EXPECT_EQ(guild->slotType, 12);
    EXPECT_EQ(guild->unitIdx, 22);
    EXPECT_NE(guild->deckIdx, -1);
    // In the map, key 104 is the guild team's text, as 101 is the arena's.
    EXPECT_EQ(check->unequipFromAllDeck(guild),
              (CheckEquipment::UnequipMap{{104, R"([{"idx":22,"e3":0}])"}}));

    // Slot type 7 has no key and is never found.
    InfoEquipForMaking* odd = entryOf(5001, 7);
    EXPECT_FALSE(check->isUsingInDeck(odd, kDeck0));
    EXPECT_EQ(check->unequipEquipment(kDeck0, odd), "x");
}

TEST_F(CheckEquipmentTest, TextsThatAreNotWholeNumberArraysAssignNothingAndRewriteToNothing) {
    InfoEquipForMaking* piece = entryOf(5001);
    platform::RefVector<InfoEquipForMaking> list;
    list.pushBack(piece);
    // Each text misses in its own way: ids as strings, a fraction, an object in place of the
    // array, broken or empty input, a negative, a boolean, elements that are not objects. The id
    // 4294972297 is 2^32 + 5001, so cutting it to 32 bits would wrongly match piece 5001.
    for (const char* text :
         {R"([{"idx":"11","e1":"5001"}])", R"([{"idx":11,"e1":5001.5}])", R"({"idx":11,"e1":5001})", "[", "",
          "[]", R"([{"idx":11,"e1":-5001}])", R"([{"idx":11,"e1":true}])", R"([{"idx":11,"e1":4294972297}])",
          R"([7, null, "a"])"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(check->isUsingInDeck(piece, text));
        // The entry is shared by the whole loop, so a unit assigned by one text would show for
        // that text and for those after it.
        EXPECT_EQ(piece->unitIdx, -1);
        EXPECT_EQ(check->unequipEquipment(text, piece), "x");
        EXPECT_EQ(check->unequipAllEquipment(text, list), "x");
    }
    // Ids are compared as unsigned 32-bit numbers.
    InfoEquipForMaking* high = entryOf(4294967295u);
    EXPECT_TRUE(check->isUsingInDeck(high, R"([{"idx":4294967295,"e1":4294967295}])"));
    // Nested values under unrelated keys come through the rewrite unchanged.
    EXPECT_EQ(check->unequipEquipment(R"([{"idx":1,"e1":4294967295,"x":{"a":[1,2]}}])", high),
              R"([{"idx":1,"e1":0,"x":{"a":[1,2]}}])");
    // A table record has unique id 0, which only an empty slot holds.
    InfoEquipForMaking* record = entryOf(0);
    platform::RefVector<InfoEquipForMaking> records;
    records.pushBack(record);
    const std::string empty = R"([{"idx":11,"e1":0,"e2":0}])";
    EXPECT_FALSE(check->isUsingInDeck(record, empty));
    EXPECT_EQ(check->unequipEquipment(empty, record), "x");
    EXPECT_EQ(check->unequipAllEquipment(empty, records), "x");
    // Twice in one text: one piece's rewrite takes the first, the list's both.
    const std::string twice = R"([{"idx":1,"e1":5001},{"idx":2,"e1":5001}])";
    EXPECT_EQ(check->unequipEquipment(twice, piece), R"([{"idx":1,"e1":0},{"idx":2,"e1":5001}])");
    EXPECT_EQ(check->unequipAllEquipment(twice, list), R"([{"idx":1,"e1":0},{"idx":2,"e1":0}])");
    EXPECT_TRUE(check->isUsingEquipment(5001, list));
    EXPECT_FALSE(check->isUsingEquipment(5002, list));
}

TEST_F(CheckEquipmentTest, SavingSendsEveryTextAndWritesThemBackOnlyOnSuccess) {
    openScene();
    struct Case {
        int result;
        bool saved;
    };
    // The refused save runs first, because an accepted one replaces the texts that the refused
    // case expects to find untouched.
    for (const Case& c : {Case{5, false}, Case{127, true}}) {
        SCOPED_TRACE(c.result);
        // Result 127 counts as success and 5 as a refusal, whose number ends up in the toast.
        transport->script(kSaveUrl, {200, support::finishedBuffer([&](auto& fbb) {
                                         return proto::Createproto_heroLayerSaveResult(fbb, c.result);
                                     }),
                                     ""});
        const std::size_t before = transport->transferCount();
        int completions = 0;
        check->saveEquipmentsData(
            {{0, "[]"}, {101, R"([{"idx":13,"e4":0}])"}},
            [&completions](const char* reply) { completions += reply != nullptr ? 1 : 0; });
        // The callback does not run on a refusal, so the end of the loading popup is what marks
        // the request as done in both cases.
        ASSERT_TRUE(
            support::pumpMainThreadUntil([&] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        ASSERT_EQ(transport->transferCount(), before + 1);
        // This copy must outlive body, which points into its bytes instead of owning them.
        const platform::HttpTransfer sentSave = sent().back();
        EXPECT_NE(sentSave.url.find("updateUserHeroEquipmentSlotList"), std::string::npos);
        const auto* body =
            flatbuffers::GetRoot<proto::proto_updateUserHeroLayerSlotList>(sentSave.body.data());
        ASSERT_NE(body->slots(), nullptr);
        ASSERT_EQ(body->slots()->size(), 2u);
        EXPECT_EQ(body->slots()->Get(0)->deck_index(), 0u);
        EXPECT_EQ(body->slots()->Get(0)->text()->str(), "[]");
        EXPECT_EQ(body->slots()->Get(1)->deck_index(), 101u);
        UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ(completions, c.saved ? 1 : 0);
        EXPECT_EQ(user.getDeckInfoByIdx(0)->getEquipments(), c.saved ? "[]" : kDeck0);
        EXPECT_EQ(user.getDeckInfo10Arena()->getEquipments(), c.saved ? R"([{"idx":13,"e4":0}])" : kArena);
        if (!c.saved) {
            EXPECT_EQ(toastText(), "error 5");
        }
    }
    // An empty map still goes to the server.
    const std::size_t before = transport->transferCount();
    bool done = false;
    check->saveEquipmentsData({}, [&done](const char*) { done = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return done; }));
    EXPECT_EQ(transport->transferCount(), before + 1);
}

}  // namespace
