#pragma once
#include "toolkit/hook_slots.h"
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/actions/action_interval.h"
#include "platform/core/geometry.h"
#include "platform/scene/layer.h"

namespace platform {
class Label;
class Layer;
class Scale9Sprite;
class SkeletonAnimation;
class Sprite;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform
namespace ZubNode {
class ZubSpriteButton;
}  // namespace ZubNode
class CellPetDungeonPoint;

// The battle result overlay over the field: the account level-up, a boss appearing, a cleared
// dungeon and the result page of every content. One exists, built by the HUD, hidden until an
// entry shows. Entries queue and show one at a time; page parameters are members, so a waiting
// entry shows the values of the latest show call.
class GameEffect : public platform::Layer {
public:
    enum Type : int {
        ACCOUNT_LEVELUP = 0,
        BOSS_APPEAR = 1,
        DUNGEON_CLEAR = 2,
        TOWER_CLEAR = 3,
        TOWER_FAIL = 4,
        PET_EGG_RESULT = 5,
        PET_CARROT_RESULT = 6,
        DEFENSE_CLEAR = 7,
        DEFENSE_FAIL = 8,
        EVENT_DUNGEON_CLEAR = 9,
        EVENT_DUNGEON_FAIL = 10,
        GUILD_RAID_DAMAGE = 11,
        GUILD_RAID_CLEAR = 12,
        LAB_CLEAR = 13,
        LAB_FAIL = 14,
        MONPARK_CLEAR = 15,
        GM_RAID_CLEAR = 16,
        GM_RAID_FAIL = 17,
        MINIMAP_CLEAR = 18,
        MINIMAP_FAIL = 19,
        RUINS_CLEAR = 20,
        RUINS_FAIL = 21,
        BUFF_SELECT_CLEAR = 22,
        BUFF_SELECT_FAIL = 23,
        PUB_DUNGEON_CLEAR = 24,
        PUB_DUNGEON_FAIL = 25,
        ANCIENT_BOSS_CLEAR = 26,
        ANCIENT_BOSS_FAIL = 27,
        HALLOWEEN_CLEAR = 28,
        HALLOWEEN_FAIL = 29,
        MIRROR_MAP_CLEAR = 30,
        MIRROR_MAP_CLEAR_AUTO = 31,
        MIRROR_MAP_FAIL = 32,
        ZUVUVOR_CLEAR = 33,
        ZUVUVOR_CLEAR_AUTO = 34,
        ZUVUVOR_FAIL = 35,
        INDIANA_CLEAR = 36,
        INDIANA_FAIL = 37,
        TRIBE_TOWER_CLEAR = 38,
        TRIBE_TOWER_FAIL = 39,
    };
    static constexpr int kLastType = TRIBE_TOWER_FAIL;
    static constexpr int kRewardCells = 10;

    // One queued entry: its page and what runs when the page ends.
    struct StructEffect {
        int type = 0;
        std::function<void()> callback;
    };

    // What the pages need of the layers above, registered once at start: the reward cells (an
    // item cell of display kind 1, touch off) and the tower's next-floor button. Unset, a cell is
    // a plain node and the button shows no style.
    struct NextFloorStyle {
        // The price style (type 6, colour 1) with `price`; else the counter style (type 1,
        // colour 0) with `second` as its second text.
        bool priced = false;
        std::uint32_t price = 0;
        std::string text;
        std::string second;
    };
    struct PageParts {
        std::function<platform::Node*()> makeRewardCell;
        std::function<void(platform::Node* cell, const StructReward& reward)> setCellReward;
        // The cell's overlay mark shown with that picture, or hidden with an empty one.
        std::function<void(platform::Node* cell, const std::string& picture)> setCellMark;
        std::function<platform::Node*(std::function<void()> tap)> makeNextFloorButton;
        std::function<void(platform::Node* button, const NextFloorStyle& style)> styleNextFloorButton;
        // The lab's list of clear times over the HUD.
        std::function<void()> openLabTimeList;
    };
    static void SetPageParts(PageParts parts);
    // A help page of that guide type over the HUD; the help pages register it. Unset, the pet
    // dungeons' information buttons open nothing.
    using GuideOpener = std::function<void(int guideType)>;
    static void SetGuideOpener(GuideOpener opener);
    // The publisher kit's role report (event code); unset, nothing is reported.
    using RoleReporter = void (*)(int eventCode);
    static void SetRoleReporter(RoleReporter reporter);
    static void ListHooks(HookSlots& into);

