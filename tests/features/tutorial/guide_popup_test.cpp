/*
 * Opens help popups through the main HUD and checks what a player would see: frame size, way of
 * closing, titles, rows, colours and numbers. A case first puts in place the texts, settings or
 * table rows its page reads and only then opens the popup, since the labels are compared right
 * after opening. Children are looked up by name or tag, so those names and tags are part of what
 * the tests hold fixed. Texts, settings and rows go into shared state, so a case that needs a
 * clean start has to make it itself.
 */
#include "features/tutorial/guide_popup.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"

namespace {

// The shipped pet dungeon levels: egg and carrot counts of levels 1 to 10.
constexpr int kShippedPets[][3] = {{1, 3, 5}, {2, 3, 5}, {3, 3, 6}, {4, 4, 6}, {5, 4, 6},
                                   {6, 4, 7}, {7, 4, 7}, {8, 5, 7}, {9, 5, 8}, {10, 5, 8}};

// The help popup over the main scene's HUD, its frame pictures in place and its texts readable:
// each key reads as itself, formats as the key and its numbers.
class GuidePopupTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The same 80 by 80 picture goes under each path; the tests measure frames and labels, not
        // the look of the pictures.
        for (const char* image : {"res/ui/common/common_toast_popup_2.png", "res/ui/common/small_popup/common_spopup_bg_2.png",
                                  "res/ui/common/small_popup/common_spopup_line_1.png",
                                  "res/ui/common/small_popup/common_spopup_line_2.png", "res/ui/common/popup/common_popup_x.png",
                                  "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_off.png",
                                  "zub/white_pixel.png", "res/ui/common/common_text_bg_9.png",
                                  "res/ui/common/common_arrow_10.png", "res/ui/common/common_arrow_6.png"})
            resources.writePng(image, 80, 80);
        // The placeholders must match the values a page passes in number, order and type. A label
        // then shows both which text was used and what went into it: "ratio %d" with 1 reads
        // "ratio 1".
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1527"] = "ratio %d";
        texts["common_112"] = "x%d";
        texts["common_402"] = "%d each, %d a day of %d";
        texts["common_2492"] = "%s %d";
        texts["common_1897"] = "free %d";
        texts["common_1904"] = "stages %d";
        texts["common_3275"] = "food %d max %d";
        texts["common_1846"] = "%d-%d";
        texts["common_2501"] = "Supporters";
        texts["common_2508"] = "About supporters";
        texts["common_2518"] = "Supporter skills";
        Language::SetTextTable(0, texts);
        hud = GameSceneUI::getInstance();
        // A fatal failure here makes GoogleTest skip the test body, so the tests use hud without
        // checking it again.
        ASSERT_NE(hud, nullptr);
    }
    // As an information button opens it: made, then handed to the HUD with the remove flag.
    platform::RefPtr<GuidePopup> open(int type) {
        // The returned pointer holds its own reference, so a closed popup can still be asked for
        // its parent after it has left the HUD.
        platform::RefPtr<GuidePopup> guide(GuidePopup::create(type));
        hud->addPopup(guide.get(), true);
        return guide;
    }
    static platform::Size frameSize(const GuidePopup& guide) { return guide.getFrame()->getContentSize(); }
    // Touches a point, not the node itself: the middle of the content size, turned from the node's
    // own coordinates into world space so that it is right wherever the parents stand.
    static void tap(platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(middle);
        up(middle);
        // A frame of zero length runs the director once without moving time on, so the outcome of
        // the tap can be checked straight away.
        platform::Director::getInstance()->step(0.0f);
    }
    // A missing child and a node that is no label both read as "-", because dynamic_cast gives
    // null for either. A failed lookup then shows up as a text mismatch instead of a crash, and
    // stays distinct from a label with nothing in it.
    static std::string text(const platform::Node* node) {
        const auto* label = dynamic_cast<const platform::Label*>(node);
        return label != nullptr ? label->getString() : std::string("-");
    }
    // Takes level, egg count and carrot count per row. The hit point fields get a constant 1, as
    // the pet pages are only checked for levels and counts. Rows are added to whatever the table
    // already holds.
    static void loadPets(const std::vector<std::array<int, 3>>& rows) {
        for (const auto& [level, eggs, carrots] : rows) {
            loadRow("dungeon_pet_hp", "{\"level\": " + std::to_string(level) + ", \"egg_hp\": 1, \"carrot_hp\": 1,"
                                      " \"egg_number\": " + std::to_string(eggs) + ", \"carrot_number\": " +
                                          std::to_string(carrots) + ", \"piruobject_hp\": 1}");
        }
    }
    static void loadShippedPets() {
        std::vector<std::array<int, 3>> rows;
        for (const auto& row : kShippedPets) rows.push_back({row[0], row[1], row[2]});
        loadPets(rows);
    }
    // Changes only the given keys in a copy of the current texts and puts the whole copy back, so
    // the patterns from SetUp stay usable next to them.
    static void textsReadAsKeys(std::initializer_list<const char*> keys) {
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : keys) texts[key] = key;
        Language::SetTextTable(0, texts);
    }
    // The pet page's rows: the level range and the count of each.
    static std::vector<std::pair<std::string, std::string>> petRows(const GuidePopup& guide) {
        // Without a scroll view the loop is not entered and the result is empty, the same as for a
        // list without rows. A test that must tell the two apart has to check the scroll view as
        // well.
        auto* scroll = dynamic_cast<platform::ScrollView*>(guide.getFrame()->getChildByName("scroll"));
        std::vector<std::pair<std::string, std::string>> rows;
        for (int k = 0; scroll != nullptr; ++k) {
            const platform::Node* row = scroll->getContainer()->getChildByName("row_" + std::to_string(k));
            // Rows are numbered from 0 without gaps, so the first missing name is the end of the
            // list.
            if (row == nullptr) break;
            rows.emplace_back(text(row->getChildByName("levels")), text(row->getChildByName("value")));
        }
        return rows;
    }

    // Borrowed from getInstance() in SetUp; the fixture does not own it.
    GameSceneUI* hud = nullptr;
};

