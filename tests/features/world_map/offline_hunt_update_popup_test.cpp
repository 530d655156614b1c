/*
 * Tests the popup that picks the field to hunt while the player is away, and the box on the world
 * map that shows the pick. Tests reach it through openMap(), which scripts the read of the stored
 * choice, prepares field (3, 7) and opens the map; they then compare labels, the hourly estimate,
 * toasts and the requests the transport recorded. The estimate fixture extends the choice fixture
 * and swaps the shipped drops for known ones. Settings, events and event drops live in global
 * objects, so the fixtures reset them afterwards. A shown toast holds back touches, so time is run
 * on before the next tap.
 */
#include "features/world_map/offline_hunt_update_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/guide/guide_tables.h"
#include "data/world/info_world_map.h"
#include "features/world_map/offline_popup_fixture.h"
#include "state/user_info.h"
#include "platform/ui/scroll_view.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::loadShipped;
using world_map_test::OfflinePopupTest;

constexpr const char* kChooseUrl = "http://game.test/v1/user/tile/updateUserOfflineHunt";
// Ends in a slash because the user index is appended to it when the reply is scripted.
constexpr const char* kReadHuntUrl = "http://game.test/v0/user/tile/readUserOfflineHunt/";

// Adds to the offline fixture what a choice depends on: the shortest counted lap, the texts, the
// shipped map and pattern tables, and lock 61 in its open state.
class OfflineHuntChoiceTest : public OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        // Laps shorter than 30 seconds count as 30 in the estimate; the 10 second case below
        // relies on it.
        GameManager::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 30.0f);
        Language::TextTable texts = testing_support::currentTexts();
        // Each key becomes its own text, so an assertion can name the exact message without
        // depending on a translation.
        for (const char* key : {"common_2725", "common_2723", "common_2726", "common_2724", "common_2729", "common_2733",
                                "common_2727", "common_2728", "common_2357", "common_2722", "common_1062"})
            texts[key] = key;
        // Takes the field's name and both coordinates, so the toast after a choice proves which
        // field was picked.
        texts["common_2732"] = "hunting %s %d %d";
        Language::SetTextTable(0, texts);
        ASSERT_TRUE(loadShipped("worldmap"));
        ASSERT_TRUE(loadShipped("worldmap_pattern"));
        lock(61, true);
    }
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 0.0f);
        OfflinePopupTest::TearDown();
    }
    // A well-formed answer to the read of the stored choice. Coordinates (0, 0) mean that no field
    // has been chosen yet.
    static support::ScriptedTransport::Reply readReply(unsigned x, unsigned y) {
        return {200, support::finishedBuffer([=](auto& fbb) { return proto::Createproto_readUserOfflineHuntReply(fbb, x, y); }),
                ""};
    }
    // Opens the map on field (3, 7) and returns once the first read has been sent and its reply
    // handled. The replies in `reads` are used in order, so a test can let the first one fail and
    // a later one succeed.
    WorldMapPopup* openMap(std::vector<support::ScriptedTransport::Reply> reads = {readReply(0, 0)}) {
        // The transport's user index: the case signs in no player.
        transport->script(kReadHuntUrl + std::string("0"), std::move(reads));
        // State 2 is an open field. The lap is in milliseconds: 61500 is 1 minute, 1 second and 50
        // hundredths, which the chooser prints as 01'01'50.
        record(3, 7)->setState(2);
        record(3, 7)->setLapTime(61500);
        WorldMapPopup* map = start(3, 7);
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        map->showWorldMapPopup(0);
        // The request is recorded before its reply has been worked through, hence the settling
        // after the wait.
        support::pumpMainThreadUntil([this] { return !sentTo("readUserOfflineHunt").empty(); });
        support::settleMainThread();
        return map;
    }
    // Finds the n-th label of the box, counting labels only and skipping other children. at()
    // throws when there are fewer, so a missing line fails the test instead of reading past the
    // end.
    static const platform::Label* boxLabel(const WorldMapPopup* map, std::size_t n) {
        std::vector<const platform::Label*> lines;
        for (platform::Node* child : map->getOfflineBox()->getChildren())
            if (auto* line = dynamic_cast<const platform::Label*>(child)) lines.push_back(line);
        return lines.at(n);
    }
    static std::string boxLine(const WorldMapPopup* map, std::size_t n) { return boxLabel(map, n)->getString(); }
    // The table keeps the first row of an index, so the lock's row is replaced, not added.
    static void huntLock(bool open) {
        // Clears the rows of all locks, not just that of 61. A test that needs another lock has to
        // add it again after this call.
        GameManager::getInstance().guide().contentLockList.clear();
        lock(61, open);
    }
    static OfflineHuntUpdatePopup* chooser() { return hudPrebuiltPopup<OfflineHuntUpdatePopup>(OfflineHuntUpdatePopup::kName); }
};

