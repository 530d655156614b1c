/*
 * Lets the player compose a guild logo from an edge, a background and a symbol. The current layer
 * links the parts: a tab sets it and reloads the grid, the grid asks for that layer's pictures,
 * and a tapped cell stores its picture number for the layer and updates the preview. Confirming
 * requires a symbol, asks once more when an existing logo is being changed, then passes the three
 * numbers to the callback and hides. The popup is the grid's data source and delegate, so it
 * detaches itself before removal.
 */
#include "features/guild/logo_making_popup.h"
#include "features/guild/town_guild_popup_look.h"

#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/guild/guild_dialog_close.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kLogoMakerScreen = "LogoMakingPopup";
// Drawn behind the symbol pictures in the grid; the other layers' cells hide it.
constexpr const char* kLogoSymbolBackdrop = "res/icon/guild/symbol_00.png";
const platform::Color3B kLogoTitleText(94, 72, 50);
const platform::Color3B kLogoTabText(230, 201, 150);
const platform::Color3B kLogoTabSelectedText(187, 114, 61);

}  // namespace

// The mode and callback are stored before init, so they are in place whenever initUI runs. A popup
// that fails init is deleted directly, as it is not autoreleased yet.
LogoMakingPopup* LogoMakingPopup::create(ResultCallback callback, bool changeMode) {
    auto* popup = new (std::nothrow) LogoMakingPopup;
    if (popup == nullptr) return nullptr;
    popup->callback = std::move(callback);
    popup->changeMode = changeMode;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kLogoMakerScreen);
    popup->autorelease();
    return popup;
}

void LogoMakingPopup::showPopup() { PopupBase::showPopup(); }

void LogoMakingPopup::hidePopup() { PopupBase::hidePopup(); }

// The grid was given this popup as delegate and data source. Clearing both first stops it from
// calling back into a popup being taken down; the null test covers a removal before initUI.
void LogoMakingPopup::removePopup() {
    if (grid != nullptr) {
        grid->setDelegate(nullptr);
        grid->setDataSource(nullptr);
    }
    PopupBase::removePopup();
}

