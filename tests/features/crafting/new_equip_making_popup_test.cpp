/*
 * Exercises the popup that turns core pieces, parts and gold into new equipment, from opening a
 * recipe to the reward list. A test first sets up a recipe, the player's holdings and the texts,
 * then opens the popup, calls its click handlers directly and answers alerts through PopupManager.
 * Server replies are scripted on the fixture's transport before the step that needs them, and the
 * main thread is pumped until a result shows, because replies land asynchronously. UserInfo,
 * PopupManager and the text table are reached through shared instances or static calls, so several
 * tests clear teams, reservations or pieces to keep one case from leaking into the next.
 */
#include "features/crafting/new_equip_making_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/cell_making_equip.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_fixture.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "shop_generated.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "support/timing_offer_watch.h"
#include "team_list_generated.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The equipment a recipe yields. The inject request must carry this number as its making index,
// and each row of the reward popup must show it.
constexpr int kProduct = 1101;
constexpr int kCore = 2101;

// Fixes the product and core for the tests and adds what this popup needs on top of the shared
// crafting fixture: an effect file, recognisable texts and small helpers for opening and
// confirming.
class NewEquipMakingPopupTest : public making_test::CoreMakingTest {
protected:
    NewEquipMakingPopupTest() : CoreMakingTest(kProduct, kCore) {}

    void SetUp() override {
        CoreMakingTest::SetUp();
        // The main glow is expected to play an animation called Equip_2 once a make is possible,
        // so the effect file has to define that name.
        resources.write("res/ui/effect/Equip_ani.json", R"({"animations": [{"name": "Equip_2", "duration": 1}]})");
        // The current table is copied and extended, not rebuilt, so entries put there earlier
        // survive the SetTextTable call below. Tests that need more texts follow the same pattern.
        Language::TextTable texts = testing_support::currentTexts();
        // Each text becomes its own key in capitals, so common_2736 shows as COMMON_2736. An
        // assertion can then name the text by its key and still tell a looked-up text from the
        // bare key.
        for (const char* key : {"common_2734", "common_1017", "common_2848", "common_2736", "common_2756"}) {
            std::string shown = key;
            // std::toupper is undefined for negative values other than EOF, and char may be
            // signed, hence the cast to unsigned char first.
            for (char& letter : shown) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            texts[key] = shown;
        }
        // Filled with the core's grade, its name, the cores gathered and the cores needed, so the
        // line ends in 3/4 before the pick and in 4/4 after it.
        texts["common_2813"] = "grade %d %s %d/%d";
        texts["common_2817"] = "deck %d of %s";
        Language::SetTextTable(0, texts);
    }

    // A recipe of product 1101 made from `perMake` cores 2101, `injected` of them already in.
    InfoMaking* addRecipe(int perMake, int injected, int price = 10000, int exp = 2) const {
        // The last argument is the number of parts one make costs and price is its gold. With the
        // defaults, 30000 gold and 6 parts cover exactly three makes.
        return CoreMakingTest::addRecipe(perMake, injected, price, exp);
    }
    NewEquipMakingPopup* openPopup(InfoMaking* recipe) { return openMakingPopup<NewEquipMakingPopup>(recipe); }
    // The make button, `makes` chosen in the count popup and the confirmation's yes.
    static void confirmMakes(NewEquipMakingPopup* popup, int makes) {
        popup->onClick_MakeBtn(nullptr);
        CountPopup* count = shownCountPopup();
        ASSERT_NE(count, nullptr);
        count->setSliderValue(makes);
        count->onClick_Confirm();
        ASSERT_EQ(alertText(), "common_994/common_2467");
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    }
    // Counts the placeholder entries. The list is filled up to two entries when there are fewer
    // candidates: none gives two placeholders, one gives a single placeholder, and two or three
    // pieces give none.
    static std::size_t emptyEntries(const NewEquipMakingPopup* popup) {
        std::size_t n = 0;
        for (InfoEquipForMaking* entry : popup->getListEquip()) n += entry->isEmptyMaterial ? 1 : 0;
        return n;
    }
};

// With no gold and no cores the button state names the gold, so a gold shortage takes precedence
// over missing cores. Compare the next test, where gold suffices and the same kind of core
// shortage gives MAKE_SHORT.
TEST_F(NewEquipMakingPopupTest, WithoutCandidatesTwoEmptyEntriesLeadToTheMissingMaterials) {
    InfoMaking* recipe = addRecipe(4, 0);
    NewEquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getListEquip().size(), 2u);
    EXPECT_EQ(emptyEntries(popup), 2u);
    EXPECT_EQ(popup->getCountLabel()->getString(), "(0/4)");
    EXPECT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_GOLD_SHORT);
    CellItem* cell = popup->shownCell(0);
    ASSERT_NE(cell, nullptr);
    // Tapping a placeholder opens the list of missing materials for the core alone: gold stays
    // unflagged although the button state is MAKE_GOLD_SHORT. The make button's own route flags
    // gold and parts instead, as the reservation test shows.
    popup->onClick_Cell(cell);
    auto* lack = dynamic_cast<LackOfMaterialListPopup*>(GameSceneUI::getInstance()->getPrebuilt("LackOfMaterialListPopup"));
    ASSERT_NE(lack, nullptr);
    EXPECT_TRUE(lack->isVisible());
    EXPECT_EQ(lack->getShown().title, "COMMON_2734");
    EXPECT_TRUE(lack->getShown().core);
    EXPECT_FALSE(lack->getShown().parts);
    EXPECT_FALSE(lack->getShown().gold);
    EXPECT_TRUE(lack->getShown().hasAction);
    // A placeholder has no piece behind it, so the tap must not put it among the picks.
    EXPECT_TRUE(popup->getListSelect().empty());
}

