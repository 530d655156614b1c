#pragma once
#include <cstdint>
#include <functional>

#include "scene/popup_base.h"

// The list of the player's data chips for a socket or as materials; the HUD keeps one. So far it
// holds what it was asked to show and calls back with the chip chosen (0 for a release).
class DataChipListPopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipListPopup";

    using Chosen = std::function<void(int chipIdx)>;

    static DataChipListPopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipListPopup* shared();

    void initUI() override {}
    // Select type 0 picks a chip for the socket of that piece (socket 1 or 2, of that kind), which
    // holds `socketValue` now.
    virtual void showPopup(int selectType, std::uint32_t uniqueId, int socket, int kind, int socketValue,
                           Chosen chosen);
    using PopupBase::showPopup;
    // The player's choice: the list hides and hands it to the caller's callback.
    void choose(int chipIdx);

    int getSelectType() const { return selectType; }
    std::uint32_t getUniqueId() const { return uniqueId; }
    int getSocket() const { return socket; }
    int getKind() const { return kind; }
    int getSocketValue() const { return socketValue; }

    const char* getTypeName() const override { return "DataChipListPopup"; }

protected:
    DataChipListPopup() = default;

private:
    int selectType = 0;
    std::uint32_t uniqueId = 0;
    int socket = 0;
    int kind = 0;
    int socketValue = 0;
    Chosen chosen;
};
