/*
 * Builds the viewer's screen and governs its lifetime. initUI lays out two black panels, each with
 * a scrolling id list and eight action buttons, a stage between them, and three columns of tool
 * buttons under the top panel. List and action buttons carry their id or action as the tag and
 * pass themselves to the handler of their side. showPopup fills an empty side through createMy or
 * createEy. The HUD holds raw pointers to the stage and the label pool from the end of initUI, so
 * the destructor has to take them back.
 */
#include "features/dev_tools/character_view_popup.h"

#include <string>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "features/dev_tools/dev_tool_widgets.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

// The initializer runs for its side effect at program start: it registers the factory under kName,
// the same name shared() looks the popup up by. The bool itself is not read.
const bool characterViewPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(CharacterViewPopup::kName, []() -> platform::Node* { return CharacterViewPopup::create(); });
    return true;
}();

// White, so that the tint set in viewerBlackPanel comes out as the pure colour.
constexpr const char* kViewerPanelPicture = "zub/white_pixel.png";
constexpr const char* kViewerListButton = "res/ui/common/common_tap_off.png";
constexpr float kViewerPanelWidth = 750.0f;
// Room for 61 buttons, seven to a row: nine rows, the first at y 580 and the last at y 20. A
// longer hero list needs a taller container.
constexpr float kViewerHeroListHeight = 620.0f;
constexpr float kViewerEnemyListHeight = 1810.0f;
constexpr int kViewerPerRow = 7;
constexpr float kViewerCell = 70.0f;

// The order here is the order of the buttons. Some ids, such as 101 and 201, also occur in the
// monster range below the bosses, so the tag alone can't tell a boss from a monster; the node name
// does.
const std::vector<int>& viewerBossIds() {
    static const std::vector<int> ids{100,  101,  102,  103,  104,  105,  106,  107,  108,   109,   1010,
                                      1011, 1012, 201,  202,  203,  204,  205,  206,  207,   301,   302,
                                      303,  304,  305,  306,  307,  308,  309,  3010, 3011,  3012,  3013,
                                      3014, 3015, 10001, 30001, 30002, 30003, 30004, 30005, 2011, 2111, 2211};
    return ids;
}

// Both ends are included: 101 to 160 gives 60 ids. A last id below the first gives an empty list.
std::vector<int> viewerIdRange(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The anchor decides which way the panel grows from its point: (0.5, 0) keeps its bottom edge
// there and (0.5, 1) its top edge.
platform::Scale9Sprite* viewerBlackPanel(float height, const platform::Vec2& anchor, const platform::Vec2& at) {
    platform::Scale9Sprite* panel =
        ui_nodes::panel(kViewerPanelPicture, platform::Size(kViewerPanelWidth, height), CharacterViewPopup::kName);
    panel->setColor(platform::Color3B::BLACK);
    panel->setAnchorPoint(anchor);
    panel->setPosition(at);
    return panel;
}

// The window is 500 by 300, which leaves the right third of the 750 wide panel to the action
// buttons. The container height must cover the rows that addListButtons places.
platform::ScrollView* viewerCharacterList(float containerHeight, platform::ScrollViewDelegate* delegate) {
    platform::ScrollView* list = platform::ScrollView::create(platform::Size(500.0f, 300.0f));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setContainerSize(platform::Size(500.0f, containerHeight));
    list->setDelegate(delegate);
    return list;
}

}  // namespace

CharacterViewPopup* CharacterViewPopup::create() { return initSharedPopup(new CharacterViewPopup); }

CharacterViewPopup* CharacterViewPopup::shared() { return hudPrebuiltPopup<CharacterViewPopup>(kName); }

