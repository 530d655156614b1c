/*
 * Runs a chain of dungeon clears and logs what each one gave. The ok button calls startProb, which
 * reads the boxes, resets the count and log, and covers the screen; loopProb then sends one
 * request, and onReply records it and calls loopProb again until the count is reached. The three
 * numbers travel as arguments through the chain, while doneCount and log are the state kept
 * between replies.
 */
#include "features/dev_tools/prob_test_popup.h"

#include <algorithm>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/dev_tools/dev_tool_frame.h"
#include "features/dev_tools/dev_tool_widgets.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr float kProbFrameWidth = 704.0f;
constexpr float kProbFrameHeight = 1150.0f;
// The one reply result that lets a run go on; onReply ends it on any other.
constexpr int kProbCleared = 127;

void hideProbLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

ProbTestPopup* ProbTestPopup::create() { return initialisedNode(new ProbTestPopup); }

void ProbTestPopup::initUI() {
    setName(kName);
    const float w = kProbFrameWidth;
    const float h = kProbFrameHeight;
    platform::Node* panel = dev_tools::frame(this, platform::Size(w, h), Language::Lang("common_1589")).panel;
    // Each row points at the member that is to keep its box, so one loop can both build and store
    // them. The x values are fractions of the panel width: 0.15 of 704 is 105.6.
    const struct {
        platform::EditBox** box;
        float x;
        const char* name;
    } boxes[] = {{&dungeonBox, 0.15f, "dungeon"}, {&stageBox, 0.45f, "stage"}, {&repeatBox, 0.75f, "repeat"}};
    for (const auto& b : boxes) {
        platform::EditBox* box = dev_tools::numberBox(platform::Size(80, 50), 5, "1", this);
        box->setPosition(b.x * w, 0.85f * h);
        box->setName(b.name);
        panel->addChild(box);
        *b.box = box;
    }
    outputBox = dev_tools::numberBox(platform::Size(0.9f * w, 0.6f * h), 0, "", this);
    // Replaces the numeric mode set by numberBox, because the log also holds spaces, commas and
    // line breaks.
    outputBox->setInputMode(platform::EditBox::InputMode::ANY);
    outputBox->setPosition(w / 2, h / 2);
    outputBox->setName("output");
    panel->addChild(outputBox);
    okButton = dev_tools::textButton("ok", platform::Size(200, 80), [this](ZubNode::ZubButtonItem*) {
        dev_tools::buttonSound();
        startProb();
    });
    okButton->setPosition(w / 2, 0.1f * h);
    okButton->setName("ok");
    panel->addChild(okButton);
}

// The boxes are read once, so typing during a run doesn't change it. The count and log must be
// emptied before the first request, as onReply only adds to them.
void ProbTestPopup::startProb() {
    const int dungeon = ZubUtils::toInt(dungeonBox->getText());
    const int stage = ZubUtils::toInt(stageBox->getText());
    const int repeat = ZubUtils::toInt(repeatBox->getText());
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    doneCount = 0;
    log.clear();
    outputBox->setText("");
    loopProb(dungeon, stage, repeat);
}

void ProbTestPopup::loopProb(int dungeon, int stage, int repeat) {
    // The reply callback holds this reference, which keeps the popup alive until the answer comes
    // even if it is closed first. The failure callback needs no popup: it lifts the cover and the
    // chain stops there.
    const platform::RefPtr<ProbTestPopup> self(this);
    PacketManager::ZuvuvorTribe::clearZuvuvorDungeon(
        dungeon, stage, [self, dungeon, stage, repeat](const char* body) { self->onReply(body, dungeon, stage, repeat); },
        [] {
            platform::Log::info("probability test: clear request failed");
            hideProbLoading();
        });
}

void ProbTestPopup::onReply(const char* body, int dungeon, int stage, int repeat) {
    // The frame verified the body before handing it on; an absent result reads 0.
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(body) : nullptr;
    // A missing body or another result ends the run without a log line or a count.
    if (reply == nullptr || reply->result() != kProbCleared) {
        hideProbLoading();
        return;
    }
    // Negative gems are raised to 0 before the unsigned cast, which would turn -1 into 4294967295.
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), static_cast<std::uint32_t>(std::max(0, reply->gems())));
    std::string line;
    if (const auto* rewards = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* record : *rewards) {
            const StructReward reward = GameManager::GetRewardData(record);
            // Type 1, index 2 and count 30 add "1 2 30, ". A reply without rewards still adds an
            // empty line, so lines and clears stay in step.
            line += ZubUtils::format("%d %d %d, ", reward.type, reward.index, reward.count);
        }
    }
    log += line + "\n";
    ++doneCount;
    // Closed meanwhile: its box is gone, but the run's clears still go to the server.
    if (getParent() != nullptr) outputBox->setText(log);
    // The count is compared after the clear is recorded: with a repeat of 3, the first and second
    // replies send another request and the third ends the run.
    if (doneCount < repeat) {
        loopProb(dungeon, stage, repeat);
        return;
    }
    hideProbLoading();
}
