#include "platform/actions/action_instant.h"

#include "platform/scene/node.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    if (done_) return;
    done_ = true;
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::update(float t) {
    // A copy: the function may stop this very action.
    if (auto function = function_) function();
}

CallFunc* CallFunc::clone() const { return create(function_); }

Show* Show::create() {
    auto* action = new Show;
    action->autorelease();
    return action;
}

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    auto* action = new Hide;
    action->autorelease();
    return action;
}

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

}  // namespace platform
