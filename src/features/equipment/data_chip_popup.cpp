/*
 * Shows one data chip with its name, type, option text and lock, and leads on to changing its
 * option or grade. Both showPopup overloads store the chip and its context and end in drawInfo,
 * which is also run again after a lock reply and when the chip list closes. Option and grade
 * changes are left to the upgrade popup, whose answer comes back through socketChanged to the
 * opener's callback. The lock is sent from here, and the reply updates the item record before this
 * popup and the screens behind it are redrawn.
 */
#include "features/equipment/data_chip_popup.h"

#include <new>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/equipment/add_popup_label.h"
#include "features/equipment/data_chip_parts.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/equip_screen_refresh.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kChipScreen = "data chip popup";
constexpr const char* kChipFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kChipClick = "sound/ui/ui_button.mp3";
// Chips of this grade or above cannot be raised further: the grade button stays visible but is
// disabled.
constexpr int kHighestChipGrade = 4;
const platform::Color3B kChipNameGreen(172, 244, 88);
const platform::Color3B kChipDarkBrown(94, 72, 50);
const platform::Color3B kChipBrown(187, 114, 61);
const platform::Size kChipButton(297.0f, 80.0f);
constexpr float kPassiveBoxWidth = 560.0f;

// The item record behind a chip kind: its name, lock and new mark.
InfoItem* chipItem(const InfoEquipDataChip* chip) {
    return chip ? GameManager::getInstance().equipment().GetItemInfo(chip->getIdx()) : nullptr;
}

}  // namespace

DataChipPopup* DataChipPopup::create() { return initSharedPopup(new (std::nothrow) DataChipPopup); }

DataChipPopup* DataChipPopup::shared() { return hudSharedPopup<DataChipPopup>(); }

// Builds the fixed layout with empty texts; what depends on the chip is filled in by drawInfo.
void DataChipPopup::initUI() {
    const platform::Size screen = getContentSize();
    panel = platform::Scale9Sprite::create(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f),
                                           "res/ui/common/popup/common_popup_bg_2.png");
    // The code below uses the panel without a check, so a plain panel steps in when the sliced one
    // cannot be made.
    if (!panel) panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", kChipScreen);
    panel->setContentSize(platform::Size(660.0f, 660.0f));
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();

    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                                    platform::Size(614.0f, 512.0f), kChipScreen);
    // The centre lies at 24 + 256 + 60 = 340, so the paper runs from 84 to 596 inside the 660 high
    // panel.
    paper->setPosition(size.width / 2.0f, 24.0f + 512.0f / 2.0f + 60.0f);
    panel->addChild(paper);

    auto tap = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    if (ZubNode::ZubSpriteButton* close =
            ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tap)) {
        close->setName("CLOSE");
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        // Half the button's size inward from the corner puts its outer edges level with the
        // panel's.
        const platform::Size half = close->getContentSize() / 2.0f;
        close->setPosition(size.width - half.width, size.height - half.height);
        panel->addChild(close, 2);
    }

    iconHolder = ui_nodes::sprite("res/ui/usim/usim_text_bg_01.png", kChipScreen);
    iconHolder->setPosition(145.0f, 510.0f);
    iconHolder->setScale(1.8f);
    panel->addChild(iconHolder);
    // The frame and the lock mark are children of the holder, so their places are in its own units
    // and their scales multiply with its 1.8: the frame is drawn at 1.8 * 1.2 = 2.16 and the lock
    // mark at 1.8 * 0.6 = 1.08.
    const platform::Size holder = iconHolder->getContentSize();
    chipFrame = ui_nodes::sprite("res/ui/usim/usim_icon_bg_rectangle_1.png", kChipScreen);
    chipFrame->setPosition(holder.width / 2.0f, holder.height / 2.0f);
    chipFrame->setScale(1.2f);
    iconHolder->addChild(chipFrame);
    const platform::Size frame = chipFrame->getContentSize();
    chipIcon = platform::Sprite::create();
    chipIcon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    chipFrame->addChild(chipIcon);
    effectIcon = platform::Sprite::create();
    effectIcon->setPosition(frame.width / 4.0f, frame.height / 4.0f);
    chipFrame->addChild(effectIcon);
    lockMark = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kChipScreen);
    lockMark->setScale(0.6f);
    lockMark->setPosition(holder.width / 2.0f, 92.0f);
    lockMark->setVisible(false);
    iconHolder->addChild(lockMark, 1);

    nameLabel = addPopupLabel(panel, "", kChipFont, 40.0f, kChipNameGreen, {430.0f, 560.0f},
                              platform::Vec2::ANCHOR_MIDDLE);
    if (nameLabel) {
        nameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
        nameLabel->setMaxScaleWidth(350.0f);
    }
    typeLabel = addPopupLabel(panel, "", kChipFont, 30.0f, kChipDarkBrown, {430.0f, 485.0f},
                              platform::Vec2::ANCHOR_MIDDLE);
    if (typeLabel) typeLabel->setMaxScaleWidth(350.0f);
    addPopupLabel(panel, Language::Lang("common_1018"), kChipFont, 30.0f, kChipDarkBrown, {95.0f, 360.0f},
                  platform::Vec2::ANCHOR_MIDDLE);

    passiveBox = ui_nodes::panel("res/ui/usim/usim_text_bg_02.png", platform::Size(kPassiveBoxWidth, 70.0f),
                                 kChipScreen);
    passiveBox->setName("INFO_BG");
    passiveBox->setPosition(size.width / 2.0f, 290.0f);
    panel->addChild(passiveBox);
    passiveLabel = addPopupLabel(passiveBox, "", kChipFont, 22.0f, kChipBrown, {20.0f, 35.0f},
                                 platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // 520 is the box's width of 560 less a margin of 20 on either side. A text that needs more
    // than one line makes drawInfo enlarge the box.
    if (passiveLabel) passiveLabel->setDimensions(520.0f, 0.0f);

    platform::Sprite* line =
        ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kChipScreen);
    line->setPosition(size.width / 2.0f, 195.0f);
    panel->addChild(line);

    lockButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_icon_lock_3.png", tap);
    if (lockButton) {
        lockButton->setName("LOCK");
        lockButton->setTextureSize(platform::Size(80.0f, 80.0f));
        lockButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        lockButton->setPosition(70.0f, 165.0f);
        panel->addChild(lockButton);
    }
    lockLabel = addPopupLabel(panel, Language::Lang("common_1235"), kChipFont, 24.0f, kChipBrown,
                              {70.0f + 35.0f, 165.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);

    // Option and grade sit 156.5 to either side of the centre; being 297 wide, they leave a gap of
    // 16. Confirm takes the centre and would overlap both, so drawInfo never shows it together
    // with them.
    optionButton = data_chip_parts::namedButton(panel, TextButton::TYPE_PURPLE, kChipButton, "OPTION",
                                                "common_2224", {size.width / 2.0f - 156.5f, 80.0f}, tap);
    confirmButton = data_chip_parts::namedButton(panel, TextButton::TYPE_GREEN, kChipButton, "CONFIRM",
                                                 "common_1733", {size.width / 2.0f, 80.0f}, tap);
    gradeButton = data_chip_parts::namedButton(panel, TextButton::TYPE_GREEN, kChipButton, "GRADE",
                                               "common_2225", {size.width / 2.0f + 156.5f, 80.0f}, tap);
}

