// The replies of the quest-list events: the newcomer list's opening tab, the growth diary's
// collection toasts and the legend list's tabs and final reward, each through the screen's own
// read against scripted replies.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "event_dungeons_generated.h"
#include "event_reward_generated.h"
#include "features/event/event_quest_popups.h"
#include "features/event/event_screen_fixture.h"
#include "features/event/legend_quest_popup.h"
#include "features/event/quest_list_cells.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;
// Ends in a slash, so the paths given to script() start without one.
constexpr const char* kQuestListServer = "http://game.test/";

// The fields of a newcomer quest that the cases vary; internRead() gives every row the same values
// for all the others.
struct Intern {
    int idx;
    int category;
    int firstTarget;
    bool received;
};

class QuestListCallbacksTest : public event_test::EventScreenTest {
protected:
    // Calls MakingTest::SetUp by name, so any SetUp of EventScreenTest itself is passed over and
    // setUpEventScreens() does the screens' part. The user index 123 has to match the number that
    // ends the scripted read paths, or the reads would find no reply.
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_755", "common_1564", "common_1805"});
        setText("common_2077", "limit %d");
        setText("common_1004", "refused %d");
        UserInfo::getInstance().setUserIdx(123);
        openScene();
    }

    void script(const std::string& path, const Reply& reply) { transport->script(kQuestListServer + path, reply); }
    // Pumps the main thread until the loading popup is gone, which is how a test knows the reply
    // was handled, then steps a tenth of a second more for what the handler started.
    static void settled() {
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        stepSeconds(0.1f);
    }
    // Each row is finished into the builder before the reply table is begun, because FlatBuffers
    // does not allow one table to be built inside another. An empty vector gives a reply with an
    // empty list, as the refusal case uses.
    static Reply internRead(int result, const std::vector<Intern>& quests) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> list;
                    for (const Intern& q : quests)
                        list.push_back(proto::Createproto_internQuestInfoDirect(fbb, q.idx, q.category, "", "", 0,
                                                                                q.firstTarget, 0, 1, 2, 0, 10, 0,
                                                                                q.received));
                    return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, result, &list);
                }),
                ""};
    }
    static Reply collected(int result) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_eventQuestRewardReply(fbb, result);
                }),
                ""};
    }
    // The table adopts the record while the caller keeps the pointer, so a test can change a quest
    // later and the open list sees the change in the same object.
    static InfoEventQuest* legendQuest(int idx, int category, bool received) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(LegendQuestPopup::kEvent);
        quest->setIdx(idx);
        quest->setCategory(category);
        quest->setIsReward(received);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        return quest;
    }
    template <class Popup>
    Popup* opened(Popup* popup) {
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
        EXPECT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup();
        settled();
        return popup;
    }
};

// Both rows of category 0 are received and the row of category 1 is not. The fourth row decides
// the expected tab: with category 3 the list opens on tab 3, with category 2 on tab 2, and
// getLastTab() gives that same number.
TEST_F(QuestListCallbacksTest, TheNewcomerListOpensOnTheTabAfterItsLastRewardedOne) {
    const struct {
        int lastCategory;
        int tab;
    } cases[] = {{3, 3}, {2, 2}};
    for (const auto& c : cases) {
        // Scripted before opened() shows the popup, so the reply is ready when the read goes out.
        script("v0/user/event/readEventInternEquipQuest/123",
               internRead(127, {{1, 0, 1, true}, {2, 0, 2, true}, {3, 1, 0, false}, {4, c.lastCategory, 0, false}}));
        NewbeeQuestPopup* list = opened(NewbeeQuestPopup::create());
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->getSelectedTab(), c.tab) << "last category " << c.lastCategory;
        EXPECT_EQ(list->getLastTab(), c.lastCategory);
        // One opening with one reply draws the page exactly once; a second draw would mean the
        // read is handled twice.
        EXPECT_EQ(list->getInfoDraws(), 1);
        list->removePopup();
        settled();
    }
    // A result other than 127 keeps the popup hidden. The toast's number is 0 here and not the
    // reply's 13.
    script("v0/user/event/readEventInternEquipQuest/123", internRead(13, {}));
    NewbeeQuestPopup* refused = opened(NewbeeQuestPopup::create());
    EXPECT_FALSE(refused->isVisible());
    EXPECT_EQ(support::shownToastText(), "refused 0");
}

