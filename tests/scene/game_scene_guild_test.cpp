/*
 * Checks that the functions held by PacketManager::screens() reach the running main scene and its
 * Battle, without a real server. Raid index and tile go in through the hooks and are read back
 * from Battle and from the boss lookup, while chat joins and leaves end in the scene's room list
 * and in a socket double. The fixture supplies the raid bosses and clears them with the popups
 * after each test. Both tests enter the scene midway, because what the hooks do before that is
 * part of what they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "net/game_url_setting.h"
#include "net/messages/packet_manager.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "support/main_scene_entry.h"
#include "support/platform_test.h"
#include "support/socket_server_double.h"
#include "support/resource_dir.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

class GameSceneGuildTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Both rows carry index 2 and differ only in tile, so a lookup by index alone could not
        // tell them apart.
        for (const int tile : {1, 2}) {
            auto* boss = new InfoGuildRaidBoss();
            boss->setIdx(2);
            boss->setTile(tile);
            GameManager::getInstance().guild().guildRaidBossList.adopt(boss);
        }
    }
    void TearDown() override {
        GameManager::getInstance().guild().guildRaidBossList.clear();
        PopupManager::getInstance()->deletePopupManager();
        PlatformTest::TearDown();
    }

    // May return null, so callers assert the result before using it.
    static GameScene* run() { return support::enterMainScene(); }

    testing_support::ResourceDir resources;
};

TEST_F(GameSceneGuildTest, TheRaidHooksReachTheBattleAndTheCurrentBossFollowsItsIndexAndTile) {
    const MessageScreens& screens = PacketManager::screens();
    // The hook is already set before the main scene is entered, but has no boss to give. The same
    // reference is used again after the scene has started.
    ASSERT_TRUE(screens.currentGuildRaidBoss);
    EXPECT_EQ(screens.currentGuildRaidBoss(), nullptr);
    GameScene* game = run();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(Battle::getInstance(), nullptr);

    screens.setGuildRaidIndex(2);
    screens.setGuildRaidTile(1);
    EXPECT_EQ(Battle::getInstance()->getGuildRaidIndex(), 2);
    EXPECT_EQ(Battle::getInstance()->getGuildRaidTile(), 1);
    InfoGuildRaidBoss* first = screens.currentGuildRaidBoss();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTile(), 1);

    // Tile 9 has no row. The boss of tile 2 is expected there, which is both the previous answer
    // and the last row of the list. Going back to tile 1 shows that the lookup does not stick to
    // it.
    const struct {
        int tile;
        int expected;
    } cases[] = {{2, 2}, {9, 2}, {1, 1}};
    for (const auto& c : cases) {
        screens.setGuildRaidTile(c.tile);
        InfoGuildRaidBoss* boss = game->getCurrentGuildRaidBoss();
        ASSERT_NE(boss, nullptr) << c.tile;
        EXPECT_EQ(boss->getTile(), c.expected) << c.tile;
    }
}

TEST_F(GameSceneGuildTest, JoinedChatRoomsAreKeptInOrder) {
    auto chat = std::make_shared<support::SocketServerDouble>();
    GameUrlSetting::getInstance().SetChatUrl("http://127.0.0.1:7001/");
    // The factory hands the scene the very object the test holds, so the test can play the
    // server's side. It is set before ConnectChatServer runs.
    GameScene::SetChatTransportFactory([chat] { return chat; });
    // Asked for before the scene exists, and missing from the expected list below.
    PacketManager::screens().joinChatRoom("Guild-1");
    GameScene* game = run();
    ASSERT_NE(game, nullptr);
    game->ConnectChatServer(0.0f);
    // Joins go out on a confirmed link only.
    PacketManager::screens().joinChatRoom("Guild-54");
    ASSERT_TRUE(chat->openSession());
    ASSERT_TRUE(chat->confirmNamespace());
    // The link counts as confirmed after three steps in this order: session open, namespace
    // confirmed, and this event with a true result.
    ASSERT_TRUE(chat->serverEmit("connectserver", "\"{\\\"result\\\":true}\""));
    PacketManager::screens().joinChatRoom("Guild-55");
    game->SendJoinChatRoom("Guild-56");
    // The language room is the one of the device's language, which other tests may have stored.
    const std::string languageRoom = Language::ShortLanguage() + "-1";
    // The first two rooms are never requested by the test: the scene joins them itself, ahead of
    // the guild rooms. Guild-55 came through the hook and Guild-56 by a direct call, and both are
    // recorded alike.
    EXPECT_EQ(game->getJoinedChatRooms(), (std::vector<std::string>{"Global-1", languageRoom, "Guild-55", "Guild-56"}));
    PacketManager::screens().leaveChatRoom("Guild-55");
    ASSERT_FALSE(chat->emitted().empty());
    EXPECT_EQ(chat->emitted().back(), (support::SocketServerDouble::Emitted{"leavechatroom", "Guild-55"}));
    // An empty factory drops the lambda and its share of the double, so later tests do not connect
    // to it.
    GameScene::SetChatTransportFactory({});
    GameUrlSetting::getInstance().Clear();
}

}  // namespace
