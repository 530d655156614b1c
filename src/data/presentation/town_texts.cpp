/*
 * Gives the town's shops and NPCs their names, descriptions, greetings, pictures and animation
 * names, chosen by type numbers. NPC type 2 is the shopkeeper, whose background, icon and greeting
 * depend on a second number for the shop. Shop texts go from townShopKey through townKeyText, and
 * the price icon is borrowed from GetRewardIconPath. Most unknown numbers lead to an empty string,
 * which callers have to expect. Greetings are drawn at random, so the same call can return a
 * different text each time.
 */
#include <random>
#include <string>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"
#include "platform/core/random.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The reward kind of WorldTables::GetTownShopPriceType that names an item.
constexpr int kTownPriceItem = 3;
// Every greeting word needs language keys numbered from 1 up to this value, because any of them
// can be drawn.
constexpr int kGreetingCount = 5;

// Null means that there is no text. Shop 0 has a name but no description, so the two answers have
// to be tested separately.
const char* townShopKey(int shopType, bool desc) {
    switch (shopType) {
        case 0:
            return desc ? nullptr : "common_836";
        case 1:
            return desc ? "common_1174" : "common_995";
        case 2:
            return desc ? "common_975" : "common_1823";
        case 3:
            return desc ? "common_1566" : "common_1565";
        case 4:
            return desc ? "common_546" : "common_545";
        case 5:
            return desc ? "common_572" : "common_571";
        case 6:
            return desc ? "common_724" : "common_725";
        default:
            return nullptr;
    }
}

// Turns the null of townShopKey into an empty text, so no null key is looked up.
std::string townKeyText(const char* key) { return key != nullptr ? Language::Lang(key) : std::string(); }

// The word of the greeting key; null when the NPC has no word of its own.
const char* greetingWord(int npcType, int subType) {
    switch (npcType) {
        case 1:
            return "quest";
        case 2: {
            static constexpr const char* kShopWords[] = {"shop", "secretshop", "arenashop", "questshop",
                                                         "dungeonshop"};
            // The limit 5 repeats the length of the word table, so both must change together.
            // Subtype 5 has no word.
            return subType >= 0 && subType < 5 ? kShopWords[subType] : nullptr;
        }
        case 3:
            return "secretshop";
        case 4:
            // Subtype 0 is the plain arena and subtype 1 the grand one; any other subtype has no
            // word.
            return subType == 0 ? "arena" : subType == 1 ? "arenagrand" : nullptr;
        case 5:
            return "airship";
        case 7:
            return "cardchange";
        default:
            return nullptr;
    }
}

// The number picks a picture only for shop 0. Shop 5 merely checks that it lies in 0 to 3, and the
// other shops ignore it.
std::string shopNpcIconPath(int shopType, int number) {
    switch (shopType) {
        case 0:
            return ZubUtils::format("res/ui/town/town_npc_shop%d.png", number);
        case 1:
            return "res/ui/town/town_npc_secretshop1.png";
        case 2:
            return "res/ui/town/town_npc_medalshop1.png";
        case 3:
            return "res/ui/town/town_npc_questshop1.png";
        case 4:
            return "res/ui/town/town_npc_dungeonshop1.png";
        case 5:
            // Numbers 0 to 3 share one picture, and any other number gives an empty path.
            return number >= 0 && number <= 3 ? "res/ui/town/town_npc_costumeshop1.png" : std::string();
        case 6:
            return "res/ui/town/town_npc_guildshop1.png";
        default:
            return {};
    }
}

}  // namespace

std::string GameManager::GetTownShopName(int shopType) { return townKeyText(townShopKey(shopType, false)); }

std::string GameManager::GetTownShopDesc(int shopType) { return townKeyText(townShopKey(shopType, true)); }

// The number plays no part in the name. Shops 0, 5 and 6 have no keeper's name and give an empty
// string, although GetTownShopName has a text for them.
std::string GameManager::GetTownNpcName(int shopType, int /*number*/) {
    switch (shopType) {
        case 1:
            return Language::Lang("str_name_secretshop1000");
        case 2:
            return Language::Lang("str_name_arenashop1");
        case 3:
            return Language::Lang("str_name_questshop1");
        case 4:
            return Language::Lang("str_name_dungeonshop1");
        default:
            return {};
    }
}

std::string GameManager::GetTownShopPricePath(int shopType) {
    const auto type = static_cast<E_NpcShopType>(shopType);
    // When the price is an item, the icon is that of the item named by the price index. Every
    // other price type shows the gem, without reading the index.
    if (WorldTables::GetTownShopPriceType(type) == kTownPriceItem) {
        return GetRewardIconPath(static_cast<int>(E_REWARDTYPE::ITEM), WorldTables::GetTownShopPriceIndex(type),
                                 false);
    }
    return GetRewardIconPath(static_cast<int>(E_REWARDTYPE::GOODS), static_cast<int>(E_GOODS::GEM), false);
}

