// The arena scene's status bars, one per side with a status item per hero slot, and the match
// panel with the clock and each side's count of living heroes.
#include <string>

#include "battle/character.h"
#include "data/game_manager.h"
#include "data/game_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using arena_look::kEnemyColour;
using arena_look::kFont;
using arena_look::kMyBarColour;
using arena_look::kMyColour;
using arena_look::kOutline;
using arena_look::kTextColour;

// Height of a side's bar. Positions inside it count from its foot, so kBarHeight minus something
// is a distance from the top edge.
constexpr float kBarHeight = 200.0f;
// Out of 255, so the black bar is 20% opaque.
constexpr std::uint8_t kBarOpacity = 51;
constexpr int kFiveSlots = 5;
constexpr int kTenSlots = 10;
constexpr float kTenSlotScale = 0.625f;
// Shared by the name plate and the round buff's bar. It also enters the emblem's position, which
// is the plate's inner end, so a change moves all three.
constexpr float kNamePlateWidth = 248.0f;
// Effect whose icon fills the round buff button when it is built; onBuffEvent replaces the picture
// on "in".
constexpr int kRoundBuffPlaceholder = 205;
constexpr float kBubbleWidth = 240.0f;
constexpr float kBubbleHeight = 82.0f;

// Chooses between the two layouts of buildTeamPart. The ten-slot one is also the one that creates
// the emblem layers, name plate and round buff bar; with other types these members aren't set
// there.
bool tenSlots(int arenaType) { return arenaType == 1 || arenaType == 2; }

template <class NodeType>
NodeType* placed(NodeType* node, platform::Node* parent, const platform::Vec2& position, const platform::Vec2& anchor,
                 int z = 0) {
    // Null passes straight through, so a create call can be wrapped directly and its result stored
    // in one expression. The node is returned for the same reason.
    if (node == nullptr) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    // Without a parent the node is still positioned, but attaching it is left to the caller.
    if (parent != nullptr) parent->addChild(node, z);
    return node;
}

// Falls back to an empty sprite when the picture can't be loaded, which lets callers scale and
// measure the result without a check.
platform::Sprite* sprite(const std::string& path) {
    platform::Sprite* image = platform::Sprite::create(path);
    return image != nullptr ? image : platform::Sprite::create();
}

platform::Scale9Sprite* nineSlice(const std::string& path) {
    platform::Scale9Sprite* image = platform::Scale9Sprite::create(path);
    return image != nullptr ? image : platform::Scale9Sprite::create();
}

// Like nineSlice, but takes the name of a sprite frame instead of a picture file.
platform::Scale9Sprite* nineSliceFrame(const std::string& frame) {
    platform::Scale9Sprite* image = platform::Scale9Sprite::createWithSpriteFrameName(frame);
    return image != nullptr ? image : platform::Scale9Sprite::create();
}

// Lets null through, so that it can be nested between a label's create call and placed.
platform::Label* outlined(platform::Label* label, const platform::Color3B& colour) {
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->enableOutline(kOutline, 1);
    return label;
}

}  // namespace

