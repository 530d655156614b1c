#pragma once
#include "data/characters/e_character.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;
class InfoPubGuest;

// The HUD's full-screen reveal of a newly obtained hero, pet, creature or pub guest: the summon
// opening, the figure as a white silhouette and then in colour, the name plate and a pulsing
// close hint. Heroes with an illustration first zoom it in and away; a tap hurries or skips that.
// Built once, hidden until it plays; the back key closes it only once the close hint shows.
class SummonUnitEffect : public platform::LayerColor {
public:
    static constexpr const char* kName = "SummonUnitEffect";
    // The shown type of a pub guest.
    static constexpr int kGuestType = 9;
    static constexpr int kTrack = 1;

    static SummonUnitEffect* create();
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // Plays the reveal of a new character of that kind; the overlay holds the record until the
    // next reveal.
    virtual void showPopup(InfoCharacter* record, E_CHARACTER_TYPE type);
    // Plays the reveal of a guest taken in the pub, held the same way.
    virtual void showPopup(InfoPubGuest* guest);
    // Closes the overlay; the figures stay until the next reveal.
    virtual void hidePopup();

    InfoCharacter* getRecord() const { return record; }
    E_CHARACTER_TYPE getRecordType() const { return static_cast<E_CHARACTER_TYPE>(shownType); }
    InfoPubGuest* getGuest() const { return guest; }
    int getShownType() const { return shownType; }
    bool isIllustMode() const { return illustMode; }
    // The close hint: shown once the reveal has reached its end.
    platform::Node* getResultNode() const;
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubSpriteButton* getSkipArea() const { return skipArea; }
    platform::SkeletonAnimation* getSummonSkeleton() const { return summonSkeleton; }
    platform::SkeletonAnimation* getNameSkeleton() const { return nameSkeleton; }
    platform::SkeletonAnimation* getUnitSkeleton() const { return unitSkeleton; }
    platform::SkeletonAnimation* getSilhouetteSkeleton() const { return silhouetteSkeleton; }
    platform::Sprite* getIllustration() const { return illustration; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }

    void onClick_IlustSkipWidget(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "SummonUnitEffect"; }

protected:
    SummonUnitEffect() = default;

private:
    void initUI();
    void reset();
    // Both figures of the data, placed on the summon skeleton, hidden, at z 10.
    void buildFigures(platform::SkeletonData* data, float scale);
    void playOnFigures(const std::string& animation);
    void startOpening(bool illustrated);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);
    void showFigure(platform::TrackEntry* entry, bool idle);
    void showNamePlate(const char* start, const char* wait);
    void showCloseHint();
    void shrinkIllustration();
    std::string shownName() const;

    InfoCharacter* record = nullptr;
    InfoPubGuest* guest = nullptr;
    // Held through the engine object: records hide its release behind a value of their own.
    platform::RefPtr<platform::Ref> hold;
    int shownType = 0;
    bool illustMode = false;
    platform::Size visibleSize;
    platform::SkeletonAnimation* summonSkeleton = nullptr;
    platform::SkeletonAnimation* nameSkeleton = nullptr;
    platform::SkeletonAnimation* unitSkeleton = nullptr;
    platform::SkeletonAnimation* silhouetteSkeleton = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* illustration = nullptr;
    ZubNode::ZubSpriteButton* skipArea = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
