/*
 * Creates the inventory layer's nodes: the tab bar, a scroll view per tab, the filter and bag-size
 * row, the bottom bar with its mode buttons, and the feed panel. init reaches initUI through
 * MenuLayer, and initUI runs the builders in a fixed order, because later ones read the size or
 * position of earlier nodes, above all the height of the bottom bar. The builders store what they
 * make in the nodes member, and parts that belong to one mode start hidden. Presses go to the
 * onClick methods. drawTapInfo runs last, on the finished tree.
 */
#include "features/inventory/layer_inven.h"

#include <new>
#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/layer_inven_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/text_button.h"

namespace {

constexpr float kTabBarHeight = 70.0f;
constexpr float kTabWidth = 187.0f;
// Measured from the layer's top to the middle of the row. The tab bar takes the first 70, so the
// row is centred 45 below its lower edge.
constexpr float kTopRowDrop = 115.0f;
constexpr float kModeButtonScale = 0.775f;
constexpr float kConvertButtonScale = 0.9f;
// Unscaled size shared by the bottom bar's buttons. The mode scale 0.775 gives 119.35 x 54.25, and
// the convert scale 0.9 gives 138.6 x 63.
const platform::Size kModeButtonBase{154.0f, 70.0f};
const platform::Color3B kInvenButtonOutline{60, 130, 95};
// Indexed by the same number as the tab buttons, their tags and the tab nodes, so a change of
// order here must follow the TAB_ values.
constexpr const char* kTabNames[LayerInven::kTabs] = {"common_1242", "common_1371", "common_2340", "common_976"};

ZubNode::ZubSpriteButton* invenButton(const std::string& image, ZubNode::ZubButtonItem::Listener listener) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(image, std::move(listener));
    inven_parts::pressScale(button);
    return button;
}

// A white title with the green outline and the drop shadow of the bar's buttons.
void whiteButtonTitle(ZubNode::ZubButtonItem* button, const std::string& key, float size, float maxWidth) {
    ZubNode::ZubLabel* title = inven_parts::label(Language::Lang(key.c_str()), size, platform::Color3B::WHITE);
    if (!title) return;
    title->enableOutline(platform::Color4B(kInvenButtonOutline.r, kInvenButtonOutline.g, kInvenButtonOutline.b, 255), 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    // A maxWidth of 0 means no limit, as the cancel button uses it; a positive value caps the
    // title's width for long translations.
    if (maxWidth > 0.0f) title->setMaxScaleWidth(maxWidth);
    const platform::Size size2 = button->getContentSize();
    inven_parts::place(button, title, size2.width / 2.0f, size2.height / 2.0f + 6.0f);
}

// Makes a text button at the base size times the scale. It returns null on failure, so callers
// test the result before they place it. The text limit is not scaled with the button and has to be
// chosen by the caller.
TextButton* invenModeButton(TextButton::TYPE type, float scale, const std::string& key, float maxWidth,
                       ZubNode::ZubButtonItem::Listener listener) {
    const platform::Size size(kModeButtonBase.width * scale, kModeButtonBase.height * scale);
    TextButton* button = TextButton::create(type, size, std::move(listener));
    if (!button) return nullptr;
    button->setText(Language::Lang(key.c_str()), 24.0f);
    if (button->label) button->label->setMaxScaleWidth(maxWidth);
    inven_parts::pressScale(button);
    return button;
}

}  // namespace

// The static lives inside the function, so it is constructed on first use. That matters because
// the opener is set from a static initialiser in another source file, which may run before this
// file's own globals are ready.
LayerInven::EquipPopupOpener& LayerInven::equipPopupOpener() {
    static EquipPopupOpener opener;
    return opener;
}

// There is one opener for all layers; setting it again replaces the previous one.
void LayerInven::SetEquipPopupOpener(EquipPopupOpener opener) { equipPopupOpener() = std::move(opener); }

void LayerInven::ListHooks(HookSlots& into) { addHookSlot(into, "LayerInven", "equipPopupOpener", equipPopupOpener()); }

LayerInven* LayerInven::create() { return initialisedNode(new (std::nothrow) LayerInven); }

// The equipment view holds this layer as its delegate. Clearing it here means that a view still
// alive after this point cannot call into a destroyed layer. The loop covers all the views, so it
// stays right if another tab gets the delegate too.
LayerInven::~LayerInven() {
    for (platform::ScrollView* view : nodes.scrollViews) {
        if (view) view->setDelegate(nullptr);
    }
}

