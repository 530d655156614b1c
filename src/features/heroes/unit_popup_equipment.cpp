/*
 * Runs the hero window's equipment tab: a scrolling grid of pieces the hero could put on, a
 * category filter that opens upwards from the bottom bar, and buttons that fill or empty all slots
 * at once. A redraw sorts the user's equipment by its worth for the hero's class, filters it and
 * deals it out to a pool of cells. The button that fills the slots leans on that order, so it
 * belongs after a redraw for the same hero. Both slot buttons change the hero first and then send
 * one save.
 */
#include <array>
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using platform::Vec2;

// The index is the category number, which is also the entry's tag and, from 1 on, the main type of
// a piece. Texts, entries and icons must therefore stay in the same order.
constexpr const char* kCategoryTexts[UnitPopup::kEquipCategories] = {
    "common_1329", "common_670", "common_705", "common_698", "common_1285", "common_852", "common_638"};
constexpr const char* kEntryImage = "res/ui/common/common_toggle_list_1_select.png";
// The grid's measures belong together: columns have their positions at 90, 226, 362, 498 and 634,
// and rows are 156 apart.
constexpr int kColumns = 5;
constexpr float kCellScale = 0.75f;
constexpr float kColumnWidth = 136.0f;
constexpr float kRowHeight = 156.0f;
constexpr float kFirstColumnX = 90.0f;
// Distance from the top of the content down to the positions of the first row's cells.
constexpr float kCellDrop = 68.0f;
const platform::Color3B kToggleTextColor(208, 216, 230);

// A piece the list offers the hero: free, out of storage and of a kind its class may wear.
bool offeredTo(const InfoEquip& piece, int heroClass) {
    return piece.getWearer() <= 0 && !piece.getStorage() && GameManager::IsEquipClassEnable(piece.getSubType(), heroClass);
}

ZubNode::ZubLabel* toggleLabel(const std::string& text) { return hero_window::label(text, 20, kToggleTextColor); }

}  // namespace

// Category 0 lets each piece through; any other number must equal the piece's main type. A null
// piece never fits.
bool UnitPopup::isEquipSort(const InfoEquip* equip) const {
    if (equip == nullptr) return false;
    return equipCategory == 0 || equipCategory == equip->getMainType();
}

