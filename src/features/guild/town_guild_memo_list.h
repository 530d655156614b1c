#pragma once
#include <string>

#include "platform/scene/node.h"

namespace platform {
class Label;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One memo of the guild's board: the writer's emblem, grade and name, at most three lines of
// text and the server's time text. The writer may edit it; the master and the sub-master delete.
class TownGuildMemoList : public platform::Node {
public:
    static constexpr float kTextWidth = 440.0f;
    static constexpr int kShownLines = 3;

    // Plain allocation: the maker adds the row, lists it and drops its own reference.
    TownGuildMemoList();
    ~TownGuildMemoList() override = default;

    void initUI();
    void setInfo(int memoIdx, int emblem, int grade, const std::string& writer, const std::string& text,
                 const std::string& time);
    void drawInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void setScrollView(platform::ScrollView* view);

    int getMemoIdx() const { return _memoIdx; }
    const std::string& getMemoText() const { return _memoText; }
    void setMemoText(const std::string& text) { _memoText = text; }
    float getLineHeight() const { return _lineHeight; }
    platform::Scale9Sprite* getFrame() const { return _spriteMemoBg; }
    platform::Label* getWriterLabel() const { return _labelWriter; }
    platform::Label* getTextLabel() const { return _labelMemoText; }
    ZubNode::ZubLabel* getTimeLabel() const { return _labelMemoTime; }
    ZubNode::ZubSpriteButton* getEditButton() const { return _buttonMemoEdit; }
    ZubNode::ZubSpriteButton* getDeleteButton() const { return _buttonMemoDelete; }

    const char* getTypeName() const override { return "TownGuildMemoList"; }

private:
    void placeParts();

    int _memoIdx = 0;
    int _writerGrade = 0;
    int _writerEmblem = 0;
    std::string _writerName;
    std::string _memoText;
    std::string _memoTime;
    float _lineHeight = 0.0f;
    platform::Scale9Sprite* _spriteMemoBg = nullptr;
    platform::Sprite* _spriteWriterEmblem = nullptr;
    platform::Label* _labelWriter = nullptr;
    platform::Label* _labelMemoText = nullptr;
    ZubNode::ZubLabel* _labelMemoTime = nullptr;
    ZubNode::ZubSpriteButton* _buttonMemoEdit = nullptr;
    ZubNode::ZubSpriteButton* _buttonMemoDelete = nullptr;
};
