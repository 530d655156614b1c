/*
 * Steps frames by hand to check a label's three text animations: counting to a number, revealing a
 * text by bytes and typing it unit by unit. Starting one replaces whichever is running; it then
 * ends by itself or through stopString(), which jumps to the final text. Both endings call
 * onFinish, which the fixture counts in finished_. Frames are a sixtieth of a second unless a test
 * passes its own step, and the expected texts follow from that.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/color.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"
#include "zub_label_fixture.h"

namespace {

using support::stepFor;
using support::stepFrames;
using ZubNode::ZubLabel;

class ZubLabelAnimationTest : public label_test::LabelTest {
protected:
    ZubLabel* counting(const std::string& shown) {
        ZubLabel* label = ttf(shown);
        label->onFinish = [this] { ++finished_; };
        return label;
    }
    int finished_ = 0;
};

TEST_F(ZubLabelAnimationTest, CountingEndsExactlyOnTheTarget) {
    ZubLabel* label = counting("120");
    label->setString(100.0, 1.0f, 0, 0);
    stepFrames(30);
    // Half of the second has passed: 120 + (100 - 120) * 0.5 = 110.
    EXPECT_EQ(label->getString(), "110");
    stepFor(0.5f);
    // One frame beyond the full second keeps rounding in the summed steps from leaving the count
    // just short of its end.
    stepFrames(1);
    EXPECT_EQ(label->getString(), "100");
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(label->isUpdateScheduled());
    // With nothing running, stopString() returns false and does not finish a second time.
    EXPECT_FALSE(label->stopString());
    EXPECT_EQ(finished_, 1);
}

TEST_F(ZubLabelAnimationTest, CountingStartsFromTheNumberTheTextBeginsWith) {
    struct Case {
        const char* shown;
        const char* half;  // of the way to 10
    };
    // A text with no leading number starts from 0, so half is 5. "Info" and "nan" belong here
    // although C number parsing would read infinity and not-a-number from them. " -6 pts" gives
    // (-6 + 10) / 2 = 2 and "4.0e1" gives (40 + 10) / 2 = 25.
    for (const Case& c : {Case{"abc", "5"}, Case{"Info", "5"}, Case{"nan", "5"}, Case{" -6 pts", "2"},
                          Case{"4.0e1", "25"}, Case{"", "5"}}) {
        ZubLabel* label = counting(c.shown);
        label->setString(10.0, 1.0f, 0, 0);
        stepFrames(30);
        EXPECT_EQ(label->getString(), c.half) << c.shown;
    }
}

TEST_F(ZubLabelAnimationTest, DecimalsChooseTheFormat) {
    struct Case {
        int decimals;
        const char* shown;
    };
    // Counts from 0 to 3 give that many decimals; values outside that range, negative ones
    // included, share one format.
    for (const Case& c : {Case{0, "1"}, Case{1, "1.2"}, Case{2, "1.23"}, Case{3, "1.235"}, Case{4, "1.2346"},
                          Case{7, "1.2346"}, Case{-1, "1.2346"}}) {
        ZubLabel* label = counting("0");
        label->setString(1.23456, 1.0f, 0, c.decimals);
        EXPECT_TRUE(label->stopString());
        EXPECT_EQ(label->getString(), c.shown) << c.decimals;
    }
}

TEST_F(ZubLabelAnimationTest, EaseTypesBendTheCurveByTheDuration) {
    struct Case {
        ZubLabel::EaseType ease;
        const char* shownAtOneSecond;  // of 2 s, from 0 to 100
    };
    // The duration of 2 s shapes the results: half way, type 1 shows 0.5 squared, 25, and types 2
    // and 5 show the square root of 0.5, about 71. At a duration of 1 s such powers would not
    // differ from type 0.
    for (const Case& c : {Case{0, "50"}, Case{1, "25"}, Case{2, "71"}, Case{5, "71"}}) {
        ZubLabel* label = counting("0");
        label->setString(100.0, 2.0f, c.ease, 0);
        stepFor(1.0f);
        EXPECT_EQ(label->getString(), c.shownAtOneSecond) << c.ease;
    }
}

TEST_F(ZubLabelAnimationTest, AZeroDurationShowsTheTargetOnTheFirstFrame) {
    ZubLabel* label = counting("3");
    label->setString(100.0, 0.0f, 2, 1);
    // The step is 0 s too, so elapsed time over duration would be 0 / 0; the target must still
    // appear.
    stepFrames(1, 0.0f);
    EXPECT_EQ(label->getString(), "100.0");
    EXPECT_EQ(finished_, 1);
}

TEST_F(ZubLabelAnimationTest, RevealingShowsWholeCharactersByBytes) {
    // Six bytes over 12 frames: half a byte per frame.
    ZubLabel* label = counting("old");
    label->setString(std::string("h\xC3\xA9llo"), 0.2f, 0);
    EXPECT_EQ(label->getString(), "");
    // Three frames make 1.5 bytes, five make 2.5 and seven make 3.5. The second character fills
    // bytes 2 and 3, so it first appears at seven.
    stepFrames(3);
    EXPECT_EQ(label->getString(), "h");
    stepFrames(2);
    EXPECT_EQ(label->getString(), "h");  // two bytes would cut the second character
    stepFrames(2);
    EXPECT_EQ(label->getString(), "h\xC3\xA9");
    stepFrames(6);
    EXPECT_EQ(label->getString(), "h\xC3\xA9llo");
    EXPECT_EQ(finished_, 1);
}

TEST_F(ZubLabelAnimationTest, TheTypewriterTypesAtMostOneUnitPerFrame) {
    ZubLabel* label = counting("old");
    // The literal is split because a c straight after \x80 would be read as another digit of the
    // escape. The text has five UTF-16 units, two of them for the emoji, hence five frames.
    label->setString2(
        "ab\xF0\x9F\x98\x80"
        "c",
        0.001f, 0);
    EXPECT_EQ(label->getString(), "");
    stepFrames(1);
    EXPECT_EQ(label->getString(), "a");
    stepFrames(1, 1.0f);  // a long frame still types one unit
    EXPECT_EQ(label->getString(), "ab");
    stepFrames(1);
    EXPECT_EQ(label->getString(), "ab");  // half of the emoji's surrogate pair is not shown
    stepFrames(1);
    EXPECT_EQ(label->getString(), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(finished_, 0);
    stepFrames(1);
    EXPECT_EQ(label->getString(),
              "ab\xF0\x9F\x98\x80"
              "c");
    EXPECT_EQ(finished_, 1);
}

TEST_F(ZubLabelAnimationTest, TheTypewriterWaitsItsInterval) {
    ZubLabel* label = counting("");
    label->setString2("abc", 0.09f, 0);
    // Five frames last about 0.083 s, short of 0.09; the sixth reaches 0.1.
    stepFrames(5);
    EXPECT_EQ(label->getString(), "");
    stepFrames(1);
    EXPECT_EQ(label->getString(), "a");
    EXPECT_TRUE(label->stopString());
    EXPECT_EQ(label->getString(), "abc");
    EXPECT_EQ(finished_, 1);
}

TEST_F(ZubLabelAnimationTest, TypedMarkupBecomesAColourWhenItsTagCloses) {
    ZubLabel* label = counting("");
    label->setBBCode(true);
    label->setString2("[ff0000]ab", 0.001f, 0);
    // The tag is typed like ordinary text and stays visible until its eighth character, the
    // closing bracket, removes it.
    stepFrames(7);
    EXPECT_EQ(label->getString(), "[ff0000");
    stepFrames(1);
    EXPECT_EQ(label->getString(), "");
    stepFrames(1);
    EXPECT_EQ(label->getString(), "a");
    EXPECT_EQ(letterColor(label, 0), platform::Color3B::RED);
}

TEST_F(ZubLabelAnimationTest, ANewAnimationReplacesTheRunningOneWithoutFinishingIt) {
    ZubLabel* label = counting("0");
    label->setString(50.0, 1.0f, 0, 0);
    stepFrames(10);
    label->setString2("xy", 0.001f, 0);
    EXPECT_EQ(finished_, 0);
    stepFrames(2);
    EXPECT_EQ(label->getString(), "xy");
    // The total is 1: the typewriter finished, the replaced count did not.
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(label->stopString());
}

TEST_F(ZubLabelAnimationTest, OnFinishMayRemoveTheLabel) {
    ZubLabel* label = counting("0");
    // The label leaves the scene from inside its own update, which may destroy it, so the check
    // below asks the scene and not the label. The count ends after about 6 frames; the rest run
    // without it.
    label->onFinish = [label] { label->removeFromParent(); };
    label->setString(5.0, 0.1f, 0, 0);
    stepFrames(10);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
