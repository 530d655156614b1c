/*
 * Drives the portrait popup against a loopback server that plays scripted replies. A tap on a grid
 * cell selects a portrait, the equip button posts a request, and the worn index in UserInfo
 * changes once the reply has been handled on the main thread, which the tests pump by hand. The
 * portrait list, UserInfo and the web client are shared by the whole process, so set-up fills them
 * and tear-down puts them back.
 */
#include "ui/portrait/portrait_popup.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "hero_state_generated.h"
#include "net/global.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/hud/cell_portrait.h"
#include "scene/hud/hud_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
// Serves both to script the reply and to count the requests, so it has to match the path the popup
// posts to.
constexpr const char* kWearPath = "/v0/user/emblem/updateUserEmblemWear";

class PortraitPopupTest : public scene_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_NE(runGameScene(), nullptr);
        for (const char* image : {"res/ui/common/popup/common_popup_bg_1.png", "res/ui/common/popup/common_popup_x.png",
                                  "res/ui/craft/craft_material_paper_1.png", "res/ui/common/popup/common_popup_bottom_1.png",
                                  "res/ui/common/common_quest_complete.png", "res/ui/common/common_icon_skill_select.png",
                                  "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_2.png"})
            resources.writePng(image, 40, 40);
        addFrame("Default.png", 90, 90);
        addFrame("question.png", 90, 90);
        // Gives the three words fixed values, because the tests read the button's state from its
        // label.
        Language::SetTextTable(0, {{"common_1293", "NONE WORN"}, {"common_1286", "WEAR"}, {"common_1703", "TAKE OFF"}});
        // Ten portraits: 1 to 3 unlocked; 4 locked with its description hidden, 5 locked with it shown.
        for (int idx = 1; idx <= 10; ++idx) {
            auto* portrait = new InfoPortrait();
            portrait->setIdx(idx);
            // Three open out of ten is what the "3/10" count in the first test rests on.
            portrait->setIsOpen(idx <= 3);
            // One flag starts out set, so the closing test has something to see cleared.
            portrait->setIsNew(idx == 2);
            portrait->setDescDefaultState(idx == 5 ? 0 : 1);
            portrait->setQuestDescBefore("before_" + std::to_string(idx));
            GameManager::getInstance().characters().portraitList.adopt(portrait);
        }
        // Index 0 means that no portrait is worn.
        UserInfo::getInstance().setPortraitIdx(0);
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
        // By default a request is answered at once; a test that needs a late or broken answer
        // replaces the route before it taps.
        answerWear(false);
    }

    void TearDown() override {
        // Held replies are let go before the client is closed, so no request is left waiting for
        // its answer.
        server.release();
        Global::Close();
        UserInfo::getInstance().setPortraitIdx(0);
        // The list outlives the test object. Ten portraits left behind could turn the next test's
        // "3/10" into "6/20".
        GameManager::getInstance().characters().portraitList.clear();
        HudTest::TearDown();
    }

    // With held set, the request is recorded but gets no answer until server.release(). The body
    // is a finished buffer with no fields filled in, which the popup accepts as success.
    void answerWear(bool held) {
        support::ScriptedReply reply;
        reply.held = held;
        reply.body = support::finishedBuffer(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        server.route("POST", kWearPath, reply);
    }

    PortraitPopup* open() {
        PortraitPopup* popup = PortraitPopup::create();
        // Keeps the popup for tests that still read it after hidePopup() has taken it off its
        // parent.
        held.pushBack(popup);
        hud()->addPopup(popup, true);
        return popup;
    }

    // Taps the grid cell of a portrait index (cells are in index order).
    static void tapPortrait(PortraitPopup* popup, int idx) {
        // Portrait indexes start at 1 and cells at 0, so portrait 5 is cell 4.
        platform::TableViewCell* cell = popup->getGrid()->cellAtIndex(idx - 1);
        // The grid has no cell for a row scrolled out of view. A failure here leaves only this
        // helper; the calling test carries on.
        ASSERT_NE(cell, nullptr);
        popup->tableCellTouched(popup->getGrid(), cell);
    }

    // The returned pointer looks into lastBody, not into a copy of its own. The next call
    // overwrites that string, so a result must not be used after another lastWear(). Gives null
    // when nothing has been sent.
    const proto::proto_updateUserEmblemWear* lastWear() {
        const std::vector<support::RecordedRequest> sent = server.requestsTo(kWearPath);
        if (sent.empty()) return nullptr;
        lastBody = sent.back().body;
        return flatbuffers::GetRoot<proto::proto_updateUserEmblemWear>(lastBody.data());
    }

    // The picture the equip button shows now, whichever background kind it was made with.
    static std::string equipPicture(PortraitPopup* popup) {
        TextButton* button = popup->getEquipButton();
        const platform::Sprite* shown = button->scale9Sprite != nullptr ? button->scale9Sprite->getSprite() : button->sprite;
        // A missing picture yields an empty string, which makes the comparison fail with a message
        // instead of crashing.
        return shown != nullptr && shown->getTexture() != nullptr ? shown->getTexture()->getPath() : std::string();
    }

    static bool endsWith(const std::string& text, const std::string& tail) {
        // The size test has to come first: with a tail longer than the text the subtraction would
        // wrap round and compare() would throw.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    // The count is the total since the test began, so a second tap waits for 2. Seeing the request
    // arrive does not mean that its reply has been handled.
    bool awaitRequests(std::size_t count) {
        return support::pumpMainThreadUntil([&] { return server.requestsTo(kWearPath).size() >= count; });
    }

    support::LoopbackServer server;
    platform::RefVector<PortraitPopup> held;
    std::string lastBody;
};

TEST_F(PortraitPopupTest, TheCountReadsTheUnlockedPortraitsAndALockedOneKeepsTheButtonOff) {
    PortraitPopup* popup = open();
    EXPECT_EQ(popup->getCountText()->getString(), "3/10");
    EXPECT_EQ(popup->getWornTitle()->getString(), "NONE WORN");
    EXPECT_EQ(popup->getSelectedTitle()->getString(), "-");
    EXPECT_EQ(popup->getSelectedDesc()->getString(), "-");
    EXPECT_EQ(popup->cellSizeForTable(popup->getGrid()), platform::Size(130.0f, 150.0f));

    tapPortrait(popup, 4);
    EXPECT_EQ(popup->getSelectedDesc()->getString(), "????");
    EXPECT_FALSE(popup->getEquipButton()->isEnabled());
    tapPortrait(popup, 5);
    EXPECT_EQ(popup->getSelectedDesc()->getString(), Language::Lang("before_5"));
    EXPECT_FALSE(popup->getEquipButton()->isEnabled());
    // Portrait 5 sits in cell 4, and the mark has moved there from cell 3, which the tap before
    // had selected.
    EXPECT_TRUE(popup->portraitCellAt(4)->getSelect()->isVisible());
    EXPECT_FALSE(popup->portraitCellAt(3)->getSelect()->isVisible());
    // The selected cell is raised so that its neighbours do not draw over its mark.
    EXPECT_EQ(popup->getGrid()->cellAtIndex(4)->getLocalZOrder(), 999);
}

TEST_F(PortraitPopupTest, AReusedCellOfTheSelectedPortraitStillShowsItAboveItsNeighbours) {
    // Fifty portraits, ten rows: more than the grid builds at once.
    for (int idx = 11; idx <= 50; ++idx) {
        auto* portrait = new InfoPortrait();
        portrait->setIdx(idx);
        GameManager::getInstance().characters().portraitList.adopt(portrait);
    }
    PortraitPopup* popup = open();
    ZubGridView* grid = popup->getGrid();
    tapPortrait(popup, 2);
    // Jumps without animation, so the cells are exchanged before the next line looks at them.
    grid->setContentOffset(grid->getMaxContainerOffset(), false);
    // Without this the rest could pass on a cell that was never recycled.
    ASSERT_EQ(popup->portraitCellAt(1), nullptr) << "the first row went back to the reuse queue";
    grid->setContentOffset(grid->getMinContainerOffset(), false);
    ASSERT_NE(popup->portraitCellAt(1), nullptr);
    // The mark has to be set again when the cell is refilled, from the selection the popup
    // remembers.
    EXPECT_TRUE(popup->portraitCellAt(1)->getSelect()->isVisible());
    EXPECT_EQ(grid->cellAtIndex(1)->getLocalZOrder(), 999);
    EXPECT_FALSE(popup->portraitCellAt(0)->getSelect()->isVisible());
    // A recycled cell may have been the raised one before, so an unselected portrait has to put
    // the order back to 1.
    EXPECT_EQ(grid->cellAtIndex(0)->getLocalZOrder(), 1);
}

TEST_F(PortraitPopupTest, WearingAndTakingOffFollowTheServersVerifiedReplies) {
    PortraitPopup* popup = open();
    tapPortrait(popup, 2);
    ASSERT_TRUE(popup->getEquipButton()->isEnabled());
    EXPECT_EQ(popup->getEquipButton()->label->getString(), "WEAR");
    EXPECT_TRUE(endsWith(equipPicture(popup), "res/ui/common/common_btn_1.png")) << equipPicture(popup);
    // Only the growth of this counter matters; opening the scene may already have drawn the bar.
    const int topDraws = hud()->getTopInfoDraws();
    popup->onclickPortraitEquip();
    ASSERT_TRUE(awaitRequests(1));
    const proto::proto_updateUserEmblemWear* wear = lastWear();
    ASSERT_NE(wear, nullptr);
    ASSERT_NE(wear->header(), nullptr);
    EXPECT_EQ(wear->emblem_index(), 2u);
    EXPECT_EQ(wear->take_off(), 0);
    // A second wait is needed, because the request reaching the server comes before the reply
    // reaches UserInfo.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getPortraitIdx() == 2; }));
    EXPECT_TRUE(popup->portraitCellAt(1)->getEquip()->isVisible());
    EXPECT_FALSE(popup->portraitCellAt(0)->getEquip()->isVisible());
    EXPECT_EQ(popup->getEquipButton()->label->getString(), "TAKE OFF");
    EXPECT_TRUE(endsWith(equipPicture(popup), "res/ui/common/common_btn_2.png")) << equipPicture(popup);
    EXPECT_GT(hud()->getTopInfoDraws(), topDraws) << "the top bar shows the worn portrait";

    // The same call now sends the opposite request: the index stays 2 and take_off becomes 1.
    popup->onclickPortraitEquip();
    ASSERT_TRUE(awaitRequests(2));
    EXPECT_EQ(lastWear()->emblem_index(), 2u);
    EXPECT_EQ(lastWear()->take_off(), 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getPortraitIdx() == 0; }));
    EXPECT_EQ(popup->getWornTitle()->getString(), "NONE WORN");
    EXPECT_FALSE(popup->portraitCellAt(1)->getEquip()->isVisible());
    EXPECT_EQ(popup->getEquipButton()->label->getString(), "WEAR");
    EXPECT_TRUE(endsWith(equipPicture(popup), "res/ui/common/common_btn_1.png")) << equipPicture(popup);
}

