#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/info_costume.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "data/records/info_equip.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Reward kinds, by the numbers the server and the tables use.
enum RewardKind : int {
    kRewardGoods = 1,
    kRewardHero = 2,
    kRewardItem = 3,
    kRewardItemIcon = 4,
    kRewardEquip = 5,
    kRewardPet = 6,
    kRewardCostume = 7,
    kRewardPortrait = 8,
    kRewardAccountExp = 10,
    kRewardEquipWeapon = 11,
    kRewardHeroSummon = 12,
    kRewardClass = 13,
    kRewardTribe = 14,
    kRewardEquipArmor = 15,
    kRewardGuild = 16,
    kRewardZuvuvor = 17,
    kRewardPassPoint = 18,
    kRewardDataChip = 20,
    kRewardZuvuvorMix = 21,
    kRewardPlus = 22,
};

constexpr const char* kEventRewardIcon = "res/icon/item/item_event.png";
constexpr int kGuildExp = 1;
constexpr int kGuildPoint = 2;
// Items whose description is a format taking their value as a percentage.
constexpr int kPercentItemType = 2;

CharacterTables& rewardCharacters() { return GameManager::getInstance().characters(); }
EquipmentTables& rewardEquipment() { return GameManager::getInstance().equipment(); }

template <typename... Args>
std::string rewardText(const char* key, const Args&... args) {
    return ZubUtils::format(Language::Lang(key).c_str(), args...);
}

// The player's copy of the hero, else the table's record.
const InfoUnit* rewardHero(int id) {
    const InfoUnit* hero = rewardCharacters().GetPlayerHero(id);
    return hero != nullptr ? hero : rewardCharacters().GetCharacterInfo(id);
}

std::string rewardPetName(int id) {
    const InfoPet* pet = rewardCharacters().GetPetInfo(id);
    return pet != nullptr ? pet->getName() : Language::Lang("common_1015");
}

std::string zuvuvorRewardIcon(int id, bool small) {
    const InfoMonster* zuvuvor = rewardCharacters().GetZuvuvorInfo(id);
    if (zuvuvor == nullptr) return "res/icon/monster/monster.png";
    return GameManager::GetMonsterIconPath(zuvuvor->getType(), zuvuvor->getRid(), small);
}

std::string guildRewardIcon(int index, bool small) {
    if (small && index == kGuildExp) return "res/ui/guild/guild_exp_s.png";
    if (index == kGuildPoint) return small ? "res/ui/guild/guild_point_s.png" : "res/ui/guild/guild_point.png";
    return "res/ui/guild/guild_exp.png";
}

std::string dataChipRewardIcon(int index) {
    const InfoEquipDataChip* chip = rewardEquipment().GetInfoEquipDataChip(index);
    if (chip == nullptr || !isPlainResourceName(chip->getResourceIdx(), "data chip icon"))
        return "res/icon/usim/usim_01.png";
    return ZubUtils::format("res/icon/usim/%s.png", chip->getResourceIdx());
}

// Pass points 1 and 2 have pictures and texts of their own; every other kind shares the third.
const char* passPointKey(int index, const char* first, const char* second, const char* other) {
    if (index == 1) return first;
    return index == 2 ? second : other;
}

std::string itemRewardDesc(int index) {
    const InfoItem* item = rewardEquipment().GetItemInfo(index);
    if (item == nullptr) return {};
    if (item->getType() == kPercentItemType)
        return ZubUtils::format(item->getDesc().c_str(), static_cast<double>(item->getValue() * 100.0f));
    return item->getDesc();
}

}  // namespace

std::string GameManager::GetRewardIconPath(int kind, int index, bool small) {
    switch (kind) {
        case kRewardGoods:
            return GetGoodsIconPath(static_cast<E_GOODS>(index), false);
        case kRewardHero: {
            const InfoUnit* hero = rewardHero(index);
            return GetCharacterSmallIconPath(hero != nullptr ? hero->getRid() : 0, std::string());
        }
        case kRewardItem:
        case kRewardItemIcon:
            return GetItemIconPath(index, false);
        case kRewardEquip:
            return GetEquipIconPath(index);
        case kRewardPet:
            return GetPetSmallIconPath(index, 1);
        case kRewardPortrait:
            return rewardCharacters().GetPortraitIconName(index);
        case kRewardAccountExp:
            return "res/ui/common/common_icon_exp.png";
        case kRewardEquipWeapon:
            return "res/icon/equip/equip_1.png";
        case kRewardHeroSummon:
            return "ui1.png";
        case kRewardClass:
            return GetCharacterClassRewardIconPath(index);
        case kRewardTribe:
            return GetCharacterTribeRewardIconPath(index);
        case kRewardEquipArmor:
            return "res/icon/equip/equip_2.png";
        case kRewardGuild:
            return guildRewardIcon(index, small);
        case kRewardZuvuvor:
            return zuvuvorRewardIcon(index, small);
        case kRewardPassPoint:
            return passPointKey(index, "res/ui/pass/pass_exp.png", "res/ui/pass/pass_exp2.png",
                                "res/ui/pass/pass_exp3.png");
        case kRewardDataChip:
            return dataChipRewardIcon(index);
        case kRewardZuvuvorMix:
            return "res/icon/monster/monster_mix_all.png";
        case kRewardPlus:
            return "res/ui/common/common_plus.png";
        default:
            return kEventRewardIcon;
    }
}

