#pragma once
#include <string>

#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// A quest title strip of the story layer: the quest just finished, or the one now current.
class MainQuestTitle : public platform::Node {
public:
    static constexpr float kWidth = 644.0f;
    static constexpr float kHeight = 52.0f;

    static MainQuestTitle* create();
    bool init() override;

    void setMainQuestTitle(const std::string& text, bool isCurrent);
    // Fades in over 1.0 s from nothing.
    void showMainQuestTitle();
    void hideMainQuestTitle();

    const char* getTypeName() const override { return "MainQuestTitle"; }

    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;

protected:
    MainQuestTitle() = default;
};
