/*
 * Swaps a row's rank number for a medal picture and back, reusing the sprite whose pointer the
 * caller keeps.
 */
#include "ui/rank/rank_medal.h"

#include "platform/scene/sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kMedalRanks = 3;

}  // namespace

void rank_medal::draw(platform::Sprite*& medal, platform::Node& parent, platform::Node& rankLabel, int rank) {
    if (rank >= 1 && rank <= kMedalRanks) {
        if (medal == nullptr) {
            medal = platform::Sprite::create();
            parent.addChild(medal, 1);
        }
        // Rank 1 loads medal_101.png and rank 3 medal_103.png; a reused sprite is set again
        // because the rank may have changed.
        medal->setTexture(ZubUtils::format("res/icon/arena/medal_%d.png", rank + 100));
        medal->setPosition(rankLabel.getPosition());
        medal->setVisible(true);
        rankLabel.setVisible(false);
    } else {
        if (medal != nullptr) medal->setVisible(false);
        rankLabel.setVisible(true);
    }
}
