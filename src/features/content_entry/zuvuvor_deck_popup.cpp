/*
 * Edits the five-slot team of the creature dungeon and starts a free or a gem entry. initUI builds
 * the widgets and a pool of list cells; each showing then passes through showPopupEnded to
 * redrawUI, which sizes the list, fills the cells from UserInfo and picks the start button. A tap
 * on a cell sends a slot change and redraws from UserInfo. Two things on screen also serve as
 * state: a cell's taken flag, and the visibility of priceButton, which marks the entry as paid.
 * initUI has to come first, because the redraw uses its widgets without null checks.
 */
#include "features/content_entry/zuvuvor_deck_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/unit_popup.h"
#include "features/team_editing/deck_cell_marks.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/list_scroll.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kZuvuvorDeckPopupScreen = "creature dungeon team popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
// Passed both to getEquipZuvuvor, to find the team's creature, and to the hero window, so the two
// work on the same slot type.
constexpr int kZuvuvorDungeonSlotType = 28;
// Index for UserInfo::getGoods when startBattle compares the balance with the price.
constexpr int kGems = 2;
constexpr float kPanelWidth = 700.0f;
constexpr float kPanelHeight = 144.0f;
constexpr float kListHeight = 618.0f;
// Replaces kListHeight as the view height at the end of the list's setup, and so is also the least
// container height setEtc allows.
constexpr float kListViewHeight = 698.0f;
// The slot row and the list share this first column x, which keeps their five columns in line.
constexpr float kCellStartX = 86.0f;
constexpr float kSlotRowY = 1050.0f;
// Above the slot cells, which are added at z 1, so the count is not covered by them.
constexpr int kSlotCountZ = 11;
const platform::Size kStartSize(260.0f, 114.0f);
const platform::Size kInfoSize(144.0f, 114.0f);

// `body` is a language key, not finished text. Only yes has a callback; the other button gets
// null, so declining starts nothing.
void zuvuvorAlert(const char* body, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(body), std::move(yes), nullptr);
}

// The start buttons of the bottom panel sit on one line; the label a little above the middle.
void placeButton(ZubNode::ZubButtonItem* button, float x, const platform::Size& size) {
    if (button == nullptr) return;
    button->setPosition(x, kPanelHeight * 0.47f);
    button->setTextureSize(size);
    if (button->label != nullptr) button->label->setPositionY(size.height * 0.53f);
}

// Gives back the one reference taken by retain when each cell was made. Null cells are never
// stored, so there is no check, and the clear keeps released pointers out of the vector.
void dropCells(std::vector<CellUnit*>& cells) {
    for (CellUnit* cell : cells) cell->release();
    cells.clear();
}

}  // namespace

ZuvuvorDeckPopup* ZuvuvorDeckPopup::create() { return initSharedPopup(new ZuvuvorDeckPopup); }

ZuvuvorDeckPopup::~ZuvuvorDeckPopup() {
    // The list calls back into this popup as its delegate, so the link is cut before the popup is
    // gone. listView stays null if initUI never ran.
    if (listView != nullptr) listView->setDelegate(nullptr);
    dropCells(slotCells);
    dropCells(listCells);
}

int ZuvuvorDeckPopup::freeEntryLimit() {
    return GameManager::GetSettingInt(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT);
}

// Not clamped: with a limit of 3 and 1 used it gives 2, but a limit below the used count gives a
// negative number. Callers should test for less than 1, as setEnterButtons does, not for equal to
// 0.
int ZuvuvorDeckPopup::freeEntriesLeft() { return freeEntryLimit() - UserInfo::getInstance().getZuvuvorDungeonFreeUsed(); }

// The price grows in a straight line with the paid entries already used: a base of 50 and an
// increment of 10 give 50 for the first, 60 for the second and 80 after three. Both the button
// text and the gem check call this, so they agree.
int ZuvuvorDeckPopup::paidPrice() {
    const float base = GameManager::GetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_GEM);
    const float increment = GameManager::GetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_INCREMENT);
    // Table values: a price past int's range stays at its end rather than overflow the cast.
    return truncatedInt(base + increment * static_cast<float>(UserInfo::getInstance().getZuvuvorDungeonPaidUsed()));
}

