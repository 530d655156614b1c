// The result pages of the later event dungeons: Halloween, mirror map, Zuvuvor dungeon, Indiana
// and tribe tower, and the self-close of the pages that move a run on by themselves.
#include <string>

#include "battle/game_effect.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr platform::Color3B kLaterPageGold{246, 206, 44};
constexpr float kLaterRowY = -70.0f;
constexpr float kLaterRewardTitleY = 574.0f;
constexpr float kSelfCloseDelay = 3.0f;
constexpr int kMirrorCells = 3;
constexpr int kWideCells = 6;
// A tribe tower record with this stage type gets no next-floor button.
constexpr int kUnrankedStageType = 6;
constexpr float kCellGap = 10.0f;

}  // namespace

// The failed page has its own opening but shares the tower's losing loop. False means nothing is
// playing, and callers that wait for the animation then show the button bar themselves.
bool GameEffect::playClearOrFail(bool cleared) {
    return cleared ? playThenLoop("defense_clear", "defense_clear_loop")
                   : playThenLoop("defense_failed", "infinity_tower_lose_loop");
}

// Uses up rewardList and returns how many cells the caller should place. With a limit of 3 and
// five rewards that all have a count, the first three are written, the surplus is logged and 3 is
// returned. An entry with a count of 0 is written but not counted.
int GameEffect::fillRewardCells(int limit, const char* pageName) {
    for (platform::Node* cell : rewardCells) cell->setVisible(false);
    int shown = 0;
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        if (static_cast<int>(i) < limit) fillCell(static_cast<int>(i), rewardList[i]);
        if (rewardList[i].count != 0) ++shown;
    }
    if (static_cast<int>(rewardList.size()) > limit) {
        platform::Log::info(ZubUtils::format("GameEffect: the %s page shows %d of its %d rewards", pageName, limit,
                                             static_cast<int>(rewardList.size())));
    }
    // Emptied so that these rewards cannot turn up again on the next page that reads the list.
    rewardList.clear();
    return shown < limit ? shown : limit;
}

// Must come after any code that shows the button bar, since it hides the bar for the three seconds
// before the page closes by itself.
void GameEffect::startSelfClose() {
    buttonBar->setVisible(false);
    runAction(platform::Sequence::create(platform::DelayTime::create(kSelfCloseDelay),
                                         platform::CallFunc::create([this] { selfClose(); }), nullptr));
}

void GameEffect::selfClose() {
    // The copy keeps the function alive while it runs, even if the callback assigns a new
    // closeCallback. The overlay is hidden after the callback returns.
    const std::function<void()> ended = closeCallback;
    if (ended) ended();
    hideOverlay();
}

void GameEffect::drawHalloweenDungeon() {
    dimButton->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setVisible(true);
    // The texts are laid out around the skeleton, or around the screen centre without one. With a
    // centre at 640 the title is at 650, the reward title at 590 and the value at 510.
    const float top = resultSkeleton != nullptr ? resultSkeleton->getPositionY() : visibleSize.height / 2.0f;
    const float middle = resultSkeleton != nullptr ? resultSkeleton->getPositionX() : visibleSize.width / 2.0f;
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, top - 50.0f);
    bool played = false;
    if (effectType == HALLOWEEN_CLEAR) {
        restyle(titleLabel, 40.0f, kLaterPageGold);
        titleLabel->setPosition(middle, top + 10.0f);
        titleLabel->setString(ZubUtils::format(Language::Lang("common_2823").c_str(), pageValue));
        restyle(subTitleLabel, 60.0f, kLaterPageGold);
        subTitleLabel->setPosition(middle, top - 130.0f);
        subTitleLabel->setString(std::to_string(pageValue2));
        iconSprite->setTexture("res/icon/goods/reward_medal.png");
        iconSprite->setScale(2.0f);
        // Nearest-neighbour and clamped: the medal is drawn large and sharp.
        if (platform::Texture2D* texture = iconSprite->getTexture()) texture->setAliasTexParameters();
        // The medal stands to the left of the number, so the text has to be set first: a longer
        // number moves the left edge and the medal with it.
        iconSprite->setPosition(subTitleLabel->getBoundingBox().getMinX() - 60.0f, subTitleLabel->getPositionY());
        iconSprite->setVisible(true);
        played = playThenLoop("event_clear_wave", "event_clear_wave_loop");
    } else {
        played = playThenLoop("infinity_tower_lose", "infinity_tower_lose_loop");
    }
    if (!played) buttonBar->setVisible(true);
}

