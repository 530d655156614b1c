#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoDeckPassive;
class InfoUnit;

// One deck passive in the list: its name, condition and description, and while the team earns
// it, the bonus values at the level reached and the complete mark.
class PassiveInfoCell : public platform::Scale9Sprite {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 330.0f;

    // For the team of a slot type, or for an explicit hero list (copied); null when the frame
    // cannot be made.
    static PassiveInfoCell* create(int slotType, InfoDeckPassive* passive);
    static PassiveInfoCell* create(const std::vector<InfoUnit*>& heroes, InfoDeckPassive* passive);

    // The level the team reaches, -1 while it falls short.
    int activeLevel() const;
    // "common_1705", then each bonus at the level, separated by " / " and closed by
    // "common_1322"; empty while inactive.
    std::string valuesText() const;

    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getConditionLabel() const { return conditionLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubLabel* getValuesLabel() const { return valuesLabel; }
    platform::Node* getCompleteMark() const { return completeMark; }

    const char* getTypeName() const override { return "PassiveInfoCell"; }

protected:
    PassiveInfoCell() = default;

private:
    static PassiveInfoCell* make(PassiveInfoCell* cell);
    void initUI();

    std::uint8_t slotType = 0;
    InfoDeckPassive* passive = nullptr;
    bool byHeroList = false;
    std::vector<InfoUnit*> heroes;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* conditionLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* valuesLabel = nullptr;
    platform::Node* completeMark = nullptr;
};

// Every deck passive of the game for one team, the ones it earns first, each with its condition
// and, when earned, its values. Made per opening and removed when hidden.
class UnitDeckPassivePopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "UnitDeckPassivePopup";
    static constexpr int kPortraitTrigger = 1027;

    static UnitDeckPassivePopup* create(int slotType);
    static UnitDeckPassivePopup* create(const std::vector<InfoUnit*>& heroes);

    void initUI() override;
    // The text of the title.
    void setTitle(const std::string& text);
    // Only the cells near the visible part of the list are shown.
    void scrollViewDidScroll(platform::ScrollView* view) override;
    virtual void scrollViewDidZoom(platform::ScrollView*) {}

    platform::Scale9Sprite* getBackground() const { return background; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    const std::vector<PassiveInfoCell*>& getCells() const { return cells; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    int getActiveCount() const { return activeCount; }

    const char* getTypeName() const override { return kName; }

protected:
    UnitDeckPassivePopup() = default;
    ~UnitDeckPassivePopup() override;

private:
    void buildCells();
    void placeCells();

    std::uint8_t slotType = 0;
    bool byHeroList = false;
    std::vector<InfoUnit*> heroes;
    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    // One reference each.
    std::vector<PassiveInfoCell*> cells;
    int activeCount = 0;
};
