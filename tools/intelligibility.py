#!/usr/bin/env python3
"""Measures how well the spoken words and letters can be understood.

An offline recogniser (pocketsphinx with the US English model), limited to a grammar of the
word list (or of the letter names), listens to every recording under several listening
conditions, so that a rendering chosen for one setup of the recogniser cannot pass for clear
speech:

  clean        the whole file in batch mode, 0.3 s of silence added at each end
  as played    the file as it is, no silence added
  long pause   batch mode with 1 s of silence at each end
  continuous   continuous mode, which finds the word by its own voice detection
  speaker      band-limited to 300-3400 Hz, as a small speaker or a phone plays it
  8 kHz        sampled at 8 kHz
  room noise   pink noise 20 dB under the speech

and two that tools/choose_renderings.py never sees, held out to show how far the choice
carries to a setup it was not made for:

  speaker in a room   band-limited and with the room noise
  continuous 8 kHz    continuous mode on the 8 kHz sound

It prints, per voice and for the letters, the share recognised under each condition, the
mean of the conditions the choice uses and that of the held-out ones, and the words missed
under most conditions.

  tools/intelligibility.py --assets build/assets
      scores the game's recordings: "aa01_<word>.mp3", "aa02_<word>.mp3" and the letters
      "aa02_0101.mp3" to "aa02_0126.mp3"
"""
import argparse
import array
import concurrent.futures
import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile

MODEL = pathlib.Path("/usr/share/pocketsphinx/model/en-us")
HMM = MODEL / "en-us"
DICT = MODEL / "cmudict-en-us.dict"
ROOT = pathlib.Path(__file__).resolve().parent.parent
RATE = 16000
LETTERS = [chr(ord("a") + i) for i in range(26)]
NOISE_SNR_DB = 20.0

# name: (silence added at each end in seconds, sox effects or None, noise, decoder)
CONDITIONS = {
    "clean": (0.3, None, False, "batch"),
    "as played": (0.0, None, False, "batch"),
    "long pause": (1.0, None, False, "batch"),
    "continuous": (0.5, None, False, "continuous"),
    "speaker": (0.3, ["sinc", "300-3400"], False, "batch"),
    "8 kHz": (0.3, ["rate", "8000", "rate", "16000"], False, "batch"),
    "room noise": (0.3, None, True, "batch"),
}
HELD_OUT = {
    "speaker in a room": (0.3, ["sinc", "300-3400"], True, "batch"),
    "continuous 8 kHz": (0.5, ["rate", "8000", "rate", "16000"], False, "continuous"),
}
ALL_CONDITIONS = {**CONDITIONS, **HELD_OUT}


def read_words(path):
    words, seen = [], set()
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines()):
        cols = line.split("\t")
        if n == 0 or len(cols) < 2 or not cols[1]:
            continue
        w = cols[1].lower()
        if w not in seen:
            seen.add(w)
            words.append(w)
    return words


def letter_file(letter):
    return "aa02_01%02d.mp3" % (ord(letter) - ord("a") + 1)


def pronunciations():
    """word -> set of its pronunciations in the recogniser's dictionary."""
    sounds = {}
    for line in DICT.read_text(encoding="utf-8", errors="replace").splitlines():
        head, _, phones = line.partition(" ")
        sounds.setdefault(head.split("(", 1)[0], set()).add(phones.strip())
    return sounds


def sounds_alike(a, b, sounds):
    """True when two words (or word pairs) can be pronounced the same, like "two" and "too"."""
    ta, tb = a.split(), b.split()
    return len(ta) == len(tb) and all(sounds.get(x, set()) & sounds.get(y, set()) for x, y in zip(ta, tb))


def right(word, heard, sounds):
    return heard == word or bool(heard and sounds_alike(word, heard, sounds))


def write_grammar(words, path):
    alternatives = " | ".join(words)
    path.write_text("#JSGF V1.0;\ngrammar words;\npublic <word> = ( %s );\n" % alternatives,
                    encoding="utf-8")