void ZuvuvorDeckPopup::initUI() {
    popupSize = platform::Size(724.0f, 1330.0f);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", popupSize, kZuvuvorDeckPopupScreen);
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    const platform::Size frame = background->getContentSize();

    titleLabel = ui_nodes::label(Language::Lang("common_555"), kFont, 32.0f, platform::Color3B(63, 52, 41));
    titleLabel->setPosition(frame.width / 2.0f, frame.height - 40.0f);
    background->addChild(titleLabel);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             SoundManager::SoundEffectStart(system_popup::kButtonSound);
                                                             hidePopup();
                                                         });
    if (closeButton != nullptr) {
        closeButton->setName("closeButton");
        closeButton->setPosition(frame.width - 40.0f, frame.height - 40.0f);
        background->addChild(closeButton);
    }

    partyBackground = ui_nodes::panel("res/ui/team/team_party_bg.png", platform::Size(700.0f, 300.0f), kZuvuvorDeckPopupScreen);
    partyBackground->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    partyBackground->setPosition(frame.width / 2.0f, 876.0f);
    background->addChild(partyBackground);
    partyBottom = ui_nodes::panel("res/ui/team/team_party_bottom.png", kZuvuvorDeckPopupScreen);
    partyBottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    partyBottom->setPosition(frame.width / 2.0f, 870.0f);
    partyBottom->setScaleX(0.7f);
    background->addChild(partyBottom);

    slotCountLabel = ui_nodes::label("", kFont, 20.0f, platform::Color3B(247, 245, 235));
    slotCountLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    slotCountLabel->enableOutline(platform::Color4B::BLACK, 1);
    slotCountLabel->setPosition(34.0f, 896.0f);
    background->addChild(slotCountLabel, kSlotCountZ);

    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                  platform::Size(kPanelWidth, kPanelHeight), kZuvuvorDeckPopupScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(frame.width / 2.0f, 30.0f);
    background->addChild(bottomPanel, 1);
    const platform::Vec2 middle(kPanelWidth / 2.0f, kPanelHeight * 0.47f);

    // Both start buttons share this handler, which is not told which one was tapped; the paid case
    // is read later from priceButton's visibility.
    auto start = [this](ZubNode::ZubButtonItem* sender) { onClick_Start(sender); };
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kStartSize, start);
    if (priceButton != nullptr) {
        priceButton->setName("priceButton");
        priceButton->setPosition(middle);
        priceButton->setTitleText(Language::Lang("common_1091"), 26.0f);
        // Holds only until setEnterButtons writes the result of paidPrice.
        priceButton->setPriceText("50", 0.0f);
        priceButton->setPriceIcon(E_GOODS::GEM);
        bottomPanel->addChild(priceButton);
    }
    freeButton = TextButton::create(TextButton::TYPE_GREEN, kStartSize, start);
    if (freeButton != nullptr) {
        freeButton->setName("freeButton");
        freeButton->setPosition(middle);
        freeButton->setText(Language::Lang("common_677"), 0.0f);
        if (freeButton->label != nullptr) freeButton->label->setMaxScaleWidth(245.0f);
        bottomPanel->addChild(freeButton);
    }
    infoButton = TextButton::create(TextButton::TYPE_PURPLE, kInfoSize, [this](ZubNode::ZubButtonItem* sender) {
        SoundManager::SoundEffectStart(system_popup::kButtonSound);
        onClick_Info(sender);
    });
    if (infoButton != nullptr) {
        infoButton->setName("infoButton");
        infoButton->setText(Language::Lang("common_829"), 26.0f);
        infoButton->setPosition(kPanelWidth * 0.135f, kPanelHeight * 0.47f);
        bottomPanel->addChild(infoButton);
    }
    // Leaving info mode on a reopening is no tap and sounds nothing.
    infoCloseButton = TextButton::create(TextButton::TYPE_GREEN, kStartSize, [this](ZubNode::ZubButtonItem* sender) {
        SoundManager::SoundEffectStart(system_popup::kButtonSound);
        onClick_InfoClose(sender);
    });
    // It takes the start button's place in the middle and starts hidden; its visibility is what
    // isInfoMode reports.
    if (infoCloseButton != nullptr) {
        infoCloseButton->setName("infoCloseButton");
        infoCloseButton->setText(Language::Lang("common_1507"), 32.0f);
        infoCloseButton->setPosition(middle);
        infoCloseButton->setVisible(false);
        bottomPanel->addChild(infoCloseButton);
    }

    listView = platform::ScrollView::create(platform::Size(frame.width, kListHeight));
    // The panel stands at y 30 and is 144 high, so the list begins at 174, directly on top of it.
    listView->setPosition(0.0f, bottomPanel->getPositionY() + kPanelHeight);
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setDelegate(this);
    background->addChild(listView);
    listView->setViewSize(platform::Size(frame.width, kListViewHeight));
    // The pool gets one cell for each record the player holds at this moment. drawMonPark stops at
    // the end of the pool, so a record added later has no cell to appear in.
    const std::size_t count = UserInfo::getInstance().getZuvuvor().size();
    for (std::size_t i = 0; i < count; ++i) {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_POPUP, nullptr, listView,
                                          [this](CellUnit* tapped) { onClick_UnitListSelect(tapped); });
        if (cell == nullptr) continue;
        // `listCells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        listView->addChild(cell);
        listCells.push_back(cell);
    }

    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/common/common_tap_on.png", kZuvuvorDeckPopupScreen);
    header->setContentSize(platform::Size(frame.width - 20.0f, header->getContentSize().height));
    header->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    // The cast drops any fraction to keep the bar on a whole coordinate: 1330 - 84 gives 1246.
    header->setPosition(10.0f, static_cast<float>(static_cast<int>(popupSize.height - 84.0f)));
    background->addChild(header);
    ZubNode::ZubLabel* headerText = ui_nodes::label(Language::Lang("common_2286"), kFont, 20.0f, platform::Color3B::WHITE);
    headerText->setPosition(header->getContentSize().width / 2.0f, header->getContentSize().height / 2.0f);
    header->addChild(headerText);

    scheduleUpdate();
}

