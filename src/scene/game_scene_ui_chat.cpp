// The receiving end of the chat on the HUD: the kept lines of each room, the chat bar's line, the
// server's notices and answers, and the alarms and banners notices raise.
#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/unicode.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/chat_window.h"
#include "scene/network_manager.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kChatSystemName = "[SYSTEM]";
constexpr const char* kChatBlockName = "[BLOCK]";
constexpr const char* kChatFilteredMessage = "[FILTERING]";
constexpr const char* kChatWindowSlot = "ChattingPopup";
constexpr const char* kChatGuildWindowSlot = "TownGuildPopup";
constexpr const char* kChatGuildRaidWindow = "TownGuildRaidPopup";
constexpr const char* kChatNoticeIcon = "battle_btn_chatting_1.png";
constexpr const char* kChatLineIcon = "battle_btn_chatting_2.png";
constexpr int kChatGuildRoom = 1;
constexpr int kChatRouletteNotice = 17;
// The bar keeps this much room right of its line; a longer line is cut.
constexpr float kChatBarRightMargin = 16.0f;
// A cut line keeps this many UTF-16 units when its text is at least kChatCutFromBytes long.
constexpr std::size_t kChatCutUnits = 25;
constexpr std::size_t kChatCutFromBytes = 26;

const platform::Color3B kChatNoticeColour(252, 130, 245);
const platform::Color3B kChatLineColour(247, 245, 235);
const platform::Color3B kChatGuildColour(73, 186, 251);
const platform::Color3B kChatOwnColour(172, 244, 88);

std::size_t roomOf(int category) { return category == 0 || category == 1 ? static_cast<std::size_t>(category) : 2; }

void chatToast(const std::string& text) { MessageScreens::call(PacketManager::screens().toast, text); }

bool isOwnName(const std::string& name) { return name == UserInfo::getInstance().getNickname(); }

bool isMessageBody(const std::string& text) {
    rapidjson::Document body;
    body.Parse(text.c_str());
    return !body.HasParseError() && body.IsObject();
}

// The shown text of a line too wide for the bar: its head, never half a character, and "...".
std::string cutChatLine(const std::string& text) {
    if (text.size() < kChatCutFromBytes) return text + "...";
    std::u16string units = platform::unicode::toUtf16(text);
    std::size_t keep = std::min(kChatCutUnits, units.size());
    // A pair cut after its first half would show as a broken character.
    if (keep > 0 && keep < units.size() && units[keep - 1] >= 0xD800 && units[keep - 1] <= 0xDBFF) --keep;
    return platform::unicode::toUtf8(std::u16string_view(units).substr(0, keep)) + "...";
}

}  // namespace

void GameSceneUI::recvChat(const std::string& time, const std::string& name, std::uint32_t emblemidx,
                           const std::string& message, const std::string& guild_name, std::uint32_t emblem1,
                           std::uint32_t emblem2, std::uint32_t emblem3, int category, bool showOnBar) {
    const std::string raw = message;
    if (UserInfo::getInstance().isExistBlockUser(name)) return;
    if (name == kChatBlockName) {
        // The server refused one of the player's own lines; its own refusal text has a fixed answer.
        if (message == Language::Lang("common_244")) {
            chatToast(Language::Lang("common_1075"));
        } else {
            chatToast(ZubUtils::format(Language::Lang("common_1074").c_str(), message));
        }
        return;
    }
    const bool system = name == kChatSystemName;
    if (system && message == kChatFilteredMessage) {
        chatToast(Language::Lang("common_1325"));
        return;
    }
    std::string text = message;
    const bool notice = system && category != kChatGuildRoom;
    if (system && !notice) {
        text = GameManager::GetGuildMessageTypeText(raw.c_str());
        if (showOnBar) {
            const NumberSource source{"chat message", "guild message type"};
            const int kind = GameManager::GetGuildMessageType(raw.c_str());
            if (const std::optional<E_Guild_Message_Type> alarm =
                    checkedEnum(kind, GUILD_MESSAGE_RAID, source))
                setGuildSystemAlarm(*alarm);
        }
    }
    if (!notice) {
        CHATMSG line;
        line.name = name;
        line.emblemIdx = emblemidx;
        line.guildName = guild_name;
        line.emblem1 = emblem1;
        line.emblem2 = emblem2;
        line.emblem3 = emblem3;
        line.time = time;
        line.message = text;
        line.rawMessage = raw;
        pushChatData(category, line);
    } else {
        // The client's own notices (a block, an unblock) are plain text and show as they are; the
        // server's are message bodies.
        text = isMessageBody(raw) ? GameManager::GetSystemMessageTypeText(raw.c_str()) : raw;
        if (GameManager::GetSystemMessageType(raw.c_str()) == kChatRouletteNotice) setRouletteSystemAlarm(text);
        if (auto* window = dynamic_cast<ChatWindow*>(getPrebuilt(kChatWindowSlot))) window->setBroadcast(text, raw);
    }
    if (showOnBar) setChat(notice, name, text, category, false);
}

