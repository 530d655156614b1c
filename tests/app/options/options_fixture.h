/*
 * Gives the options tests a running main scene whose pictures and texts are made up on the spot,
 * so a case can compare exact strings. Set-up writes the images, fills the text table and swaps
 * the intro factory, and only then starts the game scene. The helpers read shared state through
 * singletons: the HUD, the popup manager and the director. A case drives time itself through step
 * and can look up the current toast or the number of intro scenes made.
 */
#pragma once
#include <string>

#include "app/hook_census.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/toast_fixture.h"

namespace options_test {

// A running main scene with its HUD, the options' pictures and texts in place (each text its key
// in capitals, formats keeping their conversion), and a counted stand-in for the intro scene.
class OptionsTest : public toolkit_test::ToastTest {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"GameScene.introSceneFactory"}};
    void SetUp() override {
        // The base set-up comes first, since the image writing below relies on what the fixture
        // inherits.
        ToastTest::SetUp();
        for (const char* image :
             {"res/ui/option/option_volume_line.png", "res/ui/option/option_volume_bar.png",
              "res/ui/option/option_bgm_on.png", "res/ui/option/option_bgm_off.png",
              "res/ui/option/option_sound_on.png", "res/ui/option/option_sound_off.png",
              "res/ui/option/option_help.png", "res/ui/common/popup/common_popup_x.png",
              "res/ui/common/popup/common_popup_bg_1.png", "res/ui/common/small_popup/common_spopup_line_1.png",
              "res/ui/common/small_popup/common_spopup_line_2.png", "res/ui/review/review_popup_x.png",
              "res/ui/review/fb_like.png", "res/ui/common/common_check_bg_1.png", "res/ui/common/common_check_1.png",
              "res/ui/common/popup/common_popup_paper_1.png", "res/ui/common/popup/common_popup_bottom_1.png",
              "res/ui/common/popup/common_popup_bottom_texgbg.png", "res/ui/common/common_toast_popup_2.png"}) {
            resources.writePng(image, 40, 40);
        }
        // This path is in the square list above too; the later call gives the volume line its 400
        // by 20 shape.
        resources.writePng("res/ui/option/option_volume_line.png", 400, 20);
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 640, 400);
        resources.writePng("res/ui/review/review_popup_bg.png", 600, 400);
        resources.writePng("res/ui/review/review_popup_btn.png", 300, 100);
        // Starts from the texts already in place and overrides single keys, so other entries keep
        // their wording.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1063", "common_2538", "common_604", "common_2419", "common_994", "common_2423",
                                "common_1706", "common_605", "common_2424", "common_2280", "common_364", "common_606",
                                "common_1017", "common_2427", "common_2430", "common_1733", "common_755", "common_365",
                                "common_979", "common_3256", "common_3257", "common_3258", "common_3259", "common_3260",
                                "common_3261", "common_3262", "common_3263", "common_617", "review_popup_01",
                                "review_popup_02", "review_popup_03", "common_803", "common_1343", "common_710",
                                "common_83", "common_1051", "common_2164"}) {
            std::string upper = key;
            // The cast to unsigned char matters: toupper is undefined for a negative char value.
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            texts[key] = upper;
        }
        // The conversions stay in place so that filled-in values can be checked: "LIKE +%d" with
        // 50 reads "LIKE +50".
        texts["common_475"] = "NICK %s";
        texts["common_2421"] = "SERVER %s";
        texts["common_2426"] = "LINK WITH [%s]";
        texts["common_2428"] = "LINKED [%s]";
        texts["common_2429"] = "LINKED ALONE [%s]";
        texts["common_1004"] = "ERROR %d";
        texts["common_2709"] = "LIKE +%d";
        texts["common_158"] = "BLACK IN %d";
        texts["common_709"] = "BATTERY %d";
        Language::SetTextTable(0, texts);
        // Factory and counter are set before the scene runs, so an intro scene asked for from then
        // on is counted from zero.
        GameScene::SetIntroSceneFactory(&OptionsTest::countedIntroScene);
        introScenes() = 0;
        runGameScene();
    }

    void TearDown() override {
        GameScene::SetIntroSceneFactory(nullptr);
        ToastTest::TearDown();
    }

    // The counter is a function-local static handed out by reference. It outlives a single case,
    // which is why SetUp resets it.
    static int& introScenes() {
        static int made = 0;
        return made;
    }
    // As the real intro does, it takes the system popups over.
    static platform::Scene* countedIntroScene() {
        ++introScenes();
        platform::Scene* intro = platform::Scene::create();
        PopupManager::getInstance()->initPopupManager(intro);
        return intro;
    }

    // The HUD of the main scene made for the test.
    static GameSceneUI* hud() { return GameSceneUI::getInstance(); }

    // The text of the toast shown in the system popups' scene; empty when none.
    static std::string runningToast() {
        // Looks among the direct children of the popup scene for one at the toast's z-order, then
        // for its background under tag 100 and the label under tag 101. A hidden toast or
        // background is passed over, so a faded toast left in the tree doesn't count as shown.
        platform::Node* running = PopupManager::getInstance()->getCurrentScene();
        if (running == nullptr) return {};
        for (platform::Node* child : running->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(100);
            if (background == nullptr || !background->isVisible() || !child->isVisible()) continue;
            if (auto* label = background->getChildByTag<ZubNode::ZubLabel>(101)) return label->getString();
        }
        return {};
    }

    // Advances the director by the given time in one go; longer spans that need frame-by-frame
    // updates have to call it repeatedly.
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }
};

}  // namespace options_test
