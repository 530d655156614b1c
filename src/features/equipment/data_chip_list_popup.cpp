/*
 * Shows the data chips the player holds as a grid and lets one be picked, for an equipment socket
 * or as grade change material. A showPopup overload stores the request and calls drawInfo, which
 * updates the pool of cells, sorts it, filters it by request type and lays out what remains.
 * Tapping a cell sets `picked`, which the buttons read. A material pick goes straight to choose; a
 * mount or release is sent to the server first and reaches choose through recvSocket. Closing
 * redraws the screens behind the list.
 */
#include "features/equipment/data_chip_list_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/equipment/add_popup_label.h"
#include "features/equipment/data_chip_parts.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_screen_refresh.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "item_generated.h"
#include "net/frame/message.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kListScreen = "data chip list";
constexpr const char* kListFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kListClick = "sound/ui/ui_button.mp3";
// Stands for "nothing picked": used when the popup is built and again each time drawInfo clears
// the pick.
constexpr const char* kEmptyFrame = "res/ui/usim/usim_icon_bg_rectangle_1.png";
constexpr int kChipItemType = 5;
// A socket value above this is the index of a mounted chip; at or below it nothing is mounted, so
// there is nothing to release.
constexpr int kSocketOpen = 1;
// The one result recvSocket takes as success. Zero is not success here: it has its own entry in
// the failure table.
constexpr std::int32_t kSocketDone = 127;
constexpr float kPanelWidth = 685.0f;
constexpr float kFullHeight = 1164.0f;
constexpr float kEmptyHeight = 700.0f;
constexpr float kRowHeight = 170.0f;
constexpr float kCellStep = 130.0f;
constexpr float kButtonAbove = 45.0f;
const platform::Size kBarSize(665.0f, 140.0f);
const platform::Size kInfoBoxSize(635.0f, 110.0f);
const platform::Color3B kListTitleGrey(85, 81, 75);
const platform::Color3B kListLight(247, 245, 235);
const platform::Color3B kListDarkBrown(94, 72, 50);

// The mount's and release's known refusals; any other code is told with "common_1004".
constexpr ResultText kSocketFailures[] = {{.code = 0, .key = "common_1002"},
                                          {.code = 1, .key = "common_2244"},
                                          {.code = 6, .key = "common_2245"},
                                          {.code = 20, .key = "common_2246"}};

int heldCount(int chipIdx) { return static_cast<int>(UserInfo::getInstance().getItemCount(chipIdx)); }

// A chip kind without an inventory record counts as unlocked.
bool chipLocked(int chipIdx) {
    const InfoItem* item = UserInfo::getInstance().getItem(chipIdx);
    return item && item->getLock();
}

}  // namespace

DataChipListPopup* DataChipListPopup::create() {
    return initSharedPopup(new (std::nothrow) DataChipListPopup);
}

DataChipListPopup* DataChipListPopup::shared() { return hudSharedPopup<DataChipListPopup>(); }

// Gives back the reference that makeMissingCells took for each entry. Code that drops an entry
// from `cells` earlier has to release it there.
DataChipListPopup::~DataChipListPopup() {
    for (CellItem* cell : cells) cell->release();
}

