/*
 * Puts a progress gauge and a looping completion effect on a quest row's background and updates
 * both. The background holds the nodes, and the returned struct only carries pointers to them, so
 * it must not be used after the background is gone.
 */
#include "features/missions/quest_row_progress.h"

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/gauge_effect.h"

QuestRowProgress QuestRowProgress::make(platform::Node* background, float width, float height, const char* screen) {
    QuestRowProgress made;
    made.gauge = ProgressGauge::make({"res/ui/quest/quest_normal_gauge_bg.png", "res/ui/quest/quest_normal_gauge_1.png",
                                      "res/ui/quest/quest_normal_gauge_2.png", 24.0f, screen});
    made.gauge.back->setPosition(width / 2.0f, 132.0f);
    background->addChild(made.gauge.back, 1);
    made.gauge.count->setString("0 / 0");

    made.completeEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/quest_complete.json",
                                                                          "res/ui/effect/quest_complete.atlas");
    if (made.completeEffect != nullptr) {
        made.completeEffect->setPosition(0.87f * width, 0.7f * height);
        made.completeEffect->setVisible(false);
        background->addChild(made.completeEffect, 5);
    }
    return made;
}

// Stops the shine, so for a finished quest showComplete has to be called after this to start it
// again.
void QuestRowProgress::showCount(int shown, int target) {
    if (gauge.shine != nullptr) gauge.shine->stopEffect();
    gauge.setProgress(shown, target);
    gauge.count->setString(ZubUtils::format("%d / %d", shown, target));
}

// Passing false hides the effect and the full picture but leaves a running shine alone; stopping
// that is left to showCount.
void QuestRowProgress::showComplete(bool complete) {
    if (completeEffect != nullptr) {
        completeEffect->setVisible(complete);
        if (complete) {
            completeEffect->setAnimation(0, "animation", true);
        } else {
            completeEffect->clearTracks();
        }
    }
    gauge.full->setVisible(complete);
    if (gauge.shine != nullptr && complete) gauge.shine->startEffect();
}
