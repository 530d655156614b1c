/*
 * Checks the guild arena messages: replies built with FlatBuffers are scripted through `answer`, a
 * message is sent through `handled`, and the teams, formations, passives and request bodies that
 * result are compared. The reads hand their callback a map from team to slot to hero, and the
 * receiver then owns those heroes, so each test either releases them or parks them in a fixture
 * member for TearDown. Formations, by contrast, go straight into the `UserInfo` singleton, with
 * `true` for the own side and `false` for the opponent's. The last test checks byte offsets and
 * sizes of the wire structs without sending anything.
 */
#include "net/messages/packet_manager_guild_arena.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "guild_generated.h"
#include "net/messages/guild_message_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using GuildArena = PacketManager::GuildArena;
using TeamsMap = GuildArena::TeamsMap;

// Fills boards of 49 cells, team after team, with slot 3 on cell 20 and 0 elsewhere. Entry 68
// gives team 68 / 49 + 1 = 2 and cell 68 % 49 + 1 = 20, so slot 3. Three whole boards take 3 * 49
// = 147 entries; with 146, cell 49 of team 3 is missing.
std::vector<proto::proto_arenaGuildBorad> boardsOf(std::size_t count) {
    std::vector<proto::proto_arenaGuildBorad> boards;
    for (std::size_t n = 0; n < count; ++n) {
        const auto team = static_cast<std::uint32_t>(n / 49 + 1);
        const auto cell = static_cast<std::uint32_t>(n % 49 + 1);
        boards.emplace_back(team, cell, cell == 20 ? 3u : 0u);
    }
    return boards;
}

class GuildArenaMessagesTest : public GuildMessageFixture {
protected:
    void SetUp() override {
        GuildMessageFixture::SetUp();
        // The formation a login lays: slots 1 to 10 on cells 1 to 10 of every team, on both sides.
        UserInfo::getInstance().setDefaultCompanyArenaLocations();
        CharacterTables& characters = GameManager::getInstance().characters();
        // These two are the known characters. The matching reply also names 999, which has no row
        // and so gives no hero.
        for (const int idx : {101, 102}) {
            auto* hero = new InfoUnit();
            hero->setIdx(idx);
            characters.characterList.adopt(hero);
        }
        // Costume 11 belongs to hero 101. A hero's costume level is looked up from the reply's
        // costume list, which also names a costume 99 that has no row here.
        auto* costume = new InfoCostume();
        costume->setIdx(11);
        costume->setCharacterId(101);
        characters.costumeList.adopt(costume);
        EquipmentTables& equipment = GameManager::getInstance().equipment();
        // The main type is the equipment slot a piece ends up in: 1010101 goes to slot 1 and
        // 2001102 to slot 5. Piece 5555555 of the matching reply is left out on purpose.
        for (const auto& [idx, kind] : {std::pair{1010101, 1}, std::pair{2001102, 5}}) {
            auto* piece = new InfoEquip();
            piece->setIndex(idx);
            piece->setMainType(kind);
            equipment.equipList.adopt(piece);
        }
    }
    // Heroes that a test has kept are released here, also when a failed ASSERT ended the test
    // early. This comes before the base teardown.
    void TearDown() override {
        GuildArena::releaseTeams(kept);
        GuildArena::releaseTeams(keptOpponent);
        GuildMessageFixture::TearDown();
    }

    // Gives null both when the team or slot is missing and when the slot is there but holds no
    // hero. A test that has to tell these apart also checks the map with `contains`.
    static InfoUnit* at(const TeamsMap& teams, int team, int slot) {
        const auto side = teams.find(team);
        if (side == teams.end()) return nullptr;
        const auto unit = side->second.find(slot);
        return unit != side->second.end() ? unit->second : nullptr;
    }

