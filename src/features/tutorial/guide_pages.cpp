// The help pages of the exchange shop, the events, the hero skills, the lab, the passes, the
// tower, the automatic conversion and the supporters.
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/e_setting.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_pull_item.h"
#include "data/game_manager.h"
#include "features/tutorial/guide_page_text.h"
#include "features/tutorial/guide_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "platform/core/ref_vector.h"

namespace {

// Passed to the node makers with each image this page set loads.
constexpr const char* kGuidePagesScreen = "Guide popup";
constexpr int kGuidePieceIcon = 12;

using guide_text::keyed;

double guideSetting(E_SETTING which) { return GameManager::GetSettingValue(which); }

// The cast drops the fraction, so a setting of 3.9 reads as 3.
int guideSettingInt(E_SETTING which) { return static_cast<int>(guideSetting(which)); }

}  // namespace

// Shows a trade as two columns with an arrow between them: the pieces given on the left, the
// pieces received on the right. The right count is the left one divided by the ratio, so 10 per
// trade at a ratio of 2 shows 10 and 5; at a ratio of 0 both sides show 10.
void GuidePopup::initPieceTradeUI() {
    setTitleText("common_1522");
    const float w = frameWidth();
    const float h = frameHeight();
    const double ratio = guideSetting(E_SETTING::CARD_CHANGE_COUNT_RATIO);
    const double perOnce = guideSetting(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE);
    const double daily = guideSetting(E_SETTING::CARD_CHAGE_DAILY_LIMIT);
    // A ratio of 0 would leave the right side without a count: it trades one for one.
    const double divisor = ratio == 0.0 ? 1.0 : ratio;

    ZubNode::ZubLabel* ratioLabel = ui_nodes::label("", Language::CommonFont(), 30.0f, kAmber);
    ratioLabel->setName("ratio");
    ratioLabel->setPosition(w * 0.5f, h * 0.75f);
    ratioLabel->setString(guide_text::filled("common_1527", ratio));
    frame->addChild(ratioLabel);
    // Column 0 is centred at a quarter of the width and column 1 at three quarters. The name hangs
    // 80 below the icon's centre and the count 55 below the name, so moving the icon moves the
    // whole column.
    for (int k = 0; k < 2; ++k) {
        platform::Sprite* icon =
            ui_nodes::frameSprite(GameManager::GetRewardIconPath(kGuidePieceIcon, 0, false), kGuidePagesScreen);
        icon->setPosition(w * (0.25f + 0.5f * static_cast<float>(k)), h * 0.6f);
        icon->setScale(2.0f);
        ui_nodes::nearestClamped(icon);
        frame->addChild(icon);
        ZubNode::ZubLabel* name =
            ui_nodes::label(Language::Lang(k == 0 ? "common_772" : "common_1818"), Language::CommonFont(), 26.0f, kBrown);
        name->setPosition(icon->getPositionX(), icon->getPositionY() - 80.0f);
        frame->addChild(name);
        ZubNode::ZubLabel* count = ui_nodes::outlinedLabel("", 36.0f, platform::Color3B::WHITE);
        count->setName(k == 0 ? "count_left" : "count_right");
        count->setPosition(name->getPositionX(), name->getPositionY() - 55.0f);
        // Both counts are doubles, and the division may leave a fraction: 10 at a ratio of 4 is
        // handed over as 2.5, and the language text decides how it is printed.
        count->setString(guide_text::filled("common_112", k == 0 ? perOnce : perOnce / divisor));
        frame->addChild(count);
    }
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_6.png", kGuidePagesScreen);
    arrow->setPosition(w * 0.5f, h * 0.55f);
    arrow->setScale(2.0f);
    ui_nodes::nearestClamped(arrow);
    frame->addChild(arrow);
    ZubNode::ZubLabel* description = bodyLabel("", kBrown);
    description->setName("description");
    description->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    description->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    description->setPosition(w * 0.5f, h * 0.27f);
    description->setMaxScaleWidth(w - 80.0f);
    // Arguments are matched to placeholders by position, so the daily limit is given twice to
    // serve both the second and the third one.
    description->setString(guide_text::filled("common_402", perOnce, daily, daily));
    frame->addChild(description);
}