// Builds the tab once: list, bottom bar, then the filter with its panel. The texts and places that
// depend on the chosen category are set in redrawEquipmentTab.
void UnitPopup::initEquipmentTab() {
    platform::Node* page = tabPages[TAB_EQUIPMENT];
    const platform::Size size = page->getContentSize();

    // The view ends above the bar: it is 100 shorter than the page and starts at 86, where the
    // bar, 100 high from -13, reaches 87.
    equipScrollView = platform::ScrollView::create(platform::Size(size.width, size.height - 100));
    equipScrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    equipScrollView->setPosition(0.0f, 86.0f);
    equipScrollView->setDelegate(this);
    page->addChild(equipScrollView);

    platform::Scale9Sprite* bar = hero_window::scale9("res/ui/common/popup/common_popup_bottom_1.png");
    bar->setName("BG");
    bar->setContentSize(platform::Size(size.width - 22, 100));
    bar->setAnchorPoint(Vec2(0.5f, 0.0f));
    bar->setPosition(size.width / 2, -13.0f);
    page->addChild(bar, 1);
    const platform::Size barSize = bar->getContentSize();

    equipAutoButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(160, 70),
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentAuto(sender); });
    equipReleaseButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(160, 70),
                                            [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentAutoRelease(sender); });
    // The buttons are placed from the right edge leftwards. On a bar 700 wide with buttons of 160,
    // their right edges fall at 670 and 495; a button that could not be made takes no room.
    float right = barSize.width - 30;
    for (TextButton* button : {equipAutoButton, equipReleaseButton}) {
        if (button == nullptr) continue;
        button->setText(Language::Lang(button == equipAutoButton ? "common_1228" : "common_1292"), 22);
        if (button->label != nullptr) button->label->setMaxScaleWidth(145);
        button->setAnchorPoint(Vec2(1.0f, 0.5f));
        button->setPosition(right, barSize.height / 2 - 5);
        bar->addChild(button);
        right -= button->getContentSize().width + 15;
    }
    if (equipAutoButton != nullptr) equipAutoButton->setName("autoButton");

    // The first cell of the pool is made ahead and hidden; the redraw takes it for the first piece
    // and makes further cells as needed.
    if (CellItem* first = CellItem::create(CellItem::CELLITEM_OWNED, equipScrollView,
                                           [this](CellItem* cell) { onClick_EquipmentCell(cell); })) {
        first->setVisible(false);
        first->setScale(kCellScale);
        equipScrollView->getContainer()->addChild(first);
        equipCells.pushBack(first);
    }

    categoryButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_toggle_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentCategory(sender); });
    categoryButton->setAnchorPoint(Vec2(0.0f, 0.5f));
    categoryButton->setPosition(30.0f, barSize.height / 2);
    bar->addChild(categoryButton, 1);
    const platform::Size toggle = categoryButton->getContentSize();
    categoryLabel = toggleLabel("");
    categoryLabel->enableOutline(platform::Color4B::BLACK, 1);
    categoryLabel->setPosition(toggle.width * 0.5f, toggle.height * 0.55f);
    categoryButton->addChild(categoryLabel);
    // Starts with the icon of category 0, which the redraw replaces by that of the chosen
    // category.
    categoryIcon = hero_window::sprite(GameManager::GetEquipTypeToggleIconPath(0));
    categoryIcon->setScale(0.9f);
    categoryIcon->setPosition(toggle.width * 0.15f, toggle.height * 0.5f);
    categoryButton->addChild(categoryIcon);

    categoryList = hero_window::scale9("res/ui/common/common_toggle_list_1.png");
    // Only the single unit at this spot is stretched, so the panel can grow by 400 below without
    // distorting its corners.
    categoryList->setCapInsets(platform::Rect(141, 72, 1, 1));
    const platform::Size listImage = categoryList->getContentSize();
    categoryList->setContentSize(platform::Size(listImage.width, listImage.height + 400));
    categoryList->setAnchorPoint(Vec2(0.0f, 0.0f));
    // With its lower left corner as anchor, the panel opens upwards, 10 above the toggle button.
    categoryList->setPosition(categoryButton->getPositionX(), categoryButton->getPositionY() + toggle.height / 2 + 10);
    categoryList->setVisible(false);
    bar->addChild(categoryList, 2);
    const platform::Size list = categoryList->getContentSize();
    // The visible highlight behind the chosen entry; the redraw moves it to that entry's position.
    categoryMarker = hero_window::sprite(kEntryImage);
    categoryList->addChild(categoryMarker, 1);

    // Behind the entries: a touch anywhere else on the window closes the panel.
    const platform::Size window = popupBg != nullptr ? popupBg->getContentSize() : size;
    // As a child of the panel it is shown and hidden together with it. It lies at order 0, under
    // the marker at 1 and the entries at 2, so the entries get their touches first.
    categoryCloser = ZubNode::ZubSpriteButton::createScale9Sprite(
        kEntryImage, [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentCategoryClose(sender); });
    // Three times the window's width, so it reaches past both sides even though it is centred on
    // the narrow panel.
    categoryCloser->setTextureSize(platform::Size(3 * window.width, window.height - 70));
    categoryCloser->setOpacity(0);
    categoryCloser->setAnchorPoint(Vec2(0.5f, 1.0f));
    categoryCloser->setPosition(list.width / 2, window.height - 70);
    categoryList->addChild(categoryCloser, 0);

    const float entryHeight = categoryMarker->getContentSize().height;
    for (int i = 0; i < kEquipCategories; ++i) {
        ZubNode::ZubSpriteButton* entry = ZubNode::ZubSpriteButton::createSprite(
            kEntryImage, [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentCategoryEntry(sender); });
        // The entry's own picture is invisible and serves as a touch area. Opacity must not
        // cascade, or the label and icon added to it would vanish as well.
        entry->setOpacity(0);
        entry->setCascadeOpacityEnabled(false);
        // Entries go down from the top: entry 0 lies 59 below the panel's upper edge, entry 2 two
        // entry heights further down.
        entry->setPosition(list.width / 2, list.height - 59 - static_cast<float>(i) * entryHeight);
        // The tag carries the category to onClick_EquipmentCategoryEntry, which all entries share.
        entry->setTag(i);
        entry->setName("EQUIP");
        categoryList->addChild(entry, 2);
        categoryEntries[i] = entry;
        const platform::Size box = entry->getContentSize();
        ZubNode::ZubLabel* label = toggleLabel(Language::Lang(kCategoryTexts[i]));
        label->setAnchorPoint(Vec2(0.0f, 0.5f));
        label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        label->setPosition(box.width * 0.35f, box.height * 0.55f);
        entry->addChild(label);
        categoryEntryLabels[i] = label;
        platform::Sprite* icon = hero_window::sprite(GameManager::GetEquipTypeToggleIconPath(i));
        icon->setPosition(box.width * 0.15f, box.height * 0.5f);
        entry->addChild(icon);
        categoryEntryIcons[i] = icon;
    }
}