    // Scripts the own-team reply. A slot reads team, slot, owner, value, and its hero is the unit
    // table with the same owner and value: {1, 1, 123, 7} finds hero 101 and {4, 1, 200, 9} finds
    // hero 102. No unit has owner 123 with value 8, so slot 2 of team 1 stays without a hero.
    void answerMySlots(const std::vector<proto::proto_arenaGuildBorad>& boards) {
        answer("GET", "/v2/user/arenaGuild/readArenaGuildMySlot/123",
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   const std::vector<proto::proto_arenaGuildSlot_v1> slots{
                       {1, 1, 123, 7}, {1, 2, 123, 8}, {4, 1, 200, 9}};
                   std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnit>> units;
                   const proto::proto_arenaGuildHero first(101, 30, 4, 5, 0, 0, false);
                   const proto::proto_arenaGuildHero second(102, 12, 1, 1, 0, 0, false);
                   units.push_back(proto::Createproto_arenaGuildUnit(fbb, 123, 7, &first));
                   units.push_back(proto::Createproto_arenaGuildUnit(fbb, 200, 9, &second));
                   // FlatBuffers allows no vector to be built while a table is open, so all three
                   // are written before the reply builder starts.
                   const auto slotList = fbb.CreateVectorOfStructs(slots);
                   const auto boardList = fbb.CreateVectorOfStructs(boards);
                   const auto unitList = fbb.CreateVector(units);
                   proto::proto_readArenaGuildMySlotReplyBuilder reply(fbb);
                   reply.add_slots(slotList);
                   reply.add_locations(boardList);
                   reply.add_units(unitList);
                   return reply.Finish();
               });
    }

    // An own hero of 101 with both pieces and an unknown one, an unknown character, and the
    // opponent's 101 under another owner.
    void answerMatching(std::uint8_t result) {
        answer(
            "POST", "/v3/user/arenaGuild/arenaGuildMatchingInfo", [&](flatbuffers::FlatBufferBuilder& fbb) {
                // Makes the equipment list: one piece with options and valid socket text, one with
                // socket text that does not parse, and one with an unknown index. It is called as
                // an argument, so the list is complete before the unit table that holds it is
                // begun.
                const auto piecesOf = [&fbb] {
                    const std::vector<proto::proto_equipmentOption> options{{3, 0.5f}, {0, 1.0f}, {4, 0.25f}};
                    return fbb.CreateVector(std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>>{
                        proto::Createproto_userEquipmentInfoDirect(fbb, 2001102, 77, 6, 7, &options, 2,
                                                                   R"({"socket1":4,"socket2":9})"),
                        proto::Createproto_userEquipmentInfoDirect(fbb, 1010101, 78, 3, 4, nullptr, 1,
                                                                   "{not json"),
                        proto::Createproto_userEquipmentInfoDirect(fbb, 5555555, 79, 3, 4)});
                };
                // The tests read these values back in order as index 101, level 30, evolution 6,
                // an unchecked 0, reinforce 3, costume 11, the legend flag and the legend-unlocked
                // flag.
                const proto::proto_arenaGuildHeroDetail known(101, 30, 6, 0, 3, 11, false, true);
                const proto::proto_arenaGuildHeroDetail unknown(999, 1, 1, 0, 1, 0, false, false);
                const proto::proto_arenaGuildHeroDetail other(102, 9, 1, 0, 1, 0, false, false);
                // The matching takes the last table of an owner and value.
                const std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnitDetail>> ownUnits{
                    proto::Createproto_arenaGuildUnitDetail(fbb, 123, 7, &other),
                    proto::Createproto_arenaGuildUnitDetail(fbb, 123, 7, &known, piecesOf()),
                    proto::Createproto_arenaGuildUnitDetail(fbb, 123, 8, &unknown),
                    proto::Createproto_arenaGuildUnitDetail(fbb, 123, 9, &other)};
                // Uses the same hero values as the own side but owner 300 and no pieces, so a
                // mix-up of the two sides would show in the owner or the equipment.
                const std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnitDetail>> opponentUnits{
                    proto::Createproto_arenaGuildUnitDetail(fbb, 300, 5, &known)};
                const std::vector<proto::proto_arenaGuildSlot_v1> ownSlots{
                    {1, 1, 123, 7}, {1, 2, 123, 8}, {2, 1, 123, 9}};
                const std::vector<proto::proto_arenaGuildSlot_v1> opponentSlots{{1, 1, 300, 5}};
                // An entry reads owner, costume, level. The own hero gets level 3 from {123, 11,
                // 3}. The opponent's list names owner 123 and not 300, so its level 4 must reach
                // nobody.
                const std::vector<proto::proto_arenaGuildCostume> ownCostumes{{123, 11, 3}, {123, 99, 8}};
                const std::vector<proto::proto_arenaGuildCostume> opponentCostumes{{123, 11, 4}};
                const std::vector<proto::proto_guildPassive> ownPassives{{105, 2}};
                const std::vector<proto::proto_guildPassive> opponentPassives{{301, 1}, {302, 5}};
                // The own side sends three whole boards and the opponent none, so one reply covers
                // both a formation that is taken over and one that falls back to the default.
                const std::vector<proto::proto_arenaGuildBorad> ownBoards = boardsOf(147);
                const std::vector<proto::proto_arenaGuildBorad> noBoards;
                // The opponent's five lists come before the own five, each in the order slots,
                // boards, units, passives, costumes. Both groups have the same types, so swapping
                // them would still compile.
                return proto::Createproto_arenaGuildMatchingInfoReplyDirect(
                    fbb, result, 88, "Foes", 1, 2, 3, 4, 5, &opponentSlots, &noBoards, &opponentUnits,
                    &opponentPassives, &opponentCostumes, &ownSlots, &ownBoards, &ownUnits, &ownPassives,
                    &ownCostumes);
            });
    }

    // Teams moved out of a callback stay here so that TearDown can release their heroes. A test
    // that fills the map more than once has to release and clear it in between.
    TeamsMap kept;
    TeamsMap keptOpponent;
};

