#include "platform/DeviceFacts.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

// Support reads the model to know the device; the processor's architecture would pass for one and mislead them.
TEST(DeviceFacts, NeverGivesTheArchitectureForTheModel)
{
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const DeviceFacts facts = DeviceFacts::OfThisMachine();
    EXPECT_NE(facts.model, system.machine);
    EXPECT_EQ(facts.model.find('\0'), std::string::npos);
    EXPECT_GT(facts.memoryMegabytes, 0);
}
