// The event raid mode of the event detail screen: a jelly bear fed every raid item at once, its
// sky in five bands of hit points, the damage gauge, the level and its rewards, the heroes sent by
// the server, the daily raid quest and the reward claim.
#include <algorithm>
#include <memory>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "event_games_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_help_overlay.h"
#include "features/event_quests/boss_raid_rank_popup.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Not shown to the player: it opens this code's log warnings and goes to the node makers and
// clampedNumber as the place they are called from.
constexpr const char* kRaidScreen = "event raid";
constexpr const char* kRaidFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kRaidBitmapFont = "fonts/font_critical.fnt";
// Name of the one node under the background that holds everything built here. createEventRaid
// removes the old tree by this name, and drawEventRaid and the attack reply look it up to learn
// whether there is a tree to work on.
constexpr const char* kRaidRoot = "raid";
constexpr const char* kRaidLevelKey = "BossRaidLV";
constexpr const char* kGaugeParticles = "res/ui/effect/ui_particle_gauge.plist";
// The result code that counts as success in both kinds of reply. Any other value takes the failure
// path.
constexpr std::int32_t kRaidOk = 127;
constexpr int kRaidEvent = 24;
// Week and type are the fixed part of the key for the level rewards; the raid level is the part
// that varies in GetRankReward.
constexpr int kRaidWeek = -1;
constexpr int kRaidRankType = 8;
// The boss, the mascot and the heroes play everything on this one track, so setting an animation
// replaces the one that is running instead of mixing with it.
constexpr int kRaidTrack = 1;
constexpr int kFlyingItemTag = 9005;
// The sky art is laid out 367 units wide and shown 704 wide, so positions in art units are
// multiplied by kSkyScale, about 1.918.
constexpr float kSkyWidth = 367.0f;
constexpr float kSkyScale = 704.0f / 367.0f;
const platform::Color3B kRaidBrown(94, 72, 50);
const platform::Color3B kRaidCream(247, 245, 235);

int raidItem() { return GameManager::GetSettingInt(E_SETTING::EVENT_BOSS_RAID_ITEM); }

// Replies can arrive after the player has left the screen. A popup kept alive by a pending request
// still exists then, but it is no longer the one the HUD holds, so the pointers differ and the
// caller leaves the display alone.
bool raidShown(const EventDetailPopup* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup;
}

// Takes text that is already translated; the title alone is looked up here.
void raidAlert(const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), text, {},
                                                {});
}

// Takes x and y in art units from the stage's lower left corner and scales both the sprite and its
// position. With the default top left anchor, y = 362 becomes about 694, the top edge of the play
// area.
platform::Sprite* stageSprite(platform::Node* stage, const char* file, float x, float y, std::uint8_t opacity = 255,
                              platform::Vec2 anchor = platform::Vec2(0.0f, 1.0f)) {
    platform::Sprite* sprite = ui_nodes::sprite(file, kRaidScreen);
    sprite->setScale(kSkyScale);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x * kSkyScale, y * kSkyScale);
    sprite->setOpacity(opacity);
    stage->addChild(sprite);
    return sprite;
}

// The scenery of bands 0 to 4, in the stage nodes' space.
void fillStage(platform::Node* stage, int number, float centreX) {
    // The number is the band plus one: case 1 is the untouched sky of band 0, and the default case
    // serves stage 5, which is band 4.
    switch (number) {
        case 1: {
            platform::Sprite* object = ui_nodes::sprite("res/ui/event/maribo_sky_oj02.png", kRaidScreen);
            const float width = object->getContentSize().width;
            // Fits the picture to the full 704 width whatever its own size is. A picture of zero
            // width takes the plain sky scale, which avoids a division by zero.
            object->setScale(width > 0.0f ? 704.0f / width : kSkyScale);
            object->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
            object->setPosition(centreX, 177.0f * kSkyScale);
            stage->addChild(object);
            break;
        }
        case 2: stageSprite(stage, "res/ui/event/maribo_object_02.png", 0.0f, 362.0f); break;
        case 3:
            stageSprite(stage, "res/ui/event/maribo_object_01.png", 14.0f, 291.0f, 127);
            // Anchored at its top right corner, so x = 367 puts its right edge on the right edge
            // of the sky.
            stageSprite(stage, "res/ui/event/maribo_object_03.png", 367.0f, 362.0f, 255, platform::Vec2(1.0f, 1.0f));
            stageSprite(stage, "res/ui/event/maribo_object_01.png", 255.0f, 164.0f, 229);
            break;
        case 4:
            stageSprite(stage, "res/ui/event/maribo_object_05.png", 0.0f, 362.0f);
            stageSprite(stage, "res/ui/event/maribo_object_04.png", 265.0f, 317.0f);
            stageSprite(stage, "res/ui/event/maribo_object_06.png", 9.0f, 154.0f);
            stageSprite(stage, "res/ui/event/maribo_object_07.png", 252.0f, 179.0f);
            break;
        default:
            stageSprite(stage, "res/ui/event/maribo_object_05.png", 0.0f, 362.0f);
            stageSprite(stage, "res/ui/event/maribo_object_10.png", 256.0f, 355.0f, 114);
            stageSprite(stage, "res/ui/event/maribo_object_08.png", 43.0f, 146.0f, 114);
            stageSprite(stage, "res/ui/event/maribo_object_09.png", 336.0f, 209.0f, 127);
            break;
    }
}

// Returns null when the skeleton can't be made, after logging it. The boss and the mascot are
// therefore optional, and each use of them has to check for null.
platform::SkeletonAnimation* raidSkeleton(const char* json, const char* atlas) {
    platform::SkeletonAnimation* made = platform::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    if (made == nullptr) platform::Log::warning(std::string(kRaidScreen) + ": no skeleton \"" + json + "\"");
    return made;
}

// Falls back to an empty sprite when the frame is missing, because createEventRaid and
// drawEventRaid use the gauge fill without a null check.
ZubNode::ZubSprite* frameProgress(const char* frame) {
    ZubNode::ZubSprite* made = ZubNode::ZubSprite::createWithSpriteFrameName(frame);
    if (made == nullptr) {
        platform::Log::warning(std::string(kRaidScreen) + ": no frame \"" + frame + "\"");
        made = ZubNode::ZubSprite::create();
    }
    return made;
}

