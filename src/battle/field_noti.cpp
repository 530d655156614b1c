/*
 * Shows a short banner when the player enters a field or a lap begins: labels laid over a skeleton
 * animation, with their scale and opacity copied from a bone and a slot of it on every update. The
 * show methods store the caller's callback, choose texts and animation, and hand over to play. The
 * banner ends through the animation's completion or, if it cannot play, through a timer; both lead
 * to hide, which runs the stored callback once. A show that finds nothing to display keeps its
 * callback until hide is called.
 */
#include "battle/field_noti.h"

#include <utility>

#include "battle/battle.h"
#include "battle/ui_sound_event.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_slot.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kFieldNotiFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBannerSkeleton = "res/ui/effect/town_name.json";
constexpr const char* kBannerAtlas = "res/ui/effect/town_name.atlas";
constexpr const char* kBannerBone = "town_name_5";
constexpr const char* kBannerSlot = "img_text";
constexpr int kBannerTrack = 1;
constexpr float kBannerHeight = 226.0f;
const platform::Color3B kBannerTitleColour(246, 206, 44);
const platform::Color3B kBannerSubColour(247, 245, 235);
constexpr int kFieldTown = 2;
constexpr int kFieldDungeonEntrance = 3;
constexpr int kFieldPub = 108;
// Tags the timer that ends a banner without artwork, so that a new banner or hide can cancel it.
constexpr int kBannerFallbackAction = 949;
constexpr float kBannerFallbackSeconds = 3.0f;

std::string areaLine(const InfoWorldMap& record) {
    // Gives the area name followed by the coordinates, for example "(30 , 20)".
    return ZubUtils::format("%s (%d , %d)", GameManager::GetFieldAreaName(record.getFieldArea()).c_str(), record.getX(),
                            record.getY());
}

}  // namespace

FieldNoti* FieldNoti::create() { return initialisedNode(new FieldNoti); }

bool FieldNoti::init() {
    if (!Node::init()) return false;
    initUI();
    // Needed for update to run, which keeps the text in step with the animation.
    scheduleUpdate();
    return true;
}

