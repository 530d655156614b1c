/*
 * Resolves an item's texts and keeps the player's holding and automatic conversion count within
 * their rules. Both the limit toast and the conversion switches are reached through the equipment
 * tables of GameManager.
 */
#include "data/equipment/info_item.h"

#include <algorithm>
#include <array>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The automatic conversion switches and the items each converts.
constexpr int kPieceSwitch = 105;
constexpr int kStoneSwitch = 106;
constexpr std::array<int, 6> kStoneItems = {220, 221, 223, 224, 261, 263};

}  // namespace

bool InfoItem::isConversionPiece(int idx) { return idx == 201 || idx == 202 || (idx >= 208 && idx <= 215); }

bool InfoItem::isConversionStone(int idx) {
    return std::find(kStoneItems.begin(), kStoneItems.end(), idx) != kStoneItems.end();
}

std::string InfoItem::getName() const { return Language::Lang(nameKey.c_str()); }

std::string InfoItem::getDesc() const { return Language::Lang(descKey.c_str()); }

void InfoItem::addCount(std::uint32_t n) {
    // Compares with the room left because count + n could wrap in 32 bits. With 4294967290 held
    // the room is 5: adding 5 fills it silently, adding 6 clamps and shows the toast.
    if (n > kMaxCount - count) {
        count = kMaxCount;
        // The text is a language text used as a format, so it goes through the checked formatter.
        const std::string format = Language::Lang("common_44");
        GameManager::getInstance().equipment().NoticeCountLimit(ZubUtils::format(format.c_str(), getName()));
        return;
    }
    count += n;
}

void InfoItem::subCount(std::uint32_t n) { count = n >= count ? 0 : count - n; }

void InfoItem::setConversionCount(int n) {
    const auto& isOn = GameManager::getInstance().equipment().GetPlayer().autoConversion;
    // Calling an empty std::function throws, so an unset switch reads as off.
    const auto on = [&isOn](int type) { return isOn && isOn(type); };
    if (n == 0 || !on(0)) {
        conversionCount = 0;
    } else if ((on(kPieceSwitch) && isConversionPiece(idx)) || (on(kStoneSwitch) && isConversionStone(idx))) {
        // Adds up over calls: 3 and then 4 leave 7, until a 0 or a switch turned off resets it.
        conversionCount += n;
    } else {
        conversionCount = 0;
    }
}
