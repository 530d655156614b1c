/*
 * Runs a popup that spends owned equipment pieces, an item and gold on a product by one recipe.
 * initUI lays out the nodes and ends by clearing the recipe, so the recipe has to be set after it;
 * drawInfo, drawEtc and the make button do nothing without one. drawInfo fills a reusable pool of
 * cells from the player state and drops the old selection. Taps and auto-select change only the
 * cells' ticks, which drawEtc counts to derive cost, affordability and button state. The make
 * button sends the ticked pieces' unique ids, and applyMade redraws once the reply reports
 * success.
 */
#include "features/crafting/equipment_trans_material_popup.h"
#include "features/crafting/making_nodes.h"

#include <new>
#include <string>
#include <vector>

#include "data/e_equipment.h"
#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_trans_material.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEquipmentTransMaterialPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kEquipmentTransMaterialPopupButtonSound = "sound/ui/ui_button.mp3";
// The one reply code applyMade takes as success; with another code it returns before redrawing,
// and the ticks stay.
constexpr int kMadeResult = 127;
// Serves both as the index for getGoods and as the goods arguments of setPriceData, so the price
// shown and the balance checked stay on the same goods.
constexpr int kEquipmentTransMaterialPopupGold = 1;
// The grid: cells at 70 % in rows of five, 140 a row, with 200 of room besides.
constexpr float kCellScale = 0.7f;
// Sizes the scroll container only. drawInfo places the cells by their own scaled height plus 20,
// so a change to the cell size has to be checked against both.
constexpr float kRowHeight = 200.0f * kCellScale;
constexpr float kGridRoom = 200.0f;
// Only a starting picture: drawInfo swaps in the icon of the recipe's second material.
constexpr int kStartMaterialIcon = 501;

const platform::Color3B kEquipmentTransMaterialPopupOrange(255, 127, 0);

// Shared by the count, the grid, the tick count and auto-select, so the four agree on what may be
// converted. The recipe's first material index is the kind a piece is tested against; a null piece
// fails.
bool eligible(const InfoEquip* piece, const InfoMaking& recipe) {
    return piece != nullptr && piece->predicateTransMaterial(recipe.getMaterialIdx(1));
}

}  // namespace

// Returns null when the allocation fails, since the nothrow new yields null instead of raising an
// exception.
EquipmentTransMaterialPopup* EquipmentTransMaterialPopup::create() {
    auto* popup = new (std::nothrow) EquipmentTransMaterialPopup;
    return popup != nullptr ? initialisedNode(popup) : nullptr;
}

// The cells borrow the pieces, so this popup's hold on the cells ends first. Left to member
// destruction the order would be reversed, because shownPieces is declared after cellList and
// would go before it.
EquipmentTransMaterialPopup::~EquipmentTransMaterialPopup() {
    cellList.clear();
    shownPieces.clear();
}

