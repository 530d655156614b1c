/*
 * Resolves an NPC's names from their keys, turns its position text into coordinates and keeps
 * quest slot access within the arrays.
 */
#include "data/world/info_npc.h"

#include "data/game_manager.h"
#include "toolkit/language.h"

namespace {

// With kQuestSlots at 5, slots 0 and 4 pass while -1 and 5 fail.
bool npcIsQuestSlot(int slot) { return slot >= 0 && slot < InfoNpcQuest::kQuestSlots; }

}  // namespace

std::string InfoNpc::getNpcName() const { return Language::Lang(nameKey.c_str()); }

std::string InfoNpc::getNpcName2() const { return Language::Lang(nameKey2.c_str()); }

void InfoNpc::setPosText(const std::string& text) {
    const platform::Vec2 position = GameManager::ConvertStringPosition(text, '_');
    setPos(position.x, position.y);
}

int InfoNpcQuest::getQuestNum(int slot) const { return npcIsQuestSlot(slot) ? questNums[slot] : 0; }

void InfoNpcQuest::setQuestNum(int slot, int number) {
    if (npcIsQuestSlot(slot)) questNums[slot] = number;
}

// The slot is tested first, so && stops before an out-of-range slot can index the array.
bool InfoNpcQuest::getQuestDone(int slot) const { return npcIsQuestSlot(slot) && questDone[slot]; }

void InfoNpcQuest::setQuestDone(int slot, bool done) {
    if (npcIsQuestSlot(slot)) questDone[slot] = done;
}
