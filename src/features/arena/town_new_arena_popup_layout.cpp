// The new arena hub's widgets, built on its first show.
#include <cmath>
#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_new_arena_enemy_cell.h"
#include "features/arena/town_new_arena_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kNewHubScreen = "TownNewArenaPopup";
constexpr const char* kButtonOne = "res/ui/common/common_btn_1.png";
constexpr const char* kButtonTwo = "res/ui/common/common_btn_2.png";
// Both refresh buttons have this size, since they take the same place and drawEnemyView shows one
// of them at a time.
const platform::Size kRefreshSize(194.0f, 70.0f);
const platform::Color4B kButtonOutline(62, 51, 109, 255);
constexpr int kGemReward = 1;
constexpr int kGemIndex = 2;
// The ARENA_CONTENT_STATUS value that gives the fixed "5 vs 5" title; any other value takes the
// title from the language texts.
constexpr int kTitleStatusPlain = 0;

// Anchored at the left middle, so a position means the text's left edge. initMyView relies on this
// when it sets a value right after its caption.
ZubNode::ZubLabel* paperLabel(const std::string& text, float size) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, arena_hub_look::kFont, size, arena_hub_look::kPaperText);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    return label;
}

// Makes the button but leaves its position and parent to the caller, because each button of the
// bottom row is placed from its left neighbour.
ZubNode::ZubSpriteButton* bottomButton(const char* image, const platform::Size& size, const char* name,
                                       ZubNode::ZubButtonItem::Listener listener) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(image, std::move(listener));
    button->setName(name);
    button->setTextureSize(size);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    return button;
}

// Centres a caption on the button and caps its width, both from the content size read here, so the
// button needs its final size before the call. A button 220 wide caps the text at 198.
void captionOn(ZubNode::ZubSpriteButton* button, const char* key) {
    const platform::Size size = button->getContentSize();
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(key), arena_hub_look::kFont, 28.0f, platform::Color3B::WHITE);
    text->enableOutline(kButtonOutline, 1);
    text->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    text->setMaxScaleWidth(size.width * 0.9f);
    text->setPosition(size.width * 0.5f, size.height * 0.5f);
    button->addChild(text, 2);
}

}  // namespace

// Builds the widget tree from the back to the front and keeps in members the nodes that later
// draws change. initTabBtn has to run before initView, which hangs the paper from the first tab's
// lower edge.
void TownNewArenaPopup::initUI() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Height the board leaves free at the top of the screen. Without a HUD or a top bar it is 0
    // and the board takes the whole visible height.
    const float topBar = hud != nullptr && hud->topBar != nullptr ? std::floor(hud->topBar->getContentSize().height) : 0.0f;
    background = ui_nodes::panel("res/ui/town/town_bg.png", kNewHubScreen);
    background->setName("board");
    background->setCapInsets(platform::Rect(335.0f, 420.0f, 5.0f, 5.0f));
    background->setContentSize(platform::Size(visibleSize.width, visibleSize.height - topBar));
    // Anchored at the top middle, so the position below is that of the board's top edge. With a
    // visible height of 1280 and a bar of 80, the board is 1200 high and its top sits at y 1200.
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height - topBar);
    addChild(background, 1);
    const platform::Size size = background->getContentSize();

    const bool plain = GameManager::GetSettingInt(E_SETTING::ARENA_CONTENT_STATUS) == kTitleStatusPlain;
    titleLabel = ui_nodes::label(plain ? std::string("5 vs 5") : Language::Lang("common_3223"), arena_hub_look::kFont,
                                 40.0f, platform::Color3B::WHITE);
    titleLabel->setName("title");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    // Children are placed in the board's own coordinates, with y counted up from its lower edge,
    // so a distance from the top is taken off the height.
    titleLabel->setPosition(size.width * 0.5f, size.height - 40.0f);
    background->addChild(titleLabel, 2);
    // The listeners of the hub's own buttons hold a plain pointer. A counted reference here would
    // run from the hub to its child and back, and keep the hub alive; the popup and request
    // callbacks in the other parts do take one, as they can run after the hub has closed.
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(close, 2);

    initMyView(background);
    initTabBtn(background);
    initView(background);
    initBottomBtns(background);
}

