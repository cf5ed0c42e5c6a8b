#pragma once

// The seven card sheets decoded from the program's embedded JPEG bytes by SFML's own decoder (stb_image), which
// the floor uses, and by TurboJPEG, which the game uses, each timed alone: what the game screen saves on them.
struct DecoderTimes
{
    int repeats = 0;
    double stbMs = 0;          // median time of all seven sheets
    double turboMs = 0;
    int largestDifference = 0; // of any channel of any pixel between the two, out of 255
    double beyondOneUnit = 0;  // the share of channel values that differ by more than 1
};

// Decodes all seven with each decoder the given number of times.
DecoderTimes TimeCardSheetDecoders(int repeats);