// Follows one choice from the unset marker to the stored field. The estimate rests on whole laps:
// 3600 / 61.5 gives 58, and the expected 2088 gold, 5220 experience and 8700 of entry 1,2 are 58
// times 36, 90 and 150.
TEST_F(OfflineHuntChoiceTest, TheChooserEstimatesAnHourOfTheShippedFieldAndChoosesIt) {
    WorldMapPopup* map = openMap();
    // Before any choice: the box asks for one and the button carries its dot, after one read.
    EXPECT_EQ(sentTo("readUserOfflineHunt").size(), 1u);
    EXPECT_EQ(boxLine(map, 0), "common_2723");
    EXPECT_EQ(boxLine(map, 1), "common_2726");
    EXPECT_EQ(boxLabel(map, 1)->getColor(), platform::Color3B(255, 106, 73));
    // Drawing again must not repeat a read that has been answered, even when the answer was that
    // nothing is chosen.
    map->drawInfo();
    support::settleMainThread();
    EXPECT_EQ(sentTo("readUserOfflineHunt").size(), 1u);

    map->selectTile(3, 7, true);
    ASSERT_NE(map->getOfflineHuntButton()->icon2, nullptr);
    EXPECT_TRUE(map->getOfflineHuntButton()->icon2->isVisible());
    map->onClick_OfflineHunt(map->getOfflineHuntButton());
    OfflineHuntUpdatePopup* popup = chooser();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getFieldLabel()->getString(), record(3, 7)->getFieldName() + " [3, 7]");
    EXPECT_EQ(popup->getLapLabel()->getString(), "01'01'50");
    EXPECT_EQ(popup->getGoldLabel()->getString(), "+2088");
    EXPECT_EQ(popup->getItemLabel()->getString(), "+0");
    ASSERT_EQ(popup->getHuntEstimate().size(), 3u);
    // Writes an estimate entry as type,index,count so that one comparison covers all three.
    const auto entry = [&](std::size_t i) {
        const StructReward& r = popup->getHuntEstimate()[i];
        return std::to_string(r.type) + "," + std::to_string(r.index) + "," + std::to_string(r.count);
    };
    EXPECT_EQ(entry(0), "10,0,5220");
    EXPECT_EQ(entry(1), "3,401,34");
    EXPECT_EQ(entry(2), "1,2,8700");
    // One row of cells is 130 high, and the first cell sits 55 below the top: 130 - 55 = 75.
    EXPECT_FLOAT_EQ(popup->getEstimateView()->getContainerSize().height, 130.0f);
    EXPECT_EQ(popup->getCells()[0]->getPosition(), platform::Vec2(45, 75));
    EXPECT_FALSE(popup->getNote()->isVisible());

    // Result 127 is the granted one; the refusals further down use other codes. The reply also
    // names the field that the marker moves to.
    transport->script(kChooseUrl, {200, support::finishedBuffer([](auto& fbb) {
                                       return proto::Createproto_updateUserOfflineHuntReply(fbb, 127, 3, 7);
                                   }),
                                   ""});
    tapNode(popup->getConfirmButton());
    // Waiting for the request alone would be too early. The loading popup is gone only when the
    // reply has been dealt with.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return !sentTo("updateUserOfflineHunt").empty() && !PopupManager::getInstance()->isLoadingPopup(); }));
    // The copies must stay in a named vector, since the parsed body below is a view into the bytes
    // of the first transfer.
    const std::vector<platform::HttpTransfer> choices = sentTo("updateUserOfflineHunt");
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserOfflineHunt>(choices[0].body.data());
    EXPECT_EQ(body->x(), 3u);
    EXPECT_EQ(body->y(), 7u);
    EXPECT_EQ(toastText(), "hunting " + record(3, 7)->getFieldName() + " 3 7");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(boxLine(map, 0), "common_2724");
    EXPECT_EQ(boxLine(map, 1), record(3, 7)->getFieldName() + " [3, 7]");
    // The second line changes colour with its meaning: (255, 106, 73) while a choice is asked for,
    // (246, 206, 44) for a chosen field.
    EXPECT_EQ(boxLabel(map, 1)->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_FALSE(map->getOfflineHuntButton()->icon2->isVisible());

    // The same field again: nothing is sent.
    seconds(2.0f);
    // Reopened only after the earlier toast has had time to go, as it would swallow the tap on the
    // confirm button.
    popup->showPopup(platform::Vec2(3, 7));
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(toastText(), "common_2733");
    // Settling gives a wrongly sent request the chance to show up before the count is compared.
    support::settleMainThread();
    EXPECT_EQ(sentTo("updateUserOfflineHunt").size(), 1u);
}