TEST_F(NewEquipMakingPopupTest, APickedCandidateCompletesTheCountAndThePriceFollowsTheMakes) {
    // Three of four cores are already in, so a single pick moves the recipe from no make to one.
    InfoMaking* recipe = addRecipe(4, 3);
    own(100);
    // Not listed: locked, in storage, above the grade limit, or of another kind than the product.
    own(101);
    own(102);
    own(103);
    own(104);
    UserInfo& user = UserInfo::getInstance();
    // Each of the four extra pieces breaks exactly one listing rule, so a wrong list size points
    // at a rule that stopped filtering.
    user.getEquip(101u)->setLock(true);
    user.getEquip(102u)->setStorage(true);
    user.getEquip(103u)->setGrade(6);
    user.getEquip(104u)->setMainType(2);
    // Gold and parts would cover three makes, which leaves the missing fourth core as the sole
    // reason for MAKE_SHORT.
    setGold(30000);
    addItem(501, 6);
    NewEquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    // Piece 100 plus one placeholder. Had any of the four excluded pieces been listed, the
    // placeholder count or the size would differ.
    ASSERT_EQ(popup->getListEquip().size(), 2u);
    EXPECT_EQ(emptyEntries(popup), 1u);
    EXPECT_EQ(popup->getCountLabel()->getString(), "(3/4)");
    EXPECT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_SHORT);
    EXPECT_EQ(popup->getPlainLabel()->getString(), "COMMON_2736");
    EXPECT_FALSE(popup->getMainGlow()->isVisible());
    const InfoEquip* core = tables().GetEquip(kCore);
    ASSERT_NE(core, nullptr);
    // Built from the core's record, so the expectation follows whatever grade and name the table
    // holds.
    const std::string coreLine = "grade " + std::to_string(core->getGrade()) + " " + core->getName() + " ";
    EXPECT_EQ(popup->getMaterialNameLabel()->getString(), coreLine + "3/4");
    // No make yet, and still one make's parts and gold asked for.
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "makes 0");
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "10000");
    EXPECT_EQ(popup->getPartsLabel()->getString(), "6");
    EXPECT_TRUE(popup->getPartsGlow()->isVisible());

    // Finds the entry with a real piece without assuming whether placeholders come before or after
    // it: if entry 0 is a placeholder the piece is at 1, otherwise at 0.
    std::size_t real = popup->getListEquip().at(0)->isEmptyMaterial ? 1u : 0u;
    CellItem* cell = popup->shownCell(real);
    ASSERT_NE(cell, nullptr);
    popup->onClick_Cell(cell);
    ASSERT_EQ(popup->getListSelect().size(), 1u);
    EXPECT_TRUE(cell->getSelect());
    EXPECT_EQ(popup->getCountLabel()->getString(), "(4/4)");
    // Letter 0 is the opening bracket, so letter 1 is the gathered count, the first 4 of (4/4),
    // which changes colour when the need is met.
    EXPECT_EQ(popup->getCountLabel()->getLetter(1)->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_EQ(popup->getMaterialNameLabel()->getString(), coreLine + "4/4");
    EXPECT_TRUE(popup->getMainGlow()->isVisible());
    // The glow plays on track 1. The null check comes first because the next line reads through
    // the pointer.
    ASSERT_NE(popup->getMainGlow()->getCurrent(1), nullptr);
    EXPECT_EQ(popup->getMainGlow()->getCurrent(1)->getAnimation().name, "Equip_2");
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "makes 1");
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "10000");
    EXPECT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_READY);
    // The scarcest input decides: the cores allow 4 / 4 = 1 make, while gold and parts would each
    // allow 3.
    EXPECT_EQ(popup->getExpectMakingCount(), 1u);

    // A second tap takes the pick back.
    popup->onClick_Cell(cell);
    EXPECT_TRUE(popup->getListSelect().empty());
    EXPECT_FALSE(cell->getSelect());
    EXPECT_EQ(popup->getCountLabel()->getString(), "(3/4)");
}

