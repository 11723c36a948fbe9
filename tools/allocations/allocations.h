#pragma once

namespace korvath {

// How often this thread has allocated from the heap. Linking this replaces the program's operator new.
long allocations();

}  // namespace korvath