// Checks when a field may be chosen against the level limits of 60, 120 and 180 seconds from the
// base fixture. A lap has to be under 180 seconds, or the reward of level 3 must already have been
// received, and there has to be a lap at all.
TEST_F(OfflineHuntChoiceTest, AFieldReachingNoLevelOrWithoutALapCannotBeChosen) {
    openMap();
    OfflineHuntUpdatePopup* popup = chooser();
    // The case of exactly 180000 ms pins the border: a lap equal to the limit does not reach the
    // level. A lap of 0 means none was run, and its label stays empty.
    const struct {
        int lapMs;
        bool received;
        bool canHunt;
        const char* lap;
    } cases[] = {
        {200000, false, false, "03'20'00"},
        {200000, true, true, "03'20'00"},
        {180000, false, false, "03'00'00"},
        // Below the shortest counted lap: counted as 30 s.
        {10000, false, true, "00'10'00"},
        {0, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lapMs);
        record(3, 7)->setLapTime(c.lapMs);
        // Written in every pass, so the received reward of the second case does not leak into the
        // third.
        record(3, 7)->setLapRewardReceived(3, c.received);
        popup->showPopup(platform::Vec2(3, 7));
        EXPECT_EQ(popup->getCanHunt(), c.canHunt);
        EXPECT_EQ(popup->getLapLabel()->getString(), c.lap);
        EXPECT_EQ(popup->getNote()->isVisible(), !c.canHunt);
        // With the 30 second minimum, 3600 / 30 gives 120 laps of 36 gold each, 4320 in all.
        // Counting the real 10 seconds would give 360 laps.
        if (c.lapMs == 10000) { EXPECT_EQ(popup->getGoldLabel()->getString(), "+4320"); }
        // The confirm button still takes the tap on a field that cannot be chosen, but answers
        // with a toast instead of a request.
        if (!c.canHunt) {
            tapNode(popup->getConfirmButton());
            EXPECT_EQ(toastText(), "common_2729");
            seconds(2.0f);
        }
        popup->hidePopup(false);
    }
    EXPECT_TRUE(sentTo("updateUserOfflineHunt").empty());
}

// The estimate's own rules on a field of known drops: K monsters an hour (read back as the account
// experience of a field giving 1 a kill), repeated slots, item 10001, the unlisted drops, and the
// event drops with their pass-point gates.
class OfflineHuntEstimateTest : public OfflineHuntChoiceTest {
protected:
    // One drop slot. Its hourly amount is K times count times prob, so a count of 2 at 0.5 gives
    // K, and a count of 1 at 0.25 gives a quarter of K.
    struct Drop {
        int type;
        int index;
        int count;
        float prob;
    };
    // Events, pass type and event drops belong to global objects and would otherwise change the
    // estimate of the next test.
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().setPassType(0);
        GameManager::getInstance().eventRewards().eventDropItemList.clear();
        OfflineHuntChoiceTest::TearDown();
    }
    // Replaces all drop slots of the field. Slots count from 1 while the vector counts from 0, and
    // slots without an entry are zeroed so that no shipped drop remains.
    static void drops(const std::vector<Drop>& slots) {
        InfoWorldMap* field = record(3, 7);
        for (int slot = 1; slot <= InfoWorldMap::kDrops; ++slot) {
            const Drop d = slot <= static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(slot - 1)] : Drop{0, 0, 0, 0.0f};
            field->setDropType(slot, d.type);
            field->setDropIdx(slot, d.index);
            field->setDropCount(slot, d.count);
            field->setDropProb(slot, d.prob);
        }
    }
    // An event whose drop on the field is `drop`, running unless said otherwise.
    static void eventDrop(int event, const Drop& drop, bool running = true) {
        // The last argument is the time left, which makes the event a running one. Its number is
        // also the index of the drop record below, which ties the two together.
        if (running) UserInfo::getInstance().addEvent(event, event, false, 3600);
        // This local variable hides the fixture's record() function, so the calls below name the
        // class to reach it.
        auto* record = new InfoEventDropItem();
        record->setIdx(event);
        record->setFieldType(OfflineHuntChoiceTest::record(3, 7)->getFieldType());
        record->setFieldIdx(OfflineHuntChoiceTest::record(3, 7)->getFieldIdx());
        record->setDropType(drop.type);
        record->setDropIdx(drop.index);
        record->setDropCount(drop.count);
        record->setDropProb(drop.prob);
        GameManager::getInstance().eventRewards().eventDropItemList.adopt(record);
    }
    // Turns the estimate into comparable text and writes K for any count equal to the hourly
    // number, so expectations hold whatever the shipped pattern's monster count is.
    static std::vector<std::string> listed(const OfflineHuntUpdatePopup& popup, int perHour) {
        std::vector<std::string> shown;
        for (const StructReward& r : popup.getHuntEstimate())
            shown.push_back(std::to_string(r.type) + "," + std::to_string(r.index) + "," +
                            (r.count == perHour ? std::string("K") : std::to_string(r.count)));
        return shown;
    }
    // The field is changed after openMap(), which sets a lap of its own. At 36 seconds a lap fits
    // 100 times into an hour; 1 experience a kill makes the first entry K, and 2 gold a kill makes
    // the gold label 2K.
    OfflineHuntUpdatePopup* openField() {
        openMap();
        record(3, 7)->setLapTime(36000);
        record(3, 7)->setDropExp(1);
        record(3, 7)->setDropGold(2);
        return chooser();
    }
};