// Builds the widgets once, at full height and with nothing picked. Which buttons show, and the
// panel's final height, are left to drawInfo.
void DataChipListPopup::initUI() {
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                            platform::Size(kPanelWidth, kFullHeight), kListScreen);
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(panel);

    title = addPopupLabel(panel, Language::Lang("common_2240"), kListFont, 34.0f, kListTitleGrey,
                          {kPanelWidth / 2.0f, kFullHeight - 40.0f}, platform::Vec2::ANCHOR_MIDDLE);
    // One handler serves the close button and the four bottom buttons; onClick_Btn tells them
    // apart by node name, so the names set below must match its comparisons.
    auto tap = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tap);
    if (closeButton) {
        closeButton->setName("CLOSE");
        closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        closeButton->setPosition(kPanelWidth * 0.94f, kFullHeight - 40.0f);
        panel->addChild(closeButton, 2);
    }

    infoBox = ui_nodes::panel("res/ui/usim/usim_text_bg_02.png", kInfoBoxSize, kListScreen);
    infoBox->setName("INFO_BG");
    infoBox->setPosition(kPanelWidth / 2.0f, 240.0f);
    panel->addChild(infoBox);
    notice = addPopupLabel(panel, Language::Lang("common_2241"), kListFont, 35.0f, kListLight,
                           {kPanelWidth / 2.0f, kFullHeight * 0.55f}, platform::Vec2::ANCHOR_MIDDLE);
    if (notice) {
        notice->setName("NOTICE");
        notice->enableOutline(platform::Color4B::BLACK, 1);
        notice->setVisible(false);
    }
    pickedFrame = ui_nodes::sprite(kEmptyFrame, kListScreen);
    pickedFrame->setScale(0.9f);
    pickedFrame->setPosition(55.0f, kInfoBoxSize.height / 2.0f);
    infoBox->addChild(pickedFrame);
    // The icon and the effect mark are children of the frame and placed by its content size, so
    // the frame's 0.9 scale carries over to them.
    const platform::Size frame = pickedFrame->getContentSize();
    pickedIcon = platform::Sprite::create();
    pickedIcon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    pickedIcon->setVisible(false);
    pickedFrame->addChild(pickedIcon);
    pickedEffect = platform::Sprite::create();
    pickedEffect->setPosition(frame.width / 4.0f, frame.height / 4.0f);
    pickedEffect->setVisible(false);
    pickedFrame->addChild(pickedEffect);
    pickedText = addPopupLabel(infoBox, Language::Lang("common_2242"), kListFont, 26.0f, kListDarkBrown,
                               {110.0f, kInfoBoxSize.height / 2.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // The text starts at x 110 and may be 635 - 150 = 485 wide, which leaves 40 free at the right
    // edge of the box.
    if (pickedText) pickedText->setDimensions(kInfoBoxSize.width - 150.0f, 0.0f);

    bottomBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", kBarSize, kListScreen);
    bottomBar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottomBar->setPosition(kPanelWidth / 2.0f, 34.0f);
    panel->addChild(bottomBar);
    // Holds the addresses of the member pointers, so that the loop below can fill each member from
    // one table. The four buttons start at the same central spot, and drawInfo decides which are
    // visible.
    const struct {
        TextButton** button;
        TextButton::TYPE type;
        float width;
        const char* name;
        const char* text;
    } buttons[] = {{&releaseButton, TextButton::TYPE_PURPLE, 255.0f, "RELEASE", "common_1703"},
                   {&selectButton, TextButton::TYPE_GREEN, 275.0f, "SELECT", "common_874"},
                   {&confirmButton, TextButton::TYPE_GREEN, 275.0f, "CONFIRM", "common_1733"},
                   {&changeButton, TextButton::TYPE_GREEN, 255.0f, "CHANGE", "common_726"}};
    for (const auto& made : buttons) {
        *made.button =
            data_chip_parts::namedButton(bottomBar, made.type, platform::Size(made.width, 75.0f), made.name,
                                         made.text, {kBarSize.width / 2.0f, kButtonAbove}, tap);
        if (*made.button && (*made.button)->label)
            (*made.button)->label->setMaxScaleWidth(made.width - 15.0f);
    }
    if (changeButton) changeButton->setPositionX(kBarSize.width * 0.73f);

    // The list fills the space between the info box and the title: bottom is 34 + 140 + 110 + 20 =
    // 304 and top is 1164 - 95 = 1069, so the view is 765 high.
    const float bottom = 34.0f + kBarSize.height + kInfoBoxSize.height + 20.0f;
    const float top = kFullHeight - 95.0f;
    listView = platform::ScrollView::create(platform::Size(kPanelWidth * 0.96f, top - bottom));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition(15.0f, bottom);
    listView->setContentOffset(platform::Vec2::ZERO);
    panel->addChild(listView);
}

// Opens the list for a socket. The fields of a material request keep their old values, which does
// no harm as long as they are read under SELECT_MATERIAL only. drawInfo comes last because it
// needs both the stored request and the widgets.
void DataChipListPopup::showPopup(int shownType, std::uint32_t shownId, int shownSocket, int shownKind,
                                  int shownValue, Chosen callback) {
    selectType = shownType;
    uniqueId = shownId;
    socket = shownSocket;
    kind = shownKind;
    socketValue = shownValue;
    chosen = std::move(callback);
    PopupBase::showPopup();
    drawInfo();
}

// Opens the list for grade change material. The slots are copied because drawMaterials zeroes
// entries while counting; the caller's array stays as it was. A null `materials` means three empty
// slots.
void DataChipListPopup::showPopup(int shownType, int shownChip, std::uint32_t shownId,
                                  const std::array<int, 3>* materials, Chosen callback) {
    selectType = shownType;
    upgradedChip = shownChip;
    uniqueId = shownId;
    usedMaterials = materials ? *materials : std::array<int, 3>{};
    chosen = std::move(callback);
    PopupBase::showPopup();
    drawInfo();
}

// Brings the counts of the existing cells up to date and hides and deselects them. The draw step
// that follows shows just the cells that pass its filter, so a chip that has run out stays in the
// pool, unseen.
void DataChipListPopup::refreshCells() {
    for (CellItem* cell : cells) {
        InfoEquipDataChip* chip = cell->getInfoDataChip();
        cell->setReward(data_chip_parts::kChipReward, cell->getRewardIndex(),
                        chip ? heldCount(chip->getIdx()) : 0);
        cell->setVisible(false);
        cell->setSelect(false);
    }
}

// Adds a hidden cell for each held chip kind that has none yet. Cells are kept between shows, so a
// kind is built once and later only refreshed.
void DataChipListPopup::makeMissingCells() {
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    for (const InfoItem* item : UserInfo::getInstance().getItem().records()) {
        if (item->getType() != kChipItemType || item->getCount() == 0) continue;
        // Matches on the reward index, so this relies on a cell's reward index being the item
        // index of its chip. Without the check every redraw would add duplicates.
        const bool listed = std::any_of(cells.begin(), cells.end(), [item](CellItem* cell) {
            return cell->getRewardIndex() == item->getIdx();
        });
        if (listed) continue;
        InfoEquipDataChip* chip = tables.GetInfoEquipDataChip(item->getIdx());
        if (!chip) {
            platform::Log::info("data chip list: item " + std::to_string(item->getIdx()) +
                                " is no data chip; it is not listed");
            continue;
        }
        CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, listView,
                                          [this](CellItem* touched) { onClick_Item(touched); });
        if (!cell) continue;
        cell->setInfo(chip, 0);
        // Named after its chip kind, so that a scenario can pick it.
        cell->setName(ZubUtils::format("CHIP_%d", item->getIdx()));
        cell->showSelect(true, true);
        if (cell->getButton()) cell->getButton()->setScale(0.75f);
        cell->setVisible(false);
        listView->getContainer()->addChild(cell);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells.push_back(cell);
    }
}

