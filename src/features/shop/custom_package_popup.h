#pragma once
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CustomPackagePopupCell;
class InfoWeekPackage;

// The weekly custom packages of event 63, whose choice slots the player fills, and one advert
// package built from shop row 5012.
class CustomPackagePopup : public PopupBase {
public:
    static constexpr const char* kName = "CustomPackagePopup";
    static constexpr int kAdvertPackage = 5012;
    static constexpr int kAdvertTimer = 48;
    static constexpr int kEvent = 63;
    static constexpr float kCellWidth = 680.0f;

    static CustomPackagePopup* create();
    ~CustomPackagePopup() override;

    // Every choice slot of the package holds a pick, and it has at least one.
    static bool checkSelectItems(const InfoWeekPackage* package);
    // The stored pick of a slot counts when its type is neither 0 nor the choice placeholder.
    static bool isPick(int type);
    // Slots below this position are fixed by the table; the choice slots follow them.
    static int firstChoicePosition(const InfoWeekPackage& package);

    void initUI() override;
    void showPopup() override;
    void drawPackageList();
    void drawTime();
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    const platform::RefVector<CustomPackagePopupCell>& getCells() const { return cells; }
    // The list as drawn last, advert package included.
    const platform::RefVector<InfoWeekPackage>& getEntries() const { return entries; }

    const char* getTypeName() const override { return "CustomPackagePopup"; }

protected:
    CustomPackagePopup() = default;

private:
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* hintLabel = nullptr;
    platform::ScrollView* listView = nullptr;
    platform::RefVector<CustomPackagePopupCell> cells;
    // The advert package is made anew at each draw; the list holds it while cells borrow it.
    platform::RefVector<InfoWeekPackage> entries;
};

// The second set of the custom package screens: the same package group, picks, requests and
// looks, under their own names. No screen opens it yet.
using RotationPackagePopup = CustomPackagePopup;
