// The documents folder of a headless engine, read and written byte for byte.
#pragma once

#include <string>

#include "platform/harness.h"

namespace wordnauts::testing {

// Exact bytes; "<missing>" when the file is absent.
std::string readDocument(const plat::Harness& h, const std::string& name);
void writeDocument(const plat::Harness& h, const std::string& name, const std::string& content);

}  // namespace wordnauts::testing
