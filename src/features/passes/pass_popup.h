#pragma once
#include "scene/popup_base.h"

// The season pass popup of one pass kind. So far it holds the kind it was made for.
class PassPopup : public PopupBase {
public:
    static constexpr const char* kName = "PassPopup";

    static PassPopup* create(int passKind);

    void initUI() override {}
    int getPassKind() const { return passKind; }

    const char* getTypeName() const override { return "PassPopup"; }

protected:
    PassPopup() = default;

private:
    int passKind = 0;
};
