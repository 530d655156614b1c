#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GradeStar;
class InfoPet;
class PriceButton;

// The pet window: one pet's figure, grade and battle power at the top, browsed with two arrows,
// over the evolution and skill tabs. Built once by the HUD, hidden until it is shown.
class PetPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetPopup";
    static constexpr int kTabs = 2;

    static PetPopup* create();
    void initUI() override;
    using PopupBase::showPopup;
    // Opens the window on that pet for the team of that content slot type (0 the field team): a
    // hidden window lands on the evolution tab, a shown one keeps its tab.
    void showPopup(InfoPet* pet, int teamType);
    void hidePopup() override;
    void removePopup() override;
    void update(float dt) override;

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    // The shown pet's tab drawn again; nothing without a pet.
    void redrawTab();
    // The top area and the tab marks. Without `full` a changed battle power counts to its new
    // value, floats the difference and is reported again.
    virtual void redrawTopInfo(bool full);
    // --- The skill tab (pet_popup_skills.cpp) ---
    void initSkillTab();
    // Everything from the pet and the selected skill.
    void redrawSkillTab();
    void onClick_Skill(ZubNode::ZubButtonItem* sender);
    // The slot of the first disabled icon of icons 0 to 2; if none, 1 while icon 3 is enabled, else 4.
    int getSelectSkill() const;
    void onClick_LevelUpChange();
    void onClick_Level();
    // Applies an accepted level-up: the new level of the selected slot, the food and the gold.
    void setLevelupDefault(int level, int food, int gold);
    void recvLevel(const char* reply);

    // --- The evolution tab (pet_popup_evolution.cpp) ---
    void initEvolutionTab();
    // The pet's next evolution: cards, pieces, price and what it brings; nothing without a pet.
    void redrawEvolutionTab();
    // Sends the evolution; a second press before the reply sends nothing.
    void onClick_Evolution(ZubNode::ZubButtonItem* sender);
    // Applies a verified reply: only 127 evolves, every other code toasts and changes nothing.
    void recvEvolution(int petIdx, const char* reply);
    // Keeps the battle power row centred while its number counts.
    void setBattleScorePosition();
    // The pet the previous (-1) or next (any other direction) arrow shows.
    InfoPet* findNextInfo(const InfoPet* shown, int direction) const;
    void onClick_Arrow(int direction);
    void onClick_BattleScoreInfo();
    void onClick_Info();

    int getCurrentTeamType() const { return teamType; }
    void setCurrentTeamType(int type) { teamType = type; }
    int getTeamType() const { return teamType; }
    InfoPet* getShownPet() const { return shownPet; }
    int getCurrentTab() const { return currentTab; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubLabel* getPowerNumber() const { return powerNumber; }
    platform::Node* getPlate() const { return plate; }
    platform::Sprite* getDeckMark() const { return deckMark; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::SkeletonAnimation* getPowerEffect(int i) const { return powerEffects.at(static_cast<std::size_t>(i)); }
    platform::Node* getPage(int i) const { return pages.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getTabButton(int i) const { return tabButtons.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getArrow(int direction) const { return direction < 0 ? previousArrow : nextArrow; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    PriceButton* getEvolutionButton() const { return evolutionButton; }
    ZubNode::ZubLabel* getEvolutionGaugeCount() const { return evolutionGaugeCount; }
    ZubNode::ZubLabel* getEvolutionLevelLabel() const { return evolutionLevelLabel; }
    ZubNode::ZubLabel* getLevelCapLabel() const { return levelCapLabel; }
    bool isEvolutionSent() const { return evolutionSent; }
    platform::Sprite* getEvolutionAlarm() const { return evolutionAlarm; }
    platform::Sprite* getEvolutionCard(int i) const { return evolutionCards.at(static_cast<std::size_t>(i)); }
    unsigned getLevelUpCount() const { return levelUpCount; }
    PriceButton* getLevelButton() const { return levelButton; }
    platform::Sprite* getLevelAlarm() const { return levelAlarm; }
    ZubNode::ZubLabel* getLevelToggleLabel() const { return levelToggleLabel; }
    ZubNode::ZubSpriteButton* getLevelToggle() const { return levelToggle; }
    ZubNode::ZubLabel* getSkillGaugeCount() const { return skillGaugeCount; }
    ZubNode::ZubLabel* getConditionLabel() const { return conditionLabel; }
    ZubNode::ZubLabel* getSkillLevelLabel() const { return skillLevelLabel; }
    ZubNode::ZubLabel* getSkillDescription() const { return skillDescription; }
    // Row 0 the cool time, row 1 the value or target count.
    platform::Sprite* getValueArrow(int row) const { return valueArrows.at(static_cast<std::size_t>(row)); }
    ZubNode::ZubLabel* getValueNext(int row) const { return valueNext.at(static_cast<std::size_t>(row)); }
    ZubNode::ZubSpriteButton* getSkillIcon(int i) const { return skillIcons.at(static_cast<std::size_t>(i)); }

    const char* getTypeName() const override { return "PetPopup"; }

protected:
    PetPopup() = default;

private:
    void selectTab(int tab);
    void buildTopArea(platform::Node* panel);
    void buildPowerRow();
    void countBattleScore(std::uint32_t from, std::uint32_t to);
    void floatDifference(long long difference);

    int currentTab = 0;
    // Held through the engine object: records hide its release behind a value of their own.
    platform::RefPtr<platform::Ref> shownPetHold;
    InfoPet* shownPet = nullptr;
    int teamType = 0;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    std::array<platform::Node*, kTabs> pages{};
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabs> tabTitles{};
    std::array<platform::Sprite*, kTabs> tabAlarms{};
    platform::Node* topArea = nullptr;
    platform::Sprite* backgroundCard = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::SkeletonAnimation* levelUpEffect = nullptr;
    GradeStar* gradeStars = nullptr;
    platform::Sprite* deckMark = nullptr;
    platform::Sprite* classIcon = nullptr;
    platform::Node* plate = nullptr;
    platform::Node* powerRow = nullptr;
    ZubNode::ZubLabel* powerNumber = nullptr;
    platform::Sprite* powerIcon = nullptr;
    std::array<platform::SkeletonAnimation*, 2> powerEffects{};
    ZubNode::ZubSpriteButton* previousArrow = nullptr;
    ZubNode::ZubSpriteButton* nextArrow = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    // The evolution tab.
    std::array<platform::SkeletonAnimation*, 2> evolutionDirections{};
    std::array<platform::Sprite*, 2> evolutionCards{};
    std::array<GradeStar*, 2> evolutionStars{};
    CellItem* pieceCell = nullptr;
    platform::Node* evolutionGaugeBg = nullptr;
    ZubNode::ZubSprite* evolutionGauge = nullptr;
    ZubNode::ZubLabel* evolutionGaugeTitle = nullptr;
    ZubNode::ZubLabel* evolutionGaugeCount = nullptr;
    PriceButton* evolutionButton = nullptr;
    platform::Sprite* evolutionAlarm = nullptr;
    ZubNode::ZubLabel* evolutionLevelLabel = nullptr;
    ZubNode::ZubLabel* levelCapLabel = nullptr;
    bool evolutionSent = false;
    // The skill tab.
    unsigned levelUpCount = 1;
    static constexpr std::array<int, 4> kSkillSlots{1, 2, 3, 4};
    std::array<ZubNode::ZubSpriteButton*, 4> skillIcons{};
    std::array<platform::Sprite*, 4> skillIconAlarms{};
    std::array<platform::Sprite*, 4> skillIconFrames{};
    ZubNode::ZubLabel* skillLevelLabel = nullptr;
    ZubNode::ZubLabel* skillName = nullptr;
    platform::Sprite* skillBadge = nullptr;
    ZubNode::ZubLabel* conditionLabel = nullptr;
    GradeStar* conditionStars = nullptr;
    ZubNode::ZubLabel* skillDescription = nullptr;
    std::array<platform::Node*, 2> valueRows{};
    std::array<ZubNode::ZubLabel*, 2> valueTitles{};
    std::array<ZubNode::ZubLabel*, 2> valueNow{};
    std::array<platform::Sprite*, 2> valueArrows{};
    std::array<ZubNode::ZubLabel*, 2> valueNext{};
    platform::Node* levelArea = nullptr;
    CellItem* foodCell = nullptr;
    ZubNode::ZubSprite* skillGauge = nullptr;
    ZubNode::ZubLabel* skillGaugeCount = nullptr;
    PriceButton* levelButton = nullptr;
    platform::Sprite* levelAlarm = nullptr;
    ZubNode::ZubSpriteButton* levelToggle = nullptr;
    ZubNode::ZubLabel* levelToggleLabel = nullptr;
    GradeStar* levelStars = nullptr;
    // The battle power counting to its new value.
    bool counting = false;
    float countElapsed = 0.0f;
    std::uint32_t countFrom = 0;
    std::uint32_t countTo = 0;
};
