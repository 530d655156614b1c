#pragma once
#include <cstdint>
#include <functional>

#include "scene/popup_base.h"

class InfoEquipDataChip;

// The information of one data chip; the HUD keeps one. So far it holds what it was asked to show.
class DataChipPopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipPopup";

    static DataChipPopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipPopup* shared();

    void initUI() override {}
    // The chip is borrowed from the table.
    virtual void showPopup(InfoEquipDataChip* chip, bool flag);
    using PopupBase::showPopup;

    InfoEquipDataChip* getChip() const { return chip; }
    bool getFlag() const { return flag; }

    // --- A chip mounted in a socket (1 or 2) of a piece; `changed` gets the socket's new value ---
    using SocketChanged = std::function<void(int socketValue)>;
    virtual void showPopup(InfoEquipDataChip* chip, std::uint32_t uniqueId, int socket, SocketChanged changed);
    std::uint32_t getUniqueId() const { return uniqueId; }
    int getSocket() const { return socket; }
    // The socket's value after a change here, handed to the caller's callback.
    void socketChanged(int socketValue);

    const char* getTypeName() const override { return "DataChipPopup"; }

protected:
    DataChipPopup() = default;

private:
    InfoEquipDataChip* chip = nullptr;
    bool flag = false;
    std::uint32_t uniqueId = 0;
    int socket = 0;
    SocketChanged changed;
};
