// Where a program looks for its modules: beside itself, in the installed layout
// from a bin folder, and in its build tree only when it runs from inside that tree.

#include "ortak/modul.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace nurvela;

TEST(ModulAdaylari, DerlemeAgaciYalnizcaIcindekiProgramaAcik)
{
    const ModulYeri gelistirme{"libm.so", "/ev/kaynak/build/src/d/libm.so", "/ev/kaynak/build"};
    const ModulYeri kurulum{"libm.so", nullptr, nullptr};
    const struct {
        const ModulYeri& yer;
        const char* program;
        std::vector<fs::path> adaylar;
    } durumlar[] = {
        {gelistirme, "/ev/kaynak/build/src/motor/nurvela-motor",
         {"/ev/kaynak/build/src/motor/libm.so", "/ev/kaynak/build/src/d/libm.so"}},
        {gelistirme, "/ev/kaynak/build/tests/motor/motor_test",
         {"/ev/kaynak/build/tests/motor/libm.so", "/ev/kaynak/build/src/d/libm.so"}},
        // a copy elsewhere, also one whose folder only starts with the tree's name
        {gelistirme, "/tmp/x/nurvela-motor", {"/tmp/x/libm.so"}},
        {gelistirme, "/ev/kaynak/build2/nurvela-motor", {"/ev/kaynak/build2/libm.so"}},
        {kurulum, "/tmp/x/nurvela-motor", {"/tmp/x/libm.so"}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(modul_adaylari(d.yer, d.program), d.adaylar) << d.program;

    // From a bin folder, the private folder beside it; never the build tree's copy.
    for (const ModulYeri* yer : {&gelistirme, &kurulum}) {
        const std::vector<fs::path> a = modul_adaylari(*yer, "/usr/bin/nurvela");
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0], "/usr/bin/libm.so");
        EXPECT_TRUE(a[1].string().starts_with("/usr/lib/")) << a[1];
        EXPECT_EQ(a[1].parent_path().filename(), "nurvela");
        EXPECT_EQ(a[1].filename(), "libm.so");
    }
}
