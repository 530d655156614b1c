/*
 * Installs a library under a name, opens it and calls its entries, checking that only what was
 * installed is found.
 */
#include "platform/android/native_libraries.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NativeLibrariesTest, LookupFindsOnlyInstalledLibrariesAndTheirEntries) {
    NativeLibraries libraries;
    EXPECT_EQ(libraries.open("libcrashreport.so"), nullptr);

    auto installed = libraries.install("libcrashreport.so", {"init", "log"});
    const std::shared_ptr<NativeLibrary> opened = libraries.open("libcrashreport.so");
    // Opening gives the very object that was installed; shared pointers compare by address.
    ASSERT_EQ(opened, installed);
    EXPECT_TRUE(opened->hasEntry("init"));
    EXPECT_FALSE(opened->hasEntry("dispose"));
    EXPECT_TRUE(opened->call("init", {"app-key"}));
    // Calling an unknown entry returns false and is not recorded, so the count below stays at one.
    EXPECT_FALSE(opened->call("dispose"));
    ASSERT_EQ(opened->calls().size(), 1u);
    EXPECT_EQ(opened->calls()[0].entry, "init");
    EXPECT_EQ(opened->calls()[0].arguments, std::vector<std::string>{"app-key"});

    libraries.uninstall("libcrashreport.so");
    EXPECT_EQ(libraries.open("libcrashreport.so"), nullptr);
}

}  // namespace
}  // namespace platform