// Builds from the bottom up: the buttons fix the line, the line fixes the picture panel, and the
// panel fixes the tabs.
void LogoMakingPopup::initUI() {
    layer = LOGO_EDGE;
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(706.0f, 1152.0f),
                                 kLogoMakerScreen);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    addGuildDialogClose(this, background);

    auto confirmTap = [this](ZubNode::ZubButtonItem* sender) { onClick_Confirm(sender); };
    auto cancelTap = [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kButtonSound);
        hidePopup();
    };
    // Both modes create their own pair of buttons and share the placement below. Changing a logo
    // shows a price, so its buttons are 108 high instead of 84.
    TextButton* cancel = nullptr;
    if (changeMode) {
        const platform::Size size(230.0f, 108.0f);
        cancel = TextButton::create(TextButton::TYPE_GREEN, size, cancelTap);
        GameButton* change = GameButton::create(GameButton::TYPE_PRICE, size, confirmTap);
        change->setText(Language::Lang("common_726"), 0.0f);
        if (change->label != nullptr) change->label->setMaxScaleWidth(215.0f);
        change->setPriceIcon(std::string("res/ui/guild/guild_point_s.png"));
        // This is the displayed price; confirming passes on the picture numbers and no amount.
        change->setPriceText(ZubUtils::toString(GameManager::GetSettingValue(E_SETTING::REMARK_COMPANY_PRICE)), 0.0f);
        confirmButton = change;
    } else {
        const platform::Size size(230.0f, 84.0f);
        cancel = TextButton::create(TextButton::TYPE_GREEN, size, cancelTap);
        TextButton* make = TextButton::create(TextButton::TYPE_GREEN, size, confirmTap);
        make->setText(Language::Lang("common_1370"), 32.0f);
        if (make->label != nullptr) make->label->setMaxScaleWidth(215.0f);
        confirmButton = make;
    }
    confirmButton->setName("confirm");
    confirmButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    confirmButton->setPosition(w / 2.0f + 10.0f, 75.0f);
    background->addChild(confirmButton);
    cancel->setName("cancel");
    cancel->setText(Language::Lang("common_1507"), 32.0f);
    cancel->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    cancel->setPosition(w / 2.0f - 10.0f, 75.0f);
    background->addChild(cancel);

    platform::Scale9Sprite* lower = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_2.png", kLogoMakerScreen);
    lower->setContentSize(platform::Size(w - 120.0f, lower->getContentSize().height));
    // Follows the button height: 75 + 108 + 20 = 203 in change mode, 75 + 84 + 20 = 179 otherwise.
    // The panel starts 30 higher, so the grid and tabs shift along with it.
    lower->setPosition(w / 2.0f, 75.0f + cancel->getContentSize().height + 20.0f);
    background->addChild(lower);

    const platform::Size panelSize(600.0f, 514.0f);
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", panelSize, kLogoMakerScreen);
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(w / 2.0f, lower->getPositionY() + 30.0f);
    background->addChild(panel);

    // The tabs are placed from the panel's position in the background, so their holder has to
    // share the background's origin and size.
    ZubNode::ZubButton* tabHolder = ZubNode::ZubButton::create();
    tabHolder->setContentSize(background->getContentSize());
    tabHolder->setPosition(0.0f, 0.0f);
    background->addChild(tabHolder);

    platform::Sprite* upper = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kLogoMakerScreen);
    upper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    upper->setPosition(w / 2.0f, h - 136.0f);
    background->addChild(upper);

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_602"), kFont, 36.0f, kLogoTitleText);
    title->setName("title");
    title->setPosition(w / 2.0f, h - 86.0f);
    background->addChild(title);

    previewFrame = ui_nodes::panel("res/ui/guild/guilde_icon_0.png", kLogoMakerScreen);
    previewFrame->setCapInsets(platform::Rect(10.0f, 10.0f, 100.0f, 100.0f));
    previewFrame->setContentSize(platform::Size(162.0f, 162.0f));
    previewFrame->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    previewFrame->setPosition(w / 2.0f, upper->getPositionY() - 75.0f);
    // Hidden, yet still needed: its 162 width and its position set the preview's scale and place.
    previewFrame->setVisible(false);
    background->addChild(previewFrame);

    previewEdge = ui_nodes::sprite(GameManager::GetGuildIconPath(LOGO_EDGE, selected[LOGO_EDGE]), kLogoMakerScreen);
    previewEdge->setName("previewEdge");
    const float edgeWidth = previewEdge->getContentSize().width;
    // Fits the edge to the frame: a picture 108 wide is scaled by 162 / 108 = 1.5. The test avoids
    // dividing by zero when the picture has no width.
    if (edgeWidth > 0.0f) previewEdge->setScale(previewFrame->getContentSize().width / edgeWidth);
    previewEdge->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    previewEdge->setPosition(previewFrame->getPosition());
    background->addChild(previewEdge);
    previewBg = ui_nodes::sprite(GameManager::GetGuildIconPath(LOGO_BG, selected[LOGO_BG]), kLogoMakerScreen);
    previewBg->setName("previewBg");
    // A child of the edge, so it inherits the scale and is centred in the edge's unscaled size.
    previewBg->setPosition(previewEdge->getContentSize().width / 2.0f, previewEdge->getContentSize().height / 2.0f);
    previewEdge->addChild(previewBg);

    const char* tabKeys[kLayers] = {"common_1586", "common_946", "common_947"};
    const float tabOffsets[kLayers] = {-200.0f, 0.0f, 200.0f};
    for (int i = 0; i < kLayers; ++i) {
        // File numbers start at 1 while layers start at 0, so layer 0 uses guild_tap_1.
        const std::string off = ZubUtils::format("res/ui/guild/guild_tap_%d_off.png", i + 1);
        const std::string on = ZubUtils::format("res/ui/guild/guild_tap_%d_on.png", i + 1);
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(
            off, on, on, [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        tab->createLabel(Language::Lang(tabKeys[i]), kFont, 26.0f, platform::Color3B::WHITE);
        tab->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        tab->setPosition(panel->getPositionX() + tabOffsets[i], panel->getPositionY() + panelSize.height);
        // The tag carries the layer number that onClick_Tab reads back.
        tab->setTag(i);
        tab->setName("tab" + std::to_string(i));
        tabHolder->addChild(tab);
        tabs[static_cast<std::size_t>(i)] = tab;
    }

    // 600 * 0.25 - 10 = 140. The view is 550 by 444, which centres it at x 25 inside the panel.
    cellSide = panelSize.width * 0.25f - 10.0f;
    const platform::Size viewSize(panelSize.width - 50.0f, panelSize.height - 70.0f);
    grid = ZubGridView::create(this, viewSize, kCellsPerRow);
    grid->setName("grid");
    grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
    grid->setDirection(platform::ScrollView::Direction::VERTICAL);
    grid->setBounceable(false);
    grid->setDelegate(this);
    grid->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    grid->setPosition((panelSize.width - viewSize.width) / 2.0f, 4.0f);
    panel->addChild(grid);

    // Opens on the edge layer through the ordinary tab handler, button sound included. It comes
    // last because the handler touches all the tabs and reloads the grid.
    onClick_Tab(tabs[LOGO_EDGE]);
}

void LogoMakingPopup::drawUI() {
    if (grid != nullptr) grid->reloadData();
}

// The layer must change before drawUI, since the reload asks for the cell count and pictures of
// the current layer.
void LogoMakingPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    layer = sender->getTag();
    SoundManager::SoundEffectStart(kButtonSound);
    for (ZubNode::ZubButtonItem* tab : tabs) {
        tab->setVisible(true);
        tab->setEnabled(true);
        if (tab->label != nullptr) {
            tab->label->setColor(kLogoTabText);
            tab->label->disableEffect();
        }
    }
    // The open tab is disabled after the reset above, so it cannot be tapped again until another
    // one is chosen.
    sender->setEnabled(false);
    if (sender->label != nullptr) sender->label->setColor(kLogoTabSelectedText);
    drawUI();
}

