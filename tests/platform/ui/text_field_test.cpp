/*
 * Checks a text field's keyboard input, length limit and measured size. Input counts between
 * attaching to and detaching from the keyboard, and the listener set up by the fixture records the
 * resulting events in order.
 */
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_test_fixture.h"

namespace {

using platform::TextField;
using EventType = TextField::EventType;

class TextFieldTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field_ = TextField::create("name", "fonts/main.ttf", 26);
        field_->addEventListener([this](platform::Ref* sender, EventType type) {
            EXPECT_EQ(sender, field_);
            events_.push_back(type);
        });
        scene()->addChild(field_);
    }

    TextField* field_ = nullptr;
    std::vector<EventType> events_;
};

// The text before attaching and after detaching is dropped without an event, and the second attach
// is silent too. What remains is "bc" less its last character.
TEST_F(TextFieldTest, KeysReachTheFieldOnlyWhileAttached) {
    field_->insertText("a");
    field_->attachWithIME();
    field_->attachWithIME();
    field_->insertText("bc");
    field_->deleteBackward();
    field_->detachWithIME();
    field_->insertText("d");
    EXPECT_EQ(field_->getString(), "b");
    EXPECT_EQ(events_, (std::vector<EventType>{EventType::ATTACH_WITH_IME, EventType::INSERT_TEXT,
                                               EventType::DELETE_BACKWARD, EventType::DETACH_WITH_IME}));
}

TEST_F(TextFieldTest, MaximumLengthAppliesOnlyWhileEnabled) {
    field_->setMaxLength(3);
    field_->attachWithIME();
    field_->insertText("abcd");
    EXPECT_EQ(field_->getString(), "abcd");
    field_->setString("");
    field_->setMaxLengthEnabled(true);
    // With room for three, "cd" is cut to "c" and still sends one insert event, while "e" finds no
    // room and sends none. Text set in code sends no event but is cut as well.
    field_->insertText("ab");
    field_->insertText("cd");
    field_->insertText("e");
    EXPECT_EQ(field_->getString(), "abc");
    EXPECT_EQ(events_, (std::vector<EventType>{EventType::ATTACH_WITH_IME, EventType::INSERT_TEXT,
                                               EventType::INSERT_TEXT, EventType::INSERT_TEXT}));
    field_->setString("wxyz");
    EXPECT_EQ(field_->getString(), "wxy");
}

TEST_F(TextFieldTest, TextSizeMeasuresThePlaceholderWhileEmpty) {
    EXPECT_FLOAT_EQ(field_->getTextSize().width, 52.0f);
    EXPECT_FLOAT_EQ(field_->getTextSize().height, 31.2f);
    field_->setString("abcdef");
    EXPECT_FLOAT_EQ(field_->getTextSize().width, 78.0f);
    EXPECT_FLOAT_EQ(field_->getTextSize().height, 31.2f);
    field_->setString("");
    field_->setPlaceHolder("");
    EXPECT_EQ(field_->getTextSize(), platform::Size(0.0f, 0.0f));
}

// The field leaves the scene during its own callback, so attaching must still finish properly
// after the listener returns.
TEST_F(TextFieldTest, ListenerMayRemoveTheField) {
    field_->addEventListener(
        [](platform::Ref* sender, EventType) { static_cast<TextField*>(sender)->removeFromParent(); });
    field_->attachWithIME();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
