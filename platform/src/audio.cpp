// Sound channels. One channel table serves both back ends: the main loop's view of what plays
// where. With a device, SDL_mixer plays and reports ends from its thread; headless (or with no
// device), a virtual mixer ends each sound after its length on the engine clock.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "audio_length.h"
#include "internal.h"
#include "platform/app.h"

namespace plat {

class SoundHandle {
public:
    std::string file;
    std::string path;  // empty: missing or unreadable, plays as silence of length 0
    bool stream = false;
    double lengthMs = 0;
    bool released = false;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    ~SoundHandle() { freeMixerData(); }
    void freeMixerData() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
};

namespace {

constexpr int kInitialChannels = 8;
constexpr int kMaxChannels = 256;  // the mixer's generation table is fixed in size

// One start of a sound on a channel; told its end exactly once.
struct Play {
    std::uint64_t generation = 0;
    SoundRef sound;
    AudioCallback onComplete;
    int channel = 0;
    double endMs = 0;      // virtual mixer
    bool onMusic = false;  // SDL_mixer's single music stream
    bool endPosted = false;  // virtual mixer: its end is on the way to the main loop
    bool reported = false;
};
using PlayRef = std::shared_ptr<Play>;

struct Mixer {
    bool initialised = false;
    bool deviceOpen = false;   // SDL_mixer has a device (even while a headless run is on)
    bool deviceTried = false;
    int reserved = 0;
    std::vector<PlayRef> channels = std::vector<PlayRef>(kInitialChannels + 1);  // [0] unused
    std::uint64_t nextGeneration = 1;
    int musicChannel = 0;  // channel the music stream plays for, 0 none
};
Mixer& mixer() {
    static Mixer m;
    return m;
}
// Whether SDL_mixer plays this run's sounds; headless runs always use the virtual mixer.
bool onDevice() { return mixer().deviceOpen && !internal::isHeadless(); }

// Written on the main loop before a start, read on the audio thread when a channel finishes.
std::array<std::atomic<std::uint64_t>, kMaxChannels + 1> gMixerGeneration{};
std::atomic<std::uint64_t> gMusicGeneration{0};
std::atomic<int> gMusicChannel{0};

struct LengthKey {
    std::string path;
    long long size;
    long long mtime;
    auto operator<=>(const LengthKey&) const = default;
};
std::map<LengthKey, std::optional<double>>& lengthCache() {
    static std::map<LengthKey, std::optional<double>> c;
    return c;
}

std::optional<double> cachedLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    LengthKey key{path, (long long)st.st_size, (long long)st.st_mtime};
    auto it = lengthCache().find(key);
    if (it != lengthCache().end()) return it->second;
    auto len = internal::soundFileLengthMs(path);
    lengthCache()[key] = len;
    return len;
}

// Tells the play's callback how it ended, once. Stops post the call; natural ends arrive as
// posted events already and call it directly. Whether it counts as completed is settled at
// the call, so a handle released in the meantime never reports completed.
void tell(const PlayRef& p, bool completed) {
    AudioEvent ev;
    ev.completed = completed && !(p->sound && p->sound->released);
    ev.channel = p->channel;
    ev.handle = p->sound;
    p->onComplete(ev);
}

void deliver(const PlayRef& p, bool completed) {
    if (p->reported) return;
    p->reported = true;
    if (p->onComplete) postToMainLoop([p, completed] { tell(p, completed); });
}

// Runs on the main loop, from a posted end event.
void finishNaturally(const PlayRef& p) {
    auto& m = mixer();
    if (p->channel > 0 && p->channel < int(m.channels.size()) && m.channels[size_t(p->channel)] == p)
        m.channels[size_t(p->channel)].reset();
    if (p->onMusic && m.musicChannel == p->channel) m.musicChannel = 0;
    trace("sound end ch=" + std::to_string(p->channel) + " file=" + (p->sound ? p->sound->file : ""));
    if (p->reported) return;
    p->reported = true;
    if (p->onComplete) tell(p, true);
}

void onMixerEnded(int channel, std::uint64_t generation);

void postEnd(const PlayRef& p) {
    postToMainLoop([ch = p->channel, gen = p->generation] { onMixerEnded(ch, gen); });
}

void onMixerEnded(int channel, std::uint64_t generation) {
    auto& m = mixer();
    if (channel <= 0 || channel >= int(m.channels.size())) return;
    PlayRef p = m.channels[size_t(channel)];
    // A stale end (the play was stopped or replaced meanwhile) is dropped.
    if (!p || p->generation != generation) return;
    finishNaturally(p);
}

void channelFinished(int mixChannel) {
    if (mixChannel <= 0 || mixChannel > kMaxChannels) return;
    std::uint64_t gen = gMixerGeneration[size_t(mixChannel)].load();
    postToMainLoop([mixChannel, gen] { onMixerEnded(mixChannel, gen); });
}

void musicFinished() {
    int ch = gMusicChannel.load();
    std::uint64_t gen = gMusicGeneration.load();
    postToMainLoop([ch, gen] { onMixerEnded(ch, gen); });
}

// The virtual mixer reports ends the way the device's thread does: as a posted event that
// the main loop checks against the play's generation, so both back ends share the race rules.
void virtualFrame(double nowMs) {
    auto& m = mixer();
    if (onDevice()) return;
    std::vector<PlayRef> ended;
    for (auto& p : m.channels)
        if (p && !p->endPosted && p->endMs <= nowMs) ended.push_back(p);
    std::stable_sort(ended.begin(), ended.end(),
                     [](const PlayRef& a, const PlayRef& b) { return a->endMs < b->endMs; });
    for (auto& p : ended) {
        p->endPosted = true;
        postEnd(p);
    }
}

void resetMixer() {
    auto& m = mixer();
    if (m.deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& p : m.channels)
        if (p) p->reported = true;  // a reset tells nobody
    m.channels.assign(kInitialChannels + 1, nullptr);
    m.reserved = 0;
    m.musicChannel = 0;
}

void openDevice() {
    auto& m = mixer();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        print(std::string("audio: no audio device (") + SDL_GetError() + "); sounds play silently");
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        print(std::string("audio: cannot open the audio device (") + Mix_GetError() + "); sounds play silently");
        return;
    }
    m.deviceOpen = true;
    Mix_AllocateChannels(int(m.channels.size()));
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusicFinished(musicFinished);
}

