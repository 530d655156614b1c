// The pet dungeon popups' sweep and join taps: the ticket and gem alerts, the confirmation and the
// sweep's reply, the guild quest suggestion, and leaving by the close button.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/guild/guild_records.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/dungeons/dungeon_pet_popup_fixture.h"
#include "features/guild/town_guild_popup.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/reward/reward_popup.h"

namespace {

using namespace dungeon_pet_test;

// Adds to the shared pet popup fixture what the sweep and join tests need: readers that turn
// posted requests into plain values, an opener for the gem state, and ways to reach the alert's
// second button and the entry decks on screen.
class DungeonPetPopupSweepTest : public DungeonPetPopupTest {
protected:
    // Copies of the request's fields, so a test can compare them without holding on to the decoded
    // message.
    struct SentEgg {
        unsigned pet = 0;
        unsigned count = 0;
        bool sweep = false;
    };
    // Decodes the bodies posted to the egg sweep path. An empty result is how a test shows that no
    // sweep was sent.
    std::vector<SentEgg> eggSweeps() const {
        return sentBodies<proto::proto_clearEggDungeon_v1>(kEggSweepPath, [](const proto::proto_clearEggDungeon_v1& b) {
            return SentEgg{b.pet_index(), b.count(), b.sweep()};
        });
    }
    // The item index from each ticket request. Comparing the whole list with {1104} checks the
    // item and also that the ticket was sent once.
    std::vector<unsigned> ticketsSent() const {
        return sentBodies<proto::proto_useTicket>(kTicketPath, [](const proto::proto_useTicket& b) { return b.item_index(); });
    }
    static std::string yesLabel() { return PopupManager::getInstance()->getAlertButtonYesLable()->getString(); }

    // The egg popup in the gem state: 4 free uses taken, no ticket, 2 paid uses (100 gems).
    DungeonEggPopup* openGemState() {
        // The reply is scripted before the popup opens, because the opening is what has to find
        // this state.
        answerRead({{1, 4, 2, 12345, 7}}, 86400);
        return open(egg());
    }

    // The open alert's second button, found under the alert's layer by its tag.
    static ZubNode::ZubButtonItem* alertNoButton(platform::Node* node) {
        // Searches depth first, testing a node before its children. The null check lets a missing
        // alert layer come out as "no button" and not as a crash.
        if (node == nullptr) return nullptr;
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node);
        // The tag and the button's own visibility must both match. A hidden button is passed over,
        // but the visibility of its parents is not looked at.
        if (button != nullptr && button->getTag() == system_popup::kNoTag && button->isVisible()) return button;
        for (platform::Node* child : node->getChildren()) {
            if (ZubNode::ZubButtonItem* found = alertNoButton(child)) return found;
        }
        return nullptr;
    }
    // The ASSERT leaves only this helper when the button is missing. The calling test runs on,
    // with the failure already recorded.
    static void tapAlertNo() {
        ZubNode::ZubButtonItem* no = alertNoButton(PopupManager::getInstance()->getAlertLayer());
        ASSERT_NE(no, nullptr);
        tapNode(no);
    }
    // Walks the HUD's popup list and keeps the entry decks that are visible, so a deck that is
    // listed but hidden does not count as open.
    static std::vector<ContentDeckPopup*> shownDecks() {
        std::vector<ContentDeckPopup*> shown;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            auto* deck = dynamic_cast<ContentDeckPopup*>(popup);
            if (deck != nullptr && deck->isVisible()) shown.push_back(deck);
        }
        return shown;
    }
};

TEST_F(DungeonPetPopupSweepTest, TheTicketStateAsksAndAnAcceptedTicketGivesTheFreeSweepsBack) {
    // One ticket together with 3 free uses taken is what brings up the ticket state checked below.
    user().setItem(1104, 1);
    answerRead({{1, 3, 0, 12345, 7}}, 86400);
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSweepMode(), DungeonPetPopup::SweepMode::Ticket);

    // Refused: nothing changes.
    answerTicket(3);
    tapNode(popup->getSweepButton());
    EXPECT_EQ(alertText(), "common_994|common_1937");
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    EXPECT_EQ(ticketsSent(), (std::vector<unsigned>{1104}));
    EXPECT_EQ(user().getItemCount(1104), 1u);
    EXPECT_EQ(user().eggDungeon.freeUsed, 3);
    // Takes down an alert that may still be up, so that the second tap starts from the popup
    // itself.
    PopupManager::getInstance()->hideAlertPopup();

    answerTicket(127);
    tapNode(popup->getSweepButton());
    tapAlertYes();
    // Requests are counted from the start of the test, so the refused one is number 1 and the
    // accepted one number 2.
    awaitRequests(kTicketPath, 2);
    awaitReply();
    EXPECT_EQ(user().getItemCount(1104), 0u);
    EXPECT_EQ(user().eggDungeon.freeUsed, 0);
    // With freeUsed back at 0 the caption reads 3 of 3, which shows that the reply also redrew the
    // button.
    EXPECT_EQ(caption(popup->getSweepButton()), "common_2694 3 3");
    EXPECT_EQ(confirmation(), nullptr) << "a ticket sweeps nothing";
}