TEST_F(OfflineHuntEstimateTest, RepeatedSlotsListTheFirstItem10001CountsApartAndUnlistedDropsStayOut) {
    OfflineHuntUpdatePopup* popup = openField();
    // Slot 1 gives 2 * 0.5 = K of item 501, and the repeat in slot 2 is ignored although its count
    // is higher. Item 10001 goes to its own label, where the 5 of the last slot replaces the
    // earlier 1 and 3. Entries 1,1 and 3,600 and the slot of type 0 are not listed.
    drops({{3, 501, 2, 0.5f},
           {3, 501, 9, 1.0f},
           {3, 10001, 1, 1.0f},
           {1, 1, 5, 1.0f},
           {3, 600, 1, 1.0f},
           {0, 700, 1, 1.0f},
           {3, 10001, 3, 1.0f},
           {1, 2, 1, 1.0f},
           {3, 502, 1, 0.25f},
           {0, 10001, 5, 1.0f}});
    popup->showPopup(platform::Vec2(3, 7));
    ASSERT_TRUE(popup->getCanHunt());
    ASSERT_FALSE(popup->getHuntEstimate().empty());
    const int perHour = popup->getHuntEstimate()[0].count;
    ASSERT_GT(perHour, 0);
    EXPECT_EQ(perHour % 100, 0) << "a 36 s lap kills the pattern 100 times an hour";
    EXPECT_EQ(listed(*popup, perHour),
              (std::vector<std::string>{"10,0,K", "3,501,K", "1,2,K", "3,502," + std::to_string(perHour / 4)}));
    // Gold comes from the field's own gold alone: the drop 1,1 with a count of 5 adds nothing to
    // it.
    EXPECT_EQ(popup->getGoldLabel()->getString(), "+" + std::to_string(2 * perHour));
    EXPECT_EQ(popup->getItemLabel()->getString(), "+" + std::to_string(5 * perHour))
        << "the last slot of 10001 wins, also one without a type";
    popup->hidePopup(false);
}

