/*
 * Converts what the hero records wear, and their supporter skills, to JSON text and back, and
 * exchanges those texts with the server. A single-team save builds its text from the records,
 * keeps a copy for the reply handler, and once the server accepts it stores that copy on the team
 * and applies it to the records again. The reads go the other way, from reply text to records or
 * to the stored guild-arena text. The calls that take a slot type first note it on the
 * PacketManager instance, and the overloads without one reuse that note, so a call with a slot
 * type has to come first.
 */
#include "net/messages/packet_manager_team_equipment.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "team_list_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// Same body and reply as kTeamEquipSave, but under v0 instead of v1; saveEquipmentDeck picks
// between the two by slot type, so they cannot be merged.
constexpr Message<proto::proto_updateUserHeroLayerSlot, proto::proto_heroLayerSaveResult> kGuildEquipSave{
    .name = "saveEquipmentDeck",
    .path = "v0/user/hero/updateUserHeroEquipmentSlot",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true};
constexpr Message<proto::proto_updateUserHeroLayerSlot, proto::proto_heroLayerSaveResult> kTeamEquipSave{
    .name = "saveEquipmentDeck",
    .path = "v1/user/hero/updateUserHeroEquipmentSlot",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true};
// Same request as kGuildEquipRead under another name; what differs is how the two reply handlers
// use the text.
constexpr Message<NoBody, proto::proto_userHeroEquipmentSlot> kTeamEquipRead{
    .name = "readEquipmentSlot", .path = "v0/user/hero/equipmentslot", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userHeroEquipmentSlot> kGuildEquipRead{
    .name = "readCvCEquipments", .path = "v0/user/hero/equipmentslot", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserHeroLayerSlotList, proto::proto_heroLayerSaveResult> kTeamEquipSaveAll{
    .name = "saveEquipmentAllDecks",
    .path = "v0/user/hero/updateUserHeroEquipmentSlotList",
    .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserHeroLayerSlot, proto::proto_heroLayerSaveResult> kTeamSkillSave{
    .name = "saveSupporterSkillSlot",
    .path = "v0/user/hero/updateUserHeroSupportSkillSlot",
    .result = ResultKind::Int32,
    .needsScene = true};

// The tutorial office shows no team.
constexpr int kTeamEquipTutorialOffice = 9;
// Equipment slots count from 1 while the key table counts from 0, hence the "slot - 1" wherever a
// key is looked up: slot 1 is "e1" and slot 6 is "e6".
constexpr int kTeamEquipFirstSlot = 1;
constexpr int kTeamEquipDefaultSkill = 1;
const char* const kTeamEquipSlotKeys[InfoCharacter::kEquipmentSlots] = {"e1", "e2", "e3", "e4", "e5", "e6"};

using TeamEquipment = PacketManager::TeamEquipment;

// Gives `missing` when the member is absent or is not a JSON integer, so 5.0 and "5" both count as
// missing. The value passed in must already be known to be an object, because FindMember requires
// one.
int teamEquipIntOf(const rapidjson::Value& object, const char* key, int missing) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : missing;
}

// Unique ids are unsigned, so an id above the int range survives here where teamEquipIntOf would
// drop it. A negative or non-numeric value becomes 0, which means an empty slot.
std::uint32_t teamEquipUniqueIdOf(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsUint() ? member->value.GetUint() : 0;
}

// A string field left out of a flatbuffers reply arrives as a null pointer; it becomes an empty
// string here.
std::string teamEquipTextOf(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

// Stops at the first worn piece. With no hero records at all the answer is true as well.
bool nobodyWearsAnything() {
    for (const InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        for (int slot = kTeamEquipFirstSlot; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
            if (hero->getEquipmentUniqueIndex(slot) != 0) return false;
        }
    }
    return true;
}

// The deck index a content's team saves under; the slot type itself for a content without one.
int teamEquipDeckIdxOf(int slotType) {
    // The guild-arena teams have no deck index of their own for this purpose, so the slot type 12
    // goes out in its place without a team lookup.
    if (slotType == TeamEquipment::kGuildArenaSlotType) return TeamEquipment::kGuildArenaSlotType;
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(slotType);
    return deck != nullptr ? deck->getDeckIdx() : slotType;
}

// The string has to be finished before the table that refers to it is started, since flatbuffers
// does not allow nesting the two.
flatbuffers::Offset<proto::proto_updateUserHeroLayerSlot> layerSlotRequest(flatbuffers::FlatBufferBuilder& fbb,
                                                                          MessageFrame::HeaderOffset header,
                                                                          int deckIdx, const std::string& text) {
    const auto textOffset = fbb.CreateString(text);
    return proto::Createproto_updateUserHeroLayerSlot(fbb, header, static_cast<std::uint32_t>(deckIdx), textOffset);
}

}  // namespace

// The inverse of applyUnitEquipJson. A hero with idx 101 wearing piece 7 in the first slot gives
// {"e1":7,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":101}. Empty slots are written as 0 rather than
// left out.
std::string PacketManager::TeamEquipment::createUnitEquipJson(bool withHealth) {
    // The short form means the same as a list full of zeros: applying "[]" takes everything off
    // and then finds no hero to dress.
    if (!withHealth && nobodyWearsAnything()) return "[]";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        writer.StartObject();
        for (int slot = kTeamEquipFirstSlot; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
            writer.Key(kTeamEquipSlotKeys[slot - 1]);
            writer.Uint(hero->getEquipmentUniqueIndex(slot));
        }
        writer.Key("idx");
        writer.Int(hero->getIdx());
        // The health members are extra output; applyUnitEquipJson does not read them back.
        if (withHealth) {
            writer.Key("hp");
            // The health a reply left on the record, which may hold any float.
            writer.Int(clampedNumber<int>(hero->getTempValue(), {"team equipment", "hp"}));
            writer.Key("maxHp");
            writer.Int(clampedNumber<int>(hero->getTempValue2(), {"team equipment", "maxHp"}));
        }
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

// Works in two passes, first stripping all heroes and then dressing the listed ones, so a piece
// that moved between two heroes has left the first before the second receives it. Heroes the text
// does not mention end up bare.
void PacketManager::TeamEquipment::applyUnitEquipJson(const std::string& json) {
    rapidjson::Document sets;
    sets.Parse(json.c_str(), json.size());
    // This test must stay ahead of the stripping loop, or a damaged text would leave the heroes
    // with nothing on. An empty text fails to parse too, so it also changes nothing.
    if (sets.HasParseError()) {
        platform::Log::warning("applyUnitEquipJson: the equipment text does not parse; nothing changed");
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    for (InfoUnit* hero : user.getCharacter()) {
        for (int slot = kTeamEquipFirstSlot; slot <= InfoCharacter::kEquipmentSlots; ++slot)
            hero->setEquipment(slot, nullptr);
    }
    // A text that parses but is no array, such as {}, gets this far and leaves the heroes
    // stripped.
    if (!sets.IsArray()) return;
    for (const rapidjson::Value& set : sets.GetArray()) {
        if (!set.IsObject()) continue;
        // An entry without an integer "idx" is looked up as 0, and an entry whose lookup finds no
        // hero is skipped.
        InfoUnit* hero = user.getCharacter(teamEquipIntOf(set, "idx", 0));
        if (hero == nullptr) continue;
        for (int slot = kTeamEquipFirstSlot; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
            // All six slots are written for each listed hero, and a missing key counts as 0, so an
            // object with just "e1" leaves the other five empty. If a hero is listed twice, the
            // later entry decides.
            const std::uint32_t uniqueId = teamEquipUniqueIdOf(set, kTeamEquipSlotKeys[slot - 1]);
            hero->setEquipment(slot, uniqueId != 0 ? user.getEquip(uniqueId) : nullptr);
        }
    }
}

// Has no short form: heroes still on the default skill are written too, for example
// {"idx":101,"skill":1}.
std::string PacketManager::TeamEquipment::createSupporterSkillJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        writer.StartObject();
        writer.Key("idx");
        writer.Int(hero->getIdx());
        writer.Key("skill");
        writer.Int(hero->getSupportSkill());
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

void PacketManager::TeamEquipment::applySupporterSkillJson(const std::string& json) {
    UserInfo& user = UserInfo::getInstance();
    // The reset comes before the parse, so here a damaged text still puts all heroes back on the
    // default skill, unlike applyUnitEquipJson, which then changes nothing.
    for (InfoUnit* hero : user.getCharacter()) hero->setSupportSkill(kTeamEquipDefaultSkill);
    rapidjson::Document skills;
    skills.Parse(json.c_str(), json.size());
    if (skills.HasParseError() || !skills.IsArray()) return;
    for (const rapidjson::Value& entry : skills.GetArray()) {
        if (!entry.IsObject()) continue;
        if (InfoUnit* hero = user.getCharacter(teamEquipIntOf(entry, "idx", 0)))
            hero->setSupportSkill(teamEquipIntOf(entry, "skill", kTeamEquipDefaultSkill));
    }
}

// The text is taken from the hero records at the moment of the call. Equipment changed while the
// request is under way is not part of it, and a successful reply puts the heroes back into the
// sent set.
void PacketManager::TeamEquipment::saveEquipmentDeck(SlotType slotType, const ReplyCallback& callback) {
    getInstance()->setCurrentEquipmentSlot(slotType);
    const int slot = static_cast<int>(slotType);
    const std::string text = createUnitEquipJson(false);
    const int deckIdx = teamEquipDeckIdxOf(slot);
    // The pointer is captured by the reply handler, which works because both messages are
    // constants that live as long as the program.
    const auto* message = slot == kGuildArenaSlotType ? &kGuildEquipSave : &kTeamEquipSave;
    send(
        *message,
        [deckIdx, text](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return layerSlotRequest(fbb, header, deckIdx, text);
        },
        [slot, text, callback, message](const VerifiedReply<proto::proto_heroLayerSaveResult>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // Both the refused and the accepted result go on to the screen refresh and the
            // callback below, so the caller must read the result in the body to tell them apart.
            if (!checkResult(*message, reply)) {
                // Reported; the heroes keep what they wear and the team its text.
            } else if (slot == kGuildArenaSlotType) {
                applyUnitEquipJson(text);
                user.setCvCEquipments(text);
            } else {
                if (DeckInfo* deck = user.getDeckInfo(slot)) deck->setEquipments(text);
                applyUnitEquipJson(text);
            }
            MessageScreens::call(screens().refreshEquipmentScreens);
            callBack(callback, reply.body());
        },
        // Refused or given up: the screen puts back what the hero wore before.
        [callback] { callBack(callback, nullptr); });
}

// Saves under the slot type last noted by an equipment save, an equipment read or a
// supporter-skill save.
void PacketManager::TeamEquipment::saveEquipmentDeck(const ReplyCallback& callback) {
    saveEquipmentDeck(getInstance()->getCurrentEquipmentSlot(), callback);
}

// Dresses the heroes in the text that comes back. For slot type 12 the text is also kept as the
// guild-arena text, as readCvCEquipments does.
void PacketManager::TeamEquipment::readEquipmentSlot(SlotType slotType, const ReplyCallback& callback) {
    getInstance()->setCurrentEquipmentSlot(slotType);
    const int slot = static_cast<int>(slotType);
    sendForUser(kTeamEquipRead, {std::to_string(slot)},
                [slot, callback](const VerifiedReply<proto::proto_userHeroEquipmentSlot>& reply) {
                    const std::string text = teamEquipTextOf(reply->text());
                    applyUnitEquipJson(text);
                    if (slot == kGuildArenaSlotType) UserInfo::getInstance().setCvCEquipments(text);
                    MessageScreens& shown = screens();
                    // The hook may be unset; field type 0 then stands in, which differs from the
                    // tutorial office, so the refresh is decided by sceneShown alone.
                    const int fieldType = shown.currentFieldType ? shown.currentFieldType() : 0;
                    if (sceneShown() && fieldType != kTeamEquipTutorialOffice)
                        MessageScreens::call(shown.refreshEquipmentScreens);
                    callBack(callback, reply.body());
                });
}

// Leaves the noted slot type alone, so a later save without a slot type still goes to the team
// handled before.
void PacketManager::TeamEquipment::readCvCEquipments(const ReplyCallback& callback) {
    sendForUser(kGuildEquipRead, {std::to_string(kGuildArenaSlotType)},
                [callback](const VerifiedReply<proto::proto_userHeroEquipmentSlot>& reply) {
                    UserInfo::getInstance().setCvCEquipments(teamEquipTextOf(reply->text()));
                    callBack(callback, reply.body());
                });
}

// Unlike the single save, this sends the texts the caller hands in and reads nothing from the hero
// records.
void PacketManager::TeamEquipment::saveEquipmentAllDecks(const std::map<int, std::string>& texts,
                                                         const ReplyCallback& callback) {
    send(
        kTeamEquipSaveAll,
        [texts](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            std::vector<flatbuffers::Offset<proto::proto_heroLayerSlotInfo>> slots;
            // The map iterates in ascending key order, so keys 104, 2 and 101 go out as 2, 101,
            // 104.
            for (const auto& [deckIdx, text] : texts) {
                slots.push_back(proto::Createproto_heroLayerSlotInfoDirect(fbb, static_cast<std::uint32_t>(deckIdx),
                                                                           text.c_str()));
            }
            return proto::Createproto_updateUserHeroLayerSlotListDirect(fbb, header, &slots);
        },
        [texts, callback](const VerifiedReply<proto::proto_heroLayerSaveResult>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                for (const auto& [deckIdx, text] : texts) {
                    // The two special keys are tested before the deck list is searched. A key that
                    // matches neither them nor a listed team was sent but is stored nowhere.
                    if (deckIdx == kArenaTeamKey) {
                        user.getDeckInfo10Arena()->setEquipments(text);
                    } else if (deckIdx == kGuildArenaKey) {
                        user.setCvCEquipments(text);
                    } else if (DeckInfo* deck = user.getDeckInfoByIdx(deckIdx)) {
                        deck->setEquipments(text);
                    }
                }
                MessageScreens& shown = screens();
                // Slot type 0 is a valid content, so -1 marks that no content is known to be
                // running.
                const int running = shown.runningSlotType ? shown.runningSlotType() : -1;
                // The hero records hold one set at a time, so of all the saved texts just the
                // running content's is put on. It is read from the team after the loop above, and
                // so includes a text saved by this very request.
                if (const DeckInfo* deck = running >= 0 ? user.getDeckInfo(running) : nullptr)
                    applyUnitEquipJson(deck->getEquipments());
                MessageScreens::call(shown.refreshFighterStats);
            }
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::TeamEquipment::saveSupporterSkillSlot(SlotType slotType, const ReplyCallback& callback,
                                                          const std::function<void()>& failed) {
    // Noted before the team check, so the slot type is remembered even when nothing is sent.
    getInstance()->setCurrentEquipmentSlot(slotType);
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(static_cast<int>(slotType));
    if (deck == nullptr) {
        platform::Log::warning(ZubUtils::format("saveSupporterSkillSlot: slot type %d has no team; nothing sent",
                                                static_cast<int>(slotType)));
        callBack(callback, nullptr);
        return;
    }
    // The reply handler keeps the index rather than the pointer and looks the team up again, since
    // the deck list may have changed by the time the reply arrives.
    const int deckIdx = deck->getDeckIdx();
    const std::string text = createSupporterSkillJson();
    send(
        kTeamSkillSave,
        [deckIdx, text](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return layerSlotRequest(fbb, header, deckIdx, text);
        },
        [deckIdx, text, callback](const VerifiedReply<proto::proto_heroLayerSaveResult>& reply) {
            // When the result is not accepted, the team's text and the heroes' skills stay as they
            // were, and the callback still receives the reply body.
            if (checkResult(kTeamSkillSave, reply)) {
                if (DeckInfo* saved = UserInfo::getInstance().getDeckInfoByIdx(deckIdx)) saved->setSupporterSkill(text);
                applySupporterSkillJson(text);
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Uses the noted slot type and passes no `failed` handler, so a caller that must react to a lost
// request needs the other overload.
void PacketManager::TeamEquipment::saveSupporterSkillSlot(const ReplyCallback& callback) {
    saveSupporterSkillSlot(getInstance()->getCurrentEquipmentSlot(), callback);
}
