// The auto arena's next match: the result's "hit" fetches the next opponent from inside the scene,
// the reply rebuilds both sides and the intro starts again.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "arena_matching_generated.h"
#include "arena_next_match_generated.h"
#include "data/characters/character_rows.h"
#include "data/row_json.h"
#include "data/json_row.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "net/global.h"
#include "net/web_client.h"
#include "scene/arena/arena_overlay_fixture.h"
#include "ui/popup_manager.h"

namespace arena_scene_test {
namespace {

// Drives an auto run of three matches against a scripted server. A test scripts the matching
// reply, wins the first match by killing the enemy's front fighter, steps past the result's "hit",
// and checks what was requested and what the reply changed. Two pieces of state tie these steps
// together: the server's request log, cleared before the part under test so that earlier traffic
// does not count, and user().newArenaMatchingList, the queue from which the new arena (kind 3)
// takes its next opponent.
class ArenaNextMatchTest : public ArenaOverlayTest {
protected:
    static constexpr const char* kRankedMatchingPath = "/v10/user/arenaRanking/getMatchingUser";
    static constexpr const char* kGrandMatchingPath = "/v5/user/arenaGrand/getArenaGrandMatchingUser";
    static constexpr int kRelic = 9001;

    // The base SetUp has to run first: it switches the auto run off and sets its maximum to 0, so
    // the two setters at the end would be undone if they came before it. The maximum of 3 is the
    // second number of the counter, as in "1/3".
    void SetUp() override {
        ArenaOverlayTest::SetUp();
        loadRow("equipment", equipment_rows::piece(kRelic, 5, 1, 1));
        const proto::proto_finishArenaRecord record(1520, 3, 5, 2, 1, 17, 10, 3, 1);
        // The ranked and the grand arena answer a finished match with the same reply type, so one
        // record serves both paths. The lambda may capture the local record by reference because
        // finishedBuffer returns the completed bytes before SetUp ends.
        for (const char* path : {kFinishPath, "/v0/user/arenaGrand/finishArenaGrand"})
            server.route("POST", path, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                  return proto::Createproto_finishArenaReply(fbb, 0, &record);
                                                              })});
        server.route("POST", kNewFinishPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                        return proto::Createproto_finishArenaNewReply(
                                                                            fbb, 127, 1, 1000, 0);
                                                                    })});
        user().setArenaAutoEnable(true);
        user().setArenaAutoMax(3);
    }

    // Heroes 101, 102 and 103 without a hero named on the board (by default), whose entries at 0, 1
    // and 2 stand on cells 11, 12 and 13; hero 101 wears a relic of rare level 4 in slot 1.
    void answerRankedMatching(const char* path, std::uint8_t result,
                              const std::vector<proto::proto_matchingBoard>& board = {{11, 1, 0}, {12, 2, 0}, {13, 3, 0}},
                              const std::vector<proto::proto_matchingCostume>& costumes = {}) {
        server.route("POST", path, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
            std::vector<proto::proto_matchingHero> heroes;
            // The 55 given to hero 101 is repeated in the piece below. That shared number ties the
            // relic to its wearer; the other two heroes carry 0 and wear nothing.
            for (int id : {101, 102, 103})
                heroes.emplace_back(id, 10, id == 101 ? 55 : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            std::vector<flatbuffers::Offset<proto::proto_matchingEquipment>> pieces{
                proto::Createproto_matchingEquipmentDirect(fbb, kRelic, 55, 1, 4, nullptr, 0, nullptr)};
            // With no costumes the pointer is null, which leaves the field out of the reply
            // instead of sending an empty vector. The scene therefore has to cope with an absent
            // list in the default case.
            const auto info = proto::Createproto_matchingUserInfoDirect(fbb, 901, "Next", 0, 1100, 1, 0, 0, 0, 0, &heroes,
                                                                        nullptr, &pieces, nullptr, nullptr, nullptr, &board,
                                                                        costumes.empty() ? nullptr : &costumes);
            return proto::Createproto_matchingUserReply(fbb, result, info);
        })});
    }

    // The new arena's opponent "Four": hero 104 on position 1 and these supporters, under that
    // result code.
    static std::string newArenaOpponent(std::uint8_t result, const std::vector<proto::proto_arenaNewCostume>& costumes = {},
                                        const std::vector<int>& supporterIds = {}) {
        return support::finishedBuffer([&](auto& fbb) {
            // The span passed to each hero is a view of this array, so the array has to stay alive
            // while hero() is being called. Its six zeros mean no worn equipment.
            const std::array<std::uint32_t, 6> worn{};
            const auto hero = [&](int id) {
                return proto::proto_userHero(id, 10, flatbuffers::span<const std::uint32_t, 6>(worn), 0, 0, 0, 0, 0, 0, 0,
                                             0, 0);
            };
            const std::vector<proto::proto_userHero> heroes{hero(104)};
            std::vector<proto::proto_userHero> supporters;
            for (int id : supporterIds) supporters.push_back(hero(id));
            // Unlike the ranked replies' default board, this entry names its hero, 104, so the
            // placement does not depend on the order of the heroes.
            const std::vector<proto::proto_arenaNewBoard> boards{{1, 1, 104}};
            return proto::Createproto_getArenaNewMatchingUserInfoReplyDirect(
                fbb, result, "Four", 0, 1000, 1, 0, 0, 0, &heroes, nullptr, nullptr, nullptr, nullptr, nullptr, &boards,
                costumes.empty() ? nullptr : &costumes, nullptr, supporters.empty() ? nullptr : &supporters);
        });
    }

    // Adds one costume row to the game's table, tying the costume to a character number. The
    // result tells whether the row was accepted; callers assert it, because a missing row would
    // make a costume test fail for the wrong reason.
    static bool loadCostume(int costume, int hero) {
        JsonDocument row;
        row.Parse(loader_test::rowJson(character_rows::costume(costume, hero), {}).c_str());
        return GameManager::getInstance().LoadTableRow("character_costume", true, row);
    }

    // A new-arena match against "Four" and "Five" as chosen, won while `current` is the opponent,
    // until its result has asked for the next one with this reply on the way.
    ArenaScene* newArenaNextAsked(int current, support::ScriptedReply matching) {
        // The list and both routes are in place before the match starts, since the result's "hit"
        // takes the next opponent from the front of the list. "Four", idx 4, is therefore asked
        // for first and "Five" is what stays behind.
        user().newArenaMatchingList = {{"Four", 4, 0}, {"Five", 5, 0}};
        server.route("POST", kStartNewPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                       return proto::Createproto_startArenaNewReply(fbb, 127);
                                                                   })});
        server.route("POST", kNewMatchingPath, std::move(matching));
        ArenaScene* arena = startedMatch(3, {101}, {102});
        if (arena == nullptr) return nullptr;
        // Replaces the 777 that startedMatch sets. With 4 the next chosen opponent is the one just
        // fought, which decides whether a start request follows the reply; with 2 it is somebody
        // else.
        arena->opponentId = current;
        pauseAll(*arena);
        arena->enemyTeam.front()->die(arena->myTeam.front());
        awaitFinishAnswered();
        // The finish request has been answered by now. Clearing the log here lets the tests count
        // matching and start requests from the next match alone.
        server.forgetRequests();
        // 62 steps of 0.05 s, the same span that the ranked tests cover in two parts: 2.55 s in
        // firstMatchWon and 0.55 s after it.
        stepFor(3.1f);
        awaitRequests(kNewMatchingPath, 1);
        return arena;
    }

    // The first match won and its result's "hit" reached.
    ArenaScene* firstMatchWon(int kind) {
        ArenaScene* arena = startedMatch(kind, {101}, {102});
        if (arena == nullptr) return nullptr;
        pauseAll(*arena);
        arena->enemyTeam.front()->die(arena->myTeam.front());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a pointer. Waiting for a request first matters:
        // settling before the finish request has gone out could find nothing to wait for.
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() > 0; }));
        awaitAnswers();
        // Stops between the "hit" and the matching request, so that a test can look at the overlay
        // and clear the log before the request goes out.
        stepFor(2.55f);
        return arena;
    }
    // The finish reply is handled before the result plays on: a loaded machine takes longer than
    // a few milliseconds to answer it.
    void awaitAnswers() { EXPECT_TRUE(support::settleMainThread(server)); }
    // Waits for the new arena's own finish path, not for just any request, so that other traffic
    // cannot end the wait early.
    void awaitFinishAnswered() {
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(kNewFinishPath).empty(); }));
        awaitAnswers();
    }
    static std::string countText(const ArenaScene& arena) { return arena.autoArenaButton->label2->getString(); }
    // The ranked formation's cells of team slots 1 to `slots`, and the team slots of the opponent's
    // heroes in list order.
    static std::vector<int> cellsOfSlots(int slots) {
        std::vector<int> cells;
        for (int slot = 1; slot <= slots; ++slot) cells.push_back(user().getArenaEnemyLocationInSlot(0, slot).location);
        return cells;
    }
    static std::vector<int> heroSlots(const ArenaScene& arena) {
        std::vector<int> slots;
        for (const InfoUnit* hero : arena.enemyUnitInfos) slots.push_back(hero->getSlot());
        return slots;
    }
};

