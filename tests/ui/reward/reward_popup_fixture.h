#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "support/popup_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace reward_test {

// The main scene with its HUD and the reward popup's pictures; texts are their keys in capitals.
class RewardListTest : public cell_test::CellTest {
protected:
    static constexpr float kRowLineWidth = 500.0f;

    void SetUp() override {
        CellTest::SetUp();
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 660, 930);
        resources.writePng("res/ui/common/small_popup/common_spopup_line_1.png", 540, 4);
        resources.writePng("res/ui/common/small_popup/common_spopup_line_2.png",
                           static_cast<int>(kRowLineWidth), 4);
        resources.writePng("res/ui/common/popup/common_popup_x.png", 60, 60);
        Language::SetTextTable(0, {{"common_1733", "COMMON_1733"},
                                   {"common_1518", "COMMON_1518"},
                                   {"common_430", "COMMON_430"},
                                   {"common_434", "COMMON_434"},
                                   {"common_1065", "COMMON_1065"},
                                   {"common_611", "COMMON_611"},
                                   {"common_393", "COMMON_393"},
                                   {"common_942", "COMMON_942"},
                                   {"common_391", "COMMON_391"},
                                   {"common_574", "COMMON_574"}});
        popup = RewardPopup::shared();
        ASSERT_NE(popup, nullptr);
    }

    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }

    // The text of the toast shown last, or empty when none shows.
    static std::string toastText() {
        return support::firstToastTextOn(GameScene::getInstance());
    }

    void showCollected() {
        popup->showPopup("Title", "Text", RewardPopup::TYPE_COLLECT, platform::Color3B(1, 2, 3));
    }

    RewardPopup* popup = nullptr;
};

}  // namespace reward_test
