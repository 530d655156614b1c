#pragma once
#include <vector>

#include "features/passes/pass_receive_all.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class MissionPassItem;
class PriceButton;
class TextButton;

// The player's season pass of kinds 0 to 3: a ladder of missions with a free and a pass reward
// each, the season's time left, the pass offer, the claim of everything claimable and, on the
// mission passes, the skip of the current mission for gems. Kind 1 draws the season pass with a
// gauge; the others draw mission rows with progress bars and go-to buttons. The pass is read
// before the first showing, so the rows are built from fresh data.
class PassPopup : public PopupBase {
public:
    static constexpr const char* kName = "PassPopup";
    static constexpr float kBarWidth = 700.0f;

    static PassPopup* create(int passKind);

    void initUI() override;
    // Reads the pass, then shows it, and once a day offers the pass to a player without it.
    void showPopup() override;
    void hidePopup() override;
    using PopupBase::showPopup;

    void initPiruPass();
    void initMissionPass();
    void initBottomButtons();
    void drawBottomButtons();
    void recvPassData(const char* reply);
    void onClick_MissionSkip(ZubNode::ZubButtonItem* sender);
    void onClick_SkipYes();
    void recvMissionSkip(const char* reply);
    void checkReceiveAllFreeReward();
    void updateReceiveAllBtn();
    void receiveAll();
    void onClick_ReceiveAll(ZubNode::ZubButtonItem* sender);

    int getPassKind() const { return passKind; }
    int getCursor() const { return chain.getCursor(); }
    const std::vector<MissionPassItem*>& getRows() const { return rows; }
    platform::ScrollView* getList() const { return list; }
    PriceButton* getSkipButton() const { return skipButton; }
    TextButton* getOfferButton() const { return offerButton; }
    TextButton* getReceiveAllButton() const { return receiveAllButton; }
    platform::Node* getOfferBadge() const { return offerBadge; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getGaugeLabel() const { return gaugeLabel; }
    platform::Scale9Sprite* getGaugeBar() const { return gaugeBar; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    platform::Node* getBottomBar() const { return bottomBar; }

    const char* getTypeName() const override { return "PassPopup"; }

protected:
    PassPopup() = default;
    ~PassPopup() override;

private:
    // Keeps the popup alive until a reply has come or its request is given up.
    platform::RefPtr<PassPopup> keepAlive();
    void openOffer();
    void drawLeftTime();
    void drawGauge();
    void scrollToLastComplete();
    void redrawRewards();
    void finishClaims();
    pass_claims::Track track() const;

    int passKind = 0;
    pass_claims::ClaimChain chain{track(), [this] { redrawRewards(); }, [this] { finishClaims(); }};
    std::vector<MissionPassItem*> rows;
    platform::Scale9Sprite* panel = nullptr;
    platform::Node* banner = nullptr;
    platform::Node* divider = nullptr;
    platform::ScrollView* list = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    platform::Scale9Sprite* gaugeBar = nullptr;
    ZubNode::ZubLabel* gaugeLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::Node* bottomBar = nullptr;
    PriceButton* skipButton = nullptr;
    TextButton* offerButton = nullptr;
    TextButton* receiveAllButton = nullptr;
    platform::Node* offerBadge = nullptr;
    float listTop = 0.0f;
};
