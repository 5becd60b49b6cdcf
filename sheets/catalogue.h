// The game's animation sheets, looked up by description name.
#pragma once

namespace wordnauts {

// Makes every sheet description loadable through plat::SpriteFactory.
void registrujKatalog();

}  // namespace wordnauts
