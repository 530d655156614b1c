#include "features/world_map/offline_hunt_update_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/world_map/offline_popup_fixture.h"
#include "platform/ui/scroll_view.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::loadShipped;
using world_map_test::OfflinePopupTest;

constexpr const char* kChooseUrl = "http://game.test/v1/user/tile/updateUserOfflineHunt";
constexpr const char* kReadHuntUrl = "http://game.test/v0/user/tile/readUserOfflineHunt/";

class OfflineHuntChoiceTest : public OfflinePopupTest {
protected:
    void SetUp() override {
        OfflinePopupTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 30.0f);
        Language::TextTable texts = Language::GetLanguageMap();
        for (const char* key : {"common_2725", "common_2723", "common_2726", "common_2724", "common_2729", "common_2733",
                                "common_2727", "common_2728", "common_2357", "common_2722", "common_1062"})
            texts[key] = key;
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
    WorldMapPopup* openMap() {
        // The transport's user index: the case signs in no player.
        transport->script(kReadHuntUrl + std::string("0"),
                          {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_readUserOfflineHuntReply(fbb, 0, 0); }),
                           ""});
        record(3, 7)->setState(2);
        record(3, 7)->setLapTime(61500);
        WorldMapPopup* map = start(3, 7);
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        map->showWorldMapPopup(0);
        support::pumpMainThreadUntil([this] { return !sentTo("readUserOfflineHunt").empty(); });
        support::settleMainThread();
        return map;
    }
    static const platform::Label* boxLabel(const WorldMapPopup* map, std::size_t n) {
        std::vector<const platform::Label*> lines;
        for (platform::Node* child : map->getOfflineBox()->getChildren())
            if (auto* line = dynamic_cast<const platform::Label*>(child)) lines.push_back(line);
        return lines.at(n);
    }
    static std::string boxLine(const WorldMapPopup* map, std::size_t n) { return boxLabel(map, n)->getString(); }
    static OfflineHuntUpdatePopup* chooser() { return hudPrebuiltPopup<OfflineHuntUpdatePopup>(OfflineHuntUpdatePopup::kName); }
};

TEST_F(OfflineHuntChoiceTest, TheChooserEstimatesAnHourOfTheShippedFieldAndChoosesIt) {
    WorldMapPopup* map = openMap();
    // Before any choice: the box asks for one and the button carries its dot, after one read.
    EXPECT_EQ(sentTo("readUserOfflineHunt").size(), 1u);
    EXPECT_EQ(boxLine(map, 0), "common_2723");
    EXPECT_EQ(boxLine(map, 1), "common_2726");
    EXPECT_EQ(boxLabel(map, 1)->getColor(), platform::Color3B(255, 106, 73));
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
    const auto entry = [&](std::size_t i) {
        const StructReward& r = popup->getHuntEstimate()[i];
        return std::to_string(r.type) + "," + std::to_string(r.index) + "," + std::to_string(r.count);
    };
    EXPECT_EQ(entry(0), "10,0,5220");
    EXPECT_EQ(entry(1), "3,401,34");
    EXPECT_EQ(entry(2), "1,2,8700");
    EXPECT_FLOAT_EQ(popup->getEstimateView()->getContainerSize().height, 130.0f);
    EXPECT_EQ(popup->getCells()[0]->getPosition(), platform::Vec2(45, 75));
    EXPECT_FALSE(popup->getNote()->isVisible());

    transport->script(kChooseUrl, {200, support::finishedBuffer([](auto& fbb) {
                                       return proto::Createproto_updateUserOfflineHuntReply(fbb, 127, 3, 7);
                                   }),
                                   ""});
    tapNode(popup->getConfirmButton());
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return !sentTo("updateUserOfflineHunt").empty() && !PopupManager::getInstance()->isLoadingPopup(); }));
    const std::vector<platform::HttpTransfer> choices = sentTo("updateUserOfflineHunt");
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserOfflineHunt>(choices[0].body.data());
    EXPECT_EQ(body->x(), 3u);
    EXPECT_EQ(body->y(), 7u);
    EXPECT_EQ(toastText(), "hunting " + record(3, 7)->getFieldName() + " 3 7");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(boxLine(map, 0), "common_2724");
    EXPECT_EQ(boxLine(map, 1), record(3, 7)->getFieldName() + " [3, 7]");
    EXPECT_EQ(boxLabel(map, 1)->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_FALSE(map->getOfflineHuntButton()->icon2->isVisible());

    // The same field again: nothing is sent.
    seconds(2.0f);
    popup->showPopup(platform::Vec2(3, 7));
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(toastText(), "common_2733");
    support::settleMainThread();
    EXPECT_EQ(sentTo("updateUserOfflineHunt").size(), 1u);
}

TEST_F(OfflineHuntChoiceTest, AFieldReachingNoLevelOrWithoutALapCannotBeChosen) {
    openMap();
    OfflineHuntUpdatePopup* popup = chooser();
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
        record(3, 7)->setLapRewardReceived(3, c.received);
        popup->showPopup(platform::Vec2(3, 7));
        EXPECT_EQ(popup->getCanHunt(), c.canHunt);
        EXPECT_EQ(popup->getLapLabel()->getString(), c.lap);
        EXPECT_EQ(popup->getNote()->isVisible(), !c.canHunt);
        if (c.lapMs == 10000) EXPECT_EQ(popup->getGoldLabel()->getString(), "+4320");
        if (!c.canHunt) {
            tapNode(popup->getConfirmButton());
            EXPECT_EQ(toastText(), "common_2729");
            seconds(2.0f);
        }
        popup->hidePopup(false);
    }
    EXPECT_TRUE(sentTo("updateUserOfflineHunt").empty());
}

TEST_F(OfflineHuntChoiceTest, ARefusedChoiceToastsItsCodeAndKeepsTheMarker) {
    WorldMapPopup* map = openMap();
    const struct {
        unsigned result;
        const char* toast;
    } cases[] = {{8, "common_2722"}, {50, "common_1062"}, {3, "error 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        transport->script(kChooseUrl, {200, support::finishedBuffer([&](auto& fbb) {
                                           return proto::Createproto_updateUserOfflineHuntReply(fbb, c.result, 0, 0);
                                       }),
                                       ""});
        chooser()->showPopup(platform::Vec2(3, 7));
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