// Icons are centred in the lower 140 by 140 square; the extra 20 leaves a strip above for the
// check mark on an icon's top edge.
platform::Size LogoMakingPopup::cellSizeForTable(ZubGridView*) { return platform::Size(cellSide, cellSide + 20.0f); }

std::int64_t LogoMakingPopup::numberOfCellsInTableView(ZubGridView*) { return counts[static_cast<std::size_t>(layer)]; }

// Can be repeated on the same icon: the old mark goes first, so a reused cell neither keeps a
// stale check nor gains a second one.
void LogoMakingPopup::markCheck(platform::Sprite* icon) const {
    if (platform::Node* old = icon->getChildByName("check")) old->removeFromParent();
    // Tags start at 1, so a layer whose selection is 0 marks nothing.
    if (icon->getTag() != selected[static_cast<std::size_t>(layer)]) return;
    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kLogoMakerScreen);
    check->setName("check");
    check->setScale(0.6f);
    check->setPosition(icon->getContentSize().width / 2.0f, icon->getContentSize().height);
    icon->addChild(check);
}

// Fills a new or reused cell. A reused one may come from another layer or index, so its picture,
// tag, name, check and backdrop are all brought up to date.
platform::TableViewCell* LogoMakingPopup::tableCellAtIndex(ZubGridView* table, std::int64_t index) {
    // Indexes start at 0 and pictures at 1: index 4 shows picture 5.
    const std::string picture = GameManager::GetGuildIconPath(layer, static_cast<int>(index) + 1);
    platform::TableViewCell* cell = table->dequeueCell();
    platform::Sprite* icon = nullptr;
    if (cell != nullptr) {
        icon = cell->getChildByName<platform::Sprite>("icon");
        if (icon != nullptr) icon->setTexture(picture);
    }
    if (cell == nullptr) cell = platform::TableViewCell::create();
    if (icon == nullptr) {
        icon = ui_nodes::sprite(picture, kLogoMakerScreen);
        icon->setName("icon");
        icon->setPosition(cellSide / 2.0f, cellSide / 2.0f);
        cell->addChild(icon, 1);
    }
    // Set before markCheck, which compares this tag with the selection; a tap later stores the
    // same number.
    icon->setTag(static_cast<int>(index) + 1);
    cell->setName("cell" + std::to_string(index));
    markCheck(icon);
    platform::Node* backdrop = cell->getChildByName("bg");
    // The backdrop is made the first time a cell shows a symbol, at z-order 0 beneath the icon's
    // 1. Afterwards it is kept and switched on or off as the cell moves between layers.
    if (layer == LOGO_SYMBOL) {
        if (backdrop == nullptr) {
            backdrop = ui_nodes::sprite(kLogoSymbolBackdrop, kLogoMakerScreen);
            backdrop->setName("bg");
            backdrop->setPosition(cellSide / 2.0f, cellSide / 2.0f);
            cell->addChild(backdrop, 0);
        }
        backdrop->setVisible(true);
    } else if (backdrop != nullptr) {
        backdrop->setVisible(false);
    }
    return cell;
}

