// SPDX-License-Identifier: MIT
#include "DeepFolder.h"

#include <sys/stat.h>
#include <unistd.h>

// Goes down twenty folders with names of 250 characters by relative steps, adding 5020 characters
// to the path, then climbs back out.
DeepFolder::DeepFolder()
{
    for (int level = 0; level < kLevels; ++level)
        if (::mkdir(kStep.constData(), 0755) != 0 || ::chdir(kStep.constData()) != 0)
            break;
}

DeepFolder::~DeepFolder()
{
    ::unlink("R4.tel");
    for (int level = 0; level < kLevels; ++level)
        if (::chdir("..") != 0 || ::rmdir(kStep.constData()) != 0)
            break;
}