// Lists four upgrades, one per row, each from a grade to the next one up: C to B, B to A, A to S
// and S to SS. The left text gives the pieces spent and the right text what they yield.
void GuidePopup::initZuvuvorTradeUI() {
    setTitleText("common_240");
    const float w = frameWidth();
    const float h = frameHeight();
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(w * 0.8f, h * 0.55f), kGuidePagesScreen);
    panel->setName("panel");
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The panel hangs by its top edge from the title's lower edge, so the title text has to be set
    // before this is measured.
    panel->setPosition(w / 2.0f, title->getBoundingBox().getMinY() - 55.0f);
    frame->addChild(panel);
    static constexpr const char* kGrades[] = {"C", "B", "A", "S", "SS"};
    const float pw = panel->getContentSize().width;
    const float ph = panel->getContentSize().height;
    float y = ph - 60.0f;
    // Row i names grades i and i + 1, so the five names allow exactly four rows; a further row
    // needs another name in kGrades, or the right side reads past its end.
    for (int i = 0; i < 4; ++i) {
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_10.png", kGuidePagesScreen);
        arrow->setTag(100 + i);
        if (i > 0) {
            // The arrow of the row before carries tag 100 + (i - 1), which is 99 + i. Each new
            // arrow is centred 40 below that one's lower edge: with arrows 30 high, the centres
            // lie 55 apart, at ph - 60, ph - 115 and so on.
            if (const platform::Node* before = panel->getChildByTag(99 + i))
                y = before->getBoundingBox().getMinY() - 40.0f;
        }
        arrow->setPosition(pw * 0.5f, y);
        panel->addChild(arrow);
        // The settings are reached by adding the row number to the first enumerator. The four
        // counts, and likewise the four rates, must therefore stay next to each other in E_SETTING
        // and in grade order; inserting a value between them would shift the later rows to the
        // wrong setting.
        const double count = guideSetting(static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE) + i));
        const double rate = guideSetting(static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_2) + i));
        for (int side = 0; side < 2; ++side) {
            ZubNode::ZubLabel* label = bodyLabel("", kBrown);
            label->setName(ZubUtils::format("row_%d_%s", i, side == 0 ? "left" : "right"));
            // The anchors face the arrow, so both texts keep their 20 distance from the centre and
            // grow outwards, whatever their length.
            label->setAnchorPoint(side == 0 ? platform::Vec2::ANCHOR_MIDDLE_RIGHT : platform::Vec2::ANCHOR_MIDDLE_LEFT);
            label->setPosition(pw * 0.5f + (side == 0 ? -20.0f : 20.0f), y + 2.0f);
            label->setMaxScaleWidth(225.0f);
            // The rate is the yield of one piece: a count of 10 with a rate of 0.5 in row 0 shows
            // C with 10 on the left and B with 5 on the right.
            label->setString(side == 0 ? guide_text::filled("common_2492", kGrades[i], count)
                                       : guide_text::filled("common_2492", kGrades[i + 1], count * rate));
            panel->addChild(label);
        }
    }
}

// The heights and the rows are parallel lists of twelve, so a row added or removed needs the same
// change at the same index of the other list. Heights fall by 36 inside a section and by 72 or 74
// before a heading.
void GuidePopup::initEventVote() {
    setTitleText("common_1859");
    placeTitleAt(710.0f);
    rowSheet({612, 576, 502, 466, 430, 394, 358, 286, 250, 214, 178, 142},
             keyed({{"common_1860", true}, {"common_1873", false}, {"common_1862", true}, {"common_1863", false},
                    {"common_1864", false}, {"common_1865", false}, {"common_1866", false}, {"common_1867", false},
                    {"common_1868", true}, {"common_1869", false}, {"common_1870", false}, {"common_1871", false}}));
}

