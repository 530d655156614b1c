// The arena's result overlay: the win, lose or draw animation with the player's name and score
// following its flag, the grade, the reward and the result text, the leave and statistics buttons,
// and the auto arena's step to the next match.
#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using arena_look::kFont;
using arena_look::kTextColour;

// Builds the result overlay hidden, then fills it with a match's outcome and reveals it in two
// steps. showResultUI or showCvCResultUI writes the texts at once and schedules
// playResultAnimation on resultLayer; drawResultUI later opens resultPanel or, in an auto run with
// matches left, asks for the next opponent. initResultUI has to come first, and followResultBones
// has to be called repeatedly while the animation shows, or the name and score stay at scale 0.
// The outcome is passed as type: 0 win, 1 loss, 2 draw.
const platform::Color3B kGold(246, 206, 44);
constexpr int kResultTrack = 1;
constexpr float kResultWait = 2.0f;
constexpr float kCvCResultWait = 0.25f;
constexpr float kOverlayFade = 0.5f;
constexpr float kBlink = 1.0f;
constexpr int kBadgeItem = 402;
constexpr int kNameSize = 32;
constexpr int kScoreSize = 26;
constexpr int kBoxTextSize = 30;
constexpr int kResultTextSize = 28;
constexpr int kGuildNameSize = 24;
constexpr int kRoundScoreSize = 76;

// The static lives inside the function, so it exists by the first call whichever file's start-up
// code runs first. It stays empty until SetStatisticsOpener fills it, and a later call replaces
// the earlier opener.
ArenaScene::StatisticsOpener& statisticsOpener() {
    static ArenaScene::StatisticsOpener opener;
    return opener;
}

// A grade without its record shows the first tier of the plain series, in every arena kind.
std::string ungradedIcon() { return GameManager::GetArenaGradeIconPath(1, false, false); }

// An empty sprite stands in for a picture that cannot be loaded, so callers can set up and measure
// the result without a null test.
platform::Sprite* resultPicture(const std::string& path) {
    platform::Sprite* sprite = platform::Sprite::create(path);
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

platform::Scale9Sprite* resultNineSlice(const std::string& path) {
    platform::Scale9Sprite* sprite = platform::Scale9Sprite::create(path);
    return sprite != nullptr ? sprite : platform::Scale9Sprite::create();
}

platform::Label* outlined(platform::Label* label) {
    if (label != nullptr) label->enableOutline(arena_look::kOutline, 1);
    return label;
}

// Blinks for ever while shown.
platform::Sprite* gradeMark(platform::Node* box, const std::string& mark, const std::string& arrow) {
    platform::Sprite* sprite = resultPicture(mark);
    const platform::Size size = box->getContentSize();
    sprite->setPosition(size.width * 0.45f, size.height * 1.1f);
    sprite->setVisible(false);
    // Fading the mark must fade the arrow beside it as well.
    sprite->setCascadeOpacityEnabled(true);
    platform::Sprite* beside = resultPicture(arrow);
    beside->setPosition(sprite->getContentSize().width * 1.1f, sprite->getContentSize().height / 2.0f);
    sprite->addChild(beside);
    // The blinking starts here once, with a cycle of 2 s; drawResultTexts only switches visibility
    // and does not have to restart it.
    sprite->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(kBlink), platform::FadeIn::create(kBlink))));
    box->addChild(sprite);
    return sprite;
}

// The parameter from is the lowest value that gets the positive format. Scores pass 1, so 12 gives
// "(+12)", 0 gives "(0)" and -8 gives "(-8)"; rewards pass 0, so no reward reads "+0".
std::string signedText(int value, const char* positive, const char* otherwise, int from) {
    return ZubUtils::format(value >= from ? positive : otherwise, value);
}

int arenaKind() { return UserInfo::getInstance().getArenaSelectType(); }

}  // namespace

void ArenaScene::SetStatisticsOpener(StatisticsOpener opener) { statisticsOpener() = std::move(opener); }