void EquipmentTransMaterialPopup::initUI() {
    setName(kName);
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    platform::Scale9Sprite* titleBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kName);
    titleBar->setContentSize(platform::Size(w, titleBar->getContentSize().height * 0.8f));
    making_nodes::hangTitleBar(this, titleBar, w / 2.0f, h * 0.95f,
                               ui_nodes::label(Language::Lang("making_tear_02"), kEquipmentTransMaterialPopupFont,
                                               32.0f, platform::Color3B::WHITE));
    const platform::Size bar = titleBar->getContentSize();
    if (auto* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        closeButton = close;
        close->setName("CLOSE");
        close->setPosition(bar.width - close->getContentSize().width / 2.0f, bar.height / 2.0f);
        titleBar->addChild(close, 1);
    }

    // The body hangs from the title bar. On a screen 1280 high with a bar of 80, bodyTop is 1216 -
    // 80 = 1136, the body is 930 high and its bottom lies at 206, which leaves room below for the
    // make button, centred at 126.
    const float bodyTop = h * 0.95f - bar.height;
    // A screen of 350 or less would give a zero or negative height; the floor of 1 keeps the size
    // positive.
    const platform::Size bodySize(w, std::max(1.0f, h - 350.0f));
    platform::Scale9Sprite* body = ui_nodes::panel("res/ui/common/common_bg_1.png", kName);
    body->setContentSize(bodySize);
    body->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    body->setPosition(w / 2.0f, bodyTop);
    addChild(body);
    // Turns fractions of the body into body coordinates, measured from its bottom left, so it
    // suits children of the body only. In a body of 720 by 930, (0.15, 0.9) gives (108, 837).
    const auto at = [&](float x, float y) { return platform::Vec2(bodySize.width * x, bodySize.height * y); };

    // Made without a list or a tap handler: it only shows the product, and drawInfo fills it. A
    // failed creation leaves the pointer null, which is why later uses test it.
    resultCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    if (resultCell != nullptr) {
        resultCell->setName("RESULT");
        resultCell->setPosition(at(0.15f, 0.9f));
        body->addChild(resultCell, 2);
    }
    platform::Scale9Sprite* nameBox = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kName);
    nameBox->setContentSize(platform::Size(440.0f, 50.0f));
    nameBox->setPosition(at(0.65f, 0.9f));
    body->addChild(nameBox, 2);
    resultLabel = ui_nodes::label(Language::Lang("common_2826"), kEquipmentTransMaterialPopupFont, 30.0f, kEquipmentTransMaterialPopupOrange);
    resultLabel->enableOutline(platform::Color4B::BLACK, 1);
    resultLabel->setPosition(220.0f, 25.0f);
    nameBox->addChild(resultLabel);

    platform::Scale9Sprite* pattern = ui_nodes::panel("res/ui/common/common_bg_pattern_1.png", kName);
    pattern->setContentSize(platform::Size(bodySize.width * 0.9f, bodySize.height * 0.25f));
    pattern->setPosition(at(0.5f, 0.675f));
    body->addChild(pattern, 1);
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("eqpt_material"), kEquipmentTransMaterialPopupFont, 30.0f, platform::Color3B::WHITE);
    heading->setPosition(at(0.5f, 0.775f));
    body->addChild(heading, 2);
    equipMaterialCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (equipMaterialCell != nullptr) {
        equipMaterialCell->setName("MATERIAL_1");
        equipMaterialCell->setPosition(at(0.275f, 0.675f));
        body->addChild(equipMaterialCell, 2);
    }
    platform::Sprite* plus = ui_nodes::sprite("res/ui/common/common_plus_off.png", kName);
    plus->setScale(2.0f);
    plus->setPosition(at(0.5f, 0.675f));
    body->addChild(plus, 2);
    itemMaterialCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (itemMaterialCell != nullptr) {
        itemMaterialCell->setName("MATERIAL_2");
        itemMaterialCell->setPosition(at(0.725f, 0.675f));
        body->addChild(itemMaterialCell, 2);
    }

    platform::Scale9Sprite* selectBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kName);
    selectBar->setContentSize(platform::Size(bodySize.width, selectBar->getContentSize().height));
    selectBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // In body coordinates: with a body 930 high the pattern is 232.5 high around 627.75, so its
    // bottom is 511.5 and the selection bar's top lies 20 lower, at 491.5.
    const float patternBottom = bodySize.height * 0.675f - pattern->getContentSize().height / 2.0f;
    selectBar->setPosition(bodySize.width / 2.0f, patternBottom - 20.0f);
    body->addChild(selectBar, 2);
    const platform::Size barSize = selectBar->getContentSize();
    const platform::Size autoSize(220.0f, 70.0f);
    // Stays 0 when the auto-select button can't be made; the count label then starts at the bar's
    // left edge.
    float countX = 0.0f;
    if (auto* autoSelect = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_AutoSelect(sender); })) {
        autoSelectButton = autoSelect;
        autoSelect->setName("AUTO_SELECT");
        autoSelect->setContentSize(autoSize);
        autoSelect->setTextureSize(autoSize);
        autoSelect->setPosition(barSize.width * 0.2f, barSize.height / 2.0f);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang("common_2304"), kEquipmentTransMaterialPopupFont, 24.0f, platform::Color3B::WHITE);
        label->setPosition(autoSize.width / 2.0f, autoSize.height / 2.0f);
        autoSelect->addChild(label);
        selectBar->addChild(autoSelect);
        // Ten units past the button's right edge. With a bar 720 wide that is 144 + 110 + 10 =
        // 264.
        countX = barSize.width * 0.2f + autoSize.width / 2.0f + 10.0f;
    }
    // The placeholder until a recipe is drawn.
    makeCountLabel = ui_nodes::label("n개 제작", kEquipmentTransMaterialPopupFont, 24.0f, platform::Color3B::WHITE);
    makeCountLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    makeCountLabel->setPosition(countX, barSize.height / 2.0f);
    selectBar->addChild(makeCountLabel);
    platform::Scale9Sprite* totalBox = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_texgbg.png", kName);
    totalBox->setContentSize(platform::Size(barSize.width * 0.26f, 50.0f));
    totalBox->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    totalBox->setPosition(barSize.width * 0.98f, barSize.height / 2.0f);
    selectBar->addChild(totalBox);
    itemIcon = ui_nodes::sprite(GameManager::GetItemIconPath(kStartMaterialIcon, false), kName);
    itemIcon->setScale(0.9f);
    itemIcon->setPosition(30.0f, 25.0f);
    totalBox->addChild(itemIcon);
    itemTotalLabel = ui_nodes::label("0/0", kEquipmentTransMaterialPopupFont, 26.0f, platform::Color3B::WHITE);
    itemTotalLabel->enableOutline(platform::Color4B::BLACK, 1);
    itemTotalLabel->setPosition(totalBox->getContentSize().width * 0.6f, 25.0f);
    totalBox->addChild(itemTotalLabel);

    // Converts the selection bar's bottom from body to popup coordinates, because the scroll view
    // is a child of the popup and not of the body. With bodyTop 1136, a body of 930 and the bar's
    // top at 491.5, a bar 60 high ends at 1136 - 438.5 - 60 = 637.5; the list fills the space from
    // there down to the body's bottom.
    const float barBottomInPopup = bodyTop - (bodySize.height - (patternBottom - 20.0f)) - barSize.height;
    const float bodyBottom = bodyTop - bodySize.height;
    const platform::Size viewSize(w, std::max(1.0f, barBottomInPopup - bodyBottom));
    scrollView = platform::ScrollView::create(viewSize);
    if (scrollView != nullptr) {
        scrollView->setName("LIST");
        scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
        scrollView->setDelegate(this);
        // The grid is as wide as the view; a drawing changes only its height. A container
        // narrower than the view would start the top-left scroll a view's width to the right.
        scrollView->setContainerSize(viewSize);
        scrollView->setPosition(0.0f, bodyBottom);
        addChild(scrollView, 1);
    }

    // Price and enabled state set here are provisional; drawEtc sets both again after a selection
    // change.
    makeButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(340.0f, 120.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Making(sender); });
    if (makeButton != nullptr) {
        makeButton->setName("MAKE");
        makeButton->setTag(0);
        makeButton->setTitleText(Language::Lang("common_1372"), 0.0f);
        makeButton->setPriceData(kEquipmentTransMaterialPopupGold, kEquipmentTransMaterialPopupGold, 0);
        makeButton->setPosition(w / 2.0f, bodyBottom - 80.0f);
        addChild(makeButton, 2);
    }

    // Sits over the result cell and stays hidden until applyMade plays it. The completion listener
    // hides it again.
    resultEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/make.json", "res/ui/effect/make.atlas", 1.0f);
    if (resultEffect != nullptr) {
        resultEffect->setVisible(false);
        resultEffect->setPosition(at(0.15f, 0.9f));
        // Both listeners capture this without holding it, so the effect must not go on playing
        // after the popup is gone.
        resultEffect->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        resultEffect->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        body->addChild(resultEffect, 10);
    }
    // A recipe set before this point is lost, so setInfoMaking belongs after initialisation.
    infoMaking = nullptr;
}