// Thirteen heights stand beside thirteen rows and must stay equal in number. The step is 50 inside
// a section and 100 before a heading. The heights are fixed for a frame 920 high, which also puts
// the title 60 below the top, so a new frame size means new numbers.
void GuidePopup::initEventMarble() {
    setTitleText("common_1883");
    title->setColor(kAmber);
    frame->setContentSize(platform::Size(620.0f, 920.0f));
    placeTitleAt(860.0f);
    rowSheet({774, 724, 624, 574, 524, 474, 424, 324, 274, 224, 174, 124, 74},
             keyed({{"common_1860", true}, {"common_1884", false}, {"common_1862", true}, {"common_1885", false},
                    {"common_1875", false}, {"common_1886", false}, {"common_1887", false}, {"common_1867", true},
                    {"common_307", false}, {"common_1889", false}, {"common_1890", false}, {"common_1891", false},
                    {"common_1892", false}}));
}

// Prints one row for each listed effect, its name in amber followed by its description in the
// label's own brown. The order of kEffects is the order on the page.
void GuidePopup::initCharacterEffect() {
    setTitleText("common_306");
    title->setColor(kAmber);
    resizeFrame(620.0f, 960.0f, 62.0f);
    static constexpr int kEffects[] = {206, 207, 208, 205, 209, 213, 214, 222};
    // The colour tag is written as nine decimal digits, three for each channel with leading zeros:
    // red 255, green 128 and blue 0 become 255128000. Without the padding the channels could not
    // be told apart.
    const std::string amber = ZubUtils::format("%03d%03d%03d", kAmber.r, kAmber.g, kAmber.b);
    const float h = frameHeight();
    // The bound repeats the length of kEffects, so the two change together.
    for (int i = 0; i < 8; ++i) {
        ZubNode::ZubLabel* row = bodyLabel("", kBrown);
        row->setBBCode(true);
        row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        // Rows have a fixed pitch of 97 and don't follow the height of the text above. In a frame
        // 960 high the first top is at 830 and the eighth at 151, so a row's wrapped text has to
        // fit its 97.
        row->setPosition(20.0f, h - 130.0f - 97.0f * static_cast<float>(i));
        // The frame's 620 less a margin of 20 on either side.
        row->setMaxLineWidth(580.0f);
        row->setTag(200 + i);
        row->setString(ZubUtils::format("[%s]%s : [-]%s", amber, GameManager::GetCharacterEffectName(kEffects[i]),
                                        GameManager::GetCharacterEffectDesc(kEffects[i])));
        frame->addChild(row, 0);
    }
}

// Builds two pages of text. Only two lines carry numbers from the settings; the others are plain
// language texts.
void GuidePopup::initContaminatedLab() {
    setTitleText("common_1893");
    resizeFrame(660.0f, 1080.0f, 72.0f);
    const auto page = [](std::initializer_list<std::string> texts) {
        std::vector<PagedRow> rows;
        std::size_t i = 0;
        for (const std::string& text : texts) {
            // A row's look follows from its place in the list: the first text of a page becomes
            // the brown heading in size 28 with a gap of 45, the second gets a gap of 30 and the
            // later ones 20. Putting a text in front of the first therefore makes it the heading.
            const float gap = i == 0 ? 45.0f : (i == 1 ? 30.0f : 20.0f);
            rows.push_back({text, i == 0 ? 28.0f : 20.0f, i == 0 ? kBrown : kAmber, gap});
            ++i;
        }
        return rows;
    };
    const auto t = [](const char* key) { return Language::Lang(key); };
    const int free = guideSettingInt(E_SETTING::LAB_FREE_COUNT);
    const int maxStage = guideSettingInt(E_SETTING::LAB_MAX_STAGE);
    // The braces keep the reading order, and each inner list is one page. The width margin is
    // twice x, which leaves 60 on both sides.
    pagedSheet({page({t("common_1894"), t("common_1895"), t("common_1896"), guide_text::filled("common_1897", free),
                      t("common_1898"), t("common_1899"), t("common_1900"), t("common_1901"), t("common_1902"),
                      t("common_1903"), guide_text::filled("common_1904", maxStage), t("common_1905"), t("common_1906"),
                      t("common_1907"), t("common_1908"), t("common_7"), t("common_1910"), t("common_1911"),
                      t("common_1912"), t("common_1913"), t("common_1914")}),
                page({t("common_1915"), t("common_1916"), t("common_1917"), t("common_1918"), t("common_1919"),
                      t("common_1920"), t("common_1921"), t("common_1922"), t("common_1923")})},
               PagedStyle{.x = 60.0f, .hanging = false, .scaleToWidth = false, .widthMargin = 120.0f, .engineLabels = true});
}

