/*
 * Prepares the main scene for HUD tests and undoes what they change in process-wide objects. SetUp
 * supplies the resources, loads the tables and swaps the message handlers for ones that record
 * into toasts, alerts and confirmYes. Tests then shape the world through the static helpers, which
 * write table rows and player fields into singletons. TearDown gives the handlers back, drops the
 * scene and resets the player, tables and frame cache, because those singletons outlive each
 * fixture object.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/io/file_utils.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"

namespace scene_test {

// The main scene with the HUD's fonts and the frames its field widgets switch between, the toasts
// and red alerts recorded, and the tables and the player put back afterwards.
class HudTest : public MainSceneTest {
protected:
    void SetUp() override {
        // The base runs first because the writes below go through the resources it provides.
        MainSceneTest::SetUp();
        resources.write("fonts/font_bm.fnt", "font");
        resources.write("fonts/LVFont.fnt", "font");
        for (const char* frame : {"battle_map_point.png", "battle_icon_x05.png", "battle_icon_x1.png", "battle_icon_x2.png",
                                  "battle_icon_x3.png", "battle_icon_time.png", "mbox.png"})
            addFrame(frame, 10, 10);
        // Locked buttons are greyed by the packaged shader.
        auto shader = platform::FileUtils::getInstance().getContents(ZUB_SOURCE_DIR "/assets/shaders/shader_gray.fsh");
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(shader);
        resources.write("shaders/shader_gray.fsh", *shader);
        GameManager::InitAllData();
        MessageScreens& screens = PacketManager::screens();
        // The current handlers are saved before being replaced, so that TearDown can put the same
        // ones back.
        savedToast = screens.toast;
        savedConfirm = screens.confirmRed;
        // The lambdas capture this, so they must not stay installed after the fixture is
        // destroyed.
        screens.toast = [this](const std::string& text) { toasts.push_back(text); };
        screens.confirmRed = [this](const std::string& title, const std::string& text, const std::string&,
                                    const std::string&, std::function<void()> yes) {
            // Title and text are joined by a bar, so an alert titled A with text B is recorded as
            // "A|B".
            alerts.push_back(title + "|" + text);
            // Recording does not answer the alert. A test says yes by calling confirmYes, which
            // holds the callback of the latest alert only.
            confirmYes = std::move(yes);
        };
    }

    void TearDown() override {
        MessageScreens& screens = PacketManager::screens();
        screens.toast = savedToast;
        screens.confirmRed = savedConfirm;
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        // A step of zero seconds runs a frame for the scene change without advancing game time,
        // before the player's data is reset.
        platform::Director::getInstance()->step(0.0f);
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = 0;
        user.fieldX = 30;
        user.fieldY = 20;
        // An exit walks back to the previous position when no outdoor field is current.
        user.prevFieldDungeonIdx = 0;
        user.prevFieldX = 0;
        user.prevFieldY = 0;
        user.setAccountLevel(0);
        user.setAccountExp(0);
        user.setLocalAutoBattle(false);
        user.setGoods(1, 0);
        user.setGoods(2, 0);
        user.setPubDungeonFloorNum(0);
        platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        platform::Director::getInstance()->setDisplayStats(false);
        // Loading the tables afresh keeps rows added through loadRow from reaching the next test.
        GameManager::InitAllData();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        MainSceneTest::TearDown();
    }

    // The picture is written under "sheet/" but the frame is registered under the bare name, so
    // code finds it as "mbox.png". The rectangle covers the whole picture.
    void addFrame(const std::string& name, int width, int height) {
        const std::string file = resources.writePng("sheet/" + name, width, height);
        platform::SpriteFrame* frame = platform::SpriteFrame::create(
            file, platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        platform::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    }

    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        // The assertion leaves only this helper, so the calling test carries on after a failed
        // load; the message names the table and the row.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, false, row)) << table << " " << json;
    }

    // A lock that opens at an account level.
    static void lockAtLevel(int lock, int level) {
        // The level goes into unlock_idx, with unlock_type 3 selecting the account level.
        // lockAtLevel(7, 12) makes lock 7 open at level 12.
        loadRow("content_lock", "{\"idx\": " + std::to_string(lock) + ", \"order\": 1, \"week_order\": 1, \"month_order\": 1, "
                                "\"unlock_type\": 3, \"unlock_idx\": " + std::to_string(level) +
                                    ", \"unlock_toast\": \"common_1017\", \"tutorial_idx\": 0, \"quest_idx\": 0, "
                                    "\"tile_open\": 0, \"tile_x\": 0, \"tile_y\": 0}");
    }

    static void setting(const char* key, double value) {
        // The key is written as a quoted string and the value with six decimals: 0.5 becomes
        // 0.500000, and anything finer is rounded away.
        loadRow("setting", "{\"idx\": \"" + std::string(key) + "\", \"value\": " + std::to_string(value) + "}");
    }

    // The player stands at a content code (both coordinates the code), on a field of that type.
    static void standAt(int code, int fieldType) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = 0;
        user.fieldX = code;
        user.fieldY = code;
        // The field type is set on the scene, while the coordinates go to the player's record, so
        // a test needs both to agree.
        GameScene::getInstance()->setCurrentFieldType(fieldType);
    }

    std::vector<std::string> toasts;
    std::vector<std::string> alerts;
    std::function<void()> confirmYes;

private:
    std::function<void(const std::string&)> savedToast;
    // Taking the type from the member itself keeps the saved copy matching the handler's
    // signature.
    decltype(MessageScreens::confirmRed) savedConfirm;
};

}  // namespace scene_test