// MenuLayer::init builds the layout through initUI.
bool LayerInven::init() {
    // The name is set before the base init, so it is already in place while initUI builds the
    // children.
    setName("LayerInven");
    return MenuLayer::init();
}

// Reuses the switch in cellsOf instead of repeating it. The const_cast is harmless as long as
// cellsOf only picks a member and changes nothing.
const platform::RefVector<CellItem>& LayerInven::getTabCells(int tab) const {
    return const_cast<LayerInven*>(this)->cellsOf(tab);
}

// A value that matches none of the three cases ends up at the equipment cells, so the function has
// a list to return for every int.
platform::RefVector<CellItem>& LayerInven::cellsOf(int tab) {
    switch (tab) {
        case TAB_ITEM: return item1Cells;
        case TAB_DATACHIP: return dataChipCells;
        case TAB_ITEM2: return item2Cells;
        default: return equipCells;
    }
}

// The bottom bar comes before the tab nodes, the bottom buttons and the feed panel, since those
// three are given its height. The tab nodes come before the empty label, which is added to one of
// them.
void LayerInven::initUI() {
    MenuLayer::initUI();
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    // Picks the first tab by quest progress, with a strict comparison: if the setting were 100,
    // quest 100 would still open the equipment and quest 101 would open TAB_ITEM2.
    currentTab = UserInfo::getInstance().mainQuestIdx > GameManager::GetSettingInt(E_SETTING::INVEN_EQ)
                     ? TAB_ITEM2
                     : TAB_EQUIP;
    equipOrderReversed = false;
    dataChipOrderReversed = false;
    buildTabBar(width, height);
    buildBottomBar(width);
    buildTabNodes(width, height, nodes.bottomBar->getContentSize().height);
    buildTopRow(width, height);
    buildBottomButtons(width, nodes.bottomBar->getContentSize().height);
    buildFeedPanel(width, nodes.bottomBar->getContentSize().height);

    // One label, parented to the equipment tab's node, so it is shown or hidden together with that
    // tab. It starts empty and invisible.
    nodes.emptyLabel = inven_parts::label("", 30.0f, inven_parts::kLightText);
    if (nodes.emptyLabel) {
        nodes.emptyLabel->enableOutline(platform::Color4B::BLACK, 1);
        nodes.emptyLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        nodes.emptyLabel->setVisible(false);
        inven_parts::place(nodes.tabNodes[TAB_EQUIP], nodes.emptyLabel, width / 2.0f, height * 0.45f, 3);
    }
    // Has to stay the last step, because it works on the tabs that were just built.
    drawTapInfo();
}

// The bar hangs from the layer's top edge and is added at order 3, above the tab nodes at 1 and
// the bottom bar at 2.
void LayerInven::buildTabBar(float width, float height) {
    platform::Scale9Sprite* bar = inven_parts::panel(inven_parts::kTabOff);
    bar->setContentSize(platform::Size(width, kTabBarHeight));
    bar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    bar->setPosition(width / 2.0f, height);
    addChild(bar, 3);
    for (int j = 0; j < kTabs; ++j) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            inven_parts::kTabOff, inven_parts::kTabOn, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        if (!button) continue;
        button->setContentSize(platform::Size(kTabWidth, kTabBarHeight));
        button->setTextureSize(platform::Size(kTabWidth, kTabBarHeight));
        // Tabs are laid out from the left at fixed width, so their centres are 93.5, 280.5, 467.5
        // and so on. They do not stretch with the layer's width.
        button->setPosition(kTabWidth * static_cast<float>(j) + kTabWidth / 2.0f, kTabBarHeight / 2.0f);
        // The tag carries the tab index to onClick_Tap, which is shared by the tab buttons; the
        // name gives the same index as text, such as "INVEN_TAB_0".
        button->setTag(j);
        button->setName(ZubUtils::format("INVEN_TAB_%d", j));
        bar->addChild(button);
        nodes.tabButtons[j] = button;
        nodes.tabAlarms[j] = inven_parts::alarm(button, kTabWidth * 0.95f, kTabBarHeight * 0.95f);
        ZubNode::ZubLabel* name = inven_parts::label(Language::Lang(kTabNames[j]), 20.0f, inven_parts::kDimmedText);
        if (name) name->setMaxScaleWidth(177.0f);
        inven_parts::place(button, name, kTabWidth / 2.0f, kTabBarHeight / 2.0f);
        nodes.tabLabels[j] = name;
    }
}

