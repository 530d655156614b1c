/*
 * Keeps scroll indicators in step with a scroll view by polling it, since nothing here registers
 * for scroll events. Creation builds the bars hidden, then runs a first refresh that sizes and
 * shows them; after that, the per-frame update refreshes only when the content offset has changed.
 * A refresh asks the view for its offset and sizes, turns them into a position, anchor and length
 * for one axis, and applies these to that axis's bar. The view is retained for as long as it is
 * polled, while the bars belong to this node as children.
 */
#include "toolkit/zub_scroll_bar.h"

#include <algorithm>

#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"

namespace {

using platform::ScrollView;
using Direction = ScrollView::Direction;

// With a view of 200 and content of 4000 the true share is 0.05, so this floor makes the bar 20
// long instead of 10.
constexpr float kMinLengthShare = 0.1f;
// Over-pull shrinks the bar by one per cent of its length per point, down to half of it.
constexpr float kPullPerPoint = 100.0f;
constexpr float kMinPullShare = 0.5f;
constexpr float kFadeDelay = 0.75f;
constexpr float kFadeDuration = 0.5f;

// A bar along one axis: where it sits on that axis, which end of it sits there (0 its start,
// 1 its end) and its length.
struct Placement {
    float position;
    float anchor;
    float length;
};

// `min` is below 0 here, so the content is longer than the view.
Placement place(float offset, float min, float view, float content) {
    // The offset runs from `min` at one end of the content to 0 at the other, so the ratio goes
    // from 1 down to 0 and leaves that range only during an over-pull. View 200, content 800, min
    // -600 and offset -300 give ratio 0.5, length 50, room 150 and position 75.
    const float ratio = offset / min;
    const float length = std::max(view / content, kMinLengthShare) * view;
    const float room = view - length;
    const float position = ratio * room;
    float pull = 0.0f;
    Placement placement{position, 0.0f, length};
    // Pulled past `min`, the bar is pinned by its end to the far edge of the view, so it shrinks
    // towards that edge. With the numbers above, offset -620 gives position 155 against a room of
    // 150, a pull of -0.2 and a length of 40 ending at 200.
    if (position > room) {
        placement = {length + room, 1.0f, length};
        pull = (offset - min) / kPullPerPoint;
    } else if (position < 0.0f) {
        placement = {0.0f, 0.0f, length};
        // The divisor is negated so that the pull comes out below 0 here as well; a positive pull
        // would lengthen the bar.
        pull = offset / -kPullPerPoint;
    } else {
        return placement;
    }
    placement.length = std::max(kMinPullShare * length, length + pull * length);
    return placement;
}

platform::Scale9Sprite* makeBar(const std::string& file, const platform::Vec2& anchor,
                                const platform::Vec2& position) {
    platform::Scale9Sprite* bar = platform::Scale9Sprite::create(file);
    if (!bar) return nullptr;
    bar->setAnchorPoint(anchor);
    bar->setPosition(position);
    // Bars start transparent and hidden, and stay so until a refresh finds content that can
    // scroll.
    bar->setOpacity(0);
    bar->setVisible(false);
    return bar;
}

}  // namespace

ZubScrollBar* ZubScrollBar::create(ScrollView* scrollView, const std::string& barVFile,
                                   const std::string& barHFile) {
    auto* bar = new ZubScrollBar;
    // A failed init has not stored the view yet, so the destructor has nothing to release.
    if (!bar->init(scrollView, barVFile, barHFile)) {
        delete bar;
        return nullptr;
    }
    bar->setBarRefresh();
    bar->autorelease();
    return bar;
}

ZubScrollBar::ZubScrollBar() { scheduleUpdate(); }

ZubScrollBar::~ZubScrollBar() {
    if (scrollView_) scrollView_->release();
}

bool ZubScrollBar::init(ScrollView* scrollView, const std::string& barVFile, const std::string& barHFile) {
    if (!scrollView) {
        platform::Log::error("ZubScrollBar: no scroll view");
        return false;
    }
    if (!Node::init()) return false;
    setScrollView(scrollView);
    setPosition(scrollView->getPosition());
    // Recorded so that the first update does not repeat the refresh done by create unless the
    // content has moved.
    lastOffset_ = scrollView->getContentOffset();
    setBarH(makeBar(barHFile, platform::Vec2(0.0f, barAnchor_), platform::Vec2::ZERO));
    setBarV(makeBar(barVFile, platform::Vec2(barAnchor_, 0.0f),
                    platform::Vec2(scrollView->getViewSize().width, 0.0f)));
    return true;
}

