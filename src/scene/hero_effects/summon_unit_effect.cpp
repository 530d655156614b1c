/*
 * Plays the full-screen reveal of a summoned character or pub guest: an opening animation, the
 * figure with its name, and at the end a pulsing hint that closes the overlay. The fixed parts are
 * built once; each showPopup starts with reset, builds the figures and starts the opening, and
 * from there the opening skeleton's events and completions drive the steps. When a character's
 * illustration is used, illustMode selects a longer course in which the picture zooms in, shrinks
 * away and makes room for the figure, and a tap can shorten it. The subject is kept in record or
 * guest, and shownType tells which of the two gives the name.
 */
#include "scene/hero_effects/summon_unit_effect.h"

#include <string>

#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Vec2;

constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPixel = "zub/white_pixel.png";
constexpr int kFigureZ = 10;
constexpr float kFigureScale = 4.0f;
// The one main object drawn at half the usual size.
constexpr int kLargeMainObject = 1028;
constexpr float kIllustScale = 2.0f;
// Past this the illustration's zoom counts as done.
constexpr float kZoomDone = 1.98f;
const platform::Color3B kHintColor(247, 245, 235);

// The numbers are the values getNpcType returns, so they cannot be reordered.
enum GuestKind : int { GUEST_MAIN_OBJECT = 1, GUEST_TOWN_NPC = 2, GUEST_HERO = 3 };

platform::SkeletonAnimation* summonSkeletonOf() {
    return platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/summon.json", "res/ui/effect/summon.atlas");
}

ZubNode::ZubLabel* overlayLabel(float size) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF("", kFont, size);
    // Falls back to a system font when the font file cannot be used; initUI goes on with the
    // result without testing it.
    if (made == nullptr) made = ZubNode::ZubLabel::createWithSystemFont("", "", size);
    return made;
}

const std::string& animationOf(const platform::TrackEntry* entry) {
    // The function returns a reference, so the empty name has to outlive the call; a plain local
    // would leave it dangling.
    static const std::string none;
    return entry != nullptr ? entry->getAnimationName() : none;
}

// The creature's idle by its rarity: its own boss or monster animation below the top rarity.
std::string creatureIdle(const InfoCharacter& record) {
    const auto* creature = dynamic_cast<const InfoMonster*>(&record);
    // A record that is no InfoMonster counts as rarity 0. With a rid of 12, rarity 5 gives "idle",
    // rarity 4 "b12_idle" and the others "m12_idle".
    const int rarity = creature != nullptr ? creature->getRarity() : 0;
    if (rarity == 5) return "idle";
    return ZubUtils::format(rarity == 4 ? "b%d_idle" : "m%d_idle", record.getRid());
}

}  // namespace

SummonUnitEffect* SummonUnitEffect::create() { return initialisedNode(new SummonUnitEffect); }

bool SummonUnitEffect::init() {
    if (!LayerColor::initWithColor(platform::Color4B(24, 41, 52, 200))) return false;
    setName(kName);
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    setContentSize(visibleSize);
    auto* listener = platform::EventListenerTouchOneByOne::create();
    // Works together with onTouchBegan, which claims a touch while the overlay is visible: the
    // shown overlay keeps touches from what lies beneath it, the hidden one lets them through.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    unitSkeleton = nullptr;
    silhouetteSkeleton = nullptr;
    initUI();
    setVisible(false);
    return true;
}

