/*
 * Builds one picker window with a cell for each released hero and each creature, then reopens it
 * in different modes to let the player choose among them. Every public show method follows the
 * same path: openAs() shows the window and clears the last selection, then the method stores its
 * filters and callback, sets the texts and selectType, and calls redrawUI(). That order matters
 * because redrawUI() takes no arguments and can work only from the members set before it. The
 * window keeps its nodes and filter fields between openings, so hidePopup() puts the layout back
 * to its default state. Choices are reported through selectCallback or selectMultipleCallback,
 * depending on the mode.
 */
#include "features/heroes/unit_select_popup.h"

#include <algorithm>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"

namespace {

// Distances downwards: the first two from the window's top edge, the other two from the first
// description line. The divider thus lies 140 + 50 = 190 below the top.
constexpr float kTitleBelowTop = 60.0f;
constexpr float kDescBelowTop = 140.0f;
constexpr float kDesc2BelowDesc = 40.0f;
constexpr float kDividerBelowDesc = 50.0f;

}  // namespace

UnitSelectPopup* UnitSelectPopup::create() { return initSharedPopup(new UnitSelectPopup); }

UnitSelectPopup::~UnitSelectPopup() = default;

// Creates all nodes and cells of the window; nothing here depends on a mode, which openAs() and
// the show methods apply afterwards.
void UnitSelectPopup::initUI() {
    background = hero_window::scale9("res/ui/common/popup/common_popup_bg_1.png");
    background->setContentSize(platform::Size(kPickerWidth, kPickerHeight));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    titleLabel = hero_window::label(Language::Lang("common_1290"), 32, hero_window::kNormalColor);
    titleLabel->setPosition(kPickerWidth / 2, kPickerHeight - kTitleBelowTop);
    background->addChild(titleLabel);
    descLabel = hero_window::label(Language::Lang("common_880"), 28, hero_window::kNormalColor);
    descLabel->enableOutline(platform::Color4B::BLACK, 1);
    background->addChild(descLabel);
    desc2Label = hero_window::label(Language::Lang("common_881"), 22, hero_window::kNormalColor);
    desc2Label->enableOutline(platform::Color4B::BLACK, 1);
    // Hidden until setDesc2() gives it a text, since only some modes use a second line.
    desc2Label->setVisible(false);
    background->addChild(desc2Label);
    placeDescLines(kDescBelowTop);
    platform::Sprite* divider = hero_window::sprite("res/ui/unit/unit_popup_line_1.png");
    const float dividerY = kPickerHeight - kDescBelowTop - kDividerBelowDesc;
    divider->setPosition(kPickerWidth / 2, dividerY);
    background->addChild(divider);
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClick_Close(); });
    closeButton->setPosition(kPickerWidth - 40, kPickerHeight - 40);
    background->addChild(closeButton);
    selectButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                    "res/ui/common/common_btn_1_off.png",
                                                    [this](ZubNode::ZubButtonItem*) { onClick_Confirm(); });
    selectButton->setTextureSize(platform::Size(230, 84));
    selectButton->createLabel(Language::Lang("common_1733"), hero_window::kFont, 32, hero_window::kNormalColor);
    if (selectButton->label) selectButton->label->enableOutline(platform::Color4B::BLACK, 1);
    selectButton->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // With the anchor on its top edge, the button hangs outside the window, starting 30 below the
    // bottom border.
    selectButton->setPosition(kPickerWidth / 2, -30.0f);
    selectButton->setVisible(false);
    background->addChild(selectButton);

    // The list fills the space under the divider: its bottom is at 40 and its height is dividerY -
    // 40, so its top edge meets the divider exactly. The width leaves 20 free on either side.
    scrollView = platform::ScrollView::create(platform::Size(kPickerWidth - 40, dividerY - 40));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(20, 40);
    background->addChild(scrollView);

    // The player's released heroes in table order (ties keep the player's order), then every creature.
    std::vector<InfoUnit*> heroes;
    // Null entries and heroes whose getRelease() is not 1 get no cell, so no mode can offer them
    // from this list.
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        if (hero != nullptr && hero->getRelease() == 1) heroes.push_back(hero);
    }
    std::stable_sort(heroes.begin(), heroes.end(), &InfoUnit::sortOrder);
    // One handler serves hero and creature cells alike; it captures this, so the cells must not be
    // tapped after the popup is gone.
    const auto tapped = [this](CellUnit* cell) { onClick_Select(cell); };
    for (InfoUnit* hero : heroes) {
        // A cell that cannot be created is skipped. The others go both into the scroll container,
        // which displays them, and into unitCells, which keeps heroes apart from the creatures in
        // zuvuvorCells.
        if (CellUnit* cell = CellUnit::create(CellUnit::TYPE_PICKER, hero, scrollView, tapped)) {
            scrollView->getContainer()->addChild(cell);
            unitCells.pushBack(cell);
        }
    }
    for (InfoMonster* zuvuvor : UserInfo::getInstance().getZuvuvor()) {
        if (zuvuvor == nullptr) continue;
        if (CellUnit* cell = CellUnit::create(CellUnit::TYPE_PICKER, zuvuvor, scrollView, tapped)) {
            scrollView->getContainer()->addChild(cell);
            zuvuvorCells.pushBack(cell);
        }
    }
    selectMarker = platform::Sprite::createWithSpriteFrameName("battle_character_select.png");
    // An empty sprite stands in when the frame is not loaded, so the marker can be used everywhere
    // without a null check.
    if (selectMarker == nullptr) selectMarker = platform::Sprite::create();
    selectMarker->setScale(1.4f);
    selectMarker->setVisible(false);
    // Being a child of the container, the marker scrolls along with the cells; order 1 draws it
    // above them.
    scrollView->getContainer()->addChild(selectMarker, 1);
    // Set last, because openAs() and hidePopup() take it as proof that the labels, button and
    // marker exist.
    built = true;
}

