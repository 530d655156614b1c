// The world-map dungeon entered from its join popup: the road from the join tap through the entry
// popup's start, and what the start leaves of the join popup's own closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "features/dungeons/dungeon_join_popup_fixture.h"
#include "features/team_editing/deck_view.h"
#include "scene/content_deck/content_deck_manager.h"

namespace dungeon_join_test {
namespace {

constexpr const char* kPaidEntryPath = "/v1/user/dungeon/resetUserDungeon";

class DungeonEntryStartTest : public DungeonJoinPopupTest {
protected:
    void SetUp() override {
        DungeonJoinPopupTest::SetUp();
        // A full team with a pet and no supporters in dungeons: no warning stands before a start.
        DeckInfo* deck = user().getDeckInfoByIdx(1);
        const int heroes[] = {1, 2, 4, 5, 6};
        for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, heroes[slot]);
        deck->setPet(7);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON, 0);
        server.route("POST", kPaidEntryPath,
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_resetUserDungeonReply(fbb, 0, 950);
                                            })});
    }
    void TearDown() override {
        user().setMainQuestAutoEnabled(false);
        user().initMeterData(0);
        DungeonJoinPopupTest::TearDown();
    }

    // The entry popup the join button opened, once its team read has answered.
    static DungeonContentPopup* entryOpenedBy(DungeonJoinPopup* join) {
        tapNode(join->getJoinButton());
        auto* entry = dynamic_cast<DungeonContentPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getDungeon());
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr) return nullptr;
        EXPECT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
        return entry;
    }
};

TEST_F(DungeonEntryStartTest, AStartHidesTheJoinPopupWithoutEndingAutoPlayOrRebuildingTheTeam) {
    struct Case {
        const char* name;
        int freeUsed;
        bool paid;
    };
    user().setGoods(2, 1000);
    for (const Case& c : {Case{"free entry", 0, false}, Case{"gem entry", 3, true}}) {
        SCOPED_TRACE(c.name);
        DungeonJoinPopup* join = openOn(dungeon, c.freeUsed, 0);
        DungeonContentPopup* entry = entryOpenedBy(join);
        ASSERT_NE(entry, nullptr);
        awaitReply();
        ASSERT_EQ(entry->getPriceButton()->isVisible(), c.paid);
        // The player switches the team in the entry popup; the join popup learns of it.
        entry->getDeckView()->changeDeckCallback(true);
        ASSERT_TRUE(join->getDeckChanged());
        user().setMainQuestAutoEnabled(true);
        user().setMeterSendDamage(0, 5.0);
        const std::size_t joined = joins().size();
        if (c.paid) {
            tapPrice(*entry);
            // The paid start's last question.
            ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
            tapAlertYes();
            awaitRequests(kPaidEntryPath, 1);
            awaitReply();
        } else {
            tapFree(*entry);
        }
        EXPECT_EQ(joins().size(), joined + 1);
        EXPECT_FALSE(join->isVisible());
        EXPECT_FALSE(entry->isVisible());
        EXPECT_FALSE(GameSceneUI::getInstance()->isPopup());
        EXPECT_TRUE(user().getMainQuestAutoEnabled()) << "auto play runs on into the dungeon";
        EXPECT_DOUBLE_EQ(user().getMeterData(0).sendDamage, 5.0) << "the field team was rebuilt over the dungeon's";
    }
}

TEST_F(DungeonEntryStartTest, TheJoinTapAsksOfTheGuildQuestAndOfAFullBagBeforeTheDeck) {
    auto* decks = GameSceneUI::getInstance()->getContentDeckManager();
    const auto deckShown = [decks] {
        auto* deck = dynamic_cast<DungeonContentPopup*>(decks->getDungeon());
        return deck != nullptr && support::pumpMainThreadUntil([deck] { return deck->isVisible(); });
    };
    // In a guild with none of the day's quests taken, the join asks for the guild quest first.
    user().getGuildInfo()->setIdx(9);
    DungeonJoinPopup* join = openOn(dungeon, 0, 0);
    tapNode(join->getJoinButton());
    EXPECT_EQ(alertText(), "common_1017|common_2685");
    PopupManager::getInstance()->hideAlertPopup();

    // Holding guild quest 4 it does not; 15 free equipment slots warn before the deck opens.
    auto* quest = new InfoGuildQuest();
    quest->setIdx(4);
    user().guildQuests.pushBack(quest);
    quest->release();
    user().inventoryBase = 15;
    tapNode(join->getJoinButton());
    EXPECT_EQ(alertText(), "common_291|common_298 0 15");
    tapAlertYes();
    EXPECT_TRUE(deckShown());
    decks->getDungeon()->hidePopup();

    user().inventoryBase = 16;
    tapNode(join->getJoinButton());
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_TRUE(deckShown());
    user().guildQuests.clear();
    user().getGuildInfo()->setIdx(0);
}

}  // namespace
}  // namespace dungeon_join_test
