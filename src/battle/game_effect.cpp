// The result overlay's frame: its nodes, the entry queue, the follow labels, the skeleton
// listeners and the buttons; and the shake action.
#include "battle/game_effect.h"

#include "battle/ui_sound_event.h"

#include <utility>

#include "battle/battle.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/damage_meter.h"
#include "net/messages/frame/message_screens.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/missing_resources.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kOverlayFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kOverlayButtonSound = "sound/ui/ui_button.mp3";
// Completions on this track drive the overlay; animations on other tracks can run beside it
// without ending a page.
constexpr int kOverlayMainTrack = 1;

// Held inside a function so that it exists at first use, even when a part is set while other
// globals are still being built. The reporter and the opener below do the same.
GameEffect::PageParts& overlayPageParts() {
    static GameEffect::PageParts parts;
    return parts;
}

GameEffect::RoleReporter& overlayRoleReporter() {
    static GameEffect::RoleReporter reporter = nullptr;
    return reporter;
}

GameEffect::GuideOpener& overlayGuideOpener() {
    static GameEffect::GuideOpener opener;
    return opener;
}

// A missing skeleton is reported and comes back as null, so the overlay still builds; users of the
// skeletons check for it.
platform::SkeletonAnimation* overlaySkeleton(const char* base) {
    const std::string path = std::string("res/ui/effect/") + base;
    platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithJsonFile(path + ".json", path + ".atlas");
    if (skeleton == nullptr)
        platform::reportMissing(platform::ResourceKind::Skeleton, path + ".json", "GameEffect: no skeleton " + path + ".json");
    return skeleton;
}

// A label of the overlay's font; a plain label when the font cannot be read.
platform::Label* overlayLabel(float size) {
    platform::Label* label = platform::Label::createWithTTF("", kOverlayFont, size);
    if (label == nullptr) label = platform::Label::create();
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

// A button of that picture, or a plain node when the picture is missing.
platform::Node* overlayButton(const std::string& picture, std::function<void()> tap) {
    // The tap is called without a test, so it must not be empty. The plain node returned otherwise
    // keeps the layout but does not react to taps.
    if (ZubNode::ZubSpriteButton* button =
            ZubNode::ZubSpriteButton::create(picture, [tap = std::move(tap)](ZubNode::ZubButtonItem*) { tap(); }))
        return button;
    return platform::Node::create();
}

platform::Node* overlayPanel(const std::string& picture) {
    if (platform::Scale9Sprite* panel = platform::Scale9Sprite::create(picture)) return panel;
    return platform::Node::create();
}

}  // namespace

platform::Label* GameEffect::makeLabel(float size) { return overlayLabel(size); }

void GameEffect::SetPageParts(PageParts parts) { overlayPageParts() = std::move(parts); }

void GameEffect::SetRoleReporter(RoleReporter reporter) { overlayRoleReporter() = reporter; }

void GameEffect::SetGuideOpener(GuideOpener opener) { overlayGuideOpener() = std::move(opener); }

const GameEffect::GuideOpener& GameEffect::guideOpener() { return overlayGuideOpener(); }

// Slots are passed by reference because the list has to point at the live statics, not at copies.
void GameEffect::ListHooks(HookSlots& into) {
    PageParts& parts = overlayPageParts();
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "GameEffect", entry, slot); };
    add("pageParts.makeRewardCell", parts.makeRewardCell);
    add("pageParts.setCellReward", parts.setCellReward);
    add("pageParts.setCellMark", parts.setCellMark);
    add("pageParts.makeNextFloorButton", parts.makeNextFloorButton);
    add("pageParts.styleNextFloorButton", parts.styleNextFloorButton);
    add("pageParts.openLabTimeList", parts.openLabTimeList);
    // Six function objects are listed above. A seventh in PageParts makes the size differ and
    // stops the build until it is added here and the count raised.
    static_assert(sizeof(PageParts) == 6 * sizeof(std::function<void()>), "a page part is missing above");
    add("roleReporter", overlayRoleReporter());
    add("guideOpener", overlayGuideOpener());
}

const GameEffect::PageParts& GameEffect::pageParts() { return overlayPageParts(); }

GameEffect::RoleReporter GameEffect::roleReporter() { return overlayRoleReporter(); }

GameEffect* GameEffect::create() { return initialisedNode(new GameEffect); }

// Built once and left hidden; queueEntry brings it on screen.
bool GameEffect::init() {
    if (!Layer::init()) return false;
    setName("GameEffect");
    initUI();
    setVisible(false);
    return true;
}

