/*
 * Reads and changes the player's teams: heroes, pet, zuvuvor, supporters, support skills and the
 * team's name. Some requests name a team by slot type and others by deck index, and the player
 * state is reached by the same kind of number. Positions travel 1-based and become 0-based when a
 * team is written, but stay 1-based for the monster park. Slot types and positions taken from a
 * reply are range-checked before they are stored; a value out of range is logged and dropped.
 */
#include "net/messages/packet_manager_team.h"

#include <array>
#include <cstdint>
#include <string>

#include "hero_generated.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "team_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_userHeroSlot> kTeamReadUnitSlot{
    .name = "readUnitSlot", .path = "v0/user/hero/slot", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userSlotMember> kTeamReadPetSlot{
    .name = "readPetSlot", .path = "v4/user/pet/readUserPetSlot", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userSlotMember> kTeamReadZuvuvorSlot{
    .name = "readZuvuvorSlot", .path = "v0/user/pet/readUserMonsterSlot", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserHeroSlot, proto::proto_updateUserHeroSlotResult> kTeamUpdateUnitSlot{
    .name = "updateUnitSlot", .path = "v0/user/hero/updateUserHeroSlot", .result = ResultKind::Int32};
// Same path and body as kTeamUpdateUnitSlot. The name of its own tells the two apart in the log
// lines written by the range checks.
constexpr Message<proto::proto_updateUserHeroSlot, proto::proto_updateUserHeroSlotResult>
    kTeamUpdateMonParkSlot{
        .name = "updateMonParkSlot", .path = "v0/user/hero/updateUserHeroSlot", .result = ResultKind::Int32};
// The v1 changes of heroes and supporters name the team by deck index where their v0 counterparts
// use a slot type. The body types differ with it, so path and types have to change together.
constexpr Message<proto::proto_updateUserHeroSlot_v1, proto::proto_updateUserHeroSlotResult_v1>
    kTeamUpdateUserHeroSlot{
        .name = "updateUserHeroSlot", .path = "v1/user/hero/updateUserHeroSlot", .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserHeroSupportSlot, proto::proto_updateUserHeroSupportSlotResult>
    kTeamUpdateSupportSlot{.name = "updateUserHeroSupportSlot",
                           .path = "v0/user/hero/support/updateUserHeroSupportSlot",
                           .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserHeroSupportSlot_v1, proto::proto_updateUserHeroSupportSlotResult_v1>
    kTeamUpdateSupporterSlot{.name = "updateUserHeroSupporterSlot",
                             .path = "v1/user/hero/support/updateUserHeroSupportSlot",
                             .result = ResultKind::Int32};
constexpr Message<proto::proto_updateUserHeroSupportSkill, proto::proto_teamChangeResult>
    kTeamUpdateSupportSkill{.name = "updateUserHeroSupportSkill",
                            .path = "v0/user/hero/updateUserHeroSupportSkill",
                            .result = ResultKind::Int32};
constexpr Message<proto::proto_updateHeroSlotName, proto::proto_teamChangeResult> kTeamUpdateDeckName{
    .name = "updateDeckName",
    .path = "v0/user/hero/slot/updateHeroSlotName",
    .result = ResultKind::Int32,
    .cover = true};

// Contents whose members live outside a saved team.
constexpr int kTeamGrandArenaFirstHalf = 9;
// Has no team of its own in setTeamUnit, which sends its members to the later slots of type 9.
constexpr int kTeamGrandArenaSecondHalf = 10;
constexpr int kTeamMonsterPark = 14;
// The content whose team gets its supporters redrawn right after a supporter change.
constexpr int kTeamWorldField = 0;
// The ten-hero team's second half starts at its unit slot 5.
constexpr int kTeamSecondHalfFirstSlot = DeckInfo::kUnitSlots;

// updateUserHeroSlot casts the same updateType to the request's enum and to this one, so these
// numbers must match those the server knows.
enum class TeamMember : int { Hero = 0, Pet = 1, Zuvuvor = 2 };

// The view is copied into a std::string because a string_view need not end in a null character,
// which %s relies on.
void ignoredTeamValue(std::string_view message, const char* what, int value) {
    platform::Log::warning(ZubUtils::format("%s: reply %s %d is out of range and not applied",
                                            std::string(message), what, value));
}

// A slot type that names a content; another is ignored with a log line.
bool teamSlotTypeUsable(std::string_view message, int slotType) {
    // 0 is a valid type, the world field; kSlotTypes itself is already out of range.
    if (slotType >= 0 && slotType < UserInfo::kSlotTypes) return true;
    ignoredTeamValue(message, "slot type", slotType);
    return false;
}

// A 1-based position of a five-member list.
bool teamPositionUsable(std::string_view message, int position) {
    // Callers that write a team subtract 1 afterwards, so a position of 0 let through here would
    // become index -1.
    if (position >= 1 && position <= DeckInfo::kUnitSlots) return true;
    ignoredTeamValue(message, "position", position);
    return false;
}

void callTeamBack(const PacketManager::ReplyCallback& callback, const char* body) {
    if (callback) callback(body);
}

// The unit slot of the team a slot-type position means: the second half of the ten-hero team
// continues after its first five slots.
void setTeamUnit(int slotType, int position, int heroId) {
    // Position 1 of the second half becomes slot 1 + 5 - 1 = 5 of team 9, and position 5 becomes
    // slot 9. For the other types position 1 is slot 0. Callers check the position first.
    if (slotType == kTeamGrandArenaSecondHalf) {
        UserInfo::getInstance().setUnitSlot(kTeamGrandArenaFirstHalf, position + kTeamSecondHalfFirstSlot - 1,
                                            heroId);
    } else {
        UserInfo::getInstance().setUnitSlot(slotType, position - 1, heroId);
    }
}

// The slot reads are GET requests without a body, so the slot type goes along as decimal text.
std::string decimalTeamValue(int value) { return std::to_string(value); }

}  // namespace

void PacketManager::Team::readUnitSlot(int slotType, const ReplyCallback& callback) {
    sendForUser(kTeamReadUnitSlot, {decimalTeamValue(slotType)},
                [callback](const VerifiedReply<proto::proto_userHeroSlot>& reply) {
                    // The reply's own slot type decides where the members go, not the one asked
                    // for.
                    const int replied = clampedNumber<int>(reply->slot_type(), reply.field("slot_type"));
                    // The reply holds the five ids in separate fields; as an array they can be
                    // paired with positions 1 to 5 in one loop. All five are written, whatever
                    // their value, so no slot keeps a member from before the read.
                    const std::array<int, DeckInfo::kUnitSlots> ids{reply->id1(), reply->id2(), reply->id3(),
                                                                    reply->id4(), reply->id5()};
                    if (teamSlotTypeUsable(kTeamReadUnitSlot.name, replied)) {
                        for (int position = 1; position <= DeckInfo::kUnitSlots; ++position) {
                            const int id = ids[static_cast<std::size_t>(position - 1)];
                            // The monster park has a list of its own that takes the 1-based
                            // position directly; the teams go through setTeamUnit, which converts
                            // it.
                            if (replied == kTeamMonsterPark) {
                                UserInfo::getInstance().setMonParkSlot(position, id);
                            } else {
                                setTeamUnit(replied, position, id);
                            }
                        }
                    }
                    // Also runs when the slot type was ignored, so the caller is not left waiting.
                    callTeamBack(callback, reply.body());
                });
}

void PacketManager::Team::readPetSlot(int slotType, const ReplyCallback& callback) {
    // The reply names no content: the handler keeps the one asked for.
    sendForUser(kTeamReadPetSlot, {decimalTeamValue(slotType)},
                [slotType, callback](const VerifiedReply<proto::proto_userSlotMember>& reply) {
                    UserInfo::getInstance().setPetSlot(slotType, reply->id());
                    callTeamBack(callback, reply.body());
                });
}

void PacketManager::Team::readZuvuvorSlot(int slotType, const ReplyCallback& callback) {
    sendForUser(kTeamReadZuvuvorSlot, {decimalTeamValue(slotType)},
                [slotType, callback](const VerifiedReply<proto::proto_userSlotMember>& reply) {
                    // As with the pet, the reply holds only an id, so the slot type asked for is
                    // captured and used here.
                    UserInfo::getInstance().setZuvuvorSlot(slotType, reply->id());
                    callTeamBack(callback, reply.body());
                });
}

void PacketManager::Team::updateUnitSlot(int slotType, int position, int heroId,
                                         const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kTeamUpdateUnitSlot,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSlot(
                fbb, header, static_cast<proto::E_SlotType>(slotType), static_cast<std::uint32_t>(position),
                static_cast<std::uint32_t>(heroId));
        },
        [callback](const VerifiedReply<proto::proto_updateUserHeroSlotResult>& reply) {
            const int replied = clampedNumber<int>(reply->slot_type(), reply.field("slot_type"));
            // Kept in a variable because two steps depend on it: storing the hero, which also
            // needs success and a valid position, and refreshing the passive values, which does
            // not.
            const bool usable = teamSlotTypeUsable(kTeamUpdateUnitSlot.name, replied);
            // The position is tested last, so a refused change writes no range warning about it.
            if (usable && reply.succeeded() &&
                teamPositionUsable(kTeamUpdateUnitSlot.name, reply->position())) {
                setTeamUnit(replied, reply->position(), reply->hero_id());
            }
            // Comes after the slot is written, so it works on the new member. A refused change
            // refreshes the values as well; only an unusable slot type prevents it.
            if (usable) UserInfo::getInstance().initDeckPassiveVal(replied, true);
            callTeamBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Team::updateMonParkSlot(int position, int zuvuvorId, const ReplyCallback& callback,
                                            const std::function<void()>& failed) {
    // The same request type as updateUnitSlot, with the slot type fixed to the monster park and
    // the zuvuvor's id in the hero field. The reply's hero_id is therefore a zuvuvor here, and its
    // slot type is not consulted.
    send(
        kTeamUpdateMonParkSlot,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSlot(fbb, header, proto::E_SlotType::MONSTER_PARK,
                                                         static_cast<std::uint32_t>(position),
                                                         static_cast<std::uint32_t>(zuvuvorId));
        },
        [callback](const VerifiedReply<proto::proto_updateUserHeroSlotResult>& reply) {
            if (reply.succeeded() && teamPositionUsable(kTeamUpdateMonParkSlot.name, reply->position())) {
                // Passed on 1-based, as in readUnitSlot; subtracting 1 here would shift the whole
                // list.
                UserInfo::getInstance().setMonParkSlot(reply->position(), reply->hero_id());
            }
            callTeamBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Team::updateUserHeroSlot(int updateType, int deckIdx, int position, int id,
                                             const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kTeamUpdateUserHeroSlot,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSlot_v1(
                fbb, header, static_cast<proto::E_Hero_Update_Type>(updateType),
                static_cast<std::uint32_t>(deckIdx), static_cast<std::uint32_t>(position),
                static_cast<std::uint32_t>(id));
        },
        // The reply does not say which member changed: the handler keeps the kind asked for.
        [updateType, callback](const VerifiedReply<proto::proto_updateUserHeroSlotResult_v1>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                // A number outside 0 to 2 can be cast without harm, since the enum has int as its
                // fixed type. It matches no branch below, so nothing is stored.
                const auto member = static_cast<TeamMember>(updateType);
                // The ten-hero team's index is compared first, and only another index is looked up
                // among the decks. Pet and zuvuvor changes then apply to whichever deck was found,
                // while hero changes leave the ten-hero team out.
                DeckInfo* arenaDeck = user.getDeckInfo10Arena();
                DeckInfo* deck = reply->deck_index() == arenaDeck->getDeckIdx()
                                     ? arenaDeck
                                     : user.getDeckInfoByIdx(reply->deck_index());
                if (deck == nullptr) {
                    // No deck has the replied index: the change is logged and dropped, and the
                    // callback still runs.
                    ignoredTeamValue(kTeamUpdateUserHeroSlot.name, "deck index", reply->deck_index());
                } else if (member == TeamMember::Pet) {
                    // Pet and zuvuvor are single members, so the reply's position is neither
                    // needed nor checked for them.
                    deck->setPet(reply->id());
                } else if (member == TeamMember::Zuvuvor) {
                    deck->setZuvuvor(reply->id());
                } else if (member == TeamMember::Hero && deck != arenaDeck &&
                           teamPositionUsable(kTeamUpdateUserHeroSlot.name, reply->position())) {
                    // The ten-hero team takes its heroes through the slot-type change only.
                    deck->setUnit(reply->position() - 1, reply->id());
                }
            }
            callTeamBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Team::updateUserHeroSupportSlot(int slotType, int position, int heroId,
                                                    const ReplyCallback& callback) {
    send(
        kTeamUpdateSupportSlot,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSupportSlot(
                fbb, header, static_cast<proto::E_SlotType>(slotType), static_cast<std::uint32_t>(position),
                static_cast<std::uint32_t>(heroId));
        },
        [callback](const VerifiedReply<proto::proto_updateUserHeroSupportSlotResult>& reply) {
            const int replied = clampedNumber<int>(reply->slot_type(), reply.field("slot_type"));
            // Tested in this order, a refusal stops the chain before the range checks, which would
            // otherwise log values that were not going to be stored.
            if (reply.succeeded() && teamSlotTypeUsable(kTeamUpdateSupportSlot.name, replied) &&
                teamPositionUsable(kTeamUpdateSupportSlot.name, reply->position())) {
                // Supporters have their own slots beside the heroes; position 1 is index 0 here
                // too.
                UserInfo::getInstance().setSupportUnitSlot(replied, reply->position() - 1, reply->hero_id());
            }
            callTeamBack(callback, reply.body());
        });
}

void PacketManager::Team::updateUserHeroSupporterSlot(int deckIdx, int position, int heroId,
                                                      const ReplyCallback& callback,
                                                      const std::function<void()>& failed) {
    send(
        kTeamUpdateSupporterSlot,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSupportSlot_v1(
                fbb, header, static_cast<std::uint32_t>(deckIdx), static_cast<std::uint32_t>(position),
                static_cast<std::uint32_t>(heroId));
        },
        [deckIdx, callback](const VerifiedReply<proto::proto_updateUserHeroSupportSlotResult_v1>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                // The supporter goes to the deck the reply names. The captured deckIdx is used
                // only for the field test further down.
                DeckInfo* deck = user.getDeckInfoByIdx(reply->deck_index());
                if (deck == nullptr) {
                    ignoredTeamValue(kTeamUpdateSupporterSlot.name, "deck index", reply->deck_index());
                } else if (teamPositionUsable(kTeamUpdateSupporterSlot.name, reply->position())) {
                    deck->setSupporter(reply->position() - 1, reply->hero_id());
                }
                const DeckInfo* field = user.getDeckInfo(kTeamWorldField);
                const FieldSupportersChanged& redraw = getInstance()->getFieldSupportersChanged();
                // Only a change to the world field's team needs the redraw. The function can be
                // unset, so it is tested before it is called.
                if (field != nullptr && field->getDeckIdx() == deckIdx && redraw) {
                    // The redraw runs first, being an argument, and its return value is handed to
                    // initDeckPassiveVal. The new supporter is already in the deck by then.
                    user.initDeckPassiveVal(redraw(), true);
                }
            }
            callTeamBack(callback, reply.body());
        },
        failed);
}

// Translates the slot type into the deck index of the content's team and leaves the sending to the
// other overload. The index is read at the time of the call, so a later change of team does not
// redirect the request.
void PacketManager::Team::updateUserHeroSupporterSlot(SlotType slotType, int position, int heroId,
                                                      const ReplyCallback& callback) {
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(static_cast<int>(slotType));
    if (deck == nullptr) {
        platform::Log::warning(
            ZubUtils::format("updateUserHeroSupporterSlot: slot type %d has no team; nothing sent",
                             static_cast<int>(slotType)));
        // The callback still hears of the end, but with a null body, so callers must test the
        // pointer before reading it.
        callTeamBack(callback, nullptr);
        return;
    }
    // The deck index selects the overload that sends; no failure function is passed along.
    updateUserHeroSupporterSlot(deck->getDeckIdx(), position, heroId, callback);
}

void PacketManager::Team::updateUserHeroSupportSkill(int first, int second,
                                                     std::function<void(bool)> callback) {
    // The outcome goes to the callback and nowhere else, so a request without one is not sent.
    // This test also lets the reply handler call it without checking again.
    if (!callback) {
        platform::Log::error("updateUserHeroSupportSkill: sent without a callback; nothing sent");
        return;
    }
    send(
        kTeamUpdateSupportSkill,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroSupportSkill(
                fbb, header, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_teamChangeResult>& reply) {
            // UserInfo is not touched here: true says only that the server accepted the change,
            // and storing the two values is left to the caller.
            callback(reply.succeeded());
        });
}

void PacketManager::Team::updateDeckName(int deckIdx, const std::string& name,
                                         const ReplyCallback& callback) {
    // The name is captured by value, so it lives until the body is built, where the Direct helper
    // copies it into the message. The reply handler gets the callback alone, so this method writes
    // no name into the deck.
    send(
        kTeamUpdateDeckName,
        [deckIdx, name](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateHeroSlotNameDirect(
                fbb, header, static_cast<std::uint32_t>(deckIdx), name.c_str());
        },
        passThrough<proto::proto_teamChangeResult>(callback));
}
