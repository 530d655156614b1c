/*
 * Lays out the guest book and moves it between tabs, pages and guests. An upper panel holds the
 * details of one guest and a lower panel a grid of reusable cells, with tabs above it and page
 * dots below. Tab and page presses change currentTab and currentPage, and drawInfo then redraws
 * the lower panel from those two values and the guest table. Choosing a tab also passes its first
 * guest to setCellInfo, as a cell does with its own guest through its callback. initUI must build
 * the upper panel first, because the lower one is placed from it.
 */
#include "features/pub/town_pub_guest_popup.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/pub_tables.h"
#include "features/pub/town_pub_guest_cell.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kGuestBookScreen = "guest book";
constexpr const char* kGuestBookFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTabOn = "res/ui/arena/arena_paper_tap_on.png";
constexpr const char* kTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kDotOn = "res/ui/common/common_page_1.png";
constexpr const char* kDotOff = "res/ui/common/common_page_2.png";
constexpr float kDotScale = 2.2f;
// Indexed by tab, like kTabTexts. Zero means the tab has no lock; other values are the indexes
// handed to ContentLocks.
constexpr int kTabLocks[TownPubGuestPopup::kTabs] = {0, 88, 89};
constexpr const char* kTabTexts[TownPubGuestPopup::kTabs] = {"str_pirupub_45", "str_pirupub_46", "str_pirupub_47"};
const platform::Color3B kGuestBookTitle(85, 81, 75);
const platform::Color3B kTabSelected(247, 245, 235);
const platform::Color3B kTabIdle(125, 108, 82);

void guestBookSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// Starts with empty text, so a label made here shows nothing until a guest's values are set on it.
ZubNode::ZubLabel* guestBookLabel(float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kGuestBookFont, size, color);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    return label;
}

// The caller must pass a tab from 0 to kTabs - 1, since the value indexes the table directly.
bool tabLockOpen(int tab) { return kTabLocks[tab] == 0 || ContentLocks::CheckContentLockIdx(kTabLocks[tab]); }

// Tabs count from 0 but the table's guest groups from 1, so tab 0 asks for group 1 and tab 2 for
// group 3.
std::vector<InfoPubGuest*> guestsOfTab(int tab) { return GameManager::getInstance().pub().GetInfoPubGuest(tab + 1); }

}  // namespace

TownPubGuestPopup* TownPubGuestPopup::create() { return initSharedPopup(new (std::nothrow) TownPubGuestPopup); }

void TownPubGuestPopup::initUI() {
    // The popup's own size only centres the background; the rest is placed relative to the
    // background, so it moves as one piece.
    const platform::Size size = getContentSize();
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(724.0f, 1330.0f), kGuestBookScreen);
    background->setName("background");
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(background);
    const platform::Size back = background->getContentSize();

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("str_pirupub_title_1"), kGuestBookFont, 34.0f, kGuestBookTitle);
    title->setPosition(back.width * 0.5f, back.height - 40.0f);
    background->addChild(title);
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* button) { onClick_CloseBtn(button); });
    close->setName("close");
    close->setPosition(back.width * 0.94f, back.height - 40.0f);
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    background->addChild(close);

    // The order is fixed: buildLowerPanel reads the upper panel's width, position and lower edge.
    buildUpperPanel(back);
    buildLowerPanel(back);
}

