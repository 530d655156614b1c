#include "features/chat/chatting_popup.h"

#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/scene/node.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kChattingPopupFont = "Arial";
constexpr float kChattingPopupTitleSize = 26.0f;
constexpr float kChattingPopupBroadcastSize = 20.0f;
constexpr int kChattingPopupBroadcastAction = 7001;

const bool chattingPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ChattingPopup::kName, []() -> platform::Node* { return ChattingPopup::create(); });
    return true;
}();

std::size_t chattingPopupRoom(int category) { return category == 0 || category == 1 ? static_cast<std::size_t>(category) : 2; }

}  // namespace

ChattingPopup* ChattingPopup::create() { return initSharedPopup(new ChattingPopup); }

bool ChattingPopup::init() {
    if (!PopupBase::init()) return false;
    channelTitle = ZubNode::ZubLabel::createWithSystemFont("", kChattingPopupFont, kChattingPopupTitleSize);
    if (channelTitle != nullptr) {
        channelTitle->setName("CHANNEL");
        addChild(channelTitle);
    }
    broadcastBar = platform::Node::create();
    broadcastBar->setName("BROADCAST");
    broadcastBar->setVisible(false);
    addChild(broadcastBar);
    broadcastLabel = ZubNode::ZubLabel::createWithSystemFont("", kChattingPopupFont, kChattingPopupBroadcastSize);
    if (broadcastLabel != nullptr) {
        broadcastLabel->setBBCode(true);
        broadcastBar->addChild(broadcastLabel);
    }
    broadcastInfo = platform::Node::create();
    broadcastInfo->setName("BROADCAST_INFO");
    broadcastInfo->setVisible(false);
    broadcastBar->addChild(broadcastInfo);
    return true;
}

void ChattingPopup::drawChat(bool scrollToNewest, bool, int room) {
    if (chattingPopupRoom(room) != chattingPopupRoom(category)) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    rows.clear();
    for (const CHATMSG& line : hud->chatMessages[chattingPopupRoom(category)]) rows.push_back(line.userName + " : " + line.message);
    scrolledToNewest = scrollToNewest;
}

void ChattingPopup::drawChannel() {
    if (channelTitle == nullptr) return;
    if (category == LANGUAGE) channelTitle->setString(Language::Lang("common_2538"));
    else if (category == GLOBAL) channelTitle->setString(Language::Lang("common_1462"));
}

void ChattingPopup::setBroadcast(const std::string& text, const std::string& rawText) {
    const int piece = GameManager::GetSystemMessageTypeIdx(rawText.c_str());
    broadcastInfo->setVisible(piece != 0);
    broadcastInfo->setTag(piece);
    if (broadcastLabel != nullptr) broadcastLabel->setString(text);
    broadcastBar->setVisible(true);
    broadcastBar->stopAllActions();
    platform::Node* bar = broadcastBar;
    auto* hide = platform::Sequence::create(platform::DelayTime::create(kBroadcastSeconds),
                                            platform::CallFunc::create([bar] { bar->setVisible(false); }));
    hide->setTag(kChattingPopupBroadcastAction);
    broadcastBar->runAction(hide);
}
