/*
 * Opens the team list popup over a player with three decks and reads back what its bars show:
 * positions, names, scores, icons and the hero copies with their equipment. The base fixture
 * prepares the player data and then opens the popup with a callback that stores the chosen deck
 * index. The popup is one shared object, so a test that opens it again without choosing or closing
 * hides it first, and whatever it showed before must not leak into the next opening. A second
 * fixture reaches the same popup through the deck view and checks what a choice does to the
 * content's team.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "features/team_editing/deck_list_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "platform/ui/scroll_view.h"

namespace deck_test {
namespace {

// Requests to this path are counted to tell a choice that was sent from one that only changed the
// view.
constexpr const char* kContentDeckPath = "/v0/user/hero/contents/slot/update";
// A content whose team is deck 0.
constexpr int kFirstDeckContent = 0;

// Adds to the deck view fixture the data the popup needs: three deck slots, an empty icon, and
// three owned pieces of one equipment record.
class DeckListPopupTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        resources.writePng("res/ui/pet/pet_empty.png", 40, 40);
        // Three slots give three bars, on which the bar positions and the container height of 1440
        // below depend.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        Language::TextTable table = texts();
        table["common_2662"] = "common_2662";
        table["common_867"] = "common_867";
        Language::SetTextTable(0, table);
        user().setContentDeckIdx(kFirstDeckContent, 0);
        auto* record = new InfoEquip();
        record->setIndex(900);
        GameManager::getInstance().equipment().equipList.adopt(record);
        // The pieces share record 900 and differ in their unique id, so the id tells which one a
        // hero copy wears.
        for (std::uint32_t unique : {501u, 502u, 503u}) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = 900;
            piece.uniqueId = unique;
            user().addEquip(piece);
        }
        list = DeckListPopup::shared();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        for (std::uint32_t unique : {501u, 502u, 503u}) user().subEquip(unique);
        DeckViewTest::TearDown();
    }

    // Choices are appended, never cleared here, so a close that hands over nothing leaves the
    // earlier entries as they were.
    void open(int slotType) {
        list->showPopup(slotType, [this](int deckIdx) { chosen.push_back(deckIdx); });
    }
    DeckListBar* bar(std::size_t k) const { return list->getBars().at(k); }
    InfoUnit* unitCopy(std::size_t k, std::size_t slot) const { return bar(k)->getUnitCopies().at(slot); }

    DeckListPopup* list = nullptr;
    std::vector<int> chosen;
};

TEST_F(DeckListPopupTest, BarsStackFromTheTopAndTheUsedTeamScrollsInToView) {
    open(kFirstDeckContent);
    ASSERT_EQ(list->getBars().size(), 3u);
    platform::ScrollView* scroll = list->getScrollView();
    EXPECT_EQ(scroll->getViewSize(), platform::Size(700.0f, 1140.0f));
    // Each bar takes 480, its own 470 and a gap of 10, so three of them need 1440. That is 300
    // more than the view shows.
    EXPECT_EQ(scroll->getContainerSize(), platform::Size(700.0f, 1440.0f));
    // The y of a bar is its top edge: bar 0 reaches from 1440 down to 970, and bar 1 starts at
    // 960.
    const float tops[] = {1440.0f, 960.0f, 480.0f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(bar(k)->getPosition(), platform::Vec2(0.0f, tops[k])) << k;
        EXPECT_EQ(bar(k)->getContentSize(), platform::Size(700.0f, 470.0f)) << k;
    }
    // Bar 0 at the top of the view.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 1140.0f - 1440.0f);

    // Deck 1's bar would need an offset past the range: the list stops at its end.
    list->hidePopup();
    open(kDungeon);
    // Putting the top of bar 1 at the top of the view would take 1140 - 960 = 180.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, scroll->getMaxContainerOffset().y);

    // A content whose team has no bar opens at the top.
    user().setContentDeckIdx(kFirstDeckContent, 4);
    // Deck 4 is now the content's team, while the bars end at deck 2.
    list->hidePopup();
    open(kFirstDeckContent);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, scroll->getMinContainerOffset().y);
}

TEST_F(DeckListPopupTest, SelectHandsTheTeamToTheCallerAndCloseHandsNothing) {
    user().getDeckInfoByIdx(2)->setDeckName("Beta");
    open(kDungeon);
    // A deck without a name shows the default text and its number, a named one its number and the
    // name. Both count from 1, so deck 2 reads "3. Beta".
    EXPECT_EQ(bar(0)->getNameLabel()->getString(), "common_2663 1");
    EXPECT_EQ(bar(2)->getNameLabel()->getString(), "3. Beta");
    tapNode(bar(2)->getSelectButton());
    // The callback gets the index counted from 0, not the number on the bar.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_FALSE(list->isVisible());

    open(kDungeon);
    ASSERT_TRUE(list->isVisible());
    tapNode(list->getCloseButton());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(DeckListPopupTest, HeroCopiesWearOnlyWhatTheirTeamGivesThem) {
    InfoUnit* own = user().getCharacter(1);
    // The player's own hero wears 503. The copy must not take it over, because the team's text
    // gives slot 3 nothing.
    own->setEquipment(3, user().getEquip(503));
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    // Hero 1 is listed twice and the first entry counts, so 501 is expected and not 502. The 0 for
    // e3 means no piece.
    deck->setEquipments(R"([{"idx":1,"e1":501,"e3":0},{"idx":1,"e1":502},{"idx":2,"e2":"x","e4":999}])");
    open(kDungeon);

    InfoUnit* copy = unitCopy(1, 0);
    ASSERT_EQ(copy->getIdx(), 1);
    ASSERT_NE(copy->getEquipment(1), nullptr);
    EXPECT_EQ(copy->getEquipment(1)->getUniqueId(), 501u);
    // The copy wears a separate object with the same unique id. The player's piece 501 keeps
    // wearer 0, so showing a team equips nobody.
    EXPECT_NE(copy->getEquipment(1), user().getEquip(501));
    EXPECT_EQ(copy->getEquipment(3), nullptr);
    EXPECT_EQ(user().getEquip(501)->getWearer(), 0);
    EXPECT_EQ(own->getEquipment(3), user().getEquip(503));
    // Hero 2: a value that is no number and a piece the player lacks leave it bare.
    InfoUnit* second = unitCopy(1, 1);
    ASSERT_EQ(second->getIdx(), 2);
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) EXPECT_EQ(second->getEquipment(slot), nullptr);
    // The cell must show the very copy that was dressed. Slot 2 of this team is empty, so its cell
    // holds no record.
    EXPECT_EQ(bar(1)->getUnitCells().at(0)->getInfo(), copy);
    EXPECT_EQ(bar(1)->getUnitCells().at(2)->getInfo(), nullptr);

    // The same copies show the team again without its entry, or with a text that does not read.
    for (const char* text : {R"([{"idx":2,"e1":502}])", "not json"}) {
        // The copies still wear 501 from the opening before, so this passes only if they are
        // stripped before the new text is applied.
        deck->setEquipments(text);
        list->hidePopup();
        open(kDungeon);
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot)
            EXPECT_EQ(unitCopy(1, 0)->getEquipment(slot), nullptr) << text << " " << slot;
    }
}

TEST_F(DeckListPopupTest, MembersThePlayerLacksShowTheEmptyIcon) {
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    deck->setPet(77);
    deck->setZuvuvor(78);
    deck->setSupporter(0, 99);
    open(kDungeon);
    for (const platform::Sprite* icon :
         {bar(1)->getPetIcon(), bar(1)->getZuvuvorIcon(), bar(1)->getSupporterIcons().at(0)}) {
        EXPECT_EQ(icon->getFileName(), "res/ui/pet/pet_empty.png");
        EXPECT_FLOAT_EQ(icon->getScale(), 1.5f);
    }
    // The supporter's copy is reset to index 0, so no hero from another team stays behind in it.
    EXPECT_EQ(bar(1)->getSupporterCopies().at(0)->getIdx(), 0);
}

// A bar adds up its heroes and supporters, an empty slot as nothing, and the pet only while the
// team has one.
TEST_F(DeckListPopupTest, TheScoreAddsTheTeamsMembersAndItsPetOnlyWhenPresent) {
    weighBattleScores();
    givePet(9, 1);
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    // With no equipment in the team's text, the copies should score the same as the player's bare
    // heroes summed below.
    deck->setEquipments("[]");
    deck->setUnit(2, 0);
    deck->setSupporter(0, 3);
    // The expected sum is built from the player's own heroes, skipping slots that hold 0, such as
    // unit slot 2.
    std::uint32_t members = 0;
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot)
        for (const int id : {deck->getUnit(slot), deck->getSupporter(slot)})
            if (const InfoUnit* hero = id != 0 ? user().getCharacter(id) : nullptr) members += scoreOf(hero);
    // Zero scores would make the comparison empty: with a pet worth 0, both rounds would expect
    // the same text.
    ASSERT_GT(members, 0u);
    const std::uint32_t pet = scoreOf(user().getPet(9));
    ASSERT_GT(pet, 0u);
    for (const bool withPet : {true, false}) {
        deck->setPet(withPet ? 9 : 0);
        open(kDungeon);
        EXPECT_EQ(bar(1)->getScoreLabel()->getString(), std::to_string(withPet ? members + pet : members)) << withPet;
        list->hidePopup();
    }
}

// Opens the popup from the deck view, which decides by its change mode what a chosen team means.
class DeckListChoiceTest : public DeckListPopupTest {
protected:
    void SetUp() override {
        DeckListPopupTest::SetUp();
        view->changeDeckCallback = [this](bool ok) { changes.push_back(ok); };
        view->show(kDungeon, true);
        // Lets the requests of the first show finish, so that the counts taken later cover the
        // choice alone.
        settle();
    }
    std::vector<bool> changes;
};

TEST_F(DeckListChoiceTest, EditModeTakesTheChosenTeamForTheContentBrowsingOnlyShowsIt) {
    // Browsing has to come first: it must leave the content on deck 1, and the editing round then
    // moves it to 2 for good. The view already shows deck 2 by then, yet choosing it still sends
    // the change.
    for (bool editing : {false, true}) {
        view->deckChangeMode = editing;
        const std::size_t sent = requestsTo(kContentDeckPath);
        view->onClick_DeckListBtn(nullptr);
        ASSERT_TRUE(list->isVisible());
        tapNode(bar(2)->getSelectButton());
        EXPECT_EQ(user().getContentDeckIdx(kDungeon), editing ? 2 : 1) << editing;
        EXPECT_EQ(changes, editing ? std::vector<bool>{true} : std::vector<bool>{}) << editing;
        EXPECT_EQ(view->getDeck()->getDeckIdx(), 2) << editing;
        if (editing) {
            awaitRequests(kContentDeckPath, sent + 1);
            EXPECT_EQ(lastContentDeckChange(), (std::vector<int>{kDungeon, 2}));
        } else {
            // No request can be awaited here, so everything pending is allowed to run before the
            // count is compared.
            settle();
            EXPECT_EQ(requestsTo(kContentDeckPath), sent);
        }
    }
}

}  // namespace
}  // namespace deck_test
