/*
 * Shows the hero's battle score and animates its changes. The previous score is not stored
 * anywhere here: redrawBattleScore reads it back from the label's text, so that text must stay a
 * plain number. A changed score counts to its new value, lays out the row again, floats the
 * difference above it and, when it matters for the lineup, is reported to the server.
 */
#include <charconv>
#include <cstdint>
#include <string>

#include "data/characters/info_unit.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "net/messages/packet_manager_battle_score.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Vec2;

const platform::Color3B kScoreGainColor(55, 128, 15);
constexpr float kScoreCountSeconds = 1.0f;
constexpr float kFloatSeconds = 0.5f;
constexpr float kScoreSpacing = 12.5f;

// The score the label shows; text that is not a whole unsigned number reads 0.
std::uint32_t shownScore(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first foreign character, so "120a" gives 120 with stop before the
    // end, and the second check turns it into 0. Empty text or a number above 4294967295 sets
    // error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return 0;
    return value;
}

}  // namespace

void UnitPopup::redrawBattleScore(bool rebuild) {
    // Ends a count still running, so that it does not go on changing the label while the text is
    // read and replaced below.
    heroBattleScoreLabel->stopString();
    const std::uint32_t score = currentHero->getBattleScore();
    if (rebuild) {
        heroBattleScoreLabel->setString(std::to_string(score));
        return;
    }
    const std::uint32_t old = shownScore(heroBattleScoreLabel->getString());
    if (score == old) return;
    heroBattleScoreLabel->setString(static_cast<double>(score), kScoreCountSeconds, 0, 0);
    setBattleScorePosition();
    // Both sides are widened first: 900 minus 1000 in 32 unsigned bits would wrap to 4294967196,
    // while here it gives -100.
    floatBattleScoreDifference(static_cast<long long>(score) - static_cast<long long>(old));

    UserInfo& user = UserInfo::getInstance();
    const int slot = currentHero->getSlot();
    // Being found in the team is not enough; the hero's own slot must also be 1 to 5.
    const bool inLineup = user.findUnitSlot(currentTeamType, currentHero->getIdx()) != -1 && slot >= 1 && slot <= 5;
    if (currentHero->isZuvuvor() || inLineup) PacketManager::BattleScore::updateBattleScore(currentTeamType, {});
}

void UnitPopup::floatBattleScoreDifference(long long difference) {
    const bool gain = difference > 0;
    // Only the plus needs adding, since %d writes the minus itself: 250 shows as "+250" and -100
    // as "-100". Zero does not come here, because redrawBattleScore returns on an equal score.
    ZubNode::ZubLabel* floating = hero_window::label(ZubUtils::format("%s%d", gain ? "+" : "", static_cast<int>(difference)),
                                                     28, gain ? kScoreGainColor : hero_window::kShortageColor);
    if (gain) {
        floating->enableOutline(platform::Color4B::WHITE, 2);
        for (const auto& [effect, animation] : {std::pair{battlePowerEffect, "battlepower"}, std::pair{battleUpEffect, "battleup"}}) {
            if (effect == nullptr) continue;
            effect->setVisible(true);
            effect->setAnimation(1, animation, false);
        }
    }
    const platform::Size labelSize = heroBattleScoreLabel->getContentSize();
    floating->setAnchorPoint(Vec2(0.5f, 0.0f));
    floating->setPosition(heroBattleScoreLabel->getPositionX() + labelSize.width / 2,
                          heroBattleScoreLabel->getPositionY() - labelSize.height / 2 + 40);
    heroBattleScoreNode->addChild(floating, 20);
    floating->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::MoveBy::create(kFloatSeconds, Vec2(0, 30)), platform::FadeOut::create(kFloatSeconds)),
        platform::CallFunc::create([floating] { floating->removeFromParent(); })));
}

void UnitPopup::setBattleScorePosition() {
    if (heroBattleScoreNode == nullptr) return;
    const float iconWidth = heroBattleScoreIcon->getContentSize().width * heroBattleScoreIcon->getScaleX();
    const platform::Size number = heroBattleScoreLabel->getContentSize();
    // With an icon 40 wide and a number 100 wide the row becomes 152.5 wide, the number starts at
    // 52.5 and the effects centre on 102.5.
    heroBattleScoreNode->setContentSize(
        platform::Size(iconWidth + number.width + kScoreSpacing, heroBattleScoreNode->getContentSize().height));
    heroBattleScoreIcon->setPosition(0.0f, -1.5f);
    const float numberX = iconWidth + kScoreSpacing;
    heroBattleScoreLabel->setPosition(numberX, 0.0f);
    if (battlePowerEffect) battlePowerEffect->setPosition(numberX + number.width / 2, 2.5f);
    if (battleUpEffect) battleUpEffect->setPosition(numberX + number.width / 2, number.height / 2 + kScoreSpacing);
}