    static GameEffect* create();
    bool init() override;
    void initUI();
    // The follow labels of the banners, while visible.
    void update(float dt) override;

    // --- Entry points: store the page parameters, queue, draw at once when hidden ---
    void showPopup(int type, std::function<void()> callback);
    void showPopup(int type, const std::vector<StructReward>& rewards, std::function<void()> callback);
    void showPetDungeon(int type, std::function<void()> callback, int points, int eggIndex, int rewardCount,
                        bool newBest);
    void showGuildRaid(int type, std::uint32_t damage, std::function<void()> callback);
    void showBuffSelectPopup(int type, const std::vector<StructReward>& rewards, int value, double seconds,
                             std::function<void()> callback);
    void showAncientBossPopup(int type, int level, std::int64_t hp, bool newBest, std::function<void()> callback);
    void showHalloweenDungeonPopup(int type, int value, int value2, std::function<void()> callback);
    void showMirrorMapPopup(int type, const std::vector<StructReward>& rewards, std::function<void()> callback);
    void showContaminatedLab(int type, double runTime, int bestStage, double bestTime, std::function<void()> callback);
    void showMonPark(int type, int count1, int count2, int count3, int myTotemsLeft, int enemyTotemsDestroyed,
                     std::function<void()> callback);
    void showGMRaid(int type, std::function<void()> callback);
    // The additional line over the button bar, its letters of `highlight` recoloured.
    void showAddtionalInfo(const std::string& text, const std::string& highlight);
    // Drops every waiting entry without running its callback.
    void clearQueue() { entryQueue.clear(); }
    // The rewards the next reward page shows; a page that shows them empties the list.
    void clearRewardList() { rewardList.clear(); }
    const std::vector<StructReward>& getRewardList() const { return rewardList; }

    // Hides the overlay; the queue and the callback of the page stay, no callback runs.
    void hidePopup();
    void skipPopup();
    bool isDungeon() const { return effectType >= TOWER_CLEAR && effectType <= kLastType; }
    // Takes the oldest entry and draws its page; hides the overlay when none waits.
    void drawPopup();

    // --- Buttons and skeleton listeners ---
    void onClick_Close();
    void onClick_Bg();
    void onClick_GoingGenomeNextFloor();
    void onClick_Rank();
    void onClick_PetRewardInfo();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    // What the overlay shows, for the HUD and tests.
    int getEffectType() const { return effectType; }
    const std::deque<StructEffect>& getQueue() const { return entryQueue; }
    platform::SkeletonAnimation* getResultSkeleton() const { return resultSkeleton; }
    platform::SkeletonAnimation* getBossSkeleton() const { return bossSkeleton; }
    platform::Label* getLevelLabel() const { return levelLabel; }
    platform::Label* getTitleLabel() const { return titleLabel; }
    platform::Label* getSubTitleLabel() const { return subTitleLabel; }
    platform::Sprite* getIconSprite() const { return iconSprite; }
    // The ancient boss page's new-best mark.
    bool getResultFlag() const { return resultFlag; }
    platform::Node* getDimButton() const { return dimButton; }
    platform::Node* getButtonBar() const { return buttonBar; }
    platform::Node* getCloseButton() const { return closeButton; }
    platform::Node* getNextFloorButton() const { return nextFloorButton; }
    platform::Label* getRewardTitleLabel() const { return rewardTitleLabel; }
    platform::Node* getRewardCell(int i) const { return rewardCells[static_cast<std::size_t>(i)]; }
    platform::Node* getRaidLayer() const { return raidLayer; }
    platform::Label* getRaidBossLabel() const { return raidBossLabel; }
    platform::Label* getRaidHpLabel() const { return raidHpLabel; }
    platform::Node* getRaidHpBarBefore() const { return raidHpBarBefore; }
    platform::Node* getRaidHpBarAfter() const { return raidHpBarAfter; }

