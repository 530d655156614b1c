/*
 * Drives the team editor in its guild arena mode with taps and scripted replies. Opening reads
 * equipment, season and the server's teams in turn; the heroes view then saves its two chosen
 * heroes one at a time, and the team view saves three teams of up to ten slots together. The
 * season picks the ban record that cases load, while settings give the class limit and the day's
 * battles. Replies have to be scripted before the popup opens, and a case waits for each one
 * before it reads cells, alerts or recorded requests.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "features/team_editing/deck_view_windows.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "features/team_editing/unit_deck_popup_fixture.h"
#include "guild_generated.h"
#include "hero_state_generated.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "ranking_generated.h"
#include "scene/arena/arena_scene.h"
#include "support/unanswered_replies.h"
#include "timers_generated.h"

namespace unit_deck_test {
namespace {

// Guild the player is put in; both kinds of save send it back as their guild index.
constexpr int kGuild = 9;
// Owner of the roster heroes, apart from those that single cases give to kOwner + 1. Reading a
// hero's details names it in the path.
constexpr int kOwner = 500;
const char* const kMySlots = "/v2/user/arenaGuild/readArenaGuildMySlot/77";
const char* const kTeamSave = "/v1/user/arenaGuild/updateGuildArenaSlotList";
const char* const kHeroSave = "/v1/user/arenaGuild/updateGuildArenaSlot";
const char* const kMatching = "/v3/user/arenaGuild/arenaGuildMatchingInfo";

// A guild member's hero on the roster: owner, roster id, character and level.
struct Member {
    int owner;
    // Team entries point at a hero by owner and this id, since one character can be on the roster
    // more than once.
    std::uint32_t id;
    int character;
    int level;
};
// A team entry: team, slot, owner, roster id.
using Entry = std::array<std::uint32_t, 4>;

// Fixture F in the guild arena: the player in guild 9, the equipment and season reads answered,
// and the team and hero saves answering as the test scripts.
class UnitDeckPopupCvcTest : public UnitDeckPopupFlowTest {
protected:
    void SetUp() override {
        UnitDeckPopupFlowTest::SetUp();
        if (HasFatalFailure()) return;
        Language::TextTable table = texts();
        for (const char* key : {"common_1740", "common_309", "company_competition_err_01", "common_1218", "common_611",
                                "common_1763", "common_519", "common_994"})
            table[key] = key;
        // The number stays visible behind the key, so a refusal with result 3 reads "common_1004
        // 3".
        table["common_1004"] = "common_1004 %d";
        table["common_2295"] = "common_2295 %d";
        table["common_676"] = "common_676 %d %d";
        table["common_1093"] = "common_1093 %d %d";
        Language::SetTextTable(0, table);
        user().getGuildInfo()->setIdx(kGuild);
        // Ten heroes of a class fit unless a test narrows it.
        GameManager::SetSettingValue(static_cast<E_SETTING>(505), 10);
        server.route("GET", "/v0/user/hero/equipmentslot/77/12",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_userHeroEquipmentSlotDirect(fbb, "[]");
                                            })});
        // Season 23 selects ban record 3, which is why the cases with a ban rule load their row
        // under idx 3.
        answerSeason(23);
        answerTeamSave({0});
        answerHeroSave({0});
    }

    // The season is read while the popup opens, so a change takes effect at the next opening.
    void answerSeason(int season) {
        server.route("GET", "/v0/user/season",
                     support::ScriptedReply{200, support::finishedBuffer([season](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_readUserSeasonReply(fbb, season);
                                            })});
    }
    // Both saves are answered with this same table; 0 accepts and another number is a refusal.
    static support::ScriptedReply resultReply(std::uint8_t result) {
        return support::ScriptedReply{200, support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
                                          return proto::Createproto_updateGuildArenaSlotReply(fbb, result);
                                      })};
    }
    // One reply per result, handed out in order: {0, 3} accepts the first save and refuses the
    // second.
    void answerTeamSave(const std::vector<std::uint8_t>& results) {
        std::vector<support::ScriptedReply> replies;
        for (const std::uint8_t result : results) replies.push_back(resultReply(result));
        server.route("POST", kTeamSave, replies);
    }
    void answerHeroSave(const std::vector<std::uint8_t>& results) {
        std::vector<support::ScriptedReply> replies;
        for (const std::uint8_t result : results) replies.push_back(resultReply(result));
        server.route("POST", kHeroSave, replies);
    }
    // The server's teams: the two heroes, the placed entries (an owner of 0 leaves the slot empty)
    // and the roster.
    void answerMySlots(int hero1, int hero2, const std::vector<Entry>& placed, const std::vector<Member>& roster) {
        // Capturing the arguments by reference is sound because finishedBuffer returns the
        // finished bytes before this function ends.
        server.route("GET", kMySlots,
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                std::vector<proto::proto_arenaGuildSlot_v1> slots;
                                                for (const Entry& e : placed) slots.emplace_back(e[0], e[1], e[2], e[3]);
                                                std::vector<flatbuffers::Offset<proto::proto_arenaGuildUnit>> units;
                                                for (const Member& m : roster) {
                                                    const proto::proto_arenaGuildHero hero(m.character, m.level, 1, 0,
                                                                                           0, 0, false);
                                                    // FlatBuffers cannot build one table inside another,
                                                    // so each unit is finished here and only its offset
                                                    // is kept for the vector.
                                                    units.push_back(
                                                        proto::Createproto_arenaGuildUnit(fbb, m.owner, m.id, &hero));
                                                }
                                                const auto slotList = fbb.CreateVectorOfStructs(slots);
                                                const auto unitList = fbb.CreateVector(units);
                                                // The builder opens the reply table, so both vectors
                                                // have to be finished before this line.
                                                proto::proto_readArenaGuildMySlotReplyBuilder reply(fbb);
                                                reply.add_hero_id_1(hero1);
                                                reply.add_hero_id_2(hero2);
                                                reply.add_slots(slotList);
                                                reply.add_units(unitList);
                                                return reply.Finish();
                                            })});
    }
    // Six roster heroes, characters 1 to 6, roster ids 11 to 16.
    static std::vector<Member> sixMembers() {
        // Character c gets roster id 10 + c and level c. Sorted by level, character 6 therefore
        // leads the roster.
        std::vector<Member> roster;
        for (int c = 1; c <= 6; ++c) roster.push_back({kOwner, static_cast<std::uint32_t>(10 + c), c, c});
        return roster;
    }
    // Uses the ids of sixMembers: placedOf(1, 2, 4) is {1, 2, 500, 14}. A hero added by hand must
    // follow the same rule to be placed this way.
    static Entry placedOf(std::uint32_t team, std::uint32_t slot, int character) {
        return {team, slot, static_cast<std::uint32_t>(kOwner), static_cast<std::uint32_t>(10 + character)};
    }

    // The popup is ready only after its reads have been answered and settled. A failed ASSERT
    // leaves this helper and not the calling case.
    void openCvC() {
        popup->showForCvC(true);
        awaitReply();
        settle();
        ASSERT_TRUE(popup->isVisible());
    }
    // The supporter tab is the one tapped, but in the guild arena it opens the team view and the
    // popup reports TAB_CVC_TEAM.
    void openTeams() {
        openTab(UnitDeckPopup::TAB_SUPPORTER);
        settle();
        ASSERT_EQ(popup->getTabType(), UnitDeckPopup::TAB_CVC_TEAM);
    }
    // Takes the number of the save, counted from 0. A save that was not sent gives an empty list
    // instead of an access past the end, and the caller's comparison then fails.
    std::vector<Entry> savedTeams(std::size_t request) const {
        std::vector<Entry> sent;
        const std::vector<support::RecordedRequest> saves = server.requestsTo(kTeamSave);
        if (request >= saves.size()) return sent;
        const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildArenaSlotList_v1>(saves[request].body.data());
        EXPECT_EQ(body->guild_index(), static_cast<std::uint32_t>(kGuild));
        if (body->slots() == nullptr) return sent;
        // The roster id travels in the field temp_value, next to the owner in user_index.
        for (const proto::proto_arenaGuildSlot_v1* e : *body->slots())
            sent.push_back({e->team(), e->slot(), e->user_index(), e->temp_value()});
        return sent;
    }
    // Lists the hero saves so far as guild, hero and slot. The slot counts from 0 here, while team
    // entries count theirs from 1.
    std::vector<std::array<std::uint32_t, 3>> savedHeroes() const {
        std::vector<std::array<std::uint32_t, 3>> sent;
        for (const support::RecordedRequest& request : server.requestsTo(kHeroSave)) {
            const auto* body = flatbuffers::GetRoot<proto::proto_updateGuildArenaSlot_v1>(request.body.data());
            sent.push_back({body->guild_index(), body->hero_id(), body->slot()});
        }
        return sent;
    }
    // Calls the handler directly instead of touching the button, and waits for no reply: a start
    // that reaches the matching needs an awaitReply of its own.
    void tapStart() {
        popup->onClick_Start(popup->getStartButton());
        settle();
    }
};

TEST_F(UnitDeckPopupCvcTest, OpeningReadsEquipmentThenSeasonThenTheTeamsAndSortsTheRosterByLevel) {
    answerMySlots(4, 2, {placedOf(1, 1, 1)}, {{kOwner, 11, 1, 3}, {kOwner, 12, 2, 9}, {kOwner, 13, 3, 5}});
    openCvC();
    // Only the three paths of interest are kept, so other requests made while opening do not
    // disturb the comparison of the order.
    std::vector<std::string> order;
    for (const support::RecordedRequest& request : server.requests())
        if (request.path == "/v0/user/hero/equipmentslot/77/12" || request.path == "/v0/user/season" ||
            request.path == kMySlots)
            order.push_back(request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/v0/user/hero/equipmentslot/77/12", "/v0/user/season", kMySlots}));
    EXPECT_EQ(popup->getCvcBanKey(), 23);
    EXPECT_TRUE(popup->getCvcFlag());
    EXPECT_EQ(popup->getSlotType(), 12);
    EXPECT_EQ(popup->getCvcHeroIds(), (std::vector<int>{4, 2}));
    std::vector<int> levels;
    for (const InfoUnit* hero : popup->getCvcRoster()) levels.push_back(hero->getLevel());
    // The reply lists levels 3, 9 and 5; the roster comes out highest first.
    EXPECT_EQ(levels, (std::vector<int>{9, 5, 3}));
    // Team 1 is chosen on opening, and the chosen team's button is the disabled one.
    EXPECT_FALSE(popup->getTeamButtons().at(0)->isEnabled());
    EXPECT_TRUE(popup->getTeamButtons().at(1)->isEnabled());
    EXPECT_TRUE(popup->getCvcStatusButton()->isVisible());
    // Hidden in the heroes view; in the team view the button is there and opens the passives of
    // the team shown.
    EXPECT_FALSE(popup->getDeckPassiveButton()->isVisible());
    // The heroes view shows the two chosen heroes; the team view the team, with the roster listed.
    EXPECT_EQ(popup->getSlotCells().at(0)->getInfo()->getIdx(), 4);
    EXPECT_EQ(popup->getSlotCells().at(1)->getInfo()->getIdx(), 2);
    openTeams();
    ASSERT_NE(popup->getSlotCells().at(0)->getInfo(), nullptr);
    EXPECT_EQ(popup->getSlotCells().at(0)->getInfo()->getIdx(), 1);
    // In the row of slots isTaken is true for an empty place, as here for slot 2. In the roster
    // list it marks a hero already chosen.
    EXPECT_TRUE(popup->getSlotCells().at(1)->isTaken());
    EXPECT_TRUE(listCellShowing(2) != nullptr && listCellShowing(3) != nullptr);
    // The guild-arena team shown is what the passive bonuses count as allies.
    ASSERT_EQ(popup->getCurrentCvCTeam().size(), 1u);
    EXPECT_TRUE(popup->findCvCSlot(1));
    EXPECT_FALSE(popup->findCvCSlot(2));
}

TEST_F(UnitDeckPopupCvcTest, TheCurrentTeamIsHandedOutRetainedAndEndsWithTheGuildArenaMode) {
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(2, 1, 3)}, sixMembers());
    openCvC();
    openTeams();
    UnitDeckPopup::RegisterGuildArenaView();
    // The counts are taken while one handed-out list is alive and so include its hold. The later
    // loop runs over a second list made after the first is gone, so equal counts show that the
    // first gave its references back.
    std::vector<unsigned> counts;
    {
        const platform::RefVector<InfoUnit> team = popup->getCurrentCvCTeam();
        ASSERT_EQ(team.size(), 2u);
        for (const InfoUnit* hero : team) counts.push_back(hero->getReferenceCount());
        // The passive bonuses count the shown team as allies.
        const InfoUnit* hero = team.at(0);
        std::vector<InfoCharacter*> allies = hero->getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 12);
        EXPECT_EQ(allies.size(), 2u);
        // Each ally comes with a reference for the caller to release. Without this the counts
        // compared below would be one too high.
        for (InfoCharacter* ally : allies) static_cast<platform::Ref*>(ally)->release();
    }
    EXPECT_TRUE(popup->findCvCSlot(1));
    EXPECT_TRUE(popup->findCvCSlot(2));
    EXPECT_FALSE(popup->findCvCSlot(3));
    // The list handed out held one reference on each hero, given back with it.
    std::size_t i = 0;
    // The range-for keeps the returned list alive to its end, so its hold is part of the count,
    // just as when the counts were taken.
    for (const InfoUnit* hero : popup->getCurrentCvCTeam()) EXPECT_EQ(hero->getReferenceCount(), counts.at(i++));

    // Showing the popup for another content is what ends the mode; afterwards no guild team may be
    // handed out.
    popup->hidePopup();
    settle();
    popup->showPopup(kTenHero);
    awaitReply();
    settle();
    EXPECT_TRUE(popup->getCurrentCvCTeam().empty());
    EXPECT_FALSE(popup->findCvCSlot(1));
}

TEST_F(UnitDeckPopupCvcTest, ASaveThatNeverAnswersDoesNotKeepThePopup) {
    answerMySlots(4, 0, {placedOf(1, 1, 1)}, sixMembers());
    openCvC();
    const std::string good = resultReply(0).body;
    // The baseline before any save. A request that kept its hold on the popup after failing would
    // leave the count above it.
    const unsigned held = popup->getReferenceCount();
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        // The heroes view saves one hero, the team view all three teams.
        server.route("POST", kHeroSave, c.reply);
        // Hero 5 is not among the chosen heroes, so the tap in this view sends a hero save.
        tapListCell(5);
        awaitReply();
        settle();
        EXPECT_EQ(popup->getReferenceCount(), held) << c.outcome;
        openTeams();
        server.route("POST", kTeamSave, c.reply);
        tapListCell(2);
        awaitReply();
        settle();
        EXPECT_EQ(popup->getReferenceCount(), held) << c.outcome;
        // The next pass starts with a hero save again, and that is sent from the heroes view.
        openTab(UnitDeckPopup::TAB_HERO);
        settle();
    }
}

TEST_F(UnitDeckPopupCvcTest, TeamChangesSaveAllThreeTeamsAndARefusalKeepsTheChange) {
    // This is 2^24 + 1, the first whole number a 32-bit float cannot hold. Passed through a float
    // it would come back as 16777216 and the entries compared below would differ.
    const std::uint32_t big = 16777217;
    std::vector<Member> roster = sixMembers();
    // A second hero of character 6 that belongs to another owner, placed in team 2 under the large
    // id.
    roster.push_back({kOwner + 1, big, 6, 1});
    answerMySlots(4, 0,
                  {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(1, 3, 3), placedOf(1, 4, 4),
                   {2, 1, kOwner + 1, big}},
                  roster);
    openCvC();
    openTeams();
    // The first save, which empties a slot, is accepted; the second, which fills it again, is
    // refused with 3.
    answerTeamSave({0, 3});
    // Emptying slot 4 keeps its entry, sent as nobody; the roster id past a float's whole numbers
    // goes out as it came.
    tapCell(popup->getSlotCells().at(3));
    awaitReply();
    settle();
    const std::vector<Entry> emptied{{1, 1, kOwner, 11}, {1, 2, kOwner, 12}, {1, 3, kOwner, 13}, {1, 4, 0, 0},
                                     {2, 1, kOwner + 1, big}};
    EXPECT_EQ(savedTeams(0), emptied);
    EXPECT_EQ(linesWith("portrait condition 10037 re-tested with 0, 0"), 1);
    EXPECT_TRUE(popup->getSlotCells().at(3)->isTaken());

    // The next pick fills slot 4 again; the server refuses it. The change stays, shown, and is
    // not read back: the next save carries it again.
    const std::size_t reads = server.requestsTo(kMySlots).size();
    tapListCell(5);
    awaitReply();
    settle();
    std::vector<Entry> refilled = emptied;
    // The pick goes to the first free slot, number 4, which is element 3 of the list; character 5
    // has roster id 15.
    refilled[3] = {1, 4, kOwner, 15};
    EXPECT_EQ(savedTeams(1), refilled);
    EXPECT_EQ(alertText(), "common_994|common_1004 3");
    EXPECT_EQ(server.requestsTo(kMySlots).size(), reads);
    ASSERT_NE(popup->getSlotCells().at(3)->getInfo(), nullptr);
    EXPECT_EQ(popup->getSlotCells().at(3)->getInfo()->getIdx(), 5);
    PopupManager::getInstance()->hideAlertPopup();
    answerTeamSave({0});
    tapListCell(6);
    awaitReply();
    settle();
    std::vector<Entry> next = refilled;
    // Entries go out ordered by team and slot, so the new slot 5 of team 1 stands behind element 3
    // and before the entry of team 2.
    next.insert(next.begin() + 4, Entry{1, 5, kOwner, 16});
    EXPECT_EQ(savedTeams(2), next);
}

// A slot the team shows or the start checks joins the team empty when the server's teams lack it:
// a hero behind a gap stays in its own cell, and the saves after a start carry all ten slots.
TEST_F(UnitDeckPopupCvcTest, SlotsReadAcrossAGapJoinTheTeamEmpty) {
    // Slot 3 is left out of the server's teams, so the hero of slot 4 stands behind a gap.
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(1, 4, 4)}, sixMembers());
    openCvC();
    openTeams();
    EXPECT_TRUE(popup->getSlotCells().at(2)->isTaken());
    ASSERT_NE(popup->getSlotCells().at(3)->getInfo(), nullptr);
    EXPECT_EQ(popup->getSlotCells().at(3)->getInfo()->getIdx(), 4);
    // The tag carries the slot number counted from 1, so the hero behind the gap still answers for
    // slot 4.
    EXPECT_EQ(popup->getSlotCells().at(3)->getTag(), 4);

    // Teams 2 and 3 are empty: the start is refused after reading every slot.
    tapStart();
    EXPECT_EQ(alertText(), "common_994|common_309");
    PopupManager::getInstance()->hideAlertPopup();
    // Slot 3, empty since the teams were shown, is the first free one and takes the pick.
    tapListCell(5);
    awaitReply();
    settle();
    // Three teams of ten slots make 30 entries, in which slot s of team t is element (t - 1) * 10
    // + s - 1. The four heroes of team 1 are then written over the first four.
    std::vector<Entry> expected;
    for (std::uint32_t team = 1; team <= 3; ++team)
        for (std::uint32_t slot = 1; slot <= 10; ++slot) expected.push_back({team, slot, 0, 0});
    expected[0] = placedOf(1, 1, 1);
    expected[1] = placedOf(1, 2, 2);
    expected[2] = placedOf(1, 3, 5);
    expected[3] = placedOf(1, 4, 4);
    EXPECT_EQ(savedTeams(0), expected);
}

TEST_F(UnitDeckPopupCvcTest, TheTwoHeroesChangeOneAtATimeAndCannotBeEmptied) {
    // Both chosen heroes are 0, which leaves both places empty.
    answerMySlots(0, 0, {}, sixMembers());
    openCvC();
    // The first pick is refused with result 6, the second accepted.
    answerHeroSave({6, 0});
    const std::size_t reads = server.requestsTo(kMySlots).size();
    tapListCell(5);
    awaitReply();
    settle();
    EXPECT_EQ(savedHeroes(), (std::vector<std::array<std::uint32_t, 3>>{{kGuild, 5, 0}}));
    EXPECT_EQ(alertText(), "common_994|common_1740");
    // A refused hero save is not followed by a new read of the teams; an accepted one is, as the
    // next part shows.
    EXPECT_EQ(server.requestsTo(kMySlots).size(), reads);
    PopupManager::getInstance()->hideAlertPopup();

    // The chosen heroes are taken from the read that follows an accepted save, so the server has
    // to name hero 5 by then.
    answerMySlots(5, 0, {}, sixMembers());
    tapListCell(5);
    awaitReply();
    settle();
    EXPECT_EQ(server.requestsTo(kMySlots).size(), reads + 1);
    EXPECT_EQ(popup->getCvcHeroIds(), (std::vector<int>{5, 0}));
    EXPECT_EQ(popup->getSlotCells().at(0)->getInfo()->getIdx(), 5);

    // A chosen hero cannot be taken out.
    const std::size_t sent = savedHeroes().size();
    tapCell(popup->getSlotCells().at(0));
    settle();
    EXPECT_EQ(toastText(), "common_1740");
    EXPECT_EQ(savedHeroes().size(), sent);
}

// With both heroes chosen, picks replace them in turn, starting with the first.
TEST_F(UnitDeckPopupCvcTest, PicksWithBothHeroesChosenReplaceThemInTurn) {
    answerMySlots(4, 5, {}, sixMembers());
    openCvC();
    answerHeroSave({0, 0, 0});
    // The scripted teams go on naming heroes 4 and 5 after each save, so the alternation 0, 1, 0
    // has to come from the popup's own turn and not from the reply.
    for (const int hero : {6, 1, 2}) {
        tapListCell(hero);
        awaitReply();
        settle();
    }
    EXPECT_EQ(savedHeroes(), (std::vector<std::array<std::uint32_t, 3>>{{kGuild, 6, 0}, {kGuild, 1, 1}, {kGuild, 2, 0}}));
}

TEST_F(UnitDeckPopupCvcTest, TheTankerHeroCountsAsClassOneWhateverItsOwnClass) {
    // The row gives hero 137 class 3, yet the team is expected to count it as class 1.
    loadRow("character", loader_test::rowJson(character_rows::hero(137), {{"class", "3"}, {"is_release", "1"}}));
    std::vector<Member> roster = sixMembers();
    // Roster id 147 is 10 + 137, which lets placedOf point at this hero.
    roster.push_back({kOwner, 147, 137, 9});
    answerMySlots(4, 0, {placedOf(1, 1, 137), placedOf(1, 2, 1)}, roster);
    openCvC();
    openTeams();
    // The arguments are team and class. Hero 137 fills class 1, hero 1 class 2, and class 3 stays
    // at 0 despite the row.
    EXPECT_EQ(popup->getEnteredClass(1, 1), 1);
    EXPECT_EQ(popup->getEnteredClass(1, 2), 1);
    EXPECT_EQ(popup->getEnteredClass(1, 3), 0);
    // The bar counts classes 2, 1, 5, 3 and 4.
    ASSERT_EQ(popup->getClassCountLabels().size(), 5u);
    // In the order of the bar label 1 is class 1 and label 3 is class 3; the 10 is the limit set
    // in SetUp.
    EXPECT_EQ(popup->getClassCountLabels().at(1)->getString(), "(1/10)");
    EXPECT_EQ(popup->getClassCountLabels().at(3)->getString(), "(0/10)");
}

// A start with fewer heroes placed than the roster's unbanned ones asks first; with as many it goes
// to the matching at once.
TEST_F(UnitDeckPopupCvcTest, AStartAsksWhenFewerHeroesArePlacedThanTheRosterCouldGive) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(181), 3);
    // Season 23 keys ban record 3: both copies of hero 6 are banned.
    loadRow("guild_ban",
            R"({"idx": 3, "ban_type1": 5, "ban_idx1": 6, "ban_type2": 0, "ban_idx2": 0, "ban_type3": 0, "ban_idx3": 0})");
    std::vector<Member> roster;
    std::vector<Entry> placed;
    // Two owners with characters 1 to 6 each make a roster of 12, with ids 11 to 16 and 21 to 26.
    // Without the two banned copies of hero 6 ten are left, and these ten go into the placed list.
    for (int copy = 0; copy < 2; ++copy) {
        for (int c = 1; c <= 6; ++c) {
            const auto id = static_cast<std::uint32_t>(10 + c + 10 * copy);
            roster.push_back({kOwner + copy, id, c, c});
            // Team and slot are still 0 here and are filled in by the loop below.
            if (c <= 5) placed.push_back({0, 0, static_cast<std::uint32_t>(kOwner + copy), id});
        }
    }
    // Teams of 4, 3 and 3.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Entry 5 becomes slot 5 - 3 = 2 of team 2 and entry 9 slot 9 - 6 = 3 of team 3. With this
        // split no character stands twice in one team.
        placed[i][0] = i < 4 ? 1 : i < 7 ? 2 : 3;
        placed[i][1] = static_cast<std::uint32_t>(i < 4 ? i + 1 : i < 7 ? i - 3 : i - 6);
    }
    server.route("POST", kMatching,
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_arenaGuildMatchingInfoReplyDirect(
                                                fbb, 0, 321, "Rivals", 3, 4, 5, 6, 7);
                                        })});
    // The ten unbanned heroes are the measure: 9 placed is one short and asks, 10 is level and
    // goes on.
    const struct {
        std::size_t placed;
        bool asks;
    } cases[] = {{9, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed);
        answerMySlots(4, 0, std::vector<Entry>(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(c.placed)),
                      roster);
        openCvC();
        openTeams();
        ASSERT_EQ(popup->getCvcRoster().size(), 12u);
        tapStart();
        EXPECT_EQ(alertText(), c.asks ? "common_994|common_1763" : "");
        if (c.asks) {
            // Nothing may be sent until the question has been answered.
            EXPECT_TRUE(server.requestsTo(kMatching).empty());
            PopupManager::getInstance()->hideAlertPopup();
            // The next pass opens the popup anew with the tenth hero placed.
            popup->hidePopup();
            settle();
        } else {
            awaitReply();
            settle();
            EXPECT_EQ(server.requestsTo(kMatching).size(), 1u);
        }
    }
}

// A hero wearing a piece that can be transcended carries the alarm in the heroes view, in its
// chosen place and in its list cell alike.
TEST_F(UnitDeckPopupCvcTest, TheHeroesViewMarksAHeroWhosePieceCanBeTranscended) {
    EquipmentTables& equipment = GameManager::getInstance().equipment();
    // The case clears this shared list at its end, so it must hold nothing of anyone else's
    // beforehand.
    ASSERT_TRUE(equipment.makingEquipUpgradeList.empty());
    // Grade 2 of piece kind 7001 needs no materials: every grade-1 piece of it is ready.
    auto* recipe = new InfoMaking();
    recipe->setResultIdx(7001);
    recipe->setGrade(2);
    equipment.makingEquipUpgradeList.adopt(recipe);
    answerMySlots(4, 0, {}, sixMembers());
    openCvC();
    auto* piece = new InfoEquip();
    piece->setIndex(7001);
    piece->setGrade(1);
    user().getCharacter(4)->setEquipment(1, piece);
    // The piece was put on the hero directly, without the popup hearing of it, so a redraw is
    // needed to bring up the alarm.
    popup->redrawUI(true);
    EXPECT_TRUE(popup->getSlotCells().at(0)->isAlarm());
    const CellUnit* chosen = listCellShowing(4);
    // Hero 5 wears no such piece and serves as the counterpart without an alarm.
    const CellUnit* other = listCellShowing(5);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(chosen->isTaken());
    EXPECT_TRUE(chosen->isAlarm());
    EXPECT_FALSE(other->isAlarm());
    // The user's heroes are shared with later cases, so the piece comes off before its reference
    // is released.
    user().getCharacter(4)->setEquipment(1, nullptr);
    piece->release();
    equipment.makingEquipUpgradeList.clear();
}

TEST_F(UnitDeckPopupCvcTest, TheClassLimitMarksTheListAndRefusesAnOverfullTeam) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(505), 4);
    // Every hero of the fixture is of class 2.
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(1, 3, 3), placedOf(1, 4, 4)}, sixMembers());
    openCvC();
    openTeams();
    EXPECT_EQ(popup->getEnteredClass(1, 2), 4);
    // The last argument picks the question. With false a team that has reached the limit, 4 of 4,
    // counts as full; with true the same four do not.
    EXPECT_TRUE(popup->isFullEnteredClass(1, 2, false));
    EXPECT_FALSE(popup->isFullEnteredClass(1, 2, true));
    ASSERT_NE(listCellShowing(5), nullptr);
    // The list marks the heroes that no longer fit, while the four already placed stay unmarked.
    EXPECT_TRUE(listCellShowing(5)->isBan());
    EXPECT_TRUE(listCellShowing(6)->isBan());
    EXPECT_FALSE(popup->getSlotCells().at(0)->isBan());
    // At the limit is no overflow; the empty team 2 refuses the start.
    tapStart();
    EXPECT_EQ(alertText(), "common_994|common_309");
    PopupManager::getInstance()->hideAlertPopup();

    // Five class-2 heroes read from the server: over the limit, marked in the team and refused.
    popup->hidePopup();
    // Teams 2 and 3 hold hero 6 so that the refusal of an empty team, common_309, cannot come in
    // place of the one for the class limit.
    answerMySlots(4, 0,
                  {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(1, 3, 3), placedOf(1, 4, 4), placedOf(1, 5, 5),
                   placedOf(2, 1, 6), placedOf(3, 1, 6)},
                  sixMembers());
    openCvC();
    openTeams();
    EXPECT_TRUE(popup->getSlotCells().at(0)->isBan());
    tapStart();
    EXPECT_EQ(alertText(), "common_994|company_competition_err_01");
    EXPECT_TRUE(server.requestsTo(kMatching).empty());
}

TEST_F(UnitDeckPopupCvcTest, TheClassFilterNarrowsTheRosterAndTheBarCountsTheShownTeam) {
    GameManager::SetSettingValue(static_cast<E_SETTING>(505), 4);
    // Heroes 5 and 6 are of class 3, the others of class 2.
    for (const int id : {5, 6})
        loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"class", "3"}, {"is_release", "1"}}));
    Language::TextTable table = texts();
    table["common_1329"] = "all classes";
    Language::SetTextTable(0, table);
    // Team 1 gets two heroes of class 2 and one of class 3, team 2 a single one of class 3, so the
    // bar reads differently for each.
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(1, 2, 2), placedOf(1, 3, 5), placedOf(2, 1, 6)}, sixMembers());
    openCvC();
    const auto counts = [this] {
        std::vector<std::string> shown;
        for (const ZubNode::ZubLabel* label : popup->getClassCountLabels()) shown.push_back(label->getString());
        return shown;
    };
    // Tries ids 1 to 6 one by one; a hero the filter leaves out has no showing cell. The result is
    // in id order, whatever the order of the list.
    const auto rosterShown = [this] {
        std::vector<int> ids;
        for (int id = 1; id <= 6; ++id)
            if (listCellShowing(id) != nullptr) ids.push_back(id);
        return ids;
    };
    // The heroes view has neither the bar nor the filter.
    EXPECT_FALSE(popup->getClassCountBar()->isVisible());
    EXPECT_FALSE(popup->getFilterButton()->isVisible());

    openTeams();
    EXPECT_TRUE(popup->getClassCountBar()->isVisible());
    EXPECT_TRUE(popup->getFilterButton()->isVisible());
    // Classes 2, 1, 5, 3, 4 in that order.
    EXPECT_EQ(counts(), (std::vector<std::string>{"(2/4)", "(0/4)", "(0/4)", "(1/4)", "(0/4)"}));
    EXPECT_EQ(popup->getFilterLabel()->getString(), "all classes");
    EXPECT_EQ(rosterShown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    tapNode(popup->getFilterButton());
    ASSERT_TRUE(popup->getFilterList()->isVisible());
    // Entry 0 stands for all classes and entry n for class n, which makes six.
    ASSERT_EQ(popup->getFilterEntries().size(), 6u);
    // The list's pictures are not shipped to the tests, so its entries stand on each other: the
    // entry is pressed directly.
    popup->onClick_ClassFilterEntry(popup->getFilterEntries().at(3));
    EXPECT_EQ(popup->getClassFilter(), 3);
    // Choosing another class leaves the list open; only a press on the class already chosen closes
    // it.
    EXPECT_TRUE(popup->getFilterList()->isVisible());
    EXPECT_EQ(rosterShown(), (std::vector<int>{5, 6}));
    EXPECT_EQ(popup->getFilterLabel()->getString(), GameManager::GetCharacterClassName(3));
    EXPECT_EQ(popup->getFilterEntryLabels().at(3)->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(popup->getFilterEntryLabels().at(0)->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_EQ(popup->getFilterListSelect()->getPosition(), popup->getFilterEntries().at(3)->getPosition());
    // The chosen class again only closes the list.
    popup->onClick_ClassFilterEntry(popup->getFilterEntries().at(3));
    EXPECT_FALSE(popup->getFilterList()->isVisible());
    EXPECT_EQ(popup->getClassFilter(), 3);

    // The bar follows the team shown, the filter stays.
    tapNode(popup->getTeamButtons().at(1));
    // Team 2 holds hero 6 alone, so only the label of class 3, the fourth, counts one.
    EXPECT_EQ(counts(), (std::vector<std::string>{"(0/4)", "(0/4)", "(0/4)", "(1/4)", "(0/4)"}));
    EXPECT_EQ(rosterShown(), (std::vector<int>{5, 6}));

    // Leaving for the heroes tab hides both; coming back shows the whole roster again.
    openTab(UnitDeckPopup::TAB_HERO);
    settle();
    EXPECT_FALSE(popup->getClassCountBar()->isVisible());
    EXPECT_FALSE(popup->getFilterButton()->isVisible());
    openTeams();
    EXPECT_EQ(popup->getClassFilter(), 0);
    EXPECT_EQ(rosterShown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// In the information mode a team hero is read from its owner and shown in the small hero window,
// captioned with the read's text; nothing is picked or saved.
TEST_F(UnitDeckPopupCvcTest, AnInformationTouchOnATeamHeroReadsItFromItsOwner) {
    struct Shown {
        int id;
        bool forCvC;
        std::string caption;
    };
    std::vector<Shown> shown;
    // These hooks are global. The installed set is copied first and put back at the end, since the
    // lambda below refers to a vector on this case's stack.
    const DeckViewWindows installed = DeckViewWindows::get();
    DeckViewWindows::get().showMiniHeroWindow = [&shown](InfoUnit* hero, bool forCvC, const std::string& caption) {
        shown.push_back({hero->getIdx(), forCvC, caption});
    };
    const auto detailReply = [](std::uint32_t hero, const char* text) {
        return support::ScriptedReply{200, support::finishedBuffer([hero, text](flatbuffers::FlatBufferBuilder& fbb) {
                                          const proto::proto_userHero read(hero, 15, 2, 0, 0, 0, 1, 0, 0, 0, 0);
                                          const auto detail = proto::Createproto_heroDetail(fbb, &read);
                                          return proto::Createproto_userHeroDetailDirect(fbb, text, detail);
                                      })};
    };
    // The path names the owner, the character and slot type 12, the type the popup reports in this
    // mode.
    server.route("GET", "/v4/user/hero/500/4/12", detailReply(4, "owner note"));
    // The placed hero's read names a hero the tables lack.
    server.route("GET", "/v4/user/hero/500/3/12", detailReply(999, "lost"));
    answerMySlots(4, 0, {placedOf(1, 1, 3)}, sixMembers());
    openCvC();
    openTeams();
    // From here on a tap on a hero asks for its details instead of picking it.
    tapNode(popup->getInfoModeButton());
    tapListCell(4);
    awaitReply();
    settle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 4);
    EXPECT_TRUE(shown[0].forCvC);
    EXPECT_EQ(shown[0].caption, "owner note");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    tapCell(popup->getSlotCells().at(0));
    awaitReply();
    settle();
    // The read for hero 3 came back naming hero 999, which the tables lack: no second window
    // opens, but the loading cover still has to go.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(server.requestsTo("/v4/user/hero/500/3/12").size(), 1u);
    EXPECT_TRUE(server.requestsTo(kTeamSave).empty());
    DeckViewWindows::get() = installed;
}

TEST_F(UnitDeckPopupCvcTest, ARefusedOrDroppedHeroReadLowersTheCoverAndTheNextTouchReadsAgain) {
    std::vector<int> shown;
    const DeckViewWindows installed = DeckViewWindows::get();
    DeckViewWindows::get().showMiniHeroWindow = [&shown](InfoUnit* hero, bool, const std::string&) {
        shown.push_back(hero->getIdx());
    };
    // A complete, readable reply. The failing ones are derived from it, and after the loop it is
    // served whole to show that the same touch then opens the window.
    const std::string detail = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_userHero read(4, 15, 2, 0, 0, 0, 1, 0, 0, 0, 0);
        const auto hero = proto::Createproto_heroDetail(fbb, &read);
        return proto::Createproto_userHeroDetailDirect(fbb, "note", hero);
    });
    answerMySlots(4, 0, {placedOf(1, 1, 3)}, sixMembers());
    openCvC();
    openTeams();
    tapNode(popup->getInfoModeButton());
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(detail)) {
        server.route("GET", "/v4/user/hero/500/4/12", c.reply);
        tapListCell(4);
        // Read straight after the tap and before the reply is awaited, as the cover is up only in
        // between.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        awaitReply();
        settle();
        // Exactly one more read per touch: a failure is not retried by itself, and it does not
        // stop the next touch from reading.
        EXPECT_EQ(server.requestsTo("/v4/user/hero/500/4/12").size(), ++sent) << c.outcome;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_TRUE(shown.empty()) << c.outcome;
    }
    server.route("GET", "/v4/user/hero/500/4/12", support::ScriptedReply{200, detail});
    tapListCell(4);
    awaitReply();
    settle();
    EXPECT_EQ(shown, std::vector<int>{4});
    DeckViewWindows::get() = installed;
}

TEST_F(UnitDeckPopupCvcTest, TheStatusButtonOpensTheMemberStatusOnTheHud) {
    answerMySlots(4, 0, {}, sixMembers());
    // The member status reads its guild's member list when it opens.
    const std::string members =
        "/v1/user/arenaGuild/readGuildMemberArenaInfoList/" + std::to_string(kGuild) + "/" + std::to_string(kUser);
    server.route("GET", members, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_readGuildMemberArenaInfoListReply(fbb);
                 })});
    openCvC();
    ASSERT_TRUE(popup->getCvcStatusButton()->isVisible());
    tapNode(popup->getCvcStatusButton());
    // The read starts when the status opens, so the request is awaited before its reply.
    awaitRequests(members, 1);
    awaitReply();
    settle();
    PopupBase* status = GameSceneUI::getInstance()->getPopup("CompanyArenaStatusPopup");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    // Hidden, it leaves the HUD: the next press makes a new one.
    auto* close = dynamic_cast<ZubNode::ZubButtonItem*>(status->getChildByName("close"));
    if (close == nullptr) {
        for (platform::Node* child : status->getChildren())
            if (platform::Node* found = child->getChildByName("close")) close = dynamic_cast<ZubNode::ZubButtonItem*>(found);
    }
    ASSERT_NE(close, nullptr);
    tapNode(close);
    settle();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("CompanyArenaStatusPopup"), nullptr);
}

TEST_F(UnitDeckPopupCvcTest, TheDaysBanRuleMarksItsHeroAndNamesTheLastTeamHoldingIt) {
    // Season 23 keys ban record 3: hero 5 is banned.
    loadRow("guild_ban",
            R"({"idx": 3, "ban_type1": 5, "ban_idx1": 5, "ban_type2": 0, "ban_idx2": 0, "ban_type3": 0, "ban_idx3": 0})");
    // The banned hero stands in teams 1 and 3. The alert carries a single team number, and 3 is
    // expected, the last one that holds it.
    answerMySlots(4, 0, {placedOf(1, 1, 5), placedOf(2, 1, 1), placedOf(3, 1, 5)}, sixMembers());
    openCvC();
    openTeams();
    ASSERT_NE(listCellShowing(6), nullptr);
    EXPECT_FALSE(listCellShowing(6)->isBan());
    for (const InfoUnit* hero : popup->getCvcRoster()) EXPECT_EQ(popup->isCvCBanned(hero), hero->getIdx() == 5);
    EXPECT_TRUE(popup->getSlotCells().at(0)->isBan());
    tapStart();
    EXPECT_EQ(alertText(), "common_994|common_2295 3");
    EXPECT_TRUE(server.requestsTo(kMatching).empty());
}

// An at-least rule of the day (kind 3, here "at least 0 of class 1") leaves five places of a team to
// the heroes of other classes: the list marks them once five stand in the team, in either view.
TEST_F(UnitDeckPopupCvcTest, AnAtLeastRuleOfTheDayMarksTheOtherClassesOnceFiveArePlaced) {
    loadRow("guild_ban",
            R"({"idx": 3, "ban_type1": 3, "ban_idx1": 1, "ban_type2": 0, "ban_idx2": 0, "ban_type3": 0, "ban_idx3": 0})");
    // Every hero of the fixture is of class 2.
    const struct {
        // Number of class 2 heroes in team 1, one per slot. At most five are placed, so hero 6
        // stays free in both passes and is the one looked at.
        int placed;
        bool marked;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed);
        std::vector<Entry> team;
        for (int character = 1; character <= c.placed; ++character)
            team.push_back(placedOf(1, static_cast<std::uint32_t>(character), character));
        answerMySlots(1, 2, team, sixMembers());
        openCvC();
        // The two chosen heroes alone never reach five.
        for (const CellUnit* cell : popup->getListCells())
            if (cell->isVisible()) EXPECT_FALSE(cell->isBan()) << cell->getInfo()->getIdx();
        openTeams();
        ASSERT_NE(listCellShowing(6), nullptr);
        EXPECT_EQ(listCellShowing(6)->isBan(), c.marked);
        // The rule marks heroes that could still be added, not those already in the team.
        for (const CellUnit* cell : popup->getSlotCells()) EXPECT_FALSE(cell->isBan());
        popup->hidePopup();
    }
}

TEST_F(UnitDeckPopupCvcTest, TheHeroesTabShowsTheDaysBanRule) {
    // Record 3 bans hero 40 by kind 5 and tribe 3 by kind 2. Its third kind is 0, which leaves the
    // third place open.
    loadRow("guild_ban",
            R"({"idx": 3, "ban_type1": 5, "ban_idx1": 40, "ban_type2": 2, "ban_idx2": 3, "ban_type3": 0, "ban_idx3": 0})");
    // Record 4, selected by season 24, has 0 as its first kind although the second is set. The
    // panel must still say that nothing is banned.
    loadRow("guild_ban",
            R"({"idx": 4, "ban_type1": 0, "ban_idx1": 0, "ban_type2": 1, "ban_idx2": 2, "ban_type3": 0, "ban_idx3": 0})");
    const std::string heroFrame = GameManager::GetCharacterSmallIconPath(40, "");
    const std::string file = resources.writePng("sheet/" + heroFrame, 40, 40);
    // The hero's picture is looked up as a named frame in the shared cache, while the tribe and
    // the open place are plain image files. The frame is therefore registered under the name the
    // popup asks for.
    platform::SpriteFrameCache::getInstance().addSpriteFrame(
        platform::SpriteFrame::create(file, platform::Rect(0, 0, 40.0f, 40.0f)), heroFrame);
    for (const std::string& image : {GameManager::GetCharacterTribeRewardIconPath(3), std::string("res/ui/common/common_icon_x_1.png")})
        resources.writePng(image, 40, 40);
    answerMySlots(4, 0, {}, sixMembers());
    openCvC();
    const platform::Scale9Sprite* panel = popup->getBanPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_EQ(popup->getBanIcons().size(), 3u);
    EXPECT_FALSE(popup->getNoBanLabel()->isVisible());
    EXPECT_EQ(popup->getBanIcons().at(0)->getSpriteFrameName(), heroFrame);
    EXPECT_EQ(popup->getBanIcons().at(1)->getFileName(), GameManager::GetCharacterTribeRewardIconPath(3));
    const platform::Sprite* open = popup->getBanIcons().at(2);
    EXPECT_EQ(open->getFileName(), "res/ui/common/common_icon_x_1.png");
    EXPECT_FLOAT_EQ(open->getScale(), 2.0f);
    // 51 of 255 is a fifth, so the cross of an open place is faint, and drawn at twice its size.
    EXPECT_EQ(open->getOpacity(), 51);
    // The tribe rule marks every hero of tribe 3 on the list, as all the fixture's are.
    for (const CellUnit* cell : popup->getListCells())
        if (cell->isVisible() && !cell->isTaken()) { EXPECT_TRUE(cell->isBan()) << cell->getInfo()->getIdx(); }
    // The team tab has no panel.
    openTeams();
    EXPECT_FALSE(panel->isVisible());

    // A rule whose first kind is 0 bans nothing.
    popup->hidePopup();
    // The season is answered anew before the second opening, because that is when it is read.
    answerSeason(24);
    openCvC();
    EXPECT_TRUE(popup->getNoBanLabel()->isVisible());
    for (const platform::Sprite* icon : popup->getBanIcons()) EXPECT_FALSE(icon->getParent()->isVisible());
    // The frame cache outlives the case, so the added frame is taken out again.
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
}

TEST_F(UnitDeckPopupCvcTest, TheHeroesTabCrownsTheTwoHeroesWithTheRibbon) {
    Language::TextTable table = texts();
    table["common_447"] = "common_447";
    Language::SetTextTable(0, table);
    // The picture is 300 x 40, so the 274 x 60 found further down must have been set by the popup
    // and not taken from the image.
    resources.writePng("res/ui/common/common_ribbon_gold.png", 300, 40);
    answerMySlots(4, 0, {}, sixMembers());
    openCvC();
    // The background is reached through the ban panel, which is its child.
    platform::Node* background = popup->getBanPanel() != nullptr ? popup->getBanPanel()->getParent() : nullptr;
    ASSERT_NE(background, nullptr);
    // The three parts hang on the right edge of the first hero's cell: the ribbon at its top, the
    // other two 30 and 20 above its bottom.
    const platform::Rect first = popup->getSlotCells().at(0)->getBoundingBox();
    const struct {
        const char* name;
        platform::Vec2 at;
    } parts[] = {{"ribbon", {first.getMaxX(), first.getMaxY()}},
                 {"bottom", {first.getMaxX(), first.getMinY() + 30.0f}},
                 {"light", {first.getMaxX(), first.getMinY() + 20.0f}}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        const platform::Node* node = background->getChildByName(part.name);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isVisible());
        EXPECT_FLOAT_EQ(node->getPositionX(), part.at.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), part.at.y);
    }
    const auto* ribbon = static_cast<const platform::Scale9Sprite*>(background->getChildByName("ribbon"));
    EXPECT_FLOAT_EQ(ribbon->getContentSize().width, 274.0f);
    EXPECT_FLOAT_EQ(ribbon->getContentSize().height, 60.0f);
    // The ribbon may have other children, so one label with the caption is enough.
    bool captioned = false;
    for (const platform::Node* child : ribbon->getChildren())
        if (const auto* caption = dynamic_cast<const ZubNode::ZubLabel*>(child))
            captioned = captioned || caption->getString() == "common_447";
    EXPECT_TRUE(captioned);
    // The team tab shows none of them.
    openTeams();
    for (const auto& part : parts) EXPECT_FALSE(background->getChildByName(part.name)->isVisible()) << part.name;
}

TEST_F(UnitDeckPopupCvcTest, TheDaysBattlesSetTheStartAndAPaidMatchOpensTheArena) {
    // The values work together as 3 battles, 2 more at a price, and the price 50. With 1 battle
    // fought the button shows 2 of 3, with 4 it shows the price, and at 3 + 2 = 5 the start is
    // closed.
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{181, 3}, {182, 2}, {183, 50}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    // Each team has one hero and the whole roster of three is placed, so a start is neither
    // refused for an empty team nor held up by the question about unplaced heroes.
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(2, 1, 2), placedOf(3, 1, 3)},
                  {{kOwner, 11, 1, 1}, {kOwner, 12, 2, 1}, {kOwner, 13, 3, 1}});
    user().guildArenaValue = 1;
    openCvC();
    openTeams();
    EXPECT_EQ(startText(popup), "common_676 2 3");
    EXPECT_TRUE(popup->getStartButtonNode()->isEnabled());
    user().guildArenaValue = 5;
    // The count was changed on the user directly, so the popup has to be redrawn to follow it.
    popup->redrawUI(true);
    EXPECT_EQ(startText(popup), "common_1218");
    EXPECT_FALSE(popup->getStartButtonNode()->isEnabled());

    user().guildArenaValue = 4;
    popup->redrawUI(true);
    ASSERT_TRUE(popup->getPriceStartButton()->isVisible());
    EXPECT_FALSE(popup->getStartButtonNode()->isVisible());
    EXPECT_EQ(priceText(popup), "50");
    // One below the price of 50: the start ends in a toast and sends no request.
    user().setGoods(2, 49);
    tapStart();
    EXPECT_EQ(toastText(), "common_611");
    EXPECT_TRUE(server.requestsTo(kMatching).empty());

    user().setGoods(2, 100);
    server.route("POST", kMatching,
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_arenaGuildMatchingInfoReplyDirect(
                                                fbb, 0, 321, "Rivals", 3, 4, 5, 6, 7);
                                        })});
    tapStart();
    awaitReply();
    settle();
    ASSERT_EQ(server.requestsTo(kMatching).size(), 1u);
    // The accepted match takes 50 of the 100 and moves the count from 4 to 5.
    EXPECT_EQ(user().getGoods(2), 50u);
    EXPECT_EQ(user().guildArenaValue, 5);
    EXPECT_FALSE(popup->isVisible());
    const ArenaScene* arena = ArenaScene::getInstance();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->opponentId, 321);
    EXPECT_EQ(arena->opponentName, "Rivals");
    // The reply's last five numbers differ from one another, so a mix-up of fields would show: the
    // 7 arrives as the grade and the 6 as the enemy's score.
    EXPECT_EQ(arena->opponentGrade, 7);
    ASSERT_NE(arena->enemyScoreLabel, nullptr);
    EXPECT_EQ(arena->enemyScoreLabel->getString(), "6");
    EXPECT_EQ(arena->roundNumber, 1);
    EXPECT_TRUE(arena->isRanked);
}

TEST_F(UnitDeckPopupCvcTest, TheDeckPassiveButtonOpensThePassivesOfTheTeamShown) {
    Language::TextTable table = texts();
    table["common_886"] = "common_886";
    table["common_887"] = "common_887 %d";
    Language::SetTextTable(0, table);
    // Asks the HUD afresh each time, since the passive popup leaves it on hiding and an older
    // pointer must not be used again.
    const auto shownPassives = [] {
        return dynamic_cast<UnitDeckPassivePopup*>(GameSceneUI::getInstance()->getPopup(UnitDeckPassivePopup::kName));
    };
    const auto title = [](const UnitDeckPassivePopup* passives) {
        const auto* label = dynamic_cast<ZubNode::ZubLabel*>(passives->getBackground()->getChildByName("title"));
        return label != nullptr ? label->getString() : std::string();
    };
    // Outside the guild arena the content's team, under the popup's own title.
    open(kTenHero);
    tapNode(popup->getDeckPassiveButton());
    UnitDeckPassivePopup* passives = shownPassives();
    ASSERT_NE(passives, nullptr);
    EXPECT_TRUE(passives->isVisible());
    EXPECT_EQ(title(passives), "common_886");
    EXPECT_FALSE(popup->getInfoBubble()->isVisible());
    passives->hidePopup();
    settle();
    // The first passive popup has to be gone, so that the title read later belongs to the one
    // opened from the guild arena.
    ASSERT_EQ(shownPassives(), nullptr);
    popup->hidePopup();
    settle();

    // In the guild arena the team chosen, titled with its number.
    answerMySlots(4, 0, {placedOf(1, 1, 1), placedOf(2, 1, 3), placedOf(2, 2, 4)}, sixMembers());
    openCvC();
    openTeams();
    ASSERT_TRUE(popup->getDeckPassiveButton()->isVisible());
    tapNode(popup->getTeamButtons().at(1));
    tapNode(popup->getDeckPassiveButton());
    passives = shownPassives();
    ASSERT_NE(passives, nullptr);
    EXPECT_TRUE(passives->isVisible());
    EXPECT_EQ(title(passives), "common_887 2");
    passives->hidePopup();
    settle();
}

TEST_F(UnitDeckPopupCvcTest, LeavingTheGuildArenaDropsItsClassCountsAndRemovalEndsTheMode) {
    answerMySlots(4, 0, {placedOf(1, 1, 1)}, sixMembers());
    openCvC();
    openTeams();
    ASSERT_TRUE(popup->getClassCountBar()->isVisible());
    popup->hidePopup();
    settle();
    popup->showPopup(kTenHero);
    // Checked before the reply arrives as well as after it: the bar must go at once and not come
    // back with the redraw.
    EXPECT_FALSE(popup->getClassCountBar()->isVisible());
    awaitReply();
    settle();
    EXPECT_FALSE(popup->getClassCountBar()->isVisible());
    popup->hidePopup();
    settle();

    // Removed from the HUD, the popup leaves the guild arena and the damage-test field's deck.
    openCvC();
    // Raised by hand so that the last check shows the removal lowering it.
    GameScene::getInstance()->setDamageTestFieldDeckPopup(true);
    popup->removePopup();
    EXPECT_FALSE(popup->getIsCvC());
    EXPECT_FALSE(GameScene::getInstance()->getDamageTestFieldDeckPopup());
}

TEST_F(UnitDeckPopupCvcTest, TheMatchButtonAndTheFilterListsCloserSoundTheirTaps) {
    answerMySlots(4, 0, {placedOf(1, 1, 1)}, sixMembers());
    openCvC();
    openTeams();
    ASSERT_TRUE(popup->getCvcMatchButton()->isVisible());
    EXPECT_TRUE(tapSounds([this] { tapNode(popup->getCvcMatchButton()); }));
    settle();
    // A loading cover still up from the match press would lie over the filter button tapped next.
    PopupManager::getInstance()->hideLoadingPopup(false);

    tapNode(popup->getFilterButton());
    ASSERT_TRUE(popup->getFilterList()->isVisible());
    const platform::Node* closer = popup->getFilterList()->getChildByName("filterCloser");
    ASSERT_NE(closer, nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(closer); }));
    EXPECT_FALSE(popup->getFilterList()->isVisible());
}

}  // namespace
}  // namespace unit_deck_test