// Covers the whole ranked hand-over: state between the matches, the request, the rebuilt opponent
// and the second intro.
TEST_F(ArenaNextMatchTest, TheNextRankedOpponentIsFetchedAndFoughtInTheSameScene) {
    answerRankedMatching(kRankedMatchingPath, 0);
    ArenaScene* arena = firstMatchWon(0);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(countText(*arena), "1/3");
    EXPECT_FALSE(arena->resultLayer->isVisible());
    EXPECT_TRUE(arena->autoArenaOverlay->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    server.forgetRequests();
    stepFor(0.55f);
    awaitRequests(kRankedMatchingPath, 1);
    const auto sent = server.requestsTo(kRankedMatchingPath);
    ASSERT_EQ(sent.size(), 1u);
    // The root is a view into the bytes held by sent, so sent has to outlive body. The null check
    // comes before str(), since an absent string field reads as a null pointer.
    const auto* body = flatbuffers::GetRoot<proto::proto_getMatchingUser>(sent[0].body.data());
    ASSERT_NE(body->nickname(), nullptr);
    EXPECT_EQ(body->nickname()->str(), "");
    // The old opponent is 777 and the reply names 901, so the change of id shows that the reply
    // has been handled. The checks below would otherwise still read the first match.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return arena->opponentId == 901; }));
    UserInfo& info = user();
    EXPECT_EQ(cellsOfSlots(3), (std::vector<int>{11, 12, 13}));
    ASSERT_EQ(arena->enemyUnitInfos.size(), 3u);
    // The list runs backwards from the reply: 103 is first and takes slot 1, 102 takes slot 2 and
    // 101 takes slot 3. The relic is therefore looked up at index 2.
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 103);
    EXPECT_EQ(arena->enemyUnitInfos.at(2)->getIdx(), 101);
    EXPECT_EQ(heroSlots(*arena), (std::vector<int>{1, 2, 3}));
    const InfoEquip* relic = arena->enemyUnitInfos.at(2)->getEquipment(1);
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->getRareLevel(), 1);
    const Character* first = fighterOf(arena->enemyTeam, 103);
    ASSERT_NE(first, nullptr);
    // Hero 103 holds slot 1 and slot 1 lies on cell 11, so the fighter must stand where the arena
    // puts that cell. This checks the fighters themselves, not just the list they were built from.
    EXPECT_EQ(first->getPosition(), arena->getArenaPosition(false, info.getArenaEnemyLocationInSlot(0, 1).getX(),
                                                            info.getArenaEnemyLocationInSlot(0, 1).getY()));
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_INTRO);
    EXPECT_TRUE(arena->vsAnimation->isVisible());
    EXPECT_EQ(countText(*arena), "2/3");
    // The auto overlay outlasts the reply and goes away while the new intro, 1 s long, is still
    // playing.
    stepFor(0.55f);
    EXPECT_FALSE(arena->autoArenaOverlay->isVisible());
}

