#pragma once
// The popup classes the walker does not open, each with why, and the screens it opens whose
// own rule, or a known fault waiting for its fix elsewhere, the checks would take for a fault.
// Both lists only shrink: a class listed here that opens fails the walk until its line goes.
#include <string>
#include <vector>

namespace screen_walk {

struct NotOpened {
    const char* reason;
    std::vector<const char*> classes;
};
const std::vector<NotOpened>& notOpened();
// Why the class is not opened; null when it should be.
const char* notOpenedReason(const std::string& popupClass);

// A screen whose press leaves something held or up, or whose button after a failed read sends
// nothing again, with what: its cover, leak and next-tap checks are reported, not failed. Listed
// by the class of the screen, or by its opener's name where the screen never shows.
struct KnownFault {
    const char* popupClass;
    const char* fault;
};
const std::vector<KnownFault>& knownFaults();
const char* knownFault(const std::string& popupClass);

// A popup opened on a read that, opened again after the read failed, does not show alone on the
// HUD's list, with why: reported, not failed, until its fix lands.
const std::vector<KnownFault>& reopenFaults();
const char* reopenFault(const std::string& popupClass);

// A press whose one tap sends one request more than once by its screen's own rule, with why: the
// screen by its class and the control by the start of its node's name (each empty for any), the
// request by its path, and how many times it may go at most.
struct SentTwice {
    const char* screen;
    const char* control;
    const char* path;
    const char* reason;
    int most = 2;
};
const std::vector<SentTwice>& sentTwice();
// The rule by which that press sends that request (a line of ReplyTransport::takeRequests) more
// than once; null when it should send it once.
const SentTwice* sentTwiceRule(const std::string& screenClass, const std::string& controlName,
                               const std::string& request);

}  // namespace screen_walk