void ZuvuvorDeckPopup::showPopup(int /*slotType*/) {
    PopupBase::showPopup();
    // Without a background the widgets were not built, and showPopupEnded would use null pointers.
    if (background == nullptr) return;
    PopupManager::getInstance()->hideLoadingPopup(false);
    PopupBase::showPopup();
    showPopupEnded();
}

void ZuvuvorDeckPopup::showPopupEnded() {
    // Info mode is left before the buttons are drawn: the start button it hid may no longer be the
    // one the entries left call for.
    if (isInfoMode()) onClick_InfoClose(nullptr);
    // A full redraw, since the team, the records and the entries left may have changed since the
    // last showing.
    redrawUI(true);
    listView->setContentOffset(listView->getMinContainerOffset(), false);
}

// Makes only the slots still missing, so it can run on every redraw. If a cell cannot be created
// it stops there, and the next redraw goes on from that slot.
void ZuvuvorDeckPopup::createSlotCells() {
    while (slotCells.size() < kSlots) {
        const int slot = static_cast<int>(slotCells.size());
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_DECK_POPUP, nullptr, nullptr,
                                          [this](CellUnit* tapped) { onClick_UnitEquipSelect(tapped); });
        if (cell == nullptr) return;
        // `slotCells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        // The tag is the slot's index from 0; onClick_UnitEquipSelect reads it to know which slot
        // to empty.
        cell->setTag(slot);
        cell->setPosition(cell->getContentSize().width * static_cast<float>(slot % kSlots) + kCellStartX, kSlotRowY);
        background->addChild(cell, 1);
        slotCells.push_back(cell);
    }
}

