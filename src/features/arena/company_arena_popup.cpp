/*
 * Builds the guild arena popup's frame, with its tabs, three empty views and bottom buttons, and
 * starts the server reads behind them. A static initialiser registers create() under the popup's
 * name, so it can be opened by that name. initUI lays out the nodes and ends by asking for the
 * ranking, whose reply goes to recvCompanyArenaRankingList. selectedTab drives the tabs:
 * onClickTab changes it, drawTab restyles the buttons and drawUI shows the matching view. The
 * network callbacks hold a reference to the popup, since a reply can come after it has closed.
 */
#include "features/arena/company_arena_popup.h"

#include <string>

#include "data/world/info_world_map.h"
#include "features/arena/company_arena_look.h"
#include "features/arena/company_arena_rank_cell.h"
#include "features/arena/company_arena_status_popup.h"
#include "features/arena/rank_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "features/town/nearest_town_offer.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"

namespace look = company_arena_look;

namespace {

const platform::Size kGuildPanel(750.0f, 1264.0f);
const platform::Size kTabSize(200.0f, 60.0f);
const platform::Size kRankingButtonSize(90.0f, 84.0f);
const platform::Size kTeamsButtonSize(294.0f, 84.0f);
const platform::Size kMembersButtonSize(140.0f, 84.0f);
constexpr int kTownFieldType = 2;
constexpr int kTeamsTag = 2;
constexpr int kMembersTag = 3;
// This array and the fonts below are indexed by the TAB enum, so their order must follow it;
// TAB_SEASON in the middle gets the smaller font, 20.
constexpr const char* kTabKeys[CompanyArenaPopup::kTabs] = {"common_914", "common_941", "common_929"};
constexpr float kTabFonts[CompanyArenaPopup::kTabs] = {24.0f, 20.0f, 24.0f};

// The town's guild menu and the return from a guild-arena match open it by name.
const bool companyArenaScreen = [] {
    // Runs during static initialisation, so it must not need the scene or the HUD; the lambda
    // makes a new popup at each call.
    GameSceneUI::SetPrebuiltFactory(CompanyArenaPopup::kName, []() -> platform::Node* { return CompanyArenaPopup::create(); });
    return true;
}();

// A null `disabled` picks the create call without a disabled image. The texture is set to `size`,
// so callers can place icons and neighbouring buttons from the same constant.
ZubNode::ZubSpriteButton* pressButton(const char* image, const platform::Size& size,
                                      const ZubNode::ZubButtonItem::Listener& listener, const char* disabled = nullptr) {
    ZubNode::ZubSpriteButton* button = disabled != nullptr
                                           ? ZubNode::ZubSpriteButton::create(image, image, disabled, listener)
                                           : ZubNode::ZubSpriteButton::create(image, listener);
    button->setTextureSize(size);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    return button;
}

// A maxWidth of 0 sets no width limit; the members button passes 125 for its 140 wide face to keep
// long translations inside it.
void labelButton(ZubNode::ZubSpriteButton* button, const char* key, float maxWidth) {
    button->createLabel(Language::Lang(key), look::kFont, 26, platform::Color3B::WHITE);
    if (button->label == nullptr) return;
    button->label->enableOutline(platform::Color4B::BLACK, 1);
    button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    if (maxWidth > 0.0f) button->label->setMaxScaleWidth(maxWidth);
}

// A missing scene or field map counts as not in town, so onClickTeams then offers the walk.
bool inTown() {
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    return field != nullptr && field->getFieldType() == kTownFieldType;
}


}  // namespace

CompanyArenaPopup* CompanyArenaPopup::create() { return initSharedPopup(new CompanyArenaPopup); }

// Defined here, where the cell types held by the RefVectors are complete; the header only
// forward-declares them.
CompanyArenaPopup::~CompanyArenaPopup() = default;

