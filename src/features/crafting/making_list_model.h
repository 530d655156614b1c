#pragma once
#include <array>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoItem;
class InfoMaking;
class PriceButton;

// One row of the item box list: the made item, its materials and the make button.
class MakingListModel : public platform::Node {
public:
    static constexpr int kMaterialCells = 5;

    // Null when the row cannot be built.
    static MakingListModel* create();

    void initUI();
    // Borrowed from the tables; the row redraws at once.
    void setDataItem(InfoMaking* making, InfoItem* item);
    // Drags inside the list must not count as taps on the row's buttons.
    void setScrollView(platform::ScrollView* view);
    void drawInfo();
    int getPriceType() const;
    int getPrice() const;

    void onClick_BoxInfo(ZubNode::ZubButtonItem* sender);
    void onClick_Buy(ZubNode::ZubButtonItem* sender);
    // The body of a verified make reply; null reads as a failure.
    void createUserItemCallback(const char* reply);
    void spineCompleteListener(platform::TrackEntry* entry);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    // The shop's item pack tab, when a short material is one the pack sells and its timer allows.
    void onClick_AdsButton();

    InfoMaking* getMaking() const { return making; }
    InfoItem* getItem() const { return item; }
    CellItem* getMaterialCell(int k) const { return materialCells.at(static_cast<std::size_t>(k)); }
    PriceButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubSpriteButton* getBoxButton() const { return boxButton; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    platform::SkeletonAnimation* getMakeEffect() const { return makeEffect; }
    platform::Sprite* getSummonRibbon() const { return summonRibbon; }
    platform::Sprite* getInfoMark() const { return infoMark; }
    // Whether the price button's own red dot shows.
    bool isAlarmShown() const;

    const char* getTypeName() const override { return "MakingListModel"; }

protected:
    MakingListModel() = default;

private:
    // A make with these numbers, its reply to this row.
    void sendMake(int count, int materialIdx);
    bool canPay() const;
    void drawMaterials();
    void drawDescription();
    bool makeable() const;

    InfoMaking* making = nullptr;
    InfoItem* item = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* boxButton = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    std::array<CellItem*, kMaterialCells> materialCells{};
    PriceButton* priceButton = nullptr;
    platform::Sprite* infoMark = nullptr;
    platform::SkeletonAnimation* makeEffect = nullptr;
    platform::Sprite* summonRibbon = nullptr;
};
