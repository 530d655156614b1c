/*
 * Builds and drives the hero window, which has a tall form with tabs and a mini form without them.
 * initUI creates the nodes; the showPopup and showMiniPopup calls then store the hero, the browse
 * list and the mode flags that the drawing methods read. The tall form opens through drawUI,
 * onClick_Tab and redrawTab, and ends in layoutTabsForKind; the mini form needs only drawUI and
 * the top panel's redraw. The order matters, because drawUI shows all tabs and pages at once and
 * the later steps narrow that down. A null popupBg means the nodes are not built yet, and the
 * drawing methods then return.
 */
#include "features/heroes/unit_popup.h"

#include "battle/character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "features/heroes/hero_window_parts.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using platform::Vec2;

// The width is common to both forms. The tall form is 1334 high and stands on the screen's bottom
// edge; the mini form is 600 high and centred.
constexpr float kUnitPopupPanelWidth = 724.0f;
constexpr float kPanelHeight = 1334.0f;
constexpr float kMiniPanelHeight = 600.0f;
// The caption line sits under the window title.
constexpr float kCaptionBelowTop = 80.0f;
// Pages start at y 48 in initUI, so they end at 48 + 644 = 692, just under the tab buttons at 694.
// Change these numbers together.
constexpr float kPageHeight = 644.0f;
constexpr float kTabBarY = 694.0f;
constexpr float kTabWidth = 140.8f;
// Foot of the hero stage in each form: above the tab bar in the tall one, near the panel's bottom
// in the mini one, where tabs and pages are hidden.
constexpr float kStageY = 770.0f;
constexpr float kMiniStageY = 36.0f;
constexpr const char* kTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kTabOn = "res/ui/common/common_tap_on.png";
constexpr std::array<const char*, UnitPopup::kTabs> kTabTexts = {"common_883", "common_916", "common_1539",
                                                                  "common_1242", "common_311"};
// Centres of five tabs 140.8 wide, set edge to edge: 70.4, then 140.8 more each time. Together
// they take 704 of the 724 panel, and the 10 added on placing them splits the rest evenly.
constexpr std::array<float, UnitPopup::kTabs> kTabX = {70.4f, 211.2f, 352.0f, 492.8f, 633.6f};
// This table and the three after it are indexed by the grow sub-tab number. The image numbers run
// 1, 4, 2, 3, so reorder the tables together and not by file name.
constexpr std::array<const char*, UnitPopup::kGrowSubTabs> kGrowOff = {
    "res/ui/unit/unit_popup_tap_1_off.png", "res/ui/unit/unit_popup_tap_4_off.png",
    "res/ui/unit/unit_popup_tap_2_off.png", "res/ui/unit/unit_popup_tap_3_off.png"};
constexpr std::array<const char*, UnitPopup::kGrowSubTabs> kGrowOn = {
    "res/ui/unit/unit_popup_tap_1_on.png", "res/ui/unit/unit_popup_tap_4_on.png",
    "res/ui/unit/unit_popup_tap_2_on.png", "res/ui/unit/unit_popup_tap_3_on.png"};
constexpr std::array<const char*, UnitPopup::kGrowSubTabs> kGrowTexts = {"common_580", "common_1430", "common_311",
                                                                          "common_1539"};
// Offsets from the panel's centre, 156 apart, so sub-tabs 156 wide touch without overlapping.
constexpr std::array<float, UnitPopup::kGrowSubTabs> kGrowDx = {-234.0f, -78.0f, 78.0f, 234.0f};
// Tab label colours: unselected, selected.
const platform::Color3B kTabIdleColor(169, 178, 193);

// The alarm icon at the top-right corner of a tab button.
void placeTabAlarm(ZubNode::ZubButtonItem* button) {
    if (button == nullptr || button->icon2 == nullptr) return;
    button->icon2->setAnchorPoint(Vec2(1.0f, 1.0f));
    button->icon2->setPosition(button->getContentSize().width, button->getContentSize().height);
}

