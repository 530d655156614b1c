/*
 * Builds the node tree of a popup with a picture and speech bubble on top and two tabs over two
 * stacked pages below. initUI works downward, each part measured from the one before: buildTop
 * reports where the picture ends, the tab area fills the rest, and buildTabs fixes the tab size
 * that the paper needs. The builders fill in fixed texts and leave the changing ones empty,
 * keeping the nodes in members for later drawing. Lock covers and alarm dots start hidden, and the
 * sales page starts hidden behind the info page.
 */
#include "features/pub/town_pub_info_popup.h"

#include <string>

#include "features/pub/town_pub_info_gauge.h"
#include "features/pub/town_pub_today_sales_cell.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"
#include "ui/popup_close_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kInfoScreen = "TownPubInfoPopup";
constexpr const char* kInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kInfoTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kInfoTabOn = "res/ui/arena/arena_paper_tap_on.png";
constexpr const char* kInfoAlarmDot = "res/ui/common/common_alarm.png";
constexpr const char* kInfoLockIcon = "res/ui/common/common_icon_lock_1.png";
constexpr const char* kInfoTextBox = "res/ui/common/common_text_bg_9.png";
constexpr const char* kInfoRule = "res/ui/common/small_popup/common_spopup_line_1.png";
constexpr float kInfoTopPictureScale = 1.96f;
constexpr std::uint8_t kInfoCoverOpacity = 180;
const platform::Color3B kInfoCream(247, 245, 235);
const platform::Color3B kInfoDarkBrown(94, 72, 50);

ZubNode::ZubLabel* infoOutlined(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kInfoFont, size, color);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

// A black cover with the lock icon at its right, over a closed feature's button or tab.
platform::Node* infoLockCover(platform::Node* over, const std::string& name) {
    const platform::Size size = over->getContentSize();
    platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, kInfoCoverOpacity), size.width,
                                                               size.height);
    cover->setName(name);
    platform::Sprite* lock = ui_nodes::sprite(kInfoLockIcon, kInfoScreen);
    lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    lock->setPosition(size.width * 0.96f, size.height * 0.5f);
    cover->addChild(lock);
    cover->setVisible(false);
    // Order 5 lies above a tab's label at 2 and the ad icon at 3, and below the alarm dot at 6,
    // which therefore stays visible on a covered tab.
    over->addChild(cover, 5);
    return cover;
}

// Pinned by its own top right corner, 2% in from the edges: on a tab 300 wide its right side is at
// 294. Like the lock cover, it needs the parent's final size and starts hidden.
platform::Sprite* infoAlarmDot(platform::Node* on) {
    platform::Sprite* dot = ui_nodes::sprite(kInfoAlarmDot, kInfoScreen);
    dot->setName("alarm");
    dot->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    dot->setPosition(on->getContentSize().width * 0.98f, on->getContentSize().height * 0.98f);
    dot->setVisible(false);
    on->addChild(dot, 6);
    return dot;
}

// Stretches the line in width and keeps the picture's own height. It is centred across the page,
// so y is the one coordinate the caller picks.
platform::Node* infoRule(platform::Node* page, float width, float y) {
    platform::Scale9Sprite* line = ui_nodes::panel(kInfoRule, kInfoScreen);
    line->setContentSize(platform::Size(width, line->getOriginalSize().height));
    line->setPosition(page->getContentSize().width * 0.5f, y);
    page->addChild(line);
    return line;
}

}  // namespace

