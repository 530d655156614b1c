// The team-editing popup's construction, opening, tab switch, redraw, battle score and closing.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/game_manager.h"
#include "features/team_editing/deck_cell_marks.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_location_popup.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/messages/packet_manager_battle_score.h"
#include "net/messages/packet_manager_team_list.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace parts_ = deck_view_parts;

constexpr const char* kUnitDeckLock = "res/ui/common/common_icon_lock_1.png";
// Height of the list when it is built. changeEquipType sets the view height anew for each tab, so
// a change here alone does not alter the list the player sees.
constexpr float kUnitDeckListHeight = 618.0f;
constexpr float kUnitDeckBarHeight = 144.0f;
constexpr float kUnitDeckBarY = 30.0f;

}  // namespace

// Builds the fixed parts once; what depends on the tab is placed later by changeEquipType. The
// build calls have an order: the list takes its lower edge from the bottom bar, so that bar must
// exist first.
void UnitDeckPopup::initUI() {
    const platform::Size& W = popupSize;
    background = parts_::panel("res/ui/common/popup/common_popup_bg_1.png", W);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);

    titleLabel = parts_::label(Language::Lang("common_555"), 32, platform::Color3B(63, 52, 41));
    titleLabel->setPosition(W.width * 0.5f, W.height - 40.0f);
    background->addChild(titleLabel);
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             deck_view_rules::buttonSound();
                                                             hidePopup();
                                                         });
    closeButton->setPosition(W.width - 40.0f, W.height - 40.0f);
    closeButton->setName("closeButton");
    background->addChild(closeButton);

    teamPanel = parts_::panel("res/ui/team/team_party_bg.png", platform::Size(700.0f, 300.0f));
    teamPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The zero heights of the panel, its lower edge and the team label are replaced on each tab
    // change, because they depend on how many rows of slots the tab shows.
    teamPanel->setPosition(W.width * 0.5f, 0.0f);
    background->addChild(teamPanel, 0);
    teamPanelBottom = parts_::sprite("res/ui/team/team_party_bottom.png");
    teamPanelBottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    teamPanelBottom->setPosition(W.width * 0.5f, 0.0f);
    teamPanelBottom->setScaleX(0.7f);
    background->addChild(teamPanelBottom, 0);
    teamLabel = parts_::label("", 20, parts_::kLightText);
    teamLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    teamLabel->setPosition(34.0f, 0.0f);
    parts_::outline(teamLabel);
    background->addChild(teamLabel, 11);

    deckPassiveButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClick_DeckPassive(); });
    deckPassiveButton->setTextureSize(platform::Size(194.0f, 40.0f));
    deckPassiveButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    deckPassiveButton->setPosition(W.width - 35.0f, -2.5f);
    deckPassiveButton->createLabel(Language::Lang("common_886"), parts_::kFont, 20, parts_::kLightText);
    if (deckPassiveButton->label) parts_::outline(deckPassiveButton->label);
    background->addChild(deckPassiveButton, 11);

    buildBottomBar();
    buildListView();
    buildTabs();
    buildCvcButtons();
    buildClassCountBar();
    buildScore();

    isTutorial = false;
    // No tab is chosen yet. showPopupEnded selects the hero tab, and until then there are no slot
    // cells.
    equipType = -1;
    initCategoryUI();
    // Starts the calls to update, which keep the battle score centred on the hero tab.
    scheduleUpdate();
}

