#pragma once
// The main scene's HUD against a scripted server, with the case's own language texts: the town
// screens are opened through the HUD and talk to `server`.
#include <gtest/gtest.h>

#include "net/global.h"
#include "net/web_client.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "support/popup_texts.h"
#include "toolkit/zub_label.h"
#include "scene/hud/hud_fixture.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace town_test {

class TownServerTest : public scene_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    }
    void TearDown() override {
        Language::SetTextTable(0, {});
        HudTest::TearDown();
    }

    // Until the loading cover is down and every request is answered, then one frame.
    static void awaitReply() {
        ASSERT_TRUE(support::settleMainThread());
        ASSERT_TRUE(
            support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        platform::Director::getInstance()->step(0.0f);
    }

    // A touch down and up at the centre of the node.
    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
        dispatcher->injectTouchBegan(0, at);
        dispatcher->injectTouchEnded(0, at);
    }

    // The toast shown last, or empty.
    static std::string toastText() {
        return support::firstToastTextOn(GameScene::getInstance());
    }
    // "title|text" of the alert showing, or empty.
    static std::string alertText() { return support::shownAlertText("|"); }

    support::LoopbackServer server;
};

}  // namespace town_test
