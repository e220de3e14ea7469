#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_dateiEinlesen: a few small, valid data files
and one large one.

The files are built field by field here, independently of the store, so that
the fuzzer starts from well-formed category blocks and entry records.
Run from anywhere: python3 tests/fuzz/seeds_erzeugen.py
"""
import os
import struct

HIER = os.path.dirname(os.path.abspath(__file__))
ZIEL = os.path.join(HIER, "seeds")


def feld(text, groesse):
    daten = text.encode("latin-1")
    assert len(daten) <= groesse
    return daten + b"\0" * (groesse - len(daten))


def kategorien(namen):
    # A name given as bytes is taken as the raw 30-byte slot.
    block = b"".join(n if isinstance(n, bytes) else feld(n, 30) for n in namen)
    return block + b"\0" * (600 - len(block))


def satz(nr, typ, first, second="", third="", fourth="", zeit=(9, 5, 3, 3, 2004), kategorie=1):
    # 912 bytes: id, typ, first[185], 3 padding, five time ints, kategorie,
    # second[500], third[6], fourth[185], 1 padding; integers big-endian.
    daten = struct.pack(">ii", nr, typ) + feld(first, 185) + b"\0" * 3
    daten += struct.pack(">5i", *zeit) + struct.pack(">i", kategorie)
    daten += feld(second, 500) + feld(third, 6) + feld(fourth, 185) + b"\0"
    assert len(daten) == 912
    return daten


def notiz(nr, titel, text, **art):
    return satz(nr, 1, titel, text, **art)


def adresse(nr, name, strasse, plz, ort, **art):
    return satz(nr, 2, name, strasse, plz, ort, **art)


def viele(anzahl):
    # anzahl notes and addresses in turn over every category, and after every
    # fiftieth one a record the reader passes over (a repeated number or
    # type 3), so that a mutation anywhere in the file meets both kinds.
    saetze = []
    for nr in range(1, anzahl + 1):
        zeit = (nr % 24, nr % 60, nr % 28 + 1, nr % 12 + 1, 1990 + nr % 40)
        art = {"kategorie": nr % 20, "zeit": zeit}
        if nr % 2:
            saetze.append(notiz(nr, "Notiz %d" % nr, "Zeile\n" * (nr % 70), **art))
        else:
            saetze.append(adresse(nr, "Name %d" % nr, "Weg %d" % nr, "%05d" % nr, "Ort", **art))
        if nr % 100 == 50:
            saetze.append(notiz(nr, "doppelt", "gleiche Nummer"))
        elif nr % 100 == 0:
            saetze.append(satz(0, 3, "Typ 3"))
    return b"".join(saetze)


def main():
    os.makedirs(ZIEL, exist_ok=True)
    standard = kategorien(["privat", "geschäftlich"])
    dateien = {
        "kategorien_600.kbx": standard,
        "eine_notiz.kbx": standard + notiz(1, "Einkauf", "Brot, Käse & <Milch>"),
        "notiz_adresse.kbx": standard
        + notiz(1, "Termin", "Zahnarzt am Dienstag\num 10 Uhr", kategorie=2)
        + adresse(2, "Erika Müller", "Lindenstraße 12", "50667", "Köln"),
        "rest_teilsatz.kbx": standard
        + notiz(1, "Idee", "Garten umgraben")
        + adresse(2, "Hans Schäfer", "Am Bach 3", "01067", "Dresden", kategorie=0)
        + b"\0\0\0\x03\0\0\0\x01" + b"Rest" * 70,
        # Gaps and repeats in the numbers, types the reader skips, a slot
        # without NUL, empty category 0 and fields filled to their limits.
        "luecken_typen.kbx": kategorien(["privat", b"y" * 30, "Verein", "", "Reisen"])
        + notiz(0, "übersprungen", "Nummer 0 am Anfang")
        + notiz(7, "t" * 59, "u" * 499, kategorie=19)
        + notiz(7, "doppelt", "gleiche Nummer")
        + satz(8, 0, "Typ 0")
        + satz(9, 3, "Typ 3")
        + adresse(12, "n" * 184, "s" * 184, "12345", "o" * 184, kategorie=0)
        + adresse(13, "", "", "", ""),
        # More records than one read buffer holds (256) and than one entry
        # block of a large read holds (3,449): the reader takes the blocks
        # only for a file of at least 3,448 records, and a second block is
        # needed after 3,449 entries. test.sh passes a -max_len above this.
        "viele_eintraege.kbx": standard + viele(3460),
    }
    for name, daten in dateien.items():
        with open(os.path.join(ZIEL, name), "wb") as f:
            f.write(daten)


if __name__ == "__main__":
    main()
