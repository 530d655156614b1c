#pragma once
#include "toolkit/hook_slots.h"
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "data/e_auto_conversion_type.h"
#include "data/e_event_popup_type.h"
#include "data/characters/combat_actor.h"
#include "data/characters/e_character.h"
#include "data/e_equip_core.h"
#include "data/e_equipment.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/json_row.h"
#include "data/loading/column_read.h"
#include "data/loading/load_error_message.h"
#include "data/quests/quest_daily_type.h"
#include "data/setting_key_map.h"
#include "data/skeletons/spine_cache.h"
#include "data/tables/table_set.h"
#include "net/frame/message.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"

namespace platform {
class HttpClient;
class HttpResponse;
class SkeletonData;
class Sprite;
}  // namespace platform
namespace GameWeb::Document::Protocol::Definition {
struct proto_totalResourceInfo;
}
struct PreparedTable;
class DungeonTables;
class CharacterTables;
class EquipmentTables;
struct StructReward;
class EventBattleTables;
class EventRewardTables;
class EventTables;
class GrowthTables;
class GuideTables;
class InfoEquip;
class InfoItem;
class GuildTables;
class InfoCharacter;
class InfoContentLock;
class InfoCostume;
class InfoEquip;
class InfoPet;
class InfoUnit;
class LoadCheckTables;
class PackageTables;
class PassTables;
class PubTables;
struct ReleaseDataExport;
class QuestTables;
class RankingTables;
class ShopTables;
class SkillTables;
class StoryTables;
class SummonTables;
class TableRegistry;
class WorldTables;
class InfoWorldMap;

// The data manager: owns the game tables, the numeric settings and the table pipeline's state.
// Created on first use, from whichever thread asks first, and never destroyed. The tables live in
// one holder per family, with the family's lookups: GameManager::getInstance().equipment().GetEquip(i).
class GameManager {
public:
    using ProgressCallback = std::function<void(int done, int total)>;
    using CompleteCallback = std::function<void(bool ok)>;

    // One table file the server offers.
    struct structData {
        std::int32_t version = 0;
        std::string name;
        std::string url;
    };

    // Rows a load pass read from one table, for the summary after the pass.
    struct TableLoadCount {
        std::string name;
        // Rows read, those for newer applications left out; for "language", the texts now held.
        int rows = 0;
        // False while the table's loader is not built: its rows are counted and ignored.
        bool loaded = false;
    };

    static GameManager& getInstance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Typed row readers. A missing key, a null while required, or a value of another JSON kind answers
    // false, replaces the load-error message and leaves the output as it was. A null that is not
    // required writes the type's zero. Not thread-safe: one reader at a time.
    static bool FindData(const JsonRow& row, const char* key, int& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, unsigned int& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, std::string& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, float& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, double& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, bool& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, long& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, long long& out, bool required);
    // A value the readers took that the table cannot use: the load-error message names the row,
    // the key and the failure ("[3][day] is Out Of Range, version 9300").
    static void RejectColumn(const char* key, std::string_view failure);
    // The message of a reader's failure, for the column readers that look the member up themselves.
    static void RejectRead(std::string_view key, ColumnRead failure, std::string_view wrongType);

    // Settings are written on the loading thread and read on the main thread, each slot whole.
    // Numbers outside 0 to 510 are ignored on write and read as 0.
    static void SetSettingValue(E_SETTING setting, float value);
    static float GetSettingValue(E_SETTING setting);
    // The setting as a whole number: truncated toward zero and clamped into int's range, as a row
    // may carry any number (NaN reads as 0).
    static int GetSettingInt(E_SETTING setting);

    // Creature seals (zazidudi_rules.cpp). Slots are 0..2; a seal value names a "zuvuvor_groth" row.
    // Whether the player's creature has evolved far enough to open the slot.
    static bool IsUnlockZazidudi(int zuvuvorId, int slot);
    // The slot of the creature's table record that holds the seal value; -1 when none does.
    static int getZazidudiIdx(int zuvuvorId, int sealValue);
    static float GetZazidudiValue(int sealValue, int level);
    // Base chance of levelling a seal that stands at the level.
    static float GetZazidudiGrothProb(int sealValue, int level);
    // Percent points the food items add, no more than the settings' cap.
    static int GetZazidudiGrothAddProb(int foodCount);
    static int GetMaxZazidudiUseBreadCount();
    // 1..4 by the seal's level against the two grade settings; the frame grade is 1..3.
    static int GetZazidudiGrade(int zuvuvorId, int slot);
    static int GetZazidudiFrameGrade(int zuvuvorId, int slot);
    static std::string GetZazidudiGradePath(int zuvuvorId, int slot);
    static std::string GetZazidudiIconPath(int first, int second);

