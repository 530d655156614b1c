#include "toolkit/zub_dialog.h"

#include <utility>

void ZubDialog::ShowDialog(const sInfoDialog&, const Callback& onPositive, const Callback& onNegative) {
    positiveCallback() = onPositive;
    negativeCallback() = onNegative;
}

void ZubDialog::ShowDialog(const sInfoDialog& info, const Callback& onPositive) {
    ShowDialog(info, onPositive, Callback());
}

void ZubDialog::ShowDialog(const std::string& title, const std::string& message) {
    ShowDialog(sInfoDialog{title, message, {}, {}}, Callback(), Callback());
}

void ZubDialog::CBReceiveDialog(int result) {
    Callback positive = std::exchange(positiveCallback(), Callback());
    Callback negative = std::exchange(negativeCallback(), Callback());
    if (result == POSITIVE && positive) positive();
    if (result == NEGATIVE && negative) negative();
}

ZubDialog::Callback& ZubDialog::positiveCallback() {
    static Callback callback;
    return callback;
}

ZubDialog::Callback& ZubDialog::negativeCallback() {
    static Callback callback;
    return callback;
}
