#pragma once
// Bounded waiting for something another thread or process does.

#include <chrono>
#include <thread>

namespace nurvela::test {

// Waits until `kosul` holds, at most `sure`; true when it came to hold.
template <class Kosul>
bool bekle_ki(Kosul kosul, std::chrono::milliseconds sure = std::chrono::seconds(10))
{
    const auto son = std::chrono::steady_clock::now() + sure;
    while (!kosul()) {
        if (std::chrono::steady_clock::now() >= son)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace nurvela::test
