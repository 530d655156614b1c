#pragma once
#include <functional>
#include <string>

#include "data/e_event_popup_type.h"
#include "data/quests/quest_daily_type.h"
#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class ScrollView;
class SkeletonAnimation;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One row of the event list: a banner with a title, a line of text, the time left, a red dot and
// an effect. Its kind is the screen a tap opens; a row standing for a running event also has
// that event's type. The list reads its category to choose the row's tab.
class EventPopupList : public platform::Node {
public:
    using LoadedCallback = std::function<void()>;

    // Autoreleased, built against the list's scroll view (the banner takes touches only inside
    // it); named "EventRow_<kind>".
    static EventPopupList* create(E_EVENTPOPUPTYPE kind, E_Event_Type eventType, platform::ScrollView* scrollView);
    ~EventPopupList() override;

    virtual LoadedCallback getLoadedCallback() const { return loadedCallback; }
    virtual void setLoadedCallback(LoadedCallback callback) { loadedCallback = std::move(callback); }

    void initUI(platform::ScrollView* scrollView);
    // Banner, texts, red dot and time; reports through the loaded callback once the banner is
    // settled (at once for a packed banner).
    void drawInfo();
    // The time left, and the red dots that follow the player state every second.
    void drawTime();
    // A downloaded banner's file; "" keeps the black banner. Either way the row is settled.
    void drawCdn(const std::string& path);
    // The tab the row is listed on: 1 to 4, 0 for none.
    int getCategory() const;
    // The tap: opens the screen of the row's kind.
    void onClick_Bg(ZubNode::ZubButtonItem* sender);

    E_EVENTPOPUPTYPE getKind() const { return kind; }
    int getKindNumber() const { return static_cast<int>(kind); }
    E_Event_Type getEventType() const { return eventType; }
    int getEventTypeNumber() const { return static_cast<int>(eventType); }
    // The "event" table index of the row's running event; 0 when it does not run.
    int getEventIndex() const;

    ZubNode::ZubSpriteButton* getBannerButton() const { return bannerButton; }
    platform::Sprite* getBonusIcon() const { return bonusIcon; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    platform::Sprite* getAlarmIcon() const { return alarmIcon; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getInfoLabel() const { return infoLabel; }
    platform::SkeletonAnimation* getEffectSkeleton() const { return effectSkeleton; }
    // The banner picture last applied ("" until a download or a packed one is taken).
    const std::string& getBannerImage() const { return bannerImage; }

    const char* getTypeName() const override { return "EventPopupList"; }

    // The order rows are listed in: legend quests first, then events by their table index, then
    // by kind. A strict weak order, also when both rows are legend quests.
    static bool comesBefore(const EventPopupList* a, const EventPopupList* b);
    // The tab of a row without an event type, by its kind.
    static int categoryOfKind(int kind);

private:
    EventPopupList(E_EVENTPOPUPTYPE kind, E_Event_Type eventType) : kind(kind), eventType(eventType) {}

    void addRewardIcon();
    void addReturnsRewardIcon();
    void styleLabels();
    void drawAlarm();
    void setBanner(const std::string& file);
    void reportLoaded();

    E_EVENTPOPUPTYPE kind;
    E_Event_Type eventType;
    LoadedCallback loadedCallback;
    ZubNode::ZubSpriteButton* bannerButton = nullptr;
    platform::Sprite* bonusIcon = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    platform::Sprite* alarmIcon = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    float titleBottom = 0.0f;
    ZubNode::ZubLabel* infoLabel = nullptr;
    platform::SkeletonAnimation* effectSkeleton = nullptr;
    std::string bannerImage;
};