// Layer and panel have separate visibility: the layer comes up with the animation, its child panel
// only when the result is drawn. The grade, reward and button widgets hang on the panel and are
// built even when there is no skeleton; the name and score hang on the skeleton and are skipped
// without one.
void ArenaScene::initResultUI() {
    resultLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 100));
    if (resultLayer == nullptr) return;
    // Touches below the shown overlay do not reach the fight.
    auto* blocker = platform::EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    // The test runs for each new touch: claimed and swallowed while the overlay shows, passed on
    // while it is hidden. The listener is tied to the same layer whose pointer it holds.
    blocker->onTouchBegan = [layer = resultLayer](platform::Touch*, platform::Event*) { return layer->isVisible(); };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker,
                                                                                                   resultLayer);
    resultLayer->setPosition(0.0f, 0.0f);
    resultLayer->setVisible(false);
    addChild(resultLayer, 4);
    const platform::Size size = resultLayer->getContentSize();
    resultPanel = platform::Node::create();
    resultPanel->setContentSize(size);
    resultPanel->setPosition(0.0f, 0.0f);
    resultPanel->setVisible(false);
    resultLayer->addChild(resultPanel, 4);

    resultAnimation = arenaSkeleton("res/ui/effect/arena_direct.json", "res/ui/effect/arena_direct.atlas");
    if (resultAnimation != nullptr) {
        resultAnimation->setVisible(false);
        resultAnimation->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
        resultAnimation->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
        resultAnimation->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        resultLayer->addChild(resultAnimation, 4);

        resultScoreBox = resultNineSlice("res/ui/arena_battle/arena_battle_pointbg.png");
        resultScoreBox->setContentSize(platform::Size(156.0f, 40.0f));
        resultScoreBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // Scale 0 keeps the box out of sight until followResultBones copies the flag bone's scale
        // onto it.
        resultScoreBox->setScale(0.0f);
        resultAnimation->addChild(resultScoreBox);
        const platform::Size box = resultScoreBox->getContentSize();
        platform::Sprite* point = resultPicture("res/ui/arena/arena_icon_point_1.png");
        point->setPosition(0.0f, box.height / 2.0f);
        resultScoreBox->addChild(point);
        resultScoreLabel = outlined(addArenaLabel(resultScoreBox, "", kFont, kScoreSize, kTextColour,
                                                  platform::Vec2(box.width * 0.55f, box.height * 0.54f),
                                                  platform::Vec2(0.5f, 0.5f)));
        resultScoreChangeLabel =
            outlined(addArenaLabel(resultScoreBox, "", kFont, kScoreSize, kGold,
                                   platform::Vec2(box.width / 2.0f, -26.0f), platform::Vec2(0.5f, 0.5f)));
        resultNameLabel = outlined(addArenaLabel(resultAnimation, UserInfo::getInstance().getNickname(), "",
                                                 kNameSize, kTextColour, platform::Vec2(0.0f, 0.0f),
                                                 platform::Vec2(0.5f, 0.5f)));
        if (resultNameLabel != nullptr) resultNameLabel->setScale(0.0f);
    }

    resultGradeBox = resultNineSlice("res/ui/arena_battle/arena_battle_result_textbg.png");
    resultGradeBox->setPosition(size.width / 2.0f, 600.0f);
    resultPanel->addChild(resultGradeBox);
    const platform::Size grade = resultGradeBox->getContentSize();
    // A first picture only: drawResultTexts replaces it with the tier icon. The reward icon below
    // starts with the same item and keeps it unless showCvCResultUI sets another.
    resultGradeIcon = resultPicture(GameManager::GetItemIconPath(kBadgeItem, false));
    resultGradeIcon->setPosition(54.0f, grade.height * 0.54f);
    resultGradeIcon->setScale(0.7f);
    resultGradeBox->addChild(resultGradeIcon);
    resultGradeLabel = addArenaLabel(resultGradeBox, "", kFont, kBoxTextSize, kTextColour,
                                     platform::Vec2(grade.width * 0.6f, grade.height / 2.0f), platform::Vec2(0.5f, 0.5f));
    resultGradeUp = gradeMark(resultGradeBox, "res/ui/arena_battle/arena_battle_result_gradeup.png",
                              "res/ui/arena_battle/arena_battle_result_arrow1.png");
    resultGradeDown = gradeMark(resultGradeBox, "res/ui/arena_battle/arena_battle_result_gradedown.png",
                                "res/ui/arena_battle/arena_battle_result_arrow2.png");

    resultRewardBox = resultNineSlice("res/ui/arena_battle/arena_battle_result_textbg.png");
    resultRewardBox->setPosition(size.width / 2.0f, 484.0f);
    resultPanel->addChild(resultRewardBox);
    const platform::Size reward = resultRewardBox->getContentSize();
    resultRewardIcon = resultPicture(GameManager::GetItemIconPath(kBadgeItem, false));
    resultRewardIcon->setPosition(54.0f, reward.height / 2.0f);
    resultRewardBox->addChild(resultRewardIcon);
    resultRewardLabel = addArenaLabel(resultRewardBox, "", kFont, kBoxTextSize, kTextColour,
                                      platform::Vec2(reward.width * 0.6f, reward.height / 2.0f),
                                      platform::Vec2(0.5f, 0.5f));

    resultBottomBar = resultNineSlice("res/ui/common/common_text_bg_6.png");
    resultBottomBar->setContentSize(platform::Size(visibleSize.width, resultBottomBar->getContentSize().height));
    resultBottomBar->setPosition(size.width / 2.0f, 242.0f);
    resultPanel->addChild(resultBottomBar);
    const platform::Size bar = resultBottomBar->getContentSize();
    resultTextLabel = addArenaLabel(resultBottomBar, "", kFont, kResultTextSize, kTextColour,
                                    platform::Vec2(bar.width / 2.0f, bar.height * 1.2f), platform::Vec2(0.5f, 0.5f));
    resultLeaveButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
        [this](ZubNode::ZubButtonItem* sender) {
            SoundManager::SoundEffectStart(arena_look::kButtonSound);
            onClick_OutArena(sender);
        });
    if (resultLeaveButton != nullptr) {
        resultLeaveButton->setName("LEAVE");
        resultLeaveButton->setTextureSize(platform::Size(236.0f, 112.0f));
        resultLeaveButton->createLabel(Language::Lang("common_1733"), kFont, 30.0f, kTextColour);
        resultLeaveButton->setPosition(bar.width / 2.0f, bar.height / 2.0f);
        resultBottomBar->addChild(resultLeaveButton);
    }
    resultStatsButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/arena_battle/arena_battle_result_btn_stats.png",
        [this](ZubNode::ZubButtonItem* sender) { onClikc_ArenaResult(sender); });
    if (resultStatsButton != nullptr) {
        resultStatsButton->setName("STATS");
        resultStatsButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        resultStatsButton->setPosition(bar.width / 2.0f - 200.0f, bar.height / 2.0f);
        resultBottomBar->addChild(resultStatsButton);
    }
}

