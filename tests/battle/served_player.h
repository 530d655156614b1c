#pragma once
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "state/user_info.h"
#include "support/loopback_server.h"

// Signs player 55 in against `server` and keeps the message screens in `installed` for the fixture's
// tear-down to put back; returns the screens for the test to fill.
inline MessageScreens& signInAgainst(const support::LoopbackServer& server, MessageScreens& installed) {
    UserInfo::getInstance().setUserIdx(55);
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    MessageScreens& screens = PacketManager::screens();
    installed = screens;
    return screens;
}
