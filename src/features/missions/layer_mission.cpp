/*
 * Runs the mission menu layer with its four tabs and connects it to the rest of the game. At
 * program start it registers a factory for the menu and hooks through which packet code redraws
 * the layer. buildTabs creates a button, a container and a scroll view per tab, all found by the
 * tab's index. currentTab picks the visible one: showMissionLayer and onClick_Tap set it, then
 * drawTapInfo shows that tab and fills its list, for town quests only once the server has replied.
 */
#include "features/missions/layer_mission.h"

#include <string>

#include "build_settings.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/tab_button.h"

namespace {

constexpr const char* kMissionScreen = "LayerMission";
constexpr const char* kMissionTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kMissionTabOn = "res/ui/common/common_tap_on.png";
constexpr const char* kMissionButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kMissionBlind = "blind";
const platform::Color3B kMissionTabDimmed(169, 178, 193);
const platform::Color3B kMissionTabLit(247, 245, 235);

struct MissionTabEntry {
    const char* labelKey;
    int lock;  // 0: none
};
// The index is the tab number and also the button's tag, so the order here decides which container
// and list a label opens. A lock other than 0 gives the tab a blind in buildTabs.
constexpr MissionTabEntry kMissionTabs[LayerMission::kTabs] = {
    {"common_647", 0}, {"common_1196", 4}, {"common_1782", 1}, {"common_1028", 40}};

// Can give null when the table has no row for the number, which refreshLockBlinds tests for.
const InfoContentLock* missionLock(int lock) { return GameManager::getInstance().guide().GetInfoContentLock(lock); }

// Lock 0 is answered without a look into the table, so tabs without a lock are always open.
bool missionLockOpen(int lock) { return lock == 0 || ContentLocks::CheckContentLock(missionLock(lock)); }

// The value itself is unimportant; initialising it runs the lambda before the game uses the menu.
// This happens during static initialisation, whose order between source files is not fixed, so
// nothing in here may rely on another file's globals being ready.
const bool missionHooksRegistered = [] {
    GameSceneUI::SetMenuLayerFactory(E_MENU::MISSIONS, []() -> MenuLayer* { return LayerMission::create(); });
    MessageScreens& screens = PacketManager::screens();
    // Each hook looks the layer up anew instead of keeping a pointer. A reply that arrives while
    // there is no hud or no mission layer therefore does nothing, and this one answers false.
    screens.missionTabVisible = [] {
        const LayerMission* tab = LayerMission::fromHud();
        return tab != nullptr && tab->isVisible();
    };
    screens.drawAchieveList = [] {
        if (LayerMission* tab = LayerMission::fromHud()) tab->drawAchieveList();
    };
    screens.setLayerMissionAlarms = [] {
        if (LayerMission* tab = LayerMission::fromHud()) tab->setLayerMissionAlarms();
    };
    // Reread: a guild quest reply changed the list. Otherwise a count changed in the field, which
    // only the shown guild quest view reads again.
    screens.drawGuildQuestList = [](bool reread) {
        LayerMission* tab = LayerMission::fromHud();
        if (tab == nullptr) return;
        if (reread) {
            tab->drawGuildQuestList(true);
        } else {
            tab->redrawGuildQuestList();
        }
    };
    return true;
}();

}  // namespace

LayerMission* LayerMission::create() { return initialisedNode(new LayerMission); }

// Finds the layer by the name that init gives it. The cast yields null both when no such child
// exists and when the child is of another type, so callers need a single test.
LayerMission* LayerMission::fromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<LayerMission*>(hud->getChildByName(kName)) : nullptr;
}

bool LayerMission::init() {
    if (!MenuLayer::init()) return false;
    // fromHud searches for this name; without it the hooks would not find the layer.
    setName(kName);
    setMenuType(E_MENU::MISSIONS);
    return true;
}