// Never null, so callers can scale and attach the cell at once, even with no maker set.
platform::Node* GameEffect::makeRewardCell() {
    const PageParts& parts = pageParts();
    platform::Node* cell = parts.makeRewardCell ? parts.makeRewardCell() : nullptr;
    return cell != nullptr ? cell : platform::Node::create();
}

// Builds the nodes of all pages once; later pages show and refill them. Nodes added to the overlay
// after dimButton, the skeletons and the banner labels, draw over it and its children.
void GameEffect::initUI() {
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    const platform::Vec2 centre(visibleSize.width / 2.0f, visibleSize.height / 2.0f);

    dimButton = overlayButton("zub/white_pixel.png", [this] { onClick_Bg(); });
    dimButton->setContentSize(visibleSize);
    dimButton->setColor(platform::Color3B::BLACK);
    dimButton->setOpacity(178);
    dimButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // As large as the view and centred on it, so positions inside dimButton equal positions in the
    // overlay.
    dimButton->setPosition(centre);
    addChild(dimButton);

    buttonBar = overlayPanel("res/ui/common/common_text_bg_6.png");
    // Stretched to the view's width while the picture keeps its height. The size is read back
    // below, after this change, to place the buttons.
    buttonBar->setContentSize(platform::Size(visibleSize.width, buttonBar->getContentSize().height));
    buttonBar->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    buttonBar->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.1f);
    dimButton->addChild(buttonBar);
    const platform::Size bar = buttonBar->getContentSize();

    closeButton = overlayButton("res/ui/common/common_btn_1.png", [this] { onClick_Close(); });
    closeButton->setContentSize(platform::Size(236.0f, 112.0f));
    closeButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Label* closeLabel = overlayLabel(28.0f);
    closeLabel->setString(Language::Lang("common_1733"));
    closeLabel->setPosition(236.0f * 0.5f, 112.0f * 0.55f);
    closeButton->addChild(closeLabel);
    buttonBar->addChild(closeButton);

    statsButton = overlayButton("res/ui/arena_battle/arena_battle_result_btn_stats.png", [this] { onClick_Rank(); });
    statsButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    statsButton->setPosition(bar.width * 0.12f, bar.height / 2.0f);
    buttonBar->addChild(statsButton);

    // The parts are read while the overlay is built, so they must be set before create; setting
    // them later does not replace the button made here.
    const PageParts& parts = overlayPageParts();
    nextFloorButton = parts.makeNextFloorButton ? parts.makeNextFloorButton([this] { onClick_GoingGenomeNextFloor(); })
                                                : nullptr;
    if (nextFloorButton == nullptr) nextFloorButton = platform::Node::create();
    nextFloorButton->setContentSize(platform::Size(236.0f, 112.0f));
    nextFloorButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    nextFloorButton->setPosition(bar.width * 0.78f, bar.height / 2.0f);
    buttonBar->addChild(nextFloorButton);

    rewardTitleLabel = overlayLabel(24.0f);
    rewardTitleLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    rewardTitleLabel->setString(Language::Lang("common_1569"));
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, 574.0f);
    dimButton->addChild(rewardTitleLabel);

    additionalInfoLabel = overlayLabel(22.0f);
    additionalInfoLabel->setAlignment(platform::TextHAlignment::CENTER);
    additionalInfoLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Anchored at its bottom edge, so further lines grow upwards, away from the bar. With a view
    // 1280 high and a bar 120 high it starts at 128 + 60 + 10 = 198.
    additionalInfoLabel->setPosition(visibleSize.width / 2.0f, buttonBar->getPositionY() + bar.height / 2.0f + 10.0f);
    dimButton->addChild(additionalInfoLabel);

    for (platform::Node*& cell : rewardCells) {
        cell = makeRewardCell();
        cell->setScale(0.64f);
        rewardTitleLabel->addChild(cell);
    }

    petPointLayer = platform::Node::create();
    dimButton->addChild(petPointLayer);
    petRewardInfoButton = overlayButton("res/ui/common/common_btn_info.png", [this] { onClick_PetRewardInfo(); });
    petRewardInfoButton->setScale(0.9f);
    petPointLayer->addChild(petRewardInfoButton);

    raidLayer = platform::Layer::create();
    dimButton->addChild(raidLayer);
    raidBossLabel = overlayLabel(36.0f);
    raidBossLabel->setColor(platform::Color3B(247, 245, 235));
    raidBossLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    raidBossLabel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f - 100.0f);
    raidLayer->addChild(raidBossLabel);
    raidHpBarBg = overlayPanel("res/ui/guild_raid/battle_boss_hp_bg_result.png");
    raidHpBarBg->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    raidHpBarBg->setPosition(visibleSize.width / 2.0f, raidBossLabel->getPositionY() -
                                                           raidBossLabel->getContentSize().height - 80.0f);
    raidLayer->addChild(raidHpBarBg);
    const platform::Size hpBg = raidHpBarBg->getContentSize();
    // Both bars share one place and are anchored at the left, so a change of width moves the right
    // end. The before bar is added first and lies under the after bar; made half transparent
    // below, it shows where it reaches further.
    for (platform::Node** bar : {&raidHpBarBefore, &raidHpBarAfter}) {
        *bar = overlayPanel("res/ui/guild_raid/battle_boss_hp_result.png");
        (*bar)->setColor(platform::Color3B(238, 76, 26));
        (*bar)->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        (*bar)->setPosition(hpBg.width * 0.0075f, hpBg.height / 2.0f);
        raidHpBarBg->addChild(*bar);
    }
    raidHpBarBefore->setOpacity(130);
    raidHpLabel = overlayLabel(24.0f);
    raidHpLabel->setColor(platform::Color3B(247, 245, 235));
    raidHpLabel->setPosition(hpBg.width / 2.0f, hpBg.height / 2.0f);
    raidHpBarBg->addChild(raidHpLabel);

    labLayer = platform::Layer::create();
    dimButton->addChild(labLayer);
    initLabRows();
    nexusLayer = platform::Layer::create();
    dimButton->addChild(nexusLayer);
    initPetPages();

    // The result and best-record skeletons come from the same artwork but are separate, so each
    // can play its own animation at the same time.
    resultSkeleton = overlaySkeleton("account_levelup");
    bossSkeleton = overlaySkeleton("boss_direct");
    bestRecordSkeleton = overlaySkeleton("account_levelup");
    // The best-record skeleton is left out: its end must not close a banner or bring up the
    // buttons.
    for (platform::SkeletonAnimation* skeleton : {resultSkeleton, bossSkeleton}) {
        if (skeleton == nullptr) continue;
        skeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        skeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    }
    if (bestRecordSkeleton != nullptr) {
        // Once the main-track animation ends, the loop starts on track 2. The loop's own
        // completions carry index 2 and fail the test, so they do not restart it.
        bestRecordSkeleton->setCompleteListener([this](platform::TrackEntry* entry) {
            if (entry != nullptr && entry->getTrackIndex() == kOverlayMainTrack)
                bestRecordSkeleton->setAnimation(2, "best_record_loop", true);
        });
    }
    // Any of the three may be null here when its files are missing.
    for (platform::SkeletonAnimation* skeleton : {resultSkeleton, bossSkeleton, bestRecordSkeleton}) {
        if (skeleton == nullptr) continue;
        skeleton->setPosition(centre);
        skeleton->setVisible(false);
        addChild(skeleton);
    }

    levelLabel = platform::Label::createWithBMFont("fonts/LVFont.fnt", "");
    if (levelLabel == nullptr) levelLabel = overlayLabel(50.0f);
    addChild(levelLabel);
    titleLabel = overlayLabel(20.0f);
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, 2.0f));
    addChild(titleLabel);
    subTitleLabel = overlayLabel(20.0f);
    subTitleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, 2.0f));
    addChild(subTitleLabel);
    iconSprite = platform::Sprite::create();
    addChild(iconSprite);
    // Last, when every node it may touch exists.
    resetPage();
}

