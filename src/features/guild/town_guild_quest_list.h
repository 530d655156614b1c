#pragma once
#include <array>
#include <functional>

#include "platform/ui/table_view_cell.h"

class CellItem;
class InfoGuildQuest;
class TextButton;
namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// One guild quest the player may still accept: title, description, premium mark, up to five
// rewards and the accept button. The quest record belongs to the data manager.
class TownGuildQuestList : public platform::TableViewCell {
public:
    static constexpr int kRewardCells = 5;

    static TownGuildQuestList* create();

    bool init() override;
    void initUI();
    void drawInfo();
    void sendAcceptGuildQuest();
    // The accept's reply: 0 accepted, else the result code.
    void recvAcceptGuildQuest(int result);

    void setQuest(InfoGuildQuest* quest) { _quest = quest; }
    InfoGuildQuest* getQuest() const { return _quest; }
    void setDoneCallback(std::function<void()> callback) { _done = std::move(callback); }

    platform::Scale9Sprite* getBackground() const { return _background; }
    ZubNode::ZubLabel* getTitleLabel() const { return _labelTitle; }
    platform::Sprite* getPremiumMark() const { return _premium; }
    CellItem* getRewardCell(int i) const { return i >= 0 && i < kRewardCells ? _rewards[static_cast<std::size_t>(i)] : nullptr; }
    TextButton* getAcceptButton() const { return _buttonAccept; }

    const char* getTypeName() const override { return "TownGuildQuestList"; }

protected:
    TownGuildQuestList() = default;

private:
    void onClick_Accept(ZubNode::ZubButtonItem* sender);

    InfoGuildQuest* _quest = nullptr;
    platform::Scale9Sprite* _background = nullptr;
    ZubNode::ZubLabel* _labelTitle = nullptr;
    ZubNode::ZubLabel* _labelDesc = nullptr;
    platform::Sprite* _premium = nullptr;
    std::array<CellItem*, kRewardCells> _rewards{};
    std::function<void()> _done;
    TextButton* _buttonAccept = nullptr;
};
