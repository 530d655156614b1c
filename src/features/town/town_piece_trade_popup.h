#pragma once
#include <cstdint>

#include "net/messages/packet_manager_town_trades.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class GameButton;
class InfoMonster;
class InfoNpc;
class InfoUnit;
class PriceButton;
class TextButton;

// The town exchange's window: three trades, one per tab (hero pieces for pieces of another owned
// hero, gold for item 10001, creature pieces for pieces of the next rarity). The frame holds the
// tabs, the free, gem and advert trade buttons and the craft animation; one trade is in flight at a
// time, and until its animation's "popup" event the window ignores every tap and cannot close.
class TownPieceTradePopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPieceTradePopup";
    enum Type : std::int32_t { TYPE_CARD = 0, TYPE_GOLD = 1, TYPE_ZUVUVOR = 2 };
    static constexpr int kAdvertTag = -411;
    static constexpr int kGoldItem = 10001;

    static TownPieceTradePopup* create();

    void update(float dt) override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    using PopupBase::showPopup;
    // Reads the day's trade counters, then shows the kind.
    void showPopup(int town, int npc, int kind);

    void setSpeechAction();
    void initCardTradeUI();
    void initGoldTradeUI();
    void initZuvuvorTradeUI();
    void drawTabButton();
    void drawTopUI();
    void drawCardTradeUI();
    void drawGoldTradeUI();
    void drawZuvuvorTradeUI();
    void drawBotUI();
    void drawResetUI();

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_TradeStart(ZubNode::ZubButtonItem* sender);
    void onClick_TradeGuide(ZubNode::ZubButtonItem* sender);
    void onClick_TradeCard(ZubNode::ZubButtonItem* sender);
    void onClick_Gold(ZubNode::ZubButtonItem* sender);
    void onClick_Zuvuvor(ZubNode::ZubButtonItem* sender);
    void selectGetUnit(CellUnit* cell);
    void selectDelUnit(CellUnit* cell);
    void selectZuvuvor(CellUnit* cell);
    void selectGold(int amount);

    void sendPieceTrade(bool unused, bool advert);
    void sendGoldTrade(bool unused, bool advert);
    void sendZuvuvorTrade(bool unused, bool advert);
    // What an answered trade counts, whether or not its window is still shown: the gems it left and
    // one on its pass mission and daily quest.
    static void countTrade(std::int32_t gems, int passMission, int dailyQuest);
    void recvPieceTrade(const PacketManager::TownTrades::PieceReply* reply);
    void recvGoldTrade(const PacketManager::TownTrades::GoldReply* reply);
    void recvZuvuvorTrade(const PacketManager::TownTrades::ZuvuvorReply* reply);
    void startTradeAnimation();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    // The advert's result for the kind shown.
    void recvAdvert(int result);

    // What the openers and the tests read.
    int getTownIdx() const { return townNumber; }
    int getNpcNum() const { return npcNumber; }
    int getTab() const { return kind; }
    Type getKind() const { return kind; }
    bool isBusy() const { return busy; }
    const InfoNpc* getNpcInfo() const { return npcInfo; }
    InfoUnit* getTargetHero() const { return targetHero; }
    InfoUnit* getMaterialHero() const { return materialHero; }
    InfoMonster* getChosenZuvuvor() const { return chosenZuvuvor; }
    int getGoldAmount() const { return goldAmount; }
    // The creature and the pieces the last creature trade brought, for its result.
    int getReceivedZuvuvor() const { return receivedZuvuvor; }
    int getReceivedCount() const { return receivedCount; }
    PriceButton* getPriceButton() const { return priceButton; }
    GameButton* getAdvertButton() const { return advertButton; }
    TextButton* getTabButton(Type tab) const;
    platform::Node* getTabLock(Type tab) const;
    platform::Node* getSlots(Type tab) const;
    ZubNode::ZubSpriteButton* getGuideButton() const { return guideButton; }
    ZubNode::ZubLabel* getTopText() const { return topText; }
    ZubNode::ZubLabel* getSpeechText() const { return speechText; }
    ZubNode::ZubLabel* getNpcNameLabel() const { return npcName; }
    platform::SkeletonAnimation* getUpperSkeleton() const { return upperSkeleton; }
    platform::SkeletonAnimation* getLowerSkeleton() const { return lowerSkeleton; }

    const char* getTypeName() const override { return "TownPieceTradePopup"; }

protected:
    TownPieceTradePopup() = default;

private:
    // This very popup, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<TownPieceTradePopup> held();
    void drawKind();
    // The price and advert buttons and the skeletons of the kind shown, from the day's counters.
    void drawTradeButtons(bool ready);
    bool kindLockOpen(Type tab) const;
    // The kind's checks before a trade is sent; false stops the trade.
    bool checkTrade();
    void sendTrade(bool advert);
    void beginSending();
    void failedTrade();
    void showTradeResult();
    void showZuvuvorResult();
    // Pieces given by a creature of that rarity, and the factor of the rarity received.
    static int zuvuvorPiecesGiven(int rarity);
    ZubNode::ZubSpriteButton* makeSlot(platform::Node* container, const char* name, float dx, const char* caption,
                                       bool plus, bool tappable);
    void showSlot(ZubNode::ZubSpriteButton* slot, const std::string& icon, bool frame, const std::string& count);
    void hideSlot(ZubNode::ZubSpriteButton* slot);

    int townNumber = 0;
    int npcNumber = 0;
    Type kind = TYPE_CARD;
    bool busy = false;
    const InfoNpc* npcInfo = nullptr;
    float speechTime = 0.0f;
    InfoUnit* targetHero = nullptr;
    InfoUnit* materialHero = nullptr;
    int goldAmount = 0;
    InfoMonster* chosenZuvuvor = nullptr;
    int receivedZuvuvor = 0;
    int receivedCount = 0;

    platform::Sprite* backdrop = nullptr;
    platform::Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* npcName = nullptr;
    ZubNode::ZubLabel* speechText = nullptr;
    platform::Scale9Sprite* topPlate = nullptr;
    ZubNode::ZubLabel* topText = nullptr;
    platform::Scale9Sprite* panel = nullptr;
    TextButton* tabs[3] = {nullptr, nullptr, nullptr};
    platform::Node* tabLocks[3] = {nullptr, nullptr, nullptr};
    platform::Node* slots[3] = {nullptr, nullptr, nullptr};
    PriceButton* priceButton = nullptr;
    GameButton* advertButton = nullptr;
    ZubNode::ZubSpriteButton* guideButton = nullptr;
    platform::SkeletonAnimation* lowerSkeleton = nullptr;
    platform::SkeletonAnimation* upperSkeleton = nullptr;
    ZubNode::ZubSpriteButton* getCard = nullptr;
    ZubNode::ZubSpriteButton* delCard = nullptr;
    ZubNode::ZubSpriteButton* getGold = nullptr;
    ZubNode::ZubSpriteButton* delGold = nullptr;
    ZubNode::ZubSpriteButton* getZuvuvor = nullptr;
    ZubNode::ZubSpriteButton* delZuvuvor = nullptr;
};