// Without a recipe drawInfo returns at once and the popup shows the placeholders from initUI.
void EquipmentTransMaterialPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

void EquipmentTransMaterialPopup::hidePopup() {
    // The cells go with the popup: a later show builds them afresh.
    for (CellItem* cell : cellList) cell->removeFromParent();
    // The list is cleared only after the loop: it keeps the cells alive while they are detached
    // from the container. The pieces follow, once the cells that borrow them are out of use.
    cellList.clear();
    shownPieces.clear();
    // Kept last, because hiding leads the HUD to remove the popup and no member should be used
    // after that. The recipe is left set.
    PopupBase::hidePopup();
}

// Counts the recipe's second material in the player state at the time of the call, so the
// affordability checks don't work on a stored number. No recipe counts as none owned.
std::uint32_t EquipmentTransMaterialPopup::ownedItems() const {
    return infoMaking != nullptr ? UserInfo::getInstance().getItemCount(infoMaking->getMaterialIdx(2)) : 0u;
}

// A full redraw from the player state. It starts with nothing ticked, so call it when the recipe
// or the owned pieces change and use drawEtc for a mere change of ticks.
void EquipmentTransMaterialPopup::drawInfo() {
    if (infoMaking == nullptr) return;
    selectCount = 0;
    needGold = 0;
    needItemCount = 0;
    isEnoughGold = false;
    isEnoughItem = false;
    const int itemIdx = infoMaking->getMaterialIdx(2);
    if (itemIcon != nullptr) itemIcon->setTexture(GameManager::GetItemIconPath(itemIdx, false));
    EquipmentTables& tables = GameManager::getInstance().equipment();
    InfoItem* product = tables.GetItemInfo(infoMaking->getResultIdx());
    if (resultCell != nullptr) resultCell->setInfo(product, 0);
    if (resultLabel != nullptr) resultLabel->setString(product != nullptr ? product->getName() : std::string());
    // The first material is a kind of equipment and not one owned piece, so only the icon is set,
    // looked up by that kind.
    if (equipMaterialCell != nullptr && equipMaterialCell->getIcon() != nullptr) {
        equipMaterialCell->getIcon()->setTexture(
            GameManager::GetEquipIconPath(static_cast<E_Equipment>(infoMaking->getMaterialIdx(1))));
        equipMaterialCell->getIcon()->setVisible(true);
    }
    if (itemMaterialCell != nullptr) itemMaterialCell->setInfo(tables.GetItemInfo(itemIdx), infoMaking->getMaterialCount(2));

    const std::vector<InfoEquip*> owned = UserInfo::getInstance().getEquip();
    int n = 0;
    // Counted before any cell is placed, because rows run downwards from the container's top and
    // their y therefore depends on the final height.
    for (const InfoEquip* piece : owned) n += eligible(piece, *infoMaking) ? 1 : 0;
    // Cells are reset before shownPieces lets go of the pieces they borrow. Those not needed this
    // time stay hidden and unticked, which keeps them out of drawEtc's count.
    for (CellItem* cell : cellList) {
        cell->initInfo();
        cell->setSelect(false);
        cell->setVisible(false);
    }
    shownPieces.clear();
    // Twelve pieces give 12 / 5 + 1 = 3 rows and 3 * 140 + 200 = 620. Ten also give 3, one more
    // than they fill, and none gives 1 row, so the height is at least 340.
    const float height = static_cast<float>(n / kColumns + 1) * kRowHeight + kGridRoom;
    std::size_t j = 0;
    for (InfoEquip* piece : owned) {
        if (!eligible(piece, *infoMaking) || scrollView == nullptr) continue;
        // j advances for eligible pieces only, so cell j shows piece j of shownPieces without
        // gaps. The pool grows when it runs out and older cells are used again.
        if (j >= cellList.size()) {
            CellItem* made = CellItem::create(CellItem::CELLITEM_OWNED, scrollView,
                                              [this](CellItem* tapped) { onClick_Cell(tapped); });
            // The grid then ends early, and the cells placed so far remain usable.
            if (made == nullptr) break;
            scrollView->getContainer()->addChild(made);
            cellList.pushBack(made);
        }
        CellItem* cell = cellList.at(j);
        // Held before the cell gets the pointer, so the piece outlives the cell's use of it even
        // if the player state drops it.
        shownPieces.pushBack(piece);
        cell->setInfo(piece);
        cell->setScale(kCellScale);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        const platform::Size size = cell->getContentSize();
        const auto column = static_cast<float>(j % kColumns);
        const auto row = static_cast<float>(j / kColumns);
        // With cells of 200 by 200 and a height of 620, the cell in column 2 of row 1 lands at x =
        // 160 * 2 + 40 = 360 and y = 600 - 160 = 440.
        cell->setPosition((size.width * kCellScale + 20.0f) * column + 40.0f,
                          (height - 20.0f) - (size.height * kCellScale + 20.0f) * row);
        cell->setSelect(false);
        cell->showSelect(true, true);
        cell->setVisible(true);
        ++j;
    }
    if (scrollView != nullptr) {
        // Resized before the offset is read, since the minimum offset depends on the container's
        // height; it brings the first row into view.
        scrollView->setContainerSize(platform::Size(scrollView->getContainerSize().width, height));
        scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
    }
    // Needed even though the ticks are gone: it clears the old totals and sets the colours and the
    // button for an empty selection.
    drawEtc();
}

