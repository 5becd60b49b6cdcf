#pragma once

namespace wordnauts {
// Loads the main module: creates the display groups and module state, then calls main().
void loadMainModule();
}  // namespace wordnauts