// Moves both description lines together, keeping the second 40 under the first. With the default
// 140 the second is 180 below the top, 10 above the divider.
void UnitSelectPopup::placeDescLines(float firstBelowTop) {
    descLabel->setPosition(kPickerWidth / 2, kPickerHeight - firstBelowTop);
    desc2Label->setPosition(kPickerWidth / 2, kPickerHeight - firstBelowTop - kDesc2BelowDesc);
}

// Common start of every opening. On false the caller must return at once: the labels are still
// null, and its callback is neither stored nor called. The mode only decides the button here; the
// caller assigns selectType itself.
bool UnitSelectPopup::openAs(MODE mode, bool zuvuvor) {
    showZuvuvor = zuvuvor;
    PopupBase::showPopup();
    // Outside the main scene nothing shows and nothing is built.
    if (!built) return false;
    selectedCell = nullptr;
    // Both range tests rely on the order of the MODE values, so inserting or moving an enumerator
    // can change which modes show the confirm button.
    const bool confirms = mode >= MODE_SUMMON && mode <= MODE_PIECES;
    selectButton->setVisible(confirms);
    // The summon modes start with the button disabled, as the selection has just been cleared.
    if (mode >= MODE_SUMMON && mode <= MODE_SUMMON_MULTIPLE) selectButton->setEnabled(false);
    selectMarker->setVisible(false);
    return true;
}

void UnitSelectPopup::showEquipPopup(InfoEquip* piece, SelectCallback callback) {
    if (!openAs(MODE_EQUIP, false)) return;
    equip = piece;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1290"));
    descLabel->setString(Language::Lang("common_1299"));
    selectType = MODE_EQUIP;
    redrawUI();
}

void UnitSelectPopup::showPieceTradeTargetPopup(InfoUnit* except, SelectCallback callback) {
    if (!openAs(MODE_TRADE_TARGET, false)) return;
    exceptUnit = except;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(Language::Lang("common_121"));
    // Moves the lines away from their default height to fit the second one; hidePopup() moves them
    // back.
    placeDescLines(kDescShiftedBelowTop);
    setDesc2(Language::Lang("common_26"));
    selectType = MODE_TRADE_TARGET;
    redrawUI();
}

void UnitSelectPopup::showPieceTradeMaterialPopup(InfoUnit* except, SelectCallback callback) {
    if (!openAs(MODE_TRADE_MATERIAL, false)) return;
    exceptUnit = except;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    // The translated text serves as a format string, so every language needs a placeholder that
    // suits the setting's value.
    descLabel->setString(ZubUtils::format(Language::Lang("common_767").c_str(),
                                          GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE)));
    selectType = MODE_TRADE_MATERIAL;
    redrawUI();
}

void UnitSelectPopup::showPieceTradeTargetClassSelectPopup(InfoUnit* except, int classType, SelectCallback callback) {
    if (!openAs(MODE_TRADE_TARGET_CLASS, false)) return;
    exceptUnit = except;
    classFilter = classType;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(Language::Lang("common_121"));
    placeDescLines(kDescShiftedBelowTop);
    setDesc2(Language::Lang("common_26"));
    selectType = MODE_TRADE_TARGET_CLASS;
    redrawUI();
}