// Highest grade first, then the lower index first within a grade. It runs after new cells are
// appended, because both the draw step and the layout follow the order of `cells`.
void DataChipListPopup::sortCells() {
    std::stable_sort(cells.begin(), cells.end(), [](CellItem* a, CellItem* b) {
        const InfoEquipDataChip* left = a->getInfoDataChip();
        const InfoEquipDataChip* right = b->getInfoDataChip();
        const int leftGrade = left ? left->getGrade() : 0;
        const int rightGrade = right ? right->getGrade() : 0;
        if (leftGrade != rightGrade) return leftGrade > rightGrade;
        return a->getRewardIndex() < b->getRewardIndex();
    });
}

// Shows the unlocked chips of the same grade as the upgraded one that still have a copy to spare,
// and returns them in list order. If the upgraded chip has no table record, nothing qualifies and
// the empty notice appears.
std::vector<CellItem*> DataChipListPopup::drawMaterials() {
    std::vector<CellItem*> shown;
    const InfoEquipDataChip* upgraded =
        GameManager::getInstance().equipment().GetInfoEquipDataChip(upgradedChip);
    for (CellItem* cell : cells) {
        InfoEquipDataChip* chip = cell->getInfoDataChip();
        if (!chip || !upgraded) continue;
        const int idx = chip->getIdx();
        if (chipLocked(idx) || chip->getGrade() != upgraded->getGrade() || heldCount(idx) == 0) continue;
        // Copies already spoken for. With 3 held and two slots filled with this kind, inUse is 2
        // and one copy can be picked; if the upgraded chip is also of this kind and lies in the
        // inventory, inUse is 3 and the cell stays hidden.
        int inUse = 0;
        for (int& used : usedMaterials) {
            if (used != 0 && used == idx) {
                ++inUse;
                // Spends the slot so that it is counted once.
                used = 0;
            }
        }
        // With no owning piece, the chip being upgraded is itself one of the held copies and
        // cannot serve as its own material.
        if (uniqueId == 0 && upgradedChip == idx) ++inUse;
        cell->setInfo(chip, inUse);
        if (heldCount(idx) - inUse > 0) {
            cell->setVisible(true);
            cell->showSelect(true, true);
            cell->setSelect(false);
            shown.push_back(cell);
        } else {
            cell->setVisible(false);
            cell->showSelect(false, true);
        }
    }
    if (releaseButton) releaseButton->setVisible(false);
    if (selectButton) selectButton->setVisible(true);
    if (changeButton) changeButton->setVisible(false);
    return shown;
}

