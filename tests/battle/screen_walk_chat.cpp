#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/chat/chatting_block_popup.h"
#include "features/chat/chatting_management_popup.h"
#include "features/chat/chatting_popup.h"
#include "features/chat/chatting_text.h"
#include "net/game_url_setting.h"
#include "platform/io/user_default.h"
#include "reply_transport.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/network_manager.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/socket_server_double.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace screen_walk {

namespace {

using message_sweep::ReplyTransport;

constexpr const char* kChatBlockListKey = "chatblocklist";
// Any address: the link's transport is the server's double.
constexpr const char* kChatAddress = "http://127.0.0.1:7001/";
// The other players of the language room: the first is blocked from his card as the world is
// entered, so that the block list holds a row; the second's line is the newest.
constexpr const char* kChatBlockedSender = "Bob";
constexpr const char* kChatSender = "Ann";

// A document as the chat server sends it: one JSON string holding its text.
std::string chatQuoted(const std::string& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(document.data(), static_cast<rapidjson::SizeType>(document.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

// Another player's line in the player's language room, sent from a guild.
std::string chatLanguageRoomLine(const std::string& name, const std::string& message) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    using Text = std::pair<const char*, std::string>;
    for (const auto& [key, value] : {Text{"channel", NetworkManager::languageRoom()}, Text{"name", name},
                                     Text{"message", message}, Text{"guild_name", "Owls"}}) {
        writer.Key(key);
        writer.String(value.c_str());
    }
    using Number = std::pair<const char*, int>;
    for (const auto& [key, value] : {Number{"emblemidx", 9}, Number{"emblem1", 4}, Number{"emblem2", 5},
                                     Number{"emblem3", 6}}) {
        writer.Key(key);
        writer.Int(value);
    }
    writer.EndObject();
    return chatQuoted({buffer.GetString(), buffer.GetSize()});
}

ChattingPopup* walkedChatWindow() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<ChattingPopup*>(hud->getPrebuilt(ChattingPopup::kName)) : nullptr;
}

// The newest row of another player on the language tab that the player sees, of that sender
// when named.
ChattingText* chatOtherPlayersRow(const ChattingPopup& window, const std::string& sender = {}) {
    for (ChattingText* row : window.getRows(ChattingPopup::LANGUAGE)) {
        if (row->getKind() != ChattingText::OTHER || (!sender.empty() && row->getMessage().name != sender)) continue;
        if (row->getPortrait() != nullptr && row->getPortrait()->isVisibleInTree()) return row;
    }
    return nullptr;
}

}  // namespace

ChattingPopup* ScreenWalkTest::openChatOnLanguageTab() {
    // The chat bar over the field opens the window, once the guild's name is read if need be.
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || hud->chatBar == nullptr || !hud->chatBar->isVisibleInTree()) return nullptr;
    press(hud->chatBar);
    settle();
    ChattingPopup* window = walkedChatWindow();
    if (window == nullptr || !window->isVisible()) return nullptr;
    // The window keeps the tab a press turned it to.
    if (window->getCategory() != ChattingPopup::LANGUAGE) {
        press(window->getTab(ChattingPopup::LANGUAGE));
        settle();
    }
    return window->getCategory() == ChattingPopup::LANGUAGE ? window : nullptr;
}

std::vector<Opener> ScreenWalkTest::chatWorldOpeners() {
    return {
        {"chat line's portrait", []() -> platform::Node* {
             const ChattingPopup* window = openChatOnLanguageTab();
             ChattingText* row = window != nullptr ? chatOtherPlayersRow(*window) : nullptr;
             if (row == nullptr) return nullptr;
             press(row->getPortrait());
             settle();
             return shownOnHud(ChattingBlockPopup::kName);
         }},
        {"chat block-list button", []() -> platform::Node* {
             if (!tapNamed(openChatOnLanguageTab(), "BLOCK_LIST")) return nullptr;
             settle();
             return shownOnHud(ChattingManagementPopup::kName);
         }},
    };
}