// The preview takes over the tapped icon's texture, so no picture path is worked out again.
void LogoMakingPopup::tableCellTouched(ZubGridView* table, platform::TableViewCell* cell) {
    SoundManager::SoundEffectStart(kButtonSound);
    auto* icon = cell != nullptr ? cell->getChildByName<platform::Sprite>("icon") : nullptr;
    if (icon == nullptr) return;
    selected[static_cast<std::size_t>(layer)] = icon->getTag();
    if (layer == LOGO_EDGE) {
        previewEdge->setTexture(icon->getTexture());
    } else if (layer == LOGO_BG) {
        previewBg->setTexture(icon->getTexture());
    } else if (previewSymbol != nullptr) {
        previewSymbol->setTexture(icon->getTexture());
    } else {
        // The symbol has no preview sprite until the first pick. It is added to the edge after the
        // background and therefore drawn over it; without a texture an empty sprite is used.
        previewSymbol = icon->getTexture() != nullptr ? platform::Sprite::createWithTexture(icon->getTexture())
                                                      : platform::Sprite::create();
        previewSymbol->setName("previewSymbol");
        previewSymbol->setPosition(previewEdge->getContentSize().width / 2.0f,
                                   previewEdge->getContentSize().height / 2.0f);
        previewEdge->addChild(previewSymbol);
    }
    // Moves the check without reloading the grid. Cells the grid does not currently hold come back
    // null and get their mark when tableCellAtIndex fills them.
    for (int k = 0; k < counts[static_cast<std::size_t>(layer)]; ++k) {
        platform::TableViewCell* shown = table->cellAtIndex(k);
        if (shown == nullptr) continue;
        if (auto* shownIcon = shown->getChildByName<platform::Sprite>("icon")) markCheck(shownIcon);
    }
}

void LogoMakingPopup::onClick_Confirm(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    // 0 means no symbol has been picked; the popup then stays open with the selections kept.
    if (selected[LOGO_SYMBOL] == 0) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_603"));
        return;
    }
    if (!changeMode) {
        confirm();
        return;
    }
    // The reference held by the handler keeps the popup alive while the question is open, even if
    // it is removed meanwhile. The other button has no action, so declining returns to the maker.
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_1753"),
                                                [self = platform::RefPtr<LogoMakingPopup>(this)] { self->confirm(); }, {});
}

void LogoMakingPopup::confirm() {
    // Held through the hide, which may remove the maker.
    retain();
    // A local copy, so the function being run does not depend on the popup's member. It receives
    // edge, background and symbol in that order and is called before the popup hides.
    const ResultCallback result = callback;
    if (result) result(selected[LOGO_EDGE], selected[LOGO_BG], selected[LOGO_SYMBOL]);
    hidePopup();
    release();
}
