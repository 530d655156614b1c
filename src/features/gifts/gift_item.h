#pragma once
#include <array>
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoGift;
class TextButton;

// One mail of the mailbox: its title, the detail line, up to ten rewards and its receive button.
// One row of cells for up to five rewards, two rows (and a taller row) for six or more.
class GiftItem : public platform::Node {
public:
    using ClickCallback = std::function<void(InfoGift*)>;
    static constexpr float kWidth = 688.0f;
    static constexpr float kShortHeight = 298.0f;
    static constexpr float kTallHeight = 398.0f;

    static GiftItem* create(ClickCallback callback);
    ~GiftItem() override;
    bool init() override;
    void initUI();
    void drawUI();
    void onClick_OK();
    // Touches of the receive button and the cells follow the list's scrolling.
    void setView(platform::ScrollView* view);

    // Borrowed: the popup's lists hold the mail.
    void setGift(InfoGift* gift) { info = gift; }
    InfoGift* getGift() const { return info; }
    TextButton* getReceiveButton() const { return button; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getDetailLabel() const { return detailLabel; }
    CellItem* getCell(int slot) const;

    const char* getTypeName() const override { return "GiftItem"; }

protected:
    explicit GiftItem(ClickCallback callback) : clickCallback(std::move(callback)) {}

private:
    ClickCallback clickCallback;
    InfoGift* info = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* detailLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    TextButton* button = nullptr;
    std::array<CellItem*, 10> cells{};
};
