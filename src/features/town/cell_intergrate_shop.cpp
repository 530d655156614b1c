/*
 * Shows one shop entry as a tile with two modes: in the normal one the price button passes the
 * tile's tag to buyCallback, in the ticking one a transparent cover takes the taps and turns them
 * into ticks. setData must come first, since it stores the entry's shop slot as the tag, the key
 * for purchases, group calls and UserInfo's townShopSelectList. showCheck and hideCheck switch the
 * mode. Tick and list have to agree, so setCheck and toggleCheck change both together.
 */
#include "features/town/cell_intergrate_shop.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kIntegratedCellCellScreen = "CellIntergrateShop";
constexpr const char* kIntegratedCellButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kIntegratedCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kIntegratedCellTileImage = "res/ui/town/town_shop_item_bg.png";
const platform::Color3B kIntegratedCellDarkText(94, 72, 50);
const platform::Color3B kIntegratedCellLightText(247, 245, 235);
const platform::Color3B kIntegratedCellSoldOutText(251, 106, 73);
constexpr int kIntegratedCellCoverZ = 254;
// The sold-out layer goes one below this, at 9, so the tick box is drawn over its shade; the cover
// at 254 lies above both.
constexpr int kIntegratedCellTickBoxZ = 10;

}  // namespace

CellIntergrateShop* CellIntergrateShop::create(platform::ScrollView* grid, SlotCallback buy) {
    auto* cell = new (std::nothrow) CellIntergrateShop;
    if (cell == nullptr) return nullptr;
    if (!cell->Scale9Sprite::init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->grid = grid;
    cell->buyCallback = std::move(buy);
    cell->initUI();
    return cell;
}

CellIntergrateShop::~CellIntergrateShop() = default;

void CellIntergrateShop::initUI() {
    const float w = kWidth;
    const float h = kHeight;
    setContentSize(platform::Size(w, h));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Scale9Sprite* tile = ui_nodes::panel(kIntegratedCellTileImage, platform::Size(w, h), kIntegratedCellCellScreen);
    tile->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    addChild(tile);

    cover = ZubNode::ZubSpriteButton::create(grid, kIntegratedCellTileImage, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kIntegratedCellButtonSound);
        toggleCheck();
    });
    cover->setName("cover");
    cover->setTextureSize(platform::Size(w, h));
    // Transparent but not hidden while ticking, so it still takes taps; outside that mode it is
    // hidden and leaves the item and price buttons reachable.
    cover->setOpacity(0);
    cover->setPosition(w / 2.0f, h / 2.0f);
    cover->setVisible(false);
    cover->setOnLongClickListener([this](ZubNode::ZubButtonItem*) {
        // The hold stands in for the click, so it sounds as the click would.
        SoundManager::SoundEffectStart(kIntegratedCellButtonSound);
        if (groupCallback) groupCallback(getTag());
    });
    addChild(cover, kIntegratedCellCoverZ);

    tickBox = ui_nodes::sprite("res/ui/common/common_check_bg_2.png", kIntegratedCellCellScreen);
    tickBox->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    tickBox->setPosition(w, h);
    tickBox->setVisible(false);
    addChild(tickBox, kIntegratedCellTickBoxZ);
    tick = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kIntegratedCellCellScreen);
    tick->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    tick->setScale(0.5f);
    tick->setPosition(tickBox->getContentSize().width * 0.5f, tickBox->getContentSize().height * 0.2f);
    tick->setVisible(false);
    // As a child of the box, the tick disappears with it while keeping its own visible flag, the
    // one isChecked reads.
    tickBox->addChild(tick);

    nameLabel = ui_nodes::label("", kIntegratedCellFont, 22, kIntegratedCellDarkText);
    nameLabel->setName("name");
    nameLabel->setAlignment(platform::TextHAlignment::CENTER);
    nameLabel->setMaxLineWidth(w * 0.9f);
    nameLabel->setPosition(w / 2.0f, h * 0.85f);
    addChild(nameLabel);

    itemCell = CellItem::create(CellItem::CELLITEM_REWARD, grid, [](CellItem*) {});
    if (itemCell != nullptr) {
        itemCell->setScale(0.65f);
        itemCell->setPosition(w / 2.0f, h / 2.0f - 10.0f);
        addChild(itemCell);
    }

    priceButton = ZubNode::ZubSpriteButton::create(grid, "res/ui/common/common_btn_8.png",
                                                   [this](ZubNode::ZubButtonItem*) {
                                                       // The tag is read at tap time, so a tile refilled by
                                                       // setData buys its current slot.
                                                       if (buyCallback) buyCallback(getTag());
                                                   });
    priceButton->setName("price");
    const platform::Size button = priceButton->getContentSize();
    priceButton->setTextureSize(platform::Size(button.width - 10.0f, button.height * 0.9f));
    priceButton->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
    // Read again after the resize, since position, icon and price are laid out from the shrunken
    // button: 200 by 60 is set to 190 by 54.
    const platform::Size sized = priceButton->getContentSize();
    priceButton->setPosition(w / 2.0f, sized.height / 2.0f + 16.0f);
    addChild(priceButton);
    priceIcon = ui_nodes::sprite(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false), kIntegratedCellCellScreen);
    priceIcon->setScale(0.64f);
    priceIcon->setPosition(sized.width * 0.2f, sized.height / 2.0f);
    priceButton->addChild(priceIcon);
    priceLabel = ui_nodes::label("0", kIntegratedCellFont, 24, kIntegratedCellLightText);
    priceLabel->setName("priceLabel");
    priceLabel->enableOutline(platform::Color4B::BLACK, 1);
    priceLabel->enableShadow(platform::Color4B::BLACK, platform::Size(1.0f, -1.0f));
    priceLabel->setPosition(sized.width * 0.55f, sized.height / 2.0f);
    priceButton->addChild(priceLabel);

    soldOut = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150), w, h);
    soldOut->setName("soldOut");
    soldOut->setVisible(false);
    addChild(soldOut, kIntegratedCellTickBoxZ - 1);
    ZubNode::ZubLabel* soldText = ui_nodes::label(Language::Lang("common_632"), kIntegratedCellFont, 32, kIntegratedCellSoldOutText);
    soldText->enableOutline(platform::Color4B::BLACK, 1);
    soldText->setPosition(w / 2.0f, h / 2.0f);
    soldOut->addChild(soldText);
}