// Pins the size and the way of closing for types 0 to 29 and for one type on either side of that
// range. Both -1 and 30 come out at 660 by 950 with a cross, the same as type 0. The large flag
// does not follow from the width: type 20 is 660 wide like the small ones and still closes on a
// tap anywhere.
TEST_F(GuidePopupTest, EachTypeBuildsItsFrame) {
    const struct {
        int type;
        float width;
        float height;
        bool large;
    } cases[] = {{0, 660, 950, false},   {1, 660, 550, false},   {2, 660, 950, false},  {3, 660, 950, false},
                 {4, 620, 770, true},    {5, 620, 920, true},    {6, 620, 960, true},   {7, 660, 1080, false},
                 {8, 660, 750, false},   {9, 660, 1050, false},  {10, 660, 1150, false}, {11, 660, 900, false},
                 {12, 660, 1050, false}, {13, 660, 750, false},  {14, 660, 1100, false}, {15, 660, 1000, false},
                 {16, 660, 1000, false}, {17, 660, 1000, false}, {18, 660, 1000, false}, {19, 660, 1080, false},
                 {20, 660, 600, true},   {21, 660, 750, false},  {22, 660, 1080, false}, {23, 660, 750, false},
                 {24, 660, 1080, false}, {25, 660, 1080, false}, {26, 660, 1080, false}, {27, 660, 1080, false},
                 {28, 660, 1080, false}, {29, 660, 1080, false}, {-1, 660, 950, false},  {30, 660, 950, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        platform::RefPtr<GuidePopup> guide = open(c.type);
        ASSERT_TRUE(guide->isVisible());
        EXPECT_EQ(frameSize(*guide.get()), platform::Size(c.width, c.height));
        // The two ways of closing exclude each other: a large popup has the catch-all child on the
        // popup itself, a small one has the cross inside its frame.
        EXPECT_EQ(guide->getChildByName("close_anywhere") != nullptr, c.large);
        EXPECT_EQ(guide->getFrame()->getChildByName("close") != nullptr, !c.large);
        EXPECT_EQ(guide->getTitle()->getTTFConfig().fontSize, 32.0f) << "the page's title text keeps its size";
        // Closed before the next type opens, so that popups do not pile up on the HUD.
        guide->hidePopup();
    }
}

TEST_F(GuidePopupTest, ALargeFrameClosesOnATapAnywhereASmallOneOnlyOnItsCross) {
    platform::RefPtr<GuidePopup> large = open(GuidePopup::EVENT_VOTE);
    // The tap goes to the middle of the frame, where no close button is needed for a large popup.
    tap(large->getFrame());
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_EQ(large->getParent(), nullptr) << "closing removes it";

    platform::RefPtr<GuidePopup> small = open(GuidePopup::PIRU_PASS);
    // Tapping the child tagged 200 has to leave the popup open; only the following tap, on the
    // cross, may remove it.
    tap(small->getFrame()->getChildByTag(200));
    EXPECT_TRUE(small->isVisible()) << "a tap beside the cross is swallowed";
    tap(small->getFrame()->getChildByName("close"));
    EXPECT_EQ(small->getParent(), nullptr);
}

TEST_F(GuidePopupTest, TheTowerPageOpensScrolledToItsFirstRow) {
    platform::RefPtr<GuidePopup> guide = open(GuidePopup::DUNGEON_TOWER);
    auto* scroll = dynamic_cast<platform::ScrollView*>(guide->getFrame()->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    // Vertical positions grow upwards, so the smallest container offset is the one that shows the
    // top of the content, where the first row is.
    EXPECT_EQ(scroll->getContentOffset(), scroll->getMinContainerOffset());
    EXPECT_EQ(scroll->getContainerSize().height, 1120.0f);
    const platform::Node* first = scroll->getContainer()->getChildByTag(200);
    const platform::Node* second = scroll->getContainer()->getChildByTag(201);
    ASSERT_NE(second, nullptr);
    // The content is 1120 high and the first row's top edge is at 1115, which leaves a margin of 5
    // above it. The second row starts 15 below the bottom edge of the first, whatever height the
    // first text takes.
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMaxY(), 1115.0f);
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMaxY(), first->getBoundingBox().getMinY() - 15.0f);
}

