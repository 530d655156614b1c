// The sweep confirmation added to the HUD as the pet dungeon popups add it: the amounts, the one or
// two frames of its layouts, and its buttons running their callbacks before it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/dungeons/clear_guide_popup.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"

namespace {

// Tests that need the popup create it through `added` and drive it by tapping its buttons, so
// `create`, the HUD's list and the removal run together as one path. State from one popup does not
// carry into the next, because `added` makes a new instance on each call.
class ClearGuidePopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // The texts are registered under their keys, and the tests expect a label to show its key.
        // A wrong key in a label therefore fails by name.
        addTexts({"common_1733", "common_1507", "common_2454", "common_2696"});
        writePictures({"res/ui/common/small_popup/common_spopup_bg_1.png", "res/ui/common/common_icon_bg_8.png",
                       "res/ui/common/common_btn_1.png", "res/ui/pet/p_101_egg.png", "res/icon/item/item_405.png"});
    }

    // The popup added and shown; the HUD's list holds it.
    ClearGuidePopup* added(ClearGuidePopup::REWARD_TYPE layout, int left, int right, ClearGuidePopup::Callback yes = {},
                           ClearGuidePopup::Callback no = {}) {
        // The title, message and pictures are fixed. What varies is the layout, the two amounts
        // and the callbacks, where an empty callback stands for a button that only closes.
        ClearGuidePopup* popup = ClearGuidePopup::create(Language::Lang("common_2454"), Language::Lang("common_2696"),
                                                         layout, "res/ui/pet/p_101_egg.png", left, "p101_1s.png", right,
                                                         std::move(yes), std::move(no));
        // The failure is recorded here, and the null goes back to the caller, whose own ASSERT
        // stops the test. ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }

    // The list stores non-const pointers, so the const is cast away for the lookup; the popup is
    // not changed.
    static bool listed(const ClearGuidePopup* popup) {
        return GameSceneUI::getInstance()->popupList.contains(const_cast<ClearGuidePopup*>(popup));
    }
};

TEST_F(ClearGuidePopupTest, AmountsShowCutToOneDecimalOfThousandsOrMillions) {
    // The amounts are cut, not rounded: 1999 is 1.999 thousands and shows "1.9K", where rounding
    // would give "2.0K". Below 1000 the number stands plain, including 0, and 2500000 takes the
    // million suffix.
    const struct {
        int amount;
        const char* shown;
    } cases[] = {{999, "999"}, {1234, "1.2K"}, {12345, "12.3K"}, {1999, "1.9K"}, {2500000, "2.5M"}, {0, "0"}};
    for (const auto& c : cases) {
        for (ClearGuidePopup::REWARD_TYPE layout : {ClearGuidePopup::REWARD_PET, ClearGuidePopup::REWARD_ITEM}) {
            ClearGuidePopup* popup = added(layout, c.amount, c.amount);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getLeftAmount()->getString(), c.shown) << c.amount << " layout " << layout;
            EXPECT_EQ(popup->getRightAmount()->getString(), c.shown) << c.amount << " layout " << layout;
            // Each popup is removed before the next is added, so the twelve passes do not pile up
            // in the HUD's list.
            popup->removePopup();
        }
    }
}

TEST_F(ClearGuidePopupTest, ThePetLayoutFramesOnlyTheLeftIconAndTheItemLayoutBoth) {
    ClearGuidePopup* pet = added(ClearGuidePopup::REWARD_PET, 12345, 7);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->isVisible());
    EXPECT_EQ(pet->getTitleLabel()->getString(), "common_2454");
    EXPECT_EQ(pet->getMessageLabel()->getString(), "common_2696");
    ASSERT_NE(pet->getLeftFrame(), nullptr);
    EXPECT_EQ(pet->getRightFrame(), nullptr);
    // The left icon stands in its frame; the right one hangs from the frames' top at 0.6 of the width.
    EXPECT_TRUE(pet->getLeftFrame()->getBoundingBox().containsPoint(pet->getLeftIcon()->getPosition()));
    // The popup is 658 wide, so the right icon's x is 394.8 and the left frame's is 263.2. Without
    // a frame of its own the right icon takes the left frame's y.
    EXPECT_FLOAT_EQ(pet->getRightIcon()->getPositionX(), 0.6f * 658.0f);
    EXPECT_FLOAT_EQ(pet->getRightIcon()->getPositionY(), pet->getLeftFrame()->getPositionY());
    EXPECT_FLOAT_EQ(pet->getLeftFrame()->getPositionX(), 0.4f * 658.0f);
    EXPECT_EQ(pet->getLeftAmount()->getString(), "12.3K");
    EXPECT_EQ(pet->getRightAmount()->getString(), "7");
    pet->removePopup();

    ClearGuidePopup* item = added(ClearGuidePopup::REWARD_ITEM, 1, 2);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getRightFrame(), nullptr);
    EXPECT_FLOAT_EQ(item->getRightFrame()->getPositionX(), 0.6f * 658.0f);
    EXPECT_TRUE(item->getRightFrame()->getBoundingBox().containsPoint(item->getRightIcon()->getPosition()));
    // Each amount sits on its frame's bottom-right corner.
    const platform::Rect frame = item->getRightFrame()->getBoundingBox();
    // The corner is taken from the frame's bounding box and moved 6 inwards and 4 up, so the
    // expectation follows the frame if its picture changes size.
    EXPECT_FLOAT_EQ(item->getRightAmount()->getPositionX(), frame.getMaxX() - 6.0f);
    EXPECT_FLOAT_EQ(item->getRightAmount()->getPositionY(), frame.getMinY() + 4.0f);
    item->removePopup();
}