void CompanyArenaPopup::initUI() {
    setName(kName);
    // Shared state outside the popup: removePopup below does not set it back.
    UserInfo::getInstance().setArenaSelectType(look::kGuildArena);

    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kGuildPanel, kName);
    background->setContentSize(kGuildPanel);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const platform::Size panel = background->getContentSize();

    // Button listeners capture plain this because the buttons sit in the popup's own node tree; a
    // RefPtr here would form a cycle that keeps the popup alive.
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             SoundManager::SoundEffectStart(look::kButtonSound);
                                                             hidePopup();
                                                         });
    closeButton->setName("CLOSE");
    closeButton->setPosition(panel.width * 0.94f, panel.height - 40.0f);
    background->addChild(closeButton);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1738"), look::kFont, 34, platform::Color3B::WHITE);
    title->setPosition(panel.width * 0.5f, panel.height - 40.0f);
    background->addChild(title);

    paper = ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", look::kPaperSize, kName);
    paper->setContentSize(look::kPaperSize);
    // Anchored at its bottom middle, the paper spans y 136 to 1100 of the 1264 high panel, leaving
    // room for the buttons below and the tabs and title above.
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(panel.width * 0.5f, 136.0f);
    background->addChild(paper);

    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            look::kTabOff, look::kTabOn, look::kTabOff, [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); });
        tab->setName(ZubUtils::format("tab%d", i));
        // onClickTab reads this tag back as the new selectedTab, so it must stay the array index.
        tab->setTag(i);
        // The width is fixed at 200 but the height follows the image: a 72 high image gives 200 by
        // 72, and one without a height falls back to 60.
        tab->setTextureSize(platform::Size(kTabSize.width, tab->getContentSize().height > 0.0f
                                                               ? tab->getContentSize().height
                                                               : kTabSize.height));
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // Left edges fall at 20, 230 and 440, a gap of 10 between tabs; the bottom edge at 962
        // overlaps the 964 high paper by 2.
        tab->setPosition(210.0f * static_cast<float>(i) + 20.0f, look::kPaperSize.height - 2.0f);
        // Read after setTextureSize so that the label is centred on the resized tab.
        const platform::Size size = tab->getContentSize();
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(kTabKeys[i]), look::kFont, kTabFonts[i], look::kTabNormal);
        label->setPosition(size.width * 0.5f, size.height * 0.5f);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        tab->addChild(label, 2);
        // Promotion rewards are not offered: its tab cannot be chosen.
        if (i == TAB_PROMOTION) tab->setVisible(false);
        paper->addChild(tab);
        tabButtons[at] = tab;
        tabLabels[at] = label;

        // The views all cover the whole paper and lie over one another, so drawUI has to leave
        // just one visible. The hidden promotion tab gets its view too, which keeps the arrays in
        // step.
        platform::Node* view = platform::Node::create();
        view->setName(ZubUtils::format("view%d", i));
        view->setContentSize(look::kPaperSize);
        paper->addChild(view);
        views[at] = view;
    }

    // 1264 * 0.06 + 7.5 is 83.34, so an 84 high button centred there ends at about 125, below the
    // paper's edge at 136.
    const float buttonY = panel.height * 0.06f + 7.5f;
    rankingButton = pressButton("res/ui/common/common_btn_2.png", kRankingButtonSize, [](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(look::kButtonSound);
        GameSceneUI* hud = GameSceneUI::getInstance();
        RankPopup* ranking = RankPopup::create(RANKPOPUP_GUILD_ARENA);
        if (hud != nullptr && ranking != nullptr) hud->addPopup(ranking, true);
    }, "res/ui/common/common_btn_1_off.png");
    rankingButton->setName("RANKING");
    rankingButton->setPosition(panel.width * 0.1f, buttonY);
    platform::Sprite* icon = ui_nodes::sprite("res/ui/arena/arena_icon_season_ranking.png", kName);
    icon->setPosition(kRankingButtonSize.width * 0.5f, kRankingButtonSize.height * 0.5f);
    rankingButton->addChild(icon);
    background->addChild(rankingButton);

    teamsButton = pressButton("res/ui/common/common_btn_1.png", kTeamsButtonSize, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(look::kButtonSound);
        onClickTeams();
    });
    teamsButton->setName("TEAMS");
    teamsButton->setTag(kTeamsTag);
    teamsButton->setPosition(panel.width * 0.77f, buttonY);
    labelButton(teamsButton, "common_522", 0.0f);
    background->addChild(teamsButton);

    membersButton = pressButton("res/ui/common/common_btn_2.png", kMembersButtonSize, [](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(look::kButtonSound);
        GameSceneUI* hud = GameSceneUI::getInstance();
        CompanyArenaStatusPopup* status = CompanyArenaStatusPopup::create();
        if (hud != nullptr && status != nullptr) hud->addPopup(status, true);
    });
    membersButton->setName("MEMBERS");
    membersButton->setTag(kMembersTag);
    // Placed from the teams button's left edge, so that button must be sized and positioned first.
    // With centred anchors the edge is 577.5 - 147 = 430.5, and this centre is 430.5 - 7 - 70 =
    // 353.5.
    membersButton->setPosition(teamsButton->getBoundingBox().getMinX() - 7.0f - kMembersButtonSize.width * 0.5f, buttonY);
    labelButton(membersButton, "common_1802", 125.0f);
    background->addChild(membersButton);

    // Sent last, so the paper and views that the reply's content goes into already exist.
    sendCompanyArenaRankingList();
}