TEST_F(GuidePopupTest, ThePageButtonsSwitchPagesAndEveryOpeningStartsOnTheFirst) {
    // The mirror map's texts read as their keys here; the supporter page's three texts already
    // have readable values from SetUp.
    textsReadAsKeys({"event_59_bottom", "common_2069", "common_3173"});
    const struct {
        int type;
        const char* title;
        const char* firstRow;
        const char* secondRow;
    } cases[] = {
        {GuidePopup::SUPPORTER, "Supporters", "About supporters", "Supporter skills"},
        {GuidePopup::MIRROR_MAP, "event_59_bottom", "common_2069", "common_3173"},
    };
    for (const auto& c : cases) {
        // The first opening is closed with the second page on show. The second opening must begin
        // on page one again, so a remembered page would fail here.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(testing::Message() << c.type << " opening " << opening);
            platform::RefPtr<GuidePopup> guide = open(c.type);
            EXPECT_EQ(text(guide->getTitle()), c.title);
            platform::Node* first = guide->getFrame()->getChildByName("page_1");
            platform::Node* second = guide->getFrame()->getChildByName("page_2");
            ASSERT_TRUE(first->isVisible());
            EXPECT_FALSE(second->isVisible());
            EXPECT_EQ(text(first->getChildByName("lb_0")), c.firstRow);
            // Button 0 belongs to page_1 and button 1 to page_2. The button of the page on show is
            // disabled, so this tap must change nothing.
            tap(guide->getPageButton(0));
            EXPECT_TRUE(first->isVisible()) << "the page on show has its button disabled";
            if (opening == 0) {
                // Earlier sounds are dropped first, so the request checked after the next tap can
                // only come from that tap.
                SoundManager::SoundUnload();
                platform::AudioEngine::getInstance().reset();
                tap(guide->getPageButton(1));
                EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
                EXPECT_FALSE(first->isVisible());
                EXPECT_TRUE(second->isVisible());
                EXPECT_EQ(text(second->getChildByName("lb_0")), c.secondRow);
                // The disabled state moves along with the page: now button 1 is off and button 0
                // can lead back.
                EXPECT_FALSE(guide->getPageButton(1)->isEnabled());
                EXPECT_TRUE(guide->getPageButton(0)->isEnabled());
            }
            guide->hidePopup();
        }
    }
}

