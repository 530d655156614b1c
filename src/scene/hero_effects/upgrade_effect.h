#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/geometry.h"
#include "platform/scene/layer_color.h"

class InfoEquip;
class InfoMonster;
class InfoPet;
class InfoUnit;
class InfoZuvuvorGroth;

// The HUD's full-screen result of a successful upgrade: hero evolution and reinforce, pet
// evolution, a creature seal's grade, and the equipment reinforce, rare, grade and transfer
// results. It plays the evolution skeletons (or the reinforce skeleton for equipment), reveals the
// before-and-after rows and waits for a tap; closing redraws the screens that started it and runs
// the completion callback once. Built once, hidden until an entry point plays it.
class UpgradeEffect : public platform::LayerColor {
public:
    static constexpr const char* kName = "UpgradeEffect";
    static constexpr int kRows = 4;
    static constexpr int kFreeLines = 4;

    enum TYPE : std::int32_t {
        UNIT_EVOLUTION = 0,
        UNIT_REINFORCE = 1,
        EQUIP_REINFORCE = 2,
        EQUIP_RARE = 3,
        EQUIP_UPGRADE = 4,
        EQUIP_REINFORCE_TRANSFER = 5,
        PET_EVOLUTION = 6,
        ZAZIDUDI_EVOLUTION = 7,
    };
    // A reinforce attempt: the level rose, stayed, or dropped by one.
    enum RESULT : std::int32_t { SUCCESS = 0, FAIL = 1, FAIL_DOWN = 2 };

    using Callback = std::function<void()>;

    // The item cell and the grade stars are classes of the layer above; it registers their making
    // and filling once at start. Unset, the overlay goes without them.
    struct Parts {
        platform::Node* (*makeItemCell)() = nullptr;
        void (*showEquip)(platform::Node* cell, InfoEquip* equip) = nullptr;
        platform::Node* (*makeGradeStars)() = nullptr;
        void (*drawGradeStars)(platform::Node* stars, int grade) = nullptr;
    };
    static void SetParts(const Parts& parts);

    // The redraws on closing, each registered once by the layer owning those screens; each reads
    // the kind and records of the overlay and redraws only what shows.
    using Redraw = void (*)(const UpgradeEffect& effect);
    static void SetHeroScreens(Redraw redraw);
    static void SetPetScreens(Redraw redraw);
    static void SetEquipScreens(Redraw redraw);
    // The parts and the three redraws, by name.
    static void ListHooks(HookSlots& into);
    static void ListPartHooks(HookSlots& into);

    static UpgradeEffect* create();
    bool init() override;
    void initUI();

    // Entry points; records are borrowed for as long as the overlay shows them.
    void showUnitEvolution(InfoUnit* hero, Callback callback);
    void showUnitReinforce(InfoUnit* hero);
    void showPetEvolution(InfoPet* pet);
    void showEquipReinforce(InfoEquip* equip, RESULT result, bool holyWater, Callback callback);
    void showEquipRare(InfoEquip* equip, Callback callback);
    void showEquipUpgrade(InfoEquip* equip, Callback callback);
    void showEquipReinforceTransfer(InfoEquip* source, InfoEquip* target, int previousLevel);
    // Seal slot 0..2 of the creature; without a growth record of its seal nothing plays.
    void showZazidudiEvolution(InfoMonster* zuvuvor, int sealSlot, int fromGrade, int toGrade, Callback callback);

    // Set by a screen whose own animation was tapped, so the next reveal opens at its end.
    virtual bool getSkip() const { return skip; }
    virtual void setSkip(bool value) { skip = value; }

    // Closes, redraws the starting screens and runs the held callback once.
    virtual void hidePopup();
    // Visible once the result waits for its closing tap; the back key closes only then.
    platform::Node* getResultNode() const;

