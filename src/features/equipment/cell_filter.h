#pragma once
#include <string>

#include "platform/scene/layer_color.h"
#include "toolkit/node_forwards.h"

// One check cell of a filter section: a label (or an icon) and the row's count, lit when checked.
// Its tag holds its row index.
class CellFilter : public platform::LayerColor {
public:
    static constexpr const char* kName = "CellFilter";

    static CellFilter* create();
    bool init() override;

    void setCellSize(const platform::Size& size);
    void setMainImg(const std::string& path);
    void setMainText(const std::string& text);
    void setSubText(const std::string& text);
    void setCheck(bool on);

    bool isChecked() const { return checked; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getMainImage() const { return mainImage; }
    ZubNode::ZubLabel* getMainLabel() const { return mainLabel; }
    ZubNode::ZubLabel* getSubLabel() const { return subLabel; }

    const char* getTypeName() const override { return "CellFilter"; }

protected:
    CellFilter() = default;

private:
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* mainImage = nullptr;
    ZubNode::ZubLabel* mainLabel = nullptr;
    ZubNode::ZubLabel* subLabel = nullptr;
    bool checked = false;
};
