#pragma once

#include <string>

// Whether a path (a program text) lies on a network share: it begins with two slashes or two
// backslashes, or its folder is on a network filesystem (NFS, SMB/CIFS, AFS, Coda, NCP, 9P).
bool isNetworkPath(const std::string& i_path);
