/*
 * Builds and draws one row of the event list. A static create makes the node and lays out its
 * children once, mostly hidden or blank; drawInfo then styles and fills them, picks the banner
 * picture and ends with the time and alarm state. A row is known by two numbers, its kind and its
 * event type; an event type of 0 means that no event record is looked up, and otherwise the record
 * is fetched from UserInfo at each use. When the banner is settled the row calls its loaded
 * callback, which must be set before drawInfo because a bundled picture reports during that call.
 */
#include "features/event/event_popup_list.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/events/event_tables.h"
#include "data/events/info_newbee_attend.h"
#include "data/game_manager.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_popup.h"
#include "features/event/event_screen_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"

namespace {

constexpr const char* kRowScreen = "event list row";
constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBlackBanner = "res/ui/event/event_black.png";
// This is an event type number, compared with getEventTypeNumber(), while kRowReturns and
// kRowBoardGame below are row kinds. The two ranges overlap, so a value from one must not be
// tested against the other.
constexpr int kRowLegendEvent = 58;
// A cool-time index for UserInfo::getCoolTime, not a row kind, although a row kind 13 exists as
// well.
constexpr int kRowWeekMissionTimer = 13;
constexpr int kRowReturns = 62;
constexpr int kRowBoardGame = 14;
const platform::Color3B kRowTextWhite(247, 245, 235);
const platform::Color3B kRowTextYellow(246, 206, 44);
const platform::Color3B kRowTextPink(235, 26, 110);
const platform::Color4B kRowOrange(255, 128, 0, 255);

platform::Sprite* rewardSprite(int type, int index) { return event_screens::rewardIcon(type, index, kRowScreen); }

// The label starts empty and belongs to the parent it is added to; the returned pointer does not
// keep it alive.
ZubNode::ZubLabel* rowLabel(platform::Node* parent, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ui_nodes::label("", kRowFont, size, color);
    parent->addChild(made);
    return made;
}

void setItalics(ZubNode::ZubLabel* label, bool on) {
    // Works on a copy of the font settings and hands it back only when the flag really changes. A
    // label without a font file path has no such settings to change and is left alone.
    platform::TTFConfig config = label->getTTFConfig();
    if (config.fontFilePath.empty() || config.italics == on) return;
    config.italics = on;
    label->setTTFConfig(config);
}

// The effect animation of a row kind.
int effectNumber(int kind) {
    // Several kinds share one animation and the rest use their own number: kind 16 gives 9 and so
    // plays "fx_event_9", while kind 20 plays "fx_event_20".
    if (kind == 8) return 7;
    if (kind == 10 || kind == 13) return 8;
    if ((kind >= 14 && kind <= 19) || kind == 22 || kind == 61) return 9;
    return kind;
}

// The running event a row kind counts its time from, as the detail screen names them.
bool showsTime(int kind) {
    // Kinds listed here get the time box in drawTime; the others, such as 6, 14 and 62, never have
    // it shown there. A new kind with a countdown has to be added to this list.
    switch (kind) {
        case 3: case 4: case 5: case 8: case 10: case 13: case 15: case 16: case 17: case 18: case 19:
        case 20: case 21: case 22: case 31: case 43: case 45: case 47: case 48: case 49: case 51:
        case 52: case 53: case 55: case 57: case 59: case 61:
            return true;
        default:
            return false;
    }
}

}  // namespace

EventPopupList* EventPopupList::create(E_EVENTPOPUPTYPE kind, E_Event_Type eventType, platform::ScrollView* scrollView) {
    auto* row = new (std::nothrow) EventPopupList(kind, eventType);
    if (row == nullptr) return nullptr;
    // Until autorelease is called the row has no other owner, so a failed init must delete it
    // here.
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    // From here the autorelease pool holds the row, so the caller has to retain it, for example by
    // adding it to a parent or a RefVector, before the pool is drained.
    row->autorelease();
    row->setName("EventRow_" + std::to_string(static_cast<int>(kind)));
    row->initUI(scrollView);
    return row;
}

EventPopupList::~EventPopupList() { loadedCallback = nullptr; }

