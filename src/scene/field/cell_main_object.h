#pragma once
#include <functional>

#include "platform/scene/node.h"

class InfoMainObject;
class TalkBox;

// The field object the current main quest talks to: it stands on the field and answers a tap.
class CellMainObject : public platform::Node {
public:
    using TouchCallback = std::function<void(CellMainObject* object)>;

    static CellMainObject* create();
    // The main-story row the object shows, retained while it is shown; null before one is set.
    void setInfo(InfoMainObject* row);
    InfoMainObject* getInfo() const { return info; }
    // Draws the object's talk box when it is hidden; nothing while it shows.
    void showTalkBox();
    TalkBox* getTalkBox() const { return talkBox; }
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    // What a tap on the object does; also run by the quest's auto-move on arrival.
    void onTouch();

    const char* getTypeName() const override { return "CellMainObject"; }

    ~CellMainObject() override;

protected:
    CellMainObject() = default;

private:
    TouchCallback touchCallback;
    InfoMainObject* info = nullptr;
    TalkBox* talkBox = nullptr;
};