TEST_F(GuildArenaMessagesTest, TheOwnTeamsReadMapsSlotsToNewHeroesAndListsEveryUnitTable) {
    answerMySlots({});
    platform::RefVector<InfoUnit> units;
    EXPECT_EQ(handled([&](auto done) {
                  GuildArena::readGuildArenaMyInfo(
                      [&, done](const char* reply, TeamsMap teams, platform::RefVector<InfoUnit> list) {
                          kept = std::move(teams);
                          units = std::move(list);
                          done(reply);
                      });
              }),
              1);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"GET /v2/user/arenaGuild/readArenaGuildMySlot/123"}));
    // Teams 1 to 3 exist even with no slots in them, and the slot for team 4 adds a fourth.
    ASSERT_EQ(kept.size(), 4u);
    const InfoUnit* first = at(kept, 1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getIdx(), 101);
    EXPECT_EQ(first->getLevel(), 30);
    EXPECT_EQ(first->getEvolution(), 4);
    EXPECT_EQ(first->getReinforce(), 5);
    EXPECT_EQ(first->getUserIdxForCvC(), 123);
    EXPECT_FLOAT_EQ(first->getTempValue(), 7.0f);
    // The map holds the hero's one reference, so releasing the teams is enough to free it.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // The slot is kept with a null hero, not dropped, when no unit table matches it.
    EXPECT_TRUE(kept.at(1).contains(2));
    EXPECT_EQ(at(kept, 1, 2), nullptr);
    ASSERT_NE(at(kept, 4, 1), nullptr);
    EXPECT_EQ(at(kept, 4, 1)->getIdx(), 102);
    EXPECT_TRUE(kept.at(2).empty());
    EXPECT_TRUE(kept.at(3).empty());
    // The list has one hero per unit table, whoever owns it, and these are objects of their own,
    // separate from those in the map.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NE(units.at(0), first);
    EXPECT_EQ(units.at(1)->getUserIdxForCvC(), 200);
}

// With 146 entries the reply is one short and every team gets the default formation: slot 5 on
// cell 5 and nothing on cell 20. With 147 the reply is used: slot 3 on cell 20, and cells 5 and 10
// emptied.
TEST_F(GuildArenaMessagesTest, AFormationShortOfThreeWholeBoardsGivesTheDefaultOne) {
    const struct {
        std::size_t entries;
        int cellTwenty;
        int cellFive;
    } cases[] = {{146, 0, 5}, {147, 3, 0}};
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        // Slot 9 is put on both cells first. Neither outcome leaves a 9 there, so a formation that
        // was not rewritten fails in both cases.
        for (int team = 1; team <= 3; ++team) {
            user.setCompanyArenaLocation(true, team, 20, 9);
            user.setCompanyArenaLocation(true, team, 5, 9);
        }
        answerMySlots(boardsOf(c.entries));
        handled([](auto done) {
            GuildArena::readGuildArenaMyInfo(
                [done](const char* reply, TeamsMap teams, platform::RefVector<InfoUnit>) {
                    // This test looks at the formation alone, so the heroes it was handed are
                    // released on the spot.
                    GuildArena::releaseTeams(teams);
                    done(reply);
                });
        });
        for (int team = 1; team <= 3; ++team) {
            EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, team, 20).slot, c.cellTwenty);
            EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, team, 5).slot, c.cellFive);
            EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, team, 49).slot, 0);
        }
        EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, 1, 10).slot, c.entries == 146 ? 10 : 0);
    }
}