def sox_raw(source, effects=(), raw_in=False):
    """16 kHz mono 16-bit samples of a file (or of raw 16 kHz samples) through sox effects."""
    src = ["-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer"] if raw_in else []
    out = subprocess.run(["sox", "-D", "-R"] + src + [str(source), "-t", "raw", "-r", str(RATE), "-c", "1",
                          "-b", "16", "-e", "signed-integer", "-"] + list(effects),
                         capture_output=True, check=True).stdout
    return array.array("h", out[: len(out) // 2 * 2])


def active_power(samples):
    """Mean power of the 20 ms frames within 25 dB of the loudest: the speech, not its silence."""
    frame = RATE // 50
    powers = []
    for i in range(0, len(samples), frame):
        part = samples[i:i + frame]
        powers.append(sum(v * v for v in part) / max(1, len(part)))
    if not powers or max(powers) <= 0:
        return 0.0
    gate = max(powers) / 10 ** 2.5
    heard = [p for p in powers if p >= gate]
    return sum(heard) / len(heard)


class Listener:
    """Turns recordings into what the recogniser hears under each condition."""

    def __init__(self, work):
        self.work = work
        noise_file = work / "noise.raw"
        subprocess.run(["sox", "-R", "-n", "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16",
                        "-e", "signed-integer", str(noise_file), "synth", "20", "pinknoise", "vol", "0.3"],
                       check=True)
        self.noise = array.array("h", noise_file.read_bytes())
        self.noise_power = sum(v * v for v in self.noise) / len(self.noise)

    def prepare(self, uid, mp3, conditions):
        """Writes work/<condition>/<uid>.raw for each condition."""
        base = sox_raw(mp3)
        base_file = self.work / ("base-%s.raw" % uid)
        base_file.write_bytes(base.tobytes())
        for name in conditions:
            pad, effects, noise, _ = ALL_CONDITIONS[name]
            samples = sox_raw(base_file, effects, raw_in=True) if effects else array.array("h", base)
            silence = array.array("h", bytes(2 * int(pad * RATE)))
            samples = silence + samples + silence
            if noise:
                speech = active_power(base)
                gain = math.sqrt(speech / self.noise_power / 10 ** (NOISE_SNR_DB / 10)) if speech else 0.0
                offset = (int(uid[1:]) % 10) * RATE
                n = self.noise
                samples = array.array("h", (max(-32768, min(32767, int(v + gain * n[(offset + i) % len(n)])))
                                            for i, v in enumerate(samples)))
            (self.work / name).mkdir(exist_ok=True)
            (self.work / name / (uid + ".raw")).write_bytes(samples.tobytes())
        base_file.unlink()


def decode_batch(folder, uids, grammar, jobs):
    chunks = [uids[i::jobs] for i in range(jobs) if uids[i::jobs]]

    def batch(index, chunk):
        ctl = folder / ("part%d.ctl" % index)
        hyp = folder / ("part%d.hyp" % index)
        ctl.write_text("\n".join(chunk) + "\n")
        subprocess.run(["pocketsphinx_batch", "-hmm", str(HMM), "-dict", str(DICT),
                        "-jsgf", str(grammar), "-ctl", str(ctl), "-cepdir", str(folder),
                        "-cepext", ".raw", "-adcin", "yes", "-adchdr", "0",
                        "-seed", "1", "-hyp", str(hyp), "-logfn", str(folder / ("part%d.log" % index))],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        heard = {}
        for line in hyp.read_text().splitlines():
            # "<words> (<utterance id> <score>)", the words empty when nothing was heard
            found = re.match(r"^(.*?)\s*\((\S+)(?:\s[^)]*)?\)\s*$", line)
            if found:
                heard[found.group(2)] = found.group(1).strip()
        return heard

    result = {}
    with concurrent.futures.ThreadPoolExecutor(len(chunks) or 1) as pool:
        for heard in pool.map(lambda a: batch(*a), enumerate(chunks)):
            result.update(heard)
    return result


def decode_continuous(folder, uids, grammar, jobs):
    def one(uid):
        wav = folder / (uid + ".wav")
        subprocess.run(["sox", "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer",
                        str(folder / (uid + ".raw")), str(wav)], check=True)
        run = subprocess.run(["pocketsphinx_continuous", "-infile", str(wav), "-hmm", str(HMM),
                              "-dict", str(DICT), "-jsgf", str(grammar), "-logfn", os.devnull],
                             capture_output=True, text=True)
        wav.unlink()
        # One line per stretch of voice it found; all of them together are what it heard.
        return uid, " ".join(line.strip() for line in run.stdout.splitlines() if line.strip())

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return dict(pool.map(one, uids))


def recognise(files, grammar, work, jobs, conditions=None):
    """files: list of (key, mp3 path). Returns {condition: {key: recognised text}}."""
    conditions = list(conditions or CONDITIONS)
    listener = Listener(work)
    keys = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = []
        for i, (key, mp3) in enumerate(files):
            uid = "u%05d" % i
            keys[uid] = key
            futures.append(pool.submit(listener.prepare, uid, mp3, conditions))
        for f in futures:
            f.result()
    uids = sorted(keys)
    result = {}
    for name in conditions:
        decoder = decode_continuous if ALL_CONDITIONS[name][3] == "continuous" else decode_batch
        heard = decoder(work / name, uids, grammar, jobs)
        result[name] = {keys[u]: heard.get(u, "") for u in uids}
    return result


def report(label, recordings, words, grammar, work, jobs, sounds):
    """recordings: word -> mp3 path; prints per-condition shares and their mean."""
    present = [(w, recordings[w]) for w in words if recordings[w].exists()]
    missing = [w for w in words if not recordings[w].exists()]
    heard = recognise(present, grammar, work, jobs, ALL_CONDITIONS)
    shares = {}
    for name, by_word in heard.items():
        got = sum(right(w, by_word.get(w, ""), sounds) for w in words if w in by_word)
        shares[name] = 100.0 * got / len(words)
    mean = sum(shares[c] for c in CONDITIONS) / len(CONDITIONS)
    held = sum(shares[c] for c in HELD_OUT) / len(HELD_OUT)
    print("%s, %d: %s; mean %.1f%%, held out mean %.1f%%" % (
        label, len(words), ", ".join("%s %.1f%%" % kv for kv in shares.items()), mean, held))
    weak = []
    for w, _ in present:
        got = sum(right(w, heard[c].get(w, ""), sounds) for c in heard)
        if got * 2 < len(heard):
            weak.append("%s (%d of %d)" % (w, got, len(heard)))
    if weak:
        print("  missed under most conditions: " + ", ".join(weak))
    if missing:
        print("  no recording: " + ", ".join(missing))
    return shares, mean, held


def known_words(words, sounds):
    unknown = [w for w in words if any(t not in sounds for t in w.split())]
    if unknown:
        print("not in the recogniser's dictionary, left out: " + ", ".join(unknown))
    return [w for w in words if w not in unknown]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--words", type=pathlib.Path, default=ROOT / "shell/data/words.tsv")
    ap.add_argument("--assets", type=pathlib.Path, required=True, help="folder holding the recordings")
    ap.add_argument("--jobs", type=int, default=min(5, os.cpu_count() or 4))
    args = ap.parse_args()
    for need in (HMM, DICT):
        if not need.exists():
            sys.exit("intelligibility: %s missing (install pocketsphinx-en-us)" % need)

    sounds = pronunciations()
    words = known_words(read_words(args.words), sounds)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        grammar, letters = tmp / "words.gram", tmp / "letters.gram"
        write_grammar(words, grammar)
        write_grammar(LETTERS, letters)
        for version in (1, 2):
            work = tmp / ("voice%d" % version)
            work.mkdir()
            recs = {w: args.assets / ("aa0%d_%s.mp3" % (version, w)) for w in words}
            report("voice %d (aa0%d_)" % (version, version), recs, words, grammar, work, args.jobs, sounds)
        work = tmp / "letters"
        work.mkdir()
        recs = {c: args.assets / letter_file(c) for c in LETTERS}
        report("letters (aa02_01nn)", recs, LETTERS, letters, work, args.jobs, sounds)


if __name__ == "__main__":
    main()
