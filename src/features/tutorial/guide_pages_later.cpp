// The help pages of the later contents: the pet dungeons, the later events, the pub dungeon, the
// premium and event passes, the creature dungeon, the Zazidudi, the tribe tower and the transfer
// material crafting.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "features/tutorial/guide_page_text.h"
#include "features/tutorial/guide_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kGuideLaterScreen = "Guide popup";
// Size of one line of the pet page; the row height is also the scroll step from which the
// container's height is computed.
constexpr float kPetRowWidth = 540.0f;
constexpr float kPetRowHeight = 95.0f;

using guide_text::keyed;

// The event pages share their opening and closing rows around one row of their own.
guide_text::Rows guideEventRows(const char* own) {
    // The page's own text lands in fourth place, under the second heading. The key is looked up at
    // once, so the pointer need only last for the call.
    return keyed({{"common_2067", true}, {"common_2068", false}, {"common_2069", true}, {own, false},
                  {"common_2071", true}, {"common_2072", false}});
}

// createWithTTF gives null when the font can't be loaded; the system font is then asked for at the
// same size, so a missing font file still leaves a readable label.
platform::Label* guideEngineLabel(const std::string& text, float size, const platform::Color3B& color) {
    platform::Label* label = platform::Label::createWithTTF(text, Language::CommonFont(), size);
    if (label == nullptr) label = platform::Label::createWithSystemFont(text, Language::CommonFont(), size);
    label->setColor(color);
    return label;
}

// One line of the pet page: the level range and the count, over a separator.
platform::Node* guidePetRow(const std::string& levels, int value) {
    // The row is positioned by its centre, and the separator at height 0 lies on its lower edge.
    // The two texts stand 132 left and 165 right of the centre, the same offsets as the column
    // headers in initPetUI, so the columns line up only if both places change together.
    platform::Node* row = platform::Node::create();
    row->setContentSize(platform::Size(kPetRowWidth, kPetRowHeight));
    row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kGuideLaterScreen);
    line->setPosition(kPetRowWidth / 2.0f, 0.0f);
    row->addChild(line);
    platform::Label* left = guideEngineLabel(levels, 28.0f, GuidePopup::kBrown);
    left->setName("levels");
    left->setPosition(kPetRowWidth / 2.0f - 132.0f, kPetRowHeight / 2.0f);
    row->addChild(left);
    platform::Label* right = guideEngineLabel(std::to_string(value), 28.0f, platform::Color3B::WHITE);
    right->setName("value");
    right->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    right->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0.0f, -2.0f));
    right->setPosition(kPetRowWidth / 2.0f + 165.0f, kPetRowHeight / 2.0f);
    row->addChild(right);
    return row;
}

}  // namespace

