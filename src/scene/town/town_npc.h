#pragma once
#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoNpc;
class TalkBox;
enum class E_NPCTYPE : int;

// One NPC standing in the town: its figure in front of its building, a plate with the facility's
// kind and its name, the speech mark and alarm mark over it, a speech bubble, the speech box the
// player taps and the pointer that bobs above it while the leader is near.
class TownNPC : public platform::Node {
public:
    // Table positions are relative to this point of the field.
    static constexpr float kOriginX = 621.0f;
    static constexpr float kOriginY = -808.0f;

    // The parts only; `setNpc` binds a record.
    static TownNPC* create();
    // Null for a null record; placed at the record's own table position.
    static TownNPC* create(InfoNpc* info);
    // Binds the record, draws the plate and the figure and stands at `pos` from the origin.
    void setNpc(InfoNpc* record, const platform::Vec2& pos);

    InfoNpc* getInfo() const { return info; }
    E_NPCTYPE getNpcType() const;
    int getNpcNum() const;
    int getTownIdx() const;

    // Per frame while the town shows: the speech mark and, when it is hidden, the speech box
    // drawn as this NPC's; the pub reckons its alarm dot.
    void showTalkBox();
    void hideTalkBox();
    // The portal shows its gate skeleton instead of the speech mark.
    void showSpeech(bool visible);
    // town × 10000 + type × 100 + number: how main quests name the NPC.
    int getNpcCode() const;
    // A tap on the speech box: the main quest that names this NPC is talked through or handed in,
    // then, unless the tap handed the quest in, the NPC's facility opens behind its lock. Returns
    // true when the tap sent the hand-in.
    bool onClick_Click();
    // The speech bubble over the NPC; the boat's says it cannot sail yet. It hides itself after
    // 4 s.
    void showTalk();
    void hideTalk();
    platform::Node* getSpeechBubble() const;
    // The pointer bobs between heights 60 and 80 until hidden; showing it again while it shows
    // keeps its motion.
    void showPointer();
    void hidePointer();
    // The mark above the NPC. A quest board shows it while one of its quests is still on offer;
    // the NPC a talk quest names shows it until the talk is done. Other NPCs keep theirs as it is.
    void drawAlarm();
    // The pub: reads it, then walks the leader in.
    void loadPubInfo();
    static void recvPubInfo(const char* reply);
    // A pub guest of that kind has a guest quest ready to hand in.
    static bool checkGuestAlarm(int kind);

    platform::SkeletonAnimation* getAlarm() const { return alarm; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::SkeletonAnimation* getSpeechMark() const { return speechMark; }
    platform::SkeletonAnimation* getPortal() const { return portal; }
    platform::Scale9Sprite* getTitlePlate() const { return titlePlate; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    TalkBox* getTalkBox() const { return talkBox; }
    platform::Sprite* getPointer() const { return pointer; }

    const char* getTypeName() const override { return "TownNPC"; }

protected:
    TownNPC() = default;
    ~TownNPC() override;

private:
    void buildParts();
    void drawPlate();
    void drawFigure();
    void showPubAlarm();
    // The boat that cannot sail yet only speaks; every other NPC opens its facility.
    void openFacility();

    InfoNpc* info = nullptr;
    platform::Node* container = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::SkeletonAnimation* portal = nullptr;
    platform::SkeletonAnimation* speechMark = nullptr;
    platform::Scale9Sprite* titlePlate = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    TalkBox* talkBox = nullptr;
    platform::Sprite* pointer = nullptr;
    platform::Node* bubble = nullptr;
    platform::Node* bubbleText = nullptr;
    platform::SkeletonAnimation* alarm = nullptr;
};
