// The creature dungeon's team popup: its counts and prices, the list order, the slots it fills
// and empties on the server, the warnings before a start and the info mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/zuvuvor_deck_popup.h"
#include "features/heroes/unit_popup.h"
#include "state/record_refs.h"
#include "ui/cell_unit.h"
#include "zuvuvor_tribe_generated.h"

namespace content_entry_test {
namespace {

// Used both to script the reply and to filter the recorded requests, so the two cannot drift
// apart.
constexpr const char* kSlotPath = "/v0/user/dungeon/zuvuvor/slot/update";

// The fixture's creatures 12, 30, 7 and 2 (rarities 4, 5, 5, 3) and creatures 40 and 50 (rarity
// 1), all owned but 7; three free entries a day at 100 gems plus 50 a paid entry.
class ZuvuvorDeckPopupTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_3245", "common_611", "common_800", "common_1092", "common_1017", "common_994",
                                "common_2293", "common_829", "common_1507", "common_2286", "common_1091", "common_677",
                                "common_555"})
            table[key] = key;
        table["common_676"] = "common_676 %d %d";
        table["common_553"] = "common_553 %d %d";
        Language::SetTextTable(0, table);
        for (const char* image : {"res/ui/team/team_party_bg.png", "res/ui/team/team_party_bottom.png"})
            resources.writePng(image, 40, 40);
        // Two creatures of equal rarity give the list order a tie that only the id can settle.
        for (int id : {40, 50}) loadRow("zuvuvor", loader_test::rowJson(character_rows::zuvuvor(id, 1), {}));
        UserInfo& info = user();
        std::vector<InfoMonster*> records;
        for (int id : {12, 30, 7, 2, 40, 50}) {
            auto* record = new InfoMonster(*GameManager::getInstance().characters().GetZuvuvorInfo(id));
            // Each record is a new copy of the table entry, so the release flag and level set here
            // do not touch the shared table.
            record->setRelease(1);
            // Level 0 marks creature 7 as not owned. It still appears in the list, where a tap on
            // it must do nothing.
            record->setLevel(id == 7 ? 0 : 1);
            records.push_back(record);
        }
        // The player state takes the records' references.
        info.setZuvuvors(records);
        // The slots belong to the user's state, which lasts from one test to the next, so they are
        // emptied here as well as in TearDown.
        for (int slot = 0; slot < 5; ++slot) info.setZuvuvorDungeonSlot(slot, 0);
        // These give three free entries, then a price of 100 + 50 x paid entries: 100 for the
        // first paid one, 150 for the second, 200 for the third.
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 3);
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_GEM, 100);
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_INCREMENT, 50);
        // The reply carries no slot list, so the arrangement a test reads afterwards is what the
        // popup stored itself and not an echo from the server.
        server.route("POST", kSlotPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                   return proto::Createproto_updateDungeonZuvuvorSlotReplyDirect(
                                                                       fbb, 2, nullptr);
                                                               })});
        popup = ZuvuvorDeckPopup::create();
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addMenuPopup(popup);
    }
    void TearDown() override {
        UserInfo& info = user();
        for (int slot = 0; slot < 5; ++slot) info.setZuvuvorDungeonSlot(slot, 0);
        info.setZuvuvorDungeonFreeUsed(0);
        info.setZuvuvorDungeonPaidUsed(0);
        // Drops the fixture's pointer and releases nothing; the popup was handed to the scene's
        // menu popups in SetUp.
        popup = nullptr;
        ContentEntryTest::TearDown();
    }

    // The counts go in before the popup is shown, because the showing decides between the free and
    // the price button. A second call on an open popup refreshes it, which the case loops rely on.
    // 28 is the team type the dungeon's deck and the hero window use too.
    void show(int freeUsed, int paidUsed) {
        user().setZuvuvorDungeonFreeUsed(freeUsed);
        user().setZuvuvorDungeonPaidUsed(paidUsed);
        popup->showPopup(28);
    }
    // Writes straight into the user's state, past the popup, so no slot update is sent and even an
    // unowned creature can be placed. Call it before show, so that the cells are drawn from the
    // new arrangement.
    static void place(const std::array<int, 5>& ids) {
        for (int slot = 0; slot < 5; ++slot) user().setZuvuvorDungeonSlot(slot, ids[static_cast<std::size_t>(slot)]);
    }
    static std::array<int, 5> slots() {
        std::array<int, 5> ids{};
        for (int slot = 0; slot < 5; ++slot) ids[static_cast<std::size_t>(slot)] = user().getZuvuvorDungeonSlot(slot);
        return ids;
    }
    // The five ids of every slot update sent, in order.
    std::vector<std::vector<int>> sentSlots() const {
        std::vector<std::vector<int>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != kSlotPath) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateDungeonZuvuvorSlot>(request.body.data());
            sent.emplace_back(body->slots()->begin(), body->slots()->end());
        }
        return sent;
    }
    // Cells that are hidden or hold no record are skipped, so the result is the order a player
    // sees.
    std::vector<int> listIds() const {
        std::vector<int> ids;
        for (CellUnit* cell : popup->getListCells())
            if (cell->isVisible() && cell->getInfo() != nullptr) ids.push_back(cell->getInfo()->getIdx());
        return ids;
    }
    // Unlike listIds this does not ask whether the cell is visible. It returns null when no cell
    // holds the id.
    CellUnit* listCell(int id) const {
        for (CellUnit* cell : popup->getListCells())
            if (cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    // It returns void because the fatal ASSERT macros can only leave a void function. The window
    // is hidden at the end, so a second call cannot pass on a window left open by the first.
    static void expectHeroWindowOn(int id) {
        UnitPopup* window = UnitPopup::getInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->getCurrentTeamType(), 28);
        ASSERT_NE(window->getCurrentHero(), nullptr);
        EXPECT_EQ(window->getCurrentHero()->getIdx(), id);
        window->hidePopup();
    }
    std::string freeLabel() const { return popup->getFreeButton()->label->getString(); }
    std::string priceLabel() const { return popup->getPriceButton()->label2->getString(); }

    ZuvuvorDeckPopup* popup = nullptr;
};