// Gives the category of rows without an event type: kinds 3 to 5 fall in 3, kind 6 in 1, kind 62
// in 4 and the rest in 0.
int EventPopupList::categoryOfKind(int kind) {
    if (kind >= 3 && kind <= 5) return 3;
    if (kind == 6) return 1;
    if (kind == kRowReturns) return 4;
    return 0;
}

int EventPopupList::getCategory() const {
    if (getEventTypeNumber() == 0) return categoryOfKind(getKindNumber());
    // The event's own category wins over the kind here. If the event is no longer known, the row
    // falls back to category 0 and not to categoryOfKind.
    const InfoEvent* event = UserInfo::getInstance().getEvent(getEventTypeNumber());
    return event != nullptr ? event->category : 0;
}

int EventPopupList::getEventIndex() const {
    if (getEventTypeNumber() == 0) return 0;
    const InfoEvent* event = UserInfo::getInstance().getEvent(getEventTypeNumber());
    return event != nullptr ? event->idx : 0;
}

bool EventPopupList::comesBefore(const EventPopupList* a, const EventPopupList* b) {
    const bool aLegend = a->getEventTypeNumber() == kRowLegendEvent;
    const bool bLegend = b->getEventTypeNumber() == kRowLegendEvent;
    // Two legend rows tie on the first two rules and go on to the later ones.
    if (aLegend != bLegend) return aLegend;
    // The index counts only when both rows have an event type: index 3 then goes before index 7
    // whatever their kinds. With equal indexes, or when one row has no event type, the smaller
    // kind number goes first.
    if (a->getEventTypeNumber() != 0 && b->getEventTypeNumber() != 0 && a->getEventIndex() != b->getEventIndex())
        return a->getEventIndex() < b->getEventIndex();
    return a->getKindNumber() < b->getKindNumber();
}

void EventPopupList::initUI(platform::ScrollView* scrollView) {
    // The click handler holds a plain pointer to this row, which relies on the button being the
    // row's own child.
    bannerButton = ZubNode::ZubSpriteButton::createSprite(scrollView, kBlackBanner,
                                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Bg(sender); });
    // Scaling comes before measuring, because the row takes its size from the scaled banner: a
    // picture 300 wide makes a row 600 wide. The offsets below are all counted in that doubled
    // size.
    bannerButton->setScale(2.0f);
    const platform::Rect bounds = bannerButton->getBoundingBox();
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(bounds.size);
    const float width = bounds.size.width;
    const float height = bounds.size.height;
    bannerButton->setPosition(width * 0.5f, height * 0.5f);
    addChild(bannerButton);
    if (bannerButton->sprite != nullptr) ui_nodes::nearestClamped(bannerButton->sprite);

    bonusIcon = ui_nodes::sprite("res/ui/event/bonus_x2.png", kRowScreen);
    bonusIcon->setPosition(50.0f, height - 50.0f);
    bonusIcon->setVisible(false);
    addChild(bonusIcon);
    timeBox = ui_nodes::panel("res/ui/event/event_time_bg.png", kRowScreen);
    // Anchored at its bottom right corner, the box keeps its distance of 22 from the row's right
    // edge whatever its width.
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    timeBox->setPosition(width - 22.0f, 15.0f);
    timeBox->setVisible(false);
    addChild(timeBox, 1);

    titleLabel = rowLabel(this, 30, kRowTextWhite);
    titleLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    titleLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    titleLabel->setPosition(width - 30.0f, height - 20.0f);
    titleLabel->setMaxScaleWidth(width - 200.0f);
    titleLabel->enableOutline(platform::Color4B::BLACK, 2);
    // Measured once, while the title is still empty. styleLabels places the description from this
    // stored value, so its height in the row does not depend on how the title text turns out.
    titleBottom = titleLabel->getBoundingBox().getMinY();
    descLabel = rowLabel(this, 60, kRowTextYellow);
    descLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    descLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    descLabel->setPosition(width - 30.0f, titleBottom - 85.0f);
    descLabel->setMaxScaleWidth(width - 200.0f);
    descLabel->enableOutline(platform::Color4B::BLACK, 2);
    descLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -4.0f));
    countLabel = rowLabel(this, 40, platform::Color3B(255, 76, 216));
    countLabel->enableOutline(platform::Color4B::BLACK, 3);
    countLabel->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    countLabel->setPosition(25.0f, 20.0f);
    countLabel->setVisible(false);
    timeLabel = rowLabel(timeBox, 20, kRowTextWhite);
    timeLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    timeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    const platform::Size box = timeBox->getContentSize();
    timeLabel->setPosition(box.width - 5.0f, box.height * 0.5f);
    infoLabel = rowLabel(this, 25, kRowTextWhite);
    infoLabel->setString("INFO");
    infoLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    infoLabel->setPosition(width - 22.0f, 35.0f);
    infoLabel->enableOutline(platform::Color4B::BLACK, 1);
    infoLabel->setVisible(false);

    alarmIcon = ui_nodes::sprite("res/ui/common/common_alarm.png", kRowScreen);
    alarmIcon->setName("alarm");
    alarmIcon->setPosition(width - 10.0f, height - 10.0f);
    alarmIcon->setVisible(false);
    // Depth 2 keeps the alarm above the time box and the effect, both at depth 1. The banner, the
    // labels and the reward icon lie at depth 0, in the order they were added.
    addChild(alarmIcon, 2);
    effectSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                     "res/ui/effect/ui_effect.atlas", 1.0f);
    if (effectSkeleton != nullptr) {
        effectSkeleton->setPosition(width * 0.5f, height * 0.5f);
        addChild(effectSkeleton, 1);
    } else {
        platform::Log::warning("event list: no effect skeleton \"res/ui/effect/ui_effect.json\"");
    }
    addRewardIcon();
    if (getKindNumber() == kRowReturns) addReturnsRewardIcon();
}