std::string GameManager::GetRewardName(int kind, int index) {
    switch (kind) {
        case kRewardGoods:
            return GetGoodsName(static_cast<E_GOODS>(index));
        case kRewardHero: {
            const InfoUnit* hero = rewardCharacters().GetCharacterInfo(index);
            return hero != nullptr ? hero->getName() : std::string();
        }
        case kRewardItem: {
            const InfoItem* item = rewardEquipment().GetItemInfo(index);
            return item != nullptr ? item->getName() : std::string();
        }
        case kRewardEquip: {
            const InfoEquip* equip = rewardEquipment().GetEquip(index);
            return equip != nullptr ? equip->getName() : std::string();
        }
        case kRewardPet:
            return rewardPetName(index);
        case kRewardCostume: {
            const InfoCostume* costume = rewardCharacters().GetCharacterCostume(index);
            return costume != nullptr ? costume->getName() : std::string();
        }
        case kRewardAccountExp:
            return Language::Lang("common_360");
        case kRewardEquipWeapon:
            return rewardText("common_1243", index);
        case kRewardHeroSummon:
            return Language::Lang("common_1533");
        case kRewardClass:
            return rewardText("common_205", GetCharacterClassName(index));
        case kRewardTribe:
            return rewardText("common_205", GetCharactetTribeName(index));
        case kRewardEquipArmor:
            return rewardText("common_1097", index);
        case kRewardGuild:
            return Language::Lang(index == kGuildExp ? "common_1772" : "common_1801");
        case kRewardZuvuvor: {
            const InfoMonster* zuvuvor = rewardCharacters().GetZuvuvorInfo(index);
            return zuvuvor != nullptr ? zuvuvor->getName() : std::string();
        }
        case kRewardPassPoint:
            return Language::Lang(
                passPointKey(index, "str_pass_point_name", "str_pass_point_name2", "str_pass_point_name3"));
        case kRewardDataChip:
            return Language::Lang(ZubUtils::format("str_itemname%d", index).c_str());
        case kRewardZuvuvorMix:
            return Language::Lang("common_2474");
        default:
            return {};
    }
}

std::string GameManager::GetRewardDesc(int kind, int index) {
    switch (kind) {
        case kRewardGoods:
            return GetGoodsDesc(static_cast<E_GOODS>(index));
        case kRewardHero: {
            const InfoUnit* hero = rewardCharacters().GetCharacterInfo(index);
            if (hero == nullptr) return {};
            return rewardText("common_86", GetCharactetTribeName(hero->getTribe()), hero->getName());
        }
        case kRewardItem:
            return itemRewardDesc(index);
        case kRewardPet:
            return rewardText("common_87", rewardPetName(index));
        case kRewardAccountExp:
            return Language::Lang("common_371");
        case kRewardEquipWeapon:
            return rewardText("common_1480", index);
        case kRewardHeroSummon:
            return Language::Lang("common_1536");
        case kRewardClass:
            return rewardText("common_227", GetCharacterClassName(index));
        case kRewardTribe:
            return rewardText("common_227", GetCharactetTribeName(index));
        case kRewardEquipArmor:
            return rewardText("common_1479", index);
        case kRewardGuild:
            return Language::Lang(index == kGuildExp ? "common_1746" : "common_1793");
        case kRewardZuvuvor:
            return Language::Lang("common_2372");
        case kRewardPassPoint:
            return Language::Lang(
                passPointKey(index, "str_pass_point_desc", "str_pass_point_desc2", "str_pass_point_desc3"));
        case kRewardDataChip:
            return Language::Lang(ZubUtils::format("str_itemdesc%d", index).c_str());
        case kRewardZuvuvorMix:
            return Language::Lang("common_3216");
        default:
            return {};
    }
}