// With `all` false only the marks and the entry buttons are refreshed, and the cells keep their
// contents. setEtc has to come before drawMonPark, which places the rows down from the container
// height set there.
void ZuvuvorDeckPopup::redrawUI(bool all) {
    clearDeckCellMarks(slotCells, listCells);
    createSlotCells();
    if (all) {
        setEtc();
        drawMonPark();
    }
    setEnterButtons();
}

int ZuvuvorDeckPopup::getDeckCurCount() const {
    const UserInfo& user = UserInfo::getInstance();
    int filled = 0;
    // Counts the slots for which the player state returns a record, whatever the cells currently
    // show.
    for (int slot = 0; slot < kSlots; ++slot)
        if (user.getEquipZuvuvorDungeon(slot) != nullptr) ++filled;
    return filled;
}

// Counts the entries of the character tables, not the player's own records; setEtc takes the
// number of list rows from it.
int ZuvuvorDeckPopup::getAllMyUnitCount() const {
    return static_cast<int>(GameManager::getInstance().characters().GetZuvuvorInfo().size());
}

void ZuvuvorDeckPopup::drawSlotCount() {
    slotCountLabel->setString(ZubUtils::format(Language::Lang("common_553").c_str(), getDeckCurCount(), kSlots));
}

void ZuvuvorDeckPopup::setEtc() {
    drawSlotCount();
    const float cellHeight = listCells.empty() ? 0.0f : listCells.front()->getContentSize().height;
    const int records = getAllMyUnitCount();
    // Rounds up to full rows of five: 10 records give 2 rows and 11 give 3. Zero is handled apart
    // and still gives one row.
    const int rows = records > 0 ? (records - 1) / kSlots + 1 : 1;
    float height = static_cast<float>(static_cast<int>(cellHeight * static_cast<float>(rows)));
    // A short list is stretched to the view: 3 rows of 140 make 420, which is raised to 698. Eight
    // such rows make 1120 and stay as they are.
    height = std::max(height, listView->getViewSize().height);
    listView->setContainerSize(platform::Size(listView->getContainerSize().width, height));
    listView->setContentOffset(listView->getMinContainerOffset(), false);
    // Ends motion left over from an earlier scroll, which could otherwise carry the list away from
    // the offset just set.
    listView->stopAllActions();
    listView->unscheduleAllCallbacks();
}

std::vector<InfoMonster*> ZuvuvorDeckPopup::sortedZuvuvors() {
    std::vector<InfoMonster*> order;
    // Null records are dropped here, so the comparison below and the callers can use every pointer
    // unchecked.
    for (InfoMonster* record : UserInfo::getInstance().getZuvuvor())
        if (record != nullptr) order.push_back(record);
    // Higher rarity comes first, and the lower id wins a tie: rarity 5 id 12, rarity 5 id 3 and
    // rarity 6 id 20 come out as 20, 3, 12.
    std::stable_sort(order.begin(), order.end(), [](const InfoMonster* a, const InfoMonster* b) {
        if (a->getRarity() != b->getRarity()) return a->getRarity() > b->getRarity();
        return a->getIdx() < b->getIdx();
    });
    return order;
}

std::vector<InfoMonster*> ZuvuvorDeckPopup::getZuvuvorList() const {
    std::vector<InfoMonster*> order = sortedZuvuvors();
    if (InfoMonster* team = UserInfo::getInstance().getEquipZuvuvor(kZuvuvorDungeonSlotType)) {
        // The match is by id, not by pointer, so a different record object of the same creature is
        // found too.
        const auto found = std::find_if(order.begin(), order.end(),
                                        [team](const InfoMonster* record) { return record->getIdx() == team->getIdx(); });
        // Moves one entry to the front and keeps the order of the rest: A B C D with C in the team
        // becomes C A B D. If the creature is not among the records, the order stays as sorted.
        if (found != order.end()) std::rotate(order.begin(), found, found + 1);
    }
    // Each one handed back carries a reference its caller releases; not a request hold.
    for (InfoMonster* record : order) record->retain();
    return order;
}