void EventPopupList::addRewardIcon() {
    const InfoEvent* event =
        getEventTypeNumber() != 0 ? UserInfo::getInstance().getEvent(getEventTypeNumber()) : nullptr;
    // A row without a running event, or whose event has reward type 0, gets no icon.
    if (event == nullptr || event->rewardType == 0) return;
    const platform::Vec2 at = event->position;
    // Type 19 is a legend hero, drawn below as an animated figure between a backing and a frame;
    // other types are a single picture at the event's position.
    if (event->rewardType != 19) {
        platform::Sprite* icon = rewardSprite(event->rewardType, event->rewardIdx);
        icon->setScale(2.0f);
        icon->setPosition(at);
        ui_nodes::nearestClamped(icon);
        addChild(icon);
        return;
    }
    platform::Sprite* back = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kRowScreen);
    back->setScale(0.85f);
    // The hero is placed at the event's position itself, while the backing and the frame are
    // centred 40 higher: for a position of (120, 60) they sit at (120, 100).
    back->setPosition(at.x, at.y + 40.0f);
    addChild(back);
    // The legend hero stands on the icon; without its record only the frame shows.
    const InfoUnit* hero = GameManager::getInstance().characters().GetLegendCharacterInfo(event->rewardIdx);
    if (hero == nullptr) {
        platform::Log::info("event list: no legend hero " + std::to_string(event->rewardIdx));
    } else if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(hero)) {
        platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithData(data);
        if (skeleton == nullptr) return;
        skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        skeleton->setPosition(at);
        skeleton->setAnimation(1, "idle", true);
        skeleton->setSkin(hero->getSkinName(true));
        skeleton->setScale(2.25f);
        addChild(skeleton);
        effectSkeleton = skeleton;
    }
    platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kRowScreen);
    frame->setScale(1.7f);
    frame->setPosition(at.x, at.y + 40.0f);
    // Depth 3 puts the frame in front of the hero and also above the alarm icon at depth 2.
    addChild(frame, 3);
}

void EventPopupList::addReturnsRewardIcon() {
    platform::Sprite* back = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kRowScreen);
    back->setScale(0.8f);
    back->setPosition(125.0f, 90.0f);
    addChild(back);
    // The row advertises the reward of entry 7 in the returning-player attendance table. Without
    // that entry the backing stays empty.
    const InfoNewbeeAttend* day = GameManager::getInstance().events().GetReturnsAttendInfo(7);
    if (day == nullptr) return;
    platform::Sprite* icon = rewardSprite(day->getRewardType(), day->getRewardIdx());
    icon->setScale(1.8f);
    icon->setPosition(125.0f, 90.0f);
    ui_nodes::nearestClamped(icon);
    addChild(icon);
}

