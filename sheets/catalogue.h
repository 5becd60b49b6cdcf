// The game's animation sheets, looked up by description name.
#pragma once

#include <string>

namespace wordnauts {

// Makes every sheet description loadable through plat::SpriteFactory.
void registrujKatalog();

class SheetDescription;
// The description of that name, or null when there is none.
SheetDescription* findSheetDescription(const std::string& name);

}  // namespace wordnauts