// Builds the paper with the player's standing. Only the nickname is real at this point: the grade
// icon is a fixed one and the values are dashes, all kept in members so that they can be changed
// later.
void TownNewArenaPopup::initMyView(platform::Node* back) {
    const platform::Size size = back->getContentSize();
    const platform::Size paperSize(size.width - 30.0f, 180.0f);
    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/craft/craft_material_paper_1.png", paperSize, kNewHubScreen);
    paper->setName("standing");
    paper->setContentSize(paperSize);
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The paper's top is 90 below the board's top and it is 180 high, so it ends at 270. The tabs
    // start at 290, which leaves a gap of 20; a change to one of these numbers has to be carried
    // into the others.
    paper->setPosition(size.width * 0.5f, size.height - 90.0f);
    back->addChild(paper, 2);

    gradeIcon = ui_nodes::sprite(GameManager::GetArenaGradeIconPath(14, false, false), kNewHubScreen);
    gradeIcon->setName("gradeIcon");
    gradeIcon->setScale(1.22f);
    gradeIcon->setPosition(paperSize.width * 0.12f, paperSize.height * 0.5f);
    paper->addChild(gradeIcon);
    nicknameLabel = paperLabel(UserInfo::getInstance().getNickname(), 28.0f);
    nicknameLabel->setName("nickname");
    nicknameLabel->setPosition(paperSize.width * 0.24f, paperSize.height * 0.8f);
    paper->addChild(nicknameLabel);
    // The loop runs over valueLabels and takes the caption with the same index, so this table
    // needs an entry for each value label, in the same order.
    static constexpr const char* kCaptions[] = {"common_563", "common_1347", "common_3227", "common_1328"};
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        // Remainder and integer division lay the values out in two columns. Index 3 gives column 1
        // and row 1, so its caption sits at 0.62 of the paper's width and 0.25 of its height.
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        ZubNode::ZubLabel* caption = paperLabel(Language::Lang(kCaptions[i]), 22.0f);
        caption->setPosition((0.24f + 0.38f * column) * paperSize.width, (0.5f - 0.25f * row) * paperSize.height);
        paper->addChild(caption);
        ZubNode::ZubLabel* value = paperLabel("-", 22.0f);
        value->setName(ZubUtils::format("value%d", static_cast<int>(i)));
        value->setMaxScaleWidth(160.0f);
        // Measured from the caption's real width, since that changes with the language; 10 is the
        // gap between the two.
        value->setPosition(caption->getPositionX() + caption->getContentSize().width + 10.0f, caption->getPositionY());
        paper->addChild(value);
        valueLabels[i] = value;
    }
    pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kNewHubScreen);
    pointIcon->setName("pointIcon");
    pointIcon->setScale(0.6f);
    // Takes over the point value's position, so it can only be set once the loop above has filled
    // valueLabels.
    pointIcon->setPosition(valueLabels[kPointValue]->getPosition());
    paper->addChild(pointIcon);
}

void TownNewArenaPopup::initTabBtn(platform::Node* back) {
    const platform::Size size = back->getContentSize();
    static constexpr const char* kTabKeys[] = {"common_3224", "common_914", "common_929", "common_941"};
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            "res/ui/arena/arena_paper_tap_off.png", "res/ui/arena/arena_paper_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        tab->setName(ZubUtils::format("tab%d", i));
        // onClick_Tab reads the tag back as the tab's index, so it must match the tab's place in
        // tabButtons, tabLabels and views.
        tab->setTag(i);
        const platform::Size tabSize = tab->getContentSize();
        // For tabs 150 wide the first centre is at 44 + 75 = 119 and the next one 157 further, at
        // 276. The y puts the tabs' top edge 290 below the board's top.
        tab->setPosition(44.0f + static_cast<float>(i) * (tabSize.width + 7.0f) + tabSize.width * 0.5f,
                         size.height - 290.0f - tabSize.height * 0.5f);
        back->addChild(tab, 2);
        tabButtons[at] = tab;
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(kTabKeys[i]), arena_hub_look::kFont,
                                                   i == TAB_SEASON_GRADE ? 20.0f : 24.0f, arena_hub_look::kTabUnselected);
        label->setMaxScaleWidth(tabSize.width * 0.7f);
        label->setPosition(tabSize.width * 0.5f, tabSize.height * 0.5f);
        tab->addChild(label, 2);
        tabLabels[at] = label;
    }
}

