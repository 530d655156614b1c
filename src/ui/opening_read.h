#pragma once
#include <memory>

#include "platform/core/ref_ptr.h"
#include "ui/hud_shared_popup.h"

// The hold a popup that shows only once its opening read answers gives that read's callbacks.
// A reply is the popup's while the HUD still lists this very popup, never the first one of its
// name. Whatever ends the opening without showing it (a refused or unknown code, a reply that
// fails verification, a drop, a give-up, callbacks the client throws away unrun) takes it off the
// HUD's list, so a later opening finds no hidden one of its kind before it.
//
// Copies share one hold: capture it in every callback of the read, and hand it on to a read that
// follows. The screen does its own part of an ending (toast, cover) and then calls end(); the
// last copy to go ends the opening too, for the endings nobody reports.
template <class Popup>
class OpeningRead {
public:
    explicit OpeningRead(Popup* popup) : hold(std::make_shared<Hold>(popup)) {}

    // The popup while the HUD lists it; null once it closed, went, or the HUD was built again.
    Popup* popup() const { return hudLists(hold->popup.get()) ? hold->popup.get() : nullptr; }

    // The opening is over: unless the popup now shows it leaves the HUD's list. A shared popup,
    // which the HUD keeps hidden between its showings, stays.
    void end() const { hold->end(); }

private:
    struct Hold {
        explicit Hold(Popup* opening) : popup(opening) {}
        ~Hold() { end(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        void end() const {
            Popup* opening = popup.get();
            if (opening == nullptr || opening->isVisible() || !opening->getRemove() || !hudLists(opening)) return;
            opening->removePopup();
        }

        platform::RefPtr<Popup> popup;
    };

    std::shared_ptr<Hold> hold;
};