    // The texts of a closed content lock (content_lock_texts.cpp); a null row has empty texts.
    // The toast shown when a closed content is touched.
    static std::string GetContentLockMsg(const InfoContentLock* lock);
    // The short form on locked buttons and list rows.
    static std::string GetContentLockMsgShort(const InfoContentLock* lock);
    // The threshold alone, without words.
    static std::string GetContentLockMsgCore(const InfoContentLock* lock);
    // The lock of a to-do entry type 0..34; 0 for any other type.
    static int getTodoTypeToLockType(int todoType);

    // The Indiana board (indiana_rules.cpp). The stage index of the last stage row; 0 without rows.
    static int GetMaxIndianaStageIdx();
    // True while a reward tile of the stage's group is unlocked and not yet cleared.
    static bool GetIndianaRemainReward(int stageIdx, int group);

    // The cap on the damage of a single hit; cached at first use while it is not 0.
    static double GetDamageLimit();
    // Recomputes the cached limit from the settings in force, for the end of a load that read "setting".
    static void UpdateDamageLimit();

    // Empties every table and zeroes every setting before a full load. Main thread, before the
    // loading thread starts; records that a screen or the player state retains live on detached.
    static void InitAllData();

    // The first two parts of "x<separator>y" as a point, each read as atoi reads; a missing part
    // reads 0 and parts after the second are ignored.
    static platform::Vec2 ConvertStringPosition(const std::string& text, char separator);

    // The family holders. Each is built with the data manager and lives as long.
    EquipmentTables& equipment() const { return *equipmentTables; }
    GrowthTables& growth() const { return *growthTables; }
    SkillTables& skills() const { return *skillTables; }
    ShopTables& shop() const { return *shopTables; }
    PackageTables& packages() const { return *packageTables; }
    SummonTables& summons() const { return *summonTables; }
    EventRewardTables& eventRewards() const { return *eventRewardTables; }
    EventTables& events() const { return *eventTables; }
    EventBattleTables& eventBattles() const { return *eventBattleTables; }
    QuestTables& quests() const { return *questTables; }
    GuildTables& guild() const { return *guildTables; }
    PassTables& passes() const { return *passTables; }
    RankingTables& rankings() const { return *rankingTables; }
    WorldTables& world() const { return *worldTables; }
    StoryTables& story() const { return *storyTables; }
    CharacterTables& characters() const { return *characterTables; }
    GuideTables& guide() const { return *guideTables; }
    PubTables& pub() const { return *pubTables; }
    DungeonTables& dungeons() const { return *dungeonTables; }

    // The loaders of every table, by table name.
    TableRegistry& tableRegistry() const { return *registry; }

    // The settings slot of a key text of the "setting" table; unlisted keys go to slot 0.
    void SetSettingValue(const std::string& key, float value);

    // Starts a pass on the main thread: settles the stored table version against the packaged
    // copies, asks the server for the newer tables, downloads them and loads them on the loading
    // thread. A full load empties every table first and loads all of them; otherwise only the
    // tables the server lists are loaded, rewriting records in place. Ignored while a pass runs.
    void StartDataFileLoading(bool full, ProgressCallback downProgress, CompleteCallback downComplete,
                              ProgressCallback loadProgress, CompleteCallback loadComplete);
    // Forgets the downloaded files and starts again with the last pass's kind and callbacks.
    void RetryDataFileLoading();
    // The developer's release-data export: asks the server for every table as of version 0 and
    // writes each one, enciphered, into the packaged copies' folder (TableFile::releaseFolder),
    // which it empties first, then the version file. `done` hears whether every file was written;
    // a failed download or write ends the export and is reported as a failed download. Main thread.
    void ReleaseDataLoadStart(CompleteCallback done = {});
    // Shows (true) or hides the loading overlay around the export; set by the popups. Unset, no
    // overlay shows.
    void SetReleaseDataOverlay(std::function<void(bool shown)> overlay);
    // The slots the layers above fill in the tables and their families, by name.
    void ListHooks(HookSlots& into);
    // Fetches the language table of the current language and reloads the last pass's tables with
    // it; `done` gets the result, failure included. A pass already running refuses it with failure.
    void StartLanguageDataFileLoading(CompleteCallback done);

