/*
 * Keeps one team in slot arrays whose reads and writes pass a bounds check, and whose searches
 * walk up from slot 0 and give the first match. Supporter skills are held twice, as a map by hero
 * and as the text they came in; the text overload of setSupporterSkill updates both, the one for a
 * single hero only the map.
 */
#include "state/deck_info.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

bool deckSlotInside(int slot, std::size_t size) { return slot >= 0 && static_cast<std::size_t>(slot) < size; }

}  // namespace

// unitEntries must be at least 1, because slot 0 is written without a bounds check.
DeckInfo::DeckInfo(int unitEntries) : units(static_cast<std::size_t>(unitEntries), 0) {
    units[0] = kFirstHero;
}

int DeckInfo::getUnit(int slot) const {
    return deckSlotInside(slot, units.size()) ? units[static_cast<std::size_t>(slot)] : 0;
}

void DeckInfo::setUnit(int slot, int heroId) {
    if (deckSlotInside(slot, units.size())) units[static_cast<std::size_t>(slot)] = heroId;
}

int DeckInfo::getSupporter(int slot) const {
    return deckSlotInside(slot, supporters.size()) ? supporters[static_cast<std::size_t>(slot)] : 0;
}

void DeckInfo::setSupporter(int slot, int heroId) {
    if (deckSlotInside(slot, supporters.size())) supporters[static_cast<std::size_t>(slot)] = heroId;
}

int DeckInfo::getSupporterSkill(int heroId) const {
    const auto found = supporterSkills.find(heroId);
    return found == supporterSkills.end() ? 1 : found->second;
}

// Entries merge into the map, so heroes the new text does not name keep their earlier skill. For
// example [{"idx":101},{"idx":0,"skill":3}] stores skill 1 for hero 101 and skips the second
// entry.
void DeckInfo::setSupporterSkill(const std::string& json) {
    rapidjson::Document skills;
    skills.Parse(json.c_str(), json.size());
    if (!skills.HasParseError() && skills.IsArray()) {
        for (const rapidjson::Value& entry : skills.GetArray()) {
            if (!entry.IsObject()) continue;
            const auto idx = entry.FindMember("idx");
            // The order matters: GetInt may only be called once the member is known to exist and
            // to hold an int.
            if (idx == entry.MemberEnd() || !idx->value.IsInt() || idx->value.GetInt() == 0) continue;
            const auto skill = entry.FindMember("skill");
            const bool given = skill != entry.MemberEnd() && skill->value.IsInt();
            setSupporterSkill(idx->value.GetInt(), given ? skill->value.GetInt() : 1);
        }
    }
    supporterSkillText = json;
}

int DeckInfo::findUnitSlot(int heroId) const { return findUnitSlotIn(kUnitSlots, heroId); }

int DeckInfo::findUnitSlotIn(int slots, int heroId) const {
    // Capped by the entries held: the arena team asks for 10 of its 15, so entries 10 to 14 are
    // not searched.
    const int searched = std::min(slots, getUnitCount());
    for (int slot = 0; slot < searched; ++slot) {
        if (units[static_cast<std::size_t>(slot)] == heroId) return slot;
    }
    return -1;
}

// Searching for 0 finds the first empty place.
int DeckInfo::findSupporterSlot(int heroId) const {
    const auto found = std::find(supporters.begin(), supporters.end(), heroId);
    return found == supporters.end() ? -1 : static_cast<int>(found - supporters.begin());
}