// The direct delete is right only before autorelease; after it, the pool owns that reference. The
// returned popup must be added or retained to outlast the pool's next clearing.
TownPubInfoPopup* TownPubInfoPopup::create() {
    auto* popup = new TownPubInfoPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

// The popup owns one reference to each cell in salesCells. Code that puts a cell in must retain it
// once, and code that takes one out must release it, or this loop would leave the count wrong.
TownPubInfoPopup::~TownPubInfoPopup() {
    for (TownPubTodaySalesCell* cell : salesCells) cell->release();
}

void TownPubInfoPopup::initUI() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD there is no bar to allow for, and the background takes the full visible
    // height.
    const float bottom = hud != nullptr ? hud->bottomBarHeight() : 0.0f;
    platform::Scale9Sprite* background = ui_nodes::panel(
        "res/ui/common/popup/common_popup_bg_1.png", platform::Size(visibleSize.width, visibleSize.height - bottom),
        kInfoScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    addPopupCloseButton(background, platform::Vec2(bg.width * 0.94f, bg.height - 40.0f),
                        [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("str_pirupub_title_1"), kInfoFont, 34, kInfoCream);
    title->setPosition(bg.width * 0.5f, bg.height - 40.0f);
    background->addChild(title);

    // Filled by buildTop with the y of the picture's lower edge; the separator and the height of
    // the tab area both depend on it.
    float pictureBottom = 0.0f;
    buildTop(background, pictureBottom);
    // Finds the holder by the name buildTop gives it and uses the result at once, so the two
    // strings must change together.
    const float pictureWidth = background->getChildByName("topPicture")->getContentSize().width;

    platform::Scale9Sprite* separator = ui_nodes::panel("res/ui/common/ads_free_line.png", kInfoScreen);
    separator->setContentSize(platform::Size(bg.width - 20.0f, separator->getOriginalSize().height * 1.5f));
    separator->setPosition(bg.width * 0.5f, pictureBottom);
    background->addChild(separator);

    // The bracket is the picture's height. With a background 1180 high and a picture 400 high, its
    // lower edge is at 696 and the area gets 1180 - 400 - 146 = 634. Standing at y 36, the area
    // ends at 670, which is 26 below the separator.
    const platform::Size areaSize(pictureWidth - 40.0f, bg.height - (bg.height - 84.0f - pictureBottom) - 146.0f);
    platform::Node* area = platform::Node::create();
    area->setName("tabArea");
    area->setContentSize(areaSize);
    area->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    area->setPosition(bg.width * 0.5f, 36.0f);
    background->addChild(area);
    // Has to come before the paper, whose height and position use the tabSize set in there.
    buildTabs(area, areaSize);

    platform::Scale9Sprite* paper = ui_nodes::panel(
        "res/ui/common/popup/common_popup_paper_1.png",
        platform::Size(areaSize.width - 10.0f, areaSize.height - tabSize.height), kInfoScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    paper->setPosition(areaSize.width * 0.5f, areaSize.height - tabSize.height);
    area->addChild(paper);
    const platform::Size pageSize = paper->getContentSize();
    infoPage = platform::Node::create();
    infoPage->setName("infoPage");
    salesPage = platform::Node::create();
    salesPage->setName("salesPage");
    // Both pages cover the same paper at the same size, so one of them has to be hidden at any
    // time. Their size must be set before the build calls, which place children by its fractions.
    for (platform::Node* page : {infoPage, salesPage}) {
        page->setContentSize(pageSize);
        paper->addChild(page);
    }
    buildInfoPage(infoPage, pageSize);
    buildSalesPage(salesPage, pageSize);
    salesPage->setVisible(false);
}

// Lays out the picture, the pub master and the speech bubble, and returns the picture's lower edge
// through pictureBottom.
void TownPubInfoPopup::buildTop(platform::Node* background, float& pictureBottom) {
    const platform::Size bg = background->getContentSize();
    platform::Sprite* picture = ui_nodes::sprite("res/ui/town/town_back_pub.png", kInfoScreen);
    picture->setScale(kInfoTopPictureScale);
    // A node's content size does not include its own scale, so the drawn size is worked out here:
    // 200 wide becomes 392.
    const platform::Size scaled(picture->getContentSize().width * kInfoTopPictureScale,
                                picture->getContentSize().height * kInfoTopPictureScale);
    // This unscaled node takes the drawn size and carries the other pieces, so the master and the
    // bubble can be placed in plain units without inheriting the picture's 1.96.
    platform::Node* holder = platform::Node::create();
    holder->setName("topPicture");
    holder->setContentSize(scaled);
    holder->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    holder->setPosition(bg.width * 0.5f, bg.height - 84.0f);
    picture->setPosition(scaled.width * 0.5f, scaled.height * 0.5f);
    holder->addChild(picture);
    background->addChild(holder);
    pictureBottom = bg.height - 84.0f - scaled.height;

    platform::Sprite* master = ui_nodes::sprite("res/ui/pub/pub_info.png", kInfoScreen);
    master->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    master->setPosition(4.0f, 0.0f);
    holder->addChild(master);
    const platform::Size masterSize = master->getContentSize();
    speechBubble = ui_nodes::panel("res/ui/town/town_text_bg.png", kInfoScreen);
    speechBubble->setName("speech");
    speechBubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The children inherit this scale while the content size stays unscaled. Inside the bubble,
    // positions and font sizes are therefore given at double: an inset of 40 shows as 20, and size
    // 24 as 12.
    speechBubble->setScale(0.5f);
    speechBubble->setPosition(masterSize.width * 0.7f + 8.0f, masterSize.height * 0.5f + 8.0f);
    holder->addChild(speechBubble);
    const platform::Size bubble = speechBubble->getContentSize();
    ZubNode::ZubLabel* name = infoOutlined(Language::Lang("str_pirupub_npc_name_1"), 26, kInfoCream);
    name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    name->setPosition(40.0f, bubble.height * 0.8f);
    speechBubble->addChild(name);
    speechLabel = ui_nodes::label("", kInfoFont, 24, platform::Color3B::BLACK);
    speechLabel->setName("speechLine");
    speechLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    speechLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    // A height of 0 lets the label grow with its wrapped lines; the width leaves 40 free on each
    // side. The left-middle anchor keeps the text centred on its y as it grows.
    speechLabel->setDimensions(bubble.width - 80.0f, 0.0f);
    speechLabel->setPosition(40.0f, bubble.height * 0.38f);
    speechBubble->addChild(speechLabel);
}

// Sets tabSize as well as the tabs, so the caller can read it only afterwards.
void TownPubInfoPopup::buildTabs(platform::Node* area, const platform::Size& areaSize) {
    tabSize = platform::Size(areaSize.width * 0.46f, 70.0f);
    const char* keys[2] = {"str_pirupub_1", "str_pirupub_2"};
    for (int i = 0; i < 2; ++i) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            kInfoTabOff, kInfoTabOn, [this](ZubNode::ZubButtonItem* button) { onClick_Tap(button); });
        // Names count from 1, while the tag and the member arrays count from 0: "tab_2" carries
        // tag 1 and is tabs[1].
        tab->setName("tab_" + std::to_string(i + 1));
        tab->setTag(i);
        tab->setTextureSize(tabSize);
        tab->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Puts the pair on either side of the middle with a gap of 8. In an area 600 wide each tab
        // is 276 wide, the centres are at 158 and 442, and the facing edges at 296 and 304.
        const float x = areaSize.width * 0.5f + (i == 0 ? -(tabSize.width * 0.5f + 4.0f) : tabSize.width * 0.5f + 4.0f);
        tab->setPosition(x, areaSize.height - tabSize.height);
        ZubNode::ZubLabel* label = infoOutlined(Language::Lang(keys[i]), 30, kInfoCream);
        label->setDimensions(tabSize.width * 0.9f, 0.0f);
        label->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        label->setPosition(tabSize.width * 0.5f, tabSize.height * 0.5f);
        tab->addChild(label, 2);
        tabLabels[i] = label;
        // Comes after setTextureSize because the dot is placed from the tab's size.
        tabDots[i] = infoAlarmDot(tab);
        area->addChild(tab);
        tabs[i] = tab;
    }
    // The second tab alone can be locked. The cover waits for the loop to end, when that tab
    // exists at its final size.
    salesTabCover = infoLockCover(tabs[1], "infoLockCover");
}

// Places its parts by fractions of the page size, from the level line at the top to the two invest
// buttons at the bottom.
void TownPubInfoPopup::buildInfoPage(platform::Node* page, const platform::Size& size) {
    levelLabel = infoOutlined("", 36, kInfoCream);
    levelLabel->setName("level");
    levelLabel->setMaxScaleWidth(size.width * 0.7f);
    levelLabel->setPosition(size.width * 0.5f, size.height - 40.0f);
    page->addChild(levelLabel);

    detailButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png",
                                                    [this](ZubNode::ZubButtonItem* button) { onClick_InfoBtn(button); });
    detailButton->setName("detail");
    detailButton->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    detailButton->setPosition(size.width - 30.0f, size.height - 30.0f);
    detailButton->createLabel(Language::Lang("str_pirupub_1"), kInfoFont, 20, kInfoCream);
    if (detailButton->label != nullptr) detailButton->label->setMaxScaleWidth(detailButton->getContentSize().width * 0.9f);
    page->addChild(detailButton);

    // Its picture follows the pub level at each draw.
    exterior = platform::Sprite::create();
    exterior->setName("exterior");
    page->addChild(exterior);

    // Indexed by gauge TYPE, not by place on screen: from top to bottom the rows are guests at
    // 0.54, experience at 0.42 and level-up items at 0.30. A new order on screen means changing
    // these numbers, not the loop.
    const float gaugeHeights[3] = {0.42f, 0.54f, 0.30f};
    for (int kind = 0; kind < 3; ++kind) {
        TownPubInfoGauge* gauge = TownPubInfoGauge::create(static_cast<TownPubInfoGauge::TYPE>(kind));
        gauge->setName("gauge_" + std::to_string(kind));
        // The gauge is anchored at its left edge, so x is half of the spare width: 20 on a page
        // 600 wide.
        gauge->setPosition((size.width - gauge->getContentSize().width) * 0.5f, size.height * gaugeHeights[kind]);
        // Gives the row a defined empty state of "0/0" before real numbers arrive. On the level-up
        // items row it also sets the next level's icon and starts the plus mark blinking.
        gauge->setData(0, 0);
        page->addChild(gauge);
        gauges[kind] = gauge;
    }

    platform::Scale9Sprite* box =
        ui_nodes::panel(kInfoTextBox, platform::Size(size.width * 0.8f, size.height * 0.16f), kInfoScreen);
    box->setName("counts");
    box->setPosition(size.width * 0.5f, size.height * 0.27f);
    page->addChild(box);
    countsBox = box;
    const platform::Size boxSize = box->getContentSize();
    // Adds one line with its name at the left and its value at the right, and returns the value
    // label, the part that later draws have to fill. The captures by reference hold because the
    // lambda is used only within this function.
    const auto row = [&](const char* key, float y) {
        ZubNode::ZubLabel* name = ui_nodes::label(Language::Lang(key), kInfoFont, 28, kInfoDarkBrown);
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        name->setMaxScaleWidth(boxSize.width * 0.5f);
        name->setPosition(boxSize.width * 0.06f, boxSize.height * y);
        box->addChild(name);
        ZubNode::ZubLabel* value = ui_nodes::label("", kInfoFont, 28, kInfoDarkBrown);
        value->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        value->setMaxScaleWidth(boxSize.width * 0.5f);
        value->setPosition(boxSize.width * 0.94f, boxSize.height * y);
        box->addChild(value);
        return value;
    };
    salesCountLabel = row("str_pirupub_5", 0.7f);
    salesCountLabel->setName("salesCount");
    guestCountLabel = row("str_pirupub_6", 0.3f);
    guestCountLabel->setName("guestCount");
    infoRule(page, size.width * 0.8f, box->getBoundingBox().getMinY() - 14.0f);

    const platform::Size buttonSize(size.width * 0.42f, size.height * 0.1f);
    // Measured from the box's lower edge, like the rule. On a page 800 high that edge is at 152,
    // the rule at 138 and the button's centre at 138 - 48 = 90; the button is 80 high, so its top
    // at 130 stays 8 below the rule.
    const float buttonY = box->getBoundingBox().getMinY() - 14.0f - buttonSize.height * 0.6f;
    investButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize,
                                      [this](ZubNode::ZubButtonItem* button) { onClick_Invest(button); });
    investButton->setName("invest");
    investButton->setText(Language::Lang("str_pirupub_9"), 0);
    // At 42% of the page width each, the buttons centred at 25% and 75% span 4 to 46% and 54 to
    // 96%.
    investButton->setPosition(size.width * 0.25f, buttonY);
    page->addChild(investButton);
    adsInvestButton = TextButton::create(TextButton::TYPE_OUTLINED, buttonSize,
                                         [this](ZubNode::ZubButtonItem* button) { onClick_ADSInvest(button); });
    adsInvestButton->setName("adsInvest");
    adsInvestButton->setText(Language::Lang("str_pirupub_10"), 0);
    platform::Sprite* adIcon = ui_nodes::sprite("res/ui/movemap/movemap_icon_ads.png", kInfoScreen);
    adIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    adIcon->setPosition(8.0f, buttonSize.height * 0.5f);
    adsInvestButton->addChild(adIcon, 3);
    adsInvestButton->setPosition(size.width * 0.75f, buttonY);
    page->addChild(adsInvestButton);
    // Both covers, and the one on the sales tab, carry the same name, so a lookup by name has to
    // start from the right parent; the members keep them apart.
    investCover = infoLockCover(investButton, "infoLockCover");
    adsInvestCover = infoLockCover(adsInvestButton, "infoLockCover");
}