TEST_F(DungeonPetPopupSweepTest, ATicketAnsweredAfterThePopupClosedKeepsTheStateAndRedrawsNothing) {
    user().setItem(1104, 1);
    answerRead({{1, 3, 0, 12345, 7}}, 86400);
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    // Kept for the last check. Accepting a ticket takes freeUsed from 3 to 0, so a redraw would
    // change this caption.
    const std::string before = caption(popup->getSweepButton());
    // The accepting reply is held back until release(), which leaves room to close the popup
    // between the request and its answer.
    server.route("POST", kTicketPath, support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_useTicketReply(fbb, 127);
                 })));
    tapNode(popup->getSweepButton());
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    // Hiding does not destroy the popup, so its visibility and caption can still be read after the
    // reply has come in.
    popup->hidePopup(false);
    server.release();
    awaitReply();
    // The reply still has work to do without its popup: the loading cover must come down, the
    // ticket must be spent and the free uses given back.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(user().getItemCount(1104), 0u);
    EXPECT_EQ(user().eggDungeon.freeUsed, 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(caption(popup->getSweepButton()), before);
}

TEST_F(DungeonPetPopupSweepTest, TheGemStateAsksThenWantsThePriceInGemsBeforeTheConfirmation) {
    DungeonEggPopup* popup = openGemState();
    ASSERT_NE(popup, nullptr);
    // One gem short of the price of 100. The first alert still asks, and the shortage shows up
    // only after its yes, as a second alert in place of the confirmation.
    user().setGoods(2, 99);
    tapNode(popup->getSweepButton());
    EXPECT_EQ(alertText(), "common_1017|common_2695");
    EXPECT_EQ(yesLabel(), "common_888");
    tapAlertYes();
    EXPECT_EQ(alertText(), "common_1017|common_611");
    EXPECT_EQ(confirmation(), nullptr);
    PopupManager::getInstance()->hideAlertPopup();

    // Exactly the price is enough, so together with the 99 above this pins the limit from both
    // sides.
    user().setGoods(2, 100);
    tapNode(popup->getSweepButton());
    tapAlertYes();
    ASSERT_NE(confirmation(), nullptr);
    // Settling first gives a sweep sent too early the chance to turn up before the list is checked
    // for being empty.
    settle();
    EXPECT_TRUE(eggSweeps().empty()) << "only the confirmation's yes sends";
}

TEST_F(DungeonPetPopupSweepTest, TheConfirmationsYesSweepsTheSelectedEggAndShowsItsReward) {
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getSweepButton());
    ClearGuidePopup* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTitleLabel()->getString(), "common_2454");
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "common_2696");
    EXPECT_EQ(confirm->getLayout(), ClearGuidePopup::REWARD_PET);
    // The egg's confirmation has a left frame only. The carrot's, tested further down, has the
    // right one as well.
    EXPECT_NE(confirm->getLeftFrame(), nullptr);
    EXPECT_EQ(confirm->getRightFrame(), nullptr);
    // The larger amount is shortened to thousands with one decimal, while the small one is written
    // out.
    EXPECT_EQ(confirm->getLeftAmount()->getString(), "12.3K");
    EXPECT_EQ(confirm->getRightAmount()->getString(), "7");

    // After the result come the reward's index and count. Both are expected again in the reward
    // popup below.
    answerSweep(kEggSweepPath, 127, 101, 7);
    tapNode(confirm->getYesButton());
    awaitRequests(kEggSweepPath, 1);
    awaitReply();
    const std::vector<SentEgg> sent = eggSweeps();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pet, 101u);
    // The request leaves the count at 0 and sets the sweep flag. The 7 shown as the reward comes
    // from the reply.
    EXPECT_EQ(sent[0].count, 0u);
    EXPECT_TRUE(sent[0].sweep);
    // The yes also closes the confirmation, so it does not stay behind the reward popup.
    EXPECT_EQ(confirmation(), nullptr);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    ASSERT_EQ(shownRewards().size(), 1u);
    // The egg's reward is listed with type 6 and the carrot's with type 3, although both sweeps
    // are answered through the same helper.
    EXPECT_EQ(shownRewards()[0].type, 6);
    EXPECT_EQ(shownRewards()[0].index, 101);
    EXPECT_EQ(shownRewards()[0].count, 7);
    EXPECT_EQ(rewards->getTitle(), "common_2697");
    EXPECT_EQ(rewards->getText(), "common_2490");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_COLLECT);
}