CharacterViewPopup::~CharacterViewPopup() {
    // The lists were given this popup as a plain delegate pointer, so it is cleared before the
    // popup is gone.
    if (heroList != nullptr) heroList->setDelegate(nullptr);
    if (enemyList != nullptr) enemyList->setDelegate(nullptr);
    // The HUD is cleared only while it still points at this popup's stage; a stage registered
    // since by another viewer stays. The label pool is a member, so its address must not outlast
    // this object.
    if (GameSceneUI* hud = GameSceneUI::getInstance(); hud != nullptr && hud->getViewerStage() == stage) {
        hud->setViewerStage(nullptr);
        hud->setViewerDmgLabels(nullptr);
    }
    // The actors on the stage let go of whom they fought: two that aimed at each other, or whose
    // skills touched each other, would otherwise keep each other alive.
    for (Character* actor : {myCharacter, enemyCharacter})
        if (actor != nullptr) actor->removeCharacter();
    // This comes after removeCharacter above, while the team lists' references still keep those
    // actors alive.
    for (std::vector<Character*>* team : {&myTeam, &myPets, &myCreatures, &enemyTeam, &enemyPets, &enemyCreatures})
        releaseTeam(*team);
}

void CharacterViewPopup::releaseTeam(std::vector<Character*>& team) {
    // Two actors aiming at each other, or holding each other's effects, would keep each other.
    for (Character* actor : team) {
        actor->setTarget(nullptr);
        actor->clearEffectSkill();
    }
    // A separate pass, so that the links of the whole team are cut while each member still has its
    // reference. The list is then emptied in place, since actors keep pointers to the vector
    // itself.
    for (Character* actor : team) actor->release();
    team.clear();
}

