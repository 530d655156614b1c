#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/heroes/unit_popup_costume_cell.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_label.h"

class CellItem;
class Character;
class CellUnit;
class GameButton;
class InfoEquip;
class GradeStar;
class InfoMonster;
class InfoSkill;
class InfoUnit;
class PriceButton;
class TextButton;

// The hero window: one hero or creature looked at and raised. The HUD builds the one window of the
// run, hidden; openers show it in its full form (five tabs) or its mini form (the top panel
// alone). The frame, the arrows and their orders live here; the top panel, the tabs and their
// handlers in the unit_popup_*.cpp files beside it.
class UnitPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "UnitPopup";
    static constexpr int kTabs = 5;
    static constexpr int kGrowSubTabs = 4;
    static constexpr int kWornSlots = 6;
    // Tabs: grow, skill, costume, equipment, seal.
    enum TAB : int { TAB_GROW = 0, TAB_SKILL = 1, TAB_COSTUME = 2, TAB_EQUIPMENT = 3, TAB_SEAL = 4 };
    // Grow sub-tabs.
    enum GROW_TAB : int { GROW_LEVEL = 0, GROW_EVOLUTION = 1, GROW_REINFORCE = 2, GROW_COSTUME_STAT = 3 };

    using ArrowCallback = std::function<void()>;
    using EvolutionCallback = std::function<void(int heroIdx)>;

    // Named kName and autoreleased; null when it cannot be initialised.
    static UnitPopup* create();
    // The HUD's window; null outside the main scene.
    static UnitPopup* getInstance();

    bool init() override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    using PopupBase::showPopup;
    // The full form. The window keeps its own retained copy of the browse list.
    void showPopup(InfoUnit* hero, int teamType, bool supporter, const std::vector<InfoUnit*>& list);
    // The full form on a creature, paging through the given creatures (unit_popup_zuvuvor.cpp).
    void showPopup(InfoMonster* zuvuvor, int teamType, bool secondTab, const std::vector<InfoMonster*>& list);
    // The mini form on one hero, without arrows.
    void showMiniPopup(InfoUnit* hero, bool forCvC);
    // The mini form on the first hero of the list; an empty list leaves the window as it is.
    void showMiniPopup(const std::vector<InfoUnit*>& list, bool forCvC);
    void drawUI();
    void update(float dt) override;

    virtual EvolutionCallback getEvolutionCallback() const { return evolutionCallback; }
    virtual void setEvolutionCallback(EvolutionCallback callback) { evolutionCallback = std::move(callback); }
    void scrollViewDidScroll(platform::ScrollView*) override {}
    virtual void scrollViewDidZoom(platform::ScrollView*) {}
    // The hero before (direction -1) or after the given one in the arrow order; null when the
    // order is empty.
    virtual InfoUnit* findNextInfo(InfoUnit* hero, int direction);
    virtual InfoUnit* findNextSupporterInfo(InfoUnit* hero, int direction);
    // True rebuilds the figure and redraws everything; false redraws the values and counts the
    // battle score from its old value.
    virtual void redrawTopInfo(bool rebuild);
    virtual int getCurrentTeamType() const { return currentTeamType; }
    virtual void setCurrentTeamType(int type) { currentTeamType = static_cast<std::uint8_t>(type); }
    virtual bool getMiniPopup() const { return miniPopup; }
    virtual void setMiniPopup(bool mini) { miniPopup = mini; }
    virtual bool getIsForCvC() const { return isForCvC; }
    // A line under the title that callers may fill and show; each opening hides it again.
    ZubNode::ZubLabel* getCaptionLabel() const { return captionLabel; }
    virtual void setIsForCvC(bool forCvC) { isForCvC = forCvC; }
    virtual bool getTestFieldTarget() const { return testFieldTarget; }
    virtual void setTestFieldTarget(bool target) { testFieldTarget = target; }
    virtual ArrowCallback getArrowBtnCallback() const { return arrowBtnCallback; }
    virtual void setArrowBtnCallback(ArrowCallback callback) { arrowBtnCallback = std::move(callback); }

    // Frame.
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void redrawTab();
    void onClick_ArrowL(ZubNode::ZubButtonItem* sender);
    void onClick_ArrowR(ZubNode::ZubButtonItem* sender);
    // The creatures of the browse list in arrow order; each entry carries one more reference.
    std::vector<InfoUnit*> getZuvuvorList();

    // Top panel (unit_popup_top*.cpp).
    void redrawGradePoint();
    void setBattleScorePosition();
    void onClick_ScoreButton(ZubNode::ZubButtonItem* sender);
    void onClick_UnitDetail(ZubNode::ZubButtonItem* sender);
    void onClick_Illust(ZubNode::ZubButtonItem* sender);
    void onClick_Legend(ZubNode::ZubButtonItem* sender);
    void onClick_BattleScore(ZubNode::ZubButtonItem* sender);
    void recvLegendState(const char* reply);

    // Grow tab (unit_popup_grow.cpp).
    void onClick_GrowTab(ZubNode::ZubButtonItem* sender);
    void redrawGrowTab();

    // Level tab (unit_popup_level*.cpp).
    void initLevelTab();
    void redrawLevelTab();
    void onClick_Level(ZubNode::ZubButtonItem* sender);
    void onClick_LevelUpChange(ZubNode::ZubButtonItem* sender);
    void recvIncreaseHeroExpUsingMedicine(const char* reply);
    void startLevelUpGuide() { isLevelUpGuide = true; }
    void setLevelUpGuide();
    void hideLevelUpGuide();
    PriceButton* getLevelupButton() const { return levelupButton; }
    ZubNode::ZubSpriteButton* getLevelUpChangeButton() const { return levelUpChangeButton; }

    // The other tabs, filled by their own screens (unit_popup_tabs.cpp).
    void initSkillTab();
    void initEvolutionTab();
    void initReinforceTab();
    void initCostumeStatTab();
    void initEquipmentTab();
    void initCostumeTab();
    void initZazidudiTab();
    void redrawEvolutionTab();
    void redrawReinforceTab();
    void redrawCostumeStatTab();
    void redrawSkillTab();
    void onClick_Skill(ZubNode::ZubButtonItem* sender);
    void redrawCostumeTab();
    void redrawEquipmentTab();
    void drawZazidudiTop();
    void updateZazidudiInfo();

    // Seal tab (unit_popup_seal*.cpp): one widget per seal slot of a creature, the bread controls
    // and the upgrade request.
    static constexpr int kSealSlots = 3;
    class ZazidudiWidget : public platform::Node {
    public:
        using UpgradeCallback = std::function<void(int slot)>;
        // Autoreleased; null when the node cannot be initialised.
        static ZazidudiWidget* create(UpgradeCallback callback);
        void setData(int zuvuvor, int slot, int bread, bool useBread);
        void drawBreadProp(int bread, bool useBread);
        void onClick_ZazidudiUpgrade(ZubNode::ZubButtonItem* sender);
        const char* getTypeName() const override { return "ZazidudiWidget"; }

        int slotIndex = 0;
        int zuvuvorIdx = 0;
        UpgradeCallback upgradeCallback;
        platform::Scale9Sprite* background = nullptr;
        platform::Sprite* gradeFrame = nullptr;
        platform::Sprite* sealIcon = nullptr;
        ZubNode::ZubLabel* sealNameLabel = nullptr;
        ZubNode::ZubLabel* maxLevelLabel = nullptr;
        ZubNode::ZubLabel* passiveLabel = nullptr;
        ZubNode::ZubLabel* probLabel = nullptr;
        PriceButton* sealUpgradeButton = nullptr;
        ZubNode::ZubLabel* sealLevelLabel = nullptr;
        ZubNode::ZubLabel* sealLockLabel = nullptr;

    protected:
        ZazidudiWidget() = default;
        bool initWidget(UpgradeCallback callback);
    };
    void redrawZazidudiTab();
    void drawZazidudiContent();
    void increaseBread();
    void decreaseBread();
    void onClick_ZazidudiUpgrade(int slot);
    void onUpdateZazidudiUpgradeFailPackage(const char* reply, int zuvuvor, int slot);
    bool getUseBread() const { return useBread; }
    int getBreadCount() const { return breadCount; }
    int getSealCount() const { return sealCount; }
    bool useBread = false;
    int breadCount = 0;
    platform::Node* sealContent = nullptr;
    platform::RefVector<ZazidudiWidget> sealWidgets;
    platform::RefVector<platform::SkeletonAnimation> sealEffects;
    TextButton* useBreadButton = nullptr;
    ZubNode::ZubSpriteButton* breadPlusButton = nullptr;
    ZubNode::ZubSpriteButton* breadMinusButton = nullptr;
    ZubNode::ZubLabel* breadCountLabel = nullptr;
    ZubNode::ZubLabel* heldBreadLabel = nullptr;
    ZubNode::ZubLabel* sealTitleLabel = nullptr;
    ZubNode::ZubLabel* noSealLabel = nullptr;

    // Equipment tab (unit_popup_equipment*.cpp): the unworn pieces the hero's class may wear, by
    // category, and the two buttons that fill or empty the six slots and save them.
    static constexpr int kEquipCategories = 7;
    void onClick_EquipmentCategory(ZubNode::ZubButtonItem* sender);
    void onClick_EquipmentCategoryEntry(ZubNode::ZubButtonItem* sender);
    void onClick_EquipmentCategoryClose(ZubNode::ZubButtonItem* sender);
    void onClick_EquipmentCell(CellItem* cell);
    void onClick_EquipmentAuto(ZubNode::ZubButtonItem* sender);
    void onClick_EquipmentAutoRelease(ZubNode::ZubButtonItem* sender);
    // A worn cell of the top panel and the artifact button (unit_popup_equipment_top.cpp).
    void onClick_UnitEquip(CellItem* cell);
    void onClick_UnitArtifact(ZubNode::ZubButtonItem* sender);
    void checkArtifactTutorial();
    // The category test of the list: false for no piece.
    bool isEquipSort(const InfoEquip* equip) const;
    int getEquipCategory() const { return equipCategory; }
    platform::ScrollView* equipScrollView = nullptr;
    platform::RefVector<CellItem> equipCells;
    ZubNode::ZubSpriteButton* categoryButton = nullptr;
    ZubNode::ZubLabel* categoryLabel = nullptr;
    platform::Sprite* categoryIcon = nullptr;
    platform::Scale9Sprite* categoryList = nullptr;
    platform::Sprite* categoryMarker = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kEquipCategories> categoryEntries{};
    std::array<ZubNode::ZubLabel*, kEquipCategories> categoryEntryLabels{};
    std::array<platform::Sprite*, kEquipCategories> categoryEntryIcons{};
    ZubNode::ZubSpriteButton* categoryCloser = nullptr;
    TextButton* equipAutoButton = nullptr;
    TextButton* equipReleaseButton = nullptr;

    // Costume tab (unit_popup_costume*.cpp): one card per look of the hero in a horizontal strip,
    // the default look first, then the costumes by highest level and index. Cards are appended
    // when a hero has more looks and only hidden when it has fewer.
    void addCell();
    // The top panel's costume button, kept hidden: opens the list of the hero's looks.
    void onClick_Costume(ZubNode::ZubButtonItem* sender);
    platform::RefVector<UnitPopupCostumeCell> costumeCells;
    platform::ScrollView* costumeScrollView = nullptr;

    // Costume stat sub-tab (unit_popup_costume_stat.cpp): the bonuses of the costumes the player
    // owns or tries on, summed by kind in two columns, over a still figure of every costume.
    static constexpr const char* kGrowSubPaperName = "paper";
    void onClick_CostumeStatGoBtn(ZubNode::ZubButtonItem* sender);
    ZubNode::ZubLabel* costumeStatTitleLabel = nullptr;
    ZubNode::ZubLabel* costumeStatEmptyLabel = nullptr;
    platform::RefVector<ZubNode::ZubLabel> costumeStatNameLabels;
    platform::RefVector<ZubNode::ZubLabel> costumeStatValueLabels;
    ZubNode::ZubLabel* costumeStatNoteLabel = nullptr;
    ZubNode::ZubLabel* costumeStatCaptionLabel = nullptr;
    platform::RefVector<platform::Node> costumeFigureHolders;
    TextButton* costumeStatGoButton = nullptr;

    // What the tabs and the tests read.
    InfoUnit* getCurrentHero() const { return currentHero; }
    int getCurrentTab() const { return currentTab; }
    // The controls the tutorial's steps press, by role.
    ZubNode::ZubButtonItem* getTabButton(TAB tab) const { return tabButtons[static_cast<std::size_t>(tab)]; }
    ZubNode::ZubButtonItem* getGrowTabButton(GROW_TAB tab) const {
        return growSubTabButtons[static_cast<std::size_t>(tab)];
    }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    TextButton* getEquipmentAutoButton() const { return equipAutoButton; }
    // The top panel's cell of equipment slot 1 .. 6, or null.
    CellItem* getEquipmentSlot(int slot) const;
    int getGrowSubTab() const { return growSubTab; }
    bool getIsSupporterView() const { return isSupporterView; }
    int getLevelUpCount() const { return levelUpCount; }
    const platform::RefVector<InfoUnit>& getBrowseList() const { return browseList; }

    const char* getTypeName() const override { return "UnitPopup"; }

    // Frame nodes.
    platform::Scale9Sprite* popupBg = nullptr;
    ZubNode::ZubLabel* windowTitleLabel = nullptr;
    ZubNode::ZubLabel* captionLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    std::array<ZubNode::ZubButtonItem*, kTabs> tabButtons{};
    std::array<platform::Node*, kTabs> tabPages{};
    std::array<ZubNode::ZubButtonItem*, kGrowSubTabs> growSubTabButtons{};
    std::array<platform::Node*, kGrowSubTabs> growSubPages{};
    platform::Scale9Sprite* growPaper = nullptr;
    platform::Scale9Sprite* tabLine = nullptr;
    platform::Node* heroStage = nullptr;

    // Top panel nodes.
    platform::Sprite* heroBackground = nullptr;
    platform::SkeletonAnimation* heroSkeleton = nullptr;
    platform::SkeletonAnimation* auraSkeleton = nullptr;
    platform::SkeletonAnimation* levelUpEffect = nullptr;
    platform::Node* equipLayer = nullptr;
    ZubNode::ZubSpriteButton* artifactButton = nullptr;
    platform::Sprite* artifactIcon = nullptr;
    ZubNode::ZubLabel* artifactLabel = nullptr;
    platform::Sprite* artifactAlarm = nullptr;
    std::array<CellItem*, kWornSlots> wornEquipCells{};
    platform::Scale9Sprite* namePlate = nullptr;
    platform::Sprite* heroClassIcon = nullptr;
    platform::Sprite* tribeIcon = nullptr;
    platform::Sprite* inLineupMark = nullptr;
    ZubNode::ZubLabel* heroLevelLabel = nullptr;
    ZubNode::ZubLabel* heroReinforceLabel = nullptr;
    GradeStar* heroGradeStar = nullptr;
    ZubNode::ZubSpriteButton* gradeFlagButton = nullptr;
    ZubNode::ZubLabel* gradePointLabel = nullptr;
    ZubNode::ZubButtonItem* detailButton = nullptr;
    ZubNode::ZubButtonItem* illustButton = nullptr;
    ZubNode::ZubButtonItem* costumeButton = nullptr;
    ZubNode::ZubSpriteButton* leftArrowButton = nullptr;
    ZubNode::ZubSpriteButton* rightArrowButton = nullptr;
    TextButton* legendButton = nullptr;
    platform::Node* heroBattleScoreNode = nullptr;
    platform::Sprite* heroBattleScoreIcon = nullptr;
    ZubNode::ZubLabel* heroBattleScoreLabel = nullptr;
    platform::SkeletonAnimation* battlePowerEffect = nullptr;
    platform::SkeletonAnimation* battleUpEffect = nullptr;
    ZubNode::ZubSpriteButton* battleScoreTouch = nullptr;

    // Level tab nodes.
    std::array<ZubNode::ZubLabel*, 4> levelStatValueLabels{};
    std::array<ZubNode::ZubLabel*, 4> levelStatGainLabels{};
    CellItem* levelItemCell = nullptr;
    platform::Sprite* levelGaugeBackground = nullptr;
    ZubNode::ZubSprite* levelGauge = nullptr;
    ZubNode::ZubLabel* levelGaugeTitleLabel = nullptr;
    ZubNode::ZubLabel* levelItemCountLabel = nullptr;
    PriceButton* levelupButton = nullptr;
    platform::Sprite* levelupAlarm = nullptr;
    ZubNode::ZubSpriteButton* levelUpChangeButton = nullptr;
    GradeStar* levelUpStar = nullptr;
    platform::Node* levelTitleNode = nullptr;
    ZubNode::ZubLabel* levelTitleLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* levelCapLabel = nullptr;
    platform::SkeletonAnimation* levelUpGuideHand = nullptr;

    // Evolution tab (unit_popup_evolution*.cpp).
    void onClick_Evolution(ZubNode::ZubButtonItem* sender);
    // A tap on the material slot: a creature picks its materials in the hero picker.
    void onClick_EvolutionMaterial();
    void recvEvolveHero(const char* reply);
    void recvZuvuvorGrade(const char* reply);
    PriceButton* getEvolutionButton() const { return evolutionButton; }
    // The creatures chosen as material; each cell's tag is the pieces taken from it.
    const platform::RefVector<CellUnit>& getZuvuvorMaterialCells() const { return zuvuvorMaterialCells; }
    std::array<ZubNode::ZubLabel*, 4> evoStatValueLabels{};
    std::array<ZubNode::ZubLabel*, 4> evoStatGainLabels{};
    CellItem* evoMaterialCell = nullptr;
    platform::Sprite* evoMaterialPlus = nullptr;
    platform::Sprite* evoGaugeBackground = nullptr;
    ZubNode::ZubSprite* evoGauge = nullptr;
    ZubNode::ZubLabel* evoGaugeTitleLabel = nullptr;
    ZubNode::ZubLabel* evoPieceCountLabel = nullptr;
    PriceButton* evolutionButton = nullptr;
    platform::Sprite* evolutionAlarm = nullptr;
    ZubNode::ZubLabel* evoSupporterHintLabel = nullptr;
    platform::Node* evoTitleNode = nullptr;
    ZubNode::ZubLabel* evoTitleLabel = nullptr;
    GradeStar* evoStar = nullptr;
    ZubNode::ZubLabel* evoLevelCapTitleLabel = nullptr;
    ZubNode::ZubLabel* evoLevelCapLabel = nullptr;
    ZubNode::ZubLabel* evoLevelCapGainLabel = nullptr;
    ZubNode::ZubLabel* evoReinforceCapTitleLabel = nullptr;
    ZubNode::ZubLabel* evoReinforceCapLabel = nullptr;
    ZubNode::ZubLabel* evoReinforceCapGainLabel = nullptr;

    // Reinforce tab (unit_popup_reinforce.cpp).
    void onClick_Reinforce(ZubNode::ZubButtonItem* sender);
    void recvReinforceHero(const char* reply);
    PriceButton* getReinforceButton() const { return reinforceButton; }
    std::array<ZubNode::ZubLabel*, 4> reinforceStatValueLabels{};
    std::array<ZubNode::ZubLabel*, 4> reinforceStatGainLabels{};
    std::array<CellItem*, 3> reinforceMaterialCells{};
    PriceButton* reinforceButton = nullptr;
    platform::Sprite* reinforceAlarm = nullptr;
    GradeStar* reinforceStar = nullptr;
    platform::Node* reinforceTitleNode = nullptr;
    ZubNode::ZubLabel* reinforceTitleLabel = nullptr;
    ZubNode::ZubLabel* reinforceLevelLabel = nullptr;
    ZubNode::ZubLabel* reinforceCapLabel = nullptr;
    // Skill tab (unit_popup_skill*.cpp): the five skill icons and the panel of the picked one.
    static constexpr int kSkillSlots = 5;
    static constexpr int kSkillRows = 3;
    struct SkillRowNodes {
        platform::Node* row = nullptr;
        ZubNode::ZubLabel* name = nullptr;
        ZubNode::ZubLabel* value = nullptr;
        platform::Sprite* arrow = nullptr;
        ZubNode::ZubLabel* next = nullptr;
    };
    void drawSkillTab();
    void drawSkillInfo(int slot, InfoSkill* skill);
    // The slot of the picked icon: the first disabled one, 1 when none is.
    int getSelectSkill() const;
    std::array<ZubNode::ZubButtonItem*, kSkillSlots> skillButtons{};
    ZubNode::ZubLabel* skillLevelLabel = nullptr;
    ZubNode::ZubLabel* skillNameLabel = nullptr;
    platform::Sprite* skillTypeIcon = nullptr;
    ZubNode::ZubLabel* skillCoolLabel = nullptr;
    ZubNode::ZubLabel* skillStateLabel = nullptr;
    GradeStar* skillConditionStar = nullptr;
    platform::ScrollView* skillDescView = nullptr;
    ZubNode::ZubLabel* skillDescLabel = nullptr;
    std::array<SkillRowNodes, kSkillRows> skillRows{};
    ZubNode::ZubSpriteButton* skillInfoButton = nullptr;
    // Re-rolls the picked passive of a creature for items (unit_popup_skill_actions.cpp).
    GameButton* passiveChangeButton = nullptr;
    void onClick_PassiveChange(ZubNode::ZubButtonItem* sender);
    void drawSupporterSkillTab();
    platform::Sprite* supporterMark = nullptr;
    platform::Sprite* supporterEMark = nullptr;
    platform::Sprite* supporterSkillIcon = nullptr;
    platform::SkeletonAnimation* supporterEffect = nullptr;
    // The supporter page's numbers are read for this actor, made anew on every panel draw there.
    platform::RefPtr<Character> supporterActor;

