#pragma once
#include "platform/core/ref.h"

// The essence item and count a piece of one main type and grade turns into
// ("equip_change_essence").
class InfoEquipChangeEssence : public platform::Ref {
public:
    InfoEquipChangeEssence() = default;

    int getTypeMain() const { return typeMain; }
    void setTypeMain(int type) { typeMain = type; }
    int getGrade() const { return grade; }
    void setGrade(int value) { grade = value; }
    int getResultItemIdx() const { return resultItemIdx; }
    void setResultItemIdx(int item) { resultItemIdx = item; }
    int getResultItemCount() const { return resultItemCount; }
    void setResultItemCount(int count) { resultItemCount = count; }

private:
    int typeMain = 0;
    int grade = 0;
    int resultItemIdx = 0;
    int resultItemCount = 0;
};