// Fills the slots and the list from UserInfo without touching the scroll position or the entry
// buttons, so a tap does not make the list jump.
void ZuvuvorDeckPopup::drawMonPark() {
    const UserInfo& user = UserInfo::getInstance();
    for (std::size_t slot = 0; slot < slotCells.size(); ++slot) {
        CellUnit* cell = slotCells[slot];
        cell->setInfo(user.getEquipZuvuvorDungeon(static_cast<int>(slot)));
        cell->clearZuvuvorCost();
        cell->setIsPet(false);
        cell->setVisible(true);
        cell->redraw(false);
    }
    // Every tap redraws from here, so the count follows the slots it fills and empties.
    drawSlotCount();
    // Every list cell is emptied and hidden first, so cells beyond the last record do not keep an
    // old creature.
    for (CellUnit* cell : listCells) {
        cell->setInfo(nullptr);
        cell->setVisible(false);
        cell->clearZuvuvorCost();
    }
    if (listCells.empty()) return;
    const platform::Size cellSize = listCells.front()->getContentSize();
    // The y of the first row, half a cell below the container's top edge; later rows go down from
    // it.
    const float top = static_cast<float>(static_cast<int>(listView->getContainerSize().height - cellSize.height * 0.5f));
    const std::vector<InfoMonster*> order = sortedZuvuvors();
    for (std::size_t i = 0; i < order.size() && i < listCells.size(); ++i) {
        CellUnit* cell = listCells[i];
        cell->setInfo(order[i]);
        cell->setVisible(true);
        cell->setIsPet(false);
        // Five to a row: index 7 lands in column 2 of row 1, both counted from 0, one cell height
        // below the first row.
        cell->setPosition(cellSize.width * static_cast<float>(i % kSlots) + kCellStartX,
                          top - cellSize.height * static_cast<float>(i / kSlots));
        // isEquip reads the record from the cell, so setInfo must come before this. A creature
        // already in the team is drawn taken, and the tap handler then refuses to add it again.
        cell->redraw(isEquip(cell));
    }
}

bool ZuvuvorDeckPopup::isEquip(const CellUnit* cell) const {
    const InfoCharacter* record = cell != nullptr ? cell->getInfo() : nullptr;
    if (record == nullptr) return false;
    const UserInfo& user = UserInfo::getInstance();
    for (int slot = 0; slot < kSlots; ++slot)
        if (user.getZuvuvorDungeonSlot(slot) == record->getIdx()) return true;
    return false;
}

// Picks one of the two start buttons by the free entries left. The visibility set here is more
// than looks: onClick_Start and startBattle take a visible priceButton to mean a paid entry.
void ZuvuvorDeckPopup::setEnterButtons() {
    priceButton->setTitleText(Language::Lang("common_1091"), 26.0f);
    priceButton->setPriceIcon(E_GOODS::GEM);
    priceButton->setEnabled(true);
    priceButton->setVisible(false);
    freeButton->setEnabled(true);
    placeButton(freeButton, kPanelWidth * 0.5f, kStartSize);
    placeButton(infoButton, kPanelWidth * 0.135f, kInfoSize);
    placeButton(infoCloseButton, kPanelWidth * 0.5f, kStartSize);
    titleLabel->setString(Language::Lang("common_3245"));
    const int left = freeEntriesLeft();
    // Below 1 also covers a negative count, when more entries were used than the limit now allows.
    if (left < 1) {
        freeButton->setVisible(false);
        priceButton->setVisible(true);
        priceButton->setPriceText(ZubUtils::toString(paidPrice()), 0.0f);
        return;
    }
    freeButton->setVisible(true);
    freeButton->setText(ZubUtils::format(Language::Lang("common_676").c_str(), left, freeEntryLimit()), 0.0f);
}

bool ZuvuvorDeckPopup::isInfoMode() const { return infoCloseButton != nullptr && infoCloseButton->isVisible(); }

