#pragma once

// One of the characters '1' to '9' from a small deterministic generator. The cipher fills the
// last block of a text with these; deciphering drops them again. Without '0' no pair of them
// reads as a zero byte, which would end the deciphered text early.
char randomDigitChar();
