/*
 * Builds the season ranking popup's frame and turns taps into redraws. initUI lays out the header,
 * the tab buttons and the scroll list without any ranking data in them; create and showPopup set
 * the kind and the first tab and start the reads through startShowPopupPacket. A tab press only
 * changes currentTab and calls drawInfo, which fills the nodes made here, so initUI has to run
 * before anything can be drawn. The node pointers are plain ones: the node tree keeps the nodes
 * alive.
 */
#include "features/arena/rank_popup.h"

#include "features/arena/company_arena_rank_cell.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kRankPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kRankPanel(702.0f, 1032.0f);
const platform::Rect kRankPanelInsets(359.0f, 329.0f, 10.0f, 10.0f);
constexpr float kArtBelowTop = 196.0f;
constexpr float kButtonsBelowTop = 403.0f;
constexpr float kHeaderRight = 0.92f;
constexpr float kTitleHeight = 0.8f;
constexpr float kLabelGap = 50.0f;
// How far the rank, middle and point pairs sit below the title, in the header art's own units.
constexpr float kPairDepths[RankPopup::kHeaderPairs] = {60.0f, 110.0f, 160.0f};
const platform::Color3B kRankTitle(247, 245, 235);
const platform::Color3B kRankText(94, 72, 50);

struct TabLook {
    TextButton::TYPE type;
    platform::Size size;
    // Horizontal position as a share of the panel width: 0.22 of 702 is about 154.
    float at;
    const char* key;
    // Width limit handed to setMaxScaleWidth; 0 leaves the label without one.
    float fit;
};
const TabLook kTabLooks[RankPopup::kTabs] = {
    {TextButton::TYPE_GREEN, {208.0f, 68.0f}, 0.22f, "common_1714", 0.0f},
    {TextButton::TYPE_GREEN, {208.0f, 68.0f}, 0.53f, "common_1168", 190.0f},
    {TextButton::TYPE_PURPLE, {116.0f, 68.0f}, 0.85f, "common_757", 100.0f},
};

}  // namespace

RankPopup* RankPopup::create(E_RANKPOPUP kind) {
    RankPopup* popup = initSharedPopup(new RankPopup);
    if (popup == nullptr) return nullptr;
    popup->currentTab = TAB_CURRENT;
    popup->kind = kind;
    // Goes last, because the kind set above decides which requests are sent.
    popup->startShowPopupPacket();
    return popup;
}

RankPopup::~RankPopup() {
    // The scroll view holds this popup as a bare delegate pointer and may outlive it, so the link
    // is cut here; otherwise a late scroll would call a destroyed object. The pointer is still
    // null if initUI never ran.
    if (scrollView != nullptr) scrollView->setDelegate(nullptr);
}

void RankPopup::showPopup(E_RANKPOPUP shownKind) {
    currentTab = TAB_CURRENT;
    kind = shownKind;
    startShowPopupPacket();
}

