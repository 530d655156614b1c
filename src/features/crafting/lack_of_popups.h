#pragma once
#include <string>

#include "features/crafting/lack_of_popup_base.h"

class InfoEquip;
class InfoMaking;

// What an equipment recipe is short of: a core, parts, gold. The core and gold cells lead on to
// the second-level popups.
class LackOfMaterialListPopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfMaterialListPopup";

    // The arguments of the last showing.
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
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(const std::string& title, bool coreMissing, bool partsMissing, bool goldMissing,
                   InfoMaking* recipe, InfoEquip* product, const LeaveCallback& leave);
    const Shown& getShown() const { return shown; }

    const char* getTypeName() const override { return "LackOfMaterialListPopup"; }

protected:
    LackOfMaterialListPopup() = default;

private:
    Shown shown;
};

// What an upgrade recipe is short of: a core, gold, equipment of a crafting type.
class LackOfMaterialsPopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfMaterialsPopup";

    static LackOfMaterialsPopup* create();
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(const std::string& title, bool coreMissing, bool goldMissing, bool typeMissing,
                   InfoMaking* recipe, InfoEquip* product, const LeaveCallback& leave);

    const char* getTypeName() const override { return "LackOfMaterialsPopup"; }

protected:
    LackOfMaterialsPopup() = default;
};

// Where core equipment is earned.
class LackOfCorePopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfCorePopup";

    static LackOfCorePopup* create();
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(const LeaveCallback& leave) override;

    const char* getTypeName() const override { return "LackOfCorePopup"; }

protected:
    LackOfCorePopup() = default;
};

// Where gold is earned; the relic flag goes to every listed cell.
class LackOfGoldPopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfGoldPopup";

    static LackOfGoldPopup* create();
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(bool relic, const LeaveCallback& leave);

    const char* getTypeName() const override { return "LackOfGoldPopup"; }

protected:
    LackOfGoldPopup() = default;
};

// Where relic equipment is earned.
class LackOfRelicPopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfRelicPopup";

    static LackOfRelicPopup* create();
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(const LeaveCallback& leave) override;

    const char* getTypeName() const override { return "LackOfRelicPopup"; }

protected:
    LackOfRelicPopup() = default;
};

// The tree-decoration event's exchange item: the to-do list.
class LackOfTreeDecorationEventPopup : public LackOfPopupBase {
public:
    static constexpr const char* kName = "LackOfTreeDecorationEventPopup";

    static LackOfTreeDecorationEventPopup* create();
    void initUI() override;
    using LackOfPopupBase::showPopup;
    void showPopup(const LeaveCallback& leave) override;

    const char* getTypeName() const override { return "LackOfTreeDecorationEventPopup"; }

protected:
    LackOfTreeDecorationEventPopup() = default;
};