    // Loads the tables of `names` in that order from their stored or packaged files, as a pass does
    // on the loading thread, with that many workers preparing the files ahead (1: none); false at
    // the first table that fails, whose error texts say why. The per-table counts are the pass's.
    bool LoadStoredTables(const std::vector<std::string>& names, int workers);
    // Loads one table from its stored or packaged file on the loading thread; false when the file
    // is missing, does not parse or a row is rejected (the error texts say which).
    bool ParseJsonData(const std::string& name);
    // The same for the enciphered text of a table file.
    bool LoadTableText(const std::string& name, const std::string& enciphered);
    // The same for a parsed table file, whose root is an array of rows; `sameNamesAsRowBefore`,
    // when given, says of each row whether it holds the names of the row before (as prepared).
    bool LoadTableRows(const std::string& name, const JsonDocument& document,
                       const std::vector<bool>* sameNamesAsRowBefore = nullptr);
    // One row through the table's loader with that update flag, as its own table pass; false
    // for a rejected row or a table without a loader. The rewrites of a refresh reach the records
    // at the next drain of the main-thread queue.
    bool LoadTableRow(const std::string& name, bool update, const JsonRow& row);

    // Waits for the loading thread of the last pass to end; main thread. Passes end with it, and
    // the process joins it at exit.
    void WaitForLoadingThread();
    // From the loading thread's start until it has posted the last of its pass: a host stepping
    // the clock waits for it, so the pass lands in the same frame however slow the machine is.
    bool IsLoadingThreadPosting() const { return loadingThreadPosting.load(); }

    // The cross-table checks of a finished load, run only while the frame statistics are shown;
    // true when they pass or do not run. The first failure names its group in the error title
    // and the missing record in the error message. Without an argument it reads the data
    // manager's own tables.
    bool loadingCompleteDataCheck();
    bool loadingCompleteDataCheck(const LoadCheckTables& tables);
    // The derived values of a finished load, each for a table the pass read. Without an argument
    // it reads the data manager's own tables.
    void loadingCompleteDataSetting();
    void loadingCompleteDataSetting(const LoadCheckTables& tables);

    // The tables of the last pass, in load order. Main thread, once the pass has ended.
    std::vector<TableLoadCount> GetLoadCounts() const;

    // The currency's icon file; empty for a number that is no currency.
    static std::string GetGoodsIconPath(E_GOODS goods, bool small);
    // The display name of server 1 to 3; server 0 is the saved choice ("SERVER"). With prefix the
    // name follows the servers' common title; a number with no server gives the prefix alone.
    static std::string GetServerName(int server, bool prefix);

    // Automatic conversion, kept on the device: the master switch and one switch per kind, false
    // until written. Each write is flushed at once; nothing is cached.
    static void SetAutoConversion(bool on);
    static bool IsAutoConversion();
    static void SetAutoConversionType(E_AUTO_CONVERSION_TYPE type, bool on);
    static bool IsAutoConversionType(E_AUTO_CONVERSION_TYPE type);
    // What the kind switches pick of the player's owned equipment and items. The master switch is
    // the caller's to ask, except in the storage check. Pieces: at most kAutoConversionPieces
    // unique ids to break into pieces.
    static constexpr std::size_t kAutoConversionPieces = 20;
    static std::vector<std::uint32_t> GetAutoConversionPiece();
    static platform::RefVector<InfoEquip> GetAutoConversionEquipPart();
    // Each item with its selected count set to its pending conversion amount.
    static platform::RefVector<InfoItem> GetAutoConversionItemPart();
    // How many of these new pieces the switches would convert, wherever they lie.
    static int GetAutoConversionStorageCheck(const platform::RefVector<InfoEquip>& pieces);
    // One reward record of a server reply as a reward; the default record for one it cannot use.
    // Account experience counts what the player gains from the account level and experience held.
    static StructReward GetRewardData(
        const GameWeb::Document::Protocol::Definition::proto_totalResourceInfo* record);

