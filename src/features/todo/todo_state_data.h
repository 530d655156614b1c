#pragma once

// What the to-do list knows of one entry: which content it stands for, its sort order on each tab,
// its content lock and its state on the tab drawn last. The list owns one per entry; the entry's
// node only points to it.
class TodoStateData {
public:
    TodoStateData() = default;
    TodoStateData(int idx, int order, int weekOrder, int monthOrder, int contentLock, int state)
        : idx(idx), order(order), weekOrder(weekOrder), monthOrder(monthOrder), contentLock(contentLock), state(state) {}
    // The E_TODO of the entry.
    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual int getOrder() const { return order; }
    virtual void setOrder(int value) { order = value; }
    virtual int getWeekOrder() const { return weekOrder; }
    virtual void setWeekOrder(int value) { weekOrder = value; }
    virtual int getMonthOrder() const { return monthOrder; }
    virtual void setMonthOrder(int value) { monthOrder = value; }
    virtual int getContentLock() const { return contentLock; }
    virtual void setContentLock(int value) { contentLock = value; }
    // -1 until the list computes it; then 0, 100, 300, 400 or 500.
    virtual int getTodoState() const { return state; }
    virtual void setTodoState(int value) { state = value; }
    // After the accessors, so they keep the first slots; the list deletes records through this type.
    virtual ~TodoStateData() = default;

private:
    int idx = 0;
    int order = 0;
    int weekOrder = 0;
    int monthOrder = 0;
    int contentLock = 0;
    int state = -1;
};
