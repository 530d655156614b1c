/*
 * Builds the filter popup's window, stacks its check sections under one another and keeps the info
 * line in step with the checks. create stores the kind, and initUI uses it to choose which section
 * builder runs; the builder calls addSection, which moves nextSectionTop down past what it has
 * placed. A change in a section comes back through onFilterChanged to checkInfoBlink, which starts
 * or stops the blinking. Slots the kind does not use stay null, so the shared loops go through
 * builtSections. The two static check functions hold the comparison rules for the record queries.
 */
#include "features/equipment/filter_popup.h"

#include <new>

#include "features/equipment/filter_view.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kFilterScreen = "filter popup";
constexpr const char* kFilterFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kFilterClick = "sound/ui/ui_button.mp3";
const platform::Size kFilterPanel(724.0f, 1168.0f);
const platform::Color3B kFilterDim(169, 178, 193);
const platform::Color3B kFilterLit(247, 245, 235);
// Leaves 12 on either side of a panel 724 wide.
constexpr float kFilterSectionWidth = 700.0f;
constexpr int kFilterColumns = 5;
// Puts the first title bar's top edge at 1078 on a panel 1168 high, below the title and the close
// button.
constexpr float kFilterFirstBarBelowTop = 90.0f;
// Used twice per section: between the title bar and its cells, and between the cells and the next
// title bar.
constexpr float kFilterGap = 5.0f;
// The length of one fade; a full blink, out and back in, takes 4 seconds.
constexpr float kFilterBlinkSeconds = 2.0f;

ZubNode::ZubLabel* filterLabel(const std::string& text, float size, const platform::Color3B& colour) {
    return ui_nodes::label(text, kFilterFont, size, colour);
}

}  // namespace

// Returns null when allocation or init() fails. The result is autoreleased, so a caller that keeps
// it must retain it or add it to a parent.
FilterPopup* FilterPopup::create(E_FILFTER kind) {
    auto* popup = new (std::nothrow) FilterPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // initUI reads the kind, so it must not run before this assignment; it would see the default
    // and build the equipment sections for any popup.
    popup->kind = kind;
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

// The cast also turns a slot that is empty or holds another kind of node into null, so callers
// have one null check to make.
FilterPopup* FilterPopup::shared(const char* slot) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<FilterPopup*>(hud->getPrebuilt(slot)) : nullptr;
}

// Builds from the outside in: panel, title, close button, bottom bar with its two buttons, info
// line, then the sections. The sections hang on the background, which therefore has to exist
// before any addSection call.
void FilterPopup::initUI() {
    const platform::Size size = getContentSize();
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kFilterPanel, kFilterScreen);
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    const platform::Size panel = background->getContentSize();

    ZubNode::ZubLabel* title = filterLabel(Language::Lang("common_884"), 32.0f, platform::Color3B(63, 52, 41));
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(panel.width / 2.0f, panel.height - 15.0f);
    background->addChild(title);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(kFilterClick);
                hidePopup();
            })) {
        close->setName("CLOSE");
        close->setPosition(panel.width - 40.0f, panel.height - 40.0f);
        background->addChild(close);
    }
    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(704.0f, 126.0f), kFilterScreen);
    bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottom->setPosition(panel.width / 2.0f, 35.0f);
    background->addChild(bottom);
    const platform::Size bar = bottom->getContentSize();
    confirmButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(288.0f, 83.0f), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kFilterClick);
        // The popup hides before the callback runs, so the list owner can open another screen from
        // it. applyCallback is a member read after hidePopup, so hiding must leave this object
        // alive.
        hidePopup();
        if (applyCallback) applyCallback();
    });
    if (confirmButton) {
        confirmButton->setName("CONFIRM");
        confirmButton->setText(Language::Lang("common_1379"), 26.0f);
        confirmButton->setPosition(bar.width / 2.0f, bar.height / 2.0f - 10.0f);
        bottom->addChild(confirmButton);
    }
    // Reset unchecks the rows but neither hides the popup nor runs applyCallback; the list owner
    // is told when the player confirms.
    resetButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(142.0f, 82.0f),
                                     [this](ZubNode::ZubButtonItem*) {
                                         SoundManager::SoundEffectStart(kFilterClick);
                                         clearFilter();
                                     });
    if (resetButton) {
        resetButton->setName("RESET");
        resetButton->setText(Language::Lang("common_1467"), 26.0f);
        if (resetButton->label) resetButton->label->setMaxScaleWidth(126.0f);
        // Centres the reset button in the space left of the confirm button. On a bar 704 wide the
        // confirm button spans 208 to 496, so reset is centred at 104 and spans 33 to 175. Without
        // a confirm button the bar's left half is used.
        const float confirmLeft = confirmButton ? confirmButton->getBoundingBox().getMinX() : bar.width / 2.0f;
        resetButton->setPosition(confirmLeft / 2.0f, bar.height / 2.0f - 10.0f);
        bottom->addChild(resetButton);
    }
    platform::Scale9Sprite* infoBar =
        ui_nodes::panel("res/ui/common/popup/common_popup_btn_1_off.png", platform::Size(680.0f, 40.0f), kFilterScreen);
    infoBar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    infoBar->setPosition(panel.width / 2.0f, bottom->getBoundingBox().getMaxY() + 20.0f);
    background->addChild(infoBar);
    infoLabel = filterLabel("", 20.0f, kFilterDim);
    // The tag is the blink state checkInfoBlink tests. It has to start as steady, or the first
    // check would not start the blinking.
    infoLabel->setTag(kInfoSteady);
    infoLabel->enableOutline(platform::Color4B::BLACK, 1);
    infoLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    infoLabel->setPosition(infoBar->getContentSize().width / 2.0f, infoBar->getContentSize().height / 2.0f);
    infoLabel->setMaxScaleWidth(infoBar->getContentSize().width - 10.0f);
    infoBar->addChild(infoLabel);

    // Must precede the section builders: addSection places its bar at this height and then lowers
    // it.
    nextSectionTop = panel.height - kFilterFirstBarBelowTop;
    if (kind == FILFTER_EQUIPMENT) initEquipmentFilter();
    if (kind == FILFTER_DATACHIP) initDataChipFilter();
    if (kind == FILFTER_UNIT) initUnitFilter();
    if (kind == FILFTER_SUPPORTER) initSupporterFilter();
    if (kind == FILFTER_ZUVUVOR) initZuvuvorFilter();
    addChild(background);
}

