#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/intro_scene.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "state/user_info.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace intro_test {

// A running intro scene built as its start builds it, with the font, the title skeleton and the
// texts in place (each text is its key in capitals). A table pass counts as running, so the
// intro's own start of one changes nothing.
class IntroTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        resources.writePng("res/ui/title/title_logo_en.png", 300, 120);
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 670, 400);
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_4.png", 670, 400);
        for (const char* image : {"res/ui/common/common_check_bg_1.png", "res/ui/common/common_check_1.png",
                                  "res/ui/common/common_btn_map.png", "res/ui/common/common_btn_1.png",
                                  "res/ui/common/common_btn_1_off.png", "res/ui/common/popup/common_popup_x.png",
                                  "res/ui/title/old.png", "res/ui/common/common_btn_2.png"}) {
            resources.writePng(image, 40, 40);
        }
        Language::TextTable texts;
        for (const char* key : {"common_1163", "common_1164", "common_11", "common_3309", "common_3310", "common_3311",
                                "common_3312", "common_3313", "common_1165", "common_338", "common_1733",
                                "common_1728", "common_550", "common_551"}) {
            std::string upper = key;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            texts[key] = upper;
        }
        texts["common_83"] = "Server: %s";
        Language::SetTextTable(0, texts);
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        SoundManager::SetAutoPreload(true);
        SoundManager::SetSoundEffectVol(1.0f);
        GameManager::getInstance().SetDataLoadingProgress(true);
    }

    void TearDown() override {
        GameManager::getInstance().SetDataLoadingProgress(false);
        PopupManager::getInstance()->deletePopupManager();
        UserInfo::getInstance().setRestart(false);
        Language::SetTextTable(0, {});
        Language::SetLanguage(0);
        SoundManager::SetAutoPreload(false);
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        Global::Close();
        PlatformTest::TearDown();
    }

    // The device language and the developer switch as the intro is built.
    static IntroScene* runIntro(platform::LanguageType device = platform::LanguageType::ENGLISH,
                                bool developer = false) {
        platform::Application::getInstance()->setCurrentLanguage(device);
        auto* director = platform::Director::getInstance();
        director->setDisplayStats(developer);
        director->replaceScene(IntroScene::createScene());
        frame();
        IntroScene* intro = IntroScene::getInstance();
        if (intro) intro->initIntro();
        return intro;
    }

    static void frame(float seconds = 0.0f) { platform::Director::getInstance()->step(seconds); }

    // A touch down and up on the centre of the node.
    void tapOn(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
        frame();
    }

    // With auto-preload on, the first play of a file loads it, so a loaded file was asked for.
    static bool soundRequested(const std::string& path) {
        frame();
        return platform::AudioEngine::getInstance().isCached(path);
    }

    static std::vector<std::string> openedPages() { return platform::Application::getInstance()->getOpenedUrls(); }

    testing_support::WritableDir writable;
    testing_support::ResourceDir resources;
};

}  // namespace intro_test
