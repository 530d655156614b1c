/*
 * Builds and shows the popup that lists last season's results, with one CellArenaSeasonList per
 * ranked content. A static initializer registers the factory under the popup's name, so the scene
 * can create it without calling this class directly. initUI lays out the panel, the scrolling list
 * and the rows, but the results themselves are filled in by drawInfo, which showPopup runs on each
 * showing. The rows must therefore exist before drawInfo is reached. The player state is read by
 * the rows, not by the popup.
 */
#include "features/arena/arena_season_popup.h"

#include "data/game_manager.h"
#include "features/arena/cell_arena_season_list.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kSeasonScreen = "ArenaSeasonPopup";
constexpr const char* kSeasonFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kSeasonTitle(94, 72, 50);
const platform::Color3B kSeasonDetail(187, 114, 61);
const platform::Color4B kSeasonButtonOutline(60, 130, 95, 255);
const platform::Size kSeasonPanel(688.0f, 1134.0f);
const platform::Size kSeasonCloseSize(248.0f, 92.0f);
const platform::Size kSeasonHintSize(732.0f, 92.0f);
// Distance between the centres of neighbouring rows. The first row's centre lies half a pitch, 74,
// below the container's top, and the last one ends up 74 above its bottom.
constexpr float kSeasonRowPitch = 148.0f;
constexpr float kSeasonFirstRow = 74.0f;
// Trigger of the portraits earned by last season's results.
constexpr int kSeasonPortrait = 1021;

// The first data load opens it by name when last season's results were not shown yet.
const bool arenaSeasonScreen = [] {
    // Runs during static initialization; the constant exists to trigger this call, and its value
    // is not read here.
    GameSceneUI::SetPrebuiltFactory(ArenaSeasonPopup::kName, []() -> platform::Node* { return ArenaSeasonPopup::create(); });
    return true;
}();

}  // namespace

// The constructor is protected, so outside callers come through here.
ArenaSeasonPopup* ArenaSeasonPopup::create() { return initSharedPopup(new ArenaSeasonPopup); }

void ArenaSeasonPopup::initUI() {
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kSeasonPanel, kSeasonScreen);
    background->setContentSize(kSeasonPanel);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const platform::Size panel = background->getContentSize();

    platform::Sprite* upper = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kSeasonScreen);
    upper->setPosition(panel.width * 0.5f, panel.height - 134.0f);
    background->addChild(upper);
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kSeasonScreen);
    lower->setPosition(panel.width * 0.5f, 228.0f);
    background->addChild(lower);

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1404"), kSeasonFont, 36, kSeasonTitle);
    title->setPosition(panel.width * 0.5f, panel.height - 90.0f);
    background->addChild(title);

    // The list fills the space between the two lines with a margin of 6 at either end: the lines
    // sit at 1134 - 134 = 1000 and 228, so the view is 772 - 12 = 760 high and starts at 234.
    const float gap = upper->getPositionY() - lower->getPositionY();
    listView = platform::ScrollView::create(platform::Size(panel.width - 70.0f, gap - 12.0f));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition(35.0f, lower->getPositionY() + 6.0f);
    background->addChild(listView);
    // Read once while the popup is built, so a later change of the setting does not add or drop a
    // row in this instance. The container height and the loop below both depend on this flag and
    // must agree: six rows need 888, five need 740. A new row type would need the height raised as
    // well.
    const bool withRankArena = GameManager::GetSettingValue(E_SETTING::ARENA_PREV_SEASON_SHOW) != 0.0f;
    const platform::Size container(listView->getViewSize().width,
                                   withRankArena ? kSeasonRowPitch * 6.0f : kSeasonRowPitch * 5.0f);
    listView->setContainerSize(container);
    // The first row is at the container's top, so the list starts at the minimum offset, which
    // brings that end into view.
    listView->setContentOffset(listView->getMinContainerOffset());
    int placed = 0;
    for (int type = 0; type < CellArenaSeasonList::kTypes; ++type) {
        // `placed` advances for created rows alone, so a skipped type leaves no gap. Without the
        // rank arena the grand arena takes the first place, at 740 - 74 = 666.
        if (type == CellArenaSeasonList::TYPE_RANK_ARENA && !withRankArena) continue;
        auto* row = new CellArenaSeasonList(static_cast<CellArenaSeasonList::TYPE>(type));
        row->setPosition(container.width * 0.5f,
                         container.height - kSeasonFirstRow - kSeasonRowPitch * static_cast<float>(placed++));
        listView->getContainer()->addChild(row);
        // Kept beside the container so that drawInfo can reach the rows with their own type.
        cells.pushBack(row);
        // The list and the container hold it now.
        row->release();
    }

    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_937"), kSeasonFont, 20, kSeasonDetail);
    note->setPosition(panel.width * 0.5f, lower->getPositionY() - 40.0f);
    background->addChild(note);

    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("CLOSE");
    closeButton->setTextureSize(kSeasonCloseSize);
    closeButton->setPosition(panel.width * 0.5f, 114.0f);
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    closeButton->createLabel(Language::Lang("common_1733"), kSeasonFont, 32, platform::Color3B::WHITE);
    // The label exists after createLabel at the earliest, so its styling has to follow that call.
    if (closeButton->label != nullptr) {
        closeButton->label->enableOutline(kSeasonButtonOutline, 1);
        closeButton->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        closeButton->label->setPosition(kSeasonCloseSize.width * 0.5f, kSeasonCloseSize.height * 0.55f);
    }
    background->addChild(closeButton);

    platform::Scale9Sprite* hint = ui_nodes::panel("res/ui/common/common_text_bg_2.png", kSeasonHintSize, kSeasonScreen);
    hint->setContentSize(kSeasonHintSize);
    hint->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    hint->setPosition(panel.width * 0.5f, 8.0f);
    addChild(hint);
    hintLabel = ui_nodes::label(Language::Lang("common_848"), kSeasonFont, 22, platform::Color3B::WHITE);
    hintLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    hintLabel->setPosition(kSeasonHintSize.width * 0.5f, kSeasonHintSize.height * 0.5f);
    // One second out and one second in, repeated for as long as the label runs its actions.
    hintLabel->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f))));
    hint->addChild(hintLabel);
}

void ArenaSeasonPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
    // The portrait check is left out when there is no game scene; the popup is shown and filled
    // all the same.
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kSeasonPortrait, 0, 0);
}

// Safe to repeat is what showing again relies on: rows are refilled in place and none is added.
void ArenaSeasonPopup::drawInfo() {
    for (CellArenaSeasonList* row : cells) row->drawInfo();
}

void ArenaSeasonPopup::hidePopup() { PopupBase::hidePopup(); }

void ArenaSeasonPopup::removePopup() { PopupBase::removePopup(); }

void ArenaSeasonPopup::onClick_Close(platform::Node* /*sender*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