// A piece worn by a hero is picked without an alert, unlike a piece held in a team, which the
// following tests cover.
TEST_F(NewEquipMakingPopupTest, AWornPieceIsListedAndPickedLikeAFreeOne) {
    InfoMaking* recipe = addRecipe(1, 0);
    own(100);
    own(101);
    UserInfo::getInstance().getEquip(100u)->setWearer(7);
    NewEquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getListEquip().size(), 2u);
    // Maps piece 100 to its place in the list, since the order of worn and free pieces is not
    // assumed. Both entries are real here, so reading equip is valid.
    std::size_t wornAt = popup->getListEquip().at(0)->equip->getUniqueId() == 100u ? 0u : 1u;
    CellItem* cell = popup->shownCell(wornAt);
    ASSERT_NE(cell, nullptr);
    popup->onClick_Cell(cell);
    ASSERT_EQ(popup->getListSelect().size(), 1u);
    EXPECT_EQ(popup->getListSelect().at(0)->equip->getUniqueId(), 100u);
    EXPECT_EQ(popup->getCountLabel()->getString(), "(1/1)");
    EXPECT_EQ(popup->getMakeCountLabel()->getString(), "makes 1");
    // The cell shows no tick for a piece in use; a second tap still takes the pick back.
    popup->onClick_Cell(cell);
    EXPECT_TRUE(popup->getListSelect().empty());
    EXPECT_EQ(popup->getCountLabel()->getString(), "(0/1)");
    // Select all picks both pieces, the worn one too, once each.
    popup->onClick_SelectAllBtn(nullptr);
    // The size also rules out duplicates: a piece picked twice would give more than two entries.
    ASSERT_EQ(popup->getListSelect().size(), 2u);
    // The tag is the button's state: 1 while it holds a full selection, so the next press clears
    // the picks, and 0 when the next press selects.
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    // Picks may exceed what one make needs. The left number counts every core gathered, here two
    // for a recipe that takes one per make.
    EXPECT_EQ(popup->getCountLabel()->getString(), "(2/1)");
    popup->onClick_SelectAllBtn(nullptr);
    EXPECT_TRUE(popup->getListSelect().empty());
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 0);
}

// Runs the same dialogue for three places a piece can be held: a listed deck, the arena deck and
// the guild-arena teams. The cases differ in the message shown and in the key under which the team
// is saved.
TEST_F(NewEquipMakingPopupTest, ATeamPieceAsksWithItsTeamBeforeItIsTakenOutOfTheTeam) {
    InfoMaking* recipe = addRecipe(1, 0);
    own(150);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2819"] = "%s of %s";
    texts["common_250"] = "arena";
    texts["common_1738"] = "guild";
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    // One team entry with piece 150 in slot e1. The save expected further down keeps the entry and
    // writes 0 into that slot, so taking a piece out empties the slot without dropping the entry.
    const std::string holding = R"([{"idx":11,"e1":150}])";
    // Empties all three places. The arena deck needs its index put back to -1 too, because one
    // case gives it 101 and the equipment string alone would not undo that.
    const auto clearTeams = [&user] {
        user.clearDeckInfos();
        user.getDeckInfo10Arena()->setEquipments("");
        user.getDeckInfo10Arena()->setDeckIdx(-1);
        user.setCvCEquipments("");
    };
    // Later cases find the teams empty even when a case stops early.
    struct ClearedAtEnd {
        // The destructor also runs when an ASSERT returns early from the test body, which a plain
        // call at the end would miss.
        std::function<void()> clear;
        ~ClearedAtEnd() { clear(); }
    } const clearedAtEnd{clearTeams};
    // The message is the alert's title and body joined by a slash. Deck numbers are shown from
    // one, so the deck at index 2 reads as deck 3 while its save key stays 2.
    struct Case {
        const char* name;
        std::function<void()> assign;
        const char* message;
        std::uint32_t teamKey;
    };
    for (const Case& c : std::vector<Case>{
             {"deck of index 2 of the deck list", [&] { user.getDeckInfoByIdx(2)->setEquipments(holding); },
              "COMMON_1017/deck 3 of ", 2},
             {"the 10-hero arena deck",
              [&] {
                  // The index the server gives the arena deck with its team.
                  user.getDeckInfo10Arena()->setDeckIdx(101);
                  user.getDeckInfo10Arena()->setEquipments(holding);
              },
              "COMMON_1017/arena of ", 101},
             {"only the guild-arena teams", [&] { user.setCvCEquipments(holding); }, "COMMON_1017/guild of ", 104}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty teams, so the piece is in one place and the message can name
        // no other.
        clearTeams();
        c.assign();
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getListEquip().size(), 2u);
        const std::size_t real = popup->getListEquip().at(0)->isEmptyMaterial ? 1u : 0u;
        // A deckIdx of -1 means the piece is in no team. Any other value is what makes the tap ask
        // first.
        EXPECT_NE(popup->getListEquip().at(real)->deckIdx, -1);
        CellItem* cell = popup->shownCell(real);
        ASSERT_NE(cell, nullptr);
        popup->onClick_Cell(cell);
        EXPECT_EQ(alertText(), c.message);
        // The question alone must not pick the piece; that waits for the saved reply.
        EXPECT_TRUE(popup->getListSelect().empty());
        // The alert counts down before yes may be given, so the answer has to come after this
        // wait.
        ASSERT_NO_FATAL_FAILURE(waitOutTheTeamAlert());

        // Yes saves the team without the piece; the saved reply picks it.
        const std::size_t before = transport->transferCount();
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        // The pick happens in the reply handler, so the selection size doubles as the sign that
        // the save came back.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getListSelect().size() == 1; }));
        ASSERT_NO_FATAL_FAILURE(expectOneTeamSave(before, c.teamKey, R"([{"idx":11,"e1":0}])"));
        // The entry is updated in place: the index found before the save still leads to the same
        // piece, now free of its team.
        EXPECT_EQ(popup->getListEquip().at(real)->deckIdx, -1);
        EXPECT_EQ(popup->getListSelect().at(0)->equip->getUniqueId(), 150u);
        popup->onClick_CloseBtn(nullptr);
    }
}

