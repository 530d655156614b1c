/*
 * Keeps the player's quest and gift lists and answers questions on tutorials, NPC quests and the
 * main quest. The two gift lists, gifts and newGifts, are separate but go through the same
 * helpers, which identify a gift by its gift index. Normal quests are found by town, NPC and quest
 * number together. What a quest requires comes from the game tables, while the player's progress
 * is held here.
 */
#include <algorithm>

#include "data/game_manager.h"
#include "data/mail/info_gift.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "state/user_info.h"

namespace {

// The first gift of the list with that gift index; the list's size when none.
std::size_t giftPlaceIn(const platform::RefVector<InfoGift>& list, int giftIdx) {
    std::size_t at = 0;
    for (const InfoGift* gift : list) {
        if (gift->getGiftIdx() == giftIdx) return at;
        // Counts along with the loop, so a list without the gift ends at its size; callers must
        // compare the result with size() before using it.
        ++at;
    }
    return at;
}

void addGiftTo(platform::RefVector<InfoGift>& list, InfoGift* gift, bool atFront) {
    if (atFront) {
        list.insert(0, gift);
    } else {
        list.pushBack(gift);
    }
}

InfoGift* giftIn(const platform::RefVector<InfoGift>& list, int giftIdx) {
    const std::size_t at = giftPlaceIn(list, giftIdx);
    return at < list.size() ? list.at(at) : nullptr;
}

void removeGiftFrom(platform::RefVector<InfoGift>& list, const InfoGift* gift) {
    if (gift == nullptr) return;
    // Removes the first gift with the same gift index, which need not be the same object as the
    // one passed in.
    const std::size_t at = giftPlaceIn(list, gift->getGiftIdx());
    if (at < list.size()) list.erase(at);
}

}  // namespace

bool UserInfo::isCompleteTutorial(int tutorial) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), tutorial) != completedTutorials.end();
}

// True while the NPC has at least one quest slot that is neither done nor already taken by the
// player.
bool UserInfo::getNpcQuestState(int town, int npc) const {
    const auto* giver =
        dynamic_cast<const InfoNpcQuest*>(GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, town, npc));
    // The cast gives null both when there is no such NPC and when the record is of another type;
    // either way there is no quest to offer.
    if (giver == nullptr) return false;
    int open = InfoNpcQuest::kQuestSlots;
    for (int slot = 0; slot < InfoNpcQuest::kQuestSlots; ++slot) {
        // A slot is subtracted once even if it is both done and taken, so the count cannot fall
        // below 0.
        if (giver->getQuestDone(slot) || getQuestNormalList(town, npc, giver->getQuestNum(slot)) != nullptr) --open;
    }
    return open > 0;
}

InfoQuestNormal* UserInfo::getQuestNormalList(int town, int npc, int questNum) const {
    for (InfoQuestNormal* quest : questNormals) {
        if (quest->getTownIdx() == town && quest->getNpcNum() == npc && quest->getQuestNum() == questNum) return quest;
    }
    return nullptr;
}

// Returns a snapshot, so later changes to the player's list do not affect the vector the caller
// walks through.
std::vector<InfoQuestNormal*> UserInfo::getQuestNormalList() const {
    std::vector<InfoQuestNormal*> taken(questNormals.begin(), questNormals.end());
    // Each one handed back carries a reference its caller releases; not a request hold.
    for (InfoQuestNormal* quest : taken) quest->retain();
    return taken;
}

void UserInfo::addQuestNormal(InfoQuestNormal* quest) { questNormals.pushBack(quest); }

void UserInfo::removeQuestNormal(InfoQuestNormal* quest) {
    const long at = questNormals.getIndex(quest);
    // A quest that is not in the list gives a negative index and is left alone; the check must
    // come before the cast to an unsigned type.
    if (at >= 0) questNormals.erase(static_cast<std::size_t>(at));
}

void UserInfo::clearQuestNormals() { questNormals.clear(); }

void UserInfo::addGiftList(InfoGift* gift, bool atFront) { addGiftTo(gifts, gift, atFront); }
InfoGift* UserInfo::getGiftList(int giftIdx) const { return giftIn(gifts, giftIdx); }
void UserInfo::removeGiftList(const InfoGift* gift) { removeGiftFrom(gifts, gift); }
void UserInfo::clearGiftList() { gifts.clear(); }
void UserInfo::addNewGiftList(InfoGift* gift, bool atFront) { addGiftTo(newGifts, gift, atFront); }
InfoGift* UserInfo::getNewGiftList(int giftIdx) const { return giftIn(newGifts, giftIdx); }
void UserInfo::removeNewGiftList(const InfoGift* gift) { removeGiftFrom(newGifts, gift); }

bool UserInfo::isMaxMainQuestCount() const {
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(mainQuestIdx);
    // With a required count of 3, a progress of 3 or more is true and 2 is false. A main quest
    // index without a table record is false.
    return quest != nullptr && mainQuestCount >= quest->getQuestCount();
}