std::string GameManager::GetTownNpcSpeech(int npcType, int subType) {
    const char* word = greetingWord(npcType, subType);
    // Both ends belong to the range, so the draw gives 1 to 5.
    std::uniform_int_distribution<int> draw(1, kGreetingCount);
    const int number = draw(platform::Random::engine());
    // NPC type 4 with subtype 1 and a draw of 2 gives str_speech_arenagrand2. Without a word the
    // key is just str_speech_2; the empty string stands in because a null must not reach the %s.
    const std::string key = ZubUtils::format("str_speech_%s%d", word != nullptr ? word : "", number);
    return Language::Lang(key.c_str());
}

std::string GameManager::GetTownNpcBgPath(int npcType, int shopType) {
    switch (npcType) {
        case 1:
            return "res/ui/town/town_back_quest.png";
        // The backgrounds follow the same order as the words in greetingWord, so index 2 is the
        // arena in both. Shops 5 and 6 have an icon in shopNpcIconPath but no background here.
        case 2: {
            static constexpr const char* kShopBacks[] = {
                "res/ui/town/town_back_shop.png", "res/ui/town/town_back_secretshop.png",
                "res/ui/town/town_back_arena.png", "res/ui/town/town_back_questshop.png",
                "res/ui/town/town_back_dungeonshop.png"};
            return shopType >= 0 && shopType < 5 ? kShopBacks[shopType] : "";
        }
        case 3:
            return "res/ui/town/town_back_secretshop.png";
        case 4:
            return "res/ui/town/town_back_arena.png";
        case 5:
            return "res/ui/town/town_back_ship.png";
        case 7:
            return "res/ui/town/town_back_piecetrade.png";
        default:
            return {};
    }
}

// The number comes before the shop type, whereas GetTownNpcBgPath takes the shop type second. All
// are plain ints, so swapped arguments still compile.
std::string GameManager::GetTownNpcIconPath(int npcType, int number, int shopType) {
    const char* format = nullptr;
    switch (npcType) {
        case 1:
            format = "res/ui/town/town_npc_quest%d.png";
            break;
        case 2:
            // Returns at once, because the shopkeeper's picture depends on the shop type and
            // mostly has no number to fill in.
            return shopNpcIconPath(shopType, number);
        case 3:
        case 8:
        case 13:
            format = "res/ui/town/town_npc_secretshop%d.png";
            break;
        case 4:
            format = "res/ui/town/town_npc_arena%d.png";
            break;
        case 5:
            format = "res/ui/town/town_npc_airship%d.png";
            break;
        case 6:
            format = "res/ui/town/town_npc_portal%d.png";
            break;
        case 7:
            format = "res/ui/town/town_npc_swap%d.png";
            break;
        // Numbers start at 1 here: number 2 gives the guild raid picture, and 0 or 4 an empty
        // path.
        case 9: {
            static constexpr const char* kGuildNpcs[] = {"res/ui/town/town_npc_guild1.png",
                                                         "res/ui/town/town_npc_guildraid1.png",
                                                         "res/ui/town/town_npc_competition1.png"};
            return number >= 1 && number <= 3 ? kGuildNpcs[number - 1] : "";
        }
        default:
            return {};
    }
    // Reached only by the types that set a format, each with a single %d: type 7 with number 2
    // gives town_npc_swap2.png.
    return ZubUtils::format(format, number);
}

// The type numbers are those of GetTownNpcIconPath, but the groups differ: type 13 shares the
// secret shop icon there and has its own animation here. Type 2 uses only the number, while the
// special shops are types of their own, such as 15 to 18 and 100.
std::string GameManager::GetSpineNpcAniName(int npcType, int number) {
    const char* format = nullptr;
    switch (npcType) {
        case 1:
            format = "quest%d";
            break;
        case 2:
            format = "shop%d";
            break;
        case 3:
        case 8:
            format = "secretshop%d";
            break;
        case 4:
            format = "arena%d";
            break;
        case 5:
            format = "airship%d";
            break;
        case 6:
            format = "portal%d";
            break;
        case 7:
            format = "swap%d";
            break;
        case 10:
            format = "classlab%d";
            break;
        case 11:
            format = "warehouse%d";
            break;
        // From here on the names are fixed and the number is ignored, so type 9 gives guild for
        // any number even though its icons differ by number.
        case 9:
            return "guild";
        case 12:
            return "new_character";
        case 13:
            return "pub_info";
        case 14:
            return "arena2";
        case 15:
            return "dungeonshop";
        case 16:
            return "guildshop";
        case 17:
            return "medalshop";
        case 18:
            return "questshop";
        case 100:
            return "costumeshop";
        default:
            return {};
    }
    return ZubUtils::format(format, number);
}