// Re-centres a button's title after a resize.
void centreTabLabel(ZubNode::ZubButtonItem* button) {
    if (button == nullptr || button->label == nullptr) return;
    button->label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
}

// Changes the width and keeps the height. The label and the alarm icon are placed from the
// button's size, so they must be placed again after setTextureSize. The button must not be null.
void resizeTab(ZubNode::ZubButtonItem* button, float width, float centreX) {
    button->setTextureSize(platform::Size(width, button->getContentSize().height));
    button->setPositionX(centreX);
    centreTabLabel(button);
    placeTabAlarm(button);
}

// Judges by the character type and needs a non-null hero. onClick_Tab uses it, while drawUI and
// layoutTabsForKind ask isZuvuvor instead.
bool isCreatureKind(const InfoUnit* hero) {
    return hero->getType() == E_CHARACTER_TYPE::MONSTER || hero->getType() == E_CHARACTER_TYPE::BOSS;
}

}  // namespace

UnitPopup* UnitPopup::create() { return initSharedPopup(new UnitPopup); }

// Finds the window by name in the HUD. The result is null without a HUD, or when the popup found
// is not a UnitPopup, so callers must check it.
UnitPopup* UnitPopup::getInstance() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<UnitPopup*>(hud->getPopup(kName)) : nullptr;
}

bool UnitPopup::init() { return PopupBase::init(); }

// Lets go of the held references and callbacks while the base part of the popup still exists.
UnitPopup::~UnitPopup() {
    supporterActor.reset();
    browseList.clear();
    zuvuvorMaterialCells.clear();
    arrowBtnCallback = nullptr;
    evolutionCallback = nullptr;
}