TEST_F(DungeonPetPopupSweepTest, ARefusedSweepReportsItsRefusalAndStillListsTheRewardAtCountZero) {
    // One refusal to play through. A null toast means that the refusal is expected as an alert.
    struct Case {
        bool carrot;
        int result;
        const char* toast;
        int rewardType;
        const char* title;
        const char* caption;
    };
    // Result 2 is the message's own toast; any other code comes as its alert.
    for (const Case& c : {Case{false, 2, "common_774", 6, "common_2697", "common_2694 1 3"},
                          Case{false, 9, nullptr, 6, "common_2697", "common_2694 1 3"},
                          Case{true, 2, "common_774", 3, "common_2700", "common_2699 2 3"}}) {
        SCOPED_TRACE(std::string(c.carrot ? "carrot " : "egg ") + std::to_string(c.result));
        answerStandardRead();
        // The two branches yield different popup types, so one is cast to the shared base to give
        // the conditional a common type.
        DungeonPetPopup* popup = c.carrot ? static_cast<DungeonPetPopup*>(open(carrot())) : open(egg());
        ASSERT_NE(popup, nullptr);
        const char* path = c.carrot ? kCarrotSweepPath : kEggSweepPath;
        // The count runs on across the cases. The second egg case finds one request already there
        // and has to wait for the second, not for the first.
        const std::size_t sent = requestsTo(path);
        tapNode(popup->getSweepButton());
        ASSERT_NE(confirmation(), nullptr);
        // A refusal carrying reward values still grants nothing.
        answerSweep(path, c.result, 101, 7);
        tapNode(confirmation()->getYesButton());
        awaitRequests(path, sent + 1);
        awaitReply();
        if (c.toast != nullptr) {
            EXPECT_EQ(toastText(), c.toast);
        } else {
            // The alert is matched on a part of its text, and the whole text is printed if that
            // part is missing.
            EXPECT_NE(alertText().find("common_994"), std::string::npos) << alertText();
        }
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        EXPECT_TRUE(rewards->isVisible());
        EXPECT_EQ(rewards->getTitle(), c.title);
        EXPECT_EQ(rewards->getText(), "common_2490");
        // The list holds one entry even after a refusal, but with index and count 0, not the 101
        // and 7 that the reply carried.
        ASSERT_EQ(shownRewards().size(), 1u);
        EXPECT_EQ(shownRewards()[0].type, c.rewardType);
        EXPECT_EQ(shownRewards()[0].index, 0);
        EXPECT_EQ(shownRewards()[0].count, 0);
        // The caption still shows the free uses of the standard read, 1 of 3 for the egg and 2 of
        // 3 for the carrot, so a refusal uses none up.
        EXPECT_EQ(caption(popup->getSweepButton()), c.caption);
        // The reward popup is shared between the cases. Its list is emptied as well as hidden, so
        // that the next case's check for one entry starts from nothing.
        rewards->hidePopup();
        rewards->clearList();
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup(false);
    }
}

TEST_F(DungeonPetPopupSweepTest, TheCarrotSweepSendsNoLevelsWithTwoFramesAndItsOwnRewardTitle) {
    answerStandardRead();
    DungeonCarrotPopup* popup = open(carrot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBestRecord(), 500);
    EXPECT_EQ(caption(popup->getSweepButton()), "common_2699 2 3");
    tapNode(popup->getSweepButton());
    ClearGuidePopup* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTitleLabel()->getString(), "common_490");
    EXPECT_EQ(confirm->getLayout(), ClearGuidePopup::REWARD_ITEM);
    EXPECT_NE(confirm->getRightFrame(), nullptr);
    answerSweep(kCarrotSweepPath, 127, 405, 3);
    tapNode(confirm->getYesButton());
    awaitRequests(kCarrotSweepPath, 1);
    awaitReply();
    // A levels field that is absent reads as null, and the lambda counts that as 0. An absent list
    // and an empty one therefore pass alike.
    const auto sent = sentBodies<proto::proto_clearCarrotDungeon>(kCarrotSweepPath, [](const proto::proto_clearCarrotDungeon& b) {
        return std::make_pair(b.levels() == nullptr ? 0u : b.levels()->size(), b.sweep());
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 0u);
    EXPECT_TRUE(sent[0].second);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_2700");
    ASSERT_EQ(shownRewards().size(), 1u);
    EXPECT_EQ(shownRewards()[0].type, 3);
}

