/*
 * Drives a TribeTowerDeckView through its click handlers against a scripted server and checks the
 * slot row, the hero row, the recorded saves, the toasts and the change callback. The fixture
 * fills the user's tribe, floor, slots and health before it creates the view, and a test then
 * calls show to draw that state. An edit runs from selecting a hero through the equip button to a
 * slot, after which the test waits for the reply. Slots count from 1 in the user's data and in the
 * saves, with 0 for a hero who is out, while the view's cells count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon_generated.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/tribe_tower_deck_view.h"
#include "platform/kits/attribution_kit.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_progress_sprite.h"
#include "zuvuvor_tribe_generated.h"

namespace deck_test {
namespace {

constexpr const char* kSavePath = "/v0/user/DungeonTribeTower/updateDeck";
constexpr const char* kReadPath = "/v0/user/DungeonTribeTower/77";
constexpr int kTribe = 2;

// Tribe 2 on floor 10: hero 11 in slot 1 at 40 % health, 12 owned and out at full health, 13
// owned, in slot 2 and fallen. Health shows from floor 10 on.
class TribeTowerDeckTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        Language::TextTable table = texts();
        // The placeholder lets a refusal toast show its result code, as in "common_1004 1004".
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        // The order values run against the ids: 12 has 1, 13 has 2 and 11 has 3. The expected row
        // 12, 13, 11 therefore can't come from sorting by id.
        for (const auto& [id, order] : std::vector<std::pair<int, int>>{{11, 3}, {12, 1}, {13, 2}})
            loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"order", std::to_string(order)},
                                                                                 {"is_release", "1"},
                                                                                 {"tribe", std::to_string(kTribe)}}));
        UserInfo& info = user();
        info.loadGameData();
        for (int id : {11, 12, 13}) {
            // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
            // hero missing.
            ASSERT_NE(info.getCharacter(id), nullptr) << id;
            info.getCharacter(id)->setLevel(1);
        }
        info.setSelectedTribeTower(kTribe);
        info.setTribeTowerFloor(10);
        // The floor from which health is marked. The fixture's floor equals it, so the marks are
        // on unless a test lowers the floor.
        GameManager::SetSettingValue(E_SETTING::MAINTAIN_FLOOR, 10.0f);
        info.clearTribeTowerSlot();
        info.setTribeTowerSlot(11, 1);
        info.setTribeTowerSlot(13, 2);
        info.setTribeTowerDiedList(11, 40);
        info.setTribeTowerDiedList(12, 100);
        info.setTribeTowerDiedList(13, 0);
        // With this result the view reports the change through its callback; the tests that want a
        // refusal route 1004 instead.
        answerSave(127);
        tower = TribeTowerDeckView::create(platform::Size(704.0f, 546.0f));
        ASSERT_NE(tower, nullptr);
        GameScene::getInstance()->addChild(tower, 11);
        tower->deckChangeMode = true;
        tower->changeDeckCallback = [this](bool changed) { changes.push_back(changed); };
    }

    void TearDown() override {
        // Pending work runs out first, while the view and the user's slots are still as the test
        // left them.
        settle();
        user().clearTribeTowerSlot();
        user().setSelectedTribeTower(0);
        tower = nullptr;
        DeckViewTest::TearDown();
    }

    // Sets the answer for the saves that follow, until the next call replaces it. SetUp calls it
    // first, so a test that wants a refusal calls it again before its edit.
    void answerSave(int result) {
        server.route("POST", kSavePath,
                     support::ScriptedReply{200, support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateDungeonTribeTowerDeckReply(fbb, result);
                                            })});
    }
    // Each save's (hero, slot, health) entries, by hero id.
    std::vector<std::vector<std::tuple<int, int, int>>> saves() const {
        // Other requests are skipped, and the sort makes the comparison independent of the order
        // in which the view sent the heroes. An entry such as (11, 0, 40) means that hero 11 is
        // out of the team with 40 % health.
        std::vector<std::vector<std::tuple<int, int, int>>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != kSavePath) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateDungeonTribeTowerDeck>(request.body.data());
            EXPECT_EQ(body->tribe(), kTribe);
            std::vector<std::tuple<int, int, int>> deck;
            for (const proto::proto_tribeDungeonDeckInfo* hero : *body->deck())
                deck.emplace_back(hero->hero_index(), hero->slot(), hero->health());
            std::sort(deck.begin(), deck.end());
            sent.push_back(deck);
        }
        return sent;
    }
    CellUnit* slotCell(int index) const { return tower->getUnitSlotCells().at(static_cast<std::size_t>(index)); }
    // Finds the hero's visible cell, or null when there is none. Callers use the result directly,
    // so the hero must be in the drawn row.
    CellUnit* rowCell(int id) const {
        for (CellUnit* cell : tower->getListCells())
            if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    std::vector<int> slotIds() const {
        std::vector<int> ids;
        // An empty cell yields 0, so the result keeps one entry per cell and a position in it is a
        // cell index.
        for (CellUnit* cell : tower->getUnitSlotCells()) ids.push_back(cell->getInfo() ? cell->getInfo()->getIdx() : 0);
        return ids;
    }
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (InfoCharacter* hero : tower->getListEntries()) ids.push_back(hero->getIdx());
        return ids;
    }
    void tapTowerEquip() { tapNode(tower->getParts().equipButton); }
    // Selects the hero in the row, enters change mode and puts it on the slot, then awaits the save.
    void placeFromRow(int id, int slotIndex) {
        tower->onClick_CellInScrollView(rowCell(id));
        // The first tap may merely close a panel that was still open for an earlier selection; in
        // that case a second tap selects the hero.
        if (!tower->getParts().selectPanel->isVisible()) tower->onClick_CellInScrollView(rowCell(id));
        tapTowerEquip();
        // The index counts from 0, so an index of 1 puts the hero in slot 2.
        tower->onClick_NormalDeck(slotCell(slotIndex));
        awaitSaved();
    }
    void awaitSaved() {
        awaitReply();
        settle();
    }

    TribeTowerDeckView* tower = nullptr;
    std::vector<bool> changes;
};

TEST_F(TribeTowerDeckTest, DrawingTakesTheFallenOutAndShowsHealthFromTheFloorOn) {
    for (const auto& [floor, marks] : std::vector<std::pair<int, bool>>{{9, false}, {10, true}}) {
        // Drawing takes 13 out, so the fallen hero is put back for the second pass to test the
        // removal again.
        user().setTribeTowerSlot(13, 2);
        user().setTribeTowerFloor(floor);
        tower->show(30, true);
        // The user's own data changes, not just the picture, and it does so on floor 9 too, where
        // no health is marked.
        EXPECT_EQ(user().getTribeTowerSlot(13), 0) << floor;
        EXPECT_EQ(slotIds(), (std::vector<int>{11, 0, 0, 0, 0})) << floor;
        // The tribe's heroes in order value, the others of the player left out.
        EXPECT_EQ(rowIds(), (std::vector<int>{12, 13, 11})) << floor;
        EXPECT_TRUE(rowCell(11)->isTaken()) << floor;
        EXPECT_FALSE(rowCell(12)->isTaken()) << floor;
        EXPECT_EQ(slotCell(0)->getHpGaugeFrame()->isVisible(), marks) << floor;
        // The ban mark needs both a fallen hero and a floor of 10 or more; 12, at full health,
        // stays unmarked on either floor.
        EXPECT_EQ(rowCell(13)->isBan(), marks) << floor;
        EXPECT_FALSE(rowCell(12)->isBan()) << floor;
    }
    const InfoCharacter* hero = user().getCharacter(11);
    EXPECT_FLOAT_EQ(hero->getTempValue(), 40.0f);
    EXPECT_FLOAT_EQ(hero->getTempValue2(), 100.0f);
    EXPECT_FLOAT_EQ(slotCell(0)->getHpGaugeFill()->getPercentage(), 40.0f);
    // Gives a request that might still be on its way time to be recorded before the counts are
    // taken. Drawing removes 13 locally without saving.
    settle();
    EXPECT_EQ(requestsTo(kSavePath), 0u);
    EXPECT_EQ(requestsTo("/v2/user/hero/updateUserHeroBattlePower"), 0u);
    // The score is that of the slot row alone.
    EXPECT_EQ(tower->getParts().lastBattleScoreLabel->getString(), std::to_string(hero->getBattleScore()));
}

TEST_F(TribeTowerDeckTest, NewlySummonedHeroesLeadTheRowEachGroupInOrderValue) {
    user().setNewSummonCharacterList({11, 13});
    tower->show(30, true);
    // 13 and 11 are new and come first by order value, 2 before 3. Hero 12 follows although its
    // value of 1 is the lowest.
    EXPECT_EQ(rowIds(), (std::vector<int>{13, 11, 12}));
    // TearDown doesn't reset this list, so the test empties it itself.
    user().setNewSummonCharacterList({});
}

TEST_F(TribeTowerDeckTest, TheScoreTapOnlyExplainsTheScore) {
    tower->show(30, true);
    // Drops events logged while the view was set up and drawn, so the check below sees the tap's
    // alone.
    platform::AttributionKit::getInstance().reset();
    tapNode(tower->getParts().battleScoreTouch);
    EXPECT_EQ(alertText(), "common_994|common_2018");
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty());
    PopupManager::getInstance()->hideAlertPopup();
}

TEST_F(TribeTowerDeckTest, PlacingOnAnOccupiedSlotSavesBothChangesInOneRequest) {
    tower->show(30, true);
    tower->onClick_CellInScrollView(rowCell(12));
    ASSERT_TRUE(tower->getParts().selectPanel->isVisible());
    // The label for a hero who isn't placed; a placed one gets common_1703.
    EXPECT_EQ(tower->getParts().equipButton->label->getString(), "common_1286");
    tapTowerEquip();
    ASSERT_TRUE(tower->getParts().changeBlind->isVisible());
    // Only the empty slots shake; any slot takes the hero.
    EXPECT_EQ(slotCell(0)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(slotCell(1)->getNumberOfRunningActions(), 0u);
    tower->onClick_NormalDeck(slotCell(0));
    awaitSaved();
    // Hero 12 takes slot 1 and pushes 11 out to 0 in the same request. Hero 13 goes along with 0
    // because drawing had already taken it out.
    EXPECT_EQ(saves(), (std::vector<std::vector<std::tuple<int, int, int>>>{{{11, 0, 40}, {12, 1, 100}, {13, 0, 0}}}));
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_FALSE(tower->getParts().changeBlind->isVisible());
    // Slot 2 was shaking a moment ago, and stopping must not leave its cell tilted.
    EXPECT_FLOAT_EQ(slotCell(1)->getRotation(), 0.0f);
    EXPECT_EQ(slotIds(), (std::vector<int>{12, 0, 0, 0, 0}));
    EXPECT_EQ(requestsTo("/v2/user/hero/updateUserHeroBattlePower"), 0u);
}

TEST_F(TribeTowerDeckTest, TheLastPlacedHeroStaysAndAnotherIsTakenOutWithASave) {
    tower->show(30, true);
    // A placed hero is selected from its slot; the row only closes the panel.
    tower->onClick_CellInScrollView(rowCell(11));
    EXPECT_FALSE(tower->getParts().selectPanel->isVisible());
    tower->onClick_NormalDeck(slotCell(0));
    ASSERT_TRUE(tower->getParts().selectPanel->isVisible());
    EXPECT_EQ(tower->getParts().equipButton->label->getString(), "common_1703");
    // Hero 11 is the sole hero left once drawing has removed 13, so the removal ends in a toast
    // and no save.
    tapTowerEquip();
    EXPECT_EQ(toastText(), "common_1494");
    settle();
    EXPECT_EQ(requestsTo(kSavePath), 0u);

    // A second hero makes the removal of 11 possible. It is written straight into the user's data,
    // so the view must be shown again to draw it.
    user().setTribeTowerSlot(12, 3);
    tower->show(30, false);
    // Starts from a closed panel, so the check after the save can't be satisfied or spoiled by
    // what the earlier attempt left.
    tower->getParts().selectPanel->setVisible(false);
    tower->onClick_NormalDeck(slotCell(0));
    tapTowerEquip();
    awaitSaved();
    EXPECT_EQ(saves(), (std::vector<std::vector<std::tuple<int, int, int>>>{{{11, 0, 40}, {12, 3, 100}, {13, 0, 0}}}));
    EXPECT_FALSE(tower->getParts().selectPanel->isVisible());
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 0, 12, 0, 0}));
}

TEST_F(TribeTowerDeckTest, EditingNeedsTheEditModeAndARefusedSaveKeepsTheTeamMade) {
    tower->deckChangeMode = false;
    tower->show(30, true);
    tower->onClick_CellInScrollView(rowCell(12));
    // Selecting a hero works without the edit mode; the equip button is where the view stops, with
    // a toast instead of change mode.
    tapTowerEquip();
    EXPECT_FALSE(tower->getParts().changeBlind->isVisible());
    EXPECT_EQ(toastText(), "common_180 common_1529");

    tower->deckChangeMode = true;
    answerSave(1004);
    placeFromRow(12, 1);
    EXPECT_EQ(saves().size(), 1u);
    EXPECT_EQ(toastText(), "common_1004 1004");
    // A refused save doesn't reach the callback, although the placement stays in the user's data
    // and on screen.
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(tower->getParts().changeBlind->isVisible());
    EXPECT_EQ(user().getTribeTowerSlot(12), 2);
    EXPECT_EQ(slotIds(), (std::vector<int>{11, 12, 0, 0, 0}));
    EXPECT_TRUE(rowCell(12)->isTaken());
    // The tower is read again only when its entry opens next.
    EXPECT_EQ(requestsTo(kReadPath), 0u);
}

// A refused placement and a refused removal both stay on the client, and the next accepted save
// sends the line-up with both in it.
TEST_F(TribeTowerDeckTest, RefusedChangesTravelWithTheNextSave) {
    tower->show(30, true);
    // This answer serves both the placement and the removal below.
    answerSave(1004);
    placeFromRow(12, 1);
    EXPECT_EQ(slotIds(), (std::vector<int>{11, 12, 0, 0, 0}));

    tower->onClick_NormalDeck(slotCell(0));
    ASSERT_TRUE(tower->getParts().selectPanel->isVisible());
    EXPECT_EQ(tower->getParts().equipButton->label->getString(), "common_1703");
    // The removal is allowed because 12 counts as placed despite the refusal, so 11 isn't the last
    // hero.
    tapTowerEquip();
    awaitSaved();
    EXPECT_FALSE(tower->getParts().selectPanel->isVisible());
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 12, 0, 0, 0}));
    EXPECT_TRUE(changes.empty());

    answerSave(127);
    placeFromRow(11, 2);
    // The first save has 12 in slot 2 beside 11, the second has 11 out, and the third brings 11
    // back in slot 3, from cell index 2. Each carries the whole line-up, so the accepted one also
    // delivers the refused placement of 12.
    EXPECT_EQ(saves(), (std::vector<std::vector<std::tuple<int, int, int>>>{{{11, 1, 40}, {12, 2, 100}, {13, 0, 0}},
                                                                             {{11, 0, 40}, {12, 2, 100}, {13, 0, 0}},
                                                                             {{11, 3, 40}, {12, 2, 100}, {13, 0, 0}}}));
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 12, 11, 0, 0}));
    // Three saves, one callback: the two refusals added nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(requestsTo(kReadPath), 0u);
}

}  // namespace
}  // namespace deck_test
