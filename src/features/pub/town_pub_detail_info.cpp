/*
 * Shows what a pub level offers next to the level after it, in four rows of values. Opening the
 * popup sets shownLevel to the player's pub level, and the arrows move that number within the
 * level table's range; the player's own level is not changed. Both paths end in drawInfo, which
 * reads the tables again and rewrites texts, colours, picture and arrows. The nodes it writes to
 * are created in initUI, which therefore has to run first.
 */
#include "features/pub/town_pub_detail_info.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/info_pub_equipment_exchange_time.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/pub_tables.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kDetailFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kDetailCream(247, 245, 235);
const platform::Color3B kDetailDarkGrey(85, 81, 75);
const platform::Color3B kDetailDarkBrown(94, 72, 50);
const platform::Color3B kDetailBrown(187, 114, 61);
const platform::Color3B kDetailGreen(85, 176, 83);
// The order is shared with detailValues and detailText: entry n names the value that they fill and
// format for row n. Moving a row means changing all three.
constexpr const char* kDetailRowNames[TownPubDetailInfo::kRows] = {"str_pirupub_20", "str_pirupub_21", "str_pirupub_22",
                                                                   "str_pirupub_23"};

// found keeps a missing table row apart from a real 0: the first gives an empty text, the second
// is formatted as a number.
struct DetailValue {
    bool found = false;
    int value = 0;
};

// The four values of a level; a level a table lacks shows an empty value in that row.
std::array<DetailValue, TownPubDetailInfo::kRows> detailValues(int level) {
    const PubTables& pub = GameManager::getInstance().pub();
    std::array<DetailValue, TownPubDetailInfo::kRows> values{};
    // Each table is looked up on its own, so a level missing from one still shows the values of
    // the others.
    if (const InfoPub* row = pub.GetInfoPub(level)) values[0] = {true, row->getCapacity()};
    if (const InfoPubHeroExchange* row = pub.GetInfoPubHeroExchange(level)) values[1] = {true, row->getExchangeCount()};
    if (const InfoPubEquipmentExchangeTime* row = pub.GetInfoPubEquipmentExchangeTime(level))
        values[2] = {true, row->getCount()};
    if (const InfoPubBuffExchange* row = pub.GetInfoPubBuffExchange(level)) values[3] = {true, row->getBuffTimeADS()};
    return values;
}

// The row index picks the unit. Rows 0 and 1 use translated formats, row 2 is written in hours and
// row 3 in minutes, so 12 in row 2 reads "12h" and 30 in row 3 reads "30m".
std::string detailText(int row, const DetailValue& value) {
    if (!value.found) return {};
    switch (row) {
        case 0: return ZubUtils::format(Language::Lang("common_125").c_str(), value.value);
        case 1: return ZubUtils::format(Language::Lang("str_pirupub_66").c_str(), value.value);
        case 2: return ZubUtils::format("%dh", value.value);
        default: return ZubUtils::format("%dm", value.value);
    }
}

// The anchor is on the right edge, so x is where the text ends and longer numbers grow to the
// left. The label is already a child of the box when returned; callers only keep the pointer and
// fill in the text later.
ZubNode::ZubLabel* detailValueLabel(platform::Node* box, float x, float y, float width) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kDetailFont, 28, kDetailDarkBrown);
    label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    label->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    label->setMaxScaleWidth(width);
    label->setPosition(x, y);
    box->addChild(label);
    return label;
}

// The table's first and last levels, in table order; 0 for an empty table.
std::pair<int, int> detailLevelRange() {
    // drawInfo and the arrows treat the first and last records as the lowest and highest level, so
    // the table has to be in ascending order.
    const std::vector<InfoPub*> levels = GameManager::getInstance().pub().GetInfoPub().records();
    // front and back must not be called on an empty vector.
    if (levels.empty()) return {0, 0};
    return {levels.front()->getLevel(), levels.back()->getLevel()};
}

}  // namespace

TownPubDetailInfo* TownPubDetailInfo::create() { return initSharedPopup(new (std::nothrow) TownPubDetailInfo); }

