#pragma once
#include <vector>

#include "features/passes/pass_receive_all.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class PriceButton;
class TextButton;
class ZuvuvorMissionPassItem;

// The creature pass: its missions with their free and paid rewards, claimed one by one in the
// rows or all at once, the skip of the current mission for rubies and the pass offer. The pass
// state is read from the server before every showing.
class ZuvuvorPassPopup : public PopupBase {
public:
    static constexpr const char* kName = "ZuvuvorPassPopup";
    static constexpr int kPassType = 5;
    static constexpr float kBarWidth = 700.0f;

    static ZuvuvorPassPopup* create();
    void initUI() override;
    // Reads the pass, then shows it, and once a day offers the pass to a player without it.
    void showPopup() override;
    void hidePopup() override;

    void drawInfo();
    void drawBottomButtons();
    void updateReceiveAllBtn();
    void checkReceiveAllFreeReward();
    void receiveAll();
    void onClick_ReceiveAll(ZubNode::ZubButtonItem* sender);
    void onClick_MissionSkip(ZubNode::ZubButtonItem* sender);
    void onClick_SkipYes();
    void recvMissionSkip(const char* reply);
    void recvPassData(const char* reply);

    const std::vector<ZuvuvorMissionPassItem*>& getRows() const { return rows; }
    PriceButton* getSkipButton() const { return skipButton; }
    TextButton* getOfferButton() const { return offerButton; }
    TextButton* getReceiveAllButton() const { return receiveAllButton; }
    platform::Node* getOfferBubble() const { return offerBubble; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    const std::vector<ZubNode::ZubSpriteButton*>& getTouchCovers() const { return touchCovers; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    int getCursor() const { return chain.getCursor(); }

    const char* getTypeName() const override { return "ZuvuvorPassPopup"; }

protected:
    ZuvuvorPassPopup() = default;

private:
    // Keeps the popup alive until a reply has come or its request is given up.
    platform::RefPtr<ZuvuvorPassPopup> keepAlive();
    // The pass as its opening read answered: shown, drawn, and offered once a day while not bought.
    void showRead();
    void openOffer();
    void drawLeftTime();
    pass_claims::Track track() const;
    void redrawRewards();
    void finishClaims();

    platform::ScrollView* list = nullptr;
    std::vector<ZuvuvorMissionPassItem*> rows;
    PriceButton* skipButton = nullptr;
    TextButton* offerButton = nullptr;
    TextButton* receiveAllButton = nullptr;
    platform::Node* offerBubble = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    std::vector<ZubNode::ZubSpriteButton*> touchCovers;
    pass_claims::ClaimChain chain{track(), [this] { redrawRewards(); }, [this] { finishClaims(); }};
};
