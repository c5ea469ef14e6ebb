#include "platform/DeviceFacts.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

/// The first line of a file that the system keeps, without the trailing nul that device trees end with.
std::string FirstLine(const char* path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    while (!line.empty() && (line.back() == '\0' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

DeviceFacts DeviceFacts::OfThisMachine()
{
    utsname system{};
    uname(&system);
    DeviceFacts facts;
    // A PC names its model in its firmware tables, a board in its device tree. A machine that names neither has no
    // model to give: its processor's architecture is no model, so the model stays empty.
    facts.model = FirstLine("/sys/class/dmi/id/product_name");
    if (facts.model.empty())
        facts.model = FirstLine("/sys/firmware/devicetree/base/model");
    facts.operatingSystem = std::string(system.sysname) + ' ' + system.release;
    facts.memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) >> 20);
    return facts;
}