// Builds the parts that stay for the overlay's whole life. The z-orders carry meaning: name plate
// 1, name 2, illustration 5, figures 10, skip area 20 and close button 30, so the skip area lies
// over the pictures and the close button over the skip area.
void SummonUnitEffect::initUI() {
    const float width = visibleSize.width;
    const float height = visibleSize.height;
    const Vec2 stage(width / 2, 580);
    summonSkeleton = summonSkeletonOf();
    if (summonSkeleton != nullptr) {
        summonSkeleton->setPosition(stage);
        summonSkeleton->setVisible(false);
        summonSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        // The opening skeleton alone gets a complete listener. The name plate below has none, so
        // the end of its animation does not set off another step of the reveal.
        summonSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        addChild(summonSkeleton);
    } else {
        platform::Log::warning("summon overlay: res/ui/effect/summon.json is missing; the reveal shows at once");
    }
    nameSkeleton = summonSkeletonOf();
    if (nameSkeleton != nullptr) {
        nameSkeleton->setPosition(stage);
        nameSkeleton->setVisible(false);
        nameSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        addChild(nameSkeleton, 1);
    }
    nameLabel = overlayLabel(42);
    nameLabel->setPosition(stage.x, stage.y - 87);
    nameLabel->setMaxLineWidth(400);
    nameLabel->enableOutline(platform::Color4B::BLACK, 2);
    addChild(nameLabel, 2);

    // Created without a picture; showPopup gives it a texture once it knows that the file exists.
    illustration = platform::Sprite::create();
    illustration->setPosition(width / 2, height / 2);
    illustration->setVisible(false);
    addChild(illustration, 5);

    skipArea = ZubNode::ZubSpriteButton::createScale9Sprite(
        kPixel, [this](ZubNode::ZubButtonItem* sender) { onClick_IlustSkipWidget(sender); });
    if (skipArea != nullptr) {
        skipArea->setTextureSize(visibleSize);
        // Made transparent rather than hidden: it has nothing to show but still has to take the
        // taps.
        skipArea->setOpacity(0);
        skipArea->setPosition(width / 2, height / 2);
        skipArea->setTouchEnabled(false, true);
        addChild(skipArea, 20);
    }

    closeButton = ZubNode::ZubSpriteButton::createScale9Sprite(kPixel, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        // Ends the endless pulse started by showCloseHint before the overlay is hidden.
        closeButton->stopAllActions();
        hidePopup();
    });
    if (closeButton != nullptr) {
        closeButton->setTextureSize(visibleSize);
        closeButton->setAnchorPoint(Vec2(0.5f, 0.0f));
        closeButton->setPosition(width / 2, 0.0f);
        // The pulse fades the button itself; cascading passes that opacity on to the hint inside
        // it.
        closeButton->setCascadeOpacityEnabled(true);
        // The picture only gives the button its size; the hint's text is what pulses.
        for (platform::Node* picture : closeButton->getChildren()) picture->setOpacity(0);
        // Added after the loop above, which would otherwise turn the hint transparent along with
        // the picture.
        ZubNode::ZubLabel* hint = overlayLabel(45);
        hint->setString(Language::Lang("common_1728"));
        hint->setColor(kHintColor);
        hint->enableOutline(platform::Color4B::BLACK, 2);
        hint->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
        hint->setPosition(width / 2, 0.07f * height);
        closeButton->addChild(hint, 1);
        closeButton->setVisible(false);
        addChild(closeButton, 30);
    }
}

void SummonUnitEffect::update(float) {}

bool SummonUnitEffect::onTouchBegan(platform::Touch*, platform::Event*) { return isVisible(); }

platform::Node* SummonUnitEffect::getResultNode() const { return closeButton; }

// Brings the overlay back to its blank state, whatever point the last reveal had reached. Both
// versions of showPopup call it before they set anything, since it clears illustMode and drops the
// figures.
void SummonUnitEffect::reset() {
    scheduleUpdate();
    setVisible(true);
    nameLabel->setString("");
    if (closeButton != nullptr) {
        closeButton->stopAllActions();
        closeButton->setVisible(false);
    }
    for (platform::SkeletonAnimation* skeleton : {summonSkeleton, nameSkeleton}) {
        if (skeleton != nullptr) skeleton->setVisible(false);
    }
    illustration->stopAllActions();
    // The shrink leaves the picture at opacity 50, so it is made opaque again here. Its scale is
    // set in showPopup, where a picture is used.
    illustration->setOpacity(255);
    illustration->setVisible(false);
    illustMode = false;
    // Loops over the addresses of the members, so that the members themselves become null and not
    // copies of them. The figures depend on the subject and are thrown away, while the other parts
    // are reused.
    for (platform::SkeletonAnimation** figure : {&silhouetteSkeleton, &unitSkeleton}) {
        if (*figure != nullptr) (*figure)->removeFromParent();
        *figure = nullptr;
    }
    if (skipArea != nullptr) skipArea->setTouchEnabled(false, true);
}