void TownPubGuestPopup::buildUpperPanel(const platform::Size& back) {
    // Sizes are shares of the background. At 1330 high, this paper is 266 high with its top at
    // 1232, so its lower edge lies at 966 and the separator hangs from 956.
    upperPanel = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                 platform::Size(back.width * 0.92f, back.height * 0.2f), kGuestBookScreen);
    upperPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    upperPanel->setPosition(back.width * 0.5f, back.height - 98.0f);
    background->addChild(upperPanel);
    const platform::Size P = upperPanel->getContentSize();

    // The divider splits the paper in two: the ribbon, pedestal and hearts centre on a quarter of
    // the width, the texts and quick button on three quarters.
    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/common/common_bg_line_2.png", kGuestBookScreen);
    divider->setContentSize(platform::Size(divider->getContentSize().width * 2.0f, P.height * 0.92f));
    divider->setPosition(P.width * 0.5f, P.height * 0.5f);
    upperPanel->addChild(divider);

    platform::Scale9Sprite* ribbon = ui_nodes::panel("res/ui/common/common_ribbon_gold.png", kGuestBookScreen);
    ribbon->setContentSize(platform::Size(ribbon->getContentSize().width, ribbon->getContentSize().height * 1.2f));
    ribbon->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    ribbon->setPosition(P.width * 0.25f, P.height - 20.0f);
    upperPanel->addChild(ribbon);
    const platform::Size R = ribbon->getContentSize();
    nameLabel = guestBookLabel(28.0f, platform::Color3B::WHITE);
    nameLabel->setName("guestName");
    // The name is limited to the ribbon's width, since names differ in length and the ribbon does
    // not grow with them.
    nameLabel->setMaxScaleWidth(R.width * 0.9f);
    nameLabel->setPosition(R.width * 0.5f, R.height * 0.6f);
    ribbon->addChild(nameLabel);

    pedestal = ui_nodes::sprite("res/ui/costume/costume_bottom_1.png", kGuestBookScreen);
    pedestal->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    pedestal->setScale(0.6f);
    pedestal->setPosition(ribbon->getPositionX(), 40.0f);
    upperPanel->addChild(pedestal);

    for (int i = 0; i < pub_guest_look::kHearts; ++i) {
        platform::Sprite* heart = ui_nodes::sprite("res/ui/equip/equip_icon_heart_2.png", kGuestBookScreen);
        // Five hearts spread evenly around the pedestal's centre, at offsets -2 to 2. They are
        // unscaled here, so the step is the plain art width.
        heart->setPosition(pedestal->getPositionX() + static_cast<float>(i - 2) * heart->getContentSize().width,
                           pedestal->getPositionY());
        upperPanel->addChild(heart, 2);
        hearts[static_cast<std::size_t>(i)] = heart;
    }

    statusLabel = guestBookLabel(28.0f, kTabSelected);
    statusLabel->setName("status");
    statusLabel->setMaxScaleWidth(P.width * 0.4f);
    statusLabel->setPosition(P.width * 0.75f, P.height - 40.0f);
    upperPanel->addChild(statusLabel);
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kGuestBookScreen);
    line->setContentSize(platform::Size(P.width * 0.4f, line->getContentSize().height));
    // The right half is chained downwards: the line sits 30 below the status text and the
    // description 10 below the line, so moving the status text moves all three.
    line->setPosition(P.width * 0.75f, statusLabel->getPositionY() - 30.0f);
    upperPanel->addChild(line);

    descLabel = ui_nodes::label("", kGuestBookFont, 24.0f, platform::Color3B::BLACK);
    descLabel->setName("description");
    descLabel->setBBCode(true);
    descLabel->setMaxLineWidth(P.width * 0.4f);
    descLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::TOP);
    // Anchored at its top edge, so a longer description grows downwards and its first line stays
    // in place.
    descLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    descLabel->setPosition(P.width * 0.75f, line->getPositionY() - 10.0f);
    upperPanel->addChild(descLabel);

    quickButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10_on.png",
                                                   [this](ZubNode::ZubButtonItem* button) { onClick_QuickBtn(button); });
    quickButton->setName("quick");
    quickButton->setTextureSize(platform::Size(P.width * 0.4f, 60.0f));
    quickButton->createLabel(Language::Lang("common_696"), kGuestBookFont, 28.0f, platform::Color3B::WHITE);
    if (quickButton->label != nullptr) {
        quickButton->label->setMaxScaleWidth(P.width * 0.4f * 0.9f);
        quickButton->label->enableOutline(platform::Color4B::BLACK, 1);
        quickButton->label->setPosition(P.width * 0.4f * 0.5f, 60.0f * 0.55f);
    }
    quickButton->setPosition(P.width * 0.75f, 44.0f);
    // Hidden from the start, as no guest has been chosen yet when the panel is built.
    quickButton->setVisible(false);
    upperPanel->addChild(quickButton);

    levelUpEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_level_up.json",
                                                                   "res/ui/effect/spine_level_up.atlas", 1.0f);
    // The effect is optional: if it cannot be loaded the pointer stays null and the book works
    // without it, so each use has to test it first.
    if (levelUpEffect != nullptr) {
        levelUpEffect->setName("levelUp");
        levelUpEffect->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        levelUpEffect->setScale(0.8f);
        levelUpEffect->setPosition(pedestal->getPositionX(),
                                   pedestal->getPositionY() + pedestal->getContentSize().height * 0.5f);
        levelUpEffect->setVisible(false);
        // The listener belongs to the effect and captures only that node, so it does not depend on
        // the popup still being there. Hiding on completion clears the last frame from the
        // pedestal.
        platform::SkeletonAnimation* effect = levelUpEffect;
        levelUpEffect->setCompleteListener([effect](platform::TrackEntry*) { effect->setVisible(false); });
        upperPanel->addChild(levelUpEffect, 255);
    }
}