// Shows how a pet dungeon's yield grows with the level, as a scrolled table. guideType picks the
// title, the left header and the number read from each record; a type other than PET_EGG leaves
// the carrot number in use, and one that is neither keeps the title as it was.
void GuidePopup::initPetUI() {
    if (guideType == PET_EGG) setTitleText("common_1812");
    if (guideType == PET_CARROT) setTitleText("common_1807");
    const float w = frameWidth();
    const float t = title->getPositionY();
    platform::Sprite* separator = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kGuideLaterScreen);
    separator->setName("line_2");
    separator->setPosition(w / 2.0f, t - 105.0f);
    frame->addChild(separator);
    const char* leftKey = guideType == PET_EGG ? "common_1001" : (guideType == PET_CARROT ? "common_493" : "common_741");
    for (const auto& [key, x] : {std::pair{leftKey, w / 2.0f - 132.0f}, std::pair{"common_743", w / 2.0f + 165.0f}}) {
        ZubNode::ZubLabel* header = ui_nodes::label(Language::Lang(key), Language::CommonFont(), 22.0f, kAmber);
        header->setPosition(x, t - 75.0f);
        frame->addChild(header);
    }
    // The view starts at 90 and is 95 shorter than the separator's height, so its top ends 5 below
    // the separator: with that at 700 the view is 605 high and reaches 695. The width leaves 38 on
    // both sides.
    platform::ScrollView* scroll =
        platform::ScrollView::create(platform::Size(w - 76.0f, separator->getPositionY() - 95.0f));
    // Without a scroll view the page keeps its title and headers and simply has no rows.
    if (scroll == nullptr) return;
    scroll->setName("scroll");
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(false);
    scroll->setPosition(38.0f, 90.0f);
    frame->addChild(scroll);

    // Counted references hold the records while the lines are built. Their order is taken as it
    // comes, so the table must list the levels in ascending order for the ranges to read
    // correctly.
    std::vector<platform::RefPtr<InfoDungeonPet>> records;
    for (InfoDungeonPet* record : GameManager::getInstance().dungeons().GetDungeonPetInfo().records())
        records.emplace_back(record);
    const auto valueOf = [this](const InfoDungeonPet& record) {
        return guideType == PET_EGG ? record.getEggNumber() : record.getCarrotNumber();
    };
    struct Line {
        std::string levels;
        int value;
    };
    // One line per run of equal values; the last run is open-ended. A single level makes no run.
    std::vector<Line> lines;
    std::size_t start = 0;
    while (records.size() >= 2 && start < records.size()) {
        // end stops at the first record with another value. For levels 1 to 5 with values 10, 10,
        // 20, 20, 30 the runs start at indices 0, 2 and 4.
        std::size_t end = start + 1;
        while (end < records.size() && valueOf(*records[end].get()) == valueOf(*records[start].get())) ++end;
        const int level = records[start]->getLevel();
        // The upper level is the first one of the next run, not the last of this run. The example
        // gives 1 and 3 with value 10, then 3 and 5 with 20, then "Lv.5 ~" with 30, as no next
        // record exists to close it.
        lines.push_back({end == records.size() ? ZubUtils::format("Lv.%d ~", level)
                                               : guide_text::filled("common_1846", level, records[end]->getLevel()),
                         valueOf(*records[start].get())});
        // end is at least start + 1, so each round moves on and the loop comes to an end.
        start = end;
    }
    const float contentWidth = scroll->getContentSize().width;
    // Three lines make a container 285 high. Heights count from the bottom, so the first row is
    // centred at 285 - 47.5 = 237.5, the next at 142.5 and the last at 47.5.
    const float contentHeight = kPetRowHeight * static_cast<float>(lines.size());
    scroll->setContainerSize(platform::Size(contentWidth, contentHeight));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        platform::Node* row = guidePetRow(lines[k].levels, lines[k].value);
        row->setName("row_" + std::to_string(k));
        row->setPosition(contentWidth / 2.0f, contentHeight - kPetRowHeight / 2.0f - kPetRowHeight * static_cast<float>(k));
        scroll->getContainer()->addChild(row);
    }
    // The lowest offset lines up the container's top with the view's top, so the page opens on the
    // first levels. It depends on the container's size and therefore comes after setContainerSize.
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
}

// This page and those of the tree decoration, the buff selection and the bingo have the same frame
// and the same five shared rows; they differ in title and in the one key handed to guideEventRows.
void GuidePopup::initRuinsExpedition() {
    setTitleText("common_2765");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1000.0f, 62.0f);
    chainedSheet(guideEventRows("common_2767"), 30.0f);
}

void GuidePopup::initTreeDecoration() {
    setTitleText("event_47_bottom");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1000.0f, 62.0f);
    chainedSheet(guideEventRows("common_2800"), 30.0f);
}

void GuidePopup::initBuffSelect() {
    setTitleText("common_2836");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1000.0f, 62.0f);
    chainedSheet(guideEventRows("common_2837"), 30.0f);
}