Mixer& ready() {
    auto& m = mixer();
    if (!m.initialised) {
        m.initialised = true;
        internal::addFrameHook([](double now, double) { virtualFrame(now); });
        internal::addResetHook(resetMixer);
    }
    if (!internal::isHeadless() && !m.deviceTried) {
        m.deviceTried = true;
        openDevice();
    }
    return m;
}

void growTo(int channel) {
    auto& m = mixer();
    if (channel < int(m.channels.size())) return;
    m.channels.resize(size_t(channel) + 1);
    if (m.deviceOpen) Mix_AllocateChannels(int(m.channels.size()));
}

SoundRef load(const std::string& file, bool stream) {
    ready();
    auto s = std::make_shared<SoundHandle>();
    s->file = file;
    s->stream = stream;
    std::string path = internal::assetPath(file);
    if (path.empty()) {
        print("sound file missing: " + file);
        return s;
    }
    auto len = cachedLength(path);
    if (onDevice()) {
        if (stream) s->music = Mix_LoadMUS(path.c_str());
        if (!s->music) s->chunk = Mix_LoadWAV(path.c_str());
        if (!s->music && !s->chunk) {
            print("sound file unreadable: " + file + " (" + Mix_GetError() + ")");
            return s;
        }
        if (!len && s->chunk)
            len = double(s->chunk->alen) * 1000.0 / (44100.0 * 2 * 2);  // device format
    } else if (!len) {
        print("sound file unreadable: " + file);
        return s;
    }
    s->path = path;
    s->lengthMs = len.value_or(0);
    return s;
}