// Shows the held chips that fit the piece's main type, apart from the kind already mounted. Unlike
// the material list it also offers locked chips, as mounting does not depend on the lock.
std::vector<CellItem*> DataChipListPopup::drawSocket() {
    std::vector<CellItem*> shown;
    for (CellItem* cell : cells) {
        InfoEquipDataChip* chip = cell->getInfoDataChip();
        if (!chip) continue;
        const int idx = chip->getIdx();
        if (heldCount(idx) <= 0 || idx == socketValue || chip->getTypeMain() != kind) continue;
        cell->setInfo(chip, 0);
        cell->setVisible(true);
        cell->showSelect(true, true);
        cell->setSelect(false);
        // Clears the lock mark and the blind, since the same cell object serves both request
        // types.
        cell->showLock(false, true);
        cell->showBlind(false);
        shown.push_back(cell);
    }
    // With a chip mounted, release and change share the bar; with an open socket the change button
    // stands alone in the middle and carries the mount text instead.
    const bool mounted = socketValue > kSocketOpen;
    if (releaseButton) releaseButton->setVisible(mounted);
    if (selectButton) selectButton->setVisible(false);
    if (changeButton) {
        changeButton->setVisible(true);
        changeButton->setText(Language::Lang(mounted ? "common_726" : "common_1286"), 0.0f);
    }
    if (mounted) {
        placeButton(releaseButton, 0.27f);
        placeButton(changeButton, 0.73f);
    } else {
        placeButton(changeButton, 0.5f);
    }
    return shown;
}

void DataChipListPopup::placeButton(TextButton* button, float share) {
    if (button) button->setPosition(kBarSize.width * share, kButtonAbove);
}

