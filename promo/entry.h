// The component's entry routine and the hand-over operations the promotion class calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "promo/config_file.h"

namespace wordnauts::promo {

class Reklama;

// Runs once when the program starts: the launch-URL bounce, the display groups, then the
// promotion instance's flow.
void main();

void reklama1_TridaZapisConfigData(std::optional<double> typZobrazeni, std::optional<double> pravdepodobnost,
                                   std::string hotAddress, std::string hotLink, std::string hotCURL,
                                   std::string hotName, std::vector<PolozkaReklamy> reklamaTable);
void reklama1_TridaZjistiNainstalovane();
void reklama1_TridaVseStazeno();
// Hands control back: the stand-alone program ends.
void spustMain();

// The instance main() created (null before).
Reklama* reklamaInstance();

}  // namespace wordnauts::promo