    const char* getTypeName() const override { return "GameEffect"; }

protected:
    GameEffect() = default;

private:
    // The page of the entry now on screen (game_effect_pages.cpp).
    void resetPage();
    void drawPage();
    void drawLevelUp();
    // False when the banner has nothing to play.
    bool drawBossAppear();
    std::string bossAnimation() const;
    void drawTower();
    void drawDefense();
    void drawEventDungeon();
    void drawGuildRaid();
    void drawListPage();
    void drawBuffSelect();
    void drawAncientBoss();
    // The later dungeons' pages (game_effect_later_pages.cpp).
    void drawHalloweenDungeon();
    void drawMirrorMap();
    void drawDungeonZuvuvor();
    void drawDungeonIndiana();
    void drawDungeonTribeTower();
    // The clear or failure animations of the later pages; false when the skeleton cannot play.
    bool playClearOrFail(bool cleared);
    // Hides every cell, puts the first `limit` rewards in the first cells and empties the list;
    // answers how many cells show: the rewards of a count other than 0, at most `limit`.
    int fillRewardCells(int limit, const char* pageName);
    // The Zuvuvor, Indiana and tribe-tower frame; on a clear the centred row of rewards. False on
    // a failure.
    bool drawCentredRewardPage(bool cleared, const char* pageName);
    // The page closes itself 3 s after it was drawn, its bar hidden until then.
    void startSelfClose();
    void selfClose();
    // An entry whose page cannot play ends at once, as a finished banner does.
    void endBanner();
    // Plays A on track 1, then loops B on track 2 (or on track 1).
    bool playThenLoop(const std::string& first, const std::string& loop, int loopTrack = 2);
    void restyle(platform::Label* label, float size, const platform::Color3B& colour);
    // A label of the overlay's font with its black outline and shadow.
    static platform::Label* makeLabel(float size);
    // A reward of only that type, index and count, as the earlier pages show their rewards.
    void fillCell(int i, int type, int index, int count);
    // The reward whole: an equipment piece keeps its grade, rarity and identifier.
    void fillCell(int i, const StructReward& reward);
    // Cell i from reward i of the list, as the earlier pages show it.
    void fillListedCell(int i);
    // The cells 0..count-1 visible in a row of `count` (1 to 4) at height y.
    void placeCells(int count, float y);
    void showCrossedCell(float y);
    // Appends the entry and draws it when the overlay is hidden.
    void queueEntry(int type, std::function<void()> callback);
    void hideOverlay();
    platform::Node* makeRewardCell();
    static const PageParts& pageParts();
    static const GuideOpener& guideOpener();
    static RoleReporter roleReporter();