// The two start buttons and infoModeDoneButton share one spot in the bar, so at most one of them
// should be visible at a time. Both start buttons call the same handler; which one is shown tells
// the later code whether a price applies.
void UnitDeckPopup::buildBottomBar() {
    const platform::Size& W = popupSize;
    bottomBar = parts_::panel("res/ui/common/popup/common_popup_bottom_1.png",
                              platform::Size(700.0f, kUnitDeckBarHeight));
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(W.width * 0.5f, kUnitDeckBarY);
    background->addChild(bottomBar, 1);
    const platform::Size bar = bottomBar->getContentSize();
    const auto start = [this](ZubNode::ZubButtonItem* sender) { onClick_Start(sender); };

    priceStartButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(260.0f, 114.0f), start);
    priceStartButton->setPosition(bar.width * 0.5f, bar.height * 0.47f);
    priceStartButton->setName("priceStartButton");
    priceStartButton->setTitleText(Language::Lang("common_1091"), 0);
    // An initial text. For paid guild-arena battles, setCvCEnterButtons replaces it with the price
    // from the settings.
    priceStartButton->setPriceText("50", 0);
    priceStartButton->setPriceIcon(static_cast<E_GOODS>(2));
    bottomBar->addChild(priceStartButton);

    startButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(260.0f, 114.0f), start);
    startButton->setPosition(bar.width * 0.5f, bar.height * 0.47f);
    startButton->setName("startButton");
    startButton->setText(Language::Lang("common_677"), 0);
    if (startButton->label) startButton->label->setMaxScaleWidth(245.0f);
    bottomBar->addChild(startButton);

    bottomHintLabel = parts_::label(Language::Lang("common_2281"), 20, parts_::kHighlight);
    bottomHintLabel->setPosition(W.width * 0.5f, 45.0f);
    background->addChild(bottomHintLabel, 11);

    infoModeButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(144.0f, 114.0f),
                                        [this](ZubNode::ZubButtonItem*) { onClick_InfoMode(); });
    infoModeButton->setPosition(bar.width * 0.135f, bar.height * 0.47f);
    infoModeButton->setText(Language::Lang("common_829"), 26);
    bottomBar->addChild(infoModeButton);

    infoModeDoneButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(260.0f, 114.0f),
                                            [this](ZubNode::ZubButtonItem*) { onClick_InfoModeDone(); });
    infoModeDoneButton->setPosition(bar.width * 0.5f, bar.height * 0.47f);
    infoModeDoneButton->setText(Language::Lang("common_1507"), 32);
    infoModeDoneButton->setVisible(false);
    bottomBar->addChild(infoModeDoneButton);

    formationButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(144.0f, 114.0f),
                                         [this](ZubNode::ZubButtonItem*) { onClick_Formation(); });
    formationButton->setPosition(bar.width * 0.865f, bar.height * 0.47f);
    formationButton->setText(Language::Lang("common_708"), 0);
    if (formationButton->label) formationButton->label->setMaxScaleWidth(130.0f);
    bottomBar->addChild(formationButton);

    infoBubble = parts_::panel("res/ui/common/common_id_talkbg_1.png", platform::Size(480.0f, 102.0f));
    infoBubble->setCapInsets(platform::Rect(69.0f, 42.0f, 10.0f, 10.0f));
    infoBubble->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    const platform::Size info = infoModeButton->getContentSize();
    // Above the information button's left edge; the button stands in the bar.
    const float barLeft = bottomBar->getPositionX() - bar.width * 0.5f;
    // The button's position is relative to the bar, while the bubble hangs on the background, so
    // the bar's own offset is added. With a bar 700 wide and a button 144 wide, the bubble starts
    // 700 * 0.135 - 72 = 22.5 to the right of the bar's left edge.
    infoBubble->setPosition(barLeft + infoModeButton->getPositionX() - info.width * 0.5f,
                            kUnitDeckBarY + infoModeButton->getPositionY() + info.height * 0.5f + 24.0f);
    // Lets a change of the bubble's opacity reach the hint inside it, so that both fade together.
    infoBubble->setCascadeOpacityEnabled(true);
    infoBubble->setVisible(false);
    ZubNode::ZubLabel* hint = parts_::label(Language::Lang("common_830"), 22, platform::Color3B(94, 72, 50));
    hint->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    hint->setPosition(20.0f, infoBubble->getContentSize().height * 0.55f);
    infoBubble->addChild(hint);
    background->addChild(infoBubble, 10);
}