// Starts out in the tall form; drawUI adjusts the size each time the window is opened. Pages and
// buttons must be created before the tab line and the tab builders at the end, which rely on them.
void UnitPopup::initUI() {
    currentTab = TAB_GROW;
    growSubTab = GROW_LEVEL;
    arrowBtnCallback = nullptr;

    popupBg = hero_window::scale9("res/ui/common/popup/common_popup_bg_1.png");
    popupBg->setContentSize(platform::Size(kUnitPopupPanelWidth, kPanelHeight));
    popupBg->setAnchorPoint(Vec2(0.5f, 0.0f));
    popupBg->setPosition(visibleSize.width / 2, 0.0f);
    addChild(popupBg);
    const platform::Size panel = popupBg->getContentSize();

    windowTitleLabel = hero_window::label("", 32, platform::Color3B(63, 52, 41));
    windowTitleLabel->setPosition(panel.width / 2, panel.height - 40);
    popupBg->addChild(windowTitleLabel);
    captionLabel = hero_window::label("", 22, platform::Color3B(63, 52, 41));
    captionLabel->setPosition(panel.width / 2, panel.height - kCaptionBelowTop);
    captionLabel->setVisible(false);
    popupBg->addChild(captionLabel);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             hero_window::playButtonSound();
                                                             hidePopup();
                                                         });
    closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(panel.width - 40, panel.height - 40);
    popupBg->addChild(closeButton);

    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setName("Menu");
    menu->setPosition(0.0f, 0.0f);
    // Order 1 draws the tab buttons above the pages, which are added with the default order 0.
    popupBg->addChild(menu, 1);

    for (int k = 0; k < kTabs; ++k) {
        platform::Node* page = platform::Node::create();
        page->setContentSize(platform::Size(panel.width, kPageHeight));
        page->setPosition(0.0f, 48.0f);
        page->setVisible(false);
        popupBg->addChild(page);
        tabPages[k] = page;

        auto* button = ZubNode::ZubButtonItem::create(kTabOff, kTabOn, kTabOn,
                                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        button->setTextureSize(platform::Size(kTabWidth, button->getContentSize().height));
        button->setAnchorPoint(Vec2(0.5f, 0.0f));
        button->setPosition(kTabX[k] + 10, kTabBarY);
        button->createLabel(Language::Lang(kTabTexts[k]), hero_window::kFont, 24, platform::Color3B::WHITE);
        button->createIcon2(hero_window::kAlarmImage);
        placeTabAlarm(button);
        if (button->icon2) button->icon2->setVisible(false);
        // The tag is the way back from a tapped button to its tab: onClick_Tab uses it as the
        // index into tabButtons and tabPages, so it must equal the slot.
        button->setTag(k);
        // Named for the host's scenarios: the costume tab's text is also a grow sub-tab's.
        button->setName("tab" + std::to_string(k));
        menu->addChild(button);
        tabButtons[k] = button;
    }

    platform::Node* growPage = tabPages[TAB_GROW];
    ZubNode::ZubButton* growMenu = ZubNode::ZubButton::create();
    growMenu->setPosition(0.0f, 0.0f);
    // The high order keeps the sub-tab buttons above the paper and the sub-pages, which are added
    // to the same page later.
    growPage->addChild(growMenu, 255);
    growPaper = hero_window::scale9("res/ui/unit/unit_popup_paper_0.png");
    const platform::Size paperImage = growPaper->getContentSize();
    // Only a 10 by 10 patch in the middle of the image stretches, so the borders keep their shape.
    // An image of 100 by 80 would give the patch at 45, 35. The size must be read before the next
    // line replaces it with 672 by 640.
    growPaper->setCapInsets(platform::Rect(paperImage.width / 2 - 5, paperImage.height / 2 - 5, 10, 10));
    growPaper->setContentSize(platform::Size(672, 640));
    growPaper->setAnchorPoint(Vec2(0.5f, 0.0f));
    growPaper->setPosition(growPage->getContentSize().width / 2, -10);
    growPaper->setTag(99);
    growPage->addChild(growPaper);
    platform::Scale9Sprite* paperBottom = hero_window::scale9("res/ui/unit/unit_popup_paper_0_bottom.png");
    paperBottom->setContentSize(platform::Size(640, 132));
    paperBottom->setAnchorPoint(Vec2(0.5f, 1.0f));
    paperBottom->setPosition(growPaper->getContentSize().width / 2, 155);
    growPaper->addChild(paperBottom);
    for (int j = 0; j < kGrowSubTabs; ++j) {
        platform::Node* subPage = platform::Node::create();
        subPage->setContentSize(growPage->getContentSize());
        subPage->setPosition(0.0f, 0.0f);
        subPage->setVisible(false);
        // Added after the paper with the same draw order, so the sub-page's content appears on top
        // of it.
        growPage->addChild(subPage);
        growSubPages[j] = subPage;

        auto* button = ZubNode::ZubButtonItem::create(
            kGrowOff[j], kGrowOn[j], kGrowOn[j], [this](ZubNode::ZubButtonItem* sender) { onClick_GrowTab(sender); });
        button->setAnchorPoint(Vec2(0.5f, 0.0f));
        button->setPosition(panel.width / 2 + kGrowDx[j], growPage->getContentSize().height - 115);
        // As with the main tabs, the tag is the button's index in the sub-tab arrays.
        button->setTag(j);
        button->createLabel(Language::Lang(kGrowTexts[j]), hero_window::kFont, 24, platform::Color3B::WHITE);
        if (button->label) button->label->setMaxScaleWidth(141);
        button->createIcon2(hero_window::kAlarmImage);
        placeTabAlarm(button);
        if (button->icon2) button->icon2->setVisible(false);
        growMenu->addChild(button);
        growSubTabButtons[j] = button;

        platform::Sprite* subPaper = hero_window::sprite("res/ui/unit/unit_popup_paper_2.png");
        subPaper->setAnchorPoint(Vec2(0.5f, 1.0f));
        subPaper->setPosition(subPage->getContentSize().width / 2, growPaper->getContentSize().height - 135);
        // No member keeps this sprite, so its name is the handle for finding it among the
        // sub-page's children.
        subPaper->setName(kGrowSubPaperName);
        subPage->addChild(subPaper);

        if (j == GROW_EVOLUTION || j == GROW_REINFORCE) {
            // These two sub-tabs get a dark cover, black at 180 of 255, with a lock at its right
            // edge. It is a child of the button, so it moves and hides with it, and it is found by
            // its name because no member holds it.
            platform::LayerColor* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180),
                                                                       button->getContentSize().width,
                                                                       button->getContentSize().height);
            blind->setName("blind");
            platform::Sprite* lock = hero_window::sprite("res/ui/common/common_icon_lock_1.png");
            lock->setScale(0.8f);
            lock->setAnchorPoint(Vec2(1.0f, 0.5f));
            lock->setPosition(blind->getContentSize().width - 2.5f, blind->getContentSize().height / 2);
            blind->addChild(lock);
            button->addChild(blind);
        }
    }

    tabLine = hero_window::scale9("res/ui/common/common_tap_line.png");
    tabLine->setContentSize(platform::Size(700, 4));
    tabLine->setAnchorPoint(Vec2(0.0f, 0.0f));
    ZubNode::ZubButtonItem* first = tabButtons[0];
    // Starts at the first tab's left edge: the centre 70.4 + 10 less half of 140.8 gives 10. Being
    // 700 wide, the line ends at 710.
    tabLine->setPosition(first->getPositionX() - first->getContentSize().width * first->getAnchorPoint().x,
                         first->getPositionY() + first->getContentSize().height + 2);
    popupBg->addChild(tabLine);

    heroStage = platform::Node::create();
    heroStage->setAnchorPoint(Vec2(0.5f, 0.0f));
    heroStage->setPosition(panel.width / 2, kStageY);
    popupBg->addChild(heroStage);
    // The builders from here on come last because the stage, the pages and the menus must already
    // exist.
    initTopPanel();

    initLevelTab();
    initSkillTab();
    initEvolutionTab();
    initReinforceTab();
    initCostumeStatTab();
    initEquipmentTab();
    initCostumeTab();
    initZazidudiTab();

    // Makes update run each frame, which keeps the battle score in place.
    scheduleUpdate();
}