void ZubScrollBar::setScrollView(ScrollView* scrollView) {
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (scrollView) scrollView->retain();
    // With the opposite order, passing the current view again could free it before it was
    // retained.
    if (scrollView_) scrollView_->release();
    scrollView_ = scrollView;
}

void ZubScrollBar::setBarV(platform::Scale9Sprite* bar) { replaceBar(barV_, bar); }

void ZubScrollBar::setBarH(platform::Scale9Sprite* bar) { replaceBar(barH_, bar); }

void ZubScrollBar::replaceBar(platform::Scale9Sprite*& slot, platform::Scale9Sprite* bar) {
    if (bar == slot) return;
    // This check comes after the same-bar test, because the current bar has this node as its
    // parent and would otherwise be refused. A refused bar leaves the old one in place.
    if (bar && bar->getParent()) {
        platform::Log::error("ZubScrollBar: the bar already has a parent");
        return;
    }
    if (slot) slot->removeFromParent();
    slot = bar;
    if (bar) addChild(bar);
}

bool ZubScrollBar::hasBarH() const {
    // Only the vertical direction is ruled out, so a view that scrolls both ways passes this test
    // and the one for the vertical bar.
    return barH_ && scrollView_ && scrollView_->getDirection() != Direction::VERTICAL;
}

bool ZubScrollBar::hasBarV() const {
    return barV_ && scrollView_ && scrollView_->getDirection() != Direction::HORIZONTAL;
}

void ZubScrollBar::setBarRefresh() {
    if (hasBarV()) setBarRefreshV();
    if (hasBarH()) setBarRefreshH();
}

void ZubScrollBar::showBar(platform::Scale9Sprite* bar) {
    bar->setVisible(true);
    // The earlier fade has to stop before the opacity is restored, or it would go on dimming the
    // bar while the content still moves. Each refresh thus restarts the wait, and the bar is gone
    // 1.25 seconds after the last one.
    if (autoHide_) bar->stopAllActions();
    bar->setOpacity(255);
    if (autoHide_) {
        bar->runAction(platform::Sequence::create(platform::DelayTime::create(kFadeDelay),
                                                  platform::FadeOut::create(kFadeDuration)));
    }
}

void ZubScrollBar::setBarRefreshV() {
    if (!barV_ || !scrollView_) return;
    const float min = scrollView_->getMinContainerOffset().y;
    // Content no taller than the view has nothing to scroll.
    if (min >= 0.0f) {
        barV_->setVisible(false);
        return;
    }
    showBar(barV_);
    const Placement placement =
        place(scrollView_->getContentOffset().y, min, scrollView_->getViewSize().height,
              scrollView_->getContainerSize().height);
    barV_->setContentSize(platform::Size(barV_->getContentSize().width, placement.length));
    // The anchor changes along with the position: 0 places the bar by its start, 1 by its end
    // during a pull past `min`.
    barV_->setAnchorPoint(platform::Vec2(barAnchor_, placement.anchor));
    barV_->setPositionY(placement.position);
}

void ZubScrollBar::setBarRefreshH() {
    if (!barH_ || !scrollView_) return;
    const float min = scrollView_->getMinContainerOffset().x;
    if (min >= 0.0f) {
        barH_->setVisible(false);
        return;
    }
    showBar(barH_);
    const Placement placement =
        place(scrollView_->getContentOffset().x, min, scrollView_->getViewSize().width,
              scrollView_->getContainerSize().width);
    barH_->setContentSize(platform::Size(placement.length, barH_->getContentSize().height));
    barH_->setAnchorPoint(platform::Vec2(placement.anchor, barAnchor_));
    barH_->setPositionX(placement.position);
}

void ZubScrollBar::update(float) {
    if (!scrollView_) return;
    const platform::Size& view = scrollView_->getViewSize();
    const platform::Size& content = scrollView_->getContainerSize();
    // Tested before the offset comparison, so a bar also disappears when the content shrinks to
    // fit without moving.
    if (hasBarH() && barH_->isVisible() && content.width <= view.width) barH_->setVisible(false);
    if (hasBarV() && barV_->isVisible() && content.height <= view.height) barV_->setVisible(false);
    const platform::Vec2 offset = scrollView_->getContentOffset();
    // Leaving early while the content rests is also what lets an auto-hide fade run to its end. A
    // change of content size or bar anchor alone does not get past this line; it needs a call to
    // setBarRefresh.
    if (offset == lastOffset_) return;
    lastOffset_ = offset;
    setBarRefresh();
}
