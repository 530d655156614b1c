/*
 * Reads and changes the player's heroes, costumes and portraits, and fetches another player's hero
 * for display. Replies are written into the records of UserInfo and the character tables; the
 * callback runs after that, for refused replies too. The costume list has to be applied before the
 * hero list, because a hero entry checks the stored ownership and rental time of its costume and
 * takes it off when both are missing. Amounts in replies, such as gold, pieces and items, are new
 * totals that replace the old ones, not differences.
 */
#include "net/messages/packet_manager_hero.h"

#include <cstdint>
#include <string>

#include "account_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "net/messages/equipment_entry.h"
#include "net/messages/other_hero_record.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_userHeroList> kHeroReadUserHero{
    .name = "readUserHero", .path = "v5/user/hero", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userCostumeList> kHeroReadCostumes{
    .name = "readUserCostumeList", .path = "v2/user/hero/costume", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserHeroCostume, proto::proto_costumeWearResult> kHeroCostumeWear{
    .name = "setCostumeWearState", .path = "v0/user/hero/updateUserHeroCostume"};
// The evolving, level and reinforcement messages ask for the scene, as their handlers go on to
// redraw the screen or count quests. The list reads do without it, as their handlers only store
// data.
constexpr Message<proto::proto_evolveHero, proto::proto_evolveHeroResult> kHeroEvolve{
    .name = "updateHeroEvolve", .path = "v0/user/hero/evolveHero", .result = ResultKind::OneByte, .needsScene = true};
// The two level messages differ in path only. They share request and reply types, which lets
// updateHeroLevel choose one of them and keep a single fill and handler.
constexpr Message<proto::proto_increaseHeroExpUsingMedicine_v1, proto::proto_heroLevelUpResult> kHeroLevelOne{
    .name = "updateHeroLevel",
    .path = "v0/user/hero/increaseHeroExpUsingMedicine",
    .result = ResultKind::OneByte,
    .needsScene = true};
constexpr Message<proto::proto_increaseHeroExpUsingMedicine_v1, proto::proto_heroLevelUpResult> kHeroLevelMany{
    .name = "updateHeroLevel",
    .path = "v1/user/hero/increaseHeroManyLevelUp",
    .result = ResultKind::OneByte,
    .needsScene = true};
constexpr Message<proto::proto_reinforceHero, proto::proto_reinforceHeroResult> kHeroReinforce{
    .name = "updateHeroReinforce",
    .path = "v0/user/hero/reinforceHero",
    .result = ResultKind::OneByte,
    .needsScene = true};
constexpr Message<NoBody, proto::proto_heroStarList> kHeroReadStars{
    .name = "readHeroStarAll", .path = "v0/user/hero/readHeroStarAll", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userEmblemList> kHeroReadPortraits{
    .name = "readPortraitList", .path = "v0/user/emblem/readUserEmblemList", .method = HttpMethod::Get};
// Nothing is read from this reply or the next one: both senders only pass it through to the
// callback.
constexpr Message<proto::proto_updateUserEmblemWear, proto::proto_unreadReply> kHeroPortraitWear{
    .name = "updateUserPortrait", .path = "v0/user/emblem/updateUserEmblemWear"};
constexpr Message<proto::proto_updateUserEmblem, proto::proto_unreadReply> kHeroPortraitGained{
    .name = "acquisitionPortrait", .path = "v0/user/emblem/updateUserEmblem"};
constexpr Message<NoBody, proto::proto_userHeroDetail> kHeroReadDetail{
    .name = "readUnitDetailInfo", .path = "v4/user/hero", .method = HttpMethod::Get, .cover = true};

constexpr const char* kHeroLevelUpSound = "sound/ui/ui_levelup2.mp3";
// Quest numbers handed to the quest counters on screen: the evolving number goes to the event and
// intern counts, the level number to the event count, the potion number to the daily count.
constexpr int kHeroEvolveQuest = 1;
constexpr int kHeroLevelQuest = 22;
constexpr int kHeroPotionQuest = 16;
// The level-up item whose use the daily quests count.
constexpr int kHeroPotionItem = 10001;
// Tribe 11 heroes show the full star grade while the rating board is closed.
constexpr int kHeroRatedTribe = 11;
constexpr float kHeroFullStars = 5.0f;
// The other player's hero is asked for as a guild-arena member.
constexpr const char* kHeroDetailSlotType = "12";

CharacterTables& heroTables() { return GameManager::getInstance().characters(); }

// Takes the new balance from a reply, not the cost; setting it twice does no harm.
void setHeroGold(std::uint32_t gold) { UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), gold); }

