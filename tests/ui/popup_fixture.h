#pragma once
#include <functional>
#include <string>
#include <vector>

#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "support/office_tutorial_start.h"
#include "support/resource_dir.h"
#include "support/scene_start_reads.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/touch_fixture.h"
#include "ui/popup_manager.h"

namespace toolkit_test {

// A running scene (with a backstop for touches) and the popups' images, font and texts in place, a
// fresh key-value store and a fresh audio engine. Each text is its key in capitals, so a label
// shows which key it came from.
class PopupTest : public TouchTest {
protected:
    static constexpr float kPanelWidth = 670.0f;
    static constexpr float kPanelHeight = 380.0f;

    void SetUp() override {
        TouchTest::SetUp();
        placeBefore = support::holdPlace();
        // A fresh client: requests an earlier case left unanswered would hold up this one's start.
        Global::Close();
        for (const char* image :
             {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
              "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_price_1.png",
              "res/ui/common/common_btn_price_2.png", "res/ui/common/common_btn_price_off.png",
              "res/ui/common/common_alarm.png", "res/icon/goods/gold.png", "res/icon/goods/crystal.png",
              "zub/loading.png"}) {
            resources.writePng(image, 40, 40);
        }
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_1.png", static_cast<int>(kPanelWidth),
                           static_cast<int>(kPanelHeight));
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        Language::SetTextTable(0, {{"common_1733", "COMMON_1733"},
                                   {"common_1507", "COMMON_1507"},
                                   {"common_959", "COMMON_959"},
                                   {"common_1050", "COMMON_1050"},
                                   {"common_356", "COMMON_356"},
                                   {"common_354", "COMMON_354"}});
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        SoundManager::SetAutoPreload(true);
        SoundManager::SetSoundEffectVol(1.0f);
    }

    void TearDown() override {
        // Cases move the player about the field; the next finds it where this one did.
        support::putPlaceBack(placeBefore);
        support::removeOfficeTutorialStart();
        PopupManager::getInstance()->deletePopupManager();
        // The case's requests go with it: a reply still on its way when the platform's queue is
        // emptied would leave its request unanswered for good, and the next case's start waiting on it.
        Global::Close();
        TouchTest::TearDown();
        Language::SetTextTable(0, {});
        SoundManager::SetAutoPreload(false);
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
    }

    // With auto-preload on, the first play of a file loads it, so a loaded file was asked for.
    static bool soundRequested(const std::string& path) {
        platform::Director::getInstance()->step(0.0f);
        return platform::AudioEngine::getInstance().isCached(path);
    }

    // The manager's layers in the order it builds them.
    enum Layer { ALERT = 0, SELECT_SERVER = 1, SELECT_LANGUAGE = 2, LOADING = 3, ERROR = 4, EXIT = 5 };
    static std::vector<PLayerColor*> systemLayers(const platform::Node* scene) {
        std::vector<PLayerColor*> layers;
        for (platform::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<PLayerColor*>(child)) layers.push_back(layer);
        }
        return layers;
    }

    static PopupManager* manager() { return PopupManager::getInstance(); }

    // A listener under everything of `parent` that counts the touches nothing in front swallowed.
    static void addTouchBackstop(platform::Node* parent, int& touches) {
        auto* backstop = platform::Node::create();
        parent->addChild(backstop, -1);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&touches](platform::Touch*, platform::Event*) {
            ++touches;
            return true;
        };
        platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                        backstop);
    }

    // Replaces the running scene with a new main scene, entered and ready. The scene's start-up
    // reads, and the toast their answers may raise, are over (or given up) before a test sends its
    // own; `forget` drops what the test's transport or server recorded of them.
    static GameScene* runGameScene(const std::function<void()>& forget = {}) {
        support::addOfficeTutorialStart();
        const support::HeldPlace place = support::holdPlace();
        GameScene* scene = runGameSceneWithTutorials(forget);
        support::putOfficeTutorialAside(place);
        return scene;
    }
    // The same with the tutorial table as the test left it.
    static GameScene* runGameSceneWithTutorials(const std::function<void()>& forget = {}) {
        auto* director = platform::Director::getInstance();
        director->replaceScene(GameScene::createScene());
        director->step(0.0f);
        support::settleSceneStartReads(forget);
        // A toast the start reads raised goes with its pending hide: left to run, that hide would
        // take down a reward toast of the case's own and the touch that closes it.
        PopupManager::getInstance()->initToastPopupAction();
        PopupManager::getInstance()->hideToastPopup();
        return GameScene::getInstance();
    }

    testing_support::WritableDir writable;
    testing_support::ResourceDir resources;

private:
    support::HeldPlace placeBefore;
};

}  // namespace toolkit_test
