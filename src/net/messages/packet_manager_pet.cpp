/*
 * Sends the pet, creature and seal requests and applies the verified replies to the records held
 * by UserInfo. The list reads overwrite the entries the reply names. Creature and seal actions
 * check the result code before changing levels, then refresh the screens and, where a quest
 * depends on it, report progress through the hooks in MessageScreens. Counts and gold taken from
 * replies are balances that replace the local numbers; the passive change instead subtracts its
 * price locally. The pet grade and pet skill replies are handed on with nothing stored here.
 */
#include "net/messages/packet_manager_pet.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common_generated.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/sound_manager.h"
#include "pet_generated.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_userPetList> kPetReadList{
    .name = "readPetList", .path = "v0/user/pet/readUserPetList", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userMonsterList> kPetReadZuvuvorList{
    .name = "readZuvuvorList", .path = "v0/user/pet/readUserMonsterList", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserMonsterEvolutionLevel,
                  proto::proto_updateUserMonsterEvolutionLevelResult>
    kPetUpdateZuvuvorGrade{.name = "updateZuvuvorGrade",
                           .path = "v0/user/pet/updateUserMonsterEvolutionLevel",
                           .result = ResultKind::Int32,
                           .needsScene = true};
constexpr Message<proto::proto_updateUserMonsterLevel, proto::proto_updateUserMonsterLevelResult>
    kPetLevelupZuvuvor{.name = "levelupZuvuvor",
                       .path = "v0/user/pet/updateUserMonsterLevel",
                       .result = ResultKind::Int32,
                       .needsScene = true};
constexpr Message<proto::proto_updateUserMonsterPassiveSkill,
                  proto::proto_updateUserMonsterPassiveSkillResult>
    kPetUpdatePassive{.name = "updateZuvuvorPassiveSkill",
                      .path = "v0/user/pet/updateUserMonsterPassiveSkill",
                      .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserPetGrade, proto::proto_updateUserPetGradeResult> kPetUpdateGrade{
    .name = "updatePetGrade", .path = "v0/user/pet/updateUserPetGrade", .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserPetSkillLevel, proto::proto_updateUserPetSkillLevelResult> kPetSkillLevel{
    .name = "updatePetSkillLevel", .path = "v0/user/pet/updateUserPetSkillLevel", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_userMonsterGrothList> kPetReadSeals{
    .name = "readZazidudiInfo", .path = "v0/user/pet/readUserMonsterGrothList", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserMonsterGrothLevel, proto::proto_updateUserMonsterGrothLevelResult>
    kPetRaiseSeal{.name = "updateZazidudiLevel",
                  .path = "v0/user/pet/updateUserMonsterGrothLevel",
                  .result = ResultKind::Int32};

constexpr std::int32_t kPetSuccess = 127;
// The seal attempt took place but the level did not rise: the items are still updated and the
// failure is counted.
constexpr std::int32_t kPetSealFailed = 102;
constexpr int kPetGold = static_cast<int>(E_GOODS::GOLD);
constexpr int kPetPassiveChangeItem = 1004;
constexpr int kPetSealProtectionItem = 604;
// The daily quest counts only this item; a creature levelled with another item still gets its item
// count updated.
constexpr int kPetLevelUpStone = 10001;
constexpr int kPetDailyLevelUpItemQuest = 16;
constexpr int kPetPassLevelQuest = 23;
constexpr int kPetPassSealTryQuest = 27;
constexpr int kPetPassSealLevelQuest = 28;
constexpr int kPetSealPortrait = 1052;
constexpr int kPetSealLevelPortrait = 1053;
constexpr const char* kPetLevelUpSound = "sound/ui/ui_levelup2.mp3";

// Calling an empty std::function throws std::bad_function_call, so the handlers call back through
// this test.
void callPetBack(const PacketManager::ReplyCallback& callback, const char* body) {
    if (callback) callback(body);
}

MessageScreens& petScreens() { return PacketManager::screens(); }

// Turns a negative number into 0. A bare cast would make -1 into 4294967295.
std::uint32_t petCount(int value) { return value < 0 ? 0U : static_cast<std::uint32_t>(value); }

// The pass mission of the creature pass in progress, or null.
const InfoPass* currentZuvuvorPassMission() {
    // Uses the creature pass index that Pass::readZuvuvorPassInfo stores, so the mission found is
    // only as fresh as that read.
    return GameManager::getInstance().passes().GetCurrentInfoPass(
        UserInfo::getInstance().getZuvuvorPassIdx());
}

}  // namespace

// Entries are matched by pet index. One the player has no record of is skipped, and a pet the
// reply leaves out keeps its values.
void PacketManager::Pet::readPetList(const ReplyCallback& callback) {
    sendForUser(kPetReadList, [callback](const VerifiedReply<proto::proto_userPetList>& reply) {
        UserInfo& user = UserInfo::getInstance();
        if (reply->pets() != nullptr) {
            for (const proto::proto_userPetInfo* entry : *reply->pets()) {
                InfoPet* pet = user.getPet(entry->pet_index());
                if (pet == nullptr) continue;
                pet->setPetSkillLevel(1, entry->skill_1());
                pet->setPetSkillLevel(2, entry->skill_2());
                pet->setPetSkillLevel(3, entry->skill_3());
                pet->setPetSkillLevel(4, entry->skill_4());
                pet->setEvolution(entry->evolution());
                pet->setPiece(entry->pieces(), false);
            }
        }
        callPetBack(callback, reply.body());
    });
}

void PacketManager::Pet::readZuvuvorList(const ReplyCallback& callback) {
    sendForUser(kPetReadZuvuvorList, [callback](const VerifiedReply<proto::proto_userMonsterList>& reply) {
        UserInfo& user = UserInfo::getInstance();
        if (reply->monsters() != nullptr) {
            for (const proto::proto_userMonsterInfo* entry : *reply->monsters()) {
                InfoMonster* zuvuvor = user.getZuvuvor(entry->monster_index());
                if (zuvuvor == nullptr) continue;
                zuvuvor->setLevel(entry->level());
                zuvuvor->setEvolution(entry->evolution());
                zuvuvor->setReinforce(entry->reinforce());
                zuvuvor->setPiece(entry->pieces(), false);
                zuvuvor->setPassiveType(0, entry->passive_1());
                zuvuvor->setPassiveType(1, entry->passive_2());
                // Called once the level, evolution, reinforcement and passives are all in place,
                // so it works on the new state and not on a mix of old and new.
                zuvuvor->loadSkillInfo();
            }
        }
        callPetBack(callback, reply.body());
    });
}

// A code other than success changes nothing locally, yet the callback still runs with the reply,
// so it has to read the result itself.
void PacketManager::Pet::updateZuvuvorGrade(int zuvuvorIdx, const std::map<int, int>& pieces,
                                            const ReplyCallback& callback, const std::function<void()>& failed) {
    // The map gives one entry per creature in ascending index order. The list is copied into the
    // builder lambda, so it stays valid after this call returns.
    std::vector<proto::proto_monsterPieceInfo> spent;
    for (const auto& [index, count] : pieces) spent.emplace_back(index, count);
    send(
        kPetUpdateZuvuvorGrade,
        [zuvuvorIdx, spent](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserMonsterEvolutionLevelDirect(
                fbb, header, static_cast<std::uint32_t>(zuvuvorIdx), &spent);
        },
        [zuvuvorIdx,
         callback](const VerifiedReply<proto::proto_updateUserMonsterEvolutionLevelResult>& reply) {
            if (reply.result() == kPetSuccess) {
                SoundManager::SoundEffectStart(kPetLevelUpSound);
                UserInfo& user = UserInfo::getInstance();
                if (InfoMonster* zuvuvor = user.getZuvuvor(zuvuvorIdx)) {
                    // Level 0 is a creature not summoned yet.
                    if (zuvuvor->getLevel() == 0) zuvuvor->setLevel(1);
                    zuvuvor->setEvolution(reply->evolution());
                    if (reply->pieces() != nullptr) {
                        // Several creatures can have paid, so each remaining count goes to the
                        // creature its entry names, not just to the one upgraded.
                        for (const proto::proto_monsterPieceInfo* left : *reply->pieces()) {
                            if (InfoMonster* owner = user.getZuvuvor(left->monster_index()))
                                owner->setPiece(left->count(), false);
                        }
                    }
                }
                // Set from the reply's balance even when the creature is not found; drawTopInfo
                // follows so that it shows the new gold.
                user.setGoods(kPetGold, reply->gold());
                MessageScreens::call(petScreens().drawTopInfo);
            }
            callPetBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Pet::levelupZuvuvor(int zuvuvorIdx, int levels, const ReplyCallback& callback,
                                         const std::function<void()>& failed) {
    send(
        kPetLevelupZuvuvor,
        [zuvuvorIdx, levels](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserMonsterLevel(
                fbb, header, static_cast<std::uint32_t>(zuvuvorIdx), static_cast<std::uint32_t>(levels));
        },
        [zuvuvorIdx, callback](const VerifiedReply<proto::proto_updateUserMonsterLevelResult>& reply) {
            UserInfo& user = UserInfo::getInstance();
            InfoMonster* zuvuvor = user.getZuvuvor(zuvuvorIdx);
            if (reply.result() == kPetSuccess && zuvuvor != nullptr) {
                // The reply's level is taken as it stands; the requested number of levels is not
                // added locally.
                zuvuvor->setLevel(reply->level());
                if (const InfoItem* item = zuvuvor->getUpgradeLevelItem()) {
                    const int itemIdx = item->getIdx();
                    if (itemIdx == kPetLevelUpStone) {
                        // Must be worked out before setItem replaces the old count. With 500 held
                        // and 380 in the reply, 120 are reported to the daily quest.
                        const std::int64_t spent =
                            std::int64_t{user.getItemCount(itemIdx)} - reply->item_count();
                        MessageScreens::call(petScreens().addUserDailyQuestCount, kPetDailyLevelUpItemQuest,
                                             clampedNumber<int>(spent, reply.field("item_count")));
                    }
                    user.setItem(itemIdx, reply->item_count());
                }
                user.setGoods(kPetGold, reply->gold());
                MessageScreens::call(petScreens().drawTopInfo);
                const InfoPass* mission = currentZuvuvorPassMission();
                // The current mission's goal is reported in full or not at all: with a goal of 50,
                // level 50 or 60 reports 50 and level 49 reports 0. The level compared is the one
                // just stored.
                if (mission != nullptr && mission->getQuestType() == kPetPassLevelQuest) {
                    const int goal = mission->getQuestCount();
                    MessageScreens::call(petScreens().addZuvuvorPassQuestCount, kPetPassLevelQuest,
                                         zuvuvor->getLevel() >= goal ? goal : 0);
                }
                MessageScreens::call(petScreens().refreshBattleTeam);
            } else if (reply.result() == kPetSuccess) {
                platform::Log::warning(ZubUtils::format(
                    "levelupZuvuvor: creature %d is not the player's; reply not applied", zuvuvorIdx));
            }
            callPetBack(callback, reply.body());
        },
        failed);
}

// The slot counts from 0 here and in setPassiveType, and only the request adds 1, so slot 1 is
// sent as 2 but stored as 1.
void PacketManager::Pet::updateZuvuvorPassiveSkill(int zuvuvorIdx, int slot, int currentType,
                                                   const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kPetUpdatePassive,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The server counts the passive slots from 1.
            return proto::Createproto_updateUserMonsterPassiveSkill(
                fbb, header, static_cast<std::uint32_t>(zuvuvorIdx),
                static_cast<proto::E_MonsterPassiveSkill>(slot + 1), static_cast<std::uint32_t>(currentType));
        },
        [slot, callback](const VerifiedReply<proto::proto_updateUserMonsterPassiveSkillResult>& reply) {
            if (reply.result() == kPetSuccess) {
                UserInfo& user = UserInfo::getInstance();
                if (InfoMonster* zuvuvor = user.getZuvuvor(reply->monster_index())) {
                    zuvuvor->setPassiveType(slot, reply->kind());
                    zuvuvor->loadSkillInfo();
                    // The price comes from the local settings and is subtracted from the count
                    // held. petCount turns a negative setting into 0, which would otherwise become
                    // a huge unsigned amount.
                    user.subItem(kPetPassiveChangeItem,
                                 petCount(GameManager::GetSettingInt(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE)));
                } else {
                    platform::Log::warning(ZubUtils::format(
                        "updateZuvuvorPassiveSkill: reply creature %d is not the player's; not applied",
                        reply->monster_index()));
                }
            }
            callPetBack(callback, reply.body());
        },
        failed);
}

// Only sends and hands the reply on: no pet record, piece count or gold is changed here, so a
// caller that needs the new grade has to store it from the reply.
void PacketManager::Pet::updatePetGrade(int petIdx, const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kPetUpdateGrade,
        [petIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserPetGrade(fbb, header, static_cast<std::uint32_t>(petIdx));
        },
        passThrough<proto::proto_updateUserPetGradeResult>(callback), failed);
}

// The skill type is cast to the schema's enum without a range check, so pass only values that
// E_PetSkillType defines.
void PacketManager::Pet::updatePetSkillLevel(int petIdx, unsigned count, int skillType, const ReplyCallback& callback,
                                              const std::function<void()>& failed) {
    send(
        kPetSkillLevel,
        [petIdx, count, skillType](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserPetSkillLevel(fbb, header, static_cast<std::uint32_t>(petIdx), count,
                                                              static_cast<proto::E_PetSkillType>(skillType));
        },
        passThrough<proto::proto_updateUserPetSkillLevelResult>(callback), failed);
}

void PacketManager::Pet::readZazidudiInfo(const ReplyCallback& callback) {
    // Cleared before sending, so a seal missing from the reply does not keep an old level. Until
    // the reply arrives, the levels read as cleared.
    UserInfo::getInstance().clearZuvuvorSealLevel();
    sendForUser(kPetReadSeals, [callback](const VerifiedReply<proto::proto_userMonsterGrothList>& reply) {
        UserInfo& user = UserInfo::getInstance();
        if (reply->seals() != nullptr) {
            for (const proto::proto_monsterGrothInfo* seal : *reply->seals()) {
                const int zuvuvor = seal->monster_index();
                const int slot = GameManager::getZazidudiIdx(zuvuvor, seal->seal());
                // getZazidudiIdx turns the creature and its seal into a slot; a result outside 0
                // to kZuvuvorSealSlots - 1 is skipped so that it does not reach the setters.
                if (slot < 0 || slot >= UserInfo::kZuvuvorSealSlots) continue;
                user.setZuvuvorSealLevel(zuvuvor, slot, seal->level());
                // The failure count is taken from local data, not from the reply;
                // updateZazidudiLevel saves it there after a failed attempt.
                user.setZuvuvorSealFail(zuvuvor, slot, UserInfo::getZuvuvorSealLocalData(zuvuvor, slot));
            }
        }
        // The check is installed only while the main scene runs.
        MessageScreens::call(petScreens().checkPortraitCondition, kPetSealPortrait, 0, 0);
        // Both checks come after the loop, when the seal levels are complete.
        MessageScreens::call(petScreens().checkPortraitCondition, kPetSealLevelPortrait, 0, 0);
        callPetBack(callback, reply.body());
    });
}

void PacketManager::Pet::updateZazidudiLevel(int zuvuvorIdx, int materialIdx, int protectionCount,
                                             const ReplyCallback& callback) {
    send(
        kPetRaiseSeal,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserMonsterGrothLevel(
                fbb, header, static_cast<std::uint32_t>(zuvuvorIdx), static_cast<std::uint32_t>(materialIdx),
                static_cast<std::uint32_t>(protectionCount));
        },
        [materialIdx, protectionCount,
         callback](const VerifiedReply<proto::proto_updateUserMonsterGrothLevelResult>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // Codes 127 and 102 both mean the attempt was made, so the item counts are replaced
            // for either. Another code leaves the items and the seal as they were.
            const bool answered = reply.result() == kPetSuccess || reply.result() == kPetSealFailed;
            if (answered) {
                user.setItem(materialIdx, reply->item_count());
                if (protectionCount > 0) user.setItem(kPetSealProtectionItem, reply->protection_count());
            }
            // Every attempt counts for the pass, a refused one too.
            MessageScreens::call(petScreens().addZuvuvorPassQuestCount, kPetPassSealTryQuest, 1);
            // The seal table can be absent from a reply. Slot -1 then stands for it and fails the
            // range test below.
            const proto::proto_monsterGrothInfo* seal = reply->seal();
            const int zuvuvor = seal != nullptr ? seal->monster_index() : 0;
            const int slot = seal != nullptr ? GameManager::getZazidudiIdx(zuvuvor, seal->seal()) : -1;
            // Has to come first: the two branches below use the slot, and the success branch also
            // reads the seal, without checking again. A code other than 127 or 102 falls through
            // all three.
            if (answered && (slot < 0 || slot >= UserInfo::kZuvuvorSealSlots)) {
                platform::Log::warning(ZubUtils::format(
                    "updateZazidudiLevel: reply names no seal slot of creature %d; not applied", zuvuvor));
            } else if (reply.result() == kPetSealFailed) {
                // A seal the list read has not named yet still keeps its count.
                user.setZuvuvorSealLevel(zuvuvor, slot, user.getZuvuvorSealLevel(zuvuvor, slot));
                // Adds one failure and stops at the largest int, since going past it is undefined
                // for a signed type: 3 becomes 4, and 2147483647 stays.
                const int before = user.getZuvuvorSealFail(zuvuvor, slot);
                const int fails = before == std::numeric_limits<int>::max() ? before : before + 1;
                user.setZuvuvorSealFail(zuvuvor, slot, fails);
                // Saved locally too, because readZazidudiInfo restores the count from there at the
                // next read.
                UserInfo::saveZuvuvorSealLocalData(zuvuvor, slot, fails);
            } else if (reply.result() == kPetSuccess) {
                user.setZuvuvorSealLevel(zuvuvor, slot, seal->level());
                // A success ends the run of failures. The local data is written only when there is
                // a count to reset.
                if (user.getZuvuvorSealFail(zuvuvor, slot) > 0) {
                    user.setZuvuvorSealFail(zuvuvor, slot, 0);
                    UserInfo::saveZuvuvorSealLocalData(zuvuvor, slot, 0);
                }
                // Reports the level reached, unlike the attempt quest above, which is given 1 per
                // try.
                MessageScreens::call(petScreens().addZuvuvorPassQuestCount, kPetPassSealLevelQuest,
                                     seal->level());
                MessageScreens::call(petScreens().checkPortraitCondition, kPetSealLevelPortrait, 0, 0);
            }
            // The callback runs before the redraw, so changes it makes are already in place when
            // the tab is drawn. Both happen whatever the result code.
            callPetBack(callback, reply.body());
            MessageScreens::call(petScreens().redrawZazidudiTab);
        });
}
