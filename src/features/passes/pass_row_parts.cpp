/*
 * Builds and redraws the pieces that pass rows share: the two reward cells with their lock, marks
 * and covers, the milestone effects, and the mission text box with its gauge and go-to button. The
 * make functions create the nodes once and return plain pointers to them, with the parent nodes
 * holding the children. A row then places its cells and calls the draw functions whenever its
 * state changes. showRewards has to come before drawMarks, which reads whether the free cell is
 * visible.
 */
#include "features/passes/pass_row_parts.h"

#include <utility>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"

namespace {

constexpr const char* kPassRowFont = "fonts/NotoSansCJKkr-Medium.otf";
// Far above the default cell and mark layers of 2 and 4, so a cover dims everything else in its
// half.
constexpr int kPassRowCoverZ = 254;

// The cell comes back unplaced, and null when it could not be created, so users of freeCell and
// passCell check them first.
CellItem* rewardCell(platform::Node* half, const PassRowParts::Look& look, std::function<void(CellItem*)> onClick) {
    CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, std::move(onClick));
    if (cell == nullptr) return nullptr;
    cell->setScale(look.cellScale);
    half->addChild(cell, look.cellZ);
    return cell;
}

// The mark starts hidden and without a position; drawMarks sets both once the row has placed its
// cells.
platform::Sprite* claimedMark(platform::Node* half, const PassRowParts::Look& look) {
    platform::Sprite* mark = ui_nodes::sprite("res/ui/common/common_quest_complete.png", look.screen);
    mark->setScale(0.7f);
    mark->setVisible(false);
    half->addChild(mark, look.markZ);
    return mark;
}

platform::LayerColor* cover(platform::Node* half) {
    platform::LayerColor* layer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150));
    // This is the half's size at creation. A half that is resized later needs fitCovers, or the
    // cover no longer matches it.
    layer->setContentSize(half->getContentSize());
    layer->setVisible(false);
    half->addChild(layer, kPassRowCoverZ);
    return layer;
}

}  // namespace

// Both halves must exist, as they are used without a check. The parts made here stay owned by
// those halves, so the returned pointers are good only as long as the row's nodes are.
PassRowParts PassRowParts::make(platform::Node* freeHalf, platform::Node* passHalf, const Look& look) {
    PassRowParts parts;
    parts.cellScale = look.cellScale;
    parts.freeCell = rewardCell(freeHalf, look, look.onFree);
    parts.passCell = rewardCell(passHalf, look, look.onPass);
    if (parts.passCell != nullptr && look.framedPassCell) {
        const platform::Size cellSize = parts.passCell->getContentSize();
        platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", look.screen);
        // The frame is fitted to the cell's width and then enlarged by a fixed 0.25: a cell 100
        // wide and a picture 80 wide give 1.25 + 0.25 = 1.5.
        const float frameWidth = frame->getContentSize().width;
        // A missing picture has no width and keeps its own scale.
        if (frameWidth > 0.0f) frame->setScale(cellSize.width / frameWidth + 0.25f);
        frame->setPosition(cellSize.width / 2.0f, cellSize.height / 2.0f - 2.0f);
        parts.passCell->addChild(frame, 5);
    }
    parts.lock = ui_nodes::sprite("res/ui/common/common_icon_lock_2.png", look.screen);
    // Anchored at its top right corner, so the position drawMarks gives is where that corner
    // lands.
    parts.lock->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    passHalf->addChild(parts.lock, look.markZ);
    parts.freeClaimed = claimedMark(freeHalf, look);
    parts.passClaimed = claimedMark(passHalf, look);
    parts.freeCover = cover(freeHalf);
    parts.passCover = cover(passHalf);
    return parts;
}

void PassRowParts::addFrame(platform::Node* row, const std::string& screen, int z, float insetsBack) {
    frame = ui_nodes::panel("res/ui/common/common_icon_skill_select.png", screen);
    const platform::Size image = frame->getContentSize();
    // For a picture of 60 by 60, the default of 5 gives a rect from 25 to 35 on both axes, around
    // the centre at 30; a value of 0 gives 30 to 40.
    frame->setCapInsets(
        platform::Rect(image.width / 2.0f - insetsBack, image.height / 2.0f - insetsBack, 10.0f, 10.0f));
    // The row's size is taken once, so the row must have its final size before this call;
    // fitCovers does not touch the frame.
    const platform::Size size = row->getContentSize();
    frame->setContentSize(size);
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    frame->setVisible(false);
    row->addChild(frame, z);
}

