#!/usr/bin/python3
"""Expected Hangul compositions from Python's unicodedata.

Prints "typed<TAB>expected" lines: first every syllable U+AC00..U+D7A3 as its
jamo are typed on the two-set keyboard, then a sweep of other key sequences,
each composed by mapping the typed compatibility jamo to conjoining jamo by
their Unicode names and applying NFC.
"""
import itertools
import unicodedata as ud

# Compound vowels are typed as two vowels on the two-set keyboard.
VOWEL_PAIRS = {"WA": ("O", "A"), "WAE": ("O", "AE"), "OE": ("O", "I"), "WEO": ("U", "EO"),
               "WE": ("U", "E"), "WI": ("U", "I"), "YI": ("EU", "I")}
PAIR_NAME = {v: k for k, v in VOWEL_PAIRS.items()}


def letter(short):
    return ud.lookup("HANGUL LETTER " + short)


def short(ch):
    name = ud.name(ch, "")
    return name[len("HANGUL LETTER "):] if name.startswith("HANGUL LETTER ") else None


def conjoining(kind, shorts):
    try:
        return ud.lookup("HANGUL %s %s" % (kind, shorts))
    except KeyError:
        return None


def compose(s):
    if not s:
        return ""
    names = [short(c) for c in s]
    for vlen in (2, 1):
        if len(s) < 1 + vlen or None in names[:1 + vlen]:
            continue
        lead = conjoining("CHOSEONG", names[0])
        vname = names[1] if vlen == 1 else PAIR_NAME.get(tuple(names[1:3]))
        vowel = conjoining("JUNGSEONG", vname) if vname else None
        rest = names[1 + vlen:]
        tail = ""
        if rest:
            tail = conjoining("JONGSEONG", "-".join(rest)) if None not in rest and len(rest) <= 2 else None
        if lead and vowel and tail is not None:
            out = ud.normalize("NFC", lead + vowel + tail)
            if len(out) == 1 and 0xAC00 <= ord(out) <= 0xD7A3:
                return out
    return s[-1]


def typed(syllable):
    out = ""
    for j in ud.normalize("NFD", syllable):
        kind, _, rest = ud.name(j)[len("HANGUL "):].partition(" ")
        if kind == "JUNGSEONG" and rest in VOWEL_PAIRS:
            out += "".join(letter(p) for p in VOWEL_PAIRS[rest])
        elif kind == "JONGSEONG" and "-" in rest:
            out += "".join(letter(p) for p in rest.split("-"))
        else:
            out += letter(rest)
    return out


def main():
    lines = []
    keys = set()
    for code in range(0xAC00, 0xD7A4):
        t = typed(chr(code))
        keys.update(t)
        lines.append((t, chr(code)))
    alphabet = sorted(keys) + ["a", ".", ","]
    vowels = [k for k in sorted(keys) if conjoining("JUNGSEONG", short(k))]
    seqs = [""]
    for n in (1, 2, 3):
        seqs += ["".join(p) for p in itertools.product(alphabet, repeat=n)]
    for lead in ("ㄱ", "ㅎ", "ㅃ"):
        for v in vowels:
            seqs += [lead + v + "".join(p) for p in itertools.product(alphabet, repeat=2)]
    seqs += ["ㄱㅏㄹㄱㅅ", "ㄱㅗㅏㄹㄱㅅ", "ㅎㅏㅂㅅㅅ"]
    for s in seqs:
        lines.append((s, compose(s)))
    for s, e in lines:
        print("%s\t%s" % (s, e))


if __name__ == "__main__":
    main()