// Brings one owned hero up to date from the list. A hero the player's records lack is skipped, and
// so is its costume check.
void applyHeroEntry(const proto::proto_userHero& entry) {
    InfoUnit* hero = UserInfo::getInstance().getCharacter(
        clampedNumber<int>(entry.hero_id(), {"applyHeroEntry", "hero_id"}));
    if (hero == nullptr) return;
    // A legend hero keeps its record but gets the table data and story of its legend row. If there
    // is no such row, the old data stays and the legend flags below are set all the same.
    if (entry.legend() != 0) {
        if (const InfoUnit* legend = heroTables().GetLegendCharacterInfo(hero->getIdx())) {
            hero->setTableData(legend->getTableData());
            hero->setStory(legend->getStory());
        }
    }
    hero->setLevel(entry.level());
    hero->setEvolution(entry.evolution());
    hero->setReinforce(entry.reinforce());
    hero->setPiece(clampedNumber<int>(entry.piece(), {"applyHeroEntry", "piece"}), false);
    hero->setArtifactLevel(entry.artifact_level());
    hero->isLegend(entry.legend() != 0);
    hero->setLegendUnlocked(entry.legend_acquired() != 0);

    const InfoCostume* costume = heroTables().GetCharacterCostume(entry.costume());
    // A costume index the tables do not know leaves the hero's costume as it is, and nothing is
    // sent.
    if (costume == nullptr) return;
    // Reads what applyCostumeEntry stored. If the hero list came before the costume list, an owned
    // costume could still look neither owned nor rented here and would be taken off, on the server
    // as well.
    if (costume->isExist() || costume->getRemainTime() > 0) {
        hero->setCostumeIdx(entry.costume());
        return;
    }
    // Neither owned nor rented any more: the server takes it off too.
    hero->setCostumeIdx(0);
    // Sends the costume's own index with the take-off type, not 0, so the server knows which one
    // is meant. The hero's costume is already 0 at this point, as setCostumeWearState expects its
    // senders to change it first.
    PacketManager::Hero::setCostumeWearState(hero->getIdx(), entry.costume(), PacketManager::Hero::kTakeOff, {});
}

// Stores ownership, level and rental time of one costume. Only an owned value of exactly 1 counts
// as owned.
void applyCostumeEntry(const proto::proto_userCostume& entry) {
    InfoCostume* costume = heroTables().GetCharacterCostume(entry.index());
    if (costume == nullptr) return;
    const bool owned = entry.owned() == 1;
    costume->setIsExist(owned);
    costume->setLevel(entry.level());
    costume->setRemainTime(entry.rental_seconds());
    // Collects the costumes the player has on loan only. With 3600 rental seconds a costume not
    // owned is added, an owned one is not; with 0 seconds neither is. There is no test for
    // duplicates, so the list must be cleared before the entries are applied again.
    if (entry.rental_seconds() != 0 && !owned) UserInfo::getInstance().costumes.push_back(entry.index());
}

// Stores a hero's star grade in the player's record and in the table row, whichever of them exist,
// so that owned and unowned views of the hero agree.
void applyStarEntry(const proto::proto_heroStar& entry) {
    const int id = clampedNumber<int>(entry.hero_id(), {"applyStarEntry", "hero_id"});
    InfoUnit* own = UserInfo::getInstance().getCharacter(id);
    InfoUnit* table = heroTables().GetCharacterInfo(id);
    // The tribe is taken from the player's own hero first and from the table row otherwise; with
    // neither there is nothing to store the grade in.
    const InfoUnit* known = own != nullptr ? own : table;
    if (known == nullptr) return;
    const bool fullStars = known->getTribe() == kHeroRatedTribe &&
                           GameManager::GetSettingInt(E_SETTING::GPA_LIMIT_TIME) == 1;
    // With the setting at 1, a tribe 11 hero rated 3.2 is stored as 5.0; with any other setting,
    // or for another tribe, it stays 3.2.
    const float stars = fullStars ? kHeroFullStars : entry.star();
    if (own != nullptr) own->setGradePoint(stars);
    if (table != nullptr) table->setGradePoint(stars);
}

