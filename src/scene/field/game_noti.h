#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <deque>
#include <string>

#include "platform/scene/node.h"

class InfoCharacter;
class InfoEquip;

// The acquisition banner of the HUD: what the team picked up on the field (hero pieces, a piece
// of equipment, a line of text) shown one banner at a time, each the next once the last one's
// animation has finished.
class GameNoti : public platform::Node {
public:
    // One waiting banner. Kind 0 hero pieces, 1 equipment, 2 text.
    struct StructNotification {
        std::string iconPath;
        std::string text;
        int kind = 2;
        int rare = 0;
        int grade = 0;
        int coreType = 0;
        // Borrowed from the tables.
        InfoCharacter* character = nullptr;
    };
    static constexpr int kPieceKind = 0;
    static constexpr int kEquipKind = 1;
    static constexpr int kTextKind = 2;

    // The equipment card's grade stars belong to the layer above: it registers their making and
    // drawing once at start. Unset, the card shows no stars.
    using StarsFactory = platform::Node* (*)();
    using StarsDrawer = void (*)(platform::Node* stars, int grade);
    static void SetGradeStars(StarsFactory factory, StarsDrawer drawer);
    static void ListHooks(HookSlots& into);

    static GameNoti* create();
    bool init() override;
    void initUI();

    void addPieceNoti(InfoCharacter* hero, int count);
    void addEquipNoti(InfoEquip* equip);
    void addTextNoti(const std::string& text);
    void show();
    // Stops the show; the waiting banners stay queued.
    void hide();
    void showNoti();
    void update(float dt) override;
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    const std::deque<StructNotification>& getQueue() const { return queue; }
    int getCurrentKind() const { return currentKind; }
    platform::SkeletonAnimation* getRewardSkeleton() const { return rewardSkeleton; }
    platform::SkeletonAnimation* getRewardUpSkeleton() const { return rewardUpSkeleton; }
    platform::Sprite* getCardRoot() const { return cardRoot; }
    platform::Sprite* getEquipIcon() const { return equipIcon; }
    platform::Sprite* getHeroIcon() const { return heroIcon; }
    platform::Node* getGradeFlag() const { return gradeFlag; }
    platform::Sprite* getClassIcon() const { return classIcon; }
    platform::Sprite* getGradeFlagSprite() const { return gradeFlagSprite; }
    ZubNode::ZubLabel* getGradePointLabel() const { return gradePointLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    // The caption of the banner on show, whether or not the label could be made.
    const std::string& getShownText() const { return shownText; }

    const char* getTypeName() const override { return "GameNoti"; }

protected:
    GameNoti() = default;

private:
    void enqueue(StructNotification entry);
    void drawEquip(const StructNotification& entry);
    void drawPiece(const StructNotification& entry);

    platform::SkeletonAnimation* rewardSkeleton = nullptr;
    platform::SkeletonAnimation* rewardUpSkeleton = nullptr;
    platform::Sprite* cardRoot = nullptr;
    platform::Sprite* equipIcon = nullptr;
    platform::Node* gradeStars = nullptr;
    platform::Sprite* coreBadge = nullptr;
    platform::Sprite* heroIcon = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Node* gradeFlag = nullptr;
    platform::Sprite* gradeFlagSprite = nullptr;
    ZubNode::ZubLabel* gradePointLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
    int currentKind = -1;
    std::string shownText;
    std::deque<StructNotification> queue;
};
