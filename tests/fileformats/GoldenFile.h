#pragma once

#include "common/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Compares the bytes of a written export with the golden file of the test data
// (fileformats/exports/<i_name>). With ZANDREL_UPDATE_GOLDEN=1 the golden file is written instead,
// for a review of the change with git diff.
inline void expectGoldenFile(const std::string& i_bytes, const std::string& i_name)
{
    const std::string golden = ZANDREL_TEST_DATA_DIR "/fileformats/exports/" + i_name;
    if (const char* update = std::getenv("ZANDREL_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        writeFileBytes(golden, i_bytes);
        return;
    }
    EXPECT_EQ(i_bytes, readFileBytes(golden)) << "differs from " << golden;
}
