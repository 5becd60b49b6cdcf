// Shared by the players screen's files: the screen's life and its buttons' marks.
#pragma once

#include "shell/button.h"
#include "shell/screen.h"

namespace wordnauts {

ScreenLife& playersLife();
Oznaceni& playersOznaceni();

}  // namespace wordnauts