bool startOnDevice(const PlayRef& p) {
    auto& m = mixer();
    SoundHandle& s = *p->sound;
    if (s.music && (m.musicChannel == 0 || m.musicChannel == p->channel)) {
        gMusicChannel = p->channel;
        gMusicGeneration = p->generation;
        if (Mix_PlayMusic(s.music, 0) == 0) {
            p->onMusic = true;
            m.musicChannel = p->channel;
            return true;
        }
    }
    if (!s.chunk && s.music) {
        // The mixer streams one music at a time; a second stream is decoded whole.
        s.chunk = Mix_LoadWAV(s.path.c_str());
    }
    if (!s.chunk) return false;
    gMixerGeneration[size_t(p->channel)] = p->generation;
    return Mix_PlayChannel(p->channel, s.chunk, 0) >= 0;
}

void haltOnDevice(const PlayRef& p) {
    auto& m = mixer();
    if (!onDevice()) return;
    if (p->onMusic) {
        if (m.musicChannel == p->channel) {
            m.musicChannel = 0;
            Mix_HaltMusic();
        }
    } else {
        Mix_HaltChannel(p->channel);
    }
}

}  // namespace

SoundRef loadSound(const std::string& file) { return load(file, false); }
SoundRef loadStream(const std::string& file) { return load(file, true); }

void releaseSound(SoundRef& s) {
    if (!s) return;
    auto& m = ready();
    for (int ch = 1; ch < int(m.channels.size()); ++ch) {
        auto& p = m.channels[size_t(ch)];
        if (p && p->sound == s) stopChannel(ch);
    }
    s->released = true;
    s->freeMixerData();
    s.reset();
}

double soundLengthMs(const SoundRef& s) { return s ? s->lengthMs : 0; }

const std::string& soundFile(const SoundRef& s) {
    static const std::string none;
    return s ? s->file : none;
}

int playSound(const SoundRef& s, int channel, AudioCallback onComplete) {
    auto& m = ready();
    auto p = std::make_shared<Play>();
    p->sound = s;
    p->onComplete = std::move(onComplete);
    if (channel < 0 || channel > kMaxChannels || !s || s->released) {
        print("sound: cannot play " + (s ? s->file : std::string("(no sound)")) + " on channel " +
              std::to_string(channel));
        deliver(p, false);
        return 0;
    }
    if (channel == 0) channel = findFreeChannel();
    if (channel == 0) {
        print("sound: no free channel for " + s->file);
        deliver(p, false);
        return 0;
    }
    growTo(channel);
    stopChannel(channel);
    p->channel = channel;
    p->generation = m.nextGeneration++;
    p->endMs = nowMs() + s->lengthMs;
    m.channels[size_t(channel)] = p;
    trace("sound start ch=" + std::to_string(channel) + " file=" + s->file);
    if (onDevice() && !s->path.empty() && !startOnDevice(p)) {
        print("sound: cannot play " + s->file + " (" + Mix_GetError() + ")");
        postEnd(p);
    } else if (onDevice() && s->path.empty()) {
        postEnd(p);  // silence of length 0
    }
    return channel;
}

void stopChannel(int channel) {
    auto& m = ready();
    if (channel <= 0 || channel >= int(m.channels.size())) return;
    PlayRef p = m.channels[size_t(channel)];
    if (!p) return;
    m.channels[size_t(channel)].reset();
    haltOnDevice(p);
    trace("sound stop ch=" + std::to_string(channel) + " file=" + (p->sound ? p->sound->file : ""));
    deliver(p, false);
}

bool isChannelPlaying(int channel) {
    auto& m = ready();
    return channel > 0 && channel < int(m.channels.size()) && m.channels[size_t(channel)] != nullptr;
}

int findFreeChannel() {
    auto& m = ready();
    for (int ch = m.reserved + 1; ch < int(m.channels.size()); ++ch)
        if (!m.channels[size_t(ch)]) return ch;
    int ch = std::max(int(m.channels.size()), m.reserved + 1);
    if (ch > kMaxChannels) return 0;
    growTo(ch);
    return ch;
}

void reserveChannels(int n) {
    auto& m = ready();
    m.reserved = std::clamp(n, 0, kMaxChannels - 1);
    growTo(m.reserved + 1);
    if (m.deviceOpen) Mix_ReserveChannels(m.reserved + 1);  // mixer channel 0 is never used
}

int reservedChannels() { return ready().reserved; }

}  // namespace plat