void ArenaScene::playResultAnimation(int type) {
    // The list needs a single element type, so the widgets of other types are cast to Node;
    // supporterBar goes in without a cast.
    for (platform::Node* node : {static_cast<platform::Node*>(enemyStatusBar), static_cast<platform::Node*>(myStatusBar),
                                 static_cast<platform::Node*>(clockPanel), supporterBar}) {
        if (node != nullptr) node->setVisible(false);
    }
    // Back to scale 0, so a second result does not show the name and score where the last one left
    // them before the flag appears.
    if (resultNameLabel != nullptr) resultNameLabel->setScale(0.0f);
    if (resultScoreBox != nullptr) resultScoreBox->setScale(0.0f);
    if (resultLayer != nullptr) resultLayer->setVisible(true);
    if (resultAnimation == nullptr) return;
    resultAnimation->setVisible(true);
    // A type other than 0 or 1 plays as a draw, whereas drawResultTexts treats anything but 0 and
    // 2 as a loss; the two agree only for 0, 1 and 2.
    const char* name = type == 0 ? "win" : type == 1 ? "lose" : "draw";
    if (resultAnimation->setAnimation(kResultTrack, name, false) == nullptr) {
        // Without the animation no "hit" comes: the panel is drawn at once.
        platform::Log::warning(std::string("arena result: no animation \"") + name + "\"");
        drawResultUI();
        return;
    }
    // Queued on the same track, so it follows the first animation and repeats; after "win" comes
    // "win_loop".
    resultAnimation->addAnimation(kResultTrack, std::string(name) + "_loop", true);
}

