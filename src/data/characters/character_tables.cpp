/*
 * Answers lookups over the character record lists: by id, by resource index, or by a pair such as
 * hero and level. Most go through find or findAll with a small predicate and hand out pointers to
 * the records in the lists, with null from a single lookup that matches nothing unless a fallback
 * is asked for. The rest derive values from settings, id ranges or the callbacks in player. The
 * stat formulas and the table loaders use the same lookups.
 */
#include "data/characters/character_tables.h"

#include <algorithm>

#include "data/characters/info_battle_score.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_character_recommend.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_deck_passive.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "platform/render/sprite_frame_cache.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

template <class Record>
Record* recordOfIdx(const RecordList<Record>& list, int id) {
    return list.find([id](const Record& record) { return record.getIdx() == id; });
}

// The first record of that resource index, else the first record.
InfoMonster* recordOfRid(const RecordList<InfoMonster>& list, int rid) {
    InfoMonster* found = list.find([rid](const InfoMonster& record) { return record.getRid() == rid; });
    // The second search matches nothing on purpose, so that Fallback::First decides the result.
    // Callers thus get some record for an unknown resource index, where a lookup by id gives null.
    return found != nullptr ? found : list.find([](const InfoMonster&) { return false; }, Fallback::First);
}

// The settings of supporter slots 1..5: the evolution and the hero count they need.
constexpr E_SETTING kSupporterEvolve[] = {
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE2,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE3,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE4,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE5,
};
constexpr E_SETTING kSupporterCount[] = {
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT2,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT3,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT4,
    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT5,
};

// The parameter type accepts only arrays of exactly five settings, which keeps the index below in
// range for slots 1..5; slot 2 reads settings[1].
int supporterSetting(const E_SETTING (&settings)[5], int slot) {
    const E_SETTING setting = slot >= 1 && slot <= 5
                                  ? settings[slot - 1]
                                  : E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT5;
    return GameManager::GetSettingInt(setting);
}

// Portrait icons by id range: the ids first to last name "format" with id + offset.
struct PortraitIconRange {
    int first;
    int last;
    const char* format;
    int offset;
};

// The ranges do not overlap, so their order does not matter. Id 33 gives p103_1s.png and id 110
// gives ui144_s.png; each format must take exactly one int.
constexpr PortraitIconRange kPortraitIcons[] = {
    {31, 35, "p%d_1s.png", 70},   {64, 68, "ui%d_s.png", 67},   {69, 70, "p%d_1s.png", 37},
    {77, 77, "p%d_1s.png", 31},   {87, 91, "ui%d_s.png", 49},   {107, 111, "ui%d_s.png", 34},
    {115, 119, "ui%d_s.png", 31}, {121, 125, "ui%d_s.png", 30}, {141, 145, "ui%d_s.png", 15},
};

std::string portraitIconFrame(int id) {
    if (id <= 30) return ZubUtils::format("ui%d_s.png", id + 100);
    for (const PortraitIconRange& range : kPortraitIcons) {
        if (id >= range.first && id <= range.last) return ZubUtils::format(range.format, id + range.offset);
    }
    // Ids above 30 that lie in no range keep their own number: 80 becomes e_80.png.
    return ZubUtils::format("e_%d.png", id);
}

}  // namespace

InfoUnit* CharacterTables::GetCharacterInfo(int id) const { return recordOfIdx(characterList, id); }
InfoUnit* CharacterTables::GetCharacterSummonInfo(int id) const {
    return recordOfIdx(characterSummonList, id);
}
InfoPet* CharacterTables::GetPetInfo(int id) const { return recordOfIdx(petList, id); }
InfoMonster* CharacterTables::GetMonsterInfo(int id) const { return recordOfIdx(monsterList, id); }
InfoMonster* CharacterTables::GetBossInfo(int id) const { return recordOfIdx(bossList, id); }
InfoMonster* CharacterTables::GetZuvuvorInfo(int id) const { return recordOfIdx(zuvuvorList, id); }
InfoUnit* CharacterTables::GetLegendCharacterInfo(int id) const {
    return recordOfIdx(legendCharacterList, id);
}
InfoMonster* CharacterTables::GetBossInfoResourceIdx(int rid) const { return recordOfRid(bossList, rid); }
InfoMonster* CharacterTables::GetMonsterInfoResourceIdx(int rid) const {
    return recordOfRid(monsterList, rid);
}