void UnitPopup::replaceBrowseList(const std::vector<InfoUnit*>& list) {
    // The caller may hand in our own entries: take the new references before dropping the old.
    platform::RefVector<InfoUnit> copy;
    for (InfoUnit* hero : list) copy.pushBack(hero);
    // After the swap the old references sit in the local copy and are released when it goes out of
    // scope, once the new ones are already held.
    browseList.swap(copy);
}

void UnitPopup::clearBrowseList() { browseList.clear(); }

// Opens the tall form, or changes the hero in a window that is already showing. The state is
// stored first because the drawing calls below read it instead of taking arguments.
void UnitPopup::showPopup(InfoUnit* hero, int teamType, bool supporter, const std::vector<InfoUnit*>& list) {
    isForCvC = false;
    isSupporterView = supporter;
    currentHero = hero;
    replaceBrowseList(list);
    currentTeamType = static_cast<std::uint8_t>(teamType);
    zuvuvorMaterialCells.clear();
    miniPopup = false;
    testFieldTarget = false;
    if (captionLabel != nullptr) captionLabel->setVisible(false);

    // A visible window stays on its current tab and only refills it. A hidden one goes through the
    // whole opening and acts as if a tab had been tapped: the skill tab for a supporter, otherwise
    // the grow tab.
    if (isVisible() && popupBg != nullptr) {
        redrawTab();
    } else {
        PopupBase::showPopup();
        if (popupBg == nullptr) return;
        drawUI();
        onClick_Tab(tabButtons[supporter ? TAB_SKILL : TAB_GROW]);
    }
    redrawTopInfo(true);
    if (detailButton != nullptr && illustButton != nullptr) detailButton->setPositionY(illustButton->getPositionY());
    // Has to come last: onClick_Tab also sets which tabs are visible, and this gives them their
    // final widths, positions and images for the hero's kind.
    layoutTabsForKind();
}

