/*
 * Builds a popup that shows the costumes on sale as a scrolling grid of cards, with the player's
 * count of one item and a small info panel on top. The whole tree is built once in `initUI`, and
 * the same list of cards then serves layout, redrawing, scroll culling and the final release. Each
 * showing redraws the cards and the count and then reruns the culling. While the info panel is
 * open, a request to hide closes that panel first and leaves the popup up.
 */
#include "features/town/town_costume_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "features/town/cell_costume_shop.h"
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
#include "ui/count_box.h"

namespace {

constexpr const char* kCostumeShopScreen = "TownCostumePopup";
constexpr const char* kCostumeShopFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kCostumeShopItem = 406;
// The grid's x formula puts column 1 on the container's centre, so another column count needs that
// formula changed as well.
constexpr int kCostumeShopColumns = 3;
const platform::Color3B kCostumeShopDarkText(94, 72, 50);
const platform::Color3B kCostumeShopLightText(247, 245, 235);
const platform::Color3B kCostumeShopHighlight(246, 206, 44);
const platform::Size kCostumeShopInfoSize(620.0f, 590.0f);

// The HUD builds one, hidden, when the main scene starts.
const bool townCostumePopupSlot = [] {
    // The constant exists to run this lambda during static initialisation, which registers the
    // factory before the HUD looks for it by this name.
    GameSceneUI::SetPrebuiltFactory("TownCostumePopup",
                                    []() -> platform::Node* { return TownCostumePopup::create(); });
    return true;
}();

// Both conditions must hold: a price of 0 keeps a costume out of the shop, and so does any event
// type other than 0.
bool costumeOnSale(const InfoCostume& costume) {
    return costume.getPrice() >= 1 && costume.getEventType() == 0;
}

}  // namespace

TownCostumePopup* TownCostumePopup::create() {
    auto* popup = new TownCostumePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // Found by name, as the scenarios and the HUD's lookups do.
    popup->setName("TownCostumePopup");
    // After this the caller holds no reference of its own, so the popup must be added to a parent
    // or retained to stay alive.
    popup->autorelease();
    return popup;
}

// The list view can still exist while this body runs, so it is told to forget this delegate before
// the cards are released. Each release pairs with the retain made in `initUI`.
TownCostumePopup::~TownCostumePopup() {
    if (listView != nullptr) listView->setDelegate(nullptr);
    for (CellCostumeShop* cell : cells) cell->release();
}