TEST_F(PortraitPopupTest, TheButtonsWordDecidesWhetherATapWearsOrTakesOff) {
    // Set before the popup is made, so the button comes up offering to take portrait 2 off.
    UserInfo::getInstance().setPortraitIdx(2);
    PortraitPopup* popup = open();
    tapPortrait(popup, 2);
    TextButton* button = popup->getEquipButton();
    ASSERT_EQ(button->label->getString(), "TAKE OFF");
    // Taken off meanwhile by another part of the game: the button still offers to take it off,
    // and its tap does what it says.
    UserInfo::getInstance().setPortraitIdx(0);
    const platform::Size size = button->getContentSize();
    const platform::Vec2 centre = button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
    down(centre);
    up(centre);
    ASSERT_TRUE(awaitRequests(1));
    EXPECT_EQ(lastWear()->emblem_index(), 2u);
    EXPECT_EQ(lastWear()->take_off(), 1);
    // Waits on the label because the worn index is already 0 and would end the wait before the
    // reply had been handled.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [popup] { return popup->getEquipButton()->label->getString() == "WEAR"; }));
    EXPECT_EQ(UserInfo::getInstance().getPortraitIdx(), 0);
}

TEST_F(PortraitPopupTest, ARefusedReplyChangesNothing) {
    support::ScriptedReply refused;
    // Plain text instead of a finished buffer, so the reply fails verification.
    refused.body = "not a reply";
    server.route("POST", kWearPath, refused);
    PortraitPopup* popup = open();
    tapPortrait(popup, 3);
    popup->onclickPortraitEquip();
    ASSERT_TRUE(awaitRequests(1));
    // There is no change to wait for, so all pending work is run to its end first; otherwise the
    // checks could pass merely by being early.
    support::settleMainThread(server);
    EXPECT_EQ(UserInfo::getInstance().getPortraitIdx(), 0);
    EXPECT_EQ(popup->getEquipButton()->label->getString(), "WEAR");
}