void TownPubDetailInfo::showPopup() {
    PopupBase::showPopup();
    // Each opening starts from the player's current level again, whatever level was browsed last
    // time.
    shownLevel = UserInfo::getInstance().getPubLV();
    drawInfo();
}

// Builds the fixed layout, placing nodes by fractions of their parent's size. Everything that
// depends on the level starts empty or with a placeholder picture and is filled by drawInfo.
void TownPubDetailInfo::initUI() {
    setContentSize(visibleSize);
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(700.0f, 1100.0f), kName);
    background->setName("BG");
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    closeButton->setName("close");
    closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(0.94f * bg.width, bg.height - 40.0f);
    background->addChild(closeButton);

    title = ui_nodes::label(Language::Lang("str_pirupub_19"), kDetailFont, 34, kDetailDarkGrey);
    title->setPosition(bg.width / 2, 0.93f * bg.height);
    background->addChild(title);
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    // Only the width is stretched; the line keeps the height of its image.
    line->setContentSize(platform::Size(0.8f * bg.width, line->getContentSize().height));
    line->setPosition(bg.width / 2, 0.88f * bg.height);
    background->addChild(line);

    levelText = ui_nodes::label("", kDetailFont, 40, kDetailCream);
    levelText->enableOutline(platform::Color4B::BLACK, 1);
    levelText->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    levelText->setPosition(bg.width / 2, 0.84f * bg.height);
    background->addChild(levelText);

    picture = ui_nodes::sprite("res/bg/stageobj/town_pub_1.png", kName);
    picture->setName("picture");
    picture->setScale(2.2f);
    ui_nodes::nearestClamped(picture);
    picture->setPosition(bg.width / 2, 0.66f * bg.height);
    background->addChild(picture);

    // Both arrows share one image and one handler. The click handler captures only this, since it
    // outlives the locals of initUI that the outer lambda refers to.
    const auto arrow = [&](const char* name, float x, bool mirrored) {
        ZubNode::ZubSpriteButton* made = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_arrow_1.png", [this](ZubNode::ZubButtonItem* button) { onClick_ArrowBtn(button); });
        made->setName(name);
        made->setScale(1.2f);
        ui_nodes::nearestClamped(made->sprite);
        made->actionScale(0.06f, 1.2f, 1.4f, 1.2f);
        // Must follow setScale, which sets both axes and would undo the negative x scale that
        // flips the image.
        if (mirrored) made->setScaleX(-1.2f);
        // The arrows take their height from the picture, so the picture has to be positioned
        // before they are made.
        made->setPosition(x, picture->getPositionY());
        background->addChild(made);
        return made;
    };
    leftArrow = arrow("left", 0.14f * bg.width, true);
    rightArrow = arrow("right", 0.86f * bg.width, false);

    platform::Scale9Sprite* box = ui_nodes::panel(
        "res/ui/common/common_text_bg_9.png", platform::Size(0.8f * bg.width, 0.28f * bg.height), kName);
    box->setPosition(bg.width / 2, 0.36f * bg.height);
    background->addChild(box);
    const float width = box->getContentSize().width;
    const float height = box->getContentSize().height;
    // Height of the area for the value rows, below the headers. In a box 308 high it is 264, and
    // the loop puts the rows at 211, 158, 105 and 52, while the headers sit at about 274.
    const int e = static_cast<int>(0.86f * height);
    currentHeader = detailValueLabel(box, 0.68f * width, 0.89f * height, 0.18f * width);
    nextHeader = detailValueLabel(box, 0.96f * width, 0.89f * height, 0.18f * width);
    // Across the box, a name may take 0.04 to 0.44 of the width, the current value ends at 0.68,
    // the arrow mark is centred at 0.74 and the next value ends at 0.96. The values are limited to
    // 0.18 of the width, which keeps the columns apart.
    for (int n = 0; n < kRows; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const float y = static_cast<float>(static_cast<int>((1.0f - 0.2f * static_cast<float>(n + 1)) * static_cast<float>(e)));
        ZubNode::ZubLabel* name = ui_nodes::label(Language::Lang(kDetailRowNames[n]), kDetailFont, 28, kDetailDarkBrown);
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        name->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        name->setMaxScaleWidth(0.4f * width);
        name->setPosition(0.04f * width, y);
        box->addChild(name);
        rowNames[at] = name;
        currentValues[at] = detailValueLabel(box, 0.68f * width, y, 0.18f * width);
        platform::Sprite* mark = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kName);
        mark->setScale(1.4f);
        mark->setPosition(0.74f * width, y);
        box->addChild(mark);
        arrowMarks[at] = mark;
        nextValues[at] = detailValueLabel(box, 0.96f * width, y, 0.18f * width);
    }

    okButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(220.0f, 100.0f),
                                  [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    okButton->setName("ok");
    okButton->setText(Language::Lang("common_1733"), 0);
    okButton->setPosition(bg.width / 2, 0.12f * bg.height);
    background->addChild(okButton);
}