protected:
    UnitPopup() = default;
    ~UnitPopup() override;

private:
    // Frame helpers (unit_popup.cpp).
    void layoutTabsForKind();
    // Shows the mini form on the hero set by the caller.
    void showMiniForm();
    // Top panel (unit_popup_top*.cpp).
    void initTopPanel();
    void rebuildFigure();
    void redrawArtifactButton();
    bool isArtifactUpgradeAffordable() const;
    void redrawInLineupMark();
    void redrawBattleScore(bool rebuild);
    void floatBattleScoreDifference(long long difference);
    void openIllustration();
    // Level tab.
    void layoutLevelTitle();
    void showLevelStats(int targetLevel);
    void levelUpSucceeded(bool hero);
    void battleStatsRefresh();
    // Evolution tab.
    void layoutEvolutionTitle();
    void showEvolutionCount(int held, int need);
    int zuvuvorMaterialTotal() const;
    void evolvedHero(int heroIdx);
    void evolvedZuvuvor(int evolution);
    // Reinforce tab.
    void layoutReinforceTitle();
    // Seal tab: the offers after a raised or a failed seal.
    void offerAfterSuccess(int zuvuvor, int slot, int seal);
    void offerAfterFailure(int zuvuvor, int slot);
    // Skill tab (unit_popup_skill_actions.cpp): saves the support skill just chosen.
    void saveSupportSkill(int slot);
    void sendPassiveChange();
    // Seal tab: the creature-pass mission of sealed slots after a raised seal.
    void reportSealPassMission();
    // Equipment tab: saves the hero's slots as they are now.
    void saveEquipment();
    // Steps the browse list of the mini form.
    InfoUnit* stepMiniList(int direction);
    void stepTo(InfoUnit* candidate);
    void replaceBrowseList(const std::vector<InfoUnit*>& list);
    void clearBrowseList();

    InfoUnit* currentHero = nullptr;
    platform::RefVector<InfoUnit> browseList;
    int miniIndex = 0;
    int currentTab = TAB_GROW;
    int growSubTab = GROW_LEVEL;
    bool isSupporterView = false;
    std::uint8_t currentTeamType = 0;
    bool miniPopup = false;
    bool isForCvC = false;
    bool testFieldTarget = false;
    ArrowCallback arrowBtnCallback;
    EvolutionCallback evolutionCallback;
    platform::RefVector<CellUnit> zuvuvorMaterialCells;
    int sealCount = 0;
    int levelUpCount = 1;
    bool isLevelUpGuide = false;
    int equipCategory = 0;
};
