#pragma once
#include <string>
#include <vector>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/zub_button_item.h"

class InfoCharacter;
class InfoEventQuest;
class LegendQuestCell;
class TextButton;
namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
class SkeletonAnimation;
class Sprite;
}  // namespace platform

// The legend hero quests (event 58), in tabs that open as the quests are taken in table order,
// and the hero reward (category 6) that gives the hero's legend form once every other quest is
// taken. It reads the event first and shows itself on the reply.
class LegendQuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "LegendQuestPopup";
    static constexpr int kEvent = 58;
    static constexpr int kHeroCategory = 6;
    // The legend event is read only while this content is open.
    static constexpr int kContentLock = 27;
    static constexpr int kPassMission = 1027;

    // Autoreleased; null when it cannot be initialised.
    static LegendQuestPopup* create();
    void initUI() override;
    // Reads the event, then shows on the reply; with its content locked, says so and goes.
    void showPopup() override;
    // Hides the HUD's legend button and redraws the event list's legend row.
    void hidePopup() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_GetReward(ZubNode::ZubButtonItem* sender);
    void drawTabs();
    void drawInfo(bool keepOffset);
    // After a row's take: reads again, keeping the list's scroll.
    void onGetReward();
    void recvRead(const char* reply, bool keepOffset);
    void recvClaim(const char* reply);
    // The reply of the legend form's update.
    void recvHeroData(const char* reply);
    // The HUD's summon reveal of the hero; nothing without one.
    void revealHero(InfoCharacter* hero);

    TextButton* getClaimButton() const { return claimButton; }
    int getSelectedTab() const { return selectedTab; }
    int getOpenTab() const { return openTab; }
    int getTabCount() const { return tabCount; }
    bool isClaimAvailable() const { return claimAvailable; }
    platform::ScrollView* getQuestList() const { return questList; }
    platform::SkeletonAnimation* getHeroSkeleton() const { return heroSkeleton; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabButtons() const { return tabButtons; }
    const platform::RefVector<LegendQuestCell>& getQuestCells() const { return questCells; }
    const char* getTypeName() const override { return kName; }

private:
    LegendQuestPopup() = default;
    void readEvent(bool keepOffset);

    int selectedTab = 0;
    int openTab = 0;
    int tabCount = 1;
    bool claimAvailable = false;
    platform::Scale9Sprite* panel = nullptr;
    platform::Node* upperArea = nullptr;
    platform::Sprite* banner = nullptr;
    platform::SkeletonAnimation* heroSkeleton = nullptr;
    TextButton* claimButton = nullptr;
    platform::ScrollView* questList = nullptr;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::RefVector<LegendQuestCell> questCells;
};