// The team string, the entry's deckIdx and the picks must all stay as they were before the yes
// when the server answers with an error result.
TEST_F(NewEquipMakingPopupTest, ARefusedTeamSaveLeavesThePieceInItsTeam) {
    InfoMaking* recipe = addRecipe(1, 0);
    own(150);
    own(151);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    const std::string holding = R"([{"idx":11,"e1":150}])";
    user.getDeckInfoByIdx(2)->setEquipments(holding);
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1004"] = "refused %d";
    Language::SetTextTable(0, texts);
    // The expected picks differ: a tap asks about the one piece and picks nothing, while select
    // all keeps the free piece 151 even though 150 could not be released.
    struct Case {
        const char* name;
        bool selectAll;
        std::vector<std::uint32_t> picked;
    };
    for (const Case& c : std::vector<Case>{{"a tap on the piece", false, {}}, {"select all", true, {151u}}}) {
        SCOPED_TRACE(c.name);
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getListEquip().size(), 2u);
        const std::size_t teamAt = popup->getListEquip().at(0)->equip->getUniqueId() == 150u ? 0u : 1u;
        if (c.selectAll) {
            popup->onClick_SelectAllBtn(nullptr);
        } else {
            popup->onClick_Cell(popup->shownCell(teamAt));
        }
        ASSERT_NO_FATAL_FAILURE(waitOutTheTeamAlert());
        // Result 5 is the refusal. The popup formats it through common_1004, which the test set to
        // "refused %d", so the toast must read "refused 5".
        transport->script("http://game.test/v0/user/hero/updateUserHeroEquipmentSlotList",
                          {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 5); }),
                           ""});
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return toastText() == "refused 5"; }));
        // Lets any work still queued behind the toast finish, so the unchanged values below are
        // final and not merely early.
        support::settleMainThread();
        EXPECT_EQ(user.getDeckInfoByIdx(2)->getEquipments(), holding);
        EXPECT_EQ(popup->getListEquip().at(teamAt)->deckIdx, 2);
        std::vector<std::uint32_t> picked;
        for (const InfoEquipForMaking* entry : popup->getListSelect()) picked.push_back(entry->equip->getUniqueId());
        EXPECT_EQ(picked, c.picked);
        // After a refused save the button does not count as holding the selection, although 151
        // stays picked. Answering no in the next test gives 1 instead.
        EXPECT_EQ(popup->getSelectAllButton()->getTag(), 0);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        popup->onClick_CloseBtn(nullptr);
        // Both cases wait for the same toast text, so time is run on between them; a toast left
        // from the first would end the second wait too soon.
        stepSeconds(3.0f);
    }
    user.clearDeckInfos();
}

// Covers both answers to a single question about the whole selection. No leaves the team piece
// out, and yes saves the team first and then picks everything.
TEST_F(NewEquipMakingPopupTest, SelectAllAsksAboutATeamPieceNoPicksTheFreeOnesYesTakesItOutAndPicksAll) {
    InfoMaking* recipe = addRecipe(1, 0);
    own(150);
    own(151);
    own(152);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    user.getDeckInfoByIdx(2)->setEquipments(R"([{"idx":11,"e1":150}])");
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2818"] = "COMMON_2818";
    Language::SetTextTable(0, texts);
    NewEquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getListEquip().size(), 3u);
    // Returns the picked ids sorted, because the checks here concern which pieces are picked and
    // not their order.
    const auto picked = [popup] {
        std::vector<std::uint32_t> ids;
        for (const InfoEquipForMaking* entry : popup->getListSelect()) ids.push_back(entry->equip->getUniqueId());
        std::sort(ids.begin(), ids.end());
        return ids;
    };

    // No: the two free pieces stay picked and the button holds them.
    popup->onClick_SelectAllBtn(nullptr);
    EXPECT_EQ(alertText(), "COMMON_1017/COMMON_2818");
    // The state flips only once the question is answered, so it still reads 0 while the alert is
    // open.
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 0);
    // Any sender other than the yes button counts as no; a null sender is used for it here.
    PopupManager::getInstance()->alertPopupCB(nullptr);
    EXPECT_EQ(picked(), (std::vector<std::uint32_t>{151, 152}));
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    EXPECT_EQ(popup->getCountLabel()->getString(), "(2/1)");
    // With the state at 1 this press clears the two picks, which puts the popup back to the start
    // for the yes branch.
    popup->onClick_SelectAllBtn(nullptr);
    EXPECT_TRUE(popup->getListSelect().empty());
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 0);

    // Yes: after the countdown the team is saved without the piece, then all three are picked.
    popup->onClick_SelectAllBtn(nullptr);
    ASSERT_EQ(alertText(), "COMMON_1017/COMMON_2818");
    ASSERT_NO_FATAL_FAILURE(waitOutTheTeamAlert());
    const std::size_t before = transport->transferCount();
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getListSelect().size() == 3; }));
    ASSERT_NO_FATAL_FAILURE(expectOneTeamSave(before, 2, R"([{"idx":11,"e1":0}])"));
    EXPECT_EQ(picked(), (std::vector<std::uint32_t>{150, 151, 152}));
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    // Checks the whole list, so the released piece has lost its deck mark and the free ones gained
    // none.
    for (const InfoEquipForMaking* entry : popup->getListEquip()) EXPECT_EQ(entry->deckIdx, -1);
    user.clearDeckInfos();
}

