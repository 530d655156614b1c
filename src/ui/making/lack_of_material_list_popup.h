#pragma once
#include <functional>
#include <string>

#include "scene/popup_base.h"

class InfoEquip;
class InfoMaking;

// The HUD's list of what a recipe still lacks and where to get it. Its source rows are not built
// yet: it keeps what it was asked to show and shows an empty window.
class LackOfMaterialListPopup : public PopupBase {
public:
    struct Shown {
        std::string title;
        bool core = false;
        bool parts = false;
        bool gold = false;
        InfoMaking* recipe = nullptr;
        InfoEquip* product = nullptr;
        bool hasAction = false;
    };

    static LackOfMaterialListPopup* create();

    void initUI() override {}
    void showPopup(const std::string& title, bool coreMissing, bool partsMissing, bool goldMissing,
                   InfoMaking* recipe, InfoEquip* product, std::function<void()> action);
    using PopupBase::showPopup;
    const Shown& getShown() const { return shown; }

    const char* getTypeName() const override { return "LackOfMaterialListPopup"; }

protected:
    LackOfMaterialListPopup() = default;

private:
    Shown shown;
    std::function<void()> action;
};
