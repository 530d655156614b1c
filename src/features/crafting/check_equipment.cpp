/*
 * Finds which saved team wears a crafting entry's piece, and builds team texts with pieces taken
 * off. A team text is a JSON array of heroes whose slots hold unique ids, with 0 for an empty
 * slot. Lookups write their result into the entry, while the removal methods return new texts in a
 * map by deck key and leave the decks themselves as they are. That map is what the save step
 * sends, and its callback runs only once the reply reports success.
 */
#include "features/crafting/check_equipment.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <utility>

#include "data/records/info_equip.h"
#include "data/records/team_equip_text.h"
#include "features/crafting/info_equip_for_making.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "scene/initialised_node.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "team_list_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kTeamTextsSaved = 127;
constexpr const char* kTeamSlotKeys[] = {"e1", "e2", "e3", "e4", "e5", "e6"};

std::string compactTeamText(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The piece's unique id and its slot key, or a null key when it has neither.
std::pair<std::uint32_t, const char*> teamPieceKeyOf(const InfoEquipForMaking* entry) {
    if (entry == nullptr || entry->equip == nullptr) return {0, nullptr};
    return {entry->equip->getUniqueId(), team_equip_text::slotKey(entry->equip->getMainType())};
}

// Every deck of the list first to last, with its text; the references the copy holds are dropped.
template <class Visit>
void forEachTeamListDeck(Visit visit) {
    for (DeckInfo* deck : UserInfo::getInstance().getDeckInfos()) {
        visit(*deck);
        // The reference is given up right after the visit, so a visitor must not keep the deck
        // pointer. The loop has no early exit, since stopping would leave the remaining references
        // held.
        deck->release();
    }
}

}  // namespace

InfoEquipForMaking* InfoEquipForMaking::create() { return initialisedNode(new InfoEquipForMaking); }

CheckEquipment* CheckEquipment::create() {
    auto* check = new CheckEquipment;
    check->autorelease();
    return check;
}

// On a match the hero's idx is written into the entry; otherwise the entry is left alone. With
// slot key e1 and unique id 42, the text [{"idx":7,"e1":42}] sets unitIdx to 7.
bool CheckEquipment::isUsingInDeck(InfoEquipForMaking* entry, const std::string& text) const {
    const auto [uniqueId, key] = teamPieceKeyOf(entry);
    rapidjson::Document document;
    if (key == nullptr || !team_equip_text::parse(text, document)) return false;
    for (const rapidjson::Value& hero : document.GetArray()) {
        const std::uint32_t heroIdx = team_equip_text::slotValue(hero, "idx");
        if (heroIdx == 0) continue;
        const std::uint32_t worn = team_equip_text::slotValue(hero, key);
        if (worn != 0 && worn == uniqueId) {
            entry->unitIdx = static_cast<int>(heroIdx);
            return true;
        }
    }
    return false;
}