void ZuvuvorDeckPopup::openHeroWindow(CellUnit* cell) {
    // The cast gives null both for a cell without a record and for a record of another type, and
    // either ends in the warning.
    auto* record = dynamic_cast<InfoMonster*>(cell->getInfo());
    UnitPopup* window = UnitPopup::getInstance();
    if (record == nullptr || window == nullptr) {
        platform::Log::warning("creature dungeon team: no hero window for the tapped creature");
        return;
    }
    std::vector<InfoMonster*> order = getZuvuvorList();
    window->showPopup(record, kZuvuvorDungeonSlotType, false, order);
    // Gives back the references getZuvuvorList took; leaving this out would leak one per record at
    // each opening.
    releaseRecords(order);
}

// Does one of two things: with the info icon showing, the tap opens the hero window; otherwise it
// puts the creature into the first empty slot. The cell's own icon decides, not isInfoMode.
void ZuvuvorDeckPopup::onClick_UnitListSelect(CellUnit* cell) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (cell == nullptr) return;
    if (cell->isInfoIconVisible()) {
        if (!cell->isTaken()) openHeroWindow(cell);
        return;
    }
    const InfoCharacter* record = cell->getInfo();
    // Creatures already in the team, cells without a record and creatures of level 0 or below
    // cannot be added.
    if (cell->isTaken() || record == nullptr || record->getLevel() <= 0) return;
    // On a slot cell the taken flag stands for an empty slot, the reverse of what the name
    // suggests. With slots 0 and 1 filled this finds index 2; with all five filled the tap changes
    // nothing.
    const auto empty = std::find_if(slotCells.begin(), slotCells.end(), [](const CellUnit* slot) { return slot->isTaken(); });
    if (empty == slotCells.end()) return;
    PacketManager::ZuvuvorTribe::updateZuvuvorDungeonSlot(static_cast<int>(empty - slotCells.begin()), record->getIdx(),
                                                          nullptr);
    // No reply callback is passed, so this draws whatever slots UserInfo holds right after the
    // call.
    drawMonPark();
}

void ZuvuvorDeckPopup::onClick_UnitEquipSelect(CellUnit* cell) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (cell == nullptr) return;
    if (isInfoMode()) {
        if (!cell->isTaken()) openHeroWindow(cell);
        return;
    }
    // Creature id 0 empties the slot. The other slots keep their places, so a gap can remain in
    // the middle, and the next creature added goes there.
    PacketManager::ZuvuvorTribe::updateZuvuvorDungeonSlot(cell->getTag(), 0, nullptr);
    drawMonPark();
}

// Remembers which start button was showing, so that onClick_InfoClose can bring back the same one,
// and puts the close button in its place.
void ZuvuvorDeckPopup::onClick_Info(ZubNode::ZubButtonItem* /*sender*/) {
    if (priceButton->isVisible())
        hiddenStartButton = priceButton;
    else if (freeButton->isVisible())
        hiddenStartButton = freeButton;
    if (hiddenStartButton != nullptr) hiddenStartButton->setVisible(false);
    infoButton->setVisible(false);
    infoCloseButton->setVisible(true);
    // Clears icons from every cell first, because showAllInfoIcon only switches them on and never
    // off.
    hideAllInfoIcon();
    showAllInfoIcon();
}

void ZuvuvorDeckPopup::onClick_InfoClose(ZubNode::ZubButtonItem* /*sender*/) {
    if (hiddenStartButton != nullptr) hiddenStartButton->setVisible(true);
    infoButton->setVisible(true);
    infoCloseButton->setVisible(false);
    hideAllInfoIcon();
}

// Slots get an icon when they hold a creature. List cells get one when they are visible, not in
// the team, and their record, if there is one, has release 1.
void ZuvuvorDeckPopup::showAllInfoIcon() {
    for (CellUnit* cell : slotCells)
        if (!cell->isTaken() && cell->isVisible()) cell->setVisibleInfoIcon(true);
    for (CellUnit* cell : listCells) {
        const InfoCharacter* record = cell->getInfo();
        if (!cell->isTaken() && cell->isVisible() && (record == nullptr || record->getRelease() == 1))
            cell->setVisibleInfoIcon(true);
    }
}