// The ticks on the cells are the only record of the selection. Count, cost and flags are worked
// out from them anew, so call this after changing a tick.
void EquipmentTransMaterialPopup::drawEtc() {
    if (infoMaking == nullptr) return;
    selectCount = 0;
    for (CellItem* cell : cellList) {
        if (cell->getSelect() && eligible(cell->getInfoEquip(), *infoMaking)) ++selectCount;
    }
    needGold = 0;
    needItemCount = 0;
    // Has to follow the count and the zeroing above and precede the drawing below, which reads the
    // flags it sets.
    updateSelectCount();
    const platform::Color3B red(255, 0, 0);
    if (itemTotalLabel != nullptr) {
        itemTotalLabel->setString(ZubUtils::format("%d", needItemCount));
        itemTotalLabel->setColor(isEnoughItem ? platform::Color3B::WHITE : red);
    }
    if (makeCountLabel != nullptr) makeCountLabel->setString(ZubUtils::format(Language::Lang("common_2755").c_str(), selectCount));
    if (makeButton != nullptr) {
        makeButton->setPriceData(kEquipmentTransMaterialPopupGold, kEquipmentTransMaterialPopupGold, static_cast<int>(needGold));
        if (makeButton->label2 != nullptr) makeButton->label2->setColor(isEnoughGold ? platform::Color3B::WHITE : red);
        // With nothing ticked both needs are 0 and both flags come out true, so the button is
        // enabled; onClick_Making stops on its empty id list.
        makeButton->setEnabled(isEnoughGold && isEnoughItem);
    }
}