// The other player's hero with its pieces; null when the tables lack the hero.
InfoUnit* otherHeroOf(const proto::proto_heroDetail& detail) {
    const proto::proto_userHero* entry = detail.hero();
    if (entry == nullptr) return nullptr;
    const int id = clampedNumber<int>(entry->hero_id(), {"otherHeroOf", "hero_id"});
    // A legend hero is looked up in the legend rows from the start, as there is no existing record
    // whose data could be swapped, unlike in applyHeroEntry.
    const InfoUnit* table =
        entry->legend() != 0 ? heroTables().GetLegendCharacterInfo(id) : heroTables().GetCharacterInfo(id);
    if (table == nullptr) return nullptr;
    // The values go into a new record and not into the table row. It leaves here as a raw pointer
    // and neither this function nor readUnitDetailInfo deletes it, so it is in the hands of
    // whoever the callback gives it to.
    auto* hero = new OtherHeroRecord(*table);
    hero->setLevel(entry->level());
    hero->setEvolution(entry->evolution());
    hero->setReinforce(entry->reinforce());
    hero->setCostumeIdx(entry->costume());
    hero->isLegend(entry->legend() != 0);
    hero->setLegendUnlocked(entry->legend_acquired() != 0);
    if (const auto* pieces = detail.equipments()) {
        for (const proto::proto_userEquipmentInfo* given : *pieces) {
            InfoEquip* piece = EquipmentEntry::recordOf(*given);
            // A piece that yields no record is left out and the others are still worn, so the hero
            // may show fewer pieces than the reply listed.
            if (piece == nullptr) continue;
            hero->wear(piece);
        }
    }
    hero->setSupportSkill(entry->support_skill());
    return hero;
}

}  // namespace

// Call this after readUserCostumeList has been answered: each entry checks its costume against the
// ownership stored there. An absent list changes no hero, and the callback still runs.
void PacketManager::Hero::readUserHero(const ReplyCallback& callback) {
    sendForUser(kHeroReadUserHero, [callback](const VerifiedReply<proto::proto_userHeroList>& reply) {
        if (const auto* heroes = reply->heroes()) {
            for (const proto::proto_userHero* entry : *heroes) applyHeroEntry(*entry);
        }
        callBack(callback, reply.body());
    });
}

void PacketManager::Hero::readUserCostumeList(const ReplyCallback& callback) {
    sendForUser(kHeroReadCostumes, [callback](const VerifiedReply<proto::proto_userCostumeList>& reply) {
        // Every login reads the list again: it replaces the rented costumes counted so far.
        UserInfo::getInstance().costumes.clear();
        if (const auto* costumes = reply->costumes()) {
            for (const proto::proto_userCostume* entry : *costumes) applyCostumeEntry(*entry);
        }
        callBack(callback, reply.body());
    });
}