void UnitDeckPopup::buildListView() {
    const platform::Size& W = popupSize;
    // The list begins where the bottom bar ends: 30 + 144 = 174 for a bar of the height given
    // above.
    const float top = kUnitDeckBarY + bottomBar->getContentSize().height;
    listView = platform::ScrollView::create(platform::Size(W.width, kUnitDeckListHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    // Makes the list report its movement to scrollViewDidScroll, which stores the offset and hides
    // the bubble.
    listView->setDelegate(this);
    listView->setPosition(0.0f, top);
    background->addChild(listView);
    // One pool for every list: as many cells as the largest of the hero, pet and Zuvuvor lists.
    const UserInfo& user = UserInfo::getInstance();
    ensureListCells(std::max({user.getCharacter().size(), user.getPet().size(), user.getZuvuvor().size()}));

    // Layer 5 puts the dark cover above the list and its cells but below the tabs on layer 10. A
    // full redraw starts by hiding it.
    supporterBlind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), W.width - 20.0f, kUnitDeckListHeight);
    supporterBlind->setPosition(10.0f, top);
    supporterBlind->setVisible(false);
    background->addChild(supporterBlind, 5);
    // The two lines sit 18 above and 18 below the middle of the cover, so they are 36 apart.
    const auto blindLine = [this](float dy) {
        const platform::Size size = supporterBlind->getContentSize();
        ZubNode::ZubLabel* line = parts_::label("", 30, parts_::kLightText);
        line->setPosition(size.width * 0.5f, size.height * 0.5f + dy);
        parts_::outline(line);
        line->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
        line->setMaxScaleWidth(size.width - 6.0f);
        supporterBlind->addChild(line);
        return line;
    };
    supporterBlindLabel1 = blindLine(18.0f);
    supporterBlindLabel2 = blindLine(-18.0f);
}