// Needs selectCount up to date. A price of 300 and 2 items per piece with 4 pieces ticked add 1200
// gold and 8 items.
void EquipmentTransMaterialPopup::updateSelectCount() {
    if (infoMaking == nullptr) return;
    const auto count = static_cast<std::uint32_t>(selectCount);
    needGold += static_cast<std::uint32_t>(infoMaking->getPrice()) * count;
    needItemCount += static_cast<std::uint32_t>(infoMaking->getMaterialCount(2)) * count;
    // Owning exactly the needed amount is enough, here as for the items.
    isEnoughGold = UserInfo::getInstance().getGoods(kEquipmentTransMaterialPopupGold) >= needGold;
    isEnoughItem = ownedItems() >= needItemCount;
}

// count is the size of the whole selection to test, not the increase, and must not be negative
// because it is converted to unsigned. With 7 items owned and 2 per piece, 3 passes (6) and 4
// fails (8), provided the gold suffices.
bool EquipmentTransMaterialPopup::checkSelectable(int count) const {
    if (infoMaking == nullptr) return false;
    const auto n = static_cast<std::uint32_t>(count);
    return ownedItems() >= n * static_cast<std::uint32_t>(infoMaking->getMaterialCount(2)) &&
           UserInfo::getInstance().getGoods(kEquipmentTransMaterialPopupGold) >= n * static_cast<std::uint32_t>(infoMaking->getPrice());
}

void EquipmentTransMaterialPopup::onClick_Cell(CellItem* cell) {
    if (cell == nullptr || cell->getInfoEquip() == nullptr) return;
    if (cell->getSelect()) {
        cell->setSelect(false);
    } else {
        // A piece that can't be paid for is ignored without a message, and nothing needs
        // redrawing. Unticking above has no such check.
        if (!checkSelectable(selectCount + 1)) return;
        cell->setSelect(true);
    }
    drawEtc();
}

