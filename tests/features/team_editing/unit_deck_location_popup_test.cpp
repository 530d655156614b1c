/*
 * Opens the board popup on a live HUD against a scripted server, drags cells with simulated
 * touches and reads back both the cells and the stored formation. Formations live in the shared
 * user object, one per arena kind and one per guild team, so what one case leaves there would
 * reach the next unless cleared. The first draw fills an empty formation from the team, a drag
 * swaps two entries, and the save posts the board and closes the popup. A case that looks at the
 * popup after its save retains it first, because closing drops the HUD's reference.
 */
#include <string>
#include <vector>

#include "arena_generated.h"
#include "data/guild/info_guild.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_location_popup.h"
#include "guild_generated.h"
#include "state/deck_info_10_arena.h"
#include "support/unanswered_replies.h"

namespace deck_test {
namespace {

// Content slot type that SetUp points at deck 2; arena kind 0 places that deck's team.
constexpr int kFiveHeroSlotType = 1;

// Fixture F with a 7 x 7 board, the five-hero arena team (heroes 1 to 5) and the board saves
// answered.
class UnitDeckLocationPopupTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        // The ranked formation starts empty whatever a case before left on it.
        user().clearArenaLocations(0);
        // A fatal assertion inside the base SetUp returns from that function only, so the failure
        // has to be asked for here before more is built on it.
        if (HasFatalFailure()) return;
        // Both sides are 7, which gives the 7 * 7 = 49 cells that the cases expect of the popup,
        // of the stored formation and of the saved request.
        GameManager::SetSettingValue(static_cast<E_SETTING>(184), 7);
        GameManager::SetSettingValue(static_cast<E_SETTING>(185), 7);
        UserInfo& info = user();
        info.setContentDeckIdx(kFiveHeroSlotType, 2);
        DeckInfo* deck = info.getDeckInfoByIdx(2);
        ASSERT_NE(deck, nullptr);
        // Slot 0 gets hero 1 and the last slot hero 5, so a hero's idx equals its slot number
        // counted from 1 and one loop index can check both.
        for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, slot + 1);
        info.getGuildInfo()->setIdx(9);
        server.route("POST", "/v0/user/arenaRanking/updateArenaBoard",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_unreadReply(fbb);
                                            })});
        server.route("POST", "/v0/user/arenaGuild/updateGuildArenaBoardList",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                // Result 0 accepts the guild save;
                                                // AFailedSaveStillClosesTheBoardAndKeepsTheFormation
                                                // answers 3 on the same path for a refusal.
                                                return proto::Createproto_updateGuildArenaBoardListReply(fbb, 0);
                                            })});
    }
    void TearDown() override {
        // The map holds heroes the cases made with new. Letting them go here rather than in the
        // case also covers a case that ends early on a fatal assertion.
        PacketManager::GuildArena::releaseTeams(teams);
        // The first draw of a board fills the arena's entries; the next case starts without them.
        user().clearArenaLocations(0);
        DeckViewTest::TearDown();
    }

    // Returns null when the popup could not be made, so callers assert before using it. Being
    // added to the HUD gives the popup the parent that later checks read to see whether it closed.
    UnitDeckLocationPopup* open(int arenaType) {
        UnitDeckLocationPopup* popup = UnitDeckLocationPopup::create(arenaType);
        if (popup != nullptr) GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // Board indexes count from 1 and the cell vector from 0: index 12 reads element 11. Index 0
    // has no cell.
    static CellUnit* cellOf(const UnitDeckLocationPopup* popup, int index) {
        return popup->getBoardCells().at(static_cast<std::size_t>(index - 1));
    }
    // A cell's position is relative to its parent, so the parent does the conversion. The touch
    // helpers down, move and up are fed with the result.
    static platform::Vec2 worldOf(const CellUnit* cell) {
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    }
    // Drags the cell of one index onto the cell of another; false once the hover tint is wrong.
    static void drag(UnitDeckLocationPopup* popup, int from, int onto) {
        // Both points are taken before the touch begins, since a picked-up cell can leave its
        // place and would then no longer tell where the drag started.
        const platform::Vec2 start = worldOf(cellOf(popup, from));
        const platform::Vec2 target = worldOf(cellOf(popup, onto));
        down(start);
        move(target);
        // Hover cell and tint exist only while the touch is down, so they are checked between the
        // move and the release.
        EXPECT_EQ(popup->getHoverCell(), cellOf(popup, onto));
        EXPECT_EQ(cellOf(popup, onto)->getButton()->getColor(), platform::Color3B(50, 50, 50));
        up(target);
    }
    // Gives 0 for a cell without a hero, so comparing with 0 asserts an empty cell.
    static int heroAt(const UnitDeckLocationPopup* popup, int index) {
        const InfoCharacter* hero = cellOf(popup, index)->getInfo();
        return hero != nullptr ? hero->getIdx() : 0;
    }

    // Keyed by team and then by slot, both counted from 1. The guild popup is created from this
    // map, which stays with the fixture until TearDown.
    PacketManager::GuildArena::TeamsMap teams;
};

