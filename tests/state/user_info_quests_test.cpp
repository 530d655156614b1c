/*
 * Checks the gift lists, taken quests, quest givers, summon marks and main quest goal of the
 * player, and that the quest tables see the same state. Gifts and quests sit in lists that hold a
 * reference to each record, so several checks read reference counts to see who still owns one.
 * Some answers also need rows in the game tables: a quest giver must belong to a town, and the
 * main quest goal comes from its own row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/mail/info_gift.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "state/player_fixture.h"

namespace {

class UserInfoQuestsTest : public PlayerFixture {
protected:
    void TearDown() override {
        user().clearQuestNormals();
        user().clearGiftList();
        while (!user().getNewGifts().empty()) user().removeNewGiftList(user().getNewGifts().front());
        user().setNewSummonCharacterList({});
        user().setNewSummonZuvuvorList({});
        // The main quest fields are plain values with no clear call; 1 and 0 are the state the
        // other tests can start from.
        user().mainQuestIdx = 1;
        user().mainQuestCount = 0;
        PlayerFixture::TearDown();
    }

    // A new record; the caller's reference is released after the list took its own.
    template <class Record>
    struct Owned {
        Record* record = new Record();
        // Runs when the test body ends, which is before TearDown. From then on the user's lists
        // alone keep the listed records alive, until TearDown empties them.
        ~Owned() { record->release(); }
        Record* operator->() const { return record; }
        Record* get() const { return record; }
    };

    static std::vector<int> giftIdsOf(const platform::RefVector<InfoGift>& gifts) {
        std::vector<int> ids;
        for (const InfoGift* gift : gifts) ids.push_back(gift->getGiftIdx());
        return ids;
    }

    // Town 2's quest NPC number 1 with the five slots' quest numbers and flags.
    static InfoNpcQuest& giveQuestGiver(const std::vector<std::pair<int, bool>>& slots) {
        auto* town = new InfoTown();
        town->setTownIdx(2);
        auto* npc = new InfoNpcQuest();
        npc->setTownIdx(2);
        npc->setNpcType(static_cast<int>(E_NPCTYPE::QUEST));
        npc->setNpcNum(1);
        // Each pair is a quest number and its done flag, and its position in the vector is the
        // slot.
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            npc->setQuestNum(static_cast<int>(slot), slots[slot].first);
            npc->setQuestDone(static_cast<int>(slot), slots[slot].second);
        }
        town->addNpc(npc);
        GameManager::getInstance().world().townMap.adopt(2, town);
        // Handed back so that a test can change a slot's flag after the town is already in the
        // world tables.
        return *npc;
    }
};

TEST_F(UserInfoQuestsTest, GiftsGoFirstOrLastAndAreRemovedByTheirGiftIndex) {
    Owned<InfoGift> first, second, newest, sameIndex;
    first->setGiftData(1, "", "", "", false);
    second->setGiftData(2, "", "", "", false);
    newest->setGiftData(3, "", "", "", false);
    sameIndex->setGiftData(2, "", "", "", false);
    // The flag puts a gift in front: 1 and 2 are appended in turn, then 3 goes first, giving 3, 1,
    // 2.
    user().addGiftList(first.get(), false);
    user().addGiftList(second.get(), false);
    user().addGiftList(newest.get(), true);
    EXPECT_EQ(giftIdsOf(user().getGifts()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(user().getGiftList(2), second.get());
    EXPECT_EQ(user().getGiftList(9), nullptr);

    // Another record with a listed gift index stands for that gift.
    user().removeGiftList(sameIndex.get());
    EXPECT_EQ(giftIdsOf(user().getGifts()), (std::vector<int>{3, 1}));
    // Removing null changes nothing. The count of 1 below is the test's own reference, so the list
    // let go of the second gift although the removal was asked for through another record.
    user().removeGiftList(nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1u);

    // New gifts have a list of their own: the gift is found there and not among the ordinary ones.
    user().addNewGiftList(second.get(), false);
    EXPECT_EQ(user().getNewGiftList(2), second.get());
    EXPECT_EQ(user().getGiftList(2), nullptr);
}

TEST_F(UserInfoQuestsTest, TakenQuestsAreFoundByTheirKeysAndRemovedOnlyAsThemselves) {
    // Both records carry the same three keys. Unlike gifts, quests are removed by identity, so the
    // lookalike must leave the listed one in place.
    Owned<InfoQuestNormal> taken, lookalike;
    for (InfoQuestNormal* quest : {taken.get(), lookalike.get()}) {
        quest->setTownIdx(2);
        quest->setNpcNum(1);
        quest->setQuestNum(30);
    }
    user().addQuestNormal(taken.get());
    EXPECT_EQ(user().getQuestNormalList(2, 1, 30), taken.get());
    EXPECT_EQ(user().getQuestNormalList(2, 1, 31), nullptr);
    user().removeQuestNormal(lookalike.get());
    EXPECT_EQ(user().getQuestNormalList(2, 1, 30), taken.get());

    // The returned vector carries a reference for each quest, making three here: the test's, the
    // list's and the copy's. Whoever asks for the copy has to release its entries, as done below.
    std::vector<InfoQuestNormal*> copy = user().getQuestNormalList();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(taken->getReferenceCount(), 3u);
    copy.front()->release();
    user().removeQuestNormal(taken.get());
    EXPECT_TRUE(user().getQuestNormalList().empty());
}

TEST_F(UserInfoQuestsTest, AQuestGiverOffersWhileASlotIsClearAndItsQuestNotTaken) {
    // No town is in the tables yet, and an unknown quest giver offers nothing.
    EXPECT_FALSE(user().getNpcQuestState(2, 1));
    InfoNpcQuest& giver = giveQuestGiver({{30, true}, {31, true}, {32, true}, {33, true}, {34, true}});
    EXPECT_FALSE(user().getNpcQuestState(2, 1));
    // Slot 2 holds quest 32, the only one now not done, so the giver has something to offer.
    giver.setQuestDone(2, false);
    EXPECT_TRUE(user().getNpcQuestState(2, 1));
    // Taking quest 32 from the same town and NPC ends the offer again, although the slot's flag is
    // still clear.
    Owned<InfoQuestNormal> taken;
    taken->setTownIdx(2);
    taken->setNpcNum(1);
    taken->setQuestNum(32);
    user().addQuestNormal(taken.get());
    EXPECT_FALSE(user().getNpcQuestState(2, 1));
}

TEST_F(UserInfoQuestsTest, MarksAndTheMainQuestGoal) {
    user().pushNewSummonCharacterList(11);
    user().pushNewSummonCharacterList(12);
    // Each push goes to the front, so the newest summon is listed first.
    EXPECT_EQ(user().getNewSummonCharacterList(), (std::vector<int>{12, 11}));
    user().pushNewSummonZuvuvorList(5);
    // Setting the list replaces it whole; the pushed 5 is gone.
    user().setNewSummonZuvuvorList({7, 8});
    EXPECT_EQ(user().getNewSummonZuvuvorList(), (std::vector<int>{7, 8}));

    user().completedTutorials = {3, 9};
    EXPECT_TRUE(user().isCompleteTutorial(9));
    EXPECT_FALSE(user().isCompleteTutorial(4));
    // TearDown does not touch the tutorials, so the test empties them itself.
    user().completedTutorials.clear();

    user().mainQuestIdx = 4;
    user().mainQuestCount = 10;
    // Quest 4 has no row yet, so there is no goal to reach and a count of 10 is not enough.
    EXPECT_FALSE(user().isMaxMainQuestCount());
    auto* quest = new InfoMainQuest();
    quest->setIdx(4);
    quest->setQuestCount(10);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    // The goal counts as met when the count equals it: 10 of 10 passes, 9 of 10 does not.
    EXPECT_TRUE(user().isMaxMainQuestCount());
    user().mainQuestCount = 9;
    EXPECT_FALSE(user().isMaxMainQuestCount());

    EXPECT_EQ(user().getGuildInfo(), user().getGuildInfo());
}

// The quest tables judge the weekly missions and the gold goal on what the player holds.
TEST_F(UserInfoQuestsTest, TheQuestTablesReadTheWeekAndItsCountersAndTheGold) {
    // The reference is taken before the player's values are set, so the reads below show that the
    // tables ask the user at each call.
    const QuestTables& quests = GameManager::getInstance().quests();
    user().weekMissionIdx = 3;
    user().setWeekMissionCount(2, 9);
    user().setGoods(static_cast<int>(E_GOODS::GOLD), 1500);
    EXPECT_EQ(quests.GetMissionWeek(), 3);
    EXPECT_EQ(quests.GetWeekMissionCounter(2), 9);
    // Mission 6 was never counted and reads 0.
    EXPECT_EQ(quests.GetWeekMissionCounter(6), 0);
    EXPECT_EQ(quests.GetPlayerGold(), 1500);
    // These values lie outside this class's TearDown and are put back by hand.
    user().weekMissionIdx = 0;
    user().setWeekMissionCount(2, 0);
    user().setGoods(static_cast<int>(E_GOODS::GOLD), 0);
}

}  // namespace
