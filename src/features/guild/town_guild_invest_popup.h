/*
 * Declares a popup that shows cells on three tabs and sends what is chosen there to the guild as
 * an investment. The tabs share one scroll view, one slider row and one selection, while the cells
 * sit in separate lists: one for items, two for cards and two for equipment. confirmInvest and
 * sendGuildInvest take the same kind of resource list, and the answer comes back through
 * recvGuildInvest. The guild has to be set before its figures are drawn, and showGuildInvestPopup
 * sets it and shows the popup in one call.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/packet_manager_guild_entry.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/invest/invest_board.h"

class CellItem;
class InfoGuild;
class InfoGuildInvestItem;
class TextButton;

// A member's investment in the guild: items and goods at the "guild_invest" rates, hero and pet
// pieces, or unworn grade-3 and grade-4 pieces, turned into guild points up to the day's limit.
class TownGuildInvestPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownGuildInvestPopup";
    // The values run from 0 without gaps because they serve as indexes into arrays of kTabs
    // entries. A new tab needs kTabs raised with it.
    enum Tab : int { TAB_ITEMS = 0, TAB_CARDS = 1, TAB_EQUIP = 2 };
    static constexpr int kTabs = 3;
    static constexpr int kSummaryRows = 4;

    static TownGuildInvestPopup* create();
    ~TownGuildInvestPopup() override;

    // Stores the guild and shows the popup.
    void showGuildInvestPopup(InfoGuild* guild);
    // Keeps the bare pointer and takes no reference, so the guild has to stay alive for as long as
    // this popup uses it.
    void setGuild(InfoGuild* shown) { guild = shown; }
    void initUI() override;
    void drawInfo();

    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_CardTap(ZubNode::ZubButtonItem* sender);
    void onClick_EquipTap(ZubNode::ZubButtonItem* sender);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void addSliderListener(platform::Slider* slider, int eventType);
    void cbItem(CellItem* cell);
    void cbEquip(CellItem* cell);
    void drawListPos(const platform::RefVector<CellItem>& list);
    void drawEquipCount();
    void drawSliderCount();
    void recvGuildInvest(const PacketManager::GuildEntry::InvestReply& reply);

    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    // (int)(daily limit - own investment), the subtraction in floating point.
    int remainingDaily() const;
    // The resources the slider's value costs on the items and cards tabs; 0 elsewhere.
    std::uint32_t neededCount() const;

    int getTab() const { return tab; }
    int getCardTab() const { return cardTab; }
    int getEquipTab() const { return equipTab; }
    CellItem* getSelectedCell() const { return selectedCell; }
    InfoGuildInvestItem* getSelectedRow() const { return selectedRow; }
    platform::Slider* getSlider() const { return sliderRow.slider; }
    ZubNode::ZubLabel* getSliderLabel() const { return sliderRow.label; }
    platform::Sprite* getSliderIcon() const { return sliderRow.icon; }
    // The row is cast to size_t and indexed without a range check, so it must be 0 to kSummaryRows
    // - 1, that is 0 to 3. The entry is null until the label has been made.
    ZubNode::ZubLabel* getSummaryValue(int row) const { return summaryValues[static_cast<std::size_t>(row)]; }
    platform::Sprite* getNeededWarning() const { return neededWarning; }
    platform::Sprite* getLimitWarning() const { return limitWarning; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    TextButton* getInvestButton() const { return investButton; }
    ZubNode::ZubSpriteButton* getTabButton(int at) const { return tabButtons[static_cast<std::size_t>(at)]; }
    // The card and equipment getters accept only 0 or 1, unlike getTabButton above, which takes 0
    // to 2.
    TextButton* getCardTabButton(int at) const { return cardTabButtons[static_cast<std::size_t>(at)]; }
    TextButton* getEquipTabButton(int at) const { return equipTabButtons[static_cast<std::size_t>(at)]; }
    ZubNode::ZubSpriteButton* getPlusButton() const { return sliderRow.plusButton; }
    ZubNode::ZubSpriteButton* getMinButton() const { return sliderRow.minButton; }
    // Returns the popup's own list, not a copy. A caller must not set off a refill while it
    // iterates over it.
    const platform::RefVector<CellItem>& getItemCells() const { return itemCells; }
    const platform::RefVector<CellItem>& getCardCells(int at) const { return cardCells[static_cast<std::size_t>(at)]; }
    const platform::RefVector<CellItem>& getEquipCells(int at) const { return equipCells[static_cast<std::size_t>(at)]; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildInvestPopup() = default;

private:
    // Still the popup on the HUD's list: a late reply redraws nothing once it has gone.
    bool isShownPopup() const;
    // Follows equipTab at the moment of the call: with equipTab 1 it is equipCells[1]. A reference
    // kept across a tab change still names the old tab's list.
    platform::RefVector<CellItem>& currentEquipCells() { return equipCells[static_cast<std::size_t>(equipTab)]; }
    CellItem* makeCell(platform::Node* container, bool equipment);
    void fillItemCells();
    void fillCardCells();
    void fillEquipCells();
    void confirmInvest(const std::vector<PacketManager::GuildEntry::Resource>& resources, const std::string& name,
                       int count);
    void sendGuildInvest(const std::vector<PacketManager::GuildEntry::Resource>& resources);
    void finishGuildInvest(int investedValue);

    InfoGuild* guild = nullptr;
    int tab = TAB_ITEMS;
    int cardTab = 0;
    int equipTab = 0;
    // A bare pointer that keeps no cell alive. It has to be replaced or set to null before the
    // cell it names is freed.
    CellItem* selectedCell = nullptr;
    InfoGuildInvestItem* selectedRow = nullptr;
    // The empty braces here and below set each pointer to null; without them the entries would
    // start with indeterminate values.
    std::array<platform::Node*, kTabs> tabContainers{};
    std::array<platform::Node*, 2> cardContainers{};
    std::array<platform::Node*, 2> equipContainers{};
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<TextButton*, 2> cardTabButtons{};
    std::array<TextButton*, 2> equipTabButtons{};
    platform::ScrollView* listView = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    platform::Sprite* neededWarning = nullptr;
    platform::Sprite* limitWarning = nullptr;
    platform::Sprite* selectionMarker = nullptr;
    platform::Sprite* upperLine = nullptr;
    platform::Sprite* lowerLine = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kSummaryRows> summaryValues{};
    invest_board::SliderRow sliderRow;
    TextButton* investButton = nullptr;
    // These vectors hold a reference to each cell they list, so clearing one can free its cells.
    platform::RefVector<CellItem> itemCells;
    std::array<platform::RefVector<CellItem>, 2> cardCells;
    std::array<platform::RefVector<CellItem>, 2> equipCells;
};