// The reply has 147 + 3 = 150 entries, so more than three boards still count as whole. Cell 50,
// cell 0 and team 4 lie outside the boards and are dropped one by one, while the valid entries are
// applied.
TEST_F(GuildArenaMessagesTest, AWholeFormationSkipsEntriesOffTheThreeBoards) {
    std::vector<proto::proto_arenaGuildBorad> boards = boardsOf(147);
    boards.emplace_back(1, 50, 5);
    boards.emplace_back(1, 0, 6);
    boards.emplace_back(4, 1, 7);
    answerMySlots(boards);
    handled([](auto done) {
        GuildArena::readGuildArenaMyInfo([done](const char* reply, TeamsMap teams, platform::RefVector<InfoUnit>) {
            GuildArena::releaseTeams(teams);
            done(reply);
        });
    });
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, 1, 20).slot, 3);
    // A slot on no cell of the board stays unplaced, so the formation screen still places it.
    for (const int slot : {5, 6}) EXPECT_EQ(user.getCompanyArenaLocationInSlot(true, 1, slot).location, -1) << slot;
    EXPECT_TRUE(user.getCompanyArenaLocationList(true, 4).empty());
}

// With an empty callback nobody receives the heroes, so the message has to release them itself.
// `done` is not passed on, hence the 0; the real check is that the table's hero 101 ends with the
// reference count it began with.
TEST_F(GuildArenaMessagesTest, WithoutACallbackTheBuiltHeroesAreReleased) {
    answerMySlots({});
    auto* watched = GameManager::getInstance().characters().GetCharacterInfo(101);
    const unsigned before = watched->getReferenceCount();
    EXPECT_EQ(handled([](auto) { GuildArena::readGuildArenaMyInfo({}); }), 0);
    EXPECT_EQ(watched->getReferenceCount(), before);
}

TEST_F(GuildArenaMessagesTest, TheMatchingFitsPiecesCostumeLevelsFormationsAndPassives) {
    joinGuild(55, 1);
    // An old passive is planted on the opponent's guild. The list has 2 entries afterwards, both
    // from the reply, so the matching replaces passives and does not append them.
    UserInfo::getInstance().getAnotherGuildInfo()->addGuildPassive(9, 9);
    answerMatching(0);
    EXPECT_EQ(handled([&](auto done) {
                  GuildArena::readGuildArenaMatchingInfo(
                      [&, done](const char* reply, TeamsMap own, TeamsMap opponent) {
                          kept = std::move(own);
                          keptOpponent = std::move(opponent);
                          done(reply);
                      });
              }),
              1);
    // The request carries the index of the guild joined above.
    EXPECT_EQ(sentBody<proto::proto_arenaGuildMatchingInfo>(0).guild_index(), 55u);
    InfoUnit* hero = at(kept, 1, 1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getEvolution(), 6);
    EXPECT_EQ(hero->getReinforce(), 3);
    EXPECT_EQ(hero->getCostumeIdx(), 11);
    EXPECT_TRUE(hero->getLegendUnlocked());
    EXPECT_EQ(hero->getCostumeLv(), 3);
    const InfoEquip* relic = hero->getEquipment(5);
    ASSERT_NE(relic, nullptr);
    // The two pieces do not get their rare level alike. The weapon's 4 is the fourth number of its
    // reply row, but the relic's fourth number is 7 and its level comes out as 1.
    EXPECT_EQ(relic->getRareLevel(), 1);
    EXPECT_EQ(relic->getUniqueId(), 77u);
    EXPECT_EQ(relic->getSocket1(), 4);
    EXPECT_EQ(relic->getSocket2(), 9);
    // An option of kind 0 is not stored: the next one takes its slot.
    EXPECT_EQ((std::vector<int>{relic->getOptionKind(0), relic->getOptionKind(1), relic->getOptionKind(2)}),
              (std::vector<int>{3, 4, 0}));
    // Socket text that cannot be parsed costs the piece its socket values, not its place: it is
    // still worn, with both sockets at 0.
    const InfoEquip* weapon = hero->getEquipment(1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getRareLevel(), 4);
    EXPECT_EQ(weapon->getSocket1(), 0);
    EXPECT_EQ(weapon->getSocket2(), 0);
    // The piece with the unknown index lands in no slot, and the two known ones fill just their
    // own.
    for (const int slot : {2, 3, 4, 6}) EXPECT_EQ(hero->getEquipment(slot), nullptr) << slot;
    // Character 999 has no row, so its slot stays empty while the other slots are still filled.
    EXPECT_EQ(at(kept, 1, 2), nullptr);
    // Hero 102 wears no costume, and the costume level is then 1.
    ASSERT_NE(at(kept, 2, 1), nullptr);
    EXPECT_EQ(at(kept, 2, 1)->getCostumeLv(), 1);
    // The opponent's costume names the own player: the opponent's hero keeps level 1.
    ASSERT_NE(at(keptOpponent, 1, 1), nullptr);
    EXPECT_EQ(at(keptOpponent, 1, 1)->getCostumeLv(), 1);
    EXPECT_EQ(at(keptOpponent, 1, 1)->getUserIdxForCvC(), 300);

    UserInfo& user = UserInfo::getInstance();
    // The own formation comes from the reply, with slot 3 on cell 20. The opponent's reply had no
    // boards, so its team 2 has the default slot 7 on cell 7.
    EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, 1, 20).slot, 3);
    EXPECT_EQ(user.getCompanyArenaLocationInIndex(false, 2, 7).slot, 7);
    EXPECT_EQ(at(keptOpponent, 1, 1)->getSlot(), 1);
    ASSERT_EQ(user.getGuildInfo()->getGuildPassive().size(), 1u);
    EXPECT_EQ(user.getGuildInfo()->getGuildPassive()[0].getPassive(), 105);
    ASSERT_EQ(user.getAnotherGuildInfo()->getGuildPassive().size(), 2u);
    EXPECT_EQ(user.getAnotherGuildInfo()->getGuildPassive()[1].getLevel(), 5);
}