// No key is marked as a heading, so the page is six plain lines. The last two, common_2044 and
// common_2045, also close the premium pass and event pass pages; a change to those texts shows on
// all three.
void GuidePopup::initPiruPass() {
    setTitleText("common_2039");
    title->setColor(kAmber);
    resizeFrame(660.0f, 750.0f, 62.0f);
    chainedSheet(keyed({{"common_2040", false}, {"common_2041", false}, {"common_2042", false}, {"common_2043", false},
                        {"common_2044", false}, {"common_2045", false}}),
                 30.0f);
}

// Describes the event and names the rewards that can be drawn on the user's current event day.
void GuidePopup::initEventPull() {
    setTitleText("coin_gacha3");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1050.0f, 62.0f);
    EventTables& events = GameManager::getInstance().events();
    platform::RefVector<InfoEventPullItem> items = events.GetInfoEventPullItem(UserInfo::getInstance().getPullEventDay());
    // A day without a list of its own uses the list of day 0.
    if (items.empty()) items = events.GetInfoEventPullItem(0);
    std::string names;
    for (const InfoEventPullItem* item : items) {
        // Entries with no stock to give are left out of the names. The separator below is added
        // only once a name is there, so a skipped first entry leaves no leading comma: skipped, A,
        // B reads "A, B".
        if (item == nullptr || item->getMaxCount() <= 0) continue;
        if (!names.empty()) names += ", ";
        names += GameManager::GetRewardName(item->getRewardType(), item->getRewardIdx());
    }
    // keyed takes bare language keys and can't fill in a number or a name, so the rows are built
    // in two parts around the one line that holds the reward names.
    guide_text::Rows rows = keyed({{"common_2067", true}, {"common_2094", false}, {"common_2069", true}});
    rows.push_back({guide_text::filled("common_2096", names), false});
    // The temporary list stays alive until the loop ends because the range-for binds it, and its
    // rows are copied behind the names in reading order.
    for (const SheetRow& row :
         keyed({{"common_2071", true}, {"common_2072", false}, {"common_2099", true}, {"common_2100", false}}))
        rows.push_back(row);
    chainedSheet(rows, 30.0f);
}

// Three headings, each with one text below. common_2067, common_2069, common_2071 and common_2072
// are shared with the event pull and minimap pages, so only common_2493 and common_2106 can be
// reworded without touching those.
void GuidePopup::initGMRaid() {
    setTitleText("common_2102");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1150.0f, 62.0f);
    chainedSheet(keyed({{"common_2067", true}, {"common_2493", false}, {"common_2069", true}, {"common_2106", false},
                        {"common_2071", true}, {"common_2072", false}}),
                 30.0f);
}

// Takes its first description, common_2094, from the event pull page as well; common_2070 is the
// only row that differs from that page's shared texts.
void GuidePopup::initMinimap() {
    setTitleText("common_2051");
    title->setColor(kAmber);
    resizeFrame(660.0f, 900.0f, 62.0f);
    chainedSheet(keyed({{"common_2067", true}, {"common_2094", false}, {"common_2069", true}, {"common_2070", false},
                        {"common_2071", true}, {"common_2072", false}}),
                 30.0f);
}

// Fourteen rows in two sections go through scrolledSheet, unlike the shorter pages around it,
// which use chainedSheet.
void GuidePopup::initDungeonTower() {
    setTitleText("common_342");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1050.0f, 62.0f);
    scrolledSheet(keyed({{"common_2494", true}, {"common_2127", false}, {"common_2128", false}, {"common_2129", false},
                         {"common_2130", false}, {"common_2131", false}, {"common_2132", false}, {"common_2133", false},
                         {"common_2134", true}, {"common_2135", false}, {"common_2136", false}, {"common_2137", false},
                         {"common_2138", false}, {"common_2139", false}}));
}

