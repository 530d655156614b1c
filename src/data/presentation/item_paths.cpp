/*
 * Builds the picture paths of items, shop products, equipment and the frames, cores and stars
 * around equipment. The equipment overloads for a slot or a kind first turn their enum into a
 * picture number through a one-based table, then hand it to the overload that takes a plain
 * number. Only the item icon is checked against the files and has a fallback picture. The other
 * paths are returned without a check that the file exists.
 */
#include <array>
#include <string>

#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "toolkit/zub_utils.h"

namespace {

// The picture numbers of equipment slots 1..14.
constexpr std::array<int, 14> kEquipSlotPictures = {
    10000,  20000,  30000,  40000,   50000,   100000,  200000,
    300000, 400000, 500000, 1000000, 1100000, 2000000, 2100000,
};
// The picture numbers of equipment kinds 1..6.
constexpr std::array<int, 6> kEquipKindPictures = {10000, 100000, 1000000, 1100000, 2000000, 2100000};

// Entry 0 doubles as the fallback for a filter out of range, so it has to stay first.
constexpr std::array<const char*, 7> kEquipToggleIcons = {
    "res/ui/common/common_toggle_icon_all.png",       "res/ui/common/common_toggle_icon_weapon.png",
    "res/ui/common/common_toggle_icon_armor.png",     "res/ui/common/common_toggle_icon_ring.png",
    "res/ui/common/common_toggle_icon_accessory.png", "res/ui/common/common_toggle_icon_relic1.png",
    "res/ui/common/common_toggle_icon_relic2.png",
};

template <std::size_t N>
int itemPathPicture(const std::array<int, N>& pictures, int number) {
    // Numbers start at 1, so slot 6 reads entry 5 and gives 100000. Slot 0 or 15 gives 0, which
    // the callers turn into equip_0.png rather than an empty path.
    return number >= 1 && number <= static_cast<int>(N) ? pictures[static_cast<std::size_t>(number - 1)] : 0;
}

}  // namespace

std::string GameManager::GetItemIconPath(int itemIdx, bool small) {
    // Both bounds are part of the range, and they are read from the settings at each call.
    const int first = GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN);
    const int last = GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
    // Every level bundle box shows the first box's picture.
    if (itemIdx >= first && itemIdx <= last) itemIdx = first;
    // Item 12 gives item_12.png, or item_12s.png when small.
    std::string path = ZubUtils::format("res/icon/item/item_%d%s", itemIdx, small ? "s.png" : ".png");
    // A missing small picture goes straight to item_0.png; the large picture of the same item is
    // not tried.
    return resourceFileExists(path) ? path : "res/icon/item/item_0.png";
}

std::string GameManager::GetShopIconPath(int product) {
    return ZubUtils::format("res/icon/shop/shop_%d.png", product);
}

std::string GameManager::GetEquipIconPath(int equipIdx) {
    return ZubUtils::format("res/icon/equip/equip_%d.png", equipIdx);
}

std::string GameManager::GetEquipIconPath(E_EQUIPMENTINDEX slot) {
    return GetEquipIconPath(itemPathPicture(kEquipSlotPictures, static_cast<int>(slot)));
}

// Slots and kinds number the same pictures differently: slot 2 is picture 20000 but kind 2 is
// picture 100000, so one enum must not be cast to the other.
std::string GameManager::GetEquipIconPath(E_Equipment kind) {
    return GetEquipIconPath(itemPathPicture(kEquipKindPictures, static_cast<int>(kind)));
}

std::string GameManager::GetEquipRarePath(int rarity, int grade, int kind) {
    // Relics are tested first because their background depends on neither rarity nor grade.
    if (kind == static_cast<int>(E_Equipment::RELIC2)) return "res/ui/equip/relic_icon_bg_2.png";
    if (kind == static_cast<int>(E_Equipment::RELIC1)) return "res/ui/equip/relic_icon_bg_1.png";
    // Rarity below 1 borrows frame 1, so rarity 0 at grade 7 gives hexagon_1. There is no upper
    // limit, so each higher rarity needs its own picture.
    const int frame = rarity < 1 ? 1 : rarity;
    // From grade 7 on the frame is a hexagon.
    if (grade < 7) return ZubUtils::format("res/ui/equip/equip_icon_bg_rectangle_%d.png", frame);
    return ZubUtils::format("res/ui/equip/equip_icon_bg_hexagon_%d.png", frame);
}

std::string GameManager::GetEquipCorePath(EQUIP_CORE core) {
    return core == EQUIP_CORE::HIGH_MATERIAL ? "res/ui/equip/equip_icon_core_2.png"
                                             : "res/ui/equip/equip_icon_core_1.png";
}

// Gives a bare name without a folder, unlike GetEquipCorePath, so the two results cannot be loaded
// in the same way.
std::string GameManager::GetEquipStarPath(EQUIP_CORE core) {
    return core == EQUIP_CORE::HIGH_MATERIAL ? "equip_icon_star_1.png" : "equip_icon_star_0.png";
}

std::string GameManager::GetEquipTypeToggleIconPath(int filter) {
    // Seven entries allow filters 0 to 6; -1 or 7 shows the icon for all.
    if (filter < 0 || filter >= static_cast<int>(kEquipToggleIcons.size())) filter = 0;
    return kEquipToggleIcons[static_cast<std::size_t>(filter)];
}

std::string GameManager::GetMainQuestItemIconPath(int item) {
    return ZubUtils::format("res/icon/quest/mquest_item_%d.png", item);
}