TEST_F(ZuvuvorDeckPopupTest, TheStartButtonCountsFreeEntriesThenPricesTheNextPaidOne) {
    // One of three free entries used leaves "2 3". With none left, two paid entries give 100 + 2 x
    // 50 = 200, and no paid entry gives the base price of 100.
    const struct {
        const char* name;
        int freeUsed;
        int paidUsed;
        bool free;
        std::string text;
    } cases[] = {
        {"two of three left", 1, 0, true, "common_676 2 3"},
        {"none left, two paid", 3, 2, false, "200"},
        {"none left, none paid", 3, 0, false, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.freeUsed, c.paidUsed);
        EXPECT_EQ(popup->getTitleLabel()->getString(), "common_3245");
        EXPECT_EQ(popup->getFreeButton()->isVisible(), c.free);
        EXPECT_EQ(popup->getPriceButton()->isVisible(), !c.free);
        EXPECT_EQ(c.free ? freeLabel() : priceLabel(), c.text);
        // getStartButton must return whichever of the two buttons is shown, since other tests tap
        // the start through it.
        EXPECT_EQ(popup->getStartButton(),
                  c.free ? static_cast<platform::Node*>(popup->getFreeButton()) : popup->getPriceButton());
    }
}

TEST_F(ZuvuvorDeckPopupTest, ThePaidStartNeedsThePriceInGems) {
    // All five slots are filled, so no warning about an empty slot comes between the tap and the
    // gem check.
    place({12, 30, 2, 40, 7});
    // Two paid entries make the price 200: exactly 200 gems enter, 199 do not. The successful
    // round goes first, while no toast has been raised that its empty toast check could pick up.
    for (const auto& [gems, joined] : std::vector<std::pair<int, bool>>{{200, true}, {199, false}}) {
        SCOPED_TRACE(gems);
        user().setGoods(2, gems);
        show(3, 2);
        const std::size_t joinsBefore = joins().size();
        tapNode(popup->getPriceButton());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(toastText(), joined ? "" : "common_611");
        EXPECT_EQ(joins().size(), joinsBefore + (joined ? 1u : 0u));
    }
}