// Both tables get a hero 101, told apart by rid: 1 in the ordinary table, 2 in the legend one. The
// rid of the built hero therefore shows which record it was copied from, for the short struct of
// the own-team read and the detailed one of the matching.
TEST_F(GuildArenaMessagesTest, ALegendHeroIsCopiedFromTheLegendRecordInBothLayouts) {
    joinGuild(55, 1);
    CharacterTables& characters = GameManager::getInstance().characters();
    characters.GetCharacterInfo(101)->setRid(1);
    auto* legendRecord = new InfoUnit();
    legendRecord->setIdx(101);
    legendRecord->setRid(2);
    characters.legendCharacterList.adopt(legendRecord);
    const struct {
        bool legend;
        int rid;
    } cases[] = {{false, 1}, {true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legend);
        const std::vector<proto::proto_arenaGuildSlot_v1> slots{{1, 1, 123, 7}};
        answer("GET", "/v2/user/arenaGuild/readArenaGuildMySlot/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            const proto::proto_arenaGuildHero hero(101, 30, 4, 5, 0, 0, c.legend);
            const std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnit>> units{
                proto::Createproto_arenaGuildUnit(fbb, 123, 7, &hero)};
            return proto::Createproto_readArenaGuildMySlotReplyDirect(fbb, 0, 0, &slots, nullptr, &units);
        });
        answer("POST", "/v3/user/arenaGuild/arenaGuildMatchingInfo", [&](flatbuffers::FlatBufferBuilder& fbb) {
            const proto::proto_arenaGuildHeroDetail hero(101, 30, 6, 0, 3, 11, c.legend, false);
            const std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnitDetail>> units{
                proto::Createproto_arenaGuildUnitDetail(fbb, 123, 7, &hero)};
            // The five nulls are the opponent's lists; the own slots and units follow, with the
            // boards between them left out.
            return proto::Createproto_arenaGuildMatchingInfoReplyDirect(
                fbb, 0, 88, "Foes", 1, 2, 3, 4, 5, nullptr, nullptr, nullptr, nullptr, nullptr, &slots, nullptr,
                &units);
        });
        EXPECT_EQ(handled([&](auto done) {
                      GuildArena::readGuildArenaMyInfo(
                          [&, done](const char* reply, TeamsMap teams, platform::RefVector<InfoUnit>) {
                              kept = std::move(teams);
                              done(reply);
                          });
                  }),
                  1);
        ASSERT_NE(at(kept, 1, 1), nullptr);
        EXPECT_EQ(at(kept, 1, 1)->getRid(), c.rid);
        GuildArena::releaseTeams(kept);
        // Emptied after the release so that neither the next message nor TearDown finds a hero
        // that was already let go.
        kept.clear();

        EXPECT_EQ(handled([&](auto done) {
                      GuildArena::readGuildArenaMatchingInfo(
                          [&, done](const char* reply, TeamsMap own, TeamsMap opponent) {
                              kept = std::move(own);
                              // The opponent's teams are not examined here, but they still have to
                              // be released by whoever receives them.
                              GuildArena::releaseTeams(opponent);
                              done(reply);
                          });
                  }),
                  1);
        const InfoUnit* matched = at(kept, 1, 1);
        ASSERT_NE(matched, nullptr);
        EXPECT_EQ(matched->getRid(), c.rid);
        // The legend record carries no form of its own: the matching selects it.
        EXPECT_EQ(matched->getLegend(), c.legend);
        GuildArena::releaseTeams(kept);
        kept.clear();
    }
}

