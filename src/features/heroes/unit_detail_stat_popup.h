#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CombatActor;
class InfoUnit;

// Every stat and ability of one hero or creature at once, each with what its equipment adds, the
// tribe's field bonus and the battle score, against a reference level the player can move. Made
// for one opening; it borrows the record and the two battle actors.
class UnitDetailStatPopup : public PopupBase {
public:
    static constexpr int kStats = 4;
    static constexpr int kAbilities = 12;
    // The shown abilities, in the row order of the labels.
    static constexpr std::array<int, kAbilities> kAbilityRows = {0, 1, 2, 3, 5, 4, 7, 8, 9, 10, 11, 12};

    // Null when the base cannot be initialised; the caller adds it to the HUD shown.
    static UnitDetailStatPopup* create(InfoUnit* hero, CombatActor* actor, CombatActor* target);
    // An ability's value, or its equipment share when `bonus`, as its row shows it.
    static std::string formatAbility(int ability, float value, bool bonus);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void initUI() override;
    // Closes the open explanation first, then the note, and only then the popup.
    void hidePopup() override;
    void removePopup() override;
    using PopupBase::showPopup;
    // Another hero, keeping the actors.
    void showPopup(InfoUnit* hero);
    virtual void drawUI();

    void showDetailInfo(ZubNode::ZubButtonItem* pressed);
    void showCvCInfo(ZubNode::ZubButtonItem* pressed);
    void onClick_LevelDown(ZubNode::ZubButtonItem* pressed);
    void onClick_LevelUp(ZubNode::ZubButtonItem* pressed);
    void onClick_BattleScore();

    InfoUnit* getHero() const { return unitInfo; }
    int getReferenceLevel() const { return referenceLevel; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Scale9Sprite* getDetailInfoView() const { return detailInfoView; }
    platform::Scale9Sprite* getCvCInfoView() const { return cvcInfoView; }
    ZubNode::ZubLabel* getUnitNameLabel() const { return unitNameLabel; }
    ZubNode::ZubLabel* getTribeLabel() const { return tribeLabel; }
    ZubNode::ZubLabel* getLevelValueLabel() const { return levelValueLabel; }
    ZubNode::ZubLabel* getEvolutionValueLabel() const { return evolutionValueLabel; }
    ZubNode::ZubLabel* getReinforceValueLabel() const { return reinforceValueLabel; }
    ZubNode::ZubLabel* getReferenceLevelLabel() const { return referenceLevelLabel; }
    ZubNode::ZubLabel* getBattleScoreLabel() const { return battleScoreLabel; }
    ZubNode::ZubLabel* getTribeAreaLabel() const { return tribeAreaLabel; }
    // Row k of stats 1..4 is k - 1; ability rows follow kAbilityRows.
    ZubNode::ZubLabel* getStatValueLabel(int row) const { return statValueLabels.at(row); }
    ZubNode::ZubLabel* getStatBonusLabel(int row) const { return statBonusLabels.at(row); }
    ZubNode::ZubLabel* getAbilityValueLabel(int row) const { return abilityValueLabels.at(row); }
    ZubNode::ZubLabel* getAbilityBonusLabel(int row) const { return abilityBonusLabels.at(row); }
    ZubNode::ZubButtonItem* getInfoButton() const { return infoButton; }
    ZubNode::ZubButtonItem* getCvCButton() const { return cvcButton; }
    ZubNode::ZubButtonItem* getCloseButton() const { return closeButton; }
    ZubNode::ZubButtonItem* getLeftArrow() const { return leftArrow; }
    ZubNode::ZubButtonItem* getRightArrow() const { return rightArrow; }

    // The creature shown stands in the deck of that team type (the creature dungeon: in one of
    // its five slots); always false for a hero and in the monster park.
    bool creatureInDeck(int slotType) const;

    const char* getTypeName() const override { return "UnitDetailStatPopup"; }

private:
    UnitDetailStatPopup() = default;
    void closeInfoViews();
    static void closeView(platform::Scale9Sprite*& view);
    platform::Scale9Sprite* makeInfoView();

    InfoUnit* unitInfo = nullptr;
    platform::Sprite* portrait = nullptr;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* detailInfoView = nullptr;
    platform::Scale9Sprite* cvcInfoView = nullptr;
    ZubNode::ZubLabel* tribeLabel = nullptr;
    ZubNode::ZubLabel* unitNameLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
    ZubNode::ZubLabel* classLabel = nullptr;
    platform::Sprite* attackTypeIcon = nullptr;
    ZubNode::ZubLabel* attackTypeLabel = nullptr;
    ZubNode::ZubLabel* levelValueLabel = nullptr;
    ZubNode::ZubLabel* evolutionValueLabel = nullptr;
    ZubNode::ZubLabel* reinforceValueLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kStats> statValueLabels{};
    std::array<ZubNode::ZubLabel*, kAbilities> abilityValueLabels{};
    std::array<ZubNode::ZubLabel*, kStats> statBonusLabels{};
    std::array<ZubNode::ZubLabel*, kAbilities> abilityBonusLabels{};
    ZubNode::ZubLabel* tribeAreaLabel = nullptr;
    std::int32_t referenceLevel = 1;
    ZubNode::ZubLabel* referenceLevelLabel = nullptr;
    CombatActor* actorCharacter = nullptr;
    CombatActor* targetCharacter = nullptr;
    ZubNode::ZubLabel* battleScoreLabel = nullptr;
    platform::Sprite* battleScoreIcon = nullptr;
    ZubNode::ZubButtonItem* infoButton = nullptr;
    ZubNode::ZubButtonItem* cvcButton = nullptr;
    ZubNode::ZubButtonItem* closeButton = nullptr;
    ZubNode::ZubButtonItem* leftArrow = nullptr;
    ZubNode::ZubButtonItem* rightArrow = nullptr;
};
