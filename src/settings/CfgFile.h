#pragma once

#include "settings/CfgVarDesc.h"
#include "settings/KeyValueLine.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The settings file: "[Common]" and one "key=value" line per setting, Windows-1252 with CR LF.
// It moves values between the file's lines and the setting variables through the settings table
// and knows nothing of the single settings. Lines whose key the table lacks are kept and written
// back after one empty line, so that a file shared with another version loses nothing.
// A path among the values is the program's text of it (foundation/FileSystemNames.h): a folder
// named with characters Windows-1252 lacks is written with the stand-ins of those characters and
// read back exactly, while the file stays Windows-1252, so that files written before, with their
// Windows-1252 paths, and other versions still read every line as they did.
// Used in the order readFile, applyToVars (loading) and collectFromVars, writeFile (saving).
class CfgFile {
public:
    // i_fileName is in the file system's encoding (UTF-8). Works through the first i_numVars
    // entries of cfgVarDescTable and cfgValueTexts.
    CfgFile(std::filesystem::path i_fileName, int i_numVars);
    virtual ~CfgFile() = default;

    // Reads the lines of the file at i_path, or at the file name when it is empty; CR LF, LF and
    // CR alone each end a line. True when the file held at least one key/value line. Lines that
    // cannot be settings (a first character that is not printable or is "[", no "=") are
    // skipped, so one damaged line costs only itself. A file that cannot be read, or holds lines
    // but no setting, is moved aside to "<name>.unreadable-<stamp>", so that the defaults the
    // caller then writes cannot destroy it; an empty file or one with only "[section]" lines stays.
    bool readFile(const std::filesystem::path& i_path = {});
    // Copies the values read into the setting variables (read-and-write and read-only keys).
    void applyToVars() const;
    // Turns the setting variables into their texts (read-and-write and write-only keys).
    void collectFromVars() const;
    // Writes the settings texts and the kept unknown lines to i_path, or to the file name when it
    // is empty, replacing the old file atomically. False when the file could not be written; the
    // old file is then unchanged.
    bool writeFile(const std::filesystem::path& i_path = {}) const;

    // Index of the key in the table, -1 if absent; the entry at i_hintIndex is tried first.
    int findVarDescIndex(std::string_view i_key, int i_hintIndex) const;
    // Index of the first line read with the key, -1 if absent; the line at i_hintIndex is tried first.
    int findLineIndex(std::string_view i_key, int i_hintIndex) const;
    const KeyValueLine& lineAt(int i_index) const { return lines.at(static_cast<std::size_t>(i_index)); }

    int getNumLines() const { return static_cast<int>(lines.size()); }
    int getNumUnknownLines() const { return static_cast<int>(unknownLines.size()); }
    const std::filesystem::path& getFileName() const { return fileName; }
    void setFileName(std::filesystem::path i_fileName) { fileName = std::move(i_fileName); }

    // A file that was not written by this program is no settings file: more lines are not read, but
    // the settings read so far still count, so the defaults are not written over them.
    static constexpr int maxNumLines = 5000;

private:
    std::filesystem::path fileName;
    std::span<const CfgVarDesc> varTable;
    std::span<std::string> valueTexts;
    std::vector<KeyValueLine> lines;         // every key/value line read, in file order
    std::vector<KeyValueLine> unknownLines;  // the lines whose key the table lacks, in file order
};
