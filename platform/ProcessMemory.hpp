#pragma once

// Lets every large block of memory (a picture's pixels, a decoded card sheet, a window's frame) go back to the
// system as soon as it is freed. Screens load and let go of such blocks at every change; kept in the heap
// instead, they leave it fragmented, and the program grows by a megabyte or more at every game left for the
// menu though it holds no more than before. Called once, before the first window.
void HandLargeBlocksBackWhenFreed();