// The buttons are appended in index order, and changeEquipType finds them by that index. Their
// order in tabButtons therefore has to match the TAB_ constants.
void UnitDeckPopup::buildTabs() {
    const platform::Size& W = popupSize;
    ZubNode::ZubButton* bar = ZubNode::ZubButton::create();
    bar->setPosition(0.0f, 0.0f);
    background->addChild(bar, 10);
    // Rounded down so that the tabs are a whole number of units wide. For three tabs in a popup
    // 720 wide, 700 / 3 gives 233, and the remainder stays free at the right.
    const float width = static_cast<float>(static_cast<int>((W.width - 20.0f) / kTabs));
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubButtonItem* tab =
            ZubNode::ZubButtonItem::create("res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
                                           [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        tab->setTag(i);
        tab->setTextureSize(platform::Size(width, tab->getContentSize().height));
        tab->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        tab->setPosition(10.0f + static_cast<float>(i) * width, static_cast<float>(static_cast<int>(W.height - 84.0f)));
        const platform::Size size = tab->getContentSize();
        tab->createIcon2("res/ui/common/common_alarm.png");
        if (tab->icon2) {
            tab->icon2->setPosition(size.width * 0.15f, size.height * 0.45f);
            tab->icon2->setVisible(false);
        }
        tab->createLabel("", parts_::kFont, 20, platform::Color3B::WHITE);
        platform::LayerColor* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
        blind->setName("blind");
        blind->setPosition(0.0f, 2.5f);
        blind->setVisible(false);
        tab->addChild(blind, 255);
        platform::Sprite* lock = parts_::sprite(kUnitDeckLock);
        lock->setName("lock");
        lock->setScale(0.8f);
        lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        lock->setPosition(size.width - 2.5f, size.height * 0.5f);
        blind->addChild(lock);
        if (i == TAB_PET || i == TAB_ZUVUVOR) {
            platform::Sprite* icon = parts_::sprite("res/ui/pet/pet_empty.png");
            icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
            icon->setScale(0.8f);
            icon->setPosition(size.width - 4.0f, size.height * 0.525f);
            tab->addChild(icon);
            // Moves the lock onto the centre of the icon. The icon is anchored at its right edge
            // and drawn at 0.8 of its size, so its centre lies 0.4 of the unscaled width to the
            // left: 20 for an icon 50 wide.
            lock->setPosition(icon->getPositionX() - 0.4f * icon->getContentSize().width, icon->getPositionY());
            (i == TAB_PET ? petTabIcon : zuvuvorTabIcon) = icon;
        }
        bar->addChild(tab);
        tabButtons.pushBack(tab);
    }
}

// Icon and label are both anchored at their left edge. setBattleScorePosition later lines them up
// and sizes the node around them, and the node's middle anchor then centres the pair.
void UnitDeckPopup::buildScore() {
    battleScoreNode = platform::Node::create();
    battleScoreNode->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    battleScoreNode->setPosition(getContentSize().width * 0.5f, 0.0f);
    background->addChild(battleScoreNode, 12);
    battleScoreIcon = parts_::sprite("res/ui/common/common_icon_fightpower_1.png");
    battleScoreIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    GameManager::SetScaleAndTexParams(battleScoreIcon, 1.85f);
    battleScoreNode->addChild(battleScoreIcon);
    battleScoreLabel = parts_::label("0", 32, parts_::kHighlight);
    parts_::outline(battleScoreLabel, 2);
    battleScoreLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    battleScoreNode->addChild(battleScoreLabel);
}

// The ordinary way in. It clears what a guild-arena visit may have left, because getTabType and
// the layout code depend on isCvC, and opens the popup after the slots have arrived.
void UnitDeckPopup::showPopup(int type) {
    // The guild arena's class counts stay behind otherwise.
    if (classCountBar != nullptr) classCountBar->setVisible(false);
    isCvC = false;
    slotType = static_cast<std::uint8_t>(type);
    cvcTeamNumber = 1;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Without the team the popup stays closed; the cover goes either way.
    PacketManager::TeamList::readUserSlotAll(
        type,
        [this, keep = holdSelf()](const char*) {
            // Runs after the slots have been read and before the first draw.
            deck_view_rules::resnapshotBattleTeam();
            showPopupEnded();
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The common end of both ways in, showPopup and showForCvC. It expects isCvC, slotType and the
// team data to be set already.
void UnitDeckPopup::showPopupEnded() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    PopupBase::showPopup();
    // Sets the score as plain text first. The redraw below then finds label and score equal and
    // leaves the label alone, so the numeric setString is not used on opening.
    battleScoreLabel->setString(std::to_string(UserInfo::getInstance().getBattleScore(slotType)));
    // Has to come before the redraw, since this creates the slot cells which the redraw fills.
    changeEquipType(TAB_HERO);
    redrawUI(true);
    // Information mode may still be on from the last time the popup was open; it is ended here
    // without the button sound.
    if (infoModeDoneButton->isVisible()) leaveInfoMode();
    cvcStatusButton->setVisible(isCvC);
    deckPassiveButton->setVisible(!isCvC);
    drawTabs();
    infoBubble->setVisible(slotType != kSlotMonsterPark);
    PacketManager::BattleScore::updateBattleScore(slotType, {});
    listView->setContentOffset(listView->getMinContainerOffset(), false);
}

// The guild arena reuses two ordinary tab positions: the hero tab becomes TAB_CVC_HERO and the
// supporter tab TAB_CVC_TEAM. equipType keeps the plain index, which is what tabButtons needs, so
// code that compares equipType directly must look at isCvC as well.
int UnitDeckPopup::getTabType() const {
    if (isCvC && equipType == TAB_HERO) return TAB_CVC_HERO;
    if (isCvC && equipType == TAB_SUPPORTER) return TAB_CVC_TEAM;
    return equipType;
}

// Switches on the plain tab index, hence the isCvC tests inside the cases. The hero tab has 2
// slots in the guild arena, 10 in the ten-hero arena and 5 otherwise; the pet and Zuvuvor tabs
// have 1.
int UnitDeckPopup::getDeckMaxCount() const {
    switch (equipType) {
        case TAB_HERO: return isCvC ? 2 : slotType == kSlotTenHeroArena ? 10 : 5;
        case TAB_SUPPORTER: return isCvC ? 10 : 5;
        case TAB_CVC_HERO: return 2;
        case TAB_CVC_TEAM: return 10;
        default: return 1;
    }
}

// The locks are children of the cells and leave the scene with them, so for slotLocks it is enough
// to empty the list.
void UnitDeckPopup::clearSlotCells() {
    for (CellUnit* cell : slotCells) cell->removeFromParent();
    slotCells.clear();
    slotLocks.clear();
}

// Cells stand in rows of five. Index 7 gives column 2 and row 1; a pet or Zuvuvor cell takes the
// middle column of the first row. The guild-arena hero tab ignores the columns and uses two fixed
// x positions, both at height 1020 - 100 + 20 = 940.
void UnitDeckPopup::placeSlotCell(CellUnit* cell, int index) {
    const int tab = getTabType();
    const bool single = equipType == TAB_PET || equipType == TAB_ZUVUVOR;
    const int c = single ? 2 : index % 5;
    const int r = single ? 0 : index / 5;
    const platform::Size size = cell->getContentSize();
    // On the guild-arena team tab, the second row moves up by 30, so its distance to the first is
    // the cell height less 30.
    float offset = tab == TAB_CVC_HERO ? -100.0f : tab == TAB_CVC_TEAM ? 30.0f * static_cast<float>(r) : 0.0f;
    if (isCvC) offset += 20.0f;
    float x = static_cast<float>(c) * size.width + 86.0f;
    float top = 1050.0f;
    if (tab == TAB_CVC_HERO) {
        x = index == 0 ? 110.0f : 250.0f;
        top = 1020.0f;
    } else if (tab == TAB_CVC_TEAM) {
        top = 970.0f;
    }
    cell->setPosition(x, top - static_cast<float>(r) * size.height + offset);
}

// Rebuilds everything that depends on the tab: buttons, slot cells and the split between team
// panel and list. It does not fill the cells; a full redrawUI has to follow.
void UnitDeckPopup::changeEquipType(int tab) {
    // Set before all else, because getTabType, getDeckMaxCount and placeSlotCell derive their
    // answers from it.
    equipType = tab;
    // Each guild-arena tab opens on the whole roster.
    if (getTabType() == TAB_CVC_HERO || getTabType() == TAB_CVC_TEAM) classFilter = 0;
    // Starts from all tabs hidden and disabled, then brings back those that the current mode
    // offers. This way no tab of the other mode can linger.
    for (ZubNode::ZubButtonItem* button : tabButtons) {
        button->setVisible(false);
        button->setEnabled(false);
        if (button->label) button->label->setColor(parts_::kTabOff);
    }
    const auto reshow = [this](int index) {
        ZubNode::ZubButtonItem* button = tabButtons.at(static_cast<std::size_t>(index));
        button->setVisible(true);
        button->setEnabled(true);
    };
    reshow(TAB_HERO);
    if (isCvC) {
        reshow(TAB_SUPPORTER);
    } else {
        reshow(TAB_PET);
        reshow(TAB_ZUVUVOR);
        if (supportersUsable()) reshow(TAB_SUPPORTER);
    }
    if (tab >= 0 && tab < kTabs) {
        ZubNode::ZubButtonItem* selected = tabButtons.at(static_cast<std::size_t>(tab));
        // The open tab cannot be tapped again; its brighter label marks it as selected.
        selected->setEnabled(false);
        if (selected->label) selected->label->setColor(parts_::kLightText);
    }

    for (ZubNode::ZubButtonItem* button : teamButtons) button->setVisible(getTabType() == TAB_CVC_TEAM);

    clearSlotCells();
    const int count = getDeckMaxCount();
    for (int i = 0; i < count; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_POPUP, static_cast<InfoCharacter*>(nullptr), nullptr,
                                          [this](CellUnit* tapped) { onClick_UnitEquipSelect(tapped); });
        if (cell == nullptr) continue;
        // The tag is the slot number counted from 1. emptyCvC uses it directly as the key into the
        // team.
        cell->setTag(i + 1);
        background->addChild(cell, 1);
        slotCells.pushBack(cell);
        placeSlotCell(cell, i);
        if (tab == TAB_SUPPORTER && !isCvC) {
            platform::Sprite* lock = parts_::sprite(kUnitDeckLock);
            lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            lock->setScale(2.0f);
            lock->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f);
            cell->addChild(lock, 10);
            slotLocks.pushBack(lock);
        }
    }

    // The extra height for a second row of slots. The panel's top edge stays at 1176 in each case:
    // 876 + 300 for five slots, 660 + 516 for ten and 666 + 510 in the guild arena.
    const float a = isCvC ? 230.0f : count == 10 ? 216.0f : 0.0f;
    const float lift = isCvC ? 20.0f : 0.0f;
    teamPanel->setContentSize(platform::Size(700.0f, a + (isCvC ? 280.0f : 300.0f)));
    teamPanel->setPositionY(876.0f - a + lift);
    teamPanelBottom->setPositionY(870.0f - a + lift);
    teamLabel->setPositionY(896.0f - a + lift);
    // The list gives up what the panel gains. Starting at 174, it ends 4 below the panel: 174 +
    // 698 = 872 under 876, or 174 + 482 = 656 under 660 with ten slots. On the guild-arena team
    // tab it is 60 shorter again, 428 high.
    float viewHeight = 698.0f - a + lift;
    if (isCvC && getTabType() == TAB_CVC_TEAM) viewHeight -= 60.0f;
    listView->setViewSize(platform::Size(listView->getViewSize().width, viewHeight));
    deckPassiveButton->setPositionY(teamLabel->getPositionY());
    supporterBlind->setContentSize(platform::Size(listView->getViewSize().width - 20.0f, viewHeight));
}

// The full form also draws the cells again; the light form refreshes just the ban panel, the
// supporter check, the score and the start buttons. The marks on the cells are cleared in both.
void UnitDeckPopup::redrawUI(bool full) {
    if (background == nullptr) return;
    if (filterList != nullptr) filterList->setVisible(false);
    clearDeckCellMarks(slotCells, listCells);
    if (full) {
        supporterBlind->setVisible(false);
        setEtc();
        // Tested before the tab type, so the monster park keeps its own drawing whichever tab is
        // open.
        if (slotType == kSlotMonsterPark) {
            drawMonPark();
        } else if (getTabType() == TAB_CVC_HERO || getTabType() == TAB_CVC_TEAM) {
            drawCvC();
        } else {
            drawCommon();
        }
    }
    drawBanPanel();
    checkEquippableSupporterDeck();
    setBattleScore();
    setEnterButtons();
}

// Compares texts first, so a redraw with an unchanged score does not set the label again.
void UnitDeckPopup::setBattleScore() {
    const std::string score = std::to_string(UserInfo::getInstance().getBattleScore(slotType));
    if (battleScoreLabel->getString() != score)
        battleScoreLabel->setString(static_cast<double>(UserInfo::getInstance().getBattleScore(slotType)), 1.0f,
                                    0, 0);
}

// Sizes the node to icon, a gap of 12.5 and label, so that its middle anchor centres the group. An
// icon drawn 50 wide and a label of 100 give a width of 162.5, with the label starting at 62.5.
void UnitDeckPopup::setBattleScorePosition() {
    const float icon = battleScoreIcon->getContentSize().width * battleScoreIcon->getScaleX();
    const float label = battleScoreLabel->getContentSize().width * battleScoreLabel->getScaleX();
    battleScoreNode->setContentSize(platform::Size(icon + label + 12.5f, battleScoreNode->getContentSize().height));
    battleScoreNode->setPositionY(teamLabel->getPositionY());
    battleScoreIcon->setPosition(0.0f, -1.5f);
    battleScoreLabel->setPositionX(icon + 12.5f);
}

// The width of the score label changes with its text, so the group is centred again on each frame,
// on the ordinary hero tab alone.
void UnitDeckPopup::update(float /*dt*/) {
    if (background != nullptr && equipType == TAB_HERO && !isCvC) setBattleScorePosition();
}

void UnitDeckPopup::scrollViewDidScroll(platform::ScrollView* view) {
    // The offset of the pet list is not stored, so the last one from another tab is kept. In the
    // guild arena it is always stored.
    if (equipType != TAB_PET || isCvC) savedScrollOffset = view->getContentOffset();
    if (infoBubble != nullptr) infoBubble->setVisible(false);
}

// Clears isCvC but leaves slotType, which the score update after it still needs. The field team is
// restored unless the HUD reports a dungeon; without a HUD it is restored too.
void UnitDeckPopup::hidePopup() {
    isCvC = false;
    PacketManager::BattleScore::updateBattleScore(slotType, {});
    PopupBase::hidePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->setDamageTestFieldDeckPopup(false);
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->isKindOfDungeon(true)) return;
    deck_view_rules::restoreFieldTeam();
}

