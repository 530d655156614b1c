#pragma once
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "popup_fixture.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/box_skeleton.h"
#include "support/language_texts.h"
#include "support/ui_effect_skeleton.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"

namespace toolkit_test {

// The popups of the running scene with the toasts' pictures, skeletons and texts in place, main-quest
// auto play off, and an empty equipment table.
class ToastTest : public PopupTest {
protected:
    static constexpr float kToastWidth = 600.0f;
    // The reward cell's frame picture; the reward step is trunc(100 × 0.86 + 40) = 126.
    static constexpr float kCellSize = 100.0f;

    void SetUp() override {
        PopupTest::SetUp();
        resources.writePng("res/ui/common/common_toast_popup_1.png", static_cast<int>(kToastWidth), 120);
        resources.writePng("res/ui/common/common_icon_bg_8.png", static_cast<int>(kCellSize),
                           static_cast<int>(kCellSize));
        for (const char* image :
             {"res/ui/mainquest/icon_frame.png", "res/ui/common/common_arrow_4.png",
              "res/icon/equip/equip_1.png", "res/icon/equip/equip_2.png", "res/icon/item/item_264.png",
              "res/icon/item/item_265.png", "res/icon/item/item_266.png", "res/icon/item/item_267.png",
              "res/icon/item/item_501.png", "res/icon/item/item_502.png"}) {
            resources.writePng(image, 40, 40);
        }
        resources.write("fonts/font_bm.fnt", "font");
        resources.write("res/ui/effect/box.json", testing_support::kBoxSkeleton);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        writeSkeleton("account_levelup", "quest_clear");
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1728"] = "COMMON_1728";
        texts["common_2277"] = "[%s]Parts[-] made";
        Language::SetTextTable(0, texts);
        resetQuestAuto();
        GameManager::InitAllData();
        manager()->initPopupManager(scene());
    }

    void TearDown() override {
        // The manager keeps its conversion counts across scenes; a shown conversion toast clears them.
        manager()->addPieceCnt(1, 1);
        manager()->showToastAutoConversionPopup();
        resetQuestAuto();
        PopupTest::TearDown();
        GameManager::InitAllData();
    }

    static void resetQuestAuto() {
        UserInfo::getInstance().setMainQuestAutoEnabled(false);
        UserInfo::getInstance().setPrevMainQuestAutoState(false);
    }

    // The manager's one plain layer in the scene.
    platform::Layer* toastLayer() const {
        for (platform::Node* child : scene()->getChildren()) {
            if (child->getLocalZOrder() == PopupManager::kToastZOrder)
                return dynamic_cast<platform::Layer*>(child);
        }
        return nullptr;
    }
    platform::Node* toastBackground() const { return toastLayer()->getChildByTag(100); }
    std::string toastText() const {
        return toastBackground()->getChildByTag<ZubNode::ZubLabel>(101)->getString();
    }
    platform::Node* rewardDim() const { return toastLayer()->getChildByTag(150); }
    platform::Node* rewardPanel() const { return rewardDim()->getChildByTag(151); }
    ZubNode::ZubLabel* rewardHint() const { return rewardDim()->getChildByTag<ZubNode::ZubLabel>(153); }
    platform::Node* chapterEffect() const { return rewardPanel()->getChildByName("chapter_reward_effect"); }
    platform::Node* conversionPanel() const { return toastLayer()->getChildByTag(120); }

    std::vector<CellItem*> rewardCells() const {
        std::vector<CellItem*> cells;
        for (platform::Node* child : rewardPanel()->getChildren()) {
            if (auto* cell = dynamic_cast<CellItem*>(child)) cells.push_back(cell);
        }
        return cells;
    }
    std::vector<platform::SkeletonAnimation*> rewardEffects() const {
        std::vector<platform::SkeletonAnimation*> effects;
        for (platform::Node* child : rewardPanel()->getChildren()) {
            auto* effect = dynamic_cast<platform::SkeletonAnimation*>(child);
            if (effect && child != chapterEffect()) effects.push_back(effect);
        }
        return effects;
    }
    // The name of what the effect plays on track 1, empty when nothing.
    static std::string playing(const platform::SkeletonAnimation* effect) {
        const platform::TrackEntry* entry = effect->getCurrent(1);
        return entry ? entry->getAnimationName() : std::string();
    }
    std::vector<CellItem*> shownCells() const {
        std::vector<CellItem*> shown;
        for (CellItem* cell : rewardCells()) {
            if (cell->isVisible()) shown.push_back(cell);
        }
        return shown;
    }

private:
    void writeSkeleton(const std::string& name, const std::string& animation) {
        resources.write("res/ui/effect/" + name + ".json",
                        R"({"animations": [{"name": ")" + animation + R"(", "duration": 1}]})");
    }
};

}  // namespace toolkit_test