// Builds the same skeleton twice on one spot: startOpening whitens the first as a silhouette, and
// showFigure fades the second in over it. Without data both stay null, which the later steps test
// for.
void SummonUnitEffect::buildFigures(platform::SkeletonData* data, float scale) {
    if (data == nullptr) return;
    // When the opening skeleton is missing, this is the same point that initUI would have given
    // it.
    const Vec2 stage = summonSkeleton != nullptr ? summonSkeleton->getPosition() : Vec2(visibleSize.width / 2, 580);
    silhouetteSkeleton = platform::SkeletonAnimation::createWithData(data);
    unitSkeleton = platform::SkeletonAnimation::createWithData(data);
    for (platform::SkeletonAnimation* figure : {silhouetteSkeleton, unitSkeleton}) {
        if (figure == nullptr) continue;
        figure->setPosition(stage);
        figure->setScale(scale);
        figure->setVisible(false);
        addChild(figure, kFigureZ);
    }
}

// Both figures get the same looping animation at the same moment, so the silhouette and the
// coloured figure keep the same pose.
void SummonUnitEffect::playOnFigures(const std::string& animation) {
    for (platform::SkeletonAnimation* figure : {silhouetteSkeleton, unitSkeleton}) {
        if (figure != nullptr) figure->setAnimation(kTrack, animation, true);
    }
}

void SummonUnitEffect::showPopup(InfoCharacter* shown, E_CHARACTER_TYPE type) {
    reset();
    // Holds a reference for as long as the overlay may need the subject. The record pointer below
    // does not own it, yet the callbacks read the name through it well after this call has
    // returned.
    hold = platform::RefPtr<platform::Ref>(shown);
    record = shown;
    guest = nullptr;
    shownType = static_cast<int>(type);
    // With nothing to reveal, the overlay goes straight to the hint, so it can still be closed.
    if (shown == nullptr) return showCloseHint();
    buildFigures(GameManager::GetCharacterSpineData(shown), kFigureScale);
    if (unitSkeleton != nullptr) unitSkeleton->setSkin(shown->getSkinName(false));
    if (type == E_CHARACTER_TYPE::MONSTER) {
        playOnFigures(creatureIdle(*shown));
    } else if (type == E_CHARACTER_TYPE::PET) {
        // The grade is part of the name: a pet of grade 2 plays "idle2".
        playOnFigures(ZubUtils::format("idle%d", shown->getPetEvolutionGrade()));
    } else {
        const std::string illust = GameManager::GetCharacterIllustPath(shown->getRid(), "");
        if (!illust.empty() && platform::FileUtils::getInstance().isFileExist(illust)) {
            // Tapping ahead is switched on only here, as the shorter reveals have no zoom to cut
            // short.
            if (skipArea != nullptr) skipArea->setTouchEnabled(true, true);
            illustration->setTexture(illust);
            illustration->setScale(0.0f);
            illustration->setPosition(visibleSize.width / 2, visibleSize.height / 2);
            illustration->setVisible(true);
            illustration->runAction(platform::ScaleTo::create(1.5f, kIllustScale));
            // The figures get no animation on this path yet; showFigure starts their idle when
            // they come out.
            illustMode = true;
        } else {
            playOnFigures("idle");
        }
    }
    startOpening(illustMode);
}

