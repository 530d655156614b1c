#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "scene/pub/pub_npc.h"

// The pub field of the main scene, where the pub's guests and quest givers stand. Built
// once by the main scene, hidden while another field shows.
class TownPub : public platform::Node {
public:
    static TownPub* create();
    bool init() override;

    // --- Entering and leaving the pub field (town_pub_join.cpp) ---
    void joinPub();
    void outPub();
    // One NPC per pub object row of the player's pub level, on the field's ground; a guest
    // place shows one of the met guests, each at most once, and stays empty without one.
    void createNPC();
    void removeNPC();
    // Redraws the alarm dot of the first NPC of that type, after a screen's reply changed what
    // its rule reads.
    void checkAlarm(int npcType);
    // The emotion ticker's step, every 0.2 s while in the pub: each NPC's emotion timer.
    void countNPCEmotionTime();
    // A new list of the pub's NPCs, each retained for the caller.
    std::vector<PubNPC*> getNPC() const;
    // The first NPC of that type; null when the pub has none.
    PubNPC* findNPC(int npcType) const;
    // Reads the pub again and walks back into it, so that a new pub level stands its own NPCs.
    void reopenPub();
    static void recvPubInfo(const char* reply);
    // --- end of entering the pub ---

    // The first visit's tutorial, and the device key it stores once the player went to the master.
    static constexpr int kFirstVisitTutorial = 21;
    static constexpr const char* kFirstVisitKey = "First_Enter_Pub";

    const char* getTypeName() const override { return "TownPub"; }

protected:
    TownPub() = default;

private:
    platform::RefVector<PubNPC> npcs;
    platform::Action* emotionTicker = nullptr;
    void stopEmotionTicker();
};
