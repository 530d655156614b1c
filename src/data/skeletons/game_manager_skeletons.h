// Included inside GameManager: the shared skeleton data of characters, effects and decorations
// (skeleton_spine_data.cpp) and the animation each combat state plays (spine_animation_names.cpp).
// Main thread only. Every answer is borrowed: the caller creates its nodes on it and never frees
// it; null while the skeleton's file cannot be read.

    // One skeleton each, read on first use and kept for the whole run.
    static platform::SkeletonData* GetUIEffectSpineData();
    static platform::SkeletonData* GetNpcSpineData();
    static platform::SkeletonData* GetMainObjSpineData();
    static platform::SkeletonData* GetConditionSpineData();
    static platform::SkeletonData* GetEmotionSpineData();
    static platform::SkeletonData* GetCommonNormalSpineData();
    static platform::SkeletonData* GetCommonSkillSpineData();
    static platform::SkeletonData* GetBoxOpenPieceSpineData();
    // The main scene's dungeon entrances ("res/ui/dungeon/dungeon"), shared by every entrance.
    static platform::SkeletonData* GetDungeonEntranceSpineData();
    // A box-opening effect of "res/ui/effect/", kept for the whole run.
    static platform::SkeletonData* GetBoxOpenSpineData(const std::string& name);
    // A world-map decoration of "res/bg/spine/"; null, with nothing cached, without its file.
    static platform::SkeletonData* GetWorldMapSpineData(const std::string& name);
    // The body of a character kind and number; null for kind 9 and kinds above 10, which have no
    // skeleton.
    static platform::SkeletonData* getSpineData(E_CHARACTER_TYPE kind, int number);
    // The body of a record, monsters by their shared skeleton; the actor form uses its record.
    static platform::SkeletonData* GetCharacterSpineData(const InfoCharacter* record);
    static platform::SkeletonData* GetCharacterSpineData(const CombatActor* actor);
    // The body of the hero the costume belongs to.
    static platform::SkeletonData* GetCostumeSpineData(const InfoCostume* costume);
    // The skill effects of a hero or a boss; null for every other kind and for the heroes and
    // bosses without one.
    static platform::SkeletonData* GetSkillSpineData(const InfoCharacter* record);
    static platform::SkeletonData* GetSkillSpineData(const CombatActor* actor);
    // The number of the skeleton file a boss or monster id shares with others.
    static int GetBossResourceIndex(int id);
    static int GetMonsterResourceIndex(int id);
    // Frees the bodies, skill effects and decorations no node uses any more; the main scene calls
    // it whenever it draws a new map.
    static void ClearSpineData();
    // Kept for its callers; it has no effect.
    static void CheckSpineData(const std::string& name);

    // The animation a record plays in a combat state; empty for a state that plays none.
    static std::string GetSpineAnimationName(CombatActor::State state, const InfoCharacter* record);
