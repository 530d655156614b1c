#pragma once
#include <functional>
#include <string>

#include "toolkit/s_info_dialog.h"

// Holds the callbacks of the one open platform dialog and hands the platform's answer to them.
// This platform shows no dialog itself; its answer arrives through CBReceiveDialog on the main
// thread. Opening a dialog replaces the callbacks of the one before.
class ZubDialog {
public:
    using Callback = std::function<void()>;

    enum DIALOG_RESULT : int {
        POSITIVE = 0,
        NEGATIVE = 1,
    };

    static void ShowDialog(const sInfoDialog& info, const Callback& onPositive, const Callback& onNegative);
    static void ShowDialog(const sInfoDialog& info, const Callback& onPositive);
    static void ShowDialog(const std::string& title, const std::string& message);

    // Each dialog answers once: both callbacks are dropped before the chosen one runs, so it
    // may open the next dialog. A result other than POSITIVE or NEGATIVE runs neither.
    static void CBReceiveDialog(int result);

private:
    static Callback& positiveCallback();
    static Callback& negativeCallback();
};