void SummonUnitEffect::showPopup(InfoPubGuest* shown) {
    reset();
    hold = platform::RefPtr<platform::Ref>(shown);
    guest = shown;
    record = nullptr;
    shownType = kGuestType;
    if (shown == nullptr) return showCloseHint();
    std::string animation;
    const int resource = shown->getResourceIdx();
    switch (shown->getNpcType()) {
    case GUEST_MAIN_OBJECT:
        buildFigures(GameManager::GetMainObjSpineData(), resource == kLargeMainObject ? 2.0f : kFigureScale);
        // The resource is padded to two digits: resource 7 gives "obj_07_1".
        animation = ZubUtils::format("obj_%02d_%d", resource, 1);
        break;
    case GUEST_TOWN_NPC:
        buildFigures(GameManager::GetNpcSpineData(), kFigureScale);
        animation = GameManager::GetSpineNpcAniName(resource, 1) + "_idle";
        break;
    case GUEST_HERO: {
        // The player's own record when it has the hero, else the table's.
        const InfoCharacter* hero = UserInfo::getInstance().getCharacter(resource);
        const CharacterTables& tables = GameManager::getInstance().characters();
        const InfoCharacter* shownRecord = nullptr;
        // For a hero the player holds as a legend, the record comes from the legend table, looked
        // up by that hero's own index rather than by the guest's resource.
        if (hero != nullptr && hero->getLegend()) {
            shownRecord = tables.GetLegendCharacterInfo(hero->getIdx());
        } else {
            shownRecord = tables.GetCharacterInfo(resource);
        }
        if (shownRecord == nullptr) {
            platform::Log::warning(ZubUtils::format("summon overlay: no record of guest hero %d; no figure", resource));
            break;
        }
        buildFigures(GameManager::GetCharacterSpineData(shownRecord), kFigureScale);
        for (platform::SkeletonAnimation* figure : {silhouetteSkeleton, unitSkeleton}) {
            if (figure != nullptr) figure->setSkin(shownRecord->getSkinName(false));
        }
        animation = GameManager::GetSpineAnimationName(CombatActor::State::IDLE, shownRecord);
        break;
    }
    default:
        platform::Log::warning(ZubUtils::format("summon overlay: guest kind %d has no figure", shown->getNpcType()));
        break;
    }
    // The name stays empty when the kind is unknown or the hero has no record. No figure appears
    // then, but the opening and the guest's name still play.
    if (!animation.empty()) playOnFigures(animation);
    startOpening(false);
}

// Starts the reveal once the figures are in place. Whitening the silhouette comes first, because
// the path without an opening shows it right away.
void SummonUnitEffect::startOpening(bool illustrated) {
    if (silhouetteSkeleton != nullptr) ZubShader::CreateWhite(silhouetteSkeleton);
    if (summonSkeleton == nullptr) {
        // Without the opening the reveal ends at once.
        if (silhouetteSkeleton != nullptr) silhouetteSkeleton->setVisible(true);
        if (unitSkeleton != nullptr) unitSkeleton->setVisible(true);
        nameLabel->setString(shownName());
        return showCloseHint();
    }
    summonSkeleton->setVisible(true);
    summonSkeleton->setAnimation(kTrack, "summon_start", false);
    if (!illustrated) {
        // The last animation loops, and spineCompleteListener ignores loops. Only the end of
        // "summon_start" therefore counts here, and it brings up the name plate and the hint.
        summonSkeleton->addAnimation(kTrack, "summon_wait", true);
        return;
    }
    // None of these loops, so each reports its end, and spineCompleteListener uses those reports
    // to step from the picture to the figure and on to the hint.
    for (const char* next : {"summon_wait", "summon_mini", "summon_right"}) summonSkeleton->addAnimation(kTrack, next, false);
}

std::string SummonUnitEffect::shownName() const {
    // A guest's name is a language key that still has to be looked up, while a record's name is
    // used as it is. A missing subject gives an empty name.
    if (shownType == kGuestType) return guest != nullptr ? Language::Lang(guest->getNpcName().c_str()) : std::string();
    return record != nullptr ? record->getName() : std::string();
}

