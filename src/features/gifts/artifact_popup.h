#pragma once
#include <array>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellUnit;
class InfoCharacterArtifact;
class PriceButton;

// The artifact upgrade of one hero: the level's stats beside the next level's, the unique bonus
// the next level brings, what it costs, and the upgrade with its effect and result panel. Built
// once by the HUD and only hidden between openings.
class ArtifactPopup : public PopupBase {
public:
    static constexpr const char* kName = "ArtifactPopup";
    // Rows of the stat panels: the level, stats 1 to 4 and the unique bonus.
    static constexpr int kRows = 6;

    static ArtifactPopup* create();
    ~ArtifactPopup() override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // View-only comes from the hero window's mini mode: nothing can be upgraded.
    using PopupBase::showPopup;
    virtual void showPopup(int heroIdx, int artifactLevel, bool viewOnly);
    int getHeroIdx() const { return heroIdx; }
    int getArtifactLevel() const { return artifactLevel; }
    bool getMini() const { return isViewOnly; }
    const std::vector<CellUnit*>& getSelectedCards() const { return selectedCards; }

    void drawInfo();
    void drawMaterialInfo();
    void checkMaterial();
    void showCardSelect();
    void sendUpgrade();
    void showEffect();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void drawResultInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    // One row of a stat panel; the increase exists on the result panel only.
    struct Row {
        ZubNode::ZubLabel* title = nullptr;
        ZubNode::ZubLabel* current = nullptr;
        platform::Sprite* arrow = nullptr;
        ZubNode::ZubLabel* next = nullptr;
        ZubNode::ZubLabel* increase = nullptr;
    };
    // The frame, the icon and the level text of an artifact.
    struct ArtifactFace {
        ZubNode::ZubSpriteButton* button = nullptr;
        platform::Sprite* icon = nullptr;
        ZubNode::ZubLabel* level = nullptr;
    };

    const char* getTypeName() const override { return "ArtifactPopup"; }

protected:
    ArtifactPopup() = default;

private:
    // --- Layout (artifact_popup_layout.cpp) ---
    void buildHeader();
    void buildMaterials();
    void buildStatPanel();
    void buildResultPanel();
    ArtifactFace makeFace(platform::Node* parent, const platform::Vec2& at, float scale);
    Row makeRow(platform::Node* panel, int i, bool result);

    // --- Drawing (artifact_popup_draw.cpp) ---
    void drawFace(const ArtifactFace& face, const InfoCharacterArtifact& record, int level);
    void drawHint(const InfoCharacterArtifact* next);
    void drawUniqueRow(const InfoCharacterArtifact* next);
    void drawStatRows(const InfoCharacterArtifact* current, const InfoCharacterArtifact* next);
    void drawResultUniqueRow(const InfoCharacterArtifact* reached);
    void drawResultStatRows(const InfoCharacterArtifact* before, const InfoCharacterArtifact* reached);
    void pulsePlus();
    int maxLevel() const;
    bool atMax() const;

    // --- Upgrade (artifact_popup.cpp) ---
    void onCardsSelected(const std::vector<CellUnit*>& cells);
    void releaseSelection();
    // A successful upgrade of the hero shown, to the level reached.
    void onUpgradeReply(int reached);
    void onScaleUp();

    int heroIdx = 0;
    int artifactLevel = 0;
    bool isViewOnly = false;
    std::vector<CellUnit*> selectedCards;

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::SkeletonAnimation* lowerEffect = nullptr;
    platform::SkeletonAnimation* upperEffect = nullptr;
    ArtifactFace face;
    ZubNode::ZubLabel* nameLabel = nullptr;
    std::array<CellItem*, 2> itemSlots{};
    std::array<ZubNode::ZubLabel*, 2> itemNames{};
    ZubNode::ZubSpriteButton* pieceSlot = nullptr;
    platform::Sprite* pieceIcon = nullptr;
    ZubNode::ZubLabel* pieceLabel = nullptr;
    platform::Scale9Sprite* statPanel = nullptr;
    std::array<Row, kRows> rows{};
    ZubNode::ZubLabel* hintLabel = nullptr;
    PriceButton* upgradeButton = nullptr;

    platform::LayerColor* resultPanel = nullptr;
    ArtifactFace resultFace;
    ZubNode::ZubLabel* resultLevel = nullptr;
    ZubNode::ZubLabel* resultName = nullptr;
    platform::Scale9Sprite* resultStatPanel = nullptr;
    std::array<Row, kRows> resultRows{};
};