// Same fallback as frameProgress, for the gauge background and the glow stencil, which are also
// used unchecked.
platform::Scale9Sprite* framePanel(const char* frame) {
    platform::Scale9Sprite* made = platform::Scale9Sprite::createWithSpriteFrameName(frame);
    if (made == nullptr) {
        platform::Log::warning(std::string(kRaidScreen) + ": no frame \"" + frame + "\"");
        made = platform::Scale9Sprite::create();
    }
    return made;
}

}  // namespace

// Starts at level 1 and goes up one for each row whose quest count has been reached, stopping at
// the first that has not. This needs the rows in ascending order of count. With counts 10, 30 and
// 60, progress 0 gives level 1 and progress 35 gives level 3, the level being worked on. An empty
// table gives 1.
std::int32_t EventDetailPopup::raidQuestLevel(std::uint64_t progress) {
    const std::vector<InfoRaidDailyReward*> rows = GameManager::getInstance().rankings().GetRaidDailyReward();
    std::int32_t level = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoRaidDailyReward* row = rows[i];
        // A negative count is raised to 0 before the cast; as an unsigned number it would be huge
        // and could never be reached.
        if (static_cast<std::uint64_t>(std::max(row->getQuestCount(), 0)) > progress) break;
        const std::int32_t before = level;
        ++level;
        // Passing the last row would give a level beyond the table. With three rows of levels 1 to
        // 3 and progress 60 of 60, the count goes from 3 to 4 and is set back to 3, so the last
        // quest stays on display as finished.
        if (i + 1 == rows.size() && before >= row->getLevel()) level = row->getLevel();
    }
    return level;
}

// Turns hit points into a band of 20 % of damage each. With a maximum of 1000, hp 801 is 19 %
// damage and band 0, hp 800 is band 1, hp 400 is band 3 and hp 0 is 5, past the last scenery. A
// maximum of 0 means there is no boss and returns kRaidStages.
int EventDetailPopup::raidBand(std::uint64_t hp, std::uint64_t maxHp) {
    if (maxHp == 0) return kRaidStages;
    // Without this cap, hp above the maximum would make the unsigned subtraction below wrap round
    // to a huge damage value.
    const std::uint64_t left = std::min(hp, maxHp);
    // In integers, so that exactly 80 % left is band 1.
    return static_cast<int>(((maxHp - left) * 100 / maxHp) / 20);
}

// Copies the boss, the counters and the reward flag into the raid state. It returns false and
// changes nothing when the reply is missing or its result is not a success. The quest level, the
// heroes and the held items are left to the callers; the attack reply relies on that to compare
// the old quest level with the new one.
bool EventDetailPopup::takeRaidReply(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_eventBossRaidReply>(reply) : nullptr;
    if (answer == nullptr || answer->result() != kRaidOk) return false;
    if (const proto::proto_eventRaidBoss* boss = answer->boss()) {
        raid.level = boss->level();
        raid.maxHp = boss->max_hp();
        raid.hp = boss->hp();
    } else {
        // A successful reply may carry no boss. Zero hit points and a zero maximum then make
        // drawEventRaid show a full damage gauge.
        raid.level = raid.maxHp = raid.hp = 0;
    }
    raid.count = answer->raid_count();
    raid.questProgress = answer->quest_progress();
    raid.rewardReady = answer->reward_ready();
    // The stored setting is an int, so the level is brought into that range first.
    platform::UserDefault::getInstance().setIntegerForKey(kRaidLevelKey,
                                                          clampedNumber<int>(raid.level, {kRaidScreen, "level"}));
    return true;
}

// Handles the answer to a raid read. The state and the item count are updated even if the screen
// has been closed; the nodes are rebuilt and drawn when it is still shown. The order matters,
// since createEventRaid reads the held items and attackClosed for its attack button.
void EventDetailPopup::afterRaidRead(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_eventBossRaidReply>(reply) : nullptr;
    const bool shown = raidShown(this);
    if (answer == nullptr || answer->result() != kRaidOk) {
        if (!shown) return;
        // The alert shows the server's result code, or 0 when no reply came at all.
        const std::int32_t code = answer != nullptr ? answer->result() : 0;
        raidAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), code).c_str());
        return;
    }
    takeRaidReply(reply);
    raid.questLevel = raidQuestLevel(raid.questProgress);
    // The list is refilled from the start, so a shorter reply leaves no heroes of the previous one
    // in the count.
    raid.heroCount = 0;
    if (const auto* heroes = answer->heroes()) {
        for (const proto::proto_eventRaidHero* hero : *heroes) {
            // The state has room for kRaidHeroes entries; further heroes in the reply are ignored,
            // which keeps the index below within the arrays.
            if (raid.heroCount >= kRaidHeroes) break;
            const auto at = static_cast<std::size_t>(raid.heroCount++);
            // An empty entry still takes its slot, with zero indices and no name, so the heroes
            // after it keep their positions.
            raid.heroIdx[at] = hero != nullptr ? hero->hero_index() : 0;
            raid.costumeIdx[at] = hero != nullptr ? hero->costume_index() : 0;
            raid.names[at] = hero != nullptr && hero->name() != nullptr ? hero->name()->str() : std::string();
        }
    }
    // With no event time the attack is closed: the button stays disabled even if raid items are
    // left, and the held count is not taken from the reply.
    if (UserInfo::getInstance().getEventTime(kRaidEvent) != 0) {
        // The item count is unsigned, so a negative number from the reply is stored as 0 instead
        // of wrapping.
        UserInfo::getInstance().setItem(raidItem(), static_cast<std::uint32_t>(std::max(answer->held_items(), 0)));
        raid.attackClosed = false;
    } else {
        raid.attackClosed = true;
    }
    if (!shown) return;
    // Nodes first, then drawing, because drawing writes into them.
    createEventRaid();
    drawUI();
    // Has to come after the rebuild, which starts the new boss in its idle animation.
    if (raid.rewardReady && raidBoss != nullptr) raidBoss->setAnimation(kRaidTrack, "jellybear_clear", true);
}

