/*
 * Gives the message singleton a callback that sorts reported failures: an Alert report opens a
 * one-button popup with title and text, while any other becomes a toast with the text alone.
 */
#include "app/result_popups.h"

#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

void InstallResultPopups() {
    PacketManager::getInstance()->setFailureShow([](const ResultTexts::Report& report) {
        PopupManager& popups = *PopupManager::getInstance();
        if (report.report == ResultReport::Alert) {
            popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, report.title, report.text, {}, {});
        } else {
            popups.showToastPopup(report.text);
        }
    });
}
