#pragma once
#include <array>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class InfoGuild;
class TownGuildSkillList;
namespace platform {
class ScrollView;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The skills of one guild: for the player's own guild every skill of the table at the guild's
// level of it, for another guild only those it holds. Only rows near the list's view are drawn.
class TownGuildSkillPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownGuildSkillPopup";

    static TownGuildSkillPopup* create();
    ~TownGuildSkillPopup() override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    // Keeps the guild, shows the popup and culls its rows.
    void showGuildSkillPopup(InfoGuild* shown);
    // Shows the popup and culls its rows once its layout stands.
    void showPopup() override;
    // Redraws the guild bar's level and points and culls the rows again.
    void drawInfo();
    void setGuild(InfoGuild* shown);
    InfoGuild* getGuild() const { return guild.get(); }

    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    platform::ScrollView* getList() const { return list; }
    const platform::RefVector<TownGuildSkillList>& getRows() const { return rows; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getPointLabel() const { return pointLabel; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildSkillPopup() = default;

private:
    void buildRows();

    // Held: another guild's record belongs to the screen that showed it.
    platform::RefPtr<InfoGuild> guild;
    platform::Scale9Sprite* panel = nullptr;
    platform::ScrollView* list = nullptr;
    platform::RefVector<TownGuildSkillList> rows;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* pointLabel = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    std::array<platform::Sprite*, 3> emblem{};
};
