#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/e_event_popup_type.h"
#include "data/rewards/struct_reward.h"
#include "features/event/attendance_board.h"
#include "features/event/event_detail_mission_list.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_town_shop.h"

class CellBoxReward;
class CellItem;
class InfoEventMarble;
class CountBox;
class PriceButton;
class GameButton;
class TextButton;

// The screen of one running event: a common frame (title, close button, banner, time left,
// description and information button) and the mode of the event screen type it was shown with.
// The HUD knows the newest one.
class EventDetailPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "EventDetailPopup";

    // Autoreleased; null when it cannot be initialised. Closing removes it from the HUD.
    static EventDetailPopup* create();

    void initUI() override;
    // Builds the frame on the first show, then the type's mode, and starts the time refresh.
    void showPopup(E_EVENTPOPUPTYPE type);
    void update(float dt) override;
    // The gift popup's hide callback cleared and the portrait check of trigger 1037 asked, then
    // the close steps.
    void hidePopup() override;
    // The close steps alone, for the HUD's hide by name.
    void hidePopup(bool unused);
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView*) override {}

    void drawUpdate();
    void drawUI();
    void drawCDNTitle();
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Detail(ZubNode::ZubButtonItem* sender);
    // The Santa shop's daily time, every second under this key while the daily window is open.
    static constexpr const char* kShopDayTimeKey = "drawEventShopDayTiem";
    void drawEventShopDayTiem(float dt);
    // The event dungeon's panel, which no screen type builds yet: every level with the player's
    // highlighted, the current level, its two clear rewards and the entry, free while free entries
    // are left and otherwise priced in gems. Built on the first call, redrawn on each.
    void drawEventDungeon();
    platform::Node* getEventDungeonPanel() const { return eventDungeonPanel; }
    const std::vector<ZubNode::ZubLabel*>& getEventDungeonLevelLabels() const { return eventDungeonLevels; }
    ZubNode::ZubLabel* getEventDungeonTitle() const { return eventDungeonTitle; }
    ZubNode::ZubLabel* getEventDungeonLevelLabel() const { return eventDungeonLevel; }
    CellItem* getEventDungeonReward(int number) const {
        return eventDungeonRewards.at(static_cast<std::size_t>(number - 1));
    }
    PriceButton* getEventDungeonEntry() const { return eventDungeonEntry; }

    virtual ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(ZubNode::ZubSpriteButton* button) { closeButton = button; }
    // --- The board game's properties ---
    virtual bool getMarbleAnimationEnable() const { return MarbleAnimationEnable; }
    virtual void setMarbleAnimationEnable(bool on) { MarbleAnimationEnable = on; }
    virtual int getMarbleSlotGroup() const { return MarbleSlotGroup; }
    virtual void setMarbleSlotGroup(int group) { MarbleSlotGroup = group; }
    virtual int getMarbleSlotIndex() const { return MarbleSlotIndex; }
    virtual void setMarbleSlotIndex(int slot) { MarbleSlotIndex = slot; }
    virtual int getMarbleSlotType() const { return MarbleSlotType; }
    virtual void setMarbleSlotType(int type) { MarbleSlotType = type; }
    virtual unsigned int getMarbleCalculateGold() const { return MarbleCalculateGold; }
    virtual void setMarbleCalculateGold(unsigned int gold) { MarbleCalculateGold = gold; }
    virtual unsigned int getMarbleInsuranceGold() const { return MarbleInsuranceGold; }
    virtual void setMarbleInsuranceGold(unsigned int gold) { MarbleInsuranceGold = gold; }
    // --- end of the board game's properties ---
    virtual bool getIsReward() const { return isReward; }
    virtual void setIsReward(bool received) { isReward = received; }

    int getEventType() const { return eventType; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getBanner() const { return banner; }
    // The picture the banner last took ("" before the first).
    const std::string& getBannerImage() const { return bannerImage; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    platform::Sprite* getTextBox() const { return textBox; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getEventTitleLabel() const { return eventTitleLabel; }
    ZubNode::ZubLabel* getEventSubLabel() const { return eventSubLabel; }
    ZubNode::ZubLabel* getBottomLabel() const { return bottomLabel; }
    // Weekly missions (types 3 to 5): the kept rows, the shown ones first.
    void createMissionUI();
    // The mission help overlay (types 3 to 5 and the Santa shop's 10); a tap anywhere closes it.
    void createMissionUIDetail();
    const platform::RefVector<EventDetailMissionList>& getMissionRows() const { return missionRows; }
    platform::ScrollView* getModeList() const { return modeList; }

    // Monster kill (type 8): the steps of daily quest 2 as mission cells, and its help overlay.
    void createEventMonsterKillUI();
    void createEventKillMonsterInfo();

    // The draw board (type 15): 100 slots a pick opens for draw tickets, the pick's animation
    // and the result panel.
    static constexpr int kDrawSlots = 100;
    void createEventDraw();
    // Reads the board and redraws the slots from the answer.
    void drawEventDraw();
    void onClick_DrawSlot(ZubNode::ZubButtonItem* sender);
    void onDrawEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void onDrawComplete(platform::TrackEntry* entry);
    void onClick_DrawSkip(ZubNode::ZubButtonItem* sender);
    void onClick_DrawPanelClose(ZubNode::ZubButtonItem* sender);
    ZubNode::ZubSpriteButton* getDrawSlot(int number) const {
        return number >= 1 && number <= kDrawSlots ? drawSlots[static_cast<std::size_t>(number - 1)] : nullptr;
    }
    platform::ScrollView* getDrawBoard() const { return drawBoard; }
    platform::Scale9Sprite* getDrawResultPanel() const { return drawResultPanel; }
    platform::SkeletonAnimation* getDrawPick() const { return drawPick; }
    ZubNode::ZubLabel* getDrawFirstName() const { return drawFirstName; }
    ZubNode::ZubLabel* getDrawCountLabel() const { return drawCountLabel; }

    // Newcomer attendance (type 6): the seven days with those attended stamped; granted, the day
    // counted by the read that opened the screen lands animated.
    void createNewbeeAttendUI(int attended, bool granted);
    const attendance_board::Tiles& getNewbeeTiles() const { return newbeeTiles; }

    // Event attendance (types 18 and 19): two weeks of five days, today's reward and its claim.
    static constexpr int kAttendWeeks = 2;
    static constexpr int kAttendDays = 5;
    using DayStates = std::array<std::array<int, kAttendDays>, kAttendWeeks>;
    // Records today's date for the list's red dot, then builds the calendar over the day states.
    void createEventAttend();
    void drawEventAttend();
    // Claims today's day of the active week; enabled only while one can be claimed.
    void onClick_AttendClaim(ZubNode::ZubButtonItem* sender);
    const DayStates& getDayStates() const { return dayStates; }
    // The active week (1 or 2) and today's day in it (1 to 5, 0 for none).
    int getActiveWeek() const;
    int getAttendToday() const;
    platform::Scale9Sprite* getTodayPanel() const { return todayPanel; }
    CellItem* getTodayCell() const { return todayCell; }
    ZubNode::ZubLabel* getTodayNameLabel() const { return todayNameLabel; }
    TextButton* getClaimButton() const { return claimButton; }
    platform::Scale9Sprite* getWeekRow(int week) const { return weekRows.at(static_cast<std::size_t>(week - 1)); }
    CellItem* getDayCell(int week, int day) const {
        return dayCells.at(static_cast<std::size_t>(week - 1)).at(static_cast<std::size_t>(day - 1));
    }

    // --- The board game (type 14) and the Santa shop (type 10) ---
    // The board game: a ring of 40 slots the piece walks round by the thrown dice.
    static constexpr int kMarbleSlots = 40;
    using MarbleDone = std::function<void()>;
    void createEventMarble();
    // The piece idle, then the board read; `done` runs once the answer is drawn.
    void drawEventMarble(MarbleDone done = {});
    // One throw; `series` throws without dice or walk, and `done` ends the series.
    void sendMarble(MarbleDone done, bool series);
    void onClick_EventMarbleThrow(ZubNode::ZubButtonItem* sender);
    void onClick_EventMarbleTile(ZubNode::ZubButtonItem* sender);
    void readyMarbleMoveAnimation(int slotKind, int destination);
    void startMarbleMoveAnimation(MarbleDone done = {});
    void showMarbleSlotInfo(bool isResult, int slot);
    void hideMarbleSlotInfo();
    platform::Vec2 getMarbleSlotPosition() const { return getMarbleSlotPosition(MarbleSlotIndex); }
    static platform::Vec2 getMarbleSlotPosition(int slot);
    // The local z order of a slot's button (overlapping neighbours draw in a fixed order).
    static int getMarbleSlotZOrder(int slot);
    // The kind a slot is drawn and described as: slot 1 is always the start.
    static int getMarbleSlotKind(const InfoEventMarble* record);
    static std::string getMarbleSlotPath(const InfoEventMarble* record);
    static std::string getMarbleSlotSelectPath(const InfoEventMarble* record);
    static std::string getMarbleSlotName(int kind);
    static std::string getMarbleSlotDesc(int kind, bool isResult);
    static std::string getMarbleSlotEmotion(int kind, int counter);
    ZubNode::ZubSpriteButton* getMarbleSlot(int kind) const;
    ZubNode::ZubSpriteButton* getMarbleSlotButton(int slot) const;
    int getMarbleThrowCount() const { return marbleThrowCount; }
    const std::vector<platform::Vec2>& getMarbleMovePath() const { return marbleMovePath; }
    platform::SkeletonAnimation* getMarblePiece() const { return marblePiece; }
    platform::SkeletonAnimation* getMarbleEmotion() const { return marbleEmotion; }
    platform::SkeletonAnimation* getMarbleDice(int die) const { return die == 1 ? marbleDice1 : marbleDice2; }
    ZubNode::ZubLabel* getMarbleStepLabel() const { return marbleStepLabel; }
    ZubNode::ZubLabel* getMarbleSelectLabel() const { return marbleSelectLabel; }
    PriceButton* getMarbleThrowButton() const { return marbleThrowButton; }
    CountBox* getMarbleDiceCountBox() const { return marbleDiceCountBox; }
    platform::Node* getMarbleSlotInfo() const { return marbleSlotInfo; }
    ZubNode::ZubLabel* getMarbleSlotInfoName() const { return marbleSlotInfoName; }
    ZubNode::ZubLabel* getMarbleSlotInfoDesc() const { return marbleSlotInfoDesc; }
    platform::Sprite* getMarbleSlotInfoImage() const { return marbleSlotInfoImage; }
    CellItem* getMarbleSlotInfoReward(int number) const;
    platform::Scale9Sprite* getMarbleCounterBox() const { return marbleCounterBox; }
    ZubNode::ZubLabel* getMarbleCounterLabel() const { return marbleCounterLabel; }

    // The Santa shop: lines of chance paid in the event item of setting 392, and the daily line.
    void createEventSantaclausShop();
    void drawSantaclausShop();
    void onClick_SantaclausTodayRewardBtn(ZubNode::ZubButtonItem* sender);
    void onClick_SantaClausCell(int lineId, int rewardIndex);
    void recvSantaclausDrawCount(int lineId, int count, int daily);
    void drawSantaclausReward();
    void recvDrawSantaclausReward(const char* reply);
    void recvSantacluasShopList(const char* reply);
    const platform::RefVector<CellTownShop>& getSantaCells() const { return santaCells; }
    ZubNode::ZubLabel* getSantaEmptyLabel() const { return santaEmptyLabel; }
    CountBox* getSantaCurrencyBox() const { return santaCurrencyBox; }
    platform::Scale9Sprite* getSantaDailyPanel() const { return santaDailyPanel; }
    platform::Node* getSantaDailyCover() const { return santaDailyCover; }
    ZubNode::ZubLabel* getSantaDailyTimeLabel() const { return santaDailyTimeLabel; }
    TextButton* getSantaDailyButton() const { return santaDailyButton; }
    platform::ScrollView* getSantaShopView() const { return santaShopView; }
    int getSantaDrawsLeft() const { return santaDrawsLeft; }
    int getSantaWins() const { return santaWins; }
    int getSantaMisses() const { return santaMisses; }
    // --- end of the board game and the Santa shop ---
    // --- Event raid (type 17) and anniversary pull (type 20) ---
    // The raid: a boss whose scene follows its hit points in five bands, fed all raid items at
    // once; its daily quest, level rewards, heroes and reward claim.
    static constexpr int kRaidHeroes = 10;
    static constexpr int kRaidShownHeroes = 6;
    static constexpr int kRaidStages = 5;
    struct RaidState {
        std::uint64_t level = 0;
        std::uint64_t maxHp = 0;
        std::uint64_t hp = 0;
        std::uint64_t count = 0;
        std::uint64_t questProgress = 0;
        std::int32_t questLevel = 1;
        bool rewardReady = false;
        bool attackClosed = false;
        std::array<std::int32_t, kRaidHeroes> heroIdx{};
        std::array<std::int32_t, kRaidHeroes> costumeIdx{};
        std::array<std::string, kRaidHeroes> names{};
        int heroCount = 0;
    };
    void createEventRaid();
    void drawEventRaid();
    void createEventRaidInfo();
    void onClick_RaidAttack(ZubNode::ZubButtonItem* sender);
    void onClick_RaidReward(ZubNode::ZubButtonItem* sender);
    // The first quest step not reached, the last one once all are.
    static std::int32_t raidQuestLevel(std::uint64_t progress);
    // 0 untouched to 5 no hit points left; a maximum of 0 counts as no hit points left.
    static int raidBand(std::uint64_t hp, std::uint64_t maxHp);
    const RaidState& getRaid() const { return raid; }
    platform::Scale9Sprite* getRaidSky() const { return raidSky; }
    platform::Sprite* getRaidSkyObject() const { return raidSkyObject; }
    platform::Node* getRaidStage(int stage) const { return raidStages.at(static_cast<std::size_t>(stage - 1)); }
    ZubNode::ZubSprite* getRaidFill() const { return raidFill; }
    ZubNode::ZubSprite* getRaidQuestGauge() const { return raidQuestGauge; }
    ZubNode::ZubLabel* getRaidQuestLabel() const { return raidQuestLabel; }
    CellItem* getRaidQuestCell() const { return raidQuestCell; }
    platform::Sprite* getRaidQuestDone() const { return raidQuestDone; }
    CellItem* getRaidLevelCell(int i) const { return raidLevelCells.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubLabel* getRaidLevelLabel() const { return raidLevelLabel; }
    platform::Sprite* getRaidLimitMarker() const { return raidLimitMarker; }
    TextButton* getRaidRewardButton() const { return raidRewardButton; }
    GameButton* getRaidAttackButton() const { return raidAttackButton; }
    ZubNode::ZubLabel* getRaidCountLabel() const { return raidCountLabel; }
    platform::SkeletonAnimation* getRaidBoss() const { return raidBoss; }
    platform::SkeletonAnimation* getRaidMascot() const { return raidMascot; }
    platform::SkeletonAnimation* getRaidHero(int slot) const { return raidHeroSpines.at(static_cast<std::size_t>(slot)); }

    // The anniversary pull: one or ten pulls for the event coin, the day's featured rewards, the
    // mileage milestones and the reveal of each pull, one card at a time, then as a grid.
    static constexpr int kAnnivFeatured = 6;
    static constexpr int kAnnivGrid = 11;
    static constexpr int kAnnivMilestones = 3;
    void createEventAnniversaryPull();
    void createAnniversaryMilegeRewards();
    // Resets the buttons and the featured cells, then reads the day's state and redraws from it.
    void drawEventAnniversaryPull();
    void showAnnivPullReward();
    void showAnnivPullRewardAll();
    void skipAnniReward();
    void onClick_AnnivPull(bool ten);
    void onClick_AnnivGetCoins();
    void onClick_AnnivItemList();
    void onClick_AnnivMilestone(CellItem* item);
    // Whether a pulled reward is one of the featured cells' rewards.
    bool isAnnivFeatured(const StructReward& reward) const;
    int getAnnivPullDay() const { return annivPullDay; }
    std::uint8_t getAnnivPullType() const { return annivPullType; }
    bool isAnnivShinePending() const { return annivShinePending; }
    platform::SkeletonAnimation* getAnnivPullSpine() const { return annivPullSpine; }
    ZubNode::ZubSpriteButton* getAnnivPackageBox() const { return annivPackageBox; }
    ZubNode::ZubLabel* getAnnivPackageCountLabel() const { return annivPackageCountLabel; }
    platform::Scale9Sprite* getAnnivGaugeBack() const { return annivGaugeBack; }
    platform::Scale9Sprite* getAnnivGaugeFill() const { return annivGaugeFill; }
    ZubNode::ZubLabel* getAnnivMileageLabel() const { return annivMileageLabel; }
    platform::ScrollView* getAnnivFeaturedView() const { return annivFeaturedView; }
    platform::Scale9Sprite* getAnnivFeaturedCell(int j) const { return annivFeaturedCells.at(static_cast<std::size_t>(j)); }
    ZubNode::ZubLabel* getAnnivTimeLabel() const { return annivTimeLabel; }
    GameButton* getAnnivOnePullButton() const { return annivOnePullButton; }
    GameButton* getAnnivTenPullButton() const { return annivTenPullButton; }
    GameButton* getAnnivGetCoinButton() const { return annivGetCoinButton; }
    CellBoxReward* getAnnivRevealCell() const { return annivRevealCell; }
    CellBoxReward* getAnnivResultCell(int i) const { return annivResultCells.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getAnnivResultLayer() const { return annivResultLayer; }
    platform::Node* getAnnivRevealLayer() const { return annivRevealLayer; }
    ZubNode::ZubLabel* getAnnivRevealPrompt() const { return annivRevealPrompt; }
    ZubNode::ZubSpriteButton* getAnnivSkipButton() const { return annivSkipButton; }
    platform::LayerColor* getAnnivFlashLayer() const { return annivFlashLayer; }
    const std::deque<StructReward>& getAnnivRevealQueue() const { return annivRevealQueue; }
    const std::vector<StructReward>& getAnnivLastRewards() const { return annivLastRewards; }

    // Whether the once-a-second refresh runs.
    bool isRefreshing() const { return refreshing; }

    const char* getTypeName() const override { return kName; }

protected:
    EventDetailPopup() = default;

private:
    using PopupBase::showPopup;

    void closeSteps();
    // The mode of the types built without a read first.
    void createMode();
    // The list the mission and monster-kill modes fill, in place of the last one.
    platform::ScrollView* makeModeList();
    void setBanner(const std::string& file);
    void afterAttendanceRead(const char* reply);
    // The day states from a verified reply's list; days outside the calendar are skipped.
    template <class Days>
    void applyDays(const Days* days);
    void afterAttendClaim(const char* reply);
    void showDrawResult();
    void setDrawBoardTouch(bool on);
    void afterRaidRead(const char* reply);
    // The read's and the attack's shared fields; false when the reply is no success.
    bool takeRaidReply(const char* reply);

    float timerElapsed = 1.0f;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    int eventType = 0;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* banner = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    platform::Sprite* textBox = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::RefVector<EventDetailMissionList> missionRows;
    // The mode's list, rebuilt by each mode that shows one.
    platform::ScrollView* modeList = nullptr;
    bool isReward = false;
    ZubNode::ZubLabel* eventTitleLabel = nullptr;
    ZubNode::ZubLabel* eventSubLabel = nullptr;
    ZubNode::ZubLabel* bottomLabel = nullptr;
    platform::Scale9Sprite* todayPanel = nullptr;
    CellItem* todayCell = nullptr;
    ZubNode::ZubLabel* todayNameLabel = nullptr;
    ZubNode::ZubLabel* todayDescLabel = nullptr;
    TextButton* claimButton = nullptr;
    std::array<platform::Scale9Sprite*, kAttendWeeks> weekRows{};
    std::array<std::array<CellItem*, kAttendDays>, kAttendWeeks> dayCells{};
    DayStates dayStates{};
    CountBox* drawTicketBox = nullptr;
    ZubNode::ZubSpriteButton* drawPicked = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kDrawSlots> drawSlots{};
    platform::Scale9Sprite* drawResultPanel = nullptr;
    platform::Sprite* drawFirstIcon = nullptr;
    platform::Size drawFirstIconSize;
    ZubNode::ZubLabel* drawFirstName = nullptr;
    platform::Sprite* drawSecondIcon = nullptr;
    platform::Size drawSecondIconSize;
    ZubNode::ZubLabel* drawCountLabel = nullptr;
    platform::ScrollView* drawBoard = nullptr;
    platform::SkeletonAnimation* drawPick = nullptr;
    platform::Node* newbeeBoard = nullptr;
    attendance_board::Tiles newbeeTiles;
    std::string bannerImage;
    bool refreshing = false;
    platform::Node* eventDungeonPanel = nullptr;
    std::vector<ZubNode::ZubLabel*> eventDungeonLevels;
    ZubNode::ZubLabel* eventDungeonTitle = nullptr;
    ZubNode::ZubLabel* eventDungeonLevel = nullptr;
    std::array<CellItem*, 2> eventDungeonRewards{};
    PriceButton* eventDungeonEntry = nullptr;

    // --- The board game and the Santa shop ---
    void afterMarbleRead(const char* reply, const MarbleDone& done);
    void afterMarbleThrow(const char* reply, const MarbleDone& done, bool series);
    void afterMarbleFreeMove(const char* reply);
    // A failed throw or free move: its toast, then a refresh.
    void failMarbleMove(int result, bool freeMove);
    void continueMarbleSeries(const MarbleDone& done, bool series);
    void playMarbleEmotion(int kind, int counter);
    void onMarbleDiceEvent(const platform::SkeletonEvent& event, bool first);
    void onMarbleDiceComplete(platform::TrackEntry* entry);
    void buildMarbleSlotInfo();
    void endSantaclausLoop();

    bool MarbleAnimationEnable = false;
    int MarbleSlotGroup = 0;
    int MarbleSlotIndex = 0;
    int MarbleSlotType = 0;
    unsigned int MarbleCalculateGold = 0;
    unsigned int MarbleInsuranceGold = 0;
    int marbleCounter = 0;
    int marbleThrowCount = 0;
    platform::RefVector<ZubNode::ZubSpriteButton> marbleSlotButtons;
    platform::Sprite* marbleBoard = nullptr;
    platform::Scale9Sprite* marbleBoardBackground = nullptr;
    platform::SkeletonAnimation* marblePiece = nullptr;
    platform::SkeletonAnimation* marbleEmotion = nullptr;
    platform::SkeletonAnimation* marbleDice1 = nullptr;
    platform::SkeletonAnimation* marbleDice2 = nullptr;
    ZubNode::ZubLabel* marbleStepLabel = nullptr;
    ZubNode::ZubLabel* marbleSelectLabel = nullptr;
    PriceButton* marbleThrowButton = nullptr;
    CountBox* marbleDiceCountBox = nullptr;
    std::vector<platform::Vec2> marbleMovePath;
    platform::Node* marbleSlotInfo = nullptr;
    platform::Scale9Sprite* marbleSlotInfoPanel = nullptr;
    platform::Sprite* marbleSlotInfoImage = nullptr;
    std::array<CellItem*, 3> marbleSlotInfoRewards{};
    ZubNode::ZubLabel* marbleSlotInfoName = nullptr;
    ZubNode::ZubLabel* marbleSlotInfoDesc = nullptr;
    platform::Scale9Sprite* marbleCounterBox = nullptr;
    ZubNode::ZubLabel* marbleCounterLabel = nullptr;

    int santaDrawLineId = 0;
    int santaDrawDaily = 0;
    int santaDrawsLeft = 0;
    int santaWins = 0;
    int santaMisses = 0;
    platform::RefVector<CellTownShop> santaCells;
    ZubNode::ZubLabel* santaEmptyLabel = nullptr;
    CountBox* santaCurrencyBox = nullptr;
    platform::Scale9Sprite* santaDailyPanel = nullptr;
    CellItem* santaDailyCell = nullptr;
    platform::Node* santaDailyCover = nullptr;
    platform::Scale9Sprite* santaDailyTimeBanner = nullptr;
    ZubNode::ZubLabel* santaDailyTimeLabel = nullptr;
    TextButton* santaDailyButton = nullptr;
    platform::ScrollView* santaShopView = nullptr;
    // --- end of the board game and the Santa shop ---
    // Event raid.
    RaidState raid;
    std::array<platform::SkeletonAnimation*, kRaidShownHeroes> raidHeroSpines{};
    ZubNode::ZubSprite* raidQuestGauge = nullptr;
    ZubNode::ZubLabel* raidQuestLabel = nullptr;
    CellItem* raidQuestCell = nullptr;
    platform::Sprite* raidQuestDone = nullptr;
    std::array<CellItem*, 2> raidLevelCells{};
    std::array<platform::Node*, kRaidStages> raidStages{};
    TextButton* raidRewardButton = nullptr;
    GameButton* raidAttackButton = nullptr;
    ZubNode::ZubLabel* raidCountLabel = nullptr;
    platform::SkeletonAnimation* raidMascot = nullptr;
    platform::Sprite* raidMascotFrame = nullptr;
    platform::SkeletonAnimation* raidBoss = nullptr;
    platform::Node* raidPlayArea = nullptr;
    platform::Scale9Sprite* raidSky = nullptr;
    platform::Sprite* raidSkyObject = nullptr;
    ZubNode::ZubSprite* raidFill = nullptr;
    platform::Sprite* raidFillEnd = nullptr;
    platform::Scale9Sprite* raidGlowStencil = nullptr;
    ZubNode::ZubLabel* raidLevelLabel = nullptr;
    platform::Sprite* raidLimitMarker = nullptr;

    // Anniversary pull.
    // Reads the day's state; the reply redraws the mode only while the screen is shown.
    void readAnnivState();
    void afterAnnivRead(const char* reply);
    void afterAnnivPull(const char* reply);
    void onAnnivPullComplete(platform::TrackEntry* entry);
    void onClick_AnnivRevealLayer();
    // The time left in the pull day; at 0 the next day is read once nothing else is awaited.
    void drawAnnivTime();
    void onClick_AnnivResultLayer();
    int annivPullDay = 0;
    std::uint8_t annivPullType = 0;
    bool annivShinePending = false;
    platform::ClippingNode* annivBackClip = nullptr;
    platform::ClippingNode* annivSpineClip = nullptr;
    platform::SkeletonAnimation* annivPullSpine = nullptr;
    ZubNode::ZubSpriteButton* annivPackageBox = nullptr;
    platform::Scale9Sprite* annivPackageBubble = nullptr;
    platform::Sprite* annivPackageIcon = nullptr;
    ZubNode::ZubLabel* annivPackageCountLabel = nullptr;
    ZubNode::ZubLabel* annivPackageLabel = nullptr;
    platform::SkeletonAnimation* annivBoxSpine = nullptr;
    platform::Node* annivMileagePanel = nullptr;
    platform::Scale9Sprite* annivGaugeBack = nullptr;
    platform::Scale9Sprite* annivGaugeFill = nullptr;
    ZubNode::ZubLabel* annivMileageTitle = nullptr;
    ZubNode::ZubLabel* annivMileageLabel = nullptr;
    platform::ScrollView* annivFeaturedView = nullptr;
    platform::RefVector<platform::Scale9Sprite> annivFeaturedCells;
    ZubNode::ZubLabel* annivTimeLabel = nullptr;
    GameButton* annivOnePullButton = nullptr;
    GameButton* annivTenPullButton = nullptr;
    GameButton* annivGetCoinButton = nullptr;
    CellBoxReward* annivRevealCell = nullptr;
    std::array<CellBoxReward*, kAnnivGrid> annivResultCells{};
    ZubNode::ZubSpriteButton* annivResultLayer = nullptr;
    ZubNode::ZubLabel* annivResultPrompt = nullptr;
    platform::Node* annivRevealLayer = nullptr;
    ZubNode::ZubLabel* annivRevealPrompt = nullptr;
    ZubNode::ZubSpriteButton* annivSkipButton = nullptr;
    platform::LayerColor* annivFlashLayer = nullptr;
    std::deque<StructReward> annivRevealQueue;
    std::vector<StructReward> annivLastRewards;
};
