/*
 * Takes both names by value and moves them into the job.
 */
#include "fileformats/ImportJob.h"

#include <utility>

ImportJob::ImportJob(int i_origin, std::string i_catalogFileName, std::string i_localFileName)
    : origin(i_origin), catalogFileName(std::move(i_catalogFileName)), localFileName(std::move(i_localFileName))
{
}