// The mirror map's rows hang from their places: the heading larger and amber, 30 below the line,
// the next rows brown, each 14 below the one before.
TEST_F(GuidePopupTest, TheMirrorMapRowsHangBelowTheLine) {
    platform::RefPtr<GuidePopup> guide = open(GuidePopup::MIRROR_MAP);
    const platform::Node* frame = guide->getFrame();
    EXPECT_EQ(guide->getTitle()->getColor(), GuidePopup::kAmber);
    const platform::Node* page = frame->getChildByName("page_1");
    // Holds the bottom edge of whatever the next row hangs from: first the line, then the row just
    // checked. Measuring from real edges keeps the test independent of how high a text turns out
    // to be.
    float edge = frame->getChildByName("line")->getBoundingBox().getMinY();
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        const auto* row = dynamic_cast<const platform::Label*>(page->getChildByName("lb_" + std::to_string(j)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTTFConfig().fontSize, j == 0 ? 32.0f : 28.0f);
        EXPECT_EQ(row->getColor(), j == 0 ? GuidePopup::kAmber : GuidePopup::kBrown);
        EXPECT_FLOAT_EQ(row->getBoundingBox().getMinX(), 60.0f);
        EXPECT_FLOAT_EQ(row->getBoundingBox().getMaxY(), edge - (j == 0 ? 30.0f : 14.0f));
        edge = row->getBoundingBox().getMinY();
    }
    // The page has exactly five rows, lb_0 to lb_4.
    EXPECT_EQ(page->getChildByName("lb_5"), nullptr);
}

