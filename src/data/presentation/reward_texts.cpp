/*
 * Finds the icon, name and description of a reward given as a kind number and an index. The kind
 * is cast to E_REWARDTYPE and switched on, and it decides what the index means: a record id, a
 * number put into a text or a variety of the kind. Names and descriptions share one path through
 * rewardWords, which serves the kinds with fixed language keys and passes the rest to
 * recordRewardWords for a table lookup. Icons have their own switch in GetRewardIconPath. Records
 * come from the tables of the GameManager singleton, and a failed lookup ends in a fallback or an
 * empty text.
 */
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/presentation/resource_name.h"
#include "data/records/info_equip.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Shown for a kind that GetRewardIconPath does not list.
constexpr const char* kEventRewardIcon = "res/icon/item/item_event.png";
// This and the next value are indexes within the GUILD reward kind, not reward kinds themselves.
constexpr int kGuildExp = 1;
constexpr int kGuildPoint = 2;
// Items whose description is a format taking their value as a percentage.
constexpr int kPercentItemType = 2;

CharacterTables& rewardCharacters() { return GameManager::getInstance().characters(); }
EquipmentTables& rewardEquipment() { return GameManager::getInstance().equipment(); }

// The localized text is itself the format, so the placeholders of each translation have to fit the
// arguments passed here.
template <typename... Args>
std::string rewardText(const char* key, const Args&... args) {
    return ZubUtils::format(Language::Lang(key).c_str(), args...);
}

// The player's copy of the hero, else the table's record.
const InfoUnit* rewardHero(int id) {
    // Only the icon uses this lookup; names and descriptions read the table record directly. The
    // result can still be null when neither source knows the id.
    const InfoUnit* hero = rewardCharacters().GetPlayerHero(id);
    return hero != nullptr ? hero : rewardCharacters().GetCharacterInfo(id);
}

std::string rewardPetName(int id) {
    const InfoPet* pet = rewardCharacters().GetPetInfo(id);
    // An unknown pet gets a stock name, where the other kinds in recordRewardWords give an empty
    // one.
    return pet != nullptr ? pet->getName() : Language::Lang("common_1015");
}

std::string zuvuvorRewardIcon(int id, bool small) {
    // The id only finds the record; the picture is chosen by the record's type and rid. Without a
    // record the stock picture is the same for both sizes.
    const InfoMonster* zuvuvor = rewardCharacters().GetZuvuvorInfo(id);
    if (zuvuvor == nullptr) return "res/icon/monster/monster.png";
    return GameManager::GetMonsterIconPath(zuvuvor->getType(), zuvuvor->getRid(), small);
}

// The guild's own reward icons, but a small one only for guild experience and points.
std::string guildRewardIcon(int index, bool small) {
    // A small icon asked for index 3 is therefore answered with the normal one.
    if (small && index != kGuildExp && index != kGuildPoint) small = false;
    return GuildTables::GetGuildRewardIconPath(index, small);
}

std::string dataChipRewardIcon(int index) {
    const InfoEquipDataChip* chip = rewardEquipment().GetInfoEquipDataChip(index);
    // The resource name is table text that becomes part of a path, so it has to pass the plain
    // name test. A refused name shows the same stock picture as a missing chip, but leaves a log
    // line. The null test must stay first, because the second half reads the chip.
    if (chip == nullptr || !isPlainResourceName(chip->getResourceIdx(), "data chip icon"))
        return "res/icon/usim/usim_01.png";
    return ZubUtils::format("res/icon/usim/%s.png", chip->getResourceIdx());
}

// Pass points 1 and 2 have pictures and texts of their own; every other kind shares the third.
const char* passPointKey(int index, const char* first, const char* second, const char* other) {
    // Index 0 and negative indexes also take the third choice.
    if (index == 1) return first;
    return index == 2 ? second : other;
}

std::string itemRewardDesc(int index) {
    const InfoItem* item = rewardEquipment().GetItemInfo(index);
    if (item == nullptr) return {};
    // The value is stored as a fraction: 0.25 is passed as 25.0, so the description needs a
    // floating-point placeholder. Descriptions of other item types are returned unformatted, and a
    // percent sign in them stays as written.
    if (item->getType() == kPercentItemType)
        return ZubUtils::format(item->getDesc().c_str(), static_cast<double>(item->getValue() * 100.0f));
    return item->getDesc();
}

// Lets one switch serve both texts, so a kind's name and description are kept side by side.
enum class RewardWord { Name, Desc };

// A reward's name or description: the first key of the pair for the name, the second for the
// description.
const char* rewardKey(RewardWord which, const char* name, const char* desc) {
    return which == RewardWord::Name ? name : desc;
}

