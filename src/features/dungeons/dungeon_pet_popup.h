#pragma once
#include <functional>
#include <string>

#include "features/dungeons/clear_guide_popup.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GameButton;
struct DungeonEntryCounts;
class UserInfo;
class GameScene;
class ContentDeckManager;

// What the egg and the carrot dungeon's entry popups share: the art with the best record and the
// season's time, the ranking and help buttons, the sweep (free, by ticket or for gems, after a
// confirmation) and the join through the content's entry deck popup. Built once by the HUD, kept
// hidden in its list and shown after each read of the pet dungeons' counts.
class DungeonPetPopup : public PopupBase {
public:
    // What the sweep button offers, as its last drawing left it; the sweep goes by this.
    enum class SweepMode { Off, Free, Ticket, Gems };

    // Every difference between the two dungeons.
    struct Content {
        int readKind;
        DungeonEntryCounts UserInfo::*counts;
        int ticketItem;
        int sweepLock;
        int guildQuest;
        int guideType;
        int rankKind;
        const char* header;
        const char* art;
        const char* strip;
        const char* sweepCaption;
        const char* freeSweepCaption;
        ClearGuidePopup::REWARD_TYPE confirmLayout;
        int rewardType;
        const char* rewardTitle;
        PopupBase* (ContentDeckManager::*deck)();
        void (GameScene::*leave)();
    };

    ~DungeonPetPopup() override;

    void initUI() override;
    // Reads the counts; the popup shows when they arrive.
    void showPopup() override;
    void hidePopup() override;
    // With `leave` the player also leaves the dungeon, and an edited deck goes onto the field team.
    virtual void hidePopup(bool leave);
    void update(float dt) override;
    void onChangeDeck(bool changed) { deckChanged = changed; }

    void drawInfo();
    void drawSeasonTime();

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_Rank(ZubNode::ZubButtonItem* sender);
    void onClick_Clear(ZubNode::ZubButtonItem* sender);
    void onClick_ClearLock(ZubNode::ZubButtonItem* sender);
    void onClick_Join(ZubNode::ZubButtonItem* sender);
    void startClearBtnCallback(ZubNode::ZubButtonItem* button);
    void startJoinBtnCallback(ZubNode::ZubButtonItem* button);
    // Opens the sweep confirmation.
    void sendClear();

    // The gem price of the next paid use; the integer part of settings 141 is the free uses.
    static int paidPrice(int paidMade);
    static int freeUses();

    const Content& getContent() const { return content; }
    int getBestRecord() const { return bestRecord; }
    int getSweepAmount() const { return sweepAmount; }
    bool getDeckChanged() const { return deckChanged; }
    SweepMode getSweepMode() const { return sweepMode; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::Sprite* getArt() const { return art; }
    ZubNode::ZubSpriteButton* getHelpButton() const { return helpButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::SkeletonAnimation* getBestEffect() const { return bestEffect; }
    platform::Sprite* getRecordIcon() const { return recordIcon; }
    ZubNode::ZubLabel* getBestLabel() const { return bestLabel; }
    platform::Scale9Sprite* getSeasonBox() const { return seasonBox; }
    ZubNode::ZubLabel* getSeasonLabel() const { return seasonLabel; }
    platform::Scale9Sprite* getStrip() const { return strip; }
    platform::Scale9Sprite* getBottomBar() const { return bottomBar; }
    ZubNode::ZubSpriteButton* getRankButton() const { return rankButton; }
    GameButton* getSweepButton() const { return sweepButton; }
    ZubNode::ZubSpriteButton* getLockedSweepButton() const { return lockedSweepButton; }
    GameButton* getJoinButton() const { return joinButton; }

protected:
    explicit DungeonPetPopup(const Content& content) : content(content) {}

    // What the egg and the carrot popup add below the strip.
    virtual void buildLowerArea() = 0;
    // The egg popup picks its first egg here.
    virtual void beforeDraw() {}
    // False while there is nothing to enter with: the sweep and the join are off.
    virtual bool canEnter() const { return true; }
    // The confirmation's two icons.
    virtual std::string confirmLeftIcon() const = 0;
    virtual std::string confirmRightIcon() const = 0;
    // The sweep request of the dungeon; `done` gets the verified reply, `failed` runs when none came.
    virtual void sendSweep(const std::function<void(const char*)>& done, const std::function<void()>& failed) = 0;

    DungeonEntryCounts& counts() const;

    Content content;
    int bestRecord = 0;
    int sweepAmount = 0;
    bool deckChanged = false;
    float seasonTime = 0.0f;
    SweepMode sweepMode = SweepMode::Off;

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* headerLabel = nullptr;
    platform::Sprite* art = nullptr;
    ZubNode::ZubSpriteButton* helpButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::SkeletonAnimation* bestEffect = nullptr;
    platform::Sprite* recordIcon = nullptr;
    ZubNode::ZubLabel* bestLabel = nullptr;
    platform::Scale9Sprite* seasonBox = nullptr;
    ZubNode::ZubLabel* seasonLabel = nullptr;
    ZubNode::ZubLabel* caption = nullptr;
    platform::Scale9Sprite* strip = nullptr;
    platform::Scale9Sprite* bottomBar = nullptr;
    ZubNode::ZubSpriteButton* rankButton = nullptr;
    GameButton* sweepButton = nullptr;
    ZubNode::ZubSpriteButton* lockedSweepButton = nullptr;
    GameButton* joinButton = nullptr;

private:
    void onRead(const char* body);
    void drawSweepButton();
    // The guild quest reminder, then `next`.
    void remindGuildQuest(const std::function<void()>& next);
    void askTicket(const std::function<void()>& declined);
    void useTicket();
    void askGems();
    void onSwept(const char* body);
    void openEntryDeck();
};
