// The ordered parallel pipeline on its own: results taken in order on the calling
// thread, the bound on results waiting, and a failure on either side stopping the
// work. Built a second time under ThreadSanitizer by the CI script.

#include "compress/paralel.hpp"

#include <gtest/gtest.h>
#include <vips/vips.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

using namespace nurvela;

namespace {

// A little work whose length differs from piece to piece, so that the workers
// finish out of order.
void biraz_calis(int i)
{
    std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 400));
}

} // namespace

// Defined before the suites that start libvips, so that it runs first in this
// process: a failure on the very first pieces, before any image code ran, once
// crashed the process when the workers released libvips' thread state.
TEST(SiraliParalelVips, IlkParcalardaHataVipsBaslamadanDaCokmedenUlasir)
{
    EXPECT_THROW(sirali_paralel<int>(
                     8, [](int) -> int { throw std::runtime_error("bozuk sayfa"); }, [](int, int&&) {}, 2),
                 std::runtime_error);
}

namespace {

// Each worker releases libvips' per-thread state as it ends, so libvips is started
// first, as the engine has started it before it runs the pipeline.
class SiraliParalel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(VIPS_INIT("paralel_test"), 0); }
};

} // namespace

TEST_F(SiraliParalel, SonuclarSirayla_CagiraninIpligindeAlinir_BekleyenSiniriAsilmaz)
{
    constexpr int N = 300, ISCI = 4, PENCERE = 2 * ISCI;
    const auto cagiran = std::this_thread::get_id();
    std::atomic<int> tuketilen = 0, asim = 0, baska_iplikte = 0;
    std::vector<std::string> alinan;
    sirali_paralel<std::string>(
        N,
        [&](int i) {
            // A piece is started only while fewer than PENCERE results wait.
            if (i >= tuketilen.load() + PENCERE)
                ++asim;
            biraz_calis(i);
            return std::to_string(i);
        },
        [&](int i, std::string&& s) {
            if (std::this_thread::get_id() != cagiran)
                ++baska_iplikte;
            EXPECT_EQ(s, std::to_string(i));
            alinan.push_back(std::move(s));
            if (i % 50 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // a slow taker
            ++tuketilen;
        },
        ISCI);
    ASSERT_EQ(alinan.size(), std::size_t(N));
    for (int i = 0; i < N; ++i)
        EXPECT_EQ(alinan[i], std::to_string(i));
    EXPECT_EQ(asim.load(), 0);
    EXPECT_EQ(baska_iplikte.load(), 0);
}

TEST_F(SiraliParalel, HataIkiTaraftaDaIsiDurdururVeCagiranaUlasir)
{
    constexpr int N = 1000, HATALI = 37;
    for (const bool ureten_hatali : {true, false}) {
        SCOPED_TRACE(ureten_hatali ? "uret" : "tuket");
        std::atomic<int> uretilen = 0;
        int son_alinan = -1;
        EXPECT_THROW(sirali_paralel<int>(
                         N,
                         [&](int i) {
                             if (ureten_hatali && i == HATALI)
                                 throw std::runtime_error("uret");
                             ++uretilen;
                             biraz_calis(i);
                             return i;
                         },
                         [&](int i, int&&) {
                             if (!ureten_hatali && i == HATALI)
                                 throw std::runtime_error("tuket");
                             son_alinan = i;
                         },
                         4),
                     std::runtime_error);
        // Nothing from the failing piece on is taken (a failing taker has taken every
        // piece before its own), and the workers stopped soon after it instead of
        // running through all N pieces.
        EXPECT_LT(son_alinan, HATALI);
        if (!ureten_hatali) {
            EXPECT_EQ(son_alinan, HATALI - 1);
        }
        EXPECT_LT(uretilen.load(), HATALI + 2 * 4 + 4);
    }
}

TEST_F(SiraliParalel, TekIsciHerSeyiCagiranIpligindeYapar)
{
    const auto cagiran = std::this_thread::get_id();
    int sira = 0;
    sirali_paralel<int>(
        5,
        [&](int i) {
            EXPECT_EQ(std::this_thread::get_id(), cagiran);
            return i * i;
        },
        [&](int i, int&& kare) {
            EXPECT_EQ(i, sira++);
            EXPECT_EQ(kare, i * i);
        },
        1);
    EXPECT_EQ(sira, 5);
}