// Unlike hidePopup, this neither updates the battle score nor restores the field team.
void UnitDeckPopup::removePopup() {
    isCvC = false;
    PopupBase::removePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->setDamageTestFieldDeckPopup(false);
}

// Remembers which of the two start buttons was showing, because leaveInfoMode has to bring back
// that same one, and with it the information whether a price applies.
void UnitDeckPopup::onClick_InfoMode() {
    deck_view_rules::buttonSound();
    if (priceStartButton->isVisible()) {
        hiddenStartButton = priceStartButton;
    } else if (startButton->isVisible()) {
        hiddenStartButton = startButton;
    }
    if (hiddenStartButton != nullptr) hiddenStartButton->setVisible(false);
    infoModeButton->setVisible(false);
    infoModeDoneButton->setVisible(true);
    // Clears the icons before showing them, so that the mode starts with none left from before.
    hideAllInfoIcon();
    showAllInfoIcon();
    infoBubble->setVisible(false);
}

// Has no sound of its own, because showPopupEnded also calls it without a tap by the player.
void UnitDeckPopup::leaveInfoMode() {
    if (hiddenStartButton != nullptr) hiddenStartButton->setVisible(true);
    infoModeButton->setVisible(true);
    infoModeDoneButton->setVisible(false);
    hideAllInfoIcon();
}

