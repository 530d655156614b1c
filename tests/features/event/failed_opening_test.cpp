// The event screens that show only once their opening read answers, opened from the event list's
// rows as a player opens them: an opening whose read is refused, unreadable or given up leaves no
// hidden screen on the HUD's list, so the next opening's good reply shows that very screen.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "event_reward_generated.h"
#include "features/event/bingo_event_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/hero_growth_diary_popup.h"
#include "features/event/newbee_quest_popup.h"
#include "features/event/quest_list_fixture.h"
#include "features/event_games/ads_draw_event_popup.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "features/event_games/minimap_event_popup.h"
#include "features/event_quests/buff_select_event_popup.h"
#include "features/event_quests/tree_decoration_event_popup.h"
#include "scene/game_scene.h"
#include "support/main_thread_pump.h"
#include "support/ui_effect_skeleton.h"

namespace {

using quest_list_test::Reply;
namespace proto = quest_list_test::proto;

constexpr int kTownField = 2;

// A reply whose body is no table of its message: the frame refuses it before the screen reads it.
Reply unreadable() { return {200, std::string("\x05\x00\x00\x00garbage", 11), ""}; }

Reply diaryRead(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<proto::proto_heroEvolutionQuestInfo> quests;
                return proto::Createproto_readEventUserHeroEvolutionReplyDirect(fbb, result, &quests);
            }),
            ""};
}

Reply newbeeRead(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> quests;
                return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, result, &quests);
            }),
            ""};
}

Reply adsDrawRead(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readAdsDrawEventReply(fbb, result, 0, 0, 0, 0, false, false, false);
            }),
            ""};
}

// Any table is a good reply of the reads that carry no result.
Reply emptyTable() {
    return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
            }),
            ""};
}

Reply treeRead(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<proto::proto_treeDecorationInfo> decorations;
                return proto::Createproto_readTreeDecorationEventReplyDirect(fbb, result, &decorations);
            }),
            ""};
}

Reply bingoRead() {
    return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                const std::vector<proto::proto_miniMapInfo> cells(BingoEventPopup::kPlates);
                const std::vector<proto::proto_eventQuestInfo> lines;
                return proto::Createproto_readBingoGameEventReply(
                    fbb, proto::Createproto_bingoGameInfoDirect(fbb, 1, 0, 0, 0, false, &cells, nullptr, &lines, 0));
            }),
            ""};
}

Reply buffSelectRead() {
    return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readSelectBuffEventReply(fbb, 2, 1, 3, 65000, 3600);
            }),
            ""};
}

// One failed opening: the read's first answer and the toast the screen shows for it.
struct Ending {
    const char* name;
    Reply reply;
    const char* toast;
};

// A screen opened by its event's row (the list's row kind of that event type): its read and the
// endings its message can have.
struct Screen {
    int event;
    int row;
    const char* name;
    const char* read;
    Reply success;
    std::vector<Ending> endings;
};

class FailedOpeningTest : public quest_list_test::QuestListTest {
protected:
    void SetUp() override {
        QuestListTest::SetUp();
        setText("common_168", "%dd %dh %dm");
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        openScene();
        GameScene::getInstance()->setCurrentFieldType(kTownField);
        setLock(27, true);
    }

    // A tap on the list's row of that kind, then the screen's read answered.
    void openFromList(int rowKind, const std::string& read, std::vector<Reply> replies) {
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(rowKind));
        ASSERT_NE(row, nullptr);
        script(read, std::move(replies));
        transport->forgetTransfers();
        row->onClick_Bg(nullptr);
        settle();
        EXPECT_EQ(sentTo(read).size(), 1u);
    }

    // The screens of that name on the HUD's list, shown or not.
    static std::vector<PopupBase*> listedOf(const char* name) {
        std::vector<PopupBase*> found;
        for (PopupBase* popup : hud()->popupList)
            if (popup->getName() == name) found.push_back(popup);
        return found;
    }

    // Back to the field: the list and the screen closed, the toasts gone.
    void closeAll() {
        for (const char* name : {"EventPopup", HeroGrowthDiaryPopup::kName, NewbeeQuestPopup::kName,
                                 AdsDrawEventPopup::kName, BuffSelectEventPopup::kName, MinimapEventPopup::kName,
                                 IndianaBormicPopup::kName, TreeDecorationEventPopup::kName})
            while (PopupBase* popup = hud()->getPopup(name)) popup->removePopup();
        stepSeconds(3.0f);
        transport->forgetTransfers();
    }

    void failThenReopen(const Screen& screen) {
        runEvent(screen.event);
        for (const Ending& ending : screen.endings) {
            SCOPED_TRACE(std::string(screen.name) + ": " + ending.name);
            openFromList(screen.row, screen.read, {ending.reply});
            EXPECT_TRUE(listedOf(screen.name).empty()) << "no hidden screen is left on the list";
            EXPECT_EQ(toastText(), ending.toast);
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            if (PopupBase* list = hud()->getPopup("EventPopup")) list->removePopup();
            stepSeconds(3.0f);

            openFromList(screen.row, screen.read, {screen.success});
            const std::vector<PopupBase*> listed = listedOf(screen.name);
            ASSERT_EQ(listed.size(), 1u);
            EXPECT_TRUE(listed[0]->isVisible()) << "the second opening shows its own screen";
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            closeAll();
        }
    }
};

