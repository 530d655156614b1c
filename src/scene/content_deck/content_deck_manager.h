#pragma once
#include "platform/scene/node.h"

// The HUD's holder of the content entry decks: the team choice screens each content opens before
// it starts, and the ancient boss's hero change popup. Built once; it shows nothing itself.
class ContentDeckManager : public platform::Node {
public:
    static ContentDeckManager* create();
    bool init() override;

    // The ancient boss's hero change popup while one was made; null before.
    platform::Node* getAncientBossChange() const { return ancientBossChange; }
    void setAncientBossChange(platform::Node* popup) { ancientBossChange = popup; }

    const char* getTypeName() const override { return "ContentDeckManager"; }

protected:
    ContentDeckManager() = default;

private:
    platform::Node* ancientBossChange = nullptr;
};