void ArenaScene::drawResultTexts(int type, int gradeChange, int scoreChange, int reward, bool gradeFlag,
                                 const std::string& gradeIcon, const std::string& gradeName) {
    const platform::Color3B colour = type == 0 ? kGold : type == 2 ? kTextColour : arena_look::kEnemyColour;
    std::string text = Language::Lang(type == 0 ? "common_502" : type == 2 ? "common_500" : "common_504");
    if (resultScoreChangeLabel != nullptr) {
        resultScoreChangeLabel->setColor(colour);
        resultScoreChangeLabel->setString(signedText(scoreChange, "(+%d)", "(%d)", 1));
    }
    if (resultRewardLabel != nullptr) resultRewardLabel->setString(signedText(reward, "+%d", "%d", 0));
    if (resultRewardBox != nullptr) resultRewardBox->setVisible(true);
    if (resultGradeIcon != nullptr) resultGradeIcon->setTexture(gradeIcon);
    if (resultGradeLabel != nullptr) resultGradeLabel->setString(gradeName);
    const bool up = gradeChange > 0;
    const bool down = gradeChange < 0;
    if (resultGradeUp != nullptr) resultGradeUp->setVisible(up);
    if (resultGradeDown != nullptr) resultGradeDown->setVisible(down);
    // A tier change outranks the outcome's own text: a win with gradeChange 1 reads common_501, or
    // common_864 with the flag set, and not common_502. The flag counts only on the way up.
    if (up) text = Language::Lang(gradeFlag ? "common_864" : "common_501");
    if (down) text = Language::Lang("common_503");
    if (resultTextLabel != nullptr) resultTextLabel->setString(text);
}

// The texts are written at once; only the animation waits, for 2 s. The grade and points come from
// the stored standing, so that must hold the values to show before this is called.
void ArenaScene::showResultUI(int type, int gradeChange, int scoreChange, int reward, bool newBest) {
    if (resultLayer != nullptr) {
        // Drops a start still pending from an earlier call, which would otherwise play its own
        // outcome as well.
        resultLayer->stopAllActions();
        resultLayer->runAction(platform::Sequence::create(
            platform::DelayTime::create(kResultWait),
            platform::CallFunc::create([this, type] { playResultAnimation(type); })));
    }
    const UserInfo& user = UserInfo::getInstance();
    const int kind = arenaKind();
    // Keeps the index inside the standing arrays: -1 reads entry 0 and kArenaTypes reads the last
    // one. The record lookup below still gets the unclamped kind, and a missing record shows the
    // first tier's icon and "-".
    const auto k = static_cast<std::size_t>(std::clamp(kind, 0, UserInfo::kArenaTypes - 1));
    if (resultScoreLabel != nullptr) resultScoreLabel->setString(ZubUtils::toString(user.arenaStanding.point[k]));
    const InfoArena* grade = GameManager::getInstance().rankings().GetArenaInfo(kind, user.arenaStanding.grade[k]);
    drawResultTexts(type, gradeChange, scoreChange, reward, newBest,
                    grade != nullptr ? GameManager::GetArenaGradeIconPath(grade->getIcon(), false,
                                                                          kind == arena_look::kGuildArena)
                                     : ungradedIcon(),
                    grade != nullptr ? grade->getName() : "-");
}

