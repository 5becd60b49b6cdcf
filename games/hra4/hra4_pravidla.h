// Game 4's rules that need no screen: the attempts counter's digits, the loudspeakers' order
// and the cars' drives.
#pragma once

#include <array>
#include <vector>

#include "games/hra4/hra4_hodnoty.h"

namespace wordnauts {

// The attempts counter has two places: tens and units. From 100 attempts on the tens place
// shows the number of tens (10, 11, ...).
std::array<int, 2> cifryPokusu(int pokusy);

// A random order of 1..n, every order equally likely.
std::vector<int> nahodnePoradi(int n);

// A car's next drive: its time and its delay, drawn anew each time.
double dobaJizdy(const hra4hodnoty::Auto& a);
double zpozdeniJizdy(const hra4hodnoty::Auto& a);

}  // namespace wordnauts