void TownNewArenaPopup::initView(platform::Node* back) {
    const platform::Size size = back->getContentSize();
    // The paper's top edge meets the tabs' lower edge. Without a first tab to measure, the tabs
    // are taken to be 50 high, and 290 + 50 gives the 340.
    const float tabBottom = tabButtons[0] != nullptr
                                ? tabButtons[0]->getPositionY() - tabButtons[0]->getContentSize().height * 0.5f
                                : size.height - 340.0f;
    const platform::Size paperSize(size.width - 30.0f, size.height * 0.64f);
    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/arena/arena_paper_1.png", paperSize, kNewHubScreen);
    paper->setName("paper");
    paper->setCapInsets(platform::Rect(325.0f, 200.0f, 10.0f, 10.0f));
    paper->setContentSize(paperSize);
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    paper->setPosition(size.width * 0.5f, tabBottom);
    // Order 1 keeps the paper behind the tabs, which are added with order 2.
    back->addChild(paper, 1);
    // The views all have the paper's size and lie on top of each other; drawView shows the one
    // whose index equals currentTab. They have to exist before the lines below fill them.
    for (int i = 0; i < kTabs; ++i) {
        platform::Node* view = platform::Node::create();
        view->setName(ZubUtils::format("view%d", i));
        view->setContentSize(paperSize);
        paper->addChild(view, 1);
        views[static_cast<std::size_t>(i)] = view;
    }
    initEnemyView(views[TAB_ENEMY]);

    // On a paper of 600 by 800 the list is 540 by 690, with 30 free on both sides and 30 below it.
    const platform::Size rankSize(paperSize.width * 0.9f, paperSize.height * 0.9f - 30.0f);
    rankScroll = platform::ScrollView::create(rankSize);
    rankScroll->setName("rankList");
    rankScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rankScroll->setPosition((paperSize.width - rankSize.width) * 0.5f, 30.0f);
    // The hub itself receives this list's scroll events; the two grade lists get no delegate here.
    rankScroll->setDelegate(this);
    views[TAB_RANKING]->addChild(rankScroll);

    // Both grade tabs share this page of heading, text, divider and list. The rows are left out:
    // the list is returned so that drawGradeRows can fill it when its tab is opened. Capturing
    // paperSize by reference holds because the lambda is called only inside this method.
    const auto gradePage = [&paperSize](platform::Node* view, const char* heading, const char* line, const char* name) {
        ZubNode::ZubLabel* head = ui_nodes::label(Language::Lang(heading), arena_hub_look::kFont, 34.0f,
                                                  arena_hub_look::kPaperText);
        head->setPosition(paperSize.width * 0.5f, paperSize.height - 50.0f);
        view->addChild(head);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(line), arena_hub_look::kFont, 22.0f,
                                                  arena_hub_look::kPaperText);
        text->setPosition(paperSize.width * 0.5f, paperSize.height - 95.0f);
        view->addChild(text);
        platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kNewHubScreen);
        divider->setPosition(paperSize.width * 0.5f, paperSize.height - 132.0f);
        view->addChild(divider);
        // The list takes the space between the divider, 132 below the top, and a margin of 40 at
        // the bottom. A paper 800 high leaves 628, and a very low one gives 0 instead of a
        // negative height.
        const platform::Size listSize(paperSize.width - 20.0f, std::max(0.0f, paperSize.height - 132.0f - 40.0f));
        platform::ScrollView* list = platform::ScrollView::create(listSize);
        list->setName(name);
        list->setDirection(platform::ScrollView::Direction::VERTICAL);
        list->setPosition(10.0f, 40.0f);
        view->addChild(list);
        return list;
    };
    gradeScroll = gradePage(views[TAB_GRADE], "common_930", "common_931", "gradeList");
    seasonGradeScroll = gradePage(views[TAB_SEASON_GRADE], "common_936", "common_866", "seasonGradeList");
}

