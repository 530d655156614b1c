#pragma once
#include <functional>
#include <string>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class HeroGrowthQuestCell;
namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The hero growth diary (event 45): banner and time left, five quick buttons to where its quests
// are done, and the quest list. It reads the event first and shows itself on a successful reply.
class HeroGrowthDiaryPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "HeroGrowthDiaryPopup";
    static constexpr int kEvent = 45;
    static constexpr int kQuickButtons = 5;
    static constexpr int kBlindTag = 100;

    static HeroGrowthDiaryPopup* create();
    ~HeroGrowthDiaryPopup() override;
    void initUI() override;
    // Reads the event; a successful reply shows the screen.
    void showPopup() override;
    // Stops the countdown and hides.
    void hidePopup() override;
    void recvRead(const char* reply);
    void drawCdn(const std::string& path);
    ZubNode::ZubSpriteButton* createQuickButton(const std::string& icon);
    void createBlind(ZubNode::ZubSpriteButton* button);
    void onClick_QuickButton(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void drawInfo();
    // "common_582" and the time left.
    void drawCountdown();
    // What the shops opened from the diary run when they close: a new diary on the HUD.
    static std::function<void()> reopenClosure();

    ZubNode::ZubLabel* getCountdownLabel() const { return countdownLabel; }
    platform::Sprite* getBanner() const { return banner; }
    platform::ScrollView* getQuestList() const { return questList.get(); }
    const platform::RefVector<HeroGrowthQuestCell>& getQuestCells() const { return questCells; }
    ZubNode::ZubSpriteButton* getQuickButton(int index) const;
    const char* getTypeName() const override { return kName; }

protected:
    HeroGrowthDiaryPopup() = default;

private:
    platform::Scale9Sprite* frame = nullptr;
    platform::Node* bannerArea = nullptr;
    platform::Sprite* banner = nullptr;
    ZubNode::ZubLabel* countdownLabel = nullptr;
    platform::Node* listHead = nullptr;
    // Held, not only parented: a banner download may keep the diary past its removal, which frees
    // its children, and the diary still takes itself off the list's delegate when it goes.
    platform::RefPtr<platform::ScrollView> questList;
    ZubNode::ZubSpriteButton* quickButtons[kQuickButtons] = {};
    platform::RefVector<HeroGrowthQuestCell> questCells;
};