// Does nothing for covers that have not been made, so it may run before make.
void PassRowParts::fitCovers() {
    for (platform::LayerColor* layer : {freeCover, passCover}) {
        if (layer != nullptr && layer->getParent() != nullptr) layer->setContentSize(layer->getParent()->getContentSize());
    }
}

void PassRowParts::showRewards(const InfoPass& mission) {
    if (freeCell != nullptr) {
        freeCell->setReward(mission.getRewardType(), mission.getRewardIdx(), mission.getRewardCount());
        // Set on every call, so a cell hidden for one record shows again when the next one has a
        // reward.
        freeCell->setVisible(mission.getRewardType() != 0);
    }
    if (passCell != nullptr) {
        passCell->setReward(mission.getPassRewardType(), mission.getPassRewardIdx(), mission.getPassRewardCount());
        passCell->setVisible(mission.getPassRewardType() != 0);
    }
}

// Needs the covers from make, while the badge may be null. Both directions are handled, so a row
// that has been reached since the last draw loses its cover and its grey.
void PassRowParts::drawReached(bool future, platform::Node* badge) {
    freeCover->setVisible(future);
    passCover->setVisible(future);
    if (badge == nullptr) return;
    if (future) {
        ZubShader::CreateGray(badge);
    } else {
        ZubShader::RemoveShader(badge);
    }
}

// For a complete mission without the pass and with nothing taken, the lock shows, the free cell
// has its alarm, and the pass cell has neither alarm nor mark. Once the pass is held, the lock
// goes and the pass cell's alarm comes on.
void PassRowParts::drawMarks(bool complete, bool held, bool freeTaken, bool passTaken) {
    lock->setVisible(!held);
    // Alarms and marks are switched off explicitly because the same nodes are drawn again for
    // changing states.
    if (!complete) {
        freeClaimed->setVisible(false);
        passClaimed->setVisible(false);
        if (freeCell != nullptr) freeCell->showAlarm(false);
        if (passCell != nullptr) passCell->showAlarm(false);
    } else {
        if (freeCell != nullptr) freeCell->showAlarm(!freeTaken);
        // A mission with no free reward has its cell hidden by showRewards, so it gets no mark
        // even when flagged as taken.
        freeClaimed->setVisible(freeCell != nullptr && freeCell->isVisible() && freeTaken);
        if (passCell != nullptr) passCell->showAlarm(held && !passTaken);
        passClaimed->setVisible(held && passTaken);
    }
    if (passCell != nullptr) {
        // The content size leaves out the node's own scale, so it is multiplied in here: a cell
        // 100 wide at 0.55 covers 55, and the lock's corner goes 27.5 right of the cell's
        // position.
        const platform::Size size = passCell->getContentSize() * cellScale;
        lock->setPosition(passCell->getPositionX() + size.width / 2.0f, passCell->getPositionY() + size.height / 2.0f - 1.0f);
        passClaimed->setPosition(passCell->getPosition());
    }
    if (freeCell != nullptr) freeClaimed->setPosition(freeCell->getPosition());
}

void addMilestoneEffects(platform::Node* parent, const platform::Vec2& at, int z) {
    if (parent == nullptr) return;
    // A lookup by name yields one child at a time, so the search repeats until none is left.
    // Without this, redraws would stack effects on one another.
    for (const char* name : {"chapter_reward_effect", "glitter"}) {
        while (platform::Node* old = parent->getChildByName(name)) old->removeFromParent();
    }
    // The two effects load independently: if this one cannot be created, the glitter below is
    // still tried.
    if (auto* effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                       "res/ui/effect/ui_effect.atlas")) {
        effect->setName("chapter_reward_effect");
        effect->setScale(0.5f);
        effect->setAnimation(1, "quest_reward_fx2", true);
        effect->setPosition(at);
        parent->addChild(effect, z);
    }
    // The glitter is built from data that GameManager supplies, and is left out when there is
    // none.
    if (platform::SkeletonData* effects = GameManager::GetUIEffectSpineData()) {
        if (auto* glitter = platform::SkeletonAnimation::createWithData(effects)) {
            glitter->setName("glitter");
            glitter->setScale(0.75f);
            glitter->setAnimation(1, "event_reward_fx", true);
            glitter->setPosition(at);
            parent->addChild(glitter, z);
        }
    }
}