void UnitDeckPopup::onClick_InfoModeDone() {
    deck_view_rules::buttonSound();
    leaveInfoMode();
    infoBubble->setVisible(false);
}

// Guild-arena teams live in cvcTeams and not in the user's slots, so their heroes are passed as a
// list in slot order, with empty slots skipped. Other teams are named by slot type.
void UnitDeckPopup::onClick_DeckPassive() {
    deck_view_rules::buttonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UnitDeckPassivePopup* passives = nullptr;
    if (isCvC) {
        std::vector<InfoUnit*> team;
        for (const auto& [slot, hero] : cvcTeamEntries(cvcTeamNumber))
            if (hero != nullptr) team.push_back(hero);
        passives = UnitDeckPassivePopup::create(team);
    } else {
        passives = UnitDeckPassivePopup::create(slotType);
    }
    // Either the HUD or the popup can be missing; then a warning is logged and nothing opens, but
    // the bubble is still hidden.
    if (hud == nullptr || passives == nullptr) {
        platform::Log::warning("team editing popup: the deck passive popup could not be opened");
    } else {
        hud->addPopup(passives, true);
        if (isCvC) passives->setTitle(ZubUtils::format(Language::Lang("common_887").c_str(), cvcTeamNumber));
    }
    infoBubble->setVisible(false);
}

// In the guild arena the board is given all teams, not just the one on show; otherwise it is
// opened for the selected arena type.
void UnitDeckPopup::onClick_Formation() {
    deck_view_rules::buttonSound();
    UnitDeckLocationPopup* board = isCvC ? UnitDeckLocationPopup::create(cvcTeams)
                                         : UnitDeckLocationPopup::create(UserInfo::getInstance().getArenaSelectType());
    if (GameSceneUI* hud = GameSceneUI::getInstance(); hud != nullptr && board != nullptr) hud->addPopup(board, true);
    infoBubble->setVisible(false);
}