// Makes a section's heading with an all-check box at its right end. The mark's visibility is the
// box's state: a tap flips it first and then passes the new state to onAll, so the first tap
// reports true.
platform::Sprite* FilterPopup::createTitleBar(const std::string& title, std::function<void(bool)> onAll) {
    platform::Sprite* bar = ui_nodes::sprite("res/ui/common/popup/common_popup_textbg_2.png", kFilterScreen);
    bar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    const platform::Size size = bar->getContentSize();
    ZubNode::ZubLabel* label = filterLabel(title, 22.0f, platform::Color3B(208, 216, 230));
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    bar->addChild(label);
    platform::Sprite* checkBack = ui_nodes::sprite("res/ui/common/popup/common_popup_check_bg.png", kFilterScreen);
    checkBack->setName("spSelectBg");
    checkBack->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    checkBack->setPosition(size.width - 20.0f, size.height / 2.0f);
    bar->addChild(checkBack);
    const platform::Size back = checkBack->getContentSize();
    platform::Sprite* mark = ui_nodes::sprite("res/ui/common/common_check_1.png", kFilterScreen);
    mark->setName("spSelect");
    mark->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    mark->setPosition(back.width / 2.0f, back.height * 0.1f);
    mark->setVisible(false);
    checkBack->addChild(mark);
    // The button captures the mark as a plain pointer. Both are children of checkBack, which keeps
    // the mark alive as long as the button.
    ZubNode::ZubSpriteButton* touch = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/white_pixel.png", [mark, onAll = std::move(onAll)](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kFilterClick);
            mark->setVisible(!mark->isVisible());
            if (onAll) onAll(mark->isVisible());
        });
    if (touch) {
        touch->setName("ALL_CHECK");
        touch->setTextureSize(platform::Size(100.0f, 100.0f));
        // Fully transparent: the button adds a 100 by 100 touch area around the box and draws
        // nothing over it.
        touch->setOpacity(0);
        touch->setPosition(back.width / 2.0f, back.height / 2.0f);
        checkBack->addChild(touch);
    }
    return bar;
}

// Sections appear from top to bottom in the order of the calls. If the view cannot be created,
// nothing is placed and nextSectionTop stays put, so the next section takes its space and the slot
// is left null.
FilterView* FilterPopup::addSection(const char* titleKey, E_FILTER_TYPE type, const std::vector<FilterData>& rows) {
    const float x = background->getContentSize().width / 2.0f;
    FilterView* view = FilterView::create(this, kFilterSectionWidth, kFilterColumns);
    if (!view) return nullptr;
    platform::Sprite* bar = createTitleBar(Language::Lang(titleKey), [view](bool on) { view->checkAll(on); });
    bar->setPosition(x, nextSectionTop);
    background->addChild(bar);
    view->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    view->setPosition(x, bar->getBoundingBox().getMinY() - kFilterGap);
    view->setChangeCallback([this](platform::Ref* sender) { onFilterChanged(sender); });
    // Set before setFilterData, because cells built from the rows may already need the flag. A
    // later setStorageFilter on the popup does not reach this view.
    view->setStorageFilter(storageFilter);
    background->addChild(view);
    view->setFilterData(type, rows);
    view->setTitleBar(bar);
    // Read after the rows are in, so that the height they give the view counts towards the next
    // bar's position.
    nextSectionTop = view->getBoundingBox().getMinY() - kFilterGap;
    return view;
}

