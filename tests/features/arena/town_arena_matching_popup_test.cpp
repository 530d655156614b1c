// The matching wait: its opener's callback runs once when the wait ends, and never after a cancel.
#include <gtest/gtest.h>

#include <random>

#include "features/arena/town_arena_fixture.h"
#include "features/arena/town_arena_matching_popup.h"
#include "platform/core/random.h"
#include "support/sound_probe.h"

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
            EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [cancel] { cancel->runClickListener(); }));
            EXPECT_EQ(hud->getPopup(TownArenaMatchingPopup::kName), nullptr) << "the cancel closes the wait";
        }
        // Past the longest wait.
        stepSeconds(2.5f);
        EXPECT_EQ(runs, one.runs);
        EXPECT_EQ(hud->getPopup(TownArenaMatchingPopup::kName), nullptr);
    }
}

// The wait is 1 s plus (first + second * 2^32) / 2^64 of the shared engine's next two draws.
TEST_F(TownArenaMatchingPopupTest, TheWaitIsOneSecondPlusAFractionOfTwoDrawsOfTheSharedEngine) {
    for (const unsigned seed : {7u, 20240u}) {
        SCOPED_TRACE(seed);
        platform::Random::seedEngine(seed);
        std::mt19937 copy = platform::Random::engine();
        const double first = static_cast<double>(copy());
        const double second = static_cast<double>(copy());
        const double expected = 1.0 + (first + second * 4294967296.0) / 18446744073709551616.0;
        TownArenaMatchingPopup* wait = openWait();
        ASSERT_NE(wait, nullptr);
        EXPECT_FLOAT_EQ(wait->getWait(), static_cast<float>(expected));
        wait->hidePopup();
    }
}

}  // namespace
}  // namespace arena_hub_test
