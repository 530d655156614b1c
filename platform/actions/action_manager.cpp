/*
 * Steps the actions of its targets, keeping one Entry per target with that target's actions in the
 * order added. Removal goes through detach, which nulls the slot and releases the action, then
 * compact, which drops null slots and empty entries. While updating_ is set compact does nothing,
 * so indices stay valid through a frame. Pausing lives apart in paused_, keyed by node, so a
 * target can be paused before it has an action. Targets are plain pointers here, so forgetTarget
 * has to run before a node dies.
 */
#include "platform/actions/action_manager.h"

#include <algorithm>

#include "platform/actions/action.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace platform {

// Gives back the reference addAction took on each action still listed; nothing is stopped here.
ActionManager::~ActionManager() {
    for (auto& entry : entries_) {
        for (Action* action : entry->actions) {
            if (action) action->release();
        }
    }
}

// Entries are allocated one by one, so the pointer survives growth of entries_, but not a compact
// that erases the entry.
ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& entry : entries_) {
        if (entry->target == target) return entry.get();
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // One action object keeps one target's state; a second target needs a clone.
    if (action->getTarget()) {
        Log::error("ActionManager::addAction: the action is already running; run a clone instead");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_shared<Entry>());
        entry = entries_.back().get();
        entry->target = target;
    }
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) return;
    if (paused) paused_.insert(target);
    // The reference is taken and the action listed before it starts, so code run from
    // startWithTarget already finds it here.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index, bool stop) {
    Action* action = entry.actions[index];
    if (!action) return;
    // The slot is nulled before stop runs, so a nested removal sees the action as gone and cannot
    // release it twice.
    entry.actions[index] = nullptr;
    if (stop) action->stop();
    action->release();
}

void ActionManager::compact() {
    if (updating_) return;
    for (auto& entry : entries_) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::shared_ptr<Entry>& entry) { return entry->actions.empty(); }),
                   entries_.end());
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : entries_) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()), true);
            break;
        }
    }
    compact();
}

// Takes the first match in the order added and leaves later actions with the same tag running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Entry* entry = find(target)) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
                detach(*entry, i, true);
                break;
            }
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (Entry* entry = find(target)) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i] && entry->actions[i]->getTag() == tag) detach(*entry, i, true);
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Entry* entry = find(target)) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i, true);
    }
    compact();
}

void ActionManager::removeAllActions() {
    // The copy shares the Entry objects, so detach works on the real slots while entries_ itself
    // may change during the loop.
    auto entries = entries_;
    for (auto& entry : entries) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i, true);
    }
    paused_.clear();
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action && action->getTag() == tag) return action;
        }
    }
    return nullptr;
}

// Null slots are not counted, so an action removed during an update leaves the total at once.
std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Action* action) { return action != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [tag](const Action* action) { return action && action->getTag() == tag; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (target) paused_.insert(target);
}

void ActionManager::resumeTarget(Node* target) { paused_.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

void ActionManager::forgetTarget(Node* target) {
    // Pauses are keyed by address; a later node allocated at the same one must not start out
    // paused.
    paused_.erase(target);
    if (Entry* entry = find(target)) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i, false);
        // A null target makes find miss this entry and ends the loop in update that may be walking
        // it.
        entry->target = nullptr;
    }
    compact();
}

void ActionManager::update(float dt) {
    // A nested call finds updating_ already set and leaves the clearing and compacting to the
    // outermost one.
    bool outer = !updating_;
    updating_ = true;
    // Actions added while stepping wait for the next frame; removed ones leave null slots behind.
    auto entries = entries_;
    for (auto& entry : entries) {
        Node* target = entry->target;
        if (!target || paused_.count(target)) continue;
        // Keeps the node alive through its steps, in case one of them drops the last other
        // reference.
        target->retain();
        // The count is fixed before stepping. With A, B and C listed, A removing B nulls slot 1:
        // index 1 is skipped and C is still found at 2.
        std::size_t count = entry->actions.size();
        for (std::size_t i = 0; i < count && entry->target; ++i) {
            Action* action = entry->actions[i];
            if (!action) continue;
            // A step may remove its own action; this reference keeps it valid for the isDone check
            // below.
            action->retain();
            action->step(dt);
            // Only an action still in its slot is finished here; one removed by its own step has
            // already been detached.
            if (entry->target && i < entry->actions.size() && entry->actions[i] == action &&
                action->isDone()) {
                detach(*entry, i, true);
            }
            action->release();
            // A step that pauses the target also holds back its remaining actions in this frame.
            if (paused_.count(target)) break;
        }
        target->release();
    }
    if (outer) {
        updating_ = false;
        compact();
    }
}

}  // namespace platform
