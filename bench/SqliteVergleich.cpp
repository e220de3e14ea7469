/*
 * Loads the given records into an SQLite database in memory within one transaction, then prepares
 * three statements that are reused for every call. Each query steps its statement, copies each row
 * into the caller's array through a row copier, resets the statement and ends the list with an
 * element whose id is 0. The destructor finalizes the statements before closing the connection.
 */
#include "SqliteVergleich.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Summary columns first, so the summary query reads the front of each row.
const char* const kSchema =
    "CREATE TABLE eintrag(id INTEGER PRIMARY KEY, typ INTEGER, kategorie INTEGER,"
    " stunde INTEGER, minute INTEGER, tag INTEGER, monat INTEGER, jahr INTEGER,"
    " first TEXT, second TEXT, third TEXT, fourth TEXT)";
// Placeholders follow the table's column order: 1 to 8 take the integers, and 9 to 12 take the
// four texts.
const char* const kEinfuegen = "INSERT INTO eintrag VALUES(?,?,?,?,?,?,?,?,?,?,?,?)";
// The one parameter ?1 is repeated, so a single bound pattern serves all four text columns.
const char* const kSuche =
    "SELECT id, typ, kategorie, stunde, minute, tag, monat, jahr, first FROM eintrag"
    " WHERE first LIKE ?1 OR second LIKE ?1 OR third LIKE ?1 OR fourth LIKE ?1 ORDER BY id";
const char* const kKurz =
    "SELECT id, typ, kategorie, stunde, minute, tag, monat, jahr, first FROM eintrag ORDER BY id";
const char* const kVoll =
    "SELECT id, typ, kategorie, stunde, minute, tag, monat, jahr, first, second, third, fourth"
    " FROM eintrag ORDER BY id";

// SQLITE_DONE and SQLITE_ROW count as success too, so step results can pass through here; any
// other code throws with the connection's message.
void pruefen(sqlite3* db, int rc, const char* was)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("SQLite, ") + was + ": " + sqlite3_errmsg(db));
}

// Copies at most groesse - 1 bytes and always terminates: a 40-byte column into a 16-byte field
// keeps 15 bytes. For an SQL NULL, sqlite3_column_text gives a null pointer and 0 bytes, and the
// if keeps memcpy off it.
void text(sqlite3_stmt* s, int spalte, char* ziel, size_t groesse)
{
    const unsigned char* t = sqlite3_column_text(s, spalte);
    const size_t n = std::min(size_t(sqlite3_column_bytes(s, spalte)), groesse - 1);
    if (n)
        std::memcpy(ziel, t, n);
    ziel[n] = '\0';
}

// The indices 0 to 8 match the leading select list that kSuche, kKurz and kVoll share.
void kurzsatz(sqlite3_stmt* s, ResultatShort& z)
{
    z.id = sqlite3_column_int(s, 0);
    z.typ = sqlite3_column_int(s, 1);
    z.kategorie = sqlite3_column_int(s, 2);
    z.zeitpunkt.stunde = sqlite3_column_int(s, 3);
    z.zeitpunkt.minute = sqlite3_column_int(s, 4);
    z.zeitpunkt.tag = sqlite3_column_int(s, 5);
    z.zeitpunkt.monat = sqlite3_column_int(s, 6);
    z.zeitpunkt.jahr = sqlite3_column_int(s, 7);
    text(s, 8, z.first, sizeof z.first);
}

// ziel must hold one element more than there are rows, for the end marker: 32000 rows need 32001
// elements.
template <typename Satz, typename Kopie>
size_t durchlaufen(sqlite3* db, sqlite3_stmt* s, Satz* ziel, Kopie kopie)
{
    size_t n = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        kopie(s, ziel[n++]);
    // Checks the code that ended the loop: SQLITE_DONE passes, and an error throws.
    pruefen(db, rc, "step");
    // The reset lets the next call start again from the first row; bound values stay in place.
    sqlite3_reset(s);
    ziel[n].id = 0;
    return n;
}

} // namespace

SqliteVergleich::SqliteVergleich(const std::vector<ResultatBig>& saetze)
{
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        throw std::runtime_error("SQLite: cannot open a database in memory");
    pruefen(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), "schema");
    // Makes LIKE case-sensitive like strstr; by default SQLite's LIKE ignores ASCII case.
    pruefen(db, sqlite3_exec(db, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr),
            "pragma");

    sqlite3_stmt* ein = nullptr;
    pruefen(db, sqlite3_prepare_v2(db, kEinfuegen, -1, &ein, nullptr), "prepare insert");
    // One transaction for all inserts; otherwise, in autocommit, each row would be committed on
    // its own.
    pruefen(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
    for (const ResultatBig& r : saetze) {
        const int zahlen[8] = {r.id,
                               r.typ,
                               r.kategorie,
                               r.zeitpunkt.stunde,
                               r.zeitpunkt.minute,
                               r.zeitpunkt.tag,
                               r.zeitpunkt.monat,
                               r.zeitpunkt.jahr};
        for (int i = 0; i < 8; ++i)
            sqlite3_bind_int(ein, i + 1, zahlen[i]);
        // SQLITE_STATIC binds without copying, which holds because the step below consumes the
        // texts while r is still alive; -1 reads up to the terminator.
        sqlite3_bind_text(ein, 9, r.first, -1, SQLITE_STATIC);
        sqlite3_bind_text(ein, 10, r.second, -1, SQLITE_STATIC);
        sqlite3_bind_text(ein, 11, r.third, -1, SQLITE_STATIC);
        sqlite3_bind_text(ein, 12, r.fourth, -1, SQLITE_STATIC);
        pruefen(db, sqlite3_step(ein), "insert");
        // Reset before the next row's values are bound.
        sqlite3_reset(ein);
    }
    sqlite3_finalize(ein);
    pruefen(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");

    pruefen(db, sqlite3_prepare_v2(db, kSuche, -1, &suche, nullptr), "prepare search");
    pruefen(db, sqlite3_prepare_v2(db, kKurz, -1, &kurz, nullptr), "prepare summaries");
    pruefen(db, sqlite3_prepare_v2(db, kVoll, -1, &voll, nullptr), "prepare rows");
}

SqliteVergleich::~SqliteVergleich()
{
    // The statements are finalized first, since sqlite3_close refuses to close a connection that
    // still has unfinalized statements.
    sqlite3_finalize(suche);
    sqlite3_finalize(kurz);
    sqlite3_finalize(voll);
    sqlite3_close(db);
}

size_t SqliteVergleich::suchen(const char* wort, ResultatShort* ziel)
{
    const std::string muster = std::string("%") + wort + "%";
    // SQLITE_TRANSIENT makes SQLite copy the pattern, because muster dies when this method
    // returns; for example, "Birne" becomes "%Birne%".
    sqlite3_bind_text(suche, 1, muster.c_str(), -1, SQLITE_TRANSIENT);
    return durchlaufen(db, suche, ziel, kurzsatz);
}

size_t SqliteVergleich::alleKurz(ResultatShort* ziel)
{
    return durchlaufen(db, kurz, ziel, kurzsatz);
}

size_t SqliteVergleich::alleVoll(ResultatBig* ziel)
{
    // Extends the summary copy with columns 9 to 11, the three further texts.
    return durchlaufen(db, voll, ziel, [](sqlite3_stmt* s, ResultatBig& z) {
        kurzsatz(s, z);
        text(s, 9, z.second, sizeof z.second);
        text(s, 10, z.third, sizeof z.third);
        text(s, 11, z.fourth, sizeof z.fourth);
    });
}