// One side's bar. The opponent's runs along the top, mine along the bottom, mirrored.
void ArenaScene::buildTeamPart(bool mine) {
    // The arena type decides the layout: five slots beside a compact block of name and score, or
    // ten slots with that information spread along the bar.
    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    const float width = visibleSize.width;
    // A single white pixel stretched over the whole width; the black tint and the low opacity set
    // below turn it into a dim strip.
    platform::Scale9Sprite* bar = nineSlice("zub/white_pixel.png");
    bar->setContentSize(platform::Size(width, kBarHeight));
    // The anchor follows the edge the bar clings to: mine grows upwards from the bottom of the
    // screen, the opponent's downwards from the top.
    bar->setAnchorPoint(mine ? platform::Vec2(0.0f, 0.0f) : platform::Vec2(0.0f, 1.0f));
    bar->setPosition(0.0f, mine ? 0.0f : visibleSize.height);
    bar->setOpacity(kBarOpacity);
    bar->setColor(platform::Color3B(0, 0, 0));
    // Built hidden; the bar has to be made visible when the battle display is wanted, and
    // finishRound hides it again after a round.
    bar->setVisible(false);
    addChild(bar, 3);
    placed(sprite("res/ui/arena_battle/arena_battle_line.png"), bar, platform::Vec2(width / 2.0f, 0.0f),
           platform::Vec2(0.5f, 1.0f));
    (mine ? myStatusBar : enemyStatusBar) = bar;

    platform::Node* panel = platform::Node::create();
    // References to the members of the chosen side. Assigning to them below fills the scene's own
    // fields, so the layout is written once for both sides.
    platform::Sprite*& gradeIcon = mine ? myGradeIcon : enemyGradeIcon;
    platform::Label*& nameLabel = mine ? myNameLabel : enemyNameLabel;
    platform::Sprite*& scorePlate = mine ? myScorePlate : enemyScorePlate;
    platform::Sprite*& scoreIcon = mine ? myScoreIcon : enemyScoreIcon;
    platform::Label*& scoreLabel = mine ? myScoreLabel : enemyScoreLabel;
    std::vector<CharacterStatusItem*>& items = mine ? myStatusItems : enemyStatusItems;
    const platform::Color3B nameColour = mine ? kMyBarColour : kEnemyColour;
    const platform::Vec2 middle(0.5f, 0.5f);
    const platform::Vec2 middleTop(0.5f, 1.0f);
    const CharacterStatusItem::Listener none;

    if (!tenSlots(arenaType)) {
        // Point the information block hangs from, 90 in from the side's outer edge. The panel has
        // no size in this layout, so its children's offsets count from this very point: a y of -80
        // is 80 below it.
        const platform::Vec2 at = mine ? platform::Vec2(90.0f, kBarHeight - 12.0f)
                                       : platform::Vec2(width - 90.0f, kBarHeight - 16.0f);
        placed(panel, bar, at, middle, 1);
        gradeIcon = placed(sprite("res/ui/arena/arena_icon_point_1.png"), panel, {0.0f, -80.0f}, middle);
        nameLabel = placed(outlined(platform::Label::createWithSystemFont("", "", 28.0f), nameColour), panel,
                           {0.0f, -12.0f}, middle);
        scorePlate = placed(sprite("res/ui/arena_battle/arena_battle_pointbg.png"), panel, {0.0f, -146.0f}, middle);
        scoreIcon = placed(sprite("res/ui/arena/arena_icon_point_1.png"), panel, {-44.0f, -144.0f}, middle);
        scoreIcon->setScale(0.9f);
        scoreLabel = placed(outlined(platform::Label::createWithTTF("", kFont, 22.0f), kTextColour), panel,
                            {8.0f, -144.0f}, middle);
        // Slots run from left to right on both sides, and the tag holds the slot's number. An item
        // that can't be created is skipped without leaving a gap, so the tag and not the place in
        // the list tells the slot.
        for (int i = 0; i < kFiveSlots; ++i) {
            CharacterStatusItem* item = CharacterStatusItem::create(none);
            if (item == nullptr) continue;
            item->setTag(i);
            // With a width of 1280 mine stand at 230, 340 up to 670, and the opponent's at 610,
            // 720 up to 1050. The slot nearest the information block is 140 from it on either
            // side: 230 - 90 and 1190 - 1050.
            const float x = mine ? at.x + 140.0f + 110.0f * static_cast<float>(i)
                                 : at.x - 580.0f + 110.0f * static_cast<float>(i);
            placed(item, bar, platform::Vec2(x, kBarHeight - 16.0f), middleTop);
            items.push_back(item);
        }
    } else {
        // As wide as the bar and centred in it, so that x inside the panel equals x inside the bar
        // and the mirroring below can use the full width.
        panel->setContentSize(platform::Size(width, 0.0f));
        placed(panel, bar, platform::Vec2(width / 2.0f, mine ? 36.0f : kBarHeight - 36.0f), middle, 1);
        // My block is the mirror of the opponent's: grade icon on the left, score on the right.
        const auto mirror = [mine, width](float x) { return mine ? width - x : x; };
        // Positions are written for the opponent and mirrored for mine. With a width of 1280 the
        // opponent's icon is at 1236 and mine at 44.
        gradeIcon = placed(sprite("res/ui/arena/arena_icon_point_1.png"), panel, {mirror(width - 44.0f), 0.0f}, middle);
        gradeIcon->setScale(0.4f);
        // The anchor is mirrored along with the position, so the plate extends from its outer end
        // towards the middle on both sides.
        scorePlate = placed(sprite("res/ui/arena_battle/arena_battle_pointbg.png"), panel, {mirror(44.0f), 0.0f},
                            mine ? platform::Vec2(1.0f, 0.5f) : platform::Vec2(0.0f, 0.5f));
        scoreIcon = placed(sprite("res/ui/arena/arena_icon_point_1.png"), panel, {mirror(44.0f), 0.0f}, middle);
        scoreIcon->setScale(0.9f);
        scoreLabel = placed(outlined(platform::Label::createWithTTF("", kFont, 24.0f), kTextColour), panel,
                            {mirror(96.0f), 2.0f}, middle);
        platform::Scale9Sprite* plate = nineSliceFrame("common_id_bg_1.png");
        plate->setContentSize(platform::Size(kNamePlateWidth, plate->getContentSize().height));
        // Half the icon's scaled width plus a gap of 17.5. Must follow setScale, since the
        // bounding box includes the scale: an icon 100 wide gives 20 + 17.5 = 37.5.
        const float iconEdge = gradeIcon->getBoundingBox().size.width / 2.0f + 17.5f;
        // Continuing with a width of 1280, the opponent's plate ends at 1280 - 44 - 37.5 = 1198.5
        // and reaches left to 950.5; mine runs from 81.5 to 329.5.
        placed(plate, panel, {mirror(width - 44.0f - iconEdge), 0.0f},
               mine ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
        (mine ? myNamePlate : enemyNamePlate) = plate;
        // Starts 88 from the outer edge and is held by that end, so that longer names grow towards
        // the middle.
        nameLabel = placed(outlined(platform::Label::createWithSystemFont("", "", 28.0f), nameColour), panel,
                           {mirror(width - 88.0f), 0.0f}, mine ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
        std::array<platform::Sprite*, 3>& emblem = mine ? myEmblemLayers : enemyEmblemLayers;
        // The plate's inner end, 950.5 or 329.5 in the example above, where the emblem is centred
        // over the edge.
        const float plateEdge = mirror(width - 44.0f - iconEdge - kNamePlateWidth);
        // Three blank sprites stacked above the plate. Their textures are set later, and
        // initRoundUI copies them for the panel between rounds.
        for (int layer = 0; layer < 3; ++layer) {
            platform::Sprite* part = platform::Sprite::create();
            part->setScale(0.6f);
            emblem[static_cast<std::size_t>(layer)] = placed(part, panel, {plateEdge, 0.0f}, middle, layer + 1);
        }
        for (int i = 0; i < kTenSlots; ++i) {
            CharacterStatusItem* item = CharacterStatusItem::create(none);
            if (item == nullptr) continue;
            item->setTag(i);
            item->setScale(kTenSlotScale);
            // Ten slots 74 apart are centred: the distance from first to last is 666, half of
            // which is the 333 subtracted. With a width of 1280 they go from 307 to 973, around
            // 640.
            const float x = width / 2.0f - 333.0f + 74.0f * static_cast<float>(i);
            placed(item, bar, platform::Vec2(x, mine ? 164.0f : kBarHeight - 76.0f), middleTop);
            items.push_back(item);
        }
        // The round buff between the score and the emblem.
        platform::Scale9Sprite* buffBar = nineSliceFrame("common_id_bg_1.png");
        buffBar->setContentSize(platform::Size(kNamePlateWidth, plate->getContentSize().height));
        // Inner end of the score plate, less 10. The sign follows the direction in which the plate
        // extends. For a plate 150 wide and a width of 1280 the opponent's is 44 + 140 = 184 and
        // mine 1236 - 140 = 1096.
        const float scoreEdge = mirror(44.0f) + (mine ? -1.0f : 1.0f) * (scorePlate->getContentSize().width - 10.0f);
        // Halfway between the score and the emblem: (184 + 950.5) / 2 = 567.25 for the opponent
        // and (1096 + 329.5) / 2 = 712.75 for mine, which mirror each other.
        placed(buffBar, panel, {(scoreEdge + plateEdge) / 2.0f, 0.0f}, middle);
        const platform::Size buffSize = buffBar->getContentSize();
        auto* title = ZubNode::ZubLabel::createWithTTF("Round Buff", kFont, 26.0f);
        placed(title, buffBar, {buffSize.width * 0.085f, buffSize.height / 2.0f}, platform::Vec2(0.0f, 0.5f));
        platform::Scale9Sprite*& bubble = mine ? myRoundBuffBubble : enemyRoundBuffBubble;
        // The button opens and closes its side's bubble. The handler reads the member when pressed
        // instead of capturing the pointer, because the bubble is created further down, after the
        // button.
        ZubNode::ZubSpriteButton* icon = ZubNode::ZubSpriteButton::createWithSpriteFrame(
            GameManager::GetCharacterEffectIconPath(kRoundBuffPlaceholder), [this, mine](ZubNode::ZubButtonItem*) {
                platform::Scale9Sprite* shown = mine ? myRoundBuffBubble : enemyRoundBuffBubble;
                if (shown != nullptr) shown->setVisible(!shown->isVisible());
            });
        if (icon != nullptr) {
            icon->setScale(1.2f);
            // Resting place as a child of the bar. onBuffEvent relies on that parent when it moves
            // the icon in the bar's coordinates.
            placed(icon, buffBar, {buffSize.width * 0.8f, buffSize.height / 2.0f}, middle);
        }
        (mine ? myRoundBuffIcon : enemyRoundBuffIcon) = icon;
        // The rectangle marks the small middle part that stretches, so the bubble's rounded ends
        // and its tail keep their shape at the larger size.
        bubble = platform::Scale9Sprite::create(platform::Rect(40.0f, 15.0f, 3.0f, 12.0f),
                                                "res/ui/common/common_id_talkbg_1.png");
        if (bubble == nullptr) bubble = platform::Scale9Sprite::create();
        bubble->setContentSize(platform::Size(kBubbleWidth, kBubbleHeight));
        // Anchored at its foot: the opponent's, flipped, hangs below its bar; mine stands above.
        placed(bubble, buffBar, {buffSize.width / 4.0f, mine ? buffSize.height + 20.0f : -10.0f},
               platform::Vec2(0.0f, 0.0f));
        // Closed until the icon is pressed; onBuffEvent closes it again when a new buff is
        // announced.
        bubble->setVisible(false);
        bubble->setCascadeOpacityEnabled(true);
        // Flips around the foot it is anchored by, so the opponent's bubble covers the 82 below y
        // -10 instead of the space above.
        if (!mine) bubble->setScaleY(-1.0f);
        auto* text = ZubNode::ZubLabel::createWithTTF("", kFont, 24.0f);
        if (text != nullptr) {
            placed(text, bubble, {kBubbleWidth / 2.0f, kBubbleHeight / 2.0f}, middle);
            // Limits the text to 216 of the bubble's 240, leaving a margin at both ends.
            text->setMaxScaleWidth(kBubbleWidth * 0.9f);
            text->setColor(platform::Color3B(0, 0, 0));
            // Turned back upright inside the flipped bubble.
            if (!mine) text->setScaleY(-1.0f);
        }
        (mine ? myRoundBuffText : enemyRoundBuffText) = text;
        (mine ? myRoundBuffBar : enemyRoundBuffBar) = buffBar;
    }
    (mine ? myStatusPanel : enemyStatusPanel) = panel;
}

// The opponent's bar, at the top of the screen.
void ArenaScene::initUpStatus() { buildTeamPart(false); }

// My bar, at the bottom of the screen.
void ArenaScene::initDownStatus() { buildTeamPart(true); }

// Builds the clock panel with both counts of living heroes, and for the guild arena also the round
// title, the team markers and the buff animation. The texts start empty and are filled by
// redrawAreneStatus.
void ArenaScene::initArenaStatus() {
    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    clockPanel = nineSlice("res/ui/arena_battle/arena_battle_timebg.png");
    placed(clockPanel, this, platform::Vec2(visibleSize.width / 2.0f, visibleSize.height - 280.0f),
           platform::Vec2(0.5f, 0.5f));
    // The panel is moved and widened before anything is placed on it, since its children are
    // positioned from its size.
    if (arenaType == arena_look::kGuildArena) {
        clockPanel->setPositionY(clockPanel->getPositionY() - 30.0f);
        clockPanel->setContentSize(platform::Size(548.0f, clockPanel->getContentSize().height));
        const platform::Size panel = clockPanel->getContentSize();
        platform::Sprite* kill = sprite("res/ui/arena_battle/arena_battle_icon_kill.png");
        kill->setScale(0.4f);
        const float killWidth = kill->getContentSize().width * 0.4f;
        auto* title = ZubNode::ZubLabel::createWithTTF("ROUND 1", kFont, 36.0f);
        if (title != nullptr) {
            // nextRound looks the title up by this name to write the new round's number.
            title->setName("round");
            title->enableOutline(kOutline, 1);
            title->enableShadow(kOutline, platform::Size(0.0f, -2.0f));
            // Moved right by a quarter of the icon's scaled width to make up for the icon on its
            // left: a width of 40 shifts the title by 10.
            placed(title, clockPanel, {panel.width / 2.0f + killWidth / 4.0f, panel.height + 15.0f},
                   platform::Vec2(0.5f, 0.0f));
            // Measured after the title is placed, because the icon's right edge is set 10 to the
            // left of the title's box.
            const platform::Rect box = title->getBoundingBox();
            placed(kill, clockPanel, {box.getMinX() - 10.0f, box.getMidY()}, platform::Vec2(1.0f, 0.5f));
        }
        // Distances of the markers from the panel's outer edges, for teams 3, 2 and 1. On a panel
        // 548 wide mine for team 1 starts at 114 and the opponent's ends at 434, nearest the
        // clock.
        const float xs[] = {24.0f, 69.0f, 114.0f};
        for (int k = 3; k >= 1; --k) {
            const float x = xs[3 - k];
            platform::Sprite* mineIcon = sprite("res/ui/common/common_alarm_blue.png");
            mineIcon->setScale(0.8f);
            // Index 3 - k puts team 3 at 0 and team 1 at 2. markerOf uses the same formula, so the
            // two have to change together.
            myTeamIcons[static_cast<std::size_t>(3 - k)] =
                placed(mineIcon, clockPanel, {x, panel.height / 2.0f - 1.0f}, platform::Vec2(0.0f, 0.5f));
            platform::Sprite* theirs = sprite("res/ui/common/common_alarm.png");
            theirs->setScale(0.8f);
            enemyTeamIcons[static_cast<std::size_t>(3 - k)] =
                placed(theirs, clockPanel, {panel.width - x, panel.height / 2.0f - 1.0f}, platform::Vec2(1.0f, 0.5f));
        }
        // Team 1 fights first, so its markers start at the larger size that markCurrentTeam gives
        // the current team.
        myTeamIcons[2]->setScale(1.0f);
        enemyTeamIcons[2]->setScale(1.0f);
        for (bool mine : {true, false}) {
            auto* label = ZubNode::ZubLabel::createWithTTF(Language::Lang("common_264"), kFont, 18.0f);
            if (label == nullptr) continue;
            label->setColor(mine ? kMyColour : kEnemyColour);
            label->enableOutline(kOutline, 1);
            label->enableShadow(kOutline, platform::Size(0.0f, -2.0f));
            // Taken after the scaling above, so that the label hangs 7.5 below the enlarged
            // marker, the same gap markCurrentTeam uses when it moves the label on.
            const platform::Rect box = (mine ? myTeamIcons : enemyTeamIcons)[2]->getBoundingBox();
            placed(label, clockPanel, {box.getMidX(), box.getMinY() - 7.5f}, platform::Vec2(0.5f, 1.0f));
            (mine ? myTeamLabel : enemyTeamLabel) = label;
        }
        // Without skeleton data there is no buff animation; showBuffEffect and onBuffEvent both
        // check buffEffect for null.
        if (platform::SkeletonData* data = GameManager::GetUIEffectSpineData()) {
            buffEffect = platform::SkeletonAnimation::createWithData(data);
            if (buffEffect != nullptr) {
                // A child of the clock panel, so showBuffEffect positions it in the panel's
                // coordinates and it is hidden along with the panel.
                clockPanel->addChild(buffEffect);
                if (auto* text = ZubNode::ZubLabel::createWithTTF("", kFont, 26.0f)) {
                    // The tag by which onBuffEvent finds this text; it has to match
                    // kRoundUiTextTag.
                    text->setTag(99);
                    text->setPosition(buffEffect->getContentSize().width / 2.0f, -65.0f);
                    buffEffect->addChild(text);
                }
                buffEffect->setEventListener(
                    [this](platform::TrackEntry*, const platform::SkeletonEvent& event) { onBuffEvent(event); });
                // Hides the skeleton when one of the two buff animations plays to its end. The
                // names are checked because "null" is played on it as well, to reset it, and
                // mustn't hide it.
                buffEffect->setCompleteListener([this](platform::TrackEntry* entry) {
                    const std::string name = entry != nullptr ? entry->getAnimationName() : std::string();
                    if (name == "all_buff_1" || name == "all_debuff_1") buffEffect->setVisible(false);
                });
            }
        }
    }
    // Read again here, because the guild arena changes the panel's width while the other types
    // keep the picture's own.
    const platform::Size panel = clockPanel->getContentSize();
    // The two flags stand 75 to either side of the middle, mine on the left.
    platform::Sprite* myFlag = placed(sprite("res/ui/arena_battle/arena_battle_flag_1.png"), clockPanel,
                                      {panel.width / 2.0f - 75.0f, 22.0f}, platform::Vec2(0.5f, 0.5f));
    platform::Sprite* enemyFlag = placed(sprite("res/ui/arena_battle/arena_battle_flag_2.png"), clockPanel,
                                         {panel.width / 2.0f + 75.0f, 22.0f}, platform::Vec2(0.5f, 0.5f));
    // The counts are children of their flags, so the position is measured inside the flag and the
    // number moves with it.
    myLiveLabel = addArenaLabel(myFlag, "", kFont, 36, kTextColour, {30.0f, 38.0f}, {0.5f, 0.5f});
    enemyLiveLabel = addArenaLabel(enemyFlag, "", kFont, 36, kTextColour, {30.0f, 38.0f}, {0.5f, 0.5f});
    clockLabel = addArenaLabel(clockPanel, "", kFont, 26, kTextColour,
                               {panel.width / 2.0f - 2.0f, panel.height / 2.0f + 2.0f}, {0.5f, 0.5f});
    // Opacity is handed down one level at a time. The flags need the setting as well as the panel,
    // or their numbers wouldn't fade along.
    for (platform::Node* node : {static_cast<platform::Node*>(clockPanel), static_cast<platform::Node*>(myFlag),
                                 static_cast<platform::Node*>(enemyFlag)})
        node->setCascadeOpacityEnabled(true);
    // Starts transparent rather than hidden, so making the panel visible isn't enough to show it;
    // its opacity has to be raised too.
    clockPanel->setOpacity(0);
}

// Writes the current counts and the remaining time into the clock panel. Nothing updates these
// labels by itself, so this must be called after a change, as nextRound does once new teams are
// in. Labels that don't exist are skipped.
void ArenaScene::redrawAreneStatus() {
    if (myLiveLabel != nullptr) myLiveLabel->setString(ZubUtils::toString(getMyTeamLiveCount()));
    if (enemyLiveLabel != nullptr) enemyLiveLabel->setString(ZubUtils::toString(getEnemyTeamLiveCount()));
    if (clockLabel != nullptr)
        clockLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(timeLeft), ZubUtils::FORM_MM_SS));
}
