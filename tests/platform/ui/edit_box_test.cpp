/*
 * Drives an EditBox as a user would, by typing, deleting, pressing Return and opening or closing
 * the keyboard, and compares its text and the notices its delegate receives. The recorder turns
 * each notice into a string in one list, so a single comparison checks content, number and order
 * together. The fixture puts a fresh box with that recorder into the scene before each test.
 */
#include "platform/ui/edit_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/edit_box_delegate.h"
#include "ui_test_fixture.h"

namespace {

using platform::EditBox;
using platform::Size;

class NoticeRecorder : public platform::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { notices.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        notices.push_back("changed:" + text);
    }
    void editBoxEditingDidEnd(EditBox* box) override {
        notices.push_back("end");
        // onEnd is empty unless a test sets it, and calling an empty std::function throws. It runs
        // after "end" is recorded, so the notice is kept whatever the hook does to the box.
        if (onEnd) onEnd(box);
    }
    void editBoxReturn(EditBox*) override { notices.push_back("return"); }

    std::vector<std::string> notices;
    std::function<void(EditBox*)> onEnd;
};

class EditBoxTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        box_ = EditBox::create(Size(514, 78), "res/ui/arena/arena_search_bg.png");
        box_->setDelegate(&recorder_);
        scene()->addChild(box_);
    }

    EditBox* box_ = nullptr;
    NoticeRecorder recorder_;
};

// In the second case "de" arrives with one place left, so only "d" gets in. In the third, each
// character takes three bytes, and a limit of 3 keeps nine bytes. A limit of 0 means no limit.
TEST_F(EditBoxTest, TypingStopsAtTheMaximumLengthInCharacters) {
    struct Case {
        int maxLength;
        std::vector<std::string> keys;
        std::string text;
    };
    const Case cases[] = {
        {4, {"abcdef"}, "abcd"},
        {4, {"ab", "c", "de", "f"}, "abcd"},
        {3, {"\xea\xb0\x80\xeb\x82\x98", "\xeb\x8b\xa4\xeb\x9d\xbc"}, "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4"},
        {0, {"abcdefghijk"}, "abcdefghijk"},
    };
    for (const auto& c : cases) {
        // Text left from the previous case would use up the new limit, and lowering the limit does
        // not trim it.
        box_->setText("");
        box_->setMaxLength(c.maxLength);
        for (const auto& key : c.keys) box_->typeText(key);
        EXPECT_EQ(box_->getText(), c.text) << c.maxLength;
    }
}

TEST_F(EditBoxTest, KeysThatAddNothingSendNoNotice) {
    box_->setMaxLength(2);
    box_->typeText("ab");
    box_->typeText("c");
    box_->typeText("");
    EXPECT_EQ(recorder_.notices, (std::vector<std::string>{"begin", "changed:ab"}));
}

// A new limit acts on later input only: six characters stay under a limit of 3, while setText cuts
// its argument to "uvw".
TEST_F(EditBoxTest, LoweringTheLimitKeepsTheTextButBlocksTyping) {
    box_->typeText("abcdef");
    box_->setMaxLength(3);
    EXPECT_EQ(box_->getText(), "abcdef");
    box_->typeText("g");
    EXPECT_EQ(box_->getText(), "abcdef");
    box_->setText("uvwxyz");
    EXPECT_EQ(box_->getText(), "uvw");
}

TEST_F(EditBoxTest, DeleteRemovesOneWholeCharacter) {
    box_->typeText("a\xea\xb0\x80");
    box_->deleteBackward();
    EXPECT_EQ(box_->getText(), "a");
    box_->deleteBackward();
    // The text is already empty here, so this call must not add another "changed:" notice.
    box_->deleteBackward();
    EXPECT_EQ(box_->getText(), "");
    EXPECT_EQ(recorder_.notices,
              (std::vector<std::string>{"begin", "changed:a\xea\xb0\x80", "changed:a", "changed:"}));
}

TEST_F(EditBoxTest, SessionNoticesComeInOrder) {
    box_->openKeyboard();
    box_->openKeyboard();
    box_->typeText("hi");
    box_->pressReturn();
    box_->typeText("!");
    box_->closeKeyboard();
    box_->closeKeyboard();
    box_->pressReturn();
    EXPECT_EQ(recorder_.notices, (std::vector<std::string>{"begin", "changed:hi", "end", "return", "begin",
                                                           "changed:hi!", "end"}));
    // Opening an open keyboard sends no second "begin" but still counts: two explicit calls, plus
    // the reopening caused by typing after Return, make 3.
    EXPECT_EQ(box_->getOpenKeyboardCount(), 3);
    EXPECT_FALSE(box_->isEditing());
}

TEST_F(EditBoxTest, TextSetByTheProgramSendsNoNotice) {
    box_->setText("abc");
    EXPECT_EQ(box_->getText(), "abc");
    EXPECT_TRUE(recorder_.notices.empty());
}

// "end" is sent before "return", so the box leaves its parent while pressReturn still has a notice
// to deliver. The box has to stay usable until that call finishes.
TEST_F(EditBoxTest, DelegateMayRemoveTheBoxWhenEditingEnds) {
    recorder_.onEnd = [](EditBox* box) { box->removeFromParent(); };
    box_->typeText("x");
    box_->pressReturn();
    EXPECT_EQ(recorder_.notices.back(), "return");
}

TEST_F(EditBoxTest, BackgroundFollowsTheBoxSize) {
    EXPECT_EQ(box_->getBackground().name, "res/ui/arena/arena_search_bg.png");
    EXPECT_EQ(box_->getBackground().size, Size(514, 78));
    box_->setContentSize(Size(300, 60));
    EXPECT_EQ(box_->getBackground().size, Size(300, 60));
}

}  // namespace