void TownPubGuestPopup::buildLowerPanel(const platform::Size& back) {
    platform::Scale9Sprite* separator = ui_nodes::panel("res/ui/common/ads_free_line.png", kGuestBookScreen);
    separator->setContentSize(platform::Size(back.width - 20.0f, separator->getContentSize().height * 1.5f));
    separator->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    separator->setPosition(back.width * 0.5f, upperPanel->getBoundingBox().getMinY() - 10.0f);
    background->addChild(separator);

    // At a background height of 1330 this paper runs from 40 up to about 851. The tabs stand on
    // its upper edge and reach about 921, which keeps them below the separator.
    lowerPanel = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                 platform::Size(upperPanel->getContentSize().width, back.height * 0.61f), kGuestBookScreen);
    lowerPanel->setName("guests");
    lowerPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    lowerPanel->setPosition(upperPanel->getPositionX(), 40.0f);
    background->addChild(lowerPanel, 1);
    const platform::Size L = lowerPanel->getContentSize();

    // Three tabs share nine tenths of the width. The offsets t - 1 give -1, 0 and 1, so the middle
    // tab is centred and a gap of 2 lies between neighbours.
    const float tabWidth = L.width * 0.9f / static_cast<float>(kTabs);
    for (int t = 0; t < kTabs; ++t) {
        auto* tab = ZubNode::ZubSpriteButton::create(kTabOff, kTabOn, kTabOff,
                                                     [this](ZubNode::ZubButtonItem* button) { onClick_TapBtn(button); });
        // The tag is how onClick_TapBtn learns which tab was pressed, so it must stay equal to the
        // index in tabs and kTabLocks.
        tab->setTag(t);
        tab->setName(ZubUtils::format("tab_%d", t));
        tab->setTextureSize(platform::Size(tabWidth, 70.0f));
        tab->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        tab->setPosition(lowerPanel->getPositionX() + static_cast<float>(t - 1) * (tabWidth + 2.0f),
                         lowerPanel->getBoundingBox().getMaxY());
        tab->createLabel(Language::Lang(kTabTexts[t]), kGuestBookFont, 30.0f, platform::Color3B::WHITE);
        if (tab->label != nullptr) {
            tab->label->setMaxScaleWidth(tabWidth * 0.9f);
            tab->label->enableOutline(platform::Color4B::BLACK, 1);
        }
        // The tabs are children of the background, not of the paper, so their positions are in the
        // background's coordinates.
        background->addChild(tab, 20);
        tabs[static_cast<std::size_t>(t)] = tab;
        // A tab without a lock gets no cover, so its entry in lockCovers is not set here.
        if (kTabLocks[t] == 0) continue;
        platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), tabWidth, 70.0f);
        cover->setName("lock");
        // The cover is only a picture of the lock. onClick_TapBtn asks ContentLocks again at each
        // press, and that answer decides.
        cover->setVisible(!tabLockOpen(t));
        platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kGuestBookScreen);
        lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        lock->setPosition(tabWidth * 0.96f, 70.0f * 0.5f);
        cover->addChild(lock);
        tab->addChild(cover, 5);
        lockCovers[static_cast<std::size_t>(t)] = cover;
    }

    // A cell draws on its own book, found by address, so a take answered after the book closed
    // touches nothing, and never another book that is open as well.
    TownPubGuestPopup* asker = this;
    const auto select = [asker](InfoPubGuest* guest, bool levelUp) {
        if (TownPubGuestPopup* book = listedAsker(asker)) book->setCellInfo(guest, levelUp);
    };
    // Cells are stored row by row from the top left, and drawInfo fills them by index, so the loop
    // order is the order in which guests appear.
    for (int r = 0; r < 3; ++r) {
        for (int c = -2; c <= 2; ++c) {
            TownPubGuestCell* cell = TownPubGuestCell::create(select);
            // A cell that could not be made is left out, which makes cells shorter than the grid;
            // drawInfo therefore checks its size as well.
            if (cell == nullptr) continue;
            const platform::Size C = cell->getContentSize();
            // Columns -2 to 2 centre the row on the paper. Rows go down by the cell height plus
            // 26, so cells 250 high have their centres 276 apart.
            cell->setPosition(static_cast<float>(static_cast<int>(L.width * 0.5f)) + static_cast<float>(c) * C.width,
                              static_cast<float>(static_cast<int>(L.height - 30.0f)) - 0.5f * C.height -
                                  static_cast<float>(r) * (C.height + 26.0f));
            cell->setVisible(false);
            lowerPanel->addChild(cell);
            cells.pushBack(cell);
        }
    }

    leftButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_next_1.png",
                                                  [this](ZubNode::ZubButtonItem* button) { onClick_LeftBtn(button); });
    leftButton->setName("left");
    // A provisional place: drawInfo moves both page buttons to the ends of the row of dots.
    leftButton->setPosition(L.width * 0.5f, 50.0f);
    lowerPanel->addChild(leftButton, 2);
    rightButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_next_2.png",
                                                   [this](ZubNode::ZubButtonItem* button) { onClick_RightBtn(button); });
    rightButton->setName("right");
    rightButton->setPosition(L.width * 0.5f, 50.0f);
    lowerPanel->addChild(rightButton, 2);
    pageCount = 1;
}