std::vector<InfoMonster*> CharacterTables::GetZuvuvorInfoByRarity(int rarity) const {
    return zuvuvorList.findAll([rarity](const InfoMonster& record) { return record.getRarity() == rarity; });
}

InfoCostume* CharacterTables::GetCharacterCostume(int idx) const { return recordOfIdx(costumeList, idx); }

std::vector<InfoCostume*> CharacterTables::GetCharacterCostumeByUID(int hero) const {
    return costumeList.findAll([hero](const InfoCostume& record) { return record.getCharacterId() == hero; });
}

std::vector<InfoCostume*> CharacterTables::GetCharacterCostumeExistByUID(int hero) const {
    return costumeList.findAll(
        [hero](const InfoCostume& record) { return record.getCharacterId() == hero && record.isExist(); });
}

InfoPortrait* CharacterTables::GetPortrait(int idx) const { return recordOfIdx(portraitList, idx); }

const RecordList<InfoPortrait>& CharacterTables::GetPortrait() {
    // Sorts the stored list itself on every call, which is why this overload is not const. The
    // caller gets a reference to that list and not a copy.
    portraitList.sort([](const InfoPortrait& a, const InfoPortrait& b) { return a.getIdx() < b.getIdx(); });
    return portraitList;
}

std::string CharacterTables::GetPortraitIconName(int id) const {
    // Without this test id 0 would fall under the rule for ids up to 30 and ask for ui100_s.png.
    if (id == 0) return "Default.png";
    std::string frame = portraitIconFrame(id);
    // The name is only returned if the cache holds its frame at this moment, so the answer for one
    // id can change once more frames are loaded.
    return platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr ? frame
                                                                                            : "Default.png";
}

// The level must match exactly; there is no step down to the nearest lower row. The stat code
// relies on this: for artifact level 25 it takes the stats from row 25 but the cool time value
// from row 20.
InfoCharacterArtifact* CharacterTables::GetInfoCharacterArtifact(int hero, int level) const {
    return artifactList.find([hero, level](const InfoCharacterArtifact& record) {
        return record.getCharacterIdx() == hero && record.getELevel() == level;
    });
}

// Also used while loading, to find the record that a row should update, so rank and type together
// have to stay unique.
InfoCharacterRecommend* CharacterTables::GetInfoCharacterRecommend(int rank, int type) const {
    return recommendList.find([rank, type](const InfoCharacterRecommend& record) {
        return record.getRank() == rank && record.getType() == type;
    });
}

int CharacterTables::GetCountCharacterRecommend(int type) const {
    return static_cast<int>(
        recommendList
            .findAll([type](const InfoCharacterRecommend& record) { return record.getType() == type; })
            .size());
}

InfoDeckPassive* CharacterTables::GetDeckPassiveInfo(int idx) const {
    return recordOfIdx(deckPassiveList, idx);
}

// Needs both keys to match and gives one record; the overload with the type alone collects the
// records of all classes.
InfoBattleScore* CharacterTables::GetInfoBattleScore(int type, int classType) const {
    return battleScoreList.find([type, classType](const InfoBattleScore& record) {
        return record.getType() == type && record.getClassType() == classType;
    });
}

platform::RefVector<InfoBattleScore> CharacterTables::GetInfoBattleScore(int type) const {
    return battleScoreList.findAllRetained([type](const InfoBattleScore& record) { return record.getType() == type; });
}

// A kind without a case gives 0, so a new kind adds nothing until it is listed here.
float CharacterTables::GetPassiveAddValue(int kind) {
    switch (kind) {
        case 113:
        case 114:
        case 115:
        case 116:
            return 0.2f;
        case 1401:
            return 0.5f;
        case 1402:
            return 4.0f;
        case 1403:
            return 1.0f;
        default:
            return 0.0f;
    }
}

int CharacterTables::GetSupporterSlotOpenEvol(int slot) { return supporterSetting(kSupporterEvolve, slot); }

int CharacterTables::GetSupporterSlotOpenEvolCount(int slot) {
    return supporterSetting(kSupporterCount, slot);
}

std::string CharacterTables::GetCharacterIllustPath(int resourceIndex, const std::string& skin) {
    return GameManager::GetCharacterIllustPath(resourceIndex, skin);
}

bool CharacterTables::IsContentOpen(int lockIdx) const {
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(lockIdx);
    // Closed is the answer whenever something is absent: an unknown lock index or a contentOpen
    // callback not yet set. The order of the tests matters, since the last one dereferences the
    // lock and calls the callback.
    return lock != nullptr && player.contentOpen && player.contentOpen(*lock);
}
