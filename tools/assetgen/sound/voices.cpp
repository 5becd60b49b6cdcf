#include "voices.h"

namespace soundgen {

const std::vector<Voice>& allVoices() {
    static const std::vector<Voice> voices = {
        {"festival-slt",
         {"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "{text}", "-o", "{out}"}, 0.88},
        {"festival-kal",
         {"text2wave", "-eval", "(voice_kal_diphone)", "-eval",
          "(Parameter.set 'Duration_Stretch 1.2)", "{text}", "-o", "{out}"},
         1.0},
        {"flite-slt",
         {"flite", "-voice", "slt", "--setf", "duration_stretch=1.2", "-f", "{text}", "-o", "{out}"},
         1.0},
        {"flite-rms",
         {"flite", "-voice", "rms", "--setf", "duration_stretch=1.2", "-f", "{text}", "-o", "{out}"},
         1.0},
        {"flite-awb",
         {"flite", "-voice", "awb", "--setf", "duration_stretch=1.2", "-f", "{text}", "-o", "{out}"},
         1.0},
        {"flite-kal",
         {"flite", "-voice", "kal16", "--setf", "duration_stretch=1.2", "-f", "{text}", "-o",
          "{out}"},
         1.0},
        {"espeak-us", {"espeak-ng", "-v", "en-us", "-s", "135", "-f", "{text}", "-w", "{out}"}, 1.0},
        {"espeak-us-f",
         {"espeak-ng", "-v", "en-us+f3", "-s", "135", "-f", "{text}", "-w", "{out}"}, 1.0},
        {"espeak-gb", {"espeak-ng", "-v", "en-gb", "-s", "135", "-f", "{text}", "-w", "{out}"}, 1.0},
    };
    return voices;
}

const Voice* findVoice(const std::string& id) {
    for (const auto& v : allVoices())
        if (id == v.id) return &v;
    return nullptr;
}

std::vector<std::string> voiceCommand(const Voice& voice, const std::filesystem::path& textFile,
                                      const std::filesystem::path& wavOut) {
    std::vector<std::string> argv;
    for (const char* part : voice.command) {
        const std::string p = part;
        if (p == "{text}")
            argv.push_back(textFile.string());
        else if (p == "{out}")
            argv.push_back(wavOut.string());
        else
            argv.push_back(p);
    }
    return argv;
}

}  // namespace soundgen
