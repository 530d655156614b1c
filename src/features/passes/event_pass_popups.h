#pragma once
#include <string>
#include <vector>

#include "features/passes/pass_receive_all.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class EventPassItem;
class TextButton;

// The two event passes the top event buttons open: the event pass of outside event 36 and the
// premium pass of outside event 56. Each is a ladder of levels with a free and a pass reward,
// claimed all at once with the receive-all button; the pass is read before each showing. The
// premium pass adds the level purchase for gems and its own offer. The twins share this class;
// their pass kind decides what differs.
class LevelPassPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr int kEventPass = 36;
    static constexpr int kPremiumPass = 56;

    void initUI() override;
    // The base's first show builds the screen; the popup then stays invisible until the read.
    void showPopup() override;
    void hidePopup() override;
    using PopupBase::showPopup;

    void loadData();
    void recvData(const char* reply);
    void drawUI();
    void drawCdn(const std::string& path);
    void scrollViewDidScroll(platform::ScrollView* view) override;

    void checkReceiveAllFreeReward();
    void updateReceiveAllBtn();
    void receiveAll();
    void onClick_ReceiveAll(ZubNode::ZubButtonItem* sender);

    int getPassKind() const { return passKind; }
    int getCursor() const { return chain.getCursor(); }
    const std::vector<EventPassItem*>& getRows() const { return rows; }
    EventPassItem* getBestRow() const { return bestRow; }
    platform::ScrollView* getList() const { return list; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getGaugeLabel() const { return gaugeLabel; }
    platform::Scale9Sprite* getGaugeBar() const { return gaugeBar; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    TextButton* getReceiveAllButton() const { return receiveAllButton; }
    TextButton* getOfferButton() const { return offerButton; }
    ZubNode::ZubSpriteButton* getLevelBuyButton() const { return levelBuyButton; }
    platform::Node* getBanner() const { return banner; }

protected:
    explicit LevelPassPopup(int kind) : passKind(kind) {}
    ~LevelPassPopup() override;

    // The premium pass's level purchase.
    void onClick_ExpBtn(ZubNode::ZubButtonItem* sender);

private:
    platform::RefPtr<LevelPassPopup> keepAlive();
    int passIdx() const;
    bool held() const;
    double leftTime() const;
    pass_claims::Track track() const;
    void openOffer();
    void drawLeftTime();
    void buildRows();
    void placeList(int current, int last);
    void redrawRewards();
    void finishClaims();

    int passKind = 0;
    pass_claims::ClaimChain chain{track(), [this] { redrawRewards(); }, [this] { finishClaims(); }};
    platform::Scale9Sprite* panel = nullptr;
    platform::Sprite* banner = nullptr;
    platform::Sprite* divider = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::Scale9Sprite* gaugeBack = nullptr;
    platform::Scale9Sprite* gaugeBar = nullptr;
    ZubNode::ZubLabel* gaugeLabel = nullptr;
    ZubNode::ZubSpriteButton* levelBuyButton = nullptr;
    std::vector<EventPassItem*> rows;
    platform::ScrollView* list = nullptr;
    EventPassItem* bestRow = nullptr;
    platform::Sprite* descriptionBox = nullptr;
    ZubNode::ZubLabel* descriptionLabel = nullptr;
    TextButton* offerButton = nullptr;
    TextButton* receiveAllButton = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
};

class EventPassPopup : public LevelPassPopup {
public:
    static constexpr const char* kName = "EventPassPopup";
    static EventPassPopup* create();
    const char* getTypeName() const override { return "EventPassPopup"; }

protected:
    EventPassPopup() : LevelPassPopup(kEventPass) {}
};

class PremiumPassPopup : public LevelPassPopup {
public:
    static constexpr const char* kName = "PremiumPassPopup";
    static PremiumPassPopup* create();
    using LevelPassPopup::onClick_ExpBtn;
    const char* getTypeName() const override { return "PremiumPassPopup"; }

protected:
    PremiumPassPopup() : LevelPassPopup(kPremiumPass) {}
};