// Arranges the same buttons in one of two ways. The window is reused for different heroes, so
// whatever one branch changes (visibility, width, image, tap callback) the other must set back; a
// change made in only one would carry over to the next hero.
void UnitPopup::layoutTabsForKind() {
    if (currentHero == nullptr || popupBg == nullptr) return;
    const float panelWidth = popupBg->getContentSize().width;
    const bool creature = currentHero->isZuvuvor();
    for (CellItem* cell : wornEquipCells) {
        if (cell) cell->setVisible(!creature);
    }
    if (creature) {
        tabButtons[TAB_COSTUME]->setVisible(false);
        tabButtons[TAB_EQUIPMENT]->setVisible(false);
        // Three tabs share 724 * 0.985 = 713.14 points, with centres at one, three and five sixths
        // of nearly that width. Plus 10 this gives about 128, 363 and 598, some 235 apart, which
        // leaves a gap of about 2 between tabs 233 wide.
        const float span = panelWidth * 0.985f;
        resizeTab(tabButtons[TAB_GROW], 233, span * 0.165f + 10);
        resizeTab(tabButtons[TAB_SKILL], 233, span * 0.495f + 10);
        resizeTab(tabButtons[TAB_SEAL], 233, span * 0.825f + 10);
        for (int k : {TAB_GROW, TAB_SKILL, TAB_SEAL}) tabButtons[k]->setVisible(true);
        resizeTab(growSubTabButtons[GROW_LEVEL], 234, panelWidth / 2 - 117);
        // The evolution button only borrows the costume sub-tab's images. Its tag does not change,
        // so a tap still reports GROW_EVOLUTION.
        growSubTabButtons[GROW_EVOLUTION]->setTexture(kGrowOff[GROW_COSTUME_STAT], kGrowOn[GROW_COSTUME_STAT]);
        // The two remaining sub-tabs are 234 wide with centres 117 to either side of the middle,
        // so they meet at x 362.
        resizeTab(growSubTabButtons[GROW_EVOLUTION], 234, panelWidth / 2 + 117);
        growSubTabButtons[GROW_REINFORCE]->setVisible(false);
        growSubTabButtons[GROW_COSTUME_STAT]->setVisible(false);
        if (evoMaterialCell != nullptr) evoMaterialCell->setClickCallback([this](CellItem*) { onClick_EvolutionMaterial(); });
    } else {
        tabButtons[TAB_SEAL]->setVisible(false);
        // Four tabs 176 wide fill the same 704 points as the five narrower ones, with centres at
        // 88, 264, 440 and 616 before the shift of 10.
        constexpr std::array<float, 4> kHeroTabX = {88.0f, 264.0f, 440.0f, 616.0f};
        for (int k = 0; k < 4; ++k) {
            resizeTab(tabButtons[k], 176, kHeroTabX[k] + 10);
            tabButtons[k]->setVisible(true);
        }
        resizeTab(growSubTabButtons[GROW_LEVEL], 156, panelWidth / 2 - 234);
        growSubTabButtons[GROW_EVOLUTION]->setTexture(kGrowOff[GROW_EVOLUTION], kGrowOn[GROW_EVOLUTION]);
        resizeTab(growSubTabButtons[GROW_EVOLUTION], 156, panelWidth / 2 - 78);
        growSubTabButtons[GROW_REINFORCE]->setVisible(true);
        growSubTabButtons[GROW_COSTUME_STAT]->setVisible(true);
        // A hero's own pieces: the cell's tap shows where they are found.
        if (evoMaterialCell != nullptr) evoMaterialCell->setClickCallback(nullptr);
    }
}