void CharacterViewPopup::initUI() {
    sidesSwapped = false;
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    bottomPanel = viewerBlackPanel(380.0f, platform::Vec2(0.5f, 0.0f), platform::Vec2(w / 2, 0.0f));
    topPanel = viewerBlackPanel(300.0f, platform::Vec2(0.5f, 1.0f), platform::Vec2(w / 2, h));
    bottomPanel->setName("myPanel");
    topPanel->setName("enemyPanel");
    addChild(bottomPanel, 10000);
    addChild(topPanel, 10000);

    // The stage is 880 wide at scale 0.8, so it covers 704 units of the screen. Its z order of 100
    // keeps it under the panels at 10000, which cover whatever reaches past their edges.
    stage = platform::Node::create();
    stage->setName("stage");
    stage->setContentSize(platform::Size(kStageWidth, kStageHeight));
    stage->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    stage->setPosition(w / 2, 480.0f);
    stage->setScale(0.8f);
    addChild(stage, 100);
    stageBackground = platform::Sprite::create("res/bg/bg_arena.png");
    // An empty sprite stands in for a picture that fails to load, because showBackground uses the
    // pointer without a null check.
    if (stageBackground == nullptr) stageBackground = platform::Sprite::create();
    stageBackground->setPosition(kStageWidth / 2, kStageHeight / 2);
    stageBackground->setScale(3.0f);
    stage->addChild(stageBackground, -1);
    // It lies above the picture at -1 and, being added before any actor, behind the actors. It
    // starts hidden.
    colorBackdrop = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), 960.0f, 820.0f);
    colorBackdrop->setPosition(-50.0f, -130.0f);
    colorBackdrop->setVisible(false);
    stage->addChild(colorBackdrop);

    // Closing only hides the popup: the actors, the label pool and the HUD's pointers stay for the
    // next showing.
    TextButton* close = dev_tools::textButton(Language::Lang("common_488"), platform::Size(230, 60),
                                              [this](ZubNode::ZubButtonItem*) {
                                                  dev_tools::buttonSound();
                                                  hidePopup();
                                              });
    close->setPosition(w - 120.0f, 40.0f);
    close->setName("close");
    bottomPanel->addChild(close);

    heroList = viewerCharacterList(kViewerHeroListHeight, this);
    heroList->setPosition(0.0f, 80.0f);
    heroList->setName("heroList");
    bottomPanel->addChild(heroList);
    std::vector<int> heroes = viewerIdRange(101, 160);
    // The legend button comes last, as index 60, and reads U201; its tag lies outside the range of
    // plain hero ids.
    heroes.push_back(CharacterViewPopup::kLegendButton);
    addListButtons(heroList, true, heroes, "U%d", "", kViewerHeroListHeight - 40.0f);
    addActionButtons(bottomPanel, true);

    enemyList = viewerCharacterList(kViewerEnemyListHeight, this);
    enemyList->setPosition(0.0f, 0.0f);
    enemyList->setName("enemyList");
    topPanel->addChild(enemyList);
    addListButtons(enemyList, false, viewerBossIds(), "B%d", "BOSS", kViewerEnemyListHeight - 40.0f);
    // The row of the last boss: 44 ids give (44 - 1) / 7 = 6, so y is 1770 - 420 = 1350 and the
    // monsters start at 1260. Without the - 1, a full last row would count one row too many. The
    // boss list must not be empty, as the subtraction is unsigned.
    const float lastBossY = kViewerEnemyListHeight - 40.0f - kViewerCell * static_cast<float>((viewerBossIds().size() - 1) / kViewerPerRow);
    addListButtons(enemyList, false, viewerIdRange(101, 211), "M%d", "", lastBossY - 90.0f);
    addActionButtons(topPanel, false);

    // The columns hang below the top panel, in its coordinates.
    struct Tool {
        const char* text;
        // True when the text is a language key to look up, false when it is shown as written. The
        // node name is the raw text either way.
        bool key;
        float x;
        float y;
        platform::Size size;
        std::function<void()> press;
    };
    const float middle = topPanel->getContentSize().width / 2;
    const platform::Size info(220, 60);
    const platform::Size tool(110, 60);
    const Tool tools[] = {
        {"MY INFO [Default]", false, 110.0f, -40.0f, info, [this] { onClick_MyInfo(false); }},
        {"MY INFO [OnTarget]", false, 110.0f, -105.0f, info, [this] { onClick_MyInfo(true); }},
        {"MY [Remove]", false, 110.0f, -170.0f, info, [this] { onClick_MyRemove(); }},
        {"ENEMY INFO [Default]", false, 640.0f, -40.0f, info, [this] { onClick_EnemyInfo(false); }},
        {"ENEMY INFO [OnTarget]", false, 640.0f, -105.0f, info, [this] { onClick_EnemyInfo(true); }},
        {"ENEMY [Remove]", false, 640.0f, -170.0f, info, [this] { onClick_EnemyRemove(); }},
        {"common_910", true, middle, -40.0f, tool, [this] { onClick_Settings(); }},
        {"common_1090", true, middle, -110.0f, tool, [this] { onClick_EnemyAsHero(); }},
        {"BGCOLOR", false, middle, -180.0f, tool, [this] { onClick_BgColor(); }},
        {"POSITION", false, middle, -250.0f, tool, [this] { onClick_Position(); }},
    };
    for (const Tool& t : tools) {
        // The handler takes its own copy of the press function, because the tools array ends with
        // initUI while the button lives on.
        TextButton* button = dev_tools::textButton(t.key ? Language::Lang(t.text) : std::string(t.text), t.size,
                                                   [press = t.press](ZubNode::ZubButtonItem*) {
                                                       dev_tools::buttonSound();
                                                       press();
                                                   });
        // The width picks out the information and remove buttons, whose longer texts are drawn
        // slightly smaller.
        if (t.size.width == info.width && button->label != nullptr) button->label->setScale(0.9f);
        button->setName(t.text);
        button->setPosition(t.x, t.y);
        topPanel->addChild(button);
    }

    for (platform::ScrollView* list : {heroList, enemyList}) {
        // Both lists start at the minimum offset, which brings the first row into view. The direct
        // call then hides the buttons outside the window before the first scroll.
        list->setContentOffset(list->getMinContainerOffset());
        scrollViewDidScroll(list);
    }

    // The pool is built on the stage, so the stage must exist by now. The HUD gets both pointers
    // last, once the screen is complete.
    damageLabels.build(stage);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->setViewerDmgLabels(&damageLabels);
        hud->setViewerStage(stage);
    }
}

