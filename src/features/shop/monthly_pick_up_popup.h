#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/cells/gauge_num_node.h"

class InfoSelectPensionBonus;
class InfoShop;
class TextButton;

// Where a monthly card's daily picks stand: the day of the week (1 to 7) and the week number.
struct MonthlyPickDay {
    int day = 7;
    int week = 0;
    // From the server's pick day counter; a pick made today still counts as today's day.
    static MonthlyPickDay of(int counter, bool pickedToday);
};

// A bought monthly card's daily pick: the week's seven days as a gauge with their bonuses, the
// list to pick from and the take button, which after a pick counts down to the next one. The two
// cards differ only in what is listed and how a choice is marked; this holds everything else.
class MonthlyPickUpPopup : public PopupBase {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";

    void initUI() override;
    void showPopup() override;
    // Stops the countdown first.
    void hidePopup() override;

    void drawUI();
    void drawDays();
    void timer();
    void onClick_TakeBtn(ZubNode::ZubButtonItem* sender);
    // The pick reply; null when the request was given up or refused.
    void getCard(const char* reply);
    void recvPensionData(const char* reply);

    int getSavedIdx() const { return savedIdx; }
    int getChosenIdx() const { return chosenIdx; }
    int getRemainSeconds() const { return remainSeconds; }
    int getTodayDay() const { return todayDay; }
    const platform::RefVector<GaugeNumNode>& getDayMarks() const { return dayMarks; }
    platform::Scale9Sprite* getDayGauge() const { return dayGauge; }
    platform::Scale9Sprite* getDayGaugeFill() const { return dayGaugeFill; }
    TextButton* getTakeButton() const { return takeButton; }
    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }

protected:
    struct Kind {
        int product;
        const char* nodeName;
        const char* titleKey;
        const char* listTitleKey;
        const char* deviceKey;
        const char* noChoiceKey;
    };
    explicit MonthlyPickUpPopup(const Kind& kind) : kind(kind) {}
    ~MonthlyPickUpPopup() override;

    // The popup's own part under the list title's line: the choice label, the cells, the buttons.
    virtual void initList(float lineBottom) = 0;
    virtual void drawList() = 0;
    // The ribbon text of a day's bonus; empty hides the ribbon.
    virtual std::string bonusText(const InfoSelectPensionBonus& bonus) const = 0;
    // Checked after a choice is made and before the pick is sent; false sends nothing.
    virtual bool canTake() const { return true; }
    // Today's bonus record of the card's week; null when the week has none for today.
    InfoSelectPensionBonus* todayBonus() const;
    InfoShop* card() const;
    void playButtonSound() const;
    void setTakeText(const std::string& suffix);

    const Kind kind;
    platform::Scale9Sprite* popupBackground = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Node* headerNode = nullptr;
    platform::Scale9Sprite* dayGauge = nullptr;
    platform::Scale9Sprite* dayGaugeFill = nullptr;
    platform::RefVector<GaugeNumNode> dayMarks;
    ZubNode::ZubLabel* guideLabel = nullptr;
    platform::Scale9Sprite* bottomPlate = nullptr;
    TextButton* takeButton = nullptr;
    platform::Node* listNode = nullptr;
    ZubNode::ZubLabel* listTitleLabel = nullptr;
    platform::Scale9Sprite* listLine = nullptr;
    platform::ScrollView* listView = nullptr;
    int savedIdx = 0;
    int chosenIdx = 0;
    int remainSeconds = 0;
    int todayDay = 0;
    int todayWeek = 0;
};

// The hero card (product 4004): one hero of the player's is the day's pick.
class MonthlyCardsPickUpPopup : public MonthlyPickUpPopup {
public:
    static constexpr int kProduct = 4004;
    static MonthlyCardsPickUpPopup* create();

    void drawUnits();
    void onClick_UnitCell(CellUnit* cell);
    const platform::RefVector<CellUnit>& getUnitCells() const { return unitCells; }
    platform::Sprite* getSelectFrame() const { return selectFrame; }
    ZubNode::ZubLabel* getChoiceLabel() const { return choiceLabel; }

    const char* getTypeName() const override { return "MonthlyCardsPickUpPopup"; }

protected:
    MonthlyCardsPickUpPopup();
    void initList(float lineBottom) override;
    void drawList() override { drawUnits(); }
    std::string bonusText(const InfoSelectPensionBonus& bonus) const override;

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

    ZubNode::ZubLabel* choiceLabel = nullptr;
    platform::RefVector<CellUnit> unitCells;
    platform::Sprite* selectFrame = nullptr;
};

// The equipment card (product 4005): one entry of the equipment selection list is the day's pick.
// Its info mode shows an entry's details in place of choosing it.
class MonthlyEquipmentPickUpPopup : public MonthlyPickUpPopup {
public:
    static constexpr int kProduct = 4005;
    static constexpr int kChoiceGroup = 33001;
    static MonthlyEquipmentPickUpPopup* create();

    void drawItems();
    void onClick_InfoBtn(ZubNode::ZubButtonItem* sender);
    void onClick_Cell(CellItem* cell);
    bool getInfoMode() const { return infoMode; }
    const platform::RefVector<CellItem>& getItemCells() const { return itemCells; }
    TextButton* getInfoButton() const { return infoButton; }

    const char* getTypeName() const override { return "MonthlyEquipmentPickUpPopup"; }

protected:
    MonthlyEquipmentPickUpPopup();
    void initList(float lineBottom) override;
    void drawList() override { drawItems(); }
    std::string bonusText(const InfoSelectPensionBonus& bonus) const override;
    // The bag must hold today's pieces: one, or the bonus's extra pieces.
    bool canTake() const override;

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

    platform::RefVector<CellItem> itemCells;
    TextButton* infoButton = nullptr;
    bool infoMode = false;
};
