/*
 * Puts a running main scene with a chat window under test and lets a test act as both the player
 * and the chat server. SetUp prepares pictures, texts, settings and player data, installs the
 * scripted HTTP transport and the socket factory, and only then runs the scene and plays the
 * socket handshake. After that, receive brings messages in from the server side, typeAndSend and
 * tapNode work the window, and sentMessages reads back what went out. Much of the state lives in
 * singletons shared by the whole process, so TearDown has to put it back for the next test.
 */
#pragma once
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/chat/chatting_popup.h"
#include "features/chat/chatting_text.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/net/http_client.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "platform/ui/edit_box.h"
#include "scene/game_scene.h"
#include "scene/main_scene_fixture.h"
#include "scene/network_manager.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "support/popup_texts.h"
#include "support/scripted_transport.h"
#include "support/socket_server_double.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace chat_test {

// The main scene with its HUD and the real chat window, the chat's pictures at their sizes, a
// chat link to a socket double that has confirmed the connection, the player "Me" (user 42,
// portrait 3) without a guild, and a game-server transport that records every request.
class ChatTest : public scene_test::MainSceneTest {
protected:
    // The order matters: a failed ASSERT returns at once, so each later step may rely on the ones
    // before it.
    void SetUp() override {
        MainSceneTest::SetUp();
        // Layout checks need pictures of a known size. The edge 04, bg 05 and symbol 06 files
        // match the emblem numbers 4, 5 and 6 that tests give to a guild.
        for (const auto& [image, w, h] : std::vector<std::tuple<const char*, int, int>>{
                 {"res/ui/chatting/chatting_top_bg.png", 750, 100},
                 {"res/ui/chatting/chatting_btn_menu.png", 64, 64},
                 {"res/ui/chatting/chatting_top_system_bg1.png", 40, 40},
                 {"res/ui/chatting/chatting_bottom_bg.png", 750, 110},
                 {"res/ui/chatting/chatting_input_bg.png", 60, 60},
                 {"res/ui/chatting/chatting_btn_1.png", 110, 76},
                 {"res/ui/chatting/chatting_top_notice_bg2.png", 680, 40},
                 {"res/ui/chatting/chatting_text_bg_1.png", 140, 130},
                 {"res/ui/chatting/chatting_text_bg_2.png", 140, 130},
                 {"res/ui/common/common_tap_off.png", 141, 70},
                 {"res/ui/common/common_tap_on.png", 141, 70},
                 {"res/ui/common/popup/common_popup_x.png", 80, 80},
                 {"res/ui/common/popup/common_popup_bg_1.png", 704, 1050},
                 {"res/ui/common/popup/common_popup_bottom_1.png", 704, 126},
                 {"res/ui/common/common_btn_info.png", 60, 60},
                 {"res/ui/common/common_toast_popup_1.png", 600, 120},
                 {"res/ui/common/common_text_bg_9.png", 542, 108},
                 {"res/icon/guild/edge_04.png", 100, 100},
                 {"res/icon/guild/bg_05.png", 100, 100},
                 {"res/icon/guild/symbol_06.png", 100, 100}})
            resources.writePng(image, w, h);
        resources.writePng("ui/portraits.png", 128, 128);
        resources.write("ui/portraits.json", R"({"frames": {
            "Default.png": {"rect": [0, 0, 100, 100]}
        }})");
        // Reads the sheet just written, so both files have to exist by now. TearDown unloads it by
        // the same name.
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/portraits.json"));
        // Starts from the current texts, so keys not set below keep what they had.
        Language::TextTable texts = testing_support::currentTexts();
        // These texts read as their own key, so a test can expect "common_1437" on a button
        // whatever the real wording is.
        for (const char* key : {"common_2538", "common_811", "common_1329", "common_1462", "common_1327", "common_1458",
                                "common_1105", "common_1106", "common_1437", "common_1438", "common_524", "common_1085",
                                "common_944", "common_943", "common_1704", "common_1461", "common_352", "common_1720",
                                "common_1508", "common_1325", "common_244", "common_1075"})
            texts[key] = key;
        // Texts with a placeholder keep one, so that tests see the filled-in value: 3.0 gives
        // "wait 3.0", and the name Bob gives "block Bob?".
        texts["common_1460"] = "wait %.1f";
        texts["common_54"] = "block %s?";
        texts["common_55"] = "%s blocked";
        texts["common_56"] = "unblock %s?";
        texts["common_57"] = "%s unblocked";
        texts["common_58"] = "report %s?";
        texts["common_1004"] = "error %d";
        Language::SetTextTable(0, texts);
        Language::SetLanguage(0);
        // Read before the two lines below overwrite them, because TearDown writes these values
        // back.
        savedEnable = GameManager::GetSettingValue(E_SETTING::CHATTING_ENABLE);
        savedDelay = GameManager::GetSettingValue(E_SETTING::CHATTING_DELAY);
        GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, 1.0f);
        // Seconds between two sends: a line sent one second after another is held back, and one
        // sent after three seconds goes out.
        GameManager::SetSettingValue(E_SETTING::CHATTING_DELAY, 3.0f);
        UserInfo& user = UserInfo::getInstance();
        user.setNickname("Me");
        user.setUserIdx(42);
        user.setPortraitIdx(3);
        // Index 0 means no guild, which keeps the guild tab disabled until a test sets another
        // index.
        guild().setIdx(0);
        guild().setName("");
        // A request without a script gets this failure, so a test must script every reply it
        // depends on.
        transport->fallback({-1, "", "not scripted"});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
        GameUrlSetting::getInstance().SetChatUrl("http://127.0.0.1:7001/");
        // Each connection gets a new double, kept in servers so that the test can play its far
        // end. The lambda holds this fixture's pointer and must not outlive it.
        GameScene::SetChatTransportFactory([this] {
            servers.push_back(std::make_shared<support::SocketServerDouble>());
            return servers.back();
        });
        scene = runGameScene([this] { transport->forgetTransfers(); });
        ASSERT_NE(scene, nullptr);
        PopupManager::getInstance()->initPopupManager(scene);
        // The handshake has a fixed order: connect, open the session, confirm the namespace, then
        // report success. server() takes the last element of servers, so it may be called only
        // once a connection has been made.
        scene->ConnectChatServer(0.0f);
        ASSERT_TRUE(server().openSession());
        ASSERT_TRUE(server().confirmNamespace());
        ASSERT_TRUE(server().serverEmit("connectserver", quoted(R"({"result":true})")));
        // The HUD holds the window before it is ever opened, so tests can look at its rows while
        // it is closed.
        window = dynamic_cast<ChattingPopup*>(hud()->getPrebuilt(ChattingPopup::kName));
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override {
        // Cleared because the installed factory captures this fixture, which is about to be
        // destroyed.
        GameScene::SetChatTransportFactory({});
        GameUrlSetting::getInstance().Clear();
        UserInfo& user = UserInfo::getInstance();
        // Walks a copy, since removeBlockUser changes the list that is being emptied.
        for (const CHATMSG& entry : std::vector<CHATMSG>(user.getBlockUser())) user.removeBlockUser(entry);
        user.setNickname("");
        user.setUserIdx(0);
        user.setPortraitIdx(0);
        guild().setIdx(0);
        guild().setName("");
        GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, savedEnable);
        GameManager::SetSettingValue(E_SETTING::CHATTING_DELAY, savedDelay);
        platform::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("ui/portraits.json");
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
        // The base part goes last, as it came first in SetUp.
        MainSceneTest::TearDown();
    }

    // A document as the chat server sends it: one JSON string holding its text.
    static std::string quoted(const std::string& document) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        // String adds the outer quotes and escapes the inner ones: {"result":true} becomes
        // "{\"result\":true}".
        writer.String(document.data(), static_cast<rapidjson::SizeType>(document.size()));
        return {buffer.GetString(), buffer.GetSize()};
    }

    static InfoGuild& guild() { return *UserInfo::getInstance().getGuildInfo(); }
    support::SocketServerDouble& server() { return *servers.back(); }

    // One message from the chat server on a channel.
    void receive(const std::string& channel, const std::string& name, const std::string& message,
                 const std::string& extra = "") {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (const auto& [key, value] : {std::pair{"channel", channel}, std::pair{"name", name}, std::pair{"message", message}}) {
            writer.Key(key);
            writer.String(value.c_str());
        }
        writer.EndObject();
        std::string document(buffer.GetString(), buffer.GetSize());
        // Puts extra in front of the closing brace, the last character of the document. It has to
        // be bare members without braces or a leading comma: "emblem1":4 turns {..."message":"hi"}
        // into {..."message":"hi","emblem1":4}.
        if (!extra.empty()) document.insert(document.size() - 1, "," + extra);
        ASSERT_TRUE(server().serverEmit("chatmessage", quoted(document)));
    }

    // Looks at the latest connection only and leaves out other events, such as leaving a room. The
    // result is a copy that later sends do not change.
    std::vector<support::SocketServerDouble::Emitted> sentMessages() {
        std::vector<support::SocketServerDouble::Emitted> found;
        for (const auto& e : server().emitted()) {
            if (e.event == "chatmessage") found.push_back(e);
        }
        return found;
    }

    // Taps the middle of a node through the touch dispatch, then lets a frame pass.
    static void tapNode(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(middle);
        up(middle);
        // A frame of zero seconds handles the tap without using up the send delay or other timers.
        platform::Director::getInstance()->step(0.0f);
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }

    // Opens the window through the HUD's chat button.
    void openWindow() {
        auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(hud()->chatBar);
        ASSERT_NE(button, nullptr);
        const platform::Rect box = button->getBoundingBox();
        // The box is in the parent's coordinates, so the parent converts the point. The tap lands
        // a quarter of the way in: a bar from 100 to 500 is touched at 200.
        tap(button->getParent()->convertToWorldSpace(platform::Vec2(box.getMinX() + box.size.width / 4, box.getMidY())));
        // Holds only without a guild or with a named one; a guild that has an index but no name is
        // read from the server before the window opens.
        ASSERT_TRUE(window->isVisible());
    }
    void typeAndSend(const std::string& text) {
        // Replaces the text in the box. Whether the line goes out still depends on the send delay,
        // which is left to the caller to check.
        window->getInputBox()->setText(text);
        tapNode(sendButton());
    }
    platform::Node* sendButton() const { return findNamed(window, "SEND"); }
    // Searches depth first and returns the first match, going through a child's whole subtree
    // before its next sibling. The root's own name is not compared, and a null root gives null.
    static platform::Node* findNamed(platform::Node* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        for (platform::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (platform::Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }
    // Presses the shown alert's yes button.
    static void answerYes() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        // Calls the alert's callback directly instead of touching the button, then runs a frame
        // for what the answer sets off.
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
        step(0.0f);
    }

    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
    std::vector<std::shared_ptr<support::SocketServerDouble>> servers;
    // Borrowed pointers, filled in by SetUp and not deleted by the fixture.
    GameScene* scene = nullptr;
    ChattingPopup* window = nullptr;
    float savedEnable = 0.0f;
    float savedDelay = 0.0f;
};

}  // namespace chat_test