// A board entry naming a hero the opponent does not field still holds its slot: the heroes without
// a named cell take the slots after it.
TEST_F(ArenaNextMatchTest, ABoardEntryOfAMissingHeroKeepsItsSlotFromTheOthers) {
    // Hero 999 is not among 101, 102 and 103, yet its entry occupies slot 1 and cell 11. Slots 2,
    // 3 and 4 are left, and the reversed list gives them to 103, 102 and 101.
    answerRankedMatching(kRankedMatchingPath, 0, {{11, 1, 999}, {12, 2, 0}, {13, 3, 0}, {14, 4, 0}});
    ArenaScene* arena = firstMatchWon(0);
    ASSERT_NE(arena, nullptr);
    stepFor(0.55f);
    awaitRequests(kRankedMatchingPath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return arena->opponentId == 901; }));
    EXPECT_EQ(cellsOfSlots(4), (std::vector<int>{11, 12, 13, 14}));
    ASSERT_EQ(arena->enemyUnitInfos.size(), 3u);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 103);
    EXPECT_EQ(heroSlots(*arena), (std::vector<int>{2, 3, 4}));
}

// In the next match a costume's level goes to the heroes whose table resource number is the
// costume's hero (the fixture's heroes have rid = id + 5), not to the hero of that index.
TEST_F(ArenaNextMatchTest, ACostumeLevelGoesToTheHeroesOfItsResourceNumber) {
    // Costume 40 belongs to resource 107, which is hero 102 (102 + 5). Costume 41 belongs to
    // resource 103, while hero 103 has resource 108, so nobody here matches it. The reply sends
    // level 7 for the first and 5 for the second; hero 103 keeps level 1.
    for (const auto& [costume, hero] : {std::pair{40, 107}, std::pair{41, 103}}) ASSERT_TRUE(loadCostume(costume, hero));
    answerRankedMatching(kRankedMatchingPath, 0, {{11, 1, 0}, {12, 2, 0}, {13, 3, 0}}, {{40, 7}, {41, 5}});
    ArenaScene* arena = firstMatchWon(0);
    ASSERT_NE(arena, nullptr);
    stepFor(0.55f);
    awaitRequests(kRankedMatchingPath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return arena->opponentId == 901; }));
    ASSERT_EQ(arena->enemyUnitInfos.size(), 3u);
    EXPECT_EQ(arena->enemyUnitInfos.at(1)->getIdx(), 102);
    EXPECT_EQ(arena->enemyUnitInfos.at(1)->getCostumeLv(), 7);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getIdx(), 103);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getCostumeLv(), 1) << "costume 41 names hero index 103, no resource";
}

