#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "net/frame/message_frame.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/frame/result_texts.h"

// The game's server messages. The singleton keeps the few values shared by all of them; the
// messages themselves are declared per area in their own headers (packet_manager_<area>.h), so
// adding one rebuilds only the callers of its area. Main thread only.
class PacketManager {
public:
    // Receives the verified reply body, or null when nothing was sent.
    using ReplyCallback = std::function<void(const char* reply)>;
    using SlotType = GameWeb::Document::Protocol::Definition::E_SlotType;

    // The message areas, each declared in packet_manager_<area>.h.
    class Item;
    class World;
    class Timers;
    class Event;
    class Resource;
    class Team;
    class Growth;
    class Storage;
    class DataChip;
    class Crafting;
    class Equipment;
    class TeamEquipment;
    class TeamList;
    class Account;
    class Hero;
    class Quests;
    class Summons;
    class Dungeons;
    class Offer;
    class Pet;
    class BattleScore;
    class AnotherTeam;
    class EventGames;
    class EventDungeons;
    class Arena;
    class Pass;
    class EventRewards;
    class Mail;
    class TownQuests;
    class TownShops;
    class IntegratedShop;
    class Attendance;
    class MainQuest;
    class Packages;
    class Guild;
    // --- The guild window's founding, guild lists and application withdrawal ---
    class GuildFound;
    // --- A guild member's pages: notice, member management, memo board, quest accept, donation, dissolution ---
    class GuildMember;
    class GuildRaid;
    // --- Guild attendance, the master's emblem and name, the master dismissal, the investment ---
    class GuildEntry;
    class GuildArena;
    class Pub;
    class ZuvuvorTribe;
    // --- The equipment detail popup's lock toggle ---
    class EquipmentLock;
    // --- The equipment upgrade popup's rare upgrade and option re-roll ---
    class EquipmentUpgrade;
    // --- The equipment decomposition popup's request ---
    class EquipmentDecomposition;
    // --- The rewards of a cleared tile ---
    class TileRewards;
    // --- The log-out time reported during play ---
    class LogOut;
    // --- The reinforce-level transfer popup's request ---
    class EquipmentTransfer;
    // --- The party's revive after a wipe ---
    class Revive;
    // --- The item information popup's use, buff, sale, exchange and box opening ---
    class ItemUse;
    // --- The finish reports of the tower floor and the contaminated lab ---
    class DungeonRuns;
    // --- The clears of the defense dungeon, the guild raid tile, the GM raid and the creature park ---
    class ContentClears;
    // --- The event dungeons' run results that the battle reports ---
    class EventRuns;
    // --- The hero window's costume try-on and costume levels ---
    class Costume;
    // --- The hero rating board's comments, likes and own comment ---
    class HeroComment;
    // --- The reward for the time away and its overtime advert ---
    class OfflineReward;
    // --- The season rankings of the ranking popup ---
    class Rankings;
    // --- The exchange's trades and the class lab's job-skill levels ---
    class TownTrades;
    // --- The chat's report of a message ---
    class Chat;

    static PacketManager* getInstance();

    virtual ~PacketManager() = default;
    PacketManager(const PacketManager&) = delete;
    PacketManager& operator=(const PacketManager&) = delete;

    virtual SlotType getCurrentEquipmentSlot() const { return currentEquipmentSlot; }
    virtual void setCurrentEquipmentSlot(SlotType slot) { currentEquipmentSlot = slot; }

    // Each scene calls it when it starts.
    void initData();
    // prefix, "_" and the milliseconds since the Unix epoch.
    static std::string gen_uuid(const std::string& prefix);

    bool isMainQuestFinishPending() const { return mainQuestFinishPending; }
    void setMainQuestFinishPending(bool pending) { mainQuestFinishPending = pending; }
    int getNoAnswerCount() const { return noAnswerCount; }
    void setNoAnswerCount(int count) { noAnswerCount = count; }

    // Installed by the scene layer: whether the main scene and the HUD exist. Messages that need
    // them drop their replies while it answers false.
    void setSceneGate(std::function<bool()> gate) { sceneGate = std::move(gate); }
    // What the gate answers now; true while none is installed.
    static bool sceneShown();
    const std::function<bool()>& getSceneGate() const { return sceneGate; }
    // Installed by the application: shows a failure as a toast or an alert. Unset, failures are
    // only logged.
    using FailureShow = std::function<void(const ResultTexts::Report&)>;
    void setFailureShow(FailureShow show) { failureShow = std::move(show); }
    // Shows a report through the installed show; unset, it is only logged.
    static void show(const ResultTexts::Report& report);
    // What the handlers reach above this layer; the layers above fill it at start.
    static MessageScreens& screens() { return getInstance()->messageScreens; }
    // Installed by the scene layer: redraws what follows the world-field team's supporters (the
    // battle's supporters, the town's walking heroes, the HUD's field controls) and answers the
    // slot type of the running content, whose team bonuses are then rebuilt. It skips what is not
    // there; unset, nothing is redrawn or rebuilt.
    using FieldSupportersChanged = std::function<int()>;
    void setFieldSupportersChanged(FieldSupportersChanged changed) {
        fieldSupportersChanged = std::move(changed);
    }
    const FieldSupportersChanged& getFieldSupportersChanged() const { return fieldSupportersChanged; }
    // Its own slots and those of MessageScreens, by name.
    void listHooks(HookSlots& into);