// Tells the server of a costume change the caller has already made on the hero; the hero itself is
// not touched here, nor set back if the request fails.
void PacketManager::Hero::setCostumeWearState(int heroId, int costumeIdx, int wearType,
                                              const ReplyCallback& callback,
                                              const std::function<void()>& failed) {
    send(
        kHeroCostumeWear,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroCostume(fbb, header, static_cast<std::uint32_t>(heroId),
                                                            static_cast<std::uint32_t>(costumeIdx),
                                                            static_cast<proto::E_HeroCostumeWearType>(wearType));
        },
        [callback](const VerifiedReply<proto::proto_costumeWearResult>& reply) {
            // The senders change the hero's costume before they send, so the fighters follow it
            // whatever the server answered.
            MessageScreens::call(screens().refreshFighterStats);
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Hero::updateHeroEvolve(unsigned heroId, const ReplyCallback& callback,
                                           const std::function<void()>& failed) {
    send(
        kHeroEvolve,
        [heroId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_evolveHero(fbb, header, heroId);
        },
        [callback](const VerifiedReply<proto::proto_evolveHeroResult>& reply) {
            // A refused evolving skips the sound and all the changes, and the callback below gets
            // the reply to tell why.
            if (reply.succeeded()) {
                SoundManager::SoundEffectStart(kHeroLevelUpSound);
                MessageScreens& shown = screens();
                // The hero is taken from the reply's index, not from the one requested. If the
                // player's records lack it, the gold is still set below, since it has been spent
                // either way.
                if (InfoUnit* hero = UserInfo::getInstance().getCharacter(
                        clampedNumber<int>(reply->hero_id(), reply.field("hero_id")))) {
                    // Evolving a hero not owned yet recruits it.
                    if (hero->getLevel() == 0) hero->setLevel(1);
                    hero->setEvolution(reply->evolution());
                    hero->setPiece(clampedNumber<int>(reply->piece(), reply.field("piece")), false);
                    // Both counters get the evolution the hero has now reached, together with a
                    // count of 1.
                    MessageScreens::call(shown.addEventQuestCount, kHeroEvolveQuest, reply->evolution(), 0, 1);
                    MessageScreens::call(shown.addInternQuestCount, kHeroEvolveQuest, reply->evolution(), 0, 1);
                }
                setHeroGold(reply->gold());
                MessageScreens::call(shown.drawTopInfo);
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Raises one hero by `count` levels and, on success, stores the level, the items left and the gold
// the server reports.
void PacketManager::Hero::updateHeroLevel(unsigned heroId, unsigned count, const ReplyCallback& callback,
                                          const std::function<void()>& failed) {
    // A count of 1 goes to the single path, and every other value, such as 10 but also 0, goes to
    // the path for many. The reference binds to a constant of this file, so nothing is copied.
    const auto& message = count == 1 ? kHeroLevelOne : kHeroLevelMany;
    send(
        message,
        [heroId, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_increaseHeroExpUsingMedicine_v1(fbb, header, heroId, count);
        },
        [heroId, callback](const VerifiedReply<proto::proto_heroLevelUpResult>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                MessageScreens& shown = screens();
                // The hero is found by the requested index captured in the handler. If it is
                // missing, level, quest and item steps are skipped together, while gold and screen
                // are still brought up to date.
                if (InfoUnit* hero = user.getCharacter(static_cast<int>(heroId))) {
                    hero->setLevel(reply->level());
                    MessageScreens::call(shown.addEventQuestCount, kHeroLevelQuest, hero->getIdx(), 0, reply->level());
                    // The hero names the item its levels are paid with. Without one there is no
                    // record to store the remaining count in.
                    if (const InfoItem* item = hero->getUpgradeLevelItem()) {
                        const auto left =
                            clampedNumber<std::uint32_t>(reply->item_count(), reply.field("item_count"));
                        if (item->getIdx() == kHeroPotionItem) {
                            // The amount used is the count held minus the count left: 50 held and
                            // 38 left give 12. It has to be worked out before setItem below
                            // overwrites the held count, or it would come out as 0. Both are
                            // widened to 64 bits because 5 held and 8 left should give -3, not
                            // wrap round to 4294967293 as in unsigned 32-bit arithmetic.
                            const int used = clampedNumber<int>(
                                std::int64_t{user.getItemCount(item->getIdx())} - std::int64_t{left},
                                reply.field("item_count"));
                            MessageScreens::call(shown.addUserDailyQuestCount, kHeroPotionQuest, used);
                        }
                        // Stored for any level-up item, not just the one the daily quests count.
                        user.setItem(item->getIdx(), left);
                    }
                }
                setHeroGold(reply->gold());
                MessageScreens::call(shown.drawTopInfo);
                // Comes after the level is stored, so the fighters are refreshed with the new one.
                MessageScreens::call(shown.refreshFighterStats);
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Hero::updateHeroReinforce(unsigned heroId, const ReplyCallback& callback,
                                              const std::function<void()>& failed) {
    send(
        kHeroReinforce,
        [heroId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_reinforceHero(fbb, header, heroId);
        },
        [heroId, callback](const VerifiedReply<proto::proto_reinforceHeroResult>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                // The reinforcement is the value reached, not a step to add. A hero missing from
                // the records is passed over and the rest of the reply is still applied.
                if (InfoUnit* hero = user.getCharacter(static_cast<int>(heroId))) hero->setReinforce(reply->reinforce());
                setHeroGold(reply->gold());
                // The reply may list the pieces of several heroes, not only of the reinforced one.
                // Each count replaces the stored one: a hero with 40 pieces and an entry of 25
                // ends up with 25.
                if (const auto* pieces = reply->pieces()) {
                    for (const proto::proto_user_cardList* entry : *pieces) {
                        if (InfoUnit* hero = user.getCharacter(entry->hero_index())) hero->setPiece(entry->count(), false);
                    }
                }
                MessageScreens& shown = screens();
                MessageScreens::call(shown.drawTopInfo);
                MessageScreens::call(shown.refreshFighterStats);
            }
            callBack(callback, reply.body());
        },
        failed);
}

// The braces pass an empty argument list, as this read names neither a user nor a hero. Its
// entries can concern heroes the player does not own, whose grade then goes into the table row
// alone.
void PacketManager::Hero::readHeroStarAll(const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kHeroReadStars, {},
        [callback](const VerifiedReply<proto::proto_heroStarList>& reply) {
            if (const auto* stars = reply->stars()) {
                for (const proto::proto_heroStar* entry : *stars) applyStarEntry(*entry);
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Hero::readPortraitList(const ReplyCallback& callback) {
    sendForUser(kHeroReadPortraits, [callback](const VerifiedReply<proto::proto_userEmblemList>& reply) {
        if (const auto* portraits = reply->emblems()) {
            for (const proto::proto_userEmblem* entry : *portraits) {
                // Portraits are only ever opened here. One missing from the list keeps the state
                // it had, and an index without a table row is skipped.
                if (InfoPortrait* portrait = heroTables().GetPortrait(entry->emblem_index())) portrait->setIsOpen(true);
            }
        }
        // The worn portrait is stored even when the list is absent.
        UserInfo::getInstance().setPortraitIdx(reply->worn());
        callBack(callback, reply.body());
    });
}

void PacketManager::Hero::updateUserPortrait(int portraitId, bool wear, const ReplyCallback& callback) {
    send(
        kHeroPortraitWear,
        [portraitId, wear](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The number runs opposite to the bool: `wear` true is sent as 0 and false as 1.
            return proto::Createproto_updateUserEmblemWear(fbb, header, static_cast<std::uint32_t>(portraitId),
                                                           wear ? 0 : 1);
        },
        passThrough<proto::proto_unreadReply>(callback));
}

// Only reports the portrait to the server. Its record is not opened here; readPortraitList does
// that when it finds the portrait in the list.
void PacketManager::Hero::acquisitionPortrait(int portraitId, const ReplyCallback& callback) {
    send(
        kHeroPortraitGained,
        [portraitId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEmblem(fbb, header, static_cast<std::uint32_t>(portraitId), 1);
        },
        passThrough<proto::proto_unreadReply>(callback));
}

void PacketManager::Hero::readUnitDetailInfo(int userIdx, int heroId, const HeroDetailCallback& callback) {
    // The arguments are told apart by position alone: user, hero, then the slot type.
    send(kHeroReadDetail, {std::to_string(userIdx), std::to_string(heroId), kHeroDetailSlotType},
         [callback](const VerifiedReply<proto::proto_userHeroDetail>& reply) {
             // Tested before the hero is built, because the record comes from new and without a
             // callback nobody would take it.
             if (!callback) {
                 platform::Log::warning("readUnitDetailInfo: no callback takes the hero; reply dropped");
                 return;
             }
             // A reply without the detail, and a hero the tables lack, both end as null. The
             // callback still runs with that null after the warning, so it has to test the
             // pointer.
             InfoUnit* hero = reply->detail() != nullptr ? otherHeroOf(*reply->detail()) : nullptr;
             if (hero == nullptr) platform::Log::warning("readUnitDetailInfo: the reply names no known hero");
             // The text is handed over as a new string, empty when the reply left it out, so the
             // callback may keep it.
             callback(reply->text() != nullptr ? reply->text()->str() : std::string(), hero);
         });
}
