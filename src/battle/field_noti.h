#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

class InfoWorldMap;
namespace platform {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// The banner that sweeps over the upper field: the field's name as it is entered, a dungeon's
// name or floor, a wave counter, the pet-dungeon start, the lab's emergency and the lap-time
// start. Its two labels follow a bone and a slot of the artwork. Built once by the HUD, hidden
// until a banner plays; when the animation ends it hides and runs the callback of its show.
class FieldNoti : public platform::Node {
public:
    static FieldNoti* create();
    bool init() override;
    void initUI();
    // The text layer follows the artwork's bone scale and slot alpha.
    void update(float dt) override;

    // The banner of a newly drawn field or a new wave; fields with no banner show nothing and
    // keep the callback until the next hide.
    void showJoin(std::function<void()> callback);
    void showTutoOffice(std::function<void()> callback);
    // An emergency notice over the field (field_noti_emergency.cpp): the text pulsing in the
    // emergency colour until the animation ends.
    void showEmergency(const std::string& text, std::function<void()> callback);
    void showLapTimeStart(std::function<void()> callback);
    // Hides at once and runs the pending callback.
    void hide();
    void initSetting();
    bool isLabTimeStart() const { return isVisible() && isLapStartShown; }

    platform::SkeletonAnimation* getNoticeAnimation() const { return noticeAnimation; }
    platform::Node* getTextLayer() const { return textLayer; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getSubLabel() const { return subLabel; }
    bool hasPendingCallback() const { return static_cast<bool>(endCallback); }

    const char* getTypeName() const override { return "FieldNoti"; }

protected:
    FieldNoti() = default;

private:
    // Stores the callback (the earlier one is dropped unrun) and resets both labels.
    void beginShow(std::function<void()> callback);
    // Visible with that animation on track 1; without the artwork the banner ends at once.
    void play(const char* animation);
    void placeTitle(const std::string& text, float x, float y);
    // The field's name low on the banner and its area line above it.
    void placeFieldTitles(const InfoWorldMap& record);
    void onComplete(platform::TrackEntry* entry);
    void onEvent(const platform::SkeletonEvent& event);
    void finish();

    std::function<void()> endCallback;
    platform::SkeletonAnimation* noticeAnimation = nullptr;
    platform::Node* textLayer = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* subLabel = nullptr;
    bool isLapStartShown = false;
};