TEST_F(ZuvuvorDeckPopupTest, TheListIsRarestFirstThenById) {
    show(0, 0);
    // Creatures 7 and 30 share rarity 5 and go by id, then come 12 with rarity 4 and 2 with rarity
    // 3. 40 and 50 share rarity 1 and again go by id. Ownership plays no part, so the unowned 7
    // leads.
    EXPECT_EQ(listIds(), (std::vector<int>{7, 30, 12, 2, 40, 50}));
    EXPECT_EQ(popup->getAllMyUnitCount(), 6);
    // The hero window pages with the dungeon team's creature first.
    user().getDeckInfo(28)->setZuvuvor(12);
    // This list comes with references the caller has to give back, so the ids are copied out
    // before releaseRecords runs.
    std::vector<InfoMonster*> order = popup->getZuvuvorList();
    std::vector<int> ids;
    for (InfoMonster* record : order) ids.push_back(record->getIdx());
    releaseRecords(order);
    // Creature 12 moves to the front and the others keep the order of the list above.
    EXPECT_EQ(ids, (std::vector<int>{12, 7, 30, 2, 40, 50}));
}

TEST_F(ZuvuvorDeckPopupTest, TappingACreatureFillsTheFirstEmptySlotAndTappingASlotEmptiesIt) {
    show(0, 0);
    // Reads the label anew at each call, so every check sees the text left by the last tap.
    const auto count = [this] { return popup->getSlotCountLabel()->getString(); };
    EXPECT_EQ(count(), "common_553 0 5");
    tapCell(listCell(30));
    // Stored at once, before any reply; the count follows each tap.
    EXPECT_EQ(slots(), (std::array<int, 5>{30, 0, 0, 0, 0}));
    EXPECT_TRUE(listCell(30)->isTaken());
    EXPECT_EQ(popup->getDeckCurCount(), 1);
    EXPECT_EQ(count(), "common_553 1 5");
    // The tutorial finds a creature's cell only while it is still to be placed.
    EXPECT_EQ(popup->getCellUnit(30), nullptr);
    EXPECT_EQ(popup->getCellUnit(12), listCell(12));
    tapCell(listCell(12));
    EXPECT_EQ(slots(), (std::array<int, 5>{30, 12, 0, 0, 0}));
    EXPECT_EQ(count(), "common_553 2 5");
    // The slot cells are numbered from 1 while the stored slots start at 0, so cell 1 holds the
    // creature 30 at index 0. Emptying it leaves 12 where it is; nothing moves up.
    tapCell(popup->getCellUnitEquip(1));
    EXPECT_EQ(slots(), (std::array<int, 5>{0, 12, 0, 0, 0}));
    EXPECT_FALSE(listCell(30)->isTaken());
    EXPECT_EQ(count(), "common_553 1 5");
    // The emptied first slot is the next one filled.
    tapCell(listCell(2));
    EXPECT_EQ(slots(), (std::array<int, 5>{2, 12, 0, 0, 0}));
    // The slots change at the tap but the requests leave on their own, so they get time to arrive
    // before they are counted.
    settle();
    // Each update carries the complete arrangement of five ids, not just the change, and there is
    // one for each of the four taps, in tap order.
    EXPECT_EQ(sentSlots(), (std::vector<std::vector<int>>{
                               {30, 0, 0, 0, 0}, {30, 12, 0, 0, 0}, {0, 12, 0, 0, 0}, {2, 12, 0, 0, 0}}));
}

TEST_F(ZuvuvorDeckPopupTest, UnownedPlacedOrSurplusCreaturesSendNothing) {
    // Each case blocks the tap for a different reason: creature 7 has level 0, creature 30 already
    // has a slot, and creature 50 is owned but finds no slot free.
    const struct {
        const char* name;
        std::array<int, 5> placed;
        int tapped;
    } cases[] = {
        {"not owned", {0, 0, 0, 0, 0}, 7},
        {"already placed", {30, 0, 0, 0, 0}, 30},
        {"all slots filled", {12, 30, 2, 40, 7}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.placed);
        show(0, 0);
        tapCell(listCell(c.tapped));
        settle();
        EXPECT_EQ(slots(), c.placed);
        // The server's record is not cleared between cases, so this holds only if none of the
        // cases so far sent an update.
        EXPECT_TRUE(sentSlots().empty());
    }
}