// Redraws the whole list from the stored request and the current inventory, and drops any earlier
// pick. Does nothing until the panel has been built.
void DataChipListPopup::drawInfo() {
    if (!panel) return;
    picked = 0;
    pickedFrame->setTexture(kEmptyFrame);
    pickedIcon->setVisible(false);
    pickedEffect->setVisible(false);
    if (pickedText) pickedText->setString(Language::Lang("common_2242"));

    // The order matters: refreshCells hides the old cells, makeMissingCells adds new ones at the
    // end, and sortCells puts them in place before the filter reads them.
    refreshCells();
    makeMissingCells();
    sortCells();

    std::vector<CellItem*> shown;
    if (selectType == SELECT_MATERIAL) {
        shown = drawMaterials();
    } else if (selectType == SELECT_SOCKET) {
        shown = drawSocket();
    } else {
        // An unknown request type offers no action; `shown` stays empty, so the notice and the
        // confirm button appear below.
        for (TextButton* button : {releaseButton, selectButton, changeButton})
            if (button) button->setVisible(false);
    }

    float height = kFullHeight;
    if (!shown.empty()) {
        if (confirmButton) confirmButton->setVisible(false);
        infoBox->setVisible(true);
        if (notice) notice->setVisible(false);
        listView->setVisible(true);
        rowHeight = kRowHeight;
    } else {
        // Nothing to pick: the panel shrinks, and the notice takes the place of the list and the
        // info box.
        height = kEmptyHeight;
        if (changeButton) changeButton->setVisible(false);
        if (selectButton) selectButton->setVisible(false);
        if (confirmButton) confirmButton->setVisible(true);
        // A mounted chip can still be released when no other chip fits, so confirm moves aside for
        // the release button; otherwise it is centred.
        placeButton(confirmButton, releaseButton && releaseButton->isVisible() ? 0.73f : 0.5f);
        infoBox->setVisible(false);
        if (notice) {
            notice->setPosition(kPanelWidth / 2.0f, height * 0.55f);
            notice->setVisible(true);
        }
        listView->setVisible(false);
        rowHeight = 0.0f;
    }
    // Positions count from the panel's bottom edge, so after a height change the title and the
    // close button must be moved to stay at the top. The bar, the info box and the list keep their
    // places.
    panel->setContentSize(platform::Size(kPanelWidth, height));
    if (title) title->setPosition(kPanelWidth / 2.0f, height - 40.0f);
    if (closeButton) closeButton->setPosition(kPanelWidth * 0.94f, height - 40.0f);
    layOut(shown);
}

// Places the shown cells in rows of five from the top. For 12 cells the content is 3 rows, 3 * 170
// = 510 high; the first row is centred at 510 - 85 = 425 and the last at 85.
void DataChipListPopup::layOut(const std::vector<CellItem*>& shown) {
    const platform::Size view = listView->getViewSize();
    const int count = static_cast<int>(shown.size());
    // Zero is handled apart because (0 - 1) / 5 truncates to 0 and the formula would then count
    // one row.
    const float contentHeight =
        count == 0 ? 0.0f : rowHeight * static_cast<float>((count - 1) / kCellsPerRow + 1);
    listView->setContainerSize(platform::Size(view.width, contentHeight));
    // Lines up the top of the content with the top of the view. Content of 510 in a view of 765
    // gets an offset of 255; taller content gets a negative one.
    listView->setContentOffset(platform::Vec2(0.0f, view.height - contentHeight));
    for (int i = 0; i < count; ++i) {
        // The 2 is the middle column of five, so it must change along with kCellsPerRow. Columns
        // lie at -260, -130, 0, 130 and 260 from the centre.
        const float x = static_cast<float>(i % kCellsPerRow - 2) * kCellStep + view.width / 2.0f;
        const float y = contentHeight - rowHeight / 2.0f - rowHeight * static_cast<float>(i / kCellsPerRow);
        shown[static_cast<std::size_t>(i)]->setPosition(x, y);
    }
}

std::vector<CellItem*> DataChipListPopup::getShownCells() const {
    std::vector<CellItem*> shown;
    for (CellItem* cell : cells)
        if (cell->isVisible()) shown.push_back(cell);
    return shown;
}

// Makes the tapped chip the single pick and previews it in the info box. Nothing is sent or handed
// back until a button is pressed.
void DataChipListPopup::onClick_Item(CellItem* cell) {
    SoundManager::SoundEffectStart(kListClick);
    InfoEquipDataChip* chip = cell ? cell->getInfoDataChip() : nullptr;
    if (!chip) return;
    picked = chip->getIdx();
    for (CellItem* other : cells) other->setSelect(false);
    cell->setSelect(true);
    pickedFrame->setTexture(data_chip_parts::frame(chip->getGrade()));
    // Read after the texture change, so the icon and the effect are centred on the frame now in
    // use.
    const platform::Size frame = pickedFrame->getContentSize();
    pickedIcon->setTexture(
        GameManager::GetRewardIconPath(data_chip_parts::kChipReward, chip->getIdx(), false));
    pickedIcon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    pickedEffect->setSpriteFrame(GameManager::GetCharacterEffectIconPath(chip->getEffectIcon()));
    pickedEffect->setPosition(frame.width / 4.0f, frame.height / 4.0f);
    if (pickedText) pickedText->setString(data_chip_parts::optionText(chip));
    pickedIcon->setVisible(true);
    pickedEffect->setVisible(true);
}