void TownNewArenaPopup::initEnemyView(platform::Node* view) {
    const platform::Size size = view->getContentSize();
    restTimeLabel = paperLabel(Language::Lang("common_673"), 24.0f);
    restTimeLabel->setName("restTime");
    restTimeLabel->setPosition(30.0f, size.height - 40.0f);
    view->addChild(restTimeLabel);

    const platform::Size boxSize(size.width * 0.3f, 50.0f);
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/arena/arena_icon_point_bg.png", boxSize, kNewHubScreen);
    box->setName("allSelect");
    box->setContentSize(boxSize);
    box->setPosition(size.width * 0.5f, size.height - 40.0f);
    view->addChild(box);
    allSelectBox = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_check_bg_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_AllSelect(sender); });
    allSelectBox->setName("checkBox");
    allSelectBox->setScale(1.4f);
    allSelectBox->setPosition(30.0f, boxSize.height * 0.5f);
    box->addChild(allSelectBox);
    // A child of the check box, so the box's scale of 1.4 applies to it as well and its centre is
    // reckoned from the box's unscaled size. It starts hidden because nothing is chosen yet.
    allSelectCheck = ui_nodes::sprite("res/ui/common/common_check_1.png", kNewHubScreen);
    allSelectCheck->setName("check");
    allSelectCheck->setPosition(allSelectBox->getContentSize().width * 0.5f, allSelectBox->getContentSize().height * 0.5f);
    allSelectCheck->setVisible(false);
    allSelectBox->addChild(allSelectCheck);
    ZubNode::ZubLabel* caption = paperLabel(Language::Lang("common_1334"), 22.0f);
    caption->setPosition(60.0f, boxSize.height * 0.5f);
    box->addChild(caption);

    freeRefreshButton = GameButton::create(GameButton::TYPE_TEXT, kRefreshSize,
                                           [this](ZubNode::ZubButtonItem* sender) { onClick_FreeRefresh(sender); });
    // drawEnemyView switches between the refresh buttons only when both exist, so the loss of one
    // leaves the other as it is set up here.
    if (freeRefreshButton != nullptr) {
        freeRefreshButton->setName("freeRefresh");
        freeRefreshButton->setText(Language::Lang("common_672"), 0.0f);
        freeRefreshButton->setPosition(size.width - kRefreshSize.width * 0.5f - 20.0f, size.height - 40.0f);
        view->addChild(freeRefreshButton);
    }
    rubyRefreshButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL, GameButton::COLOR_PURPLE,
                                           kRefreshSize,
                                           [this](ZubNode::ZubButtonItem* sender) { onClick_RubyRefresh(sender); });
    if (rubyRefreshButton != nullptr) {
        rubyRefreshButton->setName("rubyRefresh");
        rubyRefreshButton->setText(Language::Lang("common_726"), 0.0f);
        // The price for count 1 is the start setting alone. It stands until drawEnemyView puts in
        // the price for the real count.
        rubyRefreshButton->setPriceData(kGemReward, kGemIndex, static_cast<std::uint32_t>(refreshPrice(1)));
        rubyRefreshButton->setPosition(size.width - kRefreshSize.width * 0.5f - 20.0f, size.height - 40.0f);
        // It lies exactly where the free button is, so one of the two has to be hidden from the
        // start.
        rubyRefreshButton->setVisible(false);
        view->addChild(rubyRefreshButton);
    }

    const float separatorY = size.height * 0.82f;
    platform::Sprite* separator = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kNewHubScreen);
    separator->setPosition(size.width * 0.5f, separatorY);
    view->addChild(separator);
    float top = separatorY - 14.0f;
    // Rows are stacked downwards, each one lower by the height of the row before it plus 6: rows
    // 100 high are 106 apart. A row that cannot be created takes up no space, and the loops over
    // enemyCells test each slot for null.
    for (int i = 0; i < kEnemyRows; ++i) {
        TownNewArenaEnemyCell* row = TownNewArenaEnemyCell::create();
        if (row == nullptr) continue;
        row->setName(ZubUtils::format("enemy%d", i));
        row->setPosition(size.width * 0.5f, top);
        // No opponent is known at this point, so the row is not shown yet.
        row->setVisible(false);
        // A tick in a row ends up here. setMatchingUserData changes the shared list and then
        // redraws all the rows, the calling one included.
        row->setSelectCallback([this](bool selected, const std::string& name, std::uint32_t idx, std::uint32_t user) {
            setMatchingUserData(selected, name, idx, user);
        });
        view->addChild(row, 1);
        enemyCells[static_cast<std::size_t>(i)] = row;
        top -= row->getContentSize().height + 6.0f;
    }
}

// Three buttons in one line at a height that follows the board's.
void TownNewArenaPopup::initBottomBtns(platform::Node* back) {
    const platform::Size size = back->getContentSize();
    const float y = size.height * 0.052f;
    const platform::Size seasonSize(90.0f, 84.0f);
    const platform::Size friendSize(220.0f, 84.0f);
    const platform::Size matchSize(370.0f, 84.0f);
    seasonRankButton = bottomButton(kButtonTwo, seasonSize, "seasonRank",
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_SeasonRank(sender); });
    seasonRankButton->createIcon("res/ui/arena/arena_icon_season_ranking.png", false);
    seasonRankButton->setPosition(size.width * 0.1f, y);
    back->addChild(seasonRankButton, 2);
    friendMatchButton = bottomButton(kButtonTwo, friendSize, "friendMatch",
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_FriendMatching(sender); });
    captionOn(friendMatchButton, "common_1516");
    // Left neighbour's centre, its half width, a gap of 7 and the button's own half width. On a
    // board 750 wide the season button is at 75, this one at 75 + 45 + 7 + 110 = 237 and the match
    // button at 237 + 110 + 7 + 185 = 539.
    friendMatchButton->setPosition(seasonRankButton->getPositionX() + seasonSize.width * 0.5f + 7.0f + friendSize.width * 0.5f, y);
    back->addChild(friendMatchButton, 2);
    // Made directly and not through bottomButton because it needs a third picture for its disabled
    // state, which it has whenever no opponent is chosen.
    matchButton = ZubNode::ZubSpriteButton::create(kButtonOne, kButtonOne, "res/ui/common/common_btn_1_off.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Matching(sender); });
    matchButton->setName("match");
    matchButton->setTextureSize(matchSize);
    matchButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    captionOn(matchButton, "common_3232");
    matchButton->setPosition(friendMatchButton->getPositionX() + friendSize.width * 0.5f + 7.0f + matchSize.width * 0.5f, y);
    back->addChild(matchButton, 2);
}