TEST_F(PortraitPopupTest, ClosingClearsTheNewFlagsAndALateReplyTouchesNoPopupNode) {
    // Has to come before the tap, so that the popup can close while its request is still
    // unanswered.
    answerWear(true);
    PortraitPopup* popup = open();
    tapPortrait(popup, 3);
    popup->onclickPortraitEquip();
    ASSERT_TRUE(awaitRequests(1));
    popup->hidePopup();
    for (const InfoPortrait* portrait : GameManager::getInstance().characters().GetPortrait().records())
        EXPECT_FALSE(portrait->getIsNew()) << portrait->getIdx();
    EXPECT_EQ(popup->getParent(), nullptr);
    server.release();
    // The reply still counts for the player: the worn index becomes 3 even though the popup that
    // asked is gone.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getPortraitIdx() == 3; }));
    EXPECT_EQ(popup->getEquipButton()->label->getString(), "WEAR") << "the removed popup is left alone";
    // Cell 2 holds portrait 3, the one now worn; its mark stays off because the reply skips the
    // closed popup's nodes.
    EXPECT_FALSE(popup->portraitCellAt(2)->getEquip()->isVisible());
}

TEST_F(PortraitPopupTest, TheTopBarsBadgeOpensThePopup) {
    PopupBase* opened = hud()->pushScreen("PortraitPopup");
    // The cast gives null both for a missing popup and for one of another kind, so this line
    // covers either.
    ASSERT_NE(dynamic_cast<PortraitPopup*>(opened), nullptr);
    EXPECT_TRUE(opened->isVisible());
    // Marked for removal on closing, so the next opening builds a new popup.
    EXPECT_TRUE(opened->getRemove());
}

}  // namespace
