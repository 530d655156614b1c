// Town NPC pictures and texts, generated chat sentences, guild texts, equipment piece rules and a
// set of small display rules. Included inside GameManager's body, after the presentation helpers;
// every member is static, keeps no state and runs on the main thread. The town shop state objects,
// shop currency counts and the building pictures read the player state and live a layer up
// (state/presentation/town_shops.h).

public:
    // What these helpers show through the popups, which live in a higher layer; set once by the
    // popups at start. An entry left unset shows nothing.
    struct PresentationPopups {
        std::function<void(const std::string& text)> toast;
        std::function<void(const std::string& text, float seconds, bool sticky)> notice;
    };
    static void SetPresentationPopups(PresentationPopups popups);

    // --- Town shops and NPCs (town_texts.cpp) ---

    // Shop types are E_NpcShopType numbers, NPC types E_NPCTYPE numbers; others give empty texts.
    static std::string GetTownShopName(int shopType);
    static std::string GetTownShopDesc(int shopType);
    // The shop keeper's name; the number picks nothing yet.
    static std::string GetTownNpcName(int shopType, int number);
    // The large icon of the currency the shop takes.
    static std::string GetTownShopPricePath(int shopType);
    // One of five greetings of the NPC, drawn from the shared engine.
    static std::string GetTownNpcSpeech(int npcType, int subType);
    static std::string GetTownNpcBgPath(int npcType, int shopType);
    static std::string GetTownNpcIconPath(int npcType, int number, int shopType);
    // The NPC's animation in the shared NPC skeleton.
    static std::string GetSpineNpcAniName(int npcType, int number);

    // --- Generated chat messages (chat_texts.cpp) ---

    // A message is a JSON object with "type" and "arg1".."arg5". Text that is not JSON gives type 0
    // and an empty sentence. Arguments (other players' names among them) only fill the formats.
    static int GetGuildMessageType(const char* json);
    static std::string GetGuildMessageTypeText(const char* json);
    // Type 1 also shows its text on the notice banner for ten seconds. A text that is no JSON
    // object is returned as it is.
    static int GetSystemMessageType(const char* json);
    static std::string GetSystemMessageTypeText(const char* json);
    // The equipment or item a broadcast is about, for the chat line to open; 0 for other types.
    static int GetSystemMessageTypeIdx(const char* json);

    // --- Guild texts and results (guild_texts.cpp) ---

    // Codes are read by their low eight bits; an unknown one shows "Error".
    static void SetGuildResultToastPopup(int result);
    // True for a success code; any other shows its toast.
    static bool IsGuildRaidResult(int result);
    static std::string GetGuildGradeName(int grade);
    static std::string GetGuildJoinTypeName(int joinType);
    // The guild level of a total guild experience, from the "guild_exp" rows.
    static int GetGuildExpToLevel(int exp);

    // --- Equipment pieces, grades and materials (equip_piece_rules.cpp) ---

    // The piece item an equipment of that grade (3..10) and slot breaks into; 0 when none. The
    // flag picks the alternative pieces of slot 0.
    static int GetEquipPieceIdx(bool alternative, int grade, E_EQUIPMENTINDEX slot);
    // The same by crafting kind; the flag picks the common pieces.
    static int GetEquipPieceIdx(int grade, E_MAKINGTYPE kind, bool common);
    // The grade a selection box always gives, or the grade passed for any other item.
    static int GetEquipSelectBoxEquipGrade(int boxItemIdx, int grade);
    // The highest and lowest grade 1..6 the drop record can give; 0 when none or no record.
    static int GetEquipDropGradeMax(int dropIdx);
    static int GetEquipDropGradeMin(int dropIdx);
    // Whether the next upgrade of the piece takes a transfer material.
    static bool IsNeedTransMaterial(const InfoEquip* piece);

    // --- Small text, position and display rules (display_rules.cpp) ---

    // The text with "\n" put before the character where the count of spaces, that character
    // included, reaches n; unchanged with fewer spaces.
    static std::string GetStringLineSpace(int n, const char* text);
    // A tile key "XXYY": the leading digits of its first two characters and of the next two.
    static platform::Vec2 GetTilePosition(std::string key);
    // The gold an hour of hunting on the field brings, in decimal; "0" without a best lap time.
    static std::string GetHuntGoldTileHour(const InfoWorldMap* field);
    // Scales the sprite and gives its texture nearest filtering and clamped edges.
    static void SetScaleAndTexParams(platform::Sprite* sprite, float scale);
    // Auto play is always allowed.
    static bool IsEnableAuto() { return true; }
    static std::string GetBattleTypeIconPath(int battleType);
    // The kind of unit a defeated monster counts as: 2 on field type 6, 1 on 5, else 5 for large
    // and 4 for middle monsters, 0 otherwise.
    static int GetUnitType(int fieldType, int monsterId);
    // The fixed extra that some passives add.
    static float GetPassiveAddValue(int passive);
