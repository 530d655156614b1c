#pragma once
#include <array>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The three unique bonuses of one hero's artifact, each with its value, those the artifact has
// reached marked. Made for each opening and removed when closed.
class ArtifactUniqueInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "ArtifactUniqueInfoPopup";
    static constexpr int kBonuses = 3;

    // Null when the popup cannot be initialised.
    static ArtifactUniqueInfoPopup* create();
    ~ArtifactUniqueInfoPopup() override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    using PopupBase::showPopup;
    void showPopup(int heroIdx, int artifactLevel);
    void drawInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    platform::LayerColor* getRowBackground(int row) const { return rowBackgrounds.at(static_cast<std::size_t>(row)); }
    ZubNode::ZubLabel* getValueLabel(int row) const { return valueLabels.at(static_cast<std::size_t>(row)); }

    const char* getTypeName() const override { return "ArtifactUniqueInfoPopup"; }

protected:
    ArtifactUniqueInfoPopup() = default;

private:
    int heroIdx = 0;
    int artifactLevel = 0;
    std::array<platform::LayerColor*, kBonuses> rowBackgrounds{};
    std::array<ZubNode::ZubLabel*, kBonuses> valueLabels{};
};