// Builds the whole raid screen under one root node and keeps pointers to the parts that change.
// Almost everything starts blank or hidden; apart from the attack button, drawEventRaid supplies
// the values, so it must run afterwards. Calling this again replaces the earlier tree and all its
// pointers.
void EventDetailPopup::createEventRaid() {
    if (platform::Node* old = background->getChildByName(kRaidRoot)) old->removeFromParent();
    // drawEventRaid skips slots that are filled. The old heroes went with the old root, so the
    // slots must be emptied or the new tree would have no heroes.
    raidHeroSpines = {};
    const platform::Size bg = background->getContentSize();
    platform::Node* root = platform::Node::create();
    root->setName(kRaidRoot);
    // The root is as large as the background, so positions worked out from the background's size
    // and the title's box can be used for its children.
    root->setContentSize(bg);
    background->addChild(root);
    titleLabel->setString(Language::Lang("common_2379"));

    // Measured after the new title is set, because the info button is placed 15 to the right of
    // the text's end.
    const platform::Rect title = titleLabel->getBoundingBox();
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            createEventRaidInfo();
        });
    if (info != nullptr) {
        info->setName("raidInfo");
        info->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        info->setPosition(title.getMaxX() + 15.0f, titleLabel->getPositionY());
        root->addChild(info);
    }

    // The play area: a stencil of the sky's size under the title.
    platform::Scale9Sprite* stencil = ui_nodes::panel("zub/white_pixel.png", platform::Size(367.0f, 362.0f), kRaidScreen);
    // The 367 by 362 stencil becomes about 704 by 694 on screen, with its top edge 84 below the
    // top of the background.
    stencil->setScale(kSkyScale);
    stencil->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    stencil->setPosition(bg.width / 2.0f, bg.height - 84.0f);
    // The scaled rectangle of the play area. Nearly everything below is placed from its edges, so
    // moving or resizing the stencil moves the rest of the screen with it.
    const platform::Rect area = stencil->getBoundingBox();
    // The clip is given no position of its own, so the sky, the stages and the boss inside it use
    // the same coordinates as the root's other children.
    platform::ClippingNode* clip = platform::ClippingNode::create(stencil);
    clip->setTag(9000);
    clip->setContentSize(area.size);
    root->addChild(clip);
    raidPlayArea = clip;

    raidSky = ui_nodes::panel("res/ui/event/maribo_sky01.png", kRaidScreen);
    raidSky->setTag(9001);
    raidSky->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The width is fixed and the height is the picture's own, so the skies of different bands may
    // differ in height. drawEventRaid repeats this for each new picture.
    raidSky->setContentSize(platform::Size(kSkyWidth, raidSky->getOriginalSize().height));
    ui_nodes::nearestClamped(raidSky->getSprite());
    raidSky->setScale(kSkyScale);
    raidSky->setPosition(bg.width / 2.0f, 0.0f);
    clip->addChild(raidSky);
    // All sceneries are built once and hidden. Changing bands then means switching visibility,
    // with nothing to create while the boss takes damage.
    for (int number = 1; number <= kRaidStages; ++number) {
        platform::Node* stage = platform::Node::create();
        stage->setName(ZubUtils::format("stage_%d", number));
        stage->setContentSize(area.size);
        // With the size of the play area and its anchor in the middle, the stage covers the area
        // exactly, so the scenery's coordinates count from the area's lower left corner.
        stage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        stage->setPosition(area.getMidX(), area.getMidY());
        stage->setVisible(false);
        fillStage(stage, number, area.size.width / 2.0f);
        clip->addChild(stage);
        raidStages[static_cast<std::size_t>(number - 1)] = stage;
    }
    raidBoss = raidSkeleton("res/ui/effect/jellybear.json", "res/ui/effect/jellybear.atlas");
    if (raidBoss != nullptr) {
        raidBoss->setName("boss");
        raidBoss->setScale(kSkyScale);
        raidBoss->setPosition(bg.width / 1.8f, area.getMinY());
        raidBoss->setAnimation(kRaidTrack, "jellybear_idle", true);
        // Eating is played once and has to lead back to idle. Looping animations also report
        // completion at the end of each round, hence the check on the name; without it the clear
        // animation would be cut off after one round.
        raidBoss->setCompleteListener([this](platform::TrackEntry* entry) {
            if (entry != nullptr && entry->getAnimationName() == "jellybear_eat")
                raidBoss->setAnimation(kRaidTrack, "jellybear_idle", true);
        });
        clip->addChild(raidBoss);
    }
    platform::Sprite* line = ui_nodes::sprite("res/ui/event/event_line.png", kRaidScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(area.getMidX(), area.getMinY());
    root->addChild(line);
    // The ground line hangs below the play area. Its top is where the mascot and the sky object
    // stand, and its bottom is the upper limit for the quest box.
    const float lineTop = area.getMinY();
    const float lineBottom = line->getBoundingBox().getMinY();
    // A child of the root and not of the clip, so it isn't cut off at the play area. drawEventRaid
    // replaces its texture with the one for the current band.
    raidSkyObject = ui_nodes::sprite("res/ui/event/maribo_sky_oj02.png", kRaidScreen);
    raidSkyObject->setTag(9002);
    raidSkyObject->setScale(kSkyScale);
    raidSkyObject->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    raidSkyObject->setPosition(area.getMidX(), lineTop);
    root->addChild(raidSkyObject);

    // The item box: the raid item, its caption and the raid counter.
    platform::Scale9Sprite* itemBox =
        ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(300.0f, 50.0f), kRaidScreen);
    itemBox->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    itemBox->setPosition(area.getMaxX() - 10.0f, area.getMaxY() - 20.0f);
    root->addChild(itemBox);
    const platform::Size box = itemBox->getContentSize();
    platform::Sprite* itemIcon = ui_nodes::sprite(GameManager::GetItemIconPath(raidItem(), false), kRaidScreen);
    itemIcon->setPosition(0.0f, box.height / 2.0f);
    itemBox->addChild(itemIcon);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_2380"), kRaidFont, 22, kRaidCream);
    caption->enableOutline(platform::Color4B::BLACK, 1);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setPosition(40.0f, box.height / 2.0f);
    itemBox->addChild(caption);
    raidCountLabel = ui_nodes::label("0", kRaidFont, 26, platform::Color3B::WHITE);
    raidCountLabel->setName("raidCount");
    raidCountLabel->enableOutline(platform::Color4B::BLACK, 2);
    raidCountLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    raidCountLabel->setPosition(box.width - 10.0f, box.height / 2.0f);
    itemBox->addChild(raidCountLabel);

    // The damage gauge, rotated to rise upward, with its fill, glow and the 2000M ticks.
    platform::Scale9Sprite* gauge = framePanel("common_purple_gauge_bg_0.png");
    gauge->setTag(6000);
    // Stretched by the same 1.1 as the fill below; the two factors have to be changed together.
    const platform::Size gaugeSize(gauge->getContentSize().width * 1.1f, gauge->getContentSize().height);
    gauge->setContentSize(gaugeSize);
    gauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gauge->setRotation(-90.0f);
    // The gauge turns about the middle of its left end, so its thickness spreads evenly to both
    // sides of x. For a thickness of 30 the offset is 15 + 6 = 21, which leaves a margin of 6 to
    // the area's edge.
    gauge->setPosition(area.getMinX() + gaugeSize.height / 2.0f + 6.0f, area.getMinY() + 10.0f);
    root->addChild(gauge);
    const float h = gaugeSize.height;
    const float length = gaugeSize.width;
    raidFill = frameProgress("common_purple_gauge_0.png");
    raidFill->setTag(2);
    raidFill->setScaleX(1.1f);
    raidFill->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    raidFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    raidFill->setPosition(7.5f, h / 2.0f);
    gauge->addChild(raidFill);
    // The line at the tip of the fill. As a child of the fill it is placed in the fill's unscaled
    // coordinates, and it stays hidden until the first draw knows where the tip is.
    raidFillEnd = ui_nodes::frameSprite("common_purple_gauge_line_1.png", kRaidScreen);
    raidFillEnd->setTag(3);
    raidFillEnd->setVisible(false);
    raidFill->addChild(raidFillEnd);
    // drawEventRaid resizes this stencil to the damaged part of the gauge, so the sparks show
    // there and not on the empty part.
    raidGlowStencil = framePanel("common_purple_gauge_0.png");
    raidGlowStencil->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    raidGlowStencil->setPosition(7.5f, h / 2.0f);
    platform::ClippingNode* glow = platform::ClippingNode::create(raidGlowStencil);
    glow->setTag(4);
    gauge->addChild(glow);
    // The sparks are optional: without the particle file the gauge works the same, with an empty
    // glow node.
    if (platform::FileUtils::getInstance().isFileExist(kGaugeParticles)) {
        if (platform::ParticleSystem* sparks = platform::ParticleSystem::create(kGaugeParticles)) {
            const platform::Size glowSize = raidGlowStencil->getContentSize();
            sparks->setPosition(glowSize.width / 2.0f - 70.0f, glowSize.height / 2.0f + 7.5f);
            glow->addChild(sparks);
        }
    }
    // Marks every fifth of the length, from 2000M to 10000M. The fifth mark is the end of the
    // gauge, so it gets no tick, and its label is pulled back by 20.
    for (int i = 1; i <= 5; ++i) {
        const float x = length * 0.2f * static_cast<float>(i);
        if (i < 5) {
            platform::Sprite* tick = ui_nodes::frameSprite("common_purple_gauge_line_0.png", kRaidScreen);
            tick->setPosition(x, h / 2.0f);
            gauge->addChild(tick);
        }
        ZubNode::ZubLabel* mark = ZubNode::ZubLabel::createWithBMFont(ZubUtils::format("%dM", 2000 * i), kRaidBitmapFont);
        if (mark == nullptr) mark = ui_nodes::label(ZubUtils::format("%dM", 2000 * i), kRaidFont, 10, platform::Color3B::WHITE);
        mark->setScale(0.25f);
        mark->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Cancels the gauge's rotation of -90 degrees so that the text reads upright.
        mark->setRotation(90.0f);
        mark->setPosition(i == 5 ? x - 20.0f : x, -35.0f);
        gauge->addChild(mark);
    }
    // Taken in the root's space after the rotation, so this is the upper end of the upright gauge;
    // the level label goes 10 above it.
    const float gaugeTop = gauge->getBoundingBox().getMaxY();
    raidLevelLabel = ZubNode::ZubLabel::createWithBMFont("LV.00", kRaidBitmapFont);
    if (raidLevelLabel == nullptr) raidLevelLabel = ui_nodes::label("LV.00", kRaidFont, 30, platform::Color3B::WHITE);
    raidLevelLabel->setName("raidLevel");
    raidLevelLabel->setTag(7000);
    raidLevelLabel->setColor(platform::Color3B(252, 130, 245));
    raidLevelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    const float labelHeight = raidLevelLabel->getContentSize().height;
    // Brings the label close to the gauge's thickness whichever font was loaded. A thickness of 30
    // and a text height of 60 give 0.5 - 0.08 = 0.42. A label without height keeps its scale, as
    // the division would fail.
    if (labelHeight > 0.0f) raidLevelLabel->setScale(h / labelHeight - 0.08f);
    raidLevelLabel->setPosition(area.getMinX() + 6.0f, gaugeTop + 10.0f);
    root->addChild(raidLevelLabel);
    // Sits on the same spot as the level label; drawEventRaid shows one or the other.
    raidLimitMarker = ui_nodes::sprite("res/ui/event/maribo_limit.png", kRaidScreen);
    raidLimitMarker->setTag(7001);
    raidLimitMarker->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    raidLimitMarker->setScale(2.0f);
    raidLimitMarker->setPosition(raidLevelLabel->getPosition());
    root->addChild(raidLimitMarker);
    // Measured with the text LV.00 and after scaling, so the reward cells leave room for two
    // digits. They are not moved when the level text changes.
    const float levelRight = raidLevelLabel->getBoundingBox().getMaxX();
    for (std::size_t i = 0; i < raidLevelCells.size(); ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        raidLevelCells[i] = cell;
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("levelReward_%d", static_cast<int>(i)));
        cell->setScale(0.39f);
        cell->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        const platform::Size cellSize = cell->getContentSize();
        platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kRaidScreen);
        frame->setScale(2.0f);
        frame->setPosition(cellSize.width / 2.0f, cellSize.height / 2.0f);
        cell->addChild(frame);
        // The step is a little more than the shown width: for a cell 200 wide, it is drawn 78 wide
        // at scale 0.39 and the next starts 90 further on, a gap of 12.
        cell->setPosition(levelRight + 20.0f + cellSize.width * 0.45f * static_cast<float>(i), area.getMaxY() * 0.95f);
        root->addChild(cell);
    }

    // The bottom bar: ranking, attack and reward.
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(704.0f, 140.0f), kRaidScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(bg.width / 2.0f, 33.0f);
    root->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    const float barTop = bar->getBoundingBox().getMaxY();
    ZubNode::ZubSpriteButton* ranking = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(BossRaidRankPopup::create(), true);
        });
    // rankingRight and rewardLeft are the edges between which the attack button is centred. If a
    // neighbour can't be made, the bar's own edge is used. On a bar 704 wide with buttons of 128
    // and 262, they are 138 and 432, and the centre is 285.
    float rankingRight = 0.0f;
    if (ranking != nullptr) {
        ranking->setName("raidRanking");
        ranking->setTextureSize(platform::Size(128.0f, 115.0f));
        ranking->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = ranking->getContentSize();
        platform::Sprite* icon = ui_nodes::sprite("res/ui/arena/arena_icon_season_ranking.png", kRaidScreen);
        icon->setPosition(size.width / 2.0f, size.height * 0.55f);
        ranking->addChild(icon);
        ranking->setPosition(size.width / 2.0f + 10.0f, barSize.height / 2.0f - 7.0f);
        bar->addChild(ranking);
        rankingRight = size.width + 10.0f;
    }
    raidRewardButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(262.0f, 115.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_RaidReward(sender); });
    float rewardLeft = barSize.width;
    if (raidRewardButton != nullptr) {
        raidRewardButton->setName("raidReward");
        raidRewardButton->setTag(8000);
        raidRewardButton->setText(Language::Lang("common_1976"), 0);
        if (raidRewardButton->label != nullptr) raidRewardButton->label->setMaxScaleWidth(245.0f);
        raidRewardButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        // Off until drawEventRaid applies the reward flag from the server.
        raidRewardButton->setAlarm(false);
        raidRewardButton->setEnabled(false);
        const float width = raidRewardButton->getContentSize().width;
        raidRewardButton->setPosition(barSize.width - (width / 2.0f + 10.0f), barSize.height / 2.0f - 7.0f);
        bar->addChild(raidRewardButton);
        rewardLeft = barSize.width - width - 10.0f;
    }
    raidAttackButton = GameButton::create(GameButton::TYPE_PRICE, GameButton::COLOR_PURPLE, platform::Size(280.0f, 115.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_RaidAttack(sender); });
    if (raidAttackButton != nullptr) {
        raidAttackButton->setName("raidAttack");
        raidAttackButton->setText(Language::Lang("common_2381"), 0);
        raidAttackButton->setPriceIcon(GameManager::GetItemIconPath(raidItem(), false));
        raidAttackButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        // The figure on the button is the whole stock of raid items, since one attack sends all of
        // them. With none left, or with the attack closed, the button can't be pressed.
        const std::uint32_t held = UserInfo::getInstance().getItemCount(raidItem());
        raidAttackButton->setPriceText(held, 0);
        raidAttackButton->setEnabled(held != 0 && !raid.attackClosed);
        raidAttackButton->setPosition((rankingRight + rewardLeft) / 2.0f, barSize.height / 2.0f - 7.0f);
        bar->addChild(raidAttackButton);
    }

    // The quest box between the ground line and the bar.
    platform::Scale9Sprite* questBox = ui_nodes::panel("res/ui/common/common_jelly_box.png", kRaidScreen);
    questBox->setCapInsets(platform::Rect(10.0f, 10.0f, 10.0f, 118.0f));
    // The box is 25 taller than the gap between the ground line and the bar, and its centre is 5
    // below the middle of the gap. It therefore reaches 7.5 over the line's lower edge and 17.5
    // behind the bar's upper edge.
    questBox->setContentSize(platform::Size(704.0f, lineBottom - barTop + 25.0f));
    questBox->setPosition(area.getMidX(), barTop + (lineBottom - barTop) / 2.0f - 5.0f);
    root->addChild(questBox);
    const platform::Size quest = questBox->getContentSize();
    ZubNode::ZubLabel* questCaption = ui_nodes::label(Language::Lang("common_2382"), kRaidFont, 22, kRaidBrown);
    questCaption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    questCaption->setPosition(40.0f, quest.height * 0.8f);
    questBox->addChild(questCaption);
    platform::Sprite* gaugeBack = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kRaidScreen);
    gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    gaugeBack->setPosition(40.0f, questCaption->getBoundingBox().getMinY() - 10.0f);
    questBox->addChild(gaugeBack);
    const platform::Rect back = gaugeBack->getBoundingBox();
    raidQuestGauge = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    if (raidQuestGauge == nullptr) raidQuestGauge = ZubNode::ZubSprite::create();
    raidQuestGauge->setName("questGauge");
    raidQuestGauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // The fill grows from the left edge, and along x alone.
    raidQuestGauge->setProgressMid(platform::Vec2(0.0f, 0.5f));
    raidQuestGauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
    raidQuestGauge->setPosition(back.getMidX(), back.getMidY());
    questBox->addChild(raidQuestGauge);
    raidQuestLabel = ui_nodes::label("", kRaidFont, 22, kRaidCream);
    raidQuestLabel->setName("questProgress");
    raidQuestLabel->enableOutline(platform::Color4B::BLACK, 1);
    raidQuestLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    raidQuestLabel->setPosition(back.getMidX(), back.getMidY());
    // Layer 1 keeps the numbers above the gauge that shares their centre; the check mark below
    // uses layer 2 to cover the reward cell.
    questBox->addChild(raidQuestLabel, 1);
    TextButton* list = TextButton::create(TextButton::TYPE_OUTLINED, platform::Size(120.0f, 50.0f),
                                          [](ZubNode::ZubButtonItem*) {
                                              SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                                              if (GameSceneUI* hud = GameSceneUI::getInstance())
                                                  hud->addPopup(BossRaidRewardPopup::create(), true);
                                          });
    // The reward cell and the check mark are centred over the list button. Without the button they
    // use the same place by calculation: a margin of 30 plus half of 120 is 90 from the right
    // edge.
    float listCentre = quest.width - 90.0f;
    if (list != nullptr) {
        list->setName("questList");
        list->setText(Language::Lang("common_2383"), 22);
        if (list->label != nullptr) {
            list->label->setMaxScaleWidth(105.0f);
            // Outlined black like the box's other texts, not in the button's own colour.
            list->label->enableOutline(platform::Color4B::BLACK, 1);
        }
        list->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        list->setPosition(quest.width - 30.0f, 42.0f);
        questBox->addChild(list);
        listCentre = list->getBoundingBox().getMidX();
    }
    raidQuestCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (raidQuestCell != nullptr) {
        raidQuestCell->setName("questReward");
        raidQuestCell->setScale(0.69f);
        raidQuestCell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        raidQuestCell->setPosition(listCentre, quest.height * 0.67f);
        questBox->addChild(raidQuestCell);
    }
    raidQuestDone = ui_nodes::sprite("res/ui/common/common_check_1.png", kRaidScreen);
    raidQuestDone->setName("questDone");
    raidQuestDone->setTag(1);
    raidQuestDone->setScale(3.0f);
    raidQuestDone->setPosition(listCentre, quest.height * 0.67f);
    raidQuestDone->setVisible(false);
    questBox->addChild(raidQuestDone, 2);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kRaidScreen);
    warning->setPosition(35.0f, quest.height * 0.25f);
    questBox->addChild(warning);
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_2384"), kRaidFont, 20, platform::Color3B(255, 106, 73));
    note->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    note->setMaxScaleWidth(490.0f);
    note->setPosition(warning->getBoundingBox().getMaxX() + 7.0f, warning->getPositionY());
    questBox->addChild(note);

    // The mascot on the ground line; its hidden frame marks where an attack's item starts.
    raidMascotFrame = ui_nodes::sprite("res/ui/event/event_17_bormic.png", kRaidScreen);
    raidMascotFrame->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    raidMascotFrame->setScale(2.0f);
    ui_nodes::nearestClamped(raidMascotFrame);
    raidMascotFrame->setPosition(area.getMidX(), lineTop);
    raidMascotFrame->setVisible(false);
    root->addChild(raidMascotFrame);
    raidMascot = raidSkeleton("res/ui/effect/special_event.json", "res/ui/effect/special_event.atlas");
    if (raidMascot != nullptr) {
        raidMascot->setName("mascot");
        raidMascot->setScale(2.5f);
        raidMascot->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        raidMascot->setPosition(area.getMidX(), lineTop);
        raidMascot->setAnimation(kRaidTrack, "bormic_idle", true);
        // Works as the boss's listener does: the attack is played once and then gives way to idle.
        raidMascot->setCompleteListener([this](platform::TrackEntry* entry) {
            if (entry != nullptr && entry->getAnimationName() == "bormic_attack")
                raidMascot->setAnimation(kRaidTrack, "bormic_idle", true);
        });
        // Drawn above the other children of the root; the item thrown in an attack uses 256 to
        // pass in front of it.
        root->addChild(raidMascot, 255);
    }
}

