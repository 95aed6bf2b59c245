// The paint tests' reader of printed PDFs, built into these tests too.
#include "tests/runtime/paint/pdf_reading.cpp"
