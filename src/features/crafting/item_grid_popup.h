#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

namespace making_run {
class Run;
}
class GameButton;
class InfoEquip;
class InfoItem;
class InfoMaking;
class TextButton;
class ZubGridView;

// A grid of everything a run over the crafting views' reservations will consume, with the total
// gold and the make button that crafts them all one request after the other; or, as the shop's
// basket, the goods the shop put in the player state's selectedMakingMaterials, with the basket's
// own confirm.
class ItemGridPopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "ItemGridPopup";
    enum POPUP_TYPE : int { TYPE_EQUIPMENT_MAKING = 0, TYPE_SHOP_BASKET = 1 };
    static ItemGridPopup* create(POPUP_TYPE type);
    ~ItemGridPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    // The lists and totals again from the reservations or the basket.
    void loadShowSelectedMakingMaterial();

    // The crafting run.
    void onClick_Make();
    void startMaking();
    void sendMake();
    void sendMakeToServer(InfoMaking* recipe);
    void recvUpdateUserEquipmentCore(const char* reply, InfoMaking* recipe);
    void recvCreateEquipment(int uniqueId, int rareLevel, int grade);
    void sendMakeEnd();
    void sendMakeEnd1();
    void sendMakeEnd2();
    void showRewardPopup();
    void updateTimingData();
    void trmatMakeEnd();
    void setMakingLayer();

    // The owned pieces of the recipe's first material that are not worn nor stored.
    std::vector<InfoEquip*> getCoreEquip(InfoMaking* recipe) const;
    // The second material's crafting piece while enough of it is held, then the piece item of
    // the same grade, one entry per piece needed.
    std::vector<int> getSubPiece(InfoMaking* recipe) const;

    platform::Size cellSizeForTable(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellHighlight(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellUnhighlight(ZubGridView*, platform::TableViewCell*) override {}

    void setConfirmCallback(std::function<void()> callback) { confirmCallback = std::move(callback); }
    POPUP_TYPE getPopupType() const { return popupType; }
    std::int32_t getGoldTotal() const { return goldTotal; }
    std::int32_t getOtherTotal() const { return otherTotal; }
    const platform::RefVector<InfoEquip>& getEquipList() const { return equipList; }
    const platform::RefVector<InfoItem>& getItemList() const { return itemList; }
    std::int32_t getItemAmount(const InfoItem* item) const;
    GameButton* getMakeButton() const { return makeButton; }
    TextButton* getBasketConfirmButton() const { return basketConfirmButton; }
    TextButton* getBasketCloseButton() const { return basketCloseButton; }
    ZubGridView* getGrid() const { return grid; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }

    const char* getTypeName() const override { return "ItemGridPopup"; }

protected:
    ItemGridPopup() = default;

private:
    // This very popup, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<ItemGridPopup> held();
    // What a run's requests name, taken as it starts: the popup that started it, the pieces listed
    // and, per equipment recipe, the pieces its injections take.
    struct RunPieces {
        platform::RefPtr<ItemGridPopup> owner;
        platform::RefVector<InfoEquip> listed;
        std::unordered_map<InfoMaking*, std::vector<std::uint32_t>> inject;
    };
    // Sends one queued recipe: the transfer-material craft, or the injection the make needs and
    // the make; `answer` gets the made piece or -1. Needs no popup, so a run goes on to its end
    // should the popup close.
    static void sendRecipe(const RunPieces& pieces, InfoMaking& recipe, std::function<void(std::int32_t)> answer);
    void addAmount(InfoItem* item, std::int32_t amount);

    std::function<void()> confirmCallback;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* textLabel = nullptr;
    TextButton* basketConfirmButton = nullptr;
    TextButton* basketCloseButton = nullptr;
    GameButton* makeButton = nullptr;
    std::int32_t otherTotal = 0;
    std::int32_t goldTotal = 0;
    float gridWidth = 0.0f;
    float cellHeight = 150.0f;
    int cellsPerLine = 5;
    platform::RefVector<InfoEquip> equipList;
    platform::RefVector<InfoItem> itemList;
    std::unordered_map<const InfoItem*, std::int32_t> itemAmounts;
    std::deque<InfoMaking*> makeQueue;
    ZubGridView* grid = nullptr;
    POPUP_TYPE popupType = TYPE_EQUIPMENT_MAKING;
    std::uint8_t lastMadeKind = 0;
    // Which grid pieces each equipment recipe's injections take, lowest rare level first.
    std::unordered_map<InfoMaking*, std::vector<std::uint32_t>> injectCandidates;
    bool lastWasTransMaterial = false;
    bool ranTransMaterial = false;
};
