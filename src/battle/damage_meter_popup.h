#pragma once
#include <array>
#include <string>
#include <vector>

#include "scene/popup_base.h"

namespace platform {
class Label;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode
class Character;
class DamageMeterItem;

// The statistics window of a fight: four tabs (damage and healing, sent and received) over one
// row per character, the player's side on the left, the other side on the right. The callers'
// lists are sorted in place by the tab shown.
class DamageMeterPopup : public PopupBase {
public:
    static constexpr int kRows = 30;
    static constexpr int kTabs = 4;
    static constexpr float kWidth = 704.0f;
    static constexpr float kHeight = 1050.0f;
    static constexpr float kRowHeight = 142.0f;

    static DamageMeterPopup* create();
    ~DamageMeterPopup() override;

    void initUI() override;
    using PopupBase::showPopup;
    // A battle of the main scene: the field type sets the centre text and the row widths.
    void showPopup(std::vector<Character*>& left, std::vector<Character*>& right, int fieldType);
    // An arena fight: both grades and names shown.
    void showPopup(std::vector<Character*>& left, std::vector<Character*>& right, int leftGrade, int rightGrade,
                   const std::string& leftName, const std::string& rightName);
    void onClick_tab(platform::Ref* tab);
    void hidePopup() override;
    void removePopup() override;

    // The bar scale of a tab: the left leader's tally, or the right one's when greater (not in
    // the raids), truncated; 0 for an empty left side.
    static int scaleOf(const std::vector<Character*>& left, const std::vector<Character*>& right, int meter,
                       int fieldType);
    // One side only: the world field and the single-team dungeons.
    static bool isWide(int fieldType);
    float getContentHeight() const { return contentHeight; }

    const char* getTypeName() const override { return "DamageMeterPopup"; }

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* centerLabel = nullptr;
    std::array<ZubNode::ZubButtonItem*, kTabs> tabButtons{};
    platform::Sprite* leftGradeIcon = nullptr;
    ZubNode::ZubLabel* leftNameLabel = nullptr;
    std::vector<DamageMeterItem*> leftItems;
    platform::Sprite* rightGradeIcon = nullptr;
    ZubNode::ZubLabel* rightNameLabel = nullptr;
    std::vector<DamageMeterItem*> rightItems;
    std::vector<Character*>* leftTeam = nullptr;
    std::vector<Character*>* rightTeam = nullptr;
    int fieldType = 0;
    platform::ScrollView* scrollView = nullptr;

protected:
    DamageMeterPopup() = default;

private:
    void showFrame(const char* titleKey);
    void setCenterText(const std::string& text, float size, bool shadow);
    void setGradeIcon(platform::Sprite* icon, int grade);

    float contentHeight = 0.0f;
};
