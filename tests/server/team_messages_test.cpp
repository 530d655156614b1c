/*
 * Sends the client's team requests to the local server and checks both ends: the decks in UserInfo
 * and the member the server's store keeps for a place. A place is a kind ("slot" for a content,
 * "deck" for a saved team), its index, the member kind and a position counted from 1, while the
 * client's unit and supporter slots count from 0. A content reaches a saved team through
 * setContentDeckIdx, so a test sets that link before it sends. The later class swaps the server's
 * answers for fixed ones, to show what the client does with replies that name places outside a
 * team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/hook_census.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "net/messages/packet_manager_team.h"
#include "player_server_fixture.h"

namespace {

// The user index in the request header; the store keeps team members under it, so both must agree.
constexpr std::uint32_t kTeamUser = 123;

// The team messages against the local server, with a few heroes and one team bonus.
class TeamMessagesTest : public PlayerServerFixture {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"PacketManager.fieldSupportersChanged"}};
    void SetUp() override {
        PlayerServerFixture::SetUp();
        // The cases below work with saved teams 0 to 2 and use 9 and 40 as indexes that name no
        // team.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        user().clearDeckInfos();
        giveHeroes({{101}, {105}, {106}});
        // The heroes the cases place, all the player's on the server too.
        ownHeroes({101, 105, 106, 131, 206, 209, 216, 219, 999, 88, 89, 90});
        // One team bonus, active for a team holding hero 105.
        auto* bonus = new InfoDeckPassive();
        // One hero 105 in a team is enough to make the bonus active, so a test can tell from the
        // bonus list whether a rebuild ran and for which team.
        bonus->setType(InfoDeckPassive::HERO);
        bonus->setMin(1);
        bonus->setCondition(1, 105);
        // The number and value must match kBonusOf105, which the tests compare against.
        bonus->addPassive(7, 1.5f, 0.0f);
        GameManager::getInstance().characters().deckPassiveList.adopt(bonus);
    }
    void TearDown() override {
        // The hook set by the supporter test refers to a local counter of that test, so it must
        // not stay callable after the test ends. The ten-hero team is shared as well, and its
        // index, pet and zuvuvor would otherwise carry over.
        PacketManager::getInstance()->setFieldSupportersChanged({});
        user().getDeckInfo10Arena()->setDeckIdx(-1);
        user().getDeckInfo10Arena()->setPet(0);
        user().getDeckInfo10Arena()->setZuvuvor(0);
        PlayerServerFixture::TearDown();
        // With the bonus table emptied this forgets the bonuses built here.
        user().initDeckPassiveVal(0, true);
    }

    // Reads the server's side of a place. A place that holds nobody gives 0, so 0 stands both for
    // never written and for cleared.
    std::int64_t stored(const TeamPlace& place) { return store->teamMember(kTeamUser, place); }

    const std::vector<DeckPassiveVal> kBonusOf105{{7, 1.5f}};
};

TEST_F(TeamMessagesTest, UnitSlotChangeArrivesWithItsFieldsAndFillsTheFieldTeam) {
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, 105, done); });
    // The server stored what the body carried, under the header's user index.
    EXPECT_EQ(stored({"slot", 0, "hero", 2}), 105);
    // Position 2 of the request is unit slot 1 here. Slot 0 still shows the start hero, who was
    // not part of the request.
    EXPECT_EQ(user().getUnitSlot(0, 1), 105);
    EXPECT_EQ(user().getUnitSlot(0, 0), DeckInfo::kFirstHero);
    // The bonus lands in one of the two lists and the other stays empty.
    EXPECT_EQ(user().getDeckPassiveVal(true), kBonusOf105);
    EXPECT_TRUE(user().getDeckPassiveVal(false).empty());

    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from index 0 can match at the start of the line alone, so this is a test
    // for a prefix.
    EXPECT_EQ(lines[0].rfind("POST /v0/user/hero/updateUserHeroSlot ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" useridx=123 "), std::string::npos) << lines[0];
}

// A change names a hero the client could forge: a hero or supporter place takes only a hero the
// player owns, refused and stored nowhere otherwise; the monster park's place holds
// creatures and takes its id as before, and 0 clears a place.
TEST_F(TeamMessagesTest, AHeroThePlayerDoesNotOwnIsRefusedInEveryHeroPlace) {
    // This id must stay out of the list given to ownHeroes in SetUp, or the refusals below would
    // turn into accepted changes.
    constexpr std::uint32_t kNotOwned = 777;
    // Pairs a request with the place it would have filled, covering heroes and supporters, each by
    // content and by saved team.
    const struct {
        const char* what;
        std::function<void(const PacketManager::ReplyCallback&)> send;
        TeamPlace place;
    } cases[] = {
        {"a content's team by slot type",
         [](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, kNotOwned, done); },
         {"slot", 0, "hero", 2}},
        {"a saved team",
         [](const auto& done) { PacketManager::Team::updateUserHeroSlot(0, 1, 3, kNotOwned, done); },
         {"deck", 1, "hero", 3}},
        {"a content's supporters by slot type",
         [](const auto& done) { PacketManager::Team::updateUserHeroSupportSlot(3, 2, kNotOwned, done); },
         {"slot", 3, "supporter", 2}},
        {"a saved team's supporters",
         [](const auto& done) { PacketManager::Team::updateUserHeroSupporterSlot(2, 1, kNotOwned, done); },
         {"deck", 2, "supporter", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal is answered too, so the wait ends here as it does for an accepted change.
        answered(c.send);
        EXPECT_EQ(stored(c.place), 0);
    }
    EXPECT_NE(user().getUnitSlot(0, 1), static_cast<int>(kNotOwned)) << "the refusal leaves the team as it was";

    // The park is stored as slot type 14. The same unowned id is accepted here, which shows that
    // the refusals above come from the kind of place and not from the id being malformed.
    answered([](const auto& done) { PacketManager::Team::updateMonParkSlot(1, kNotOwned, done); });
    EXPECT_EQ(stored({"slot", 14, "hero", 1}), kNotOwned);
    // A hero is placed first so that the 0 sent next has something to clear; after the refusals
    // the place was empty anyway.
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, 105, done); });
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, 0, done); });
    EXPECT_EQ(stored({"slot", 0, "hero", 2}), 0);
}

TEST_F(TeamMessagesTest, UnitSlotChangeLandsOnTheSlotItsContentMeans) {
    // Links content 3 to saved team 2, which the last case relies on.
    user().setContentDeckIdx(3, 2);
    const struct {
        int slotType;
        int position;
        int deckIdx;  // -1 the ten-hero team
        int unitSlot;
    } cases[] = {
        {10, 2, -1, 6},  // the second half continues the ten-hero team
        {10, 5, -1, 9},
        {9, 1, -1, 0},
        {3, 4, 2, 3},  // the tower uses saved team 2
    };
    for (const auto& c : cases) {
        // Gives each case its own hero, so a hero found in the wrong slot cannot pass for the
        // right one: 10 with slot 6 makes 216, then 219, 209 and 206. These ids must be among
        // those the player owns, or the server refuses them.
        const int hero = 200 + c.unitSlot + c.slotType;
        answered([&](const auto& done) {
            PacketManager::Team::updateUnitSlot(c.slotType, c.position, hero, done);
        });
        // Slot types 9 and 10 share the ten-hero team, five positions each. Position 2 of type 10
        // is therefore slot 5 + 2 - 1 = 6, and position 1 of type 9 is slot 0.
        const DeckInfo* deck =
            c.deckIdx < 0 ? user().getDeckInfo10Arena() : user().getDeckInfoByIdx(c.deckIdx);
        EXPECT_EQ(deck->getUnit(c.unitSlot), hero) << c.slotType << " " << c.position;
        EXPECT_EQ(stored({"slot", c.slotType, "hero", c.position}), hero);
    }
}

TEST_F(TeamMessagesTest, RefusedUnitSlotChangeKeepsTheTeamAndStillRebuildsTheBonuses) {
    // Written straight into the client's team, which does not rebuild the bonuses by itself.
    // Finding the bonus of 105 at the end thus proves that the refused request did it.
    user().setUnitSlot(0, 1, 44);
    user().setUnitSlot(0, 2, 105);
    bool called = false;
    // Position 7 lies beyond the five of a team. The hero is one the player owns, so the position
    // is what gets refused.
    PacketManager::Team::updateUnitSlot(0, 7, 106, [&](const char* reply) {
        ASSERT_NE(reply, nullptr);
        called = true;
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return called; }));
    EXPECT_EQ(user().getUnitSlot(0, 1), 44);
    EXPECT_EQ(stored({"slot", 0, "hero", 7}), 0);
    EXPECT_EQ(user().getDeckPassiveVal(true), kBonusOf105);
}

TEST_F(TeamMessagesTest, ReadsFillTheMembersOfTheContentTheyNamed) {
    // Fills the server's side alone, with ids that tell content and position apart: 303 is
    // position 3 of type 10, 403 is position 3 of type 14.
    for (int position = 1; position <= 5; ++position) {
        store->setTeamMember(kTeamUser, {"slot", 10, "hero", position}, 300 + position);
        store->setTeamMember(kTeamUser, {"slot", 14, "hero", position}, 400 + position);
    }
    store->setTeamMember(kTeamUser, {"slot", 2, "pet", 1}, 61);
    store->setTeamMember(kTeamUser, {"slot", 2, "zuvuvor", 1}, 71);
    // Content 2 reads into saved team 1, so team 0 must still be without a pet at the end.
    user().setContentDeckIdx(2, 1);

    answered([](const auto& done) { PacketManager::Team::readUnitSlot(10, done); });
    answered([](const auto& done) { PacketManager::Team::readUnitSlot(14, done); });
    answered([](const auto& done) { PacketManager::Team::readPetSlot(2, done); });
    answered([](const auto& done) { PacketManager::Team::readZuvuvorSlot(2, done); });

    const DeckInfo10Arena* arena = user().getDeckInfo10Arena();
    // A read of type 10 fills the second half of the ten-hero team and leaves the first five slots
    // at 0. The park is counted from 1 on the client as well, hence the shift by one.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(arena->getUnit(slot), 0) << slot;
        EXPECT_EQ(arena->getUnit(slot + 5), 301 + slot) << slot;
        EXPECT_EQ(user().getMonParkSlot(slot + 1), 401 + slot) << slot;
    }
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getPet(), 61);
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getZuvuvor(), 71);
    EXPECT_EQ(user().getDeckInfoByIdx(0)->getPet(), 0);

    // A line is written once its reply has gone out, so neighbours may be logged swapped.
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 4u);
    // The paths name the user and then the slot type. The park's read has no entry here and is
    // covered by the count of four.
    for (const char* start : {"GET /v0/user/hero/slot/123/10 ", "GET /v4/user/pet/readUserPetSlot/123/2 ",
                              "GET /v0/user/pet/readUserMonsterSlot/123/2 "}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [start](const std::string& line) { return line.rfind(start, 0) == 0; }))
            << start;
    }
}

TEST_F(TeamMessagesTest, MonsterParkChangeWritesTheParkByItsPosition) {
    // Hero 105 is placed so that a rebuild would show: if the park change caused one, the bonus
    // list would not be empty below.
    user().setUnitSlot(0, 1, 105);
    answered([](const auto& done) { PacketManager::Team::updateMonParkSlot(4, 512, done); });
    EXPECT_EQ(user().getMonParkSlot(4), 512);
    EXPECT_EQ(user().getMonParkSlot(1), 0);
    EXPECT_EQ(stored({"slot", 14, "hero", 4}), 512);
    // The park is no team: no bonuses are rebuilt.
    EXPECT_TRUE(user().getDeckPassiveVal(true).empty());
}

TEST_F(TeamMessagesTest, DeckEditorChangesApplyByMemberKindAndSpareTheTenHeroTeamsHeroes) {
    // Gives the ten-hero team the index that the last three changes name, so that the client can
    // match their replies to it. TearDown sets it back to -1.
    user().getDeckInfo10Arena()->setDeckIdx(UserInfo::kArenaDeckIdx);
    // Kind 0 is a hero, 1 a pet and 2 a zuvuvor. The first three go to saved teams, the others
    // repeat the kinds for the ten-hero team.
    const struct {
        int kind;
        int deckIdx;
        int position;
        int id;
    } sent[] = {{0, 1, 3, 131},
                {1, 1, 1, 61},
                {2, 2, 1, 72},
                {0, UserInfo::kArenaDeckIdx, 2, 999},
                {1, UserInfo::kArenaDeckIdx, 1, 62},
                {2, UserInfo::kArenaDeckIdx, 1, 73}};
    for (const auto& change : sent) {
        answered([&](const auto& done) {
            PacketManager::Team::updateUserHeroSlot(change.kind, change.deckIdx, change.position, change.id,
                                                    done);
        });
    }
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getUnit(2), 131);
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getPet(), 61);
    EXPECT_EQ(user().getDeckInfoByIdx(2)->getZuvuvor(), 72);
    const DeckInfo10Arena* arena = user().getDeckInfo10Arena();
    // The change of a hero is answered but not written to this team, while its pet and zuvuvor
    // are.
    EXPECT_EQ(arena->findUnitSlot(999), -1);
    EXPECT_EQ(arena->getPet(), 62);
    EXPECT_EQ(arena->getZuvuvor(), 73);
    EXPECT_EQ(stored({"deck", 1, "hero", 3}), 131);
    EXPECT_EQ(stored({"deck", UserInfo::kArenaDeckIdx, "zuvuvor", 1}), 73);
}

// A team with nobody placed shows the start hero alone; the first hero placed beside him must not
// make him vanish from the kept team (the next login reads the store's team).
TEST_F(TeamMessagesTest, TheFirstHeroPlacedInAnEmptyTeamJoinsTheStartHero) {
    // The order matters: the second case needs team 1 as the first one left it. The last column is
    // what position 1 holds after a change made to another position.
    const struct {
        int deckIdx;
        int position;
        int id;
        std::int64_t keptFirst;
    } cases[] = {
        {1, 2, 105, 101},  // placed beside the start hero
        {1, 3, 106, 101},  // the team is no longer empty: nothing more is added
        {2, 1, 105, 105},  // placed on the first position: replaces him
        {0, 3, 101, 0},    // the start hero himself placed elsewhere: never twice
    };
    for (const auto& change : cases) {
        answered([&](const auto& done) {
            PacketManager::Team::updateUserHeroSlot(0, change.deckIdx, change.position, change.id, done);
        });
        SCOPED_TRACE(change.deckIdx * 10 + change.position);
        EXPECT_EQ(stored({"deck", change.deckIdx, "hero", static_cast<std::uint32_t>(change.position)}), change.id);
        // For a change to position 1 the placed hero himself is expected there. In the last case
        // it stays 0, as adding the start hero would place 101 twice.
        EXPECT_EQ(stored({"deck", change.deckIdx, "hero", 1}), change.position == 1 ? change.id : change.keptFirst);
    }
    // The second change to team 1 must not have disturbed the hero placed by the first.
    EXPECT_EQ(stored({"deck", 1, "hero", 2}), 105);
}

TEST_F(TeamMessagesTest, SupporterChangesReachTheirTeamAndOnlyTheFieldTeamRedrawsTheField) {
    int redraws = 0;
    // The number returned names the running content. Content 3 uses team 2, where hero 105 stands,
    // while the field's team 1 has no such hero; the bonus at the end can therefore come only from
    // a rebuild for content 3.
    PacketManager::getInstance()->setFieldSupportersChanged([&] {
        ++redraws;
        return 3;
    });
    user().setContentDeckIdx(0, 1);
    user().setContentDeckIdx(3, 2);
    user().setUnitSlot(3, 1, 105);

    answered([](const auto& done) { PacketManager::Team::updateUserHeroSupportSlot(3, 2, 88, done); });
    EXPECT_EQ(user().getSupportUnitSlot(3, 1), 88);
    EXPECT_EQ(stored({"slot", 3, "supporter", 2}), 88);

    // This form names a saved team directly. Team 2 is not the field's, so the hook is not called
    // and no bonus is rebuilt, although hero 105 is in that team.
    answered([](const auto& done) { PacketManager::Team::updateUserHeroSupporterSlot(2, 1, 89, done); });
    EXPECT_EQ(user().getDeckInfoByIdx(2)->getSupporter(0), 89);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(user().getDeckPassiveVal(true).empty());

    // The slot-type form sends the deck index of the world field's team.
    answered([](const auto& done) {
        PacketManager::Team::updateUserHeroSupporterSlot(PacketManager::SlotType::WORLD, 5, 90, done);
    });
    // Content 0 was linked to team 1, so the change is kept under "deck" 1 and not under a slot
    // type.
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getSupporter(4), 90);
    EXPECT_EQ(stored({"deck", 1, "supporter", 5}), 90);
    EXPECT_EQ(redraws, 1);
    // Rebuilt for the running content the scene named.
    EXPECT_EQ(user().getDeckPassiveVal(true), kBonusOf105);
}

TEST_F(TeamMessagesTest, SupporterChangeOfAContentWithoutTeamSendsNothing) {
    // No saved team has index 9, so the content ends up without a team to name in a request.
    user().setContentDeckIdx(4, 9);
    bool called = false;
    PacketManager::Team::updateUserHeroSupporterSlot(PacketManager::SlotType::EGG, 1, 5,
                                                     [&](const char* reply) {
                                                         EXPECT_EQ(reply, nullptr);
                                                         called = true;
                                                     });
    // Nothing is pumped before this check: the callback has to run, with a null reply, before the
    // call returns.
    EXPECT_TRUE(called);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TeamMessagesTest, SupportSkillAndTeamNameAnswerWithTheServersResult) {
    std::vector<bool> results;
    // The same request goes out for a known and an unknown user, so the answer depends on the
    // header alone.
    for (const std::uint32_t header : {kTeamUser, 124u}) {
        web().SetHeader(header, "1.0.0", "aos", 9295, 4242);
        PacketManager::Team::updateUserHeroSupportSkill(105, 2, [&](bool ok) { results.push_back(ok); });
        // Waits for one result and then for two, so the header is not changed while a request is
        // still unanswered.
        ASSERT_TRUE(
            support::pumpMainThreadUntil([&] { return results.size() == (header == kTeamUser ? 1u : 2u); }));
    }
    // The second player is not on the server.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    // Back to the known player, as the loop left the header at user 124.
    web().SetHeader(kTeamUser, "1.0.0", "aos", 9295, 4242);
    answered([](const auto& done) { PacketManager::Team::updateDeckName(1, "Vanguard", done); });
    const std::vector<std::string> lines = logLines();
    // Two skill changes and the name make three. The name change is judged by its logged status,
    // since the test reads no stored name.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("POST /v0/user/hero/slot/updateHeroSlotName ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("-> 200"), std::string::npos) << lines[2];
}

// Successful replies naming places outside the team: nothing is written anywhere.
class TeamOddRepliesTest : public TeamMessagesTest {
protected:
    // Every reply says success with result 127, so the client's own checks are all that keeps the
    // values out. The first two entries share a path and serve one request each, in this order.
    // The positions and the deck index come from these bodies and may differ from what the test
    // sends.
    std::string fixtureRoutes() const override {
        return R"({"routes": [
            {"method": "POST", "path": "v0/user/hero/updateUserHeroSlot", "request": "proto_updateUserHeroSlot",
             "reply": "proto_updateUserHeroSlotResult", "body": {"result": 127, "slot_type": 0, "position": 9,
             "hero_id": 55}, "times": 1},
            {"method": "POST", "path": "v0/user/hero/updateUserHeroSlot", "request": "proto_updateUserHeroSlot",
             "reply": "proto_updateUserHeroSlotResult", "body": {"result": 127, "slot_type": 0, "hero_id": 56},
             "times": 1},
            {"method": "POST", "path": "v1/user/hero/updateUserHeroSlot", "request": "proto_updateUserHeroSlot_v1",
             "reply": "proto_updateUserHeroSlotResult_v1", "body": {"result": 127, "deck_index": 40, "position": 1,
             "id": 57}},
            {"method": "POST", "path": "v1/user/hero/support/updateUserHeroSupportSlot",
             "request": "proto_updateUserHeroSupportSlot_v1", "reply": "proto_updateUserHeroSupportSlotResult_v1",
             "body": {"result": 127, "deck_index": 1, "position": 6, "hero_id": 58}},
            {"method": "GET", "path": "v0/user/hero/slot", "parameters": 2, "reply": "proto_userHeroSlot",
             "body": {"slot_type": 0, "id1": 0, "id2": 0}}]})";
    }
};

TEST_F(TeamOddRepliesTest, PositionsAndDecksOutsideTheTeamAreNotApplied) {
    user().setUnitSlot(0, 1, 44);
    user().setUnitSlot(0, 2, 105);
    // Position 9, then an absent position, which reads as 0.
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, 55, done); });
    // The request names position 2, but the reply's position counts. As 0 it would mean slot -1,
    // one before the first hero.
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(0, 2, 56, done); });
    answered([](const auto& done) { PacketManager::Team::updateUserHeroSlot(1, 40, 1, 57, done); });
    answered([](const auto& done) { PacketManager::Team::updateUserHeroSupporterSlot(1, 6, 58, done); });
    const DeckInfo* field = user().getDeckInfo(0);
    EXPECT_EQ(field->getUnit(0), DeckInfo::kFirstHero);
    EXPECT_EQ(field->getUnit(1), 44);
    // Position 6 of the reply is past the last supporter slot, so all slots are checked in case it
    // was written to another one.
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) {
        EXPECT_EQ(user().getDeckInfoByIdx(1)->getSupporter(slot), 0) << slot;
    }
    // Deck index 40 matches no team, so pet 57 must not turn up in any of the three.
    for (int deck = 0; deck < 3; ++deck) EXPECT_EQ(user().getDeckInfoByIdx(deck)->getPet(), 0) << deck;
    // The bonuses are rebuilt after a slot-type change all the same.
    EXPECT_EQ(user().getDeckPassiveVal(true), kBonusOf105);

    // A read fills what the reply holds: absent ids read as 0.
    answered([](const auto& done) { PacketManager::Team::readUnitSlot(0, done); });
    // Unlike a change, a read replaces what was there: the start hero and the 44 placed above both
    // give way to 0.
    EXPECT_EQ(field->getUnit(0), 0);
    EXPECT_EQ(field->getUnit(1), 0);
}

}  // namespace