// Heroes 1 to 5 land on indexes 1 to 5, so index 12 starts empty with its button disabled.
// Dragging 3 onto 12 exchanges the two entries: slot 3 goes to index 12, and the 0 from there goes
// back to index 3.
TEST_F(UnitDeckLocationPopupTest, TheFirstDrawPlacesTheTeamAndADragSwapsTwoPositions) {
    UserInfo& info = user();
    // Were the formation filled already, the 49 entries found after opening would not show that
    // the first draw made them.
    ASSERT_TRUE(info.getArenaLocations(0).empty());
    UnitDeckLocationPopup* popup = open(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "UnitDeckLocationPopup");
    ASSERT_EQ(popup->getBoardCells().size(), 49u);
    EXPECT_EQ(info.getArenaLocations(0).size(), 49u);
    for (int index = 1; index <= 5; ++index) {
        EXPECT_EQ(info.getArenaLocationInIndex(0, index).slot, index);
        EXPECT_EQ(heroAt(popup, index), index);
    }
    EXPECT_FALSE(cellOf(popup, 12)->getButton()->isEnabled());

    drag(popup, 3, 12);
    EXPECT_EQ(info.getArenaLocationInIndex(0, 12).slot, 3);
    EXPECT_EQ(info.getArenaLocationInIndex(0, 3).slot, 0);
    EXPECT_EQ(heroAt(popup, 12), 3);
    EXPECT_EQ(heroAt(popup, 3), 0);
    EXPECT_FALSE(cellOf(popup, 3)->getButton()->isEnabled());
    EXPECT_TRUE(cellOf(popup, 12)->getButton()->isEnabled());
    // Back home, untinted.
    EXPECT_EQ(cellOf(popup, 12)->getPosition(), cellOf(popup, 12)->getDeckLocationPosition());
    EXPECT_EQ(cellOf(popup, 12)->getButton()->getColor(), platform::Color3B::WHITE);

    // A drop on no other cell changes nothing.
    const platform::Vec2 start = worldOf(cellOf(popup, 12));
    down(start);
    // A shift of 1 still lies on cell 12 itself, so the release finds no second cell to swap with.
    move(platform::Vec2(start.x + 1.0f, start.y));
    up(platform::Vec2(start.x + 1.0f, start.y));
    EXPECT_EQ(info.getArenaLocationInIndex(0, 12).slot, 3);

    // The save sends kind 0 with its entries and closes (is removed) after the reply.
    popup->retain();
    popup->onClick_OK();
    awaitReply();
    settle();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v0/user/arenaRanking/updateArenaBoard");
    ASSERT_EQ(sent.size(), 1u);
    // GetRoot copies nothing: body points into the bytes held by sent, which has to stay alive for
    // the checks below.
    const auto* body = flatbuffers::GetRoot<proto::proto_updateArenaBoard>(sent[0].body.data());
    EXPECT_EQ(body->arena_type(), 0);
    ASSERT_NE(body->boards(), nullptr);
    // Empty positions are sent too: 49 entries although five hold a hero.
    EXPECT_EQ(body->boards()->size(), 49u);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

// The new arena shows the team of its own content; every other kind the ten-hero arena team with
// all ten of its slots. Each keeps a formation of its own.
TEST_F(UnitDeckLocationPopupTest, EachArenaKindPlacesItsOwnTeamOnItsOwnFormation) {
    constexpr int kNewArenaSlotType = 27;
    user().setContentDeckIdx(kNewArenaSlotType, 3);
    DeckInfo* newArena = user().getDeckInfoByIdx(3);
    ASSERT_NE(newArena, nullptr);
    const int newTeam[] = {6, 0, 5, 0, 0};
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) newArena->setUnit(slot, newTeam[slot]);
    DeckInfo* tenHero = user().getDeckInfo10Arena();
    // The ten-hero team holds only this case's heroes, whatever a case before left in it.
    struct Clear {
        DeckInfo* deck;
        void all() const {
            for (int slot = 0; slot < deck->getUnitCount(); ++slot) deck->setUnit(slot, 0);
        }
        // The destructor empties the shared team even when a fatal assertion leaves the case
        // early.
        ~Clear() { all(); }
    } clear{tenHero};
    clear.all();
    tenHero->setUnit(0, 2);
    tenHero->setUnit(1, 4);
    // setUnit counts slots from 0 and the formation from 1, so the hero set at 7 is expected as
    // slot 8.
    tenHero->setUnit(7, 6);
    struct Case {
        int arenaType;
        std::vector<int> slots;   // on indexes 1, 2, ...
        std::vector<int> heroes;  // shown there
    };
    // Filled slots are packed onto the first indexes but keep their slot numbers. The team {6, 0,
    // 5, 0, 0} puts slot 1 on index 1 and slot 3 on index 2; the ten-hero team puts slots 1, 2 and
    // 8 on indexes 1 to 3.
    const Case cases[] = {{3, {1, 3}, {6, 5}}, {1, {1, 2, 8}, {2, 4, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arenaType);
        user().clearArenaLocations(c.arenaType);
        UnitDeckLocationPopup* popup = open(c.arenaType);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(user().getArenaLocations(c.arenaType).size(), 49u);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            EXPECT_EQ(user().getArenaLocationInIndex(c.arenaType, index).slot, c.slots[i]) << index;
            EXPECT_EQ(heroAt(popup, index), c.heroes[i]) << index;
        }
        // The index after the last placed hero must be empty: 3 for kind 3 and 4 for kind 1.
        EXPECT_EQ(heroAt(popup, static_cast<int>(c.slots.size()) + 1), 0);
        // SetUp emptied the formation of kind 0, so an entry here would mean the popup wrote to
        // the wrong one.
        EXPECT_TRUE(user().getArenaLocations(0).empty());
        popup->removePopup();
        user().clearArenaLocations(c.arenaType);
        settle();
    }
}