// Result 30 also closes the deck editor, 14 gives a notice only, and 99 hides the loading popup
// without any message.
TEST_F(GuildArenaMessagesTest, AFailedMatchingHidesTheLoadingPopupAndNeverCallsBack) {
    joinGuild(55, 1);
    const struct {
        std::uint8_t result;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
    } cases[] = {
        {30, {"hideLoading", "hideDeckEditor"}, {"Notice|No team"}},
        {14, {"hideLoading"}, {"Notice|No opponent"}},
        {99, {"hideLoading"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        calls.clear();
        reports.clear();
        // The failing reply still carries complete teams and passives. The guild's passive list
        // must stay empty all the same, so nothing of it may be stored once the result is not 0.
        answerMatching(c.result);
        EXPECT_EQ(handled([](auto done) {
                      GuildArena::readGuildArenaMatchingInfo(
                          [done](const char* reply, TeamsMap, TeamsMap) { done(reply); });
                  }),
                  0);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
        EXPECT_TRUE(UserInfo::getInstance().getGuildInfo()->getGuildPassive().empty());
    }
}

// The changes cover a cell given another slot, a cell emptied, a new cell beyond the default ten,
// and one on the opponent's side that must not be sent. Result 3 fails and leaves the callback
// uncalled; result 0 calls it once.
TEST_F(GuildArenaMessagesTest, TheFormationUploadSendsTheOwnBoardsAndCallsBackOnlyOnSuccess) {
    joinGuild(55, 1);
    UserInfo& user = UserInfo::getInstance();
    user.setCompanyArenaLocation(true, 2, 8, 1);
    user.setCompanyArenaLocation(true, 1, 3, 0);
    user.setCompanyArenaLocation(true, 1, 20, 3);
    user.setCompanyArenaLocation(false, 1, 4, 9);
    const struct {
        std::uint8_t result;
        int called;
    } cases[] = {{3, 0}, {0, 1}};
    for (const auto& c : cases) {
        answer("POST", "/v0/user/arenaGuild/updateGuildArenaBoardList",
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_updateGuildArenaBoardListReply(fbb, c.result);
               });
        EXPECT_EQ(handled([](auto done) { GuildArena::updateGuildArenaLocation(done); }), c.called);
    }
    const auto& body = sentBody<proto::proto_updateGuildArenaBoardList>(0);
    EXPECT_EQ(body.guild_index(), 55u);
    std::vector<std::vector<std::uint32_t>> sentBoards;
    for (const proto::proto_arenaGuildBorad* board : *body.boards())
        sentBoards.push_back({board->team(), board->cell(), board->slot()});
    // Every team's cells in the store's order, the changed ones as changed; nothing of the opponent's.
    std::vector<std::vector<std::uint32_t>> expected;
    // Ten cells for each team plus cell 20 of team 1 make 31 entries. An emptied cell is still
    // sent, with slot 0. In team 2 slot 1 is sent for both cell 1 and cell 8, because setting a
    // cell does not clear the one the slot was on before.
    for (std::uint32_t team = 1; team <= 3; ++team) {
        for (std::uint32_t cell = 1; cell <= 10; ++cell) {
            const bool emptied = team == 1 && cell == 3;
            expected.push_back({team, cell, team == 2 && cell == 8 ? 1u : emptied ? 0u : cell});
        }
        if (team == 1) expected.push_back({1, 20, 3});
    }
    EXPECT_EQ(sentBoards, expected);
}

TEST_F(GuildArenaMessagesTest, TheRankAndRoundMessagesCarryTheirValues) {
    joinGuild(55, 1);
    // The path ends in the guild's index and then the user's. The 4 in this reply is the value
    // that has to arrive in `guildArenaValue`.
    answer("GET", "/v0/user/arenaGuild/readArenaGuildGradeRankList/55/123",
           [](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readArenaGuildGradeRankListReply(fbb, 0, 0, 0, 4);
           });
    answer("POST", "/v0/user/arenaGuild/FinishRoundRandomBuffGuildArenaInfo",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    answer("GET", "/v2/user/arenaGuild/readArenaGuildSlot/31/0", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readArenaGuildSlotReply(fbb);
    });
    EXPECT_EQ(handled([](auto done) { GuildArena::readGuildArenaRank(done); }), 1);
    // The plays made today, which the team editor counts against the free and extra plays.
    EXPECT_EQ(UserInfo::getInstance().guildArenaValue, 4);
    // The three numbers differ, so a request that swapped the guild, the opponent and the round
    // would be noticed.
    EXPECT_EQ(handled([](auto done) { GuildArena::finishRoundGuildArena(55, 88, 2, done); }), 1);
    EXPECT_EQ(handled([&](auto done) {
                  GuildArena::readGuildArenaOtherInfo(31, 0, [&, done](const char* reply, TeamsMap teams) {
                      kept = std::move(teams);
                      done(reply);
                  });
              }),
              1);
    // The reply has no slots at all, and the three teams are still there, each ready to be looked
    // up.
    EXPECT_EQ(kept.size(), 3u);
    const auto& round = sentBody<proto::proto_finishRoundRandomBuffGuildArenaInfo>(2);
    EXPECT_EQ((std::vector<std::uint32_t>{round.guild_index(), round.opponent(), round.round()}),
              (std::vector<std::uint32_t>{55, 88, 2}));
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{"GET /v0/user/arenaGuild/readArenaGuildGradeRankList/55/123",
                                        "POST /v0/user/arenaGuild/FinishRoundRandomBuffGuildArenaInfo",
                                        "GET /v2/user/arenaGuild/readArenaGuildSlot/31/0"}));
}

