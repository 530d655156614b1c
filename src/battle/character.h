#pragma once
#include "platform/scene/node.h"

class InfoCharacter;

// A combat actor on the field. It fights with a record of the tables, which it borrows.
class Character : public platform::Node {
public:
    static Character* create(InfoCharacter* info);

    // Never null for a live actor.
    InfoCharacter* getInfo() const { return info; }

    const char* getTypeName() const override { return "Character"; }

protected:
    explicit Character(InfoCharacter* info) : info(info) {}

private:
    InfoCharacter* info = nullptr;
};