TEST_F(GuidePopupTest, ThePetPagesListOneRowPerRunOfEqualCounts) {
    // With these levels the egg count is 3 for levels 1 to 3, 4 for 4 to 7 and 5 from 8 on. A
    // range is written up to the level where the next count begins, so the first row reads "1-4"
    // and the second "4-8"; the last run is open and reads "Lv.8 ~". The carrot counts change at
    // 3, 6 and 9. Type 99, which is not one of the pet types, lists the carrot runs under a left
    // header of its own.
    loadShippedPets();
    textsReadAsKeys({"common_1812", "common_1807", "common_1001", "common_493", "common_741", "common_743"});
    const struct {
        int type;
        const char* title;
        const char* leftHeader;
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {GuidePopup::PET_EGG, "common_1812", "common_1001", {{"1-4", "3"}, {"4-8", "4"}, {"Lv.8 ~", "5"}}},
        {GuidePopup::PET_CARROT, "common_1807", "common_493", {{"1-3", "5"}, {"3-6", "6"}, {"6-9", "7"}, {"Lv.9 ~", "8"}}},
        {99, "", "common_741", {{"1-3", "5"}, {"3-6", "6"}, {"6-9", "7"}, {"Lv.9 ~", "8"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        platform::RefPtr<GuidePopup> guide = open(c.type);
        EXPECT_EQ(text(guide->getTitle()), c.title);
        std::vector<std::string> headers;
        // Collects the headers in child order, so the comparison also fails if one is missing,
        // appears twice or comes after the other.
        for (const platform::Node* child : guide->getFrame()->getChildren()) {
            const std::string label = text(child);
            if (label == c.leftHeader || label == "common_743") headers.push_back(label);
        }
        EXPECT_EQ(headers, (std::vector<std::string>{c.leftHeader, "common_743"}));
        EXPECT_EQ(petRows(*guide.get()), c.rows);
        auto* scroll = dynamic_cast<platform::ScrollView*>(guide->getFrame()->getChildByName("scroll"));
        const platform::Size content = scroll->getContainerSize();
        EXPECT_EQ(content.height, 95.0f * static_cast<float>(c.rows.size()));
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const platform::Node* row = scroll->getContainer()->getChildByName("row_" + std::to_string(k));
            // Each row takes 95 and is placed by its middle, counted down from the top. With three
            // rows the content is 285 high and the middles are at 237.5, 142.5 and 47.5.
            EXPECT_EQ(row->getPosition(), platform::Vec2(content.width / 2.0f, content.height - 47.5f - 95.0f * static_cast<float>(k)));
        }
        guide->hidePopup();
    }
}

TEST_F(GuidePopupTest, APetTableWhoseLastCountDiffersListsThatCountToo) {
    // The count changes at the very last level, so the final run has a single level. It must still
    // be listed as "Lv.10 ~" with 12, and not be lost because no further level follows it.
    loadPets({{1, 10, 10}, {10, 12, 12}});
    platform::RefPtr<GuidePopup> guide = open(GuidePopup::PET_EGG);
    EXPECT_EQ(petRows(*guide.get()), (std::vector<std::pair<std::string, std::string>>{{"1-10", "10"}, {"Lv.10 ~", "12"}}));
}

// Small tables: a run ends where the count changes and its range reaches the next run's first
// level; a table of one level has no run and lists nothing.
TEST_F(GuidePopupTest, ThePetPageBuildsItsRunsFromSmallTables) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // In the first case the count goes from 10 to 12 at level 20, so the closed run reads "1-20"
    // although its own last level is 10. In the second case nothing changes, and the only row is
    // the open one from the first level, "Lv.5 ~".
    const struct {
        const char* name;
        std::vector<std::array<int, 3>> pets;
        Rows rows;
    } cases[] = {
        {"two runs", {{1, 10, 0}, {10, 10, 0}, {20, 12, 0}, {30, 12, 0}, {40, 12, 0}}, {{"1-20", "10"}, {"Lv.20 ~", "12"}}},
        {"one count throughout", {{5, 7, 0}, {6, 7, 0}, {7, 7, 0}}, {{"Lv.5 ~", "7"}}},
        {"a single level", {{1, 10, 0}}, {}},
        {"no levels", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from fresh tables; otherwise the levels of the case before would mix
        // into its runs, and the case without levels would not be empty.
        GameManager::InitAllData();
        loadPets(c.pets);
        platform::RefPtr<GuidePopup> guide = open(GuidePopup::PET_EGG);
        EXPECT_EQ(petRows(*guide.get()), c.rows);
        auto* scroll = dynamic_cast<platform::ScrollView*>(guide->getFrame()->getChildByName("scroll"));
        // petRows returns nothing for a missing list too, so this check is what proves that the
        // empty list is really there.
        ASSERT_NE(scroll, nullptr) << "the headers and the list stand even when empty";
        EXPECT_EQ(scroll->getContainerSize().height, 95.0f * static_cast<float>(c.rows.size()));
        guide->hidePopup();
    }
}

// The pub dungeon's eight rows hang one below the other at whole heights, so a row that wraps
// pushes the rows under it down; the first is the larger, brown one.
TEST_F(GuidePopupTest, ThePubDungeonRowsHangBelowEachOtherAndAWrappedRowPushesTheRestDown) {
    Language::TextTable texts = testing_support::currentTexts();
    for (int key = 95; key <= 102; ++key) texts["str_pirupub_" + std::to_string(key)] = "row " + std::to_string(key);
    // Two words of 400 letters are far wider than the 540 a line may take, so the third row has to
    // break over several lines.
    texts["str_pirupub_97"] = std::string(400, 'w') + " " + std::string(400, 'w');
    Language::SetTextTable(0, texts);
    platform::RefPtr<GuidePopup> guide = open(GuidePopup::PUB_DUNGEON);
    const platform::Node* frame = guide->getFrame();
    float edge = frame->getChildByName("line")->getBoundingBox().getMinY();
    // The distance above each row: 25 from the line to the first row, 30 to the second, then 20
    // for the rest.
    const float gaps[] = {25, 30, 20, 20, 20, 20, 20, 20};
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        const auto* row = dynamic_cast<const platform::Label*>(frame->getChildByName("lb_" + std::to_string(j)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getString(), j == 2 ? texts["str_pirupub_97"] : "row " + std::to_string(95 + j));
        EXPECT_EQ(row->getTTFConfig().fontSize, j == 0 ? 28.0f : 20.0f);
        EXPECT_EQ(row->getColor(), j == 0 ? GuidePopup::kBrown : GuidePopup::kAmber);
        EXPECT_EQ(row->getMaxLineWidth(), 540.0f);
        EXPECT_FLOAT_EQ(row->getBoundingBox().getMinX(), 60.0f);
        // The top edge is cut to a whole number after the gap is taken off: an edge of 700.5 and a
        // gap of 20 give 680.5, which becomes 680. The next row is measured from the row's real
        // bottom edge, so the cut carries on down the page.
        EXPECT_FLOAT_EQ(row->getBoundingBox().getMaxY(), static_cast<float>(static_cast<int>(edge - gaps[j])));
        // Rows 1 and 2 share font size 20, so more than twice the height means more than two
        // lines.
        if (j == 2) EXPECT_GT(row->getBoundingBox().size.height, 2.0f * frame->getChildByName("lb_1")->getBoundingBox().size.height);
        edge = row->getBoundingBox().getMinY();
    }
}

TEST_F(GuidePopupTest, ThePagesFillTheirNumbersFromTheSettings) {
    // The ratio and the two counts have to be set before the popup is made, as the labels are read
    // right after opening.
    GameManager::SetSettingValue(E_SETTING::CARD_CHANGE_COUNT_RATIO, 1);
    GameManager::SetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE, 10);
    GameManager::SetSettingValue(E_SETTING::CARD_CHAGE_DAILY_LIMIT, 10);
    platform::RefPtr<GuidePopup> trade = open(GuidePopup::PIECE_TRADE);
    platform::Node* frame = trade->getFrame();
    EXPECT_EQ(text(frame->getChildByName("ratio")), "ratio 1");
    EXPECT_EQ(text(frame->getChildByName("count_left")), "x10");
    EXPECT_EQ(text(frame->getChildByName("count_right")), "x10");
    EXPECT_EQ(text(frame->getChildByName("description")), "10 each, 10 a day of 10");
    trade->hidePopup();

    // With ratio 1 the right side reads x10. A ratio of 0 must give x10 as well, and not a count
    // of 0.
    GameManager::SetSettingValue(E_SETTING::CARD_CHANGE_COUNT_RATIO, 0);
    platform::RefPtr<GuidePopup> noRatio = open(GuidePopup::PIECE_TRADE);
    EXPECT_EQ(text(noRatio->getFrame()->getChildByName("count_right")), "x10") << "a ratio of 0 trades one for one";
    noRatio->hidePopup();

    const float counts[] = {10, 5, 3, 1};
    const float rates[] = {10, 30, 60, 100};
    for (int i = 0; i < 4; ++i) {
        // Walks four counts and four rates by adding i to the first setting of each group. This
        // relies on the members of each group having consecutive values in E_SETTING; reordering
        // them would set other settings.
        GameManager::SetSettingValue(static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE) + i), counts[i]);
        GameManager::SetSettingValue(static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_2) + i), rates[i]);
    }
    platform::RefPtr<GuidePopup> zuvuvor = open(GuidePopup::ZUVUVOR_TRADE);
    platform::Node* panel = zuvuvor->getFrame()->getChildByName("panel");
    // The left side shows the count given, the right side the next grade with count times rate: 10
    // times 10 is 100, 5 times 30 is 150, 3 times 60 is 180 and 1 times 100 is 100.
    const char* expected[][2] = {{"C 10", "B 100"}, {"B 5", "A 150"}, {"A 3", "S 180"}, {"S 1", "SS 100"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(panel->getChildByName("row_" + std::to_string(i) + "_left")), expected[i][0]);
        EXPECT_EQ(text(panel->getChildByName("row_" + std::to_string(i) + "_right")), expected[i][1]);
    }
    zuvuvor->hidePopup();

    GameManager::SetSettingValue(E_SETTING::LAB_FREE_COUNT, 1);
    GameManager::SetSettingValue(E_SETTING::LAB_MAX_STAGE, 50);
    platform::RefPtr<GuidePopup> lab = open(GuidePopup::CONTAMINATED_LAB);
    platform::Node* page = lab->getFrame()->getChildByName("page_1");
    EXPECT_EQ(text(page->getChildByName("lb_3")), "free 1");
    EXPECT_EQ(text(page->getChildByName("lb_10")), "stages 50");
    lab->hidePopup();

    // Both values are exact as floats, so no rounding blurs the result. 0.5 divided by 0.125 gives
    // the 4 items. 0.125 times 100 is 12.5, and the expected 1200 instead of 1250 shows that the
    // half is gone before the second factor of 100.
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP, 0.125f);
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_PROB_UP_MAX, 0.5f);
    platform::RefPtr<GuidePopup> food = open(GuidePopup::ZAZIDUDI_BREAD);
    bool found = false;
    // Searches all children by text, since this label is not looked up by a name; its place among
    // them does not matter.
    for (const platform::Node* child : food->getFrame()->getChildren()) found = found || text(child) == "food 1200 max 4";
    EXPECT_TRUE(found) << "the chance of one item, scaled once more by 100, and the most items at once";
}

