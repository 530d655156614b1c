#include <gtest/gtest.h>

#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "scene/main_scene_fixture.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using scene_test::MainSceneTest;

// The chat bar and the button at its side open the chat only while the setting switches it on.
TEST_F(MainSceneTest, TheChatButtonsOpenTheChatOnlyWhileTheSettingAllowsIt) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->chatBar, nullptr);
    auto* chat = dynamic_cast<PopupBase*>(ui->getPrebuilt("ChattingPopup"));
    ASSERT_NE(chat, nullptr);
    std::vector<ZubNode::ZubSpriteButton*> buttons{ui->chatBar};
    for (platform::Node* child : ui->chatBar->getChildren()) {
        if (auto* side = dynamic_cast<ZubNode::ZubSpriteButton*>(child)) buttons.push_back(side);
    }
    ASSERT_EQ(buttons.size(), 2u);
    const float saved = GameManager::GetSettingValue(E_SETTING::CHATTING_ENABLE);

    struct Case {
        float setting;
        bool opens;
    };
    for (const Case c : {Case{0.0f, false}, Case{1.0f, true}}) {
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", button " << b);
            chat->setVisible(false);
            GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, c.setting);
            // The side button sits over the bar's right end; the bar is tapped at its left quarter.
            const platform::Rect box = buttons[b]->getBoundingBox();
            const float x = b == 0 ? box.getMinX() + box.size.width / 4.0f : box.getMidX();
            tap(buttons[b]->getParent()->convertToWorldSpace(platform::Vec2(x, box.getMidY())));
            EXPECT_EQ(chat->isVisible(), c.opens);
        }
    }
    chat->setVisible(false);
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, saved);
}

}  // namespace