TEST_F(FailedOpeningTest, TheHeroGrowthDiaryOpensAgainAfterARefusedUnreadableOrGivenUpRead) {
    failThenReopen({45, 45, HeroGrowthDiaryPopup::kName, "v0/user/event/readEventUserHeroEvolution/123", diaryRead(127),
                    {{"refused", diaryRead(13), "refused 0"},
                     {"unknown code", diaryRead(99), "refused 0"},
                     {"unreadable", unreadable(), "refused 0"},
                     {"given up", event_test::givenUpReply(), ""}}});
}

TEST_F(FailedOpeningTest, TheNewcomerQuestsOpenAgainAfterARefusedUnreadableOrGivenUpRead) {
    failThenReopen({46, 46, NewbeeQuestPopup::kName, "v0/user/event/readEventInternEquipQuest/123", newbeeRead(127),
                    {{"refused", newbeeRead(13), "refused 0"},
                     {"unknown code", newbeeRead(99), "refused 0"},
                     {"unreadable", unreadable(), "refused 0"},
                     {"given up", event_test::givenUpReply(), ""}}});
}

TEST_F(FailedOpeningTest, TheAdDrawOpensAgainAfterARefusedUnreadableOrGivenUpRead) {
    failThenReopen({55, 55, AdsDrawEventPopup::kName, "v1/user/event/readAdsDrawEvent/123", adsDrawRead(127),
                    {{"refused", adsDrawRead(13), "refused 13"},
                     {"unknown code", adsDrawRead(99), "refused 99"},
                     {"unreadable", unreadable(), ""},
                     {"given up", event_test::givenUpReply(), ""}}});
}

TEST_F(FailedOpeningTest, TheBuffSelectLobbyOpensAgainAfterAnUnreadableOrGivenUpRead) {
    failThenReopen({49, 49, BuffSelectEventPopup::kName, "v0/user/event/readSelectBuffEvent/123", buffSelectRead(),
                    {{"unreadable", unreadable(), ""}, {"given up", event_test::givenUpReply(), ""}}});
}

TEST_F(FailedOpeningTest, TheMinimapBoardAndTheDigOpenAgainAfterAnUnreadableOrGivenUpRead) {
    failThenReopen({38, 22, MinimapEventPopup::kName, "v0/user/event/readMiniMapEvent/123", emptyTable(),
                    {{"unreadable", unreadable(), ""}, {"given up", event_test::givenUpReply(), ""}}});
    failThenReopen({61, 61, IndianaBormicPopup::kName, "v0/user/event/readIndianaEvent/123", emptyTable(),
                    {{"unreadable", unreadable(), ""}, {"given up", event_test::givenUpReply(), ""}}});
}

TEST_F(FailedOpeningTest, TheTreeOpensAgainAfterARefusedUnreadableOrGivenUpRead) {
    failThenReopen({47, 47, TreeDecorationEventPopup::kName, "v0/user/event/readTreeDecorationEvent/123", treeRead(127),
                    {{"refused", treeRead(13), ""},
                     {"unknown code", treeRead(99), ""},
                     {"unreadable", unreadable(), ""},
                     {"given up", event_test::givenUpReply(), ""}}});
}

// The bingo board shows as it opens and reads its board behind the cover. Its first board of a
// run shuffles under a sticky cover; closed mid-shuffle, it takes that cover down and the shuffle
// is still owed, so the next opening plays it to its end; every later opening lowers the cover on
// each answer.
TEST_F(FailedOpeningTest, TheBingoBoardOpenedFromItsRowLowersTheCoverOnEveryAnswer) {
    runEvent(51);
    openFromList(51, "v0/user/event/readBingoGameEvent/123", {bingoRead()});
    std::vector<PopupBase*> listed = listedOf(BingoEventPopup::kName);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the shuffle plays";
    listed[0]->removePopup();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(UserInfo::getInstance().getBingoShuffle());
    closeAll();

    openFromList(51, "v0/user/event/readBingoGameEvent/123", {bingoRead()});
    listed = listedOf(BingoEventPopup::kName);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << "the owed shuffle plays";
    // The slowest plate ends within twice its delay (under 1 s) and 1.25 s.
    stepSeconds(3.3f);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(UserInfo::getInstance().getBingoShuffle());
    listed[0]->removePopup();
    closeAll();

    const std::vector<Ending> answers = {
        {"read", bingoRead(), ""}, {"unreadable", unreadable(), ""}, {"given up", event_test::givenUpReply(), ""}};
    for (const Ending& answer : answers) {
        SCOPED_TRACE(answer.name);
        openFromList(51, "v0/user/event/readBingoGameEvent/123", {answer.reply});
        listed = listedOf(BingoEventPopup::kName);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_TRUE(listed[0]->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        listed[0]->removePopup();
        closeAll();
    }
    UserInfo::getInstance().setBingoShuffle(true);
}

}  // namespace
