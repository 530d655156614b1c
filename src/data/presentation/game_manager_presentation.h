// What screens show of the game's values: picture names, display texts, colours and rewards.
// Included inside GameManager's body; every member is static, keeps no state and never fails:
// values outside their tables give a fixed fallback picture or an empty text. Main thread.
//
// Picture names are either file paths under "res/" or sprite-frame names with no folder. Names
// taken from table text (skins, data chip resources) that hold "/" or ".." are refused.

public:
    // --- Hero and character pictures (character_paths.cpp) ---

    // The hero's frame for its resource id and current skin; a null record gives "ui0.png".
    static std::string GetCharacterIconPath(const InfoUnit* unit);
    // "ui<id>_<skin>.png" while that frame is cached, else "ui<id>.png".
    static std::string GetCharacterIconPath(int rid, const std::string& skin);
    static std::string GetCharacterSmallIconPath(int rid, const std::string& skin);
    static std::string GetCharacterIllustPath(int rid, const std::string& skin);
    static std::string GetMonsterIconPath(E_CHARACTER_TYPE kind, int rid, bool small);
    static std::string GetObjectIconPath(E_CHARACTER_TYPE kind, int number, bool small);
    static std::string GetCharacterClassIconPath(int classType);
    static std::string GetCharacterClassRewardIconPath(int classType);
    static std::string GetCharacterTribeRewardIconPath(int tribe);
    static std::string GetAttackTypeIconPath(E_CHARACTER_ATTACKTYPE type);

    // --- Skill and pet pictures (skill_paths.cpp) ---

    static std::string GetCharacterSkillTypePath(E_CHARACTER_SKILL slot);
    static std::string GetPetSkillTypePath(E_PET_SKILL slot);
    static std::string GetCharacterSkillIconPath(const InfoCharacter* record, E_CHARACTER_SKILL slot, bool upgraded);
    static std::string GetPetSkillIconPath(const InfoPet* pet, E_PET_SKILL slot);
    static std::string GetCharacterPassiveIconPath(int passive);
    static std::string GetCharacterEffectIconPath(int effect);
    static std::string GetPetIconPath(int id, int grade);
    static std::string GetPetSmallIconPath(int id, int grade);
    // Pets have no illustration: always empty.
    static std::string GetPetIllustPath(int id);
    static std::string GetPetEggIconPath(int egg);

    // --- Items and equipment (item_paths.cpp) ---

    // The item's icon file while it exists, else "res/icon/item/item_0.png"; the level bundle
    // boxes share the icon of the first box.
    static std::string GetItemIconPath(int itemIdx, bool small);
    static std::string GetShopIconPath(int product);
    static std::string GetEquipIconPath(int equipIdx);
    static std::string GetEquipIconPath(E_EQUIPMENTINDEX slot);
    static std::string GetEquipIconPath(E_Equipment kind);
    static std::string GetEquipRarePath(int rarity, int grade, int kind);
    static std::string GetEquipCorePath(EQUIP_CORE core);
    static std::string GetEquipStarPath(EQUIP_CORE core);
    static std::string GetEquipTypeToggleIconPath(int filter);
    static std::string GetMainQuestItemIconPath(int item);

    // --- Arena, artifacts, guild, world map and story (place_paths.cpp) ---

    // The tier icon file while it exists, else the first tier of its series.
    static std::string GetArenaGradeIconPath(int grade, bool secondSeries, bool companyArena);
    static std::string GetArtifactIconPath(int heroId, int level);
    static std::string GetArtifactBgPath(int level);
    static std::string GetArtifactAnimation(int heroId, int level);
    // Emblem layers 0 edge, 1 background, 2 symbol; any other layer gives an empty text.
    static std::string GetGuildIconPath(int layer, int number);
    static std::string GetWorldMapIconPath(int fieldType);
    static std::string GetFieldIconPath(int fieldType);
    static std::string GetWorldMapWayPath(int road, int direction);
    static std::string GetNpcIconPath(int npcType, int index);
    static std::string GetMainObjectIconPath(int object, int state);
    static std::string GetMainEmotionPath(int emotion);
    // Comic 0 gives the prefix of the intro pages, which the caller completes.
    static std::string GetComicPath(int comic);

    // --- Display texts of the game's values, in the player's language (enum_texts.cpp) ---

    // Names by fixed language key; values outside the lists give an empty text unless noted.
    static std::string GetCharactetTribeName(int tribe);
    static std::string GetCharacterClassName(int classType);
    static std::string GetCharacterStatName(int stat);
    static std::string GetCharacterAbilityName(int ability);
    static std::string GetEquipmentTypeMain(int typeMain);
    static std::string GetEquipRareName(int grade);
    static std::string GetEquipName(E_EQUIPMENTINDEX slot);
    static std::string GetEquipName(E_MAKINGTYPE category);
    // The name of the slot's main stat.
    static std::string GetEquipValueName(int slot);
    static std::string GetFieldAreaName(int area);
    // Every type but far attack reads as near.
    static std::string GetAttackTypeText(E_CHARACTER_ATTACKTYPE type);
    static std::string GetCharacterSizeText(int size);
    static std::string GetCharacterSkillTypeName(E_CHARACTER_SKILL slot);
    static std::string GetPetSkillTypeName(E_PET_SKILL slot);
    // Names by a key formed with the number.
    static std::string GetCharacterPassiveName(int passive, bool add);
    static std::string GetCharacterEffectName(int effect);
    static std::string GetCharacterEffectDesc(int effect);

    // --- Formatted texts (value_texts.cpp) ---

    // The option's text with value × 100, then where it applies (E_TYPE_PVP).
    static std::string GetCharacterPassiveDesc(int passive, float value, int pvp);
    // Relics show percentages with two decimals, other kinds whole numbers.
    static std::string GetEquipmentStringValue(int kind, float value);
    static std::string GetCharacterAbilityDesc(int ability, float value);
    // With the range flag, the value and its top at the highest rarity.
    static std::string GetCharacterStatDesc(int stat, int value, bool range);
    static std::string GetEquipValueDesc(int slot, int value, bool range);
    // What a skill's value is called; a passive slot without a skill, or no record, gives an empty
    // text.
    static std::string GetCharacterSkillValueName(const InfoCharacter* record, E_CHARACTER_SKILL slot);
    static std::string GetPetSkillValueName(const InfoPet* pet, E_PET_SKILL slot);
    // A team rule of the guild raid: the class or tribe, then the count.
    static std::string GetDeckLimitName(int kind, int value, int count);
    // The bonus of the area's tribe; "-" for an area without one.
    static std::string GetCharacterTribeFieldName(int area);
    // How hard a fight of power a against power b is.
    static std::string GetBattleDifficultyText(int a, int b);

    // --- Numbers, colours and slot rules (display_values.cpp) ---

    // World areas 1..7 and their tribes map to each other; anything else gives 0.
    static int GetCharacterTribeField(int area);
    static int GetCharactetTribeFieldArea(int tribe);
    static float GetShadowScale(int size);
    static platform::Color3B GetCharacterSkillTypeColor(E_CHARACTER_SKILL slot);
    static platform::Color3B GetPetSkillTypeColor(E_PET_SKILL slot);
    static platform::Color3B GetCharacterSizeColor(int size);
    static platform::Color3B GetEquipColor(int grade);
    static platform::Color3B GetBattleDifficultyColor(int a, int b);
    // The slot a kind of equipment takes for a class; 0 when there is none.
    static int GetEquipmentIndex(int kind, int classType);
    // Class 0 stands for any class.
    static bool IsEquipClassEnable(int slot, int classType);
    // The first piece of the list with that unique index, or null; the list is not changed.
    static InfoEquip* GetRecvDataEquipmentInfo(const std::vector<InfoEquip*>& pieces, std::uint32_t uniqueIdx);

    // --- Rewards and currencies (reward_texts.cpp, goods_lookups.cpp) ---

    // A reward is a kind (E_REWARDTYPE) and an index whose meaning depends on the kind. The small
    // flag matters only for guild points and creatures. A hero reward is drawn from the player's
    // own copy of the hero, or the table's record while the player has none.
    static std::string GetRewardIconPath(int kind, int index, bool small);
    static std::string GetRewardName(int kind, int index);
    static std::string GetRewardDesc(int kind, int index);
    static std::string GetGoodsName(E_GOODS goods);
    static std::string GetGoodsDesc(E_GOODS goods);

#include "data/presentation/game_manager_rules.h"