// Writes the raid state into the nodes made by createEventRaid and does nothing if there is no
// tree. It can be called again after each change: the values are overwritten and the existing
// heroes are kept.
void EventDetailPopup::drawEventRaid() {
    platform::Node* root = background->getChildByName(kRaidRoot);
    if (root == nullptr) return;
    const RankingTables& rankings = GameManager::getInstance().rankings();
    const InfoRankReward* levelRow =
        rankings.GetRankReward(kRaidWeek, kRaidRankType, clampedNumber<int>(raid.level, {kRaidScreen, "level"}));
    // A row with 0 hit points marks the level limit, where the limit picture takes the place of
    // the number. A level without a row is not treated as the limit and shows its number.
    const bool atLimit = levelRow != nullptr && levelRow->getHp() == 0;
    raidLimitMarker->setVisible(atLimit);
    raidLevelLabel->setVisible(!atLimit);
    // Pads to two digits, so level 7 reads LV.07, while 123 is shown in full.
    if (!atLimit) raidLevelLabel->setString(ZubUtils::format("LV.%02ld", static_cast<long>(raid.level)));

    // The heroes are made once per opening; later draws leave them.
    const platform::Size bg = background->getContentSize();
    const int shown = std::min(raid.heroCount, kRaidShownHeroes);
    for (int i = 0; i < shown; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A slot left empty because its record, spine data or skeleton was missing is tried again
        // at the next draw.
        if (raidHeroSpines[slot] != nullptr) continue;
        const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(raid.heroIdx[slot]);
        if (record == nullptr) continue;
        // The table's record stays as it is: the costume is worn by a copy.
        InfoUnit worn(*record);
        worn.setCostumeIdx(raid.costumeIdx[slot]);
        platform::SkeletonData* data = GameManager::GetCharacterSpineData(&worn);
        platform::SkeletonAnimation* hero = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
        if (hero == nullptr) continue;
        hero->setName(ZubUtils::format("hero_%d", i));
        hero->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Each hero stands 9 % of the width to the right of the one before, starting at 19 %. Even
        // slots stand 40 lower than odd ones, which gives two staggered rows.
        float x = bg.width * (0.1f + 0.09f * static_cast<float>(i + 1));
        const float y = bg.height / 2.0f - (i % 2 == 0 ? 110.0f : 70.0f);
        hero->setPosition(x, y);
        hero->setAnimation(kRaidTrack, GameManager::GetSpineAnimationName(CombatActor::State::IDLE, &worn), true);
        hero->setScale(2.0f);
        hero->update(0.0f);
        hero->setSkin(worn.getSkinName(false));
        root->addChild(hero);
        // From the fourth hero on, everyone moves 200 to the right, leaving the middle free. On a
        // width of 720 the fourth goes from about 331 to 531.
        if (i >= 3) {
            x += 200.0f;
            hero->setPosition(x, y);
        }
        raidHeroSpines[slot] = hero;
        ZubNode::ZubLabel* name = ui_nodes::label(raid.names[slot], kRaidFont, 14, platform::Color3B::WHITE);
        const platform::Size nameSize = name->getContentSize();
        platform::Scale9Sprite* tag = ui_nodes::panel(
            "res/ui/event/event_time_bg.png", platform::Size(nameSize.width + 30.0f, nameSize.height + 20.0f), kRaidScreen);
        tag->setName(ZubUtils::format("heroName_%d", i));
        tag->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        name->setPosition(tag->getContentSize().width / 2.0f, tag->getContentSize().height / 2.0f);
        tag->addChild(name);
        // Uses the hero's box after the move above, so the name plate follows the final position.
        tag->setPosition(hero->getBoundingBox().getMidX(), y + 100.0f);
        root->addChild(tag);
    }

    // More hit points than the maximum would give a negative damage share and put the fill's end
    // outside the gauge.
    raid.hp = std::min(raid.hp, raid.maxHp);
    // The share of hit points left, with 0 when there is no maximum, which avoids dividing by zero
    // and agrees with raidBand.
    const float left = raid.maxHp > 0 ? static_cast<float>(raid.hp) / static_cast<float>(raid.maxHp) : 0.0f;
    const platform::Size fill = raidFill->getContentSize();
    raidFillEnd->setVisible(true);
    // The gauge shows damage done, not health. With 250 of 1000 hit points left, the share is
    // 0.25, so the fill is at 75 % and the end line stands at three quarters of its width.
    raidFillEnd->setPosition(fill.width * (1.0f - left), fill.height / 2.0f);
    raidGlowStencil->setContentSize(platform::Size(fill.width * (1.0f - left), fill.height));
    raidFill->setPercentage(100.0f - 100.0f * left);

    const int band = raidBand(raid.hp, raid.maxHp);
    // Pictures and stages are numbered from 1 and bands from 0. With 40 % left the band is 3, so
    // sky 4, sky object 4 and stage_4 belong together.
    const std::string sky = ZubUtils::format("res/ui/event/maribo_sky0%d.png", band + 1);
    if (!raidSky->initWithFile(sky, platform::Rect::ZERO, platform::Rect::ZERO))
        platform::Log::warning(std::string(kRaidScreen) + ": no picture \"" + sky + "\"");
    // Re-initialising centres the panel's anchor; the sky keeps the middle-bottom one it was built with.
    raidSky->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    raidSky->setPosition(bg.width / 2.0f, 0.0f);
    // The new picture's height replaces that of the previous band, and the fixed width is set
    // again so that the sky still fills the play area.
    raidSky->setContentSize(platform::Size(kSkyWidth, raidSky->getOriginalSize().height));
    ui_nodes::nearestClamped(raidSky->getSprite());
    raidSkyObject->setTexture(ZubUtils::format("res/ui/event/maribo_sky_oj0%d.png", band + 1));
    // Shows the current scenery and hides the others. Without a boss the band is kRaidStages, one
    // past the last number, so no stage is visible.
    for (int number = 1; number <= kRaidStages; ++number) getRaidStage(number)->setVisible(number == band + 1);

    if (raidRewardButton != nullptr) {
        raidRewardButton->setEnabled(raid.rewardReady);
        raidRewardButton->setAlarm(raid.rewardReady);
    }
    raidCountLabel->setString(std::to_string(raid.count));

    // Null when the table has no row for this quest level. The numbers and the reward cell are
    // then hidden and the gauge is emptied.
    const InfoRaidDailyReward* questRow = rankings.GetRaidDailyReward(raid.questLevel);
    const auto questRows = rankings.GetRaidDailyReward().size();
    raidQuestLabel->setVisible(questRow != nullptr);
    if (raidQuestCell != nullptr) raidQuestCell->setVisible(questRow != nullptr);
    raidQuestDone->setVisible(false);
    if (questRow == nullptr) {
        raidQuestGauge->setPercentage(0.0f);
    } else {
        const int needed = questRow->getQuestCount();
        raidQuestLabel->setString(ZubUtils::format("%ld/%d", static_cast<long>(raid.questProgress), needed));
        raidQuestGauge->setPercentage(
            needed > 0 ? static_cast<float>(raid.questProgress) / static_cast<float>(needed) * 100.0f : 100.0f);
        if (raidQuestCell != nullptr) {
            raidQuestCell->setReward(questRow->getRewardType(), questRow->getRewardIdx(), questRow->getRewardCount());
            raidQuestCell->drawInfo();
        }
        // The check mark means the whole series is finished: the level equals the number of rows
        // and its count is reached. This relies on the rows being numbered from 1 without gaps.
        // With three rows, level 3 at 60 of 60 is checked; level 2 is not.
        raidQuestDone->setVisible(raid.questProgress >= static_cast<std::uint64_t>(std::max(needed, 0)) &&
                                  static_cast<std::size_t>(raid.questLevel) == questRows);
    }

    for (std::size_t i = 0; i < raidLevelCells.size(); ++i) {
        CellItem* cell = raidLevelCells[i];
        if (cell == nullptr) continue;
        const int index = static_cast<int>(i);
        // A missing level row gives type 0, and type 0 skips the rest of the loop, so the row is
        // not used below when it is null.
        const int type = levelRow != nullptr ? levelRow->getRewardType(index) : 0;
        cell->setVisible(type != 0);
        if (type == 0) continue;
        cell->setReward(type, levelRow->getRewardIdx(index), levelRow->getRewardCount(index));
        cell->drawInfo();
    }
}

