#include "toolkit/zub_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ZubDialogTest : public ::testing::Test {
protected:
    // The slots are process-wide; an answer no callback takes empties them.
    void SetUp() override { ZubDialog::CBReceiveDialog(-1); }
    void TearDown() override { ZubDialog::CBReceiveDialog(-1); }

    void show() {
        ZubDialog::ShowDialog(
            sInfoDialog{"title", "message", "yes", "no"}, [this] { heard += "+"; }, [this] { heard += "-"; });
    }

    std::string heard;
};

TEST_F(ZubDialogTest, AnswerRunsItsCallbackOnceThenNothing) {
    struct Case {
        int result;
        const char* heard;
    };
    const Case cases[] = {{ZubDialog::POSITIVE, "+"}, {ZubDialog::NEGATIVE, "-"}, {2, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        heard.clear();
        show();
        ZubDialog::CBReceiveDialog(c.result);
        ZubDialog::CBReceiveDialog(ZubDialog::POSITIVE);
        ZubDialog::CBReceiveDialog(ZubDialog::NEGATIVE);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(ZubDialogTest, OpeningADialogReplacesTheCallbacksBefore) {
    show();
    ZubDialog::ShowDialog(sInfoDialog{}, [this] { heard += "p"; });
    ZubDialog::CBReceiveDialog(ZubDialog::NEGATIVE);
    EXPECT_EQ(heard, "");

    show();
    ZubDialog::ShowDialog(sInfoDialog{}, [this] { heard += "p"; });
    ZubDialog::CBReceiveDialog(ZubDialog::POSITIVE);
    EXPECT_EQ(heard, "p");

    show();
    ZubDialog::ShowDialog("title", "message");
    ZubDialog::CBReceiveDialog(ZubDialog::POSITIVE);
    EXPECT_EQ(heard, "p");
}

TEST_F(ZubDialogTest, ACallbackMayOpenTheNextDialog) {
    ZubDialog::ShowDialog(sInfoDialog{}, [this] { show(); });
    ZubDialog::CBReceiveDialog(ZubDialog::POSITIVE);
    ZubDialog::CBReceiveDialog(ZubDialog::NEGATIVE);
    EXPECT_EQ(heard, "-");
}

}  // namespace