// Sets the common look first and then lets the kind's branch override it. Each branch sets its own
// outline, description colour and description position, so a new branch must do the same.
void EventPopupList::styleLabels() {
    const platform::Size size = getContentSize();
    button_look::setFontSize(*titleLabel, 30);
    titleLabel->setColor(kRowTextWhite);
    titleLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    titleLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    titleLabel->setMaxScaleWidth(size.width - 200.0f);
    titleLabel->setPosition(size.width - 30.0f, size.height - 20.0f);
    descLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    descLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    // The texts are set after this, and a new text goes back to the label's own size.
    button_look::setFontSize(*descLabel, 60);
    descLabel->setMaxScaleWidth(size.width - 200.0f);
    const int kindNumber = getKindNumber();
    if (kindNumber == 31) {
        titleLabel->enableOutline(kRowOrange, 2);
        setItalics(titleLabel, true);
        descLabel->setColor(kRowTextPink);
        setItalics(descLabel, true);
        // The description sits 10 lower here than in ordinary rows: with titleBottom at 180 it is
        // placed at 85 instead of 95.
        descLabel->setPosition(size.width - 30.0f, titleBottom - 95.0f);
    } else if (kindNumber == kRowReturns) {
        // This row reads from left to right: both labels start at x 210, to the right of the
        // reward icon centred at x 125.
        titleLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        titleLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        titleLabel->setColor(kRowTextYellow);
        titleLabel->setMaxScaleWidth(200.0f);
        titleLabel->enableOutline(platform::Color4B::BLACK, 2);
        titleLabel->setPosition(210.0f, size.height - 50.0f);
        descLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        descLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        button_look::setFontSize(*descLabel, 24);
        // A fixed width of 200 with height 0 makes the text wrap and lets the label grow as tall
        // as it needs.
        descLabel->setDimensions(200.0f, 0.0f);
        descLabel->setColor(kRowTextWhite);
        descLabel->setPosition(210.0f, titleLabel->getBoundingBox().getMinY());
    } else {
        titleLabel->enableOutline(platform::Color4B::BLACK, 2);
        setItalics(titleLabel, false);
        descLabel->setColor(kRowTextYellow);
        setItalics(descLabel, false);
        descLabel->setPosition(size.width - 30.0f, titleBottom - 85.0f);
    }
}

void EventPopupList::drawInfo() {
    styleLabels();
    drawAlarm();
    const int kindNumber = getKindNumber();
    // The kind number names the text keys and the bundled picture alike: kind 31 uses "event_31",
    // "event_31_bottom" and "event_31.png".
    std::string titleKey = "event_" + std::to_string(kindNumber);
    std::string packed = "res/ui/event/event_" + std::to_string(kindNumber) + ".png";
    std::string address;
    if (kindNumber == 17 || kindNumber == 18 || kindNumber == 23) {
        // These rows show the screen of the event they belong to.
        const int shown = kindNumber == 17 ? 27 : kindNumber == 18 ? 29 : 25;
        titleKey = "event_" + std::to_string(shown);
        packed = "res/ui/event/event_" + std::to_string(shown) + ".png";
    } else if (const InfoEvent* event =
                   getEventTypeNumber() != 0 ? UserInfo::getInstance().getEvent(getEventTypeNumber()) : nullptr) {
        address = event->url1;
    } else if (kindNumber >= 3 && kindNumber <= 5) {
        // Weekly mission rows have no event record to name a picture, so the first mission of that
        // number supplies the address; with no missions the address stays empty.
        const auto missions = GameManager::getInstance().quests().GetWeekMission(static_cast<std::uint8_t>(kindNumber));
        if (!missions.empty()) address = missions.front()->getUrl1();
    }
    // While event 19 runs, the board game row shows its picture with both texts blank.
    const bool boardRunning = kindNumber == kRowBoardGame && UserInfo::getInstance().isEvent(19);
    titleLabel->setString(boardRunning ? std::string() : Language::Lang(titleKey.c_str()));
    descLabel->setString(boardRunning ? std::string() : Language::Lang((titleKey + "_bottom").c_str()));
    if (event_screens::namesPicture(address)) {
        // The reply may come after the list has dropped this row, so the callback keeps a counted
        // reference. That keeps the pointer valid for the holdsRow check, which decides whether
        // the picture is still wanted.
        const platform::RefPtr<EventPopupList> held(this);
        DataLoadingManager::getInstance()->resourceLoading(
            "event_" + std::to_string(kindNumber), address, [held](const std::string& path) {
                // A row the list no longer holds takes nothing, and tells nobody.
                GameSceneUI* hud = GameSceneUI::getInstance();
                EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr;
                if (list == nullptr || !list->holdsRow(held.get())) return;
                held->drawCdn(path);
            });
    } else {
        setBanner(packed);
        reportLoaded();
    }
    if (effectSkeleton != nullptr && effectSkeleton->getParent() == this)
        effectSkeleton->addAnimation(1, "fx_event_" + std::to_string(effectNumber(kindNumber)), true);
    // Runs last, so that what it sets on the alarm icon stands over what drawAlarm did earlier in
    // this call.
    drawTime();
}

