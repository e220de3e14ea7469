#pragma once

#include <cstddef>
#include <vector>

#include "ResultatBig.h"
#include "ResultatShort.h"

struct sqlite3;
struct sqlite3_stmt;

// The peer: the same records as rows of an SQLite database in memory, with
// the queries a program built on SQLite would run for the same jobs. Each
// query steps through every row and copies what it gets into a caller's
// preallocated array, ended by an element whose id is 0.
class SqliteVergleich
{
public:
    explicit SqliteVergleich(const std::vector<ResultatBig>& saetze);
    ~SqliteVergleich();
    SqliteVergleich(const SqliteVergleich&) = delete;
    SqliteVergleich& operator=(const SqliteVergleich&) = delete;

    // Case-sensitive LIKE '%wort%' over the four texts; gives the hits.
    size_t suchen(const char* wort, ResultatShort* ziel);
    // Summary columns of every row.
    size_t alleKurz(ResultatShort* ziel);
    // Every column of every row.
    size_t alleVoll(ResultatBig* ziel);

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* suche = nullptr;
    sqlite3_stmt* kurz = nullptr;
    sqlite3_stmt* voll = nullptr;
};
