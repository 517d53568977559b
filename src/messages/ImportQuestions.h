#pragma once

#include <cstdint>
#include <string>

// The questions that let an import start: a very long synchronising or overwriting import, and a
// file handed over from outside the program.

// An import that compares more events than this asks first.
inline constexpr std::uint64_t longImportComparisons = 20'000'000;
// An import that compares more events than this is refused.
inline constexpr std::uint64_t tooLongImportComparisons = 600'000'000;

// The warning before an import of i_comparisons comparisons (events of the file times events of
// the calendar), above longImportComparisons. Above tooLongImportComparisons it only refuses, with a
// single button. Returns the button code.
int askContinueLongImport(std::uint64_t i_comparisons);
// Whether an import of i_comparisons comparisons may run: without asking up to
// longImportComparisons, else when askContinueLongImport answers 6 and the import is not too long.
bool confirmLongImport(std::uint64_t i_comparisons);

// Before the events of a file given on the command line are imported, while
// CfgVars::doConfirmImportsInitiatedByExtern is on (its check box switches it off). i_filePath is
// the path as given. 6: import; 7 or 2: nothing is imported.
int askConfirmExternImport(const std::string& i_filePath);
