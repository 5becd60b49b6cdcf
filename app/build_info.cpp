namespace wordnauts {
const char* appName() { return "Wordnauts"; }
}  // namespace wordnauts