// Each opening starts again at the first page of the first tab, whatever was shown before. The
// tutorial comes last, once the cells are drawn.
void TownPubGuestPopup::showPopup() {
    PopupBase::showPopup();
    selectTab(0);
    startGuestBookTutorial();
}

void TownPubGuestPopup::hidePopup() {
    // Closing can cut the effect short before its complete listener runs, so it is hidden here
    // too.
    if (levelUpEffect != nullptr) levelUpEffect->setVisible(false);
    PopupBase::hidePopup();
}

void TownPubGuestPopup::startGuestBookTutorial() {
    const PubTables& pub = GameManager::getInstance().pub();
    const InfoPubGuest* first = pub.GetInfoPubGuest(1, 1);
    const InfoPubGuestQuest* quest = first != nullptr ? pub.GetInfoPubGuestQuest(first->getQuest(1)) : nullptr;
    // Without the first guest or its first quest there is nothing to point at.
    if (quest == nullptr) return;
    // The tutorial starts only while the first guest's first quest has no progress: no record
    // counts the same as a count of 0, and a count of 1 already prevents it.
    const InfoPubMyGuestQuest* progress = UserInfo::getInstance().getPubGuestQuest(quest->getType(), quest->getTypeIdx());
    if (progress != nullptr && progress->getCount() != 0) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr) tutorial->startTutorial(kGuestBookTutorial);
}

void TownPubGuestPopup::selectTab(int tab) {
    currentTab = tab;
    // The page goes back to 0 before drawing, because the new tab may have fewer pages than the
    // one left behind.
    currentPage = 0;
    drawInfo();
    const std::vector<InfoPubGuest*> guests = guestsOfTab(currentTab);
    // An empty tab has no first guest, and front() on an empty vector is undefined, so the upper
    // panel is not given a new one.
    if (!guests.empty()) setCellInfo(guests.front(), false);
}