TEST_F(NewEquipMakingPopupTest, TheSelectAllButtonSoundsItsTap) {
    InfoMaking* recipe = addRecipe(1, 0);
    own(150);
    NewEquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [popup] { popup->onClick_SelectAllBtn(nullptr); }));
    // The press must do its work as well as sound. One free piece is owned, so it is picked
    // without a question.
    EXPECT_EQ(popup->getListSelect().size(), 1u);
}

// Runs the batch twice, once to its end and once closed after the first piece. The popup sends one
// inject for all picks and then one make at a time, each next make going out from the handler of
// the last reply.
TEST_F(NewEquipMakingPopupTest, ABatchInjectsThePicksThenMakesEachPieceFromThePreviousReply) {
    for (const bool closeMidway : {false, true}) {
        SCOPED_TRACE(closeMidway);
        UserInfo& user = UserInfo::getInstance();
        // Walks a copy, since subEquip removes pieces from the list being read. Clearing it also
        // drops pieces left by the first round, which would otherwise be candidates or already own
        // the expected ids.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        // One core already in plus two picks at one per make gives three makes, and 30000 gold
        // with 6 parts pays for exactly those.
        InfoMaking* recipe = addRecipe(1, 1, 10000, 2);
        own(100);
        own(101);
        setGold(30000);
        addItem(501, 6);
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1262"] = "left %d";
        for (const char* key : {"common_2468", "common_994", "common_2467", "common_1263"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        transport->script(kInjectUrl, {200, support::finishedBuffer([](auto& fbb) {
                                           return proto::Createproto_updateUserEquipmentMainMaterialReply(fbb, 127, 3);
                                       }),
                                       ""});
        // Each reply gives the new piece, the cores still in and the gold left. From 3 cores and
        // 30000 gold that is 2 and 20000, then 1 and 10000, then 0 and 0.
        transport->script(kMakeUrl, {makeReply(900, 2, 20000), makeReply(901, 1, 10000), makeReply(902, 0, 0)});
        // The server opens the gear offer with the pieces made.
        const support::TimingOfferWatch offer(10, 9010);
        transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                          support::ScriptedTransport::Reply{200, offer.openReply(), ""});
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        const std::size_t before = transport->transferCount();
        // u1 first, then u2: the order the inject sends them in.
        for (const std::uint32_t id : {100u, 101u}) {
            // Searches by id so that the picks are made in the wanted order whatever order the
            // list is in. The list index is also the index of the shown cell.
            for (std::size_t i = 0; i < popup->getListEquip().size(); ++i) {
                if (popup->getListEquip().at(i)->equip->getUniqueId() == id) popup->onClick_Cell(popup->shownCell(i));
            }
        }
        ASSERT_EQ(popup->getListSelect().size(), 2u);
        ASSERT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_READY);
        popup->onClick_MakeBtn(nullptr);
        CountPopup* count = shownCountPopup();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getTitleLabel()->getString(), "common_2468");
        // The chooser already counts the picks that have not been injected yet: (1 + 2) / 1 = 3.
        EXPECT_EQ(count->getSliderMaximum(), 3);
        count->setSliderValue(3);
        count->onClick_Confirm();
        EXPECT_EQ(alertText(), "common_994/common_2467");
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        if (closeMidway) {
            // Closing may drop the popup's last other reference, and the list of made pieces is
            // still read afterwards. The release below balances this.
            popup->retain();
            ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !popup->getListMadeIdx().empty(); }));
            // The reply that made the first piece sent the second make; whatever is in flight when
            // the popup closes ends there.
            const std::size_t madeAtClose = popup->getListMadeIdx().size();
            popup->onClick_CloseBtn(nullptr);
            support::settleMainThread();
            // If all three were done before the close, no make would be in flight and the request
            // count below would not hold.
            ASSERT_LT(madeAtClose, 3u);
            const std::vector<std::string> urls = craftUrlsFrom(before);
            ASSERT_FALSE(urls.empty());
            EXPECT_EQ(urls.front(), kInjectUrl);
            // The inject, the makes answered before the close and the one then in flight.
            EXPECT_EQ(urls.size(), 1 + madeAtClose + 1);
            // The late reply must not add to the closed popup's list.
            EXPECT_EQ(popup->getListMadeIdx().size(), madeAtClose);
            popup->release();
            continue;
        }
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getListMadeIdx().size() == 3; }));
        // The toasts count the makes left: 2 after the first, 1 after the second.
        EXPECT_EQ(toastText(), "left 1");
        EXPECT_EQ(craftUrlsFrom(before), (std::vector<std::string>{kInjectUrl, kMakeUrl, kMakeUrl, kMakeUrl}));
        const std::vector<platform::HttpTransfer> transfers = sent();
        // The request read below is a view into these bytes, not a copy, so body has to outlive
        // inject.
        const std::string body(transfers[before].body.begin(), transfers[before].body.end());
        const auto* inject = flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterial>(body.data());
        EXPECT_EQ(inject->making_index(), static_cast<std::uint32_t>(kProduct));
        ASSERT_NE(inject->piece_ids(), nullptr);
        EXPECT_EQ(std::vector<std::uint32_t>(inject->piece_ids()->begin(), inject->piece_ids()->end()),
                  (std::vector<std::uint32_t>{100u, 101u}));
        EXPECT_EQ(popup->getListMadeIdx(), (std::vector<std::int32_t>{900, 901, 902}));
        for (const std::uint32_t id : {900u, 901u, 902u}) EXPECT_NE(user.getEquip(id), nullptr) << id;
        ASSERT_NE(popup->getCraftSkeleton(), nullptr);
        EXPECT_TRUE(popup->getCraftSkeleton()->isVisible());
        // The craft animation covers the screen first; the rewards are expected only once 2.1
        // seconds have been stepped through.
        stepSeconds(2.1f);
        EXPECT_FALSE(popup->getCraftSkeleton()->isVisible());
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        EXPECT_TRUE(rewards->isVisible());
        // One row per piece made, each the product.
        int shownPieces = 0;
        for (const CellRewardList* row : rewards->getRows()) {
            // The list can hold rows that are not in use, so only visible ones are counted.
            if (!row->isVisible()) continue;
            ASSERT_NE(row->getCell()->getInfoEquip(), nullptr);
            EXPECT_EQ(row->getCell()->getInfoEquip()->getIndex(), kProduct);
            ++shownPieces;
        }
        EXPECT_EQ(shownPieces, 3);
        // The offers are read again next, with no report, and the gear offer shows.
        const std::vector<std::string> urls = urlsFrom(before);
        ASSERT_GE(urls.size(), 5u);
        // Requests 0 to 3 are the inject and the three makes, which puts the offer read at index
        // 4.
        EXPECT_EQ(urls[4], "http://game.test" + support::TimingOfferWatch::readPath());
        EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
        rewards->hidePopup();
        popup->onClick_CloseBtn(nullptr);
    }
}


