#pragma once

namespace wordnauts {
// Loads the main module: creates the display groups and the module state at their load
// values, reserves the fixed channels, hooks unhandled errors, then calls main(). Called again
// after the engine was reset, it gives a fresh app.
void loadMainModule();
// Every step of loadMainModule but the call of main().
void pripravHlavniModul();
// The entry routine: environment line, particle diagnostics off, the start-up burst, the
// settings, the per-frame particle update, then the intro.
void main();
}  // namespace wordnauts
