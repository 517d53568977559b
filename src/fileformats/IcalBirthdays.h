#pragma once

#include "event/Event.h"

// A yearly imported series whose subject holds "Geburtstag": with the interval 1 the subject loses
// its birthday phrase ("Geburtstag von Anna" becomes "Anna") and the series becomes a birthday;
// else it stays an appointment series. In both cases an age in the subject ("Anna: 30.
// Geburtstag") moves the start back to the year of birth and leaves the subject.
void applyIcalBirthdayRules(Event& io_event);
// Removes the first birthday phrase of the subject that fits one of the forms the import knows.
void removeIcalBirthdayPhrase(std::string& io_subject);