// The base comes first, then buildTabs, because containers and scrollViews are empty until it has
// run.
void LayerMission::initUI() {
    MenuLayer::initUI();
    buildTabs();
    createMainQuestUI();
    createQuestUI();
    createAchievementUI();
    createGuildQuestUI();
    createChapterUI();
    createChapterPassUI();
}

void LayerMission::buildTabs() {
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    platform::Scale9Sprite* bar = ui_nodes::panel(kMissionTabOff, platform::Size(width, kTabBarHeight), kMissionScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    bar->setPosition(width / 2.0f, height);
    addChild(bar, 3);
    // The division by 4 is fixed, as is the 2 in the button's x below, so another number of tabs
    // needs both changed.
    const float buttonWidth = width / 4.0f;
    for (int i = 0; i < kTabs; ++i) {
        platform::Node* container = platform::Node::create();
        container->setPosition(0.0f, 0.0f);
        addChild(container, 1);
        containers[slot(i)] = container;

        const tab_button::Parts parts = tab_button::make(
            Language::Lang(kMissionTabs[i].labelKey), platform::Size(buttonWidth, kTabBarHeight), i, kMissionTabDimmed,
            kMissionScreen, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        ZubNode::ZubSpriteButton* button = parts.button;
        if (button != nullptr) {
            // Spreads the buttons over the bar: at a width of 720 each is 180 wide, and they get x
            // 0, 180, 360 and 540.
            button->setPosition(width * 0.5f + static_cast<float>(i - 2) * buttonWidth, kTabBarHeight / 2.0f);
            bar->addChild(button);
            tabButtons[slot(i)] = button;
            tabAlarms[slot(i)] = parts.alarm;
            tabLabels[slot(i)] = parts.label;
            // A half transparent cover with a padlock, added to the button above its own parts.
            // refreshLockBlinds finds it by name and shows or hides it as the lock changes.
            if (kMissionTabs[i].lock != 0) {
                platform::LayerColor* blind =
                    platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), buttonWidth, kTabBarHeight);
                blind->setName(kMissionBlind);
                platform::Sprite* padlock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kMissionScreen);
                padlock->setScale(0.8f);
                padlock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
                padlock->setPosition(buttonWidth - 2.5f, kTabBarHeight / 2.0f);
                blind->addChild(padlock);
                button->addChild(blind, 4);
            }
        }
        // The view starts 5 above the bottom panel, and its height is 15 less than the space
        // between panel and tab bar, which leaves a gap of 10 below the bar.
        platform::ScrollView* view = platform::ScrollView::create(
            platform::Size(width, height - kTabBarHeight - static_cast<float>(kBottomPanelHeight) - 15.0f));
        view->setDirection(platform::ScrollView::Direction::VERTICAL);
        view->setPosition(0.0f, static_cast<float>(kBottomPanelHeight + 5));
        container->addChild(view);
        scrollViews[slot(i)] = view;
    }
}

// Opens the layer on a given tab. A view that slot does not map to itself falls back to the main
// quest. currentTab is set first because showMenuLayer draws from it.
void LayerMission::showMissionLayer(int view) {
    currentTab = slot(view) == static_cast<std::size_t>(view) ? view : MAIN_QUEST;
    showMenuLayer();
}

// Also reached without showMissionLayer, in which case the layer opens on the tab used last.
// Lists, alarms and blinds are renewed on each opening, since they may have changed while the
// layer was hidden.
void LayerMission::showMenuLayer() {
    MenuLayer::showMenuLayer();
    drawTapInfo();
    setLayerMissionAlarms();
    refreshLockBlinds();
}

void LayerMission::hideMenuLayer() {
    setVisibleArrowAni(false);
    // Stopping the actions leaves the ticket at whatever angle it had reached, so the rotation is
    // put back to 0 for the next opening.
    if (chapter.ticket != nullptr) {
        chapter.ticket->stopAllActions();
        chapter.ticket->setRotation(0.0f);
    }
    MenuLayer::hideMenuLayer();
}

