// The team-editing popup's guild-arena selectors: the three team buttons and the member status.
#include <functional>
#include <utility>

#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace parts_ = deck_view_parts;

// Team buttons carry tags 0 to 2, while cvcTeamNumber and the printed team names run from 1 to 3.
constexpr int kCvcTeams = 3;

// Holds the one callback that SetCvcStatusOpener fills, ListCvcHooks lists and onClick_CvcStatus
// calls. As a function-local static it is constructed on first use, so it can be set at any point
// of start-up, and it stays empty until someone sets it.
std::function<void()>& cvcStatusOpener() {
    static std::function<void()> opener;
    return opener;
}

// Reads the button's content size to place the text, so callers size the button first. A maxWidth
// of 0 leaves the label's width unlimited.
void cvcButtonLabel(ZubNode::ZubButtonItem* button, const std::string& text, float maxWidth) {
    button->createLabel(text, parts_::kFont, 22, platform::Color3B::WHITE);
    if (button->label == nullptr) return;
    button->label->setPositionY(button->getContentSize().height * 0.525f);
    parts_::outline(button->label);
    button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    if (maxWidth > 0.0f) button->label->setMaxScaleWidth(maxWidth);
}

}  // namespace

// Creates the selectors hidden. initCategoryUI takes its row height from the first team button and
// its parent node from cvcStatusButton, so this has to run before it.
void UnitDeckPopup::buildCvcButtons() {
    ZubNode::ZubButtonItem* firstTab = tabButtons.at(TAB_HERO);
    auto* bar = firstTab->getParent();
    // The row hangs 20 units below the hero tab: with the tab at y 600 and 60 high, the top edge
    // of these buttons is at 520.
    const float below = firstTab->getPositionY() - firstTab->getContentSize().height - 20.0f;
    for (int i = 0; i < kCvcTeams; ++i) {
        ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png",
            "res/ui/common/common_btn_10_off2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_TeamButton(sender); });
        // onClick_TeamButton reads this tag back to learn which team was picked.
        button->setTag(i);
        button->setTextureSize(platform::Size(100.0f, 56.0f));
        button->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        // Each button is 100 wide with a gap of 4, giving left edges at 21.5, 125.5 and 229.5.
        button->setPosition(static_cast<float>(i) * 100.0f + 21.5f + 4.0f * static_cast<float>(i), below);
        cvcButtonLabel(button, ZubUtils::format(Language::Lang("common_163").c_str(), i + 1), 0.0f);
        // The disabled button is the selected one, so the row starts with team 1 chosen and
        // showing its off image.
        button->setEnabled(i != 0);
        button->setVisible(false);
        bar->addChild(button);
        teamButtons.pushBack(button);
    }
    cvcStatusButton = ZubNode::ZubButtonItem::create("res/ui/common/common_btn_12.png", "res/ui/common/common_btn_12.png",
                                                     "res/ui/common/common_btn_10_off2.png",
                                                     [this](ZubNode::ZubButtonItem*) { onClick_CvcStatus(); });
    cvcStatusButton->setTextureSize(platform::Size(130.0f, 56.0f));
    cvcStatusButton->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    // Anchored at its right edge, so the button grows to the left: in a popup 1000 wide it spans
    // 808.5 to 938.5.
    cvcStatusButton->setPosition(popupSize.width - 61.5f, below);
    cvcButtonLabel(cvcStatusButton, Language::Lang("common_1761"), 115.0f);
    cvcStatusButton->setVisible(false);
    bar->addChild(cvcStatusButton);

    cvcMatchButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_20.png", "res/ui/common/common_btn_20.png", "res/ui/common/common_btn_20_off.png",
        [this](ZubNode::ZubButtonItem*) { onClick_CvcMatch(); });
    cvcMatchButton->setPosition(610.0f, popupSize.height - 200.0f);
    cvcMatchButton->createLabel(Language::Lang("common_2282"), parts_::kFont, 20, platform::Color3B::WHITE);
    if (cvcMatchButton->label) {
        parts_::outline(cvcMatchButton->label);
        cvcMatchButton->label->setPositionY(20.0f);
    }
    cvcMatchButton->actionScale(0.05f, 0.9f, 1.0f, 1.0f);
    cvcMatchButton->setVisible(false);
    // Unlike the row above, this button is a child of background, so its position is measured
    // there and not in the tab bar.
    background->addChild(cvcMatchButton);
}

// Fetches the teams again and redraws once they arrive. The loading popup covers the wait, and
// both callbacks take it down.
void UnitDeckPopup::onClick_CvcMatch() {
    deck_view_rules::buttonSound();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply comes later, and the copy captured by the success callback keeps the popup alive
    // until then, so its use of this stays valid.
    const platform::RefPtr<UnitDeckPopup> keep(this);
    PacketManager::GuildArena::readGuildArenaBossInfo(
        [this, keep](const char*, PacketManager::GuildArena::TeamsMap teams) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The old teams have to be released before the move, which overwrites the map that
            // still refers to them.
            PacketManager::GuildArena::releaseTeams(cvcTeams);
            cvcTeams = std::move(teams);
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitTeamChange, 0, 0);
            PopupManager::getInstance()->hideLoadingPopup(false);
            // Tabs and cells are drawn only after cvcTeams holds the new teams. On failure neither
            // is redrawn and the old teams stay in place.
            drawTabs();
            redrawUI(true);
        },
        // The cover has no time limit: without the teams it still goes.
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Switches the shown team. The tag is zero-based and the team number one-based, so tag 2 selects
// team 3.
void UnitDeckPopup::onClick_TeamButton(ZubNode::ZubButtonItem* sender) {
    deck_view_rules::buttonSound();
    const int index = sender->getTag();
    // Set before the redraw, because drawClassCountBar counts heroes for the team in
    // cvcTeamNumber.
    cvcTeamNumber = index + 1;
    // Enables the other buttons and disables the pressed one, so exactly one is marked as chosen
    // and it can't be pressed again.
    for (ZubNode::ZubButtonItem* button : teamButtons) button->setEnabled(button != sender);
    redrawUI(true);
    if (infoModeDoneButton->isVisible()) {
        // In info mode the icons are taken off and put back after the redraw, so that they follow
        // the cells of the new team.
        hideAllInfoIcon();
        showAllInfoIcon();
    }
}

void UnitDeckPopup::SetCvcStatusOpener(std::function<void()> opener) { cvcStatusOpener() = std::move(opener); }

void UnitDeckPopup::ListCvcHooks(HookSlots& into) {
    addHookSlot(into, "UnitDeckPopup", "cvcStatusOpener", cvcStatusOpener());
}

void UnitDeckPopup::onClick_CvcStatus() {
    deck_view_rules::buttonSound();
    // An empty std::function tests false, so a press with no opener set is only logged instead of
    // throwing on the call.
    if (const std::function<void()>& open = cvcStatusOpener()) {
        open();
    } else {
        platform::Log::info("team editing popup: no guild-arena status popup to open");
    }
}
