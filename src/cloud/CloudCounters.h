#pragma once

#include <string>

// The counters the program keeps on the server: accesses per day, direct imports, imports per
// offered file. A counter is only written after it was read cleanly (or the server said it does
// not exist yet, which is no failure), so a failed read never loses a count. The results are the
// counters' own codes; the daily counter's becomes the code of the connection that counted.

// Raises the counter file of that name in the counter folder.
int incrementCloudCounterFile(const std::string& i_name);
// Raises the counter of an offered file of the current folder; 48 at the root, where files are
// not counted one by one.
int incrementCloudFileDownloadCounter(const std::string& i_remoteName);

// The counter folders: computers the text store names are counted apart.
std::string cloudCounterFolder();
std::string cloudFileCounterFolder();