// Fills the list row by row, with top as the y of the first row. Index 9 falls in column 2 of row
// 1, which is x 175 and y top - 70.
void CharacterViewPopup::addListButtons(platform::ScrollView* list, bool mine, const std::vector<int>& ids,
                                        const char* format, const char* name, float top) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            list, kViewerListButton, [this, mine](ZubNode::ZubButtonItem* sender) {
                dev_tools::buttonSound();
                if (mine) onClick_My(sender);
                else onClick_Ey(sender);
            });
        button->createLabel(ZubUtils::format(format, id), dev_tools::kFont, 24, platform::Color3B::WHITE);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        if (mine) button->setColor(platform::Color3B::GRAY);
        // The tag is how the shared handler learns which id was pressed; the closure itself knows
        // only the side.
        button->setTag(id);
        button->setName(name);
        const int column = static_cast<int>(i) % kViewerPerRow;
        const int row = static_cast<int>(i) / kViewerPerRow;
        button->setPosition(35.0f + kViewerCell * static_cast<float>(column), top - kViewerCell * static_cast<float>(row));
        list->addChild(button);
    }
}

// Positions count from the panel's right and top edges, so one layout serves both heights: rows at
// 340, 270, 200 and 130 in the bottom panel, and at 260, 190, 120 and 50 in the top one.
void CharacterViewPopup::addActionButtons(platform::Node* panel, bool mine) {
    const char* const texts[] = {"IDLE", "MOVE", "ATTACK", "SKILL1", "SKILL2", "SKILL3", "DIE", "OPACITY"};
    // Tags 1..8: the first column from the top IDLE, MOVE, ATTACK, DIE; the second the skills
    // and OPACITY.
    const int columns[2][4] = {{ACTION_IDLE, ACTION_MOVE, ACTION_ATTACK, ACTION_DIE},
                               {ACTION_SKILL1, ACTION_SKILL2, ACTION_SKILL3, ACTION_OPACITY}};
    const platform::Size size = panel->getContentSize();
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int action = columns[column][row];
            // The texts follow the order of the ACTION values, which start at 1: ACTION_DIE is 7
            // and takes texts[6]. A new action needs its text at the matching place.
            TextButton* button = dev_tools::textButton(texts[action - 1], platform::Size(110, 60),
                                                       [this, mine](ZubNode::ZubButtonItem* sender) {
                                                           dev_tools::buttonSound();
                                                           if (mine) onClick_My(sender);
                                                           else onClick_Ey(sender);
                                                       });
            button->setTag(action);
            button->setName("SPINE");
            button->setPosition(size.width - (column == 0 ? 180.0f : 60.0f), size.height - 40.0f - 70.0f * static_cast<float>(row));
            panel->addChild(button);
        }
    }
}

void CharacterViewPopup::showPopup() {
    PopupBase::showPopup();
    const CharacterTables& characters = GameManager::getInstance().characters();
    // A side that still has its actor keeps it when the popup is shown again. If the table gives
    // no record, the spawn is refused and the side stays empty.
    if (myCharacter == nullptr) createMy(characters.GetCharacterInfo(101), CharacterNode::PLACE_FIELD);
    if (enemyCharacter == nullptr) createEy(characters.GetMonsterInfoResourceIdx(101), CharacterNode::PLACE_FIELD);
}

void CharacterViewPopup::hidePopup() { PopupBase::hidePopup(); }

void CharacterViewPopup::removePopup() {
    PopupBase::removePopup();
    damageLabels.clear();
}

void CharacterViewPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr || view->getContainer() == nullptr) return;
    const float offset = view->getContentOffset().y;
    const float height = view->getViewSize().height;
    // Hides the buttons outside the window, with a margin at both ends so that one partly in view
    // is not cut off. At an offset of -320 the hero row at 580 lands on 260 and shows, while the
    // row at 20 lands on -300 and is hidden.
    for (platform::Node* button : view->getContainer()->getChildren()) {
        const float y = offset + button->getPositionY();
        button->setVisible(!(y < -67.0f || y > height + button->getContentSize().height + 10.0f));
    }
}