TEST_F(DungeonPetPopupSweepTest, JoinSuggestsTheGuildQuestFirstAndElseOpensTheDeckAtOnce) {
    // A guild index other than 0 makes the user a guild member, which the suggestion depends on.
    // The last case below sets it back to 0.
    user().getGuildInfo()->setIdx(9);
    // Two quests, neither of them 6, leave room for the suggestion. Quest 6 or a third quest would
    // stop it, as the cases below show.
    takeGuildQuests({3, 4});
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getJoinButton());
    EXPECT_EQ(alertText(), "common_1017|common_2685");
    tapAlertYes();
    auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
    ASSERT_NE(guild, nullptr);
    // The egg popup gives way while the guild popup is up and comes back by itself once that one
    // is hidden.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(guild->getShownTab(), 3);
    // The quest tab reads the quests behind the loading cover; that answer is not this case's.
    guild->hidePopup();
    PopupManager::getInstance()->hideLoadingPopup(true);
    EXPECT_TRUE(popup->isVisible());

    // The second button goes on to the entry deck popup.
    tapNode(popup->getJoinButton());
    // A visit to the guild popup does not use the suggestion up: with the same quests taken, the
    // next join tap raises the alert again.
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    PopupManager::getInstance()->hideAlertPopup();
    // Runs one state in which join must skip the alert and open a single deck, the egg's own. The
    // deck is hidden at the end so that the next state counts from zero.
    const auto noThen = [&](auto setUp, const char* why) {
        setUp();
        tapNode(popup->getJoinButton());
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup()) << why;
        awaitReply();
        const std::vector<ContentDeckPopup*> decks = shownDecks();
        EXPECT_EQ(decks.size(), 1u) << why;
        for (ContentDeckPopup* deck : decks) {
            EXPECT_NE(dynamic_cast<EggContentPopup*>(deck), nullptr) << why;
            deck->hidePopup();
        }
    };
    noThen([] { takeGuildQuests({6}); }, "quest 6 taken");
    // Cleared between the states, so that each is judged by its own reason and not by quests left
    // from the one before.
    user().guildQuests.clear();
    noThen([] { takeGuildQuests({3, 4, 5}); }, "three quests taken");
    user().guildQuests.clear();
    // Comes last because a missing guild stops the suggestion by itself and would mask the quest
    // states. With the lists empty, nothing else can explain the missing alert.
    noThen([] { user().getGuildInfo()->setIdx(0); }, "no guild");
}