// Gives each tab its own parent node, with a background strip under the tab bar and a vertical
// scroll view. Hiding the parent is enough to take a whole tab away.
void LayerInven::buildTabNodes(float width, float height, float barHeight) {
    for (int j = 0; j < kTabs; ++j) {
        platform::Node* tab = platform::Node::create();
        tab->setPosition(0.0f, 0.0f);
        addChild(tab, 1);
        nodes.tabNodes[j] = tab;
        platform::Scale9Sprite* top = inven_parts::panel("res/ui/common/common_bg_top_1.png");
        top->setContentSize(platform::Size(width, top->getContentSize().height * 0.9f));
        top->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        top->setPosition(width / 2.0f, height - kTabBarHeight);
        tab->addChild(top);
        nodes.topBackground = top;
        // The view's height is the layer's minus 170 and the bottom bar. As it starts 5 above that
        // bar, its top lies at height - 165, which is 50 below the middle of the top row. Changing
        // one of these numbers moves the edge where cells disappear under the row.
        platform::ScrollView* view =
            platform::ScrollView::create(platform::Size(width, height - 80.0f - 90.0f - barHeight));
        view->setDirection(platform::ScrollView::Direction::VERTICAL);
        view->setPosition(0.0f, barHeight + 5.0f);
        view->setVisible(false);
        // Only the equipment grid culls its cells while it scrolls.
        if (j == TAB_EQUIP) view->setDelegate(this);
        tab->addChild(view);
        nodes.scrollViews[j] = view;
    }
}

// These nodes are children of the layer and not of a tab, so they do not vanish with a tab node
// and have to be shown or hidden on their own.
void LayerInven::buildTopRow(float width, float height) {
    const float y = height - kTopRowDrop;
    nodes.filterButton = invenButton("res/ui/common/common_toggle_1.png",
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Filter(sender); });
    if (nodes.filterButton) {
        nodes.filterButton->setTag(1);
        nodes.filterButton->setPosition(width / 2.0f - 240.0f, y);
        addChild(nodes.filterButton, 1);
        const platform::Size size = nodes.filterButton->getContentSize();
        ZubNode::ZubLabel* text = inven_parts::label(Language::Lang("common_884"), 20.0f, inven_parts::kTopRowText);
        if (text) {
            text->enableOutline(platform::Color4B::BLACK, 1);
            text->setMaxScaleWidth(220.0f);
        }
        inven_parts::place(nodes.filterButton, text, size.width / 2.0f - 12.5f, size.height * 0.55f);
    }
    nodes.clearFilterButton = invenButton("res/ui/common/common_toggle_2.png",
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_ClearFilter(sender); });
    if (nodes.clearFilterButton) {
        nodes.clearFilterButton->setTextureSize(platform::Size(126.0f, 52.0f));
        nodes.clearFilterButton->setContentSize(platform::Size(126.0f, 52.0f));
        nodes.clearFilterButton->setTag(1);
        // The clear button is placed from the right edge of the filter button, whose width comes
        // from its image. Without a filter button its intended centre is used instead, so the row
        // can still be laid out.
        const float filterRight =
            nodes.filterButton ? nodes.filterButton->getBoundingBox().getMaxX() : width / 2.0f - 240.0f;
        nodes.clearFilterButton->setPosition(filterRight + 70.0f, y);
        addChild(nodes.clearFilterButton, 1);
        const platform::Size size = nodes.clearFilterButton->getContentSize();
        ZubNode::ZubLabel* text = inven_parts::label(Language::Lang("common_1467"), 20.0f, inven_parts::kTopRowText);
        if (text) {
            text->enableOutline(platform::Color4B::BLACK, 1);
            text->setMaxScaleWidth(110.0f);
        }
        inven_parts::place(nodes.clearFilterButton, text, size.width / 2.0f + 15.0f, size.height * 0.55f);
        platform::Sprite* cross = inven_parts::sprite("res/ui/common/common_btn_x_1.png");
        cross->setPosition(size.width / 2.0f - 35.0f, size.height * 0.525f);
        nodes.clearFilterButton->addChild(cross);
    }
    createEquipSortUI();

    // Made before the advert button, which reads the left edge of this box to find its own place.
    // The label at (80, 25) sits in the middle of the 160 x 50 box.
    nodes.countBox = inven_parts::panel("res/ui/common/popup/common_popup_bottom_texgbg.png");
    nodes.countBox->setContentSize(platform::Size(160.0f, 50.0f));
    nodes.countBox->setPosition(width / 2.0f + 280.0f, y);
    addChild(nodes.countBox, 1);
    nodes.countLabel = inven_parts::label("", 24.0f, inven_parts::kLightText);
    inven_parts::place(nodes.countBox, nodes.countLabel, 80.0f, 25.0f);

    // This button and the advert button below share one handler, so both lead to the same bag
    // extension step.
    nodes.plusButton = invenButton("res/ui/common/common_btn_plus_1.png",
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_BuyInvenCount(sender); });
    if (nodes.plusButton) {
        nodes.plusButton->setName("BAG_PLUS");
        nodes.plusButton->setPosition(width / 2.0f + 188.0f, y);
        addChild(nodes.plusButton, 1);
    }
    nodes.adButton = invenButton("res/ui/common/common_btn_ads_3.png",
                                 [this](ZubNode::ZubButtonItem* sender) { onClick_BuyInvenCount(sender); });
    if (nodes.adButton) {
        // Only the inner sprite is mirrored. The text and the icon are added to the button itself
        // and therefore stay readable.
        if (nodes.adButton->sprite) nodes.adButton->sprite->setFlippedX(true);
        // The image size is taken before the button is enlarged, and the position uses this
        // original width. For an image of 100 x 50 the button becomes 180 x 65, while its x is
        // boxLeft - 160 - 50 = boxLeft - 210.
        const platform::Size image = nodes.adButton->getContentSize();
        const float boxLeft = nodes.countBox->getBoundingBox().getMinX();
        nodes.adButton->setPosition(boxLeft - 160.0f - image.width / 2.0f, y);
        const platform::Size size(image.width * 1.8f, image.height * 1.3f);
        nodes.adButton->setTextureSize(size);
        nodes.adButton->setContentSize(size);
        addChild(nodes.adButton, 1);
        ZubNode::ZubLabel* text = inven_parts::label(Language::Lang("common_3088"), 24.0f, inven_parts::kDarkBrown);
        if (text) {
            text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            text->setMaxScaleWidth(size.width * 0.62f);
        }
        inven_parts::place(nodes.adButton, text, 30.0f, size.height / 2.0f);
        platform::Sprite* icon = inven_parts::sprite("res/ui/common/common_ad_icon.png");
        icon->setPosition(size.width * 0.84f, size.height / 2.0f);
        icon->setScale(2.0f);
        nodes.adButton->addChild(icon);
    }
    // Both filter popups are shared objects, so their callback is set here to redraw this layer's
    // list. Each holds a single callback, and an assignment replaces the one before it. A popup
    // that is not available is skipped.
    for (const char* kind : {FilterPopup::kInventorySlot, FilterPopup::kInventoryListSlot}) {
        if (FilterPopup* filter = FilterPopup::shared(kind)) filter->applyCallback = [this] { drawList(); };
    }
}

