#pragma once

// The scroll position that a scroll-bar code (SB_...) leads to from i_current, within 0..i_max:
// a line or a page up or down, the thumb at i_pos, the top or the bottom. An unknown code stays.
int scrollTargetOf(int i_code, int i_pos, int i_current, int i_lineStep, int i_pageStep, int i_max);