void LayerMission::refreshLockBlinds() {
    // Starts at 1 because the first tab has lock 0 and therefore no blind.
    for (int i = 1; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* button = tabButtons[slot(i)];
        platform::Node* blind = button != nullptr ? button->getChildByName(kMissionBlind) : nullptr;
        // No blind means that the tab has no lock or that its button could not be created.
        if (blind == nullptr) continue;
        const InfoContentLock* lock = missionLock(kMissionTabs[i].lock);
        // Without a row in the table the blind keeps its current state.
        if (lock != nullptr) {
            blind->setVisible(!ContentLocks::CheckContentLock(lock));
        } else if (BuildSettings::kDeveloperTools && platform::Director::getInstance()->isDisplayStats()) {
            // Only a developer sees that the table lacks the lock's row.
            PopupManager::getInstance()->showToastPopup(Language::Lang(i == TOWN_QUEST ? "common_2001" : "common_2002"));
        }
    }
}

void LayerMission::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    // Pressing the tab already open does nothing, so its list is neither read again nor scrolled.
    // The range test comes before the tag is used as an index.
    if (tag == currentTab || tag < 0 || tag >= kTabs) return;
    const int lock = kMissionTabs[tag].lock;
    // A locked tab answers with the lock's message and leaves currentTab alone, so the open tab
    // stays. The sound plays only for a real change.
    if (!missionLockOpen(lock)) {
        PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(missionLock(lock)));
        return;
    }
    currentTab = tag;
    drawTapInfo();
    SoundManager::SoundEffectStart(kMissionButtonSound);
}

// First puts all tabs into the unselected state, then lights the current one, so it needs no
// knowledge of the tab shown before. It is used both for a tab change and for opening the layer.
void LayerMission::drawTapInfo() {
    // Only the main quest view shows the chapter pass corner.
    if (chapter.passCorner != nullptr) chapter.passCorner->setVisible(false);
    for (int i = 0; i < kTabs; ++i) {
        // The second texture is the lit one in both states; only the first tells a selected tab
        // from the others.
        if (ZubNode::ZubSpriteButton* button = tabButtons[slot(i)]) button->setTexture(kMissionTabOff, kMissionTabOn);
        if (ZubNode::ZubLabel* name = tabLabels[slot(i)]) name->setColor(kMissionTabDimmed);
        if (platform::Node* container = containers[slot(i)]) container->setVisible(false);
    }
    const std::size_t current = slot(currentTab);
    if (containers[current] != nullptr) containers[current]->setVisible(true);
    if (tabButtons[current] != nullptr) tabButtons[current]->setTexture(kMissionTabOn, kMissionTabOn);
    if (tabLabels[current] != nullptr) tabLabels[current]->setColor(kMissionTabLit);
    switch (currentTab) {
        case MAIN_QUEST: drawMainQuest(); break;
        case TOWN_QUEST: {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // The request may outlast the layer's place in the hud. Both lambdas hold a reference,
            // so the layer still exists when either of them runs.
            const platform::RefPtr<LayerMission> held(this);
            PacketManager::TownQuests::readUserQuestClearCount(
                [held](const char*) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    held->drawQuestList(true);
                    // The list is filled only now, after the scroll at the end of drawTapInfo has
                    // already run, so the position has to be set again. The tab is named outright
                    // instead of taken from currentTab, as the player may have changed tabs while
                    // waiting.
                    if (platform::ScrollView* view = held->scrollViews[slot(TOWN_QUEST)])
                        view->setContentOffset(view->getMinContainerOffset(), false);
                },
                [held] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        }
        case GUILD_QUEST: drawGuildQuestList(true); break;
        case ACHIEVEMENT: drawAchieveList(); break;
        default: break;
    }
    // The smallest offset of a vertical view shows the top of its content. It depends on the
    // content's height, so it is read after the list was drawn.
    if (platform::ScrollView* view = scrollViews[current]) view->setContentOffset(view->getMinContainerOffset(), false);
}
