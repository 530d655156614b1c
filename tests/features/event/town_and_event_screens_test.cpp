// What the town quest, town shop and attendance handlers reach once the main scene runs: the
// town's windows, the guild and event shops, the newcomer and returning-player screens and the
// main scene's attendance values.
#include <gtest/gtest.h>

#include "data/loader_kit.h"
#include "features/event/event_coin_shop_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event/return_attendance_popup.h"
#include "features/guild/town_guild_shop_popup.h"
#include "features/town/town_costume_popup.h"
#include "features/town/town_multi_shop_popup.h"
#include "features/town/town_quest_popup.h"
#include "features/town/town_shop_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "support/main_scene_hooks_fixture.h"
#include "ui/popup_manager.h"

namespace {

using TownAndEventScreensTest = support::MainSceneHooksTest;

// Calls the hooks the message handlers use, first without a HUD and then with the main scene
// running. That the first call simply returns is part of what is tested.
TEST_F(TownAndEventScreensTest, TheCheckInScreensOpenInTheHudWithTheirRewardMarkAndPlace) {
    const MessageScreens& screens = PacketManager::screens();
    // Without the HUD nothing opens.
    screens.openNewbeeAttendance(true);
    runMainScene();
    ASSERT_NE(GameSceneUI::getInstance(), nullptr);
    // Compares the two answers with each other, so it holds whether or not the scene has a cloud
    // layer.
    EXPECT_EQ(screens.cloudAnimationShown(), GameScene::getInstance()->getCloudLayer() != nullptr);

    // Both values are tried, so a hook that ignored its argument and always passed the same mark
    // would fail one round.
    const struct {
        bool marked;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marked);
        screens.openNewbeeAttendance(c.marked);
        // A popup just opened is expected at the front of the list. The cast gives null for any
        // other type, so the ASSERT below checks both that something opened and that it is the
        // right screen.
        auto* detail = dynamic_cast<EventDetailPopup*>(GameSceneUI::getInstance()->popupList.front());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getIsReward(), c.marked);
        EXPECT_EQ(detail->getEventType(), 6);
        EXPECT_EQ(detail->getLocalZOrder(), 330);
        EXPECT_EQ(detail->getParent(), GameSceneUI::getInstance());
        EXPECT_TRUE(detail->isVisible());

        screens.openReturnAttendance(c.marked);
        // The front follows the opening and not the drawing order: this screen is found there
        // although its order of 320 is below the 330 of the one opened before it.
        auto* returning = dynamic_cast<ReturnAttendancePopup*>(GameSceneUI::getInstance()->popupList.front());
        ASSERT_NE(returning, nullptr);
        EXPECT_EQ(returning->getIsReward(), c.marked);
        EXPECT_EQ(returning->getLocalZOrder(), 320);
    }

    // The two indexes differ, 3 and 5, so hooks that wrote into each other's value would be
    // noticed.
    screens.setNewBee(true);
    screens.setReturnUser(true);
    screens.setNewAttendIndex(3);
    screens.setReturnUserAttendIndex(5);
    const GameScene& scene = *GameScene::getInstance();
    EXPECT_TRUE(scene.getNewBee());
    EXPECT_TRUE(scene.getReturnUser());
    EXPECT_EQ(scene.getNewAttendIndex(), 3);
    EXPECT_EQ(scene.getReturnUserAttendIndex(), 5);
}

// Each window counts its own draws, and the test compares these counts after calling the redraw
// hooks. None of the windows is opened here: the HUD holds them from the start, and the hooks have
// to find them there.
TEST_F(TownAndEventScreensTest, RedrawsReachTheWindowsTheHudHolds) {
    const MessageScreens& screens = PacketManager::screens();
    // Without the main scene every redraw is skipped.
    screens.drawTownShop(false);
    screens.drawGuildShop();
    runMainScene();

    // The windows the HUD built with the scene.
    for (bool built : {hudPopupOf<TownQuestPopup>() != nullptr, hudPopupOf<TownShopPopup>() != nullptr,
                       hudPopupOf<TownMultiShopPopup>() != nullptr, hudPopupOf<TownCostumePopup>() != nullptr,
                       hudPopupOf<TownGuildShopPopup>() != nullptr, hudPopupOf<EventCoinShopPopup>() != nullptr})
        ASSERT_TRUE(built);
    // Held as references for the whole test; the last check compares the board's address to show
    // that the redraws worked on this window and did not put a new one in its place.
    auto& board = *hudPopupOf<TownQuestPopup>();
    // The pair the redraw calls below are measured against: (101, 3) repeats it and (101, 4)
    // differs in the second number.
    board.setNpc(101, 3);
    auto& shop = *hudPopupOf<TownShopPopup>();
    auto& street = *hudPopupOf<TownMultiShopPopup>();
    auto& costumes = *hudPopupOf<TownCostumePopup>();
    auto& guild = *hudPopupOf<TownGuildShopPopup>();
    auto& coins = *hudPopupOf<EventCoinShopPopup>();

    // These three calls together may add only one draw to the board's count.
    screens.drawTownQuestList(false);
    screens.redrawTownQuestList(101, 3);
    screens.redrawTownQuestList(101, 4);
    screens.drawTownShop(false);
    // Called twice on purpose: the expected count of 2 shows that every call draws again.
    screens.drawMultiShop();
    screens.drawMultiShop();
    screens.drawCostumeShop();
    screens.drawGuildShop();
    screens.drawEventCoinShop(true);
    EXPECT_EQ(board.getListDraws(), 1) << "a finish redraws only a shown board";
    EXPECT_EQ(shop.getInfoDraws(), 1);
    EXPECT_EQ(street.getInfoDraws(), 2);
    EXPECT_EQ(costumes.getInfoDraws(), 1);
    // The guild shop's hook was also called before the scene ran. A count of 1 shows that the
    // early call was dropped and not kept for later.
    EXPECT_EQ(guild.getInfoDraws(), 1);
    EXPECT_EQ(coins.getInfoDraws(), 1);
    EXPECT_EQ(hudPopupOf<TownQuestPopup>(), &board);
}