// Two sections, passed with a spacing of 15 where the other chained pages here pass 30.
void GuidePopup::initAutoConversion() {
    setTitleText("common_2338");
    title->setColor(kAmber);
    resizeFrame(660.0f, 750.0f, 62.0f);
    chainedSheet(keyed({{"common_2495", true}, {"common_2496", false}, {"common_2497", false}, {"common_2498", false},
                        {"common_1955", true}, {"common_2499", false}, {"common_2500", false}}),
                 15.0f);
}

void GuidePopup::initSupporter() {
    setTitleText("common_2501");
    resizeFrame(660.0f, 1100.0f, 72.0f);
    // The two helpers fix size and colour, so a row below states only its text and its gap to the
    // row above.
    const auto heading = [](const std::string& text, float gap) { return PagedRow{text, 28.0f, kBrown, gap}; };
    const auto body = [](const std::string& text, float gap) { return PagedRow{text, 23.0f, kAmber, gap}; };
    const auto t = [](const char* key) { return Language::Lang(key); };
    // The row holding just a line break is a spacer between the introduction and the slot section.
    // These six rows take indices 0 to 5.
    std::vector<PagedRow> first{heading(t("common_2508"), 47.0f), body(t("common_2509"), 30.0f),
                                body(t("common_2510"), 22.0f),    body(t("common_2511"), 22.0f),
                                body("\n", 22.0f),                heading(t("common_2512"), 22.0f)};
    // Each slot adds two rows, so slot s starts at index 6 + 2 * (s - 1): slot 3 at index 10. The
    // slot number is passed both first and last because arguments go by position and the required
    // evolution and its count stand between.
    for (int slot = 1; slot <= 5; ++slot) {
        // Row 6 is the first slot's line, a little further from its heading.
        first.push_back(body(guide_text::filled("common_2513", slot, CharacterTables::GetSupporterSlotOpenEvol(slot),
                                                CharacterTables::GetSupporterSlotOpenEvolCount(slot), slot),
                             slot == 1 ? 26.0f : 22.0f));
        first.push_back(body(t("common_2514"), 22.0f));
    }
    first.push_back(body(
        guide_text::filled("common_2515", guideSettingInt(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE)),
        22.0f));
    first.push_back(body(t("common_2516"), 22.0f));
    first.push_back(body(t("common_2517"), 22.0f));
    std::vector<PagedRow> second{heading(t("common_2518"), 55.0f)};
    // The sixteen keys are made from consecutive numbers, so a text for this page must keep to
    // that range or the bounds must move. The temporary key string lives until the whole
    // expression is done, which is long enough for the lookup.
    for (int key = 2519; key <= 2534; ++key) second.push_back(body(t(("common_" + std::to_string(key)).c_str()), 22.0f));
    pagedSheet({first, second},
               PagedStyle{.x = 50.0f, .hanging = false, .scaleToWidth = true, .widthMargin = 110.0f, .engineLabels = false});
}

// Places the title relative to the frame's height, at 600 - 72 = 528, but the two rows at fixed
// heights, so a taller frame moves the title alone.
void GuidePopup::initADSDraw() {
    setTitleText("common_3108");
    frame->setContentSize(platform::Size(660.0f, 600.0f));
    placeTitleAt(frameHeight() - 72.0f);
    // Both tuples have to deduce to the same type for the braced list to compile, so each height
    // needs its f suffix and each colour the same colour type.
    for (const auto& [key, color, y] : {std::tuple{"common_1862", kAmber, 452.0f}, std::tuple{"common_3109", kBrown, 416.0f}}) {
        ZubNode::ZubLabel* row = bodyLabel("", color);
        row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        row->setPosition(24.0f, y);
        row->setString(Language::Lang(key));
        frame->addChild(row);
    }
}