TEST_F(ClearGuidePopupTest, YesRunsItsCallbackWhileListedThenTheConfirmationLeaves) {
    // One entry is pushed per call, so comparing with `{true}` proves two things at once: the
    // callback ran exactly once, and the popup was still in the list then.
    std::vector<bool> listedAtYes;
    // Declared ahead of the assignment because the callback captures it by reference. The callback
    // is built before the popup exists and reads the pointer only when the button is tapped.
    ClearGuidePopup* popup = nullptr;
    popup = added(ClearGuidePopup::REWARD_PET, 1, 1, [&] { listedAtYes.push_back(listed(popup)); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getYesButton()->getTag(), 1);
    EXPECT_EQ(popup->getNoButton()->getTag(), 2);
    EXPECT_GT(popup->getYesButton()->getPositionX(), popup->getNoButton()->getPositionX());
    EXPECT_EQ(popup->getYesButton()->label->getString(), "common_1733");
    EXPECT_EQ(popup->getNoButton()->label->getString(), "common_1507");
    // This reference keeps the popup alive after the tap takes it out of the list and off its
    // parent. Without it the checks below could read a destroyed object.
    const platform::RefPtr<ClearGuidePopup> held(popup);
    tapNode(popup->getYesButton());
    EXPECT_EQ(listedAtYes, std::vector<bool>{true});
    EXPECT_FALSE(listed(popup));
    EXPECT_EQ(popup->getParent(), nullptr);
}

// With both callbacks given, the tapped button runs its own alone, while still listed.
TEST_F(ClearGuidePopupTest, EachButtonRunsOnlyItsOwnCallbackBeforeTheConfirmationLeaves) {
    // A new popup and an empty record for each button, since the first tap already closes its
    // popup.
    for (bool yes : {true, false}) {
        std::vector<std::string> runs;
        ClearGuidePopup* popup = nullptr;
        popup = added(
            ClearGuidePopup::REWARD_ITEM, 1, 1, [&] { runs.push_back(listed(popup) ? "yes listed" : "yes gone"); },
            [&] { runs.push_back(listed(popup) ? "no listed" : "no gone"); });
        ASSERT_NE(popup, nullptr);
        const platform::RefPtr<ClearGuidePopup> held(popup);
        tapNode(yes ? popup->getYesButton() : popup->getNoButton());
        // Equality with a one-element list also rules out the other button's callback and a second
        // run of the same one.
        EXPECT_EQ(runs, std::vector<std::string>{yes ? "yes listed" : "no listed"});
        EXPECT_FALSE(listed(popup)) << yes;
    }
}

TEST_F(ClearGuidePopupTest, NoWithoutACallbackOnlyClosesAndNeitherButtonPlaysASound) {
    // The No callback is left at its empty default, so the No pass covers a tap with nothing to
    // call. The Yes pass shows that the missing callback does not disturb the given one.
    for (bool yes : {false, true}) {
        int yesRuns = 0;
        ClearGuidePopup* popup = added(ClearGuidePopup::REWARD_ITEM, 1, 1, [&] { ++yesRuns; });
        ASSERT_NE(popup, nullptr);
        const platform::RefPtr<ClearGuidePopup> held(popup);
        // The cache is emptied right before the tap, so a cached button sound afterwards could
        // only have come from this tap and not from an earlier test.
        platform::AudioEngine::getInstance().uncacheAll();
        tapNode(yes ? popup->getYesButton() : popup->getNoButton());
        step(0.0f);
        EXPECT_FALSE(platform::AudioEngine::getInstance().isCached("sound/ui/ui_button.mp3")) << yes;
        EXPECT_EQ(yesRuns, yes ? 1 : 0);
        EXPECT_FALSE(listed(popup));
    }
}

}  // namespace