// Team t holds characters t and t + 1, so the hero on index 1 tells the boards apart: 1 on team 1
// and 2 on team 2.
TEST_F(UnitDeckLocationPopupTest, EachGuildArenaTeamHasItsOwnBoard) {
    user().setDefaultCompanyArenaLocations();
    for (int team = 1; team <= 3; ++team) {
        for (int slot = 1; slot <= 2; ++slot) {
            // The map's heroes are released in TearDown, so each is a copy of the user's character
            // and not that character itself.
            InfoUnit* hero = new InfoUnit(*user().getCharacter(slot + team - 1));
            teams[team][slot] = hero;
        }
    }
    UnitDeckLocationPopup* popup = UnitDeckLocationPopup::create(teams);
    ASSERT_NE(popup, nullptr);
    GameSceneUI::getInstance()->addPopup(popup, true);
    EXPECT_EQ(popup->getCurrentTeam(), 1);
    ASSERT_EQ(popup->getTeamButtons().size(), 3u);
    // The button of the team on show is the disabled one.
    EXPECT_FALSE(popup->getTeamButtons().at(0)->isEnabled());
    EXPECT_EQ(heroAt(popup, 1), 1);

    tapNode(popup->getTeamButtons().at(1));
    EXPECT_EQ(popup->getCurrentTeam(), 2);
    EXPECT_EQ(heroAt(popup, 1), 2);
    drag(popup, 1, 20);
    // The drag on team 2 takes slot 1 to index 20 of that board alone. Team 1 keeps nothing on 20
    // and its own slot 1 on index 1.
    EXPECT_EQ(user().getCompanyArenaLocationInIndex(true, 2, 20).slot, 1);
    EXPECT_EQ(user().getCompanyArenaLocationInIndex(true, 1, 20).slot, 0);
    EXPECT_EQ(user().getCompanyArenaLocationInIndex(true, 1, 1).slot, 1);

    popup->retain();
    popup->onClick_OK();
    awaitReply();
    settle();
    EXPECT_EQ(server.requestsTo("/v0/user/arenaGuild/updateGuildArenaBoardList").size(), 1u);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

// Whatever became of the save, the board closes with the overlay lifted and no hold left, and the
// hero the player moved stays where it was put.
TEST_F(UnitDeckLocationPopupTest, AFailedSaveStillClosesTheBoardAndKeepsTheFormation) {
    constexpr const char* kArenaPath = "/v0/user/arenaRanking/updateArenaBoard";
    constexpr const char* kGuildPath = "/v0/user/arenaGuild/updateGuildArenaBoardList";
    struct Case {
        std::string name;
        bool guild;
        support::ScriptedReply reply;
    };
    std::vector<Case> cases = {
        {"guild result 3", true, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                            return proto::Createproto_updateGuildArenaBoardListReply(fbb, 3);
                                                        })}},
        {"guild unreadable reply", true, support::ScriptedReply{200, "not a table"}},
        {"guild server error", true, support::ScriptedReply{500, ""}},
    };
    const std::string good = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    for (const support::UnansweredReply& c : support::unansweredReplies(good))
        cases.push_back({std::string("arena ") + c.outcome, false, c.reply});
    InfoUnit* hero = new InfoUnit(*user().getCharacter(1));
    teams[1][1] = hero;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* path = c.guild ? kGuildPath : kArenaPath;
        // Routing the path again replaces the accepting answer scripted in SetUp with the outcome
        // of this pass.
        server.route("POST", path, c.reply);
        UnitDeckLocationPopup* popup = nullptr;
        if (c.guild) {
            user().setDefaultCompanyArenaLocations();
            // The pass before dragged slot 1 to index 20, and the user outlives the popup. Setting
            // the entry back to 0 keeps the last check from being met by that older drag.
            user().setCompanyArenaLocation(true, 1, 20, 0);
            popup = UnitDeckLocationPopup::create(teams);
            if (popup != nullptr) GameSceneUI::getInstance()->addPopup(popup, true);
        } else {
            user().clearArenaLocations(0);
            popup = open(0);
        }
        ASSERT_NE(popup, nullptr);
        drag(popup, 1, 20);
        popup->retain();
        // Only the HUD's reference goes; the save's hold is let go with it.
        const unsigned held = popup->getReferenceCount();
        // Counted before the press because earlier passes used the same path; the wait is for
        // exactly one request more.
        const std::size_t sent = requestsTo(path);
        popup->onClick_OK();
        awaitRequests(path, sent + 1);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(popup->getReferenceCount(), held - 1);
        // The drag put slot 1 on index 20, and a save that failed must not undo it.
        EXPECT_EQ(c.guild ? user().getCompanyArenaLocationInIndex(true, 1, 20).slot
                          : user().getArenaLocationInIndex(0, 20).slot,
                  1);
        // After a failed EXPECT the popup may still be on the HUD, where it would get in the way
        // of the next pass.
        if (popup->getParent() != nullptr) popup->removePopup();
        popup->release();
        settle();
    }
}

TEST_F(UnitDeckLocationPopupTest, ADropAndTheSaveSoundTheirTaps) {
    UnitDeckLocationPopup* popup = open(0);
    ASSERT_NE(popup, nullptr);
    // Picking a cell up and moving it are silent; the drop sounds.
    EXPECT_TRUE(tapSounds([popup] { drag(popup, 3, 12); }));

    // The save button is found by its type among the direct children; with several of that type
    // the last would be taken.
    const TextButton* save = nullptr;
    for (const platform::Node* child : popup->getChildren())
        if (const auto* button = dynamic_cast<const TextButton*>(child)) save = button;
    ASSERT_NE(save, nullptr);
    popup->retain();
    EXPECT_TRUE(tapSounds([save] { tapNode(save); }));
    awaitReply();
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
}  // namespace deck_test
