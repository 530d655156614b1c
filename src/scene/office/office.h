#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"

class OfficeNpc;

// The tutorial office field of the main scene, where a new player's first tutorial plays: six
// office characters on the ground while it shows. Built once by the main scene, hidden while
// another field shows.
class Office : public platform::Node {
public:
    static Office* create();
    // The office built last; null before the first and once it is gone.
    static Office* getInstance();
    bool init() override;

    // Shows the office with new characters; the first login's player data is read behind it
    // unless that has finished.
    void joinOffice();
    // The first login's player data behind the office tutorial, read from the second entry of the
    // loading sequence unless that has finished: asked by the office's join and by the main
    // scene's start of that tutorial.
    static void readPlayerData();
    // Hides the office, its characters gone; the field camera goes to the ground's centre, 100
    // lower.
    void outOffice();
    // The six characters anew, types 0 to 5, on the ground at their places.
    void createOfficeCharacter();
    void removeOfficeCharacter();
    const platform::RefVector<OfficeNpc>& getNpc() const { return npcs; }
    // The first character of that type, or null.
    OfficeNpc* getNpc(int type) const;

    const char* getTypeName() const override { return "Office"; }

protected:
    Office();
    ~Office() override;

private:
    platform::Size visibleSize;
    platform::RefVector<OfficeNpc> npcs;
};