    void update(float dt) override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);

    TYPE getKind() const { return kind; }
    RESULT getResult() const { return result; }
    bool getHolyWater() const { return holyWater; }
    InfoUnit* getHero() const { return hero; }
    InfoPet* getPet() const { return pet; }
    InfoEquip* getEquip() const { return equip; }
    InfoEquip* getTransferTarget() const { return transferTarget; }
    // The target's reinforce level before a transfer.
    int getPreviousLevel() const { return previousLevel; }
    InfoZuvuvorGroth* getGrowth() const { return growth; }
    // The seal grades a seal evolution shows.
    int getFromGrade() const { return fromGrade; }
    int getToGrade() const { return toGrade; }
    bool hasCallback() const { return static_cast<bool>(completion); }

    const char* getTypeName() const override { return "UpgradeEffect"; }

    // One comparison row: the stat's name, its value before and after, and the change.
    struct Row {
        platform::Sprite* arrow = nullptr;
        ZubNode::ZubLabel* name = nullptr;
        ZubNode::ZubLabel* before = nullptr;
        ZubNode::ZubLabel* after = nullptr;
        ZubNode::ZubLabel* change = nullptr;
        int beforeValue = 0;
        int afterValue = 0;
        int changeValue = 0;
    };

    // Elements, for the kinds' fillers and the tests.
    platform::SkeletonAnimation* mainSkeleton = nullptr;
    platform::SkeletonAnimation* upperSkeleton = nullptr;
    platform::SkeletonAnimation* flashSkeleton = nullptr;
    platform::SkeletonAnimation* reinforceSkeleton = nullptr;
    platform::Sprite* cardSprite = nullptr;
    platform::Sprite* badgeSprite = nullptr;
    platform::Node* gradeStars = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::Node* itemCell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* levelValueLabel = nullptr;
    ZubNode::ZubLabel* gainLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Scale9Sprite* banner = nullptr;
    platform::Scale9Sprite* statPanel = nullptr;
    std::array<Row, kRows> rows{};
    std::array<ZubNode::ZubLabel*, kFreeLines> freeLines{};
    ZubNode::ZubLabel* optionNoteLabel = nullptr;
    ZubNode::ZubLabel* resultLabel = nullptr;
    ZubNode::ZubLabel* resultSubLabel = nullptr;
    platform::Sprite* warningIcon = nullptr;
    ZubNode::ZubLabel* warningLabel = nullptr;
    std::array<ZubNode::ZubLabel*, 2> skillLines{};
    platform::Sprite* skillArrow = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;

protected:
    UpgradeEffect() = default;

    void setEffect();
    void startEffect();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineEffectCompleteListener(platform::TrackEntry* entry);
    void spineEquipCompleteListener(platform::TrackEntry* entry);
    void skipAnimation();
    void endedEffect();

private:
    void hideAllElements();
    void setUnitEvolution();
    void setUnitReinforce();
    void setPetEvolution();
    void setZazidudiEvolution();
    void setHeroRows(int beforeEvolution, int beforeReinforce);
    // The equipment kinds (upgrade_effect_equip.cpp).
    void setEquipEffect();
    void setEquipTransfer();
    void setEquipRowNames(const InfoEquip* piece);
    void setRelicLines();
    void showFailTexts();
    // Rows with a before value of at least 1 show, spread over the panel's height.
    void showRows();
    void pulseCloseButton();
    void followCardBone(platform::Node* node);
    // Starts a kind: the arguments are stored, then the reset and the animations.
    void play(TYPE shown, Callback callback);
    // The kinds without a callback of their own keep the one held, so that a result restarted
    // while shown still runs the callback of the one it replaced.
    void play(TYPE shown);

    TYPE kind = UNIT_EVOLUTION;
    RESULT result = SUCCESS;
    bool holyWater = false;
    InfoUnit* hero = nullptr;
    InfoPet* pet = nullptr;
    InfoEquip* equip = nullptr;
    InfoEquip* transferTarget = nullptr;
    InfoZuvuvorGroth* growth = nullptr;
    int fromGrade = 0;
    int toGrade = 0;
    int previousLevel = 0;
    bool skip = false;
    float rowDelay = 0.5f;
    Callback completion;
    platform::Size visibleSize;
    platform::Vec2 mainStart;
};