void TownCostumePopup::initUI() {
    const float width = visibleSize.width;
    const GameSceneUI* hud = GameSceneUI::getInstance();
    // The popup stops short of the HUD's bottom bar; with no HUD it takes the full visible height.
    const float height = visibleSize.height - (hud != nullptr ? hud->bottomBarHeight() : 0.0f);
    setContentSize(platform::Size(width, height));

    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/town/town_bg.png", kCostumeShopScreen);
    panel->setCapInsets(platform::Rect(335.0f, 420.0f, 5.0f, 5.0f));
    panel->setContentSize(platform::Size(panel->getContentSize().width, height));
    // Anchored at its top centre and placed at y = height, the panel hangs down from the popup's
    // upper edge.
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(width * 0.5f, height);
    addChild(panel, 5);
    const platform::Size panelSize = panel->getContentSize();

    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_570"), kCostumeShopFont, 40, kCostumeShopLightText);
    title->setName("title");
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    title->setMaxScaleWidth(390.0f);
    title->setPosition(panelSize.width * 0.5f, panelSize.height - 40.0f);
    panel->addChild(title);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", "res/ui/common/popup/common_popup_x.png",
        [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->setPosition(panelSize.width * 0.94f, title->getPositionY());
    panel->addChild(close, 2);

    countBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(120.0f, 40.0f), 20);
    if (countBox != nullptr) {
        countBox->setName("countBox");
        countBox->setData(E_REWARDTYPE::ITEM, kCostumeShopItem);
        countBox->setPosition(110.0f, title->getPositionY());
        panel->addChild(countBox, 2);
    }

    ZubNode::ZubLabel* caption =
        ui_nodes::label(Language::Lang("common_1543"), kCostumeShopFont, 24, kCostumeShopDarkText);
    caption->setMaxScaleWidth(panelSize.width - 100.0f);
    caption->setPosition(panelSize.width * 0.47f, title->getPositionY() - 100.0f);
    panel->addChild(caption);
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem*) { onClick_Info(); });
    info->setName("info");
    info->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // The caption may have been scaled down to fit, so its drawn half width is used. A caption 400
    // wide at scale 0.9 puts the button 180 + 30 = 210 right of the caption's centre.
    info->setPosition(
        caption->getPositionX() + caption->getContentSize().width * caption->getScaleX() * 0.5f + 30.0f,
        caption->getPositionY());
    panel->addChild(info, 2);

    // With the view's bottom at 15, its top ends 50 below the caption's position: a caption at y
    // 800 gives a height of 735, from 15 to 750. The `max` keeps a very short panel from giving a
    // negative height.
    listView = platform::ScrollView::create(
        platform::Size(panelSize.width - 30.0f, std::max(0.0f, caption->getPositionY() - 65.0f)));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(15.0f, 15.0f);
    panel->addChild(listView, 1);

    for (InfoCostume* costume : GameManager::getInstance().characters().GetCharacterCostume().records()) {
        if (costume == nullptr || !costumeOnSale(*costume)) continue;
        CellCostumeShop* cell = CellCostumeShop::create(costume->getIdx(), costume);
        if (cell == nullptr) continue;
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cell->setName("costumeCard_" + std::to_string(costume->getIdx()));
        cell->setScrollView(listView);
        cell->drawInfo();
        listView->getContainer()->addChild(cell);
        cells.push_back(cell);
    }
    // The first card's background sets the spacing for the whole grid, so cards are expected to
    // share one size. With no cards the size is zero.
    const platform::Size tile =
        cells.empty() ? platform::Size() : cells.front()->getBackground()->getContentSize();
    const float rowHeight = tile.height + 15.0f;
    const int count = static_cast<int>(cells.size());
    // Rounds up to whole rows: 6 cards give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 + 1 = 3. An empty
    // shop still counts one row.
    const int rows = count > 0 ? (count - 1) / kCostumeShopColumns + 1 : 1;
    const platform::Size container(listView->getViewSize().width,
                                   static_cast<float>(rows) * rowHeight + 50.0f);
    listView->setContainerSize(container);
    // Rows are laid from the container's top downwards, so the list starts at its lowest offset,
    // which brings the first row into view.
    listView->setContentOffset(listView->getMinContainerOffset());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % kCostumeShopColumns;
        const int row = static_cast<int>(i) / kCostumeShopColumns;
        // Card 4 lands in column 1, row 1. With 7 cards 200 high, a row is 215 and the container 3
        // * 215 + 50 = 695, so its y is 695 - 107.5 - 215 = 372.5 and its x is the centre.
        cells[i]->setPosition(container.width * 0.5f + (tile.width + 10.0f) * static_cast<float>(column - 1),
                              container.height - 0.5f * rowHeight - static_cast<float>(row) * rowHeight);
    }
    // Set only once the cards have their places, so the sizing and scrolling above do not run the
    // culling on an unfinished grid.
    listView->setDelegate(this);

    // A transparent button over the whole popup, visible only with the info panel. At z 10 it lies
    // above the panel at z 5 and so above the info panel too, which is the panel's child; a tap on
    // it closes the info.
    catcher = ZubNode::ZubSpriteButton::createSprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) { onClick_InfoClose(); });
    catcher->setName("infoCatcher");
    if (catcher->sprite != nullptr) catcher->sprite->setOpacity(0);
    catcher->setContentSize(platform::Size(width, height));
    catcher->setPosition(width * 0.5f, height * 0.5f);
    catcher->setVisible(false);
    addChild(catcher, 10);
    buildInfoPanel(panel);
}