// Opens a chip that sits in no socket: piece and socket are 0 and there is no callback. With
// `shownInfoOnly` the popup just informs, offering confirm and close but no lock, option or grade.
void DataChipPopup::showPopup(InfoEquipDataChip* shown, bool shownInfoOnly) {
    // Leaves before any field is touched, so a popup that is already open keeps its chip.
    if (shown == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_981"));
        return;
    }
    PopupBase::showPopup();
    chip = shown;
    infoOnly = shownInfoOnly;
    uniqueId = 0;
    socket = 0;
    // Drops the callback of an earlier socketed chip, which would otherwise be told about changes
    // to this one.
    changed = {};
    const InfoItem* item = chipItem(chip);
    chipName = item ? item->getName() : std::string();
    drawInfo();
}

// Opens a chip held in a socket of piece `shownId`. The callback is kept until the popup hides or
// is shown for something else, and gets the chip index reported by the upgrade popup.
void DataChipPopup::showPopup(InfoEquipDataChip* shown, std::uint32_t shownId, int shownSocket,
                              SocketChanged callback) {
    if (shown == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_981"));
        return;
    }
    PopupBase::showPopup();
    chip = shown;
    infoOnly = false;
    uniqueId = shownId;
    socket = shownSocket;
    changed = std::move(callback);
    const InfoItem* item = chipItem(chip);
    // The name is looked up once per show and reused on each redraw; it is empty when the chip has
    // no item record.
    chipName = item ? item->getName() : std::string();
    drawInfo();
}

// Passes a change on to whoever opened the popup. After hidePopup the callback is empty and the
// call has no effect.
void DataChipPopup::socketChanged(int socketValue) {
    // A copy: the callback may open this popup again and replace its own callback.
    const SocketChanged callback = changed;
    if (callback) callback(socketValue);
}