TEST_F(GuidePopupTest, TheAnniversaryPullPageNamesTheDaysLimitedItemsOrThoseOfDayZero) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2096"] = "limited: %s";
    const char* names[] = {"Apple", "Bean", "Cherry", "Date", "Elder"};
    for (int i = 0; i < 5; ++i) texts["pull_item_" + std::to_string(i)] = names[i];
    Language::SetTextTable(0, texts);
    // Read together with limits, one column per item. Day 2 has Apple, Bean, Cherry and Date, but
    // Bean has a limit of 0 and so is not named. Elder is the only item of day 0.
    const int days[] = {2, 2, 2, 2, 0};
    const int limits[] = {1, 0, 2, 1, 1};
    for (int i = 0; i < 5; ++i) {
        const std::string item = std::to_string(501 + i);
        loadRow("item", "{\"idx\": " + item + ", \"type\": 1, \"inventype\": 1, \"name\": \"pull_item_" +
                            std::to_string(i) + "\", \"desc\": \"d\", \"value\": 0, \"price\": 0, \"continuity_type\": 0,"
                            " \"gain_item_type\": 0, \"gain_item_idx\": 0, \"is_piece\": 0, \"use_condition_lv\": 0,"
                            " \"is_sell\": 0, \"is_find\": 0}");
        loadRow("event_daliy_pick_probability",
                "{\"idx\": " + std::to_string(i + 1) + ", \"day\": " + std::to_string(days[i]) + ", \"i_type\": 3, \"i_idx\": " +
                    item + ", \"i_count\": 1, \"i_max\": " + std::to_string(limits[i]) + ", \"i_per\": 1}");
    }
    const struct {
        int day;
        const char* row;
    } cases[] = {{2, "limited: Apple, Cherry, Date"}, {7, "limited: Elder"}};
    // Day 7 has no rows at all, so the page falls back to the items of day 0 and names Elder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        UserInfo::getInstance().setPullEventDay(c.day);
        platform::RefPtr<GuidePopup> guide = open(GuidePopup::EVENT_PULL);
        EXPECT_EQ(text(guide->getFrame()->getChildByTag(203)), c.row);
        guide->hidePopup();
    }
    // UserInfo is shared, so the day is set back for the tests that follow.
    UserInfo::getInstance().setPullEventDay(0);
}

