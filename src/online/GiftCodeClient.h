// The gift-code model's redemption on the game's backend (TableLinks::RedeemGiftCode).
#pragma once

void InstallGiftCodeLinks();
