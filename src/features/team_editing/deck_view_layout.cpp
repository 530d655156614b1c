/*
 * Builds the team editor's node tree from top to bottom: background, tabs, deck name strip, deck
 * area with its slots and score, sort bar, and finally the scrolling list with its overlays.
 * initUI fixes the order, because later steps measure nodes made by earlier ones. The nodes are
 * kept in parts and in the cell vectors, where other methods of the view reach them. Several
 * groups share one place on screen and start hidden, so this code only prepares them, and taps go
 * to the view's onClick handlers.
 */
#include <algorithm>
#include <cmath>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/text_button.h"

namespace {

namespace parts_ = deck_view_parts;

constexpr const char* kDeckLayoutLock = "res/ui/common/common_icon_lock_1.png";
constexpr const char* kDeckLayoutPetEmpty = "res/ui/pet/pet_empty.png";
// Language keys indexed by tab number, so their order must match the TAB_ constants. A larger
// kTabs without a new key here would leave a null entry.
constexpr const char* kDeckLayoutTabTitles[DeckView::kTabs] = {"common_1185", "common_2287", "common_1644",
                                                               "common_2286"};

// Black at alpha 180 of 255, about 71 percent opaque, so what lies below stays faintly visible.
platform::LayerColor* deckLayoutCover(const platform::Size& size) {
    platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    return cover;
}

// The lock becomes a child of parent, so position is in the parent's own coordinates and not the
// view's.
platform::Sprite* deckLayoutLockOn(platform::Node* parent, const platform::Vec2& position) {
    platform::Sprite* lock = parts_::sprite(kDeckLayoutLock);
    lock->setScale(0.8f);
    lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    lock->setPosition(position);
    parent->addChild(lock);
    return lock;
}

// The icon on the pet and creature tabs.
platform::Sprite* createTabButtonPetEmtpy(ZubNode::ZubButtonItem* button) {
    platform::Sprite* icon = parts_::sprite(kDeckLayoutPetEmpty);
    // Anchored at its right edge, 12.5 units inside the button. coverTab depends on this anchor
    // and on the 0.8 scale to find the icon's centre.
    icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    icon->setScale(0.8f);
    icon->setPosition(button->getContentSize().width - 12.5f, button->getContentSize().height * 0.525f);
    button->addChild(icon);
    return icon;
}

}  // namespace

DeckView* DeckView::create(const platform::Size& size) { return made(new DeckView, size); }

DeckView::~DeckView() {
    // createScrollView registers this view as the list's delegate. Detaching it keeps a list that
    // is still referenced elsewhere from calling a destroyed view. The pointer is null if the list
    // was never built.
    if (parts.listView) parts.listView->setDelegate(nullptr);
}

// The order matters: createDeckInfo and createDeck need the first tab's height, createSorting
// needs the first deck background, and createScrollView needs the sort bar. Moving a step ahead of
// its source would read an empty vector or a null pointer.
void DeckView::initUI(const platform::Size& size) {
    createBackground(size);
    createTabs();
    createDeckInfo();
    createDeck();
    createSorting();
    createScrollView();
}

void DeckView::createBackground(const platform::Size& size) {
    goTownCallback = nullptr;
    // The later steps take their width and height from viewSize, so it must be set before any of
    // them runs.
    viewSize = size;
    const float w = size.width;
    const float h = size.height;
    parts.background = parts_::panel("res/ui/common/common_bg_1.png", platform::Size(w, h));
    parts.background->setPosition(w * 0.5f, h * 0.5f);
    addChild(parts.background);
    setContentSize(parts.background->getContentSize());
}