// Sends all held raid items in one attack. The reply updates the state and the item count whether
// or not the screen is still shown, then starts the mascot, redraws the values and throws an item
// at the boss.
void EventDetailPopup::onClick_RaidAttack(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const auto held = static_cast<int>(UserInfo::getInstance().getItemCount(raidItem()));
    // The reply comes later, so the callback holds a reference that keeps the popup alive until
    // then, even if the player closes it.
    const platform::RefPtr<EventDetailPopup> popup(this);
    PacketManager::EventGames::updateEventRaid(held, [popup](const char* reply) {
        EventDetailPopup* self = popup.get();
        const bool shown = raidShown(self);
        const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_eventBossRaidReply>(reply) : nullptr;
        // takeRaidReply runs before any check of the screen, so a successful attack is recorded
        // for a closed one too. A failure leaves the state as it was.
        if (answer == nullptr || !self->takeRaidReply(reply)) {
            if (shown) raidAlert(Language::Lang("common_1007").c_str());
            return;
        }
        RaidState& raid = self->raid;
        // Still the level from before the attack, because takeRaidReply does not touch it. The
        // toast below appears when the new level is higher.
        const std::int32_t before = raid.questLevel;
        raid.questLevel = raidQuestLevel(raid.questProgress);
        UserInfo::getInstance().setItem(raidItem(), static_cast<std::uint32_t>(std::max(answer->held_items(), 0)));
        // What the server took stays taken on a closed screen.
        if (!shown) return;
        if (raid.questLevel > before) PopupManager::getInstance()->showToastPopup(Language::Lang("common_1070"));
        if (self->raidAttackButton != nullptr) {
            self->raidAttackButton->setEnabled(false);
            self->raidAttackButton->setPriceText("0", 0);
        }
        if (self->raidMascot != nullptr) self->raidMascot->setAnimation(kRaidTrack, "bormic_attack", false);
        // The gauge, sky and counters change at once, while the thrown item is still on its way.
        self->drawEventRaid();
        platform::Node* root = self->background->getChildByName(kRaidRoot);
        if (root == nullptr) return;
        const platform::Rect start = self->raidMascotFrame->getBoundingBox();
        const platform::Rect area = self->raidPlayArea->getBoundingBox();
        platform::Sprite* item = ui_nodes::sprite(GameManager::GetItemIconPath(raidItem(), false), kRaidScreen);
        item->setTag(kFlyingItemTag);
        // Starts near the upper right corner of the mascot's hidden frame, 20 in from the right
        // and 50 below the top.
        item->setPosition(start.getMaxX() - 20.0f, start.getMaxY() - 50.0f);
        root->addChild(item, 256);
        const float centreX = self->background->getContentSize().width / 2.0f;
        const float centreY = area.getMidY();
        // Copied now, so the end of the flight shows the outcome of this attack even if the state
        // changes in the meantime.
        const bool ready = raid.rewardReady;
        platform::SkeletonAnimation* boss = self->raidBoss;
        // The item grows to double size on its way to the centre, waits 0.1 seconds, then rises 40
        // % of the remaining height while shrinking to a tenth, from 2 to 0.2. The boss reacts
        // after 0.75 + 0.1 + 0.75 = 1.6 seconds.
        item->runAction(platform::Sequence::create(
            platform::EaseCubicOut::create(platform::Spawn::create(platform::ScaleTo::create(0.75f, 2.0f),
                                                                   platform::MoveTo::create(0.75f, platform::Vec2(centreX, centreY)))),
            platform::DelayTime::create(0.1f),
            platform::EaseExponentialIn::create(platform::Spawn::create(
                platform::MoveTo::create(0.75f, platform::Vec2(centreX, centreY + 0.4f * (area.getMaxY() - centreY))),
                platform::ScaleBy::create(0.75f, 0.1f))),
            platform::CallFunc::create([boss, ready, item] {
                if (boss != nullptr) {
                    if (ready) {
                        boss->setAnimation(kRaidTrack, "jellybear_clear", true);
                    } else {
                        // Played once; the boss's completion listener brings it back to idle. The
                        // clear animation above loops, as the reward is waiting.
                        boss->setAnimation(kRaidTrack, "jellybear_eat", false);
                    }
                }
                // The last step, because it takes away the node that the sequence is running on.
                item->removeFromParent();
            })));
    });
}

