#!/usr/bin/env python3
"""Chooses, per word and voice and per letter, a rendering that is understood however it is heard.

Every word of the list is spoken in each candidate rendering of the voice's one speaker
(duration stretch), in the spoken form below where the voice misreads the spelling; every
letter name of the word-pipes game in each voice, stretch and written form. The recogniser
of tools/intelligibility.py listens to all of them under each of its listening conditions,
and a rendering's score is the number of conditions under which it is understood. The
rendering with the best score over the whole list becomes the voice's "{word}" row of
assets/manifest/sounds.tsv, and each word that another rendering serves better gets a row of
its own there; each letter row gets its best rendering. The build then reads the choice and
never needs the recogniser.

  tools/choose_renderings.py --generator build/tools/assetgen/sound/assetgen_sound
      [--manifest assets/manifest/sounds.tsv] [--work DIR] [--jobs 5] [--dry-run]
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

import intelligibility as check

# The voices' renderings, most preferred first where they tie.
STRETCHES = ("1.2", "1.0", "1.4")
VOICES = {
    "aa01_": ["flite-rms stretch=%s" % s for s in STRETCHES],
    "aa02_": ["%s stretch=%s" % (v, s) for v in ("flite-slt", "festival-slt") for s in STRETCHES],
}
# The letters may take any voice; written as the capital letter or as its name.
LETTER_VOICES = ("flite-slt", "festival-slt", "flite-rms")
LETTER_NAMES = dict(zip(check.LETTERS, (
    "ay bee see dee ee eff gee aitch eye jay kay el em en oh pee queue ar ess tee you vee "
    "double-you ex why zee").split()))
LETTER_FORMS = {"capital": str.upper, "name": lambda c: LETTER_NAMES[c].replace("-", " ")}
LETTER_RECIPES = [("%s stretch=%s" % (v, s), form) for v in LETTER_VOICES for s in STRETCHES
                  for form in LETTER_FORMS]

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


def scores_of(prefix, count, words, heard, sounds):
    """[candidate][word] -> the conditions under which it was understood."""
    return [{w: [c for c in heard if check.right(w, heard[c].get(key_of(prefix, i, w), ""), sounds)]
             for w in words} for i in range(count)]


def print_shares(label, picks, scores, words, conditions):
    shares = {c: 100.0 * sum(c in scores[picks[w]][w] for w in words) / len(words) for c in conditions}
    mean = sum(shares.values()) / len(shares)
    print("%s: %s; mean %.1f%%" % (label, ", ".join("%s %.1f%%" % kv for kv in shares.items()), mean))


def choose(prefix, recipes, words, heard, sounds):
    """Returns (default recipe, {word: (recipe, what it says)})."""
    scores = scores_of(prefix, len(recipes), words, heard, sounds)
    totals = [sum(len(s[w]) for w in words) for s in scores]
    order = sorted(range(len(recipes)), key=lambda i: (-totals[i], i))
    for i in order:
        print("  %-32s mean %.1f%%" % (recipes[i], 100.0 * totals[i] / len(words) / len(heard)))
    default = order[0]
    picks, own = {}, {}
    for w in words:
        picks[w] = max(order, key=lambda i: (len(scores[i][w]), i == default, -order.index(i)))
        form = spoken(recipes[picks[w]], w)
        if picks[w] != default or form != w:
            own[w] = (recipes[picks[w]], form)
    print_shares("%s all in %s" % (prefix, recipes[default]), {w: default for w in words}, scores, words, heard)
    print_shares("%s as chosen" % prefix, picks, scores, words, heard)
    return recipes[default], own


def choose_letters(heard, sounds):
    """{letter: (recipe, what it says)}."""
    scores = scores_of("letter", len(LETTER_RECIPES), check.LETTERS, heard, sounds)
    picks = {c: max(range(len(LETTER_RECIPES)), key=lambda i: (len(scores[i][c]), -i)) for c in check.LETTERS}
    print_shares("letters as before (flite-slt, capitals)", {c: 0 for c in check.LETTERS}, scores,
                 check.LETTERS, heard)
    print_shares("letters as chosen", picks, scores, check.LETTERS, heard)
    for c in check.LETTERS:
        recipe, form = LETTER_RECIPES[picks[c]]
        print("  %s: %s, %s, %d of %d conditions" % (c, recipe, form, len(scores[picks[c]][c]), len(heard)))
    return {c: (LETTER_RECIPES[picks[c]][0], LETTER_FORMS[LETTER_RECIPES[picks[c]][1]](c))
            for c in check.LETTERS}


def rewrite_manifest(path, defaults, own, letters):
    letter_rows = {check.letter_file(c): v for c, v in letters.items()}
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
            if len(cols) == 4 and cols[1] == "speech" and cols[0] in letter_rows:
                cols[2], cols[3] = letter_rows[cols[0]]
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
    ap.add_argument("--jobs", type=int, default=5)
    ap.add_argument("--dry-run", action="store_true", help="print the choice, leave the manifest")
    args = ap.parse_args()

    sounds = check.pronunciations()
    words = check.known_words(check.read_words(args.words), sounds)
    work_dir = tempfile.TemporaryDirectory() if not args.work else None
    work = pathlib.Path(work_dir.name) if work_dir else args.work
    work.mkdir(parents=True, exist_ok=True)

    plan = []
    for prefix, recipes in VOICES.items():
        for i, recipe in enumerate(recipes):
            for w in words:
                plan.append((key_of(prefix, i, w), recipe, spoken(recipe, w)))
    for i, (recipe, form) in enumerate(LETTER_RECIPES):
        for c in check.LETTERS:
            plan.append((key_of("letter", i, c), recipe, LETTER_FORMS[form](c)))
    files = render_all(args.generator, plan, args.words, work, args.jobs)

    grammar, letter_grammar = work / "words.gram", work / "letters.gram"
    check.write_grammar(words, grammar)
    check.write_grammar(check.LETTERS, letter_grammar)
    word_files = sorted((k, f) for k, f in files.items() if not k.startswith("letter"))
    letter_files = sorted((k, f) for k, f in files.items() if k.startswith("letter"))
    with tempfile.TemporaryDirectory() as tmp:
        (pathlib.Path(tmp) / "words").mkdir()
        (pathlib.Path(tmp) / "letters").mkdir()
        heard = check.recognise(word_files, grammar, pathlib.Path(tmp) / "words", args.jobs)
        heard_letters = check.recognise(letter_files, letter_grammar, pathlib.Path(tmp) / "letters", args.jobs)

    defaults, own = {}, {}
    for prefix, recipes in VOICES.items():
        print("%s renderings, mean over the listening conditions:" % prefix)
        defaults[prefix], own[prefix] = choose(prefix, recipes, words, heard, sounds)
        print("%s: %s for most words, %d words with their own" % (prefix, defaults[prefix], len(own[prefix])))
    letters = choose_letters(heard_letters, sounds)
    if not args.dry_run:
        rewrite_manifest(args.manifest, defaults, own, letters)
        print("wrote %s" % args.manifest)


if __name__ == "__main__":
    main()
