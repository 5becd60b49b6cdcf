#!/usr/bin/env python3
"""Chooses, per word and voice, a rendering that the recogniser understands.

Every word of the list is spoken in each candidate rendering of the voice's one speaker
(duration stretch), in the spoken form below where the voice
misreads the spelling. The recogniser of tools/intelligibility.py listens to all of them; the
rendering understood best over the whole list becomes the voice's "{word}" row of
assets/manifest/sounds.tsv, and each word that it misses but another rendering gets gets a
row of its own there. The build then reads the choice and never needs the recogniser.

  tools/choose_renderings.py --generator build/tools/assetgen/sound/assetgen_sound
      [--manifest assets/manifest/sounds.tsv] [--work DIR] [--jobs 6] [--dry-run]
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

import intelligibility as check

# The voice's files and its renderings, most preferred first where they tie.
STRETCHES = ("1.2", "1.0", "1.4", "1.1", "1.3")
VOICES = {
    "aa01_": ["flite-rms stretch=%s" % s for s in STRETCHES],
    "aa02_": ["%s stretch=%s" % (v, s) for v in ("flite-slt", "festival-slt") for s in STRETCHES],
}

# Words a voice says wrongly from the spelling, written so that it says them right; the
# word shown stays as written. Alone, "to" comes out as its weak form "tuh"; the festival
# voice reads "does" as the plural of "doe"; "read" is taught in the present tense, which
# every voice reads as the past, "red".
MISREAD = {
    "flite-rms": {"to": "too", "read": "reed"},
    "flite-slt": {"to": "too", "read": "reed"},
    "festival-slt": {"to": "too", "does": "duz", "read": "reed"},
}


def spoken(recipe, word):
    return MISREAD.get(recipe.split()[0], {}).get(word, word)


BEGIN = "# Words with a rendering of their own, chosen by tools/choose_renderings.py; do not edit by hand."
END = "# End of the chosen renderings."


def right(word, heard, sounds):
    return heard == word or bool(heard and check.sounds_alike(word, heard, sounds))


def render_all(generator, plan, words_file, work, jobs):
    """plan: list of (key, recipe, text); speaks each into work/out/<key>.mp3."""
    manifest = work / "trial.tsv"
    lines = ["%s.mp3\tspeech\t%s\t%s" % (key, recipe, text) for key, recipe, text in plan]
    manifest.write_text("\n".join(lines) + "\n", encoding="utf-8")
    run = subprocess.run([str(generator), "--manifest", str(manifest), "--words", str(words_file),
                          "--out", str(work / "out"), "--stamps", str(work / "stamps"),
                          "--jobs", str(jobs)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True)
    if run.returncode != 0:
        sys.exit("choose_renderings: the generator failed:\n" + run.stdout[-2000:])
    return {key: work / "out" / (key + ".mp3") for key, _, _ in plan}


def key_of(prefix, index, word):
    return "%sr%d_%s" % (prefix, index, re.sub(r"[^a-z0-9]", "-", word))


def choose(prefix, recipes, words, heard, sounds):
    """Returns (default recipe, {word: (recipe, what it says)}, [missed words])."""
    scores = [sum(right(w, heard.get(key_of(prefix, i, w), ""), sounds) for w in words)
              for i in range(len(recipes))]
    order = sorted(range(len(recipes)), key=lambda i: (-scores[i], i))
    for i in order:
        print("  %-42s %d of %d" % (recipes[i], scores[i], len(words)))
    default = order[0]
    own, missed = {}, []
    for w in words:
        pick = next((i for i in order if right(w, heard.get(key_of(prefix, i, w), ""), sounds)), None)
        if pick is None:
            missed.append(w)
            pick = default
        form = spoken(recipes[pick], w)
        if pick != default or form != w:
            own[w] = (recipes[pick], form)
    return recipes[default], own, missed


def rewrite_manifest(path, defaults, own):
    kept, inside = [], False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line == BEGIN:
            inside = True
        if not inside:
            cols = line.split("\t")
            if len(cols) == 4 and cols[1] == "word":
                for prefix, recipe in defaults.items():
                    if cols[0] == prefix + "{word}.mp3":
                        cols[2] = recipe
                line = "\t".join(cols)
            kept.append(line)
        if line == END:
            inside = False
    while kept and not kept[-1]:
        kept.pop()
    block = [BEGIN]
    for prefix in sorted(own):
        for word, (recipe, text) in sorted(own[prefix].items()):
            block.append("%s%s.mp3\tword\t%s\t%s" % (prefix, word, recipe, text))
    block.append(END)
    path.write_text("\n".join(kept + block) + "\n", encoding="utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--generator", type=pathlib.Path, required=True)
    ap.add_argument("--manifest", type=pathlib.Path, default=check.ROOT / "assets/manifest/sounds.tsv")
    ap.add_argument("--words", type=pathlib.Path, default=check.ROOT / "shell/data/words.tsv")
    ap.add_argument("--work", type=pathlib.Path, help="keeps the renderings between runs")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--dry-run", action="store_true", help="print the choice, leave the manifest")
    args = ap.parse_args()

    words = check.read_words(args.words)
    sounds = check.pronunciations()
    words = [w for w in words if all(t in sounds for t in w.split())]
    work_dir = tempfile.TemporaryDirectory() if not args.work else None
    work = pathlib.Path(work_dir.name) if work_dir else args.work
    work.mkdir(parents=True, exist_ok=True)

    plan = []
    for prefix, recipes in VOICES.items():
        for i, recipe in enumerate(recipes):
            for w in words:
                plan.append((key_of(prefix, i, w), recipe, spoken(recipe, w)))
    files = render_all(args.generator, plan, args.words, work, args.jobs)

    grammar = work / "words.gram"
    check.write_grammar(words, grammar)
    with tempfile.TemporaryDirectory() as tmp:
        heard = check.recognise(sorted(files.items()), grammar, pathlib.Path(tmp), args.jobs)

    defaults, own = {}, {}
    for prefix, recipes in VOICES.items():
        print("%s renderings, words understood:" % prefix)
        defaults[prefix], own[prefix], missed = choose(prefix, recipes, words, heard, sounds)
        got = len(words) - len(missed)
        print("%s: %s for most words, %d words with their own; %d of %d understood (%.1f%%)"
              % (prefix, defaults[prefix], len(own[prefix]), got, len(words), 100.0 * got / len(words)))
        if missed:
            print("  no rendering understood: " + ", ".join(missed))
    if not args.dry_run:
        rewrite_manifest(args.manifest, defaults, own)
        print("wrote %s" % args.manifest)


if __name__ == "__main__":
    main()