    // The sending forms of every message, with the scene gate added.
    template <BodyTable Request, class Reply, class Fill, class Handler>
    static void send(const Message<Request, Reply>& message, Fill&& fill, Handler handler) {
        MessageFrame::send(message, std::forward<Fill>(fill), std::move(handler), options());
    }
    // The same, with `failed` run in place of the handler when the request is given up without a
    // reply or its reply is refused.
    template <BodyTable Request, class Reply, class Fill, class Handler>
    static void send(const Message<Request, Reply>& message, Fill&& fill, Handler handler,
                     const std::function<void()>& failed) {
        MessageFrame::send(message, std::forward<Fill>(fill), std::move(handler), optionsFailingWith(failed));
    }
    // The same, with `refused` run for a reply that fails verification and `dropped` when the
    // request is given up without a reply.
    template <BodyTable Request, class Reply, class Fill, class Handler>
    static void send(const Message<Request, Reply>& message, Fill&& fill, Handler handler,
                     const std::function<void()>& refused, const std::function<void()>& dropped) {
        MessageOptions with = options();
        with.refused = refused;
        with.dropped = dropped;
        MessageFrame::send(message, std::forward<Fill>(fill), std::move(handler), std::move(with));
    }
    template <class Reply, class Handler>
    static void send(const Message<NoBody, Reply>& message, const std::vector<std::string>& parameters,
                     Handler handler) {
        MessageFrame::send(message, parameters, std::move(handler), options());
    }
    template <class Reply, class Handler>
    static void send(const Message<NoBody, Reply>& message, const std::vector<std::string>& parameters,
                     Handler handler, const std::function<void()>& failed) {
        MessageFrame::send(message, parameters, std::move(handler), optionsFailingWith(failed));
    }
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, Handler handler) {
        MessageFrame::sendForUser(message, std::move(handler), options());
    }
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, const std::vector<std::string>& after,
                            Handler handler) {
        MessageFrame::sendForUser(message, after, std::move(handler), options());
    }
    // The read for the user with `refused` and `dropped` apart, as for `send` above.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, Handler handler,
                            const std::function<void()>& refused, const std::function<void()>& dropped) {
        MessageOptions with = options();
        with.refused = refused;
        with.dropped = dropped;
        MessageFrame::sendForUser(message, std::move(handler), std::move(with));
    }
    // The reads for the user with `failed` run in place of the handler, as for `send` above.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, Handler handler,
                            const std::function<void()>& failed) {
        MessageFrame::sendForUser(message, std::move(handler), optionsFailingWith(failed));
    }
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, const std::vector<std::string>& after,
                            Handler handler, const std::function<void()>& failed) {
        MessageFrame::sendForUser(message, after, std::move(handler), optionsFailingWith(failed));
    }

    // Hands the reply to the callback when there is one.
    static void callBack(const ReplyCallback& callback, const char* body) {
        if (callback) callback(body);
    }

    // A handler that only hands the reply on: the screen reads it.
    template <class Reply>
    static auto passThrough(ReplyCallback callback) {
        return [callback = std::move(callback)](const VerifiedReply<Reply>& reply) {
            if (callback) callback(reply.body());
        };
    }

    // True for a successful result; otherwise shows the failure through the message's known codes.
    template <class Request, class Reply>
    static bool checkResult(const Message<Request, Reply>& message, const VerifiedReply<Reply>& reply) {
        if (reply.succeeded()) return true;
        reportFailure(message.failures, reply.result(), message.unknownKey);
        return false;
    }
    static void reportFailure(std::span<const ResultText> known, std::int32_t code,
                              const char* unknownKey = "common_1004");
    // Shows the failure only when the code is one of `listed`; answers whether it was.
    static bool reportListedFailure(std::span<const ResultText> listed, std::int32_t code);
    // The toast of "common_1004" with the code, for codes a message does not list.
    static void showCodeToast(std::int32_t code) { reportFailure({}, code); }

private:
    PacketManager() = default;

    static MessageOptions options();
    // The options, with `failed` run when the request is given up or its reply refused.
    static MessageOptions optionsFailingWith(const std::function<void()>& failed) {
        MessageOptions with = options();
        with.dropped = failed;
        with.refused = failed;
        return with;
    }

    bool mainQuestFinishPending = false;
    // Server exceptions of the no-answer kind since the last reset; the exception hook counts.
    int noAnswerCount = 0;
    SlotType currentEquipmentSlot{};
    std::function<bool()> sceneGate;
    FailureShow failureShow;
    MessageScreens messageScreens;
    FieldSupportersChanged fieldSupportersChanged;
};
