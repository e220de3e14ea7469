#pragma once

// The entry and category commands at 32000 entries, against one keystroke
// in the search field of the same window in the same run: 'e' into the empty
// field, which keeps nearly every row, and beside it the selective "Birn" +
// 'e', which keeps about one in eleven. The editor's OK to the repainted table for insert, change, delete and the
// category editor's OK, and the opening of the editor on an entry. Prints
// medians and ratios, met or MISSED; never fails. Returns the number missed.
class BefehleBench
{
public:
    static int messen(int runden);
};
