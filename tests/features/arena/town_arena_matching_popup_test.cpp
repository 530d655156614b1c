// The matching wait: its opener's callback runs once when the wait ends, and never after a cancel.
#include <gtest/gtest.h>

#include "features/arena/town_arena_fixture.h"
#include "features/arena/town_arena_matching_popup.h"

namespace arena_hub_test {
namespace {

class TownArenaMatchingPopupTest : public TownArenaTest {
protected:
    void TearDown() override {
        if (PopupBase* wait = hud->getPopup(TownArenaMatchingPopup::kName)) wait->hidePopup();
        TownArenaTest::TearDown();
    }
    // A wait on the HUD as its openers add it, counting its callback's runs.
    TownArenaMatchingPopup* openWait() {
        TownArenaMatchingPopup* wait = TownArenaMatchingPopup::create();
        if (wait == nullptr) return nullptr;
        wait->setEventCallback([this] { ++runs; });
        hud->addPopup(wait, true);
        return wait;
    }

    int runs = 0;
};

TEST_F(TownArenaMatchingPopupTest, TheWaitRunsTheCallbackOnceUnlessCancelledFirst) {
    const struct {
        const char* name;
        float cancelAt;  // below 0: never pressed
        int runs;
    } cases[] = {
        {"left to end", -1.0f, 1},
        {"cancelled at 0.5 s", 0.5f, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        runs = 0;
        TownArenaMatchingPopup* wait = openWait();
        ASSERT_NE(wait, nullptr);
        ASSERT_TRUE(wait->isVisible());
        if (one.cancelAt >= 0.0f) {
            stepSeconds(one.cancelAt);
            platform::Node* box = wait->getChildByName("matchingBox");
            ASSERT_NE(box, nullptr);
            auto* cancel = dynamic_cast<ZubNode::ZubButtonItem*>(box->getChildByName("cancel"));
            ASSERT_NE(cancel, nullptr);
            cancel->runClickListener();
            EXPECT_EQ(hud->getPopup(TownArenaMatchingPopup::kName), nullptr) << "the cancel closes the wait";
        }
        // Past the longest wait.
        stepSeconds(2.5f);
        EXPECT_EQ(runs, one.runs);
        EXPECT_EQ(hud->getPopup(TownArenaMatchingPopup::kName), nullptr);
    }
}

}  // namespace
}  // namespace arena_hub_test