// Can be called again at any time after initUI: it hides the dots and cells first and then shows
// what the current tab and page need. It leaves the choice of guest in the upper panel alone.
void TownPubGuestPopup::drawInfo() {
    if (lowerPanel == nullptr) return;
    for (int t = 0; t < kTabs; ++t) {
        ZubNode::ZubSpriteButton* tab = tabs[static_cast<std::size_t>(t)];
        if (tab == nullptr) continue;
        const bool selected = t == currentTab;
        // Only the normal picture changes with the selection; the other two are the same for every
        // tab.
        tab->setTexture(selected ? kTabOn : kTabOff, kTabOn, kTabOff);
        if (tab->label == nullptr) continue;
        tab->label->setColor(selected ? kTabSelected : kTabIdle);
        if (selected) {
            tab->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
            tab->label->enableOutline(platform::Color4B::BLACK, 1);
        } else {
            // Takes away the shadow and outline that an earlier selection, or the build, put on
            // this label.
            tab->label->disableEffect();
        }
    }
    const std::vector<InfoPubGuest*> guests = guestsOfTab(currentTab);
    const int size = static_cast<int>(guests.size());
    const int first = currentPage * kPageCells;
    // The last page may be partly filled: with 15 cells a page and 17 guests, page 1 runs from 15
    // to 17 and fills two cells.
    const int end = std::min(size, first + kPageCells);
    for (platform::Sprite* dot : pageDots) dot->setVisible(false);
    // Rounds up, so with 15 cells a page 15 guests give one page, 16 give two and an empty tab
    // gives none.
    pageCount = (size + kPageCells - 1) / kPageCells;
    // Dots are made on demand and kept for later tabs, so pageDots can be longer than pageCount.
    // Use pageCount, not its size, to find the last visible dot.
    while (static_cast<int>(pageDots.size()) < pageCount) {
        platform::Sprite* dot = ui_nodes::sprite(kDotOff, kGuestBookScreen);
        dot->setScale(kDotScale);
        dot->setVisible(false);
        lowerPanel->addChild(dot, 2);
        pageDots.pushBack(dot);
    }
    const float centre = static_cast<float>(static_cast<int>(lowerPanel->getContentSize().width * 0.5f));
    const int half = pageCount / 2;
    for (int i = 0; i < pageCount; ++i) {
        platform::Sprite* dot = pageDots.at(static_cast<std::size_t>(i));
        const float step = dot->getContentSize().width * kDotScale;
        // Keeps the row centred for odd and even counts: three pages give -1, 0 and 1, two pages
        // give -0.5 and 0.5.
        const float place = pageCount % 2 == 1 ? static_cast<float>(i - half) : static_cast<float>(i - half) + 0.5f;
        dot->setPosition(centre + place * step, 50.0f);
        dot->setVisible(true);
        dot->setTexture(i == currentPage ? kDotOn : kDotOff);
    }
    if (!pageDots.empty()) {
        // Cuts the scale from 2.2 to 2 while the spacing still uses 2.2, so dots 10 wide are drawn
        // 20 wide and 22 apart. Later draws keep 2, and new dots are brought to it as well.
        const float whole = static_cast<float>(static_cast<int>(pageDots.front()->getScale()));
        for (platform::Sprite* dot : pageDots) dot->setScale(whole);
    }
    // An empty tab has no dot to stand beside: the page buttons hide.
    leftButton->setVisible(pageCount > 0);
    rightButton->setVisible(pageCount > 0);
    if (pageCount > 0) {
        const platform::Sprite* firstDot = pageDots.front();
        const platform::Sprite* lastDot = pageDots.at(static_cast<std::size_t>(pageCount - 1));
        // The 40 is the space between the dot's centre and the button's near edge, so the buttons
        // move outwards as pages are added.
        leftButton->setPosition(firstDot->getPositionX() - leftButton->getContentSize().width * 0.5f - 40.0f, 50.0f);
        rightButton->setPosition(lastDot->getPositionX() + rightButton->getContentSize().width * 0.5f + 40.0f, 50.0f);
    }
    for (TownPubGuestCell* cell : cells) cell->setVisible(false);
    // Stops at the end of the page's guests or of the cells, whichever comes first; the remaining
    // cells stay hidden.
    for (int i = 0; i < end - first && i < static_cast<int>(cells.size()); ++i) {
        TownPubGuestCell* cell = cells.at(static_cast<std::size_t>(i));
        cell->setInfo(guests[static_cast<std::size_t>(first + i)]);
        cell->setVisible(true);
    }
}

void TownPubGuestPopup::onClick_CloseBtn(ZubNode::ZubButtonItem* /*button*/) {
    guestBookSound();
    hidePopup();
}

void TownPubGuestPopup::onClick_TapBtn(ZubNode::ZubButtonItem* button) {
    guestBookSound();
    // A call without a button counts as the first tab. The range check has to come before
    // tabLockOpen, which indexes kTabLocks.
    const int tab = button != nullptr ? button->getTag() : 0;
    if (tab < 0 || tab >= kTabs) return;
    // A locked tab shows only its message; the current tab and page remain.
    if (!tabLockOpen(tab)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kTabLocks[tab]));
        return;
    }
    selectTab(tab);
}

void TownPubGuestPopup::onClick_LeftBtn(ZubNode::ZubButtonItem* /*button*/) {
    guestBookSound();
    // On the first page the press makes its sound but draws nothing. Paging does not call
    // setCellInfo, so the chosen guest stays when its cell goes out of view.
    if (currentPage == 0) return;
    currentPage = std::max(0, currentPage - 1);
    drawInfo();
}

void TownPubGuestPopup::onClick_RightBtn(ZubNode::ZubButtonItem* /*button*/) {
    guestBookSound();
    // Also covers an empty tab, where pageCount is 0. With two pages, a press on page 0 goes to
    // page 1 and a press there changes nothing.
    if (currentPage + 1 >= pageCount) return;
    currentPage = currentPage < pageCount - 1 ? currentPage + 1 : pageCount;
    drawInfo();
}