void EventPopupList::setBanner(const std::string& file) {
    if (bannerButton == nullptr || bannerButton->sprite == nullptr) return;
    bannerButton->setTexture(file);
    bannerImage = file;
    // Repeated after each change of picture, since initUI applied it only to the black banner's
    // texture.
    ui_nodes::nearestClamped(bannerButton->sprite);
}

void EventPopupList::reportLoaded() {
    // A copy: the callback may redraw this row and replace its own callback.
    const LoadedCallback callback = loadedCallback;
    if (callback) callback();
}

void EventPopupList::drawCdn(const std::string& path) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // An empty path leaves the present banner in place. The row still reports below, so that
    // whoever counts the loaded pictures is not kept waiting by one that did not arrive.
    if (hud != nullptr && hud->getEventPopup() != nullptr && !path.empty()) setBanner(path);
    reportLoaded();
}

void EventPopupList::drawTime() {
    const int kindNumber = getKindNumber();
    UserInfo& info = UserInfo::getInstance();
    if (showsTime(kindNumber)) {
        // Kinds 3 to 5 share one weekly timer, whereas other kinds count down their own event.
        const long long seconds = kindNumber >= 3 && kindNumber <= 5 ? info.getCoolTime(kRowWeekMissionTimer)
                                                                    : info.getEventTime(getEventTypeNumber());
        timeBox->setVisible(true);
        event_screens::drawTimeLeft(timeLabel, timeBox, seconds);
    }
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    switch (kindNumber) {
        case 6:
        case kRowReturns: {
            // Kind 6 is for new players and kind 62 for returning ones. A missing scene counts as
            // not belonging, and the row is then hidden.
            const bool member = scene != nullptr && (kindNumber == 6 ? scene->getNewBee() : scene->getReturnUser());
            if (!member) {
                setVisible(false);
            } else {
                alarmIcon->setVisible(hud != nullptr && hud->getAttendAlarm());
            }
            break;
        }
        case 8:
            alarmIcon->setVisible(info.isEventReward(2));
            break;
        case 18:
        case 19: {
            const std::string stored =
                ZubUtils::UserDefaultString(ZubUtils::format("%d_attend_event_no_show", info.getUserIdx()), "", false, false);
            // The stored text is kept per user, under a key such as "42_attend_event_no_show" for
            // user 42, and is compared with today's. This case only turns the alarm on; when the
            // texts match, the icon keeps its present state.
            if (stored != PacketManager::Event::todayText("attend_event_no_show")) alarmIcon->setVisible(true);
            break;
        }
        case 20:
            // One setting names the item and the other the amount needed. Reaching the amount is
            // enough: if 5 are needed, 5 show the alarm and 4 hide it.
            alarmIcon->setVisible(info.getItemCount(GameManager::GetSettingInt(static_cast<E_SETTING>(365))) >=
                                  GameManager::GetSettingValue(static_cast<E_SETTING>(294)));
            break;
        default:
            break;
    }
}
