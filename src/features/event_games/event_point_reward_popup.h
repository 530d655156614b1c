#pragma once
#include <deque>
#include <string>
#include <vector>

#include "features/event_games/event_point_rewards.h"
#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class CellItem;
class EventPointRewardCell;
class TextButton;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

namespace platform {
class Action;
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform

// The shared make-up of the events' point-reward lists: rows of a threshold and up to three
// rewards, claimed one by one or all in a chain of claims sent one after another, under the
// event's banner, remaining time and point total. The variants add their tabs and cells.
class EventPointRewardPopup : public PopupBase {
public:
    static constexpr float kCellSpacing = 268.0f;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_AllTake(ZubNode::ZubButtonItem* sender);
    void drawTime();
    void drawCdn(const std::string& path);
    // Whether the HUD still shows this list under its event's name.
    bool stillShown() const;
    // The idx of the first row the total reaches and not received; 0 when none.
    int getCanGetRewardIdx() const { return rules.firstClaimable(currentTab); }
    void checkRewardAllBtn();
    void getTakeReward();
    void recvReward(const char* reply);
    void showTakeRewards();
    void showRewardError(int result);
    // Redraws every cell from its stored row.
    void redrawCells();
    // What the list shows after claims: the all-take button, and the mirror map's red dots.
    virtual void drawAfterClaims() { checkRewardAllBtn(); }

    const PointRewardEvent& getRules() const { return rules; }
    // The tab whose rows are shown; always 0 for a list without tabs.
    int getCurrentTab() const { return currentTab; }
    const std::deque<int>& getPendingClaims() const { return pendingClaims; }
    TextButton* getAllTakeButton() const { return allTakeButton; }
    ZubNode::ZubLabel* getTotalLabel() const { return totalLabel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    platform::Sprite* getBanner() const { return banner; }
    platform::ScrollView* getList() const { return list; }
    bool isCountingDown() const { return countdown != nullptr; }
    const platform::RefVector<EventPointRewardCell>& getCells() const { return cells; }

protected:
    // A banner text: its key, colour and outline, and whether it casts a shadow.
    struct BannerText {
        const char* key;
        platform::Color3B colour;
        platform::Color4B outline;
        int outlineSize;
        bool shadow;
    };
    // The event's title key and banner texts.
    struct Look {
        const char* title;
        BannerText bannerTop;
        BannerText bannerBottom;
    };
    EventPointRewardPopup(const PointRewardEvent& rules, Look look) : rules(rules), look(look) {}

    // The variant's own parts of the build (tabs, point-total box, cells) and of the show.
    virtual void initVariant() = 0;
    virtual void showVariant() = 0;
    // A made and built cell, added to the list's container.
    EventPointRewardCell* addCell();
    platform::Scale9Sprite* makeTotalBox(const platform::Size& size, const char* firstText);
    // Brings the first claimable row's cell to the top of the list, or the top of the list
    // without one.
    void scrollToClaimable();

    const PointRewardEvent& rules;
    Look look;
    int currentTab = 0;
    platform::Scale9Sprite* panel = nullptr;
    platform::Sprite* banner = nullptr;
    ZubNode::ZubLabel* totalLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    TextButton* allTakeButton = nullptr;
    platform::ScrollView* list = nullptr;
    platform::RefVector<EventPointRewardCell> cells;

private:
    platform::Action* countdown = nullptr;
    std::deque<int> pendingClaims;
};

// One row of a point-reward list: number, threshold, three rewards with their stamps and the take
// button. It draws and answers only while the HUD lists the very popup that made it, so a reply
// after that popup closed changes the player state only.
class EventPointRewardCell : public platform::Node {
public:
    static EventPointRewardCell* create(const PointRewardEvent& rules);
    const char* getTypeName() const override { return "EventPointRewardCell"; }

    void initUI(platform::ScrollView* view);
    void setOwner(EventPointRewardPopup* made) { owner = made; }
    // Shows the row of the level (the mirror map's tab; 0 without tabs).
    void setIdx(int level, int idx);
    void redraw() { setIdx(level, idx); }
    void onClick_TakeBtn(ZubNode::ZubButtonItem* sender);
    void recvReward(const char* reply);

    int getLevel() const { return level; }
    int getIdx() const { return idx; }
    TextButton* getTakeButton() const { return takeButton; }
    ZubNode::ZubLabel* getNumberLabel() const { return numberLabel; }
    ZubNode::ZubLabel* getPointLabel() const { return pointLabel; }
    const platform::RefVector<CellItem>& getItems() const { return items; }
    const platform::RefVector<platform::Sprite>& getStamps() const { return stamps; }

protected:
    explicit EventPointRewardCell(const PointRewardEvent& rules) : rules(rules) {}

private:
    EventPointRewardPopup* popup() const;

    const PointRewardEvent& rules;
    // The popup whose list holds the cell; a claim's callback holds it while the claim is out.
    EventPointRewardPopup* owner = nullptr;
    int level = 0;
    int idx = 0;
    ZubNode::ZubLabel* numberLabel = nullptr;
    ZubNode::ZubLabel* pointLabel = nullptr;
    platform::RefVector<CellItem> items;
    platform::RefVector<platform::Sprite> stamps;
    TextButton* takeButton = nullptr;
};