// With the overlay already up the entry just waits in the queue, and drawPopup takes it in order
// of arrival. Otherwise the overlay is shown, its updates start and the entry is drawn at once.
void GameEffect::queueEntry(int type, std::function<void()> callback) {
    entryQueue.push_back({type, std::move(callback)});
    if (isVisible()) return;
    setVisible(true);
    scheduleUpdate();
    drawPopup();
}

// Stops the per-frame update along with the display; queueEntry starts both again. Entries still
// queued are kept.
void GameEffect::hideOverlay() {
    setVisible(false);
    unscheduleUpdate();
}

void GameEffect::hidePopup() { hideOverlay(); }

// Takes the next entry, or hides the overlay when none is left. The entry leaves the queue before
// its page is drawn, so it cannot be drawn twice.
void GameEffect::drawPopup() {
    if (entryQueue.empty()) {
        hideOverlay();
        return;
    }
    effectType = entryQueue.front().type;
    closeCallback = std::move(entryQueue.front().callback);
    entryQueue.pop_front();
    // The pages share one set of nodes, so each starts from the reset state and not from the page
    // before.
    resetPage();
    drawPage();
}

// The end of an entry that closes by itself. The overlay stays visible during the callback, so an
// entry queued from it is appended and then drawn by the drawPopup below.
void GameEffect::endBanner() {
    if (resultSkeleton != nullptr) resultSkeleton->setVisible(false);
    if (bossSkeleton != nullptr) bossSkeleton->setVisible(false);
    // Taken first: the callback may queue or draw the next entry.
    const std::function<void()> ended = closeCallback;
    // Calling the copy keeps the running function alive even if drawPopup assigns a new
    // closeCallback meanwhile.
    if (ended) ended();
    drawPopup();
}