TEST_F(DungeonPetPopupSweepTest, SweepSuggestsTheGuildQuestUnlessATutorialShowsOrTheDungeonsQuestIsTakenInEitherList) {
    user().getGuildInfo()->setIdx(9);
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // Adds finished quests to the user's list. The list keeps its own reference, so the one from
    // new is released here.
    const auto complete = [](std::initializer_list<int> numbers) {
        for (int number : numbers) {
            auto* quest = new InfoGuildQuest();
            quest->setIdx(number);
            user().guildQuestsCompleted.pushBack(quest);
            quest->release();
        }
    };
    // Taken and finished quests count together: two taken still allow the suggestion, two taken
    // plus one finished make three and stop it. Quest 6 stops it alone, while quest 5 does not.
    const struct {
        const char* state;
        std::function<void()> setUp;
        bool suggested;
    } cases[] = {
        {"the carrot's quest 5 done", [&] { complete({5}); }, true},
        {"two taken", [] { takeGuildQuests({1, 2}); }, true},
        {"quest 6 done", [&] { complete({6}); }, false},
        {"two taken and one done", [&] { takeGuildQuests({1, 2}); complete({3}); }, false},
        {"a tutorial shown", [tutorial] { tutorial->setVisible(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Both lists are emptied before the state is set up, since a quest left in either would
        // count towards the next case's total.
        user().guildQuests.clear();
        user().guildQuestsCompleted.clear();
        c.setUp();
        // A shown tutorial takes the screen's touches; the sweep's handler is what its pointed tap runs.
        if (tutorial->isVisible())
            popup->onClick_Clear(popup->getSweepButton());
        else
            tapNode(popup->getSweepButton());
        if (c.suggested) {
            EXPECT_EQ(alertText(), "common_1017|common_2685");
            EXPECT_EQ(confirmation(), nullptr);
            // The second button goes on to the free sweep's confirmation.
            tapAlertNo();
        } else {
            EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        }
        // Each case ends here: suggested or not, the sweep arrives at the same confirmation, which
        // is hidden without a yes.
        ClearGuidePopup* confirm = confirmation();
        ASSERT_NE(confirm, nullptr);
        confirm->hidePopup();
        // The tutorial layer belongs to the scene, so it is hidden again and does not stay up for
        // what runs next.
        tutorial->setVisible(false);
    }
    // No confirmation was accepted in the five cases, so reaching it must have sent nothing.
    EXPECT_EQ(requestsTo(kEggSweepPath), 0u);
}

// Where the language gives the join caption the ticket's text, join asks for the ticket first:
// its first button spends one and gives the free uses back, its second goes on to the deck popup.
TEST_F(DungeonPetPopupSweepTest, AJoinCaptionReadingTheTicketsTextOffersTheTicketFirst) {
    // Gives the join caption's text id the wording of the ticket's text, which is how the test
    // brings about a match between the two captions.
    addTexts({}, {{"common_1224", "common_1936"}});
    user().setItem(1104, 1);
    answerRead({{1, 3, 0, 12345, 7}}, 86400);
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    // The rest of the test rests on this match, so it stops here if the caption reads differently.
    ASSERT_EQ(caption(popup->getJoinButton()), "common_1936");

    tapNode(popup->getJoinButton());
    ASSERT_EQ(alertText(), "common_994|common_1937");
    tapAlertNo();
    awaitReply();
    // Declining goes straight on to the deck and leaves the ticket unspent, which the second half
    // then uses.
    EXPECT_TRUE(ticketsSent().empty());
    const std::vector<ContentDeckPopup*> decks = shownDecks();
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_NE(dynamic_cast<EggContentPopup*>(decks[0]), nullptr);
    // The deck has to be gone before the second half, whose last check expects none on screen.
    decks[0]->hidePopup();

    answerTicket(127);
    tapNode(popup->getJoinButton());
    ASSERT_EQ(alertText(), "common_994|common_1937");
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    awaitReply();
    EXPECT_EQ(ticketsSent(), (std::vector<unsigned>{1104}));
    EXPECT_EQ(user().getItemCount(1104), 0u);
    EXPECT_EQ(user().eggDungeon.freeUsed, 0);
    EXPECT_TRUE(shownDecks().empty()) << "a used ticket opens no deck";
}

TEST_F(DungeonPetPopupSweepTest, CloseLeavesTheDungeonAndRebuildsAnEditedTeamButTheDecksHideDoesNeither) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = scene->getBattle();
    ASSERT_NE(battle, nullptr);
    UserInfo& info = user();
    // Inside the dungeon: close ends the auto play and takes the player out, whose move rebuilds
    // the field team itself.
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    // Marks the team as edited, the condition under which closing may have to rebuild the field
    // team.
    popup->onChangeDeck(true);
    // Cleared first, so that finding it set after the tap shows that close asked for the move.
    scene->setChangeCharacter(false);
    info.setMainQuestAutoEnabled(true);
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isUpdateScheduled());
    EXPECT_FALSE(info.getMainQuestAutoEnabled());
    EXPECT_TRUE(scene->getChangeCharacter());
    // The edit mark survives, because this close leaves the rebuilding to the move and does not do
    // it itself.
    EXPECT_TRUE(popup->getDeckChanged());

    // On the hatchery's own field nothing is left: the edited deck goes onto the field team, once.
    const int fieldType = scene->getCurrentFieldType();
    // The scene is shared, so the old field type is kept above and put back at the end of the
    // test.
    scene->setCurrentFieldType(10);
    open(egg());
    // Opening clears the mark left over from the first part, so the next edit is set afresh.
    EXPECT_FALSE(popup->getDeckChanged());
    popup->onChangeDeck(true);
    scene->setChangeCharacter(false);
    // The battle is put into the preparing state so that a rebuild shows: it moves the battle on
    // to running.
    battle->setBattleState(Battle::kStatePreparing);
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(scene->getChangeCharacter());
    // Clearing the mark is what keeps the rebuild to one time for one edit.
    EXPECT_FALSE(popup->getDeckChanged());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);

    // The deck popup's start hides it without leaving or rebuilding.
    open(egg());
    popup->onChangeDeck(true);
    info.setMainQuestAutoEnabled(true);
    battle->setBattleState(Battle::kStatePreparing);
    // Calls the hide directly, past the close button's handler. Auto play, battle state and edit
    // mark must then stay as they were set just above.
    popup->hidePopup(false);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(info.getMainQuestAutoEnabled());
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
    EXPECT_TRUE(popup->getDeckChanged());
    scene->setCurrentFieldType(fieldType);
}

}  // namespace