void ScreenWalkTest::enterChatWorld() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_TRUE(scene != nullptr && hud != nullptr && hud->chatBar != nullptr) << "the HUD has no chat bar";
    // The addresses are a new instance's, put back as such at the end.
    ASSERT_FALSE(GameUrlSetting::getInstance().IsLoaded()) << "the addresses come from a version file already";
    ASSERT_TRUE(UserInfo::getInstance().getBlockUser().empty()) << "the block list holds senders already";
    inChatWorld = true;
    pressedClasses.clear();
    secondsWalked.clear();
    previousBlockList = platform::UserDefault::getInstance().getStringForKey(kChatBlockListKey);
    // The settings' rows as the setting table holds them.
    setting(E_SETTING::CHATTING_ENABLE, 1.0f);
    setting(E_SETTING::CHATTING_DELAY, 3.0f);
    // The chat server's end of the link; a reconnect gets one that never comes up.
    auto sockets = std::make_shared<std::vector<std::shared_ptr<support::SocketServerDouble>>>();
    GameScene::SetChatTransportFactory([sockets]() -> std::shared_ptr<platform::SocketTransport> {
        sockets->push_back(std::make_shared<support::SocketServerDouble>());
        return sockets->back();
    });
    GameUrlSetting::getInstance().SetChatUrl(kChatAddress);
    scene->ConnectChatServer(0.0f);
    ASSERT_EQ(sockets->size(), 1u) << "the scene opened no chat link";
    support::SocketServerDouble& server = *sockets->front();
    ASSERT_TRUE(server.openSession() && server.confirmNamespace() &&
                server.serverEmit("connectserver", chatQuoted(R"({"result":true})")));
    ASSERT_TRUE(scene->isChatConnected());
    ASSERT_TRUE(server.serverEmit("chatmessage", chatLanguageRoomLine(kChatBlockedSender, "buy gold")));
    ASSERT_TRUE(server.serverEmit("chatmessage", chatLanguageRoomLine(kChatSender, "anyone for the raid?")));
    ASSERT_EQ(hud->chatMessages[ChattingPopup::LANGUAGE].size(), 2u) << "the language room kept no lines";
    // The first sender blocked from his card, as the player blocks him.
    transport->answer(ReplyTransport::Mode::Generated, 1);
    const ChattingPopup* window = openChatOnLanguageTab();
    ASSERT_NE(window, nullptr) << "the chat bar opened no chat window";
    ChattingText* row = chatOtherPlayersRow(*window, kChatBlockedSender);
    ASSERT_NE(row, nullptr) << "the window shows no row of " << kChatBlockedSender;
    press(row->getPortrait());
    settle();
    auto* card = dynamic_cast<ChattingBlockPopup*>(shownOnHud(ChattingBlockPopup::kName));
    ASSERT_NE(card, nullptr) << "the portrait opened no card";
    press(card->getBlockButton());
    settle();
    ASSERT_TRUE(UserInfo::getInstance().isExistBlockUser(kChatBlockedSender));
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveChatWorld() {
    if (!inChatWorld) return;
    inChatWorld = false;
    if (GameScene* scene = GameScene::getInstance()) scene->DisconnectChatServer();
    GameScene::SetChatTransportFactory({});
    GameUrlSetting::getInstance().Clear();
    // Back to the fixture's defaults now, not at the case's end: later worlds run with the chat off.
    for (E_SETTING key : {E_SETTING::CHATTING_ENABLE, E_SETTING::CHATTING_DELAY}) GameManager::SetSettingValue(key, 0.0f);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        for (int room : {ChattingPopup::LANGUAGE, ChattingPopup::GUILD, ChattingPopup::GLOBAL}) hud->clearChaMsg(room);
    }
    UserInfo& user = UserInfo::getInstance();
    for (const CHATMSG& entry : std::vector<CHATMSG>(user.getBlockUser())) user.removeBlockUser(entry);
    platform::UserDefault& store = platform::UserDefault::getInstance();
    if (previousBlockList.empty()) {
        store.deleteValueForKey(kChatBlockListKey);
    } else {
        store.setStringForKey(kChatBlockListKey, previousBlockList);
    }
    previousBlockList.clear();
}

}  // namespace screen_walk