void GameSceneUI::pushChatData(int category, const CHATMSG& message) {
    std::vector<CHATMSG>& room = chatMessages[roomOf(category)];
    room.insert(room.begin(), message);
    for (std::vector<CHATMSG>& kept : chatMessages) {
        if (kept.size() > kChatLinesKept) kept.resize(kChatLinesKept);
    }
    platform::Node* shown = getPrebuilt(kChatWindowSlot);
    if (auto* window = dynamic_cast<ChatWindow*>(shown); window != nullptr && shown->isVisible())
        window->drawChat(isOwnName(message.name), false, category);
}

void GameSceneUI::clearChaMsg(int category) { chatMessages[roomOf(category)].clear(); }

void GameSceneUI::leaveGuildChat(int guildIdx) {
    if (GameScene* scene = GameScene::getInstance()) scene->SendLeaveChatRoom(NetworkManager::guildRoom(guildIdx));
    clearChaMsg(kChatGuildRoom);
    if (auto* window = dynamic_cast<ChatWindow*>(getPrebuilt(kChatWindowSlot))) window->removeGuildRows();
}

void GameSceneUI::setChat(bool isNotice, const std::string& name, const std::string& message, int category, bool force) {
    if (chatBar == nullptr) return;
    std::string lineName = name;
    std::string lineMessage = message;
    if (!isNotice && !force) {
        // The bar shows the room's newest kept line; the global room's is taken the same way, so
        // that a global line shows as it comes.
        const std::vector<CHATMSG>& room = chatMessages[roomOf(category)];
        if (room.empty()) return;
        lineName = room.front().name;
        lineMessage = room.front().message;
    }
    const bool noticeLine = lineName == kChatSystemName;
    platform::Color3B colour = kChatLineColour;
    const char* icon = kChatLineIcon;
    if (noticeLine) {
        chatCooldown = kChatNoticeSeconds;
        colour = kChatNoticeColour;
        icon = kChatNoticeIcon;
    } else {
        if (category == kChatGuildRoom) colour = kChatGuildColour;
        if (isOwnName(lineName)) colour = kChatOwnColour;
    }
    // A notice holds the bar for its time; only a new notice replaces it.
    if (chatCooldown > 0.0f && chatCooldown < kChatNoticeSeconds) return;

    std::string shown = lineMessage;
    ZubUtils::eraseCharcter(shown, '\n');
    shown = ZubUtils::stripSymbols(shown);
    if (auto* line = dynamic_cast<ZubNode::ZubLabel*>(chatBar->getChildByName("CHATLINE"))) {
        line->setColor(colour);
        std::string text = noticeLine ? ZubUtils::format("%s", shown) : ZubUtils::format("%s : %s", lineName, shown);
        line->setString(text);
        const int room = static_cast<int>(chatBar->getContentSize().width - line->getPositionX() - kChatBarRightMargin);
        if (static_cast<int>(line->getContentSize().width) > room) line->setString(cutChatLine(text));
    }
    if (auto* sprite = dynamic_cast<platform::Sprite*>(chatBar->getChildByName("CHATICON"))) sprite->setSpriteFrame(icon);
}

void GameSceneUI::setGuildSystemAlarm(E_Guild_Message_Type type) {
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    if (guild == nullptr) return;
    if (type == GUILD_MESSAGE_INFO_1 || type == GUILD_MESSAGE_INFO_2) {
        platform::Node* window = getPrebuilt(kChatGuildWindowSlot);
        if (window != nullptr && window->isVisible()) guild->setAlarmInfo(true);
    } else if (type == GUILD_MESSAGE_RAID) {
        // The raid window is set on the HUD while open; it is the popup listed under its name.
        PopupBase* raid = getGuildRaidPopup() != nullptr ? getPopup(kChatGuildRaidWindow) : nullptr;
        if (raid != nullptr && raid->isVisible()) guild->setAlarmRaid(true);
    }
}

void GameSceneUI::setRouletteSystemAlarm(const std::string& text) {
    const auto from =
        GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_BROADCAST_MAINQUEST);
    if (UserInfo::getInstance().mainQuestIdx < from) return;
    runAction(platform::Sequence::create(platform::DelayTime::create(kRouletteBannerDelay), platform::CallFunc::create([text] {
        MessageScreens::call(PacketManager::screens().chatNotice, text);
    })));
}

void GameSceneUI::recvChangeChannel(int) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    platform::Node* shown = getPrebuilt(kChatWindowSlot);
    if (auto* window = dynamic_cast<ChatWindow*>(shown); window != nullptr && shown->isVisible()) window->drawChannel();
}