// Claims the raid reward. The button is switched off before the request, so a second press can't
// send another claim while the first is pending. A failed claim switches it on again, and a
// successful one leaves it off.
void EventDetailPopup::onClick_RaidReward(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (raidRewardButton != nullptr) {
        raidRewardButton->setEnabled(false);
        raidRewardButton->setAlarm(false);
    }
    // Keeps the popup alive until the reply, as in the attack.
    const platform::RefPtr<EventDetailPopup> popup(this);
    PacketManager::EventGames::getRewardEventRaid([popup](const char* reply) {
        EventDetailPopup* self = popup.get();
        const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_eventGameResultReply>(reply) : nullptr;
        const bool claimed = answer != nullptr && answer->result() == kRaidOk;
        // On a closed screen neither outcome is shown, and the button is left as it is.
        if (!raidShown(self)) return;
        if (claimed) {
            // Ends the looping clear animation that had announced the reward.
            if (self->raidBoss != nullptr) self->raidBoss->setAnimation(kRaidTrack, "jellybear_idle", true);
            raidAlert(Language::Lang("common_863").c_str());
            return;
        }
        if (self->raidRewardButton != nullptr) {
            self->raidRewardButton->setEnabled(true);
            self->raidRewardButton->setAlarm(true);
        }
        raidAlert(Language::Lang("common_1007").c_str());
    });
}

// Hands the shared help overlay its layout and text keys, not translated texts. The lines are
// three pairs of keys.
void EventDetailPopup::createEventRaidInfo() {
    event_screens::showHelpOverlay(this, {.name = "raidHelp",
                                          .panelHeight = 900.0f,
                                          .title = "common_2404",
                                          .textSize = 22.0f,
                                          .inset = 40.0f,
                                          .lines = {{{"common_1861", "common_1860"},
                                                     {"common_2405", "common_1862"},
                                                     {"common_2406", "common_1867"}}}});
}