// Shows a single hero. The emptied browse list is what makes drawUI hide the left and right arrows
// in the mini form.
void UnitPopup::showMiniPopup(InfoUnit* hero, bool forCvC) {
    isForCvC = forCvC;
    currentHero = hero;
    clearBrowseList();
    miniIndex = 0;
    showMiniForm();
}

void UnitPopup::showMiniPopup(const std::vector<InfoUnit*>& list, bool forCvC) {
    // Nobody to show: the window stays as it was.
    if (list.empty()) return;
    isForCvC = forCvC;
    replaceBrowseList(list);
    miniIndex = 0;
    // Taken from browseList once the new list is in place, so the hero shown is an entry the
    // window itself holds, matching miniIndex 0.
    currentHero = browseList.at(0);
    showMiniForm();
}

void UnitPopup::showMiniForm() {
    // Must be set before drawUI, which picks the panel's size, the stage height and the visible
    // parts by this flag.
    miniPopup = true;
    testFieldTarget = false;
    PopupBase::showPopup();
    if (popupBg == nullptr) return;
    captionLabel->setVisible(false);
    drawUI();
    redrawTopInfo(true);
    // The cells may still be hidden from an earlier creature, since layoutTabsForKind hides them
    // and is not called on this path.
    for (CellItem* cell : wornEquipCells) {
        if (cell) cell->setVisible(true);
    }
}

// Sets the geometry and visibility for the current form but fills in no hero data. It has to work
// in both directions, because the same nodes serve the tall and the mini form in turn.
void UnitPopup::drawUI() {
    if (popupBg == nullptr) return;
    const bool creature = currentHero != nullptr && currentHero->isZuvuvor();
    if (miniPopup) {
        popupBg->setContentSize(platform::Size(kUnitPopupPanelWidth, kMiniPanelHeight));
        popupBg->setAnchorPoint(Vec2(0.5f, 0.5f));
        popupBg->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    } else {
        popupBg->setContentSize(platform::Size(kUnitPopupPanelWidth, kPanelHeight));
        popupBg->setAnchorPoint(Vec2(0.5f, 0.0f));
        popupBg->setPosition(visibleSize.width / 2, 0.0f);
    }
    const platform::Size panel = popupBg->getContentSize();
    // These parts hang from the panel's top, so they move whenever the height changes: the title
    // sits at 1334 - 40 = 1294 in the tall form and at 560 in the mini one.
    windowTitleLabel->setPosition(panel.width / 2, panel.height - 40);
    captionLabel->setPosition(panel.width / 2, panel.height - kCaptionBelowTop);
    closeButton->setPosition(panel.width - 40, panel.height - 40);
    heroStage->setPosition(panel.width / 2, miniPopup ? kMiniStageY : kStageY);
    tabLine->setVisible(!miniPopup);
    // In the tall form this shows all pages together for a moment; the onClick_Tab call that
    // follows in showPopup leaves just the chosen one visible.
    for (int k = 0; k < kTabs; ++k) {
        tabButtons[k]->setVisible(!miniPopup);
        tabPages[k]->setVisible(!miniPopup);
    }
    if (costumeButton) costumeButton->setVisible(false);
    // The arrows go away only in a mini form with an empty browse list; the tall form keeps them
    // even without a list.
    const bool arrows = !miniPopup || !browseList.empty();
    if (leftArrowButton) leftArrowButton->setVisible(arrows);
    if (rightArrowButton) rightArrowButton->setVisible(arrows);
    if (miniPopup) {
        if (illustButton) illustButton->setVisible(false);
        return;
    }
    if (illustButton) illustButton->setVisible(!creature);
    if (creature && artifactButton) artifactButton->setVisible(false);
}

