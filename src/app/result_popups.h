#pragma once

// Shows the failures of server messages through the system popups: a toast, or a one-button
// alert. The application installs it on the message singleton at launch.
void InstallResultPopups();
