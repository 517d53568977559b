#pragma once

#include <functional>
#include <string>

// The caller's description of one import: started by the import command or the opening of a file
// (origin 3), or by the cloud catalogue (origin 2) with the catalogue's file name and the local
// name of the downloaded copy in the download folder.
class ImportJob {
public:
    ImportJob() = default;
    ImportJob(int i_origin, std::string i_catalogFileName, std::string i_localFileName);

    bool isCloudJob() const { return !catalogFileName.empty(); }

    int origin = 3;
    std::string catalogFileName;
    std::string localFileName;
    // Runs once the file was read, before the report: the report's jump to the imported events
    // leaves the cloud list, whose connection ends with it.
    std::function<void()> afterFileRead;
};
