#pragma once

// Forces every setting with a range into it after loading; of the corrections only those of the
// gap between events are told to the user.
void limitSettingsValues();
