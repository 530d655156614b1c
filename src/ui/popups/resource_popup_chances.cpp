/*
 * Works out the contents of a box and the chance of each, and shows them as rows in the reward
 * popup. A tap on the probability button enters at onClick_BoxPer, which asks boxChances for the
 * rows. That method picks one of two sources by item index: the rate table for the Zuvuvor boxes,
 * or the summon record for other boxes. Both paths produce StructReward rows through chanceEntry,
 * with the chance as a percentage, so the popup needs no knowledge of where a row came from.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "net/sound_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

constexpr int kChanceZuvuvor = 17;
constexpr int kChanceGoods = 12;
constexpr int kChanceEquipGrade = 11;
constexpr int kChanceChipGrade = 20;
constexpr int kChipGrades = 4;

// Both ends of the range are included. An index accepted here is looked up in the box rate table,
// and its summon record is not consulted.
bool isZuvuvorChanceBox(int index) { return (index >= 32033 && index <= 32035) || index == 32071; }

// The caller must already have scaled percent to the 0 to 100 range, because it is stored
// unchanged. Fields not listed here keep their StructReward defaults.
StructReward chanceEntry(int type, int index, int count, int grade, std::string text, float percent) {
    StructReward entry;
    entry.type = type;
    entry.index = index;
    entry.count = count;
    entry.grade = grade;
    entry.name = std::move(text);
    entry.percent = percent;
    return entry;
}

// The chance of a rarity is split evenly among its members. A share of 0.2 with four members gives
// four rows of 0.2 * 100 / 4 = 5 percent.
std::vector<StructReward> zuvuvorChances(const InfoZuvuvorBoxRate& rates) {
    std::vector<StructReward> entries;
    for (int rarity = 1; rarity <= 5; ++rarity) {
        // Rarities count from 1 but getPer counts from 0, hence the shift.
        const float share = rates.getPer(rarity - 1);
        if (share == 0.0f) continue;
        const std::vector<InfoMonster*> kin = GameManager::getInstance().characters().GetZuvuvorInfoByRarity(rarity);
        // The division by kin.size() sits inside the loop, so a rarity with no members adds no
        // rows and never divides by zero.
        for (const InfoMonster* zuvuvor : kin)
            entries.push_back(chanceEntry(kChanceZuvuvor, zuvuvor->getIdx(), 0, 0, {},
                                          share * 100.0f / static_cast<float>(kin.size())));
    }
    return entries;
}

// The summon type decides where the chances are stored and in which unit. Type 1 keeps them in the
// summon record itself, while types 2 and 3 use getEdIdx as the key into another table.
std::vector<StructReward> summonChances(const InfoSummon& summon) {
    std::vector<StructReward> entries;
    GameManager& data = GameManager::getInstance();
    switch (summon.getType()) {
        case 1:
            for (int i = 1; i <= 5; ++i) {
                if (summon.getPer(i) == 0) continue;
                // This chance is used as it stands, without the factor of 100 applied in the other
                // cases: a stored 30 is shown as 30 percent. The value of the slot becomes the
                // count of the row.
                entries.push_back(chanceEntry(kChanceGoods, 0, summon.getValue(i), 0, Language::Lang("common_1533"),
                                              static_cast<float>(summon.getPer(i))));
            }
            break;
        case 2:
            // Without a drop record the list stays empty, which boxChances still returns as a
            // valid result.
            if (const InfoEquipDrop* drop = data.equipment().GetEquipDrop(summon.getEdIdx(), true)) {
                for (int grade = 1; grade <= 6; ++grade) {
                    const float share = drop->getGradeChance(grade);
                    if (share <= 0.0f) continue;
                    entries.push_back(chanceEntry(kChanceEquipGrade, 0, 0, grade,
                                                  ZubUtils::format(Language::Lang("common_142").c_str(), grade),
                                                  share * 100.0f));
                }
            }
            break;
        case 3: {
            // Data chips are summed per grade and listed after the other rows.
            std::array<StructReward, kChipGrades + 1> chips{};
            // The array has one slot more than there are grades, so a grade serves directly as its
            // index and slot 0 stays unused.
            for (const InfoSummonProbability* row : data.summons().GetSummonProbabilityInfo(summon.getEdIdx())) {
                const InfoEquipDataChip* chip = data.equipment().GetInfoEquipDataChip(row->getIIdx());
                if (chip && chip->getGrade() >= 1 && chip->getGrade() <= kChipGrades) {
                    StructReward& sum = chips[static_cast<std::size_t>(chip->getGrade())];
                    // Type 0 marks a grade that has not been met yet. The row is created on the
                    // first chip of that grade, and later chips add to it.
                    if (sum.type == 0) {
                        sum = chanceEntry(kChanceChipGrade, 0, 0, chip->getGrade(),
                                          GameManager::GetEquipRareName(chip->getGrade()) + Language::Lang("common_2340"),
                                          0.0f);
                    }
                    // The last chip of a grade supplies the index, while the percentages add up:
                    // rows of 0.1 and 0.05 in one grade give a single row of 15 percent.
                    sum.index = chip->getIdx();
                    sum.percent += row->getIPer() * 100.0f;
                    continue;
                }
                entries.push_back(
                    chanceEntry(row->getIType(), row->getIIdx(), row->getICount(), 0, {}, row->getIPer() * 100.0f));
            }
            // Walking the array by index lists the grades in ascending order, whatever the order
            // of the table rows.
            for (const StructReward& sum : chips)
                if (sum.type != 0) entries.push_back(sum);
            break;
        }
        default:
            break;
    }
    return entries;
}

}  // namespace

// An empty optional means that no chances can be shown for this item; an empty vector means a
// known box without rows.
std::optional<std::vector<StructReward>> ResourcePopup::boxChances(int itemIdx) {
    GameManager& data = GameManager::getInstance();
    if (isZuvuvorChanceBox(itemIdx)) {
        const InfoZuvuvorBoxRate* rates = data.dungeons().GetInfoZuvuvorBoxRate(itemIdx);
        if (!rates) return std::nullopt;
        return zuvuvorChances(*rates);
    }
    const InfoSummon* summon = data.summons().GetSummonInfo(itemIdx);
    // This range must match the cases in summonChances, where another type would yield an empty
    // list.
    if (!summon || summon->getType() < 1 || summon->getType() > 3) return std::nullopt;
    return summonChances(*summon);
}

void ResourcePopup::onClick_BoxPer(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (reward.type != reward_kind::kItem) return;
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(reward.index);
    const std::string name = item ? item->getName() : std::string();
    const std::optional<std::vector<StructReward>> entries = boxChances(reward.index);
    RewardPopup* popup = RewardPopup::shared();
    // Both checks come before the first row is added, so an unknown box leaves the shared popup
    // untouched.
    if (!entries || !popup) return;
    // The rows are handed over first, then the popup is shown with the item name set into its
    // title.
    for (const StructReward& entry : *entries) popup->addBoxRewardInfo(entry);
    popup->showPopup(ZubUtils::format(Language::Lang("common_213").c_str(), name.c_str()), Language::Lang("common_1731"),
                     RewardPopup::TYPE_BOX_INFO, platform::Color3B(94, 72, 50));
}