    // The popup of an event type: 8, the common one, for types without their own. Back again, a
    // popup type of no event's own popup is returned as its number.
    static E_EVENTPOPUPTYPE GetEventPopupType(E_Event_Type type);
    static E_Event_Type GetEventType(E_EVENTPOPUPTYPE popupType);
#include "data/presentation/game_manager_presentation.h"
public:
#include "data/skeletons/game_manager_skeletons.h"

public:
    // True when the table is in the load list of the current or last pass.
    bool isLoadingData(const std::string& name) const;
    // Whether the pass empties every table first; set when a pass starts, before its thread.
    bool IsFullLoad() const { return fullLoad; }
    void SetFullLoad(bool full) { fullLoad = full; }
    // The load list is filled on the main thread before the loading thread starts.
    void SetLoadList(std::vector<std::string> names) { loadList = std::move(names); }

    // Tables a refresh reloaded: set on the loading thread, read and cleared by screens.
    bool GetChangeData(const std::string& name) const;
    void SetChangeData(const std::string& name, bool changed);

    bool IsDataLoadingProgress() const { return dataLoadingProgress.load(); }
    void SetDataLoadingProgress(bool progress) { dataLoadingProgress.store(progress); }
    bool IsDataLoadingComplete() const { return dataLoadingComplete.load(); }
    void SetDataLoadingComplete(bool complete) { dataLoadingComplete.store(complete); }

    // Stored when a pass starts, on the main thread; an empty callback is skipped.
    void SetDataLoadingCallbacks(ProgressCallback downProgress, CompleteCallback downComplete,
                                 ProgressCallback loadProgress, CompleteCallback loadComplete);
    // Hears every pass beside the callbacks of whoever started it, which a later start replaces:
    // the headless host watches the game's own passes this way. Main thread; empty parts are
    // skipped.
    struct LoadingObserver {
        ProgressCallback downProgress;
        CompleteCallback downComplete;
        ProgressCallback loadProgress;
        CompleteCallback loadComplete;
    };
    void SetDataLoadingObserver(LoadingObserver observer) { loadingObserver = std::move(observer); }

    // Notifications of a pass, from any thread: each posts a call of its stored callback to the
    // main thread, where the calls run in posting order. A failed download ends the pass; a
    // finished load records its result and ends it.
    void callDownProgressCallback(int done, int total);
    void callDownCompleteCallback(bool ok);
    void callLoadProgressCallback(int done, int total);
    void callLoadCompleteCallback(int result);

    const SettingKeyMap& getSettingKeyMap() const { return settingKeyMap; }

    int getTableVersion() const { return tableVersion; }
    void setTableVersion(int version) { tableVersion = version; }
    int getLoadRowNumber() const { return loadRowNumber; }
    void setLoadRowNumber(int row) { loadRowNumber = row; }
    const std::string& getLoadErrorMessage() const { return loadErrorMessage.text(); }
    const std::string& getLoadErrorTitle() const { return loadErrorTitle; }
    // The tables a pass marked changed, but "check_string", one "[name]" line each: the intro
    // tells the player of them once the load has succeeded. Cleared when a pass starts.
    bool hasLoadNotice() const { return loadNotice; }
    const std::string& getLoadNoticeText() const { return loadNoticeText; }
    void clearLoadNotice() {
        loadNotice = false;
        loadNoticeText.clear();
    }

private:
    struct RowReader;

    GameManager();
    ~GameManager();

