#include "platform/DeviceFacts.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

DeviceFacts DeviceFacts::OfThisMachine()
{
    utsname system{};
    uname(&system);
    DeviceFacts facts;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), facts.model);
    if (facts.model.empty())
        facts.model = system.machine;
    facts.operatingSystem = std::string(system.sysname) + ' ' + system.release;
    facts.memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) >> 20);
    return facts;
}