// Keeps the banner's labels on the artwork, frame by frame, for the level-up and the boss
// entrance; other types have nothing to follow. A missing bone or slot leaves that part of the
// label as it was.
void GameEffect::update(float) {
    if (!isVisible()) return;
    const auto follow = [](platform::Label* label, const platform::SkeletonAnimation* skeleton, const char* bone,
                           const char* slot, float offsetFactor) {
        if (label == nullptr || skeleton == nullptr) return;
        if (const platform::SkeletonBoneData* data = skeleton->findBone(bone)) {
            // Bone positions are relative to the skeleton. With the boss's factor 2, a bone at
            // (10, -30) on a skeleton at (360, 640) puts the label at (380, 580).
            label->setPosition(skeleton->getPosition() +
                               platform::Vec2(data->worldX * offsetFactor, data->worldY * offsetFactor));
            label->setScaleX(data->scaleX);
            label->setScaleY(data->scaleY);
        }
        // The slot's alpha runs from 0 to 1 and the label's opacity from 0 to 255: 0.5 becomes
        // 127.
        if (const platform::SkeletonSlot* colour = skeleton->findSlot(slot))
            label->setOpacity(static_cast<std::uint8_t>(255.0f * colour->getColor().a));
    };
    if (effectType == ACCOUNT_LEVELUP) {
        follow(levelLabel, resultSkeleton, "bone_crown", "crown", 1.0f);
        follow(titleLabel, resultSkeleton, "bone_txt", "txt_reward", 1.0f);
    } else if (effectType == BOSS_APPEAR) {
        follow(titleLabel, bossSkeleton, "etc", "boss_name", 2.0f);
    }
}

void GameEffect::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    playUiSoundEvent(event, "GameEffect");
}

// Decides what follows the main animation. Looped entries are passed over, as they complete on
// every lap.
void GameEffect::spineCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getTrackIndex() != kOverlayMainTrack || entry->getLoop()) return;
    // Types up to DUNGEON_CLEAR, and those past the last known one, are banners: they end here and
    // make way for the next entry. The rest are result pages that stay.
    if (effectType <= DUNGEON_CLEAR || effectType > kLastType) {
        endBanner();
        return;
    }
    // These two pages stay without this step showing their buttons.
    if (effectType == MIRROR_MAP_CLEAR_AUTO || effectType == ZUVUVOR_CLEAR_AUTO) return;
    buttonBar->setVisible(true);
}

// Once the buttons are up a tap on the background does nothing. Before that it matters on the egg
// and carrot results, where it skips the point cell's run and shows the buttons early; other pages
// wait for their animation.
void GameEffect::onClick_Bg() {
    if (buttonBar->isVisible()) return;
    if (effectType == PET_EGG_RESULT || effectType == PET_CARROT_RESULT) {
        if (petPointCell != nullptr) petPointCell->setSkip();
        buttonBar->setVisible(true);
    }
}

void GameEffect::skipPopup() { onClick_Bg(); }

void GameEffect::onClick_Close() {
    SoundManager::SoundEffectStart(kOverlayButtonSound);
    // Copied for the same reason as in endBanner. The callback runs before the overlay hides, so
    // it still finds it visible.
    const std::function<void()> ended = closeCallback;
    if (ended) ended();
    hideOverlay();
}