// The base call goes first because the first show builds the sections and the info line used
// below. The text is chosen again on each show, so it follows the current storage flag; for data
// chips the flag makes no difference.
void FilterPopup::showPopup() {
    PopupBase::showPopup();
    refreshAll();
    if (!infoLabel) return;
    if (kind == FILFTER_UNIT || kind == FILFTER_SUPPORTER || kind == FILFTER_ZUVUVOR) {
        // Hides the strip behind the label along with it, since the label is that strip's child.
        if (platform::Node* bar = infoLabel->getParent()) bar->setVisible(false);
        return;
    }
    const char* key = kind == FILFTER_DATACHIP ? "common_2310" : storageFilter ? "common_1448" : "common_1298";
    infoLabel->setString(Language::Lang(key));
}

void FilterPopup::hidePopup() { PopupBase::hidePopup(); }

void FilterPopup::removePopup() { PopupBase::removePopup(); }

// The equipment kind yields grade, type, core and class; the data chip kind yields type alone.
// Before initUI the result is empty, which makes isClearFilter true and the other loops do
// nothing.
std::vector<FilterView*> FilterPopup::builtSections() const {
    std::vector<FilterView*> built;
    for (FilterView* view : {gradeView, typeView, coreView, classView, levelView, tribeView, rarityView})
        if (view) built.push_back(view);
    return built;
}

bool FilterPopup::isClearFilter() const {
    for (const FilterView* view : builtSections())
        if (!view->getCheckedDatas().empty()) return false;
    return true;
}

void FilterPopup::clearFilter() {
    for (FilterView* view : builtSections()) view->checkAll(false);
    // Called directly so the info line settles without depending on checkAll to raise the change
    // callback.
    checkInfoBlink();
}

void FilterPopup::refreshAll() {
    for (FilterView* view : builtSections())
        if (ZubGridView* grid = view->getGridView()) grid->reloadData();
}

// Brings the info line in line with the checks and may be called at any time, also repeatedly with
// nothing changed.
void FilterPopup::checkInfoBlink() {
    if (!infoLabel) return;
    if (isClearFilter()) {
        infoLabel->setTag(kInfoSteady);
        infoLabel->stopAllActions();
        infoLabel->setColor(kFilterDim);
        // Stopping the actions can catch the label in the middle of a fade, so full opacity is
        // restored by hand.
        infoLabel->setOpacity(255);
        return;
    }
    // Already blinking. Without this return each further check would add another endless fade, and
    // they would compete for the label's opacity.
    if (infoLabel->getTag() != kInfoSteady) return;
    infoLabel->setTag(kInfoBlinking);
    infoLabel->setColor(kFilterLit);
    infoLabel->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::FadeOut::create(kFilterBlinkSeconds), platform::FadeIn::create(kFilterBlinkSeconds))));
}

void FilterPopup::onFilterChanged(platform::Ref*) { checkInfoBlink(); }

FilterView* FilterPopup::getFilterView(E_FILTER_TYPE type) const {
    switch (type) {
        case FILTER_TYPE_GRADE: return gradeView;
        case FILTER_TYPE_CLASS: return classView;
        case FILTER_TYPE_EQUIP_TYPE: return typeView;
        case FILTER_TYPE_CORE: return coreView;
        // The bands, tribes and rarities are reached through their slots only.
        default: return nullptr;
    }
}

// The condition describes the record, not the row: GREATER with value 3 accepts x 5 and refuses x
// 3, while AT_LEAST accepts both.
bool FilterPopup::checkCondition(E_FILTER_CONDITION condition, int value, int x) {
    switch (condition) {
        case FILTER_CONDITION_EQUAL: return x == value;
        case FILTER_CONDITION_GREATER: return value < x;
        case FILTER_CONDITION_LESS: return value > x;
        case FILTER_CONDITION_AT_LEAST: return value <= x;
        case FILTER_CONDITION_AT_MOST: return value >= x;
    }
    return false;
}

// Tells whether a row makes sense before it is tried on records. Tribes, classes, types and the
// like are identifiers with no order, so they can only be tested for equality; a core row with
// value -1 is still valid. Band rows hold a band index, which starts at 0. Grade and reinforcement
// rows take any condition and value.
bool FilterPopup::checkFilterCondition(const FilterData& row) {
    switch (row.type) {
        case FILTER_TYPE_TRIBE:
        case FILTER_TYPE_CLASS:
        case FILTER_TYPE_RARITY:
        case FILTER_TYPE_EQUIP_TYPE:
        case FILTER_TYPE_CORE:
            return row.condition == FILTER_CONDITION_EQUAL;
        case FILTER_TYPE_EVOLUTION_RANGE:
        case FILTER_TYPE_LEVEL_RANGE:
            return row.value >= 0;
        default:
            return true;
    }
}