TEST_F(OfflineHuntEstimateTest, EventDropsAreListedOnceAndPassPointsOnlyForTheirPassOrEvent) {
    OfflineHuntUpdatePopup* popup = openField();
    drops({{3, 501, 1, 1.0f}});
    // Four drops of type 18 that differ in their gate: index 1 needs pass type 1, index 2 event
    // 56, index 3 event 60, and index 4 has none.
    eventDrop(1001, {18, 1, 1, 1.0f});
    eventDrop(1002, {18, 2, 1, 1.0f});
    eventDrop(1003, {18, 3, 1, 1.0f});
    eventDrop(1004, {18, 4, 1, 1.0f});
    // Item 501 already drops on the field, so it keeps the field's K and does not become 7K. The
    // next three stay out for a chance of 0, an unlisted item and a type of 0.
    eventDrop(1005, {3, 501, 7, 1.0f});
    eventDrop(1006, {3, 901, 1, 0.0f});
    eventDrop(1007, {3, 600, 1, 1.0f});
    eventDrop(1008, {0, 902, 1, 1.0f});
    eventDrop(1099, {3, 903, 2, 0.5f});
    // A drop of an event not running is not counted.
    eventDrop(1050, {3, 904, 1, 1.0f}, false);

    const struct {
        int passType;
        bool event56;
        bool event60;
        std::vector<std::string> points;
    } cases[] = {
        {0, false, false, {"18,4,K"}},
        {1, false, false, {"18,1,K", "18,4,K"}},
        {0, true, false, {"18,2,K", "18,4,K"}},
        {0, false, true, {"18,3,K", "18,4,K"}},
        {1, true, true, {"18,1,K", "18,2,K", "18,3,K", "18,4,K"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passType << c.event56 << c.event60);
        UserInfo& info = UserInfo::getInstance();
        info.setPassType(static_cast<std::uint8_t>(c.passType));
        if (c.event56) info.addEvent(56, 56, false, 3600);
        if (c.event60) info.addEvent(60, 60, false, 3600);
        popup->showPopup(platform::Vec2(3, 7));
        // An empty estimate gives 0 here rather than an invalid access, and the comparison below
        // then reports the difference.
        const int perHour = popup->getHuntEstimate().empty() ? 0 : popup->getHuntEstimate()[0].count;
        // The order is part of the expectation: experience first, then the field's drops, then the
        // event drops.
        std::vector<std::string> expected{"10,0,K", "3,501,K"};
        expected.insert(expected.end(), c.points.begin(), c.points.end());
        expected.push_back("3,903,K");
        EXPECT_EQ(listed(*popup, perHour), expected);
        popup->hidePopup(false);
        // Adding the event again with no time left ends it, so the next case starts with its gate
        // closed.
        if (c.event56) info.addEvent(56, 56, false, 0);
        if (c.event60) info.addEvent(60, 60, false, 0);
    }
}

// Experience, item 501 and 21 event items make 23 entries, one more than there are cells. The last
// entry stays in the estimate but gets no cell.
TEST_F(OfflineHuntEstimateTest, TwentyThreeEntriesShowTwentyTwoCellsInFiveRows) {
    OfflineHuntUpdatePopup* popup = openField();
    drops({{3, 501, 1, 1.0f}});
    // Each event brings a different item, 700 to 720, since a repeated one would be merged away.
    for (int n = 0; n < 21; ++n) eventDrop(1010 + n, {3, 700 + n, 1, 1.0f});
    popup->showPopup(platform::Vec2(3, 7));
    ASSERT_EQ(popup->getHuntEstimate().size(), 23u);
    ASSERT_EQ(popup->getCells().size(), 22u);
    for (std::size_t j = 0; j < 22; ++j) {
        const CellItem* cell = popup->getCells()[j];
        EXPECT_TRUE(cell->isVisible()) << j;
        EXPECT_EQ(cell->getRewardIndex(), popup->getHuntEstimate()[j].index) << j;
    }
    // 22 cells at five a row need five rows, 5 * 130 = 650. Cell 21 is in the fifth row and second
    // column: 45 + 102 = 147 across and 650 - 55 - 4 * 107 = 167 up.
    EXPECT_FLOAT_EQ(popup->getEstimateView()->getContainerSize().height, 650.0f);
    EXPECT_EQ(popup->getCells()[21]->getPosition(), platform::Vec2(147, 650 - 55 - 4 * 107));
    EXPECT_EQ(popup->getCells()[5]->getPosition(), platform::Vec2(45, 650 - 55 - 107));

    // A shorter list hides the cells past it.
    GameManager::getInstance().eventRewards().eventDropItemList.clear();
    popup->hidePopup(false);
    popup->showPopup(platform::Vec2(3, 7));
    // The events still run, but without drop records only experience and item 501 are left. The
    // cells from the longer list are kept and hidden.
    ASSERT_EQ(popup->getHuntEstimate().size(), 2u);
    EXPECT_TRUE(popup->getCells()[1]->isVisible());
    EXPECT_FALSE(popup->getCells()[2]->isVisible());
    EXPECT_FLOAT_EQ(popup->getEstimateView()->getContainerSize().height, 130.0f);
    popup->hidePopup(false);
}

TEST_F(OfflineHuntChoiceTest, AnUnreadMarkerAsksAgainUntilTheServerAnswersAndThenShowsItsField) {
    // The first read's reply fails verification; the next one names the field.
    WorldMapPopup* map = openMap({{200, "not a reply", ""}, readReply(3, 7)});
    EXPECT_EQ(sentTo("readUserOfflineHunt").size(), 1u);
    // Drawing is what asks again: without a verified answer the marker counts as unread. An answer
    // of (0, 0) would have ended the asking.
    map->drawInfo();
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return sentTo("readUserOfflineHunt").size() == 2u; }));
    support::settleMainThread();
    EXPECT_EQ(map->getOfflineHuntX(), 3.0f);
    EXPECT_EQ(map->getOfflineHuntY(), 7.0f);
    EXPECT_EQ(boxLine(map, 0), "common_2724");
    EXPECT_EQ(boxLine(map, 1), record(3, 7)->getFieldName() + " [3, 7]");
    EXPECT_EQ(boxLabel(map, 1)->getColor(), platform::Color3B(246, 206, 44));
    ASSERT_NE(map->getOfflineHuntButton()->icon2, nullptr);
    EXPECT_FALSE(map->getOfflineHuntButton()->icon2->isVisible());
    // Answered once, the marker is not asked for again in this run.
    map->setOfflineHuntPos(0, 0);
    map->drawInfo();
    support::settleMainThread();
    EXPECT_EQ(sentTo("readUserOfflineHunt").size(), 2u);
    EXPECT_EQ(boxLine(map, 1), "common_2726");
}

