// Sound channels over SDL2_mixer; a virtual mixer on the virtual clock in headless runs.
// Completions reach the main loop as events, in order.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {

class SoundHandle;
using SoundRef = std::shared_ptr<SoundHandle>;

struct AudioEvent {
    bool completed = false;  // true: ended by itself; false: stopped (or released)
    int channel = 0;
    SoundRef handle;
};
using AudioCallback = std::function<void(const AudioEvent&)>;

// Loads from the assets folder. A missing or unreadable file gives a handle that plays as
// silence of length 0 (and a console line naming it); never null.
SoundRef loadSound(const std::string& file);   // decoded whole
SoundRef loadStream(const std::string& file);  // read while it plays
void releaseSound(SoundRef& s);                // stops it where it plays; resets s
double soundLengthMs(const SoundRef& s);       // decoded length

// Channels are numbered from 1. channel 0 means "a free one". Returns the channel used, or 0
// when none could be had (then the callback is told completed=false at once).
int playSound(const SoundRef& s, int channel = 0, AudioCallback onComplete = {});
void stopChannel(int channel);     // ends at once; its callback is told completed=false, once
bool isChannelPlaying(int channel);
int findFreeChannel();             // never a reserved channel; grows the channel count as needed
void reserveChannels(int n);       // channels 1..n are never handed out as free
int reservedChannels();
const std::string& soundFile(const SoundRef& s);

}  // namespace plat
