// Leaks on purpose what the program's own code could forget to release, through the libraries whose own
// allocations the leak checker passes over. The sanitizer run must report each of them.

#include <gsf/gsf.h>
#include <gtest/gtest.h>

namespace tolvenar::test {
namespace {

[[gnu::noinline]] void forgetAStream()
{
    gsf_init();
    GsfOutput* stream = gsf_output_memory_new();
    ASSERT_NE(stream, nullptr);
}

[[gnu::noinline]] void forgetAFormattedString()
{
    gchar* text = g_strdup_printf("%s %d", "leaked", 7);
    ASSERT_STREQ(text, "leaked 7");
}

TEST(Leaks, AStreamAndAStringThatOurCodeForgets)
{
    forgetAStream();
    forgetAFormattedString();
}

} // namespace
} // namespace tolvenar::test