// Refills the tile from one entry. A count of 0 shows the sold-out layer and disables the cover,
// item and price buttons; a count of 3 does the reverse. The tick stays as it was, so a reused
// tile needs showCheck or setTickShown too.
void CellIntergrateShop::setData(std::uint8_t shownCategory, const StructReward& entry) {
    goods = &entry;
    category = shownCategory;
    nameLabel->setString(GameManager::GetRewardName(entry.type, entry.index));
    if (itemCell != nullptr) {
        itemCell->setReward(entry, true);
        if (UserInfo::getGradePoint()) itemCell->showGradePoint(true);
    }
    priceLabel->setString(std::to_string(entry.price));
    priceIcon->setTexture(GameManager::GetGoodsIconPath(static_cast<E_GOODS>(entry.priceType), false));
    soldOut->setVisible(entry.count == 0);
    cover->setEnabled(entry.count != 0);
    setButtonsTouchable(entry.count != 0);
    setTag(entry.shopSlot);
    goods = nullptr;
}

void CellIntergrateShop::setButtonsTouchable(bool touchable) {
    if (itemCell != nullptr && itemCell->getButton() != nullptr) itemCell->getButton()->setEnabled(touchable);
    priceButton->setEnabled(touchable);
}

// Starts ticking with an empty box and locks the item and price buttons. townShopSelectList is not
// touched, so slots already in it need setTickShown afterwards. A sold-out tile's cover appears
// but stays disabled from setData.
void CellIntergrateShop::showCheck() {
    cover->setVisible(true);
    tick->setVisible(false);
    tickBox->setVisible(true);
    setButtonsTouchable(false);
}

void CellIntergrateShop::hideCheck(bool keepLocked) {
    cover->setVisible(false);
    tickBox->setVisible(false);
    // Unlocking does not look at the stock: a sold-out tile has to be passed keepLocked, or its
    // price button would work again.
    if (!keepLocked) setButtonsTouchable(true);
}

namespace {

// Adds a missing slot and removes a present one: from {4, 7}, slot 7 leaves {4}, and a second call
// gives {4, 7} again. It must therefore run exactly once per change of the tick.
void integratedCellToggleSelected(int slot) {
    std::vector<std::int32_t>& selected = UserInfo::getInstance().townShopSelectList;
    const auto found = std::find(selected.begin(), selected.end(), slot);
    if (found == selected.end()) {
        selected.push_back(slot);
    } else {
        selected.erase(found);
    }
}

}  // namespace

void CellIntergrateShop::setCheck() {
    // An already ticked tile must stop here, as the toggle below would take its slot out of the
    // list.
    if (tick->isVisible()) return;
    tick->setVisible(true);
    integratedCellToggleSelected(getTag());
    if (changeCallback) changeCallback();
}

void CellIntergrateShop::toggleCheck() {
    // Ticking equipment stops at the bag's free places.
    if (!tick->isVisible() && category == 2) {
        const UserInfo& user = UserInfo::getInstance();
        // The selected slots plus this one must fit: with 3 ticked, the bag is asked for 4 places.
        // Unticking skips this test, so it works with a full bag.
        if (!user.isInventoryEnough(static_cast<int>(user.townShopSelectList.size()) + 1)) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_295"));
            return;
        }
    }
    tick->setVisible(!tick->isVisible());
    integratedCellToggleSelected(getTag());
    // Called last, so the listener finds the tick and the list already changed.
    if (changeCallback) changeCallback();
}

bool CellIntergrateShop::isChecked() const { return tick->isVisible(); }

bool CellIntergrateShop::isSoldOut() const { return soldOut->isVisible(); }

// Changes the picture alone, with no list entry and no changeCallback, which suits a tile whose
// slot is already in townShopSelectList.
void CellIntergrateShop::setTickShown(bool shown) { tick->setVisible(shown); }
