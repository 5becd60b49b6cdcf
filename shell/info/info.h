// The info pages: three full-screen pictures leafed through with a previous and a next
// button; the back button and the back key return to the main menu. The music runs on.
#pragma once

namespace wordnauts {

void infoVytvorStranu(int n);  // rebuilds the screen as page n (1 to 3)
void infoAddKeyBack();
void infoKeyBackTouch();

}  // namespace wordnauts
