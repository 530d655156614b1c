#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <functional>

#include "platform/scene/node.h"

class InfoPubObject;
class TalkBox;

// One NPC standing in the pub: its own copy of its pub object record, placed on the field's
// ground, with its picture, name plate, speech box (talk box kind 3), the pointer that bobs above
// it while the leader is near, and, for a met guest, the emotions it plays now and then.
class PubNPC : public platform::Node {
public:
    static constexpr int kGuestType = 7;
    // The picture and plate scale; a field-object guest of this resource is drawn smaller.
    static constexpr float kPictureScale = 2.7f;
    static constexpr int kSmallGuestResource = 1028;
    static constexpr float kSmallGuestScale = 1.5f;

    static PubNPC* create();
    bool init() override;
    // Copies the record and builds the NPC: picture, plate, speech box, place and alarm dot. The
    // guest numbers name the guest a guest place (type 7) shows, 0 and 0 for the others. A null
    // record changes nothing.
    void setInfo(const InfoPubObject* record, int guestNpcType, int guestNpcIdx);
    // Null before setInfo.
    InfoPubObject* getInfo() const { return info; }
    int getGuestNpcType() const { return guestNpcType; }
    int getGuestNpcIdx() const { return guestNpcIdx; }

    // One 0.2 s step of a guest's emotion timer: when it runs out the guest plays one of nine
    // emotions once, then waits 10 to 20 s for the next.
    void emotionDelayCount();
    bool isEmotionRunning() const { return emotionRunning; }
    float getEmotionDelay() const { return emotionDelay; }

    // The alarm dot over the speech box: hidden, then set by the rule of the NPC's type.
    void checkAlarm();
    // The master's rule: the rewarded-ad investment or the day's sales are ready.
    void checkAlarm_Info();
    // The card dealer's rule: a hero card trade of some class not used today.
    void checkAlarm_Card();
    // The bonus equipment's rule: none registered, or its rest period is over.
    void checkAlarm_Equipment();
    // The guest book's rule: a guest of an open guest kind has a guest quest ready to hand in.
    void checkAlarm_GuestBook();
    // Whether a guest of that guest NPC type has its next guest quest done.
    static bool checkGuestAlarm(int guestNpcType);
    void showAlarm();
    void hideAlarm();
    bool isAlarmShown() const;

    // A tap on the speech box: the button sound, then the screen of the NPC's type behind its
    // content lock, after the server reads it needs.
    void onClick_NPC();
    // What opens each pub screen once its reads are answered, by NPC type; registered by the
    // screens' layer. Returns the opener it replaced.
    using ScreenOpener = std::function<void(int npcType, const char* lastReply)>;
    static ScreenOpener SetScreenOpener(ScreenOpener opener);
    static void ListHooks(HookSlots& into);

    void showPointer();
    void hidePointer();
    TalkBox* getTalkBox() const { return talkBox; }
    platform::Sprite* getPointer() const { return pointer; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::Sprite* getPicture() const { return picture; }
    platform::Sprite* getShadow() const { return shadow; }
    platform::Scale9Sprite* getNamePlate() const { return namePlate; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::SkeletonAnimation* getEmotion() const { return emotion; }
    float getPictureScale() const { return pictureScale; }

    const char* getTypeName() const override { return "PubNPC"; }

protected:
    PubNPC() = default;
    ~PubNPC() override;

private:
    void drawPicture();
    void drawGuest();
    void drawPlate();
    void armEmotion(int lowest, int highest);

    InfoPubObject* info = nullptr;
    int guestNpcType = 0;
    int guestNpcIdx = 0;
    float pictureScale = kPictureScale;
    bool emotionRunning = false;
    float emotionDelay = 0.0f;
    platform::Node* body = nullptr;
    platform::Sprite* shadow = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::Sprite* picture = nullptr;
    platform::Scale9Sprite* namePlate = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    TalkBox* talkBox = nullptr;
    platform::Sprite* pointer = nullptr;
    platform::SkeletonAnimation* emotion = nullptr;
};