void DeckView::createTabs() {
    const float w = viewSize.width;
    parts.tabBar = ZubNode::ZubButton::create();
    parts.tabBar->setContentSize(platform::Size(w, 70.0f));
    parts.tabBar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    parts.background->addChild(parts.tabBar, 1);
    // A starting value only; the loop replaces it with the real height of the last tab.
    float tabHeight = 70.0f;
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubButtonItem* tab =
            ZubNode::ZubButtonItem::create("res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
                                           [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        // Read before the resize, so the tab keeps the height of its image while its width becomes
        // a quarter of the view.
        const float imageHeight = tab->getContentSize().height;
        tab->setTextureSize(platform::Size(w * 0.25f, imageHeight));
        // The tag equals the tab's index in tabButtons and in the title table.
        tab->setTag(i);
        tab->setName(ZubUtils::format("DECK_TAB_%d", i));
        tab->createLabel(Language::Lang(kDeckLayoutTabTitles[i]), parts_::kFont, 20, platform::Color3B::WHITE);
        if (tab->label) tab->label->setMaxLineWidth(tab->getContentSize().width * 0.9f);
        // The alarm mark is created for each tab but stays hidden until other code shows it.
        tab->createIcon2("res/ui/common/common_alarm.png");
        if (tab->icon2) {
            tab->icon2->setPosition(tab->getContentSize().width * 0.15f, tab->getContentSize().height * 0.45f);
            tab->icon2->setVisible(false);
        }
        tab->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
        // The quarter width assumes four tabs. In a view 750 wide they start at 0, 187.5, 375 and
        // 562.5.
        tab->setPosition(w * 0.25f * static_cast<float>(i), 0.0f);
        parts.tabBar->addChild(tab);
        tabButtons.pushBack(tab);
        tabHeight = tab->getContentSize().height;
    }
    // This is the same height at which createDeckInfo hangs its strip. A view 1334 high with tabs
    // 70 high gives 1264.
    parts.tabBar->setPosition(0.0f, viewSize.height - tabHeight);

    ZubNode::ZubButtonItem* supporterTab = tabButtons.at(TAB_SUPPORTER);
    parts.supporterTabBlind = deckLayoutCover(supporterTab->getContentSize());
    // Order 255 puts the cover above the tab's label and icons. Nothing here hides it, so the tab
    // looks locked until the cover's visibility is changed.
    supporterTab->addChild(parts.supporterTabBlind, 255);
    parts.supporterTabLock = deckLayoutLockOn(
        parts.supporterTabBlind, platform::Vec2(supporterTab->getContentSize().width * 0.5f,
                                                supporterTab->getContentSize().height * 0.5f));

    // The pointers are taken by reference so that one routine can fill the separate parts fields
    // of both the pet and the zuvuvor tab.
    const auto coverTab = [](ZubNode::ZubButtonItem* tab, platform::Sprite*& icon, platform::LayerColor*& blind,
                             platform::Sprite*& lock) {
        icon = createTabButtonPetEmtpy(tab);
        blind = deckLayoutCover(tab->getContentSize());
        tab->addChild(blind, 255);
        // Centres the lock on the icon. The icon's position is its right edge, so the centre lies
        // half its scaled width to the left: for an image 50 wide, 50 * 0.8 * 0.5 = 20 units. A
        // change to the icon's scale must be repeated in this factor.
        lock = deckLayoutLockOn(blind, platform::Vec2(icon->getPositionX() + icon->getContentSize().width * -0.8f * 0.5f,
                                                      icon->getPositionY()));
    };
    coverTab(tabButtons.at(TAB_PET), parts.petTabIcon, parts.petTabBlind, parts.petTabLock);
    coverTab(tabButtons.at(TAB_ZUVUVOR), parts.zuvuvorTabIcon, parts.zuvuvorTabBlind, parts.zuvuvorTabLock);
}

// Lays out the strip below the tabs: the deck name box on the left, the rename button beside it
// and the deck list button at the right edge. The name label starts empty and is filled by other
// code.
void DeckView::createDeckInfo() {
    const float w = viewSize.width;
    const float tabHeight = tabButtons.front()->getContentSize().height;
    platform::Scale9Sprite* strip =
        parts_::panel("res/ui/common/common_text_bg_14.png", platform::Size(w, static_cast<float>(deckInfoHeight)));
    strip->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    strip->setPosition(w * 0.5f, viewSize.height - tabHeight);
    addChild(strip);
    const platform::Size stripSize = strip->getContentSize();
    platform::Scale9Sprite* box =
        parts_::panel("res/ui/common/popup/common_popup_bottom_texgbg.png",
                      platform::Size(stripSize.width * 0.5f, stripSize.height * 0.6f));
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    box->setPosition(10.0f, stripSize.height * 0.5f);
    strip->addChild(box);
    const platform::Size boxSize = box->getContentSize();
    // The label has fixed dimensions, 4 units narrower than the box, which matches its 4 unit left
    // inset.
    parts.deckNameLabel = ZubNode::ZubLabel::createWithSystemFont(
        "", "", 22, platform::Size(boxSize.width - 4.0f, boxSize.height), platform::TextHAlignment::LEFT,
        platform::TextVAlignment::CENTER);
    parts.deckNameLabel->setColor(platform::Color3B(225, 245, 250));
    parts_::outline(parts.deckNameLabel);
    parts.deckNameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts.deckNameLabel->setPosition(4.0f, boxSize.height * 0.5f);
    box->addChild(parts.deckNameLabel);

    parts.renameButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/guild/guilde_btn_edit.png", [this](ZubNode::ZubButtonItem* sender) { onClick_DeckRenameBtn(sender); });
    parts.renameButton->setName("DECK_RENAME");
    parts.renameButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // The box is anchored at its left edge, so its x plus its width is its right edge. In a view
    // 750 wide that is 10 + 375, and with the gap of 10 the button starts at 395.
    parts.renameButton->setPosition(box->getPositionX() + boxSize.width + 10.0f, box->getPositionY());
    strip->addChild(parts.renameButton);

    parts.deckListButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_DeckListBtn(sender); });
    parts.deckListButton->setTextureSize(platform::Size(stripSize.width * 0.26f, boxSize.height + 10.0f));
    parts.deckListButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    parts.deckListButton->createLabel(Language::Lang("common_2671"), parts_::kFont, 22, parts_::kLightText);
    if (parts.deckListButton->label) parts_::outline(parts.deckListButton->label);
    parts.deckListButton->setName("DECK_LIST");
    parts.deckListButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    parts.deckListButton->setPosition(w, box->getPositionY() + 4.0f);
    strip->addChild(parts.deckListButton);
}

