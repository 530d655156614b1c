#pragma once
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {

class Action;
class Node;

// Steps every running action once per frame, targets in the order they first got an action and
// each target's actions in the order they were added. Actions are retained while they run;
// targets are not (a node forgets its actions when it is destroyed).
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target. With `paused` set, the target's actions wait for `resumeTarget`;
    // without it, a target paused before stays paused.
    void addAction(Action* action, Node* target, bool paused);

    // Removing stops the action.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // For a node being destroyed: drops its actions without stopping them and forgets its pause.
    void forgetTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null where an action was removed during an update
    };

    Entry* find(const Node* target) const;
    void detach(Entry& entry, std::size_t index, bool stop);
    void compact();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_set<const Node*> paused_;
    bool updating_ = false;
};

}  // namespace platform