void ZuvuvorDeckPopup::hideAllInfoIcon() {
    for (CellUnit* cell : slotCells) cell->setVisibleInfoIcon(false);
    for (CellUnit* cell : listCells) cell->setVisibleInfoIcon(false);
}

// Looks at the slot cells as last drawn, not at UserInfo, so it is right only after drawMonPark
// has followed the latest change.
bool ZuvuvorDeckPopup::anySlotEmpty() const {
    return std::any_of(slotCells.begin(), slotCells.end(), [](const CellUnit* cell) { return cell->isTaken(); });
}

void ZuvuvorDeckPopup::onClick_Start(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // No slot filled is only the warning of any empty slot; yes still starts.
    UserInfo::getInstance().setLocalLeaderEquip(1);
    // A full team goes straight to startBattle. Otherwise the empty slot is confirmed first, and a
    // paid entry then asks a second question before starting.
    if (!anySlotEmpty()) {
        startBattle();
        return;
    }
    // The popup lives for the run (the HUD keeps it), so the alerts may hold it bare.
    zuvuvorAlert("common_800", [this] {
        if (!priceButton->isVisible()) {
            startBattle();
            return;
        }
        zuvuvorAlert("common_1092", [this] { startBattle(); });
    });
}

void ZuvuvorDeckPopup::startBattle() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Only a paid entry is checked against the gems, and a balance equal to the price is enough:
    // 80 gems pay a price of 80. With too few, the toast shows and the popup stays open.
    if (priceButton->isVisible() &&
        static_cast<std::int64_t>(UserInfo::getInstance().getGoods(kGems)) < static_cast<std::int64_t>(paidPrice())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        return;
    }
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonZuvuvorJoin();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        // The opener is closed by name before the rest, after the join has been requested.
        hud->hidePopup(kOpenerName);
        hud->allPopupClose(false);
    }
}

void ZuvuvorDeckPopup::hidePopup() {
    PopupBase::hidePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->setDamageTestFieldDeckPopup(false);
    const GameSceneUI* hud = GameSceneUI::getInstance();
    // While the HUD reports a dungeon the field team is not restored, so the team in use there is
    // left alone. With no HUD the restore does run.
    if (hud != nullptr && hud->isKindOfDungeon(true)) return;
    deck_view_rules::restoreFieldTeam();
}

// Clears the same scene flag as hidePopup but does not restore the field team.
void ZuvuvorDeckPopup::removePopup() {
    PopupBase::removePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->setDamageTestFieldDeckPopup(false);
}

// Falls back to priceButton even when that is hidden, as in info mode, so a result does not prove
// that the button can be seen.
platform::Node* ZuvuvorDeckPopup::getStartButton() const {
    if (freeButton != nullptr && freeButton->isVisible()) return freeButton;
    return priceButton;
}

CellUnit* ZuvuvorDeckPopup::getCellUnitEquip(int n) const {
    // The upper bound is the number of cells made so far, so before the first redraw every n gives
    // null.
    if (n < 1 || n > static_cast<int>(slotCells.size())) return nullptr;
    return slotCells[static_cast<std::size_t>(n - 1)];
}

// Cells not in use were emptied by drawMonPark and cannot match. A creature already in the team is
// drawn taken in the list, so asking for it gives null.
CellUnit* ZuvuvorDeckPopup::getCellUnit(int zuvuvorId) const {
    for (CellUnit* cell : listCells) {
        const InfoCharacter* record = cell->getInfo();
        if (record != nullptr && record->getIdx() == zuvuvorId && !cell->isTaken()) return cell;
    }
    return nullptr;
}

void ZuvuvorDeckPopup::moveScrollView(CellUnit* cell, bool animated) { scrollListToCell(listView, cell, animated); }
