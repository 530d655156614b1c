#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/info_costume.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/presentation/resource_name.h"
#include "data/records/info_equip.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {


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

// The guild's own reward icons, but a small one only for guild experience and points.
std::string guildRewardIcon(int index, bool small) {
    if (small && index != kGuildExp && index != kGuildPoint) small = false;
    return GuildTables::GetGuildRewardIconPath(index, small);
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
    switch (static_cast<E_REWARDTYPE>(kind)) {
        case E_REWARDTYPE::GOODS:
            return GetGoodsIconPath(static_cast<E_GOODS>(index), false);
        case E_REWARDTYPE::HERO: {
            const InfoUnit* hero = rewardHero(index);
            return GetCharacterSmallIconPath(hero != nullptr ? hero->getRid() : 0, std::string());
        }
        case E_REWARDTYPE::ITEM:
        case E_REWARDTYPE::ITEM_ICON:
            return GetItemIconPath(index, false);
        case E_REWARDTYPE::EQUIPMENT:
            return GetEquipIconPath(index);
        case E_REWARDTYPE::PET:
            return GetPetSmallIconPath(index, 1);
        case E_REWARDTYPE::PORTRAIT:
            return rewardCharacters().GetPortraitIconName(index);
        case E_REWARDTYPE::ACCOUNT_EXP:
            return "res/ui/common/common_icon_exp.png";
        case E_REWARDTYPE::WEAPON_BOX:
            return "res/icon/equip/equip_1.png";
        case E_REWARDTYPE::HERO_SUMMON:
            return "ui1.png";
        case E_REWARDTYPE::CLASS:
            return GetCharacterClassRewardIconPath(index);
        case E_REWARDTYPE::TRIBE:
            return GetCharacterTribeRewardIconPath(index);
        case E_REWARDTYPE::ARMOR_BOX:
            return "res/icon/equip/equip_2.png";
        case E_REWARDTYPE::GUILD:
            return guildRewardIcon(index, small);
        case E_REWARDTYPE::ZUVUVOR:
            return zuvuvorRewardIcon(index, small);
        case E_REWARDTYPE::PASS_POINT:
            return passPointKey(index, "res/ui/pass/pass_exp.png", "res/ui/pass/pass_exp2.png",
                                "res/ui/pass/pass_exp3.png");
        case E_REWARDTYPE::DATA_CHIP:
            return dataChipRewardIcon(index);
        case E_REWARDTYPE::ZUVUVOR_MIX:
            return "res/icon/monster/monster_mix_all.png";
        case E_REWARDTYPE::PLUS:
            return "res/ui/common/common_plus.png";
        default:
            return kEventRewardIcon;
    }
}

std::string GameManager::GetRewardName(int kind, int index) {
    switch (static_cast<E_REWARDTYPE>(kind)) {
        case E_REWARDTYPE::GOODS:
            return GetGoodsName(static_cast<E_GOODS>(index));
        case E_REWARDTYPE::HERO: {
            const InfoUnit* hero = rewardCharacters().GetCharacterInfo(index);
            return hero != nullptr ? hero->getName() : std::string();
        }
        case E_REWARDTYPE::ITEM: {
            const InfoItem* item = rewardEquipment().GetItemInfo(index);
            return item != nullptr ? item->getName() : std::string();
        }
        case E_REWARDTYPE::EQUIPMENT: {
            const InfoEquip* equip = rewardEquipment().GetEquip(index);
            return equip != nullptr ? equip->getName() : std::string();
        }
        case E_REWARDTYPE::PET:
            return rewardPetName(index);
        case E_REWARDTYPE::COSTUME: {
            const InfoCostume* costume = rewardCharacters().GetCharacterCostume(index);
            return costume != nullptr ? costume->getName() : std::string();
        }
        case E_REWARDTYPE::ACCOUNT_EXP:
            return Language::Lang("common_360");
        case E_REWARDTYPE::WEAPON_BOX:
            return rewardText("common_1243", index);
        case E_REWARDTYPE::HERO_SUMMON:
            return Language::Lang("common_1533");
        case E_REWARDTYPE::CLASS:
            return rewardText("common_205", GetCharacterClassName(index));
        case E_REWARDTYPE::TRIBE:
            return rewardText("common_205", GetCharactetTribeName(index));
        case E_REWARDTYPE::ARMOR_BOX:
            return rewardText("common_1097", index);
        case E_REWARDTYPE::GUILD:
            return Language::Lang(index == kGuildExp ? "common_1772" : "common_1801");
        case E_REWARDTYPE::ZUVUVOR: {
            const InfoMonster* zuvuvor = rewardCharacters().GetZuvuvorInfo(index);
            return zuvuvor != nullptr ? zuvuvor->getName() : std::string();
        }
        case E_REWARDTYPE::PASS_POINT:
            return Language::Lang(
                passPointKey(index, "str_pass_point_name", "str_pass_point_name2", "str_pass_point_name3"));
        case E_REWARDTYPE::DATA_CHIP:
            return Language::Lang(ZubUtils::format("str_itemname%d", index).c_str());
        case E_REWARDTYPE::ZUVUVOR_MIX:
            return Language::Lang("common_2474");
        default:
            return {};
    }
}

std::string GameManager::GetRewardDesc(int kind, int index) {
    switch (static_cast<E_REWARDTYPE>(kind)) {
        case E_REWARDTYPE::GOODS:
            return GetGoodsDesc(static_cast<E_GOODS>(index));
        case E_REWARDTYPE::HERO: {
            const InfoUnit* hero = rewardCharacters().GetCharacterInfo(index);
            if (hero == nullptr) return {};
            return rewardText("common_86", GetCharactetTribeName(hero->getTribe()), hero->getName());
        }
        case E_REWARDTYPE::ITEM:
            return itemRewardDesc(index);
        case E_REWARDTYPE::PET:
            return rewardText("common_87", rewardPetName(index));
        case E_REWARDTYPE::ACCOUNT_EXP:
            return Language::Lang("common_371");
        case E_REWARDTYPE::WEAPON_BOX:
            return rewardText("common_1480", index);
        case E_REWARDTYPE::HERO_SUMMON:
            return Language::Lang("common_1536");
        case E_REWARDTYPE::CLASS:
            return rewardText("common_227", GetCharacterClassName(index));
        case E_REWARDTYPE::TRIBE:
            return rewardText("common_227", GetCharactetTribeName(index));
        case E_REWARDTYPE::ARMOR_BOX:
            return rewardText("common_1479", index);
        case E_REWARDTYPE::GUILD:
            return Language::Lang(index == kGuildExp ? "common_1746" : "common_1793");
        case E_REWARDTYPE::ZUVUVOR:
            return Language::Lang("common_2372");
        case E_REWARDTYPE::PASS_POINT:
            return Language::Lang(
                passPointKey(index, "str_pass_point_desc", "str_pass_point_desc2", "str_pass_point_desc3"));
        case E_REWARDTYPE::DATA_CHIP:
            return Language::Lang(ZubUtils::format("str_itemdesc%d", index).c_str());
        case E_REWARDTYPE::ZUVUVOR_MIX:
            return Language::Lang("common_3216");
        default:
            return {};
    }
}