// Brings the silhouette out at once and fades the coloured figure in over it within a second. The
// idle flag is set when nothing has started the figures' animation yet.
void SummonUnitEffect::showFigure(platform::TrackEntry* entry, bool idle) {
    if (silhouetteSkeleton != nullptr) silhouetteSkeleton->setVisible(true);
    if (unitSkeleton != nullptr) {
        unitSkeleton->setVisible(true);
        unitSkeleton->setOpacity(0);
        unitSkeleton->runAction(platform::FadeIn::create(1.0f));
    }
    if (idle) playOnFigures("idle");
    const float duration = entry != nullptr ? entry->getAnimation().duration : 0.0f;
    // The name appears half a second before the animation's full length is up: 2.0 seconds gives a
    // wait of 1.5. At 0.5 seconds or less, or without an entry, it does not wait.
    const float wait = duration > 0.5f ? duration - 0.5f : 0.0f;
    // Run on the label itself, so that the skip can cancel a waiting name by stopping the label's
    // actions.
    nameLabel->runAction(platform::Sequence::create(platform::DelayTime::create(wait), platform::CallFunc::create([this] {
                                                        nameLabel->setString(shownName());
                                                    })));
}

void SummonUnitEffect::spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
    } else if (event.name == "unit_appear") {
        if (illustMode) {
            // With an illustration only "summon_mini" may bring the figure out; the same event in
            // an earlier animation would show it while the picture is still up.
            if (animationOf(entry) == "summon_mini") showFigure(entry, true);
        } else {
            showFigure(entry, false);
        }
    }
}

// Plays the plate's entry once and queues its loop behind it. The pair of names sets the plate's
// look, so both should carry the same number.
void SummonUnitEffect::showNamePlate(const char* start, const char* wait) {
    if (nameSkeleton == nullptr) return;
    nameSkeleton->setVisible(true);
    nameSkeleton->setAnimation(kTrack, start, false);
    nameSkeleton->addAnimation(kTrack, wait, true);
}

// The shrink to nothing is what makes the picture disappear; the fade stops at 50 and the node
// stays marked visible until a reset or a skip.
void SummonUnitEffect::shrinkIllustration() {
    illustration->runAction(
        platform::Spawn::create(platform::ScaleTo::create(0.5f, 0.0f), platform::FadeTo::create(0.5f, 50)));
}

// Moves the reveal on when an opening animation ends. Without an illustration one ending is enough
// for the plate and the hint; with one, the name of the finished animation picks the step.
void SummonUnitEffect::spineCompleteListener(platform::TrackEntry* entry) {
    // A loop would report an end on each round, and the plate and the hint would be started again
    // and again.
    if (entry == nullptr || entry->getLoop()) return;
    if (shownType == kGuestType) {
        showNamePlate("name_start_0", "name_wait_0");
        return showCloseHint();
    }
    // A missing record is treated as a hero.
    const E_CHARACTER_TYPE kind = record != nullptr ? record->getType() : E_CHARACTER_TYPE::HERO;
    if (kind == E_CHARACTER_TYPE::MONSTER || kind == E_CHARACTER_TYPE::BOSS) {
        showNamePlate("name_start_9", "name_wait_9");
        return showCloseHint();
    }
    if (kind == E_CHARACTER_TYPE::PET) {
        showNamePlate("name_start_0", "name_wait_0");
        return showCloseHint();
    }
    if (!illustMode) {
        showNamePlate("name_start_6", "name_wait_6");
        return showCloseHint();
    }
    const std::string& done = animationOf(entry);
    // The order follows startOpening's queue: the picture shrinks after "summon_wait", the plate
    // comes after "summon_mini", and after "summon_right" the opening is put away and the hint
    // appears.
    if (done == "summon_wait") {
        if (nameSkeleton != nullptr) nameSkeleton->setVisible(false);
        shrinkIllustration();
    } else if (done == "summon_mini") {
        showNamePlate("name_start_6", "name_wait_6");
    } else if (done == "summon_right") {
        // Taps no longer skip from here on; what remains is the close button.
        if (skipArea != nullptr) skipArea->setTouchEnabled(false, true);
        summonSkeleton->setVisible(false);
        showCloseHint();
    } else if (nameSkeleton != nullptr) {
        nameSkeleton->setVisible(false);
    }
}