void DeckView::createDeck() {
    const float w = viewSize.width;
    // The upper edge of the deck area, below the tabs and the info strip. With a height of 1334,
    // tabs of 70 and an info height of 80, for example, it is 1184. createScoreArea computes the
    // same value and must stay in step with this one.
    const float top = viewSize.height - tabButtons.front()->getContentSize().height - static_cast<float>(deckInfoHeight);
    const float area = static_cast<float>(deckAreaHeight);
    // The three backgrounds lie on top of each other in the same place. Their order is relied on
    // below, where index 1 must be the pet and index 2 the monster background.
    for (const char* file : {"res/ui/team/team_party_bg.png", "res/ui/team/team_pet_bg.png",
                             "res/ui/team/team_monster_bg.png"}) {
        platform::Scale9Sprite* back = parts_::panel(file, platform::Size(w, area));
        back->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        back->setPosition(w * 0.5f, top);
        addChild(back);
        deckBackgrounds.pushBack(back);
    }
    const float backHeight = deckBackgrounds.at(1)->getContentSize().height;
    // Fills each of the two backgrounds with three rows of five pattern sprites. The sprite names
    // carry row and column, so they can be looked up by name later.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Alternates between pattern images 1 and 2 along a row: 1, 2, 1, 2, 1.
            const int k = j % 2 + 1;
            // Odd rows move left by half a column, which staggers the pattern. With a width of 750
            // the columns are 168.75 apart: row 0 starts at 37.5 and row 1 at -46.875, partly
            // outside the area.
            const float x = w * 0.05f + w * 0.225f * static_cast<float>(j) - (i % 2 == 1 ? w * 0.225f * 0.5f : 0.0f);
            for (int back = 1; back <= 2; ++back) {
                platform::Sprite* pattern = parts_::sprite(
                    ZubUtils::format(back == 1 ? "res/ui/team/team_pet_bg_pattern%d.png"
                                               : "res/ui/team/team_monster_bg_pattern%d.png",
                                     k));
                pattern->setScale(2.0f);
                pattern->setName(ZubUtils::format(back == 1 ? "pet_%d_%d" : "mon_%d_%d", i, j));
                // Rows are 80 percent of a third of the usable height apart. A background 330 high
                // gives (330 - 30) * 0.8 / 3 = 80 units per row, counted down from the top edge.
                pattern->setPosition(x, backHeight - static_cast<float>(i) * ((backHeight - 30.0f) * 0.8f / 3.0f) -
                                            pattern->getContentSize().height - 10.0f);
                deckBackgrounds.at(static_cast<std::size_t>(back))->addChild(pattern);
            }
        }
    }

    // Both arrows share this callback, so the sender is what tells them apart.
    const auto arrow = [this](ZubNode::ZubButtonItem* sender) { onClick_ArrowBtn(sender); };
    parts.prevDeckButton = ZubNode::ZubSpriteButton::createSprite("res/ui/unit/unit_arrow_1.png", arrow);
    parts.prevDeckButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // Lies 46 units above the middle of the deck area. The slot cells copy this height, so the
    // arrow must exist before createNormalDeck and createSupporterDeck run.
    parts.prevDeckButton->setPosition(8.0f, top - area * 0.5f + 46.0f);
    addChild(parts.prevDeckButton);
    parts.nextDeckButton = ZubNode::ZubSpriteButton::createSprite("res/ui/unit/unit_arrow_1.png", arrow);
    // The right arrow uses the same image as the left one, mirrored.
    if (parts.nextDeckButton->sprite) parts.nextDeckButton->sprite->setFlippedX(true);
    parts.nextDeckButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    parts.nextDeckButton->setPosition(w - 8.0f, parts.prevDeckButton->getPositionY());
    addChild(parts.nextDeckButton);

    createNormalDeck();
    createSupporterDeck();
    createScoreArea();
}