// Paragraphs are stacked from the top down, each starting where the one before it ended. The panel
// stays hidden until `showToastInfo`.
void TownCostumePopup::buildInfoPanel(platform::Scale9Sprite* panel) {
    const platform::Size panelSize = panel->getContentSize();
    infoPanel =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", kCostumeShopInfoSize, kCostumeShopScreen);
    infoPanel->setName("infoPanel");
    infoPanel->setContentSize(kCostumeShopInfoSize);
    infoPanel->setPosition(panelSize.width * 0.5f, panelSize.height * 0.5f);
    infoPanel->setVisible(false);
    panel->addChild(infoPanel, 10);
    ZubNode::ZubLabel* heading =
        ui_nodes::label(Language::Lang("common_1544"), kCostumeShopFont, 38, kCostumeShopDarkText);
    heading->setPosition(kCostumeShopInfoSize.width * 0.5f, kCostumeShopInfoSize.height - 70.0f);
    infoPanel->addChild(heading);
    struct Paragraph {
        const char* format;
        const char* inserted;
    };
    float top = kCostumeShopInfoSize.height - 150.0f;
    for (const Paragraph& paragraph :
         {Paragraph{"common_198", "common_1540"}, Paragraph{"common_208", "common_1294"},
          Paragraph{"common_191", "common_1814"}}) {
        // The same string goes into the paragraph and into `ChangeLabel`, so the part to be
        // coloured matches the text exactly.
        const std::string inserted = Language::Lang(paragraph.inserted);
        ZubNode::ZubLabel* text =
            ui_nodes::label(ZubUtils::format(Language::Lang(paragraph.format).c_str(), inserted),
                            kCostumeShopFont, 24, kCostumeShopDarkText);
        text->setAlignment(platform::TextHAlignment::LEFT);
        // Lines 50 apart.
        text->setLineSpacing(50.0f - text->getLineHeight());
        text->setMaxScaleWidth(kCostumeShopInfoSize.width - 50.0f);
        text->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        text->setPosition(25.0f, top);
        ZubUtils::ChangeLabel(text, inserted, kCostumeShopHighlight, false, false);
        infoPanel->addChild(text);
        // Uses the drawn height, after any shrinking to the maximum width. The first paragraph
        // starts at 590 - 150 = 440; if it is 100 high, the next starts at 325.
        top -= text->getContentSize().height * text->getScaleY() + 15.0f;
    }
}

void TownCostumePopup::showPopup() {
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    drawInfo();
}

// Closing can take two calls: with the info panel open, the first only hides that panel and
// returns, leaving the popup shown and the option button grey. The next call closes the popup.
void TownCostumePopup::hidePopup() {
    if (infoPanel != nullptr && infoPanel->isVisible()) {
        hideToastInfo();
        return;
    }
    PopupBase::hidePopup();
    // Like the street, the costume shop gives the option button its white back when it closes.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
}

void TownCostumePopup::removePopup() { PopupBase::removePopup(); }

void TownCostumePopup::drawInfo() {
    ++infoDraws;
    for (CellCostumeShop* cell : cells) cell->drawInfo();
    if (countBox != nullptr) countBox->drawCount();
    // Redrawing does not move the list, so the culling is called by hand here.
    if (listView != nullptr) scrollViewDidScroll(listView);
}

void TownCostumePopup::onClick_Info() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    showToastInfo();
}

void TownCostumePopup::onClick_InfoClose() { hideToastInfo(); }

void TownCostumePopup::showToastInfo() {
    if (infoPanel == nullptr) return;
    infoPanel->setVisible(true);
    // Checking `infoPanel` alone is enough, because `initUI` creates the catcher before the info
    // panel. The two are shown and hidden together, or the catcher would keep covering the popup.
    catcher->setVisible(true);
}

void TownCostumePopup::hideToastInfo() {
    if (infoPanel == nullptr) return;
    infoPanel->setVisible(false);
    catcher->setVisible(false);
}

// Only the cards inside the view's band are drawn.
void TownCostumePopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    const float viewHeight = view->getViewSize().height;
    for (CellCostumeShop* cell : cells) {
        if (cell->getCostume() == nullptr) continue;
        const float back = cell->getBackground()->getContentSize().height;
        // Turns the card's place in the container into one in the view: with the offset at -300, a
        // card at y 372.5 sits at 72.5.
        const float y = view->getContentOffset().y + cell->getPositionY();
        // For a card 200 high in a view of 700, it is shown from -100 to 915. The upper limit is
        // looser than the lower, so cards just above the view stay visible.
        cell->setVisible(y >= -0.5f * back && y <= viewHeight + back + 15.0f);
    }
}

void TownCostumePopup::scrollViewDidZoom(platform::ScrollView*) {}