// Runs the action named by the sender's node name; an unknown name does nothing beyond the click
// sound.
void DataChipListPopup::onClick_Btn(platform::Ref* sender) {
    SoundManager::SoundEffectStart(kListClick);
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    const std::string& name = node->getName();
    PopupManager& popups = *PopupManager::getInstance();
    if (name == "CLOSE" || name == "CONFIRM") {
        hidePopup();
    } else if (name == "SELECT") {
        if (picked == 0) {
            popups.showToastPopup(Language::Lang("common_2243"));
            return;
        }
        choose(picked);
    } else if (name == "RELEASE") {
        sendRelease();
    } else if (name == "CHANGE") {
        if (picked == 0) {
            popups.showToastPopup(Language::Lang("common_2247"));
            return;
        }
        // Mounting waits for the player's consent, and the question differs for replacing a
        // mounted chip and filling an open socket.
        popups.showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                              Language::Lang(socketValue > kSocketOpen ? "common_2249" : "common_2248"),
                              [this] { sendMount(); }, {});
    }
}

void DataChipListPopup::sendMount() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Fixed at the time of sending: another tap or a redraw may change `picked` before the reply
    // arrives, and the caller must hear about the chip that was sent.
    const int chipIdx = picked;
    PacketManager::DataChip::sendEquipMountSocket(
        uniqueId, chipIdx, socket,
        [self = platform::RefPtr<DataChipListPopup>(this), chipIdx](const char* reply) {
            self->recvSocket(reply, chipIdx);
        });
}

// Sends the mounted chip's index along with the socket. The reply is handled with chip index 0,
// which tells the caller that the socket is now empty.
void DataChipListPopup::sendRelease() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::DataChip::sendEquipReleaseSocket(
        uniqueId, socketValue, socket, [self = platform::RefPtr<DataChipListPopup>(this)](const char* reply) {
            self->recvSocket(reply, 0);
        });
}

// Common end of mount and release. The loading popup goes first, so that it does not stay up on
// any of the early returns. After a null reply or a refusal the list remains open and the callback
// is not run.
void DataChipListPopup::recvSocket(const char* reply, int chipIdx) {
    PopupManager& popups = *PopupManager::getInstance();
    popups.hideLoadingPopup(false);
    if (reply == nullptr) return;
    const std::int32_t result =
        flatbuffers::GetRoot<proto::proto_updateUserEquipmentSocketReply>(reply)->result();
    if (result != kSocketDone) {
        PacketManager::reportFailure(kSocketFailures, result);
        return;
    }
    choose(chipIdx);
}

// Hands the pick to the caller and closes the list. The callback runs before hidePopup, which
// clears it and redraws the other screens, so those redraws see what the callback changed.
void DataChipListPopup::choose(int chipIdx) {
    // A copy: the callback may show the list again and replace its own callback.
    const Chosen callback = chosen;
    if (callback) callback(chipIdx);
    hidePopup();
}

// Runs on every close, with or without a pick. The screens behind the list are redrawn because a
// mount or release may have changed what they show.
void DataChipListPopup::hidePopup() {
    chosen = {};
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (auto* chipPopup = dynamic_cast<DataChipPopup*>(hud->getPopup(DataChipPopup::kName)))
            chipPopup->drawInfo();
    }
    equip_refresh::heroWindow();
    if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && upgrade->isVisible())
        upgrade->redrawUI();
    PopupBase::hidePopup();
}

void DataChipListPopup::removePopup() { PopupBase::removePopup(); }