void GuidePopup::initBingo() {
    setTitleText("event_51_bottom");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1000.0f, 62.0f);
    chainedSheet(guideEventRows("common_3045"), 30.0f);
}

// Stacks eight texts downwards, each placed from the measured lower edge of the one before, so a
// text that wraps pushes the rest down.
void GuidePopup::initPubDungeon() {
    setTitleText("str_pirupub_94");
    resizeFrame(660.0f, 1080.0f, 72.0f);
    const float w = frameWidth();
    const platform::Node* line = frame->getChildByName("line");
    // The first row hangs from the frame's separator; without one it starts from 150 below the
    // top, which is 930 in a frame 1080 high.
    float edge = line != nullptr ? line->getBoundingBox().getMinY() : frameHeight() - 150.0f;
    for (int j = 0; j < 8; ++j) {
        const bool first = j == 0;
        ZubNode::ZubLabel* row = ui_nodes::label("", Language::CommonFont(), first ? 28.0f : 20.0f, first ? kBrown : kAmber);
        row->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
        row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        row->setMaxLineWidth(w - 120.0f);
        row->setName("lb_" + std::to_string(j));
        // The keys run from str_pirupub_95 to str_pirupub_102. The text must be set before the
        // bounding box is read below, since its wrapped height decides where the next row starts.
        row->setString(Language::Lang(ZubUtils::format("str_pirupub_%d", 95 + j).c_str()));
        const float gap = j == 0 ? 25.0f : (j == 1 ? 30.0f : 20.0f);
        // The height is cut to a whole number: an edge of 880.6 with a gap of 30 gives 850.
        row->setPosition(60.0f, static_cast<float>(static_cast<int>(edge - gap)));
        frame->addChild(row);
        edge = row->getBoundingBox().getMinY();
    }
}

// Four lines of its own, followed by the two closing lines shared with the other passes.
void GuidePopup::initPremiumPass() {
    setTitleText("common_3131");
    title->setColor(kAmber);
    resizeFrame(660.0f, 750.0f, 62.0f);
    chainedSheet(keyed({{"common_3132", false}, {"common_3133", false}, {"common_3134", false}, {"common_3135", false},
                        {"common_2044", false}, {"common_2045", false}}),
                 30.0f);
}

// Colours are used the other way round from the other paged sheets: the heading is amber and the
// body brown. The second page has no heading and continues the list, so its first row gets a
// larger gap of 36 in place of one.
void GuidePopup::initMirrorMap() {
    setTitleText("event_59_bottom");
    title->setColor(kAmber);
    resizeFrame(660.0f, 1080.0f, 72.0f);
    const auto t = [](const char* key) { return Language::Lang(key); };
    pagedSheet({std::vector<PagedRow>{{t("common_2069"), 32.0f, kAmber, 30.0f},
                                      {t("common_3169"), 28.0f, kBrown, 14.0f},
                                      {t("common_3170"), 28.0f, kBrown, 14.0f},
                                      {t("common_3171"), 28.0f, kBrown, 14.0f},
                                      {t("common_3172"), 28.0f, kBrown, 14.0f}},
                std::vector<PagedRow>{{t("common_3173"), 28.0f, kBrown, 36.0f},
                                      {t("common_3174"), 28.0f, kBrown, 14.0f},
                                      {t("common_3175"), 28.0f, kBrown, 14.0f}}},
               PagedStyle{.x = 60.0f, .hanging = true, .scaleToWidth = false, .widthMargin = 120.0f, .engineLabels = false});
}

void GuidePopup::initEventPass() {
    setTitleText("common_3211");
    title->setColor(kAmber);
    resizeFrame(660.0f, 750.0f, 62.0f);
    chainedSheet(keyed({{"common_3212", false}, {"common_3213", false}, {"common_3214", false}, {"common_3215", false},
                        {"common_2044", false}, {"common_2045", false}}),
                 30.0f);
}