// The deck list is searched first, then the arena, then the guild arena, and the first match wins.
// Without a match the entry keeps the slot, deck and unit values it came with.
void CheckEquipment::checkUsingDeckIdx(InfoEquipForMaking* entry) const {
    if (entry == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    bool found = false;
    forEachTeamListDeck([&](DeckInfo& deck) {
        // Later decks are still visited for their release, but no longer searched, so they cannot
        // overwrite the first match.
        if (found || !isUsingInDeck(entry, deck.getEquipments())) return;
        found = true;
        entry->slotType = kDeckListSlot;
        entry->deckIdx = deck.getDeckIdx();
    });
    if (found) return;
    DeckInfo* arena = user.getDeckInfo10Arena();
    if (isUsingInDeck(entry, arena->getEquipments())) {
        entry->slotType = kArenaSlot;
        entry->deckIdx = arena->getDeckIdx();
        return;
    }
    if (isUsingInDeck(entry, user.getCvCEquipments())) {
        entry->slotType = kGuildArenaSlot;
        // Without a deck for the guild arena the entry still counts as assigned, under its key.
        const DeckInfo* guildDeck = user.getDeckInfo(kGuildArenaSlot);
        entry->deckIdx = guildDeck != nullptr ? guildDeck->getDeckIdx() : kGuildArenaKey;
    }
}

std::string CheckEquipment::unequipEquipment(const std::string& text, InfoEquipForMaking* entry) const {
    const auto [uniqueId, key] = teamPieceKeyOf(entry);
    rapidjson::Document document;
    // Id 0 is refused because it would equal the value of an empty slot.
    if (key == nullptr || uniqueId == 0 || !team_equip_text::parse(text, document)) return kUnchanged;
    for (rapidjson::Value& hero : document.GetArray()) {
        if (team_equip_text::slotValue(hero, "idx") == 0 || team_equip_text::slotValue(hero, key) != uniqueId)
            continue;
        hero[key].SetInt(0);
        // Only the first hero wearing the piece is changed in a text.
        return compactTeamText(document);
    }
    return kUnchanged;
}

CheckEquipment::UnequipMap CheckEquipment::rewriteAll(
    const std::function<std::string(const std::string&)>& rewrite) const {
    UnequipMap texts;
    const auto keep = [&texts](int key, std::string text) {
        // Teams whose text did not change stay out of the map, so an empty map means there is
        // nothing to save.
        if (text != kUnchanged) texts[key] = std::move(text);
    };
    forEachTeamListDeck([&](DeckInfo& deck) { keep(deck.getDeckIdx(), rewrite(deck.getEquipments())); });
    UserInfo& user = UserInfo::getInstance();
    keep(kArenaTeamKey, rewrite(user.getDeckInfo10Arena()->getEquipments()));
    keep(kGuildArenaKey, rewrite(user.getCvCEquipments()));
    return texts;
}

CheckEquipment::UnequipMap CheckEquipment::unequipFromAllDeck(InfoEquipForMaking* entry) const {
    return rewriteAll([this, entry](const std::string& text) { return unequipEquipment(text, entry); });
}

// The id arrives signed and is cast back for the comparison, so large ids survive: 3000000000
// passed as -1294967296 becomes 3000000000 again.
bool CheckEquipment::isUsingEquipment(std::int32_t uniqueIdx, List list) const {
    for (std::size_t k = list.size(); k-- > 0;) {
        const InfoEquipForMaking* entry = list.at(k);
        if (entry != nullptr && entry->equip != nullptr &&
            entry->equip->getUniqueId() == static_cast<std::uint32_t>(uniqueIdx))
            return true;
    }
    return false;
}

// Clears every listed piece in one parse of the text. Slots holding 42, 0 and 57 with only 57 in
// the list become 42, 0 and 0.
std::string CheckEquipment::unequipAllEquipment(const std::string& text, List list) const {
    rapidjson::Document document;
    if (!team_equip_text::parse(text, document)) return kUnchanged;
    bool changed = false;
    for (rapidjson::Value& hero : document.GetArray()) {
        if (team_equip_text::slotValue(hero, "idx") == 0) continue;
        for (const char* key : kTeamSlotKeys) {
            const std::uint32_t worn = team_equip_text::slotValue(hero, key);
            if (worn == 0 || !isUsingEquipment(static_cast<std::int32_t>(worn), list)) continue;
            hero[key].SetInt(0);
            changed = true;
        }
    }
    return changed ? compactTeamText(document) : kUnchanged;
}

CheckEquipment::UnequipMap CheckEquipment::unequipAllEquipmentFromAllDeck(List list) const {
    // Capturing the list by reference is enough, as the rewrites all run before this call returns.
    return rewriteAll([this, &list](const std::string& text) { return unequipAllEquipment(text, list); });
}

void CheckEquipment::saveEquipmentsData(const UnequipMap& texts,
                                        std::function<void(const char*)> done) const {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const std::map<int, std::string> ordered(texts.begin(), texts.end());
    PacketManager::TeamEquipment::saveEquipmentAllDecks(ordered, [done = std::move(done)](const char* reply) {
        PopupManager& popups = *PopupManager::getInstance();
        // Hidden before the result is looked at, so the loading popup closes on failure too.
        popups.hideLoadingPopup(false);
        // Verified by the message frame before it reached here.
        const int result =
            reply != nullptr ? flatbuffers::GetRoot<proto::proto_heroLayerSaveResult>(reply)->result() : 0;
        // A null reply counts as result 0, so it ends in the toast and never reaches the callback.
        if (result == kTeamTextsSaved) {
            if (done) done(reply);
            return;
        }
        popups.showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    });
}