void CompanyArenaPopup::removePopup() {
    // Stops the countdown by its key before the base class removes the popup; whatever schedules
    // it must use the same key.
    unschedule(look::kLeftTimeKey);
    PopupBase::removePopup();
}

void CompanyArenaPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(look::kButtonSound);
    // Tapping the open tab plays the sound but redraws nothing.
    if (sender == nullptr || sender->getTag() == selectedTab) return;
    selectedTab = sender->getTag();
    drawTab();
}

void CompanyArenaPopup::drawTab() {
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool selected = i == selectedTab;
        if (ZubNode::ZubSpriteButton* tab = tabButtons[at]) {
            tab->setTexture(selected ? look::kTabOn : look::kTabOff, look::kTabOn, look::kTabOff);
        }
        if (ZubNode::ZubLabel* label = tabLabels[at]) {
            // Clears the outline and shadow first, so a tab that loses the selection goes back to
            // plain text; only the selected one gets them again below.
            label->disableEffect();
            label->setColor(selected ? look::kTabHighlight : look::kTabNormal);
            if (selected) {
                label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
                label->enableOutline(platform::Color4B::BLACK, 1);
            }
        }
    }
    // Keeps the views in step with the buttons, so a caller that changes selectedTab needs only
    // drawTab.
    drawUI();
}

void CompanyArenaPopup::drawUI() {
    for (int i = 0; i < kTabs; ++i) {
        if (platform::Node* view = views[static_cast<std::size_t>(i)]) view->setVisible(i == selectedTab);
    }
}

void CompanyArenaPopup::sendCompanyArenaRankingList() {
    // The cover raised here is lowered by the second callback below, not by the handler of the
    // ranking body.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A reply after the popup has gone only lowers the cover.
    const platform::RefPtr<CompanyArenaPopup> self(this);
    // The captured RefPtr keeps the popup alive until the callback is released, so the handler
    // never runs on a deleted object.
    PacketManager::GuildArena::readGuildArenaRank([self](const char* body) { self->recvCompanyArenaRankingList(body); },
                                                  [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void CompanyArenaPopup::onClickTeams() {
    // The teams are edited in town; elsewhere the walk there is offered.
    if (!inTown()) {
        nearest_town_offer::show("common_2485");
        return;
    }
    const platform::RefPtr<CompanyArenaPopup> self(this);
    // Reads the ranking again, but only tests that a body came; its contents are not used here.
    // Unlike the first read, no loading cover is raised.
    PacketManager::GuildArena::readGuildArenaRank(
        [self](const char* body) {
            if (body == nullptr) return;
            // The team editor opens only from a guild arena still on screen.
            if (!hudLists(self.get())) return;
            GameSceneUI* hud = GameSceneUI::getInstance();
            // A missing HUD, a missing prebuilt popup and one of another type all end as null, so
            // the single test below covers the three cases.
            auto* deck = hud != nullptr ? dynamic_cast<UnitDeckPopup*>(hud->getPrebuilt("UnitDeckPopup")) : nullptr;
            if (deck == nullptr) {
                platform::Log::info("guild arena: no team editor to open");
                return;
            }
            deck->showForCvC(true);
        });
}