// Two separate refusals: a closed lock lets the chooser open but covers its confirm button, while
// a visible tutorial stops it from opening.
TEST_F(OfflineHuntChoiceTest, TheClosedLockCoversAndRefusesTheConfirmAndTheTutorialKeepsTheChooserShut) {
    openMap();
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1992"] = "from level %d";
    Language::SetTextTable(0, texts);
    OfflineHuntUpdatePopup* popup = chooser();
    huntLock(false);
    ASSERT_FALSE(ContentLocks::CheckContentLockIdx(61));
    popup->showPopup(platform::Vec2(3, 7));
    ASSERT_TRUE(popup->isVisible());
    // Looked up once and checked again after reopening, so the cover has to remain the same node,
    // shown or hidden as the lock changes.
    const platform::Node* blind = popup->getConfirmButton()->getChildByName("blind");
    ASSERT_NE(blind, nullptr);
    // The lap itself is good enough, which leaves the lock as the only reason for the refusal.
    ASSERT_TRUE(popup->getCanHunt());
    EXPECT_TRUE(blind->isVisible());
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(toastText(), "from level 999");
    popup->hidePopup(false);
    seconds(2.0f);

    huntLock(true);
    popup->showPopup(platform::Vec2(3, 7));
    EXPECT_FALSE(blind->isVisible());
    popup->hidePopup(false);

    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    tutorial->setVisible(true);
    popup->showPopup(platform::Vec2(3, 7));
    EXPECT_FALSE(popup->isVisible());
    // Hidden again before settling, so the final check covers every tap and opening of the test.
    tutorial->setVisible(false);
    support::settleMainThread();
    EXPECT_TRUE(sentTo("updateUserOfflineHunt").empty());
}

TEST_F(OfflineHuntChoiceTest, ARefusedChoiceToastsItsCodeAndKeepsTheMarker) {
    WorldMapPopup* map = openMap();
    // Codes 8 and 50 have texts of their own. Any other code here, 0 included, falls back to the
    // base fixture's "error %d".
    const struct {
        unsigned result;
        const char* toast;
    } cases[] = {{8, "common_2722"}, {50, "common_1062"}, {3, "error 3"}, {0, "error 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        transport->script(kChooseUrl, {200, support::finishedBuffer([&](auto& fbb) {
                                           return proto::Createproto_updateUserOfflineHuntReply(fbb, c.result, 0, 0);
                                       }),
                                       ""});
        chooser()->showPopup(platform::Vec2(3, 7));
        // The transport keeps the requests of earlier cases, so the wait looks for growth over
        // this number.
        const std::size_t before = sentTo("updateUserOfflineHunt").size();
        tapNode(chooser()->getConfirmButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([&] {
            return sentTo("updateUserOfflineHunt").size() > before && !PopupManager::getInstance()->isLoadingPopup();
        }));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(chooser()->isVisible());
        EXPECT_EQ(map->getOfflineHuntX(), 0.0f);
        seconds(2.0f);
    }
}

}  // namespace