void DeckView::createNormalDeck() {
    for (int i = 0; i < kSlots; ++i) {
        // The tag counts from 0 while the name below counts from 1. Subtracting 2 centres a row of
        // five, giving offsets from -2 to 2.
        CellUnit* cell = createSlotCell(i, &DeckView::onClick_NormalDeck, static_cast<float>(i - 2));
        // Named by the team position the slot sends (1 to 5).
        cell->setName(ZubUtils::format("TEAM_SLOT_%d", i + 1));
        unitSlotCells.pushBack(cell);
    }
}

// A slot-kind cell at the arrows' height; x counts cell widths (0.95 apart) from the middle.
CellUnit* DeckView::createSlotCell(int tag, void (DeckView::*handler)(CellUnit*), float x) {
    // The handler is a pointer to a member function, bound to this view inside the lambda, so each
    // kind of slot can reuse this setup with its own tap method.
    CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_SLOT, nullptr, nullptr,
                                      [this, handler](CellUnit* tapped) { (this->*handler)(tapped); });
    cell->setTag(tag);
    cell->isSupporter(false);
    // Slots start both disabled and invisible. Code that brings one into use has to deal with the
    // two states separately.
    cell->getButton()->setEnabled(false);
    cell->setVisible(false);
    // For a cell 120 wide in a view 750 wide, neighbours are 114 apart, so offset -2 gives 375 -
    // 228 = 147 and offset 0 gives the middle, 375.
    cell->setPosition(cell->getContentSize().width * 0.95f * x + viewSize.width * 0.5f,
                      parts.prevDeckButton->getPositionY());
    addChild(cell, 10);
    return cell;
}

// The supporter cells take exactly the same places as the normal ones, and the pet and zuvuvor
// cells share the middle place. Showing more than one group at a time would make them overlap.
void DeckView::createSupporterDeck() {
    for (int i = 0; i < kSlots; ++i) {
        CellUnit* cell = createSlotCell(i, &DeckView::onClick_SupporterDeck, static_cast<float>(i - 2));
        supporterSlotCells.pushBack(cell);
        platform::Sprite* lock = parts_::sprite(kDeckLayoutLock);
        lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        lock->setScale(2.0f);
        lock->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f);
        lock->setVisible(false);
        cell->addChild(lock, 20);
        // Filled in step with supporterSlotCells, so one index finds both a cell and its lock.
        supporterSlotLocks.pushBack(lock);
    }
    // This cell and the zuvuvor cell both carry tag 0; they are told apart by their handlers and
    // parts fields.
    parts.petSlotCell = createSlotCell(0, &DeckView::onClick_PetDeck, 0.0f);
    parts.petSlotCell->setName("PET_SLOT");
    parts.zuvuvorSlotCell = createSlotCell(0, &DeckView::onClick_ZuvuvorDeck, 0.0f);
}