// To be run once for each built overlay: the animation is raised by 160 from where it stands, and
// the logos, names and team icons are added to the panel as new nodes, so a second call would
// raise and add again.
void ArenaScene::showCvCResultUI(int type, int gradeChange, int scoreChange, bool gradeChanged, int,
                                 int rewardIndex, int rewardCount) {
    if (resultAnimation != nullptr) {
        resultAnimation->setPositionY(resultAnimation->getPositionY() + 160.0f);
        resultAnimation->setScale(0.8f);
    }
    if (resultPanel != nullptr) {
        const platform::Size panel = resultPanel->getContentSize();
        const float y = panel.height / 2.0f + 100.0f;
        platform::Sprite* myLogo = nullptr;
        platform::Sprite* enemyLogo = nullptr;
        // Each side's emblem is three pictures on one spot, stacked in orders 1 to 3. The enemy's
        // are anchored at their right edge, so both sides keep 70 units from the border. The
        // lowest layer stands for the whole emblem when the texts are placed.
        for (std::size_t layer = 0; layer < 3; ++layer) {
            const auto logo = [&](platform::Sprite* source, bool mine) {
                platform::Sprite* sprite = platform::Sprite::create();
                if (source != nullptr && source->getTexture() != nullptr) sprite->setTexture(source->getTexture());
                sprite->setAnchorPoint(platform::Vec2(mine ? 0.0f : 1.0f, 0.5f));
                sprite->setPosition(mine ? 70.0f : panel.width - 70.0f, y);
                resultPanel->addChild(sprite, static_cast<int>(layer) + 1);
                return sprite;
            };
            platform::Sprite* mine = logo(myEmblemLayers[layer], true);
            platform::Sprite* theirs = logo(enemyEmblemLayers[layer], false);
            if (layer == 0) {
                mine->setName("my_logo");
                theirs->setName("enemy_logo");
                myLogo = mine;
                enemyLogo = theirs;
            }
        }
        const auto sideTexts = [&](platform::Sprite* logo, platform::Label* name,
                                   const std::array<platform::Sprite*, 3>& icons) {
            // The logo is a direct child of the panel, so its bounding box is already in panel
            // coordinates.
            const platform::Rect box = logo->getBoundingBox();
            addArenaLabel(resultPanel, name != nullptr ? name->getString() : "", kFont, kGuildNameSize, kTextColour,
                          platform::Vec2(box.getMidX(), box.getMaxY() + 5.0f), platform::Vec2(0.5f, 0.0f));
            // One x for each of the three icons: a logo from 70 to 220 gives 85, 145 and 205.
            const float xs[] = {box.getMinX() + 15.0f, box.getMidX(), box.getMaxX() - 15.0f};
            for (std::size_t i = 0; i < icons.size(); ++i) {
                platform::Sprite* copy = platform::Sprite::create();
                if (icons[i] != nullptr && icons[i]->getTexture() != nullptr) copy->setTexture(icons[i]->getTexture());
                copy->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
                copy->setPosition(xs[i], box.getMinY() - 5.0f);
                resultPanel->addChild(copy);
            }
        };
        sideTexts(myLogo, myNameLabel, myTeamIcons);
        sideTexts(enemyLogo, enemyNameLabel, enemyTeamIcons);
        // Each side shows the other side's team number less one: enemyTeamNumber 3 and
        // myTeamNumber 2 read 2 to 1, with the player's figure on the left, towards the player's
        // own logo.
        resultRoundScoreLabel = outlined(addArenaLabel(
            resultPanel, ZubUtils::format("%d    :    %d", enemyTeamNumber - 1, myTeamNumber - 1), kFont,
            kRoundScoreSize, kTextColour, platform::Vec2(panel.width / 2.0f, myLogo->getBoundingBox().getMidY()),
            platform::Vec2(0.5f, 0.5f)));
    }
    if (resultLayer != nullptr) {
        resultLayer->stopAllActions();
        resultLayer->runAction(platform::Sequence::create(
            platform::DelayTime::create(kCvCResultWait),
            platform::CallFunc::create([this, type] { playResultAnimation(type); })));
    }
    if (resultRewardIcon != nullptr) {
        resultRewardIcon->setTexture(GameManager::GetItemIconPath(rewardIndex, false));
        resultRewardIcon->setScale(1.2f);
    }
    const UserInfo& user = UserInfo::getInstance();
    const auto k = static_cast<std::size_t>(arena_look::kGuildArena);
    // The change is added here, so the stored guild standing is taken as not yet holding it: 1200
    // and +15 show 1215. showResultUI prints its standing as it is.
    if (resultScoreLabel != nullptr)
        resultScoreLabel->setString(ZubUtils::toString(user.arenaStanding.point[k] + scoreChange));
    const InfoArena* grade =
        GameManager::getInstance().rankings().GetArenaInfo(arena_look::kGuildArena, user.arenaStanding.grade[k]);
    drawResultTexts(type, gradeChange, scoreChange, rewardCount, gradeChanged,
                    grade != nullptr ? GameManager::GetArenaGradeIconPath(user.arenaStanding.grade[k], false, true)
                                     : ungradedIcon(),
                    grade != nullptr ? grade->getName() : "-");
    // Counted on each call, and only while the game scene exists; without it the match is not
    // counted here.
    if (GameScene* main = GameScene::getInstance()) {
        main->addUserPassQuestCount(1019, 1, {});
        main->addUserDailyQuestCount(1019, 1, {});
    }
}