void TownPubDetailInfo::drawInfo() {
    // levelText is created in initUI, so a null here means there are no nodes to draw on yet.
    if (levelText == nullptr) return;
    const auto [first, last] = detailLevelRange();
    const int level = shownLevel;
    leftArrow->setVisible(level != first);
    rightArrow->setVisible(level != last);
    // Less-than also covers a level beyond the table's end. With a last level of 10, level 9 is
    // compared with "LV.10", while level 10 shows "MAX".
    const bool hasNext = level < last;
    currentHeader->setString(ZubUtils::format("LV.%d", level));
    nextHeader->setString(hasNext ? ZubUtils::format("LV.%d", level + 1) : std::string("MAX"));
    levelText->setString(ZubUtils::format(Language::Lang("str_pirupub_11").c_str(), level));

    const InfoPub* row = GameManager::getInstance().pub().GetInfoPub(level);
    // The table row chooses the picture's number; a level without a row falls back to picture 1.
    const int outer = row != nullptr ? static_cast<int>(row->getPubOuter()) : 1;
    picture->setTexture(ZubUtils::format("res/bg/stageobj/town_pub_%d.png", outer));
    picture->setScale(2.6f);
    // Repeated after setTexture, because the sprite now shows another texture than the one treated
    // in initUI.
    ui_nodes::nearestClamped(picture);

    const auto now = detailValues(level);
    // Past the last level this lookup finds no rows, which does no harm because the loop below
    // writes "MAX" without reading it.
    const auto next = detailValues(level + 1);
    for (int n = 0; n < kRows; ++n) {
        const auto at = static_cast<std::size_t>(n);
        currentValues[at]->setString(detailText(n, now[at]));
        ZubNode::ZubLabel* shown = nextValues[at];
        if (!hasNext) {
            shown->setString("MAX");
            shown->setColor(kDetailBrown);
            continue;
        }
        shown->setString(detailText(n, next[at]));
        // Green marks any difference from the current level, up or down: 5 to 6 is green, 5 to 5
        // stays dark brown. found is compared as well because a missing value also holds 0. The
        // colour is set on every draw, since the labels are reused and may still be brown from
        // "MAX".
        shown->setColor(now[at].value == next[at].value && now[at].found == next[at].found ? kDetailDarkBrown
                                                                                             : kDetailGreen);
    }
}

// The arrow is recognised by its pointer, not by its node name.
void TownPubDetailInfo::onClick_ArrowBtn(ZubNode::ZubButtonItem* arrow) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const auto [first, last] = detailLevelRange();
    if (arrow == leftArrow) {
        --shownLevel;
        if (shownLevel <= first) shownLevel = 1;
    } else if (arrow == rightArrow) {
        ++shownLevel;
        // Holds the level at the table's end: with a last level of 10, a step from 10 to 11 is set
        // back to 10.
        if (shownLevel >= last) shownLevel = last;
    }
    drawInfo();
}

// Shared by the corner button and the ok button, so both close the popup in the same way.
void TownPubDetailInfo::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