void DeckView::createScoreArea() {
    const float w = viewSize.width;
    const float top = viewSize.height - tabButtons.front()->getContentSize().height - static_cast<float>(deckInfoHeight);
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/unit/unit_equip_text_bg4.png", "team editor");
    bar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    // The width factor follows the view, with 750 as the reference: a view 750 wide gives 2, and
    // one 1500 wide gives 4. The height factor stays at 2.
    bar->setScale(w / 750.0f * 2.0f, 2.0f);
    // The bar is anchored at its middle, so adding half its doubled height rests its lower edge on
    // the bottom of the deck area.
    bar->setPosition(w * 0.5f, top - static_cast<float>(deckAreaHeight) + bar->getContentSize().height * 2.0f * 0.5f);
    addChild(bar, 10);

    parts.slotCountLabel = parts_::label(Language::Lang("common_2672"), 18, platform::Color3B::WHITE);
    parts.slotCountLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts.slotCountLabel->setPosition(20.0f, bar->getPositionY());
    parts.slotCountLabel->setMaxScaleWidth(210.0f);
    addChild(parts.slotCountLabel, 10);

    // Must come before the two buttons below, which read their height from battleScoreNode.
    createScoreNode(platform::Vec2(w * 0.5f, parts.slotCountLabel->getPositionY()));

    parts.deckPassiveButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_10.png", [this](ZubNode::ZubButtonItem* sender) { onClick_DeckPassive(sender); });
    parts.deckPassiveButton->setTextureSize(platform::Size(194.0f, 40.0f));
    parts.deckPassiveButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    parts.deckPassiveButton->setPosition(w - 34.0f, parts.battleScoreNode->getPositionY());
    parts.deckPassiveButton->createLabel(Language::Lang("common_886"), parts_::kFont, 20, parts_::kLightText);
    if (parts.deckPassiveButton->label) parts_::outline(parts.deckPassiveButton->label);
    addChild(parts.deckPassiveButton, 10);

    parts.tabInfoButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem* sender) { onClick_TabInfo(sender); });
    parts.tabInfoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    parts.tabInfoButton->setName("TAB_INFO");
    parts.tabInfoButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    // The same spot as deckPassiveButton, so the two cover each other if both are visible.
    parts.tabInfoButton->setPosition(w - 34.0f, parts.battleScoreNode->getPositionY());
    addChild(parts.tabInfoButton, 10);
}

// Builds the score group around one node, whose origin is the seam between icon and number: the
// icon is anchored at its right edge and the labels at their left edge. Moving the node moves
// icon, labels and effects together.
void DeckView::createScoreNode(const platform::Vec2& at) {
    parts.battleScoreNode = platform::Node::create();
    parts.battleScoreNode->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts.battleScoreNode->setPosition(at);
    addChild(parts.battleScoreNode, 10);
    // Both labels come from one factory and get the same place and style, so the last score and
    // the current score lie exactly over each other. Only the current one starts visible.
    const auto scoreLabel = [] {
        ZubNode::ZubLabel* score = parts_::label("0", 32, parts_::kHighlight);
        score->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        parts_::outline(score, 2);
        return score;
    };
    parts.lastBattleScoreLabel = scoreLabel();
    parts.lastBattleScoreLabel->setVisible(false);
    parts.battleScoreNode->addChild(parts.lastBattleScoreLabel);
    parts.battleScoreLabel = scoreLabel();
    parts.battleScoreNode->addChild(parts.battleScoreLabel);
    parts.battleScoreIcon = parts_::sprite("res/ui/common/common_icon_fightpower_1.png");
    parts.battleScoreIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    GameManager::SetScaleAndTexParams(parts.battleScoreIcon, 1.85f);
    parts.battleScoreNode->addChild(parts.battleScoreIcon);
    const auto effect = [this](const platform::Vec2& anchor, int z) {
        platform::SkeletonAnimation* made = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/spine_level_up.json", "res/ui/effect/spine_level_up.atlas", 1.0f);
        if (!made) {
            // A missing skeleton is reported and null is returned, so scoreUpEffect and
            // scoreUpEffect2 can be null and must be tested before use.
            platform::reportMissing(platform::ResourceKind::Skeleton, "res/ui/effect/spine_level_up.json",
                                    "team editor: no skeleton \"res/ui/effect/spine_level_up.json\"");
            return made;
        }
        made->setAnchorPoint(anchor);
        made->setVisible(false);
        // The effect hides itself when its animation completes, so it has to be made visible again
        // for each replay. The raw pointer refers to the node that owns the listener.
        made->setCompleteListener([made](platform::TrackEntry*) { made->setVisible(false); });
        parts.battleScoreNode->addChild(made, z);
        return made;
    };
    parts.scoreUpEffect = effect(platform::Vec2::ANCHOR_MIDDLE, 255);
    parts.scoreUpEffect2 = effect(platform::Vec2::ANCHOR_MIDDLE_BOTTOM, 1);

    parts.battleScoreTouch = ZubNode::ZubSpriteButton::createSprite(
        "", [this](ZubNode::ZubButtonItem* sender) { onClick_BattleScore(sender); });
    // The touch area gets its size by hand and reaches 85 units to each side of the score node's
    // position. It is a child of the view, not of the score node, so it does not follow if that
    // node is moved later.
    parts.battleScoreTouch->setContentSize(platform::Size(170.0f, 40.0f));
    parts.battleScoreTouch->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    parts.battleScoreTouch->setPosition(parts.battleScoreNode->getPosition());
    addChild(parts.battleScoreTouch, 13);
}