void FieldNoti::initUI() {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    setContentSize(platform::Size(visible.width, kBannerHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Vec2 centre(visible.width * 0.5f, kBannerHeight * 0.5f);
    noticeAnimation = platform::SkeletonAnimation::createWithJsonFile(kBannerSkeleton, kBannerAtlas, 1.0f);
    // Missing artwork does not make the set-up fail: the pointer stays null, and play falls back
    // on a timer.
    if (noticeAnimation != nullptr) {
        noticeAnimation->setPosition(centre);
        noticeAnimation->setCompleteListener([this](platform::TrackEntry* entry) { onComplete(entry); });
        noticeAnimation->setEventListener(
            [this](platform::TrackEntry*, const platform::SkeletonEvent& event) { onEvent(event); });
        addChild(noticeAnimation);
    } else {
        platform::Log::info("The field banner's artwork is missing; banners end as they start");
    }
    textLayer = platform::Node::create();
    textLayer->setContentSize(getContentSize());
    textLayer->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    textLayer->setPosition(centre);
    // The labels sit in this node so that one scale and one opacity move both; without the
    // cascade, fading the node would leave them solid.
    textLayer->setCascadeOpacityEnabled(true);
    addChild(textLayer);
    titleLabel = ZubNode::ZubLabel::createWithTTF("", kFieldNotiFont, 38.0f);
    subLabel = ZubNode::ZubLabel::createWithTTF("", kFieldNotiFont, 22.0f);
    for (ZubNode::ZubLabel* label : {titleLabel, subLabel}) {
        if (label == nullptr) continue;
        label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        textLayer->addChild(label);
    }
    if (titleLabel != nullptr) titleLabel->setBBCode(true);
    if (subLabel != nullptr) subLabel->setBBCode(false);
    initSetting();
    setVisible(false);
}

// Hides both texts of the banner before. Banners that set one label or none depend on this, or old
// text would show through.
void FieldNoti::initSetting() {
    for (ZubNode::ZubLabel* label : {titleLabel, subLabel}) {
        if (label == nullptr) continue;
        label->setVisible(false);
        label->setOpacity(255);
    }
}

void FieldNoti::update(float /*dt*/) {
    if (!isVisible() || noticeAnimation == nullptr || textLayer == nullptr) return;
    // Half the bone's scale is used, so a bone at 2.0 shows the text at its own size. A missing
    // bone or slot leaves the last value in place.
    if (const platform::SkeletonBoneData* bone = noticeAnimation->findBone(kBannerBone))
        textLayer->setScale(bone->scaleX * 0.5f, bone->scaleY * 0.5f);
    // The slot's alpha runs from 0 to 1 and is cut to a whole number: 0.5 gives 127.
    if (const platform::SkeletonSlot* slot = noticeAnimation->findSlot(kBannerSlot))
        textLayer->setOpacity(static_cast<std::uint8_t>(slot->getColor().a * 255.0f));
}

void FieldNoti::beginShow(std::function<void()> callback) {
    // Replaces a callback still waiting from an earlier banner, which is then not run.
    endCallback = std::move(callback);
    initSetting();
}

void FieldNoti::play(const char* animation) {
    setVisible(true);
    // A timer left from the banner before would otherwise close this one early.
    stopAllActionsByTag(kBannerFallbackAction);
    // Played without looping, because onComplete ignores looping entries and the banner would not
    // end.
    if (noticeAnimation == nullptr || noticeAnimation->setAnimation(kBannerTrack, animation, false) == nullptr) {
        // Without the artwork the text stands for a while, then the banner ends as a finished one.
        platform::Action* ending = platform::Sequence::create(platform::DelayTime::create(kBannerFallbackSeconds),
                                                              platform::CallFunc::create([this] { finish(); }));
        ending->setTag(kBannerFallbackAction);
        runAction(ending);
        return;
    }
    // Matches the text to the animation at once instead of on the next frame. The node must
    // already be visible, as update does nothing on a hidden one.
    update(0.0f);
}

void FieldNoti::placeTitle(const std::string& text, float x, float y) {
    if (titleLabel == nullptr || textLayer == nullptr) return;
    const platform::Size size = textLayer->getContentSize();
    titleLabel->setString(text);
    titleLabel->setColor(kBannerTitleColour);
    // x and y are fractions of the text layer. In a banner 226 high, 0.35 puts the field name at
    // 79.1, below the area line, which sits at 0.83, or about 187.6.
    titleLabel->setPosition(size.width * x, size.height * y);
    titleLabel->setVisible(true);
}

void FieldNoti::placeFieldTitles(const InfoWorldMap& record) {
    placeTitle(record.getFieldName(), 0.5f, 0.35f);
    if (subLabel == nullptr || textLayer == nullptr) return;
    subLabel->setString(areaLine(record));
    subLabel->setColor(kBannerSubColour);
    subLabel->setPosition(textLayer->getContentSize().width * 0.5f, textLayer->getContentSize().height * 0.83f);
    subLabel->setVisible(true);
}

void FieldNoti::showJoin(std::function<void()> callback) {
    isLapStartShown = false;
    beginShow(std::move(callback));
    GameScene* scene = GameScene::getInstance();
    // The callback is already stored at this point and stays there until hide.
    if (scene == nullptr) return;
    const int current = scene->getCurrentFieldType();
    const int previous = scene->getBeforeFieldType();
    if (titleLabel != nullptr) {
        titleLabel->stopAllActions();
        titleLabel->setScale(1.0f);
    }
    // The record of the tile fought on: inside a dungeon its floor tile, not the entrance outside.
    const InfoWorldMap* record = scene->getCurrentWorldMap();
    if (current == kFieldTown) {
        if (record == nullptr) {
            platform::Log::info("The town banner has no field record");
            // Nothing is played without a record, so here too the callback waits for hide.
            return;
        }
        placeFieldTitles(*record);
        play("animation_town");
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const Battle* battle = Battle::getInstance();
    std::string title;
    const char* animation = "animation_dungeon";
    bool withTitle = true;
    // The floor's name is announced on coming in from the pub or the dungeon entrance. With
    // another previous field the chain goes on to the special dungeons, and ends without a banner
    // if none of them matches.
    if ((previous == kFieldPub && scene->isDungeonPub()) || (previous == kFieldDungeonEntrance && scene->isDungeon())) {
        title = record != nullptr ? record->getFieldName() : std::string();
    } else if (scene->isDungeonTower()) {
        // The translated text itself serves as the format, so its placeholder has to fit the
        // number passed.
        title = ZubUtils::format(Language::Lang("common_124").c_str(), user.getDungeonTowerFloor());
    } else if (scene->isDungeonDefense()) {
        // With no battle running the wave reads 0, as in "WAVE 0/3".
        title = ZubUtils::format("WAVE %d/3", battle != nullptr ? static_cast<int>(battle->defenseWave) : 0);
    } else if (scene->isDungeonContaminatedLab()) {
        title = ZubUtils::format(Language::Lang("common_129").c_str(), user.getContaminatedLabStage());
    } else if (scene->isDungeonBuffSelect()) {
        title = ZubUtils::format("WAVE %d/10", battle != nullptr ? battle->buffSelectWave : 0);
    } else if (scene->isDungeonHalloween()) {
        // Uses the same wave counter as the buff-select dungeon, but takes the last wave from the
        // battle; without one it reads "WAVE 0/0".
        title = ZubUtils::format("WAVE %d/%d", battle != nullptr ? battle->buffSelectWave : 0,
                                 battle != nullptr ? battle->halloweenLastWave : 0);
    } else if (scene->isDungeonEgg() || scene->isDungeonCarrot() || scene->isDungeonGuildRaid()) {
        animation = "pet_start";
        // These dungeons play their animation without text; beginShow has already hidden both
        // labels.
        withTitle = false;
    } else {
        // No banner for this field: the callback waits for the next hide.
        return;
    }
    if (withTitle) placeTitle(title, 0.5f, 0.5f);
    play(animation);
}

void FieldNoti::showTutoOffice(std::function<void()> callback) {
    beginShow(std::move(callback));
    isLapStartShown = false;
    // Looks up a fixed record instead of the current tile. If it is missing, the banner still
    // plays without text, so the callback comes when it ends, unlike the town case in showJoin.
    const InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(999, 999);
    if (record != nullptr) {
        if (titleLabel != nullptr) {
            titleLabel->stopAllActions();
            titleLabel->setScale(1.0f);
        }
        placeFieldTitles(*record);
    } else {
        platform::Log::info("The office banner has no field record at (999, 999)");
    }
    play("animation_town");
}

void FieldNoti::showLapTimeStart(std::function<void()> callback) {
    endCallback = std::move(callback);
    // Stays set until hide or one of the other show methods clears it. This banner has no text of
    // its own.
    isLapStartShown = true;
    initSetting();
    play("lab_start");
}

// Also the way to release a callback whose show displayed nothing. A second call finds none left
// and runs nothing.
void FieldNoti::hide() {
    isLapStartShown = false;
    stopAllActionsByTag(kBannerFallbackAction);
    setVisible(false);
    if (noticeAnimation != nullptr) noticeAnimation->clearTracks();
    // Taken out and cleared first, and called last, so the callback can start a new banner without
    // this method hiding it or wiping its callback.
    std::function<void()> callback = std::move(endCallback);
    endCallback = nullptr;
    if (callback) callback();
}

void FieldNoti::finish() { hide(); }

void FieldNoti::onComplete(platform::TrackEntry* entry) {
    // Completion counts only for a visible banner whose entry neither loops nor has another queued
    // behind it; otherwise the banner would close while there is still something to play.
    if (entry == nullptr || !isVisible() || entry->getLoop() || entry->getNext() != nullptr) return;
    finish();
}

void FieldNoti::onEvent(const platform::SkeletonEvent& event) { playUiSoundEvent(event, "FieldNoti"); }