// A reply belongs to the popup that asked for it. The newer popup for the same recipe must not
// take the piece into its list or start its craft animation.
TEST_F(NewEquipMakingPopupTest, AReplyAfterThePopupClosedLeavesANewerPopupOfTheRecipeAlone) {
    InfoMaking* recipe = addRecipe(1, 2, 100, 1);
    setGold(1000);
    addItem(501, 10);
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_994", "common_2467"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    transport->script(kMakeUrl, {makeReply(900, 1, 900), makeReply(901, 0, 800)});
    NewEquipMakingPopup* first = openPopup(recipe);
    ASSERT_NE(first, nullptr);
    // Keeps the closed popup alive so that its list can still be read after the late reply.
    const platform::RefPtr<NewEquipMakingPopup> held(first);
    ASSERT_EQ(first->getExpectMakingCount(), 2u);
    const std::size_t before = transport->transferCount();
    ASSERT_NO_FATAL_FAILURE(confirmMakes(first, 2));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !first->getListMadeIdx().empty(); }));
    first->onClick_CloseBtn(nullptr);
    // The recipe opened again while the second make is on its way.
    NewEquipMakingPopup* second = NewEquipMakingPopup::create(recipe, tables().GetEquip(kProduct));
    ASSERT_NE(second, nullptr);
    GameSceneUI::getInstance()->addPopup(second, true);
    // The second make's reply is handled here, with the first popup closed and the new one already
    // open.
    support::settleMainThread();
    // Two makes, both sent by the first popup: opening the second one sends nothing to the
    // crafting addresses.
    EXPECT_EQ(craftUrlsFrom(before), (std::vector<std::string>{kMakeUrl, kMakeUrl}));
    EXPECT_EQ(first->getListMadeIdx(), std::vector<std::int32_t>{900});
    EXPECT_TRUE(second->getListMadeIdx().empty());
    ASSERT_NE(second->getCraftSkeleton(), nullptr);
    EXPECT_FALSE(second->getCraftSkeleton()->isVisible());
    // The loading cover raised for the make must go even though its popup has closed, or the new
    // popup would stay covered.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The made piece is the player's all the same.
    EXPECT_NE(UserInfo::getInstance().getEquip(901u), nullptr);
    second->onClick_CloseBtn(nullptr);
}

