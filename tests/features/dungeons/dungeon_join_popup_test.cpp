// The world-map dungeon entry popup: which dungeon it opens on, its read, its season label and its
// once-a-second refresh.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "features/dungeons/dungeon_join_popup_fixture.h"
#include "platform/scene/sprite.h"
#include "state/contents_timer.h"
#include "support/language_texts.h"
#include "toolkit/zub_sprite_button.h"

namespace dungeon_join_test {
namespace {

// Dungeon 13 is added uncleared but with the largest index and floor number (90), so a choice that
// ignored the cleared flag would open it instead of 12. The test then stays on the same popup to
// check a second show while visible and a show for a current dungeon.
TEST_F(DungeonJoinPopupTest, WithoutACurrentDungeonTheHighestClearedOneIsReadThenShown) {
    Language::TextTable table = testing_support::currentTexts();
    table["floor_12"] = "Dungeon B";
    Language::SetTextTable(0, table);
    // Takes the fixture's own dungeon out of the cleared ones, which leaves 11 and 12 to choose
    // from.
    dungeon->setCleared(false);
    addDungeon(11, true, {30});
    InfoDungeon* b = addDungeon(12, true, {45, 50});
    InfoDungeon* c = addDungeon(13, false, {90});
    // The answer is registered before the show, because showPopup itself sends the read.
    answerRead(12, true, false, 0, 0);
    DungeonJoinPopup* entry = popup();
    ASSERT_NE(entry, nullptr);

    entry->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, true);
    EXPECT_FALSE(entry->isVisible()) << "hidden until the read answers";
    awaitRequests(readPath(12), 1);
    awaitReply();
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->getNameLabel()->getString(), "Dungeon B");
    EXPECT_EQ(GameScene::getInstance()->getCurrentDungeon(), b);
    EXPECT_TRUE(entry->getWorldFlag());
    // If no request matches the path, the query stays empty, find returns npos and the check below
    // fails, so a missing request can't pass unnoticed.
    std::string query;
    for (const support::RecordedRequest& request : server.requests())
        if (request.path == readPath(12)) query = request.query;
    EXPECT_NE(query.find("version="), std::string::npos) << query;

    // Counted after the first read has been answered, so an equal count after settle() means the
    // second show added no request.
    const std::size_t sent = server.requestCount();
    entry->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
    settle();
    EXPECT_EQ(server.requestCount(), sent) << "a visible popup reads nothing";
    // Hidden again because a popup that is still visible sends no read, and the next opening needs
    // one.
    entry->hidePopup(false);

    // A current dungeon is read and shown whether cleared or not.
    openOn(c, 0, 0);
    EXPECT_EQ(requestsTo(readPath(13)), 1u);
    EXPECT_TRUE(entry->isVisible());
}

// Dungeon 13's floor 90 is above 110's floor 1, so a fallback that took the highest floor would
// fail here. The world flag repeats the second argument of showPopup: false here, true in the test
// before.
TEST_F(DungeonJoinPopupTest, WithNoDungeonClearedDungeon110IsReadAndBecomesCurrent) {
    dungeon->setCleared(false);
    InfoDungeon* first = addDungeon(110, false, {1});
    addDungeon(13, false, {90});
    answerRead(110, false, false, 0, 0);
    popup()->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
    awaitRequests(readPath(110), 1);
    awaitReply();
    EXPECT_EQ(GameScene::getInstance()->getCurrentDungeon(), first);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_FALSE(popup()->getWorldFlag());
}

// The only dungeon is the fixture's own, which is not cleared, and 110 is not added, so both the
// cleared choice and the fallback come up empty.
TEST_F(DungeonJoinPopupTest, WithNoDungeonAtAllNothingIsSentAndThePopupStaysHidden) {
    dungeon->setCleared(false);
    const std::size_t sent = server.requestCount();
    popup()->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, true);
    // Gives a request sent by mistake time to arrive before the count is compared.
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(DungeonJoinPopupTest, AReadWithoutAnAnswerLowersTheCoverAndLeavesThePopupHidden) {
    // With a current dungeon set, the popup does not have to choose one, so the path of the read
    // is known to be dungeon 5's.
    GameScene::getInstance()->setCurrentDungeon(dungeon);
    DungeonJoinPopup* entry = popup();
    // A well-formed reply with no field set.
    const std::string good = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readDungeonReply(fbb); });
    // The helper gets the path, a good reply and the call that sends the read, so it can provoke
    // the read itself. The popup must still be hidden once it is done.
    expectUnansweredLeaveNoHold(*entry, "GET", readPath(5), good, [entry] {
        entry->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, true);
    });
    EXPECT_FALSE(entry->isVisible());
}

