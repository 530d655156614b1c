#pragma once
#include <functional>
#include <string>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellNeedMaterial;

// The frame of the missing-material popups: a title, a text, a column of source cells and a close
// button. Each popup builds its cells once, on its first showing, and lists some of them per
// showing; the HUD keeps one instance of each popup for the whole run.
class LackOfPopupBase : public PopupBase {
public:
    using LeaveCallback = std::function<void()>;

    void initUI() override;
    void hidePopup() override;
    using PopupBase::showPopup;
    // The second-level popups list their open sources; the others are shown through their own
    // showPopup with more arguments.
    virtual void showPopup(const LeaveCallback& leave) { (void)leave; }

    // The pool cell of exactly the probe's class, appended to the shown cells; null when the pool
    // holds none.
    CellNeedMaterial* findCell(platform::Node* probe);
    // Places the shown cells in a column and fits the background to them.
    void resizePopup();

    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getDescriptionLabel() const { return descriptionLabel; }
    platform::Node* getCellContainer() const { return cellContainer; }
    platform::Scale9Sprite* getUpperDivider() const { return upperDivider; }
    platform::Scale9Sprite* getLowerDivider() const { return lowerDivider; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    const platform::RefVector<CellNeedMaterial>& getShownCells() const { return shownCells; }
    const platform::RefVector<CellNeedMaterial>& getCellPool() const { return cellPool; }

protected:
    LackOfPopupBase() = default;

    // The fixed texts and the pool of a subclass, built once by its initUI.
    void setTexts(const char* titleKey, const char* descriptionKey);
    void addPoolCell(CellNeedMaterial* cell);
    // Lists the pool cell of `Cell` with the leave callback; null when the pool has none.
    template <class Cell>
    Cell* listCell(const LeaveCallback& leave);
    // The showing's first step: shown above the others, with the given title when not null.
    void beginShowing(const std::string* title);

    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* upperDivider = nullptr;
    platform::Scale9Sprite* lowerDivider = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* descriptionLabel = nullptr;
    platform::Node* cellContainer = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::RefVector<CellNeedMaterial> cellPool;
    platform::RefVector<CellNeedMaterial> shownCells;
};