    // The verified entries of the version and language replies.
    void recvDataFileLoading(const std::vector<structData>& entries);
    void recvLanguageDataFileLoading(std::optional<structData> entry);
    // Takes a reply's entry into the pass; false (the pass then fails) for a name that is not a
    // table name or an address that is not plain HTTP.
    bool addDownload(const structData& entry);
    void startDownload();
    void download(const std::string& url, const std::string& name);
    void downloadCallback(platform::HttpClient& client,
                          const std::shared_ptr<platform::HttpResponse>& response, const std::string& name);
    void failDownload(const std::string& name, const char* why);
    void failReply(const char* reply);
    // The query of the pass was given up by the transport without a reply.
    void failQuery(const char* reply);
    // What the frame does with a refused or dropped table query of the current pass.
    MessageOptions queryOptions(const char* reply);
    void endedDownload();
    // The release-data export's steps: the version reply, the downloads, one downloaded table.
    void releaseDataLoading(const std::vector<structData>& entries);
    void releaseDataLoadStartDownload();
    void releaseDataLoadDownload(const std::string& url, const std::string& name);
    void releaseDataLoadDownloadCallback(platform::HttpClient& client,
                                         const std::shared_ptr<platform::HttpResponse>& response,
                                         const std::string& name);
    void releaseDataFail(const std::string& name, const char* why);
    void releaseDataEnd(bool ok);
    void loadingThreadCallback();
    bool loadPrepared(const std::string& name, const PreparedTable& table);

    std::int32_t packagedTableVersion() const;

    // Declared before the tables, which enter themselves into it.
    TableSet tables;
    std::unique_ptr<EquipmentTables> equipmentTables;
    std::unique_ptr<GrowthTables> growthTables;
    std::unique_ptr<SkillTables> skillTables;
    std::unique_ptr<ShopTables> shopTables;
    std::unique_ptr<PackageTables> packageTables;
    std::unique_ptr<SummonTables> summonTables;
    std::unique_ptr<EventRewardTables> eventRewardTables;
    std::unique_ptr<EventTables> eventTables;
    std::unique_ptr<EventBattleTables> eventBattleTables;
    std::unique_ptr<QuestTables> questTables;
    std::unique_ptr<GuildTables> guildTables;
    std::unique_ptr<PassTables> passTables;
    std::unique_ptr<RankingTables> rankingTables;
    std::unique_ptr<WorldTables> worldTables;
    std::unique_ptr<StoryTables> storyTables;
    std::unique_ptr<GuideTables> guideTables;
    std::unique_ptr<PubTables> pubTables;
    std::unique_ptr<DungeonTables> dungeonTables;
    std::unique_ptr<CharacterTables> characterTables;
    std::unique_ptr<TableRegistry> registry;
    std::unique_ptr<ReleaseDataExport> releaseData;
    // The skeleton caches trimmed at each map drawing; the table resets leave them.
    SpineCache characterSpineCache;
    SpineCache skillSpineCache;
    SpineCache worldMapSpineCache;
    PresentationPopups presentationPopups;

    std::array<std::atomic<float>, kSettingSlotCount> settings{};
    std::atomic<double> damageLimit{0.0};
    SettingKeyMap settingKeyMap;

    std::int32_t tableVersion = 0;   // the table version in force, carried by every reader message
    std::int32_t loadRowNumber = 0;  // 1-based row of the table file being read
    std::string loadErrorTitle;      // title of the load-failure alert: the step that failed
    LoadErrorMessage loadErrorMessage;  // body of the load-failure alert
    bool loadNotice = false;            // written by the loading thread, read once the pass ends
    std::string loadNoticeText;

    bool fullLoad = false;
    std::int32_t downloadedCount = 0;
    // Every pass has a number of its own, so the file answers of an abandoned pass that arrive
    // after a new one has started are dropped instead of being stored and counted in it.
    std::uint32_t downloadPass = 0;
    std::vector<structData> downloadList;
    std::vector<TableLoadCount> loadCounts;
    int tableRows = 0;  // rows of the table file last read

    std::vector<std::string> loadList;
    mutable std::mutex changedTablesMutex;
    std::map<std::string, bool, std::less<>> changedTables;

    // Started for each load, on the main thread, which alone touches this object.
    std::thread loadingThread;
    std::atomic<bool> loadingThreadPosting{false};
    std::atomic<bool> dataLoadingProgress{false};
    std::atomic<bool> dataLoadingComplete{false};
    ProgressCallback downProgressCallback;
    CompleteCallback downCompleteCallback;
    ProgressCallback loadProgressCallback;
    CompleteCallback loadCompleteCallback;
    LoadingObserver loadingObserver;
};