void UnitSelectPopup::showPieceTradeMaterialClassSelectPopup(InfoUnit* except, int classType, int minimumPieces,
                                                             SelectCallback callback) {
    if (!openAs(MODE_TRADE_MATERIAL_CLASS, false)) return;
    exceptUnit = except;
    classFilter = classType;
    minPiece = minimumPieces;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(ZubUtils::format(Language::Lang("common_767").c_str(),
                                          GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE)));
    selectType = MODE_TRADE_MATERIAL_CLASS;
    redrawUI();
}

// Shares MODE_TRADE_TARGET with the hero version; the true passed to openAs() is what tells the
// two apart, and rarity takes the place of the class filter.
void UnitSelectPopup::showZuvuvorTradeTargetPopup(int rarity, SelectCallback callback) {
    if (!openAs(MODE_TRADE_TARGET, true)) return;
    zuvuvorRarity = rarity;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    selectType = MODE_TRADE_TARGET;
    redrawUI();
}

// Second half of both MODE_PIECES openings, to be called only after openAs() has succeeded and the
// filters are stored. It blanks the texts so that none from an earlier opening remains.
void UnitSelectPopup::openCounted() {
    setTitle("");
    descLabel->setString("");
    desc2Label->setString("");
    placeDescLines(kDescShiftedBelowTop);
    selectType = MODE_PIECES;
    redrawUI();
}

void UnitSelectPopup::showZuvuvorPieceSelectMultiplePopup(SelectMultipleCallback callback, int rarity) {
    if (!openAs(MODE_PIECES, true)) return;
    zuvuvorRarity = rarity;
    selectMultipleCallback = std::move(callback);
    openCounted();
}

// Hero counterpart of the creature version above: it narrows by class and leaves out one hero
// instead of filtering by rarity.
void UnitSelectPopup::showPieceSelectMultiplePopup(SelectMultipleCallback callback, int classType, InfoUnit* except) {
    if (!openAs(MODE_PIECES, false)) return;
    classFilter = classType;
    exceptUnit = except;
    selectMultipleCallback = std::move(callback);
    openCounted();
}

void UnitSelectPopup::showSummonPopup(SelectCallback callback) {
    if (!openAs(MODE_SUMMON, false)) return;
    // The field outlives an opening, so without this a hero excluded by an earlier trade would
    // still be set while summoning.
    exceptUnit = nullptr;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(Language::Lang("common_121"));
    selectType = MODE_SUMMON;
    redrawUI();
}

void UnitSelectPopup::showSummonClassSelectPopup(SelectCallback callback, int summonItem) {
    if (!openAs(MODE_SUMMON_CLASS, false)) return;
    exceptUnit = nullptr;
    summonIndex = summonItem;
    selectCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(Language::Lang("common_121"));
    selectType = MODE_SUMMON_CLASS;
    redrawUI();
}

void UnitSelectPopup::showSummonMultiplePopup(SelectMultipleCallback callback) {
    if (!openAs(MODE_SUMMON_MULTIPLE, false)) return;
    exceptUnit = nullptr;
    needCount = 0;
    selectMultipleCallback = std::move(callback);
    setTitle(Language::Lang("common_1524"));
    descLabel->setString(Language::Lang("common_121"));
    selectType = MODE_SUMMON_MULTIPLE;
    redrawUI();
}

void UnitSelectPopup::setTitle(const std::string& text) {
    if (titleLabel) titleLabel->setString(text);
}

void UnitSelectPopup::setDesc(const std::string& text) {
    if (descLabel == nullptr) return;
    descLabel->setString(text);
    descLabel->setVisible(true);
}

// Also turns the line visible, which a bare setString() would not do after initUI() or hidePopup()
// has hidden it.
void UnitSelectPopup::setDesc2(const std::string& text) {
    if (desc2Label == nullptr) return;
    desc2Label->setString(text);
    desc2Label->setVisible(true);
}

// Undoes what a mode may have changed, so the next opening starts from the default layout. The
// guard covers a popup that was never built, whose labels are null. The callbacks and selectType
// are left alone, and onClick_Close() depends on that.
void UnitSelectPopup::hidePopup() {
    if (built) {
        placeDescLines(kDescBelowTop);
        desc2Label->setVisible(false);
        selectButton->setVisible(false);
        selectMarker->setVisible(false);
    }
    selectedCell = nullptr;
    PopupBase::hidePopup();
}

void UnitSelectPopup::removePopup() { PopupBase::removePopup(); }

void UnitSelectPopup::onClick_Close() {
    hero_window::playButtonSound();
    hidePopup();
    // Only the MODE_PIECES caller hears of a cancel, as an empty selection with true; other modes
    // close silently. Since hiding comes first, a callback that opens this picker again does not
    // have it closed straight afterwards.
    if (selectType == MODE_PIECES && selectMultipleCallback) selectMultipleCallback({}, true);
}
