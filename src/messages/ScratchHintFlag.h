#pragma once

// The setting that questions without a setting of their own bind their check box to; nothing
// reads it.
extern bool scratchHintFlag;
