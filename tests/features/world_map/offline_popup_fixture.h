/*
 * Gives the world map tests a closed-off device: requests go to a scripted transport, Java calls
 * and analytics events are recorded, and log lines are collected. SetUp() puts these into global
 * objects and TearDown() takes them out before the base fixture ends. A test scripts a reply,
 * triggers the request, pumps the main thread and then inspects what was sent through sentTo(), or
 * what was shown through the toast and alert helpers. Derived fixtures have to call this SetUp()
 * first, because they extend the text table it leaves behind.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "data/e_setting.h"
#include "features/world_map/world_map_fixture.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "platform/android/java_bridge.h"
#include "platform/core/log.h"
#include "platform/kits/attribution_kit.h"
#include "platform/net/http_client.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "support/scripted_transport.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace world_map_test {

// The world map's HUD with a transport that answers from a script and records every request, the
// device's notification methods and the analytics kit recorded, and the log kept.
class OfflinePopupTest : public WorldMapTest {
protected:
    // The order matters: SetUp() gives entry n a limit of 60 * (n + 1) seconds, so a lap of 200
    // seconds reaches none of them.
    static constexpr E_SETTING kLapLimits[] = {E_SETTING::LAPTIME_REWARD_LIMIT_1, E_SETTING::LAPTIME_REWARD_LIMIT_2,
                                               E_SETTING::LAPTIME_REWARD_LIMIT_3};

    void SetUp() override {
        WorldMapTest::SetUp();
        // Works on a copy of the current table, so texts put there by the base fixture survive.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_2012", "common_2267", "common_393", "common_942", "common_391", "common_2266",
                                "common_473", "common_2007", "common_2008", "common_277", "common_1855", "common_2268",
                                "common_2269", "common_2270", "common_699", "common_1065", "common_428", "common_577",
                                "common_1476", "common_2444", "common_3056", "common_2445", "common_1135",
                                "str_laptime_reward_error", "common_1193", "common_1131", "common_1472", "common_102",
                                "common_1576", "common_992", "common_1070", "common_3047", "common_3046"})
            texts[key] = key;
        // Texts with placeholders show the values passed in: 90 minutes away reads "1h 30m". The
        // placeholder types have to match the arguments of the calling code.
        texts["common_114"] = "%lldh %lldm";
        texts["common_133"] = "level %d";
        texts["common_131"] = "rates of %d";
        texts["common_120"] = "per %d";
        texts["common_1493"] = "ads %d %d";
        texts["common_157"] = "under %d";
        texts["common_1004"] = "error %d";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/common/common_toast_popup_1.png", 600, 120);
        InstallResultPopups();
        // A request without a script gets status -1 and an error text, so a forgotten reply fails
        // plainly and does not reach a network.
        transport->fallback({-1, "", "not scripted"});
        platform::HttpClient::getInstance().setTransport(transport);
        // The URLs scripted in the tests begin with this address and must change along with it.
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
        platform::JavaBridge::getInstance().reset();
        // JNI finds a method by its exact name and signature, so both must equal what the app asks
        // for. The first takes an id, two texts and a number of seconds.
        for (const auto& [method, signature] : {std::pair{"SendLocalNotifiaction", "(ILjava/lang/String;Ljava/lang/String;I)V"},
                                                std::pair{"deleteNotification", "(I)V"}})
            platform::JavaBridge::getInstance().defineStaticMethod(platform::JavaBridge::kActivityClass, method, signature);
        platform::AttributionKit::getInstance().reset();
        // The sink holds a pointer to this fixture and has to be removed in TearDown(), before the
        // object is gone.
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
        // The lap-time levels of 60, 120 and 180 seconds.
        for (int level = 0; level < 3; ++level) GameManager::SetSettingValue(kLapLimits[level], 60.0f * (level + 1));
    }
    void TearDown() override {
        for (E_SETTING limit : kLapLimits) GameManager::SetSettingValue(limit, 0.0f);
        platform::Log::setSink({});
        platform::AttributionKit::getInstance().reset();
        platform::JavaBridge::getInstance().reset();
        PacketManager::getInstance()->setFailureShow({});
        Global::Close();
        // Lets go of the client's share of the transport, so the next test begins with its own.
        platform::HttpClient::getInstance().setTransport({});
        WorldMapTest::TearDown();
    }

    // The scene started without the transport keeping its start-up reads.
    GameScene* openScene() {
        GameScene* scene = runGameScene([this] { transport->forgetTransfers(); });
        // The popup manager is bound to a scene and can only be set up once that scene exists.
        PopupManager::getInstance()->initPopupManager(scene);
        return scene;
    }
    // Copies the matching transfers in the order they were sent. The match is a case-sensitive
    // part of the URL: "rewardOffline" does not find "adsRewardOffline", whose R is a capital.
    std::vector<platform::HttpTransfer> sentTo(const std::string& path) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : transport->transfers())
            if (transfer.url.find(path) != std::string::npos) found.push_back(transfer);
        return found;
    }
    // Counts lines, not occurrences, and matches parts: a search ending in "+90" would also count
    // a line with "+900".
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
    // Presses and releases at the middle of the node in world coordinates. It goes in as a touch,
    // so a toast lying over the scene can keep it from the node.
    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }
    static std::vector<platform::JavaCall> nativeCalls() { return platform::JavaBridge::getInstance().calls(); }
    static std::string toastText() { return support::shownToastText(); }
    static std::string alertText() { return support::shownAlertText(); }
    // Loads the hourly-reward source for one account level, with rates per minute. A failed load
    // ends this helper only, as a gtest ASSERT returns from the function it stands in.
    static void accountRow(int level, float expPerMinute, float goldPerMinute) {
        ASSERT_TRUE(loader_kit::loadRow(
            "account", true,
            "{\"level\": " + std::to_string(level) + R"(, "exp": 100, "reward_gold": 0, "reward_gem": 0, "offline_exp_min": )" +
                std::to_string(expPerMinute) + R"(, "offline_gold_min": )" + std::to_string(goldPerMinute) +
                R"(, "shop_gold": 0})"));
    }
    // A battle field of zone `zone` at (x, y) of that level, open or not.
    static void zoneField(int x, int y, int zone, int level, bool open) {
        // State 2 stands for open and 0 for closed. The zone goes into the tile_num column.
        field(x, y, 1, open ? 2 : 0, {{"tile_num", std::to_string(zone)}, {"level", std::to_string(level)}});
    }

    // Shared with the HTTP client. gtest builds a new fixture object for each test, so scripts and
    // recorded requests do not carry over.
    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
    std::vector<std::string> logLines;
};

}  // namespace world_map_test
