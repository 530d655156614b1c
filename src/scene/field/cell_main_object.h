#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoMainObject;
class TalkBox;

// A main-quest object standing on the world field: its animation for the player's progress in the
// story, its shadow, name plate and talk box, and a marker above it while the current quest asks
// for it (exclamation) or is to be handed in to it (question). It answers a tap.
class CellMainObject : public platform::Node {
public:
    using TouchCallback = std::function<void(CellMainObject* object)>;
    static constexpr int kMarkerNone = 0;
    static constexpr int kMarkerTarget = 1;
    static constexpr int kMarkerComplete = 2;

    static CellMainObject* create();
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    // What a tap on the object does; also run by the quest's auto-move on arrival.
    void onTouch();

    // Builds the figure of a record (borrowed) and draws it.
    void setInfo(InfoMainObject* object);
    // The marker and the animation for the player's main-quest progress.
    void drawObject();
    // The animation's "shadow" event shows the shadow at the event's scale.
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void showTalkBox();
    void hideTalkBox();
    void setActionTalkBox() {}

    InfoMainObject* getInfo() const { return info; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::SkeletonAnimation* getMarker() const { return marker; }
    platform::Sprite* getShadow() const { return shadow; }
    platform::Scale9Sprite* getNamePlate() const { return namePlate; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    TalkBox* getTalkBox() const { return talkBox; }

    const char* getTypeName() const override { return "CellMainObject"; }

protected:
    CellMainObject() = default;

private:
    TouchCallback touchCallback;
    InfoMainObject* info = nullptr;
    platform::Node* holder = nullptr;
    platform::Sprite* shadow = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::SkeletonAnimation* marker = nullptr;
    platform::Scale9Sprite* namePlate = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    TalkBox* talkBox = nullptr;
};