void LayerInven::buildBottomBar(float width) {
    // The rectangle marks the 2 x 2 patch of the image that stretches, so the borders keep their
    // shape. If the sprite cannot be made this way, the shared panel helper supplies it.
    nodes.bottomBar = platform::Scale9Sprite::create(platform::Rect(337.0f, 59.0f, 2.0f, 2.0f),
                                                     "res/ui/common/popup/common_popup_bottom_1.png");
    if (!nodes.bottomBar) nodes.bottomBar = inven_parts::panel("res/ui/common/popup/common_popup_bottom_1.png");
    // Only the width is stretched. The height stays that of the image, and the scroll views, the
    // buttons and the panels above the bar are all placed from it.
    nodes.bottomBar->setContentSize(platform::Size(width, nodes.bottomBar->getContentSize().height));
    nodes.bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    nodes.bottomBar->setPosition(width / 2.0f, 0.0f);
    addChild(nodes.bottomBar, 2);
    platform::Scale9Sprite* shadow = inven_parts::panel("res/ui/common/common_list_shadow.png");
    shadow->setContentSize(platform::Size(width, shadow->getContentSize().height));
    shadow->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Positions inside the bar count from its lower edge, so y equal to the bar's height puts the
    // shadow on top of it, over the lower end of the list.
    shadow->setPosition(width / 2.0f, nodes.bottomBar->getContentSize().height);
    nodes.bottomBar->addChild(shadow);

    // The price panel: built as laid out, though no mode shows it.
    nodes.pricePanel = platform::Scale9Sprite::create(platform::Rect(161.0f, 21.0f, 1.0f, 1.0f), inven_parts::kTextBg);
    if (!nodes.pricePanel) nodes.pricePanel = inven_parts::panel(inven_parts::kTextBg);
    nodes.pricePanel->setContentSize(platform::Size(width, 70.0f));
    nodes.pricePanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    nodes.pricePanel->setPosition(width / 2.0f, nodes.bottomBar->getContentSize().height);
    nodes.pricePanel->setVisible(false);
    nodes.bottomBar->addChild(nodes.pricePanel);
    platform::Sprite* warning = inven_parts::sprite(inven_parts::kWarningIcon);
    warning->setPosition(width * 0.23f, 35.0f);
    nodes.pricePanel->addChild(warning);
    nodes.priceText = inven_parts::label(Language::Lang("common_1632"), 24.0f, inven_parts::kHighlight);
    if (nodes.priceText) nodes.priceText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    inven_parts::place(nodes.pricePanel, nodes.priceText, width * 0.23f + 30.0f, 35.0f);
    platform::Sprite* gold = inven_parts::sprite(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false));
    gold->setScale(0.5f);
    gold->setPosition(width * 0.77f, 35.0f);
    nodes.pricePanel->addChild(gold);
    nodes.priceGold = gold;
    nodes.priceLabel = inven_parts::label("0", 24.0f, inven_parts::kLightText);
    if (nodes.priceLabel) {
        // The right anchor makes a longer price grow to the left, away from the gold icon. At
        // width 720 the icon is centred at 554.4 and the number ends at 524.4.
        nodes.priceLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        nodes.priceLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    }
    inven_parts::place(nodes.pricePanel, nodes.priceLabel, width * 0.77f - 30.0f, 35.0f);
}

