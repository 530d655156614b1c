/*
 * Drives the equipment tab of the unit popup with taps and direct handler calls against a test
 * server, and checks the list, the worn pieces, the saved slots and the artifact button. The base
 * fixture fills the shared UserInfo with two heroes and seven pieces whose points and places in
 * the list decide what is shown and worn. A test then shows the tab, registers the reply, taps,
 * waits with replied() and reads cells, heroes and sent bodies, so the reply has to be in place
 * before the tap. TearDown drops the ids 500 to 507, and a test that adds others drops them
 * itself. The artifact fixtures build on the same state and vary one content lock row through two
 * virtual methods.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "common_generated.h"
#include "data/equipment/equipment_rows.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/gifts/artifact_popup.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/texture2d.h"
#include "platform/ui/scroll_view.h"
#include "scene/hud_popup_of.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/unanswered_replies.h"
#include "team_list_generated.h"
#include "timers_generated.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"
#include "unit_popup_fixture.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kHero = 7;
constexpr int kOtherHero = 8;
// Unique ids of the owned pieces.
constexpr std::uint32_t kW = 500, kE1 = 501, kE2 = 502, kE3 = 503, kE4 = 504, kE5 = 505, kE6 = 506, kE7 = 507;

// An equipment row whose main value, and so its point for every class, is `value`.
std::string pieceRow(int index, int typeMain, int subType, int value) {
    std::string json = equipment_rows::piece(index, typeMain, subType, 1);
    const std::string plain = "\"value\": 100";
    // The generated row has to contain this exact text, spacing included: if find() returned npos,
    // replace() would throw std::out_of_range. Just the first match is changed, so pieceRow(1002,
    // 1, 7, 80) turns it into "value": 80.
    json.replace(json.find(plain), plain.size(), "\"value\": " + std::to_string(value));
    return json;
}

// A class-2 hero (7) of level 5 wearing W (weapon, point 60) on team type 1, whose deck is deck
// 2. Unworn: E1 (weapon, 50), E2 (weapon of sub kind 7, 80), E3 (armour only class 1 wears),
// E4 (weapon, in storage), E6 (armour, 40, locked); E5 (a ring) is worn by hero 8.
class UnitPopupEquipmentTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        // The tests compare against these texts. The two with %d are filled in by the game: result
        // 3 shows as "Error 3" and the slot setting 7 as "Opens at 7".
        Language::SetTextTable(0, {{"common_1329", "All"}, {"common_670", "Weapon"}, {"common_705", "Armour"},
                                   {"common_698", "Ring"}, {"common_1285", "Accessory"}, {"common_852", "Relic"},
                                   {"common_638", "Relic 2"}, {"common_1228", "Auto"}, {"common_1292", "Release"},
                                   {"common_1004", "Error %d"}, {"common_3023", "Opens at %d"},
                                   {"common_3086", "No artifact"}});
        resources.writePng("res/ui/common/common_toggle_1.png", 200, 60);
        resources.writePng("res/ui/common/common_toggle_list_1.png", 290, 150);
        resources.writePng("res/ui/common/common_toggle_list_1_select.png", 280, 60);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 100, 100);
        // arrowOf tells the two arrows apart by the file name of their texture, so both pictures
        // are written before a popup is shown.
        for (const char* image : {"res/ui/common/common_arrow_1.png", "res/ui/common/common_arrow_3.png"})
            resources.writePng(image, 20, 20);
        // The arguments are row index, main type, sub type and point. Row 1000 + n belongs to
        // piece id 500 + n, and the main type equals the slot the piece is worn in: 1 weapon, 2
        // armour, 3 ring.
        row("equipment", pieceRow(1000, 1, 2, 60));
        row("equipment", pieceRow(1001, 1, 2, 50));
        row("equipment", pieceRow(1002, 1, 7, 80));
        row("equipment", pieceRow(1003, 2, 1, 90));
        row("equipment", pieceRow(1004, 1, 2, 95));
        row("equipment", pieceRow(1005, 3, 11, 10));
        row("equipment", pieceRow(1006, 2, 2, 40));
        row("equipment", pieceRow(1007, 1, 2, 90));
        // Each new piece goes to the front, so adding them from E6 down to W leaves W, E1, E2, E3,
        // E4, E5, E6. Adding E4 again for storage moves it ahead of W. The test with a class 0
        // hero relies on this unsorted order.
        for (std::uint32_t id : {kE6, kE5, kE4, kE3, kE2, kE1, kW}) own(id, false);
        own(kE4, true);
        piece(kE6)->setLock(true);

        hero = addHero(kHero);
        hero->setClassType(2);
        hero->setLevel(5);
        other = addHero(kOtherHero);
        other->setClassType(1);
        // Worn pieces are set up through the hero, which also gives the piece its wearer. That is
        // what keeps W and E5 out of the list of free pieces.
        hero->setEquipment(1, piece(kW));
        other->setEquipment(3, piece(kE5));
        // The deck index differs from the team type on purpose of the check: a save for team type
        // 1 must carry 2, so sending the team type itself would be noticed.
        UserInfo::getInstance().setContentDeckIdx(1, 2);
        // Refusals show as the game shows them.
        InstallResultPopups();
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // The heroes let go of their pieces before the pieces leave the account, so no slot still
        // refers to a removed piece.
        for (InfoUnit* wearer : heroes) {
            for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) wearer->setEquipment(slot, nullptr);
        }
        // E7 is included although a single test adds it, so subEquip also gets called with an id
        // that is not owned.
        for (std::uint32_t id : {kW, kE1, kE2, kE3, kE4, kE5, kE6, kE7}) user.subEquip(id);
        // UserInfo and PacketManager are singletons that outlive the fixture. The deck, the
        // finished tutorials and the failure handler are reset here so that the next test does not
        // start with them.
        user.setContentDeckIdx(1, 0);
        user.completedTutorials.clear();
        PacketManager::getInstance()->setFailureShow({});
        UnitPopupTest::TearDown();
    }

    // Owned piece `id` of row 1000 + (id - 500); the newest comes first in the list.
    static void own(std::uint32_t id, bool storage) {
        UserInfo& user = UserInfo::getInstance();
        // A piece that is to be stored replaces the owned one with the same id; without this step
        // the id would be added twice.
        if (storage) user.subEquip(id);
        user.addEquip({.equipIdx = static_cast<int>(1000 + id - kW), .uniqueId = id, .storage = storage});
    }
    static InfoEquip* piece(std::uint32_t id) { return UserInfo::getInstance().getEquip(id); }

    // The window lists the one hero as its whole roster. A failed ASSERT in this helper ends the
    // helper and not the calling test, which would then go on with the wrong tab.
    void showEquipmentTab(int teamType) {
        window->showPopup(hero, teamType, false, {hero});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_EQUIPMENT]);
        ASSERT_EQ(window->getCurrentTab(), UnitPopup::TAB_EQUIPMENT);
    }
    std::vector<CellItem*> shownCells() const {
        std::vector<CellItem*> shown;
        // equipCells can hold hidden cells as well, so visibility and not the size of the vector
        // tells what is listed. The order of the vector is kept, and the tests read it as the
        // order on screen.
        for (CellItem* cell : window->equipCells) {
            if (cell->isVisible()) shown.push_back(cell);
        }
        return shown;
    }
    std::vector<std::uint32_t> listed() const {
        std::vector<std::uint32_t> ids;
        for (CellItem* cell : shownCells()) ids.push_back(cell->getInfoEquip()->getUniqueId());
        return ids;
    }
    // The arrow's picture, empty while none shows.
    static std::string arrowOf(const CellItem* cell) {
        const platform::Sprite* arrow = cell->getParts().arrow;
        if (arrow == nullptr || !arrow->isVisible() || arrow->getTexture() == nullptr) return {};
        const std::string& path = arrow->getTexture()->getPath();
        // For "res/ui/common/common_arrow_1.png" this gives "common_arrow_1.png". A path without a
        // slash comes back whole, because npos + 1 wraps to 0.
        return path.substr(path.rfind('/') + 1);
    }
    // The category is the index into categoryEntries, such as 0 for "All", 1 for "Weapon" and 3
    // for rings. The panel must be closed on entry, since the first tap is expected to open it.
    void chooseCategory(int category) {
        tap(window->categoryButton);
        ASSERT_TRUE(window->categoryList->isVisible());
        tap(window->categoryEntries[category]);
    }
    void answerSave(const std::string& path, int result) {
        answer(path, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_heroLayerSaveResult(fbb, result);
        });
    }
    // The six slots hero 7 was saved with in request n, and the deck they were saved for.
    std::map<std::string, int> savedSlots(std::size_t n, unsigned* deck) {
        const auto& body = sentBody<proto::proto_updateUserHeroLayerSlot>(n);
        *deck = body.deck_index();
        rapidjson::Document sets;
        // A null text is parsed as an empty string, which leaves the document a non-array, so the
        // caller gets an empty map instead of a crash.
        sets.Parse(body.text() != nullptr ? body.text()->c_str() : "");
        std::map<std::string, int> found;
        if (!sets.IsArray()) return found;
        for (const rapidjson::Value& set : sets.GetArray()) {
            // The body is an array with one object per hero, and objects of other heroes are
            // skipped. The "idx" member is copied along with e1 to e6, which is why the expected
            // maps also contain {"idx", 7}.
            if (!set.IsObject() || set["idx"].GetInt() != kHero) continue;
            for (const auto& member : set.GetObject()) found[member.name.GetString()] = member.value.GetInt();
        }
        return found;
    }
    // The count is the total since the server started, not since the last tap, and it must match
    // exactly: one request too many fails as well as one too few. Waiting for the loading popup to
    // go makes sure the reply has been handled, not just the request sent.
    bool replied(std::size_t count) {
        return until([&] { return server.requestCount() == count && !manager()->isLoadingPopup(); });
    }

    // Both are set in SetUp from addHero; the fixture keeps plain pointers and does not delete
    // them.
    InfoUnit* hero = nullptr;
    InfoUnit* other = nullptr;
};

TEST_F(UnitPopupEquipmentTest, TheListOffersFreePiecesOfTheClassByPointWithTheirMarksInFiveColumns) {
    ASSERT_FLOAT_EQ(piece(kE2)->getPoint(2), 80.0f);
    ASSERT_FLOAT_EQ(piece(kW)->getPoint(2), 60.0f);
    showEquipmentTab(1);

    // W and E5 are worn, E4 is in storage and E3 is for class 1, which leaves E2 (80), E1 (50) and
    // E6 (40), highest point first.
    ASSERT_EQ(listed(), (std::vector<std::uint32_t>{kE2, kE1, kE6}));
    const std::vector<CellItem*> cells = shownCells();
    // Columns are 136 apart, starting at 90. With one row of height 156 the cell centre lies 68
    // below the top, so y is 156 - 68 = 88.
    const std::vector<platform::Vec2> at = {{90, 88}, {226, 88}, {362, 88}};
    // Each arrow compares with the piece worn in the same slot. E2 (80) beats W (60), E1 (50)
    // falls short of it, and E6 (40) counts as better because the armour slot is empty.
    const std::vector<std::string> arrows = {"common_arrow_1.png", "common_arrow_3.png", "common_arrow_1.png"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->getPosition(), at[i]);
        EXPECT_EQ(arrowOf(cells[i]), arrows[i]);
        EXPECT_FLOAT_EQ(cells[i]->getScale(), 0.75f);
    }
    const platform::Sprite* cover = cells[2]->getParts().blind;
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible()) << "a locked piece is listed under a dark cover";
    EXPECT_EQ(cover->getOpacity(), 150);
    EXPECT_TRUE(cells[0]->getParts().blind == nullptr || !cells[0]->getParts().blind->isVisible());
    EXPECT_FLOAT_EQ(window->equipScrollView->getContainerSize().height, 156.0f);
    EXPECT_EQ(window->categoryLabel->getString(), "All");

    // The sort is kept for every later reader of the shared list, ties in their order.
    const std::vector<InfoEquip*>& shared = UserInfo::getInstance().getEquip();
    // The whole shared list is sorted, not just the pieces shown: E4 (95) leads it from storage
    // and E5 (10) ends it on another hero.
    EXPECT_EQ(shared.front()->getUniqueId(), kE4);
    EXPECT_EQ(shared.back()->getUniqueId(), kE5);

    chooseCategory(1);
    EXPECT_FALSE(window->categoryList->isVisible());
    EXPECT_EQ(window->getEquipCategory(), 1);
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kE2, kE1}));
    EXPECT_EQ(window->categoryLabel->getString(), "Weapon");
    EXPECT_EQ(window->categoryEntryLabels[1]->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(window->categoryMarker->getPosition(), window->categoryEntries[1]->getPosition());

    // Choosing the chosen category again only closes the panel: a new piece is not listed yet.
    own(kE7, false);
    chooseCategory(1);
    EXPECT_FALSE(window->categoryList->isVisible());
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kE2, kE1}));
    chooseCategory(0);
    EXPECT_EQ(window->categoryEntryLabels[1]->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kE7, kE2, kE1, kE6}));

    // Rings: the only one is worn by another hero, and an empty list keeps one row.
    chooseCategory(3);
    EXPECT_TRUE(listed().empty());
    EXPECT_FLOAT_EQ(window->equipScrollView->getContainerSize().height, 156.0f);
}

TEST_F(UnitPopupEquipmentTest, SixPiecesWrapToASecondRowAndTheViewStartsAtTheTop) {
    for (std::uint32_t id = 600; id < 604; ++id) {
        UserInfo::getInstance().addEquip({.equipIdx = 1001, .uniqueId = id});
    }
    showEquipmentTab(1);
    const std::vector<CellItem*> cells = shownCells();
    // The three free pieces of the fixture and four copies of row 1001 make seven cells: five in
    // the first row and two in the second, so the height is 2 * 156 = 312.
    ASSERT_EQ(cells.size(), 7u);
    const float height = window->equipScrollView->getContainerSize().height;
    EXPECT_FLOAT_EQ(height, 312.0f);
    // The y axis points up. The first row is at 312 - 68 = 244 and the second 156 lower, at 88.
    EXPECT_EQ(cells[5]->getPosition(), platform::Vec2(90, 312 - 68 - 156));
    EXPECT_EQ(cells[6]->getPosition(), platform::Vec2(226, 312 - 68 - 156));
    // At this offset the top edge of the content meets the top edge of the view; an offset of 0
    // would show the bottom row first.
    EXPECT_FLOAT_EQ(window->equipScrollView->getContentOffset().y,
                    window->equipScrollView->getViewSize().height - height);
    // These ids lie outside the range TearDown removes, so they would stay in the shared account.
    for (std::uint32_t id = 600; id < 604; ++id) UserInfo::getInstance().subEquip(id);
}

TEST_F(UnitPopupEquipmentTest, AutomaticEquipTakesTheBestFreePieceOfEachSlotAndSavesTheTeamsDeck) {
    ASSERT_EQ(UserInfo::getInstance().getDeckInfo(1)->getDeckIdx(), 2);
    showEquipmentTab(1);
    answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 127);
    tap(window->equipAutoButton);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(hero->getEquipment(1), piece(kE2));
    EXPECT_EQ(hero->getEquipment(2), piece(kE6)) << "a locked piece may be worn";
    EXPECT_EQ(hero->getEquipment(3), nullptr) << "the ring is another hero's";
    EXPECT_EQ(piece(kW)->getWearer(), 0);
    unsigned deck = 0;
    const std::map<std::string, int> sent = savedSlots(0, &deck);
    EXPECT_EQ(deck, 2u);
    // Slots are saved by the unique id of the piece, with 0 for an empty slot.
    EXPECT_EQ(sent, (std::map<std::string, int>{{"e1", static_cast<int>(kE2)}, {"e2", static_cast<int>(kE6)},
                                                {"e3", 0}, {"e4", 0}, {"e5", 0}, {"e6", 0}, {"idx", kHero}}));
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kW, kE1}))
        << "the reply redrew the tab: what was put on left the list, W came back";
}

TEST_F(UnitPopupEquipmentTest, AnEqualPieceNeverReplacesTheWornOneAndLevelZeroDoesNothing) {
    UserInfo::getInstance().addEquip({.equipIdx = 1000, .uniqueId = 700});
    showEquipmentTab(1);
    answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 127);
    // Sorted by point the list is E2 (80), 700 (60), E1 (50), E6 (40), so index 1 is the piece
    // that equals W.
    EXPECT_EQ(arrowOf(shownCells().at(1)), "") << "an equal point shows no arrow";

    hero->setLevel(0);
    tap(window->equipAutoButton);
    // Lets some time pass, so that a request sent late would still be counted by the check for
    // zero.
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(hero->getEquipment(2), nullptr);

    // With E2 stored, the best free weapon is 700 with 60 points. The comparison with the worn
    // piece is strict, so W stays on while E6 fills nothing but its own slot.
    piece(kE2)->setStorage(true);
    hero->setLevel(1);
    tap(window->equipAutoButton);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(hero->getEquipment(1), piece(kW)) << "the free weapon of point 60 is no better";
    UserInfo::getInstance().subEquip(700);
}

TEST_F(UnitPopupEquipmentTest, BothBottomButtonsSoundTheirTapEvenWhenTheHeroCannotChange) {
    const std::string click = "sound/ui/ui_button.mp3";
    SoundManager::SetAutoPreload(true);
    SoundManager::SetSoundEffectVol(1.0f);
    showEquipmentTab(1);
    // Set after the tab is shown, so the buttons are drawn as usual and just the tap meets a hero
    // of level 0.
    hero->setLevel(0);
    for (ZubNode::ZubButtonItem* button : {window->equipAutoButton, window->equipReleaseButton}) {
        // Clearing the engine and the loaded sounds before each tap means a cached click can only
        // come from this button, not from the one before.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tap(button);
        step(0.0f);
        EXPECT_TRUE(platform::AudioEngine::getInstance().isCached(click)) << (button == window->equipAutoButton);
    }
    // Sound settings are static, so preloading is switched off again for the tests that follow.
    SoundManager::SetAutoPreload(false);
    SoundManager::SoundUnload();
    platform::AudioEngine::getInstance().reset();
}

TEST_F(UnitPopupEquipmentTest, AutomaticEquipWeighsOnlyTheFirstFreePieceOfTheListsPresentOrder) {
    struct Case {
        const char* name;
        bool wearsWeapon;
        std::uint32_t weaponAfter;
    };
    // A weapon of point 50 won after the tab's redraw stands first in the list, before E2 (80).
    for (const Case& c : {Case{"worse than the worn weapon", true, kW}, Case{"an empty slot", false, 700}}) {
        SCOPED_TRACE(c.name);
        hero->setEquipment(1, c.wearsWeapon ? piece(kW) : nullptr);
        hero->setEquipment(2, nullptr);
        showEquipmentTab(1);
        // Added after the tab has sorted the list, and no redraw follows before the tap. The order
        // is then 700 (50), E4, E3, E2, and so on: the first free weapon is 700, and E2 is not
        // considered.
        UserInfo::getInstance().addEquip({.equipIdx = 1001, .uniqueId = 700});
        ASSERT_EQ(UserInfo::getInstance().getEquip().front()->getUniqueId(), 700u);
        // Requests of the earlier case still count, so the expected total is taken relative to
        // this one.
        const std::size_t sent = server.requestCount();
        answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 127);
        tap(window->equipAutoButton);
        ASSERT_TRUE(replied(sent + 1));
        EXPECT_EQ(hero->getEquipment(1), piece(c.weaponAfter));
        EXPECT_EQ(hero->getEquipment(2), piece(kE6));
        // In the second case the hero wears piece 700, so the slot is emptied before the piece is
        // removed.
        hero->setEquipment(1, nullptr);
        UserInfo::getInstance().subEquip(700);
    }
}

// Class 0 may wear every kind; the list is sorted for the five classes only.
TEST_F(UnitPopupEquipmentTest, AHeroOutsideTheFiveClassesKeepsTheListsOrderAndIsEquippedFromItsFront) {
    hero->setClassType(0);
    showEquipmentTab(1);
    // Nothing is sorted here, so this is the order SetUp produced without E4, W and E5. E3 appears
    // because class 0 passes the class check.
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kE1, kE2, kE3, kE6}));
    answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 127);
    tap(window->equipAutoButton);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(hero->getEquipment(1), piece(kW)) << "E1 (50) comes first and is no better; E2 (80) is not weighed";
    EXPECT_EQ(hero->getEquipment(2), piece(kE3)) << "the first armour, before the locked E6";
}

TEST_F(UnitPopupEquipmentTest, ReleaseAllOnTheGuildArenaSavesSixEmptySlotsUnderItsOwnRoute) {
    showEquipmentTab(12);
    answerSave("/v0/user/hero/updateUserHeroEquipmentSlot", 127);
    tap(window->equipReleaseButton);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/hero/updateUserHeroEquipmentSlot");
    unsigned deck = 0;
    const std::map<std::string, int> sent = savedSlots(0, &deck);
    // No deck was set for team type 12, and the save carries 12 itself, unlike team type 1, which
    // is saved with its deck index 2.
    EXPECT_EQ(deck, 12u);
    EXPECT_EQ(sent, (std::map<std::string, int>{
                        {"e1", 0}, {"e2", 0}, {"e3", 0}, {"e4", 0}, {"e5", 0}, {"e6", 0}, {"idx", kHero}}));
    EXPECT_EQ(hero->getEquipment(1), nullptr);

    // Empty already, it still saves.
    tap(window->equipReleaseButton);
    ASSERT_TRUE(replied(2));
}

// The hero is dressed before the save is sent and keeps the new pieces when it is refused.
TEST_F(UnitPopupEquipmentTest, ARefusedSaveToastsAndTheHeroKeepsTheNewPieces) {
    showEquipmentTab(1);
    // A result of 3 is a reply that arrives and is refused, in contrast to the next test, where no
    // usable answer comes back.
    answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 3);
    tap(window->equipAutoButton);
    ASSERT_TRUE(replied(1));
    EXPECT_EQ(shownToast(), "Error 3");
    EXPECT_EQ(hero->getEquipment(1), piece(kE2));
    EXPECT_EQ(hero->getEquipment(2), piece(kE6));
    EXPECT_EQ(piece(kE2)->getWearer(), kHero);
    EXPECT_EQ(piece(kW)->getWearer(), 0);
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{kW, kE1})) << "the message redrew the tab for the refusal too";
    EXPECT_EQ(window->wornEquipCells[0]->getInfoEquip(), piece(kE2)) << "and the top panel";
}

TEST_F(UnitPopupEquipmentTest, ARefusedOrDroppedSaveLowersTheCoverAndTheHeroKeepsTheNewPieces) {
    showEquipmentTab(1);
    // A well-formed reply serves as raw material from which unansweredReplies builds its cases;
    // each case has a text in outcome that names it when a check fails.
    const std::string saved = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(saved)) {
        server.route("POST", "/v1/user/hero/updateUserHeroEquipmentSlot", c.reply);
        tap(window->equipAutoButton);
        // The first round puts on E2 and E6. Later rounds find nothing better to wear, yet each
        // tap still sends a save, so the total grows by one per round.
        ASSERT_TRUE(replied(++sent)) << c.outcome;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_EQ(hero->getEquipment(1), piece(kE2)) << c.outcome;
        EXPECT_EQ(hero->getEquipment(2), piece(kE6)) << c.outcome;
        EXPECT_EQ(piece(kW)->getWearer(), 0) << c.outcome;
    }
    // A normal reply after the failed ones shows that the button still works and that the popup is
    // not left waiting.
    answerSave("/v1/user/hero/updateUserHeroEquipmentSlot", 127);
    tap(window->equipAutoButton);
    ASSERT_TRUE(replied(++sent));
    EXPECT_EQ(piece(kE2)->getWearer(), kHero);
}

TEST_F(UnitPopupEquipmentTest, AWornCellOpensTheEquipmentPopupOrInTheMiniFormAMiniPopup) {
    showEquipmentTab(1);
    // Worn cells are indexed from 0 while slots start at 1, so index 0 is the weapon slot holding
    // W and index 1 the empty armour slot.
    CellItem* weapon = window->wornEquipCells[0];
    ASSERT_EQ(weapon->getInfoEquip(), piece(kW));
    window->onClick_UnitEquip(window->wornEquipCells[1]);
    EquipPopup* popup = EquipPopup::shared();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible()) << "an empty slot opens nothing";
    window->onClick_UnitEquip(weapon);
    EXPECT_TRUE(popup->isVisible());
    // Closed here so that the later check for invisibility speaks about the mini form and not
    // about this first opening.
    popup->hidePopup();

    window->showMiniPopup(hero, false);
    window->onClick_UnitEquip(window->wornEquipCells[0]);
    EXPECT_FALSE(popup->isVisible());
    auto* mini = hudPopupOf<MiniEquipPopup>();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(mini->isVisible());
}

// Settings 412 = 5 and 413 = 7; content 67 open from account level 0 with tutorial 20 and a tile.
class UnitPopupArtifactTest : public UnitPopupEquipmentTest {
protected:
    void SetUp() override {
        UnitPopupEquipmentTest::SetUp();
        // The two settings differ so that the toast shows which one is used: "Opens at 7" comes
        // from the second.
        GameManager::SetSettingValue(E_SETTING::CHARACTER_UNLOCK_UNIQUE_SLOT_OPEN, 5);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN, 7);
        // The row is built in SetUp, after construction, so the calls to lockLevel() and
        // tutorialIdx() reach the overrides of derived fixtures. In a constructor they would give
        // the values of this class.
        row("content_lock", R"({"idx": 67, "order": 1, "week_order": 0, "month_order": 0, "unlock_type": 3,)"
                            R"( "unlock_idx": )" + std::to_string(lockLevel()) +
                                R"(, "unlock_toast": "NONETEXT", "tutorial_idx": )" + std::to_string(tutorialIdx()) +
                                R"(, "quest_idx": 0, "tile_open": 1,)"
                                R"( "tile_x": 0, "tile_y": 0})");
        answer("/v0/user/resource/updateUserTutorialInfo",
               [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        // The reply holds one opened tile, and that is what starts the tutorial. A test that wants
        // none registers an empty reply for the same path.
        answer("/v0/user/tile/contentLockTileOpen", [](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<proto::proto_userTileInfo> tiles = {proto::proto_userTileInfo(3, 4, 1, 0, 0, 0, 0)};
            return proto::Createproto_contentLockTileOpenReplyDirect(fbb, &tiles);
        });
        showEquipmentTab(1);
    }
    // The account level that opens the artifact content; the new player is level 1.
    virtual int lockLevel() const { return 0; }
    virtual int tutorialIdx() const { return 20; }
    void press(const char* state) {
        // The handler chooses its case by the name of the button, so setting the name puts the
        // button in any state without preparing the hero for it.
        window->artifactButton->setName(state);
        window->onClick_UnitArtifact(window->artifactButton);
    }
    TutorialLayer* tutorials() const { return GameSceneUI::getInstance()->getTutorialLayer(); }
};

TEST_F(UnitPopupArtifactTest, TheClosedStatesToastAndAnUnknownOneDoesNothing) {
    struct Case {
        const char* state;
        std::string toast;
    };
    for (const Case& c : {Case{"UNLOCK_OPEN", "Opens at 7"}, Case{"NOT_EXIST", "No artifact"}, Case{"SOMETHING", ""}}) {
        SCOPED_TRACE(c.state);
        // A toast from the previous case would otherwise still be readable, and the unknown state,
        // which expects an empty text, would fail.
        manager()->hideToastPopup();
        press(c.state);
        EXPECT_EQ(shownToast(), c.toast);
    }
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(hudPopupOf<ArtifactPopup>()->isVisible());
}

TEST_F(UnitPopupArtifactTest, TheFirstOpenPressRunsTheArtifactTutorialOnceAndOpensThePopup) {
    hero->setArtifactLevel(2);
    press("OPEN");
    // A reference to the live vector, so the check after the second press sees the current entries
    // and not a copy.
    const std::vector<int>& done = UserInfo::getInstance().completedTutorials;
    // The content index 67 is what gets recorded, not the tutorial index 20. It is recorded at the
    // press, before any reply has come in.
    EXPECT_EQ(done, std::vector<int>{67});
    auto* popup = hudPopupOf<ArtifactPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getHeroIdx(), kHero);
    EXPECT_EQ(popup->getArtifactLevel(), 2);
    EXPECT_FALSE(popup->getMini());
    ASSERT_TRUE(replied(2));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/v0/user/resource/updateUserTutorialInfo",
                                                 "/v0/user/tile/contentLockTileOpen"}));
    EXPECT_EQ(sentBody<proto::proto_updateUserTutorialInfo>(0).tutorials()->str(), "[67]");
    EXPECT_EQ(sentBody<proto::proto_contentLockTileOpen>(1).content_lock_index(), 67u);
    EXPECT_EQ(tutorials()->TutorialIndex, 20) << "the opened tile starts the tutorial";

    // The running tutorial is closed so that the second press meets an idle layer; the recorded 67
    // is what then keeps both requests from being sent again.
    tutorials()->closeTutorial();
    press("OPEN");
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 2u) << "the tutorial runs once";
    EXPECT_EQ(done, std::vector<int>{67});
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(UnitPopupArtifactTest, NoOpenedTileMeansNoTutorialButThePopupOpens) {
    // Replaces the reply from SetUp for this path with one that lists no tiles. Both requests are
    // still sent, but the tutorial does not start.
    answer("/v0/user/tile/contentLockTileOpen",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_contentLockTileOpenReply(fbb); });
    press("OPEN");
    ASSERT_TRUE(replied(2));
    EXPECT_NE(tutorials()->TutorialIndex, 20);
    EXPECT_TRUE(hudPopupOf<ArtifactPopup>()->isVisible());
}

class UnitPopupClosedArtifactTest : public UnitPopupArtifactTest {
protected:
    // The player is level 1, so a lock at level 50 keeps the content closed even though the button
    // itself says "OPEN".
    int lockLevel() const override { return 50; }
};

TEST_F(UnitPopupClosedArtifactTest, AClosedArtifactContentNeitherTeachesNorOpens) {
    press("OPEN");
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(UserInfo::getInstance().completedTutorials.empty());
    EXPECT_FALSE(hudPopupOf<ArtifactPopup>()->isVisible());
}

class UnitPopupUntaughtArtifactTest : public UnitPopupArtifactTest {
protected:
    // With index 0 the content is open but has no tutorial, so the press skips both requests and
    // goes straight to the popup.
    int tutorialIdx() const override { return 0; }
};

TEST_F(UnitPopupUntaughtArtifactTest, AContentWithoutATutorialOpensThePopupAndIsNeverMarkedTaught) {
    press("OPEN");
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(UserInfo::getInstance().completedTutorials.empty());
    EXPECT_TRUE(hudPopupOf<ArtifactPopup>()->isVisible());
}

}  // namespace