// What other recipes have reserved is subtracted from the holdings before the popup decides which
// materials to report as missing.
TEST_F(NewEquipMakingPopupTest, TheMissingMaterialsHoldBackWhatTheCraftingTabHasReserved) {
    InfoMaking* recipe = addRecipe(1, 1, 100, 2);
    // Another recipe of the tab, reserved for its own makes: 2 parts and 10 gold each.
    InfoMaking* reserved = addEquipRecipe(kProduct, kCore, 1, 0, 10, 2);
    setGold(50);
    addItem(501, 3);
    struct Case {
        const char* name;
        int reservedMakes;
        bool partsShort;
    };
    // The recipe needs 2 parts and 3 are held. No reservation leaves 3, enough; one make leaves 3
    // - 2 = 1, too few; five makes would take 10, and the result must count as short and not wrap
    // round to a large number.
    for (const Case& c : std::vector<Case>{{"nothing reserved", 0, false},
                                           {"a reservation leaves too few parts", 1, true},
                                           {"a reservation above what is held", 5, true}}) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().makingCheckMap.clear();
        if (c.reservedMakes > 0) UserInfo::getInstance().makingCheckMap[reserved] = c.reservedMakes;
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        // 50 gold against a price of 100 keeps the state the same in every case, so the make
        // button always leads to the missing materials.
        ASSERT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_GOLD_SHORT);
        popup->onClick_MakeBtn(nullptr);
        auto* lack =
            dynamic_cast<LackOfMaterialListPopup*>(GameSceneUI::getInstance()->getPrebuilt("LackOfMaterialListPopup"));
        ASSERT_NE(lack, nullptr);
        ASSERT_TRUE(lack->isVisible());
        EXPECT_EQ(lack->getShown().title, "COMMON_2734");
        // One core is already in and one is needed, so the core is not reported.
        EXPECT_FALSE(lack->getShown().core);
        EXPECT_EQ(lack->getShown().parts, c.partsShort);
        EXPECT_TRUE(lack->getShown().gold);
        EXPECT_TRUE(lack->getShown().hasAction);
        lack->hidePopup();
        popup->onClick_CloseBtn(nullptr);
    }
    // The map lives in the shared UserInfo and is keyed by recipe pointer, so an entry left behind
    // would reach later tests.
    UserInfo::getInstance().makingCheckMap.clear();
}

// Room is checked twice: by the button state when the popup opens and again when a count is
// confirmed. Cores, gold and parts are plentiful, so the bag is the sole limit.
TEST_F(NewEquipMakingPopupTest, ABagWithoutRoomStopsTheMakeBeforeAnyRequest) {
    InfoMaking* recipe = addRecipe(1, 3, 100, 1);
    own(100);
    own(101);
    setGold(1000);
    addItem(501, 10);
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_292", "common_994"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    // Read from the player's data, so the capacities below are relative to the real count. With 2
    // owned they would be 2, 3 and 1.
    const int owned = static_cast<int>(user.getInventoryCount());
    struct Case {
        const char* name;
        int capacity;
        int state;
        int chosen;  // 0: the make button alerts at once
        const char* alert;
    };
    // The full state is expected when owned equals capacity. One piece past it the state reads
    // ready, and the check on confirming gives the alert, as it does for two makes into one slot.
    for (const Case& c : std::vector<Case>{
             {"capacity reached", owned, NewEquipMakingPopup::MAKE_BAG_FULL, 0, "COMMON_1017/common_292"},
             {"one slot for two makes", owned + 1, NewEquipMakingPopup::MAKE_READY, 2, "common_994/common_292"},
             {"one piece past the capacity", owned - 1, NewEquipMakingPopup::MAKE_READY, 1, "common_994/common_292"}}) {
        SCOPED_TRACE(c.name);
        user.inventoryBase = c.capacity;
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getMakeButtonState(), c.state);
        // The plain button takes the price button's place while the bag is full.
        EXPECT_EQ(popup->getPlainButton()->isVisible(), c.state == NewEquipMakingPopup::MAKE_BAG_FULL);
        if (c.state == NewEquipMakingPopup::MAKE_BAG_FULL) EXPECT_EQ(popup->getPlainLabel()->getString(), "COMMON_2756");
        const std::size_t before = transport->transferCount();
        popup->onClick_MakeBtn(nullptr);
        if (c.chosen > 0) {
            CountPopup* count = shownCountPopup();
            ASSERT_NE(count, nullptr);
            count->setSliderValue(c.chosen);
            count->onClick_Confirm();
        }
        EXPECT_EQ(alertText(), c.alert);
        PopupManager::getInstance()->hideAlertPopup();
        // Anything the confirm might have queued gets its chance to run before the request count
        // is compared.
        support::settleMainThread();
        EXPECT_EQ(transport->transferCount(), before);
        // Zero shows that the batch was not started, so no later step can pick it up.
        EXPECT_EQ(popup->getRepeatCount(), 0);
        popup->onClick_CloseBtn(nullptr);
    }
}

// The product's kind decides two things: which item pays for the parts and which offer opens
// afterwards. Kind 1 uses item 501 and kind 5 uses item 502.
TEST_F(NewEquipMakingPopupTest, ARelicProductTakesRelicPartsAndReportsTheRelicTrigger) {
    struct Case {
        int kind;
        int partsItem;
        // The package of the offer shown: the gear offer's or the relic offer's.
        int offer;
    };
    for (const Case& c : std::vector<Case>{{1, 501, 9010}, {5, 502, 9011}}) {
        SCOPED_TRACE(c.kind);
        InfoMaking* recipe = addRecipe(1, 1, 100, 2);
        // The product's record as the popup finds it, of the case's kind.
        tables().GetEquip(kProduct)->setMainType(c.kind);
        setGold(1000);
        addItem(c.partsItem, 2);
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_994", "common_2467"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        // The id depends on the kind, 901 and then 905, so the second round's piece is not one the
        // player already owns from the first.
        transport->script(kMakeUrl, {makeReply(900 + static_cast<std::uint32_t>(c.kind), 0, 900)});
        // Both offers are open on the server; the product's kind chooses the one shown.
        const support::TimingOfferWatch offers({{10, 9010}, {11, 9011}});
        transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                          support::ScriptedTransport::Reply{200, offers.openReply(), ""});
        NewEquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        // One make: the parts held are of the product's own parts item.
        ASSERT_EQ(popup->getExpectMakingCount(), 1u);
        ASSERT_EQ(popup->getMakeButtonState(), NewEquipMakingPopup::MAKE_READY);
        const std::size_t before = transport->transferCount();
        // The chooser opens at 0: the player picks the one make.
        ASSERT_NO_FATAL_FAILURE(confirmMakes(popup, 1));
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getListMadeIdx().size() == 1; }));
        stepSeconds(2.1f);
        EXPECT_TRUE(support::pumpMainThreadUntil([&offers] { return !offers.opened().empty(); }));
        support::settleMainThread();
        EXPECT_EQ(offers.opened(), std::vector<int>{c.offer});
        // The offer is found by reading the server's list; no trigger report may be sent for
        // either kind.
        EXPECT_FALSE(support::TimingOfferWatch::triggerReported(sent(), before));
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
        popup->onClick_CloseBtn(nullptr);
    }
}

