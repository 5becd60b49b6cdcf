// The info pages: three full-screen pictures leafed through with a previous and a next
// button; the back button and the back key return to the main menu. The music runs on.
#pragma once

#include <optional>

namespace wordnauts {

extern std::optional<int> infoStrana;  // the page shown, 1 to 3; unset while closed
void nastavStavInfo();                 // the values at load

void infoVytvorStranu(int n);  // rebuilds the screen as page n (1 to 3)
void infoAddKeyBack();
void infoKeyBackTouch();

}  // namespace wordnauts