// Sends the request directly, with the cell's recvTake() as its callback, so the reply handling is
// tested without a tap on the button.
TEST_F(QuestListCallbacksTest, AGrowthDiaryCollectionToastsItsResult) {
    auto* quest = new InfoEventQuest();
    quest->setEventIdx(45);
    quest->setIdx(7);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    HeroGrowthQuestCell* cell = HeroGrowthQuestCell::create(quest);
    ASSERT_NE(cell, nullptr);
    GameSceneUI::getInstance()->addChild(cell);
    // The success stands last because all rounds share one quest and one cell: once 127 has marked
    // the quest received, a refusal after it could no longer expect the flag to be false. Code 50
    // puts its number into the limit format, while code 8 has a fixed text.
    const struct {
        int result;
        const char* toast;
        bool taken;
    } cases[] = {{50, "limit 50", false}, {8, "common_1564", false}, {127, "common_755", true}};
    for (const auto& c : cases) {
        script("v0/user/event/rewardEventUserHeroEvolution", collected(c.result));
        // Put up by hand, as no button press does it here. The reply handler has to take it down
        // again, and settled() waits for just that.
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        PacketManager::EventRewards::rewardEventUserHeroEvolution(7, [cell](const char* reply) { cell->recvTake(reply); });
        settled();
        EXPECT_EQ(support::shownToastText(), c.toast) << c.result;
        EXPECT_EQ(quest->getIsReward(), c.taken);
        EXPECT_EQ(cell->getTakeButton()->isVisible(), !c.taken);
        EXPECT_EQ(cell->getCompletedMark()->isVisible(), c.taken);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
    // Only after the last round, because the callbacks hold the cell as a plain pointer and each
    // reply must still find it.
    cell->removeFromParent();
}

// Category 1 is received while 2 and 3 are open, so tab 2 is the first open one. With all three
// received no open tab is left and the list falls back to its last, 3.
TEST_F(QuestListCallbacksTest, TheLegendListOpensOnItsFirstOpenTabAndFreesTheFinalRewardWhenAllAreReceived) {
    setLock(PacketManager::EventDungeons::kLegendMirrorLock, true);
    legendQuest(1, 1, true);
    InfoEventQuest* second = legendQuest(2, 2, false);
    InfoEventQuest* third = legendQuest(3, 3, false);
    // An empty table with every field at its default. The tabs can therefore only come from the
    // three records adopted above.
    script("v0/user/event/readLegendHeroEvent/123", {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                        return proto::Createproto_readLegendHeroEventReply(fbb);
                                                    }),
                                                    ""});
    LegendQuestPopup* list = opened(LegendQuestPopup::create());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getSelectedTab(), 2);
    ASSERT_NE(list->getFinalRewardButton(), nullptr);
    EXPECT_FALSE(list->getFinalRewardButton()->isEnabled());
    EXPECT_FALSE(list->getFinalRewardButton()->isAlarm());
    EXPECT_FALSE(list->getKeptOffset());

    // The list shares these records but does not watch them; onGetReward() is what makes it choose
    // the tab and set the final reward button again. The kept offset also turns true only through
    // this second pass.
    second->setIsReward(true);
    third->setIsReward(true);
    list->onGetReward();
    settled();
    EXPECT_EQ(list->getSelectedTab(), 3) << "everything received: the last tab";
    EXPECT_TRUE(list->getFinalRewardButton()->isEnabled()) << "no final quest to claim yet stands open";
    EXPECT_TRUE(list->getFinalRewardButton()->isAlarm());
    EXPECT_TRUE(list->getKeptOffset());
}

}  // namespace