// Fills the bar with two overlapping sets: the four buttons of the normal state, which start
// visible, and the controls of the selection modes, which start hidden. Both use the same space,
// so switching a mode has to hide one set when it shows the other.
void LayerInven::buildBottomButtons(float width, float barHeight) {
    platform::Node* bar = nodes.bottomBar;
    const float middle = barHeight / 2.0f;
    nodes.autoConversionButton = invenButton(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_AutoConversion(sender); });
    if (nodes.autoConversionButton) {
        const platform::Size size(kModeButtonBase.width * kModeButtonScale, kModeButtonBase.height * kModeButtonScale);
        nodes.autoConversionButton->setTextureSize(size);
        nodes.autoConversionButton->setContentSize(size);
        nodes.autoConversionButton->setTag(1);
        nodes.autoConversionButton->setPosition(width / 2.0f + 310.0f, middle);
        bar->addChild(nodes.autoConversionButton);
        nodes.autoConversionAlarm = inven_parts::alarm(nodes.autoConversionButton, size.width - 8.0f, size.height - 8.0f);
        whiteButtonTitle(nodes.autoConversionButton, "common_2338", 24.0f, 124.0f);
    }
    // Moves the left button by its own width plus 10 from the right one's position. This leaves a
    // gap of 10 as long as both have the same width and anchor: at 119.35 wide, the positions lie
    // 129.35 apart. If either is null, nothing is moved.
    const auto leftOf = [](platform::Node* right, platform::Node* left) {
        if (!right || !left) return;
        left->setPosition(right->getPositionX() - left->getContentSize().width - 10.0f, right->getPositionY());
    };
    nodes.pieceModeButton = invenModeButton(TextButton::TYPE_PURPLE, kModeButtonScale, "common_1375", 130.0f,
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_ConvertToPieceMode(sender); });
    nodes.componentModeButton =
        invenModeButton(TextButton::TYPE_PURPLE, kModeButtonScale, "common_2318", 124.0f,
                   [this](ZubNode::ZubButtonItem* sender) { onClick_ConvertToComponentMode(sender); });
    nodes.trMatModeButton = invenModeButton(TextButton::TYPE_PURPLE, kModeButtonScale, "equip_change_tear", 124.0f,
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_ConvertToTrMatMode(sender); });
    // The chain runs from right to left, and each call reads the position set by the one before,
    // so the order of these three lines must not change.
    leftOf(nodes.autoConversionButton, nodes.pieceModeButton);
    leftOf(nodes.pieceModeButton, nodes.componentModeButton);
    leftOf(nodes.componentModeButton, nodes.trMatModeButton);
    if (nodes.pieceModeButton) nodes.pieceModeButton->setName("PIECE_MODE");
    if (nodes.componentModeButton) nodes.componentModeButton->setName("COMPONENT_MODE");
    if (nodes.trMatModeButton) nodes.trMatModeButton->setName("TR_MAT_MODE");
    for (TextButton* button : {nodes.pieceModeButton, nodes.componentModeButton, nodes.trMatModeButton}) {
        if (button) bar->addChild(button);
    }

    // Describes the three convert buttons as data: where the pointer is stored, the mode used as
    // tag, the text key, the node name and the method to call. A further mode needs one more row
    // here, and the loop stays as it is.
    const struct {
        TextButton** slot;
        int tag;
        const char* key;
        const char* name;
        void (LayerInven::*handler)(ZubNode::ZubButtonItem*);
    } converts[] = {{&nodes.convertPieceButton, MODE_PIECE, "common_1375", "CONVERT_PIECE", &LayerInven::onClick_ConvertToPiece},
                    {&nodes.convertComponentButton, MODE_COMPONENT, "common_2318", "CONVERT_COMPONENT",
                     &LayerInven::onClick_ConvertToComponent},
                    {&nodes.convertTrMatButton, MODE_TR_MAT, "equip_change_tear", "CONVERT_TR_MAT",
                     &LayerInven::onClick_ConvertToTrMat}};
    for (const auto& convert : converts) {
        // Copied to a local so that the lambda captures the method pointer by value. The table is
        // a local of this function and is gone by the time the button is pressed.
        auto handler = convert.handler;
        TextButton* button = invenModeButton(TextButton::TYPE_GREEN, kConvertButtonScale, convert.key, 124.0f,
                                        [this, handler](ZubNode::ZubButtonItem* sender) { (this->*handler)(sender); });
        *convert.slot = button;
        // The slot has been written already, so a failed button leaves null in its field and
        // callers can test for it.
        if (!button) continue;
        button->setTag(convert.tag);
        button->setName(convert.name);
        button->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        // The three buttons share this one spot at the right edge, so no more than one of them may
        // be visible at a time.
        button->setPosition(width - 28.0f, middle);
        button->setVisible(false);
        bar->addChild(button);
    }

    // The select-all checkbox: built as laid out, though no mode shows it.
    nodes.selectAllButton = invenButton("res/ui/common/common_toggle_2.png",
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_SelectAll(sender); });
    if (nodes.selectAllButton) {
        nodes.selectAllButton->setTextureSize(platform::Size(164.0f, 52.0f));
        nodes.selectAllButton->setContentSize(platform::Size(164.0f, 52.0f));
        nodes.selectAllButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        nodes.selectAllButton->setPosition(28.0f, middle);
        nodes.selectAllButton->setVisible(false);
        bar->addChild(nodes.selectAllButton);
        platform::Sprite* checkBg = inven_parts::sprite("res/ui/common/popup/common_popup_check_bg.png");
        // The box and its tick carry the same names as those in the core boxes, so one lookup by
        // name can serve both kinds. The tick is a child of the box and has to be reached through
        // it.
        checkBg->setName("spSelectBg");
        checkBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        checkBg->setPosition(10.0f, 26.0f);
        nodes.selectAllButton->addChild(checkBg);
        platform::Sprite* check = inven_parts::sprite("res/ui/common/common_check_1.png");
        check->setName("spSelect");
        check->setPosition(checkBg->getContentSize().width / 2.0f, checkBg->getContentSize().height / 2.0f);
        check->setVisible(false);
        checkBg->addChild(check);
        ZubNode::ZubLabel* text = inven_parts::label(Language::Lang("common_1334"), 20.0f, inven_parts::kLightText);
        if (text) {
            text->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            // The select-all step finds its label by this name.
            text->setName(Language::Lang("common_1845"));
        }
        inven_parts::place(nodes.selectAllButton, text, 164.0f - 20.0f, 52.0f * 0.55f);
    }

    // The loop goes over the addresses of the two fields, so each mode gets a note of its own.
    // Both lie at the same place directly above the bar and start hidden.
    for (platform::Scale9Sprite** note : {&nodes.pieceCoreNote, &nodes.componentCoreNote}) {
        platform::Scale9Sprite* made = platform::Scale9Sprite::create(platform::Rect(161.0f, 21.0f, 1.0f, 1.0f), inven_parts::kTextBg);
        if (!made) made = inven_parts::panel(inven_parts::kTextBg);
        made->setContentSize(platform::Size(width, 70.0f));
        made->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        made->setPosition(width / 2.0f, barHeight);
        made->setVisible(false);
        bar->addChild(made);
        *note = made;
    }
    buildCoreBoxes(barHeight);

    nodes.cancelButton = invenButton("res/ui/common/common_btn_1.png",
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_SelectCancel(sender); });
    if (nodes.cancelButton) {
        const platform::Size size(kModeButtonBase.width * kConvertButtonScale, kModeButtonBase.height * kConvertButtonScale);
        nodes.cancelButton->setTextureSize(size);
        nodes.cancelButton->setContentSize(size);
        nodes.cancelButton->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        // The right edge lies at width - 185. A convert button ends at width - 28 and is 138.6
        // wide, so it begins at width - 166.6, which leaves 18.4 between the two.
        nodes.cancelButton->setPosition(width - 185.0f, middle);
        nodes.cancelButton->setVisible(false);
        bar->addChild(nodes.cancelButton);
        whiteButtonTitle(nodes.cancelButton, "common_1507", 28.0f, 0.0f);
    }

    // The grade buttons: built as laid out, though no mode shows them.
    float x = 28.0f;
    // Grades start at 1 while the array starts at 0, hence the g - 1 when storing. The x moves on
    // only after a button was made: 28, 94, 160. A failed one therefore leaves no hole in the row,
    // just an unset entry.
    for (int g = 1; g <= 3; ++g) {
        ZubNode::ZubSpriteButton* button = invenButton(
            "res/ui/common/common_btn_12.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SelectGrade(sender); });
        if (!button) continue;
        button->setTextureSize(platform::Size(56.0f, 56.0f));
        button->setContentSize(platform::Size(56.0f, 56.0f));
        button->setTag(g);
        button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        button->setPosition(x, middle);
        button->setVisible(false);
        bar->addChild(button);
        x += 56.0f + 10.0f;
        ZubNode::ZubLabel* digit = inven_parts::label(std::to_string(g), 26.0f, platform::Color3B::WHITE);
        if (digit) {
            // The digit has tag 11 and the star below has tag 10, which lets later code find
            // either of them among the button's children.
            digit->setTag(11);
            digit->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
            digit->enableOutline(platform::Color4B::BLACK, 1);
        }
        inven_parts::place(button, digit, 28.0f, 28.0f + 5.0f);
        if (GradeStar* star = GradeStar::create()) {
            star->setGrade(g, EQUIP_CORE::NONE);
            star->setTag(10);
            star->setScale(0.35f);
            star->setPosition(28.0f, 7.5f);
            button->addChild(star);
        }
        nodes.gradeButtons[static_cast<std::size_t>(g - 1)] = button;
    }
}

