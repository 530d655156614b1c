#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// A selectable row of the guild's pickers: a text on a panel, with a check mark when selected.
class DefaultItem : public platform::Node {
public:
    using TapCallback = std::function<void(DefaultItem* row)>;

    static DefaultItem* create(const std::string& text, float width, float height);
    ~DefaultItem() override;
    bool init() override;

    void setCheck(bool selected);
    bool isChecked() const;
    // A row that takes no touch; its tap callback is not called.
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    bool isTouchEnabled() const { return touchEnabled; }
    void setTapCallback(TapCallback callback) { tapCallback = std::move(callback); }

    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getLabel() const { return label; }
    const std::string& getText() const { return text; }

    const char* getTypeName() const override { return "DefaultItem"; }

protected:
    DefaultItem() = default;

private:
    void initUI();
    bool holds(const platform::Vec2& worldPoint) const;

    platform::Sprite* checkMark = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* label = nullptr;
    float width = 0.0f;
    float height = 0.0f;
    std::string text;
    bool touchEnabled = false;
    TapCallback tapCallback;
    platform::EventListenerTouchOneByOne* touchListener = nullptr;
};