void DeckView::createSorting() {
    const float w = viewSize.width;
    // The lower edge of the deck area: the background is anchored at its top, so its y minus the
    // area height is its bottom. A top of 1184 and an area of 400 give 784. The panel fills the
    // space from there down to 0, and its height is held at zero if nothing is left.
    const float d = deckBackgrounds.front()->getPositionY() - static_cast<float>(deckAreaHeight);
    parts.listBackground = parts_::panel("res/ui/common/common_bg_1.png", platform::Size(w, std::max(0.0f, d)));
    parts.listBackground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    parts.listBackground->setPosition(w * 0.5f, d);
    addChild(parts.listBackground, 5);
    const platform::Size listSize = parts.listBackground->getContentSize();
    parts.sortBar = parts_::panel("res/ui/common/common_bg_pattern_1.png", platform::Size(w, 170.0f));
    parts.sortBar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // In the panel's own coordinates, where the panel's height is its top edge.
    parts.sortBar->setPosition(listSize.width * 0.5f, listSize.height);
    parts.listBackground->addChild(parts.sortBar);
    const platform::Size barSize = parts.sortBar->getContentSize();

    platform::Sprite* strip = parts_::sprite("res/ui/common/common_text_bg_3.png");
    strip->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // Only the width is scaled, so the guide node and its labels, being children of the strip, are
    // stretched sideways with it.
    strip->setScaleX(w / 750.0f);
    strip->setPosition(barSize.width * 0.5f, barSize.height - 15.0f);
    parts.sortBar->addChild(strip);
    parts.tabGuideNode = platform::Node::create();
    parts.tabGuideNode->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts.tabGuideNode->setPosition(strip->getContentSize().width * 0.5f, 44.0f);
    strip->addChild(parts.tabGuideNode);
    parts.tabGuideTitleLabel = parts_::label("", 26, parts_::kLightText);
    parts.tabGuideTitleLabel->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::CENTER);
    parts.tabGuideTitleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts_::outline(parts.tabGuideTitleLabel);
    parts.tabGuideTitleLabel->setMaxScaleWidth(530.0f);
    parts.tabGuideNode->addChild(parts.tabGuideTitleLabel);
    parts.tabGuideValueLabel = parts_::label("", 26, parts_::kLightText);
    parts.tabGuideValueLabel->setAlignment(platform::TextHAlignment::CENTER);
    parts.tabGuideValueLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    parts_::outline(parts.tabGuideValueLabel);
    parts.tabGuideNode->addChild(parts.tabGuideValueLabel);

    // Gives the three sort buttons the same text style. It returns early when no label was made,
    // and maxWidth limits the text so that a long translation still fits the button.
    const auto sortLabel = [](ZubNode::ZubSpriteButton* button, const char* key, float maxWidth) {
        button->createLabel(Language::Lang(key), parts_::kFont, 20, parts_::kSortText);
        if (!button->label) return;
        parts_::outline(button->label);
        button->label->setMaxScaleWidth(maxWidth);
    };
    parts.filterButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_toggle_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SortSettingBtn(sender); });
    parts.filterButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    sortLabel(parts.filterButton, "common_884", 220.0f);
    if (parts.filterButton->label)
        parts.filterButton->label->setPositionX(parts.filterButton->label->getPositionX() - 10.0f);
    // Anchored at its middle, so half the height plus 12 leaves a margin of 12 below the button.
    // The other two buttons copy this height.
    parts.filterButton->setPosition(20.0f, parts.filterButton->getContentSize().height * 0.5f + 12.0f);
    parts.sortBar->addChild(parts.filterButton);

    parts.sortOrderButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SortingBtn(sender); });
    parts.sortOrderButton->setTextureSize(platform::Size(126.0f, 52.0f));
    parts.sortOrderButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    sortLabel(parts.sortOrderButton, "common_1351", 110.0f);
    parts.sortOrderButton->setPosition(barSize.width - 20.0f, parts.filterButton->getPositionY());
    parts.sortBar->addChild(parts.sortOrderButton);

    parts.gradePointButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_GradePointBtn(sender); });
    parts.gradePointButton->setTextureSize(platform::Size(126.0f, 52.0f));
    parts.gradePointButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    sortLabel(parts.gradePointButton, "common_2719", 110.0f);
    // Turns on markup in this label, so its text may contain BBCode tags.
    if (parts.gradePointButton->label) parts.gradePointButton->label->setBBCode(true);
    // Placed to the left of the order button, which is anchored at its right edge. With a bar 750
    // wide and a button width of 126, the right edge is 730 - 126 - 10 = 594.
    parts.gradePointButton->setPosition(
        parts.sortOrderButton->getPositionX() - parts.sortOrderButton->getContentSize().width - 10.0f,
        parts.filterButton->getPositionY());
    parts.sortBar->addChild(parts.gradePointButton);
    setTabGuideText("", "", "");
}

