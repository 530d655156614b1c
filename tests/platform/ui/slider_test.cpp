/*
 * Checks a slider's value limits and its answer to a dragging finger, using small images written
 * for each test. The listener sorts what it hears into two lists, value changes in `heard` and
 * ball events in `touchEvents`, so each order can be checked by itself.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/sprite.h"
#include "support/resource_dir.h"
#include "ui_test_fixture.h"

namespace {

class SliderTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The images must exist before the slider is created from their names.
        resources.writePng("bar.png", 200, 20);
        resources.writePng("ball.png", 20, 20);
        slider = platform::Slider::create("bar.png", "ball.png", "bar.png");
        ASSERT_NE(slider, nullptr);
        slider->setPosition(200, 100);
        scene()->addChild(slider);
        slider->addEventListener([this](platform::Slider* from, platform::Slider::EventType type) {
            if (type == platform::Slider::EventType::ON_PERCENTAGE_CHANGED) {
                heard.push_back(from->getPercent());
            } else {
                touchEvents.push_back(type);
            }
        });
    }
    // A point on the bar at that share of its width.
    static platform::Vec2 at(float share) { return {100 + 200 * share, 100}; }

    testing_support::ResourceDir resources;
    platform::Slider* slider = nullptr;
    std::vector<int> heard;
    std::vector<platform::Slider::EventType> touchEvents;
};

TEST_F(SliderTest, TheValueStaysBetweenZeroAndTheAllowedMaximum) {
    struct Case {
        int max, allowed, set, expected;
    };
    // One slider serves all cases, so each sets both maxima before the value. In the case with 100
    // and 2, the allowed maximum cuts 5 down to 2; a maximum of 0 leaves only 0.
    for (const Case& c : {Case{100, 100, 50, 50}, Case{100, 100, 120, 100}, Case{100, 100, -3, 0},
                          Case{150, 150, 150, 150}, Case{100, 2, 5, 2}, Case{0, 0, 1, 0}}) {
        slider->setMaxPercent(c.max);
        slider->setMaximumAllowedPercent(c.allowed);
        slider->setPercent(c.set);
        EXPECT_EQ(slider->getPercent(), c.expected) << c.max << " " << c.allowed << " " << c.set;
    }
    // Setting in code is not a change the listener hears.
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, ADragMovesTheValueUnderTheFingerAndTellsEachChange) {
    slider->setMaxPercent(10);
    slider->setMaximumAllowedPercent(6);
    // At 0.2 of the bar with a maximum of 10 the value is 2, and the repeated point adds no
    // report. At 0.9 it would be 9, but the allowed maximum holds it at 6.
    down(at(0.2f));
    move(at(0.2f));
    move(at(0.9f));
    up(at(0.9f));
    EXPECT_EQ(heard, (std::vector<int>{2, 6}));
    EXPECT_EQ(touchEvents, (std::vector<platform::Slider::EventType>{platform::Slider::EventType::ON_SLIDEBALL_DOWN,
                                                                      platform::Slider::EventType::ON_SLIDEBALL_UP}));
    // The ball stands at the limited value, 0.6 of the width, and not under the finger.
    EXPECT_FLOAT_EQ(slider->getSlidBallRenderer()->getPositionX(), 200 * 0.6f);
    // A touch off the bar is not the slider's.
    down({100, 300});
    up({100, 300});
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
