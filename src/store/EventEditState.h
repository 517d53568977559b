#pragma once

#include "store/EventArrayEdit.h"

#include <algorithm>
#include <array>
#include <string>

// What the view commands leave for the store's edits and pastes, and the footnotes of a printout.

// 1 after copy (keyboard or mouse), 0 after cut or a mouse move: pasted events get new
// identities and creation stamps only with 1.
extern int pasteAsCopy;
// Where the user clicked last in the view; an inserted event is placed among the events of its
// day by it.
extern ClickPos lastClickPos;

// The notes of the footnoted events of a printout; the drawing resets the count per printout.
inline constexpr int maxNoteFootnotes = 256;
extern std::array<std::string, maxNoteFootnotes> noteFootnoteTexts;
extern int numNoteFootnotes;
// The page footer lists at most 255 notes, however many marks the rows carry.
inline int reportedNoteFootnoteCount()
{
    return std::min(numNoteFootnotes, maxNoteFootnotes - 1);
}

// Whether one of the first i_count texts equals the uid.
bool isUidInList(const std::string* i_uids, int i_count, const std::string& i_uid);