void DeckView::createScrollView() {
    const float w = viewSize.width;
    // The list gets the height left below the sort bar. The bar's y is local to the panel, but the
    // panel reaches down to the view's bottom, so it also holds in view coordinates: 784 - 170 =
    // 614. The clamp keeps a short view from giving a negative height.
    const float l = std::max(0.0f, parts.sortBar->getPositionY() - parts.sortBar->getContentSize().height);
    parts.listView = platform::ScrollView::create(platform::Size(w, l));
    parts.listView->setPosition(0.0f, 0.0f);
    parts.listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    parts.listView->setBounceable(false);
    // The destructor takes this registration back.
    parts.listView->setDelegate(this);
    addChild(parts.listView, 5);

    parts.emptyListBlind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), w, l);
    parts.emptyListBlind->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    parts.emptyListBlind->setVisible(false);
    // Same order as the list but added later, so it draws over the list, and being equal in size
    // it covers the list fully.
    addChild(parts.emptyListBlind, 5);
    const auto blindLabel = [this, w, l](float dy) {
        ZubNode::ZubLabel* text = parts_::label("", 30, platform::Color3B::WHITE);
        text->setAlignment(platform::TextHAlignment::CENTER);
        text->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        text->setPosition(w * 0.5f, l * 0.5f + dy);
        parts_::outline(text);
        text->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
        text->setMaxScaleWidth(w - 6.0f);
        parts.emptyListBlind->addChild(text);
        return text;
    };
    // The two lines sit 18 units above and below the middle of the cover.
    parts.emptyListLabel = blindLabel(18.0f);
    parts.emptyListSubLabel = blindLabel(-18.0f);

    // The larger of the two tables sets the pool, so either can be shown in full without creating
    // cells later: 300 characters and 40 zuvuvors give 300 cells. The count is taken once, so
    // records added to a table afterwards get no cell from here.
    const std::size_t pool = std::max(GameManager::getInstance().characters().GetCharacterInfo().size(),
                                      GameManager::getInstance().characters().GetZuvuvorInfo().size());
    for (std::size_t i = 0; i < pool; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_SLOT_OVERLAY, nullptr, parts.listView,
                                          [this](CellUnit* tapped) { onClick_CellInScrollView(tapped); });
        cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        // Pool cells start hidden and without a record; they have to be filled, placed and shown
        // when the list is laid out.
        cell->setVisible(false);
        parts.listView->addChild(cell);
        listCells.pushBack(cell);
    }
    createSelectPanel();
    // Uses the list's own view size, so the change overlay covers the list area and leaves the
    // deck slots above it uncovered.
    createChangeBlind(parts.listView->getViewSize());
}

