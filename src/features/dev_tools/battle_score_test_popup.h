#pragma once
#include "platform/ui/edit_box_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The developer's battle-score calculator: the score of a hero record at a typed level,
// evolution and reinforce, or the name and core of a typed equipment record. No control of the
// game opens it.
class BattleScoreTestPopup : public PopupBase, public platform::EditBoxDelegate {
public:
    static constexpr const char* kName = "BattleScoreTestPopup";

    static BattleScoreTestPopup* create();

    void initUI() override;
    void showPopup() override { PopupBase::showPopup(); }
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override { PopupBase::removePopup(); }
    void editBoxReturn(platform::EditBox*) override {}
    // The "Calculator" button: a non-empty item box wins over the hero boxes.
    void onClick_Calculator();

    platform::EditBox* characterBox = nullptr;
    platform::EditBox* levelBox = nullptr;
    platform::EditBox* reinforceBox = nullptr;
    platform::EditBox* evolutionBox = nullptr;
    platform::EditBox* itemBox = nullptr;
    TextButton* calculatorButton = nullptr;

    const char* getTypeName() const override { return kName; }

protected:
    BattleScoreTestPopup() = default;

private:
    void showEquip(int index);
    void showBattleScore(int heroId);
};