// The HUD's shop shortcuts open the pre-built shop of their slot with the arguments they are
// given; without the slot they do nothing.
TEST_F(TownAndEventScreensTest, ShopShortcutsOpenTheHudsPrebuiltShops) {
    // Names a HUD slot and the function that fills it. The lambdas spell out platform::Node* as
    // their result so that five different create() functions fit the one factory type.
    const struct Slot {
        const char* name;
        GameSceneUI::PrebuiltFactory factory;
    } slots[] = {
        {"TownShopPopup", []() -> platform::Node* { return TownShopPopup::create(); }},
        {"EventCoinShopPopup", []() -> platform::Node* { return EventCoinShopPopup::create(); }},
        {"TownMultiShopPopup", []() -> platform::Node* { return TownMultiShopPopup::create(); }},
        {"TownCostumePopup", []() -> platform::Node* { return TownCostumePopup::create(); }},
        {"TownGuildShopPopup", []() -> platform::Node* { return TownGuildShopPopup::create(); }},
    };
    const auto secretShop = static_cast<E_NpcShopType>(1);

    std::vector<GameSceneUI::PrebuiltFactory> before;
    // Setting a factory returns the one it replaces. They are kept in the order of slots, because
    // the last loop puts them back by index.
    for (const Slot& slot : slots) before.push_back(GameSceneUI::SetPrebuiltFactory(slot.name, nullptr));
    // The HUD fills its slots while the scene is built, so the empty factories have to be set
    // before this call.
    runMainScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    // No shop in any slot.
    hud->showTownShopPopup(secretShop, 3, 4);
    hud->showEventCoinShopPopup(secretShop);
    hud->showTownMultiShopPopup();
    hud->showTownCostumePopup();
    hud->showTownGuildShopPopup();
    EXPECT_EQ(hudPopupOf<TownShopPopup>(), nullptr);

    // The shops only appear in a HUD built after this, hence the second runMainScene(). The HUD is
    // then fetched again, as the earlier pointer belongs to the scene that was replaced.
    for (const Slot& slot : slots) GameSceneUI::SetPrebuiltFactory(slot.name, slot.factory);
    runMainScene();
    hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    auto* shop = dynamic_cast<TownShopPopup*>(hud->getPrebuilt("TownShopPopup"));
    auto* coins = dynamic_cast<EventCoinShopPopup*>(hud->getPrebuilt("EventCoinShopPopup"));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(shop->isVisible());

    // The NPC shop shows once its read answers; the shortcut hands it the shop to read.
    hud->showTownShopPopup(secretShop, 3, 4);
    // The three arguments are different values, 1, 3 and 4, so a swapped pair would show.
    EXPECT_EQ(shop->getShopType(), secretShop);
    EXPECT_EQ(shop->getTownIndex(), 3);
    EXPECT_EQ(shop->getNpcIndex(), 4);
    // The coin shop reads its shop first and shows once the read answers.
    hud->showEventCoinShopPopup(secretShop);
    // Checked straight after the call with no time stepped, so the read cannot have been answered
    // yet; the shop type, however, is already set.
    EXPECT_FALSE(coins->isVisible());
    EXPECT_EQ(coins->getShopType(), secretShop);

    // Unlike the two above, these three are expected to be visible as soon as the calls return.
    hud->showTownMultiShopPopup();
    hud->showTownCostumePopup();
    hud->showTownGuildShopPopup();
    for (const char* name : {"TownMultiShopPopup", "TownCostumePopup", "TownGuildShopPopup"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(hud->getPrebuilt(name), nullptr);
        EXPECT_TRUE(hud->getPrebuilt(name)->isVisible());
    }
    // The factories are static and outlive the test, so later tests would otherwise build their
    // HUD from the ones set here.
    for (std::size_t i = 0; i < std::size(slots); ++i) GameSceneUI::SetPrebuiltFactory(slots[i].name, before[i]);
}

}  // namespace