// The parent must already have its height, since the box is centred on it once. The title is
// created empty and the row fills it in.
PassMissionBox PassMissionBox::make(platform::Node* parent, const Look& look, std::function<void()> onGo) {
    PassMissionBox made;
    made.box = ui_nodes::panel("res/ui/pass/pass_text_bg.png", platform::Size(352.0f, 116.0f), look.screen);
    made.box->setPosition(190.0f, parent->getContentSize().height / 2.0f);
    parent->addChild(made.box, 1);
    const ProgressGauge parts = ProgressGauge::make({"res/ui/common/common_gauge_bg_1.png", "res/ui/common/common_gauge_1.png",
                                                     "res/ui/common/common_gauge_2.png", 20.0f, look.screen.c_str()});
    made.gaugeBack = parts.back;
    made.gaugeBack->setScale(0.85f);
    made.gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    made.gaugeBack->setPosition(352.0f * 0.06f, 116.0f * 0.3f);
    made.box->addChild(made.gaugeBack, 1);
    made.gauge = parts.bar;
    made.gaugeFull = parts.full;
    made.shine = parts.shine;
    made.count = parts.count;
    if (made.count != nullptr) made.count->setColor(look.countColour);
    // The gauge is drawn at 0.85, so its neighbours are placed by the scaled size. A gauge back of
    // 200 by 24 counts as 170 by 20.4, which puts the title's bottom at 34.8 + 10.2 + 10 = 55 and
    // the button's left edge at 21.12 + 170 + 5 = 196.12.
    const platform::Size gaugeSize = made.gaugeBack->getContentSize() * 0.85f;
    made.title = ui_nodes::label("", kPassRowFont, 22.0f, look.titleColour);
    made.title->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    made.title->setMaxScaleWidth(310.0f);
    made.title->setPosition(made.gaugeBack->getPositionX(), made.gaugeBack->getPositionY() + gaugeSize.height / 2.0f + 10.0f);
    made.box->addChild(made.title, 1);
    // The callback is moved into the button's handler; with an empty one the button still shows
    // but a press does nothing.
    made.goButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png",
                                                     [onGo = std::move(onGo)](ZubNode::ZubButtonItem*) {
                                                         if (onGo) onGo();
                                                     });
    // When the button cannot be created, goButton stays null and the rest of the box is still
    // usable.
    if (made.goButton != nullptr) {
        made.goButton->setName("goLocationButton");
        made.goButton->setTextureSize(platform::Size(95.0f, 40.0f));
        made.goButton->setContentSize(platform::Size(95.0f, 40.0f));
        made.goButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        made.goButton->setPosition(made.gaugeBack->getPositionX() + gaugeSize.width + 5.0f, made.gaugeBack->getPositionY());
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_696"), kPassRowFont, 20.0f, look.goColour);
        text->enableOutline(platform::Color4B::BLACK, 1);
        text->setMaxScaleWidth(80.0f);
        // Half of the button's width of 95, and 2 above the middle of its height of 40. The 80
        // limit leaves 7.5 free on either side of a long text.
        text->setPosition(47.5f, 22.0f);
        made.goButton->addChild(text);
        made.box->addChild(made.goButton, look.goZ);
    }
    return made;
}

void PassMissionBox::drawComplete(bool complete) {
    if (gaugeFull != nullptr) gaugeFull->setVisible(complete);
    // The overlay and the shine are checked separately, so a gauge lacking one of them still draws
    // the other.
    if (shine == nullptr) return;
    if (complete) {
        shine->startEffect();
    } else {
        shine->stopEffect();
    }
}