TEST_F(ZuvuvorDeckPopupTest, AStartWithAnEmptySlotWarnsAndAPaidOneAlsoConfirms) {
    // Enough for the paid price of 100 in every case, so the gem check never decides the outcome
    // here.
    user().setGoods(2, 1000);
    const struct {
        const char* name;
        std::array<int, 5> placed;
        int freeUsed;
        // The alerts in the order they must appear, each confirmed with Yes. A paid start asks its
        // own question only after the warning about an empty slot; with five slots filled it
        // starts without any.
        std::vector<std::string> alerts;
    } cases[] = {
        {"free, one empty", {12, 30, 2, 0, 40}, 0, {"common_1017|common_800"}},
        {"paid, one empty", {12, 30, 2, 0, 40}, 3, {"common_1017|common_800", "common_1017|common_1092"}},
        {"free, full", {12, 30, 2, 40, 7}, 0, {}},
        {"paid, full", {12, 30, 2, 40, 7}, 3, {}},
        {"free, none placed", {0, 0, 0, 0, 0}, 0, {"common_1017|common_800"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.placed);
        show(c.freeUsed, 0);
        const std::size_t joinsBefore = joins().size();
        // An opener is on screen behind the popup, because a start must close both.
        OpenerPopup* opener = shownOpener(ZuvuvorDeckPopup::kOpenerName);
        // Shown once more now that the opener is up; the entry counts set by show above still
        // apply.
        popup->showPopup(28);
        tapNode(popup->getStartButton());
        for (const std::string& alert : c.alerts) {
            // No join may leave while a question is still open, neither before the first alert nor
            // between the two.
            EXPECT_EQ(joins().size(), joinsBefore);
            ASSERT_EQ(alertText(), alert);
            tapAlertYes();
        }
        EXPECT_EQ(alertText(), "");
        ASSERT_EQ(joins().size(), joinsBefore + 1);
        EXPECT_EQ(joins().back(), "dungeonZuvuvorJoin");
        EXPECT_FALSE(opener->isVisible());
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(ZuvuvorDeckPopupTest, InfoModeHidesTheShownStartButtonAndReopeningLeavesIt) {
    // One filled slot next to empty ones lets the same arrangement check the info icon on both
    // kinds.
    place({30, 0, 0, 0, 0});
    // A creature not yet released offers no information.
    user().getZuvuvor(50)->setRelease(0);
    // Used counts 0 and 3 bring up the free and the price button in turn, so info mode is checked
    // with each of them.
    for (const auto& [freeUsed, shown] : std::vector<std::pair<int, const char*>>{{0, "free"}, {3, "price"}}) {
        SCOPED_TRACE(shown);
        show(freeUsed, 0);
        // Kept from before info mode, so the same node is checked when it hides and when it comes
        // back.
        platform::Node* start = popup->getStartButton();
        tapNode(popup->getInfoButton());
        EXPECT_TRUE(popup->isInfoMode());
        EXPECT_FALSE(start->isVisible());
        EXPECT_FALSE(popup->getInfoButton()->isVisible());
        // The icon marks what can be looked up. Slot 1 holds creature 30 and has it, the empty
        // slot 2 has not. In the list creature 12 has it, 30 has not because it is already placed,
        // and 50 has not because it is unreleased.
        EXPECT_TRUE(popup->getCellUnitEquip(1)->isInfoIconVisible());
        EXPECT_FALSE(popup->getCellUnitEquip(2)->isInfoIconVisible());
        EXPECT_TRUE(listCell(12)->isInfoIconVisible());
        EXPECT_FALSE(listCell(30)->isInfoIconVisible());
        EXPECT_FALSE(listCell(50)->isInfoIconVisible());
        // A tap in info mode opens the hero window on the creature and changes no slot.
        popup->onClick_UnitListSelect(listCell(12));
        expectHeroWindowOn(12);
        popup->onClick_UnitEquipSelect(popup->getCellUnitEquip(1));
        expectHeroWindowOn(30);
        EXPECT_EQ(slots(), (std::array<int, 5>{30, 0, 0, 0, 0}));
        // Showing the popup again, without closing it first, is enough to leave info mode and to
        // bring the start and info buttons back.
        popup->showPopup(28);
        EXPECT_FALSE(popup->isInfoMode());
        EXPECT_TRUE(start->isVisible());
        EXPECT_TRUE(popup->getInfoButton()->isVisible());
        EXPECT_FALSE(listCell(12)->isInfoIconVisible());
    }
    settle();
    EXPECT_TRUE(sentSlots().empty());
}

// Closed in info mode, the popup reopens after the entries left changed (the last free one swept,
// or a new day): only the start button of the entries left now shows, and a tap on it starts that
// way.
TEST_F(ZuvuvorDeckPopupTest, ReopenedInInfoModeItShowsTheStartButtonOfTheEntriesLeftNow) {
    // A full team keeps the warning away, so the start tap leads straight to an entry or to the
    // gem toast.
    place({12, 30, 2, 40, 50});
    // The first case goes from three used to none and must offer the free start, which works with
    // 0 gems. The second uses up the last free entry, so the price of 100 applies and 99 gems fall
    // one short.
    const struct {
        const char* name;
        int freeUsedBefore;
        int freeUsedNow;
        bool freeNow;
        int gems;
        std::string toast;
    } cases[] = {
        {"free entries back", 3, 0, true, 0, ""},
        {"the last free entry used meanwhile", 2, 3, false, 99, "common_611"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().setGoods(2, c.gems);
        show(c.freeUsedBefore, 0);
        tapNode(popup->getInfoButton());
        ASSERT_TRUE(popup->isInfoMode());
        // Closed while info mode is still on, with the start button hidden. The next showing has
        // to pick the button by the counts of that moment, not bring back the one hidden earlier.
        tapNode(popup->getCloseButton());
        ASSERT_FALSE(popup->isVisible());

        const std::size_t joinsBefore = joins().size();
        show(c.freeUsedNow, 0);
        EXPECT_FALSE(popup->isInfoMode());
        EXPECT_EQ(popup->getFreeButton()->isVisible(), c.freeNow);
        EXPECT_EQ(popup->getPriceButton()->isVisible(), !c.freeNow);
        tapNode(popup->getStartButton());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(joins().size(), joinsBefore + (c.freeNow ? 1u : 0u));
    }
}

// Closed on the field the heroes wear the field team's outfit again; in a dungeon they keep what
// they wear.
TEST_F(ZuvuvorDeckPopupTest, ClosingPutsTheFieldTeamsOutfitBackOnlyOutsideTheDungeons) {
    InfoUnit* hero = user().getCharacter(1);
    ASSERT_NE(hero, nullptr);
    // Index 5 means the heroes are in a dungeon and keep the piece; 0 means the field, where
    // closing replaces it. Because 0 comes last, the loop also leaves the index at the field's
    // value.
    for (const auto& [dungeon, kept] : std::vector<std::pair<int, bool>>{{5, true}, {0, false}}) {
        SCOPED_TRACE(dungeon);
        user().fieldDungeonIdx = dungeon;
        show(0, 0);
        // The piece is put on after the popup opened, so closing is what decides whether it stays.
        // The test holds a reference to it, which keeps the pointer valid for the comparison even
        // if the hero let it go.
        InfoEquip* piece = dressHeroOutsideTheFieldTeam();
        tapNode(popup->getCloseButton());
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(hero->getEquipment(1) == piece, kept);
        // Taken off before the test's own reference is released, so the hero does not go on
        // wearing it in the next round.
        hero->setEquipment(1, nullptr);
        piece->release();
    }
}

TEST_F(ZuvuvorDeckPopupTest, TheInfoAndCloseButtonsSoundTheirTap) {
    show(0, 0);
    // The order is part of the test, since the popup is opened only once. The info button turns
    // info mode on, which brings up the button that ends it; after that the close button shuts the
    // popup.
    for (const char* button : {"infoButton", "infoCloseButton", "closeButton"}) {
        SCOPED_TRACE(button);
        const std::string name(button);
        platform::Node* tapped = name == "infoButton"        ? static_cast<platform::Node*>(popup->getInfoButton())
                                 : name == "infoCloseButton" ? static_cast<platform::Node*>(popup->getInfoCloseButton())
                                                             : static_cast<platform::Node*>(popup->getCloseButton());
        ASSERT_TRUE(tapped->isVisible());
        // Cleared before each tap, because all three buttons ask for the same sound file and an
        // earlier request would otherwise count for a later one.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tapNode(tapped);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    }
    // Each tap must also have done its work: info mode is off again and the popup is closed.
    EXPECT_FALSE(popup->isInfoMode());
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace content_entry_test