// The status effect page names eight effects in its own order: each name and its colon in amber,
// the description after it in the body's brown.
TEST_F(GuidePopupTest, TheStatusEffectPageColoursEachNameAmberAndItsDescriptionBrown) {
    // The order is the page's own and not ascending: 205 comes fourth. Row i carries tag 200 + i,
    // so sorting this array would compare the wrong rows.
    constexpr int kEffects[] = {206, 207, 208, 205, 209, 213, 214, 222};
    Language::TextTable texts = testing_support::currentTexts();
    for (int effect : kEffects) {
        texts["str_activeskill" + std::to_string(effect)] = "Fx" + std::to_string(effect);
        texts["str_activeskill_desc" + std::to_string(effect)] = "does " + std::to_string(effect);
    }
    Language::SetTextTable(0, texts);
    platform::RefPtr<GuidePopup> guide = open(6);
    const platform::Color3B amber(187, 114, 61);
    const platform::Color3B brown(94, 72, 50);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kEffects[i]);
        auto* row = dynamic_cast<ZubNode::ZubLabel*>(guide->getFrame()->getChildByTag(200 + i));
        ASSERT_NE(row, nullptr);
        const std::string name = "Fx" + std::to_string(kEffects[i]);
        EXPECT_EQ(row->getString(), name + " : does " + std::to_string(kEffects[i]));
        // A letter that does not exist reads as black, which is neither of the two colours, so a
        // text that is too short fails the check instead of crashing it.
        const auto colourAt = [row](std::size_t at) {
            const platform::Sprite* letter = row->getLetter(static_cast<int>(at));
            return letter != nullptr ? letter->getColor() : platform::Color3B(0, 0, 0);
        };
        EXPECT_EQ(colourAt(0), amber);
        // The name is followed by a space, the colon, another space and the description. For
        // "Fx206", five letters long, the colon is at index 6 and the description starts at index
        // 8.
        EXPECT_EQ(colourAt(name.size() + 1), amber) << "the colon";
        EXPECT_EQ(colourAt(name.size() + 3), brown) << "the description";
    }
}

}  // namespace