TEST_F(DungeonJoinPopupTest, TheSeasonLabelFollowsTimersSixAndFiveAndRefreshesOnceASecond) {
    user().setTimer(6, 0, 0, 0);
    // 90061 is 86400 + 3600 + 60 + 1, which is one day, one hour, one minute and one second. The
    // label shows the first three as 1-1-1 and drops the second.
    user().setTimer(5, 90061, 90061, 0);
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    EXPECT_EQ(entry->getSeasonLabel()->getString(), "common_939 1-1-1");

    // Timer 5 still has its time left, so the changed text shows that a running timer 6 takes
    // precedence.
    user().setTimer(6, 1, 1, 0);
    entry->drawSeasonTime();
    EXPECT_EQ(entry->getSeasonLabel()->getString(), "common_940");
    // Puts the timer 5 text back, so that the next common_940 can only come from the refresh in
    // the frame update.
    user().setTimer(6, 0, 0, 0);
    entry->drawSeasonTime();
    // The frames: timer 6 long enough that the scene's own countdown leaves it running.
    user().setTimer(6, 100, 100, 0);
    // Two frames of 0.5 bring the total to exactly 1.0, which does not refresh yet. The third
    // frame of 0.3 goes past it, redraws the label and leaves 0.3 in the accumulator.
    step(0.5f);
    EXPECT_FLOAT_EQ(entry->getSecondAccumulator(), 0.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(entry->getSecondAccumulator(), 1.0f);
    EXPECT_NE(entry->getSeasonLabel()->getString(), "common_940") << "not refreshed on the second frame";
    step(0.3f);
    EXPECT_EQ(entry->getSeasonLabel()->getString(), "common_940");
    EXPECT_FLOAT_EQ(entry->getSecondAccumulator(), 0.3f);

    user().setTimer(6, 0, 0, 0);
    user().setTimer(5, 0, 0, 0);
    entry->drawSeasonTime();
    EXPECT_EQ(entry->getSeasonLabel()->getString(), "common_940") << "a season without time left";
}

TEST_F(DungeonJoinPopupTest, AnEndlessDungeonShowsTheVolcanoAndNoSweepAndLimitsItsEntries) {
    InfoDungeon* endless = addDungeon(10001, true, {10});
    // The second argument of openOn is the entry count the read reports: 4 still leaves the join
    // button enabled, 5 disables it. The fourth says whether a run is under way, which lifts that
    // limit.
    DungeonJoinPopup* entry = openOn(endless, 4, 0);
    EXPECT_EQ(entry->getArt()->getFileName(), "res/ui/dungeon/volcano_dungeon_art.png");
    EXPECT_EQ(entry->getCaption()->getString(), "common_3064");
    EXPECT_FALSE(entry->getSweepButton()->isVisible());
    EXPECT_FALSE(entry->getSweepLockButton()->isVisible());
    EXPECT_TRUE(entry->getJoinButton()->isEnabled());

    entry = openOn(endless, 5, 0);
    EXPECT_FALSE(entry->getJoinButton()->isEnabled()) << "free count at setting 435, no run under way";
    entry = openOn(endless, 5, 0, true);
    EXPECT_TRUE(entry->getJoinButton()->isEnabled()) << "a run under way goes on";

    // The same popup goes back to an ordinary dungeon, so art or a caption left over from the
    // endless one would show here.
    entry = openOn(dungeon, 0, 0, true);
    EXPECT_EQ(entry->getArt()->getFileName(), "res/ui/dungeon/dungeon_art_2.png");
    EXPECT_EQ(entry->getCaption()->getString(), "common_893");
}

TEST_F(DungeonJoinPopupTest, ClosingAfterADeckChangeRebuildsTheTeamUnlessACharacterChangeRuns) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = scene->getBattle();
    ASSERT_NE(battle, nullptr);
    // Hero 1 stands on the field.
    DeckInfo* field = user().getDeckInfo(0);
    ASSERT_NE(field, nullptr);
    // Remembered so that the last line of the test can put the shared deck back.
    const int fieldHero = field->getUnit(0);
    field->setUnit(0, 1);
    // Builds the field team from the edited deck, so there are heroes whose positions can be
    // checked later.
    battle->changeMyTeam();
    ASSERT_FALSE(battle->getMyTeam().empty());
    // A rebuilt team starts its damage meters again; a closing tap puts the heroes back.
    const auto closeAfterEdit = [&](DungeonJoinPopup* entry) {
        // Each close starts from known marks: the deck flag set, auto play on, 5.0 in the damage
        // meter and the heroes moved off their places. A meter still at 5.0 afterwards means the
        // team was not rebuilt, while the heroes must be back at their spawn positions in either
        // case.
        entry->onChangeDeck(true);
        user().setMainQuestAutoEnabled(true);
        user().setMeterSendDamage(0, 5.0);
        for (Character* hero : battle->getMyTeam()) hero->setPosition(hero->getPosition() + platform::Vec2(300.0f, 200.0f));
        tapNode(entry->getBackground()->getChildByName("closeButton"));
        EXPECT_FALSE(entry->isVisible());
        EXPECT_FALSE(user().getMainQuestAutoEnabled()) << "auto play ends on every closing tap";
        EXPECT_EQ(user().getLocalMoveDirection(), 7);
        for (Character* hero : battle->getMyTeam())
            EXPECT_EQ(hero->getPosition(), scene->getUnitSpawnPosition(hero->getEquip())) << hero->getEquip();
    };

    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    // Blocks the rebuild only. The tap still hides the popup, ends auto play and returns the
    // heroes.
    scene->setChangeCharacter(true);
    closeAfterEdit(entry);
    EXPECT_TRUE(entry->getDeckChanged()) << "kept for the next close";
    EXPECT_DOUBLE_EQ(user().getMeterData(0).sendDamage, 5.0) << "no rebuild during a character change";
    scene->setChangeCharacter(false);

    // The blocked close left the flag set, so finding it false here proves that showing the popup
    // resets it.
    entry = openOn(dungeon, 0, 0);
    EXPECT_FALSE(entry->getDeckChanged()) << "every show clears it";
    closeAfterEdit(entry);
    EXPECT_FALSE(entry->getDeckChanged());
    EXPECT_DOUBLE_EQ(user().getMeterData(0).sendDamage, 0.0) << "the team was rebuilt";

    // Without an edit the closing rebuilds nothing; a battle's start closes without any of it.
    entry = openOn(dungeon, 0, 0);
    user().setMeterSendDamage(0, 5.0);
    user().setMainQuestAutoEnabled(true);
    // Called without an argument, hidePopup ends auto play just as the closing tap does. With
    // false, further down, it leaves auto play, the meter and the deck flag untouched.
    entry->hidePopup();
    EXPECT_DOUBLE_EQ(user().getMeterData(0).sendDamage, 5.0);
    EXPECT_FALSE(user().getMainQuestAutoEnabled());
    entry = openOn(dungeon, 0, 0);
    entry->onChangeDeck(true);
    user().setMainQuestAutoEnabled(true);
    entry->hidePopup(false);
    EXPECT_TRUE(user().getMainQuestAutoEnabled());
    EXPECT_DOUBLE_EQ(user().getMeterData(0).sendDamage, 5.0);
    EXPECT_TRUE(entry->getDeckChanged());
    // The user state is shared, so auto play, the meter and the deck slot are put back for the
    // tests that follow.
    user().setMainQuestAutoEnabled(false);
    user().initMeterData(0);
    field->setUnit(0, fieldHero);
}

}  // namespace
}  // namespace dungeon_join_test