// Does nothing unless this tab is open with a hero, so callers may use it after any change. It
// also puts the list back to its top.
void UnitPopup::redrawEquipmentTab() {
    if (currentTab != TAB_EQUIPMENT || currentHero == nullptr || equipScrollView == nullptr) return;
    const int heroClass = currentHero->getClassType();
    UserInfo& user = UserInfo::getInstance();
    // Sorts the user's own list in place, for this hero's class. The order stays after the redraw,
    // and onClick_EquipmentAuto depends on it.
    user.sortEquipByPoint(heroClass);
    // Cells left over from a longer list must not stay visible; those needed again are shown
    // below.
    for (CellItem* cell : equipCells) cell->setVisible(false);

    // Counts the cells in use, and is also the index of the next cell to fill.
    std::size_t taken = 0;
    for (InfoEquip* piece : user.getEquip()) {
        if (!offeredTo(*piece, heroClass) || !isEquipSort(piece)) continue;
        const InfoEquip* worn = currentHero->getEquipment(piece->getMainType());
        const float offered = piece->getPoint(heroClass);
        const float wearing = worn != nullptr ? worn->getPoint(heroClass) : 0.0f;
        // The mark compares with the piece worn in the same slot: 1 for an empty slot or a better
        // piece, -1 for a worse one, 0 for equal worth. Worn 120 against offered 150 gives 1, the
        // reverse -1.
        const int mark = worn == nullptr || wearing < offered ? 1 : (wearing > offered ? -1 : 0);
        CellItem* cell = taken < equipCells.size() ? equipCells.at(taken) : nullptr;
        if (cell == nullptr) {
            cell = CellItem::create(CellItem::CELLITEM_OWNED, equipScrollView,
                                    [this](CellItem* pressed) { onClick_EquipmentCell(pressed); });
            // The piece is left out and the count stays, so the filled cells remain an unbroken
            // run from the start of the pool.
            if (cell == nullptr) continue;
            cell->setCascadeColorEnabled(true);
            cell->setScale(kCellScale);
            equipScrollView->getContainer()->addChild(cell);
            equipCells.pushBack(cell);
        }
        cell->setInfo(piece);
        cell->setVisible(true);
        cell->setUpdownIcon(mark);
        // A locked piece stays in the list and can be pressed, but its cell is covered.
        cell->showBlind(piece->getLock());
        ++taken;
    }

    const platform::Size view = equipScrollView->getViewSize();
    // Rounds up to full rows: 5 pieces need 1 row, 6 need 2. An empty list still gets one row, so
    // the content keeps a height.
    const int rows = taken == 0 ? 1 : static_cast<int>((taken - 1) / kColumns) + 1;
    const float height = static_cast<float>(rows) * kRowHeight;
    // The height must be known before the cells are placed, as y runs upwards and rows are counted
    // from the top. With 2 rows the height is 312, and the cell at index 7 lies in column 2 of row
    // 1, at 362 and 88.
    equipScrollView->setContainerSize(platform::Size(view.width, height));
    for (std::size_t i = 0; i < taken; ++i) {
        equipCells.at(i)->setPosition(static_cast<float>(i % kColumns) * kColumnWidth + kFirstColumnX,
                                      height - kCellDrop - static_cast<float>(i / kColumns) * kRowHeight);
    }
    // Brings the top of the content to the top of the view. A view of 600 with content of 936
    // gives -336; content of 156 gives 444, which lifts the short list up.
    equipScrollView->setContentOffset(Vec2(0.0f, view.height - height));

    // The toggle copies its text from the chosen entry, so both read the same. Only the new entry
    // is coloured here; the earlier one loses its colour in the entry's click handler.
    const int shown = equipCategory;
    if (categoryLabel != nullptr && categoryEntryLabels[shown] != nullptr) {
        categoryLabel->setString(categoryEntryLabels[shown]->getString());
        categoryEntryLabels[shown]->setColor(hero_window::kHighlightColor);
    }
    if (categoryIcon != nullptr) categoryIcon->setTexture(GameManager::GetEquipTypeToggleIconPath(shown));
    if (categoryMarker != nullptr && categoryEntries[shown] != nullptr)
        categoryMarker->setPosition(categoryEntries[shown]->getPosition());
}

