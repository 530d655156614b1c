/*
 * Answers a tap on the cell from its stored reward. The click sound comes first, then a callback,
 * if set, takes the tap over completely. Without one, the reward type leads to a toast, a preview,
 * the data chip screen, the shared popup or nothing.
 */
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/feature_screens.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

// Buff items whose time the toast gives in seconds rather than in hours.
bool isClickSecondsBuff(int index) { return index == 1102 || index == 1109; }

}  // namespace

void CellItem::onClick_ItemInfo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Tested before the callback, so an empty cell and these two types only make the sound, even
    // when a callback is set.
    if (reward.type == 0 || reward.type == 11 || reward.type == 12) return;
    if (clickCallback) {
        clickCallback(this);
        return;
    }
    EquipmentTables& tables = GameManager::getInstance().equipment();
    switch (reward.type) {
        case 4: {
            const InfoItem* record = tables.GetItemInfo(reward.index);
            // A missing record toasts without a name.
            const std::string name = record ? record->getName() : std::string();
            // Seconds buffs print the count as it is, the others whole hours: 7200 gives 2, and
            // 5400 gives 1 because the division drops the rest.
            const std::string text =
                isClickSecondsBuff(reward.index)
                    ? ZubUtils::format(Language::Lang("common_2703").c_str(), reward.count, name.c_str())
                    : ZubUtils::format(Language::Lang("common_2702").c_str(), reward.count / 3600,
                                       name.c_str());
            PopupManager::getInstance()->showToastPopup(text);
            return;
        }
        case reward_kind::kEquipment: {
            InfoEquip* record = tables.GetEquip(reward.index);
            if (record) feature_screens::previewEquip(record, false);
            return;
        }
        case 7:
        case 22:
            return;
        case reward_kind::kDataChip: {
            feature_screens::showDataChip(tables.GetInfoEquipDataChip(reward.index), true);
            return;
        }
        default:
            if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, kind, false);
            return;
    }
}