// The name or description of a kind drawn from its table record; empty without one.
std::string recordRewardWords(E_REWARDTYPE kind, int index, RewardWord which) {
    const bool name = which == RewardWord::Name;
    switch (kind) {
        case E_REWARDTYPE::HERO: {
            // Reads the table record and not the player's copy, unlike rewardHero for the icon.
            // The description puts the tribe name and the hero name into common_86.
            const InfoUnit* hero = rewardCharacters().GetCharacterInfo(index);
            if (hero == nullptr) return {};
            return name ? hero->getName()
                        : rewardText("common_86", GameManager::GetCharactetTribeName(hero->getTribe()),
                                     hero->getName());
        }
        case E_REWARDTYPE::ITEM: {
            // The description does its own lookup, because it may have to format the item's value.
            if (!name) return itemRewardDesc(index);
            const InfoItem* item = rewardEquipment().GetItemInfo(index);
            return item != nullptr ? item->getName() : std::string();
        }
        case E_REWARDTYPE::EQUIPMENT: {
            const InfoEquip* equip = rewardEquipment().GetEquip(index);
            // The condition covers both tests, so a description is empty even when the record
            // exists. Costumes below work the same way.
            return name && equip != nullptr ? equip->getName() : std::string();
        }
        case E_REWARDTYPE::PET:
            // The description wraps the pet's name, so an unknown pet is described under its stock
            // name.
            return name ? rewardPetName(index) : rewardText("common_87", rewardPetName(index));
        case E_REWARDTYPE::COSTUME: {
            const InfoCostume* costume = rewardCharacters().GetCharacterCostume(index);
            return name && costume != nullptr ? costume->getName() : std::string();
        }
        case E_REWARDTYPE::ZUVUVOR: {
            // One description serves all of this kind, so it is returned before the lookup and
            // does not need a record.
            if (!name) return Language::Lang("common_2372");
            const InfoMonster* zuvuvor = rewardCharacters().GetZuvuvorInfo(index);
            return zuvuvor != nullptr ? zuvuvor->getName() : std::string();
        }
        // Kinds that have an icon but no words, such as PORTRAIT, ITEM_ICON and PLUS, end here
        // with an empty text.
        default:
            return {};
    }
}

std::string rewardWords(int number, int index, RewardWord which) {
    // A number that matches no kind passes through the default branches of both switches and gives
    // an empty text.
    const auto kind = static_cast<E_REWARDTYPE>(number);
    switch (kind) {
        case E_REWARDTYPE::GOODS:
            return which == RewardWord::Name ? GameManager::GetGoodsName(static_cast<E_GOODS>(index))
                                             : GameManager::GetGoodsDesc(static_cast<E_GOODS>(index));
        case E_REWARDTYPE::ACCOUNT_EXP:
            return Language::Lang(rewardKey(which, "common_360", "common_371"));
        case E_REWARDTYPE::WEAPON_BOX:
            // The index is put into the text as a number; it is not looked up in a table.
            return rewardText(rewardKey(which, "common_1243", "common_1480"), index);
        case E_REWARDTYPE::HERO_SUMMON:
            return Language::Lang(rewardKey(which, "common_1533", "common_1536"));
        case E_REWARDTYPE::CLASS:
            // Classes and tribes share the same two keys and differ only in the name put into
            // them.
            return rewardText(rewardKey(which, "common_205", "common_227"),
                              GameManager::GetCharacterClassName(index));
        case E_REWARDTYPE::TRIBE:
            return rewardText(rewardKey(which, "common_205", "common_227"),
                              GameManager::GetCharactetTribeName(index));
        case E_REWARDTYPE::ARMOR_BOX:
            return rewardText(rewardKey(which, "common_1097", "common_1479"), index);
        case E_REWARDTYPE::GUILD:
            // Any index other than guild experience is worded as the second variety, although
            // guildRewardIcon passes the index on unchanged.
            return Language::Lang(index == kGuildExp ? rewardKey(which, "common_1772", "common_1746")
                                                     : rewardKey(which, "common_1801", "common_1793"));
        case E_REWARDTYPE::PASS_POINT:
            return Language::Lang(which == RewardWord::Name
                                      ? passPointKey(index, "str_pass_point_name", "str_pass_point_name2",
                                                     "str_pass_point_name3")
                                      : passPointKey(index, "str_pass_point_desc", "str_pass_point_desc2",
                                                     "str_pass_point_desc3"));
        case E_REWARDTYPE::DATA_CHIP: {
            // The key is built before it is translated: index 4 gives str_itemname4, and that is
            // what gets looked up.
            const char* key = rewardKey(which, "str_itemname%d", "str_itemdesc%d");
            return Language::Lang(ZubUtils::format(key, index).c_str());
        }
        case E_REWARDTYPE::ZUVUVOR_MIX:
            return Language::Lang(rewardKey(which, "common_2474", "common_3216"));
        default:
            return recordRewardWords(kind, index, which);
    }
}

}  // namespace

// Only the GUILD and ZUVUVOR kinds heed the small flag. The result may be a full path or a bare
// name such as ui1.png, so a caller has to cope with both forms.
std::string GameManager::GetRewardIconPath(int kind, int index, bool small) {
    switch (static_cast<E_REWARDTYPE>(kind)) {
        case E_REWARDTYPE::GOODS:
            return GetGoodsIconPath(static_cast<E_GOODS>(index), false);
        case E_REWARDTYPE::HERO: {
            const InfoUnit* hero = rewardHero(index);
            // A hero found neither with the player nor in the table is asked for with rid 0
            // instead of being read through null.
            return GetCharacterSmallIconPath(hero != nullptr ? hero->getRid() : 0, std::string());
        }
        case E_REWARDTYPE::ITEM:
        // ITEM_ICON shares the item picture but has no case in the text switches, so its name
        // stays empty.
        case E_REWARDTYPE::ITEM_ICON:
            return GetItemIconPath(index, false);
        case E_REWARDTYPE::EQUIPMENT:
            return GetEquipIconPath(index);
        case E_REWARDTYPE::PET:
            // A pet reward is shown at grade 1: index 205 gives p205_1s.png.
            return GetPetSmallIconPath(index, 1);
        case E_REWARDTYPE::PORTRAIT:
            return rewardCharacters().GetPortraitIconName(index);
        case E_REWARDTYPE::ACCOUNT_EXP:
            return "res/ui/common/common_icon_exp.png";
        case E_REWARDTYPE::WEAPON_BOX:
            // Weapon and armor boxes have one picture each; their index shows only in the text.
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
    return rewardWords(kind, index, RewardWord::Name);
}

std::string GameManager::GetRewardDesc(int kind, int index) {
    return rewardWords(kind, index, RewardWord::Desc);
}
