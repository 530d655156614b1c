#pragma once
#include "platform/scene/node.h"

class InfoNpc;
class TalkBox;
namespace platform {
class SkeletonAnimation;
class Sprite;
}
enum class E_NPCTYPE : int;

// One NPC standing in the town: a node at its table position that keeps its record, with its
// speech box and the pointer that bobs above it while the leader is near.
class TownNPC : public platform::Node {
public:
    // Null for a null record.
    static TownNPC* create(InfoNpc* info);

    InfoNpc* getInfo() const { return info; }
    E_NPCTYPE getNpcType() const;
    int getNpcNum() const;

    // Draws the speech box when it is hidden, as this NPC's.
    void showTalkBox();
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
    platform::SkeletonAnimation* getAlarm() const { return alarm; }
    TalkBox* getTalkBox() const { return talkBox; }
    platform::Sprite* getPointer() const { return pointer; }

    const char* getTypeName() const override { return "TownNPC"; }

protected:
    TownNPC() = default;
    ~TownNPC() override;

private:
    // The boat that cannot sail yet only speaks; every other NPC opens its facility.
    void openFacility();

    InfoNpc* info = nullptr;
    TalkBox* talkBox = nullptr;
    platform::Sprite* pointer = nullptr;
    platform::Node* bubble = nullptr;
    platform::Node* bubbleText = nullptr;
    platform::SkeletonAnimation* alarm = nullptr;
};