// Makes one row of core filters for the piece mode and one for the component mode. Both rows use
// the same positions and start hidden, and they are kept in separate arrays so that each mode has
// its own ticks. It needs the bottom bar as parent.
void LayerInven::buildCoreBoxes(float barHeight) {
    for (int mode : {MODE_PIECE, MODE_COMPONENT}) {
        auto& boxes = mode == MODE_PIECE ? nodes.pieceCoreBoxes : nodes.componentCoreBoxes;
        // Starts again for each mode, so the rows cover each other exactly: boxes of 100 with gaps
        // of 10 begin at 20, 130, 240 and so on.
        float x = 20.0f;
        for (int box = 0; box < kCoreBoxes; ++box) {
            // mode and box are captured by value, as the loop variables no longer exist when the
            // button is pressed. The handler learns the row and the box from them and needs no
            // tag.
            ZubNode::ZubSpriteButton* button =
                invenButton("res/ui/common/common_toggle_2.png",
                            [this, mode, box](ZubNode::ZubButtonItem*) { onClick_CoreCheck(mode, box); });
            if (!button) continue;
            const platform::Size size(100.0f, 46.0f);
            button->setTextureSize(size);
            button->setContentSize(size);
            button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            button->setPosition(x, barHeight / 2.0f);
            button->setVisible(false);
            nodes.bottomBar->addChild(button);
            x += size.width + 10.0f;
            platform::Sprite* checkBg = inven_parts::sprite("res/ui/common/popup/common_popup_check_bg.png");
            checkBg->setName("spSelectBg");
            checkBg->setScale(0.9f);
            checkBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            checkBg->setPosition(10.0f, size.height / 2.0f);
            button->addChild(checkBg);
            platform::Sprite* check = inven_parts::sprite("res/ui/common/common_check_1.png");
            check->setName("spSelect");
            check->setScale(0.9f);
            check->setPosition(checkBg->getContentSize().width / 2.0f, checkBg->getContentSize().height / 2.0f);
            check->setVisible(false);
            checkBg->addChild(check);
            // Box 0 stands for pieces without a core and uses the empty icon. The others are
            // shifted by one: box 1 shows the core with value 0, box 2 the one with value 1. Code
            // that reads the ticks has to apply the same shift.
            const std::string coreIcon = box == 0 ? std::string("res/ui/equip/equip_icon_core_empty.png")
                                                  : GameManager::GetEquipCorePath(static_cast<EQUIP_CORE>(box - 1));
            platform::Sprite* icon = inven_parts::sprite(coreIcon);
            icon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            icon->setPosition(size.width - 10.0f, size.height / 2.0f);
            button->addChild(icon);
            boxes[static_cast<std::size_t>(box)] = button;
        }
    }
}

