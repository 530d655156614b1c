#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/edit_box_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The developer's probability test: clears one Zuvuvor dungeon stage on the game server a typed
// number of times, one request after the other's reply, and writes each reply's rewards as one
// line. No control of the game opens it.
class ProbTestPopup : public PopupBase, public platform::EditBoxDelegate {
public:
    static constexpr const char* kName = "ProbTestPopup";

    static ProbTestPopup* create();

    void initUI() override;
    void editBoxReturn(platform::EditBox*) override {}
    void drawText() {}
    // Starts a run from the dungeon, stage and repeat boxes.
    void startProb();
    // Sends one clear request whose reply goes on with the run.
    void loopProb(int dungeon, int stage, int repeat);

    int getDoneCount() const { return doneCount; }
    const std::string& getLog() const { return log; }

    platform::EditBox* dungeonBox = nullptr;
    platform::EditBox* stageBox = nullptr;
    platform::EditBox* repeatBox = nullptr;
    platform::EditBox* outputBox = nullptr;
    TextButton* okButton = nullptr;

    const char* getTypeName() const override { return kName; }

protected:
    ProbTestPopup() = default;

private:
    void onReply(const char* body, int dungeon, int stage, int repeat);

    std::int32_t doneCount = 0;
    std::string log;
};