// Switches to the tapped tab. showPopup also calls it with a button of its choice, so opening the
// window takes the same path, button sound included.
void UnitPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || popupBg == nullptr) return;
    isLevelUpGuide = false;
    hideLevelUpGuide();
    currentTab = sender->getTag();
    hero_window::playButtonSound();
    const bool creatureKind = currentHero != nullptr && isCreatureKind(currentHero);
    for (int k = 0; k < kTabs; ++k) {
        // Creatures get grow, skill and seal, others the tabs up to equipment. The second test
        // relies on the order of the tab numbers, so a new tab's place among them decides who sees
        // it.
        const bool shown = creatureKind ? (k == TAB_GROW || k == TAB_SKILL || k == TAB_SEAL) : k <= TAB_EQUIPMENT;
        tabButtons[k]->setVisible(shown);
        tabPages[k]->setVisible(false);
        // Each tab is first put back to closed and enabled. The chosen one is then disabled, so
        // tapping it again does nothing until another tab is opened.
        tabButtons[k]->setEnabled(true);
        if (tabButtons[k]->label) tabButtons[k]->label->setColor(kTabIdleColor);
    }
    // A tag outside the arrays opens no page and must not be used as an index.
    if (currentTab >= 0 && currentTab < kTabs) {
        tabPages[currentTab]->setVisible(true);
        tabButtons[currentTab]->setEnabled(false);
        if (tabButtons[currentTab]->label) tabButtons[currentTab]->label->setColor(hero_window::kNormalColor);
    }
    redrawTab();
}

// Refills the open tab for the current hero without changing which tab is open. Without a hero or
// a built panel it does nothing.
void UnitPopup::redrawTab() {
    if (currentHero == nullptr || popupBg == nullptr) return;
    // Both level-up marks are cleared before the tab is drawn, so one left from the previous hero
    // does not stay on.
    if (growSubTabButtons[GROW_LEVEL]->icon2) growSubTabButtons[GROW_LEVEL]->icon2->setVisible(false);
    if (levelupAlarm != nullptr) levelupAlarm->setVisible(false);
    switch (currentTab) {
    case TAB_GROW:
        // Goes through the sub-tab's click handler with the level button, so a redraw of the grow
        // tab returns to the level page whichever sub-tab was open.
        onClick_GrowTab(growSubTabButtons[GROW_LEVEL]);
        break;
    case TAB_SKILL:
        redrawSkillTab();
        // Selects the first skill, so that the tab does not keep a choice made for another hero;
        // the supporter view skips this step.
        if (!isSupporterView) onClick_Skill(skillButtons[0]);
        break;
    case TAB_COSTUME:
        redrawCostumeTab();
        break;
    case TAB_EQUIPMENT:
        redrawEquipmentTab();
        break;
    case TAB_SEAL:
        redrawZazidudiTab();
        break;
    default:
        break;
    }
}

// Clears what belongs to one opening, since the window object is kept and shown again.
void UnitPopup::hidePopup() {
    if (supporterActor) {
        // Taken out of the scene while the reference still keeps it alive, and released
        // afterwards. The empty reference makes a second hide skip this block.
        supporterActor->removeFromParent();
        supporterActor.reset();
    }
    isLevelUpGuide = false;
    hideLevelUpGuide();
    PopupBase::hidePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(10007, 0, 0);
    if (levelUpEffect) levelUpEffect->setVisible(false);
    // Dropped so that a callback given for this opening cannot fire in a later one.
    evolutionCallback = nullptr;
}

void UnitPopup::removePopup() { PopupBase::removePopup(); }

void UnitPopup::update(float) { setBattleScorePosition(); }

// Does nothing while the hand has not been created, so onClick_Tab and hidePopup can call it at
// any time. Clearing the track stops the animation, which hiding the node alone would not undo.
void UnitPopup::hideLevelUpGuide() {
    if (levelUpGuideHand == nullptr) return;
    levelUpGuideHand->setVisible(false);
    levelUpGuideHand->clearTrack(hero_window::kHandTrack);
}
