#pragma once

#include <cstdint>

// One picture compiled into the program: its size and its stored bytes
// (4-byte big-endian raw length, then one zlib stream of A,R,G,B pixels).
struct EmbeddedImage
{
    int width;
    int height;
    int depth;
    const unsigned char* data;
    std::uint32_t compressed;
    int numColors;
    const std::uint32_t* colorTable;
    bool alpha;
    const char* name;
};

// The generated table; its last entry is all zero and ends every scan.
extern const EmbeddedImage embed_image_vec[];