// Makes the close button available and pulses it, one second in and one second out, until reset or
// a click stops its actions.
void SummonUnitEffect::showCloseHint() {
    if (closeButton == nullptr) return;
    closeButton->setVisible(true);
    closeButton->setOpacity(0);
    closeButton->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeIn::create(1.0f), platform::FadeOut::create(1.0f))));
}

// Skips in two stages: a tap during the zoom only finishes the zoom, and a tap after it jumps to
// the final picture.
void SummonUnitEffect::onClick_IlustSkipWidget(ZubNode::ZubButtonItem*) {
    if (!illustMode || summonSkeleton == nullptr) return;
    // Taken as a copy, because the tracks are cleared further down and a reference to the entry's
    // name might not survive that.
    const std::string playing = animationOf(summonSkeleton->getCurrent(kTrack));
    const float scale = illustration->getScale();
    // During "summon_wait" the zoom decides: a scale of 1.99 goes to the end, while 1.5 falls to
    // the second branch and merely finishes the zoom.
    if (playing.empty() || playing == "summon_mini" || (playing == "summon_wait" && scale > kZoomDone)) {
        // To the end at once.
        if (skipArea != nullptr) skipArea->setTouchEnabled(false, true);
        for (platform::SkeletonAnimation* skeleton : {summonSkeleton, silhouetteSkeleton}) {
            if (skeleton == nullptr) continue;
            // Drops the queued animations too, so no later completion brings the plate and the
            // hint up a second time.
            skeleton->clearTracks();
            skeleton->setVisible(false);
        }
        if (unitSkeleton != nullptr) {
            unitSkeleton->clearTracks();
            // The fade-in may still be running and would overwrite the full opacity set below.
            unitSkeleton->stopAllActions();
            unitSkeleton->setVisible(true);
            unitSkeleton->setOpacity(255);
            unitSkeleton->setAnimation(kTrack, "idle", true);
        }
        if (nameSkeleton != nullptr) {
            nameSkeleton->clearTracks();
            nameSkeleton->setVisible(true);
            // Goes straight to the plate's loop and leaves out its entry animation.
            nameSkeleton->addAnimation(kTrack, "name_wait_6", true);
        }
        showCloseHint();
        illustration->stopAllActions();
        illustration->setVisible(false);
        // A name still waiting from showFigure is cancelled, since it is set at once here.
        nameLabel->stopAllActions();
        nameLabel->setString(shownName());
        return;
    }
    if ((playing == "summon_start" && scale < kIllustScale) || (playing == "summon_wait" && scale <= kZoomDone)) {
        // The zoom ends now; the shrink follows half a second later.
        if (nameSkeleton != nullptr) nameSkeleton->setVisible(false);
        illustration->stopAllActions();
        illustration->setScale(kIllustScale);
        illustration->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        // Empties the queue made by startOpening; the action below puts back the two animations
        // that are still needed, without "summon_wait".
        summonSkeleton->clearTracks();
        // Run on the overlay, as the picture's own actions have just been stopped. The shrink is
        // started by hand because it normally follows the end of "summon_wait", which no longer
        // comes.
        runAction(platform::Sequence::create(platform::DelayTime::create(0.5f), platform::CallFunc::create([this] {
                                                 summonSkeleton->addAnimation(kTrack, "summon_mini", false);
                                                 summonSkeleton->addAnimation(kTrack, "summon_right", false);
                                                 shrinkIllustration();
                                                 nameLabel->setString(shownName());
                                             })));
    }
}

// Hides the overlay but keeps its parts for the next showPopup, whose reset clears away the
// figures that are left.
void SummonUnitEffect::hidePopup() {
    if (summonSkeleton != nullptr) {
        summonSkeleton->setAnimation(kTrack, "null", false);
        // A step of zero time applies the "null" animation now rather than on a later frame, when
        // the overlay is already hidden.
        summonSkeleton->update(0.0f);
    }
    unscheduleUpdate();
    setVisible(false);
}
