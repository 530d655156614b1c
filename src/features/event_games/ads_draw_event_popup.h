#pragma once
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class PriceButton;

// The ad draw event (event 55): rewarded ads watched anywhere count towards draws on a capsule
// machine, up to three pages with a big reward each once enough draws were made on the page. The
// server keeps the counts; the popup shows them, asks for draws and claims and plays the machine.
class AdsDrawEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "AdsDrawEventPopup";
    static constexpr int kEventType = 55;
    static constexpr int kPages = 3;

    static AdsDrawEventPopup* create();

    void initUI() override;
    void showPopup() override;

    void recvData(const char* reply);
    // Keeps the page on show when asked to; otherwise opens on the first open page not claimed.
    void drawUI(bool keepPage);
    void onClick_LeftArrowBtn(ZubNode::ZubButtonItem* sender);
    void onClick_RightArrowBtn(ZubNode::ZubButtonItem* sender);
    void onClick_InfoBtn(ZubNode::ZubButtonItem* sender);
    void onClick_DrawBtn(ZubNode::ZubButtonItem* sender);
    void startDraw();
    void startDrawAnimation();
    void machineCompleteListener(platform::TrackEntry* entry);
    void onClick_RewardBtn(CellItem* cell);
    void onClick_QuickBtn(ZubNode::ZubButtonItem* sender);
    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void recvDraw(const char* reply);
    void recvClaim(const char* reply);

    // Draws that can be made on the page now: the draws left on it or the counted ads' draws,
    // whichever is fewer; 0 when a draw costs no ads or the page takes none.
    static int drawsAvailable(int page);
    static int adsPerDraw();
    static int drawsPerPage();

    const std::vector<int>& getOpenPages() const { return openPages; }
    int getPagePosition() const { return pagePosition; }
    int getCurrentPage() const { return currentPage; }
    int getMachineStage() const { return machineStage; }
    ZubNode::ZubSpriteButton* getLeftArrow() const { return leftArrow; }
    ZubNode::ZubSpriteButton* getRightArrow() const { return rightArrow; }
    PriceButton* getDrawButton() const { return drawButton; }
    platform::Sprite* getGreyButton() const { return greyButton; }
    platform::Sprite* getBalloon() const { return balloon; }
    CellItem* getRewardCell() const { return rewardCell; }
    platform::Sprite* getRewardCheck() const { return rewardCheck; }
    platform::Sprite* getGaugeFill() const { return gaugeFill; }
    ZubNode::ZubLabel* getEndMarker() const { return endMarker; }
    platform::SkeletonAnimation* getMachine() const { return machine; }
    platform::Node* getOverlay() const { return overlay; }
    platform::Sprite* getOverlayIcon() const { return overlayIcon; }
    ZubNode::ZubSpriteButton* getQuickButton() const { return quickButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    AdsDrawEventPopup() = default;

private:
    void initMachine(platform::Node* parent);
    void initBottom(platform::Node* parent);
    void initOverlay();
    void playMachine(const char* page0, const char* page1, const char* page2, bool loop);
    void setListAlarm();
    bool pageClaimed(int page) const;
    int pageDraws(int page) const;

    std::vector<int> openPages;
    int pagePosition = 0;
    int currentPage = 0;
    int machineStage = 0;

    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* leftArrow = nullptr;
    ZubNode::ZubSpriteButton* rightArrow = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    ZubNode::ZubSpriteButton* quickButton = nullptr;
    PriceButton* drawButton = nullptr;
    platform::Sprite* greyButton = nullptr;
    platform::Sprite* balloon = nullptr;
    CellItem* rewardCell = nullptr;
    platform::Sprite* rewardCheck = nullptr;
    platform::Sprite* gaugeFill = nullptr;
    ZubNode::ZubLabel* endMarker = nullptr;
    platform::SkeletonAnimation* machine = nullptr;
    platform::Node* overlay = nullptr;
    platform::Sprite* overlayIcon = nullptr;
    platform::Node* panel = nullptr;
};