// Redraws everything that depends on the chip. Other popups call it too, even when this one has
// not been shown yet, so it returns early without a chip or a panel.
void DataChipPopup::drawInfo() {
    if (!chip || !panel) return;
    InfoItem* item = chipItem(chip);
    if (item) {
        // Drawing the chip counts as having seen it, so its new mark is cleared here.
        item->setNew(false);
    } else {
        platform::Log::info("data chip popup: chip " + std::to_string(chip->getIdx()) +
                            " has no item record; it shows without a name and unlocked");
    }
    chipFrame->setTexture(data_chip_parts::frame(chip->getGrade()));
    chipIcon->setTexture(GameManager::GetRewardIconPath(data_chip_parts::kChipReward, chip->getIdx(), false));
    // Read after the frame's texture is set, since the icon and the effect are placed by the size
    // of the current frame.
    const platform::Size frame = chipFrame->getContentSize();
    chipIcon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    effectIcon->setSpriteFrame(GameManager::GetCharacterEffectIconPath(chip->getEffectIcon()));
    effectIcon->setPosition(frame.width / 4.0f, frame.height / 4.0f);
    if (nameLabel) nameLabel->setString(chipName);
    if (typeLabel)
        typeLabel->setString(
            ZubUtils::format(Language::Lang("common_2226").c_str(),
                             GameManager::GetEquipmentTypeMain(chip->getTypeMain()).c_str()));
    if (passiveLabel) {
        passiveLabel->setString(data_chip_parts::optionText(chip));
        // The box is 70 high for one line and 90 for two or more; the label is then centred in the
        // new height. The text must be set first, or the line count would be that of the previous
        // chip.
        const float height = passiveLabel->getStringNumLines() < 2 ? 70.0f : 90.0f;
        passiveBox->setContentSize(platform::Size(kPassiveBoxWidth, height));
        passiveLabel->setPosition(20.0f, height / 2.0f);
    }

    // A missing item record counts as unlocked.
    const bool locked = item && item->getLock();
    lockMark->setVisible(locked);
    if (lockButton)
        lockButton->setTexture(locked ? "res/ui/common/common_icon_lock_2.png"
                                      : "res/ui/common/common_icon_lock_3.png");
    if (lockLabel) lockLabel->setString(Language::Lang(locked ? "common_1236" : "common_1235"));

    // Either the action buttons with the lock controls show, or confirm alone.
    if (optionButton) optionButton->setVisible(!infoOnly);
    if (confirmButton) confirmButton->setVisible(infoOnly);
    if (gradeButton) {
        gradeButton->setVisible(!infoOnly);
        gradeButton->setEnabled(chip->getGrade() < kHighestChipGrade);
    }
    if (lockButton) lockButton->setVisible(!infoOnly);
    if (lockLabel) lockLabel->setVisible(!infoOnly);
}

// Picks the action by the sender's node name, as given in initUI. The close button and confirm
// both just hide the popup.
void DataChipPopup::onClick_Btn(platform::Ref* sender) {
    SoundManager::SoundEffectStart(kChipClick);
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    const std::string& name = node->getName();
    if (name == "CLOSE" || name == "CONFIRM") {
        hidePopup();
    } else if (name == "LOCK") {
        sendDataChipLock();
    } else if (name == "OPTION") {
        openUpgrade(DataChipUpgradePopup::TYPE_OPTION);
    } else if (name == "GRADE") {
        openUpgrade(DataChipUpgradePopup::TYPE_GRADE);
    }
}

// `mode` is a DATACHIP_TYPE value passed as int. Piece and socket go along as stored, so they are
// 0 for a chip that was opened outside a socket.
void DataChipPopup::openUpgrade(int mode) {
    DataChipUpgradePopup* upgrade = DataChipUpgradePopup::shared();
    if (!upgrade || !chip) return;
    // The forwarder reads this popup's callback when the change is answered, not now.
    upgrade->showPopup(static_cast<DataChipUpgradePopup::DATACHIP_TYPE>(mode), chip, uniqueId, socket,
                       [this](int chipIdx) { socketChanged(chipIdx); });
}

// Sends the chip's present lock state and changes nothing locally; the new state is taken from the
// reply. Without an item record there is no state to send, so it stops before the loading popup
// appears.
void DataChipPopup::sendDataChipLock() {
    if (!chip) return;
    InfoItem* item = chipItem(chip);
    if (!item) {
        platform::Log::warning("data chip popup: chip " + std::to_string(chip->getIdx()) +
                               " has no item record; its lock is not sent");
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::DataChip::sendDataChipLock(
        chip->getIdx(), item->getLock(),
        [self = platform::RefPtr<DataChipPopup>(this)](const char* reply) { self->recvDataChipLock(reply); });
}

// After a null reply the loading popup is gone and the lock stays as it was. Otherwise the item
// record is updated first, because drawInfo reads the lock from it.
void DataChipPopup::recvDataChipLock(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr || !chip) return;
    if (InfoItem* item = chipItem(chip)) item->setLock(PacketManager::DataChip::lockedAfter(reply));
    drawInfo();
    equip_refresh::inventoryList();
    const EquipScreenLinks& links = EquipScreenLinks::get();
    // The unit popup is reached through optional hooks, so each is tested before its call, and it
    // is redrawn only while visible.
    if (links.unitPopupVisible && links.unitPopupVisible()) {
        if (links.unitRedrawTopInfo) links.unitRedrawTopInfo(false);
        if (links.unitRedrawTab) links.unitRedrawTab();
    }
}

// Clears the callback so that a late answer from the upgrade popup does not reach an opener that
// is done with this popup. The chip itself is kept, so a later drawInfo still has something to
// draw.
void DataChipPopup::hidePopup() {
    changed = {};
    PopupBase::hidePopup();
}

void DataChipPopup::removePopup() { PopupBase::removePopup(); }
