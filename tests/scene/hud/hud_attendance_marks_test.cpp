/*
 * Checks the two red dots of the top bar that remind the player of attendance, and the event mark
 * that follows one of them. The first test goes through real requests: SetUp points the web client
 * at a loopback server, the test scripts its replies, and answered() pumps the main thread until
 * the callback has run, so the marks are read only after the reply was handled. The second test
 * skips the network and sets the flags on the scene and the HUD directly, then runs a frame.
 */
#include <gtest/gtest.h>

#include "attendance_generated.h"
#include "net/global.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/web_client.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_button_item.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using scene_test::HudTest;

// This number is also written out at the end of the readAttendanceInfo route below; change both
// together, or the request finds no scripted reply.
constexpr std::uint32_t kUser = 55;

// The HUD's top bar built whole (its buttons' frames in place) over a loopback server that answers
// the attendance read and the newcomer's check-in.
class HudAttendanceMarksTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (const char* frame : {"common_top_option.png", "common_top_menu_option.png", "common_top_menu_dailycheck.png",
                                  "common_top_menu_bg.png", "common_event.png", "common_alarm.png"})
            addFrame(frame, 40, 40);
        UserInfo::getInstance().setUserIdx(static_cast<int>(kUser));
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        runGameScene();
        ui = hud();
        ASSERT_NE(ui, nullptr);
    }
    // The user index and the web client's Global are shared beyond one test, so both are put back
    // here, while the base fixture is still up.
    void TearDown() override {
        UserInfo::getInstance().setUserIdx(0);
        Global::Close();
        HudTest::TearDown();
    }

    // The red dot of the named top-bar button; null when the bar lacks it.
    platform::Sprite* markOf(const char* name) const {
        // The cast covers two cases at once: a name that is not found and a node of another type
        // both give null.
        auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(findNamed(ui, name));
        return button != nullptr ? button->icon2 : nullptr;
    }
    // Depth first, the node itself before its children, so the first match in child order wins
    // when a name occurs twice.
    static platform::Node* findNamed(platform::Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (platform::Node* child : node->getChildren()) {
            if (platform::Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }
    template <class Send>
    static bool answered(Send send) {
        // The callback holds a reference to this local flag, so it has to run before the function
        // returns. When the pump gives up first, the result is false and the caller's ASSERT_TRUE
        // ends the test.
        bool called = false;
        send([&called](const char*) { called = true; });
        return support::pumpMainThreadUntil([&called] { return called; });
    }

    support::LoopbackServer server;
    GameSceneUI* ui = nullptr;
};

TEST_F(HudAttendanceMarksTest, TheAttendanceReadLightsBothMarksAndTheNewcomersCheckInPutsThemOut) {
    server.route("GET", "/v3/user/resource/readAttendanceInfo/55",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readAttendanceInfoReply(fbb, 127, true);
                                        })});
    server.route("POST", "/v0/user/event/countUpAttendanceFirst",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_countUpEventAttendanceReply(fbb, 127, 2);
                                        })});
    platform::Sprite* option = markOf("TOP_OPTION");
    platform::Sprite* attend = markOf("ATTEND");
    ASSERT_NE(option, nullptr);
    ASSERT_NE(attend, nullptr);
    ASSERT_FALSE(option->isVisible());
    ASSERT_FALSE(attend->isVisible());

    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readAttendInfo(done); }));
    EXPECT_TRUE(option->isVisible());
    EXPECT_TRUE(attend->isVisible());

    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readNewbeeAttend(true, done); }));
    EXPECT_FALSE(option->isVisible());
    EXPECT_FALSE(attend->isVisible());
}

TEST_F(HudAttendanceMarksTest, TheEventMarkFollowsANewcomersAttendanceMarkFrameByFrame) {
    GameScene* scene = GameScene::getInstance();
    scene->setNewBee(true);
    ui->setAttendAlarm(true);
    // A step of zero seconds runs one frame without moving time on. The event mark is worked out
    // in the frame, not in setAttendAlarm, so it is read after the step.
    platform::Director::getInstance()->step(0.0f);
    EXPECT_TRUE(ui->getEventAlarm());

    ui->setAttendAlarm(false);
    platform::Director::getInstance()->step(0.0f);
    EXPECT_FALSE(ui->getEventAlarm());

    // Outside the newcomer event the attendance mark alone lights nothing.
    scene->setNewBee(false);
    ui->setAttendAlarm(true);
    platform::Director::getInstance()->step(0.0f);
    EXPECT_FALSE(ui->getEventAlarm());
}

}  // namespace