void DeckView::createSelectPanel() {
    parts.selectPanel =
        parts_::panel("res/icon/character/ui/i_character_select_bg.png", platform::Size(154.0f, 452.0f));
    // The anchor is about 330 units up the 452 high panel, 14 below the preview cell's centre at
    // 344. Setting the panel's position therefore lines up the preview, not the panel's middle,
    // with the chosen point.
    parts.selectPanel->setAnchorPoint(platform::Vec2(0.5f, 0.73f));
    parts.selectPanel->setVisible(false);
    addChild(parts.selectPanel, 11);
    const platform::Size panelSize = parts.selectPanel->getContentSize();
    // A display cell with no tap callback and a disabled button. It also carries the selection:
    // onClick_Info reads the chosen record from it.
    parts.selectedCellPreview = CellUnit::create(CellUnit::TYPE_LIST, nullptr, nullptr, {});
    parts.selectedCellPreview->setPosition(panelSize.width * 0.5f, panelSize.height - 108.0f);
    parts.selectedCellPreview->getButton()->setEnabled(false);
    parts.selectPanel->addChild(parts.selectedCellPreview);
    ZubNode::ZubButton* buttons = ZubNode::ZubButton::create();
    buttons->setPosition(0.0f, 0.0f);
    parts.selectPanel->addChild(buttons);
    parts.equipButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120.0f, 80.0f),
                                           [this](ZubNode::ZubButtonItem* sender) { onClick_Equip(sender); });
    // The y values of the two buttons are 158 and 64, which is 94 apart. With a height of 80 each,
    // a gap of 14 remains between them.
    parts.equipButton->setPosition(panelSize.width * 0.5f, panelSize.height - 294.0f);
    if (parts.equipButton->label) parts.equipButton->label->setMaxScaleWidth(105.0f);
    // The container takes the panel's taps, so the two buttons listen to none of their own.
    parts.equipButton->setTouchEnabled(false, false);
    buttons->addChild(parts.equipButton);
    parts.infoButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(120.0f, 80.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    parts.infoButton->setPosition(panelSize.width * 0.5f, panelSize.height - 388.0f);
    parts.infoButton->setText(Language::Lang("common_1359"), 0);
    if (parts.infoButton->label) parts.infoButton->label->setMaxScaleWidth(105.0f);
    parts.infoButton->setTouchEnabled(false, false);
    buttons->addChild(parts.infoButton);
    const platform::Size equipSize = parts.equipButton->getContentSize();
    parts.equipButtonBlind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), equipSize.width,
                                                          equipSize.height);
    parts.equipButtonBlind->setVisible(false);
    // Covers only the equip button, so the info button stays clear when equipping is locked. The
    // lock sprite hangs on this cover and needs no handling of its own.
    parts.equipButton->addChild(parts.equipButtonBlind, 20);
    deckLayoutLockOn(parts.equipButtonBlind, platform::Vec2(equipSize.width * 0.5f, equipSize.height * 0.5f));
}

void DeckView::createChangeBlind(const platform::Size& blindSize) {
    parts.changeBlind = PLayerColor::create(platform::Color4B(0, 0, 0, 150));
    parts.changeBlind->setContentSize(blindSize);
    parts.changeBlind->setPosition(0.0f, 0.0f);
    parts.changeBlind->setVisible(false);
    // Order 6 lies above the list and the empty list cover at 5, but below the deck slots at 10
    // and the selection panel at 11.
    addChild(parts.changeBlind, 6);
    parts.changeBlindCell = CellUnit::create(CellUnit::TYPE_LIST, nullptr, nullptr, {});
    parts.changeBlindCell->getButton()->setEnabled(false);
    // The cell gets neither a record nor a position here; both must be set before the overlay is
    // shown.
    parts.changeBlind->addChild(parts.changeBlindCell);
    parts.changeBlindLabel = parts_::label(Language::Lang("common_2432"), 26, platform::Color3B::WHITE);
    parts.changeBlindLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    parts.changeBlindLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    parts.changeBlindLabel->setPosition(blindSize.width * 0.5f, blindSize.height - 60.0f);
    parts_::outline(parts.changeBlindLabel);
    parts.changeBlindLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    parts.changeBlind->addChild(parts.changeBlindLabel);
    parts.changeBlindCloseButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_ChangeBlindClose(sender); });
    // Placed on the label's row at nine tenths of the width, which is 675 for an overlay 750 wide.
    parts.changeBlindCloseButton->setPosition(blindSize.width * 0.9f, parts.changeBlindLabel->getPositionY());
    parts.changeBlind->addChild(parts.changeBlindCloseButton);
}