    platform::SkeletonAnimation* resultSkeleton = nullptr;
    platform::SkeletonAnimation* bossSkeleton = nullptr;
    std::function<void()> closeCallback;
    int effectType = 0;
    platform::Label* levelLabel = nullptr;
    platform::Label* titleLabel = nullptr;
    platform::Label* subTitleLabel = nullptr;
    platform::Sprite* iconSprite = nullptr;
    std::deque<StructEffect> entryQueue;
    platform::Node* dimButton = nullptr;
    platform::Node* closeButton = nullptr;
    platform::Node* statsButton = nullptr;
    platform::Node* buttonBar = nullptr;
    platform::Node* nextFloorButton = nullptr;
    platform::Label* rewardTitleLabel = nullptr;
    platform::Label* additionalInfoLabel = nullptr;
    std::array<platform::Node*, kRewardCells> rewardCells{};
    platform::Node* petPointLayer = nullptr;
    platform::Node* petRewardInfoButton = nullptr;
    bool resultFlag = false;
    int petPoint = 0;
    int petEggIndex = 0;
    int petRewardCount = 0;
    std::int64_t raidHpBefore = 0;
    std::int64_t raidHpAfter = 0;
    std::uint32_t raidDamage = 0;
    platform::Node* raidLayer = nullptr;
    platform::Label* raidBossLabel = nullptr;
    platform::Node* raidHpBarBg = nullptr;
    platform::Node* raidHpBarBefore = nullptr;
    platform::Node* raidHpBarAfter = nullptr;
    platform::Label* raidHpLabel = nullptr;
    int pageValue = 0;
    double labRunTime = 0.0;
    int pageValue2 = 0;
    double labBestTime = 0.0;
    platform::Node* labLayer = nullptr;
    platform::SkeletonAnimation* bestRecordSkeleton = nullptr;
    std::vector<StructReward> rewardList;
    std::array<int, 5> parkValues{};
    platform::Node* nexusLayer = nullptr;
    int buffSelectValue = 0;
    double buffSelectTime = 0.0;
    platform::Size visibleSize;

    // --- The pet dungeon and creature park pages (game_effect_pet_pages.cpp) ---
public:
    CellPetDungeonPoint* getPetPointCell() const { return petPointCell; }
    CellPetDungeonPoint* getRaidDamageCell() const { return raidDamageCell; }
    platform::SkeletonAnimation* getBestRecordSkeleton() const { return bestRecordSkeleton; }
    platform::Node* getNexusLayer() const { return nexusLayer; }
    platform::Label* getAdditionalInfoLabel() const { return additionalInfoLabel; }

private:
    void initPetPages();
    void drawPetDungeon();
    void drawMonPark();
    // The totem rows of the park page: standing or destroyed, by the park values.
    void drawNexusRows();
    CellPetDungeonPoint* petPointCell = nullptr;
    CellPetDungeonPoint* raidDamageCell = nullptr;
    // --- end of the pet dungeon and creature park pages

    // --- The contaminated lab page (game_effect_lab_page.cpp); row 0 the best record, row 1 this run ---
public:
    static constexpr int kLabRows = 2;
    platform::Node* getLabLayer() const { return labLayer; }
    platform::Node* getLabRow(int row) const { return labRows[static_cast<std::size_t>(row)]; }
    platform::Label* getLabStageLabel(int row) const { return labStageLabels[static_cast<std::size_t>(row)]; }
    platform::Label* getLabTimeLabel(int row) const { return labTimeLabels[static_cast<std::size_t>(row)]; }
    platform::Sprite* getLabBossIcon(int row) const { return labBossIcons[static_cast<std::size_t>(row)]; }
    platform::Node* getLabMapButton() const { return labMapButton; }

private:
    void initLabRows();
    void writeLabTexts();
    void drawContaminatedLab();
    void enterLabRows();
    void showLabRewards();
    std::array<platform::Node*, kLabRows> labRows{};
    std::array<platform::Label*, kLabRows> labStageLabels{};
    std::array<platform::Label*, kLabRows> labTimeLabels{};
    std::array<platform::Sprite*, kLabRows> labBossIcons{};
    platform::Node* labMapButton = nullptr;
    // --- end of the contaminated lab page
};

// A shake: each step moves the target by a fresh random offset within the strengths, taking the
// last one back first; stopping takes the last offset back.
class FShake : public platform::ActionInterval {
public:
    static FShake* create(float duration, float strength);
    static FShake* create(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    FShake* clone() const override;
    void update(float t) override;
    void stop() override;

protected:
    FShake() = default;

private:
    float strengthX = 0.0f;
    float strengthY = 0.0f;
    platform::Vec2 lastOffset;
};

// min + (max - min) × rand() / 2^31 on the shared C-style generator.
float fgRangeRand(float min, float max);
