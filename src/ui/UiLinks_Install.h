// Start-up hands the save the widgets it calls upward: its floating tips go to TipsUIManager.
#pragma once

void InstallUiLinks();