// FlatBuffers structs have fixed offsets and no field table, so a field added or moved would make
// the two ends read different values without any error. The values are mostly distinct so that a
// shift shows.
TEST(GuildArenaWireTest, TheHeroStructsKeepTheirByteOffsets) {
    const proto::proto_arenaGuildHeroDetail detail(101, 30, 6, 0, 3, 11, true, true);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&detail);
    // Copies the bytes instead of casting the pointer, which avoids alignment and aliasing
    // trouble. FlatBuffers stores integers in little-endian order, so reading them directly like
    // this relies on a little-endian machine.
    const auto intAt = [bytes](std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    EXPECT_EQ((std::vector<std::int32_t>{intAt(0), intAt(4), intAt(32), intAt(40), intAt(44)}),
              (std::vector<std::int32_t>{101, 30, 6, 3, 11}));
    // The two flags take one byte each, side by side, and are read as bytes and not through
    // `intAt`.
    EXPECT_EQ(bytes[60], 1);
    EXPECT_EQ(bytes[61], 1);
    const proto::proto_arenaGuildHero hero(102, 12, 2, 3, 4, 0, true);
    const auto* shortBytes = reinterpret_cast<const std::uint8_t*>(&hero);
    std::int32_t costume = 0;
    // In the short struct the costume is the fifth 4-byte integer, at 4 * 4 = 16, and the flag
    // follows six of them, at 6 * 4 = 24.
    std::memcpy(&costume, shortBytes + 16, sizeof costume);
    EXPECT_EQ(costume, 4);
    EXPECT_EQ(shortBytes[24], 1);
    // Vectors of these structs are packed back to back, so a changed size would misplace every
    // element after the first. A slot is four 4-byte fields, 16 bytes; a board entry is three, 12
    // bytes.
    EXPECT_EQ(sizeof(proto::proto_arenaGuildSlot_v1), 16u);
    EXPECT_EQ(sizeof(proto::proto_arenaGuildBorad), 12u);
    EXPECT_EQ(sizeof(proto::proto_arenaGuildCostume), 12u);
    EXPECT_EQ(sizeof(proto::proto_guildQuestProgress), 12u);
}

}  // namespace