void GameEffect::drawMirrorMap() {
    dimButton->setVisible(true);
    // The failed page ends here, without reward title or cells, and keeps its button bar even when
    // the animation cannot start.
    if (effectType == MIRROR_MAP_FAIL) {
        if (!playClearOrFail(false)) buttonBar->setVisible(true);
        return;
    }
    rewardTitleLabel->setVisible(false);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kLaterRewardTitleY);
    rewardTitleLabel->setString(Language::Lang("common_2115"));
    const bool played = playClearOrFail(true);
    const int shown = fillRewardCells(kMirrorCells, "mirror map");
    rewardTitleLabel->setVisible(true);
    placeCells(shown, kLaterRowY);
    // Returns before the check below, which could otherwise bring back the bar that startSelfClose
    // has just hidden.
    if (effectType == MIRROR_MAP_CLEAR_AUTO) {
        startSelfClose();
        return;
    }
    if (!played) buttonBar->setVisible(true);
}

// Shared by the Zuvuvor, Indiana and tribe tower pages. The button bar is shown at once, so
// whether an animation starts does not matter here. It centres its own row because it allows six
// cells, more than placeCells handles. Returns whether the cleared page was drawn.
bool GameEffect::drawCentredRewardPage(bool cleared, const char* pageName) {
    dimButton->setVisible(true);
    buttonBar->setVisible(true);
    statsButton->setVisible(true);
    if (!cleared) {
        playClearOrFail(false);
        return false;
    }
    rewardTitleLabel->setVisible(false);
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f, kLaterRewardTitleY);
    rewardTitleLabel->setString(Language::Lang("common_2115"));
    playClearOrFail(true);
    const int shown = fillRewardCells(kWideCells, pageName);
    platform::Node* first = rewardCells[0];
    // The content size leaves out the cell's scale, so it is multiplied in to get the width on
    // screen. A cell 120 wide at scale 1 gives a step of 130, and three cells then sit at -130, 0
    // and 130 from the middle.
    const float step = first->getContentSize().width * first->getScaleX() + kCellGap;
    // Read after the title's text is set, as the text decides the width.
    const float middle = rewardTitleLabel->getContentSize().width / 2.0f;
    rewardTitleLabel->setVisible(true);
    for (int i = 0; i < shown; ++i) {
        platform::Node* cell = rewardCells[static_cast<std::size_t>(i)];
        cell->setVisible(true);
        cell->setPosition(middle - step * static_cast<float>(shown - 1) / 2.0f + step * static_cast<float>(i), kLaterRowY);
    }
    return true;
}

void GameEffect::drawDungeonZuvuvor() {
    drawCentredRewardPage(effectType != ZUVUVOR_FAIL, "Zuvuvor dungeon");
    // After the page is drawn, because drawCentredRewardPage shows the bar that the self-close
    // hides.
    if (effectType == ZUVUVOR_CLEAR_AUTO) startSelfClose();
}

void GameEffect::drawDungeonIndiana() { drawCentredRewardPage(effectType == INDIANA_CLEAR, "Indiana"); }

void GameEffect::drawDungeonTribeTower() {
    const bool cleared = effectType == TRIBE_TOWER_CLEAR;
    drawCentredRewardPage(cleared, "tribe tower");
    const InfoTribeTower* record = UserInfo::getInstance().GetCurrentTribeTower();
    // Without a record, or with one of this stage type, the page keeps its single close button in
    // the middle, where resetPage put it.
    if (record == nullptr || record->getStageType() == kUnrankedStageType) return;
    const UserInfo& user = UserInfo::getInstance();
    // The floor limit applies to a cleared run only; after a failure the button is offered
    // whatever the floor, with a different text.
    if (cleared && user.getTribeTowerFloor() >= GameManager::GetSettingInt(E_SETTING::TRIBE_TOWER))
        return;
    const platform::Size bar = buttonBar->getContentSize();
    // Moves the close button left of the middle to make room for the next-floor button; resetPage
    // centres it again.
    closeButton->setPosition(bar.width * 0.42f, bar.height / 2.0f);
    nextFloorButton->setVisible(true);
    const int tribe = record->getEnterTribe();
    const auto daily = GameManager::GetSettingInt(E_SETTING::SEED_DAILY_ENTRANCE);
    // With three entries a day and one used the button reads (2/3). Once none is left, or the
    // count has gone below zero, it carries a price instead.
    const int freeLeft = daily - user.getTribeTowerFreeCount(tribe);
    NextFloorStyle style;
    style.text = Language::Lang(cleared ? "common_2849" : "common_3232");
    if (freeLeft >= 1) {
        style.second = ZubUtils::format("(%d/%d)", freeLeft, daily);
    } else {
        const float ruby = GameManager::GetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_RUBY);
        style.priced = true;
        // Table values: a negative or oversized price is clamped rather than wrapped.
        style.price = checked_number::clampedValue<std::uint32_t>(
            ruby + ruby * static_cast<float>(user.getTribeTowerPaidCount(tribe)));
    }
    const PageParts& parts = pageParts();
    if (parts.styleNextFloorButton) parts.styleNextFloorButton(nextFloorButton, style);
}
