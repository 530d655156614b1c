#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "net/messages/packet_manager_item_use.h"
#include "scene/popup_base.h"
#include "ui/cell_item.h"

class CellUnit;
class GradeStar;
class InfoCharacter;
class InfoItem;
class InfoSummon;
class TextButton;

// The information popup of one reward or one held item: icon, name, description, what the player
// holds, the amount a reward or cost cell stands for, the extras of its kind and the item's
// action buttons. The HUD keeps one, which cells and screens fill and show; a popup made for a
// single showing is removed when hidden.
class ResourcePopup : public PopupBase {
public:
    static constexpr const char* kName = "ResourcePopup";

    static ResourcePopup* create();
    // The HUD's instance, or null outside the main scene.
    static ResourcePopup* shared();

    void initUI() override;
    // An item the player holds; a null item only toasts.
    void showPopup(InfoItem* item, bool withActions);
    // Any reward, its amount read as the kind says; kind 0 is ignored. The pass note shows only to
    // a player without the pass.
    virtual void showPopup(const StructReward& reward, CellItem::E_CELLITEMTYPE kind, bool passNote);
    using PopupBase::showPopup;
    void hidePopup() override;
    void removePopup() override;

    // Resets every optional node and draws the shown reward again.
    void drawInfo(bool withActions);
    void redrawPopupSize();
    // The count rows; held is already written with its thousands commas.
    void drawItemDescription(const std::string& held);

    void drawGoodsInfo();
    void drawPieceInfo();
    void drawItemInfo(bool withActions);
    void drawPetInfo();
    void drawRandomEquipInfo();
    void drawRandomRelicInfo();
    void drawZuvuvorInfo();
    void drawCommonInfo();
    void drawRandomPieceInfo();
    void drawLevelBundleBoxInfo();

    // Close, confirm and the recommend ribbon, told apart by node name.
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_Map(ZubNode::ZubButtonItem* sender);
    void onClick_Use(ZubNode::ZubButtonItem* sender);
    void onClick_Sell(ZubNode::ZubButtonItem* sender);
    void onClick_BoxPer(ZubNode::ZubButtonItem* sender);
    void onClick_BoxSequence(ZubNode::ZubButtonItem* sender);

    const StructReward& getReward() const { return reward; }
    CellItem::E_CELLITEMTYPE getKind() const { return kind; }
    bool getPassNote() const { return passNoteAsked; }

    // The nodes, for the action handlers and tests; null before the first show.
    struct Nodes {
        platform::Scale9Sprite* passNote = nullptr;
        platform::Scale9Sprite* panel = nullptr;
        platform::Sprite* iconFrame = nullptr;
        platform::Sprite* chipFrame = nullptr;
        platform::Sprite* icon = nullptr;
        ZubNode::ZubLabel* levelLabel = nullptr;
        platform::Sprite* cornerMark = nullptr;
        platform::Sprite* classBadge = nullptr;
        platform::Node* gradeFlag = nullptr;
        GradeStar* gradeStars = nullptr;
        ZubNode::ZubLabel* titleLabel = nullptr;
        platform::Sprite* countDivider = nullptr;
        ZubNode::ZubLabel* lowerCaption = nullptr;
        ZubNode::ZubLabel* upperCaption = nullptr;
        ZubNode::ZubLabel* lowerValue = nullptr;
        ZubNode::ZubLabel* upperValue = nullptr;
        ZubNode::ZubLabel* description = nullptr;
        TextButton* confirm = nullptr;
        TextButton* map = nullptr;
        ZubNode::ZubSpriteButton* recommend = nullptr;
        ZubNode::ZubSpriteButton* probability = nullptr;
        platform::Node* actionBar = nullptr;
        TextButton* use = nullptr;
        TextButton* sell = nullptr;
        TextButton* useFast = nullptr;
        TextButton* openChain = nullptr;
        platform::Sprite* bundleBubble = nullptr;
        ZubNode::ZubLabel* bundleBubbleLabel = nullptr;
    };
    const Nodes& getNodes() const { return nodes; }

    const char* getTypeName() const override { return "ResourcePopup"; }

    // --- The actions of the buttons (resource_popup_actions.cpp) ---
    void sendUseItem(int itemIdx);
    void recvUseItem(const VerifiedReply<PacketManager::ItemUse::UseReply>& reply, int itemIdx);
    void sendBuffItem(int itemIdx);
    void recvBuffItem(const VerifiedReply<PacketManager::ItemUse::BuffReply>& reply);
    void sendItemSell(int count);
    void recvItemSell(const VerifiedReply<PacketManager::ItemUse::SellReply>& reply);
    void sendItemSwap(int count);
    void recvItemSwap(const VerifiedReply<PacketManager::ItemUse::SwapReply>& reply, int count);
    void sendChangeNickname(const std::string& name);
    void recvChangeNickname(const char* reply, const std::string& name);
    // The largest count the player may sell: neither the total nor the gold after it passes
    // its limit; 0 for an item worth nothing.
    static std::uint32_t sellMaximum(std::uint32_t price, std::uint32_t held, std::uint32_t gold);

    // --- Box opening and box chances (resource_popup_box.cpp, resource_popup_chances.cpp) ---
    void checkBoxOpen();
    void selectGetUnit(CellUnit* cell);
    void selectGetResource(CellItem* cell);
    void sendBoxOpenList(int boxIdx, int choiceIdx);
    void sendBoxOpen(int boxIdx, int choiceIdx);
    void recvBoxOpen(const VerifiedReply<PacketManager::ItemUse::OpenReply>& reply, const InfoSummon* summon,
                     int boxIdx, int choiceIdx);
    // What a box can give and with which chance, as the probability view lists it; none for a
    // box without chances to show.
    static std::optional<std::vector<StructReward>> boxChances(int itemIdx);
    bool getQuickOpen() const { return quickOpen; }
    int getOpenCount() const { return openCount; }
    // Free room of the equipment bag: base + extra capacity - owned pieces, below 0 when over.
    static long long freeBagRoom();

    // What the popup opens of the screens above it; the screens that own them set them at start.
    // An unset entry is skipped with a log line.
    struct Openers {
        // The world map of type 3 (item to find) or 5 (hero to find).
        std::function<void(int type, InfoItem* item, InfoCharacter* hero)> worldMap;
        std::function<void()> todoList;
        // The hero picker; box 0 lists every hero, a class box only its class.
        std::function<void(std::function<void(CellUnit*)> chosen, int classBox)> heroPicker;
        std::function<void()> hideHeroPicker;
        // The box-opening popup with the rewards drawn; `closed` runs when it closes.
        std::function<void(int box, const std::vector<StructReward>& rewards, std::function<void()> closed)>
            boxOpening;
    };
    static void SetOpeners(Openers openers);
    static Openers& openers();
    static void ListHooks(HookSlots& into);

protected:
    ResourcePopup() = default;

private:
    // Shared steps of the kind drawings.
    void setIconPicture(bool small);
    void setIconFrame();
    void setTitleByIndex();
    void setDescByIndex();
    void setTitle(std::string text);
    void showConfirm();
    bool isLevelBundleBox() const;
    void layoutButtons(const std::vector<ZubNode::ZubSpriteButton*>& listed);

    Nodes nodes;
    StructReward reward;
    CellItem::E_CELLITEMTYPE kind = CellItem::CELLITEM_OWNED;
    bool passNoteAsked = false;
    bool quickOpen = false;
    int openCount = 0;
    int storedChoiceIdx = 0;
    int storedBoxIdx = 0;
    // Expires with the popup: the shared choice list keeps its callback past this popup.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
