#pragma once
#include <map>
#include <string>

#include "net/messages/packet_manager.h"

// The equipment a team wears and the skill of each of its supporters, kept per team as two JSON
// texts and applied to the player's own hero records when the team is used. The save messages
// store the text they sent, not one the server returns.
class PacketManager::TeamEquipment {
public:
    TeamEquipment() = delete;

    // Deck keys of the list save beside the deck list's own indices.
    static constexpr int kArenaTeamKey = 101;
    static constexpr int kGuildArenaKey = 104;
    // The guild-arena teams share one equipment text, saved under this slot type.
    static constexpr int kGuildArenaSlotType = 12;

    // A compact array with one object per hero record: "e1".."e6" the unique ids worn (0 empty),
    // "idx", and with health "hp" and "maxHp". Without health, "[]" when nobody wears anything.
    static std::string createUnitEquipJson(bool withHealth);
    // Takes every piece off every hero, then puts on each listed hero the listed pieces it owns.
    // A text that does not parse changes nothing.
    static void applyUnitEquipJson(const std::string& json);
    // One {"idx", "skill"} per hero record.
    static std::string createSupporterSkillJson();
    // Every hero's skill to 1, then the listed ones ("skill" 1 when missing).
    static void applySupporterSkillJson(const std::string& json);

    // The worn equipment as the content's team text; slot type 12 saves the guild-arena text.
    static void saveEquipmentDeck(SlotType slotType, const ReplyCallback& callback);
    static void saveEquipmentDeck(const ReplyCallback& callback);
    static void readEquipmentSlot(SlotType slotType, const ReplyCallback& callback);
    // Stores the guild-arena text without putting it on the heroes.
    static void readCvCEquipments(const ReplyCallback& callback);
    // Texts by deck key, sent in key order. The callback gets null when the request was given up
    // or its reply refused.
    static void saveEquipmentAllDecks(const std::map<int, std::string>& texts, const ReplyCallback& callback);
    // A content without a team sends nothing and calls back with null; `failed` runs instead of the
    // callback when the request was given up or its reply refused.
    static void saveSupporterSkillSlot(SlotType slotType, const ReplyCallback& callback,
                                       const std::function<void()>& failed = {});
    static void saveSupporterSkillSlot(const ReplyCallback& callback);
};
