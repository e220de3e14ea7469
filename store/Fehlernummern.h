#pragma once

// The error numbers that the store throws as plain ints and that the window
// turns into messages. Kept free of Qt so that both sides include it.
namespace Fehler {
constexpr int kDateiSpeichern = 110; // data file cannot be saved
constexpr int kDateiAnlegen = 111;   // data file cannot be created
constexpr int kDateiLesen = 120;     // data or export file cannot be read or opened
constexpr int kDateiInhalt = 121;    // data file holds bad data
constexpr int kExport = kDateiLesen; // an export file cannot be written
constexpr int kDateiname = 130;      // file name missing
constexpr int kSpeicher = 201;       // out of memory
constexpr int kKategorie = 301;
constexpr int kFilter = 302;
constexpr int kSuchtext = 303;
constexpr int kId = 304;
constexpr int kTyp = 305;
constexpr int kZeitpunkt = 306; // known to the window's messages only
constexpr int kIntern = 310;
constexpr int kNotizTitel = 331;
constexpr int kNotizText = 332;
constexpr int kAdresseName = 341;
constexpr int kAdresseStrasse = 342;
constexpr int kAdressePlz = 343;
constexpr int kAdresseOrt = 344;
constexpr int kResultatFirst = 351;
constexpr int kResultatSecond = 352;
constexpr int kResultatThird = 353;
constexpr int kResultatFourth = 354;
} // namespace Fehler

// The type numbers of an entry, in records, filters, the data file and the
// exports. 0 in a filter means every type.
namespace Typ {
constexpr int kNotiz = 1;
constexpr int kAdresse = 2;
} // namespace Typ