// Hides the overlay and goes on by the page's type, which hiding leaves unchanged. closeCallback
// is not run on this way out.
void GameEffect::onClick_GoingGenomeNextFloor() {
    SoundManager::SoundEffectStart(kOverlayButtonSound);
    hideOverlay();
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (effectType == TRIBE_TOWER_CLEAR || effectType == TRIBE_TOWER_FAIL) {
        if (scene != nullptr) scene->dungeonTribeTowerOut();
        if (hud != nullptr) hud->allPopupClose(false);
        // The floor is read as the popup shows: the next one after a clear, the same after a loss.
        MessageScreens::call(Battle::contentScreens().enterTribeTowerFloor, [this] {
            // A stored floor of 12 gives 13 after a clear and 12 after a loss. The type is read
            // through the captured overlay at that moment, so both must still be there and
            // unchanged.
            const int floor = UserInfo::getInstance().getTribeTowerFloor();
            return effectType == TRIBE_TOWER_CLEAR ? floor + 1 : floor;
        });
    } else if (effectType == TOWER_CLEAR || effectType == TOWER_FAIL) {
        if (scene != nullptr) scene->dungeonTowerJoin();
        if (hud != nullptr) hud->allPopupClose(false);
    }
}

void GameEffect::onClick_Rank() {
    SoundManager::SoundEffectStart(kOverlayButtonSound);
    // The statistics of the content the page closes, by the field type the popup lays out.
    int fieldType = 0;
    // The cases are the raw values of the page types, so renumbering the types means changing this
    // table too. A type without a case opens the statistics with field type 0.
    switch (effectType) {
        case 3:
        case 4: fieldType = 7; break;
        case 5: fieldType = 11; break;
        case 6: fieldType = 12; break;
        case 7:
        case 8: fieldType = 13; break;
        case 11:
        case 12: fieldType = 102; break;
        case 13:
        case 14: fieldType = 16; break;
        default: break;
    }
    if (Battle* battle = Battle::getInstance())
        DamageMeter::OpenStatistics(battle->myTeamList(), battle->enemyTeamList(), fieldType);
}

void GameEffect::onClick_PetRewardInfo() {
    SoundManager::SoundEffectStart(kOverlayButtonSound);
    // The egg's and the carrot's help pages.
    const int guide = effectType == PET_EGG_RESULT ? 2 : effectType == PET_CARROT_RESULT ? 3 : 0;
    // 0 stands for a page without help. The opener is tested first because calling an empty
    // function object throws.
    if (guide != 0 && guideOpener()) guideOpener()(guide);
}

// The text is set before ChangeLabel, which works on the label as it then stands.
void GameEffect::showAddtionalInfo(const std::string& text, const std::string& highlight) {
    additionalInfoLabel->setVisible(true);
    additionalInfoLabel->setString(text);
    ZubUtils::ChangeLabel(additionalInfoLabel, highlight, platform::Color3B(255, 106, 73), false, true);
}

// --- The shake ---

FShake* FShake::create(float duration, float strength) { return create(duration, strength, strength); }

// The new action is handed to the autorelease pool, so a caller that keeps it without running it
// must retain it.
FShake* FShake::create(float duration, float strengthX, float strengthY) {
    auto* shake = new FShake;
    shake->initWithDuration(duration, strengthX, strengthY);
    shake->autorelease();
    return shake;
}

bool FShake::initWithDuration(float duration, float x, float y) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    strengthX = x;
    strengthY = y;
    return true;
}

// Copies the duration and strengths but not lastOffset, which belongs to the target being shaken.
FShake* FShake::clone() const { return create(getDuration(), strengthX, strengthY); }

// Scales the random number by 2 to the power 31: 0 gives min and 1073741824 gives the middle, so
// -5 and 5 give 0. The division is done in double, since a float cannot hold every such number.
float fgRangeRand(float min, float max) {
    return min + (max - min) * static_cast<float>(static_cast<double>(platform::Random::rand()) / 2147483648.0);
}

// Progress is ignored, so the shake keeps full strength to its end.
void FShake::update(float) {
    platform::Node* target = getTarget();
    if (target == nullptr) return;
    const platform::Vec2 offset(fgRangeRand(-strengthX, strengthX), fgRangeRand(-strengthY, strengthY));
    // The last offset is taken off before the new one goes on, so offsets do not add up and other
    // movement of the target is kept. At (100, 50) with a last offset of (3, -2), a new one of
    // (-1, 4) gives (96, 56).
    target->setPosition(target->getPosition() - lastOffset + offset);
    lastOffset = offset;
}

// Takes the remaining offset off while the target is still set, so the node ends where it would be
// without the shake.
void FShake::stop() {
    if (platform::Node* target = getTarget()) target->setPosition(target->getPosition() - lastOffset);
    ActionInterval::stop();
}