TEST_F(ArenaNextMatchTest, TheGrandArenaAsksItsOwnPathAndARefusalLeavesTheArena) {
    // Code 51 is a refusal even though the reply still carries a full opponent. The scene must go
    // by the code and ignore the data.
    answerRankedMatching(kGrandMatchingPath, 51);
    ArenaScene* arena = firstMatchWon(1);
    ASSERT_NE(arena, nullptr);
    stepFor(0.55f);
    awaitRequests(kGrandMatchingPath, 1);
    PopupManager& popups = *PopupManager::getInstance();
    // The fixture's text table maps these keys to themselves, so a label can be compared with the
    // key of its message.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popups.getAlertContentLable()->getString() == "common_635"; }));
    EXPECT_EQ(popups.getAlertTitleLable()->getString(), "common_1017");
    // Still the opponent that startedMatch set: the refusal must not have replaced it with 901.
    EXPECT_EQ(arena->opponentId, 777);
    tap(popups.getAlertButtonYes()->convertToWorldSpaceAR(platform::Vec2::ZERO));
    step(0.0f);
    // Releases what the autorelease pool still holds. Without this a reference parked there could
    // keep the scene alive and make the check below fail.
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(ArenaScene::getInstance(), nullptr);
}

TEST_F(ArenaNextMatchTest, TheNewArenaFightsTheNextChosenOpponentAndStartsItsMatch) {
    // Code 4 counts as a success here, like 0 elsewhere: the opponent is fought. The current
    // opponent is 2, so 4 is a new one and its match has to be started on the server.
    ArenaScene* arena = newArenaNextAsked(2, support::ScriptedReply{200, newArenaOpponent(4)});
    ASSERT_NE(arena, nullptr);
    const auto sent = server.requestsTo(kNewMatchingPath);
    const auto* body = flatbuffers::GetRoot<proto::proto_getArenaNewMatchingUserInfo>(sent[0].body.data());
    EXPECT_EQ(body->idx(), 4u);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return arena->opponentId == 4; }));
    awaitRequests(kStartNewPath, 1);
    const auto started = server.requestsTo(kStartNewPath);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_startArenaNew>(started[0].body.data())->opponent(), 4u);
    // The opponent leaves the queue when the reply is accepted, which leaves "Five" for the match
    // after this one.
    ASSERT_EQ(user().newArenaMatchingList.size(), 1u);
    EXPECT_EQ(user().newArenaMatchingList.front().idx, 5u);
    EXPECT_NE(fighterOf(arena->enemyTeam, 104), nullptr);
}

TEST_F(ArenaNextMatchTest, ANewArenaRefusalKeepsTheChosenOpponents) {
    // This test does not use newArenaNextAsked, so the current opponent stays 777. The reply has
    // code 50 and no opponent data.
    user().newArenaMatchingList = {{"Four", 4, 0}, {"Five", 5, 0}};
    server.route("POST", kNewMatchingPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                     return proto::Createproto_getArenaNewMatchingUserInfoReply(fbb, 50);
                                                                 })});
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    pauseAll(*arena);
    arena->enemyTeam.front()->die(arena->myTeam.front());
    awaitFinishAnswered();
    stepFor(3.1f);
    awaitRequests(kNewMatchingPath, 1);
    PopupManager& popups = *PopupManager::getInstance();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popups.getAlertContentLable()->getString() == "common_1346"; }));
    // Both entries are still there, so the refused opponent was not taken off the list when the
    // request was sent.
    EXPECT_EQ(user().newArenaMatchingList.size(), 2u);
}