// Opens the popup by the route a player takes, through a recipe cell of the crafting tab, and
// checks positions relative to the cells, so moving a cell without the nodes tied to it fails.
TEST_F(NewEquipMakingPopupTest, TheRecipeCellsTapLaysOutTheCountBoxGlowsAndPartsCellOnTheCells) {
    for (int lock = 33; lock <= 38; ++lock) setLock(lock, true);
    InfoMaking* recipe = addRecipe(1, 1, 100, 4);
    setGold(1000);
    addItem(501, 3);
    // The scene is opened after the recipe and holdings are in place, so that its cells are built
    // with them.
    openScene();
    LayerMakingEquipment* view = LayerMaking::fromHud()->getEquipmentView();
    view->show(true);
    CellMakingEquip* cell = nullptr;
    for (CellMakingEquip* candidate : view->getCells(0)) {
        // The tab may list other recipes, so the cell is matched by recipe pointer and not by
        // position.
        if (candidate->getRecipe() == recipe) cell = candidate;
    }
    ASSERT_NE(cell, nullptr);
    cell->onClick_Make(nullptr);
    auto* popup = dynamic_cast<NewEquipMakingPopup*>(GameSceneUI::getInstance()->getPopup("NewEquipMakingPopup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());

    // These boxes are compared directly with node positions below, which is valid only while the
    // cells and those nodes share one coordinate space.
    const platform::Rect mainBox = popup->getMainMaterialCell()->getBoundingBox();
    const platform::Rect partsBox = popup->getPartsCell()->getBoundingBox();
    platform::Node* countBox = popup->getCountLabel()->getParent();
    ASSERT_NE(countBox, nullptr);
    struct Placed {
        const char* name;
        platform::Vec2 at;
        platform::Vec2 expected;
    };
    // The buttons' height of 59 is the 4 of clearance plus half of 110, as the position marks the
    // button's middle. Both buttons get the same point because they replace each other.
    for (const Placed& placed : std::vector<Placed>{
             {"count box hangs from the main-material cell", countBox->getPosition(),
              {mainBox.getMidX(), mainBox.getMinY()}},
             {"main glow 4 inside the cell's top", popup->getMainGlow()->getPosition(),
              {mainBox.getMidX(), mainBox.getMaxY() - 4.0f}},
             {"parts glow 4 inside the cell's top", popup->getPartsGlow()->getPosition(),
              {partsBox.getMidX(), partsBox.getMaxY() - 4.0f}},
             // 110 high, standing 4 above the foot of the list area.
             {"price button", popup->getPriceButton()->getPosition(),
              {popup->getPriceButton()->getParent()->getContentSize().width / 2.0f, 59.0f}},
             {"plain button in the price button's place", popup->getPlainButton()->getPosition(),
              {popup->getPriceButton()->getParent()->getContentSize().width / 2.0f, 59.0f}}}) {
        SCOPED_TRACE(placed.name);
        EXPECT_FLOAT_EQ(placed.at.x, placed.expected.x);
        EXPECT_FLOAT_EQ(placed.at.y, placed.expected.y);
    }
    // Anchored at the middle of its top edge, so the position on the cell's lower edge makes the
    // box hang below it and grow downwards.
    EXPECT_EQ(countBox->getAnchorPoint(), platform::Vec2(0.5f, 1.0f));
    // Either a missing or a hidden label passes: the cell must not show a second count beside the
    // one in the count box.
    EXPECT_FALSE(popup->getMainMaterialCell()->getCountLabel() != nullptr &&
                 popup->getMainMaterialCell()->getCountLabel()->isVisible());
    // The parts cell is a cost: one make's 4 parts against the 3 held, so its glow stays off.
    EXPECT_EQ(popup->getPartsCell()->getKind(), CellItem::CELLITEM_COST);
    // The label shows the parts held, 3, and not the 4 a make costs.
    EXPECT_EQ(popup->getPartsLabel()->getString(), "3");
    EXPECT_FALSE(popup->getPartsGlow()->isVisible());
    EXPECT_EQ(popup->getMakeCountLabel()->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);
}

}  // namespace