void UnitPopup::onClick_EquipmentCategory(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (categoryList != nullptr) categoryList->setVisible(!categoryList->isVisible());
}

void UnitPopup::onClick_EquipmentCategoryClose(ZubNode::ZubButtonItem*) {
    if (categoryList != nullptr) categoryList->setVisible(false);
}

// The usual path of a filter change: read the tag, store the category, close the panel, redraw.
// Pressing the current category just closes the panel and keeps the scroll position.
void UnitPopup::onClick_EquipmentCategoryEntry(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    hero_window::playButtonSound();
    const int chosen = sender->getTag();
    if (chosen < 0 || chosen >= kEquipCategories) return;
    if (chosen == equipCategory) {
        categoryList->setVisible(false);
        return;
    }
    // Must come before the category is overwritten, as the index still has to name the old entry.
    if (categoryEntryLabels[equipCategory] != nullptr) categoryEntryLabels[equipCategory]->setColor(hero_window::kNormalColor);
    equipCategory = chosen;
    categoryList->setVisible(false);
    redrawEquipmentTab();
}

// Opens the shared equipment popup for the piece in the cell, with the current hero and team so
// that it can be put on there.
void UnitPopup::onClick_EquipmentCell(CellItem* cell) {
    hero_window::playButtonSound();
    if (cell == nullptr) return;
    if (EquipPopup* popup = EquipPopup::shared())
        popup->showPopup(cell->getInfoEquip(), currentHero, EquipPopup::VIEW_FULL, currentTeamType);
    cell->drawInfo(0);
}

// Puts on the best free piece in each slot where it beats the worn one. A hero of level below 1 is
// refused.
void UnitPopup::onClick_EquipmentAuto(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr || currentHero->getLevel() < 1) return;
    const int heroClass = currentHero->getClassType();
    // Slots count from 1 and share their numbers with the main types, so a slot looks only at
    // pieces of its own type. The chosen filter plays no part.
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
        // Only the slot's first free piece in the list's present order is weighed: the tab's
        // redraw sorted the list best first for this hero's class.
        InfoEquip* first = nullptr;
        for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
            if (piece->getMainType() == slot && offeredTo(*piece, heroClass)) {
                first = piece;
                break;
            }
        }
        const InfoEquip* worn = currentHero->getEquipment(slot);
        // The new piece must be strictly better: at 150 against 150 the worn one stays. An empty
        // slot takes whatever was found, and a slot without a free piece is left alone.
        if (first != nullptr && (worn == nullptr || first->getPoint(heroClass) > worn->getPoint(heroClass)))
            currentHero->setEquipment(slot, first);
    }
    // One save covers all slots; it is sent even if none of them changed.
    saveEquipment();
}

void UnitPopup::onClick_EquipmentAutoRelease(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    // A null piece empties the slot; the single save follows once all slots are cleared.
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) currentHero->setEquipment(slot, nullptr);
    saveEquipment();
}

// Called after the slots are set on the hero. The team type is passed on by its number, so its
// values have to agree with those of the slot type.
void UnitPopup::saveEquipment() {
    // The hero keeps the change even when the save is refused: the message toasts the code and
    // redraws this tab, and raises and lowers its own cover.
    PacketManager::TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(currentTeamType), {});
}
