#pragma once
#include <array>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoUnit;

// One line of the evolution result: an icon, a title and, under the title, what it opened.
class UnitEvolutionResultTxtList : public platform::Node {
public:
    static UnitEvolutionResultTxtList* create(const std::string& icon, const std::string& title,
                                              const std::string& content, const platform::Size& size);
    void initData(const std::string& icon, const std::string& title, const std::string& content,
                  const platform::Size& size);
    void setIcon(const std::string& icon);
    void setContent(const std::string& text);
    const std::string& getIconPath() const { return iconPath; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getContentLabel() const { return contentLabel; }

    const char* getTypeName() const override { return "UnitEvolutionResultTxtList"; }

protected:
    UnitEvolutionResultTxtList() = default;

private:
    void placeTexts();

    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* contentLabel = nullptr;
    std::string iconPath;
};

// What an evolution opened: the new level cap, the new reinforce cap, the skill unlocked or
// raised, and at two evolutions of a hero two notices. The HUD keeps one for the whole run; the
// upgrade overlay shows it when the evolution animation ends.
class UnitEvolutionPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitEvolutionPopup";
    static constexpr int kLines = 5;
    static constexpr int kSeparators = 6;
    enum LINE : int { LINE_LEVEL_CAP = 0, LINE_REINFORCE_CAP = 1, LINE_SKILL = 2, LINE_NOTICE = 3, LINE_SECOND_NOTICE = 4 };

    static UnitEvolutionPopup* create();
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // Shows the evolution the hero just made; the hero is borrowed while the popup shows.
    using PopupBase::showPopup;
    void showPopup(InfoUnit* evolved);
    void drawUI();
    InfoUnit* getHero() const { return hero; }

    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    UnitEvolutionResultTxtList* getLine(int line) const { return lines.size() > static_cast<std::size_t>(line) ? lines.at(line) : nullptr; }
    platform::Sprite* getSeparator(int at) const { return separators.size() > static_cast<std::size_t>(at) ? separators.at(at) : nullptr; }
    ZubNode::ZubSpriteButton* getOkButton() const { return okButton; }

    const char* getTypeName() const override { return "UnitEvolutionPopup"; }

private:
    UnitEvolutionPopup() = default;
    void drawSkillLine();

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    InfoUnit* hero = nullptr;
    platform::RefVector<platform::Sprite> separators;
    platform::RefVector<UnitEvolutionResultTxtList> lines;
    ZubNode::ZubSpriteButton* okButton = nullptr;
};