// Sets up title and frame for the pages built from plainRow. It has to run first, because those
// pages work out their positions from the resized frame's width and height.
void GuidePopup::singleSheet(const char* titleKey) {
    setTitleText(titleKey);
    resizeFrame(660.0f, 1080.0f, 72.0f);
}

// The row is anchored at its top left corner, so `top` is its upper edge and text grows downwards.
// No line width is set here. The label is returned with its text already in it, so a caller can
// measure it and hang the next row below.
ZubNode::ZubLabel* GuidePopup::plainRow(const std::string& text, float x, float top, float size,
                                        const platform::Color3B& color) {
    ZubNode::ZubLabel* row = ui_nodes::label("", Language::CommonFont(), size, color);
    row->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    row->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    row->setPosition(x, top);
    row->setString(text);
    frame->addChild(row);
    return row;
}

// The heading is indented further than the text under it: at a width of 660 they start at 82.5 and
// 56.1.
void GuidePopup::initZuvuvorDungeon() {
    singleSheet("common_3266");
    const float w = frameWidth();
    const float h = frameHeight();
    plainRow(Language::Lang("common_3267"), 0.125f * w, h - 140.0f, 26.0f, kBrown);
    plainRow(Language::Lang("common_3268"), 0.085f * w, h - 200.0f, 22.0f, kAmber);
}

void GuidePopup::initZazidudiBread() {
    singleSheet("common_3274");
    // The page scales the chance of one food item once more, as the text's number expects.
    const int chance = static_cast<int>(static_cast<double>(GameManager::GetZazidudiGrothAddProb(1)) * 100.0);
    // The chance is a whole number by now, its fraction dropped: 0.375 arrives here as 37. It
    // fills the first placeholder and the bread limit the second.
    plainRow(guide_text::filled("common_3275", chance, GameManager::GetMaxZazidudiUseBreadCount()), 0.125f * frameWidth(),
             frameHeight() - 140.0f, 22.0f, kAmber);
}

void GuidePopup::initZazidudi() {
    singleSheet("common_3276");
    plainRow(Language::Lang("common_3277"), 0.125f * frameWidth(), frameHeight() - 140.0f, 22.0f, kAmber);
}

// The first four rows have fixed tops 40 apart, so each of the first three has to stay within that
// height.
void GuidePopup::initIndianaBormic() {
    singleSheet("common_3299");
    const float x = 0.125f * frameWidth();
    const float h = frameHeight();
    plainRow(Language::Lang("common_2103"), x, h - 140.0f, 22.0f, kAmber);
    plainRow(Language::Lang("common_2104"), x, h - 180.0f, 22.0f, kAmber);
    plainRow(Language::Lang("common_2105"), x, h - 220.0f, 22.0f, kAmber);
    // This text may take several lines, so from here on each row starts 40 below the measured edge
    // of the one above: with its top at 820 and a height of 60, the next top is at 720.
    const ZubNode::ZubLabel* row = plainRow(Language::Lang("event_indiana_03"), x, h - 260.0f, 22.0f, kAmber);
    row = plainRow(Language::Lang("common_2107"), x, row->getBoundingBox().getMinY() - 40.0f, 22.0f, kAmber);
    plainRow(Language::Lang("common_2108"), x, row->getBoundingBox().getMinY() - 40.0f, 22.0f, kAmber);
}

// One language text makes up the whole page, as on the Zazidudi and transfer material pages, so
// its layout is decided in that text.
void GuidePopup::initTribeTower() {
    singleSheet("seed_tribe");
    plainRow(Language::Lang("seed_tribe_info"), 0.125f * frameWidth(), frameHeight() - 140.0f, 22.0f, kAmber);
}

void GuidePopup::initTransMaterial() {
    singleSheet("making_tear_info_01");
    plainRow(Language::Lang("making_tear_info_02"), 0.125f * frameWidth(), frameHeight() - 140.0f, 22.0f, kAmber);
}