// Builds one panel above the bar with two groups in the same area, one for the parts counts and
// one for the material counts. The panel starts hidden but neither group does, so the code that
// opens it must also choose which group to show.
void LayerInven::buildFeedPanel(float width, float barHeight) {
    nodes.feedPanel = platform::Scale9Sprite::create(platform::Rect(161.0f, 21.0f, 1.0f, 1.0f), inven_parts::kTextBg);
    if (!nodes.feedPanel) nodes.feedPanel = inven_parts::panel(inven_parts::kTextBg);
    const float panelHeight = 105.0f;
    nodes.feedPanel->setContentSize(platform::Size(width, panelHeight));
    nodes.feedPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    nodes.feedPanel->setPosition(width / 2.0f, barHeight);
    nodes.feedPanel->setVisible(false);
    nodes.bottomBar->addChild(nodes.feedPanel);

    nodes.feedPartsGroup = platform::Node::create();
    nodes.feedPanel->addChild(nodes.feedPartsGroup);
    for (int row = 0; row < 2; ++row) {
        const int itemIndex = row == 0 ? kPartsItem : kRelicPartsItem;
        // With a height of 105, row 0 lies at 28.875 and row 1 at 81.375, so the kPartsItem row is
        // the lower one and kRelicPartsItem the upper one.
        const float y = panelHeight * (row == 0 ? 0.275f : 0.775f);
        platform::Sprite* warning = inven_parts::sprite(inven_parts::kWarningIcon);
        warning->setPosition(width * 0.23f, y);
        nodes.feedPartsGroup->addChild(warning);
        const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(itemIndex);
        // An index missing from the item table gives an empty name instead of a null access, and
        // the row keeps its icon and count.
        ZubNode::ZubLabel* name = inven_parts::label(item ? item->getName() : "", 24.0f, inven_parts::kHighlight);
        if (name) name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        inven_parts::place(nodes.feedPartsGroup, name, width * 0.23f + 30.0f, y);
        platform::Sprite* icon = inven_parts::sprite(GameManager::GetItemIconPath(itemIndex, false));
        icon->setScale(0.5f);
        icon->setPosition(width * 0.77f, y);
        nodes.feedPartsGroup->addChild(icon);
        ZubNode::ZubLabel* count = inven_parts::label("0", 24.0f, inven_parts::kLightText);
        if (count) {
            count->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            count->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        }
        inven_parts::place(nodes.feedPartsGroup, count, width * 0.77f - 30.0f, y);
        // Stored by row, so index 0 holds the kPartsItem count and index 1 the kRelicPartsItem
        // count.
        nodes.feedPartsLabels[static_cast<std::size_t>(row)] = count;
    }

    nodes.feedTrMatGroup = platform::Node::create();
    nodes.feedPanel->addChild(nodes.feedTrMatGroup);
    const std::vector<InfoMaking*> recipes = GameManager::getInstance().equipment().GetMakingItemFromMakingType(4);
    for (int i = 0; i < kTrMatSlots; ++i) {
        // Without type-4 recipes every slot shows item 268; past the last one, the next index.
        int product = 268;
        // Slots beyond the list count on from the first recipe's result. With results 300 and 301,
        // slot 2 gets 300 + 2 = 302; this continues the series only if the results are
        // consecutive.
        if (static_cast<std::size_t>(i) < recipes.size()) product = recipes[static_cast<std::size_t>(i)]->getResultIdx();
        else if (!recipes.empty()) product = recipes.front()->getResultIdx() + i;
        platform::Sprite* icon = inven_parts::sprite(GameManager::GetItemIconPath(product, false));
        icon->setScale(0.7f);
        // The step uses the width of the current icon, scaled by 0.7, plus 50: for an image 100
        // wide the icons are 120 apart. The spacing is even only while the images have the same
        // width.
        const float x = width * 0.15f + static_cast<float>(i) * (0.7f * icon->getContentSize().width + 50.0f);
        icon->setPosition(x, panelHeight * 0.575f);
        nodes.feedTrMatGroup->addChild(icon);
        nodes.feedTrMatIcons[static_cast<std::size_t>(i)] = icon;
        ZubNode::ZubLabel* count = inven_parts::label("", 22.0f, inven_parts::kLightText);
        if (count) count->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        // The count shares the icon's x and sits at a fifth of the panel's height, below the icon.
        // It stays empty until the feed code fills it in.
        inven_parts::place(nodes.feedTrMatGroup, count, x, panelHeight * 0.2f);
        nodes.feedTrMatLabels[static_cast<std::size_t>(i)] = count;
    }
}
