/*
 * Checks the toast that lists converted pieces and parts: which rows it builds, their icons,
 * counts and places, and when it comes and goes. Tests add tallies to the manager and then ask for
 * the toast, which turns the pending tallies into rows and starts them again from nothing. The
 * fixture reads the finished rows back from the scene as plain records, so that a whole toast can
 * be compared with a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "support/frame_stepper.h"
#include "toast_fixture.h"
#include "net/messages/packet_manager.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using support::stepFor;

// One node of the conversion rows: an icon slot (with its picture and count) or the arrow.
struct Shown {
    // Path relative to the test's resource folder, or empty when the node holds no sprite.
    std::string image;
    std::string count;  // empty for the arrow
    Vec2 position;
    float scale = 1.0f;

    // Lets whole vectors of rows be compared at once. The scale has to match exactly, so the
    // tables write 0.55f as a float; 0.55 as a double would not even fit the braces without
    // narrowing questions.
    bool operator==(const Shown&) const = default;
};

// gtest finds this through the namespace of Shown, so the two must stay together. A failed
// comparison then prints entries such as res/icon/equip/equip_1.png '5' (190, 160) x1 instead of
// raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.image << " '" << shown.count << "' (" << shown.position.x << ", " << shown.position.y
         << ") x" << shown.scale;
}

class ConversionToastTest : public toolkit_test::ToastTest {
protected:
    platform::Node* content() const { return conversionPanel()->getChildByTag(122); }

    // Cuts the resource folder off the front of a path, so the expected tables don't depend on
    // where the test keeps its files. A path outside that folder comes back unchanged.
    std::string below(const std::string& file) const {
        const std::string& root = resources.path();
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    // What the rows show, in the order they were added.
    std::vector<Shown> rows() const {
        std::vector<Shown> shown;
        // The position in this list is part of what the tests compare, so a change in the order in
        // which the toast adds its nodes fails them.
        for (platform::Node* child : content()->getChildren()) {
            Shown entry;
            entry.position = child->getPosition();
            entry.scale = child->getScale();
            const auto& parts = child->getChildren();
            // The arrow has no children and is itself the sprite, while an icon slot holds its
            // picture as the first child and its count label as the second.
            const auto* sprite = dynamic_cast<const platform::Sprite*>(parts.empty() ? child : parts.at(0));
            entry.image = sprite ? below(sprite->getFileName()) : "";
            if (parts.size() > 1)
                entry.count = static_cast<const ZubNode::ZubLabel*>(parts.at(1))->getString();
            shown.push_back(entry);
        }
        return shown;
    }
};

TEST_F(ConversionToastTest, PiecesOfBothGroupsShowTwoRowsAndTheCountersStartAgain) {
    // Kind 222 is added first, yet its row is expected below that of kind 7: the group decides the
    // row, not the order of the calls.
    manager()->addPieceCnt(222, 3);
    manager()->addPieceCnt(7, 5);
    manager()->showToastAutoConversionPopup();
    EXPECT_TRUE(manager()->isToastPopup());
    // Two rows of 100 plus 130 make a panel 330 high. Inside the content the rows are also 100
    // apart, the upper at 160 and the lower at 60.
    EXPECT_EQ(conversionPanel()->getContentSize(), platform::Size(kToastWidth, 2 * 100 + 130));
    EXPECT_EQ(content()->getContentSize(), platform::Size(kToastWidth, 210));
    EXPECT_EQ(content()->getPosition(), Vec2(0, 30));
    const std::vector<Shown> expected = {
        {"res/icon/equip/equip_1.png", "5", {190, 160}},
        {"res/ui/common/common_arrow_4.png", "", {300, 160}},
        {"res/icon/item/item_264.png", "5", {410, 160}},
        {"res/icon/equip/equip_2.png", "3", {190, 60}},
        {"res/ui/common/common_arrow_4.png", "", {300, 60}},
        {"res/icon/item/item_266.png", "3", {410, 60}},
    };
    EXPECT_EQ(rows(), expected);

    stepFor(3.0f);
    EXPECT_FALSE(manager()->isToastPopup());
    // Nothing was added since the first toast, so a second one that stayed away shows that the
    // first used up the counters.
    manager()->showToastAutoConversionPopup();
    EXPECT_FALSE(manager()->isToastPopup());
}

TEST_F(ConversionToastTest, TheConversionRepliesTalliesReachTheToastThroughTheMessageScreens) {
    // Goes through the functions held by the packet code instead of calling the manager, so a
    // tally that is not hooked up, or is hooked up to the wrong counter, is noticed here.
    const MessageScreens& screens = PacketManager::screens();
    screens.addPieceCnt(7, 5);
    screens.addPartItemCnt(201, 4);
    screens.addPartPieceCnt(3, 6);
    screens.addPartReward(501, 2);
    ASSERT_TRUE(screens.showAutoConversionToast);
    screens.showAutoConversionToast();
    ASSERT_TRUE(manager()->isToastPopup());
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Shown& entry : rows()) shown.emplace_back(entry.image, entry.count);
    // Looks for each picture with its count anywhere in the toast. The order and the places are
    // left to the other tests.
    for (const std::pair<std::string, std::string>& row :
         {std::pair<std::string, std::string>{"res/icon/equip/equip_1.png", "5"}, {"res/icon/item/item_264.png", "5"},
          {"res/icon/item/item_265.png", "4"}, {"res/icon/equip/equip_1.png", "6"}, {"res/icon/item/item_501.png", "2"}})
        EXPECT_NE(std::find(shown.begin(), shown.end(), row), shown.end()) << row.first << " " << row.second;
}

TEST_F(ConversionToastTest, PartRowsShowWhatWentInBesideWhatCameOut) {
    manager()->addPartItemCnt(201, 4);
    manager()->addPartPieceCnt(3, 6);
    manager()->addPartReward(501, 2);
    manager()->addPartPieceCnt(5, 1);
    manager()->addPartReward(502, 1);
    // Part items alone show nothing; they wait for a part reward of their group.
    manager()->addPartItemCnt(216, 8);
    // Each row reads from left to right: the scaled-down piece at 80, the part item at 190, the
    // arrow at 300 and the reward at 410. The slots are added in another order, with the part item
    // first.
    manager()->showToastAutoConversionPopup();
    const std::vector<Shown> expected = {
        {"res/icon/item/item_265.png", "4", {190, 160}},
        {"res/icon/equip/equip_1.png", "6", {80, 160}, 0.55f},
        {"res/ui/common/common_arrow_4.png", "", {300, 160}},
        {"res/icon/item/item_501.png", "2", {410, 160}},
        {"res/icon/item/item_267.png", "8", {190, 60}},
        {"res/icon/equip/equip_2.png", "1", {80, 60}, 0.55f},
        {"res/ui/common/common_arrow_4.png", "", {300, 60}},
        {"res/icon/item/item_502.png", "1", {410, 60}},
    };
    EXPECT_EQ(rows(), expected);

    // These two come without a part reward, so the show finds no row to build and the eight nodes
    // of the last toast stay in place.
    manager()->addPartItemCnt(202, 1);
    manager()->addPartPieceCnt(1, 1);
    manager()->showToastAutoConversionPopup();
    EXPECT_EQ(rows().size(), 8u) << "nothing new to show leaves the last rows";
}

TEST_F(ConversionToastTest, GroupsByKind) {
    // The sample kinds sit on both sides of the borders between the groups: 202 and 208 belong to
    // the first group, 203 and 207 to the second, 215 to the first again and 216 to the second.
    const struct {
        int kind;
        bool groupA;
    } itemKinds[] = {{201, true},  {202, true},  {208, true}, {215, true},
                     {203, false}, {207, false}, {216, false}};
    for (const auto& c : itemKinds) {
        SCOPED_TRACE(c.kind);
        manager()->addPartItemCnt(c.kind, 1);
        // The reward has to fall into the same group as the item, or no row would appear: 501 goes
        // with the first group and 777 with the second.
        manager()->addPartReward(c.groupA ? 501 : 777, 1);
        manager()->showToastAutoConversionPopup();
        const std::vector<Shown> shown = rows();
        // One row is three nodes: item, arrow and reward. More would mean that tallies of an
        // earlier kind were still pending.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].image, c.groupA ? "res/icon/item/item_265.png" : "res/icon/item/item_267.png");
    }
    for (int kind : {225, 222}) {
        manager()->addPieceCnt(kind, 1);
        manager()->showToastAutoConversionPopup();
        EXPECT_EQ(rows().at(0).image, "res/icon/equip/equip_2.png") << kind;
    }
}

TEST_F(ConversionToastTest, AppearsAfterASecondAndGoesTwoAndAHalfSecondsLater) {
    manager()->addPieceCnt(1, 1);
    manager()->showToastAutoConversionPopup();
    // Counted from the show, the steps look at 0.95 s (still transparent), 1.15 s (fully opaque),
    // 2.45 s (still up) and 2.65 s (gone). The margins leave room for the length of a frame.
    stepFor(0.95f);
    EXPECT_EQ(conversionPanel()->getOpacity(), 0);
    stepFor(0.2f);
    EXPECT_EQ(conversionPanel()->getOpacity(), 255);
    stepFor(1.3f);
    EXPECT_TRUE(manager()->isToastPopup());
    stepFor(0.2f);
    EXPECT_FALSE(manager()->isToastPopup());
}

TEST_F(ConversionToastTest, TitleMarksItsWordsInGreen) {
    auto* title = conversionPanel()->getChildByTag<ZubNode::ZubLabel>(121);
    EXPECT_EQ(title->getString(), "Parts made");
    // Letters are counted from 0 with the space included: 0 is the P of the green word and 6 is
    // the m of the white one.
    EXPECT_EQ(title->getLetter(0)->getColor(), platform::Color3B::GREEN);
    EXPECT_EQ(title->getLetter(6)->getColor(), platform::Color3B::WHITE);
}

TEST_F(ConversionToastTest, CountsFromRepliesStopAtTheEndOfTheRange) {
    // The two counts add up to 4294966000, more than an int can hold. The tally must stop at
    // 2147483647 and not wrap to a negative number.
    manager()->addPieceCnt(1, 2147483000);
    manager()->addPieceCnt(1, 2147483000);
    manager()->showToastAutoConversionPopup();
    EXPECT_EQ(rows().at(0).count, "2147483647");
}

}  // namespace