void RankPopup::initUI() {
    setName(kName);
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kRankPanel, kName);
    panel->setCapInsets(kRankPanelInsets);
    panel->setContentSize(kRankPanel);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();

    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("CLOSE");
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(size.width * 0.94f, size.height * 0.955f);
    panel->addChild(closeButton);

    headerArt = ui_nodes::sprite("res/ui/arena/arena_season_ranking_top.png", kName);
    // The art sits at 1032 - 196 = 836 on the panel.
    headerArt->setPosition(size.width * 0.5f, size.height - kArtBelowTop);
    panel->addChild(headerArt);
    const platform::Size art = headerArt->getContentSize();
    titleLabel = ui_nodes::label(Language::Lang("common_1170"), kRankPopupFont, 34, kRankTitle);
    titleLabel->enableOutline(platform::Color4B::BLACK, 2);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    titleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    titleLabel->setPosition(art.width * kHeaderRight, art.height * kTitleHeight);
    headerArt->addChild(titleLabel);
    // The middle pair starts as an empty sprite because its picture depends on the kind; the
    // header drawing gives it a texture or a sprite frame.
    constexpr const char* kPairIcons[kHeaderPairs] = {"res/ui/common/common_icon_ranking.png", nullptr,
                                                      "res/ui/arena/arena_icon_point_1.png"};
    for (int pair = 0; pair < kHeaderPairs; ++pair) {
        const auto at = static_cast<std::size_t>(pair);
        platform::Sprite* icon =
            kPairIcons[at] != nullptr ? ui_nodes::sprite(kPairIcons[at], kName) : platform::Sprite::create();
        icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        icon->setPosition(art.width * kHeaderRight, titleLabel->getPositionY() - kPairDepths[at]);
        headerArt->addChild(icon);
        headerIcons[at] = icon;
        ZubNode::ZubLabel* label = ui_nodes::label("", kRankPopupFont, 26, kRankTitle);
        label->enableOutline(platform::Color4B::BLACK, 2);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        label->setPosition(icon->getPositionX() - kLabelGap, icon->getPositionY());
        headerArt->addChild(label);
        headerLabels[at] = label;
    }

    const float buttonsY = size.height - kButtonsBelowTop;
    for (int tab = 0; tab < kTabs; ++tab) {
        const TabLook& look = kTabLooks[tab];
        TextButton* button = TextButton::create(look.type, look.size,
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        // A button that fails leaves its tabButtons slot null, and the other tabs still appear.
        if (button == nullptr) continue;
        button->setName(ZubUtils::format("tab%d", tab));
        // The tag carries the tab number, which onClick_Btn copies into currentTab.
        button->setTag(tab);
        button->setPosition(size.width * look.at, buttonsY);
        button->setText(Language::Lang(look.key), tab == 0 ? 22.0f : 0.0f);
        if (look.fit > 0.0f && button->label != nullptr) button->label->setMaxScaleWidth(look.fit);
        panel->addChild(button);
        tabButtons[static_cast<std::size_t>(tab)] = button;
    }

    noticeLabel = ui_nodes::label(Language::Lang("common_1171"), kRankPopupFont, 26, kRankText);
    // Shares the tab buttons' line, at 1032 - 403 = 629. drawRaidHeader shows it for the raid
    // reward kind, where drawButton leaves the tabs hidden.
    noticeLabel->setPosition(size.width * 0.5f, buttonsY);
    noticeLabel->setVisible(false);
    panel->addChild(noticeLabel);
    divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    divider->setPosition(size.width * 0.5f, size.height * 0.502f + 60.0f);
    panel->addChild(divider);

    // The list is 632 by 516 and starts at a height of 60, so its top edge is at 576, just under
    // the divider at about 578.
    scrollView = platform::ScrollView::create(platform::Size(size.width - 70.0f, size.height * 0.5f));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setPosition(35.0f, 60.0f);
    scrollView->setDelegate(this);
    panel->addChild(scrollView);
    for (int tab = 0; tab < kTabs; ++tab) {
        platform::Node* container = platform::Node::create();
        container->setName(ZubUtils::format("list%d", tab));
        container->setPosition(0.0f, 0.0f);
        container->setVisible(false);
        // The three tabs share the scroll view's one container, so drawInfo shows one of these
        // nodes at a time and the container is resized to fit the list on show.
        scrollView->getContainer()->addChild(container);
        containers[static_cast<std::size_t>(tab)] = container;
    }
}

void RankPopup::hidePopup() {
    // Resets the tab before the base class hides the popup, since hiding also takes it off the HUD
    // and may end its life.
    currentTab = TAB_CURRENT;
    PopupBase::hidePopup();
}

void RankPopup::removePopup() { PopupBase::removePopup(); }

void RankPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    currentTab = sender->getTag();
    drawInfo();
}

void RankPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

bool RankPopup::isListed() const { return hudLists(this); }
