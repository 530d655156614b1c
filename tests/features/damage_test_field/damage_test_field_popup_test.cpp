/*
 * Drives the damage test field's set-up popup through its click handlers and edit boxes, then
 * reads what it left behind: the summary text, the choices stored on GameScene, the toast of a
 * refused input and the content deck that opened. The popup has two pages, one starting from a
 * level and a time, the other from field coordinates, and both share one start handler. The last
 * test reaches the same popup from the world, through a field object's talk box. GameScene, the
 * world map table and the popup list are shared by all tests, so what a test changes there is put
 * back by itself or by TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/content_entry/content_entry_fixture.h"
#include "data/story/info_main_object.h"
#include "data/world/info_world_map.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/damage_test_field/damage_test_field_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/ui/edit_box.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/field/cell_main_object.h"
#include "scene/town/talk_box.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"

namespace {

using content_entry_test::ContentEntryTest;

// The set-up popup on the HUD with the summary's texts, over the entry popups' fixture.
class DamageTestFieldPopupTest : public ContentEntryTest {
protected:
    // The texts are installed before the popup is created, because the first test reads the
    // finished summary without touching any control.
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        // The slots are the target's name, the level, the time text and the four statuses. The
        // time slot takes either common_156 with the seconds filled in or common_681, so 60 reads
        // "60 s" and an unlimited run reads "no limit".
        table["common_43"] = "%s Lv.%d %s [%s][%s][%s][%s]";
        table["common_156"] = "%d s";
        table["common_681"] = "no limit";
        // These keys stand for themselves, so an expected string shows which key was looked up.
        for (const char* key : {"common_925", "common_558", "common_901", "common_1506", "common_998", "common_489",
                                "common_588", "common_1342", "common_1385", "common_674"})
            table[key] = key;
        Language::SetTextTable(0, table);
        popup = DamageTestFieldPopup::create();
        GameSceneUI::getInstance()->addPopup(popup, true);
    }

    // The scene flags and the statistics display live on singletons that outlast the popup. Left
    // on, the display would show the page buttons that the first test expects hidden.
    void TearDown() override {
        GameScene* scene = GameScene::getInstance();
        scene->setDamageTestFieldDeckPopup(false);
        scene->setDamageTestFieldHideTop(false);
        platform::Director::getInstance()->setDisplayStats(false);
        ContentEntryTest::TearDown();
    }

    std::string summary() const { return popup->summaryLabel->getString(); }
    // Puts one record into the world map under the key of its coordinates. The table takes the
    // pointer through adopt and the tests do not delete it; they empty the table with clear()
    // instead. Type 1 is accepted by the field start and type 2 is refused as a town.
    static InfoWorldMap* addField(int x, int y, int fieldType) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(fieldType);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return field;
    }

    DamageTestFieldPopup* popup = nullptr;
};

TEST_F(DamageTestFieldPopupTest, StartsWithEveryStatusOffTheEggChosenAndItsSummary) {
    EXPECT_EQ(summary(), "common_998 Lv.100 no limit [][][][]");
    EXPECT_TRUE(popup->settingsPage->isVisible());
    EXPECT_FALSE(popup->fieldPage->isVisible());
    // The page buttons follow the frame statistics display, off here.
    EXPECT_FALSE(popup->settingsTabButton->isVisible());
    for (const TextButton* status : {popup->stunButton, popup->frozenButton, popup->fetterButton, popup->bleedingButton})
        EXPECT_EQ(status->getTag(), 0);

    // Statuses 0 and 3 fill the first and the last bracket, and chooseEgg(false) changes the name
    // from common_998 to common_489. The typed 150 and 60 must appear as well, although setText is
    // the only thing done to the boxes.
    popup->levelEditBox->setText("150");
    popup->timeEditBox->setText("60");
    popup->onClick_Status(0);
    popup->onClick_Status(3);
    popup->chooseEgg(false);
    EXPECT_EQ(summary(), "common_489 Lv.150 60 s [common_925][][][common_1506]");
    // A status click toggles, so two clicks cancel out and the summary stays as it was; the third
    // click empties the first bracket and leaves the fourth alone.
    popup->onClick_Status(0);
    popup->onClick_Status(0);
    EXPECT_EQ(summary(), "common_489 Lv.150 60 s [common_925][][][common_1506]");
    popup->onClick_Status(0);
    EXPECT_EQ(summary(), "common_489 Lv.150 60 s [][][][common_1506]");
}

// The two page buttons are the plain text buttons: their text sits 6 above the middle and the
// live one (the field page's, as the settings page shows) is written in the light text colour.
TEST_F(DamageTestFieldPopupTest, ThePageButtonsAreThePlainTextButtons) {
    for (const TextButton* page : {popup->settingsTabButton, popup->fieldTabButton}) {
        ASSERT_NE(page->label, nullptr);
        // The buttons' middle is at 40, and the offset of 6 gives 46.
        EXPECT_FLOAT_EQ(page->label->getPositionY(), 46.0f);
    }
    EXPECT_EQ(popup->fieldTabButton->label->getColor(), platform::Color3B(247, 245, 235));
}

TEST_F(DamageTestFieldPopupTest, TheSettingsStartStoresTheChoicesAndOpensTheEggDeck) {
    contentTeam(2, 0);
    // A time of 0 is a valid choice and is stored as 0, whereas a level of 0 is refused, as the
    // refusal test shows.
    popup->levelEditBox->setText("9999");
    popup->timeEditBox->setText("0");
    popup->onClick_Status(0);
    popup->onClick_Status(3);
    popup->onClick_Start();
    GameScene* scene = GameScene::getInstance();
    EXPECT_EQ(scene->getDamageTestFieldLevel(), 9999);
    EXPECT_EQ(scene->getDamageTestFieldTime(), 0);
    EXPECT_TRUE(scene->getDamageTestFieldStun());
    EXPECT_FALSE(scene->getDamageTestFieldFrozen());
    EXPECT_FALSE(scene->getDamageTestFieldFetter());
    EXPECT_TRUE(scene->getDamageTestFieldBleeding());
    // Both flags must be up after a settings start. A field start raises the first one but leaves
    // the top bar flag down.
    EXPECT_TRUE(scene->getDamageTestFieldDeckPopup());
    EXPECT_TRUE(scene->getDamageTestFieldHideTop());
    PopupBase* egg = GameSceneUI::getInstance()->getContentDeckManager()->getEgg();
    ASSERT_NE(dynamic_cast<EggContentPopup*>(egg), nullptr);
    // The deck does not have to be visible when onClick_Start returns; its opening may need work
    // queued on the main thread, so the queue is pumped until it shows.
    EXPECT_TRUE(support::pumpMainThreadUntil([egg] { return egg->isVisible(); }));
    // The manager keeps one popup per deck.
    EXPECT_EQ(GameSceneUI::getInstance()->getContentDeckManager()->getEgg(), egg);
}

TEST_F(DamageTestFieldPopupTest, RefusedInputToastsAndStoresNothing) {
    // The two texts go to the level and time boxes when settings is true, and to the x and y boxes
    // otherwise.
    struct Case {
        const char* name;
        bool settings;
        std::string first;
        std::string second;
        std::string toast;
    };
    // With the table emptied and a single town at (4, 7), the third case finds a record of the
    // wrong type and the fourth, at (69, 69), finds none. The two failures have different toasts.
    GameManager::getInstance().world().worldMap.clear();
    addField(4, 7, 2);
    const Case cases[] = {
        {"an empty level", true, "", "0", "common_588"},
        {"a level of 0", true, "0", "5", "common_588"},
        {"a town field", false, "4", "7", "common_1342"},
        {"no record", false, "69", "69", "common_1385"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page on show decides which pair of boxes onClick_Start reads, so it has to be
        // switched before the start.
        popup->showSettingsPage(c.settings);
        (c.settings ? popup->levelEditBox : popup->xEditBox)->setText(c.first);
        (c.settings ? popup->timeEditBox : popup->yEditBox)->setText(c.second);
        popup->onClick_Start();
        EXPECT_EQ(toastText(), c.toast);
        // The deck flag has to stay down after each refusal, because it marks a start that went
        // through.
        EXPECT_FALSE(GameScene::getInstance()->getDamageTestFieldDeckPopup());
    }
    GameManager::getInstance().world().worldMap.clear();
}

// The field page's start takes the coordinates of the battle field's record; the presets take
// theirs unchecked, even where no field lies. Each opens the test field's deck.
TEST_F(DamageTestFieldPopupTest, TheFieldStartAndThePresetsStoreCoordinatesAndOpenTheTestFieldDeck) {
    GameManager::getInstance().world().worldMap.clear();
    addField(41, 22, 1);
    GameScene* scene = GameScene::getInstance();
    // The same deck popup serves the field start and all four presets. It is hidden after each
    // opening, as otherwise the next visibility check would pass on the previous one.
    PopupBase* deck = GameSceneUI::getInstance()->getContentDeckManager()->getTestField();
    ASSERT_NE(dynamic_cast<TestFieldContentPopup*>(deck), nullptr);

    popup->showSettingsPage(false);
    // The leading zero must not change the number: "041" is read as decimal 41 and not as octal,
    // which would give 33 and miss the record at (41, 22).
    popup->xEditBox->setText("041");
    popup->yEditBox->setText("22");
    popup->onClick_Start();
    EXPECT_EQ(scene->getDamageTestFieldX(), 41);
    EXPECT_EQ(scene->getDamageTestFieldY(), 22);
    EXPECT_TRUE(scene->getDamageTestFieldDeckPopup());
    EXPECT_FALSE(scene->getDamageTestFieldHideTop()) << "only the settings run hides the top bar";
    EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
    deck->hidePopup();
    // The map is emptied before the presets run, so none of their four places has a record and a
    // lookup would refuse them.
    GameManager::getInstance().world().worldMap.clear();

    const int presets[4][2] = {{41, 29}, {41, 22}, {40, 21}, {50, 11}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Lowered for each round, so that the flag found up afterwards was raised by this preset.
        scene->setDamageTestFieldDeckPopup(false);
        popup->onClick_Preset(i);
        EXPECT_EQ(scene->getDamageTestFieldX(), presets[i][0]);
        EXPECT_EQ(scene->getDamageTestFieldY(), presets[i][1]);
        EXPECT_TRUE(scene->getDamageTestFieldDeckPopup());
        EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
        deck->hidePopup();
    }
}

TEST_F(DamageTestFieldPopupTest, ClosingAfterADeckChangeReappliesTheTeamUnlessAChangeRuns) {
    GameScene* scene = GameScene::getInstance();
    popup->onChangeDeck(true);
    // While a character change is running, closing leaves the deck-changed mark set. Showing the
    // popup again clears it, so the second half has to mark the change anew before it closes with
    // no change running.
    scene->setChangeCharacter(true);
    popup->hidePopup();
    EXPECT_TRUE(popup->getIsDeckChanged());
    popup->showPopup();
    EXPECT_FALSE(popup->getIsDeckChanged());
    popup->onChangeDeck(true);
    scene->setChangeCharacter(false);
    popup->hidePopup();
    EXPECT_FALSE(popup->getIsDeckChanged());
}

TEST_F(DamageTestFieldPopupTest, TheTalkBoxOfThePetDungeonEntranceOpensThePopup) {
    const InfoWorldMap* entrance = addField(12, 12, TalkBox::kTestFieldEntranceType);
    // Places the user at (12, 12) outside any dungeon; setCurrentWorldMapData then makes the
    // entrance record the scene's current field. The assertion confirms it, since the talk box
    // checks below would mean nothing on another field.
    user().fieldDungeonIdx = 0;
    user().fieldX = 12;
    user().fieldY = 12;
    GameScene* scene = GameScene::getInstance();
    scene->setCurrentDungeon(nullptr);
    scene->setCurrentWorldMapData();
    ASSERT_EQ(scene->getCurrentWorldMap(), entrance);
    // SetUp has already added one popup of this type, so the tests compare the length of the list
    // instead of looking for the type.
    const std::size_t listed = GameSceneUI::getInstance()->popupList.size();
    // Standing on the entrance is not enough: a box of kind 2 opens nothing, and neither does one
    // of the field object kind without an owner.
    TalkBox::create(2)->onClick();
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), listed);
    TalkBox::create(TalkBox::kFieldObjectKind)->onClick();
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), listed) << "a box no field object speaks for";
    // Declared before the cell's reference, so the record is destroyed after that reference has
    // been given up.
    InfoMainObject scarecrow;
    scarecrow.setIdx(7);
    const platform::RefPtr<CellMainObject> cell(CellMainObject::create());
    ASSERT_NE(cell.get(), nullptr);
    cell->setInfo(&scarecrow);
    // Showing the box through the cell sets its owner, which is what the bare boxes above lacked.
    cell->showTalkBox();
    ASSERT_EQ(cell->getTalkBox()->getOwner(), cell.get());
    EXPECT_EQ(cell->getTalkBox()->getIconName(), "icon_scarecrow");
    cell->getTalkBox()->onClick();
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), listed + 1);
    // The newest popup is at the front of the list. The type check alone could be met by the popup
    // from SetUp, so it counts only together with the grown length.
    EXPECT_NE(dynamic_cast<DamageTestFieldPopup*>(GameSceneUI::getInstance()->popupList.front()), nullptr);
    // The current field is set again after the table is emptied, so that the scene does not go on
    // pointing at the cleared entrance record.
    GameManager::getInstance().world().worldMap.clear();
    scene->setCurrentWorldMapData();
}

}  // namespace