// Three ways out: an auto run with matches left (3 of 10) goes on without opening the panel; a
// finished one (10 of 10) opens it and leaves the auto and speed buttons alone; with auto off both
// buttons are hidden first.
void ArenaScene::drawResultUI() {
    UserInfo& user = UserInfo::getInstance();
    if (user.getArenaAutoEnable()) {
        if (user.getArenaAutoCur() < user.getArenaAutoMax()) {
            // Hiding the layer also hides the panel and stops the blocker claiming touches.
            // sendNewArenaMatchingUserInfo turns both back on when no opponent is left.
            if (resultLayer != nullptr) resultLayer->setVisible(false);
            if (autoArenaOverlay != nullptr) {
                autoArenaOverlay->setVisible(true);
                autoArenaOverlay->setOpacity(0);
                autoArenaOverlay->stopAllActions();
                const bool newArena = arenaKind() == arena_look::kNewArena;
                // The request goes out when the 0.5 s fade has ended, from an action of the
                // overlay, so stopping the overlay's actions before then drops it. The arena kind
                // is read beforehand and captured, so the callback goes by the kind at this
                // moment.
                autoArenaOverlay->runAction(platform::Sequence::create(
                    platform::FadeIn::create(kOverlayFade), platform::CallFunc::create([this, newArena] {
                        if (newArena)
                            sendNewArenaMatchingUserInfo();
                        else
                            sendMatchingUserInfo();
                    })));
            }
            return;
        }
    } else {
        if (autoArenaButton != nullptr) autoArenaButton->setVisible(false);
        if (speedButton != nullptr) speedButton->setVisible(false);
    }
    if (resultPanel != nullptr) resultPanel->setVisible(true);
}

void ArenaScene::onClikc_ArenaResult(platform::Node*) {
    const bool guild = arenaKind() == arena_look::kGuildArena;
    const UserInfo& user = UserInfo::getInstance();
    const auto k = static_cast<std::size_t>(std::clamp(arenaKind(), 0, UserInfo::kArenaTypes - 1));
    // The meter is installed from outside through SetStatisticsOpener; until then a press only
    // logs.
    if (!statisticsOpener()) {
        platform::Log::warning("arena result: no damage meter installed");
        return;
    }
    // Guild fights hand over the meter lists, other kinds the teams; then come the player's grade,
    // the opponent's grade and both names, in that order.
    statisticsOpener()(*this, guild ? myMeterFighters : myTeam, guild ? enemyMeterFighters : enemyTeam,
                       user.arenaStanding.grade[k], opponentGrade, user.getNickname(), opponentName);
}

void ArenaScene::followResultBones() {
    if (resultAnimation == nullptr || !resultAnimation->isVisible()) return;
    const platform::SkeletonSlot* flag = resultAnimation->findSlot("flag_b");
    const platform::SkeletonBoneData* bone = resultAnimation->findBone("03.flag_b");
    // No picture in the flag slot means the flag is not out in this pose, so name and score keep
    // their last place and scale, which is 0 before the flag first shows.
    if (flag == nullptr || !flag->hasAttachment() || bone == nullptr) return;
    if (resultNameLabel != nullptr) {
        // Both are children of the skeleton node, so the bone's values serve as positions
        // directly. The lifts are fixed: a bone at y 200 puts the name at 310 and the score box at
        // 228, whatever its scale.
        resultNameLabel->setPosition(bone->x, bone->y + 110.0f);
        resultNameLabel->setScaleX(bone->scaleX);
        resultNameLabel->setScaleY(bone->scaleY);
    }
    if (resultScoreBox != nullptr) {
        resultScoreBox->setPosition(bone->x, bone->y + 28.0f);
        resultScoreBox->setScaleX(bone->scaleX);
        resultScoreBox->setScaleY(bone->scaleY);
    }
}
