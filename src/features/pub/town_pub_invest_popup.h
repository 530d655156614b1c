#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/invest/invest_board.h"

class CellItem;
class InfoPubContribute;
class TextButton;
namespace pub_screens {
class ContributeReply;
}  // namespace pub_screens

// Investing resources in the pub for pub EXP: one cell per row of the contribution table, a
// slider of whole rate steps under the day's cap, and the investment sent on confirmation.
class TownPubInvestPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownPubInvestPopup";

    static TownPubInvestPopup* create();
    ~TownPubInvestPopup() override;
    void initUI() override;
    // Clears the selection and lays the cells out again with the holdings read anew.
    void drawInfo();
    void drawListPos(const platform::RefVector<CellItem>& list);
    void cbItem(CellItem* cell);
    void addSliderListener(platform::Slider* slider, int eventType);
    void onClick_Btn(ZubNode::ZubButtonItem* button);
    // The units of the selected resource the slider's EXP needs, rounded up.
    std::uint32_t getNeedItemCount() const;
    void drawSliderCount();
    void recvInvest(const char* reply);
    void scrollViewDidScroll(platform::ScrollView*) override {}
    void scrollViewDidZoom(platform::ScrollView*) override {}

    const platform::RefVector<CellItem>& getCells() const { return cells; }
    CellItem* getSelectedCell() const { return selectedCell; }
    platform::Slider* getSlider() const { return sliderRow.slider; }
    ZubNode::ZubLabel* getSliderLabel() const { return sliderRow.label; }
    ZubNode::ZubLabel* getSummaryValue(int row) const { return summaryValues[static_cast<std::size_t>(row)]; }
    platform::Sprite* getNeededWarning() const { return neededWarning; }
    platform::Sprite* getSliderIcon() const { return sliderRow.icon; }
    TextButton* getInvestButton() const { return investButton; }
    ZubNode::ZubSpriteButton* getPlusButton() const { return sliderRow.plusButton; }
    ZubNode::ZubSpriteButton* getMinButton() const { return sliderRow.minButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubInvestPopup() = default;

private:
    // The pub EXP still open today, truncated toward zero.
    static int remainingDaily();
    // What an accepted investment leaves in the player's state and counts, with or without the
    // popup still shown.
    void storeInvestment(const pub_screens::ContributeReply& contribution) const;

    CellItem* selectedCell = nullptr;
    InfoPubContribute* selectedRow = nullptr;
    platform::Node* listContainer = nullptr;
    ZubNode::ZubSpriteButton* headerTab = nullptr;
    platform::ScrollView* listView = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    platform::Sprite* neededWarning = nullptr;
    platform::Sprite* selectionMarker = nullptr;
    platform::Sprite* line = nullptr;
    std::array<ZubNode::ZubLabel*, 3> summaryValues{};
    invest_board::SliderRow sliderRow;
    TextButton* investButton = nullptr;
    platform::RefVector<CellItem> cells;
};
