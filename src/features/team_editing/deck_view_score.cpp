/*
 * Shows the battle score of the current deck and animates its changes. setBattleScore displays the
 * value the player state holds and then asks the server for an update. showBattleScore compares it
 * with the text of lastBattleScoreLabel, which serves as the memory of the last score, and on a
 * change starts the count and a floating difference.
 */
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "net/messages/packet_manager_battle_score.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kScoreCountSeconds = 1.0f;
constexpr float kScoreFloatSeconds = 0.5f;
constexpr int kScoreLinear = 0;

}  // namespace

// Without a deck the score shown is 0, but the request for slotType still goes out.
void DeckView::setBattleScore() {
    showBattleScore(
        getDeck() != nullptr ? static_cast<int>(UserInfo::getInstance().getBattleScoreByDeckIdx(getDeck()->getDeckIdx())) : 0);
    PacketManager::BattleScore::updateBattleScore(slotType, {});
}

void DeckView::showBattleScore(int after) {
    const int before = ZubUtils::toInt(parts.lastBattleScoreLabel->getString());
    if (before != after) {
        const long long difference = static_cast<long long>(after) - before;
        // Ends a count that may still be running before the new one starts.
        parts.battleScoreLabel->stopString();
        parts.battleScoreLabel->setString(static_cast<double>(after), kScoreCountSeconds, kScoreLinear, 0);
        // Set before the width is read below, so the position fits the final number. At a width of
        // 80 both labels sit at -40 and the icon at -45, and they keep that place during the
        // count.
        parts.lastBattleScoreLabel->setString(ZubUtils::toString(after));
        const platform::Vec2 at(-parts.lastBattleScoreLabel->getContentSize().width * 0.5f, 0.0f);
        parts.lastBattleScoreLabel->setPosition(at);
        parts.battleScoreLabel->setPosition(at);
        parts.battleScoreIcon->setPosition(at.x - 5.0f, -2.5f);
        if (parts.scoreUpEffect) parts.scoreUpEffect->setPosition(0.0f, 0.0f);
        if (parts.scoreUpEffect2) parts.scoreUpEffect2->setPosition(0.0f, 0.0f);
        addFloatingScore(static_cast<int>(difference));
    }
}

// A fall brings its own minus sign from the number, so just a rise needs the plus: 1200 to 1500
// floats "+300" and the way back "-300".
void DeckView::addFloatingScore(int difference) {
    ZubNode::ZubLabel* floating =
        deck_view_parts::label(ZubUtils::format("%s%d", difference >= 0 ? "+" : "", difference), 28,
                               platform::Color3B::WHITE);
    floating->setName("floatingScore");
    if (difference < 0) {
        floating->setColor(deck_view_parts::kScoreFall);
    } else {
        floating->setColor(platform::Color3B(deck_view_parts::kScoreRise.r, deck_view_parts::kScoreRise.g, deck_view_parts::kScoreRise.b));
        floating->enableOutline(platform::Color4B::WHITE, 2);
        // Either effect may be missing, so both are tested before use.
        for (platform::SkeletonAnimation* effect : {parts.scoreUpEffect, parts.scoreUpEffect2}) {
            if (effect) effect->setVisible(true);
        }
        if (parts.scoreUpEffect) parts.scoreUpEffect->setAnimation(1, "battlepower", false);
        if (parts.scoreUpEffect2) parts.scoreUpEffect2->setAnimation(1, "battleup", false);
    }
    floating->setPosition(0.0f, 0.0f);
    parts.battleScoreNode->addChild(floating, 20);
    // Rises by 30 while fading out, then the label removes itself.
    floating->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::MoveBy::create(kScoreFloatSeconds, platform::Vec2(0.0f, 30.0f)),
                                platform::FadeOut::create(kScoreFloatSeconds)),
        platform::CallFunc::create([floating] { floating->removeFromParent(); })));
}
