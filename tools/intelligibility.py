#!/usr/bin/env python3
"""Measures how well the spoken words can be understood.

An offline recogniser (pocketsphinx with the US English model), limited to a grammar of the
word list, listens to every recording of every word; the share it gets right is printed per
voice with the words it missed.

  tools/intelligibility.py --assets build/assets
      scores the two recordings of the game, "aa01_<word>.mp3" and "aa02_<word>.mp3"
  tools/intelligibility.py --trial festival-slt,flite-rms --generator build/tools/assetgen/sound/assetgen_sound
      speaks the whole list with each candidate voice first, then scores them (to choose voices)
"""
import argparse
import concurrent.futures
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


def write_grammar(words, path):
    alternatives = " | ".join(words)
    path.write_text("#JSGF V1.0;\ngrammar words;\npublic <word> = ( %s );\n" % alternatives,
                    encoding="utf-8")


def to_raw(mp3, raw):
    subprocess.run(["sox", "-D", str(mp3), "-t", "raw", "-r", "16000", "-c", "1", "-b", "16",
                    "-e", "signed-integer", str(raw)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def recognise(files, grammar, work, jobs):
    """files: list of (key, mp3 path). Returns key -> recognised text ('' when nothing)."""
    raws = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = []
        for i, (key, mp3) in enumerate(files):
            uid = "u%04d" % i
            raws[uid] = key
            futures.append(pool.submit(to_raw, mp3, work / (uid + ".raw")))
        for f in futures:
            f.result()
    uids = sorted(raws)
    chunks = [uids[i::jobs] for i in range(jobs) if uids[i::jobs]]

    def batch(index, chunk):
        ctl = work / ("part%d.ctl" % index)
        hyp = work / ("part%d.hyp" % index)
        ctl.write_text("\n".join(chunk) + "\n")
        subprocess.run(["pocketsphinx_batch", "-hmm", str(HMM), "-dict", str(DICT),
                        "-jsgf", str(grammar), "-ctl", str(ctl), "-cepdir", str(work),
                        "-cepext", ".raw", "-adcin", "yes", "-adchdr", "0",
                        "-seed", "1", "-hyp", str(hyp), "-logfn", str(work / ("part%d.log" % index))],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        heard = {}
        for line in hyp.read_text().splitlines():
            # "<words> (<utterance id> <score>)", the words empty when nothing was heard
            found = re.match(r"^(.*?)\s*\((\S+)(?:\s[^)]*)?\)\s*$", line)
            if found and found.group(2) in raws:
                heard[raws[found.group(2)]] = found.group(1).strip()
        return heard

    result = {}
    with concurrent.futures.ThreadPoolExecutor(len(chunks)) as pool:
        for heard in pool.map(lambda a: batch(*a), enumerate(chunks)):
            result.update(heard)
    return result


def score(label, recordings, words, grammar, jobs, sounds):
    """recordings: word -> mp3 path; prints and returns the share recognised."""
    present = [(w, recordings[w]) for w in words if recordings.get(w) and recordings[w].exists()]
    missing_files = [w for w in words if not (recordings.get(w) and recordings[w].exists())]
    with tempfile.TemporaryDirectory() as tmp:
        heard = recognise(present, grammar, pathlib.Path(tmp), jobs)
    missed = [(w, heard.get(w, "")) for w, _ in present if heard.get(w, "") != w]
    alike = [(w, h) for w, h in missed if h and sounds_alike(w, h, sounds)]
    missed = [m for m in missed if m not in alike]
    right = len(present) - len(missed) - len(alike)
    share = 100.0 * right / len(words) if words else 0.0
    with_alike = 100.0 * (right + len(alike)) / len(words) if words else 0.0
    print("%s: %d of %d recognised (%.1f%%); %.1f%% counting %d heard as a word that sounds the same"
          % (label, right, len(words), share, with_alike, len(alike)))
    if alike:
        print("  sound the same: " + ", ".join("%s (heard %s)" % m for m in alike))
    if missed:
        print("  missed: " + ", ".join("%s (heard %s)" % (w, repr(h) if h else "nothing")
                                       for w, h in missed))
    if missing_files:
        print("  no recording: " + ", ".join(missing_files))
    return share


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--words", type=pathlib.Path, default=ROOT / "shell/data/words.tsv")
    ap.add_argument("--assets", type=pathlib.Path, help="folder holding aa01_/aa02_ recordings")
    ap.add_argument("--trial", help="comma-separated voices to speak the list with first")
    ap.add_argument("--generator", type=pathlib.Path, help="assetgen_sound, for --trial")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()
    if not args.assets and not args.trial:
        ap.error("give --assets or --trial")
    if args.trial and not args.generator:
        ap.error("--trial needs --generator")
    for need in (HMM, DICT):
        if not need.exists():
            sys.exit("intelligibility: %s missing (install pocketsphinx-en-us)" % need)

    words = read_words(args.words)
    sounds = pronunciations()
    unknown = [w for w in words if any(t not in sounds for t in w.split())]
    if unknown:
        print("not in the recogniser's dictionary, left out: " + ", ".join(unknown))
    words = [w for w in words if w not in unknown]

    with tempfile.TemporaryDirectory() as tmp:
        grammar = pathlib.Path(tmp) / "words.gram"
        write_grammar(words, grammar)
        if args.assets:
            for version in (1, 2):
                recs = {w: args.assets / ("aa0%d_%s.mp3" % (version, w)) for w in words}
                score("voice %d (aa0%d_)" % (version, version), recs, words, grammar, args.jobs, sounds)
        if args.trial:
            for voice in args.trial.split(","):
                out = pathlib.Path(tmp) / voice
                run = subprocess.run([str(args.generator), "--trial", voice, "--words",
                                      str(args.words), "--out", str(out), "--jobs", str(args.jobs)],
                                     stdout=subprocess.DEVNULL)
                if run.returncode != 0:
                    print("%s: the generator failed" % voice)
                    continue
                score(voice, {w: out / (w + ".mp3") for w in words}, words, grammar, args.jobs, sounds)


if __name__ == "__main__":
    main()
