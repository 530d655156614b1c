#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/missions/mission_fixture.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

class TownQuestResetTest : public mission_test::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1017", "common_1188", "common_611"}) texts[key] = key;
        Language::SetTextTable(0, texts);
    }
};

PriceButton* findPriceButton(platform::Node* node) {
    if (auto* found = dynamic_cast<PriceButton*>(node)) return found;
    for (platform::Node* child : node->getChildren()) {
        if (PriceButton* found = findPriceButton(child)) return found;
    }
    return nullptr;
}

// The price comes from the server as an unsigned 32-bit number: one past the int range must not
// turn negative on the yes button, and the gems are still compared with the whole price.
TEST_F(TownQuestResetTest, APriceBeyondTheIntRangeShowsClampedAndIsComparedWhole) {
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    PopupManager* popups = PopupManager::getInstance();
    tab->recvQuestResetRuby(3000000000u);
    ASSERT_TRUE(popups->isAlertPopup());
    PriceButton* price = findPriceButton(popups->getAlertLayer());
    ASSERT_NE(price, nullptr);
    ASSERT_TRUE(price->isVisible());
    EXPECT_EQ(price->getPriceLabel()->getString(), "2147483647");

    UserInfo::getInstance().setGoods(2, 2999999999u);
    popups->alertPopupCB(popups->getAlertButtonYes());
    EXPECT_EQ(alertText(), "common_1017/common_611");
    EXPECT_TRUE(sent().empty());
}

}  // namespace