// Drops the present selection, then ticks pieces in grid order for as long as items and gold last.
void EquipmentTransMaterialPopup::onClick_AutoSelect(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kEquipmentTransMaterialPopupButtonSound);
    std::uint32_t gold = UserInfo::getInstance().getGoods(kEquipmentTransMaterialPopupGold);
    // Signed and 64 bits wide, so that items - perItems can fall below zero in the test below
    // instead of wrapping.
    auto items = static_cast<std::int64_t>(ownedItems());
    for (CellItem* cell : cellList) cell->setSelect(false);
    if (infoMaking == nullptr) return;
    const int perItems = infoMaking->getMaterialCount(2);
    const auto perGold = static_cast<std::uint32_t>(infoMaking->getPrice());
    for (CellItem* cell : cellList) {
        // Gold is unsigned, so it is compared before it is subtracted. With 7 items at 2 each and
        // 1000 gold at 300 each, three pieces are ticked; 1 item and 100 gold remain and the
        // fourth stops the loop.
        if (items - perItems < 0 || gold < perGold) break;
        // Skipped before the subtraction, so a cell without an eligible piece costs nothing.
        if (!eligible(cell->getInfoEquip(), *infoMaking)) continue;
        cell->setSelect(true);
        items -= perItems;
        gold -= perGold;
    }
    drawEtc();
}

// Only collects and sends; totals and pieces on screen change when the reply arrives.
void EquipmentTransMaterialPopup::onClick_Making(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kEquipmentTransMaterialPopupButtonSound);
    if (infoMaking == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    std::vector<std::uint32_t> ids;
    for (CellItem* cell : cellList) {
        InfoEquip* piece = cell->getSelect() ? cell->getInfoEquip() : nullptr;
        // A piece may have left the player state since the grid was drawn. shownPieces still holds
        // it, so its id can be read, but it is sent only if the player state still knows that id.
        if (piece != nullptr && user.getEquip(piece->getUniqueId()) != nullptr) ids.push_back(piece->getUniqueId());
    }
    // Stops before the loading overlay goes up, since no reply would come to take it down. The
    // requested amount below is the recipe's count times the ids: 3 per piece with 4 pieces asks
    // for 12.
    if (ids.empty()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // The overlay covers the popup until the reply; the request holds it so the reply finds it.
    PacketManager::Crafting::createTransMaterial(
        infoMaking->getResultIdx(), infoMaking->getCount() * static_cast<int>(ids.size()), ids,
        [self = platform::RefPtr<EquipmentTransMaterialPopup>(this)](const char* reply) {
            // The overlay comes down before the reply is examined, so it also goes when applyMade
            // returns early. The failure callback does the same and leaves the selection as it
            // was.
            PopupManager::getInstance()->hideLoadingPopup(false);
            self->applyMade(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void EquipmentTransMaterialPopup::applyMade(const char* reply) {
    if (reply == nullptr) return;
    // GetRoot reads the buffer in place without copying, so reply has to stay valid while root is
    // used.
    const auto* root = flatbuffers::GetRoot<proto::proto_createUserItemReply>(reply);
    if (root->result() != kMadeResult) return;
    if (resultEffect != nullptr) {
        // Played without looping, which lets spineCompleteListener hide the effect at the end.
        resultEffect->setAnimation(1, "make_effect", false);
        resultEffect->setVisible(true);
    }
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_1370"));
    // Reads the player state again, so the spent pieces leave the grid only if that state was
    // updated before this call. It also drops the ticks, so the same pieces aren't offered for a
    // second request.
    drawInfo();
    // The crafting view shows the same stock and is refreshed too, if it exists.
    if (LayerMaking* crafting = LayerMaking::fromHud()) {
        if (LayerMakingTransMaterial* view = crafting->getTransMaterialView()) {
            view->drawList(true);
            view->drawStone();
        }
    }
    // The message put the product on the reward list; this popup shows none.
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
}

void EquipmentTransMaterialPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kEquipmentTransMaterialPopupButtonSound);
    hidePopup();
}

void EquipmentTransMaterialPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The animation names the sound: an event called "sound" with the value "a.mp3" plays
    // "sound/ui/a.mp3". Other events are ignored.
    if (event.name == "sound") SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue));
}

void EquipmentTransMaterialPopup::spineCompleteListener(platform::TrackEntry* entry) {
    // A looping track reports completion after every round, so only a track that doesn't loop
    // hides the effect.
    if (entry != nullptr && !entry->getLoop() && resultEffect != nullptr) resultEffect->setVisible(false);
}