// The new arena's next match gives a costume's level to every hero and supporter whose table
// resource number is the costume's hero (rid = id + 5), not to the hero of that index.
TEST_F(ArenaNextMatchTest, ANewArenaCostumeLevelGoesToEveryHeroAndSupporterOfItsResourceNumber) {
    // Resource 109 is hero 104 (104 + 5) and 110 is supporter 105 (105 + 5). No fielded hero has
    // resource 104, so costume 41 with its level 9 must reach nobody.
    for (const auto& [costume, hero] : {std::pair{40, 109}, std::pair{41, 104}, std::pair{42, 110}})
        ASSERT_TRUE(loadCostume(costume, hero));
    ArenaScene* arena =
        newArenaNextAsked(4, support::ScriptedReply{200, newArenaOpponent(0, {{40, 7}, {41, 9}, {42, 5}}, {105, 105})});
    ASSERT_NE(arena, nullptr);
    // The current opponent is already 4 here, so waiting for opponentId to become 4 would end
    // before the reply arrives. The shrinking list is the sign that it has been handled.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return user().newArenaMatchingList.size() == 1; }));
    ASSERT_EQ(arena->enemyUnitInfos.size(), 1u);
    EXPECT_EQ(arena->enemyUnitInfos.at(0)->getCostumeLv(), 7) << "costume 41 names hero index 104, no resource";
    ASSERT_EQ(arena->enemySupporterInfos.size(), 2u);
    // Supporter 105 is fielded twice, which shows that the search for a matching hero does not
    // stop at the first one.
    for (const InfoUnit* supporter : arena->enemySupporterInfos) EXPECT_EQ(supporter->getCostumeLv(), 5);
}

// A reply that comes after the player left the scene touches no screen, but the chosen opponent it
// answers is still used up: off the list and, unless just fought, its match started on the server.
// A refusal uses up nobody.
struct LateNewArenaReply {
    std::uint8_t result;
    // The opponent of the match just won. When it equals 4, the front of the list, no start
    // request is expected.
    int current;
    // Entries expected in the list afterwards, out of the two it begins with. It has to be at
    // least 1, because the test reads the last entry.
    std::size_t left;
    bool started;
};
// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// without it the struct is shown as raw bytes. The cast makes the code print as a number, since a
// uint8_t would print as a character.
void PrintTo(const LateNewArenaReply& c, std::ostream* out) {
    *out << "result " << static_cast<int>(c.result) << " against opponent " << c.current;
}

class ArenaNextMatchLateTest : public ArenaNextMatchTest, public ::testing::WithParamInterface<LateNewArenaReply> {};

TEST_P(ArenaNextMatchLateTest, ANewArenaReplyAfterTheSceneLeftStillUsesUpTheChosenOpponent) {
    const LateNewArenaReply& c = GetParam();
    // The reply is held back on the server, so the request is under way while the scene is torn
    // down. The order of the next calls is the point of the test: leave, release, then let the
    // answer be handled.
    ASSERT_NE(newArenaNextAsked(c.current, support::heldReply(newArenaOpponent(c.result))), nullptr);
    leaveArena();
    ASSERT_EQ(ArenaScene::getInstance(), nullptr);
    server.release();
    settle();
    ASSERT_EQ(user().newArenaMatchingList.size(), c.left);
    // "Five" is last whether or not "Four" was used up, so this holds for the refusal too.
    EXPECT_EQ(user().newArenaMatchingList.back().idx, 5u);
    const auto started = server.requestsTo(kStartNewPath);
    ASSERT_EQ(started.size(), c.started ? 1u : 0u);
    if (c.started) {
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_startArenaNew>(started[0].body.data())->opponent(), 4u);
    }
}

// Code 4 against 2 uses up opponent 4 and starts its match. Code 0 against 4 uses it up but starts
// nothing, as it was just fought. Code 50 leaves both entries and starts nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ArenaNextMatchLateTest,
                         ::testing::Values(LateNewArenaReply{4, 2, 1, true}, LateNewArenaReply{0, 4, 1, false},
                                           LateNewArenaReply{50, 2, 2, false}));

// The base SetUp clears the list and this test leaves it so. After the same 3.1 s in which the
// other tests see a matching request, the result panel must be showing instead.
TEST_F(ArenaNextMatchTest, AnEmptyChosenListEndsTheRunWithTheResult) {
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    pauseAll(*arena);
    arena->enemyTeam.front()->die(arena->myTeam.front());
    awaitFinishAnswered();
    server.forgetRequests();
    stepFor(3.1f);
    EXPECT_TRUE(server.requestsTo(kNewMatchingPath).empty());
    EXPECT_TRUE(arena->resultPanel->isVisible());
}

}  // namespace
}  // namespace arena_scene_test