void TownPubInfoPopup::buildSalesPage(platform::Node* page, const platform::Size& size) {
    ZubNode::ZubLabel* title = infoOutlined(Language::Lang("str_pirupub_12"), 36, kInfoCream);
    title->setName("salesTitle");
    title->setMaxScaleWidth(size.width * 0.8f);
    title->setPosition(size.width * 0.5f, size.height * 0.92f);
    page->addChild(title);
    infoRule(page, size.width * 0.8f, size.height * 0.86f);

    // The width follows the page but the height is fixed at 400, so the offsets inside the box are
    // the same on every screen height.
    const platform::Size boxSize(size.width * 0.8f, 400.0f);
    platform::Scale9Sprite* box = ui_nodes::panel(kInfoTextBox, boxSize, kInfoScreen);
    box->setName("salesBox");
    box->setPosition(size.width * 0.5f, size.height * 0.58f);
    page->addChild(box);
    const platform::Size inner(boxSize.width - 20.0f, boxSize.height - 20.0f);
    platform::Scale9Sprite* frame = ui_nodes::panel("res/ui/common/common_line.png", inner, kInfoScreen);
    frame->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    frame->setPosition(10.0f, 10.0f);
    box->addChild(frame);
    // Given the same inner size and offset of 10 as the frame, so the scrolled cells are clipped
    // along the frame's line. The popup itself is the delegate and receives the scroll callbacks.
    salesView = platform::ScrollView::create(inner);
    salesView->setName("salesGrid");
    salesView->setDirection(platform::ScrollView::Direction::VERTICAL);
    salesView->setDelegate(this);
    salesView->setPosition(10.0f, 10.0f);
    box->addChild(salesView);

    platform::Scale9Sprite* cover = ui_nodes::panel(kInfoTextBox, boxSize, kInfoScreen);
    cover->setName("salesCover");
    cover->setColor(platform::Color3B::BLACK);
    cover->setOpacity(kInfoCoverOpacity);
    cover->setPosition(box->getPosition());
    // A sibling of the box rather than its child, so it does not scroll with the cells; order 1
    // draws it above the box. Unlike the lock covers it is left visible here.
    page->addChild(cover, 1);
    salesCover = cover;
    salesCoverTitle = infoOutlined(Language::Lang("str_pirupub_13"), 30, kInfoCream);
    salesTimeLabel = infoOutlined(Language::Lang("str_pirupub_37"), 44, platform::Color3B(246, 206, 44));
    salesTimeLabel->setName("salesWait");
    bonusNote = infoOutlined(Language::Lang("common_3116"), 26, kInfoCream);
    for (ZubNode::ZubLabel* label : {salesCoverTitle, salesTimeLabel, bonusNote}) {
        label->setMaxScaleWidth(boxSize.width * 0.9f);
        cover->addChild(label);
    }
    // In a box 400 high the labels are centred at 320, 240 and 136, and the bonus button at 56.
    // That button is 70 high, so it spans 21 to 91 and stays below the note.
    salesCoverTitle->setPosition(boxSize.width * 0.5f, boxSize.height * 0.8f);
    salesTimeLabel->setPosition(boxSize.width * 0.5f, boxSize.height * 0.6f);
    bonusNote->setPosition(boxSize.width * 0.5f, boxSize.height * 0.34f);
    bonusButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, platform::Size(184.0f, 70.0f),
                                     [this](ZubNode::ZubButtonItem* button) { onClick_BonusBtn(button); });
    bonusButton->setName("bonus");
    bonusButton->setButtonType(GameButton::TYPE_ADS);
    bonusButton->setText(Language::Lang("common_391"), 0);
    // The cap keeps a long translation to 115 of the button's 184. The label pointer is tested
    // first, as it may be null.
    if (bonusButton->label != nullptr) bonusButton->label->setMaxScaleWidth(115.0f);
    bonusButton->setPosition(boxSize.width * 0.5f, boxSize.height * 0.34f - 80.0f);
    cover->addChild(bonusButton);

    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("str_pirupub_14"), kInfoFont, 28, kInfoDarkBrown);
    note->setDimensions(size.width * 0.8f, 0.0f);
    note->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    note->setPosition(size.width * 0.5f, size.height * 0.26f);
    page->addChild(note);
    infoRule(page, size.width * 0.8f, size.height * 0.18f);

    collectButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(260.0f, 100.0f),
                                       [this](ZubNode::ZubButtonItem* button) { onClick_TakeRewards(button); });
    collectButton->setName("collect");
    collectButton->setText(Language::Lang("str_pirupub_15"), 0);
    // The place follows the page height while the size is fixed: on a page 700 high the centre is
    // at 70, the button spans 20 to 120, and the rule above is at 126.
    collectButton->setPosition(size.width * 0.5f, size.height * 0.1f);
    page->addChild(collectButton);
}
